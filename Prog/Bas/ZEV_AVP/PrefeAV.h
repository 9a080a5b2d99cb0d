#pragma once

// The acuity program's preferences file (Pref/PrefeAVP, or the session
// preset Pref/Sta/StaAVP<code>): the ID, ten values and the limits of the
// three data fields.

#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::av {

struct LimitesDato {
  double maximo = 0;
  double minimo = 0;
};

struct PrefeAV {
  QString id;
  double distanciaCm = 500;
  double divisor = 14.33;
  int filaAjuste = 12;       // row of the letter-height table, 1..12
  int contrastePorCien = 100;
  bool seriePotencia = true;
  int letraCurva = 12;
  bool vistaGrande = true;
  int filasAltura = 11;
  bool sonido = true;
  int ojo = 0;  // 0 O.D., 1 O.I., 2 A.O.
  std::array<LimitesDato, 3> limites{{{500, 40}, {1.5, 0.02}, {1, 0.01}}};
};

// nullopt when the file is missing or damaged; limits of a file that ends
// after the values, or that holds a pair with maximum equal to minimum,
// take their defaults.
std::optional<PrefeAV> LeePrefeAV(const QString& ruta);
std::optional<PrefeAV> LeePrefeAV(const QByteArray& bytes);
QByteArray BytesPrefeAV(const PrefeAV& p);
Resultado GrabaPrefeAV(const QString& ruta, const PrefeAV& p);

}  // namespace zev::av

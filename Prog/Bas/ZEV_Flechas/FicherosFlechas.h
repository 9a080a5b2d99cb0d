#pragma once

// The results files of the arrows exercise, <results>/Flechas/<name>:
// line 1 the patient ID, the file's own name and the count of summary
// lines; those lines; the common line (14.33, beep duration, working
// distance, screen width, inches flag, 1); the values P1, P2, P3, P4, P0
// (the data fields), P5..P9 (operation, direction set with the eye digit,
// colour mode, swap flag, sound flag), P10..P12, P13..P15, P16..P18,
// P19..P21, P22..P24; the result record (answers, total time of the right
// answers, mean time, right, wrong, % right); in the current layout (P10
// "v2.5") the colour rows of modes 0, 1 and 2. An older layout holds the
// nine colour values of its own mode (P7) in P10..P18, or none with P10
// empty, and no colour rows. Values keep the form they were read in, so a
// file read and written again is the same bytes.

#include "FicheroPrefe.h"
#include "FormatoResultados.h"
#include "PrefeFlechas.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::flechas {

inline constexpr int kValoresFichero = 25;
inline const QString kVersionFichero = QStringLiteral("v2.5");

struct ResultadoFlechas {
  QString id;
  QString nombre;
  QStringList resumen;
  LineaComun comun;
  std::array<Valor, kValoresFichero> p;
  // Answers, total time, mean time, right, wrong, % right.
  std::array<Valor, 6> registro;
  // The three colour rows; none in an older layout.
  std::optional<ColoresFlechas> colores;

  int respuestas() const;
  double tiempo() const;
  double medio() const;
  int aciertos() const;
  int fallos() const;
  int porcentaje() const;
  int operacion() const;    // P5, 0..6
  int direcciones() const;  // the first digit of P6
  int ojo() const;          // its second digit; 0 (both eyes) without one
  int modoColor() const;    // P7
  bool cambio() const;      // P8: on unless a number equal to 0
  int sonido() const;       // P9: 1 on
  // The colour table this file gives over `base`: its own rows, or its
  // mode's row from P10..P18 in an older layout, or `base` unchanged.
  ColoresFlechas ColoresSobre(const ColoresFlechas& base) const;
};

// The result record as the run keeps it.
std::array<Valor, 6> RegistroDe(int aciertos, int fallos, double tiempo, double medio, int porcentaje);

class FormatoFlechas final : public FormatoDe<ResultadoFlechas> {
 public:
  // How a rewritten file's summary lines are composed from its values, in
  // the language in force.
  void FijaResumen(std::function<QStringList(const ResultadoFlechas&)> resumen) { m_resumen = std::move(resumen); }
  QByteArray BytesResultado(const ResultadoFlechas& r) const { return BytesDe(r); }

 protected:
  std::optional<ResultadoFlechas> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoFlechas& r) const override;
  bool EsViejoDe(const ResultadoFlechas& r) const override { return !r.colores.has_value(); }
  // Every file starts from the program's default colours: an older file
  // keeps its nine values in its own mode's row, one without colours takes
  // the defaults; nothing carries over from another file.
  void ActualizaDe(ResultadoFlechas& r, const QString& nombre) const override;
  // % right and mean time; a run without answers charts as zeros.
  std::optional<SesionProgreso> SesionDe(const ResultadoFlechas& r, const QString& nombre) const override;

 private:
  std::function<QStringList(const ResultadoFlechas&)> m_resumen;
};

}  // namespace zev::flechas

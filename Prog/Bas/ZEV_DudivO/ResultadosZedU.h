#pragma once

// The tachistoscope's results file, format "v2.5": line 1 the ID, the
// file's name and the count T of summary lines; the T summary lines; the
// common line; P1..P7, P0, P8, P9; P10..P18; P19..P27; the eight active
// positions; the 41 captions of the results panel; the total answer time,
// the screens answered and the repeats; the colour table, nine values a
// mode.

#include "PrefeZedU.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::zedu {

struct DatosResultadosZedU {
  QString id;
  QString nombre;
  QStringList resumen;
  std::array<Valor, 6> comun;
  std::array<Valor, 28> p;
  std::array<bool, 8> activa{};
  std::array<QString, 41> resul;
  double tiempoTotal = 0;
  int pantallas = 0;
  int repeticiones = 0;
  ColoresZedU colores{};
};

QByteArray BytesResultadosZedU(const DatosResultadosZedU& d);
// nullopt when a field is missing or not of its kind, or P10 is not "v2.5".
std::optional<DatosResultadosZedU> LeeResultadosZedU(const QByteArray& bytes);

// The layout behind the shell's search and format pass: a file read in it
// is current, so the format pass never rewrites it in another layout; it
// gives the progress chart nothing (the program has none).
class FormatoZedU final : public FormatoDe<DatosResultadosZedU> {
 protected:
  std::optional<DatosResultadosZedU> LeeDatos(const QByteArray& bytes) const override { return LeeResultadosZedU(bytes); }
  QByteArray BytesDe(const DatosResultadosZedU& d) const override { return BytesResultadosZedU(d); }
  bool EsViejoDe(const DatosResultadosZedU&) const override { return false; }
  void ActualizaDe(DatosResultadosZedU& d, const QString& nombre) const override { d.nombre = nombre; }
  std::optional<SesionProgreso> SesionDe(const DatosResultadosZedU&, const QString&) const override {
    return std::nullopt;
  }
};

}  // namespace zev::zedu

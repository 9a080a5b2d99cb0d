#pragma once

// The tachistoscope's results file, format "v2.5": line 1 the ID, the
// file's name and the count T of summary lines; the T summary lines; the
// common line; P1..P7, P0, P8, P9; P10..P18; P19..P27; the eight active
// positions; the 41 captions of the results panel; the total answer time,
// the screens answered and the repeats; the colour table, nine values a
// mode. An older layout carries no colour lines: its P10 is not "v2.5" and
// P10..P18 hold the nine colours of the mode the file is read in.

#include "PrefeZedU.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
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
  // False for the older layout: colores is then unset and P10..P18 are
  // whole numbers 0..255.
  bool formatoActual = true;
  ColoresZedU colores{};
};

// In the layout it was read in: an older file has no colour lines.
QByteArray BytesResultadosZedU(const DatosResultadosZedU& d);
// nullopt when a field is missing or not of its kind, a summary count
// outside 0..11, an older file's colour outside 0..255, or anything after
// the last line.
std::optional<DatosResultadosZedU> LeeResultadosZedU(const QByteArray& bytes);
// The nine colours an older file holds in P10..P18.
std::array<int, 9> ColoresViejos(const DatosResultadosZedU& d);
// An older file in the current layout: its colours take the place of mode
// `modo` of the table in use, P10 becomes "v2.5" and P11..P18 empty texts;
// everything else is kept. A current file comes back unchanged.
DatosResultadosZedU AFormatoActual(DatosResultadosZedU d, const ColoresZedU& enUso, int modo);

// The layout behind the shell's search and format pass; it gives the
// progress chart nothing (the program has none). An older file is brought
// to the current layout with the colour table and mode in use, as the
// program reads it.
class FormatoZedU final : public FormatoDe<DatosResultadosZedU> {
 public:
  FormatoZedU(std::function<ColoresZedU()> coloresEnUso = {}, std::function<int()> modoEnUso = {})
      : m_coloresEnUso(std::move(coloresEnUso)), m_modoEnUso(std::move(modoEnUso)) {}

 protected:
  std::optional<DatosResultadosZedU> LeeDatos(const QByteArray& bytes) const override { return LeeResultadosZedU(bytes); }
  QByteArray BytesDe(const DatosResultadosZedU& d) const override { return BytesResultadosZedU(d); }
  bool EsViejoDe(const DatosResultadosZedU& d) const override { return !d.formatoActual; }
  void ActualizaDe(DatosResultadosZedU& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosResultadosZedU&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<ColoresZedU()> m_coloresEnUso;
  std::function<int()> m_modoEnUso;
};

}  // namespace zev::zedu

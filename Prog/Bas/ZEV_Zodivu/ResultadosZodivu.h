#pragma once

// The group tachistoscope's results file. Line 1 the ID, "v2.5" and the
// file's name, the count of summary lines; the summary lines; the common
// line; P1..P7, P0, P8, P9; P10..P18; P19..P27; the counts (characters
// right and shown, groups right and shown, total and mean answer time,
// repeats); the four results captions and the two percentage texts; a
// flag always false; for words, six rows of the per-font table; the
// colour table, nine values a mode. An older file lacks "v2.5": its
// P10..P18 hold the colours of mode 0 and no colour lines follow.

#include "PrefeZodivu.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::zodivu {

inline constexpr int kFilasPorFuente = 16;
// Groups right, characters right, mean time, repeats.
using FilaPorFuente = std::array<double, 4>;
using TablaPorFuente = std::array<FilaPorFuente, kFilasPorFuente>;
// The rows a results file of words carries.
inline constexpr int kFilasFicheroPalabras = 6;

struct DatosResultadosZodivu {
  QString id;
  QString nombre;
  bool formatoActual = true;
  QStringList resumen;
  std::array<Valor, 6> comun;
  std::array<Valor, 28> p;
  int caracteresBien = 0;
  int caracteresMostrados = 0;
  int gruposBien = 0;
  int gruposMostrados = 0;
  double tiempoTotal = 0;
  double tiempoMedio = 0;
  int repeticiones = 0;
  std::array<QString, 4> resul;
  QString porcentajeCaracteres;
  QString porcentajeGrupos;
  // Only with the character type of words (P20 = 4) and a numeric P27.
  bool conFuentes = false;
  std::array<FilaPorFuente, kFilasFicheroPalabras> porFuente{};
  ColoresZodivu colores{};
};

// Whether a file with these values carries the six per-font rows.
bool LlevaFilasFuente(const std::array<Valor, 28>& p);

QByteArray BytesResultadosZodivu(const DatosResultadosZodivu& d);
// nullopt when a field is missing or not of its kind: a summary count
// outside 0..11, a count outside 0..32767, a time that is no finite number
// of 0 or more, an older file's colour outside 0..255, or anything after
// the last line.
std::optional<DatosResultadosZodivu> LeeResultadosZodivu(const QByteArray& bytes);
// The nine colours an older file holds in P10..P18.
std::array<int, 9> ColoresViejos(const DatosResultadosZodivu& d);

// The results panel and the summary, from the counts: the captions of
// the rows (groups, characters, mean time, repeats) and the program title.
struct PanelZodivu {
  std::array<QString, 4> resul;
  QString porcentajeGrupos;
  QString porcentajeCaracteres;
  double tiempoMedio = 0;
  QStringList resumen;
};
struct CuentasZodivu {
  int gruposBien = 0;
  int gruposMostrados = 0;
  int caracteresBien = 0;
  int caracteresMostrados = 0;
  double tiempoTotal = 0;
  int repeticiones = 0;
};
// With no group shown the values are empty and the summary holds the
// padded captions alone.
PanelZodivu CalculaPanel(const CuentasZodivu& c, const QString& titulo, const std::array<QString, 4>& captions);

// The layout behind the shell's search and format pass. A file brought to
// the current layout keeps its ID, common line, values and counts; its
// summary and percentage texts are computed again, and an older file
// takes the colours the program holds, with its own for mode 0.
class FormatoZodivu final : public FormatoDe<DatosResultadosZodivu> {
 public:
  FormatoZodivu(std::function<ColoresZodivu()> coloresEnUso, std::function<QString()> titulo,
                std::function<std::array<QString, 4>()> captions)
      : m_coloresEnUso(std::move(coloresEnUso)), m_titulo(std::move(titulo)), m_captions(std::move(captions)) {}

 protected:
  std::optional<DatosResultadosZodivu> LeeDatos(const QByteArray& bytes) const override {
    return LeeResultadosZodivu(bytes);
  }
  QByteArray BytesDe(const DatosResultadosZodivu& d) const override { return BytesResultadosZodivu(d); }
  bool EsViejoDe(const DatosResultadosZodivu& d) const override { return !d.formatoActual; }
  void ActualizaDe(DatosResultadosZodivu& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosResultadosZodivu&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<ColoresZodivu()> m_coloresEnUso;
  std::function<QString()> m_titulo;
  std::function<std::array<QString, 4>()> m_captions;
};

}  // namespace zev::zodivu

#pragma once

// The identification exercise's results files, <results>/Identif/<name>.
// Current layout: line 1 the patient ID, the file name followed by "%" and
// the count n of summary lines; the n summary lines; the common line; data
// fields 1, 2, 3, 4, 0 as numbers; the texts of fields 5..9; the colours
// of the mode in force (background, text, figure, one a line); the option
// line (grid, type, shape, an empty text, colour mode, the sound, eye and
// pointer digits, the mask of divisions 1..9); eight result blocks, grid
// 0 then 1 and types 0..3 in each, a description line and ten division
// lines of hits, errors, hit time sum, mean hit time, answer time sum and
// mean answer time; the nine colour lines of the three modes.
// Older layout (read only, 2x2 results): no "%" after the name and a first
// summary line holding "oord"; a data line of maximum wait, points per
// division, divisions, distractors and one unused value; three unused
// colour lines; a line of an unused value, the type, the shape field
// (symbol index, eye and pointer digits) and an options text (sound in its
// second character); per type a description and ten lines, the first five
// being division 0 and the quadrants top left, top right, bottom right and
// bottom left. An older file is brought to the current layout with what it
// holds; values read keep their form, so a current file read and written
// again is the same bytes.

#include "PrefeIdent.h"
#include "ResultadosIdentif.h"

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::identif {

struct ResultadoIdentif {
  QString id;
  QString nombre;  // the name field as it stands
  QStringList resumen;
  LineaComun comun;
  std::array<Valor, kDatos> datos;  // Dato(0..4)
  std::array<Valor, 5> blanco;      // Dato(5..9)
  std::array<int, 9> coloresModo{};  // the mode the run was made in
  int rejilla = 0;
  int tipo = 0;
  int forma = 0;
  Valor vacio = Valor::Texto(QString());
  int modoColor = 0;
  QString opciones;  // sound, eye and pointer digits
  QString mascara;   // divisions 1..9, "1" or "0"
  Conjuntos conjuntos;
  // The three modes' colours; an older file has none.
  std::optional<ColoresIdent> colores;
  bool viejo = false;
  bool operator==(const ResultadoIdentif&) const = default;
};

// The older layout is told by its name field and its first summary line.
bool EsCabeceraVieja(const QString& nombre, const QStringList& resumen);

// The values the progress chart takes from one grid and type of a run,
// every division of the grid counted whatever its mask: per cent of hits,
// mean answer time, spread between the slowest and the fastest division,
// mean hit time. nullopt when that type has no answer there.
struct PuntoProgreso {
  double porcentaje = 0;
  double mediaRespuestas = 0;
  double maxMin = 0;
  double mediaAciertos = 0;
};
std::optional<PuntoProgreso> EvaluaProgreso(const Conjuntos& c, int rejilla, int tipo);

class FormatoIdentif final : public FormatoDe<ResultadoIdentif> {
 public:
  // How a rewritten file's summary is composed from its values, and the
  // colour table an older file, which has none, is written with.
  void FijaInforme(std::function<QStringList(const ResultadoIdentif&)> informe) { m_informe = std::move(informe); }
  void FijaColores(std::function<ColoresIdent()> colores) { m_colores = std::move(colores); }
  // The grid and type whose values the progress chart asks for.
  void FijaCaja(int rejilla, int tipo) {
    m_rejilla = rejilla;
    m_tipo = tipo;
  }
  // The chart's time: the mean answer time (with errors) or the mean hit time.
  void FijaTiempoSinFallos(bool sinFallos) { m_sinFallos = sinFallos; }

 protected:
  std::optional<ResultadoIdentif> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoIdentif& r) const override;
  bool EsViejoDe(const ResultadoIdentif& r) const override { return r.viejo; }
  void ActualizaDe(ResultadoIdentif& r, const QString& nombre) const override;
  // Per cent of hits, the chart's time, max-min and the other time of the
  // chosen grid and type; no point when that type has no answer.
  std::optional<SesionProgreso> SesionDe(const ResultadoIdentif& r, const QString& nombre) const override;

 private:
  std::function<QStringList(const ResultadoIdentif&)> m_informe;
  std::function<ColoresIdent()> m_colores;
  int m_rejilla = 1;
  int m_tipo = 0;
  bool m_sinFallos = false;
};

}  // namespace zev::identif

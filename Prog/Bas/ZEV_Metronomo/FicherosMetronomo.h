#pragma once

// The metronome's results files, <results>/Metronomo/<name>: line 1 the
// patient ID, the file's own name and T = 1 + the tests done; the program
// caption and one summary line per test done (five steps, four corners,
// corner training, sequence); the rates line (four-corner rate, squares
// field, five-step rate, tests-done string); the four data texts; the
// option text; the background and first square colours; the training's
// mean times Resul(0..4); its counts Resul(5..9); the other three square
// colours. Older files have a tests-done string shorter than four
// characters and one colour in the last line, and some an extra leading
// field in the rates line. Values keep the form they were read in, so a
// file read and written again is the same bytes.

#include "PrefeMetro.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::metronomo {

// The result boxes Resul(0..12): the training's means per corner and in
// all, its counts per corner and in all, the best sequence, the
// four-corner and five-step rates.
inline constexpr int kCajas = 13;

// What the screen holds of a run, as a file gives it and takes it.
struct PantallaMetronomo {
  std::array<QString, kCajas> resul;  // the captions; empty: no value
  std::array<bool, 4> hechas{};       // five steps, four corners, training, sequence
  std::array<QString, 4> datos;       // Dato(0..3)
  OpcionesMetro opciones;
  std::array<int64_t, 5> colores{};   // ColFig(0..4)
  bool operator==(const PantallaMetronomo&) const = default;
};

struct ResultadoMetronomo {
  QString id;
  QString nombre;
  std::vector<Valor> textos;    // the caption, then one summary per test done
  std::optional<Valor> previo;  // the extra leading field of some older files
  // Four-corner rate, squares field, five-step rate, tests-done string.
  std::array<Valor, 4> ritmos;
  std::array<Valor, 4> datos;
  Valor opciones;
  std::array<Valor, 2> colores1;
  std::array<Valor, 10> resul;  // Resul(0..9)
  std::vector<Valor> colores2;  // three; one in the older layout
  // A tests-done string of fewer than four characters.
  bool disposicionVieja() const { return ritmos[3].texto().size() < 4; }
};

// "0000" with a "1" for each test done.
QString CadenaHechas(const std::array<bool, 4>& hechas);
// "0" with neither the training nor the sequence game done; the training
// total or the best length alone; both joined by "-".
QString CampoCuadros(bool entrenamiento, bool secuencia, int total, int mejor);

// The words of the summary lines: the caption, the four test labels (" 5
// pasos: "...) and the column heads of the training's table.
struct TextosResumen {
  QString caption;
  std::array<QString, 4> etiquetas;
  QString cuadros;
  QString tiempo;
};
// The caption, then four blanks + label + value for each test done.
QStringList LineasResumen(const TextosResumen& t, const PantallaMetronomo& p);

// The file of the run on show.
ResultadoMetronomo ComponeResultado(const PantallaMetronomo& p, const QStringList& textos, const QString& id,
                                    const QString& nombre);
// The screen a file gives: the boxes from its values, the flags rebuilt
// from the boxes, the data texts as whole numbers.
PantallaMetronomo PantallaDe(const ResultadoMetronomo& r);

// One row of the report: the date and hour from the file's name and the
// four-corner rate, the training total, the five-step rate and the best
// length (0 where the test was not done).
struct FilaInforme {
  QString fecha;
  QString hora;
  std::array<int, 4> columnas{};
  bool operator==(const FilaInforme&) const = default;
};
std::optional<FilaInforme> FilaDe(const ResultadoMetronomo& r, const QString& nombre);
QString TextoFila(const FilaInforme& f);
// The report's column header from its six words; nullopt when a word is
// longer than its column.
std::optional<QString> ComponeCabecera(const QString& dia, const QString& hora, const QString& pasos,
                                       const QString& esquinas, const QString& pulsos, const QString& secuencia);

class FormatoMetronomo final : public FormatoDe<ResultadoMetronomo> {
 public:
  // The caption and summaries of a rewritten file, in the language in force.
  void FijaTextos(std::function<QStringList(const PantallaMetronomo&)> textos) { m_textos = std::move(textos); }

 protected:
  std::optional<ResultadoMetronomo> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoMetronomo& r) const override;
  bool EsViejoDe(const ResultadoMetronomo& r) const override { return r.disposicionVieja() || r.previo.has_value(); }
  // The file as the program writes it from the screen the file gives.
  void ActualizaDe(ResultadoMetronomo& r, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const ResultadoMetronomo&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<QStringList(const PantallaMetronomo&)> m_textos;
};

}  // namespace zev::metronomo

#pragma once

// The peripheral vision exercise's results file, <results>/VisPeri/<name>:
// line 1 the patient ID, the file's own name and the count of summary
// lines (3); the summary lines; the texts of the data fields 1, 2, 3, 4
// and 0; the option texts A (photo set, eye, legends) and B (sound,
// pointer, letters); right answers, wrong answers, points and the time
// worked in seconds; the distance as a number text and the colour mode;
// the four colours of mode 1, then those of mode 0. Older files end after
// the counts: no distance, colour mode or colours.

#include "PrefeVisPeri.h"

#include "FormatoResultados.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::visperi {

struct ResultadoVisPeri {
  QString id;
  QString nombre;
  QStringList resumen;
  // The texts of Dato(1), Dato(2), Dato(3), Dato(4) and Dato(0), as in the file.
  std::array<QString, 5> datos;
  QString opcionA;
  QString opcionB;
  int aciertos = 0;
  int fallos = 0;
  double puntos = 0;
  double tiempoS = 0;
  // False for the older layout: distancia, modoColor and colores are unset.
  bool conColores = true;
  QString distancia;
  int modoColor = 0;
  ColoresVisPeri colores{};
  bool operator==(const ResultadoVisPeri&) const = default;
};

// The options the two texts carry.
struct OpcionesResultado {
  int grupoFotos = 1;
  int ojo = 0;
  int leyendas = 0;
  int sonido = 0;
  int puntero = 0;
  int letras = 1;
  bool operator==(const OpcionesResultado&) const = default;
};

// A = set, eye and legends; B = sound, pointer and letters; each number in
// its shortest form (A has four characters for set 10).
QString OpcionAResultado(const OpcionesResultado& o);
QString OpcionBResultado(const OpcionesResultado& o);
// The options of a file read over `antes` (what is on show): A gives the
// set (1 unless a number of up to 10 leads it) and the eye (0 unless a
// digit 0..2 follows the set), and the legends where a digit follows the
// eye; B gives the sound, then the pointer and the letters where it has
// them (letters 1 otherwise). Flags above 1 count as 1.
OpcionesResultado LeeOpcionesResultado(const QString& a, const QString& b, const OpcionesResultado& antes);

// The time as stored: seconds rounded half to even to hundredths.
double TiempoGrabado(double segundos);

// nullopt when a field is missing or not of its kind, the summary count is
// outside 0..20, the colour mode is not 0 or 1, a colour is no whole number
// of 24 bits, or anything follows the last line.
std::optional<ResultadoVisPeri> LeeResultadoVisPeri(const QByteArray& bytes);
// In the layout it was read in: an older file stays without its last lines.
QByteArray BytesResultadoVisPeri(const ResultadoVisPeri& r);

// The layout behind the shell's save, search and format pass. The pass
// writes each file back under its own name with its own ID and values;
// an older file keeps its layout (its run's distance and colours were
// never stored, so none are made up for it). No progress chart.
class FormatoVisPeri final : public FormatoDe<ResultadoVisPeri> {
 protected:
  std::optional<ResultadoVisPeri> LeeDatos(const QByteArray& bytes) const override {
    return LeeResultadoVisPeri(bytes);
  }
  QByteArray BytesDe(const ResultadoVisPeri& r) const override { return BytesResultadoVisPeri(r); }
  bool EsViejoDe(const ResultadoVisPeri& r) const override { return !r.conColores; }
  void ActualizaDe(ResultadoVisPeri& r, const QString& nombre) const override { r.nombre = nombre; }
  std::optional<SesionProgreso> SesionDe(const ResultadoVisPeri&, const QString&) const override {
    return std::nullopt;
  }
};

}  // namespace zev::visperi

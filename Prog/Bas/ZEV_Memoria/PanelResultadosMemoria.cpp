/*
 * Lays out the results table as rows of indices into one run of Resul labels, then fills, clears
 * and colours those labels by index range. Values take 0 to 14, levels 15 to 17 and column heads
 * 18 to 22, so the layout, the accessors and the loops all depend on the same numbering.
 */
#include "PanelResultadosMemoria.h"

#include "PaletaTema.h"
#include "TextosEjercicio.h"

#include <QLabel>

namespace zev::memoria {
namespace {

// Resul(15 + t) holds the level of test t, Resul(13 + k) the column head k.
constexpr int kPrimerNivel = 15;
constexpr int kPrimeraCabecera = 18;

DescripcionPanelResultados Tabla() {
  DescripcionPanelResultados d;
  FilaResultados cabeceras{-1, -1};
  // The heads row has -1 in the level column, so its five heads line up with the five values
  // below.
  cabeceras.columnas = {-1};
  for (int k = 0; k < 5; ++k) cabeceras.columnas.push_back(kPrimeraCabecera + k);
  d.filas = {cabeceras};
  for (int t = 0; t < 3; ++t) {
    FilaResultados fila{t, -1};
    fila.columnas = {kPrimerNivel + t};
    for (int k = 0; k < 5; ++k) fila.columnas.push_back(5 * t + k);
    d.filas.push_back(fila);
  }
  // The level, then the five values; the heads may take two lines.
  d.anchosColumnasTwips = {480, 1050, 960, 780, 840, 780};
  d.anchoCaptionTwips = 1080;
  // 4890 is the sum of the six column widths and must change with them.
  d.anchoTwips = 120 + 1080 + 60 + 4890 + 120;
  // Four rows of 480: the heads and the three tests.
  d.altoTwips = 720 + 4 * 480 + 120;
  return d;
}

}  // namespace

PanelResultadosMemoria::PanelResultadosMemoria(QWidget* padre) : PanelResultadosEjercicio(Tabla(), padre) {
  for (int k = 0; k < 3; ++k) SNivel(k)->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 15; ++k) Resul(k)->setAlignment(Qt::AlignCenter);
  for (int k = 5; k < 10; ++k) {
    Label2(k)->setAlignment(Qt::AlignCenter);
    Label2(k)->setWordWrap(true);
  }
}

QLabel* PanelResultadosMemoria::SNivel(int t) const { return Resul(kPrimerNivel + t); }

QLabel* PanelResultadosMemoria::Label2(int k) const {
  // Label2(7) is Resul(20), and Label2(11) is the row caption LabelR(1).
  return k >= 10 ? LabelR(k - 10) : Resul(kPrimeraCabecera + k - 5);
}

void PanelResultadosMemoria::FijaTextos(const TextosEjercicio& t) {
  LabelR(5)->setText(t.Idioma(94));
  Label2(5)->setText(t.Idioma(239));
  Label2(6)->setText(t.Idioma(237));
  Label2(7)->setText(t.Idioma(158));
  Label2(8)->setText(t.Idioma(121) + u' ' + t.Idioma(184));
  Label2(9)->setText(t.Idioma(340));
  for (int p = 0; p < 3; ++p) Label2(10 + p)->setText(t.Idioma(489 + p));
}

// The heads stay; the values and levels are cleared.
void PanelResultadosMemoria::Borra() {
  // Stopping at 18 clears values and levels together.
  for (int k = 0; k < kPrimeraCabecera; ++k) Resul(k)->clear();
}

void PanelResultadosMemoria::ColoreaCeldas(const QColor& texto, const QColor& fondo) {
  // Stops before the levels, which keep their own colours.
  for (int k = 0; k < kPrimerNivel; ++k) PintaColores(Resul(k), texto, fondo);
}

}  // namespace zev::memoria

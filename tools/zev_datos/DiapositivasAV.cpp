/*
 * Holds the bilingual texts of the acuity test's help pages and leaves layout and file writing to
 * the shared help page code. GrabaDiapositivasAV passes DibujaDiapositivaAV as a callback, which
 * picks one entry of kDiapositivas by page index and has it painted in the language asked for. The
 * table is built at program start and is only read afterwards.
 */
#include "DiapositivasAV.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// Title and lines of each slide; the last one lists the keys of the chart.
const std::array<std::vector<LineaBilingue>, kDiapositivasAV> kDiapositivas = {{
    {{"Agudeza Visual", "Visual Acuity"},
     {"Cartas LogMAR a tamaño real en la pantalla.", "True-size LogMAR charts on the screen."},
     {"El tamaño sale de la pantalla y la distancia.", "The size comes from the screen and the distance."},
     {"Mida el ojo derecho, el izquierdo y ambos.", "Measure the right eye, the left eye and both."}},
    {{"Datos", "Data"},
     {"Distancia de trabajo en centímetros.", "Working distance in centimetres."},
     {"A.V. para ajustes y contraste inicial.", "V.A. for adjustments and initial contrast."},
     {"Tipo de medida: serie de contraste o de potencia.", "Measurement type: contrast or power series."}},
    {{"La carta", "The chart"},
     {"Pulse en una letra leída para anotar su A.V.", "Click on a letter read to note its V.A."},
     {"Flechas arriba y abajo: página o fila.", "Up and down arrows: page or row."},
     {"Flechas a los lados: contraste o potencia.", "Side arrows: contrast or power."}},
    {{"Resultados", "Results"},
     {"La tabla guarda la A.V. de cada ojo.", "The table keeps the V.A. of each eye."},
     {"El botón de curva dibuja la serie de potencia.", "The curve button draws the power series."},
     {"Graba resultados guarda la sesión del paciente.", "Save results keeps the patient's session."}},
    {{"Teclas de función", "Function keys"},
     {"F1   muestra u oculta esta página", "F1   shows or hides this page"},
     {"F3   cambia el puntero sobre la carta", "F3   changes the pointer over the chart"},
     {"Esc  termina la carta", "Esc  ends the chart"}},
}};

}  // namespace

QImage DibujaDiapositivaAV(int j, int idioma) {
  // The remainder keeps the index inside the table: with five slides, j = 7 selects entry 2. The
  // entry is taken by reference, so its lines are not copied.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

// The count passed here also sizes the table, so adding a slide means raising kDiapositivasAV and
// adding its entry. A new slide belongs before the key page, which has to remain last.
Resultado GrabaDiapositivasAV(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_AV"), kDiapositivasAV, DibujaDiapositivaAV);
}

}  // namespace zev

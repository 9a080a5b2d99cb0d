/*
 * Provides the help slides of the fusional vergence test, which are text only. The table gives
 * each slide as Spanish and English line pairs, DibujaDiapositivaVergencias has one of them drawn,
 * and GrabaDiapositivasVergencias passes that function on to be saved. The wording describes the
 * click and Enter sequences of the test, so it must be kept in step with them by hand.
 */
#include "DiapositivasVergencias.h"

#include "PaginaAyuda.h"

#include <array>
#include <vector>

namespace zev {
namespace {

const std::array<std::vector<LineaBilingue>, kDiapositivasVergencias> kDiapositivas = {{
    {{"Vergencias de fusión", "Fusion Vergences"},
     {"El paciente lleva gafas rojo-verde y fusiona las dos figuras.", "The patient wears red-green glasses and fuses the two figures."},
     {"Las figuras se separan en horizontal o en vertical.", "The figures move apart horizontally or vertically."},
     {"Se anotan el borroso, la rotura y el recobro en dioptrías prismáticas.", "Blur, break and recovery are marked in prism dioptres."}},
    {{"Modo automático", "Automatic mode"},
     {"Clic: empiezan a separarse. Clic: borroso (si se mide). Clic: rotura.", "Click: they start apart. Click: blur (if measured). Click: break."},
     {"Un segundo después de la rotura se acercan. Clic: recobro.", "One second after the break they approach. Click: recovery."},
     {"Con Intro: inicio, borroso, rotura, acercar, recobro, aceptar.", "With Enter: start, blur, break, approach, recovery, accept."}},
    {{"Modo manual y teclas", "Keyboard mode and keys"},
     {"Flechas, 4 5 6 7   mueven las figuras un paso", "Arrows, 4 5 6 7   move the figures one step"},
     {"Intro o botón derecho   anota      Esc   termina", "Enter or right button   marks      Esc   ends"},
     {"R   flash rojo   V, C   flash verde   F1   instrucciones", "R   red flash   V, C   green flash   F1   instructions"}},
}};

}  // namespace

QImage DibujaDiapositivaVergencias(int j, int idioma) {
  // With three slides, j = 4 gives index 1, so the table is never read past its end.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasVergencias(const QString& carpetaPrograma) {
  // No suffix is passed, so the default of GrabaDiapositivasAyuda decides it. The header promises
  // .jpg in lower case, which matters on file systems that distinguish case, so check these names
  // if that default changes.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Vergencias"), kDiapositivasVergencias,
                                DibujaDiapositivaVergencias);
}

}  // namespace zev

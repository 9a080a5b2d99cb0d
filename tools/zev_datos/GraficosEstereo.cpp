/*
 * Writes the picture set of the stereo test below the program folder: a sample and one picture per
 * level and figure in StereoTest, then the keypad, the two notice pictures and the bilingual help
 * slides. GrabaGraficosEstereo creates both folders before anything is written. One Resultado then
 * travels through the steps in order, and each step runs only while it still reads as success. The
 * first failure is therefore the one returned, and pictures written before it stay on disk.
 */
#include "GraficosEstereo.h"

#include "AvisoEstereo.h"
#include "EstereogramasEstereo.h"
#include "GeometriaEstereo.h"
#include "PaginaAyuda.h"

#include <QDir>

#include <array>
#include <vector>

namespace zev {
namespace {

// One inner vector per slide, each line paired as Spanish, then English. The slide count passed on
// below comes from this array's size, so adding a slide means changing the 3 as well.
const std::array<std::vector<LineaBilingue>, 3> kDiapositivas = {{
    {{"Estereo-test", "Stereo test"},
     {"El paciente lleva gafas rojo-cián, el rojo en el ojo izquierdo.",
      "The patient wears red-cyan glasses, the red on the left eye."},
     {"En la imagen de puntos destaca en relieve una figura:", "In the dot picture one figure stands out in depth:"},
     {"un cuadrado, un círculo, un triángulo o un aspa.", "a square, a circle, a triangle or a cross."}},
    {{"La prueba", "The test"},
     {"El paciente señala la figura en el teclado de la derecha.", "The patient points at the figure on the keypad on the right."},
     {"En automático la disparidad baja nivel a nivel hasta un fallo.",
      "In automatic mode the disparity falls level by level until a miss."},
     {"La tabla da los aciertos y fallos de cada nivel", "The table gives the right and wrong answers of each level"},
     {"y la disparidad mínima vista sin error.", "and the smallest disparity seen without error."}},
    {{"Teclas de la prueba", "Test keys"},
     {"Flechas   izquierda cuadrado, derecha círculo,", "Arrows   left square, right circle,"},
     {"arriba triángulo, abajo aspa", "up triangle, down cross"},
     {"8 o +   sube un nivel      2 o -   baja un nivel", "8 or +   one level up      2 or -   one level down"},
     {"Esc o botón derecho   termina la prueba", "Esc or right button   ends the test"},
     {"F3   muestra u oculta el puntero", "F3   shows or hides the pointer"}},
}};

}  // namespace

Resultado GrabaGraficosEstereo(const QString& carpetaPrograma) {
  const QString estimulos = carpetaPrograma + QStringLiteral("/StereoTest");
  const QString graficos = carpetaPrograma + QStringLiteral("/Graficos");
  for (const QString& c : {estimulos, graficos})
    if (!QDir().mkpath(c)) return Resultado::Fallo(QStringLiteral("cannot create ") + c);
  Resultado r = GrabaImagen(estimulos + u'/' + estereo::NombreMuestra(), estereo::DibujaMuestraEstereo(), "PNG");
  // Levels count from 0 and figures from 1, in the file names as in the drawing. Both conditions
  // test r, so a failed write ends both loops.
  for (int nivel = 0; r && nivel < estereo::kNiveles; ++nivel)
    for (int figura = 1; r && figura <= estereo::kFiguras; ++figura)
      r = GrabaImagen(estimulos + u'/' + estereo::NombreImagen(nivel, figura), estereo::DibujaEstimulo(nivel, figura),
                      "PNG");
  if (r) r = GrabaImagen(graficos + QStringLiteral("/Teclado0.png"), estereo::DibujaTeclado0(), "PNG");
  if (r) r = GrabaImagen(graficos + u'/' + estereo::NombreAviso(0), estereo::DibujaAvisoFiguras(), "PNG");
  if (r) r = GrabaImagen(graficos + u'/' + estereo::NombreAviso(1), estereo::DibujaAvisoGafas(), "PNG");
  if (r)
    r = GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Estereo"), static_cast<int>(kDiapositivas.size()),
                               [](int j, int idioma) {
                                 // j indexes the array unchecked and must stay within 0 to 2.
                                 return DibujaDiapositivaBilingue(kDiapositivas[j], idioma, QColor(52, 85, 125));
                               });
  return r;
}

}  // namespace zev

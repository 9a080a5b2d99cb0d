/*
 * Makes the help slides of two sister exercises, equal and different characters, from one set of
 * drawing code switched by the flag igual. The first two slides are a text page with a small
 * imitation screen painted below the text, the second with the hint shown; the last is text only.
 * The writer runs the set twice, once for each exercise's folder, with the flag fixed by a lambda.
 */
#include "DiapositivasIguales.h"

#include "PaginaAyuda.h"

#include <QPainter>

namespace zev {
namespace {

// Language 0 is Spanish and any other value English. The literals hold accented letters, hence
// fromUtf8.
QString T(int idioma, const char* espanol, const char* ingles) {
  return QString::fromUtf8(idioma == 0 ? espanol : ingles);
}

const QColor kFondo(0, 0, 128);
const QColor kTexto(240, 240, 180);
const QColor kMarco(180, 180, 255);
const QColor kAmarillo(255, 255, 0);

// A small screen of groups: the task line (with the model in equal mode),
// three lines of groups, the counter; the right group boxed in yellow when
// the hint shows.
void DibujaPantalla(QPainter& p, const QRect& r, bool igual, bool pista) {
  p.fillRect(r, kFondo);
  p.setPen(kTexto);
  p.setFont(LetraAyuda(13, true));
  p.drawText(QRect(r.left(), r.top() + 12, r.width(), 24), Qt::AlignCenter,
             igual ? QStringLiteral("Marca el grupo igual a   KRT") : QStringLiteral("Marca el grupo distinto del resto"));
  p.drawText(QRect(r.right() - 70, r.top() + 12, 60, 24), Qt::AlignRight, QStringLiteral("3 / 10"));
  // In equal mode each wrong group differs from KRT in one character, such as KRF or BRT; in
  // different mode MRS stands among MPS. The sample thus matches the level 2 described on the last
  // slide.
  const QStringList grupos = igual ? QStringList{QStringLiteral("KRF"), QStringLiteral("KTT"), QStringLiteral("KRT"),
                                                 QStringLiteral("BRT"), QStringLiteral("KLT"), QStringLiteral("KRP")}
                                   : QStringList{QStringLiteral("MPS"), QStringLiteral("MPS"), QStringLiteral("MPS"),
                                                 QStringLiteral("MPS"), QStringLiteral("MRS"), QStringLiteral("MPS")};
  // Position of the right group in the list above, from 0: KRT at 2, MRS at 4. Reordering a list
  // means changing this too, or the hint boxes a wrong group.
  const int respuesta = igual ? 2 : 4;
  p.setFont(LetraAyuda(24, false));
  for (int i = 0; i < grupos.size(); ++i) {
    // Groups fill rows of three. On a screen 500 wide the column step is 420 / 3 = 140, so boxes
    // 110 wide leave gaps of 30; i = 4 falls in the second column and second row, at left + 180
    // and top + 160.
    const QRect g(r.left() + 40 + (i % 3) * (r.width() - 80) / 3, r.top() + 80 + (i / 3) * 80, 110, 50);
    // Set anew for each group, because the text and the yellow box change the pen.
    p.setPen(QPen(kMarco, 2));
    p.drawRect(g);
    p.setPen(kTexto);
    p.drawText(g, Qt::AlignCenter, grupos[i]);
    if (pista && i == respuesta) {
      p.setPen(QPen(kAmarillo, 4));
      // The hint is 4 pixels larger on each side, so it surrounds the group's own frame instead of
      // replacing it. No brush is set, so the characters inside stay visible.
      p.drawRect(g.adjusted(-4, -4, 4, 4));
    }
  }
}

// Gives the slides of both exercises the same page colour.
QImage Pagina(const QString& titulo, const QStringList& lineas) {
  return DibujaPaginaAyuda(titulo, lineas, QColor(60, 60, 100));
}

}  // namespace

// The index isn't wrapped here: any j other than 0 or 1 gives the text slide, so a further slide
// needs its own case.
QImage DibujaDiapositivaIguales(bool igual, int j, int idioma) {
  const QString titulo = igual ? T(idioma, "Caracteres iguales", "Equal Characters")
                               : T(idioma, "Caracteres distintos", "Different Characters");
  switch (j) {
    case 0: {
      QImage pagina = Pagina(
          titulo, {igual ? T(idioma, "Arriba está el modelo: pulse el grupo igual a él.",
                             "The model stands at the top: click the group equal to it.")
                         : T(idioma, "Todos los grupos son iguales menos uno: púlselo.",
                             "All groups are alike but one: click it."),
                   T(idioma, "Letras, números o símbolos, a su tamaño real en milímetros.",
                     "Letters, numbers or symbols, at their true size in millimetres."),
                   T(idioma, "El contador de arriba a la derecha dice la pantalla.",
                     "The counter at the top right tells the screen.")});
      QPainter pintor(&pagina);
      // Painted after the text, so its top at 330 has to clear the three lines above.
      DibujaPantalla(pintor, QRect(230, 330, 500, 260), igual, false);
      return pagina;
    }
    case 1: {
      QImage pagina = Pagina(
          titulo, {T(idioma, "Un clic en la esquina de arriba a la derecha, o en el contador,",
                     "A click in the top right corner, or on the counter,"),
                   T(idioma, "rodea el grupo correcto; Espacio lo hace parpadear, pero el acierto",
                     "boxes the right group; Space flashes it, but then the answer"),
                   T(idioma, "cuenta entonces como fallo. F2 lo muestra un segundo.",
                     "counts as wrong. F2 shows it for a second."),
                   T(idioma, "Esc, o la esquina de arriba a la izquierda, termina.",
                     "Esc, or the top left corner, ends the run.")});
      QPainter pintor(&pagina);
      // This page has six lines of text, so the screen starts 20 lower than on the first slide and
      // is 10 less high; it ends at y = 600.
      DibujaPantalla(pintor, QRect(230, 350, 500, 250), igual, true);
      return pagina;
    }
    default:
      return Pagina(titulo, {T(idioma, "Los botones de la izquierda eligen: pausa tras cada respuesta,",
                               "The buttons on the left choose: a pause after each answer,"),
                             T(idioma, "sonido, leyendas, mayúsculas, negrita, itálica,",
                               "sound, legends, capitals, bold, italics,"),
                             T(idioma, "letras de dislexia, marcos alrededor de los grupos",
                               "dyslexia letters, frames around the groups"),
                             T(idioma, "y el nivel: en el 2, los grupos erróneos difieren del bueno en un carácter.",
                               "and the level: at 2, wrong groups differ from the right one in one character."),
                             T(idioma, "El botón derecho cambia los colores del texto y del marco.",
                               "The right button swaps the text and frame colours.")});
  }
}

Resultado GrabaDiapositivasIguales(const QString& carpetaPrograma) {
  // The lambda fixes igual and leaves the two arguments, slide and language, that the writer
  // expects.
  Resultado r = GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Iguales"), kDiapositivasIguales,
                                       [](int j, int idioma) { return DibujaDiapositivaIguales(true, j, idioma); });
  // If the first set fails, the second isn't started and the caller gets the first error.
  if (!r) return r;
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Distintos"), kDiapositivasIguales,
                                [](int j, int idioma) { return DibujaDiapositivaIguales(false, j, idioma); });
}

}  // namespace zev

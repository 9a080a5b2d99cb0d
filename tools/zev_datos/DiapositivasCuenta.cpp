/*
 * Composes the help slides of a letter counting exercise, each a titled text page in one of two
 * languages. The first two slides add a mock screen, before and after the answer, the third adds
 * the on-screen keypad and the last is text alone. The page image is always made first and a
 * painter is opened on it afterwards. The writer at the end receives the slide function as a
 * callback.
 */
#include "DiapositivasCuenta.h"

#include "PaginaAyuda.h"

#include <QPainter>

#include <array>

namespace zev {
namespace {

QString T(int idioma, const char* espanol, const char* ingles) {
  // Any idioma other than 0 gives English. The literals hold accented letters, hence fromUtf8.
  return QString::fromUtf8(idioma == 0 ? espanol : ingles);
}

const QColor kFondo(0, 0, 100);
const QColor kTexto(240, 240, 180);
const QColor kResalte(255, 255, 0);
const QColor kMarco(180, 180, 255);

// A small counting screen: the target in its box, three lines of letters,
// the question and the answer box; the target's letters highlighted when
// the screen is answered.
void DibujaPantalla(QPainter& p, const QRect& r, bool respondida) {
  // Everything is placed relative to r, but with fixed sizes, so r needs about the 440 x 260
  // pixels used by the callers. respondida changes only colours and the content of the answer box.
  p.fillRect(r, kFondo);
  p.setFont(LetraAyuda(22, false));
  const QStringList lineas = {QStringLiteral("k a r e b a t m"), QStringLiteral("a f a s o d a l"),
                              QStringLiteral("n a u j c a y i")};
  for (int i = 0; i < lineas.size(); ++i) {
    // Starts again at the left margin for each line; the lines' baselines are 34 pixels apart.
    int x = r.left() + 40;
    // Drawn one character at a time so that a single letter can have its own colour. Spaces
    // advance x too, which puts the letters 28 pixels apart and in columns whatever their width. A
    // line of 15 characters takes 210 pixels and stays clear of the boxes on the right.
    for (QChar c : lineas[i]) {
      p.setPen(respondida && c == u'a' ? kResalte : kTexto);
      p.drawText(x, r.top() + 90 + 34 * i, QString(c));
      x += 14;
    }
  }
  // drawRect and drawText both use the current pen, so it is switched between each frame and its
  // text.
  p.setPen(QPen(kMarco, 3));
  p.drawRect(r.left() + r.width() - 90, r.top() + 20, 44, 44);
  p.setPen(kTexto);
  p.drawText(QRect(r.left() + r.width() - 90, r.top() + 20, 44, 44), Qt::AlignCenter, QStringLiteral("a"));
  p.setPen(QPen(kMarco, 3));
  p.drawRect(r.left() + r.width() - 90, r.bottom() - 60, 60, 40);
  p.setPen(kTexto);
  p.drawText(QRect(r.left() + r.width() - 90, r.bottom() - 60, 60, 40), Qt::AlignCenter,
             respondida ? QStringLiteral("6") : QString());
}

// The keypad as the screen shows it.
void DibujaTeclado(QPainter& p, const QPoint& origen, int lado) {
  const QColor tecla(71, 78, 112);
  // Places a key by column and row with gaps of 6 pixels. The width is a parameter of its own
  // because the top key spans the whole keypad. With lado = 56 the step is 62, so column 2 starts
  // 124 pixels from the origin.
  const auto caja = [&](int col, int fila, int ancho, const QString& texto) {
    const QRect r(origen.x() + col * (lado + 6), origen.y() + fila * (lado + 6), ancho, lado);
    p.fillRect(r, tecla);
    p.setPen(QPen(kTexto, 2));
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, texto);
  };
  // Must be set before the first key, as caja changes the pen but not the font.
  p.setFont(LetraAyuda(18, true));
  // Three keys and the two gaps between them: 3 * 56 + 12 = 180, flush with the right edge of
  // column 2.
  caja(0, 0, 3 * lado + 12, QStringLiteral("Exit"));
  const std::array<const char*, 9> digitos = {"7", "8", "9", "4", "5", "6", "1", "2", "3"};
  // Row 0 belongs to the wide key, so the digits start in row 1. For k = 4, the digit 5, this
  // gives column 1, row 2.
  for (int k = 0; k < 9; ++k) caja(k % 3, 1 + k / 3, lado, QString::fromLatin1(digitos[k]));
  // The erase symbol, which the slide's text calls the arrow key.
  caja(0, 4, lado, QStringLiteral("\u232B"));
  caja(1, 4, lado, QStringLiteral("0"));
  caja(2, 4, lado, QStringLiteral("OK"));
}

QImage Pagina(const QString& titulo, const QStringList& lineas) {
  return DibujaPaginaAyuda(titulo, lineas, QColor(60, 60, 100));
}

}  // namespace

QImage DibujaDiapositivaCuenta(int j, int idioma) {
  const QString titulo = T(idioma, "Cuenta Caracteres", "Count Characters");
  // Null until a case assigns it, and a painter cannot start on a null image, so each case builds
  // the page before its painter.
  QImage pagina;
  switch (j) {
    // The braces are needed: without them the jump to a later case would cross the painter's
    // initialisation, which C++ rejects.
    case 0: {
      pagina = Pagina(titulo, {T(idioma, "Aparece una pantalla de letras al azar.", "A screen of random letters shows."),
                               T(idioma, "Arriba, en un recuadro, la letra que hay que contar.",
                                 "At the top, in a box, the letter to count."),
                               T(idioma, "Cuente cuántas veces aparece en el texto.",
                                 "Count how often it stands in the text.")});
      QPainter pintor(&pagina);
      DibujaPantalla(pintor, QRect(260, 330, 440, 260), false);
      return pagina;
    }
    case 1: {
      pagina = Pagina(titulo, {T(idioma, "Escriba el número y pulse Intro.", "Type the number and press Enter."),
                               T(idioma, "La letra buscada se resalta y se dice si es correcto.",
                                 "The letter is highlighted and the answer judged."),
                               T(idioma, "Esc, o un clic en la esquina superior izquierda, termina.",
                                 "Esc, or a click in the top left corner, ends the run.")});
      QPainter pintor(&pagina);
      // Same rectangle and letters as on the first slide, so the two read as one screen before and
      // after answering.
      DibujaPantalla(pintor, QRect(260, 330, 440, 260), true);
      return pagina;
    }
    case 2: {
      pagina = Pagina(titulo, {T(idioma, "Lleve el puntero al borde derecho:", "Move the pointer to the right edge:"),
                               T(idioma, "aparece el teclado. Pulse las cifras y OK.",
                                 "the keypad shows. Click the digits and OK."),
                               T(idioma, "La tecla de la flecha borra la última cifra.",
                                 "The arrow key deletes the last digit.")});
      QPainter pintor(&pagina);
      // The keypad covers 180 x 304 pixels here, from y = 300 to 604.
      DibujaTeclado(pintor, QPoint(390, 300), 56);
      return pagina;
    }
    // Takes every index other than 0 to 2, with no wrapping. There is no drawing, so no painter is
    // opened.
    default: {
      pagina = Pagina(titulo, {T(idioma, "Los botones de la izquierda eligen:", "The buttons on the left choose:"),
                               T(idioma, "pausa entre pantallas, sonido, leyendas,", "pause between screens, sound, legends,"),
                               T(idioma, "mayúsculas, negrita, itálica y letras de dislexia.",
                                 "capitals, bold, italics and dyslexia letters."),
                               T(idioma, "Con pausa, la pantalla siguiente espera un clic o una tecla.",
                                 "With pause, the next screen waits for a click or a key.")});
      return pagina;
    }
  }
}

Resultado GrabaDiapositivasCuenta(const QString& carpetaPrograma) {
  // The count passed here has to agree with the cases above; a fifth slide would need its own case
  // or would repeat the last one.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Cuenta"), kDiapositivasCuenta,
                                DibujaDiapositivaCuenta);
}

}  // namespace zev

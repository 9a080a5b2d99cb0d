#pragma once

// The seven colours of the dark and the light theme of the exercises:
// 0 header strip, 1 panel and odd rows, 2 even rows, 3 text, 4 window
// background, 5 highlight of the chosen data field, 6 data panel title.

#include <QColor>
#include <QString>

class QAbstractScrollArea;
class QWidget;

namespace zev {

struct PaletaTema {
  QColor t0, t1, t2, t3, t4, t5, t6;
};

PaletaTema PaletaEjercicio(bool oscuro);

// Style-sheet texts of a label: text and background colours, or text on
// no background.
QString EstiloColores(const QColor& texto, const QColor& fondo);
QString EstiloTexto(const QColor& texto);

// The same colours given through the widget's palette, for a plain label
// or panel whose style sheet would only set colours: a style sheet gives
// the widget a style of its own and re-polishes it, which costs start-up
// time on screens of many cells. Text and filled background, text on no
// background, or the background alone.
void PintaColores(QWidget* w, const QColor& texto, const QColor& fondo);
// A new style sheet on a panel whose rules need one (borders, nested
// selectors): re-polishing takes the fonts its controls were given, so each
// gets its own back.
void FijaHojaConLetras(QWidget* panel, const QString& hoja);
void PintaTexto(QWidget* w, const QColor& texto);
void PintaFondo(QWidget* w, const QColor& fondo);
// A list's rows: their text and the background of the list's viewport,
// which a list paints from its own roles, not from a label's.
void PintaLista(QAbstractScrollArea* lista, const QColor& texto, const QColor& fondo);
// A line edit's text colour on no background of its own.
void PintaCampo(QWidget* campo, const QColor& texto);
// The header strip: its background, and every caption on it in the
// strip's light text colour.
void PintaCabeza(QWidget* cabeza, const QColor& fondo);
// A question panel, an end box or a limit editor: the light panel colour,
// every caption in it navy, and each of its buttons framed by a one-pixel
// navy line.
void PintaPregunta(QWidget* panel);

}  // namespace zev

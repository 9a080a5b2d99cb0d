#pragma once

// The frames and buttons of the toolbar and of the toggle column show their
// pictures stretched to their size. A plain label stretches its picture by
// a smooth scaling at its first paint, every label on its own, so a row of
// frames scales the one frame picture once per frame. These labels take the
// stretched picture from one store instead: made there ahead (while the
// start-up timer leaves the event loop idle, for the sizes the layout will
// give), or by the first label that showed that picture at that size. What
// shows is the same: the store scales as a label scales, and these labels
// paint the stretched picture as a label paints its own.

#include "EtiquetaClic.h"

#include <QLabel>
#include <QPixmap>
#include <QSize>

namespace zev {

// The picture stretched to pixeles (device pixels) as a label with scaled
// contents stretches it, for a screen of ratio escala; made once for each
// picture and size.
QPixmap ImagenAjustada(const QPixmap& imagen, const QSize& pixeles, qreal escala);
// Made ahead for a label whose contents will be tamano (logical pixels) on
// a screen of ratio escala. Nothing for a null picture or an empty size.
void PreparaImagenAjustada(const QPixmap& imagen, const QSize& tamano, qreal escala);
// The logical size a widget placed at this many twips across and down gets.
QSize TamanoColocado(double anchoTw, double altoTw);

// A label whose stretched picture comes from the store: a frame on a plain
// label (CeldaAjustada) or a clickable button (BotonAjustado).
template <class Etiqueta>
class ConImagenAjustada final : public Etiqueta {
 public:
  explicit ConImagenAjustada(QWidget* padre = nullptr) : Etiqueta(padre) {}

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

using CeldaAjustada = ConImagenAjustada<QLabel>;
using BotonAjustado = ConImagenAjustada<EtiquetaClic>;

}  // namespace zev

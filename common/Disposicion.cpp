/*
 * Keeps each control's geometry in twips as a dynamic property next to its pixel geometry.
 * ColocaTw, MueveTw, DimensionaTw and AjustaATexto all write through Guarda, and GeometriaTw reads
 * back the stored twips as long as they still agree with the pixels. A second property, written
 * once by DisenoTw, holds the design geometry. EscalaDesdeDiseno multiplies that one, so repeated
 * scaling does not build up: 0.5 and then 0.8 gives 0.8 of the design, not 0.4.
 */
#include "Disposicion.h"

#include "Numeros.h"
#include "Twips.h"

#include <QVariant>
#include <QWidget>

namespace zev {
namespace {

const char* const kPropiedad = "geometriaTw";

void Guarda(QWidget* w, const RectTw& r) {
  // Stored before the pixels change, so that a resize or move handler run by setGeometry already
  // reads the new twips.
  w->setProperty(kPropiedad, QVariant::fromValue(QRectF(r.izquierda, r.arriba, r.ancho, r.alto)));
  w->setGeometry(APixeles(r.izquierda), APixeles(r.arriba), std::max(0, APixeles(r.ancho)),
                 std::max(0, APixeles(r.alto)));
}

}  // namespace

double Centrado(double total, double tamano) {
  // The integer division drops the half: a difference of 18795 gives 9397, and -5 gives -2.
  return static_cast<double>(static_cast<int64_t>(RedondeaPar(total - tamano)) / 2);
}

RectTw GeometriaTw(const QWidget* w) {
  const QVariant v = w->property(kPropiedad);
  const QRect px = w->geometry();
  // Pixels alone lose precision: 100 twips lie between pixel 6 (90) and pixel 7 (105), so the
  // stored value is preferred below. Position and size are checked separately, and a change to one
  // keeps the exact twips of the other.
  RectTw r{ATwips(px.x()), ATwips(px.y()), ATwips(px.width()), ATwips(px.height())};
  if (!v.isValid()) return r;
  const QRectF tw = v.toRectF();
  // A change made in pixels since (a resize by a layout) wins.
  if (APixeles(tw.x()) == px.x() && APixeles(tw.y()) == px.y()) {
    r.izquierda = tw.x();
    r.arriba = tw.y();
  }
  if (APixeles(tw.width()) == px.width() && APixeles(tw.height()) == px.height()) {
    r.ancho = tw.width();
    r.alto = tw.height();
  }
  return r;
}

void ColocaTw(QWidget* w, const RectTw& r) { Guarda(w, r); }

void MueveTw(QWidget* w, double izquierda, double arriba) {
  RectTw r = GeometriaTw(w);
  r.izquierda = izquierda;
  r.arriba = arriba;
  Guarda(w, r);
}

void DimensionaTw(QWidget* w, double ancho, double alto) {
  RectTw r = GeometriaTw(w);
  r.ancho = ancho;
  r.alto = alto;
  Guarda(w, r);
}

RectTw DisenoTw(QWidget* w) {
  static const char* const kDiseno = "disenoTw";
  const QVariant v = w->property(kDiseno);
  if (v.isValid()) {
    const QRectF r = v.toRectF();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  const RectTw r = GeometriaTw(w);
  w->setProperty(kDiseno, QVariant::fromValue(QRectF(r.izquierda, r.arriba, r.ancho, r.alto)));
  return r;
}

namespace {

// A plain container the programs make to group controls, as opposed to the
// inner parts of a list or a box, which their owner lays out itself.
bool EsContenedor(const QWidget* w) { return w->metaObject() == &QWidget::staticMetaObject; }

void EscalaHijos(QWidget* panel, double fx, double fy) {
  for (QWidget* hijo : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The design must be read before the control is placed; on the first call it is taken from the
    // current geometry, which would otherwise already be scaled.
    const RectTw h = DisenoTw(hijo);
    ColocaTw(hijo, {h.izquierda * fx, h.arriba * fy, h.ancho * fx, h.alto * fy});
    if (EsContenedor(hijo)) EscalaHijos(hijo, fx, fy);
  }
}

}  // namespace

void EscalaDesdeDiseno(QWidget* panel, double fx, double fy) {
  const RectTw d = DisenoTw(panel);
  // The panel keeps its current left and top; only its size comes from the design.
  ColocaTw(panel, {GeometriaTw(panel).izquierda, GeometriaTw(panel).arriba, d.ancho * fx, d.alto * fy});
  EscalaHijos(panel, fx, fy);
}

void AjustaATexto(QWidget* w) {
  w->adjustSize();
  // adjustSize changed only the size, so the stored left and top still hold and are kept.
  const RectTw r = GeometriaTw(w);
  Guarda(w, RectTw{r.izquierda, r.arriba, ATwips(w->width()), ATwips(w->height())});
}

}  // namespace zev

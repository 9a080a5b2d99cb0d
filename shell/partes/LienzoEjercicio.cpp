/*
 * Keeps the field's drawing in an image that paintEvent only copies to the screen, so what is
 * drawn outlives a repaint. Limpia and resizeEvent replace the image when ImagenAlDia finds its
 * size or pixel ratio out of date; the first discards the drawing, the second carries it over.
 * Pointer events leave as signals in twips, and the helpers for shapes, dragging and animation are
 * created on first request.
 */
#include "LienzoEjercicio.h"

#include "AnimacionCampo.h"
#include "ArrastreCampo.h"
#include "FormasCampo.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zev {
namespace {

// A button other than right or middle, side buttons included, counts as 1.
int BotonDe(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }

}  // namespace

LienzoEjercicio::LienzoEjercicio(QWidget* padre, Resolucion resolucion)
    : QWidget(padre), m_resolucion(resolucion) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

LienzoEjercicio::~LienzoEjercicio() = default;

FormasCampo& LienzoEjercicio::Formas() {
  if (!m_formas) m_formas = std::make_unique<FormasCampo>();
  return *m_formas;
}

ArrastreCampo& LienzoEjercicio::Arrastre() {
  // The drag helper receives the shapes' address, so asking for it creates the shapes too.
  if (!m_arrastre) m_arrastre = new ArrastreCampo(this, &Formas());
  return *m_arrastre;
}

AnimacionCampo& LienzoEjercicio::Animacion() {
  if (!m_animacion) m_animacion = new AnimacionCampo(this);
  return *m_animacion;
}

// The point is a logical pixel of the field; the image holds
// devicePixelRatio() pixels to each one, of which the top left is read.
QColor LienzoEjercicio::ColorEn(double xTwips, double yTwips) const {
  // NaN would slip through the range tests below and reach the cast to int.
  if (!std::isfinite(xTwips) || !std::isfinite(yTwips)) return {};
  const double escala = m_imagen.devicePixelRatio();
  // At a ratio of 1.5, logical pixel 10 reads device pixel 15.
  const double x = std::floor(APixeles(xTwips) * escala);
  const double y = std::floor(APixeles(yTwips) * escala);
  if (x < 0 || y < 0 || x >= m_imagen.width() || y >= m_imagen.height()) return {};
  return m_imagen.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

double LienzoEjercicio::Escala() const { return m_resolucion == Resolucion::Completa ? devicePixelRatioF() : 1.0; }

// The pixels start uninitialised, so the caller must fill them; the 1 x 1 minimum avoids a null
// image, which cannot be painted on.
QImage LienzoEjercicio::ImagenNueva() const {
  const double escala = Escala();
  const QSize logico = size().expandedTo({1, 1});
  QImage imagen((QSizeF(logico) * escala).toSize(), QImage::Format_RGB32);
  imagen.setDevicePixelRatio(escala);
  return imagen;
}

bool LienzoEjercicio::ImagenAlDia() const {
  const double escala = Escala();
  return m_imagen.devicePixelRatio() == escala && m_imagen.size() == (QSizeF(size()) * escala).toSize();
}

void LienzoEjercicio::Limpia(const QColor& fondo) {
  if (!ImagenAlDia()) m_imagen = ImagenNueva();
  m_imagen.fill(fondo);
}

void LienzoEjercicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_imagen);
}

void LienzoEjercicio::resizeEvent(QResizeEvent*) {
  if (ImagenAlDia()) return;
  QImage nueva = ImagenNueva();
  nueva.fill(Qt::black);
  QPainter p(&nueva);
  // Both images carry their ratio, so the old drawing keeps its logical size and place even when
  // the screen's ratio has changed.
  p.drawImage(0, 0, m_imagen);
  m_imagen = nueva;
}

void LienzoEjercicio::mousePressEvent(QMouseEvent* evento) {
  emit MouseDown(BotonDe(evento->button()), ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

void LienzoEjercicio::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove();
  const Qt::MouseButtons b = evento->buttons();
  // button() is empty in a move event, so the held buttons are added up: left and right together
  // give 3.
  const int botones = (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
  emit MouseArrastra(botones, ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

void LienzoEjercicio::mouseReleaseEvent(QMouseEvent* evento) {
  emit MouseUp(BotonDe(evento->button()), ATwips(qRound(evento->position().x())),
               ATwips(qRound(evento->position().y())));
  // The release goes on to the field's parent, as it did before the field
  // reported it.
  evento->ignore();
}

}  // namespace zev

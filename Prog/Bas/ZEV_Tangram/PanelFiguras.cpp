/*
 * Builds the figure chooser's row of controls, lays it out and draws the heading beside it. The
 * constructor makes the three images and the framed label once, as Qt children that go with the
 * panel, and leaves the panel hidden. ColocaControles must run before EscribeTitulo, because the
 * heading is fitted to the space left of the label as last placed.
 */
#include "PanelFiguras.h"

#include "DisenosTangram.h"

#include "Disposicion.h"
#include "PaletaTema.h"
#include "Twips.h"

#include "EtiquetaClic.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace zev::tangram {

namespace {

EtiquetaClic* Boton(QWidget* padre, const char* nombre, const QPixmap& imagen) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // A press on a control is not a press on a thumbnail.
  b->setAttribute(Qt::WA_NoMousePropagation);
  b->FijaImagen(imagen);
  return b;
}

}  // namespace

PanelFiguras::PanelFiguras(QWidget* ventana) : TableroPixel(ventana) {
  setObjectName(QStringLiteral("Figuras"));
  // The pointer over the chooser hides the exit's tip.
  setMouseTracking(true);
  m_salida = Boton(this, "IconoSalida2", ImagenSalida());
  m_mas = Boton(this, "Gmas", ImagenMas());
  m_menos = Boton(this, "Gmenos", ImagenMenos());
  m_nombre = new QLabel(this);
  m_nombre->setObjectName(QStringLiteral("Shape3"));
  m_nombre->setAttribute(Qt::WA_NoMousePropagation);
  m_nombre->setFrameShape(QFrame::Box);
  m_nombre->setAlignment(Qt::AlignCenter);
  m_nombre->setAutoFillBackground(true);
  PintaColores(m_nombre, QColor(0, 0, 0), QColor(240, 240, 240));
  hide();
}

void PanelFiguras::ColocaControles(double anchoTw, double ladoTw) {
  // Places are worked out from the right edge: for a width of 15000 and controls of 600 the exit
  // starts at 14280, "+" at 13640, "-" at 13000 and the name's frame, four controls wide, at
  // 10560.
  const double salida = anchoTw - ladoTw - 120;
  ColocaTw(m_salida, {salida, 40, ladoTw, ladoTw});
  ColocaTw(m_mas, {salida - 40 - ladoTw, 40, ladoTw, ladoTw});
  ColocaTw(m_menos, {salida - 2 * (40 + ladoTw), 40, ladoTw, ladoTw});
  const double anchoNombre = 4 * ladoTw;
  ColocaTw(m_nombre, {salida - 2 * (40 + ladoTw) - 40 - anchoNombre, 40, anchoNombre, ladoTw});

  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(std::max(8, APixeles(0.3 * ladoTw)));
  letra.setBold(true);
  m_nombre->setFont(letra);
}

QRect PanelFiguras::EscribeTitulo(const QString& texto, double xTw, double yTw, int pixeles) {
  const QPoint inicio = Pixel(xTw, yTw);
  const int ancho = std::max(40, m_nombre->x() - 8 - inicio.x());
  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(std::max(8, pixeles));
  // The letters lose one pixel at a time until the text fits; at 8 pixels the loop ends and the
  // text is drawn whatever its width.
  while (letra.pixelSize() > 8 && QFontMetrics(letra).horizontalAdvance(texto) > ancho)
    letra.setPixelSize(letra.pixelSize() - 1);
  Texto(xTw, yTw, texto, QColor(0, 0, 0), letra);
  const QFontMetrics m(letra);
  m_titulo = QRect(inicio, QSize(m.horizontalAdvance(texto), m.height()));
  return m_titulo;
}

}  // namespace zev::tangram

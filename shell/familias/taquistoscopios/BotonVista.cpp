/*
 * Builds a clickable button over a backdrop on the form and keeps a tip label, owned elsewhere,
 * aligned beneath them. Pointer movement over the button shows the tip, while MuestraTexto only
 * sets its text and place. Clicks are passed on as this object's own signal.
 */
#include "BotonVista.h"

#include "IconosBarra.h"

#include "EtiquetaClic.h"

#include <QLabel>

#include <cmath>

namespace zev {

BotonVista::BotonVista(QWidget* form, QLabel* tip) : QObject(form), m_tip(tip) {
  m_fondo = new QLabel(form);
  m_fondo->setObjectName(QStringLiteral("MPrevisualiza"));
  m_fondo->setScaledContents(true);
  m_fondo->setPixmap(IconoCelda());
  m_boton = new EtiquetaClic(form);
  m_boton->setObjectName(QStringLiteral("Previsualiza"));
  m_boton->setCursor(Qt::PointingHandCursor);
  m_boton->FijaImagen(IconoTexto(QStringLiteral("⇄")));
  m_boton->setAttribute(Qt::WA_NoMousePropagation);
  connect(m_boton, &EtiquetaClic::Click, this, &BotonVista::Click);
  connect(m_boton, &EtiquetaClic::MouseMove, this, [this] {
    m_tip->show();
    m_tip->raise();
  });
}

// The label is resized to its new text before its width is read. A backdrop at 1000, 800 wide,
// puts a 500-wide tip at 1150.
void BotonVista::MuestraTexto(int vistaDatos) {
  m_tip->setText(Texto(vistaDatos));
  AjustaATexto(m_tip);
  const RectTw b = GeometriaTw(m_fondo);
  MueveTw(m_tip, b.izquierda + (b.ancho - GeometriaTw(m_tip).ancho) / 2, b.Abajo());
}

void BotonVista::Coloca(const RectTw& fondo, double margen, double lado) {
  ColocaTw(m_fondo, fondo);
  ColocaTw(m_boton, {fondo.izquierda + margen, fondo.arriba + margen, lado, lado});
  m_fondo->show();
  m_boton->show();
  m_boton->raise();
}

// With Z 800 and B 640 the margin is 80.
void BotonVista::ColocaEnTema(double anchoPantallaTw, const MedidasTema& m) {
  const double margen = std::floor((m.Z - m.B) / 2.0);
  Coloca({anchoPantallaTw - m.Z - 480, m.T + margen - 80, static_cast<double>(m.Z), static_cast<double>(m.Z)}, margen, m.B);
}

}  // namespace zev

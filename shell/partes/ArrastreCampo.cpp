#include "ArrastreCampo.h"

#include "FormasCampo.h"
#include "LienzoEjercicio.h"

namespace zev {

ArrastreCampo::ArrastreCampo(LienzoEjercicio* campo, FormasCampo* formas) : QObject(campo), m_formas(formas) {
  m_elige = [this](int boton, QPointF p) { return boton == 1 ? m_formas->FormaEn(p) : 0; };
  connect(campo, &LienzoEjercicio::MouseDown, this, &ArrastreCampo::Pulsa);
  connect(campo, &LienzoEjercicio::MouseArrastra, this, &ArrastreCampo::Arrastra);
  connect(campo, &LienzoEjercicio::MouseUp, this, &ArrastreCampo::Suelta);
}

void ArrastreCampo::FijaEleccion(Eleccion elige) {
  if (elige) m_elige = std::move(elige);
}

// A press while a shape is held (a second button) ends that drag first, as
// a release would not come for it.
void ArrastreCampo::Pulsa(int boton, double xTwips, double yTwips) {
  m_id = 0;
  const QPointF p(xTwips, yTwips);
  const int id = m_elige(boton, p);
  const FormaCampo* forma = m_formas->Forma(id);
  if (!forma) return;
  m_id = id;
  m_agarre = p - forma->posicionTwips;
  emit Tomada(id, p);
}

void ArrastreCampo::Arrastra(int botones, double xTwips, double yTwips) {
  if (m_id == 0 || botones == 0) return;
  const QPointF posicion = QPointF(xTwips, yTwips) - m_agarre;
  // The shape may have been taken off the field while it was held.
  if (!m_formas->Mueve(m_id, posicion)) {
    m_id = 0;
    return;
  }
  emit Movida(m_id, posicion);
}

void ArrastreCampo::Suelta(int, double xTwips, double yTwips) {
  const int id = m_id;
  m_id = 0;
  if (id == 0) return;
  const QPointF p(xTwips, yTwips);
  const QPointF posicion = p - m_agarre;
  if (!m_formas->Mueve(id, posicion)) return;
  emit Soltada(id, posicion, p);
}

}  // namespace zev

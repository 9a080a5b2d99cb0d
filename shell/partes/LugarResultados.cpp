#include "LugarResultados.h"

#include <QWidget>

namespace zev {

void LugarResultados::Coloca(QWidget* panel, const RectTw& lugar, std::optional<RectTw> conDeslizador) {
  m_panel = panel;
  MueveTw(panel, lugar.izquierda, lugar.arriba);
  m_pos = panel->pos();
  m_conDeslizador = conDeslizador;
  m_apartado = false;
  m_tapado = false;
}

void LugarResultados::Sigue(bool deslizadorVisible, const QWidget* busca) {
  QWidget* panel = m_panel;
  if (!panel) return;
  if (deslizadorVisible && m_conDeslizador && !m_apartado && panel->pos() == m_pos) {
    MueveTw(panel, m_conDeslizador->izquierda, m_conDeslizador->arriba);
    m_posApartado = panel->pos();
    m_apartado = true;
  }
  if (!deslizadorVisible && m_apartado) {
    m_apartado = false;
    if (panel->pos() == m_posApartado) panel->move(m_pos);
  }
  const bool bajoBusca = m_apartado && panel->pos() == m_posApartado && busca && !busca->isHidden() &&
                         panel->geometry().intersects(busca->geometry());
  if (bajoBusca && !panel->isHidden()) {
    panel->hide();
    m_tapado = true;
  } else if (!bajoBusca && m_tapado) {
    m_tapado = false;
    panel->show();
  }
}

}  // namespace zev

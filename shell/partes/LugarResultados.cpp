/*
 * Switches the results panel between two stored positions as the slider comes and goes, and hides
 * it while the second one is covered. Coloca must run first, since Sigue does nothing without a
 * panel.
 */
#include "LugarResultados.h"

#include <QWidget>

#include <algorithm>

namespace zev {

void LugarResultados::Coloca(QWidget* panel, const RectTw& lugar, std::optional<RectTw> conDeslizador) {
  m_panel = panel;
  MueveTw(panel, lugar.izquierda, lugar.arriba);
  m_pos = panel->pos();
  m_conDeslizador = conDeslizador;
  m_apartado = false;
  m_tapado = false;
}

void LugarResultados::Sigue(bool deslizadorVisible, const QWidget* busca, const std::vector<const QWidget*>& vistas) {
  QWidget* panel = m_panel;
  if (!panel) return;
  // Positions are compared with what was read back after the last move, so a panel moved by other
  // code is neither taken aside here nor put back below.
  if (deslizadorVisible && m_conDeslizador && !m_apartado && panel->pos() == m_pos) {
    MueveTw(panel, m_conDeslizador->izquierda, m_conDeslizador->arriba);
    m_posApartado = panel->pos();
    m_apartado = true;
  }
  if (!deslizadorVisible && m_apartado) {
    m_apartado = false;
    if (panel->pos() == m_posApartado) panel->move(m_pos);
  }
  const auto cubre = [panel](const QWidget* w) {
    return w && !w->isHidden() && panel->geometry().intersects(w->geometry());
  };
  const bool sinLugar = m_apartado && panel->pos() == m_posApartado &&
                        (cubre(busca) || std::any_of(vistas.begin(), vistas.end(), cubre));
  if (sinLugar && !panel->isHidden()) {
    panel->hide();
    // Marks the hiding as done here, so a panel hidden elsewhere is not shown again.
    m_tapado = true;
  } else if (!sinLugar && m_tapado) {
    m_tapado = false;
    panel->show();
  }
}

}  // namespace zev

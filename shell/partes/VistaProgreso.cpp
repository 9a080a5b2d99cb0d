#include "VistaProgreso.h"

namespace zev {

// The accessors of a panel are const but make its controls on first use:
// the panel is the same whichever comes first.
void VistaProgreso::Construye() const {
  auto* panel = const_cast<VistaProgreso*>(this);
  if (m_construido) return;
  panel->m_construido = true;
  panel->CreaControles();
  for (const auto& alHacer : m_alConstruir) alHacer(panel);
}

void VistaProgreso::AlConstruir(std::function<void(QWidget*)> alHacer) {
  if (construido()) alHacer(this);
  else m_alConstruir.push_back(std::move(alHacer));
}

void VistaProgreso::setVisible(bool visible) {
  if (visible) Construye();
  QWidget::setVisible(visible);
}

}  // namespace zev

// Power and size steps of the button panel, and the eye label on the
// field: small operator controls that act on the chart being shown.

#include "FormAVP.h"

#include "Decimales.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace zev {

namespace {
// The mark of the switched-on button (light yellow).
const QColor kColorResaltado(255, 255, 192);
}  // namespace

void FormAVP::CmdMasPot_Click() {
  m_estado.potencia += 0.5;
  RedibujaVista();
}

void FormAVP::CmdMenosPot_Click() {
  m_estado.potencia -= 0.5;
  RedibujaVista();
}

// "A" large: the previous size in a line or column view, the previous page
// in the page view.
void FormAVP::CmdMayor_Click() {
  if (m_vista == VistaAV::Pagina && !m_unico) m_pagina = std::max(1, m_pagina - 1);
  else m_indiceVista = std::max(1, m_indiceVista - 1);
  RedibujaVista();
}

// "A" small: the next size (at most the twelfth) or the next page.
void FormAVP::CmdMenor_Click() {
  if (m_vista == VistaAV::Pagina && !m_unico) m_pagina = std::min(static_cast<int>(m_tabla.paginas.size()), m_pagina + 1);
  else m_indiceVista = std::min(std::min(12, m_tabla.Filas()), m_indiceVista + 1);
  RedibujaVista();
}

// The eye label on the field switches the eye as the OD-OI-AO button does,
// without the beep.
void FormAVP::LabelOjo_Click() {
  CambiaOjo();
  RedibujaVista();
}

// The contrast steps belong to the contrast series and the power steps to
// the power series; the chart start shows the pair of the series in use.
void FormAVP::MuestraBotonesSerie() {
  const bool potencia = tipoSerie() == av::TipoSerie::Potencia;
  for (QPushButton* b : m_botonesCarta) {
    const QString n = b->objectName();
    if (n == QLatin1String("CmdMasCon") || n == QLatin1String("CmdMenosCon")) b->setVisible(!potencia);
    else if (n == QLatin1String("CmdMasPot") || n == QLatin1String("CmdMenosPot")) b->setVisible(potencia);
  }
  // The panel is stacked again so a hidden pair leaves no gap.
  int y = 0;
  for (QPushButton* b : m_botonesCarta) {
    if (b->isHidden()) continue;
    b->move(0, y);
    y += b->height();
  }
  m_botones->resize(m_botones->width(), y);
}

// The button of the optotype set in use is marked light yellow, the others
// keep the button face; the line and column views have no meaning for a
// single optotype.
void FormAVP::ResaltaOptotipo() {
  const QString encendido = m_estado.hovt                                  ? QStringLiteral("CmdHOVT")
                            : m_estado.optotipo == av::Optotipo::E         ? QStringLiteral("CmdS")
                            : m_estado.optotipo == av::Optotipo::C         ? QStringLiteral("CmdL")
                            : m_estado.optotipo == av::Optotipo::Lea       ? QStringLiteral("CmdY")
                                                                           : QStringLiteral("CmdN");
  for (QPushButton* b : m_botonesCarta) {
    const QString n = b->objectName();
    if (n == QLatin1String("CmdH") || n == QLatin1String("CmdV")) b->setEnabled(!m_unico);
    if (n != QLatin1String("CmdHOVT") && n != QLatin1String("CmdS") && n != QLatin1String("CmdL") &&
        n != QLatin1String("CmdY") && n != QLatin1String("CmdN"))
      continue;
    QPalette p = m_botones->palette();
    if (n == encendido) p.setColor(QPalette::Button, kColorResaltado);
    b->setPalette(p);
  }
}

}  // namespace zev

/*
 * Builds one radio button per option in an exclusive group, where a button's id is its index in
 * m_opt. The selection is held twice, in the checked button and in m_opcion. A click passes
 * through the group to m_opcion and then out as OptGiro_Click, while FijaOpcion sets both without
 * a signal, since setChecked does not raise idClicked.
 */
#include "PanelGiro.h"

#include "PaletaTema.h"

#include "Disposicion.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace zev {

PanelGiro::PanelGiro(int opciones, QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmGiro"));
  setAutoFillBackground(true);
  m_titulo = new QLabel(this);
  m_titulo->setObjectName(QStringLiteral("LblGiro"));
  m_titulo->setAlignment(Qt::AlignCenter);
  m_titulo->setAutoFillBackground(true);
  auto* grupo = new QButtonGroup(this);
  grupo->setExclusive(true);
  for (int k = 0; k < opciones; ++k) {
    auto* b = new QRadioButton(this);
    b->setObjectName(QStringLiteral("OptGiro"));
    b->setProperty("indice", k);
    b->setFocusPolicy(Qt::NoFocus);
    grupo->addButton(b, k);
    m_opt.push_back(b);
  }
  if (!m_opt.empty()) m_opt[0]->setChecked(true);
  connect(grupo, &QButtonGroup::idClicked, this, [this](int k) {
    m_opcion = k;
    emit OptGiro_Click(k);
  });
  Coloca(3330, 450);
}

void PanelGiro::FijaOpcion(int k) {
  if (k < 0 || k >= opciones()) return;
  m_opcion = k;
  m_opt[k]->setChecked(true);
}

void PanelGiro::FijaTitulo(const QString& titulo) { m_titulo->setText(titulo); }

void PanelGiro::FijaCaption(int k, const QString& caption) {
  if (k >= 0 && k < opciones()) m_opt[k]->setText(caption);
}

void PanelGiro::AplicaTema(const QColor& panel, const QColor& titulo, const QColor& texto) {
  PintaFondo(this, panel);
  PintaColores(m_titulo, texto, titulo);
  // The buttons' captions on the panel's own colour, as its labels.
  const QString hoja = QStringLiteral("QRadioButton { color: %1; background-color: %2; }").arg(texto.name(), panel.name());
  for (QRadioButton* b : m_opt) {
    // Setting a style sheet can replace the button's font, so it is kept first and put back after.
    const QFont letra = b->font();
    b->setStyleSheet(hoja);
    b->setFont(letra);
  }
}

void PanelGiro::Coloca(double anchoTw, double bandaTw) {
  // The extra half band makes a quarter-band gap above and below the options: 4 options at 450
  // give 5.5 * 450 = 2475, the first at 562.5 and the last ending at 2362.5.
  const double bandas = 1 + opciones() + 0.5;
  ColocaTw(this, {GeometriaTw(this).izquierda, GeometriaTw(this).arriba, anchoTw, bandas * bandaTw});
  ColocaTw(m_titulo, {0, 0, anchoTw, bandaTw});
  for (int k = 0; k < opciones(); ++k) ColocaTw(m_opt[k], {240, (1.25 + k) * bandaTw, anchoTw - 360, bandaTw});
}

}  // namespace zev

/*
 * Builds a small clickable sketch from plain widgets and turns clicks on it into signals. The
 * title and the drawing area lie on the panel, while the middle shape and the four side labels are
 * children of the drawing area and move with it. MuestraLados picks the labels on show, and
 * LadoVisible reads that choice back from the widgets.
 */
#include "PanelPeriferia.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QMouseEvent>

namespace zev {

PanelPeriferia::PanelPeriferia(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmMarca"));
  setAttribute(Qt::WA_StyledBackground);
  DimensionaTw(this, 3255, 3015);
  m_lblPerif = new EtiquetaClic(this);
  m_lblPerif->setObjectName(QStringLiteral("LblPerif"));
  m_lblPerif->setAlignment(Qt::AlignCenter);
  ColocaTw(m_lblPerif, {120, 120, 3015, 400});
  connect(m_lblPerif, &EtiquetaClic::Click, this, &PanelPeriferia::LblPerif_Click);
  m_cmdPerif = new EtiquetaClic(this);
  m_cmdPerif->setObjectName(QStringLiteral("CmdPerif"));
  ColocaTw(m_cmdPerif, {240, 600, 2775, 2220});
  connect(m_cmdPerif, &EtiquetaClic::Click, this, &PanelPeriferia::CmdPerif_Click);
  m_shape4 = new QWidget(m_cmdPerif);
  m_shape4->setObjectName(QStringLiteral("Shape4"));
  m_shape4->setAttribute(Qt::WA_StyledBackground);
  // Clicks on the middle shape fall through to m_cmdPerif, so they raise CmdPerif_Click too.
  m_shape4->setAttribute(Qt::WA_TransparentForMouseEvents);
  ColocaTw(m_shape4, {700, 650, 1375, 920});
  // Slot 0 is a filler so that an index equals its side number; m_lt[0] stays null. The blanks are
  // where word wrap can break the text on the narrow sides 2 and 4.
  const std::array<const char*, 5> textos = {"", "a b c d e f g", "h i j", "q p o n m l ", "t r s "};
  const std::array<RectTw, 5> sitios = {RectTw{}, RectTw{300, 60, 2175, 400}, RectTw{2415, 500, 300, 1220},
                                        RectTw{300, 1760, 2175, 400}, RectTw{60, 500, 300, 1220}};
  for (int i = 1; i <= 4; ++i) {
    m_lt[i] = new EtiquetaClic(m_cmdPerif);
    m_lt[i]->setObjectName(QStringLiteral("LT%1").arg(i));
    m_lt[i]->setText(QString::fromLatin1(textos[i]));
    m_lt[i]->setWordWrap(true);
    m_lt[i]->setAlignment(Qt::AlignCenter);
    ColocaTw(m_lt[i], sitios[i]);
    connect(m_lt[i], &EtiquetaClic::Click, this, [this, i] { emit LT_Click(i); });
  }
}

void PanelPeriferia::FijaTitulo(const QString& titulo) { m_lblPerif->setText(titulo); }
QString PanelPeriferia::Titulo() const { return m_lblPerif->text(); }

void PanelPeriferia::MuestraLados(int modo) {
  m_shape4->show();
  for (int i = 1; i <= 4; ++i) {
    // Modes 1 to 4 show that one side, 5 top and bottom, 6 right and left; a mode outside 0..6
    // hides all four.
    const bool visible = modo == 0 || modo == i || (modo == 5 && (i == 1 || i == 3)) ||
                         (modo == 6 && (i == 2 || i == 4));
    m_lt[i]->setVisible(visible);
  }
}

// Takes 1 to 4 only. isHidden holds the label's own state, whereas isVisible would be false for
// every side until the panel itself is shown.
bool PanelPeriferia::LadoVisible(int lado) const { return !m_lt[lado]->isHidden(); }

void PanelPeriferia::AplicaTema(const QColor& panel, const QColor& boton, const QColor& texto) {
  PintaFondo(this, panel);
  PintaTexto(m_lblPerif, texto);
  PintaColores(m_cmdPerif, texto, boton);
  PintaFondo(m_shape4, panel);
  for (int i = 1; i <= 4; ++i) PintaTexto(m_lt[i], texto);
}

void PanelPeriferia::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) emit FrmMarca_Click();
  QWidget::mouseReleaseEvent(evento);
}

}  // namespace zev

/*
 * Steps, lays out and redraws the two curve boxes over the program's window. The setters only
 * store the series, texts and flags; nothing is repainted until Dibuja runs, either from the
 * caller or from a click that ends in CmdCurva_Click or Curva_Click. Dibuja rebuilds both boxes
 * from the stored state, so the setters must come before it. Presses on a box arrive through the
 * event filter.
 */
#include "PanelCurvaAV.h"

#include "ImprimeGrafico.h"

#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace zev::av {

PanelCurvaAV::PanelCurvaAV(QWidget* ventana) : QObject(ventana), m_ventana(ventana) {
  for (int i = 0; i < 2; ++i) {
    m_curva[i] = new QLabel(ventana);
    m_curva[i]->setObjectName(QStringLiteral("Curva%1").arg(i));
    m_curva[i]->setStyleSheet(QStringLiteral("background: white"));
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter and passed to
    // Curva_Click.
    m_curva[i]->installEventFilter(this);
    m_curva[i]->hide();
    m_printC[i] = new QPushButton(QStringLiteral("Imprime"), m_curva[i]);
    m_printC[i]->setObjectName(QStringLiteral("CmdPrintC%1").arg(i));
    m_printC[i]->hide();
    connect(m_printC[i], &QPushButton::clicked, this, [this, i] {
      const Resultado r = CmdPrintC_Click(i);
      emit Impreso(r);
    });
  }
}

void PanelCurvaAV::FijaVista(VistaCurva vista) {
  m_vista = vista;
  // Only the hidden view takes effect here; another view waits for the next Dibuja.
  if (vista == VistaCurva::Oculta) Oculta();
}

void PanelCurvaAV::Oculta() {
  m_mostrada = false;
  for (QLabel* c : m_curva) c->hide();
}

void PanelCurvaAV::OcultaCajas() {
  for (QLabel* c : m_curva) c->hide();
}

// A click always changes what is seen: from a view whose boxes are not on
// show (the combined view the results set) it goes past the hidden view to
// the first one.
void PanelCurvaAV::CmdCurva_Click() {
  // Read before the view changes, because Oculta and Dibuja both alter which boxes are visible.
  const bool habia = m_curva[0]->isVisible() || m_curva[1]->isVisible();
  m_vista = SiguienteVista(m_vista);
  if (m_vista == VistaCurva::Oculta && !habia) m_vista = SiguienteVista(m_vista);
  if (m_vista == VistaCurva::Oculta) Oculta();
  else Dibuja();
}

void PanelCurvaAV::Curva_Click(int i) {
  m_grande = !m_grande;
  m_elegida = i;
  emit GrandeCambiado(m_grande);
  Dibuja();
}

void PanelCurvaAV::Dibuja() {
  if (m_vista == VistaCurva::Oculta) return;
  // Both boxes go first, so one that the new view leaves out, or a series without points, leaves
  // no stale curve on the window.
  for (int i = 0; i < 2; ++i) {
    m_curva[i]->hide();
    m_printC[i]->hide();
  }
  const PuntosOjos puntos = PuntosDeSerie(m_potencia);
  m_existe = std::any_of(puntos.begin(), puntos.end(), [](const auto& p) { return !p.empty(); });
  if (!m_existe) return;
  const QSize ventanaTw(static_cast<int>(ATwips(m_ventana->width())), static_cast<int>(ATwips(m_ventana->height())));
  const ColocacionCurva c = ColocaCajas(m_grande, m_elegida, ventanaTw, m_buscaVisible);
  const RangoPotencias rango = RangoDe(m_potencia);
  for (const CajaCurva& caja : CajasDeVista(m_vista, m_grande, m_elegida, puntos)) {
    const QRect& r = c.cajas[caja.indice];
    QLabel* box = m_curva[caja.indice];
    ColocaTwips(box, r.left(), r.top(), r.width(), r.height());
    box->setPixmap(QPixmap::fromImage(
        ImagenCajaCurva(r.size(), TwipsPorPixelPantalla(), m_vista, caja.ojos, puntos, rango, m_textos)));
    box->show();
    box->raise();
  }
  // The button is a child of its box and can only be seen with it; adjustSize comes before the
  // move because the right-aligned position depends on the button's final width.
  if (c.botonImpresion >= 0 && m_curva[c.botonImpresion]->isVisible()) {
    QPushButton* b = m_printC[c.botonImpresion];
    b->adjustSize();
    b->move(m_curva[c.botonImpresion]->width() - b->width() - 8, 8);
    b->show();
  }
  m_mostrada = true;
}

// The window is printed as it shows, without the print button.
Resultado PanelCurvaAV::CmdPrintC_Click(int i) {
  return ImprimeGrafico(m_ventana, {m_printC[i]}, QStringLiteral("acuity curve"));
}

bool PanelCurvaAV::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress)
    for (int i = 0; i < 2; ++i)
      if (objeto == m_curva[i]) {
        Curva_Click(i);
        return true;
      }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace zev::av

// The central tachistoscope's options: the frames and random toggles of
// the side column, the contents of the centre and of the periphery on the
// shell's options panel (changed only in random mode; otherwise a notice
// and the random toggle's frame blinks until the notice goes), and the
// refresh of the toggles from the settings.

#include "FormZorIR.h"

#include "BotonVista.h"
#include "IconosBarra.h"
#include "PanelConmutadores.h"
#include "PanelOpciones.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"

#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

using namespace zorir;

// The program's toggles in the column, by their place among the options.
constexpr int kOpcionMarcos = 0;
constexpr int kOpcionAzar = 1;

constexpr int kFlashMs = 200;
constexpr int kAvisoMs = 1000;

// The random toggle's frame lit: the cell with a bright border.
QPixmap CeldaEncendida() {
  QPixmap p = IconoCelda();
  QPainter pintor(&p);
  QPen pen(QColor(255, 255, 0));
  pen.setWidthF(std::max(2.0, p.width() / 12.0));
  pintor.setPen(pen);
  pintor.drawRect(p.rect().adjusted(1, 1, -2, -2));
  return p;
}

}  // namespace

void FormZorIR::CreaOpciones() {
  // The notice over the right half of the panel's rows.
  QWidget* panel = CTipo();
  m_mensaT = new QLabel(panel);
  m_mensaT->setObjectName(QStringLiteral("MensaT"));
  m_mensaT->setAlignment(Qt::AlignCenter);
  m_mensaT->setAutoFillBackground(true);
  m_mensaT->hide();
  // Row 0, the font, opens the shell's font chooser; rows 1 and 2 are the
  // contents.
  connect(panelOpciones(), &PanelOpciones::FilaPulsada, this, &FormZorIR::CTipo_Fila);
  m_flash.setInterval(kFlashMs);
  connect(&m_flash, &QTimer::timeout, this, &FormZorIR::Flash_Timer);
  m_relojMensaT.setSingleShot(true);
  m_relojMensaT.setInterval(kAvisoMs);
  connect(&m_relojMensaT, &QTimer::timeout, this, &FormZorIR::mensajero_Timer);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, &FormZorIR::Opcion_Click);
}

QWidget* FormZorIR::CTipo() const { return panelOpciones()->CTipo(); }
QLabel* FormZorIR::LblNum(int i) const { return panelOpciones()->LblNum(i); }

void FormZorIR::FijaTextosOpciones() {
  const TextosEjercicio& t = textos();
  panelOpciones()->FijaTitulo(t.Idioma(456));
  panelOpciones()->FijaCaption(0, m_lblLetra[0]);
  panelOpciones()->FijaCaption(1, t.Idioma(440));
  panelOpciones()->FijaCaption(2, t.Idioma(276));
  // The installed tables carry no text for this notice: the program's own.
  m_mensaT->setText(t.Propio("Sólo se puede cambiar\nen modo Al Azar", "Change allowed only\nin Random mode"));
}

void FormZorIR::ColoreaPanelPropio(const QColor&, const QColor& boton, const QColor&) {
  PintaColores(m_mensaT, QColor(0, 0, 128), boton);
}

// Row 1 the centre, row 2 the periphery; a content steps only in random
// mode, which the sequence rows do not hold.
void FormZorIR::CTipo_Fila(int fila) {
  if (fila < 1 || fila > 2) return;
  if (Opcion(kAzar) != 1) {
    m_mensaT->show();
    m_mensaT->raise();
    m_flashFase = 1;
    conmutadores()->CeldaOpcion(kOpcionAzar)->setPixmap(CeldaEncendida());
    m_flash.start();
    m_relojMensaT.start();
    return;
  }
  const int slot = fila == 1 ? kContenidoCentro : kContenidoPeriferia;
  m_prefe.p[slot] = Valor::Numero((Opcion(slot) + 1) % 3);
  ActualizaBotones();
}

// The random toggle's frame lit and dark in turn while the notice shows.
void FormZorIR::Flash_Timer() {
  m_flashFase = 1 - m_flashFase;
  conmutadores()->CeldaOpcion(kOpcionAzar)->setPixmap(m_flashFase == 1 ? CeldaEncendida() : IconoCelda());
}

void FormZorIR::mensajero_Timer() {
  m_relojMensaT.stop();
  m_mensaT->hide();
  m_flash.stop();
  conmutadores()->CeldaOpcion(kOpcionAzar)->setPixmap(IconoCelda());
}

// A press on the frames or random toggle: the setting follows the toggle.
void FormZorIR::Opcion_Click(int k, int valor) {
  if (k == kOpcionAzar) {
    m_prefe.p[kAzar] = Valor::Numero(valor);
  } else if (k == kOpcionMarcos) {
    const QString marcos = m_prefe.p[kMarcos].texto();
    m_prefe.p[kMarcos] = Valor::Texto(QString::number(valor) + (marcos.size() > 1 ? marcos.mid(1, 1) : QStringLiteral("0")));
  }
  ActualizaBotones();
}

// The toggles show the settings in force; in sequence mode the centre
// shows letters and the corners digits, as the sequence rows hold them.
void FormZorIR::ActualizaBotones() {
  // A font chosen in the shell's chooser since the last refresh is the
  // field's font; otherwise the chooser shows the field's.
  if (m_indiceLetraVisto >= 0 && indiceLetra() != m_indiceLetraVisto && indiceLetra() >= 0 && indiceLetra() < static_cast<int>(m_fuentes.size())) {
    m_indiceFuente = indiceLetra();
    m_letra = m_fuentes[m_indiceFuente];
  }
  FijaIndiceLetra(m_indiceFuente);
  m_indiceLetraVisto = m_indiceFuente;
  FormEjercicio::ActualizaBotones();
  conmutadores()->FijaValorOpcion(kOpcionAzar, Opcion(kAzar) == 1 ? 1 : 0);
  conmutadores()->FijaValorOpcion(kOpcionMarcos, m_prefe.p[kMarcos].texto().startsWith(u'1') ? 1 : 0);
  const Contenidos c = ContenidosEnUso();
  panelOpciones()->FijaValor(1, NombreContenido(c.centro));
  panelOpciones()->FijaValor(2, NombreContenido(c.periferia));
  if (m_botonVista) m_botonVista->MuestraTexto(m_vistaDatos);
}

}  // namespace zev

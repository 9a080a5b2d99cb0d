// The central tachistoscope's options: the frames and random toggles of
// the side column, the options panel with the contents of the centre and
// of the periphery (changed only in random mode; otherwise a notice and
// the random toggle's frame blinks until the notice goes), and the
// refresh of the toggles from the settings.

#include "FormZorIR.h"

#include "BotonVista.h"
#include "IconosBarra.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

using namespace zorir;

// The program's toggles in the column, by their place among the options.
constexpr int kOpcionMarcos = 0;
constexpr int kOpcionAzar = 1;

// Narrower than the panel as once designed, which held the font row too
// (the font is chosen on the data panel's row here), so that it stands
// beside the colour panel on a 1024 x 768 screen.
constexpr double kAnchoCTipoTw = 3400;
constexpr double kFilaCTipoTw = 615;
constexpr int kFilasCTipo = 3;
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
  auto* panel = new PanelPulsable(QStringLiteral("CTipo"), this);
  panel->resize(APixeles(kAnchoCTipoTw), APixeles(kFilasCTipo * kFilaCTipoTw));
  m_cTipo = panel;
  m_panelPropio = panel;
  m_lblOpciones = new QLabel(panel);
  m_lblOpciones->setObjectName(QStringLiteral("LblOpciones"));
  m_lblOpciones->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 2; ++i) {
    m_lblContenido[i] = new EtiquetaClic(panel);
    m_lblContenido[i]->setObjectName(QStringLiteral("LblLetra%1").arg(i + 1));
    m_lblNum[i] = new EtiquetaClic(panel);
    m_lblNum[i]->setObjectName(QStringLiteral("LblNum%1").arg(i + 1));
  }
  m_mensaT = new QLabel(panel);
  m_mensaT->setObjectName(QStringLiteral("MensaT"));
  m_mensaT->setAlignment(Qt::AlignCenter);
  m_mensaT->setAutoFillBackground(true);
  m_mensaT->hide();
  // The captions take no press of their own: a press on them reaches the
  // panel, which steps the row once.
  connect(panel, &PanelPulsable::MouseDown, this, [this](double, double yTwips) { CTipo_MouseDown(yTwips); });
  m_flash.setInterval(kFlashMs);
  connect(&m_flash, &QTimer::timeout, this, &FormZorIR::Flash_Timer);
  m_relojMensaT.setSingleShot(true);
  m_relojMensaT.setInterval(kAvisoMs);
  connect(&m_relojMensaT, &QTimer::timeout, this, &FormZorIR::mensajero_Timer);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, &FormZorIR::Opcion_Click);
  ColocaOpciones();
}

// The panel's rows top down: the title, the centre, the periphery.
void FormZorIR::ColocaOpciones() {
  const int fila = APixeles(kFilaCTipoTw);
  const int ancho = m_cTipo->width();
  m_lblOpciones->setGeometry(0, 0, ancho, fila);
  for (int i = 0; i < 2; ++i) {
    m_lblContenido[i]->setGeometry(APixeles(120), (i + 1) * fila, ancho / 2 - APixeles(120), fila);
    m_lblNum[i]->setGeometry(ancho / 2, (i + 1) * fila, ancho / 2 - APixeles(120), fila);
  }
  m_mensaT->setGeometry(ancho / 2, 0, ancho / 2, m_cTipo->height());
}

void FormZorIR::FijaTextosOpciones() {
  const TextosEjercicio& t = textos();
  m_lblOpciones->setText(t.Idioma(456));
  m_lblContenido[0]->setText(t.Idioma(440));
  m_lblContenido[1]->setText(t.Idioma(276));
  // The installed tables carry no text for this notice: the program's own.
  m_mensaT->setText(t.Propio("Sólo se puede cambiar\nen modo Al Azar", "Change allowed only\nin Random mode"));
}

void FormZorIR::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  static_cast<PanelPulsable*>(m_cTipo)->FijaColor(panel);
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_lblOpciones->setStyleSheet(QStringLiteral("background:%1;color:rgb(233,237,244);").arg(t.t6.name()));
  for (int i = 0; i < 2; ++i)
    for (QLabel* l : {static_cast<QLabel*>(m_lblContenido[i]), static_cast<QLabel*>(m_lblNum[i])})
      l->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg((i == 0 ? t.t2 : t.t1).name(), texto.name()));
  m_mensaT->setStyleSheet(QStringLiteral("background:%1;color:rgb(0,0,128);").arg(boton.name()));
}

void FormZorIR::CTipo_MouseDown(double yTwips) {
  // Three rows of equal height: the title, the centre, the periphery.
  const int fila = static_cast<int>(std::floor(kFilasCTipo * yTwips / ATwips(m_cTipo->height())));
  CTipo_Fila(std::clamp(fila, 0, kFilasCTipo - 1));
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
  m_lblNum[0]->setText(NombreContenido(c.centro));
  m_lblNum[1]->setText(NombreContenido(c.periferia));
  if (m_botonVista) m_botonVista->MuestraTexto(m_vistaDatos);
}

}  // namespace zev

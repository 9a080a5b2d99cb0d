// The top ten of every patient's games, opened from the program's title,
// and the paged report of the patient's games with its print. Both read
// the results folder on values of their own: the game on show, its
// summary and the patient stay as they were.

#include "FormPingPong.h"

#include "DisenosPingPong.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "IconosBarra.h"
#include "PaginaInforme.h"
#include "PanelConmutadores.h"
#include "PanelMensaje.h"

#include "EtiquetaClic.h"
#include "Sonido.h"
#include "Twips.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace zev {

// Builds the hidden list and report page once and wires their signals. The handlers below use
// m_programa, m_listaPruebas and m_pizarra without a null check, so this must run before any of
// them.
void FormPingPong::CreaInformes() {
  m_programa = new QWidget(this);
  m_programa->setObjectName(QStringLiteral("Programa"));
  m_programa->hide();
  m_listaPruebas = new QListWidget(m_programa);
  m_listaPruebas->setObjectName(QStringLiteral("ListaPruebas"));
  // Fixed pitch, so that the columns line up.
  QFont letra(QStringLiteral("Courier New"));
  letra.setStyleHint(QFont::Monospace);
  letra.setPointSize(11);
  letra.setBold(true);
  m_listaPruebas->setFont(letra);
  m_listaPruebas->setSelectionMode(QAbstractItemView::NoSelection);
  m_listaPruebas->setFocusPolicy(Qt::NoFocus);
  connect(m_listaPruebas, &QListWidget::itemClicked, this, &FormPingPong::ListaPruebas_Click);
  // No click signal of the title is connected here; its mouse events reach eventFilter, which
  // opens the list.
  CmdPrograma()->installEventFilter(this);

  m_pizarra = new PaginaInforme({}, this);
  connect(m_pizarra, &PaginaInforme::Pulsada, this, &FormPingPong::Pizarra_Click);
  connect(m_pizarra, &PaginaInforme::ImprimePulsado, this, &FormPingPong::CmdPrintReport_Click);
  connect(m_pizarra, &PaginaInforme::PunteroEncima, this, &FormPingPong::Form_MouseMove);
  connect(m_pizarra, &PaginaInforme::PunteroEnImprime, this, [this] {
    for (int k = 0; k < 15; ++k) TexCmd(k)->hide();
  });

  m_mInforme = new QLabel(this);
  m_mInforme->setObjectName(QStringLiteral("Minforme"));
  m_mInforme->setScaledContents(true);
  m_mInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  m_cmdInforme->FijaImagen(pingpong::ImagenInforme());
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormPingPong::CmdInforme_Click);
  usaBotonPropio(0, m_mInforme, m_cmdInforme);
}

bool FormPingPong::eventFilter(QObject* objeto, QEvent* evento) {
  // Only a left release on the title is consumed, so the title itself never handles it. Every
  // other event goes on to the base form.
  if (objeto == CmdPrograma() && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    CmdPrograma_Click();
    return true;
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

// Centred on the screen, 40 twips under the header.
void FormPingPong::ColocaPrograma() {
  // Sized from the font: 46 digits wide and 15 lines high, plus a margin in pixels. LineasDiez
  // gives at most 4 heading lines and 10 places, so 14 lines fit without scrolling.
  const QFontMetrics m(m_listaPruebas->font());
  const int ancho = m.horizontalAdvance(QString(46, u'0')) + 24;
  const int alto = m.lineSpacing() * 15 + 12;
  // Qt's bottom() is the last pixel row inside the header, hence the 1 added before the gap.
  // Without a header the gap counts from the form's top edge.
  const int arriba = Cabeza() ? Cabeza()->geometry().bottom() + 1 + APixeles(40) : APixeles(40);
  m_programa->setGeometry((width() - ancho) / 2, arriba, ancho, alto);
  m_listaPruebas->setGeometry(m_programa->rect());
}

// Nothing is cached: each opening reads the folder again, so a game saved since the last one is
// ranked.
pingpong::DiezMejores FormPingPong::LeeDiezMejores() const {
  return pingpong::LeeDiezMejores(formatoResultados(), CarpetaResultadosEjercicio());
}

// Works as a toggle: a click while the list is open only closes it, with no sound and no reading.
void FormPingPong::CmdPrograma_Click() {
  if (m_programa->isVisible()) {
    m_programa->hide();
    return;
  }
  // The Sonido passed here is the index of the sound option; zev::Sonido below is the class that
  // plays.
  if (conmutadores()->valorOpcion(Sonido) == 1)
    zev::Sonido::Actual().ReproduceOnda(carpetas().Sonidos() + QStringLiteral("Cheers.wav"), ModoOnda::Asincrono);
  m_listaPruebas->clear();
  m_listaPruebas->addItems(pingpong::LineasDiez(LeeDiezMejores(), Texto(568), Texto(567)));
  ColocaPrograma();
  m_programa->show();
  m_programa->raise();
}

void FormPingPong::ListaPruebas_Click() { m_programa->hide(); }

// The first click builds the report, and further clicks turn its pages while it stays visible.
// Once Pizarra_Click has hidden it, the next click reads the folder afresh.
void FormPingPong::CmdInforme_Click() {
  OcultaPaneles();
  if (!m_pizarra->isVisible()) {
    PreparaInforme();
    return;
  }
  m_pizarra->PasaPagina();
}

// The patient's games newest first, one row each; a file that does not
// read whole keeps its row with its date and hour.
void FormPingPong::PreparaInforme() {
  const QString carpeta = CarpetaResultadosEjercicio();
  const QStringList nombres = BuscaEnCarpeta(carpeta, IDPaciente()).Nombres();
  TextoInforme t;
  t.cabecera = pingpong::CabeceraInforme(Texto(144) + QStringLiteral(". ") + tituloPrograma(), IDPaciente(), fechaHoy(),
                                         Texto(527));
  for (const QString& nombre : nombres) {
    const auto f = LeeFichero(formatoResultados(), carpeta, nombre);
    t.filas << pingpong::FilaInforme(
        nombre, f ? std::optional(pingpong::FormatoPingPong::DatosDe(*f)) : std::nullopt);
  }
  // The text is moved into the page, so t must not be used after this. The test for an empty
  // folder therefore looks at nombres; with no games the page still shows its header, under the
  // message.
  m_pizarra->Muestra(std::move(t));
  TexCmd(kTipInforme)->hide();
  if (nombres.isEmpty()) {
    MuestraMensaje({}, Texto(514), {});
    panelMensaje()->raise();
  }
}

void FormPingPong::CmdPrintReport_Click() {
  m_pizarra->TipPrint()->hide();
  // A failed print reports its error and returns, so the message Texto(38) appears only after
  // success.
  const Resultado r = m_pizarra->Imprime(QStringLiteral("report ") + IDPaciente());
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Texto(38), {});
  panelMensaje()->raise();
}

void FormPingPong::Pizarra_Click() { m_pizarra->hide(); }

}  // namespace zev

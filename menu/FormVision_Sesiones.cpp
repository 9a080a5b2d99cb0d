// The tests and sessions lists of the current patient, in two views: by
// test (the tests, then the runs of one test) and by date (the dates, then
// the runs of one date). A click on a run reopens it in its program.

#include "FormVision.h"

#include "PizarraInforme.h"

#include "CaracteresID.h"
#include "Disposicion.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "IconoImpresora.h"
#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QListWidget>
#include <QPushButton>

namespace zev {
namespace {

// Shows a patient's stored runs through two linked lists whose roles swap with modoSesiones. The
// first list is filled by ColocaListas and a click on it fills the second; a click on the second
// hands the run to AbreSesion, which writes the link and starts the program. List rows carry no
// data of their own: filasPruebas, listaFechas and tablaEnlaces hold, in the same order, what the
// rows stand for. A list and its table must therefore be filled together.
constexpr double kAnchoListaTw = 3600;
constexpr double kArribaCabeceraTw = 720;
constexpr double kArribaListaTw = 1020;

// Qt gives -1 when no row is current, and this turns it into 0. An empty list also gives 0, so the
// callers compare the row with the size of its table before using it.
int FilaElegida(const QListWidget* lista) { return std::max(0, lista->currentRow()); }

}  // namespace

// Makes the lists, headings and commands once, as children of the manager frame, which owns them.
// Their places and contents come later from ColocaListas.
void FormVision::CreaListas() {
  for (int i = 0; i < 2; ++i) {
    m_g.cmdCambio[i] = new QPushButton(m_frmGestion);
    m_g.cmdCambio[i]->setObjectName(QStringLiteral("CmdCambio(%1)").arg(i));
    m_g.cmdCambio[i]->setAutoFillBackground(true);
    connect(m_g.cmdCambio[i], &QPushButton::clicked, this, [this, i] { CmdCambio_Click(i); });
  }
  // Headings use indexes 1 and 2: 1 stands over the sessions list and 2 over the tests list,
  // wherever the view puts them.
  for (int i = 1; i <= 2; ++i) {
    m_g.lbl[i] = CreaImagen(m_frmGestion, QStringLiteral("Lbl(%1)").arg(i));
    connect(m_g.lbl[i], &EtiquetaClic::Click, this, [this, i] { Lbl_Click(i); });
  }
  const auto lista = [this](const char* nombre) {
    auto* l = new QListWidget(m_frmGestion);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  m_g.listaPruebas = lista("ListaPruebas");
  m_g.listaSesiones = lista("ListaSesiones");
  connect(m_g.listaPruebas, &QListWidget::itemClicked, this, [this] { ListaPruebas_Click(); });
  connect(m_g.listaSesiones, &QListWidget::itemClicked, this, [this] { ListaSesiones_Click(); });
  const auto comando = [this](const char* nombre, const char* glifo, void (FormVision::*clic)()) {
    EtiquetaClic* c = CreaImagen(m_frmGestion, QString::fromLatin1(nombre));
    c->setText(QString::fromUtf8(glifo));
    c->setAlignment(Qt::AlignCenter);
    c->setFrameShape(QFrame::Panel);
    c->setMouseTracking(true);
    // The commands start disabled; FijaComando changes them as rows are clicked.
    c->setEnabled(false);
    connect(c, &EtiquetaClic::Click, this, clic);
    connect(c, &EtiquetaClic::MouseMove, this, [this, c] { MouseMoveComando(c->objectName()); });
    return c;
  };
  m_g.cmdInforme = comando("CmdInforme", "▤", &FormVision::CmdInforme_Click);
  m_g.cmdPrinter = comando("CmdPrinter", "", &FormVision::CmdPrinter_Click);
  // A label holds either text or a picture, so the icon is set after the helper has set its empty
  // text.
  m_g.cmdPrinter->setPixmap(DibujaIconoImpresora(28));
  m_g.pizarra = new PizarraInforme(this);
  connect(m_g.pizarra, &PizarraInforme::MouseDown, this, &FormVision::Pizarra_MouseDown);
  connect(m_g.pizarra->CmdPagina(), &QPushButton::clicked, this, &FormVision::CmdPagina_Click);
}

// Places both lists for the current view and refills the first one, so it also serves as the
// refresh after a change of view.
void FormVision::ColocaListas() {
  // The lists and their commands take the manager's proportion.
  const double fx = m_fxGestion;
  const double fy = m_fyGestion;
  const RectTw marco = GeometriaTw(m_frmGestion);
  // The lists fill the frame below the heading with a margin of 120, but never less than 600. At
  // factor 1, a frame 7000 high gives 7000 - 1140 = 5860.
  const double alto = std::max(600.0 * fy, marco.alto - (kArribaListaTw + 120) * fy);
  for (int i = 0; i < 2; ++i) {
    // Button 0 is lit in the view by date and button 1 in the view by test. With modoSesiones
    // false, i = 1 compares false with false and is the active one.
    const bool activo = (i == 0) == m_g.modoSesiones;
    QPalette p = m_g.cmdCambio[i]->palette();
    p.setColor(QPalette::Button, activo ? QColor(192, 192, 255) : QColor(192, 192, 192));
    m_g.cmdCambio[i]->setPalette(p);
    ColocaTw(m_g.cmdCambio[i], {(240.0 + i * 1920) * fx, 120 * fy, 1800 * fx, 480 * fy});
  }
  // The commands line up with the right edge of the second list. At factor 1 that list runs from
  // 4080 to 7680, the report command from 6360 to 6960 and the printer from 7080 to 7680.
  ColocaTw(m_g.cmdInforme, {(240 + 2 * kAnchoListaTw + 240 - 1320) * fx, 120 * fy, 600 * fx, 480 * fy});
  ColocaTw(m_g.cmdPrinter, {(240 + 2 * kAnchoListaTw + 240 - 600) * fx, 120 * fy, 600 * fx, 480 * fy});
  QListWidget* primera = m_g.modoSesiones ? m_g.listaSesiones : m_g.listaPruebas;
  QListWidget* otra = m_g.modoSesiones ? m_g.listaPruebas : m_g.listaSesiones;
  ColocaTw(primera, {240 * fx, kArribaListaTw * fy, kAnchoListaTw * fx, alto});
  ColocaTw(otra, {(kAnchoListaTw + 480) * fx, kArribaListaTw * fy, kAnchoListaTw * fx, alto});
  // The second list stays empty until a row of the first is clicked, so rows of the former view
  // cannot be chosen.
  otra->clear();
  if (m_g.modoSesiones)
    BuscaFechasSesiones();
  else
    BuscaPruebasPaciente();
  for (int i = 1; i <= 2; ++i) {
    AjustaATexto(m_g.lbl[i]);
    MueveTw(m_g.lbl[i], GeometriaTw(i == 1 ? m_g.listaSesiones : m_g.listaPruebas).izquierda, kArribaCabeceraTw * fy);
  }
}

void FormVision::VaciaListas() {
  m_g.listaPruebas->clear();
  m_g.listaSesiones->clear();
  m_g.filasPruebas.clear();
  m_g.tablaEnlaces.clear();
}

void FormVision::BuscaPruebasPaciente() {
  m_g.listaPruebas->clear();
  // The zev:: prefix reaches the free function; without it the method would hide that name. Row n
  // of the list is program filasPruebas[n].
  m_g.filasPruebas = zev::BuscaPruebasPaciente(m_carpetas.resultados, m_idActual);
  for (int k : m_g.filasPruebas) m_g.listaPruebas->addItem(Texto(QStringLiteral("Cabe"), k));
}

// Needs pruebaElegida, which ListaPruebas_Click sets just before calling.
void FormVision::BuscaSesionesPrueba() {
  setCursor(Qt::WaitCursor);
  m_g.tablaEnlaces = zev::BuscaSesionesPrueba(m_carpetas.resultados, m_g.pruebaElegida, m_idActual);
  m_g.listaSesiones->clear();
  for (const EntradaEnlace& e : m_g.tablaEnlaces) {
    // A file name that cannot be parsed still gets a row, with the date alone, so the rows keep
    // matching tablaEnlaces.
    const auto n = NombreResultados::Lee(e.fichero);
    m_g.listaSesiones->addItem(e.fecha + QStringLiteral("  ") + (n ? n->hora() : QString()));
  }
  unsetCursor();
}

void FormVision::BuscaFechasSesiones() {
  setCursor(Qt::WaitCursor);
  OcultaAyuda();
  m_g.listaSesiones->clear();
  m_g.listaFechas = zev::BuscaFechasSesiones(m_carpetas.resultados, m_idActual);
  // Listing the dates makes the patient the chosen one, as far as the ID is
  // a patient of the table.
  m_pacienteConocido = ValidaID(m_idActual, m_pacientes).conocido && EsIDSeguro(m_idActual);
  ActivaComandosPaciente(m_pacienteConocido);
  m_g.listaSesiones->addItems(m_g.listaFechas);
  unsetCursor();
}

// Fills the tests list with the runs of the chosen date. The row is kept in posicionFecha so that
// Lbl_Click can return to the same date.
void FormVision::BuscaPruebasSesion() {
  m_g.posicionFecha = FilaElegida(m_g.listaSesiones);
  if (m_g.posicionFecha >= m_g.listaFechas.size()) return;
  m_g.fechaElegida = m_g.listaFechas[m_g.posicionFecha];
  setCursor(Qt::WaitCursor);
  QStringList titulos;
  // The titles are indexed by program number, so the list covers the whole table from 0.
  for (int k = 0; k <= kUltimoPrograma; ++k) titulos << Texto(QStringLiteral("Cabe"), k);
  m_g.tablaEnlaces =
      zev::BuscaPruebasSesion(m_carpetas.resultados, m_idActual, m_g.fechaElegida, titulos, m_g.ordenPorHora);
  m_g.listaPruebas->clear();
  for (const EntradaEnlace& e : m_g.tablaEnlaces) m_g.listaPruebas->addItem(e.etiqueta);
  unsetCursor();
}

void FormVision::CmdCambio_Click(int index) {
  m_g.modoSesiones = index == 0;
  ColocaListas();
  CierraInforme();
  FijaComando(m_g.cmdInforme, false);
}

// Plays two parts: in the view by date a row is a run to reopen, and in the view by test it is a
// test whose runs go to the other list.
void FormVision::ListaPruebas_Click() {
  CierraInforme();
  FijaComando(m_g.cmdInforme, true);
  FijaComando(m_g.cmdPrinter, false);
  const int fila = FilaElegida(m_g.listaPruebas);
  if (m_g.modoSesiones) {
    if (fila < static_cast<int>(m_g.tablaEnlaces.size())) AbreSesion(m_g.tablaEnlaces[fila]);
    return;
  }
  if (fila >= static_cast<int>(m_g.filasPruebas.size())) return;
  m_g.pruebaElegida = m_g.filasPruebas[fila];
  BuscaSesionesPrueba();
}

void FormVision::ListaSesiones_Click() {
  CierraInforme();
  FijaComando(m_g.cmdInforme, true);
  FijaComando(m_g.cmdPrinter, false);
  if (m_g.modoSesiones) return BuscaPruebasSesion();
  const int fila = FilaElegida(m_g.listaSesiones);
  if (fila < static_cast<int>(m_g.tablaEnlaces.size())) AbreSesion(m_g.tablaEnlaces[fila]);
}

// Switches the order of the runs, only from the tests heading in the view by date and once a date
// has been chosen.
void FormVision::Lbl_Click(int index) {
  if (index != 2 || !m_g.modoSesiones || m_g.posicionFecha < 0 || m_g.listaSesiones->count() == 0) return;
  m_g.ordenPorHora = !m_g.ordenPorHora;
  // BuscaPruebasSesion reads the current row again, so the remembered date is selected first.
  m_g.listaSesiones->setCurrentRow(m_g.posicionFecha);
  BuscaPruebasSesion();
}

// Reopens a stored run for a known patient; otherwise it returns without a message.
void FormVision::AbreSesion(const EntradaEnlace& entrada) {
  if (!m_pacienteConocido) return;
  if (m_idActual.isEmpty()) m_idActual = QStringLiteral("0");
  // The ID and the file name reach the exercise's path: the ID must be
  // clean and the file one of those its folder lists.
  if (!EsIDSeguro(m_idActual) || !EsFicheroDePrograma(m_carpetas.resultados, entrada.programa, entrada.fichero))
    return;
  const Resultado r = zev::GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")),
                                       Enlace{m_idActual, entrada.fichero, true, QStringLiteral("V")});
  // Without a new link the program would start with the one left from before, so a failed write
  // ends here.
  if (!r) return MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  // IniciaPrograma is called directly because LanzaPrograma would first write a link with no run
  // file over this one.
  IniciaPrograma(entrada.programa);
}

}  // namespace zev

#include "FormVision.h"

#include "DisposicionMenu.h"
#include "ListasSesiones.h"
#include "EtiquetaClic.h"

#include "AvisoSonido.h"
#include "Disposicion.h"
#include "FiltroEventos.h"
#include "MarcosFondo.h"
#include "Modulos.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"
#include "CaracteresID.h"
#include "Aplicacion.h"
#include "Dialogos.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

namespace zev {
namespace {

constexpr int kMensajeroMs = 2000;
constexpr int kRelojInicioMs = 20;
constexpr int kRespereMs = 1000;
constexpr int kRelojFinalMs = 100;

const QString kTitulo = QStringLiteral("ZEV Vision");

Q_LOGGING_CATEGORY(lcPantalla, "zev.pantalla.vision", QtWarningMsg)

QString NombreLogo(int programa) {
  return programa == 0 ? QStringLiteral("LogoAdmin.png") : QStringLiteral("LogoPrograma%1.png").arg(programa);
}

// A cursor is made the first time a window shows it, and under X11 that
// reads the cursor theme's files. The hand over the clickable captions and
// the wait cursor the clicks on the lists show are made ahead, on a window
// of the screen that is never shown: the platform keeps the cursors it made
// for every window of that screen.
void PreparaCursores(QScreen* pantalla) {
  QWindow ventana(pantalla);
  ventana.create();
  for (Qt::CursorShape forma : {Qt::PointingHandCursor, Qt::WaitCursor}) ventana.setCursor(forma);
}

}  // namespace

FormVision::~FormVision() { QuitaFiltros(this); }

FormVision::FormVision(Entorno entorno, QWidget* padre) : QWidget(padre), m_entorno(std::move(entorno)) {
  if (!m_entorno.avisaError)
    m_entorno.avisaError = [this](QWidget* p, const QString& t) { InformaEnCaja(p, kTitulo, t, m_idioma); };
  if (!m_entorno.termina) m_entorno.termina = [] { TerminaAplicacion(); };
  if (!m_entorno.confirma)
    m_entorno.confirma = [this](QWidget* p, const QString& texto, const QString& titulo) {
      return PreguntaEnCaja(p, titulo, texto, m_idioma);
    };
  PreparaFormulario(this, QStringLiteral("FormVision"), QStringLiteral("ZEV_Vision"), 12);
  // The installation's folders are found once: they do not move while the
  // menu runs.
  m_carpetas = CarpetasDesdeBase(Base());
  // The cover's background and the main page are decoded on worker threads
  // while the controls are made and the start-up runs.
  const QString graficos = m_carpetas.Graficos();
  m_fondito = ImagenDiferida(graficos + QStringLiteral("Fondito0.png"));
  m_imgMenu[kPrincipal] = ImagenDiferida(graficos + QStringLiteral("ImgMenu0.png"));
  m_fondito.Anticipa();
  m_imgMenu[kPrincipal].Anticipa();
  m_imagenesInicio.Anticipa(graficos + QStringLiteral("Logo.png"));
  // The logos of the families installed beside the menu show on the main
  // page; another family's logo is read if it is ever shown.
  for (int i = 0; i < static_cast<int>(m_logoPrograma.size()); ++i)
    if (FamiliaInstalada(m_carpetas.base, i)) m_imagenesInicio.Anticipa(graficos + NombreLogo(i));
  // The results sub-folders are read on others, for the date rename of
  // the start-up, and the patients file.
  m_listadoInicio = std::make_unique<ListadoResultados>();
  m_listadoInicio->Anticipa(m_carpetas.resultados);
  m_pacientesInicio.Anticipa(m_carpetas.resultados + QStringLiteral("/Pacientes"));
  CreaControles();
}

QLabel* FormVision::CreaEtiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  return l;
}

EtiquetaClic* FormVision::CreaImagen(QWidget* padre, const QString& nombre) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->setCursor(Qt::PointingHandCursor);
  return e;
}

QWidget* FormVision::CreaMarco(QWidget* padre, const QString& nombre) {
  auto* w = new QWidget(padre);
  w->setObjectName(nombre);
  w->setAutoFillBackground(true);
  w->hide();
  return w;
}

void FormVision::CreaControles() {
  m_portada = new PanelImagen(this);
  m_portada->setObjectName(QStringLiteral("Portada"));
  // The cover and the pages cover the form with their opaque pictures: the
  // form's own background is not painted under them.
  m_portada->setAttribute(Qt::WA_OpaquePaintEvent);
  m_portada->hide();
  m_avisoPortada = CreaEtiqueta(m_portada, QStringLiteral("AvisoPortada"));
  m_avisoPortada->hide();
  m_escudoPortada = CreaEtiqueta(m_portada, QStringLiteral("EscudoPortada"));
  m_escudoPortada->setScaledContents(true);
  m_escudoPortada->hide();
  for (int k = 0; k < static_cast<int>(m_menu.size()); ++k) {
    m_menu[k] = new PanelImagen(this);
    m_menu[k]->setObjectName(QStringLiteral("Menu(%1)").arg(k));
    m_menu[k]->setMouseTracking(true);
    m_menu[k]->setAttribute(Qt::WA_OpaquePaintEvent);
    m_menu[k]->hide();
    connect(m_menu[k], &PanelImagen::MouseMove, this, [this, k] { Menu_MouseMove(k); });
    connect(m_menu[k], &PanelImagen::Click, this, [this, k] { Menu_Click(k); });
  }
  for (int i = 0; i < static_cast<int>(m_lbPortada.size()); ++i) {
    QWidget* padre = i == 0 ? static_cast<QWidget*>(m_portada) : m_menu[i - 1];
    m_lbPortada[i] = CreaEtiqueta(padre, QStringLiteral("LbPortada(%1)").arg(i));
    QFont f = font();
    f.setPointSize(24);
    m_lbPortada[i]->setFont(f);
    m_lbPortada[i]->setText(QStringLiteral("ZEV Vision"));
  }
  m_relojInicio = CreaTimer("RelojInicio", kRelojInicioMs, &FormVision::RelojInicio_Timer);
}

// The pages' and panels' controls: made while the start-up timer runs, once
// the cover is on show, and before the start-up uses them.
void FormVision::CompletaControles() {
  if (m_controlesCompletos) return;
  m_controlesCompletos = true;
  CreaEnFormularioMostrado(this, [this] {
    CreaPantallas();
    PonLogosProgramas();
  });
  // The cover stays above the controls made after it was raised.
  m_portada->raise();
}

void FormVision::CreaPantallas() {
  CreaPaneles();
  CreaPreferencias();
  CreaPaginas();
  CreaGestion();
  CreaClave();
  CreaFamilias();
  CreaMensaje();
  CreaTimers();
}

void FormVision::CreaMensaje() {
  m_mensaje = new PanelMensaje(FormaMensaje::Programa(kMensajeroMs), this);
  m_mensajito = m_mensaje->Mensajito();
  for (int i = 0; i < 3; ++i) m_lineas[i] = m_mensaje->EtiquetaLinea(i);
  connect(m_mensaje, &PanelMensaje::Pulsado, this, &FormVision::Mensaje_Click);
}

QTimer* FormVision::CreaTimer(const char* nombre, int ms, void (FormVision::*manejador)()) {
  auto* t = new QTimer(this);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setInterval(ms);
  connect(t, &QTimer::timeout, this, manejador);
  return t;
}

void FormVision::CreaTimers() {
  m_mensajero = &m_mensaje->mensajero();
  connect(m_mensaje, &PanelMensaje::Oculto, this, &FormVision::mensajero_Timer);
  m_respere = CreaTimer("Respere", kRespereMs, &FormVision::Respere_Timer);
  m_relojFinal = CreaTimer("RelojFinal", kRelojFinalMs, &FormVision::RelojFinal_Timer);
}

void FormVision::CargaImagenes() {
  const QString graficos = m_carpetas.Graficos();
  if (m_fondito.Ruta() != graficos + QStringLiteral("Fondito0.png"))
    m_fondito = ImagenDiferida(graficos + QStringLiteral("Fondito0.png"));
  m_escudo = m_imagenesInicio.Toma(graficos + QStringLiteral("Logo.png"));
  constexpr std::array<int, 6> kImagenPagina{0, 1, 2, 3, 4, 7};
  for (int k = 0; k < static_cast<int>(m_imgMenu.size()); ++k) {
    const QString ruta = graficos + QStringLiteral("ImgMenu%1.png").arg(kImagenPagina[k]);
    if (m_imgMenu[k].Ruta() != ruta) m_imgMenu[k] = ImagenDiferida(ruta);
  }
  // The corner mark is laid over each stretched page at its own shape,
  // decoded when a page is first painted.
  const QString marca = graficos + QStringLiteral("Marca.png");
  if (m_marca.Ruta() != marca) m_marca = ImagenDiferida(marca);
  for (PanelImagen* pagina : m_menu) pagina->FijaMarca(m_marca, MarcaFondoMenu());
}

// The cover's background, stretched to the panel, with the corner mark laid
// over it at its own shape.
void FormVision::PonFondito(PanelImagen* panel) {
  panel->FijaImagen(m_fondito);
  panel->FijaMarca(MarcaLibre(0) ? m_marca : ImagenDiferida(), MarcaFondo());
}

void FormVision::PonLogosProgramas() {
  const QString graficos = m_carpetas.Graficos();
  for (int i = 0; i < static_cast<int>(m_logoPrograma.size()); ++i)
    CargaAlMostrar(m_logoPrograma[i], [this, i, ruta = graficos + NombreLogo(i)] {
      m_logoPrograma[i]->FijaImagen(m_imagenesInicio.Toma(ruta));
    });
}

QString FormVision::Base() const {
  return m_entorno.carpeta.isEmpty() ? QCoreApplication::applicationDirPath() : m_entorno.carpeta;
}

void FormVision::Form_Load() {
  const QRect pantalla = screen() ? screen()->geometry() : QRect(0, 0, 800, 600);
  setGeometry(pantalla);
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  AvisaSonidoPerdido(m_mensaje, [this] { return m_idioma; });
  m_ajustes = LeeAjustesClaves(m_carpetas.pref + QStringLiteral("Ajustes")).value_or(AjustesClaves{});
  m_ficheroPacientes = m_carpetas.resultados + QStringLiteral("/Pacientes");
  m_ficheroDoctores = m_carpetas.resultados + QStringLiteral("/Doctores");
  if (!ExisteCarpeta(m_carpetas.resultados)) CreaPrimerosFicheros();
  if (!ExisteCarpeta(m_carpetas.pref)) CreaPrimerasPreferencias();
  // The mark of this program, and this workstation's own files where
  // another workstation uses the installation too.
  m_puesto = m_entorno.puesto.isEmpty() ? NombrePuesto() : m_entorno.puesto;
  if (ExisteCarpeta(m_carpetas.pref)) {
    m_presencia = std::make_unique<PresenciaPrograma>(m_carpetas.pref, m_puesto);
    PreparaCarpetaPuesto(m_carpetas.pref, m_puesto);
  }
  LeeComunes();
  CargaImagenes();

  ColocaTw(m_portada, {0, 0, ATwips(width()), ATwips(height())});
  PonFondito(m_portada);
  m_portada->setCursor(Qt::WaitCursor);
  m_escudoPortada->setPixmap(m_escudo);
  m_escudoPortada->resize(m_escudo.size());
  m_escudoPortada->move((width() - m_escudo.width()) / 2, (height() - m_escudo.height()) / 2);
  m_escudoPortada->show();
  m_portada->show();
  m_portada->raise();
  m_relojInicio->start();
  QTimer::singleShot(0, this, &FormVision::CompletaControles);
}

void FormVision::RelojInicio_Timer() {
  m_relojInicio->stop();
  CompletaControles();
  m_paletaTema = {QColor(60, 60, 180), QColor(233, 237, 244), QColor(90, 71, 112),
                  QColor(71, 78, 112), QColor(52, 85, 125),  QColor(255, 255, 0)};
  const double W = ATwips(width());
  const double H = ATwips(height());
  AjustaATexto(m_lbPortada[0]);
  MueveTw(m_lbPortada[0], Centrado(W, GeometriaTw(m_lbPortada[0]).ancho), H / 12);
  m_avisoPortada->resize(width() * 3 / 4, APixeles(600));
  m_avisoPortada->setAlignment(Qt::AlignCenter);
  MueveTw(m_avisoPortada, Centrado(W, GeometriaTw(m_avisoPortada).ancho), 5 * H / 6);
  m_avisoPortada->show();
  AplicaTema();
  m_portada->repaint();
  // The cover stays on show, painted, until the main page replaces it: its
  // full-screen picture is let go now rather than held while the start-up
  // reads the tables and the results (a screen that shows it later reads
  // it again as it paints).
  m_fondito.Suelta();
  CreaDoctores();
  LeeFicheroDoctores();
  CaptionDoctor();
  if (!MenuInicio()) return;
  m_primeraGestion = true;
  m_menu[kPrincipal]->hide();
  DisponePaneles();
  DisponeMenuPrincipal();
  // The page headers read as the main page shows the patient, from the start.
  for (QLabel* l : m_ident) l->setText(m_idActual.isEmpty() ? QString() : QStringLiteral("ID: ") + m_idActual);
  DisponePaginas();
  for (int i = 0; i < static_cast<int>(m_lbPortada.size()); ++i) {
    AjustaATexto(m_lbPortada[i]);
    if (i > 0) MueveTw(m_lbPortada[i], W / 12, H / 20);
  }
  MuestraFamilias();
  LeePrograma();
  CopiaPacientes();
  FechaResultadosMenu();
  for (PanelImagen* m : m_menu) m->hide();
  MuestraPagina(kPrincipal);
  m_portada->setCursor(Qt::ArrowCursor);
  m_portada->hide();
  // The cover's background is shown next by a screen opened later (the
  // password screen, the new-patient panel, the cover at the exit), which
  // reads it again as it is painted; meanwhile its full-screen picture is
  // not held (a repaint of the cover during the start-up may have read it).
  m_fondito.Suelta();
  m_iniciado = true;
  MarcaPrimeraPintura(m_menu[kPrincipal], lcPantalla());
  // The sound module is read once the screen is painted: the password
  // screen's error sound is a click away. The printing module, with the
  // system's printing libraries, only when the report opens.
  TrasPrimeraPintura(m_menu[kPrincipal], AnticipaModuloSonido);
  // The cursors are made once the rest of the first paint's follow-up has
  // run, its mark included.
  TrasPrimeraPintura(m_menu[kPrincipal],
                     [this] { QTimer::singleShot(0, this, [this] { PreparaCursores(screen()); }); });
  // The first click on a patient lists every results folder: they are read
  // now, off the event loop, from the start-up's listing where it read a
  // folder that has not changed since; the tens of thousands of names it
  // holds are let go there too.
  AnticipaListados(m_carpetas.resultados, std::move(m_listadoInicio));
}

void FormVision::FallaCarga(const QString& texto) {
  m_entorno.avisaError(this, texto);
  Termina();
}

void FormVision::Termina() {
  m_terminado = true;
  for (QTimer* t : {m_mensajero, m_relojInicio, m_respere, m_relojFinal}) t->stop();
  m_entorno.termina();
}

void FormVision::MuestraPagina(int k) {
  DisponePaginaPendiente(k);
  for (int j = 0; j < static_cast<int>(m_menu.size()); ++j)
    if (j != k) m_menu[j]->hide();
  m_menu[k]->show();
  m_menu[k]->raise();
  m_nuevoPaciente->raise();
  m_mensaje->raise();
}

void FormVision::MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2) {
  m_mensaje->Muestra(linea0, linea1, linea2);
}

void FormVision::MuestraAviso(const QString& linea0, const QString& linea1, const QString& linea2) {
  m_mensaje->Muestra(linea0, linea1, linea2, Permanencia::HastaClic);
}

void FormVision::AvisaComillas() { MuestraMensaje(TextoSinComillas(m_idioma), QString(), QString()); }

void FormVision::mensajero_Timer() {
  m_mensajero->stop();
  m_mensaje->hide();
}

void FormVision::Mensaje_Click() { m_mensaje->hide(); }

void FormVision::Form_Click() {
  for (QWidget* w : findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Ayuda\\(\\d+\\)$")))) w->hide();
  m_g.ayudaAbierta = false;
}

void FormVision::Menu_Click(int index) {
  Form_Click();
  m_agenda->hide();
}

void FormVision::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && m_controlesCompletos) Form_Click();
  QWidget::mouseReleaseEvent(evento);
}

void FormVision::mousePressEvent(QMouseEvent* evento) {
  // Ctrl and the right button, nothing else held, show the hidden picture
  // beside the preferences frame.
  if (evento->button() == Qt::RightButton && evento->modifiers() == Qt::ControlModifier && m_controlesCompletos) {
    const RectTw marco = GeometriaTw(m_frmPrefe);
    MueveTw(m_fotoOculta, marco.Derecha() + 120, marco.arriba + 120);
    m_fotoOculta->show();
    m_fotoOculta->raise();
  }
  QWidget::mousePressEvent(evento);
}

void FormVision::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_fondito.Pixmap().isNull())
    p.fillRect(rect(), QColor(24, 52, 84));
  else
    p.drawPixmap(rect(), m_fondito.Pixmap());
}

}  // namespace zev

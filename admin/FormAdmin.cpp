#include "FormAdmin.h"

#include "CasillaClave.h"
#include "EtiquetaClic.h"

#include "Aplicacion.h"
#include "AvisoSonido.h"
#include "CaracteresID.h"
#include "Dialogos.h"
#include "Disposicion.h"
#include "FiltroEventos.h"
#include "MarcosFondo.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QApplication>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>

namespace zev {
namespace {

constexpr int kMensajeroMs = 1500;
constexpr int kRelojYaestaMs = 1000;
constexpr int kRelojInicioMs = 20;

const QString kTitulo = QStringLiteral("ZEV");

Q_LOGGING_CATEGORY(lcPantalla, "zev.pantalla.admin", QtWarningMsg)

// The small pictures of the commands, put on their controls by
// PonImagenesComandos.
QStringList ImagenesComandos() {
  QStringList nombres{QStringLiteral("Boton.png"), QStringLiteral("Logo.png"), QStringLiteral("Ayuda.png"),
                      QStringLiteral("Fin.png"), QStringLiteral("Volver.png")};
  for (int j = 0; j < 5; ++j) nombres << QStringLiteral("LogoPrograma%1.png").arg(j);
  return nombres;
}

}  // namespace

FormAdmin::~FormAdmin() { QuitaFiltros(this); }

FormAdmin::FormAdmin(Entorno entorno, QWidget* padre) : QWidget(padre), m_entorno(std::move(entorno)) {
  // The boxes speak the language the administrator runs in at the time.
  if (!m_entorno.avisaError)
    m_entorno.avisaError = [this](QWidget* p, const QString& t) { AvisaEnCaja(p, kTitulo, t, m_idioma); };
  if (!m_entorno.termina) m_entorno.termina = [] { TerminaAplicacion(); };
  if (!m_entorno.confirma)
    m_entorno.confirma = [this](QWidget* p, const QString& t, const QString& titulo) {
      return PreguntaEnCaja(p, titulo, t, m_idioma);
    };
  if (!m_entorno.informa)
    m_entorno.informa = [this](QWidget* p, const QString& t) { InformaEnCaja(p, kTitulo, t, m_idioma); };
  PreparaFormulario(this, QStringLiteral("FormAdmin"), QStringLiteral("ZEV_Admin"), 15.75);
  // The background of the loading screen and the cover is decoded on a
  // worker thread while the controls are made, and the results sub-folders
  // and the patients file are read on others for the start-up.
  const Carpetas carpetas = CarpetasDesdeBase(Base());
  m_fondito[0] = ImagenDiferida(carpetas.Graficos() + QStringLiteral("Fondito0.png"));
  m_fondito[0].Anticipa();
  m_listadoInicio = std::make_unique<ListadoResultados>();
  m_listadoInicio->Anticipa(carpetas.resultados);
  m_pacientesInicio.Anticipa(carpetas.resultados + QStringLiteral("/Pacientes"));
  for (const QString& nombre : ImagenesComandos()) m_imagenesInicio.Anticipa(carpetas.Graficos() + nombre);
  CreaControles();
}

QLabel* FormAdmin::CreaEtiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  return l;
}

QLabel* FormAdmin::CreaLabelN(QWidget* padre, int n, const QString& texto, const RectTw& r) {
  QLabel* l = CreaEtiqueta(padre, QStringLiteral("LabelN(%1)").arg(n));
  l->setText(texto);
  l->setAttribute(Qt::WA_TranslucentBackground);
  ColocaTw(l, r);
  m_labelN.insert(n, l);
  return l;
}

EtiquetaClic* FormAdmin::CreaImagen(QWidget* padre, const QString& nombre, const QPixmap& imagen) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->FijaImagen(imagen);
  e->setCursor(Qt::PointingHandCursor);
  return e;
}

void FormAdmin::CreaControles() {
  m_portada = new PanelImagen(this);
  m_portada->setObjectName(QStringLiteral("Portada"));
  m_portada->hide();
  for (int i = 0; i < static_cast<int>(m_menu.size()); ++i) {
    m_menu[i] = new PanelImagen(this);
    m_menu[i]->setObjectName(QStringLiteral("Menu(%1)").arg(i));
    m_menu[i]->setMouseTracking(true);
    m_menu[i]->hide();
  }

  m_aviso = CreaEtiqueta(this, QStringLiteral("Aviso"));
  QFont fuenteAviso(QStringLiteral("Tahoma"));
  fuenteAviso.setPointSize(18);
  fuenteAviso.setBold(true);
  m_aviso->setFont(fuenteAviso);
  m_aviso->setAlignment(Qt::AlignCenter);

  // The message box's three lines; Lineas(3) and Lineas(4) are captions of
  // the patient and doctor screens that share their names.
  m_mensaje = new PanelMensaje(FormaMensaje::Programa(kMensajeroMs), this);
  m_mensajito = m_mensaje->Mensajito();
  for (int i = 0; i < static_cast<int>(m_lineas.size()); ++i) {
    if (i < 3) {
      m_lineas[i] = m_mensaje->EtiquetaLinea(i);
      continue;
    }
    m_lineas[i] = CreaEtiqueta(this, QStringLiteral("Lineas(%1)").arg(i));
    m_lineas[i]->setAlignment(Qt::AlignCenter);
    m_lineas[i]->hide();
  }
  m_mensajero = &m_mensaje->mensajero();
  connect(m_mensaje, &PanelMensaje::Oculto, this, &FormAdmin::mensajero_Timer);
  m_relojYaesta = new QTimer(this);
  m_relojYaesta->setObjectName(QStringLiteral("RelojYaesta"));
  m_relojYaesta->setInterval(kRelojYaestaMs);
  connect(m_relojYaesta, &QTimer::timeout, this, &FormAdmin::RelojYaesta_Timer);
  m_relojInicio = new QTimer(this);
  m_relojInicio->setObjectName(QStringLiteral("RelojInicio"));
  m_relojInicio->setInterval(kRelojInicioMs);
  connect(m_relojInicio, &QTimer::timeout, this, &FormAdmin::RelojInicio_Timer);
}

// The screens' controls: made while the start-up timer runs, once the
// loading screen is on show, and before the start-up sequence uses them.
void FormAdmin::CompletaControles() {
  if (m_controlesCompletos) return;
  m_controlesCompletos = true;
  CreaEnFormularioMostrado(this, [this] {
    CreaPantallas();
    PonImagenesComandos();
  });
}

void FormAdmin::CreaPantallas() {
  for (int k = 0; k < static_cast<int>(m_menu.size()); ++k)
    connect(m_menu[k], &PanelImagen::MouseMove, this, [this, k] { Menu_MouseMove(k); });
  connect(m_portada, &PanelImagen::Click, this, &FormAdmin::Portada_Click);

  CreaPortada();
  CreaMenuPrincipal();
  CreaMenuClave();
  CreaMenuCambios();
  CreaMenuCopias();
  CreaMenuNuevo();
  CreaMenuPacientes();
  CreaMenuDoctores();
  CreaAgenda();
  CreaAyuda();
}

// The backgrounds are decoded when their screen is first painted.
void FormAdmin::CargaImagenes() {
  const QString graficos = m_carpetas.Graficos();
  for (int k = 0; k < static_cast<int>(m_fondito.size()); ++k) {
    const QString ruta = graficos + QStringLiteral("Fondito%1.png").arg(k);
    if (m_fondito[k].Ruta() != ruta) m_fondito[k] = ImagenDiferida(ruta);
  }
  const QString marca = graficos + QStringLiteral("Marca.png");
  if (m_marca.Ruta() != marca) m_marca = ImagenDiferida(marca);
}

// A screen's background, stretched to it, with the corner mark laid over
// it at its own shape where no panel of that background covers the mark.
void FormAdmin::PonFondo(PanelImagen* panel, int fondito) {
  panel->FijaImagen(m_fondito[fondito]);
  panel->FijaMarca(MarcaLibre(fondito) ? m_marca : ImagenDiferida(), MarcaFondo());
}

// The small pictures of the commands are decoded once each (ahead, from the
// form's creation on), shared by every command that shows them.
void FormAdmin::PonImagenesComandos() {
  const QString graficos = m_carpetas.Graficos();
  const auto imagen = [this, &graficos](const QString& nombre) { return m_imagenesInicio.Toma(graficos + nombre); };
  m_imagenBoton = imagen(QStringLiteral("Boton.png"));
  m_imagenLogo = imagen(QStringLiteral("Logo.png"));
  m_logo->setPixmap(m_imagenLogo);
  m_imagenAyuda = imagen(QStringLiteral("Ayuda.png"));
  for (EtiquetaClic* e : m_imgAyuda) e->FijaImagen(m_imagenAyuda);
  m_imagenFin = imagen(QStringLiteral("Fin.png"));
  PonImagenesRedondasPortada();
  for (int j = 0; j < static_cast<int>(m_logoPrograma.size()); ++j)
    m_logoPrograma[j]->FijaImagen(imagen(QStringLiteral("LogoPrograma%1.png").arg(j)));
  for (EtiquetaClic* e : m_cmdM0) e->FijaImagen(m_imagenBoton);
  const QPixmap volver = imagen(QStringLiteral("Volver.png"));
  for (EtiquetaClic* e : m_cmdVuelta)
    if (e) e->FijaImagen(volver);
}

QString FormAdmin::Base() const {
  return m_entorno.carpeta.isEmpty() ? QCoreApplication::applicationDirPath() : m_entorno.carpeta;
}

void FormAdmin::Form_Load() {
  AvisaSonidoPerdido(m_mensaje, [this] { return m_idioma; });
  m_carpetas = CarpetasDesdeBase(Base());
  if (!ExisteCarpeta(m_carpetas.backup)) CreaCarpeta(m_carpetas.backup);
  m_ajustes = LeeAjustesClaves(m_carpetas.pref + QStringLiteral("Ajustes")).value_or(AjustesClaves{});
  if (!ExisteCarpeta(m_carpetas.resultados)) CreaPrimerosFicheros();
  m_ficheroPacientes = m_carpetas.resultados + QStringLiteral("/Pacientes");
  m_ficheroDoctores = m_carpetas.resultados + QStringLiteral("/Doctores");
  if (!ExisteCarpeta(m_carpetas.pref)) CreaCarpeta(m_carpetas.pref);
  // The mark of this program, and this workstation's own files where
  // another workstation uses the installation too.
  m_puesto = m_entorno.puesto.isEmpty() ? NombrePuesto() : m_entorno.puesto;
  m_presencia = std::make_unique<PresenciaPrograma>(m_carpetas.pref, m_puesto);
  PreparaCarpetaPuesto(m_carpetas.pref, m_puesto);
  LeeComunes();
  CargaImagenes();

  const QRect pantalla = screen() ? screen()->geometry() : QRect(0, 0, 800, 600);
  setGeometry(pantalla);
  m_aviso->setText(QString());
  m_aviso->resize(width() * 3 / 4, APixeles(600));
  m_aviso->move((width() - m_aviso->width()) / 2, (height() - m_aviso->height()) / 2);
  m_aviso->show();
  m_sonidoError = m_carpetas.Sonidos() + QStringLiteral("Plop.wav");
  m_relojInicio->start();
  QTimer::singleShot(0, this, &FormAdmin::CompletaControles);
}

void FormAdmin::CreaPrimerosFicheros() {
  // A new installation: the results folder with a patients file holding the
  // test patient "0" and a doctors file with the default administrator
  // password and no doctors. Failures surface when the files are read.
  if (!CreaCarpeta(m_carpetas.resultados)) return;
  if (!m_ajustes.claveAdmin.isEmpty())
    GrabaDoctores(m_carpetas.resultados + QStringLiteral("/Doctores"), FicheroDoctores{m_ajustes.claveAdmin, {}});
  GrabaPacientesPorDefecto(m_carpetas.resultados + QStringLiteral("/Pacientes"));
}

void FormAdmin::RelojInicio_Timer() {
  m_relojInicio->stop();
  if (EsperaMantenimiento()) return;
  CompletaControles();
  m_pasoInicio = 0;
  m_aviso->show();
  m_pasoInicio = 2;
  if (!CargaPacientes()) return;
  m_pasoInicio = 3;
  IniciaCambios();
  CreaFicheroCambios();
  m_pasoInicio = 4;
  m_aviso->setText(Textos(3));
  AplicaTema();
  // The cover and the main menu behind it are laid out now; the screens
  // further away right after the cover's first paint (or as one of them is
  // shown, should that come first).
  DisponePantallasInicio();
  m_pasoInicio = 8;
  CuentaPruebas();
  // Tens of thousands of names are freed off the event loop.
  QThreadPool::globalInstance()->start([listado = std::shared_ptr<ListadoResultados>(std::move(m_listadoInicio))] {});
  m_aviso->setText(QString());
  LeePrograma();
  m_aviso->hide();
  for (int k : {0, 1, 2, 3, 5, 6, 7}) m_menu[k]->hide();
  m_portada->show();
  m_portada->raise();
  m_mensaje->raise();
  m_clave[0]->setFocus();
  m_fallosClave = 0;
  // Watchers see a paint in the reverse order of their setting: the layout
  // comes after the paint's mark.
  TrasPrimeraPintura(m_portada, [this] { DisponePantallasPendientes(); });
  MarcaPrimeraPintura(m_portada, lcPantalla());
  AnticipaModulosTrasPintura(m_portada);
}

// The screens are laid out from their captions' sizes: at start-up, and
// again after a change of language, so that no caption keeps the size of
// the previous language's text.
void FormAdmin::DisponePantallas() {
  DisponePantallasInicio();
  DisponePantallasPendientes();
}

// The cover, and the main menu, whose layout also finds the installed
// families that the counts and the export list read.
void FormAdmin::DisponePantallasInicio() {
  m_pasoInicio = 5;
  DisponePortada();
  m_pasoInicio = 6;
  DisponeMenuPrincipal();
  m_pasoInicio = 7;
  m_disposicionPendiente = true;
}

// The screens reached from the main menu; nothing shows them before this.
void FormAdmin::DisponePantallasPendientes() {
  if (!m_disposicionPendiente) return;
  m_disposicionPendiente = false;
  DisponeMenuNuevo();
  DisponeMenuPacientes();
  DisponeMenuDoctores();
  DisponeMenuClave();
  DisponeMenuCambios();
  DisponeMenuCopias();
}

void FormAdmin::FallaInicio(const QString& paso) {
  m_entorno.avisaError(this, QStringLiteral("Error ") + paso);
  Termina();
}

void FormAdmin::Termina() {
  m_terminado = true;
  for (QTimer* t : {m_mensajero, m_relojYaesta, m_relojInicio}) t->stop();
  m_entorno.termina();
}

void FormAdmin::MuestraPantalla(int k) {
  DisponePantallasPendientes();
  m_menu[k]->show();
  m_menu[k]->raise();
  m_mensaje->raise();
}

void FormAdmin::AplicaTema() {
  const auto pintaTexto = [this](QWidget* w) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, m_paletaTema.texto);
    p.setColor(QPalette::Text, m_paletaTema.texto);
    w->setPalette(p);
  };
  const auto pintaFondo = [](QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  for (QWidget* w : std::initializer_list<QWidget*>{m_aviso, m_tFecha, m_paciente, m_lineas[3], m_lineas[4]})
    pintaTexto(w);
  for (auto* w : m_lbPortada) pintaTexto(w);
  for (auto* w : m_lbProg) pintaTexto(w);
  for (auto* w : m_lengua) pintaTexto(w);
  for (auto* w : m_lblClave) pintaTexto(w);
  for (auto* w : m_lblM0) pintaTexto(w);
  for (auto* w : m_label1) pintaTexto(w);
  // The language list and the calendar's day heads stand on light
  // backgrounds of their own: they keep their dark text.
  // The named controls of the other screens, when they exist.
  static const QStringList kNombresTexto = {QStringLiteral("CabePac"),
                                            QStringLiteral("NumPruebas"), QStringLiteral("LabelN"),
                                            QStringLiteral("CabeDoc"),  QStringLiteral("LblDoc"),
                                            QStringLiteral("LblCambio"), QStringLiteral("LblCam"),
                                            QStringLiteral("ListPac"),  QStringLiteral("ListDoc"),
                                            QStringLiteral("ListaCambios"), QStringLiteral("MensaUne"),
                                            QStringLiteral("CmdBajaMes"), QStringLiteral("CmdSubeMes")};
  static const QStringList kNombresPanel = {QStringLiteral("ListaPacientes"), QStringLiteral("FrmBorra"),
                                            QStringLiteral("FrmNuevo"), QStringLiteral("DatosPaciente"),
                                            QStringLiteral("ListaDoctores"), QStringLiteral("DatosDoctor"),
                                            QStringLiteral("UnePacientes")};
  static const QStringList kNombresCaja = {QStringLiteral("Picture1"), QStringLiteral("ListPac"),
                                           QStringLiteral("YaEsta"),   QStringLiteral("YaEsta2"),
                                           QStringLiteral("ListDoc"),  QStringLiteral("ListaCambios")};
  const auto nombreBase = [](const QString& n) { return n.section(u'(', 0, 0); };
  for (QWidget* w : findChildren<QWidget*>()) {
    const QString base = nombreBase(w->objectName());
    if (kNombresTexto.contains(base)) pintaTexto(w);
    // A panel's boxes take its colour as their base, and so the light text.
    if (kNombresPanel.contains(base)) {
      pintaFondo(w, m_paletaTema.panel);
      QPalette p = w->palette();
      p.setColor(QPalette::Text, m_paletaTema.texto);
      w->setPalette(p);
    }
    if (kNombresCaja.contains(base)) pintaFondo(w, m_paletaTema.caja);
  }
  // The message's panel has the lists' colour: its border takes the light
  // text's, so that a message over a list stands out from it whole.
  pintaFondo(m_mensaje, m_paletaTema.texto);
  pintaFondo(m_mensajito, m_paletaTema.caja);
  for (int i = 0; i < 3; ++i) pintaTexto(m_lineas[i]);
  update();
}

void FormAdmin::MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2) {
  // Centred in the window as it is now: it may have grown since the start.
  m_mensaje->move((width() - m_mensaje->width()) / 2, (height() - m_mensaje->height()) / 2);
  m_mensaje->Muestra(linea0, linea1, linea2);
}

void FormAdmin::MuestraAviso(const QString& linea0, const QString& linea1, const QString& linea2) {
  m_mensaje->move((width() - m_mensaje->width()) / 2, (height() - m_mensaje->height()) / 2);
  m_mensaje->Muestra(linea0, linea1, linea2, Permanencia::HastaClic);
}

void FormAdmin::AvisaComillas() { MuestraMensaje(TextoSinComillas(m_idioma), QString(), QString()); }

void FormAdmin::mensajero_Timer() {
  m_mensajero->stop();
  m_mensaje->hide();
  if (auto* noExiste = findChild<QWidget*>(QStringLiteral("NoExiste"))) noExiste->hide();
  if (m_lblClave[3]->isVisible()) {
    m_lblClave[3]->hide();
    m_menu[4]->hide();
    MuestraPantalla(0);
  }
}

void FormAdmin::RelojYaesta_Timer() {
  m_relojYaesta->stop();
  for (const char* nombre : {"YaEsta", "YaEsta2"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nombre))) w->hide();
}

void FormAdmin::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_fondito[0].Pixmap().isNull())
    p.fillRect(rect(), QColor(24, 52, 84));
  else
    p.drawPixmap(rect(), m_fondito[0].Pixmap());
}

}  // namespace zev

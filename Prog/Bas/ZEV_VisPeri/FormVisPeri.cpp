// Start-up, preferences and texts of the peripheral vision exercise.

#include "FormVisPeri.h"

#include "FiguraVisPeri.h"
#include "TextosVisPeri.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"

#include "Metronomo.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "TablasIdioma.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zev {
namespace {

using visperi::kDatos;

DescripcionEjercicio DescripcionVisPeri() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("VisPeri");
  d.carpetaResultados = QStringLiteral("VisPeri");
  d.lineaTitulo = 130;
  // Tables that cannot be read give the program's own texts; a table that
  // lacks a line it reads ends it ("Error en idioma").
  d.minimoGeneral = visperi::kLineasGeneral;
  d.minimoIdioma = visperi::kLineasIdioma;
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")}, &visperi::TextosIncorporadosVisPeri,
                          false};
  d.intervaloInicioMs = 20;
  // The splash stands over the window while the pictures are checked.
  d.arranque.ventanaEnFaseDos = true;
  d.idDesdePrefe = false;
  d.ayuda.subcarpeta = QStringLiteral("ZEV_VisPeri");
  const auto& l = visperi::LimitesDefecto();
  // Distance, working time, letter size, icon size, tolerance,
  // presentation time, characters a photo.
  const std::array<int, kDatos> lineas = {64, 167, 241, 581, 453, 353, 454};
  const std::array<double, kDatos> pasos = {10, 1, 1, 1, 1, 0.1, 1};
  for (int k = 0; k < kDatos; ++k)
    d.panelDatos.campos.push_back({lineas[k], l[k].maximo, l[k].minimo, pasos[k], k == 5 ? 1 : 0});
  // Row 7 steps the photo set; its caption names the set.
  d.panelDatos.opciones = {598};
  // Its band steps the set; its caption also brings up the list of sets.
  d.panelDatos.opcionesBandaAparte = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // Nine rows of 615 twips two toolbar frames in; as wide as the widest
  // caption and 3.5 rows, the divider 1.75 rows after it and the fields
  // centred 2.61 rows after it. The slider measured in rows too.
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.altoTwips = 5565.75;
  d.panelDatos.izquierdaMarcos = 2;
  d.panelDatos.anchoPorCaptions = true;
  d.panelDatos.margenCaptions = {2152.5, 1076.25, 1605.15, 200};
  d.panelDatos.unidadDeslizadorTw = 615;
  // The theme: the data panel's background and the header strip.
  d.tema.fondoDatos = QColor(60, 60, 100);
  d.tema.cabeza = QColor(37, 40, 80);
  // The option column a fifth of a frame in, its first frame three rows
  // down, each tip hanging under its frame.
  d.conmutadores.izquierdaTw = 308;
  d.conmutadores.arribaTw = 1845;
  d.conmutadores.tipsBajoMarco = true;
  // Ten cells centred on the screen, listed from the right end: no
  // progress chart.
  d.componentes.progreso = false;
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 10}, {Boton::Binaural, 8}, {Boton::Prefe, 7},
                     {Boton::Imprime, 6}, {Boton::Lee, 4},  {Boton::Graba, 3},    {Boton::Borra, 2},
                     {Boton::Ajustes, 1}, {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraCeldas;
  // The questions and the end dialog centred under their frames.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.componentes.selectorLetra = false;
  d.modosColor.modos = {0, 1};
  d.modosColor.lineasModo = {165, 166, 166};
  d.modosColor.roles = {{0, 171}, {3, 599}, {6, 245}, {9, 452}};
  // Phototherapy is mode 1, with the syntonic palette; a colour picked in
  // each palette goes to its own mode. Title and four roles in bands of 615.
  d.modosColor.modoSyntonic = 1;
  d.modosColor.eleccionEnSuModo = true;
  d.modosColor.anchoTwips = 3075;
  d.modosColor.altoBandaTwips = 615;
  d.modosColor.altoPorModoTwips = {3124.2, 3124.2, 3124.2};
  // Each role's band a row in from the swatch at the panel's left edge,
  // the captions and title at 16 points.
  d.modosColor.filas = {621, 2460, 5, 602.7, 815, 16};
  d.conmutadores.visibles = {};
  const auto v = [](const char* imagen, const char* texto, int tip) { return ValorDe(imagen, texto, tip); };
  std::vector<ValorOpcion> grupos;
  for (int g = 0; g <= visperi::kGruposFotos; ++g)
    grupos.push_back({QStringLiteral("ImgFot%1.png").arg(g), g == 0 ? QStringLiteral("-") : QString::number(g), 0});
  // The tips by state; the photo and icon tips name the set and the icon.
  d.conmutadores.opciones = {{QStringLiteral("CmdPausa"), {v("ImgPau0.png", "-", 246), v("ImgPau1.png", "P", 247)}},
                             {QStringLiteral("CmdSonido"), {v("ImgSon0.png", "-", 145), v("ImgSon1.png", "S", 35)}},
                             {QStringLiteral("CmdLeyendas"), {v("ImgLey0.png", "-", 201), v("ImgLey1.png", "L", 202)}},
                             {QStringLiteral("CmdLetras"), {v("ImgLet0.png", "9", 157), v("ImgLet1.png", "A", 135)}},
                             {QStringLiteral("CmdPuntero"), {v("ImgPun0.png", "-", 199), v("ImgPun1.png", "+", 200)}},
                             {QStringLiteral("CmdFotos"), grupos},
                             {QStringLiteral("CmdIcono"), {v("", "*", 597)}, 40}};
  // The tips all start where the pause tip, centred under its frame, does.
  d.conmutadores.tipsAlBordeDe = FormVisPeri::Pausa;
  // Right answers, wrong answers, points, time.
  // The preview button switches the set's photo in the preview.
  d.vistaPrevia.pulsacion = DescripcionVistaPrevia::Pulsacion::Alterna;
  d.vistaPrevia.sinVista = DescripcionVistaPrevia::SinVista::Apaga;
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  // The preferences and print questions centred on 36 characters.
  d.rellenoPreguntas = {18, 2};
  d.preguntaGrabar.requiereID = true;
  // Leaving (or asking to) stops a binaural sound that plays.
  d.binaural.cierraAlSalir = true;
  d.preguntaGrabar.pregunta = {33, 1};
  d.preguntaGrabar.nombre = {30, 1};
  // Every search of all patients writes each listed file back under its
  // own name; choosing a file over a run not saved asks first.
  d.busca.pasoEnCadaBusqueda = true;
  d.busca.preguntaSinGrabar = true;
  // At the right edge, a row and a half down.
  d.busca.arribaTw = 922.5;
  // The preview stays on show under it, showing each file clicked.
  d.busca.dejaCampo = true;
  // Lines that hold other programs' texts.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 143, "Ha terminado el tiempo de trabajo", "The working time is over"},
                     {TextoPropio::Tabla::Idioma, 151, "puntos", "points"},
                     {TextoPropio::Tabla::Idioma, 234, "Pulse para continuar", "Click to continue"},
                     {TextoPropio::Tabla::Idioma, 167, "Tiempo de trabajo", "Working time"},
                     {TextoPropio::Tabla::Idioma, 241, "Tamaño de letra", "Letter size"},
                     {TextoPropio::Tabla::Idioma, 353, "Tiempo de presentación", "Time of presentation"},
                     {TextoPropio::Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
                     {TextoPropio::Tabla::Idioma, 51, "Se han guardado las preferencias", "Preferences saved"},
                     {TextoPropio::Tabla::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
                     {TextoPropio::Tabla::Idioma, 199, "Sin cursor", "No pointer"},
                     {TextoPropio::Tabla::Idioma, 200, "Cursor", "Pointer"},
                     {TextoPropio::Tabla::Idioma, 202, "Leyendas", "Legends"},
                     {TextoPropio::Tabla::Idioma, 217, "Espere...", "Wait..."}};
  return d;
}

int ColorEntero(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }
QColor ColorDe(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// PrefeVisPeri read and written by the shell, which keeps a damaged or
// unusable file aside before the defaults are written.
class FormVisPeri::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormVisPeri& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = visperi::LeePrefeVisPeri(bytes);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = visperi::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    return visperi::BytesPrefeVisPeri(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  // The defaults are told and written at once, at the end of the start-up.
  bool DiceDefecto() const override { return true; }
  Destino destino() const override { return Destino::Propio; }
  void Conserva(Instantanea& i) override {
    i.Conserva([this] { return m_form.Recoge(); }, [this](const visperi::PrefeVisPeri& p) { m_repuesto = p; });
    i.Conserva(m_form.m_cuentas);
    i.Conserva(m_form.m_pausa);
    // The photo on show in the set: applying the settings starts the set
    // again from photo 0, so it is put back after them.
    i.Conserva([this] { return m_form.m_fotoActual; }, [this](int foto) { m_fotoRepuesta = foto; });
  }
  void Repuesto() override {
    m_form.AplicaPrefe(m_repuesto);
    m_form.m_fotoActual = std::clamp(m_fotoRepuesta, 0, 9);
    m_form.CalculaResultados();
    m_form.DibujaMuestra();
  }

 private:
  FormVisPeri& m_form;
  visperi::PrefeVisPeri m_enUso;
  visperi::PrefeVisPeri m_repuesto = visperi::PrefeDefecto();
  int m_fotoRepuesta = 0;
};

FormVisPeri::FormVisPeri(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionVisPeri(), std::move(entorno), padre),
      m_fases(this, Fase::Parada, [this](Fase f) {
        if (f == Fase::Inicio) Esperando_Timer();
      }) {
  setObjectName(QStringLiteral("FormVisPeri"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  auto formato = std::make_unique<visperi::FormatoVisPeri>();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  usaFormatoResultados(std::move(formato));
  ConservaEnInstantanea(m_cuentas);
  CreaCampo();
  CreaPortada();
  CreaMuestra();
  m_relojLista.setTimerType(Qt::PreciseTimer);
  m_relojLista.setInterval(25);
  connect(&m_relojLista, &QTimer::timeout, this, &FormVisPeri::RelojLista_Timer);

  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int valor) {
    switch (k) {
      case Pausa: m_pausa = valor; break;
      case Sonido: m_opciones.sonido = valor; break;
      case Leyendas: m_opciones.leyendas = valor; break;
      case Letras: CmdLetras_Click(); return;
      case Puntero: m_opciones.puntero = valor; break;
      case Fotos: CmdFotos_Click(); return;
      case Icono: CmdIcono_Click(); return;
      default: return;
    }
    ActualizaBotones();
  });
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this] { FilaFondo_Click(); });
  connect(panelDatos(), &PanelDatos::opcionBandaPulsada, this, [this] { BandaFondo_MouseDown(); });
  // Opening a field's slider puts the photo-set list away.
  connect(panelDatos(), &PanelDatos::datoElegido, this, [this] {
    m_relojLista.stop();
    m_listFondo->hide();
  });
  // After a metronome tick or a function key the typed answer, while it is
  // asked, takes the keys again; else the key box.
  FijaControlFoco([this]() -> QWidget* { return m_sale->isVisible() ? static_cast<QWidget*>(m_sale) : Entra(); });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(); });
}

FormVisPeri::~FormVisPeri() = default;

QString FormVisPeri::Texto(int linea) const { return textos().Idioma(linea); }

double FormVisPeri::ValorDato(int k) const { return Rdecimal(TextoDato(k), kDecimalDoble).valor(); }

QColor FormVisPeri::ColorRol(int rol) const {
  const int modo = std::clamp(modoColor(), 0, 1);
  const auto& fila = tablaColores()[modo];
  return QColor(fila[3 * rol], fila[3 * rol + 1], fila[3 * rol + 2]);
}

void FormVisPeri::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormVisPeri::AplicaPrefe(const visperi::PrefeVisPeri& p) {
  const bool cargando = this->cargando();
  FijaCargando(true);
  for (int k = 0; k < kDatos; ++k) panelDatos()->FijaLimites(k, p.limites[k]);
  for (int k = 0; k < kDatos - 1; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(p.datos[k], kDecimalDoble).valor()));
  // The reader refused strings that do not read; these always do.
  m_opciones = visperi::LeeOpciones(p.opcionA, p.opcionB, p.modoLinea, m_opciones.porFoto).value_or(m_opciones);
  FijaTextoDato(6, m_opciones.porFoto);
  TablaColores tabla = tablaColores();
  for (int modo = 0; modo < visperi::kModos; ++modo)
    for (int rol = 0; rol < visperi::kRoles; ++rol) {
      const QColor c = ColorDe(p.colores[modo][rol]);
      tabla[modo][3 * rol] = c.red();
      tabla[modo][3 * rol + 1] = c.green();
      tabla[modo][3 * rol + 2] = c.blue();
    }
  FijaTablaColores(tabla);
  FijaModoColor(m_opciones.modoColor);
  FijaOjo(m_opciones.ojo);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  if (m_opciones.icono >= std::max(1, m_fotos.numeroIconos()) && m_fotos.numeroIconos() > 0) m_opciones.icono = 0;
  m_fotoActual = 0;
  SincronizaConmutadores();
  FijaCargando(cargando);
}

visperi::PrefeVisPeri FormVisPeri::Recoge() const {
  visperi::PrefeVisPeri p = m_prefe;
  p.id = IDPaciente().isEmpty() ? QStringLiteral("0") : IDPaciente();
  for (int k = 0; k < kDatos - 1; ++k) p.datos[k] = TextoDato(k);
  for (int k = 0; k < kDatos; ++k) p.limites[k] = panelDatos()->limites(k);
  visperi::OpcionesVisPeri o = m_opciones;
  o.modoColor = std::clamp(modoColor(), 0, 1);
  o.ojo = codigoOjo();
  o.porFoto = TextoDato(6);
  p.opcionA = visperi::OpcionA(o);
  p.opcionB = visperi::OpcionB(o);
  p.modoLinea = o.modoColor;
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < visperi::kModos; ++modo)
    for (int rol = 0; rol < visperi::kRoles; ++rol)
      p.colores[modo][rol] =
          ColorEntero(QColor(tabla[modo][3 * rol], tabla[modo][3 * rol + 1], tabla[modo][3 * rol + 2]));
  p.grupos[0].clear();
  for (int g = 1; g <= visperi::kGruposFotos; ++g) p.grupos[g] = m_nombresGrupos[g];
  return p;
}

void FormVisPeri::SincronizaConmutadores() {
  PanelConmutadores* c = conmutadores();
  c->FijaValorOpcion(Pausa, m_pausa);
  c->FijaValorOpcion(Sonido, m_opciones.sonido == 1 ? 1 : 0);
  c->FijaValorOpcion(Leyendas, m_opciones.leyendas == 1 ? 1 : 0);
  c->FijaValorOpcion(Letras, m_opciones.letras);
  c->FijaValorOpcion(Puntero, m_opciones.puntero == 1 ? 1 : 0);
  c->FijaValorOpcion(Fotos, m_opciones.grupoFotos);
}

// The splash is up before the preferences are read, the pictures are
// checked behind it once they are.
void FormVisPeri::LeePreferencias() {
  MuestraPortada();
  FormEjercicio::LeePreferencias();
  m_objetivo = visperi::PrimeraPosicion(ATwips(width()), [] { return Azar::Actual().Siguiente(); });
  if (!CargaFotos()) return;
  if (m_opciones.icono >= m_fotos.numeroIconos()) m_opciones.icono = 0;
  FijaIconoConmutador();
}

void FormVisPeri::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_portada->hide();
  AvisaDefectoAplicado({}, Mensaje(16), {}, GrabacionDefecto::EnSeguida);
  DibujaMuestra();
}

bool FormVisPeri::CargaIdioma() {
  // The questions in navy Arial 12, their buttons in Arial 12, the
  // palettes' buttons in Arial 14; the program's name keeps its font.
  FijaLetrasPaneles(LetraPrograma::Conserva, QStringLiteral("Arial"));
  if (!FormEjercicio::CargaIdioma()) return false;
  m_label17->setText(tituloPrograma());
  if (!Texto(217).isEmpty()) m_espere->setText(Texto(217));
  m_listo->setText(Texto(323));
  m_correcto->setText(Texto(258));
  m_incorrecto->setText(Texto(259));
  m_continua->setText(Texto(234));
  m_label6->setText(Texto(143));
  m_lbP2->setText(Texto(151));
  panelDatos()->FijaCaption(1, Texto(167) + QStringLiteral(" (min)"));
  panelDatos()->FijaCaption(5, Texto(353) + QStringLiteral(" (s)"));
  const std::array<QString, 4> captions = {Texto(237), Texto(158), Texto(566), Texto(121) + QStringLiteral(" (m:s)")};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(captions[k]);
  // The set names are lines 56 to 65 of Grupos; a table that lacks them
  // leaves the sets unnamed.
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  for (int g = 1; g <= visperi::kGruposFotos; ++g)
    m_nombresGrupos[g] = grupos && grupos->size() >= 55 + g ? grupos->at(54 + g) : QString();
  m_listFondo->clear();
  m_listFondo->addItem(Texto(598));
  for (int g = 1; g <= visperi::kGruposFotos; ++g) m_listFondo->addItem(m_nombresGrupos[g]);
  return true;
}

void FormVisPeri::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  const int g = m_opciones.grupoFotos;
  panelDatos()->FijaCaption(kDatos, g > 0 ? Texto(171) + QStringLiteral(": ") + m_nombresGrupos[g] : Texto(598));
  if (m_listFondo->isVisible()) m_listFondo->setCurrentRow(g);
  std::vector<QString> tipsFotos{u' ' + Texto(595) + u' '};
  for (int k = 1; k <= visperi::kGruposFotos; ++k) tipsFotos.push_back(u' ' + m_nombresGrupos[k] + u' ');
  conmutadores()->FijaTipsOpcion(Fotos, tipsFotos);
  conmutadores()->FijaTipsOpcion(Icono, {u' ' + Texto(597) + QString::number(m_opciones.icono) + u' '});
  SincronizaConmutadores();
  FijaIconoConmutador();
  DibujaMuestra();
}

// The photo-set list in the rows' colours, the photo number on the data
// panel's photo row in the text colour.
void FormVisPeri::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  PintaLista(m_listFondo, t.t3, t.t1);
  PintaColores(m_sFotico, t.t3, Qt::transparent);
  ColocaSFotico();
}

// Closing the panels also puts the photo-set list away.
void FormVisPeri::OcultaPaneles() {
  FormEjercicio::OcultaPaneles();
  m_relojLista.stop();
  m_listFondo->hide();
}

// A click on the bare window also puts the photo-set list away.
void FormVisPeri::Form_Click() {
  FormEjercicio::Form_Click();
  m_relojLista.stop();
  m_listFondo->hide();
}

void FormVisPeri::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_cuentas = {};
  for (int k = 0; k < 4; ++k) Resul(k)->clear();
}

void FormVisPeri::CalculaResultados() {
  if (metronomo()) metronomo()->Para();
  Funciones()->hide();
  if (m_cuentas.aciertos + m_cuentas.fallos > 0) FijaSinGrabar(true);
  if (m_cronometrando) {
    m_cuentas.tiempoS += (AhoraNs() - m_inicioNs) / 1e9;
    m_cronometrando = false;
  }
  const auto textos = visperi::TextosResultados(m_cuentas);
  for (int k = 0; k < 4; ++k) Resul(k)->setText(textos[k]);
  std::array<QString, 4> captions;
  for (int k = 0; k < 4; ++k) captions[k] = LabelR(k)->text();
  FijaResumen(visperi::ResumenResultados(tituloPrograma(), captions, m_cuentas));
}

bool FormVisPeri::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_portada && evento->type() == QEvent::Paint && !m_letrerosPortada) ColocaLetrerosPortada();
  if (objeto == m_sale && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Escape) Sale_KeyPress(27);
    else if (!tecla->text().isEmpty()) Sale_KeyPress(CodigoWindows1252(tecla->text().at(0)));
    return true;
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

}  // namespace zev

// Start-up, preferences, texts, the data and colour panels and the toggles
// of the parquetry.

#include "FormParquetry.h"

#include "DibujosParquetry.h"
#include "PanelColorParquetry.h"

#include "MarcoPuzle.h"

#include "ArregloPaneles.h"
#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "LineasComunes.h"
#include "PaletaTema.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"
#include "PaginaInforme.h"

#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

using parquetry::kDatos;

DescripcionEjercicio DescripcionParquetry() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Parquetry");
  d.carpetaResultados = QStringLiteral("Parquetry");
  d.arranque.carpetaFiguras = QStringLiteral("Parquetry");
  d.lineaTitulo = 145;
  d.ayuda = {QStringLiteral("ZEV_Parquetry"), FormaAyuda::SoloDiapositivas, QStringLiteral(".jpg")};
  d.minimoGeneral = parquetry::kLineasGeneral;
  d.minimoIdioma = parquetry::kLineasIdioma;
  // Of line 2 of Comunes the metronome's rate and its step, both reals.
  d.camposComunes = {TipoComun::Real, TipoComun::Real};
  // A link file missing or refused gives patient "0", never the ID the
  // preferences file keeps.
  d.idDesdePrefe = false;
  // Eleven frames on an origin of ten slots; the print, preferences and
  // save panels one slot left of their frames.
  ConfiguraMarcoPuzle(d, {10, 1, 5735, 5425, 600});
  // The data panel takes the theme's colour in each theme; the header
  // strip is the same navy in both.
  d.tema.fondoDatos = QColor();
  d.tema.cabeza = QColor(60, 60, 100);
  // Working time, presentation time, piece size, colours, group, figure.
  const auto& l = parquetry::LimitesDefecto();
  const std::array<int, kDatos> lineas = {167, 353, 554, 555, 556, 372};
  const std::array<double, kDatos> pasos = {1, 0.1, 1, 1, 1, 1};
  for (int k = 0; k < kDatos; ++k)
    d.panelDatos.campos.push_back({lineas[k], l[k].maximo, l[k].minimo, pasos[k], k == 1 ? 1 : 0});
  for (int k = 3; k < kDatos; ++k) d.panelDatos.campos[k].tipo = TipoDato::Entero;
  // Rows 6 and 7 hold a caption only: the group step and the board game.
  d.panelDatos.opciones = {547, 548};
  d.panelDatos.bandas = 9;
  // The knob square, 1.5 row units high.
  d.panelDatos.mandoCuadrado = true;
  d.panelDatos.altoMandoTw = [](double alto) { return RedondeaPar(1.5 * RedondeaPar(0.056 * alto)); };
  // Seven colours on the program's own panel, no colour modes; the
  // palettes pick for it.
  d.componentes.modosColor = false;
  d.componentes.paletasSinModos = true;
  d.conmutadores.visibles = {};
  // Each picture is drawn from its value alone.
  const auto valor = [](const char* texto, int linea, QPixmap (*dibujo)(int), int v) {
    ValorOpcion valor{QString(), QString::fromUtf8(texto), linea, QString(), [dibujo, v] { return dibujo(v); }};
    valor.dibujoFijo = true;
    return valor;
  };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {valor("-", 145, &IconoAltavoz, 0), valor("S", 35, &IconoAltavoz, 1)}},
      {QStringLiteral("CmdSilueta"),
       {valor("F", 48, &parquetry::ImagenSilueta, 0), valor("S", 550, &parquetry::ImagenSilueta, 1)}},
      {QStringLiteral("CmdMesa"), {valor("C", 548, &parquetry::ImagenMesa, 0), valor("M", 549, &parquetry::ImagenMesa, 1)}}};
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  // From the right end: start, help, binaural, preferences, print, the
  // report (the program's own), load, save, erase, the figure editor,
  // return.
  d.barra.puestos = {{Boton::Inicio, 0},
                     {Boton::Ayuda, 10},
                     {Boton::Binaural, 8},
                     {Boton::Prefe, 7},
                     {Boton::Imprime, 6},
                     {Boton::Inicio, FormParquetry::kTipInforme, 0},
                     {Boton::Lee, 4},
                     {Boton::Graba, 3},
                     {Boton::Borra, 2},
                     {Boton::Ajustes, 1},
                     {Boton::Vuelve, 11}};
  // The save question and its file name each 18 less half their length in.
  d.preguntaGrabar.pregunta = {18, 2};
  d.preguntaGrabar.nombre = {18, 2};
  d.rellenoPreguntas = {18, 2};
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  d.letra.excepciones = {QStringLiteral("LbSyn"), QStringLiteral("Label6"), QStringLiteral("LbR")};
  // Lines another program filled first.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 353, "Tiempo de presentación", "Presentation time"},
                     {TextoPropio::Tabla::Idioma, 548, "Ordenador", "Computer"},
                     {TextoPropio::Tabla::Idioma, 552, "Graba", "Save"}};
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")},
                          &parquetry::TextosIncorporadosParquetry};
  return d;
}

}  // namespace

// PrefeParquetry read and written by the shell.
class FormParquetry::Prefe final
    : public FormatoPrefeFunciones<parquetry::PrefeParquetry, parquetry::LeePrefeParquetry,
                                   parquetry::BytesPrefeParquetry, parquetry::PrefeDefecto> {
 public:
  explicit Prefe(FormParquetry& form) : m_form(form) {}
  void Repuesto() override {
    m_form.ActualizaBotones();
    m_form.MuestraResultados();
  }

 protected:
  bool AplicaDe(const parquetry::PrefeParquetry& p) override {
    FormParquetry& f = m_form;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < kDatos; ++k) datos->FijaLimites(k, p.limites[k]);
    datos->EscribeValores(parquetry::ValoresDatos(p));
    f.m_colores = p.colores;
    f.m_distribucion = {p.ladoComandos, p.divisionHorizontal, p.modeloPrimero};
    f.FijaOjo(p.ojo);
    f.m_giro->FijaOpcion(p.opcionGiro);
    PanelConmutadores* c = f.conmutadores();
    c->FijaValorOpcion(Sonido, p.sonido);
    c->FijaValorOpcion(Silueta, p.modoSilueta);
    c->FijaValorOpcion(Mesa, p.juegoMesa);
    f.AplicaColores();
    f.LeeDatos();
    f.DibujaEsquema();
    return true;
  }
  parquetry::PrefeParquetry Recoge() const override {
    const FormParquetry& f = m_form;
    parquetry::PrefeParquetry p = estado();
    p.id = f.IDPaciente();
    parquetry::FijaValoresDatos(p, ValoresFilas<kDatos>(*f.panelDatos()));
    for (int k = 0; k < kDatos; ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.ojo = f.codigoOjo();
    p.opcionGiro = f.opcionGiro();
    p.sonido = f.sonido();
    p.modoSilueta = f.modoSilueta();
    p.juegoMesa = f.juegoMesa();
    p.ladoComandos = f.m_distribucion.ladoComandos;
    p.divisionHorizontal = f.m_distribucion.divisionHorizontal;
    p.modeloPrimero = f.m_distribucion.modeloPrimero;
    p.colores = f.m_colores;
    return p;
  }

 private:
  FormParquetry& m_form;
};

FormParquetry::FormParquetry(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionParquetry(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormParquetry"));
  m_colores = parquetry::ColoresDefecto();
  m_tonos = parquetry::PreparaTonosPiezas(m_colores);
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(&parquetry::ColocaPanelesParquetry));
  auto resultados = std::make_unique<parquetry::FormatoParquetry>();
  resultados->FijaCorrida([this] { return ComponeCorrida(); });
  usaFormatoResultados(std::move(resultados));
  // What a viewed file changes and Cancel must bring back.
  ConservaEnInstantanea(m_colores);
  ConservaEnInstantanea(m_distribucion);
  ConservaEnInstantanea(m_registros);
  ConservaEnInstantanea(m_juzgadas);
  ConservaEnInstantanea(m_tiempoTotal);
  ConservaEnInstantanea(m_ajustes);
  CreaPaneles();
  ConservaEnInstantanea([this] { return m_giro->opcion(); }, [this](int v) { m_giro->FijaOpcion(v); });
  ConservaEnInstantanea([this] { return codigoOjo(); }, [this](int v) { FijaOjo(v); });
  CreaTablero();
  CreaBotonInforme();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int, int) { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { ActualizaBotones(); });
  connect(datos, &PanelDatos::opcionPulsada, this, [this](int j) {
    if (j == FilaGrupo) FilaGrupo_Click();
    else FilaJuego_Click();
  });
  FrmResultados()->installEventFilter(this);
}

// On a narrow screen the results panel takes the rotation panel's place
// while the slider shows: the rotation panel steps out of its way.
bool FormParquetry::eventFilter(QObject* objeto, QEvent* evento) {
  const auto t = evento->type();
  if (objeto == FrmResultados() && (t == QEvent::Move || t == QEvent::Show || t == QEvent::Hide) && m_giro) {
    const QWidget* r = FrmResultados();
    m_giro->setVisible(!(r->isVisible() && r->geometry().intersects(m_giro->geometry())));
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

FormParquetry::~FormParquetry() = default;

const parquetry::PrefeParquetry& FormParquetry::prefe() const { return m_formato->estado(); }
int FormParquetry::sonido() const { return conmutadores()->valorOpcion(Sonido); }
int FormParquetry::modoSilueta() const { return conmutadores()->valorOpcion(Silueta); }
int FormParquetry::juegoMesa() const { return conmutadores()->valorOpcion(Mesa); }
int FormParquetry::opcionGiro() const { return m_giro->opcion(); }

QString FormParquetry::Texto(int linea) const { return textos().Idioma(linea); }
QColor FormParquetry::ColorRGB(int rgb) const {
  return QColor(parquetry::Rojo(rgb), parquetry::Verde(rgb), parquetry::Azul(rgb));
}

void FormParquetry::CreaPaneles() {
  m_giro = new PanelGiro(parquetry::kOpcionesGiro, this);
  m_panelPropio = m_giro;
  // The title band and seven options in the panel's 3015 twips.
  m_giro->Coloca(4215, 3015.0 / 8);
  m_giro->FijaOpcion(1);
  m_frmColor = new parquetry::PanelColorParquetry(this);
  usaPanelColor(m_frmColor);
  connect(m_frmColor, &parquetry::PanelColorParquetry::LblJ_Click, this, &FormParquetry::LblJ_Click);
  connect(m_frmColor, &parquetry::PanelColorParquetry::LblCol_Click, this, &FormParquetry::AsignaColor);
  connect(m_frmColor, &parquetry::PanelColorParquetry::FrmColor_MouseDown, this, &FormParquetry::FrmColor_MouseDown);
  connect(m_frmColor, &parquetry::PanelColorParquetry::LblColor_Click, this, [this] {
    if (PanelColores* p = panelColores()) p->AlternaPaletaModo();
  });
  if (PanelColores* p = panelColores()) {
    // Only the normal palette assigns a colour here.
    p->FijaModoSyntonic([] { return false; });
    p->FijaLetrasConControl(true);
  }
}

// The report on a frame of the toolbar's row, showing its tip under the
// pointer.
void FormParquetry::CreaBotonInforme() {
  m_marcoInforme = new QLabel(this);
  m_marcoInforme->setObjectName(QStringLiteral("Minforme"));
  m_marcoInforme->setScaledContents(true);
  m_marcoInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  m_cmdInforme->FijaImagen(parquetry::ImagenInforme());
  usaBotonPropio(0, m_marcoInforme, m_cmdInforme);
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormParquetry::CmdInforme_Click);
  // Sixty units across, the heading at row 6 and forty records from row 7.
  DescripcionInforme d;
  d.pantalla = {60, 47, 5, 2, 2, 7, 1, {50, 47}, QStringLiteral("Courier New"), 12};
  m_pizarra = new PaginaInforme(d, this);
  m_pizarra->setObjectName(QStringLiteral("Informe"));
  m_pizarra->hide();
  connect(m_pizarra, &PaginaInforme::Pulsada, this, &FormParquetry::Informe_Click);
  connect(m_pizarra, &PaginaInforme::ImprimePulsado, this, &FormParquetry::CmdPrintReport_Click);
}

void FormParquetry::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// The groups come from the tables; where the program's own texts stand in
// for them, from the figure folder's group file, without which the program
// cannot name its figures.
bool FormParquetry::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  if (textosIncorporadosEnUso()) {
    const auto ruta = BuscaNombre(carpetaFiguras(), QStringLiteral("Grupos"));
    QFile fichero(ruta ? RutaEn(carpetaFiguras(), *ruta) : QString());
    const auto grupos = ruta && fichero.open(QIODevice::ReadOnly) ? parquetry::LeeGrupos(fichero.readAll())
                                                                  : std::nullopt;
    if (!grupos) return false;
    m_grupos = *grupos;
    m_grupos.nombres = parquetry::NombresEnLengua(m_grupos, lengua());
  } else {
    m_grupos = parquetry::GruposDeTablas(textos());
  }
  m_figuras = parquetry::CuentaFiguras(carpetaFiguras(), m_grupos);
  m_textosOpciones = parquetry::TextosDeOpciones(textos(), textosIncorporadosEnUso());
  FijaTextosParquetry();
  LeeDatos();
  return true;
}

void FormParquetry::FijaTextosParquetry() {
  const bool propios = textosIncorporadosEnUso();
  const bool es = lengua() == 0;
  PanelDatos* datos = panelDatos();
  datos->FijaCaption(0, propios ? CaptionTiempoTrabajoIncorporado(lengua()) : Texto(167) + QStringLiteral(" (min)"));
  datos->FijaCaption(1, Texto(353) + QStringLiteral(" (s)"));
  for (int k = 2; k < kDatos; ++k) datos->FijaCaption(k, Texto(std::array<int, 4>{554, 555, 556, 372}[k - 2]));
  const std::array<int, 4> resultados = {121, 494, 364, 152};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(Texto(resultados[k]));
  // The editor's and the report's tips, and the binaural list's, the same
  // in every language.
  TexCmd(1)->setText(u' ' + Texto(366) + u' ');
  TexCmd(kTipInforme)->setText(u' ' + Texto(144) + u' ');
  TexCmd(8)->setText(QStringLiteral(" Binaural "));
  conmutadores()->FijaTipsOpcion(Sonido, {m_textosOpciones.sonido[0], m_textosOpciones.sonido[1]});
  conmutadores()->FijaTipsOpcion(Silueta, {m_textosOpciones.silueta[0], m_textosOpciones.silueta[1]});
  conmutadores()->FijaTipsOpcion(Mesa, {m_textosOpciones.mesa[0], m_textosOpciones.mesa[1]});
  m_giro->FijaTitulo(Texto(335));
  const std::array<const char*, 4> giros = {"0º", "90º", "180º", "-90º"};
  for (int k = 0; k < 4; ++k) m_giro->FijaCaption(k, QString::fromUtf8(giros[k]));
  m_giro->FijaCaption(4, Texto(336));
  m_giro->FijaCaption(5, Texto(337));
  m_giro->FijaCaption(6, Texto(553));
  m_frmColor->FijaTextos(Texto(332), {Texto(171), Texto(550), Texto(558), Texto(559)});
  if (propios) m_frmColor->FijaTextos(Texto(332), {Texto(171), es ? QStringLiteral("Silueta") : QStringLiteral("Silhouette"),
                                                   Texto(558), Texto(559)});
  // The play screen's commands.
  const std::array<std::pair<Comando, int>, 9> comandos = {{{CmdTermina, 75}, {CmdSolucion, 180}, {CmdHecho, 557}, {CmdPerfil, 550},
                                                            {CmdCambiaGiro, 325}, {CmdColor, 332}, {CmdSi, 91},
                                                            {CmdNo, 92}, {CmdGrabaModelo, 552}}};
  for (const auto& [c, linea] : comandos) m_cmd[c]->setText(Texto(linea));
  m_cmd[CmdLado]->setText(QString::fromUtf8("↔"));
  FijaCaptionsDatos();
}

void FormParquetry::FijaCaptionsDatos() {
  PanelDatos* datos = panelDatos();
  const int g = m_ajustes.grupo;
  const QString nombre = g >= 0 && g < m_grupos.nombres.size() ? m_grupos.nombres[g] : QString();
  datos->FijaCaption(datos->filaOpcion(FilaGrupo), Texto(547) + QStringLiteral(": ") + nombre);
  datos->FijaCaption(datos->filaOpcion(FilaJuego), m_textosOpciones.juego[juegoMesa() == 1 ? 1 : 0]);
}

void FormParquetry::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  m_giro->AplicaTema(panel, boton, texto);
}

// The working settings from the fields as they show. The figure field
// reaches its group's last figure; a figure beyond it becomes 1.
void FormParquetry::LeeDatos() {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  const auto v = datos->LeeValores();
  if (static_cast<int>(v.size()) < kDatos) return;
  m_ajustes.tiempoTrabajo = v[0];
  m_ajustes.tiempoPresentacion = v[1];
  m_ajustes.tamanoPiezas = v[2];
  m_ajustes.numeroColores = static_cast<int>(v[3]);
  m_ajustes.grupo = static_cast<int>(v[4]);
  m_ajustes.figura = static_cast<int>(v[5]);
  if (m_medidas.lado != 16 * m_ajustes.tamanoPiezas) {
    m_medidas = parquetry::CalculaMedidasPiezas(m_ajustes.tamanoPiezas);
    m_construccion.FijaMedidas(m_medidas);
  }
  const int g = m_ajustes.grupo;
  const int figuras = g >= 1 && g <= static_cast<int>(m_figuras.size()) ? m_figuras[g - 1] : 0;
  if (!m_figuras.empty()) {
    datos->FijaLimites(5, {static_cast<double>(std::max(1, figuras)), 1});
    if (m_ajustes.figura > std::max(1, figuras)) {
      m_ajustes.figura = 1;
      datos->EscribeValor(5, 1);
    }
  }
  FijaCaptionsDatos();
}

void FormParquetry::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  const int grupo = m_ajustes.grupo;
  LeeDatos();
  // A group chosen in its field starts at its first figure.
  if (panelDatos()->elegido() == 4 && m_ajustes.grupo != grupo && !cargando()) {
    m_ajustes.figura = 1;
    panelDatos()->EscribeValor(5, 1);
  }
  DibujaMuestra();
}

void FormParquetry::FilaGrupo_Click() {
  int g = m_ajustes.grupo + 1;
  if (g > m_grupos.numero) g = 1;
  PanelDatos* datos = panelDatos();
  datos->EscribeValor(4, g);
  datos->EscribeValor(5, 1);
  ActualizaBotones();
}

void FormParquetry::FilaJuego_Click() {
  conmutadores()->FijaValorOpcion(Mesa, 1 - juegoMesa());
  ActualizaBotones();
}

void FormParquetry::AplicaColores() {
  const parquetry::ColoresParquetry& c = m_colores;
  m_frmColor->Muestra({ColorRGB(c.fondo), ColorRGB(c.piezas[0]), ColorRGB(c.piezas[1]), ColorRGB(c.piezas[2]),
                       ColorRGB(c.piezas[3]), ColorRGB(c.silueta), ColorRGB(c.perfil)});
  m_tonos = parquetry::PreparaTonosPiezas(m_colores);
}

void FormParquetry::TomaColores() {
  const auto valor = [this](int i) {
    const QColor q = m_frmColor->colorMuestra(i);
    return parquetry::ValorRGB(q.red(), q.green(), q.blue());
  };
  m_colores.fondo = valor(0);
  for (int s = 0; s < 4; ++s) m_colores.piezas[s] = valor(s + 1);
  m_colores.silueta = valor(5);
  m_colores.perfil = valor(6);
  m_tonos = parquetry::PreparaTonosPiezas(m_colores);
}

// A colour picked in the normal palette goes to the swatch; one picked in
// the phototherapy palette is not assigned. Either pick is then dropped,
// and the normal palette shows.
void FormParquetry::AsignaColor(int muestra) {
  PanelColores* p = panelColores();
  if (!p || muestra < 0 || muestra > 6) return;
  if (const auto color = p->ColorElegidoEn(false)) {
    std::array<QColor, 7> colores;
    for (int i = 0; i < 7; ++i) colores[i] = m_frmColor->colorMuestra(i);
    colores[muestra] = *color;
    m_frmColor->Muestra(colores);
    TomaColores();
    DibujaMuestra();
  }
  p->OlvidaEleccion();
  p->MuestraPaletaModo();
}

void FormParquetry::FrmColor_MouseDown(double yTwips) {
  const double alto = ATwips(m_frmColor->height());
  const int fila = alto > 0 ? static_cast<int>(std::floor(6 * yTwips / alto)) - 1 : -1;
  if (fila == 0) return AsignaColor(0);
  if (fila == 1) return AsignaColor(5);
  if (fila == 2) return AsignaColor(6);
  if (PanelColores* p = panelColores()) p->AlternaPaletaModo();
}

// The background's and the outline's captions assign to their swatches;
// the silhouette's and the piece colours' show or hide the palette.
void FormParquetry::LblJ_Click(int i) {
  if (i == 0) return AsignaColor(0);
  if (i == 2) return AsignaColor(6);
  if (PanelColores* p = panelColores()) p->AlternaPaletaModo();
}

}  // namespace zev

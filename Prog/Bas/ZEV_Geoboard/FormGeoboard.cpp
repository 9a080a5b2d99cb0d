// Start-up, preferences, texts, the data and colour panels, the toggles
// and the figure library of the geoboard.

#include "FormGeoboard.h"

#include "InformeGeoboard.h"
#include "PaginaInforme.h"

#include "DisenosGeoboard.h"
#include "MesaGeoboard.h"
#include "PanelColorGeoboard.h"
#include "TextosGeoboard.h"

#include "MarcoPuzle.h"

#include "ArregloPaneles.h"
#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "PaletaTema.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

using geoboard::kDatos;
using geoboard::kSlots;

DescripcionEjercicio DescripcionGeoboard() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Geoboard");
  d.carpetaResultados = QStringLiteral("Geoboard");
  d.arranque.carpetaFiguras = QStringLiteral("GeoBoard");
  d.lineaTitulo = 148;
  // The slides alone; F1 shows the function-key picture.
  d.ayuda = {QStringLiteral("ZEV_Geoboard"), FormaAyuda::SoloDiapositivas, QStringLiteral(".jpg")};
  d.minimoGeneral = geoboard::kLineasGeneral;
  d.minimoIdioma = geoboard::kLineasIdioma;
  d.intervaloInicioMs = 50;
  // F11 speeds the metronome up, F12 slows it down; no rate is shown.
  d.metronomo = {true, false};
  // Of line 2 of Comunes the metronome's rate and its step, a whole number.
  d.camposComunes = {TipoComun::Real, TipoComun::Entero16};
  // A link file missing or refused gives patient "0", never the ID the
  // preferences file keeps.
  d.idDesdePrefe = false;
  // Eleven frames on an origin of ten slots; the print, preferences and
  // save questions 1.75 slots left of their frames, the end dialog centred.
  DescripcionMarcoPuzle marco;
  marco.origenMarcos = 10;
  marco.panelesALaIzquierda = 1.75;
  marco.panelesDesdeMarco = true;
  marco.anchoDatosTw = 5505;
  marco.altoDatosTw = 5425;
  marco.altoFilaDatosTw = 600;
  ConfiguraMarcoPuzle(d, marco);
  // The data panel's own colour in each theme; the header strip navy.
  d.tema.fondoDatos = QColor(78, 62, 57);
  d.tema.fondoDatosClaro = QColor(79, 129, 189);
  d.tema.cabeza = QColor(60, 60, 100);
  // The colour modes only choose the palette: the program keeps its table
  // of twenty slots and its own colour panel.
  d.componentes.modosColor = false;
  d.componentes.paletasSinModos = true;
  // Distance, time, board size, point size, line width, rows, columns,
  // figure: no decimals; rows and columns step by 2.
  const auto& l = geoboard::LimitesDefecto();
  const auto& pasos = geoboard::PasosDatos();
  const std::array<int, kDatos> lineas = {64, 167, 169, 369, 300, 370, 371, 372};
  for (int k = 0; k < kDatos; ++k) {
    d.panelDatos.campos.push_back({lineas[k], l[k].maximo, l[k].minimo, pasos[k], 0});
    if (k >= 2) d.panelDatos.campos[k].tipo = TipoDato::Entero;
  }
  d.conmutadores.visibles = {};
  const auto valor = [](const char* texto, int linea, std::function<QPixmap()> dibujo) {
    return ValorOpcion{QString(), QString::fromUtf8(texto), linea, QString(), std::move(dibujo)};
  };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"),
       {valor("-", 145, [] { return IconoAltavoz(0); }), valor("S", 35, [] { return IconoAltavoz(1); })}},
      {QStringLiteral("CmdDcha"),
       {valor("I", 347, [] { return geoboard::ImagenLado(0); }), valor("D", 348, [] { return geoboard::ImagenLado(1); })}},
      {QStringLiteral("CmdHelp"),
       {valor("-", 330, [] { return geoboard::ImagenAyuda(0); }), valor("A", 74, [] { return geoboard::ImagenAyuda(1); })}}};
  // Six rows in the order of the values: working time, solved, mean time,
  // errors, dimensions (the sixth caption, LabelR(6)) and the help used.
  d.panelResultados.captions = 6;
  // The search rewrites every listed file on each search of all patients,
  // asks before giving up an unsaved run and takes only the patient's own
  // files as the current run.
  d.busca.reescribeTodos = true;
  d.busca.pasoEnCadaBusqueda = true;
  d.busca.preguntaSinGrabar = true;
  d.busca.eligeSoloDelPaciente = true;
  d.panelResultados.filas = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 4}, {0, 5}};
  d.panelResultados.anchoTwips = 5655;
  d.panelResultados.altoTwips = 3015;
  // From the right end: start, help, binaural, preferences, print, the
  // report (the program's own), load, save, erase, the figure editor,
  // return.
  d.barra.puestos = {{Boton::Inicio, 0},  {Boton::Ayuda, 10},
                     {Boton::Binaural, 8}, {Boton::Prefe, 7},
                     {Boton::Imprime, 6}, {Boton::Inicio, FormGeoboard::kTipInforme, 0},
                     {Boton::Lee, 4},     {Boton::Graba, 3},
                     {Boton::Borra, 2},   {Boton::Ajustes, FormGeoboard::kTipEditor},
                     {Boton::Vuelve, 11}};
  // The preferences and print questions centred on 18 columns.
  d.rellenoPreguntas = {18, 2};
  // Every control in Arial, command buttons bold too; the syntonic codes,
  // the letters of Pick's formula, the title and the summation sign keep
  // their faces.
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  d.letra.excepciones = {QStringLiteral("LbSyn"), QStringLiteral("Label6"), QStringLiteral("LbR"),
                         QStringLiteral("CmdPrograma"), QStringLiteral("Sumatorio")};
  d.letra.botonesNegrita = true;
  // Lines another program filled first.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 151, "Puntos", "Dots"},
                     {TextoPropio::Tabla::Idioma, 152, "Promedio de tiempo", "Time Average"},
                     {TextoPropio::Tabla::Idioma, 167, "Tiempo de trabajo", "Working Time"},
                     {TextoPropio::Tabla::Idioma, 169, "Tamaño del tablero", "Board Size"},
                     {TextoPropio::Tabla::Idioma, 364, "Geoboards resueltos", "Geoboards solved"},
                     {TextoPropio::Tabla::Idioma, 367, "Errores (área)", "Solved (area)"},
                     {TextoPropio::Tabla::Idioma, 369, "Tamaño de los puntos", "Dots Size"}};
  // Any failure of the tables, a short one included, gives the built-in
  // texts: the program always comes up.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")},
                          &geoboard::TextosIncorporadosGeoboard, true};
  return d;
}

// The puzzles' chain where the row fits the screen. Where it does not (a
// screen 1024 pixels wide), the results panel stands under the colour
// panel, clear of the data panel's slider, and the colour panel is made
// as much shorter as that needs to stay on the screen.
PanelesAjustes ColocaPanelesGeoboard(const EntradaPaneles& entrada) {
  constexpr double kHueco = 120;
  using geoboard::PanelColorGeoboard;
  EntradaPaneles e = entrada;
  e.color.ancho = PanelColorGeoboard::kAnchoTw;
  e.color.alto = PanelColorGeoboard::kAltoTw;
  const double fila = e.datos.Derecha() + kHueco + e.color.ancho + kHueco + e.resultados.ancho;
  if (e.anchoPantallaTw <= 0 || fila <= e.anchoPantallaTw - kHueco) return ColocaCadenaPuzle(e);
  PanelesAjustes p;
  double alto = e.color.alto;
  if (e.altoPantallaTw > 0)
    alto = std::clamp(e.altoPantallaTw - kHueco - e.resultados.alto - kHueco - e.datos.arriba, 0.5 * alto, alto);
  p.color = {e.datos.Derecha() + kHueco, e.datos.arriba, e.color.ancho, alto};
  p.resultados = {p.color.izquierda, p.color.Abajo() + kHueco, e.resultados.ancho, e.resultados.alto};
  return p;
}

}  // namespace

// PrefeGeoboard read and written by the shell.
class FormGeoboard::Prefe final
    : public FormatoPrefeFunciones<geoboard::PrefeGeoboard, geoboard::LeePrefeGeoboard, geoboard::BytesPrefeGeoboard,
                                   geoboard::PrefeDefecto> {
 public:
  explicit Prefe(FormGeoboard& form) : m_form(form) {}
  bool DiceDefecto() const override { return false; }
  void Repuesto() override {
    m_form.AplicaColores();
    m_form.ActualizaBotones();
  }
  // Settings from elsewhere (a results file) into the controls, and the
  // settings as the controls hold them.
  void Pon(const geoboard::PrefeGeoboard& p) { AplicaDe(p); }
  geoboard::PrefeGeoboard Toma() const { return Recoge(); }

 protected:
  bool AplicaDe(const geoboard::PrefeGeoboard& p) override {
    FormGeoboard& f = m_form;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < kDatos; ++k) datos->FijaLimites(k, p.limites[k]);
    // The figure field reaches the last installed figure.
    datos->FijaLimites(7, {static_cast<double>(std::max(1, f.m_figuras)), 1});
    datos->EscribeValores(geoboard::ValoresDatos(p));
    f.m_colores = p.colores;
    f.m_modo = p.modoColor;
    f.FijaOjo(p.ojo);
    PanelConmutadores* c = f.conmutadores();
    c->FijaValorOpcion(Sonido, p.sonido);
    c->FijaValorOpcion(Lado, p.lado);
    c->FijaValorOpcion(Ayuda, p.ayuda);
    f.m_ajustes = p;
    f.LeeDatos();
    f.AplicaColores();
    return true;
  }
  geoboard::PrefeGeoboard Recoge() const override {
    const FormGeoboard& f = m_form;
    geoboard::PrefeGeoboard p = estado();
    p.id = f.IDPaciente();
    geoboard::FijaValoresDatos(p, ValoresFilas<kDatos>(*f.panelDatos()));
    for (int k = 0; k < kDatos; ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.modoColor = f.m_modo;
    p.ojo = f.codigoOjo();
    p.sonido = f.sonido();
    p.lado = f.lado();
    p.ayuda = f.ayuda();
    p.colores = f.m_colores;
    return p;
  }

 private:
  FormGeoboard& m_form;
};

FormGeoboard::FormGeoboard(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionGeoboard(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormGeoboard"));
  m_colores = geoboard::ColoresDefecto();
  m_ajustes = geoboard::PrefeDefecto();
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(&ColocaPanelesGeoboard));
  ConservaEnInstantanea(m_colores);
  ConservaEnInstantanea(m_modo);
  // The results format: this program's layout, its run, the rewrite's
  // summary from the results panel's captions; the search's snapshot keeps
  // the attempts.
  auto resultados = std::make_unique<geoboard::FormatoGeoboard>();
  resultados->FijaCorrida([this] { return ComponeCorrida(); });
  resultados->FijaCaptions([this] { return CaptionsResumen(); });
  usaFormatoResultados(std::move(resultados));
  ConservaEnInstantanea(m_juego);
  CreaBotones();
  CreaPanelColor();
  CreaJuego();
  CreaEditor();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int, int) { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] {
      LeeDatos();
      DibujaMuestra();
    });
}

geoboard::PrefeGeoboard FormGeoboard::TomaAjustes() const { return m_formato->Toma(); }
void FormGeoboard::PonAjustes(const geoboard::PrefeGeoboard& p) { m_formato->Pon(p); }

// The report button: the report on its first page, the next page, then
// away after the last.
void FormGeoboard::CmdInforme_Click() {
  if (m_vivo) return;
  OcultaDiapositivas();
  OcultaPaneles();
  if (!m_informe->isVisible()) {
    PreparaInforme();
    return;
  }
  m_informe->PasaPagina();
}

void FormGeoboard::PreparaInforme() {
  TextoInforme t;
  t.cabecera = geoboard::CabeceraInforme(Texto(144) + QStringLiteral(" Geoboard"), IDPaciente(), fechaHoy(), Texto(359));
  t.filas = geoboard::FilasInforme(m_juego.intentos(), Texto(91));
  t.pie = Texto(360);
  m_informe->Muestra(std::move(t));
  m_informe->raise();
}

void FormGeoboard::CmdPrintReport_Click() {
  const Resultado r = m_informe->Imprime(QStringLiteral("Geoboard ") + IDPaciente());
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
}

const geoboard::PrefeGeoboard& FormGeoboard::prefe() const { return m_formato->estado(); }
int FormGeoboard::sonido() const { return conmutadores()->valorOpcion(Sonido); }
int FormGeoboard::lado() const { return conmutadores()->valorOpcion(Lado); }
int FormGeoboard::ayuda() const { return conmutadores()->valorOpcion(Ayuda); }

QString FormGeoboard::Texto(int linea) const { return textos().Idioma(linea); }

// The report on a frame of the toolbar's row, its tip shown under the
// pointer.
void FormGeoboard::CreaBotones() {
  m_marcoInforme = new QLabel(this);
  m_marcoInforme->setObjectName(QStringLiteral("Minforme"));
  m_marcoInforme->setScaledContents(true);
  m_marcoInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  m_cmdInforme->FijaImagen(geoboard::ImagenInforme());
  usaBotonPropio(0, m_marcoInforme, m_cmdInforme);
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormGeoboard::CmdInforme_Click);
  // The report's page; a click on it puts it away.
  m_informe = new PaginaInforme(geoboard::DescripcionInformeGeoboard(), this);
  m_informe->hide();
  connect(m_informe, &PaginaInforme::Pulsada, this, [this] {
    m_informe->hide();
    DibujaMuestra();
  });
  connect(m_informe, &PaginaInforme::ImprimePulsado, this, &FormGeoboard::CmdPrintReport_Click);
}

void FormGeoboard::CreaPanelColor() {
  m_frmColor = new geoboard::PanelColorGeoboard(this);
  usaPanelColor(m_frmColor);
  connect(m_frmColor, &geoboard::PanelColorGeoboard::TituloPulsado, this, &FormGeoboard::FrmColor_Titulo);
  connect(m_frmColor, &geoboard::PanelColorGeoboard::FilaPulsada, this, &FormGeoboard::AsignaColor);
  connect(m_frmColor, &geoboard::PanelColorGeoboard::LblJ_Click, this, [this](int k) {
    // The caption over the band swatches is no slot of its own.
    if (k < geoboard::kRoles) AsignaColor(k);
  });
  connect(m_frmColor, &geoboard::PanelColorGeoboard::LblCol_Click, this, &FormGeoboard::AsignaColor);
  if (PanelColores* p = panelColores()) p->FijaModoSyntonic([this] { return m_modo == 1; });
}

void FormGeoboard::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormGeoboard::RelojInicio_Timer() {
  // The figures installed before the settings bound the figure field.
  m_figuras = geoboard::CuentaFiguras(carpetas().programa);
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosGeoboard();
  panelDatos()->FijaLimites(7, {static_cast<double>(std::max(1, m_figuras)), 1});
  // From here on a figure number loads its figure, the first one now.
  m_figurasListas = true;
  ActualizaBotones();
}

FormGeoboard::~FormGeoboard() = default;

bool FormGeoboard::CargaIdioma() {
  // The questions' texts navy Arial 12, every dialog button Arial (the
  // palettes' at 14), the title in Tahoma.
  FijaLetrasPaneles(LetraPrograma::Tahoma, QStringLiteral("Arial"));
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosGeoboard();
  FijaTextosJuego();
  return true;
}

void FormGeoboard::CargaAyuda() {
  FormEjercicio::CargaAyuda();
  if (numeroDiapositivas() > 0) return;
  const QString carpeta = RutaEn(carpetaAyuda(), QStringLiteral("ZEV_Geoboard"));
  AvisaError((lengua() == 0 ? QStringLiteral("No hay diapositivas de ayuda en:\n")
                            : QStringLiteral("There are no help slides in:\n")) +
             carpeta);
}

void FormGeoboard::FijaTextosGeoboard() {
  const TextosEjercicio& t = textos();
  panelDatos()->FijaCaption(1, geoboard::CaptionTiempo(t));
  // Label3(0) "Help used" is the form's own caption; Label3(1..5) come
  // from the tables, the fifth of them in the panel's sixth caption.
  LabelR(0)->setText(lengua() == 0 ? QStringLiteral("Ayudas usadas") : QStringLiteral("Help used"));
  const std::array<std::pair<int, int>, 5> resultados = {{{1, 167}, {2, 364}, {3, 152}, {4, 367}, {6, 368}}};
  for (const auto& [k, linea] : resultados) LabelR(k)->setText(Texto(linea));
  TexCmd(kTipInforme)->setText(geoboard::Acolchado(Texto(144)));
  TexCmd(kTipEditor)->setText(geoboard::Acolchado(Texto(366)));
  TexCmd(11)->setText(geoboard::Acolchado(Texto(75)));
  // The binaural tip reads the same in every language.
  TexCmd(8)->setText(QStringLiteral(" Binaural "));
  m_frmColor->FijaCaptions({Texto(171), Texto(172), Texto(151), Texto(376), Texto(377), Texto(378)});
  AplicaColores();
}

void FormGeoboard::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_frmColor->Colorea(t.t6, t.t1, t.t2, t.t3);
  DibujaMuestra();
}

// The mode's name, the twenty slots in the swatches, the view buttons off.
void FormGeoboard::AplicaColores() {
  if (!m_frmColor) return;
  m_frmColor->FijaModo(Texto(m_modo == 1 ? 166 : 165));
  std::array<QColor, kSlots> colores;
  for (int k = 0; k < kSlots; ++k) colores[k] = geoboard::ColorSlot(m_colores, k);
  m_frmColor->Muestra(colores);
  if (PanelColores* p = panelColores()) p->DesactivaVer();
}

// The title band: the other mode, and its palette offered (the syntonic
// one in phototherapy), the other one hidden.
void FormGeoboard::FrmColor_Titulo() {
  m_modo = 1 - m_modo;
  AplicaColores();
  DibujaMuestra();
  if (PanelColores* p = panelColores()) p->MuestraPaletaModo();
}

// With no palette on show the first press opens the mode's palette; with a
// colour picked there (a normal pick over a syntonic one) the slot takes
// it. Either way the pick is dropped afterwards.
void FormGeoboard::AsignaColor(int slot) {
  PanelColores* p = panelColores();
  if (!p || slot < 0 || slot >= kSlots) return;
  if (!p->paletaVisible()) {
    p->OlvidaEleccion();
    p->MuestraPaletaModo();
  } else if (const auto color = p->ColorElegido()) {
    m_colores[slot] = {color->red(), color->green(), color->blue()};
  }
  AplicaColores();
  DibujaMuestra();
  p->OlvidaEleccion();
  p->DesactivaVer();
}

// The working settings from the fields as they show; a figure number that
// changed loads that figure.
void FormGeoboard::LeeDatos() {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  const auto v = datos->LeeValores();
  if (static_cast<int>(v.size()) < kDatos) return;
  std::array<double, kDatos> valores{};
  std::copy_n(v.begin(), kDatos, valores.begin());
  geoboard::FijaValoresDatos(m_ajustes, valores);
  if (m_figurasListas && m_ajustes.figura != m_figuraCargada) CargaFigura();
}

// The figure of the current number; a file missing or damaged is told by
// name and leaves no figure loaded.
void FormGeoboard::CargaFigura() {
  m_figuraCargada = m_ajustes.figura;
  QString fallo;
  m_figura = geoboard::LeeFigura(carpetas().programa, m_ajustes.figura, &fallo);
  if (!m_figura) AvisaError(fallo);
}

void FormGeoboard::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  LeeDatos();
  DibujaMuestra();
}

}  // namespace zev

// Start-up, preferences, texts, theme and toggles of the Worth lights test.

#include "FormWorth.h"

#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace zev {
namespace {

DescripcionEjercicio DescripcionWorth() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Worth");
  d.carpetaResultados = QStringLiteral("Worth");
  // Slides only; the last one is also the function-key picture.
  // A click on the window between two help clicks shows the same slide twice.
  d.ayuda = {QStringLiteral("ZEV_Worth"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".jpg"), PasoAyuda::AlSoltar,
             true};
  d.lineaTitulo = 125;
  d.minimoGeneral = 307;
  d.minimoIdioma = 592;
  d.intervaloInicioMs = 40;
  // Of line 2 of Comunes only the beep: its duration as a real, its two
  // frequencies as whole numbers.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, dot size, speed, step, pulses, light; the plus and minus
  // buttons stop at the limits, as every field of the shell does. The
  // values are kept by this program's own preferences.
  d.panelDatos.campos = {{64, 600, 40, 10, 0}, {369, 90, 4, 1, 0},    {590, 4, 0.1, 0.1, 1},
                         {591, 4, 0.1, 0.1, 1}, {301, 20, 0.1, 0.1, 1}, {302, 90, 10, 1, 0}};
  d.panelDatos.filaOrden = false;
  d.panelDatos.opciones = {492};
  d.panelDatos.filaLetra = false;
  d.componentes = {false, false, false, false};
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 10}, {Boton::Prefe, 7},   {Boton::Imprime, 6}, {Boton::Lee, 4},
                     {Boton::Graba, 3},  {Boton::Borra, 2},  {Boton::Ajustes, 1}, {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraWorth;
  d.conmutadores.visibles = {};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdAuto"), {ValorDe("ImgAuto0.png", "M", 317), ValorDe("ImgAuto1.png", "A", 318)}},
      {QStringLiteral("CmdSonido"), {ValorDe("ImgSon0.png", "-", 145), ValorDe("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdLeyendas"), {ValorDe("ImgLey0.png", "-", 201), ValorDe("ImgLey1.png", "L", 202)}},
      {QStringLiteral("CmdFiltro"), {ValorDe("ImgFil0.png", "OD", 280), ValorDe("ImgFil1.png", "OI", 281)}},
      {QStringLiteral("CmdFlash"),
       {ValorDe("ImgFla0.png", "0", 284), ValorDe("ImgFla1.png", "R", 285), ValorDe("ImgFla2.png", "C", 286),
        ValorDe("ImgFla3.png", "RC", 287)}}};
  // The question right-aligned on 33 and 30 columns; saving needs a patient.
  d.preguntaGrabar = {{33, 1}, {30, 1}, true};
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {}};
  d.busca.listaFijaPaciente = true;
  // General 125 holds the menu's name of the test and Idioma 95 the acuity
  // test's "working distance"; this program has words of its own for both.
  d.textosPropios = {{TextoPropio::Tabla::General, 125, "Luces de Worth", "Worth's Lights"},
                     {TextoPropio::Tabla::Idioma, 95, "Distancia", "Distance"}};
  // The distance (its mm beside it) and the prism dioptres.
  d.panelResultados.filas = {{2, 0}, {0, 1}};
  d.prefeDefecto = worth::PrefeDefecto();
  return d;
}

// Slots of the data fields 0, 1, 2, 4, 5 (field 3, the step, has none).
constexpr std::array<int, 6> kRanuraDato = {1, 3, 2, -1, 4, 5};

// The default limits, minimum and maximum of each field.
constexpr std::array<Limites, 6> kLimitesDefecto{{{600, 40}, {90, 4}, {4, 0.1}, {4, 0.1}, {20, 0.1}, {90, 10}}};

int Conmuta(const std::optional<int>& v) { return v && *v == 1 ? 1 : 0; }

}  // namespace

MedidasBarra MedidasBarraWorth(double anchoTwips, double altoTwips, int puestos) {
  return MedidasBarraCentrada(anchoTwips, altoTwips, puestos);
}

FormWorth::FormWorth(EntornoEjercicio entorno, QWidget* padre)
    : FormEjercicio(DescripcionWorth(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormWorth"));
  usaFormatoResultados(std::make_unique<worth::FormatoWorth>());
  usaBusca(std::make_unique<BuscaWorth>(*this));
  m_valores = worth::PrefeDefecto();
  UsaPreferencias();
  m_parpadeo = new Parpadeo(this);
  m_lblH = new QLabel(Campo());
  m_lblH->setObjectName(QStringLiteral("LbLH"));
  m_lblV = new QLabel(Campo());
  m_lblV->setObjectName(QStringLiteral("LblV"));
  for (QLabel* l : {m_lblH, m_lblV}) {
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(QStringLiteral("color: palette(highlighted-text);"));
    l->hide();
  }
  m_lblmm = new QLabel(QStringLiteral("mm"), FrmResultados());
  m_lblmm->setObjectName(QStringLiteral("Lblmm"));
  // The automatic-mode state of the running test, in the top right corner
  // of the function-key page; the layout keeps it there whatever size the
  // page's picture gives that label.
  m_imgFunciones = new QLabel(Funciones());
  m_imgFunciones->setObjectName(QStringLiteral("ImgFunciones"));
  auto* esquina = new QGridLayout(Funciones());
  const int margen = APixeles(120);
  esquina->setContentsMargins(margen, margen, margen, margen);
  esquina->addWidget(m_imgFunciones, 0, 0, Qt::AlignTop | Qt::AlignRight);
  ConectaControles();
}

FormWorth::~FormWorth() = default;

void FormWorth::ConectaControles() {
  connect(m_parpadeo, &Parpadeo::Encendido, this, [this] {
    m_luces.cuadroVisible = m_luces.circulosVisible = true;
    DibujaLuces();
  });
  connect(m_parpadeo, &Parpadeo::Apagado, this, [this] {
    if (m_circulosParpadean) m_luces.circulosVisible = false;
    if (m_cuadroParpadea) m_luces.cuadroVisible = false;
    DibujaLuces();
  });
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormWorth::Campo_MouseDown);
  connect(Campo(), &LienzoEjercicio::MouseArrastra, this,
          [this](int botones, double x, double) { Campo_MouseMove(botones, x); });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  // Typing a value keeps the separation; the slider and the step buttons
  // put it back to the target size.
  connect(datos, &PanelDatos::datoEscrito, this, [this] {
    if (!m_corriendo) PreparaCampo(false);
  });
  const auto reinicia = [this] {
    m_reinicia = true;
    PreparaCampo(false);
  };
  connect(datos, &PanelDatos::datoDeslizado, this, reinicia);
  connect(datos, &PanelDatos::datoPasado, this, reinicia);
  connect(datos, &PanelDatos::opcionPulsada, this, [this] {
    m_opcionCirculo = 1 - m_opcionCirculo;
    ActualizaBotones();
  });
}

int FormWorth::opcion(Opcion o) const { return conmutadores()->valorOpcion(o); }

// Phase 2 as the shell runs it, drawing suppressed throughout; the preview
// is drawn once, at the end.
void FormWorth::RelojInicio_Timer() {
  m_sinDibujo = true;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_corriendo = false;
  m_sinDibujo = false;
  // The field has a pointer of its own; without its picture, a cross.
  Campo()->setCursor(PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroWorth.png")));
  Campo()->show();
  m_reinicia = true;
  PreparaCampo(false);
  if (m_faltaColor0) AvisaError(TextoFaltaColor0(lengua()));
  update();
}

void FormWorth::CreaResultados() {
  const QString carpeta = CarpetaResultadosEjercicio();
  if (!ExisteCarpeta(carpeta)) CreaCarpeta(carpeta);
}

// The values into the fields and switches. A value outside its field's
// limits (those of the file, when it holds them) is brought to the nearer
// limit, so that no file sizes the dots or moves the target beyond what the
// field allows. A 0 keeps the meaning it has: a distance of 0 becomes 40 cm
// once the file is read, a drift speed of 0 gives its message at the next
// preview, and a pulse rate of 0 starts no flicker.
void FormWorth::AplicaValores(const ValoresPrefe& p, bool conOpcionCirculo) {
  for (int k = 0; k < 6; ++k) {
    if (kRanuraDato[k] < 0) continue;
    float valor = Rdecimal(p[kRanuraDato[k]].texto());
    const bool ceroConSentido = (k == 0 || k == 2 || k == 4) && valor == 0;
    const Limites& l = panelDatos()->limites(k);
    if (!ceroConSentido && !(valor >= l.minimo)) valor = static_cast<float>(l.minimo);
    else if (!ceroConSentido && valor > l.maximo) valor = static_cast<float>(l.maximo);
    FijaTextoDato(k, TextoLocal(valor));
  }
  m_color1 = FilaDeValores(p);
  const auto flash = worth::EnteroDeValor(p[19]);
  conmutadores()->FijaValorOpcion(Flash, flash && *flash >= 0 && *flash <= 3 ? *flash : 0);
  if (conOpcionCirculo) m_opcionCirculo = Conmuta(worth::EnteroDeValor(p[20]));
  conmutadores()->FijaValorOpcion(Filtro, Conmuta(worth::EnteroDeValor(p[21])));
  const auto automatico = worth::EnteroDeValor(p[22]);
  conmutadores()->FijaValorOpcion(Auto, automatico && *automatico == 0 ? 0 : 1);
  conmutadores()->FijaValorOpcion(Leyendas, Conmuta(worth::EnteroDeValor(p[23])));
  conmutadores()->FijaValorOpcion(SonidoOpcion, Conmuta(worth::EnteroDeValor(p[24])));
  m_distanciaCm = Rdecimal(TextoDato(0));
}

// The data fields' texts, the colours in use and, as each writer asks,
// the options and the screen size of Comunes.
void FormWorth::RellenaValores(ValoresPrefe& p, bool opciones, bool pantalla) const {
  for (int k = 0; k < 6; ++k)
    if (kRanuraDato[k] >= 0) p[kRanuraDato[k]] = Valor::Texto(TextoDato(k));
  for (int i = 0; i < 9; ++i) p[10 + i] = Valor::Numero(m_color1[i]);
  p[19] = Valor::Numero(opcion(Flash));
  p[21] = Valor::Numero(opcion(Filtro));
  p[22] = Valor::Numero(opcion(Auto));
  p[23] = Valor::Numero(opcion(Leyendas));
  if (opciones) {
    p[20] = Valor::Numero(m_opcionCirculo);
    p[24] = Valor::Numero(opcion(SonidoOpcion));
  }
  if (pantalla) {
    p[26] = Valor::Numero(anchoPantalla(), Precision::Simple);
    p[27] = Valor::Booleano(enPulgadas());
  }
}

void FormWorth::UsaPreferencias() {
  PreferenciasAnaglifo::Pasos pasos;
  pasos.antesDeLeer = [this] { m_sinDibujo = true; };
  pasos.aplica = [this] { AplicaValores(m_valores, true); };
  pasos.recoge = [this] { RellenaValores(m_valores, true, false); };
  pasos.trasLeer = [this] {
    if (Rdecimal(TextoDato(0)) == 0) FijaTextoDato(0, QStringLiteral("40"));
    LeeColor0();
    m_distanciaCm = Rdecimal(TextoDato(0));
    FijaTextoDato(3, QStringLiteral("1"));
    m_reinicia = true;
  };
  pasos.repuesto = [this] { m_distanciaCm = Rdecimal(TextoDato(0)); };
  auto prefe = std::make_unique<PreferenciasAnaglifo>(*this, m_valores, worth::FormaPrefe(), worth::PrefeDefecto(),
                                                      std::nullopt, std::move(pasos));
  m_prefe = prefe.get();
  usaFormatoPrefe(std::move(prefe));
  // The run on show while the search or the chart show other files: the
  // values with what the controls hold, the colours, the measure and its
  // two results.
  ConservaEnInstantanea(
      [this] {
        RellenaValores(m_valores, true, true);
        return m_valores;
      },
      [this](const ValoresPrefe& p) { m_valores = p; });
  ConservaEnInstantanea(m_color1);
  ConservaEnInstantanea(m_opcionCirculo);
  ConservaEnInstantanea(m_medida);
  ConservaEnInstantanea([this] { return m_luces.separacion; },
                        [this](int separacion) {
                          m_luces.separacion = separacion;
                          m_separacionRepuesta = true;
                        });
  for (int k = 0; k < 2; ++k)
    ConservaEnInstantanea([this, k] { return Resul(k)->text(); }, [this, k](const QString& t) { Resul(k)->setText(t); });
}

// Color0 lines 1 to 3 (not used) and 4 to 6: background, colour A, colour
// B. Without the file the colours of the preference defaults stand.
void FormWorth::LeeColor0() {
  m_faltaColor0 = !LeeFilasColor0(carpetas().pref + QStringLiteral("Color0"), {&m_color0, &m_color1}, 1,
                                  FilaDeValores(worth::PrefeDefecto()));
}

bool FormWorth::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosWorth();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  return true;
}

// The test is seen with both eyes: the eye caption is always line 106,
// whatever eye the link file or a click names.
void FormWorth::MuestraOjo() { FijaCaptionOjo(textos().Idioma(106)); }

void FormWorth::FijaTextosWorth() {
  const TextosEjercicio& t = textos();
  FijaMensaje(6, t.Idioma(95));
  QString prisma = t.Idioma(296);
  if (prisma.size() > 16) prisma = prisma.left(15) + u'.';
  FijaMensaje(7, prisma);
  FijaMensaje(13, t.Idioma(502));
  MuestraOjo();
  panelDatos()->FijaCaption(3, t.Idioma(591) + QStringLiteral(" (") + t.Idioma(592) + u')');
  m_textosCirculo = {t.Idioma(492), t.Idioma(493)};
  LabelR(2)->setText(t.Idioma(95));
  LabelR(0)->setText(Mensaje(7));
  LabelR(5)->setText(t.Idioma(94));
}

void FormWorth::AplicaTema() {
  FormEjercicio::AplicaTema();
  const double H = AltoPantallaTwips();
  const double W = AnchoPantallaTwips();
  const double v = RedondeaPar(0.045 * H);
  const double w = RedondeaPar(1.6 * v);
  const double u = 2 * v;
  // Above 1920 x 1080 the panels keep their size and the gaps between them
  // grow with the screen, so they stand where the design puts them in
  // fractions of the screen.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(W, H);
  const double arribaConmutadores = v + u + 360 * g.y;
  conmutadores()->Coloca(0.25 * u, arribaConmutadores, u, w, (u - w) / 2);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, 0.25 * u + u / 2 - GeometriaTw(tip).ancho / 2, arribaConmutadores + (k + 1) * u);
  }
  const double abajoBarra = RedondeaPar(1.6 * v) + u;
  panelDatos()->MueveA(3 * u, abajoBarra + 360 * g.y);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(FrmResultados(), datos.izquierda + (datos.ancho + 240) * g.x, datos.arriba);
  // The unit follows the distance on its line: centred on the height of
  // the value's box, whose text stands centred in it.
  const RectTw resul0 = GeometriaTw(Resul(0));
  m_lblmm->setStyleSheet(LabelR(0)->styleSheet());
  AjustaATexto(m_lblmm);
  MueveTw(m_lblmm, resul0.Derecha() + 60, resul0.arriba + (resul0.alto - GeometriaTw(m_lblmm).alto) / 2);
}

void FormWorth::VuelveAlCampo(Separacion separacion) {
  Campo()->show();
  if (separacion == Separacion::Reinicia) m_reinicia = true;
  PreparaCampo(false);
}

void FormWorth::ActualizaBotones() {
  panelDatos()->OcultaDeslizador();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), m_textosCirculo[m_opcionCirculo == 1 ? 1 : 0]);
  m_reinicia = !std::exchange(m_separacionRepuesta, false);
  PreparaCampo(false);
}

}  // namespace zev

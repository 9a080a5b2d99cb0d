// Start-up, preferences, texts, preview and toggles of the ping-pong game.

#include "FormPingPong.h"

#include "DisenosPingPong.h"
#include "IconosBarra.h"
#include "LineasComunes.h"
#include "TextosPingPong.h"

#include "GraficoProgreso.h"
#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "PaginaInforme.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Registro.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace zev {
namespace {

using pingpong::kDatos;

DescripcionEjercicio DescripcionPingPong() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("PingPong");
  d.carpetaResultados = QStringLiteral("PingPong");
  d.lineaTitulo = 140;
  // Its slides, then the function-key page.
  d.ayuda = {QStringLiteral("ZEV_PingPong"), FormaAyuda::ConFunciones, QStringLiteral(".JPG")};
  d.minimoGeneral = 140;
  d.minimoIdioma = 578;
  // Of line 2 of Comunes the metronome's rate and step as whole numbers,
  // the beep's duration and its two frequencies.
  d.camposComunes = {TipoComun::Entero16, TipoComun::Entero16, TipoComun::Real, TipoComun::Entero16};
  // Distance, time, speed, max balls, ball size, pad size: step 1 and no
  // decimals each; speed and max balls are whole numbers.
  const auto& l = pingpong::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},  {167, l[1].maximo, l[1].minimo, 1, 0},
                         {575, l[2].maximo, l[2].minimo, 1, 0}, {576, l[3].maximo, l[3].minimo, 1, 0},
                         {577, l[4].maximo, l[4].minimo, 1, 0}, {578, l[5].maximo, l[5].minimo, 1, 0}};
  d.panelDatos.campos[2].tipo = TipoDato::Entero;
  d.panelDatos.campos[3].tipo = TipoDato::Entero;
  d.panelDatos.filaOrden = false;
  // The data panel stands 2.5 units in and 3.5 units down.
  d.panelDatos.izquierdaUnidades = 2.5;
  d.panelDatos.arribaUnidades = 3.5;
  d.panelDatos.filaLetra = false;
  d.componentes.selectorLetra = false;
  // Background, pad, ball, frame: the pad takes colour 3 and the ball
  // colour 2; the swap flag exchanges the two.
  d.modosColor.roles = {{0, 171}, {6, 571}, {3, 570}, {9, 245}};
  d.modosColor.cambioColumnas = {{3, 6}};
  d.modosColor.captionSigueColor = false;
  d.conmutadores.visibles = {};
  // Their pictures are drawn: sound off and on, beep or sound files, the
  // pad's and the ball's colours as they are or exchanged.
  // Each picture is drawn from its value alone.
  const auto valor = [](const char* texto, int linea, QPixmap (*dibujo)(int), int v) {
    ValorOpcion valor{QString(), QString::fromUtf8(texto), linea, QString(), [dibujo, v] { return dibujo(v); }};
    valor.dibujoFijo = true;
    return valor;
  };
  using namespace pingpong;
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {valor("-", 145, &IconoAltavoz, 0), valor("S", 35, &IconoAltavoz, 1)}},
      {QStringLiteral("CmdTipo"), {valor("~", 573, &ImagenTipo, 0), valor("W", 573, &ImagenTipo, 1)}},
      {QStringLiteral("CmdPala"), {valor("o_", 574, &ImagenPala, 0), valor("_o", 574, &ImagenPala, 1)}}};
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  // From the right end: start, help, binaural, preferences, progress,
  // print, the report (the program's own), load, save, erase, return.
  d.barra.puestos = {{Boton::Inicio, 0},    {Boton::Ayuda, 10},   {Boton::Binaural, 8},
                     {Boton::Prefe, 7},     {Boton::Progreso, 5}, {Boton::Imprime, 6},
                     {Boton::Inicio, FormPingPong::kTipInforme, 0}, {Boton::Lee, 4},
                     {Boton::Graba, 3},     {Boton::Borra, 2},    {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraCeldas;
  // The questions and the end dialog drop centred under their frames.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.tema.cabeza = QColor(37, 40, 80);
  d.preguntaGrabar.requiereID = true;
  // The question three blanks further in, both lines on 18 columns.
  d.preguntaGrabar.pregunta = {21, 2};
  d.preguntaGrabar.nombre = {18, 2};
  // A search of every patient that lists older files writes every listed
  // file again, each from its own values, once per folder.
  d.busca.reescribeTodos = true;
  // The chart takes the newest 51 files, and needs three.
  d.progreso = {51, 3};
  // A link file missing or unreadable gives patient "0", never the ID the
  // preferences file keeps.
  d.idDesdePrefe = false;
  // Every control of the window takes its font by its kind, not only the
  // shell's own; the phototherapy labels keep theirs.
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  // A line that holds another program's text.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 514, "No hay registros con este ID", "There are no registers with this ID"}};
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")}, &pingpong::TextosIncorporadosPingPong};
  return d;
}

}  // namespace

// PrefePingPong read and written by the shell. Without it, an older
// installation's PingPong with Color11 is converted first, leaving both
// as they are.
class FormPingPong::Prefe final : public FormatoPrefeDe<pingpong::PrefePingPong> {
 public:
  explicit Prefe(FormPingPong& form) : m_form(form) {}
  void AntesDeLeer(const QString&) override {
    const QString pref = m_form.carpetas().pref;
    if (BuscaNombre(pref, QStringLiteral("PrefePingPong"))) return;
    const auto viejo = BuscaNombre(pref, QStringLiteral("PingPong"));
    const auto color11 = BuscaNombre(pref, QStringLiteral("Color11"));
    if (!viejo || !color11) return;
    QFile a(pref + *viejo), b(pref + *color11);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return;
    const auto convertido = pingpong::LeePingPongAntiguo(a.readAll(), b.readAll());
    if (!convertido) return;
    const Resultado r = GuardaBytes(pref + QStringLiteral("PrefePingPong"), pingpong::BytesPrefePingPong(*convertido));
    if (!r.ok) m_form.AvisaError(m_form.TextoFallo(r));
  }
  bool DiceDefecto() const override { return false; }
  // The shell puts back the fields, colours, mode and toggles on show when
  // the search or the chart opened, and the form the eye, the distance and
  // the swap: the stored preferences never stand in for them.
  void Repuesto() override {}

 protected:
  std::optional<pingpong::PrefePingPong> LeeDe(const QByteArray& bytes) const override {
    return pingpong::LeePrefePingPong(bytes);
  }
  QByteArray BytesDe(const pingpong::PrefePingPong& p) const override { return pingpong::BytesPrefePingPong(p); }
  pingpong::PrefePingPong Defecto() const override {
    pingpong::PrefePingPong p = pingpong::PrefeDefecto();
    // The swap flag stays as it is.
    p.cambio = estado().cambio;
    return p;
  }
  bool AplicaDe(const pingpong::PrefePingPong& p) override {
    FormPingPong& f = m_form;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < kDatos; ++k) datos->FijaLimites(k, p.limites[k]);
    datos->EscribeValores(pingpong::ValoresDatos(p));
    if (ModosColor* modos = f.modosColor()) {
      TablaColores tabla = modos->tabla();
      for (int modo = 0; modo < 3; ++modo)
        for (int i = 0; i < 12; ++i) tabla[modo][i] = p.colores[modo][i];
      modos->tabla() = tabla;
    }
    f.FijaModoColor(p.modoColor);
    f.FijaCambioColores(p.cambio == 0);
    f.FijaOjo(p.ojo);
    f.FijaDistanciaTrabajo(static_cast<float>(p.distancia));
    f.conmutadores()->FijaValorOpcion(Sonido, p.sonido);
    f.conmutadores()->FijaValorOpcion(Tipo, p.tipoSonido == 0 ? 0 : 1);
    f.conmutadores()->FijaValorOpcion(Pala, p.cambio);
    return true;
  }
  pingpong::PrefePingPong Recoge() const override {
    const FormPingPong& f = m_form;
    pingpong::PrefePingPong p = estado();
    p.id = f.IDPaciente();
    pingpong::FijaValoresDatos(p, ValoresFilas<kDatos>(*f.panelDatos()));
    for (int k = 0; k < kDatos; ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.modoColor = f.modoColor();
    p.sonido = f.conmutadores()->valorOpcion(Sonido);
    p.tipoSonido = f.conmutadores()->valorOpcion(Tipo);
    p.cambio = f.conmutadores()->valorOpcion(Pala);
    p.ojo = f.codigoOjo();
    const TablaColores& tabla = f.tablaColores();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 12; ++i) p.colores[modo][i] = tabla[modo][i];
    return p;
  }

 private:
  FormPingPong& m_form;
};

FormPingPong::FormPingPong(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionPingPong(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormPingPong"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  CreaInformes();
  auto resultados = std::make_unique<pingpong::FormatoPingPong>();
  resultados->FijaCorrida([this] { return ComponeCorrida(); });
  resultados->FijaResumen([this](const pingpong::ResultadoPingPong& r) { return ComponeResumen(r); });
  resultados->FijaColoresPropios([this] { return ColoresEnUso(); });
  usaFormatoResultados(std::move(resultados));
  // The chart: points per minute or minutes, one at a time; the top is
  // the highest value shown rounded up from a thousandth below.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series[0].nombre = t.Idioma(569);
    c.series[0].patron = QStringLiteral("##0");
    c.series[1].nombre = t.Idioma(121) + QStringLiteral(" (min)");
    c.series[1].patron = QStringLiteral("##0.00");
    c.subeTope = 0.999;
    ficheros = {t.Idioma(256), t.Idioma(151), t.Idioma(121)};
  });
  ConservaEnInstantanea(m_figuras);
  ConservaEnInstantanea(m_partida);
  ConservaEnInstantanea([this] { return std::tuple(codigoOjo(), distanciaTrabajo(), cambioColores()); },
                        [this](const std::tuple<int, float, bool>& t) {
                          FijaOjo(std::get<0>(t));
                          FijaDistanciaTrabajo(std::get<1>(t));
                          FijaCambioColores(std::get<2>(t));
                        });
  m_tabla = new LienzoEjercicio(this);
  m_tabla->setObjectName(QStringLiteral("Tabla"));
  m_tabla->setMouseTracking(true);
  m_tabla->hide();
  connect(m_tabla, &LienzoEjercicio::MouseArrastra, this, [this](int, double x, double) { Tabla_MouseMove(x); });
  connect(m_tabla, &LienzoEjercicio::MouseDown, this, [this](int boton, double, double) { Tabla_MouseDown(boton); });
  connect(&m_animacion, &AnimacionPasos::Paso, this, &FormPingPong::PasoJuego);
  connect(&m_animacion, &AnimacionPasos::Pinta, this, &FormPingPong::PintaTabla);
  connect(Syntonic(), &PantallaSyntonic::Syntonic_Click, this, &FormPingPong::Syntonic_Click_Juego);
  if (LienzoEjercicio* campo = Campo())
    connect(campo, &LienzoEjercicio::MouseDown, this, [this](int boton, double, double) { Campo_MouseDown(boton); });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    if (k == Pala) CmdPala_Click();
    else ActualizaBotones();
  });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { DibujaMuestra(); });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(); });
}

FormPingPong::~FormPingPong() = default;

const pingpong::PrefePingPong& FormPingPong::prefe() const { return m_formato->estado(); }

QString FormPingPong::Texto(int linea) const { return textos().Idioma(linea); }

void FormPingPong::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormPingPong::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosPingPong();
  ActualizaBotones();
  DibujaMuestra();
}

bool FormPingPong::CargaIdioma() {
  FijaLetrasPaneles(LetraPrograma::Conserva);
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosPingPong();
  return true;
}

void FormPingPong::FijaTextosPingPong() {
  // The built-in texts name the time row the working time.
  panelDatos()->FijaCaption(1, textosIncorporadosEnUso() ? CaptionTiempoTrabajoIncorporado(lengua())
                                                         : Texto(167) + QStringLiteral(" (min)"));
  // Points, playing time (minutes and seconds), lost balls, points a minute.
  const std::array<QString, 4> captions = {Texto(151), Texto(167) + QStringLiteral(" (m:s)"), Texto(572), Texto(569)};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(captions[k]);
  TexCmd(kTipInforme)->setText(u' ' + Texto(144) + u' ');
}

void FormPingPong::AplicaTema() {
  FormEjercicio::AplicaTema();
  // The top ten is placed as it opens; one on show follows the header.
  if (m_programa->isVisible()) ColocaPrograma();
  if (m_pizarra->isVisible()) m_pizarra->Coloca();
  DibujaMuestra();
}

QColor FormPingPong::colorBola() const {
  const ModosColor* m = modosColor();
  return m ? m->ColorRol(m_coloresCambiados ? 1 : 2) : QColor();
}

QColor FormPingPong::colorPala() const {
  const ModosColor* m = modosColor();
  return m ? m->ColorRol(m_coloresCambiados ? 2 : 1) : QColor();
}

// The preview: ball, pad and frame at their real size and colours.
void FormPingPong::DibujaMuestra() {
  LienzoEjercicio* campo = Campo();
  ModosColor* modos = modosColor();
  if (!campo || !modos || m_enJuego) return;
  modos->AplicaColores();
  // Under the colour panel, as wide as it, at the real size of ball and pad.
  if (QWidget* panel = modos->FrmColor()) {
    campo->setGeometry(panel->x(), panel->y() + panel->height() + APixeles(120), panel->width(), APixeles(2400));
    campo->show();
  }
  campo->Limpia(modos->ColorRol(0));
  const auto v = panelDatos()->LeeValores();
  const double bola = v.size() > 4 ? v[4] : 300;
  const double pala = v.size() > 5 ? v[5] : 1800;
  const double W = ATwips(campo->width());
  const double H = ATwips(campo->height());
  QPainter p(&campo->Imagen());
  p.setPen(Qt::NoPen);
  const double grosor = std::max(ATwips(1), 0.01 * W);
  p.setBrush(modos->ColorRol(3));
  for (QRectF r : {QRectF(0, 0, W, grosor), QRectF(0, 0, grosor, H), QRectF(W - grosor, 0, grosor, H)})
    p.drawRect(QRectF(APixeles(r.x()), APixeles(r.y()), APixeles(r.width()), APixeles(r.height())));
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(modos->ColorRol(2));
  p.drawEllipse(QRectF(APixeles((W - bola) / 2), APixeles(H * 0.3), APixeles(bola), APixeles(bola)));
  p.setBrush(modos->ColorRol(1));
  p.drawRect(QRectF(APixeles((W - pala) / 2), APixeles(H * 0.8), APixeles(pala), APixeles(std::max(0.01 * W, 90.0))));
  p.end();
  campo->update();
}

void FormPingPong::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  if (PanelDatos* d = panelDatos()) d->OcultaDeslizador();
}

void FormPingPong::CmdPala_Click() {
  FijaCambioColores(conmutadores()->valorOpcion(Pala) == 0);
  ActualizaBotones();
  DibujaMuestra();
}

// The sound test of the preview: the left button the hit, any other the
// lost ball, with the sound on or off.
void FormPingPong::Campo_MouseDown(int boton) {
  if (m_enJuego) return;
  Suena(boton == 1);
}

void FormPingPong::Suena(bool golpe) const {
  if (conmutadores()->valorOpcion(Tipo) == 0 || sonandoBinaural()) {
    // A beep that held the program would stop the balls crossing the band.
    zev::Sonido::Actual().PitaSinEsperar(golpe ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
    return;
  }
  zev::Sonido::Actual().ReproduceOnda(
      carpetas().Sonidos() + (golpe ? QStringLiteral("PoP.wav") : QStringLiteral("Plop.wav")), ModoOnda::Asincrono);
}

}  // namespace zev

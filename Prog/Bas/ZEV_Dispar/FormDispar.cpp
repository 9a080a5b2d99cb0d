// Start-up, preferences, texts, theme and toggles of the fixation disparity
// test.

#include "FormDispar.h"
#include "PantallasCurva.h"
#include "TextosDispar.h"

#include "Aviso.h"
#include "GraficoProgreso.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace zev {
namespace {

// The results panel: its rows start under the column caption, each
// (2160 - 1020 - 120) / 2 twips below the last.
constexpr double kArribaFilas = 1020;
constexpr double kPasoFilas = 510;

DescripcionEjercicio DescripcionDispar() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Dispar");
  d.carpetaResultados = QStringLiteral("Dispar");
  d.etiquetaPreset = QStringLiteral("Dis");
  // Slides only; the last two are also the in-test help of a plain series
  // and of a curve run, the last one the function-key picture.
  d.ayuda = {QStringLiteral("ZEV_Dispar"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".jpg"), PasoAyuda::AlSoltar,
             true};
  d.lineaTitulo = 122;
  d.minimoGeneral = 307;
  d.minimoIdioma = 707;
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &dispar::TextosIncorporadosDispar};
  d.intervaloInicioMs = 50;
  // Of line 2 of Comunes only the beep: its duration, its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, presentations, cross size, line thickness, pulses, light,
  // arrow gap, arrow length: the preferences keep them in their own order.
  d.panelDatos.campos = {{64, 600, 40, 10, 0},  {240, 20, 1, 1, 0},  {299, 150, 10, 1, 0}, {300, 30, 1, 1, 0},
                         {301, 60, 1, 1, 1},    {302, 90, 10, 1, 0}, {303, 100, 10, 1, 0}, {304, 200, 10, 1, 0}};
  for (CampoDato& c : d.panelDatos.campos) c.minimoPositivo = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.componentes = {false, false, false, false};
  // Ten places from the right end, each with its tip.
  d.barra.puestos = {{Boton::Inicio, 0},  {Boton::Ayuda, 9}, {Boton::Prefe, 7}, {Boton::Imprime, 6},
                     {Boton::Progreso, 5}, {Boton::Lee, 4},   {Boton::Graba, 3}, {Boton::Borra, 2},
                     {Boton::Ajustes, 1}, {Boton::Vuelve, 10}};
  d.barra.medidas = MedidasBarraCentrada;
  d.conmutadores.visibles = {};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {ValorDe("ImgSon0.png", "-", 145), ValorDe("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdLeyendas"), {ValorDe("ImgLey0.png", "-", 201), ValorDe("ImgLey1.png", "L", 202)}},
      {QStringLiteral("CmdPeriferia"), {ValorDe("ImgPer0.png", "-", 275), ValorDe("ImgPer1.png", "P", 276)}},
      {QStringLiteral("CmdHorizontal"),
       {ValorDe("ImgHor0.png", "H", 277), ValorDe("ImgHor1.png", "V", 278), ValorDe("ImgHor2.png", "HV", 279)}},
      {QStringLiteral("CmdFiltro"), {ValorDe("ImgFil0.png", "OD", 280), ValorDe("ImgFil1.png", "OI", 281)}},
      {QStringLiteral("CmdFlecha"), {ValorDe("ImgFle0.png", "R", 282), ValorDe("ImgFle1.png", "C", 283)}},
      {QStringLiteral("CmdFlash"),
       {ValorDe("ImgFla0.png", "0", 284), ValorDe("ImgFla1.png", "R", 285), ValorDe("ImgFla2.png", "C", 286),
        ValorDe("ImgFla3.png", "RC", 287)}},
      {QStringLiteral("CmdCurva"), {ValorDe("ImgCur0.png", "-", 288), ValorDe("ImgCur1.png", "C", 289)}}};
  // The question right-aligned on 32 columns and the name on 30; saving
  // needs a patient.
  d.preguntaGrabar = {{32, 1}, {30, 1}, true};
  // The preferences and print questions: 18 - length / 2 blanks before
  // each line, none for a line of 36 characters or more.
  d.rellenoPreguntas = {18, 2};
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {}};
  d.busca.listaFijaPaciente = true;
  // A search of every patient writes every listed file again, each from
  // its own values.
  d.busca.paso = AjustesBusca::Paso::MientrasBuscaTodos;
  d.busca.reescribeTodos = true;
  // Idioma 296 and 301 hold other programs' shorter words.
  // Idioma 705 holds the acuity test's words; the prism chooser says its own.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 296, "Dioptrías prismáticas", "Prism dioptres"},
                     {TextoPropio::Tabla::Idioma, 301, "Pulsaciones por segundo", "Pulses per second"},
                     {TextoPropio::Tabla::Idioma, 705, "Cambie prisma", "Change prism"}};
  // Horizontal and vertical: the value, then the number of readings.
  d.panelResultados.filas = {{0, 0, 2}, {1, 1, 3}};
  d.panelResultados.anchoTwips = 5760;
  d.panelResultados.altoTwips = 2160;
  // Under the title, the caption of the readings' column.
  d.panelResultados.arribaFilasTwips = kArribaFilas;
  d.prefeDefecto = dispar::DefectoDispar().p;
  // The chart takes the newest 31 files, and needs three.
  d.progreso = {31, 3};
  return d;
}

int EnteroDe(const Valor& v, int defecto) {
  const auto n = EnteroDeValor(v);
  return n ? *n : defecto;
}

}  // namespace

// PrefeDispar (or the session's preset) read by the shell; always written
// to the plain PrefeDispar. The colours of Color0 replace the stored ones.
class FormDispar::Prefe final
    : public FormatoPrefeFunciones<dispar::FicheroDispar, dispar::LeeFicheroDispar, dispar::BytesFicheroDispar,
                                   dispar::DefectoDispar> {
 public:
  explicit Prefe(FormDispar& form) : m_form(form) {}
  Destino destino() const override { return Destino::Propio; }
  bool DiceDefecto() const override { return true; }
  std::optional<QString> TextoGrabado() const override { return m_form.Mensaje(12); }
  void TrasLeer() override { m_form.LeeColor0(); }

 protected:
  bool AplicaDe(const dispar::FicheroDispar& f) override {
    m_form.AplicaFichero(f);
    return true;
  }
  dispar::FicheroDispar Recoge() const override { return m_form.RecogeFichero(estado()); }

 private:
  FormDispar& m_form;
};

FormDispar::FormDispar(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionDispar(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormDispar"));
  auto prefe = std::make_unique<Prefe>(*this);
  m_prefe = prefe.get();
  usaFormatoPrefe(std::move(prefe));
  m_fichero = dispar::DefectoDispar();
  auto formato = std::make_unique<dispar::FormatoDispar>();
  m_formato = formato.get();
  m_formato->FijaCorrida([this] { return ComponeCorrida(); });
  m_formato->FijaResumen([this](const dispar::ResultadoDispar& r) { return ComponeResumen(r); });
  usaFormatoResultados(std::move(formato));
  // The chart: the signed horizontal or vertical disparity of each session,
  // one of the two at a time, on whole numbers around 0; the list keeps at
  // least two sessions chosen.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series = {{t.Idioma(277).trimmed(), QColor(0, 0, 192), QStringLiteral("##0.00"), 30},
                {t.Idioma(278).trimmed(), QColor(0, 128, 0), QStringLiteral("##0.00"), 38}};
    c.escala = EscalaProgreso::EnteraConCero;
    c.eleccion = EleccionSeries::Una;
    c.sesiones = EleccionSesiones::DejaDos;
    c.lineaCero = true;
    c.sinGrafico.clear();
    ficheros = {t.Idioma(256), t.Idioma(294), t.Idioma(295)};
  });
  CreaControles();
  // What the search and the chart put back besides the shell's settings:
  // the run's sums, totals, means and base codes, its curve, the units, the
  // colours in use and the letter background, and the carried values.
  ConservaEnInstantanea(m_sumaH);
  ConservaEnInstantanea(m_sumaV);
  ConservaEnInstantanea(m_totalH);
  ConservaEnInstantanea(m_totalV);
  ConservaEnInstantanea(m_mediaH);
  ConservaEnInstantanea(m_mediaV);
  ConservaEnInstantanea(m_baseH);
  ConservaEnInstantanea(m_baseV);
  ConservaEnInstantanea(m_puntosH);
  ConservaEnInstantanea(m_puntosV);
  ConservaEnInstantanea(m_minutos);
  ConservaEnInstantanea(m_color1);
  ConservaEnInstantanea(m_fondoTexto);
  ConservaEnInstantanea(m_fichero);
}

FormDispar::~FormDispar() = default;

void FormDispar::CreaControles() {
  m_parpadeo = new Parpadeo(this);
  connect(m_parpadeo, &Parpadeo::Encendido, this, [this] {
    m_cruzVisible = m_flechaVisible = true;
    PintaCampo();
  });
  connect(m_parpadeo, &Parpadeo::Apagado, this, [this] {
    const int flash = opcion(Flash);
    const bool rojo = flash == 1 || flash == 3, cian = flash == 2 || flash == 3;
    // The red element is the arrow with the red-arrow setting, else the cross.
    const bool flechaRoja = opcion(Flecha) == 0;
    if (flechaRoja ? cian : rojo) m_cruzVisible = false;
    if (flechaRoja ? rojo : cian) m_flechaVisible = false;
    PintaCampo();
  });
  m_espera = new QTimer(this);
  m_espera->setSingleShot(true);
  m_espera->setTimerType(Qt::PreciseTimer);
  m_espera->setInterval(10);
  connect(m_espera, &QTimer::timeout, this, &FormDispar::Espera_Timer);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormDispar::Campo_MouseDown);
  connect(Campo(), &LienzoEjercicio::MouseArrastra, this,
          [this](int, double x, double y) { Campo_MouseMove(x, y); });
  Campo()->setMouseTracking(true);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  const auto redibuja = [this] {
    m_distanciaCm = Rdecimal(TextoDato(0));
    m_recentra = true;
    if (!m_corriendo) DibujaMuestra();
  };
  connect(panelDatos(), &PanelDatos::datoEscrito, this, redibuja);
  connect(panelDatos(), &PanelDatos::datoDeslizado, this, redibuja);
  connect(panelDatos(), &PanelDatos::datoPasado, this, redibuja);
  m_cuenta = new QLabel(Campo());
  m_cuenta->setObjectName(QStringLiteral("Cuenta"));
  m_lblH = new QLabel(Campo());
  m_lblH->setObjectName(QStringLiteral("LblH"));
  m_lblV = new QLabel(Campo());
  m_lblV->setObjectName(QStringLiteral("LblV"));
  for (QLabel* l : {m_cuenta, m_lblH, m_lblV}) {
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->hide();
  }
  for (int k = 0; k < 2; ++k) {
    m_lblDispar[k] = new QLabel(FrmResultados());
    m_lblDispar[k]->setObjectName(QStringLiteral("LblDispar%1").arg(k));
    ColocaTw(m_lblDispar[k], {4560, kArribaFilas + kPasoFilas * k, 1080, 450});
    m_lblDispar[k]->show();
  }
  // LabelR(2), "medidas", heads the column of the number of readings.
  ColocaTw(LabelR(2), {3480, 600, 1260, 390});
  LabelR(2)->setAlignment(Qt::AlignCenter);
  LabelR(2)->show();
  connect(FrmResultados(), &PanelPulsable::MouseDown, this, [this] {
    m_corriendo = false;
    m_recentra = true;
    DibujaMuestra();
  });
  m_rotulo = new QLabel(this);
  m_rotulo->setObjectName(QStringLiteral("Rotulo"));
  m_rotulo->hide();
  // The instruction screen: the title, the three instruction lines, the
  // words under the two samples and the line that says how to go on.
  m_aviso = new Aviso({1, 2, 3, 4, 7, 7, 9}, this);
  // The first screen never shows the notice: its letter waits for it.
  m_aviso->LetraAlColocar();
  m_aviso->setObjectName(QStringLiteral("Maviso"));
  connect(m_aviso, &Aviso::Pulsado, this, [this] {
    m_aviso->hide();
    IniciaSerie();
  });
  m_aviso->hide();
  m_campoA = new LienzoEjercicio(this);
  m_campoA->setObjectName(QStringLiteral("CampoA"));
  m_campoA->hide();
  connect(m_campoA, &LienzoEjercicio::MouseDown, this, [this] {
    m_campoA->hide();
    m_corriendo = false;
    m_recentra = true;
    DibujaMuestra();
  });
  CreaCurva();
  // LblResultados_Click: the results' title switches the units.
  LabelR(5)->installEventFilter(this);
}

bool FormDispar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == LabelR(5) && evento->type() == QEvent::MouseButtonPress) {
    LblResultados_Click();
    return true;
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

// The eye caption names both eyes: the test has no eye of its own.
void FormDispar::MuestraOjo() { FijaCaptionOjo(textos().Idioma(106)); }

int FormDispar::opcion(Opcion o) const { return conmutadores()->valorOpcion(o); }

void FormDispar::AplicaFichero(const dispar::FicheroDispar& f) {
  m_ocupado = true;
  m_fichero = f;
  panelDatos()->RestableceLimites();
  const dispar::LimitesDispar& limites = f.limites ? *f.limites : dispar::LimitesDefecto();
  for (int k = 0; k < dispar::kFilasDatos; ++k) panelDatos()->FijaLimites(k, limites[k]);
  AplicaValores(f.p);
  const auto numero = [](const Valor& v, double defecto) {
    const auto n = v.numero();
    return n ? *n : (v.booleano() ? (*v.booleano() ? -1.0 : 0.0) : defecto);
  };
  m_fondoTexto = {numero(f.fondoTexto[0], 14), numero(f.fondoTexto[1], 28),
                  static_cast<int>(RedondeaPar(numero(f.fondoTexto[2], 160)))};
  if (numero(f.p[25], 0) != 0)
    m_fondoTexto = {numero(f.p[25], 14), numero(f.p[26], 28), static_cast<int>(RedondeaPar(numero(f.p[27], 160)))};
  m_fondoTexto.letraPuntos = std::max(5.0, m_fondoTexto.letraPuntos);
  m_fondoTexto.radioPorCien = std::clamp(m_fondoTexto.radioPorCien, 15.0, 80.0);
  m_fondoTexto.gris = std::clamp(m_fondoTexto.gris, 0, 255);
  m_recentra = true;
  m_ocupado = false;
}

// The data boxes and the stored modes of P (a results file's or the
// preferences'); the colours and the settings kept only in memory stay.
void FormDispar::AplicaValores(const ValoresPrefe& p) {
  for (int k = 0; k < dispar::kFilasDatos; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(p[k].texto())));
  // A rate a file gives outside its row's limits (0) would divide by
  // nothing: it is held to them.
  const Limites& pulsos = panelDatos()->limites(4);
  const double v = Rdecimal(TextoDato(4));
  if (v < pulsos.minimo || v > pulsos.maximo) FijaTextoDato(4, TextoLocal(std::clamp(v, pulsos.minimo, pulsos.maximo)));
  const ValoresPrefe& f = p;
  const int flash = EnteroDe(f[19], 0);
  conmutadores()->FijaValorOpcion(Flash, flash >= 0 && flash <= 3 ? flash : 0);
  const int orientacion = EnteroDe(f[20], 0);
  conmutadores()->FijaValorOpcion(Orientacion, orientacion >= 0 && orientacion <= 2 ? orientacion : 0);
  conmutadores()->FijaValorOpcion(Filtro, EnteroDe(f[21], 0) == 1 ? 1 : 0);
  conmutadores()->FijaValorOpcion(Leyendas, EnteroDe(f[23], 0) == 1 ? 1 : 0);
  conmutadores()->FijaValorOpcion(SonidoOpcion, EnteroDe(f[24], 0) == 1 ? 1 : 0);
  m_distanciaCm = Rdecimal(TextoDato(0));
}

dispar::FicheroDispar FormDispar::RecogeFichero(const dispar::FicheroDispar& base) const {
  dispar::FicheroDispar f = base;
  f.id = IDPaciente();
  for (int k = 0; k < dispar::kFilasDatos; ++k) f.p[k] = Valor::Texto(TextoDato(k));
  for (int i = 0; i < 9; ++i) f.p[10 + i] = Valor::Texto(QString::number(m_color1[i]));
  f.p[19] = Valor::Numero(opcion(Flash));
  f.p[20] = Valor::Numero(opcion(Orientacion));
  f.p[21] = Valor::Numero(opcion(Filtro));
  f.p[23] = Valor::Numero(opcion(Leyendas));
  f.p[24] = Valor::Numero(opcion(SonidoOpcion));
  f.p[25] = Valor::Numero(m_fondoTexto.letraPuntos);
  f.p[26] = Valor::Numero(m_fondoTexto.radioPorCien);
  f.p[27] = Valor::Numero(m_fondoTexto.gris);
  f.fondoTexto = {f.p[25], f.p[26], f.p[27]};
  dispar::LimitesDispar limites{};
  for (int k = 0; k < dispar::kFilasDatos; ++k) limites[k] = panelDatos()->limites(k);
  f.limites = limites;
  return f;
}

// Color0 lines 1 to 3: background, colour A (red), colour B (cyan); lines
// 4 to 6 are read and not used. Without the file the default colours stand
// and a message says so.
void FormDispar::LeeColor0() {
  m_faltaColor0 = !LeeFilasColor0(carpetas().pref + QStringLiteral("Color0"), {&m_color1, &m_color0}, 0,
                                  FilaDeValores(dispar::DefectoDispar().p));
}

void FormDispar::CreaResultados() {
  const QString carpeta = CarpetaResultadosEjercicio();
  if (!ExisteCarpeta(carpeta)) CreaCarpeta(carpeta);
}

void FormDispar::RelojInicio_Timer() {
  m_ocupado = true;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_ocupado = false;
  m_minutos = false;
  m_corriendo = false;
  m_formato->FijaCarpeta(CarpetaResultadosEjercicio());
  Campo()->setCursor(PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroWorth.png")));
  Campo()->show();
  m_recentra = true;
  ActualizaBotones();
  MuestraResultados();
  if (m_faltaColor0) AvisaError(TextoFaltaColor0(lengua()));
  if (!m_escala) AvisaError(TextoPantallaNoValida(lengua()));
  // A file handed over by the menu is read and shown.
  if (!enSesion() && sesionEnlace().fichero && !sesionEnlace().fichero->isEmpty())
    AbreFicheroEnlace(*sesionEnlace().fichero);
  // An automatic session opens the instruction screen at once.
  if (enSesion() && sesionEstandar()) MuestraAviso();
  update();
}

bool FormDispar::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  // The save question pads line 39 to 32 columns: a longer line cannot be
  // shown, and the tables are taken as wrong.
  if (textos().Idioma(39).size() > 32) {
    AvisaError(QStringLiteral("Error en idioma"));
    Termina();
    return false;
  }
  FijaTextosDispar();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  return true;
}

void FormDispar::FijaTextosDispar() {
  const TextosEjercicio& t = textos();
  const auto I = [&t](int k) { return t.Idioma(k); };
  FijaMensaje(5, t.Propio("Error en lectura de datos", "Error reading the data"));
  // The built-in texts name the readings in full, and give the unit
  // without the blank after it.
  const bool incorporados = textosIncorporadosEnUso();
  FijaMensaje(8, incorporados ? dispar::EtiquetaLecturaIncorporada(true, lengua()) : I(277));
  FijaMensaje(9, incorporados ? dispar::EtiquetaLecturaIncorporada(false, lengua()) : I(278));
  FijaMensaje(10, incorporados ? dispar::UnidadLecturaIncorporada(lengua()) : u' ' + I(592) + u' ');
  FijaMensaje(12, I(51));
  FijaMensaje(16, I(52));
  FijaMensaje(21, I(114));
  FijaMensaje(28, t.General(307));
  FijaMensaje(29, t.General(284));
  FijaMensaje(30, t.General(306));
  FijaMensaje(22, I(115));
  // The curve run's words: the prism's bases, the disparity's kinds.
  FijaMensaje(14, I(267));
  FijaMensaje(15, I(268));
  FijaMensaje(17, I(269));
  FijaMensaje(18, I(270));
  FijaMensaje(19, I(271));
  FijaMensaje(23, I(273) + QStringLiteral(": "));
  FijaMensaje(24, I(272) + QStringLiteral(": "));
  FijaMensaje(25, I(306));
  FijaMensaje(26, I(307));
  FijaMensaje(27, I(308));
  FijaMensaje(31, I(512));
  m_elige->LabelC0()->setText(I(707));
  m_elige->LblPon()->setText(I(705));
  m_elige->LblFin()->setText(QString(8, u' ') + I(177) + QStringLiteral(". ") + I(274) + QString(8, u' '));
  FijaTextoTip(m_tipVisualiza, u' ' + I(274) + u' ');
  FijaCaptionOjo(I(106));
  LabelR(0)->setText(I(277));
  LabelR(1)->setText(I(278));
  LabelR(5)->setText(I(80) + QStringLiteral(" (") + I(296) + u')');
  LabelR(2)->setText(I(305));
  m_aviso->FijaTexto(0, tituloPrograma());
  // The instruction lines of Grupos, or as designed when the built-in
  // texts are in use or Grupos lacks them.
  const auto grupos = incorporados
                          ? std::nullopt
                          : LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  const std::array<std::pair<int, int>, 4> lineasGrupos = {{{1, 322}, {2, 323}, {3, 324}, {6, 99}}};
  for (size_t i = 0; i < lineasGrupos.size(); ++i) {
    const auto [k, linea] = lineasGrupos[i];
    m_aviso->FijaTexto(k, grupos && linea <= grupos->size() ? (*grupos)[linea - 1] : dispar::AvisoDiseno()[i]);
  }
  m_aviso->FijaTexto(4, I(277));
  m_aviso->FijaTexto(5, I(278));
}

void FormDispar::AplicaTema() {
  FormEjercicio::AplicaTema();
  const double H = AltoPantallaTwips();
  const double W = AnchoPantallaTwips();
  const double P = RedondeaPar(0.09 * H);
  const double boton = RedondeaPar(0.8 * P);
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(W, H);
  // The toggle column down the left edge, from two frames under the top.
  const double arriba = 2 * P;
  conmutadores()->Coloca(0.25 * P, arriba, P, boton, (P - boton) / 2);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, 0.25 * P + P / 2 - GeometriaTw(tip).ancho / 2, arriba + (k + 1) * P);
  }
  const double abajoBarra = RedondeaPar(1.2 * RedondeaPar(0.06 * H)) + P;
  panelDatos()->MueveA(1.5 * P, abajoBarra + 360 * g.y);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(FrmResultados(), datos.izquierda + (datos.ancho + 240) * g.x, datos.arriba);
  for (QLabel* l : m_lblDispar) l->setStyleSheet(LabelR(0)->styleSheet());
  ColocaVisualiza();
  if (!m_corriendo) DibujaMuestra();
}

void FormDispar::ActualizaBotones() {
  panelDatos()->OcultaDeslizador();
  const int o = opcion(Orientacion);
  m_usaH = o == 0 || o == 2;
  m_usaV = o == 1 || o == 2;
  m_recentra = true;
  if (!m_corriendo) DibujaMuestra();
}

void FormDispar::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_sumaH = m_sumaV = 0;
  m_cuentaH = m_cuentaV = 0;
  m_totalH = m_totalV = 0;
  m_mediaH = m_mediaV = 0;
  m_baseH = m_baseV = 0;
  for (int k = 0; k < 4; ++k) Resul(k)->clear();
  for (QLabel* l : m_lblDispar) l->clear();
  m_puntosH.clear();
  m_puntosV.clear();
  m_hueco = -1;
  if (m_visualiza) ActualizaVisualiza();
  FijaSinGrabar(false);
}

}  // namespace zev

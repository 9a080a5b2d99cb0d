// The metronome's description, start-up, preferences, volume and the
// toolbar's options.

#include "FormMetronomo.h"

#include "IconosMetronomo.h"
#include "PanelColorMetronomo.h"
#include "PizarraMetronomo.h"
#include "TextosMetronomo.h"

#include "Metronomo.h"
#include "BarraHerramientas.h"
#include "EtiquetaClic.h"
#include "IconosBarra.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "Reloj.h"

#include "Decimales.h"
#include "Numeros.h"
#include "TablasIdioma.h"
#include "VolumenOnda.h"

#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

using namespace metronomo;

// The texts of the instruction panel and the game (Grupos lines), with the
// program's own where a table lacks them.
struct LineaGrupos {
  int entrada;
  int linea;
  const char* espanol;
  const char* ingles;
};
constexpr LineaGrupos kLineas[] = {
    {18, 100, "Toque los cuadros que aparecerán en la pantalla", "Touch the squares that will appear on the screen"},
    {19, 101, "Para terminar toque el centro de la pantalla", "Touch the center of the screen to stop"},
    {20, 102, "Toque en este cuadro para comenzar", "Touch this message to start"},
    {21, 103, "Toque las cuatro esquinas de la pantalla", "Touch the four squares in the screen"},
    {22, 105, "Puede hacerlo en cualquier orden", "You can choose random order."},
    {23, 104, "Hágalo lo más rápido que pueda", "Do it as quick as you can"},
    {24, 106, "El paciente da cinco pasos", "The patient takes five steps"},
    {25, 107, "Pulse con el ratón en cada paso", "Mouse click for each step"},
    {284, 284, "START", "START"},
    {285, 285, "END", "END"},
    {286, 286, " CONTINUE ", " CONTINUE "},
    {287, 287, "   OK   ", "   OK   "},
    {288, 288, "   NO   ", "   NO   "},
    {289, 289, " ENTER ", " ENTER "},
};

DescripcionEjercicio DescripcionMetronomo() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Metro");
  d.carpetaResultados = QStringLiteral("Metronomo");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Metronomo");
  // Slides only: F1 is the fourth slide's. The help button shows the
  // first three; a press on a slide goes on to the next, the right button
  // closes the help.
  d.ayuda.forma = FormaAyuda::SoloDiapositivas;
  d.ayuda.paso = PasoAyuda::AlPulsar;
  d.ayuda.paginasBoton = 3;
  d.lineaTitulo = 142;
  d.intervaloInicioMs = 40;
  d.arranque.nombreReloj = QStringLiteral("Carga");
  d.arranque.prefeEnFaseUno = true;
  // Tables that cannot be read give the program's own texts, and it goes on.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &TextosIncorporadosMetronomo};
  d.idDesdePrefe = false;
  d.componentes.modosColor = false;
  // The palettes its colour panel assigns from, empty without their files.
  d.componentes.paletasSinModos = true;
  d.modosColor.paletasVaciasSinFichero = true;
  d.componentes.selectorLetra = false;
  d.componentes.progreso = false;
  const auto& f = FilasDefecto();
  const std::array<int, kFilas> captions = {64, 167, 429, 169, 513};
  for (int k = 0; k < kFilas; ++k) d.panelDatos.campos.push_back({captions[k], f[k].maximo, f[k].minimo, f[k].paso, 0});
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.panelDatos.opciones = {531};
  // No preview, binaural sounds or progress chart; the tips are TexCmd's.
  // The report, the program's own button, between the screen print and the search.
  // The metronome's button, the program's own too, between help and the
  // preferences.
  d.barra.puestos = {{Boton::Inicio, 10}, {Boton::Ayuda, 8}, {Boton::Inicio, 1, 1}, {Boton::Prefe, 7},
                     {Boton::Imprime, 6}, {Boton::Inicio, 5, 0}, {Boton::Lee, 4},  {Boton::Graba, 3},
                     {Boton::Borra, 2},   {Boton::Vuelve, 9}};
  // Saving needs a patient; leaving with unsaved results asks Yes, No or Cancel.
  d.preguntaGrabar.requiereID = true;
  d.preguntaSalida.cajaSiNo = true;
  d.barra.medidas = MedidasBarraCentrada;
  // The save, print and preferences questions drop centred under their
  // buttons' frames.
  d.barra.preguntas.regla = ColocacionPreguntas::Regla::BajoMarcos;
  // The option column from the top: pointer, test type, sound type (the
  // last, shown for the sequence game only); each tip under its frame.
  d.conmutadores.visibles = {};
  d.conmutadores.orden = {2, 0, 1};
  d.conmutadores.tipsBajoMarco = true;
  d.conmutadores.izquierdaTw = 308;
  d.conmutadores.arribaTw = 1538;
  // Their pictures are drawn in code, each from its value alone; the
  // captions stand for a picture that cannot be drawn.
  const auto valor = [](const char* texto, int linea, std::function<QPixmap()> dibujo) {
    ValorOpcion v{QString(), QString::fromUtf8(texto), linea};
    v.dibujo = std::move(dibujo);
    v.dibujoFijo = true;
    return v;
  };
  const auto prueba = [&](const char* texto, int linea, int tipo) {
    return valor(texto, linea, [tipo] { return IconoPrueba(tipo); });
  };
  const auto sonido = [&](const char* texto, int linea, int tipo) {
    return valor(texto, linea, [tipo] { return IconoSonido(tipo); });
  };
  // The test tips: steps, corners, corner training (its tip wrapped over
  // lines under the frame), sequence.
  ValorOpcion entrena = prueba("E", 533, 2);
  entrena.tipPartido = true;
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPrueba"), {prueba("5", 523, 0), prueba("4", 524, 1), entrena, prueba("S", 328, 3)}},
      {QStringLiteral("CmdSonido"),
       {sonido("—", 145, 0), sonido("♪", 535, 1), sonido("P", 536, 2), sonido("X", 537, 3), sonido("F", 538, 4),
        sonido("Fl", 539, 5)}},
      {QStringLiteral("CmdPuntero"),
       {valor("·", 199, [] { return IconoPuntero(0); }), valor("↖", 200, [] { return IconoPuntero(1); })}},
  };
  // The pointer tips.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 153, "Tiempo", "Time"},
                     {TextoPropio::Tabla::Idioma, 199, "Sin cursor", "No pointer"},
                     {TextoPropio::Tabla::Idioma, 200, "Cursor", "Pointer"},
                     {TextoPropio::Tabla::Idioma, 144, "Informe temporal", "Time Report"},
                     {TextoPropio::Tabla::Idioma, 341, "Error en lectura de datos", "Data reading error"}};
  return d;
}

}  // namespace

// PrefeMetro as the shell reads, writes and snapshots it.
class FormMetronomo::Prefe final
    : public FormatoPrefeFunciones<PrefeMetro, LeePrefeMetro, BytesPrefeMetro, PrefeDefecto> {
 public:
  explicit Prefe(FormMetronomo& form) : m_form(form) {}
  Destino destino() const override { return Destino::Propio; }

 protected:
  bool AplicaDe(const PrefeMetro& p) override {
    m_form.AplicaPrefe(p);
    return true;
  }
  PrefeMetro Recoge() const override { return m_form.Recoge(); }

 private:
  FormMetronomo& m_form;
};

FormMetronomo::FormMetronomo(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionMetronomo(), std::move(entorno), padre),
      m_espera(this, [this] { RelojEspera_Timer(); }),
      m_termina(this, [this] { CalculaResultados(); }),
      m_relojSecuencia(this, [this] { RelojSecuencia_Timer(); }),
      m_enciende(this, [this] { Enciende_Timer(); }),
      m_apaga(this, [this] { Apaga_Timer(); }) {
  setObjectName(QStringLiteral("FormMetronomo"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formatoPrefe = formato.get();
  usaFormatoPrefe(std::move(formato));
  auto resultados = std::make_unique<FormatoMetronomo>();
  resultados->FijaCorrida([this] { return ComponeCorrida(); });
  resultados->FijaTextos([this](const PantallaMetronomo& p) { return LineasResumen(TextosDelResumen(), p); });
  usaFormatoResultados(std::move(resultados));
  ConservaCorrida();
  auto panel = std::make_unique<PanelResultadosMetronomo>(this);
  m_resultados = panel.get();
  usaPanelResultados(std::move(panel));
  m_campo = new CampoMetronomo(this);
  m_campo->hide();
  usaCampoPuntero(m_campo);
  connect(m_campo, &CampoMetronomo::Pulsado, this, &FormMetronomo::Pulsado);
  connect(panelMensaje(), &PanelMensaje::LineaPulsada, this, &FormMetronomo::Linea_Click);
  m_pizarra = new PizarraMetronomo(this);
  connect(m_pizarra, &PizarraMetronomo::CmdPrintReport_Click, this, &FormMetronomo::CmdPrintReport_Click);
  m_mInforme = new QLabel(this);
  m_mInforme->setObjectName(QStringLiteral("Minforme"));
  m_mInforme->setScaledContents(true);
  m_mInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  m_cmdInforme->setScaledContents(true);
  m_cmdInforme->setPixmap(IconoInforme());
  usaBotonPropio(0, m_mInforme, m_cmdInforme);
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormMetronomo::CmdInforme_Click);
  m_mMetronomo = new QLabel(this);
  m_mMetronomo->setObjectName(QStringLiteral("Mmetronomo"));
  m_mMetronomo->setScaledContents(true);
  m_mMetronomo->setPixmap(IconoCelda());
  m_cmdMetronomo = new EtiquetaClic(this);
  m_cmdMetronomo->setObjectName(QStringLiteral("CmdMetronomo"));
  m_cmdMetronomo->setScaledContents(true);
  m_cmdMetronomo->setPixmap(IconoMetronomo(false));
  usaBotonPropio(1, m_mMetronomo, m_cmdMetronomo);
  connect(m_cmdMetronomo, &EtiquetaClic::Click, this, &FormMetronomo::CmdMetronomo_Click);
  m_rincon = new QWidget(this);
  m_rincon->setObjectName(QStringLiteral("Rincon"));
  m_rincon->setAutoFillBackground(true);
  m_rincon->hide();
  for (int i = 0; i < 4; ++i) m_colFig[i + 1] = ColoresEsquinas()[i];
  m_colFig[0] = QColor(0, 0, 128);
  CreaPanelColor();
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this](int) { CmdPrueba_Click(); });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int v) {
    switch (k) {
      case 0: m_opciones.prueba = v; break;
      case 1: m_opciones.sonido = v; break;
      default: m_opciones.puntero = v; break;
    }
    ActualizaBotones();
  });
}

FormMetronomo::~FormMetronomo() = default;

const PrefeMetro& FormMetronomo::prefeMetro() const { return m_formatoPrefe->estado(); }

double FormMetronomo::ritmo() const { return metronomo()->ritmo(); }

double FormMetronomo::Ahora() const { return static_cast<double>(Reloj::Actual().MonotonicoNs()) / 1e9; }

void FormMetronomo::AplicaPrefe(const PrefeMetro& p) {
  for (int k = 0; k < 4; ++k) FijaTextoDato(k, QString::number(p.datos[k]));
  for (int k = 0; k < kFilas; ++k) panelDatos()->FijaLimites(k, {p.filas[k].maximo, p.filas[k].minimo});
  m_opciones = DivideOpciones(p.opciones);
  FijaOjo(m_opciones.ojo);
  MuestraOpciones();
  if (const auto c = ColorDeLargo(p.colores[0])) m_colFig[0] = *c;
  MuestraColores();
}

PrefeMetro FormMetronomo::Recoge() const {
  PrefeMetro p = m_formatoPrefe->estado();
  for (int k = 0; k < 4; ++k) p.datos[k] = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(k))));
  p.opciones = ComponeOpciones({m_opciones.puntero, codigoOjo(), m_opciones.sonido, m_opciones.prueba, 0});
  for (int i = 0; i < 5; ++i) p.colores[i] = ColorLargo(m_colFig[i]);
  for (int k = 0; k < kFilas; ++k) {
    p.filas[k].maximo = panelDatos()->limites(k).maximo;
    p.filas[k].minimo = panelDatos()->limites(k).minimo;
  }
  return p;
}

// After the shell's phase 2: the rate field, the system's volume, the
// note table.
void FormMetronomo::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextoDato(4, QString::number(metronomo()->ritmo()));
  if (const auto niveles = VolumenOnda::Actual().Lee()) {
    m_opciones.volumen = VolumenDeNivel(niveles->izquierdo);
    FijaVolumen();
  }
  m_notas = {294, 494, 440, 330, 262};
}

void FormMetronomo::FijaVolumen() { VolumenOnda::Actual().Fija(NivelesDeVolumen(m_opciones.volumen)); }

// The results, and the squares' colours every start gives.
void FormMetronomo::BorraResultados() {
  FormEjercicio::BorraResultados();
  for (int i = 0; i < 4; ++i) m_colFig[i + 1] = ColoresEsquinas()[i];
  m_hechas = {};
  m_ritmoEsquinas.reset();
  m_ritmoPasos.reset();
  m_resumen = {};
  m_mejor = 0;
  MuestraColores();
}

// A test that ends with its value leaves results to save.
void FormMetronomo::MarcaHecha(int prueba) {
  m_hechas[prueba] = true;
  FijaSinGrabar(true);
}

void FormMetronomo::CmdPrueba_Click() {
  m_opciones.prueba = (m_opciones.prueba + 1) % 4;
  MuestraOpciones();
  ActualizaBotones();
}

void FormMetronomo::CmdSonido_Click() {
  m_opciones.sonido = (m_opciones.sonido + 1) % 6;
  MuestraOpciones();
  ActualizaBotones();
}

void FormMetronomo::CmdMetronomo_Click() {
  metronomo()->ConmutaSinEtiqueta();
  m_cmdMetronomo->setPixmap(IconoMetronomo(metronomo()->enMarcha()));
}

void FormMetronomo::MuestraOpciones() {
  conmutadores()->FijaValorOpcion(0, m_opciones.prueba);
  conmutadores()->FijaValorOpcion(1, m_opciones.sonido);
  conmutadores()->FijaValorOpcion(2, m_opciones.puntero);
}

// The captions of the working time and the square size carry their units;
// the toolbar's tips are numbered as this program numbers them (the
// report's is 5), each the line with a blank either side.
bool FormMetronomo::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  panelDatos()->FijaCaption(1, textos().Idioma(167) + QStringLiteral(" (min)"));
  panelDatos()->FijaCaption(3, textos().Idioma(169) + QStringLiteral(" (%)"));
  constexpr std::pair<int, int> kTips[] = {{2, 66}, {3, 67}, {4, 68}, {5, 144}, {6, 70},
                                           {7, 71}, {8, 74}, {9, 75}, {10, 65}};
  for (const auto& [tip, linea] : kTips) TexCmd(tip)->setText(u' ' + textos().Idioma(linea) + u' ');
  // The metronome's tip is the program's caption.
  TexCmd(1)->setText(u' ' + tituloPrograma() + u' ');
  m_frmColor->FijaTextos(textos().Idioma(540), textos().Idioma(541));
  return true;
}

// The option row names the test type; the sound type only matters to the
// sequence game.
void FormMetronomo::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  MuestraOpciones();
  static const char* const kNombres[2][4] = {
      {"Marcar cinco pasos", "Tocar las esquinas", "Entrenar esquinas", "Repetir secuencia"},
      {"Mark 5 steps", "Touch corners", "Train corners", "Repeat sequence"}};
  const QString nombre = textos().Idioma(531 + m_opciones.prueba);
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), nombre.isEmpty() ? QString::fromUtf8(kNombres[lengua() == 0 ? 0 : 1][m_opciones.prueba])
                                                     : nombre);
  const bool secuencia = m_opciones.prueba == 3;
  if (conmutadores()->numeroOpciones() > 1) {
    conmutadores()->CeldaOpcion(1)->setVisible(secuencia);
    conmutadores()->BotonOpcion(1)->setVisible(secuencia);
  }
}

void FormMetronomo::ColocaRincon() {
  const double w = width(), h = height();
  const int lado = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)) * w / 100));
  const double borde = Rdecimal(TextoDato(2));
  m_rincon->setGeometry(static_cast<int>(RedondeaPar(w - borde * w / 100 - lado)),
                        static_cast<int>(RedondeaPar(h - borde * h / 100 - lado)), lado, lado);
  QPalette pal = m_rincon->palette();
  pal.setColor(QPalette::Window, m_colFig[3]);
  m_rincon->setPalette(pal);
  m_rincon->show();
  m_rincon->raise();
}

QString FormMetronomo::Linea(int entrada) const {
  for (const LineaGrupos& l : kLineas) {
    if (l.entrada != entrada) continue;
    const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
    if (grupos && grupos->size() >= l.linea && !(*grupos)[l.linea - 1].isEmpty()) return (*grupos)[l.linea - 1];
    return QString::fromUtf8(lengua() == 0 ? l.espanol : l.ingles);
  }
  return {};
}

}  // namespace zev

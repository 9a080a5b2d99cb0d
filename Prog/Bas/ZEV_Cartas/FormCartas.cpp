// Start-up, preferences, texts, preview and results panel of the cards game.

#include "FormCartas.h"

#include "MesaCartas.h"
#include "PanelColorCartas.h"
#include "PanelResultadosCartas.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelConmutadores.h"
#include "PanelColores.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

using cartas::kDatosCartas;

// The level toggle's picture: the level's short name over four steps,
// the steps up to it lit; the lettering in the language's own words.
QPixmap ImagenNivel(int nivel, bool ingles) {
  static const std::array<const char*, 4> espanol = {"BÁS", "NOR", "AVA", "EXP"};
  static const std::array<const char*, 4> english = {"BAS", "NOR", "ADV", "EXP"};
  QPixmap p(64, 64);
  p.fill(QColor(40, 40, 60));
  QPainter g(&p);
  for (int k = 0; k < 4; ++k) {
    const QRect escalon(6 + 13 * k, 54 - 8 * k, 11, 6 + 8 * k);
    g.fillRect(escalon, k <= nivel ? QColor(255, 220, 0) : QColor(90, 90, 110));
  }
  g.setPen(Qt::white);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(17);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 2, 64, 22), Qt::AlignCenter, QString::fromUtf8((ingles ? english : espanol)[nivel]));
  return p;
}

// The toolbar's eleven places of 0.09 of the screen's height, place k (0
// the leftmost) with its left edge at half the screen's width + (k - 6)
// places, the row 1.2 header heights down, each button 0.8 of its place
// and centred in it.
MedidasBarra MedidasBarraCartas(double anchoTwips, double altoTwips, int puestos) {
  const auto redondea = [](double x) { return static_cast<double>(static_cast<int>(RedondeaPar(x))); };
  MedidasBarra m;
  m.lado = redondea(0.09 * altoTwips);
  m.boton = redondea(0.8 * m.lado);
  m.margen = redondea((m.lado - m.boton) / 2);
  m.arriba = redondea(1.2 * redondea(0.06 * altoTwips));
  // From the right end: place puestos - 1 first.
  for (int j = 0; j < puestos; ++j) m.izquierdas.push_back(redondea(anchoTwips / 2 + (puestos - 1 - j - 6) * m.lado));
  return m;
}

DescripcionEjercicio DescripcionCartas() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Cartas");
  d.carpetaResultados = QStringLiteral("Cartas");
  d.ayuda = {QStringLiteral("ZEV_Cartas"), FormaAyuda::ConFunciones, QStringLiteral(".jpg")};
  d.lineaTitulo = 143;
  d.minimoGeneral = 143;
  d.minimoIdioma = 410;
  d.intervaloInicioMs = 50;
  // Of line 2 of Comunes, as the contrast test keeps them.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Entero32, TipoComun::Entero32};
  // The patient comes from the link file alone.
  d.idDesdePrefe = false;
  const auto& l = cartas::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},
                         {167, l[1].maximo, l[1].minimo, 1, 0},
                         {168, l[2].maximo, l[2].minimo, 1, 0},
                         {169, l[3].maximo, l[3].minimo, 1, 0}};
  d.panelDatos.campos[2].tipo = TipoDato::Entero;
  d.panelDatos.campos[3].tipo = TipoDato::Entero;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // The fifth row is the level: a press on it takes the next level.
  d.panelDatos.opciones = {47};
  d.componentes.selectorLetra = false;
  // The colour roles are the program's own ten in two modes, edited on its
  // own panel with the shell's palettes.
  d.componentes.modosColor = false;
  d.componentes.paletasSinModos = true;
  // A click on the results panel or its captions shows another card.
  d.panelResultados.pulsarMuestra = true;
  d.conmutadores.visibles = {Conmutador::Sonido};
  OpcionConmutador nivel{QStringLiteral("CmdNivel"), {}};
  for (int k = 0; k < 4; ++k)
    nivel.valores.push_back(
        ValorOpcion{QString(), QString::number(k), 146 + k, QString(), [k] { return ImagenNivel(k, false); },
                    [k] { return ImagenNivel(k, true); }});
  d.conmutadores.imagenesConmutadores[Conmutador::Sonido] = {{{}, {}, [] { return IconoAltavoz(0); }},
                                                              {{}, {}, [] { return IconoAltavoz(1); }}};
  d.conmutadores.opciones = {nivel};
  // The save question right-aligned on 32 columns; opening a file over an
  // unsaved game asks first; a file that does not read is named.
  d.preguntaGrabar.pregunta = {32, 1};
  d.busca.preguntaSinGrabar = true;
  d.busca.nombraIlegibles = true;
  // Every listed file of the patient is charted.
  d.progreso.maximoFicheros = 32767;
  // From the right end: start, help, binaural, preferences, print,
  // progress, the report (the program's own), load, save, erase, return.
  d.barra.puestos = {{Boton::Inicio, 0},   {Boton::Ayuda, 10},  {Boton::Binaural, 8},
                     {Boton::Prefe, 7},    {Boton::Imprime, 6}, {Boton::Progreso, 5},
                     {Boton::Inicio, FormCartas::kTipInforme, 0}, {Boton::Lee, 4},
                     {Boton::Graba, 3},    {Boton::Borra, 2},   {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraCartas;
  // The save, print and preferences questions centred under their
  // buttons' frames, the end dialog under the return button's.
  d.barra.preguntas.regla = ColocacionPreguntas::Regla::BajoMarcos;
  // The data panel 2.5 units in and 3.5 down, right of the sound and level
  // buttons.
  d.panelDatos.izquierdaUnidades = 2.5;
  d.panelDatos.arribaUnidades = 3.5;
  d.textosPropios = {
      {TextoPropio::Tabla::Idioma, 152, "Tiempo por jugada", "Time per play"},
      {TextoPropio::Tabla::Idioma, 167, "Tiempo de trabajo", "Working time"},
      {TextoPropio::Tabla::Idioma, 169, "Tamaño del tablero", "Board size"},
      {TextoPropio::Tabla::Idioma, 125, "Sesiones", "Sessions"},
      {TextoPropio::Tabla::Idioma, 153, "t medio", "mean t"},
  };
  return d;
}

}  // namespace

// PrefeCartas read, written and snapshotted by the shell.
class FormCartas::Prefe final
    : public FormatoPrefeFunciones<cartas::PrefeCartas, cartas::LeePrefeCartas, cartas::BytesPrefeCartas,
                                   cartas::PrefeDefecto> {
 public:
  explicit Prefe(FormCartas& form) : m_form(form) {}
  bool DiceDefecto() const override { return false; }
  void Repuesto() override { m_form.AplicaPrefe(m_form.m_repuesto); }

 protected:
  bool AplicaDe(const cartas::PrefeCartas& p) override {
    m_form.AplicaPrefe(p);
    return true;
  }
  cartas::PrefeCartas Recoge() const override { return m_form.Recoge(); }

 private:
  FormCartas& m_form;
};

FormCartas::FormCartas(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionCartas(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormCartas"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  auto panel = std::make_unique<cartas::PanelResultadosCartas>(this);
  m_panel = panel.get();
  usaPanelResultados(std::move(panel));
  m_mesa = new cartas::MesaCartas(this);
  m_mesa->hide();
  // F3 switches the board's pointer between the arrow and the board's own.
  usaCampoPuntero(m_mesa->Tablero(), cartas::PunteroTablero(), AlternaPuntero::ConFlecha);
  ConstruyeJuego();
  ConectaResultados();
  ConectaColores();
  ConectaInforme();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this](int) { LabelD4_Click(); });
}

const cartas::PrefeCartas& FormCartas::prefe() const { return m_formato->estado(); }

QString FormCartas::Texto(int linea) const { return textos().Idioma(linea); }

cartas::NombresAtributos FormCartas::Nombres() const {
  return {QString(), Texto(410), Texto(161), Texto(162), Texto(163)};
}

int FormCartas::nivel() const { return conmutadores()->valorOpcion(Nivel); }

bool FormCartas::sonidoActivo() const { return conmutadores()->valor(Conmutador::Sonido) == 1; }

cartas::ColoresTablero FormCartas::coloresTablero() const { return cartas::ColoresDeModo(m_colores, m_modo); }

void FormCartas::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormCartas::AplicaPrefe(const cartas::PrefeCartas& p) {
  PanelDatos* datos = panelDatos();
  for (int k = 0; k < kDatosCartas; ++k) datos->FijaLimites(k, p.limites[k]);
  datos->EscribeValores({p.distancia, p.minutos, p.movimiento.toDouble(), p.tamano.toDouble()});
  m_colores = p.colores;
  m_modo = p.modoColor == 2 ? 2 : 1;
  FijaOjo(p.ojo);
  FijaDistanciaTrabajo(static_cast<float>(p.distancia));
  conmutadores()->FijaValor(Conmutador::Sonido, p.sonido);
  conmutadores()->FijaValorOpcion(Nivel, p.nivel);
  AplicaColores();
}

cartas::PrefeCartas FormCartas::Recoge() const {
  cartas::PrefeCartas p = prefe();
  p.id = IDPaciente();
  const auto v = panelDatos()->LeeValores();
  if (v.size() >= kDatosCartas) {
    p.distancia = v[0];
    p.minutos = v[1];
    p.movimiento = QString::number(static_cast<int>(RedondeaPar(v[2])));
    p.tamano = QString::number(static_cast<int>(RedondeaPar(v[3])));
  }
  for (int k = 0; k < kDatosCartas; ++k) p.limites[k] = panelDatos()->limites(k);
  p.nivel = nivel();
  p.sonido = sonidoActivo() ? 1 : 0;
  p.modoColor = m_modo;
  p.ojo = codigoOjo();
  p.colores = m_colores;
  return p;
}

void FormCartas::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  // This program counts the metronome by its period, from 1 s.
  metronomo()->ConfiguraPorPeriodo(1, carpetas().Sonidos() + QStringLiteral("Metro1.wav"),
                                   carpetas().Sonidos() + QStringLiteral("Metro2.wav"));
  FijaTextosCartas();
  ActualizaBotones();
  CalculaResultados();
  DibujaMuestra();
}

bool FormCartas::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosCartas();
  return true;
}

void FormCartas::FijaTextosCartas() {
  panelDatos()->FijaCaption(1, Texto(167) + QStringLiteral(" (min)"));
  m_panel->FijaTextos(textos());
  const std::array<int, 4> lineas = {177, 179, 178, 180};
  for (int k = 0; k < 4; ++k) m_mesa->Lb(static_cast<cartas::MesaCartas::Caja>(k))->setText(Texto(lineas[k]));
  m_mesa->NoMatch()->setText(Texto(179));
  m_juego->FijaNombres(Nombres());
  FijaTextosColor();
  TexCmd(kTipInforme)->setText(u' ' + Texto(144) + u' ');
}

void FormCartas::AplicaTema() {
  FormEjercicio::AplicaTema();
  ColoreaPanelColor();
  DibujaMuestra();
}

// The level caption beside the toggle's picture and tip, in the data
// panel's level row.
void FormCartas::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  PanelDatos* datos = panelDatos();
  if (datos->filaOpcion(0) >= 0 && !textos().Idioma(47).isEmpty())
    datos->FijaCaption(datos->filaOpcion(0), Texto(47) + u' ' + Texto(146 + nivel()) + u' ');
}

void FormCartas::LabelD4_Click() {
  OcultaDeslizador();
  conmutadores()->FijaValorOpcion(Nivel, (nivel() + 1) % 4);
  ActualizaBotones();
}

void FormCartas::AplicaColores() {
  const cartas::ColoresTablero c = coloresTablero();
  auto rol = [&](int k) { return cartas::ColorDeValor(m_colores[k][m_modo == 2 ? 1 : 0]); };
  m_mesa->Colorea(c.fondo, rol(1), rol(2), rol(3));
  std::array<QColor, cartas::kRoles> roles;
  for (int k = 0; k < cartas::kRoles; ++k) roles[k] = rol(k);
  if (m_frmColor) {
    m_frmColor->MuestraColores(roles);
    FijaTextosColor();
  }
  if (PanelColores* p = panelColores()) p->DesactivaVer();
}

// The preview: under the results panel, as wide as it, one card drawn at
// random at the size of a game's card.
void FormCartas::DibujaMuestra() {
  if (!m_juego || m_juego->enJuego()) return;
  PanelResultadosEjercicio* resultados = FrmResultados();
  const int arriba = resultados->y() + resultados->height() + APixeles(120);
  const int alto = std::min(height() - arriba - APixeles(120), resultados->width());
  if (alto <= 0) return;
  m_mesa->setGeometry(resultados->x(), arriba, resultados->width(), alto);
  m_mesa->Comandos()->hide();
  m_mesa->Salida()->hide();
  m_mesa->Terminado()->hide();
  m_mesa->NO()->hide();
  m_mesa->NoMatch()->hide();
  m_mesa->Tablero()->setGeometry(0, 0, m_mesa->width(), m_mesa->width());
  m_mesa->show();
  m_mesa->raise();
  resultados->raise();
  if (Entra()) Entra()->hide();
  const cartas::ColoresTablero c = coloresTablero();
  LienzoEjercicio* tablero = m_mesa->Tablero();
  tablero->Limpia(c.fondo);
  const int h = static_cast<int>(RedondeaPar(1.5 * ATwips(height()) / 17));
  const int w = static_cast<int>(RedondeaPar(2.0 * h / 3));
  m_cartaMuestra = static_cast<int>(Int(Azar::Actual().Siguiente() * cartas::kCartas)) + 1;
  cartas::DibujaCarta(tablero->Imagen(), m_cartaMuestra, tablero->width() / 2, tablero->height() / 2, APixeles(w),
                      APixeles(h), c.figuras);
  tablero->update();
}

void FormCartas::Label3_Click(int) { DibujaMuestra(); }

void FormCartas::Tablero_Click() {
  if (!m_juego->enJuego()) DibujaMuestra();
  if (QLabel* f = Funciones()) f->hide();
  if (Entra() && Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::CalculaResultados() {
  metronomo()->Para();
  m_mesa->NoMatch()->hide();
  m_puntuacion = cartas::PuntuaJugadas(m_juego->jugadas());
  const cartas::JuegoCartas& j = *m_juego;
  if (j.numeroJugada() < 1) {
    m_panel->Borra();
  } else {
    m_juego->FijaPuntos(m_puntuacion.puntos);
    const QChar signo = SignosActuales().local;
    m_panel->Valor(0)->setText(TextoMinutosSegundos(j.tiempoTotal(), signo));
    m_panel->Valor(1)->setText(QString::number(j.triosHallados()));
    m_panel->Valor(2)->setText(QString::number(m_puntuacion.triosMal));
    m_panel->Valor(3)->setText(QString::number(j.bloqueosHallados()));
    m_panel->Valor(4)->setText(QString::number(m_puntuacion.bloqueosMal));
    m_panel->Valor(5)->setText(QString::number(m_puntuacion.puntos));
    m_panel->Valor(6)->setText(Formatea(m_puntuacion.tiempoMedio, QStringLiteral("0.00"), signo));
    m_panel->Valor(7)->setText(QString::number(j.numeroJugada()));
  }
  m_panel->PNivel()->setText(Texto(47) + u' ' + Texto(146 + nivel()) + u' ');
}

void FormCartas::BorraResultados() {
  FormEjercicio::BorraResultados();
  if (!m_juego) return;
  m_juego->BorraResultados();
  m_puntuacion = {};
  if (m_panel) CalculaResultados();
}

}  // namespace zev

// A run of the visual memory exercise: its start and checks, the question
// on the results already held for the content and test, the screens (ready
// text, presentation, cover, answers), the clicks routed to the judging,
// the end of a screen and of the run, and the results table. Every wait of
// a screen holds the program on the exposure layer: the screen is on show
// first, and a click or key made meanwhile is handled after the wait, once.

#include "FormMemoria.h"

#include "PanelResultadosMemoria.h"

#include "ItemsMemoria.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

using namespace memoria;

constexpr double kListo = 0.5;  // the ready time: the waits of a screen derive from it

int Entero(double x) { return AcotaEntero(RedondeaPar(x), -32768, 32767); }

}  // namespace

double FormMemoria::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormMemoria::CreaControlesCorrida() {
  m_frmBorra = new PanelPregunta(QStringLiteral("FrmBorra"), QStringLiteral("MensajeB"), QStringLiteral("CmdOKBorra"),
                                 QStringLiteral("CmdCancelB"), this);
  m_cmdSumaB = m_frmBorra->AnadeBoton(QStringLiteral("CmdSumaB"));
  connect(m_frmBorra, &PanelPregunta::Aceptada, this, &FormMemoria::CmdOKBorra_Click);
  connect(m_frmBorra, &PanelPregunta::Tercera, this, &FormMemoria::CmdSumaB_Click);
  connect(m_frmBorra, &PanelPregunta::Cancelada, this, &FormMemoria::CmdCancelB_Click);
  m_buscaMemo = new EtiquetaClic(Campo());
  m_buscaMemo->setObjectName(QStringLiteral("BuscaMemo"));
  // A click on the heading ends the run; it is no click on the field under it.
  m_buscaMemo->setAttribute(Qt::WA_NoMousePropagation);
  m_buscaMemo->hide();
  connect(m_buscaMemo, &EtiquetaClic::Click, this, &FormMemoria::BuscaMemo_Click);
}

EntradaMemoria& FormMemoria::Entrada() {
  return m_tabla[std::clamp(m_contenidoCorrida, 0, kContenidos - 1)][std::clamp(m_pruebaCorrida, 0, 2)];
}

// The items of a screen of the test in force, within the test's maximum.
int FormMemoria::ItemsDePrueba() const {
  const int k = Entero(Rdecimal(TextoDato(kCaracteres + m_prueba), kDecimalDoble).valor());
  return m_prueba == kParejasPrueba ? 2 * std::clamp(k, 0, kMaximoItems[2] / 2) : std::clamp(k, 0, kMaximoItems[m_prueba]);
}

// The start: the checks first, so a refused start leaves the idle screen
// as it was; with results already held for this content and test, the
// question whether to erase or add to them.
void FormMemoria::CmdInicio_Click() {
  if (m_corriendo) return;
  OcultaPaneles();
  const int n = Entero(Rdecimal(TextoDato(kDivisiones), kDecimalDoble).valor());
  if (n < 3) {
    AvisaError(Mensaje(9));
    return;
  }
  const int N = ItemsDePrueba();
  if (!CabenItems(m_prueba, N, std::min(n, 40), TotalItems(m_contenido))) {
    AvisaError(textos().Propio("Los elementos no caben en la cuadrícula, o Posición tiene menos de tres figuras",
                               "The items do not fit the grid, or Place has fewer than three figures"));
    return;
  }
  const EntradaMemoria& previa = m_tabla[m_contenido][m_prueba];
  if (previa.aciertos + previa.fallos >= 1 || previa.conResultados) {
    const QStringList lineas = {grupos().value(244), grupos().value(289), grupos().value(250), grupos().value(251)};
    m_frmBorra->Mensa()->setText(lineas.join(u'\n'));
    PintaPregunta(m_frmBorra);
    m_frmBorra->move((width() - m_frmBorra->width()) / 2, (height() - m_frmBorra->height()) / 2);
    m_frmBorra->show();
    m_frmBorra->raise();
    m_frmBorra->BotonOK()->setFocus();
    return;
  }
  EmpiezaCorrida();
}

void FormMemoria::CmdOKBorra_Click() {
  m_frmBorra->hide();
  m_tabla[m_contenido][m_prueba] = {};
  EmpiezaCorrida();
}

void FormMemoria::CmdSumaB_Click() {
  m_frmBorra->hide();
  EmpiezaCorrida();
}

void FormMemoria::CmdCancelB_Click() { m_frmBorra->hide(); }

void FormMemoria::EmpiezaCorrida() {
  m_corriendo = true;
  m_numero = 1;
  m_P = std::max(0, Entero(Rdecimal(TextoDato(kPresentaciones), kDecimalDoble).valor()));
  m_contenidoCorrida = m_contenido;
  m_pruebaCorrida = m_prueba;
  m_nivelCorrida = m_nivel;
  m_pausa = conmutador(Conmutador::Pausa) == 1;
  m_N = ItemsDePrueba();
  PreparaCuadricula();
  CreaPantalla(true);
}

QColor FormMemoria::ColorTono(Tono t) const {
  switch (t) {
    case Tono::Acierto: return m_colores.acierto;
    case Tono::Fallo: return m_colores.fallo;
    default: return ColorCaja();
  }
}

void FormMemoria::PreparaCuadricula() {
  AplicaColores();
  m_colores = EligeColoresRespuesta(ColorFondo(), ColorTexto(), ColorCaja());
  const double W = ATwips(width()), H = ATwips(height());
  const int n = std::clamp(Entero(Rdecimal(TextoDato(kDivisiones), kDecimalDoble).valor()), 3, 40);
  m_cuadricula = CalculaCuadricula(W, H, n);
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(0, 0, width(), height());
  campo->show();
  campo->raise();
  m_buscaMemo->setText(m_pruebaCorrida == kPosicion ? textos().Idioma(421) + u':' : NombrePrueba(m_pruebaCorrida));
  m_buscaMemo->adjustSize();
  m_buscaMemo->move(APixeles(m_cuadricula.x0 / 2) - m_buscaMemo->width() / 2, APixeles(m_cuadricula.y0));
  PintaTexto(m_buscaMemo, ColorTexto());
  Entra()->move(width() + 100, height() + 100);
  Entra()->show();
  Entra()->setFocus();
}

// A new screen draws its cells and items; the same one again (a repeat)
// keeps them and opens every slot again. The ready text and the blank only
// for a new screen; then the items for the presentation time; then the
// covers, and the answers are open.
void FormMemoria::CreaPantalla(bool nueva) {
  if (nueva) {
    Azar& azar = Azar::Actual();
    azar.SiembraReloj();
    m_items = SorteaPantalla(m_pruebaCorrida, m_N, m_cuadricula.n, TotalItems(m_contenidoCorrida), azar);
  }
  m_fases.Entra(Fase::Parado);
  m_vistas.assign(m_N, VistaRanura{true, false, ColorCaja(), 0});
  for (auto& o : m_objetivos) o = {false, ColorCaja()};
  m_juez.Empieza({m_pruebaCorrida, m_nivelCorrida, m_items.items, m_items.objetivos});
  m_buscaMemo->show();
  m_presentando = true;
  if (nueva) {
    for (auto& v : m_vistas) v.cubierta = false;
    m_fases.Presenta([this] { PintaPantalla(); });
    Exposicion::Espera(kListo);
    m_presentando = false;
    m_fases.Presenta([this] { PintaPantalla(); });
    Exposicion::Espera(0.6 * kListo);
  }
  m_presentando = false;
  for (auto& v : m_vistas) v = {false, true, ColorCaja(), 0};
  m_fases.Presenta([this] { PintaPantalla(); });
  Exposicion::Espera(std::max(0.0, Rdecimal(TextoDato(kTiempo), kDecimalDoble).valor()));
  for (auto& v : m_vistas) v = {true, false, ColorCaja(), 0};
  if (m_pruebaCorrida == kPosicion) m_objetivos[0].visible = true;
  const int64_t inicio = m_fases.Presenta([this] { PintaPantalla(); });
  m_inicioRespuesta = inicio / 1e9;
  Entra()->setFocus();
  m_fases.Entra(Fase::Responde);
}

void FormMemoria::Juzga(int slot) {
  const double tiempo = Segundos() - m_inicioRespuesta;
  const Veredicto v = m_juez.Evalua(slot);
  if (v.pasos.empty() && v.aciertos + v.fallos == 0) return;
  EntradaMemoria& e = Entrada();
  e.aciertos += v.aciertos;
  e.fallos += v.fallos;
  e.tiempo += tiempo * (v.aciertos + v.fallos);
  AplicaPasos(v);
  if (v.completa) FinPantalla();
}

// The steps of a verdict on the slots' views; a wrong flash is shown for
// the ready time and covered again.
void FormMemoria::AplicaPasos(const Veredicto& v) {
  for (const Paso& p : v.pasos) {
    VistaRanura* r = p.slot >= 1 && p.slot <= m_N ? &m_vistas[p.slot - 1] : nullptr;
    switch (p.tipo) {
      case Paso::Tipo::Colorea:
        if (r) *r = {false, true, ColorTono(p.tono), 0};
        break;
      case Paso::Tipo::Destella:
        if (!r) break;
        *r = {false, true, ColorTono(p.tono), 0};
        m_fases.Presenta([this] { PintaPantalla(); });
        Exposicion::Espera(kListo);
        *r = {true, false, ColorCaja(), 0};
        break;
      case Paso::Tipo::Cubre:
        if (r) *r = {true, false, ColorCaja(), 0};
        break;
      case Paso::Tipo::Marca:
        if (r) *r = {true, false, ColorTono(p.tono), p.numero};
        break;
      case Paso::Tipo::QuitaMarcas:
        for (auto& x : m_vistas) x.marca = 0;
        break;
      case Paso::Tipo::MuestraTodos:
        for (auto& x : m_vistas) x = {false, true, ColorCaja(), 0};
        break;
      case Paso::Tipo::ColoreaObjetivo:
        if (p.slot >= 1 && p.slot <= 3) m_objetivos[p.slot - 1] = {true, ColorTono(p.tono)};
        break;
      case Paso::Tipo::MuestraObjetivo:
        if (p.slot >= 1 && p.slot <= 3) m_objetivos[p.slot - 1] = {true, ColorCaja()};
        break;
    }
  }
  m_fases.Presenta([this] { PintaPantalla(); });
}

// A complete screen: with the pause on, the prompt and the wait for a
// click or key; otherwise 1.5 s on show (none for Parejas at level 0),
// then the next screen 20 ms later.
void FormMemoria::FinPantalla() {
  if (m_pausa) {
    m_fases.Entra(Fase::Continua);
    m_fases.Presenta([this] { PintaPantalla(); });
    return;
  }
  if (!(m_pruebaCorrida == kParejasPrueba && m_nivelCorrida == 0)) Exposicion::Espera(3 * kListo);
  m_fases.Programa(Fase::Avanza, 20);
}

void FormMemoria::RelojEspera_Timer() {
  if (!m_corriendo) return;
  if (fase() == Fase::Continua) return;
  AvanzaPantalla();
}

void FormMemoria::AvanzaPantalla() {
  if (!m_corriendo) return;
  m_fases.Entra(Fase::Parado);
  ++m_numero;
  ++Entrada().pantallas;
  if (m_P != 0 && m_numero > m_P) {
    TerminaCorrida(true);
    return;
  }
  CreaPantalla(true);
}

void FormMemoria::TerminaCorrida(bool sinGrabar) {
  m_fases.Para();
  Campo()->hide();
  m_buscaMemo->hide();
  if (sinGrabar) FijaSinGrabar(true);
  CalculaResultados();
}

void FormMemoria::Campo_MouseDown(int boton, double x, double y) {
  if (!m_corriendo) {
    if (boton == Qt::RightButton) DibujaMuestra();
    return;
  }
  if (fase() == Fase::Parado) return;
  if (m_cuadricula.EnRepite(x, y)) {
    ++Entrada().repeticiones;
    CreaPantalla(false);
    return;
  }
  if (m_cuadricula.EnFin(x, y)) {
    TerminaCorrida(true);
    return;
  }
  if (fase() == Fase::Continua) {
    AvanzaPantalla();
    return;
  }
  if (fase() != Fase::Responde) return;
  const auto celda = m_cuadricula.CeldaEn(x, y);
  if (!celda) return;
  int slot = 0;
  for (int i = 1; i <= m_N; ++i)
    if (m_items.celdas[i - 1] == *celda && m_juez.activa(i)) slot = i;
  if (slot > 0) Juzga(slot);
  Entra()->setFocus();
}

void FormMemoria::BuscaMemo_Click() {
  if (m_corriendo) TerminaCorrida(false);
}

void FormMemoria::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (!m_corriendo) return;
  if (tragada) *tragada = true;
  if (keyAscii == 27) {
    TerminaCorrida(true);
    return;
  }
  if (fase() == Fase::Continua && (keyAscii == 32 || keyAscii == 13)) {
    AvanzaPantalla();
    return;
  }
  if (keyAscii == 32 && fase() == Fase::Responde) {
    ++Entrada().repeticiones;
    CreaPantalla(false);
  }
}

void FormMemoria::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_tabla = {};
  CalculaResultados();
}

// The end of a run, and after a results file or a content change: the
// rows of the three tests for the content in force and the summary lines.
void FormMemoria::CalculaResultados() {
  metronomo()->Para();
  m_fases.Para();
  Campo()->hide();
  m_corriendo = false;
  std::array<FilaMemoria, 3> filas;
  FijaResumen(ComponeResumen(m_tabla, m_contenido, m_nivel, filas));
  for (int p = 0; p < 3; ++p) {
    m_panel->SNivel(p)->setText(filas[p].nivel);
    for (int k = 0; k < 5; ++k) m_panel->Resul(5 * p + k)->setText(filas[p].celdas[k]);
  }
  m_panel->LabelR(5)->setText(textos().Idioma(94) + QStringLiteral(" (") + NombreContenido(m_contenido) + u')');
  DibujaMuestra();
}

}  // namespace zev

// The tangram's working period: the preview, the sequence of figures, the
// board's pick, drag, turn and snap, the solution check by pixels, the
// board-game "OK", the shown solution, and leaving play.

#include "FormTangram.h"

#include "BibliotecaTangram.h"
#include "DibujoTangram.h"
#include "DisenosTangram.h"
#include "MarcasFiguras.h"
#include "MesaTangram.h"
#include "PanelEsquema.h"
#include "TextosTangram.h"

#include "CajaEntrada.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PaginaInforme.h"
#include "PaletaTema.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

namespace zev {

using namespace tangram;

QString FormTangram::TextoTiempo(double segundos) {
  const int m = Redondea(segundos) / 60;
  const int s = Redondea(segundos - 60.0 * m);
  return QString::number(m) + QLatin1Char(':') + QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
}

// Seconds from an arbitrary origin, so only differences between two calls mean anything. A clock
// set in m_ahora replaces the monotonic one, which CreaJuego starts.
double FormTangram::Ahora() const { return m_ahora ? m_ahora() : m_monotono.elapsed() / 1000.0; }

// Built afresh at each call, so a colour change shows at the next redraw. Picking a piece and
// checking the solution both compare board pixels with these values, so what is drawn and what is
// tested must come from the same set.
ColoresTablero FormTangram::coloresTablero() const {
  ColoresTablero c;
  if (const ModosColor* m = modosColor()) {
    c.fondo = m->ColorRol(0);
    c.piezas = m->ColorRol(1);
    c.punto = m->ColorRol(2);
    c.modelo = m->ColorRol(3);
  }
  c.borde = colorBorde(modoColor());
  return c;
}

void FormTangram::CreaJuego() {
  m_monotono.start();
  m_tablero = new TableroPixel(this);
  m_tablero->setObjectName(QStringLiteral("Tablero"));
  m_tablero->setCursor(QCursor(ImagenPuntero(), 0, 0));
  m_tablero->hide();
  m_mesa = std::make_unique<MesaTangram>(m_tablero);
  m_nuevoModelo = new QTimer(this);
  m_nuevoModelo->setSingleShot(true);
  // The short wait lets the click handler that started it return before the figure is loaded.
  // Starting the timer again while it runs restarts it, so two quick presses give one new figure.
  m_nuevoModelo->setInterval(20);
  connect(m_nuevoModelo, &QTimer::timeout, this, [this] { NuevoModelo_Timer(); });
  m_relojTerminado = new QTimer(this);
  m_relojTerminado->setSingleShot(true);
  m_relojTerminado->setInterval(2000);
  connect(m_relojTerminado, &QTimer::timeout, this, [this] { RelojTerminado_Timer(); });
  connect(m_tablero, &TableroPixel::Pulsa, this, [this](int b, int, double x, double y) { Tablero_MouseDown(b, x, y); });
  connect(m_tablero, &TableroPixel::Mueve, this, [this](int, int, double x, double y) { Tablero_MouseMove(x, y); });
  connect(m_tablero, &TableroPixel::Suelta, this, [this](int, int, double, double) { Tablero_MouseUp(); });
  MesaTangram& m = *m_mesa;
  // "Solución" and the others on the box and on its caption alike.
  const std::array<void (FormTangram::*)(), 4> cajas = {&FormTangram::CmdSolucion_Click, &FormTangram::LbNuevo_Click,
                                                        &FormTangram::CmdTermina_Click, &FormTangram::LbCorrecto_Click};
  // The handlers are taken by the same index as Cmd and Lb, so their order in the array has to
  // follow MesaTangram's numbering. The caption of Termina is left out because it has a handler of
  // its own, connected after the loop.
  for (int k = 0; k < 4; ++k) {
    connect(m.Cmd[k], &EtiquetaClic::Click, this, cajas[k]);
    if (k != MesaTangram::Termina) connect(m.Lb[k], &EtiquetaClic::Click, this, cajas[k]);
  }
  connect(m.Lb[MesaTangram::Termina], &EtiquetaClic::Click, this, &FormTangram::LbTermina_Click);
  const std::array<void (FormTangram::*)(), 4> imagenes = {&FormTangram::CmdGiroI_Click, &FormTangram::CmdGiroD_Click,
                                                           &FormTangram::CmdFlipV_Click, &FormTangram::CmdFlipH_Click};
  for (int k = 0; k < 4; ++k) connect(m.Imagenes[k], &EtiquetaClic::Click, this, imagenes[k]);
}

void FormTangram::FijaTextosJuego() {
  // The texts may be set before CreaJuego has made the table; there is nothing to fill in until
  // then.
  if (!m_mesa) return;
  m_mesa->Label5[3]->setText(Texto(140));
  m_mesa->Lb[MesaTangram::Termina]->setText(Texto(75));
  m_mesa->Lb[MesaTangram::Nuevo]->setText(Texto(435));
  m_mesa->Lb[MesaTangram::Solucion]->setText(Texto(180));
}

// The file is looked up in the sounds folder first, and the name goes through as written when the
// lookup finds nothing. CmdInicio_Click copies the sound option into m_sonido, so it is that copy,
// not the switch itself, that decides here.
void FormTangram::Suena(const char* onda) const {
  if (!m_sonido) return;
  const QString carpeta = carpetas().Sonidos();
  const QString nombre = QLatin1String(onda);
  const auto hallado = BuscaNombre(carpeta, nombre);
  Sonido::Actual().ReproduceOnda(carpeta + hallado.value_or(nombre), ModoOnda::Asincrono);
}

// Groups count from 1 and the list of names from 0. A group outside the list yields an empty name
// through value(), not an error.
void FormTangram::CaptionFamilia() {
  if (!m_mesa) return;
  const int g = m_ajustes.grupo;
  m_mesa->Familia->setText(m_nombresGrupos.value(g - 1) + QLatin1Char(' ') + QString::number(m_ajustes.figura));
}

void FormTangram::CalculaMedidasPiezas() {
  // The namespace is needed: the bare name would find this method itself. The measures depend on
  // the size, circle and zone settings, so they are worked out again before drawing once one of
  // these may have changed.
  m_medidas = tangram::CalculaMedidasPiezas(m_ajustes.tamano, m_ajustes.circulo, m_ajustes.zona);
}

// The current figure into memory; a missing or damaged file gives the
// square, keeping the previous solution.
void FormTangram::LeeFigura() {
  if (!m_tablero) return;
  // References, so a group or figure out of range is corrected in the settings too and the
  // caption, the records and the next step agree with what was loaded. An empty group ends up at
  // figure 1, which then depends on the file reading below.
  int& g = m_ajustes.grupo;
  int& f = m_ajustes.figura;
  if (g < 1 || g > kGrupos) g = 1;
  if (f < 1 || f > m_figuras[g - 1]) f = 1;
  const std::optional<FicheroFigura> leida = LeeFiguraInstalada(carpetas().programa, g, f);
  m_figura.fichero = leida ? *leida : CuadradoDefecto(m_figura.fichero, m_tablero->Ancho(), m_tablero->Alto(), m_ajustes.tamano);
  // No piece of the new figure has snapped yet; marks left from the last one would let
  // CompruebaSolucion pass its first test too early.
  for (int k = 1; k <= kPiezas; ++k) m_piezas[k].colocada = false;
  CaptionFamilia();
  m_tablero->Borra(coloresTablero().fondo);
  m_figura.cargada = true;
  // The centring depends on m_enMuestra and on the board's present size, so both must be settled
  // before this method is called.
  CentraFigura(m_figura, m_tablero->Ancho(), m_tablero->Alto(), m_ajustes.tamano, m_enMuestra);
}

// The pieces get their own colours, derived from the one piece colour, because Tablero_MouseDown
// finds the piece under the pointer by its pixel's colour. It then lays them out at their start
// places and drops the current pick.
void FormTangram::PreparaColoresPiezas() {
  const auto colores = ColoresPiezas(coloresTablero().piezas);
  for (int k = 1; k <= kPiezas; ++k) m_piezas[k].color = colores[k];
  ColocaInicio(m_piezas, m_tablero->Ancho(), m_tablero->Alto(), [this](int n) {
    // The upper bound of bounded() is exclusive, hence n + 1: for n = 6 the draw is from 1 to 6. A
    // source set in m_azar takes its place and has to keep to the same range.
    return m_azar ? m_azar(n) : static_cast<int>(QRandomGenerator::global()->bounded(1, n + 1));
  });
  RedibujaTablero();
  m_arrastrando = false;
  m_actual = 0;
}

void FormTangram::RedibujaTablero() {
  tangram::RedibujaTablero(*m_tablero, m_figura, m_piezas, m_medidas, coloresTablero(), {true, centro() == 1, false});
}

// The finished figure in one colour: the pieces in the plain look, without
// the model.
void FormTangram::DibujaLlano() {
  const ColoresTablero c = coloresTablero();
  m_tablero->Borra(c.fondo);
  for (int k = 1; k <= kPiezas; ++k) DibujaPieza(*m_tablero, k, m_piezas[k], m_medidas, c, {false, false, false});
  m_tablero->Refresca();
  // Freezes the board: picking, dragging, turning and checking stop until NuevoModelo_Timer lays
  // out the next figure.
  m_congelado = true;
}

void FormTangram::ActualizaMarcador() {
  m_mesa->Label5[0]->setText(QStringLiteral("%1 / %2").arg(m_registro.resueltas).arg(m_registro.presentadas));
  // The mean covers solved figures only, and zero solved shows 0:00 without dividing. Two solved
  // out of five in 90 s altogether read "2 / 5" and "0:45".
  m_mesa->Label5[2]->setText(TextoTiempo(m_registro.resueltas > 0 ? m_registro.suma / m_registro.resueltas : 0));
}

void FormTangram::CmdInicio_Click() {
  // Play starts only from the preview, so a second press during a period changes nothing.
  if (!m_tablero || !m_enMuestra) return;
  OcultaPaneles();
  if (m_pizarra) m_pizarra->hide();
  m_mesa->Terminado->hide();
  m_enMuestra = false;
  m_terminando = false;
  FijaSinGrabar(true);
  AplicaColores();
  // The board takes the whole form before its width and height are read below; the exit corner and
  // the places of the boxes are derived from them.
  m_tablero->setGeometry(0, 0, width(), height());
  m_tablero->show();
  m_tablero->raise();
  const double W = m_tablero->Ancho(), H = m_tablero->Alto();
  MesaTangram& m = *m_mesa;
  const bool juegoMesa = mesa() == 1;
  for (QWidget* w : {static_cast<QWidget*>(m.Cmd[MesaTangram::Correcto]), static_cast<QWidget*>(m.ShC[MesaTangram::Correcto])})
    w->setVisible(juegoMesa);
  m_okActivo = true;
  m.Lb[MesaTangram::Correcto]->setEnabled(true);
  m_sonido = conmutadores()->valorOpcion(Sonido) == 1;
  const ColoresTablero c = coloresTablero();
  // The key box just past the board's corner, in the background colour
  // both ways: it takes the keys unseen.
  if (CajaEntrada* entra = Entra()) {
    QPalette paleta = entra->palette();
    for (const QPalette::ColorRole rol : {QPalette::Text, QPalette::Base, QPalette::WindowText, QPalette::Window})
      paleta.setColor(rol, c.fondo);
    entra->setPalette(paleta);
    entra->move(m_tablero->width(), m_tablero->height());
    entra->show();
    entra->raise();
  }
  // The metronome's rate in the board's bottom right corner, in the
  // model's colour on the background.
  if (QLabel* hercios = Hercios()) {
    PintaColores(hercios, c.modelo, c.fondo);
    ColocaHerciosEnEsquina();
    hercios->raise();
  }
  m.Colorea(c.fondo, c.modelo, c.punto);
  m.Salida->show();
  m.Comandos->show();
  m.Terminado->move((m_tablero->width() - m.Terminado->width()) / 2, (m_tablero->height() - m.Terminado->height()) / 2);
  m.Label5[1]->setText(QStringLiteral("0"));
  ActualizaMarcador();
  // The top left tenth of the board in both directions; a press inside it leaves play.
  m_esquina = {Redondea(0.1 * W), Redondea(0.1 * H)};
  m.Salida->move(m.Salida->width() / 6, APixeles(0.1 * H));
  m.Comandos->move(m.Salida->x(), m.Salida->y() + static_cast<int>(1.2 * m.Salida->height()));
  m.Salida->raise();
  m.Comandos->raise();
  CaptionFamilia();
  // The figure's clock is set here as a first value and again by NuevoModelo_Timer once the figure
  // is on the board.
  m_inicioPeriodo = m_relojFigura = Ahora();
  m_periodoAbierto = true;
  Suena("utopiaas.wav");
  if (CajaEntrada* entra = Entra()) entra->setFocus();
  // The sequence's first step lands on the chosen figure.
  m_ajustes.figura -= 1;
  // With figure 5 chosen the setting now holds 4, and SiguienteFigura steps it back to 5; figure 1
  // goes through 0 in the same way. In selection mode the first mark replaces both numbers, so the
  // subtraction has no effect.
  m_nuevoModelo->start();
}

// The next figure in flat order, past empty groups; false when no group
// holds any.
bool FormTangram::SiguienteFigura() {
  int g = std::clamp(m_ajustes.grupo, 1, kGrupos);
  int f = m_ajustes.figura + 1;
  // One turn more than there are groups: the starting group is tried from the next figure on, then
  // the others, and at last the starting group again from figure 1. With 3, 0 and 2 figures in the
  // first three groups, figure 3 of group 1 is followed by figure 1 of group 3.
  for (int vuelta = 0; vuelta <= kGrupos; ++vuelta) {
    if (f <= m_figuras[g - 1]) {
      m_ajustes.grupo = g;
      m_ajustes.figura = std::max(1, f);
      return true;
    }
    g = g % kGrupos + 1;
    f = 1;
  }
  m_ajustes.grupo = std::clamp(m_ajustes.grupo, 1, kGrupos);
  m_ajustes.figura = 1;
  return false;
}

void FormTangram::NuevoModelo_Timer() {
  m_nuevoModelo->stop();
  // The period may have ended or been left during the timer's wait; a figure must not then be laid
  // over the preview or the closing notice.
  if (m_enMuestra || m_terminando) return;
  if (modoSeleccion()) {
    // Only the marked figures, in library order, each mark cleared as its
    // figure is taken; no working time is kept.
    const auto i = m_marcas->Primera();
    if (!i) {
      FinPeriodo(4);
      return;
    }
    const auto [g, f] = m_marcas->FiguraDe(*i);
    m_ajustes.grupo = g;
    m_ajustes.figura = f;
    // The mark is held both in the list and on the scheme panel, and the two are cleared together
    // so that they keep showing the same selection.
    m_marcas->Fija(*i, false);
    m_esquema->FijaMarca(*i, false);
    m_registro.presentadas += 1;
  } else {
    // Zero minutes means no limit. The limit is tested only when a new figure is asked for, so the
    // one in hand is not cut short: with a limit of 10, a figure begun at 9:50 may be finished at
    // 12:00, and the next request ends the period.
    if (m_ajustes.minutos != 0 && (Ahora() - m_inicioPeriodo) / 60 > m_ajustes.minutos) {
      FinPeriodo(5);
      return;
    }
    m_registro.presentadas += 1;
    SiguienteFigura();
  }
  EscribeFiguraEnDatos(m_ajustes.grupo, m_ajustes.figura);
  FijaCaptionsDatos();
  ActualizaMarcador();
  // The order matters: the measures come first, then the figure is read and centred, then its
  // model lines are computed from it, and only then are the pieces laid out and the whole drawn.
  CalculaMedidasPiezas();
  LeeFigura();
  CalculaRectasModelo(m_figura);
  PreparaColoresPiezas();
  m_congelado = false;
  m_figuraAnotada = false;
  // Taken after loading and drawing, so that work is not counted in the player's time.
  m_relojFigura = Ahora();
}

// Message 4 is the end of the marked figures; another value shows the text for the end of the
// time. The notice stays for the two seconds of m_relojTerminado, and m_terminando holds off the
// board and its commands meanwhile.
void FormTangram::FinPeriodo(int mensaje) {
  m_mesa->Letrero->setText(mensaje == 4 ? Texto(542) : Texto(143));
  m_marcas->seleccion = false;
  m_tablero->Borra(coloresTablero().fondo);
  m_tablero->Refresca();
  m_mesa->Terminado->show();
  m_mesa->Terminado->raise();
  if (m_periodoAbierto) m_registro.total += Ahora() - m_inicioPeriodo;
  // Closing the period here keeps SalDeJuego from adding the same time to the total again.
  m_periodoAbierto = false;
  m_terminando = true;
  m_relojTerminado->start();
}

void FormTangram::RelojTerminado_Timer() {
  m_relojTerminado->stop();
  m_mesa->Terminado->hide();
  m_tablero->hide();
  m_enMuestra = true;
  m_terminando = false;
  MuestraResultados();
}

// A solved figure is kept with a positive time. The list gains an entry at each call, while the
// table by group and figure holds just the latest time, so a repeated figure replaces its earlier
// one there. m_figuraAnotada then bars a second entry until the next figure.
void FormTangram::AnotaResuelta() {
  const double t = Ahora() - m_relojFigura;
  m_registro.lista.push_back({m_ajustes.grupo, m_ajustes.figura, t});
  m_registro.resueltas += 1;
  m_registro.suma += t;
  m_registro.tiempos[{m_ajustes.grupo, m_ajustes.figura}] = t;
  m_ultimaFigura = t;
  m_figuraAnotada = true;
  ActualizaMarcador();
  m_mesa->Label5[1]->setText(QStringLiteral("t = ") + TextoTiempo(t));
  m_mesa->Salida->show();
  Suena("Claj.wav");
}

void FormTangram::CompruebaSolucion() {
  if (m_congelado || m_figuraAnotada) return;
  // The cheap test goes first: until the seven pieces have snapped, the pixels are not searched.
  for (int k = 1; k <= kPiezas; ++k)
    if (!m_piezas[k].colocada) return;
  // The model is drawn in its own colour, and a remaining patch of it means that part of the
  // figure is uncovered. The test looks at the board and not at the stored places, so another
  // arrangement that covers the figure is accepted too.
  if (QuedaModelo(*m_tablero, m_figura, m_medidas.paso, coloresTablero().modelo)) return;
  AnotaResuelta();
  DibujaLlano();
}

// For play with real pieces on a table: the player's word counts as solved, without the pixel
// test, and the stored solution is then shown for comparison. The button stays off until
// LbNuevo_Click turns it on again.
void FormTangram::LbCorrecto_Click() {
  if (m_enMuestra || m_terminando || mesa() != 1 || !m_okActivo || m_figuraAnotada) return;
  AnotaResuelta();
  m_okActivo = false;
  m_mesa->Lb[MesaTangram::Correcto]->setEnabled(false);
  MuestraSolucion();
}

void FormTangram::CmdSolucion_Click() {
  if (m_enMuestra || m_terminando || m_figuraAnotada) return;
  const double t = Ahora() - m_relojFigura;
  // The minus sign marks a solution that was shown, not found: asking after 42 s stores -42. The
  // solved count and the sum of times stay as they were, so the mean is not affected.
  m_registro.lista.push_back({m_ajustes.grupo, m_ajustes.figura, -t});
  m_registro.tiempos[{m_ajustes.grupo, m_ajustes.figura}] = -t;
  m_ultimaFigura = t;
  m_figuraAnotada = true;
  ActualizaMarcador();
  MuestraSolucion();
}

// Each piece from its start place to its solution in ten steps, then the
// figure in the plain look.
void FormTangram::MuestraSolucion() {
  // The pieces go back to their start places first, wherever the player left them, so that the
  // paths begin from the laid-out board.
  for (int k = 1; k <= kPiezas; ++k) {
    m_piezas[k].centro = m_piezas[k].centroInicio;
    m_piezas[k].codigo = m_piezas[k].codigoInicio;
  }
  for (int k = 1; k <= kPiezas; ++k) {
    RedibujaTablero();
    PiezaTangram& p = m_piezas[k];
    // The piece takes its final turn before it moves, so the ten steps only slide it.
    p.codigo = m_figura.fichero.codigos[k];
    const QPointF inicio = p.centro, destino = m_figura.solucion[k];
    const QPointF paso = (destino - inicio) / 10.0;
    QPointF c = inicio;
    for (int i = 0; i < 10; ++i) {
      RedibujaTablero();
      // The running position keeps its fractions and only the drawn centre is rounded. Over a
      // distance of 1005 the step is 100.5, and the tenth lands on 1005 instead of gathering
      // rounding errors.
      c += paso;
      p.centro = {Redondea(c.x()), Redondea(c.y())};
    }
    RedibujaTablero();
    p.centro = m_figura.solucion[k];
  }
  DibujaLlano();
}

// A figure passed over without solving it or asking for its solution gets no entry in the list; it
// shows only in the count of those presented.
void FormTangram::LbNuevo_Click() {
  if (m_enMuestra || m_terminando) return;
  m_nuevoModelo->start();
  m_okActivo = true;
  m_mesa->Lb[MesaTangram::Correcto]->setEnabled(true);
}

void FormTangram::CmdTermina_Click() {
  if (m_enMuestra || m_terminando) return;
  m_tablero->hide();
  SalDeJuego();
}

void FormTangram::LbTermina_Click() {
  if (m_enMuestra || m_terminando) return;
  CmdTermina_Click();
  m_enMuestra = true;
  LeeFigura();
  DibujaMuestra();
  m_relojTerminado->stop();
}

// The common way out of play. It closes the working time and stops a figure still waiting on the
// timer. m_enMuestra has to be true before LeeFigura, which centres by it, and before
// DibujaMuestra, which returns at once without it.
void FormTangram::SalDeJuego() {
  if (m_periodoAbierto) m_registro.total += Ahora() - m_inicioPeriodo;
  m_periodoAbierto = false;
  m_nuevoModelo->stop();
  m_marcas->seleccion = false;
  MuestraResultados();
  m_enMuestra = true;
  m_arrastrando = false;
  m_tablero->hide();
  m_mesa->Salida->hide();
  m_mesa->Comandos->hide();
  m_mesa->Terminado->hide();
  CalculaMedidasPiezas();
  LeeFigura();
  CalculaRectasModelo(m_figura);
  DibujaMuestra();
}

// Escape (27) leaves play. The key is reported as swallowed even in the preview, where it does
// nothing more; the caller may pass a null pointer if it does not need to know.
void FormTangram::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (keyAscii != 27) return;
  if (tragada) *tragada = true;
  if (m_enMuestra || m_terminando) return;
  SalDeJuego();
  LeeFigura();
  DibujaMuestra();
}

void FormTangram::DibujaMuestra() {
  if (!m_tablero || cargando() || !m_enMuestra || !m_figura.cargada) return;
  AplicaColores();
  CalculaMedidasPiezas();
  const ColoresTablero c = coloresTablero();
  // Beside the colour panel, under the results panel.
  double izquierda = 240, arriba = 240;
  if (ModosColor* m = modosColor(); m && m->FrmColor()) izquierda = ATwips(m->FrmColor()->geometry().right() + 1) + 120;
  if (FrmResultados()) arriba = ATwips(FrmResultados()->geometry().bottom() + 1) + 120;
  const double anchoForm = ATwips(width()), altoForm = ATwips(height());
  double alto = altoForm - arriba - 120;
  double ancho = AnchoPantallaTwips() - izquierda - 120;
  // Too wide for the form, the board is cut to the room left and its height follows the form's
  // proportions, as the playing board has them. On a form of 12000 by 9000 with the left edge at
  // 3000, the width is 8760 and the height 6570.
  if (izquierda + ancho > anchoForm) {
    ancho = anchoForm - izquierda - 240;
    alto = ancho * altoForm / std::max(1.0, anchoForm);
  }
  // On a screen so small that the panels' row leaves no room beside the
  // colour panel, the board takes the width under the panels.
  if (ancho < anchoForm / 4 || alto < 1500) {
    izquierda = 240;
    ancho = anchoForm - izquierda - 240;
    alto = altoForm - arriba - 120;
  }
  ColocaTwips(m_tablero, izquierda, arriba, std::max(15.0, ancho), std::max(15.0, alto));
  m_tablero->show();
  CaptionFamilia();
  m_mesa->Salida->hide();
  m_mesa->Comandos->hide();
  // In selection mode the preview shows the first marked figure.
  if (modoSeleccion()) {
    const int g = m_ajustes.grupo, f = m_ajustes.figura;
    // The figure is read again only when the first mark differs from the one already loaded.
    if (TomaPrimeraMarcada() && (g != m_ajustes.grupo || f != m_ajustes.figura)) {
      LeeDatos();
      LeeFigura();
      CalculaRectasModelo(m_figura);
    }
  }
  // The board has just changed size, so the centring made when the figure was read no longer fits.
  CentraFigura(m_figura, m_tablero->Ancho(), m_tablero->Alto(), m_ajustes.tamano, true);
  m_tablero->Borra(c.fondo);
  DibujaModelo(*m_tablero, m_figura, c);
  // The lines option: the pieces where they were last left, in their
  // colours (none before the first figure has been laid out).
  if (lineas() == 1)
    for (int k = 1; k <= kPiezas; ++k)
      if (m_piezas[k].color.isValid()) DibujaPieza(*m_tablero, k, m_piezas[k], m_medidas, c, {true, centro() == 1, false});
  // The sample piece: the square, the parallelogram, a large, the medium
  // or a small triangle.
  static constexpr std::array<int, 6> kPieza = {0, 1, 2, 4, 5, 6};
  // Kept from 1 to 5 so that the index stays inside kPieza, whose entry 0 merely lets the samples
  // count from 1.
  const int n = std::clamp(m_piezaMuestra, 1, 5);
  PiezaTangram muestra;
  muestra.codigo = n <= 2 ? 2 : 7;
  muestra.centro = n == 2 ? QPoint(600, 1100) : QPoint(600, 600);
  muestra.color = c.piezas;
  DibujaPieza(*m_tablero, kPieza[n], muestra, m_medidas, c, {true, centro() == 1, true});
  m_tablero->Refresca();
}

// ---- the board ----

void FormTangram::Gira(int k, int paso) {
  // Zero is a normal value here: it arrives when a press on a dot matches no piece's centre.
  if (k < 1 || k > kPiezas) return;
  m_piezas[k].codigo = GiraCodigo(m_piezas[k].codigo, paso);
  RedibujaTablero();
}

// The colour of the pixel under the pointer tells what was pressed, so overlapping pieces give the
// one drawn on top. In the preview a press steps the sample piece; in play it leaves by the
// corner, turns a piece or begins a drag.
void FormTangram::Tablero_MouseDown(int boton, double x, double y) {
  if (m_terminando) return;
  const ColoresTablero c = coloresTablero();
  const QColor bajo = m_tablero->ColorEn(x, y);
  const auto es = [&](const QColor& color) { return bajo.isValid() && bajo.rgb() == color.rgb(); };
  if (m_enMuestra) {
    if (es(c.punto) || es(c.piezas)) {
      m_piezaMuestra = m_piezaMuestra % 5 + 1;
      DibujaMuestra();
    }
    return;
  }
  // Tested before the frozen state, so the corner still works once a figure is finished.
  if (x < m_esquina.x() && y < m_esquina.y()) {
    SalDeJuego();
    LeeFigura();
    DibujaMuestra();
    return;
  }
  if (m_congelado) return;
  m_arrastrando = false;
  const auto piezaDeColor = [&]() {
    for (int k = 1; k <= kPiezas; ++k)
      if (es(m_piezas[k].color)) return k;
    return 0;
  };
  const int paso = boton == 1 ? 1 : -1;
  if (centro() == 1) {
    if (!es(c.punto)) {
      const int k = piezaDeColor();
      if (k == 0) return;
      m_actual = k;
      // The grip is the distance from the piece's centre to the pointer, and it keeps the piece
      // from jumping to the pointer. Pressed at (650, 580) with the centre at (600, 600) it is
      // (50, -20); moving to (700, 700) puts the centre at (650, 720).
      m_agarre = {Redondea(x) - m_piezas[k].centro.x(), Redondea(y) - m_piezas[k].centro.y()};
      m_arrastrando = true;
      return;
    }
    m_actual = 0;
    // The dots share one colour, so the piece is found by position: within 100 units of its centre
    // both ways, the lowest number winning where two qualify.
    for (int k = 1; k <= kPiezas; ++k)
      if (std::abs(x - m_piezas[k].centro.x()) < 100 && std::abs(y - m_piezas[k].centro.y()) < 100) {
        m_actual = k;
        break;
      }
    if (m_actual != 0) m_piezas[m_actual].colocada = false;
    Gira(m_actual, paso);
    return;
  }
  const int k = piezaDeColor();
  if (k == 0) return;
  m_actual = k;
  m_agarre = {Redondea(x) - m_piezas[k].centro.x(), Redondea(y) - m_piezas[k].centro.y()};
  // Without centre dots the distance decides: outside the piece's zone radius a press turns it,
  // inside it starts a drag. With a radius of 300, a grip of (300, 400) is 500 away and turns.
  if (std::hypot(m_agarre.x(), m_agarre.y()) > m_medidas.radioZona[k]) Gira(k, paso);
  else m_arrastrando = true;
}

void FormTangram::Tablero_MouseMove(double x, double y) {
  if (!m_arrastrando || m_congelado || m_enMuestra || m_actual == 0) return;
  m_piezas[m_actual].centro = {Redondea(x - m_agarre.x()), Redondea(y - m_agarre.y())};
  RedibujaTablero();
}

// A turn ends here as well as a drag, so a turned piece can snap too. The piece is brought inside
// the board before the snap is sought, and the check follows the snap because it needs the placed
// marks. m_actual stays set, which lets the turn and mirror buttons act on the last piece touched.
void FormTangram::Tablero_MouseUp() {
  if (m_enMuestra || m_terminando || m_congelado) return;
  m_arrastrando = false;
  MantieneEnTablero();
  if (m_actual != 0) Encaja();
  CompruebaSolucion();
}

// Every vertex back inside the board, the piece moved so that the vertex
// lies on the edge it crossed.
void FormTangram::MantieneEnTablero() {
  const int W = Redondea(m_tablero->Ancho()), H = Redondea(m_tablero->Alto());
  for (int k = 1; k <= kPiezas; ++k) {
    PiezaTangram& p = m_piezas[k];
    for (size_t i = 0; i < p.vertices.size(); ++i) {
      // Read anew for each vertex, after the redraw that follows a shift, so that two corners over
      // the same edge are not both pushed back. On a board 9000 wide, a vertex at 9040 moves the
      // piece by -40.
      const QPoint v = p.vertices[i];
      QPoint cambio;
      if (v.x() < 0) cambio.rx() = -v.x();
      else if (v.x() > W) cambio.rx() = W - v.x();
      if (v.y() < 0) cambio.ry() = -v.y();
      else if (v.y() > H) cambio.ry() = H - v.y();
      if (cambio.isNull()) continue;
      p.centro += cambio;
      RedibujaTablero();
    }
  }
}

void FormTangram::Encaja() {
  PiezaTangram& p = m_piezas[m_actual];
  // Only as many screen points as the file has outline points are taken as targets, and the
  // smaller count keeps the range inside the vector.
  std::vector<QPoint> contorno(m_figura.pantalla.begin(),
                               m_figura.pantalla.begin() +
                                   std::min(m_figura.pantalla.size(), m_figura.fichero.puntos.size()));
  std::vector<std::vector<QPoint>> colocadas;
  for (int k = 1; k <= kPiezas; ++k)
    if (k != m_actual && m_piezas[k].colocada) colocadas.push_back(m_piezas[k].vertices);
  // Corners are tried first, against the outline and the pieces already placed; edges serve only
  // when no corner fits. With neither, the piece stays where it was dropped.
  std::optional<QPoint> cambio = EncajeVertices(p.vertices, contorno, colocadas);
  if (!cambio) cambio = EncajeAristas(p.vertices, m_figura.aristas);
  if (!cambio) return;
  p.centro += *cambio;
  p.colocada = true;
  Suena("Crujido.wav");
  RedibujaTablero();
}

void FormTangram::CmdGiroD_Click() {
  if (m_enMuestra || m_congelado || m_actual == 0) return;
  Gira(m_actual, -1);
}

void FormTangram::CmdGiroI_Click() {
  if (m_enMuestra || m_congelado || m_actual == 0) return;
  Gira(m_actual, 1);
}

void FormTangram::CmdFlipV_Click() {
  // Piece 1 is the square, which looks the same in a mirror, so it is left out here and in
  // CmdFlipH_Click.
  if (m_enMuestra || m_congelado || m_actual == 0 || m_actual == 1) return;
  m_piezas[m_actual].codigo = EspejoVertical(m_actual, m_piezas[m_actual].codigo);
  RedibujaTablero();
}

void FormTangram::CmdFlipH_Click() {
  if (m_enMuestra || m_congelado || m_actual == 0 || m_actual == 1) return;
  m_piezas[m_actual].codigo = EspejoHorizontal(m_actual, m_piezas[m_actual].codigo);
  RedibujaTablero();
}

void FormTangram::CmdMesa_Click() {
  // The option is 0 or 1, so the subtraction swaps the two. The OK box is shown or hidden when
  // play starts, from the value held then.
  conmutadores()->FijaValorOpcion(Mesa, 1 - mesa());
  ActualizaBotones();
}

}  // namespace zev

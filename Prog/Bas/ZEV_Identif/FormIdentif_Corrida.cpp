// The run of the identification exercise: the start with its clamps and
// the warning over earlier results, the instruction screen, the figures on
// the field and the distractors' precise timers, the answers booked to the
// target's division, the keys, and the end.

#include "FormIdentif.h"

#include "PaletaTema.h"
#include "MedidasTema.h"
#include "BarraHerramientas.h"

#include "PanelOpcionesIdentif.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Azar.h"
#include "Disposicion.h"
#include "Glifos.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

namespace zev {

using identif::FormaFigura;
using identif::TipoEstimulo;

// Seconds on the monotonic clock. Its zero has no meaning here, so the run uses differences
// between two readings, as in Segundos() - m_mostrado.
double FormIdentif::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

// Share of the cell taken by the character's box. The square inscribed in a circle has a side of
// about 0.707 of the diameter, so 0.7 keeps a square box inside the circle. CajaLabel and
// PintaFigura both use this factor, which keeps the clickable box equal to the painted one.
double FormIdentif::FactorLabel() const { return m_opciones.forma == FormaFigura::Circulo ? 0.7 : 0.8; }

// A colour mode's row holds three RGB triples: entries 0 to 2 the field's background, 3 to 5 the
// characters, 6 to 8 the figures.
QColor FormIdentif::ColorFondo() const { return QColor::fromRgb(tablaColores()[modoColor()][0], tablaColores()[modoColor()][1], tablaColores()[modoColor()][2]); }
QColor FormIdentif::ColorTexto() const { return QColor::fromRgb(tablaColores()[modoColor()][3], tablaColores()[modoColor()][4], tablaColores()[modoColor()][5]); }
QColor FormIdentif::ColorFigura() const {
  if (m_opciones.tipo == TipoEstimulo::Colores) return identif::ColoresPool().at(m_blanco.color);
  return QColor::fromRgb(tablaColores()[modoColor()][6], tablaColores()[modoColor()][7], tablaColores()[modoColor()][8]);
}

void FormIdentif::CmdInicio_Click() { IniciaPrueba(); }

// Freezes the settings of the run, refuses an empty plan, and then goes to PreparaCorrida directly
// or through the question about earlier results, whose three buttons continue from here.
void FormIdentif::IniciaPrueba() {
  OcultaPaneles();
  OcultaDeslizador();
  panelDatos()->LimitaDatos();
  // Responde reads this copy, so changing the sound option during a run does not alter its beeps.
  m_sonidoRun = m_sonido;
  m_divisiones = identif::MarcaDivisiones(m_rejilla, m_mascara, static_cast<int>(RedondeaPar(ValorDato(1))));
  // A run with nothing to plan is refused before anything changes.
  if (m_divisiones.planeados <= 0) {
    AvisaError(textos().Propio("No hay ninguna división activa ni puntos por división",
                               "There is no active division or no points per division"));
    return;
  }
  // Raised before the question is shown, so the exercise already counts as running while it waits.
  // The yes and no answers keep the flag; the cancel answer must lower it again.
  m_corriendo = true;
  FijaPunteroVisible(m_puntero);
  m_fpunto->setCursor(m_puntero ? QCursor(Qt::ArrowCursor) : QCursor(Qt::BlankCursor));
  // With the target hidden, Fpunto_MouseDown books no click until ArrancaPrueba has placed the
  // figures.
  m_visible.fill(false);
  const int tipo = static_cast<int>(m_opciones.tipo);
  if (identif::PicoMedias(m_conjuntos, m_rejilla, tipo) > 0) {
    // Under the start button's frame, its left edge two cells left of it.
    const RectTw inicio = GeometriaTw(barra()->Celda(Boton::Inicio));
    MueveEnPantalla(m_aviso, inicio.izquierda - 2 * inicio.ancho, inicio.Abajo());
    m_aviso->show();
    m_aviso->raise();
    return;
  }
  PreparaCorrida();
}

// Drops the earlier results of the current type in the current grid, together with the type's mark
// in the options panel, and leaves the other types and the other grid alone.
void FormIdentif::CmdSiB_Click() {
  m_aviso->hide();
  identif::BorraTipo(m_conjuntos, m_rejilla, static_cast<int>(m_opciones.tipo));
  m_panel->FijaMarca(static_cast<int>(m_opciones.tipo), false);
  PreparaCorrida();
}

// Nothing is erased: the new answers are booked into the same result sets as the earlier ones.
void FormIdentif::CmdNoB_Click() {
  m_aviso->hide();
  PreparaCorrida();
}

void FormIdentif::CmdCancelB_Click() {
  m_aviso->hide();
  m_corriendo = false;
}

// The field and the plan, then the instruction screen with a sample of
// the target.
void FormIdentif::PreparaCorrida() {
  m_vistaPrevia = false;
  PreparaPrueba();
  m_k = 1;
  m_rotulo->FijaTexto(0, Texto(402) + u' ' + TextoTipo(static_cast<int>(m_opciones.tipo)) + u' ');
  // The sample is as large as the cell's shorter side, but at least 8 pixels, so that a very small
  // cell still gives a valid pixmap to paint on.
  const int lado = std::max(APixeles(std::min(m_cuadricula.anchoCeldaTw, m_cuadricula.altoCeldaTw)), 8);
  QPixmap muestra(lado, lado);
  muestra.fill(Qt::transparent);
  {
    QPainter p(&muestra);
    // PintaFigura works in twips, so the painter is scaled to match. If a pixel is 15 twips, a 40
    // pixel sample is 600 twips wide and the scale is 40 / 600.
    p.scale(static_cast<double>(lado) / ATwips(lado), static_cast<double>(lado) / ATwips(lado));
    // PintaFigura ignores m_visible, so the target can be drawn here while it is still hidden on
    // the field. It needs the stimulus that PreparaPrueba has just set up.
    PintaFigura(p, 0, QRectF(0, 0, ATwips(lado), ATwips(lado)));
  }
  m_rotulo->FijaImagenes(muestra, 4, QPixmap());
  // The instruction screen in the theme's colours: its background entry
  // 2, the box Rotulo centred on it entry 1, its lines entry 3.
  const PaletaTema tema = PaletaEjercicio(temaOscuro());
  m_rotulo->FijaCaja(QStringLiteral("Rotulo"), tema.t1, 480);
  m_rotulo->Muestra(tema.t2, tema.t3);
  if (Entra()->isVisible()) Entra()->setFocus();
}

// The steps depend on each other: the grid comes from the divisions, the number of figures from
// the grid, and the plan from both. It ends by painting an empty field, since no figure is visible
// yet.
void FormIdentif::PreparaPrueba() {
  AplicaColores();
  FijaSinGrabar(true);
  m_vistaPrevia = false;
  m_fpunto->setGeometry(0, 0, width(), height());
  m_fpunto->show();
  m_fpunto->raise();
  m_visible.fill(false);
  const double anchoTw = ATwips(width()), altoTw = ATwips(height());
  m_cuadricula = identif::CalculaCuadricula(anchoTw, altoTw, m_divisiones.lado, ValorDato(3));
  // The key entry box goes just past the lower right corner: out of sight, yet not hidden, so it
  // can still hold the focus and receive the keys.
  MueveTw(Entra(), anchoTw + 100, altoTw + 100);
  // Time limit per target in seconds, where 0 means no limit. A value of 2.5 gives an interval of
  // 2500 ms.
  m_espera = ValorDato(2) != 0;
  if (m_espera) m_relojPunto.setInterval(static_cast<int>(RedondeaPar(ValorDato(2) * 1000)));
  const int n = identif::DistractoresQueCaben(static_cast<int>(RedondeaPar(ValorDato(4))), m_cuadricula);
  m_figuras = identif::CampoFiguras(m_cuadricula, n);
  // Stops the timers up to the maximum and not just up to n, because the previous run may have
  // used more distractors.
  for (int i = 1; i <= identif::kMaxDistractores; ++i) m_relojIP[i].stop();
  Azar::Actual().SiembraReloj();
  m_plan = identif::PlanObjetivos(m_divisiones, m_cuadricula, Azar::Actual());
  m_estimulo = identif::PreparaEstimulo(m_opciones.tipo, m_blanco.digito, m_blanco.letra, m_blanco.color,
                                        m_blanco.simbolo);
  m_k = 0;
  PintaCampo();
}

// The cell's place times its size: column 3, row 2 in cells of 1200 x 900 twips gives left 3600
// and top 1800.
QRectF FormIdentif::CajaFigura(int i) const {
  const identif::Celda& c = m_figuras.celda(i);
  return {c.columna * m_cuadricula.anchoCeldaTw, c.fila * m_cuadricula.altoCeldaTw, m_cuadricula.anchoCeldaTw,
          m_cuadricula.altoCeldaTw};
}

// The cell's box shrunk about its centre. With the circle, a cell 1000 twips wide gives a box 700
// wide with 150 left on either side.
QRectF FormIdentif::CajaLabel(int i) const {
  const QRectF f = CajaFigura(i);
  const double a = f.width() * FactorLabel(), h = f.height() * FactorLabel();
  return {f.left() + (f.width() - a) / 2, f.top() + (f.height() - h) / 2, a, h};
}

// Figure i in its box (twips): the shape at the smaller side, centred, and
// over it its character on the figure colour.
void FormIdentif::PintaFigura(QPainter& p, int i, const QRectF& caja) const {
  // A distractor of the type colours takes its colour from the pool, whose
  // entry 0 holds the target's colour.
  const bool colores = m_opciones.tipo == TipoEstimulo::Colores;
  const QColor figura = colores && i > 0 ? m_estimulo.coloresPool.at(m_figuras.simbolo(i)) : ColorFigura();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double lado = std::min(caja.width(), caja.height());
  const QRectF forma(caja.center().x() - lado / 2, caja.center().y() - lado / 2, lado, lado);
  p.setPen(Qt::NoPen);
  p.setBrush(figura);
  if (m_opciones.forma == FormaFigura::Circulo) p.drawEllipse(forma);
  else if (m_opciones.forma == FormaFigura::Cuadrado) p.drawRect(forma);
  else if (m_opciones.forma == FormaFigura::Redondeado) p.drawRoundedRect(forma, lado / 5, lado / 5);
  // The colours type has no character, so the shape alone is its figure. For the others the box is
  // first filled with the figure's colour, unless there is no shape and the character stands
  // directly on the field.
  if (m_opciones.tipo != TipoEstimulo::Colores) {
    const double a = caja.width() * FactorLabel(), h = caja.height() * FactorLabel();
    const QRectF label(caja.center().x() - a / 2, caja.center().y() - h / 2, a, h);
    if (m_opciones.forma != FormaFigura::Ninguna) p.fillRect(label, figura);
    const bool simbolos = m_opciones.tipo == TipoEstimulo::Simbolos;
    const QString wingdings = QStringLiteral("Wingdings");
    // The pixel size set below is in painter units, which are twips here, and a point is 20 twips:
    // a cell 1200 high gives 40 points, or 800 units. The minimum of 1 is there because Qt rejects
    // a pixel size of zero.
    QFont letra(simbolos ? FuenteSustituta(wingdings) : QStringLiteral("Arial"));
    // The font's size in points is the cell's height in twips over 30.
    letra.setPixelSize(std::max(1, static_cast<int>(caja.height() / 30 * 20)));
    p.setFont(letra);
    p.setPen(ColorTexto());
    const QString caption = i == 0 ? m_estimulo.caracterBlanco : identif::CaptionDe(m_estimulo, m_figuras.simbolo(i));
    p.drawText(label, Qt::AlignCenter, simbolos ? TextoGlifos(wingdings, caption) : caption);
  }
  p.restore();
}

void FormIdentif::PintaCampo() {
  m_fpunto->Limpia(ColorFondo());
  QPainter p(&m_fpunto->Imagen());
  p.scale(1 / ATwips(1), 1 / ATwips(1));
  for (int i = 0; i <= m_figuras.distractores(); ++i)
    if (m_visible[i]) PintaFigura(p, i, CajaFigura(i));
  // The painter must let go of the image before the widget draws from it.
  p.end();
  m_fpunto->update();
}

// The distractors are placed first and the target last, so the response clock starts once the
// others are in position.
void FormIdentif::ArrancaPrueba() {
  m_rotulo->hide();
  m_k = 1;
  for (int i = 1; i <= m_figuras.distractores(); ++i) ColocaFiguras(i);
  ColocaFiguras(0);
}

void FormIdentif::ColocaFiguras(int n) {
  if (m_plan.empty()) return;
  if (n == 0) {
    // m_k counts from 1 and the plan from 0. The clamp keeps the index valid: 0 gives the first
    // target, and 21 in a plan of 20 gives the last.
    const auto& o = m_plan.at(static_cast<size_t>(std::clamp(m_k, 1, static_cast<int>(m_plan.size())) - 1));
    const int empujado = m_figuras.ColocaBlanco(o.celda, m_estimulo.indiceBlanco, Azar::Actual());
    // A positive result is the number of a distractor that had to leave the target's cell; it is
    // made visible along with the target.
    if (empujado > 0) m_visible[empujado] = true;
    m_visible[0] = true;
    // Response times count from here. The limit's timer starts at the same point, with its full
    // interval for each target placed.
    m_mostrado = Segundos();
    if (m_espera) m_relojPunto.start();
  } else {
    m_figuras.ColocaDistractor(n, m_estimulo, Azar::Actual());
    m_visible[n] = true;
    m_relojIP[n].start();
  }
  PintaCampo();
  if (Entra()->isVisible()) Entra()->setFocus();
}

// A distractor's lifetime: it jumps, and the next one jumps with it; the
// chain ends before the target, which keeps its cell and its clock.
void FormIdentif::RelojIP_Timer(int i) {
  if (!m_corriendo || m_pausa) return;
  m_relojIP[i].stop();
  ColocaFiguras(i);
  // Placing the neighbour also restarts its timer from zero. With 4 distractors, timer 2 moves
  // figures 2 and 3, while timer 4 moves only its own.
  if (i < m_figuras.distractores()) ColocaFiguras(i + 1);
}

void FormIdentif::ParaDistractores() {
  for (int i = 1; i <= identif::kMaxDistractores; ++i) m_relojIP[i].stop();
}

void FormIdentif::ArrancaDistractores() {
  for (int i = 1; i <= m_figuras.distractores(); ++i) m_relojIP[i].start();
}

int FormIdentif::DivisionObjetivo() const {
  return identif::DivisionDeCelda(m_figuras.celda(0), m_cuadricula, m_divisiones);
}

// The answer booked to the target's division, wherever it was given; the
// run ends after the last planned target.
void FormIdentif::Responde(bool acierto, double segundos) {
  const int d = DivisionObjetivo();
  // Division 0 means that the target's cell belongs to no division. Nothing is booked and the run
  // ends.
  if (d == 0) {
    ParaDistractores();
    m_corriendo = false;
    CalculaResultados();
    if (enSesion() && sesionEstandar()) FinSesionAutomatica();
    else AvisaError(Texto(320));
    return;
  }
  identif::AnotaRespuesta(m_conjuntos, m_rejilla, static_cast<int>(m_opciones.tipo), d, segundos, acierto);
  if (m_sonidoRun) Exposicion::Pita(acierto ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  ++m_k;
  // With 20 planned targets, the 20th answer takes m_k to 21 and ends the run. Callers must
  // therefore check m_corriendo after Responde before they place figures, as placing them would
  // start timers again.
  if (m_k > m_divisiones.planeados) TerminaCorrida();
}

void FormIdentif::Fpunto_MouseDown(int, double xTw, double yTw) {
  m_relojPunto.stop();
  m_rotulo->hide();
  if (m_vistaPrevia || !m_corriendo || m_k < 1 || !m_visible[0]) return;
  // A click on a figure's character is that character's own.
  for (int i = 0; i <= m_figuras.distractores(); ++i)
    if (m_opciones.tipo != TipoEstimulo::Colores && m_visible[i] && CajaLabel(i).contains(QPointF(xTw, yTw))) {
      // LPun_Click books the whole answer, so returning here keeps one click from counting twice.
      LPun_Click(i);
      return;
    }
  // A click with the function keys panel open closes it and goes back to the first target, without
  // counting as an answer.
  if (Funciones() && Funciones()->isVisible()) {
    Funciones()->hide();
    ReiniciaPlan();
    return;
  }
  ParaDistractores();
  const double t = Segundos() - m_mostrado;
  const identif::Celda celda = identif::CeldaEnPunto(xTw, yTw, m_cuadricula);
  // Cells are compared, not shapes: a click in a corner of the target's cell, outside its circle,
  // is still a hit.
  Responde(celda == m_figuras.celda(0), t);
  if (!m_corriendo) return;
  ArrancaDistractores();
  ColocaFiguras(1);
  ColocaFiguras(0);
}

void FormIdentif::LPun_Click(int index) {
  if (!m_corriendo || index < 0 || index > m_figuras.distractores()) return;
  m_relojPunto.stop();
  ParaDistractores();
  const double t = Segundos() - m_mostrado;
  Responde(index == 0, t);
  if (!m_corriendo) return;
  ArrancaDistractores();
  ColocaFiguras(1);
  ColocaFiguras(0);
}

// Running out of time is booked as a failure with the time elapsed. The distractors keep their own
// rhythm and only the next target is placed, which starts the limit again.
void FormIdentif::RelojPunto_Timer() {
  m_relojPunto.stop();
  if (!m_corriendo || m_pausa) return;
  Responde(false, Segundos() - m_mostrado);
  if (m_corriendo) ColocaFiguras(0);
}

void FormIdentif::ReiniciaPlan() {
  m_k = 1;
  for (int i = 1; i <= m_figuras.distractores(); ++i) ColocaFiguras(i);
  ColocaFiguras(0);
}

// The timers are stopped and the flag lowered before the results are worked out, so no late jump
// or timeout can add to them. An automatic standard session then goes on to its files, any other
// run to the results view.
void FormIdentif::TerminaCorrida() {
  ParaDistractores();
  m_relojPunto.stop();
  m_corriendo = false;
  CalculaResultados();
  if (enSesion() && sesionEstandar()) {
    FinSesionAutomatica();
    return;
  }
  m_vista = 1;
  CambiaVista();
}

// The end of an automatic standard run: its summary and results file.
void FormIdentif::FinSesionAutomatica() { GrabaStandard(); }

void FormIdentif::AlternaPausa() {
  // The base version is named explicitly, since the override would lead back here on F5. The shell
  // switches its grey screen and m_pausa copies that state, so the two stay in step.
  FormEjercicio::Entra_KeyDown(Qt::Key_F5);
  m_pausa = Syntonic()->campoGris();
  if (m_pausa) {
    m_relojPunto.stop();
    ParaDistractores();
  } else {
    ArrancaDistractores();
    // The limit starts over in full: a target paused 2 s into a limit of 2.5 s gets another 2.5 s.
    if (m_espera) m_relojPunto.start();
  }
}

// Outside a run the keys belong to the shell. During one, Escape ends it and keeps the answers
// given so far, F1 and F5 also handle the run's timers, and the rest are passed on.
void FormIdentif::Entra_KeyDown(int keyCode) {
  if (!m_corriendo) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  switch (keyCode) {
    case Qt::Key_Escape:
      // The pause screen goes first, as its end would start the timers again.
      if (m_pausa) AlternaPausa();
      m_relojPunto.stop();
      m_corriendo = false;
      ParaDistractores();
      CalculaResultados();
      if (enSesion() && sesionEstandar()) {
        FinSesionAutomatica();
      } else {
        m_rotulo->hide();
        m_fpunto->hide();
        if (Funciones()) Funciones()->hide();
        m_vista = 1;
        CambiaVista();
      }
      Entra()->clear();
      return;
    case Qt::Key_F1:
      FormEjercicio::Entra_KeyDown(keyCode);
      // The shell has just switched the panel. Open, it holds the timers; closed, the plan starts
      // again from its first target, except under the instruction screen, where the figures have
      // not been started yet.
      if (Funciones() && Funciones()->isVisible()) {
        m_relojPunto.stop();
        ParaDistractores();
      } else if (!m_rotulo->isVisible()) {
        ReiniciaPlan();
      }
      return;
    case Qt::Key_F5:
      if (Funciones()) Funciones()->hide();
      AlternaPausa();
      return;
    default:
      FormEjercicio::Entra_KeyDown(keyCode);
  }
}

}  // namespace zev

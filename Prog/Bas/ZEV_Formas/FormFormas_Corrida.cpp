// The trials: the field and its ready notice on the exposure layer, each
// presentation, the copy resized by keys and the pad, the clicks on the
// field, going on after an answer, and the end of the run.

#include "FormFormas.h"

#include "TableroFormas.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "VistaPrevia.h"

#include "Azar.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Exposicion.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zev {

// Starts a run: the counters go back to zero, the field is laid out, and the first trial is drawn
// once the ready notice has passed. The total comes from data field 1, rounded and kept from going
// below zero; a total of 0 sets no limit, so that run lasts until it is ended by hand.
void FormFormas::CmdInicio_Click() {
  OcultaPaneles();
  m_total = std::max(0, static_cast<int>(RedondeaPar(ValorDato(1))));
  m_n = 0;
  m_disposicion = 0;
  m_cuentas.repeticiones = 0;
  vistaAjustes()->Fija(false);
  m_respuesta = false;
  // Set before PreparaCampo, because applying the colours there can call DibujaMuestra, which
  // leaves at once while a run is on. Otherwise the preview would hide the field and show its own
  // box.
  m_enCurso = true;
  Campo()->hide();
  PreparaCampo();
  m_relleno = true;
  NuevaPresentacion(true);
}

void FormFormas::PintaFormas(const QColor& fondo) {
  m_formas->Limpia(fondo);
  m_formas->update();
}

// The colours of the mode in force: the model in the fill and border
// colours, the copy the same or, with opposite colours, exchanged; the
// comparison outline in the copy's fill, or its border where the fill is
// the background.
void FormFormas::PreparaColoresCorrida() {
  AplicaColores();
  QColor fondo, relleno, borde;
  ColoresFigura(fondo, relleno, borde);
  m_figuras[Modelo].borde = borde;
  m_figuras[Modelo].relleno = relleno;
  m_figuras[Copia].borde = m_ajustes.opuestos == 1 ? relleno : borde;
  m_figuras[Copia].relleno = m_ajustes.opuestos == 1 ? borde : relleno;
  m_colorComparacion = fondo == m_figuras[Copia].relleno ? m_figuras[Copia].borde : m_figuras[Copia].relleno;
}

void FormFormas::PreparaCampo() {
  m_formas->setGeometry(rect());
  m_formas->raise();
  m_tablero->hide();
  m_tableroActivo = false;
  m_pulse[1]->setVisible(m_ajustes.pausa == 0);
  m_pulse[0]->setVisible(m_ajustes.pausa != 0);
  m_bordeDeBorde = m_ajustes.borde == 1;
  PreparaColoresCorrida();
  QColor fondo, relleno, borde;
  ColoresFigura(fondo, relleno, borde);
  const QColor letra = fondo == QColor(255, 255, 255) ? QColor(0, 0, 255) : QColor(Qt::white);
  // The panel paints itself in its own colour: the field's background,
  // so no other colour shows between its lines.
  m_frmRespuesta->FijaColor(fondo);
  PintaColores(m_califica, QColor(255, 255, 0), fondo);
  for (QLabel* l : {m_listo, m_lblNum}) PintaColores(l, Qt::white, fondo);
  for (QLabel* l : {static_cast<QLabel*>(m_lbx), static_cast<QLabel*>(m_lby), static_cast<QLabel*>(m_pulse[0]),
                    static_cast<QLabel*>(m_pulse[1])})
    PintaColores(l, letra, fondo);
  m_tablero->Colorea(fondo);
  PintaColores(Hercios(), relleno, fondo);
  const double W = ATwips(m_formas->width());
  const double H = ATwips(m_formas->height());
  // The result panel: the grade, the two errors and the prompt.
  DimensionaTw(m_frmRespuesta, 4200, 2400);
  ColocaTw(m_califica, {0, 0, 4200, 900});
  ColocaTw(m_lbx, {0, 900, 4200, 500});
  ColocaTw(m_lby, {0, 1400, 4200, 500});
  for (EtiquetaClic* p : m_pulse) ColocaTw(p, {0, 1900, 4200, 500});
  for (QLabel* l : {m_califica, static_cast<QLabel*>(m_lbx), static_cast<QLabel*>(m_lby)}) l->setAlignment(Qt::AlignCenter);
  for (EtiquetaClic* p : m_pulse) p->setAlignment(Qt::AlignCenter);
  MueveTw(m_frmRespuesta, 0.75 * W - 2100, 0.3 * H);
  m_frmRespuesta->hide();
  m_anchoZona = RedondeaPar(W / 15);
  m_altoZona = RedondeaPar(H / 15);
  m_listo->adjustSize();
  MueveTw(m_listo, (W - ATwips(m_listo->width())) / 2, 0.05 * H);
  m_lblNum->hide();
  CajaEntrada* entra = Entra();
  // The input box has to stay visible to keep the keyboard focus, so it is not hidden but painted
  // in the background colour and pushed into the bottom right corner. In Qt setParent hides a
  // widget, hence the show() below.
  entra->setParent(m_formas);
  PintaColores(entra, fondo, fondo);
  entra->setStyleSheet(QStringLiteral("border: none;"));
  MueveTw(entra, W - 80, H - 80);
  entra->show();
  ColocaHerciosEnEsquina();
  m_columnaModelo = m_ajustes.dcha == 1 ? 0.75 * W : 0.25 * W;
  m_columnaCopia = m_ajustes.dcha == 1 ? 0.25 * W : 0.75 * W;
  m_segundos = ValorDato(2);
  // Zero seconds means no time limit: the model stays on view, the timer that blanks it is not
  // started, and Space has no repeat to offer.
  m_ocultaModelo = m_segundos != 0;
  PintaFormas(fondo);
  m_formas->show();
  // The notice, then the empty field: both hold the program, and input
  // given meanwhile is taken once the first trial shows.
  m_fases.Muestra([&] { m_listo->show(); }, kSegundosListo);
  m_fases.Muestra([&] { m_listo->hide(); }, kSegundosBlanco);
  const double lado = 2175;
  DimensionaTw(m_tablero, lado, lado);
  MueveTw(m_tablero, m_ajustes.dcha == 1 ? 120 : W - lado - 120, H - lado - 120);
}

// Shows the next trial. With nueva true it draws new random sizes; with false it keeps the figures
// as they are and places them again, which Formas_MouseDown uses to repaint in swapped colours. It
// does not clear the field, so callers paint the background first.
void FormFormas::NuevaPresentacion(bool nueva) {
  ++m_n;
  m_disposicion = m_disposicion >= 4 ? 1 : m_disposicion + 1;
  const double W = ATwips(m_formas->width());
  const double H = ATwips(m_formas->height());
  m_frmRespuesta->hide();
  m_lblNum->setText(QString::number(m_n) + u'/' + QString::number(m_total));
  m_lblNum->adjustSize();
  MueveTw(m_lblNum, W - ATwips(m_lblNum->width()) - 200, 0.02 * H);
  // m_n is already advanced here, so with a total of 10 the eleventh call ends the run instead of
  // drawing.
  if (m_total != 0 && m_n > m_total) {
    Termina();
    return;
  }
  const formas::Disposicion d = formas::DisposicionDe(m_disposicion);
  m_arribaRespuesta = d.respuestaY * H;
  if (nueva) {
    const formas::Ensayo e =
        formas::NuevoEnsayo([] { return Azar::Actual().Siguiente(); }, W, H, m_ajustes.nivel == 1, m_forma);
    m_forma = e.forma;
    m_figuras[Modelo].w = e.w0;
    m_figuras[Modelo].h = e.h0;
    m_figuras[Copia].w = e.w1;
    m_figuras[Copia].h = e.h1;
  }
  m_figuras[Modelo].x = m_columnaModelo;
  m_figuras[Modelo].y = d.modeloY * H;
  m_figuras[Copia].x = m_columnaCopia;
  m_figuras[Copia].y = d.copiaY * H;
  DibujaForma(m_formas, Modelo);
  DibujaForma(m_formas, Copia);
  m_listo->hide();
  m_lblNum->show();
  CajaEntrada* entra = Entra();
  entra->clear();
  entra->show();
  entra->setFocus();
  // repaint() paints at once, while update() would wait for the event loop, so the model is on
  // screen before its exposure time starts to count.
  m_formas->repaint();
  if (m_ocultaModelo) {
    m_respera.setInterval(static_cast<int>(RedondeaPar(m_segundos * 1000)));
    m_respera.start();
  }
  m_fases.Entra(Fase::Copia);
}

// The half of the field of the model (true) or of the copy, in the background.
void FormFormas::LimpiaMitad(bool mitadModelo) {
  // The two flags agree exactly when the wanted half is the right one: model wanted and model on
  // the right, or copy wanted and model on the left. The right half takes the odd pixel: a width
  // of 801 splits into 400 and 401.
  const bool derecha = mitadModelo == (m_ajustes.dcha == 1);
  QImage& imagen = m_formas->Imagen();
  QPainter p(&imagen);
  const int mitad = imagen.width() / 2;
  const QRect r = derecha ? QRect(mitad, 0, imagen.width() - mitad, imagen.height()) : QRect(0, 0, mitad, imagen.height());
  p.fillRect(r, colores().fondo);
}

// The copy's half cleared and figure k drawn at its own place: the copy
// while the patient resizes it, the model again (in its own half) while
// Space shows it.
void FormFormas::DibujaCopia(int k) {
  LimpiaMitad(false);
  DibujaForma(m_formas, k);
  m_formas->update();
  Entra()->show();
  Entra()->setFocus();
}

void FormFormas::Respera_Timer() {
  m_respera.stop();
  if (!m_enCurso) return;
  LimpiaMitad(true);
  m_formas->update();
}

// The copy's half-sizes between the pen plus one pixel and the edge of
// its half of the field.
void FormFormas::CambiaCopia(double dx, double dy) {
  const double W = ATwips(m_formas->width());
  const double H = ATwips(m_formas->height());
  formas::Figura& c = m_figuras[Copia];
  // With a 5 pixel pen and 15 twips per pixel the smallest half-size is 90. For a copy centred at
  // 12000 in a field 16000 wide, izquierda is 8000 and the largest half-width is min(4000, 4000),
  // so the figure stops at the middle line and at the edge.
  const double minimo = (Grosor() + 1) * TwipsPorPixel();
  const double izquierda = c.x < W / 2 ? 0 : W / 2;
  c.w = formas::AcotaMitad(c.w + dx, minimo, std::min(c.x - izquierda, izquierda + W / 2 - c.x));
  c.h = formas::AcotaMitad(c.h + dy, minimo, std::min(c.y, H - c.y));
}

// Resizes the copy by one more step while a pad arrow is in force; m_dx and m_dy come from
// Tablero_MouseDown. The timer restarts after the drawing, so a slow redraw delays the next step
// instead of piling steps up.
void FormFormas::Auto_Timer() {
  m_auto.stop();
  if (!m_enCurso) return;
  CambiaCopia(m_dx, m_dy);
  DibujaCopia(Copia);
  m_auto.start();
}

// After an answer: the next trial with new figures. The timers of the
// wait stop first, so the trial on show is replaced once.
void FormFormas::Continua() {
  m_espera.stop();
  m_relojEspera.stop();
  m_respuesta = false;
  PintaFormas(colores().fondo);
  NuevaPresentacion(true);
}

void FormFormas::Espera_Timer() {
  m_espera.stop();
  m_relojEspera.start();
}

void FormFormas::RelojEspera_Timer() {
  m_relojEspera.stop();
  if (m_enCurso && m_respuesta) Continua();
}

// An answer is followed by two waits, m_espera and then m_relojEspera. A click skips what is left
// of the first and starts the second; while the second is running a click is ignored, so repeated
// clicks cannot put off the next trial.
void FormFormas::Respuesta_Click() {
  if (m_respuesta && !m_relojEspera.isActive()) {
    m_espera.stop();
    m_relojEspera.start();
  }
}

void FormFormas::Termina() {
  m_formas->hide();
  CalculaResultados();
}

void FormFormas::Entra_KeyDown(int keyCode) {
  if (!m_enCurso) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  switch (keyCode) {
    case Qt::Key_F1:
    case Qt::Key_F5:
    case Qt::Key_F10:
    case Qt::Key_F11:
    case Qt::Key_F12: FormEjercicio::Entra_KeyDown(keyCode); break;
    case Qt::Key_F3:
      if (m_formas->cursor().shape() == Qt::BlankCursor) m_formas->unsetCursor();
      else m_formas->setCursor(Qt::BlankCursor);
      break;
    default: break;
  }
  if (keyCode == Qt::Key_F1) return;
  if (keyCode == Qt::Key_Escape) {
    Termina();
    return;
  }
  if (m_respuesta) {
    Continua();
  } else if (m_espera.isActive()) {
    return;
  } else {
    // The digits 8, 2, 4 and 6 act as arrows when the input box does not report them as coming
    // from the numeric keypad. Up and Right enlarge the copy, Down and Left shrink it.
    const bool teclado = !Entra()->DelTecladoNumerico();
    const auto cifra = [&](int tecla) { return keyCode == tecla && teclado; };
    double dx = 0, dy = 0;
    if (cifra(Qt::Key_8) || keyCode == Qt::Key_Up) dy = kPasoTw;
    else if (cifra(Qt::Key_2) || keyCode == Qt::Key_Down) dy = -kPasoTw;
    else if (cifra(Qt::Key_4) || keyCode == Qt::Key_Left) dx = -kPasoTw;
    else if (cifra(Qt::Key_6) || keyCode == Qt::Key_Right) dx = kPasoTw;
    if (dx != 0 || dy != 0) {
      m_auto.stop();
      CambiaCopia(dx, dy);
      DibujaCopia(Copia);
    } else if (keyCode == Qt::Key_Space && m_ocultaModelo) {
      ++m_cuentas.repeticiones;
      m_fases.Muestra([&] { DibujaCopia(Modelo); }, m_segundos);
      LimpiaMitad(true);
      m_formas->update();
    } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
      m_auto.stop();
      EvaluaCopia();
    }
  }
  // Continua can reach the end of the run through NuevaPresentacion; the results are then on
  // screen, and the field and the focus must be left alone.
  if (!m_enCurso) return;
  m_formas->update();
  Exposicion::Pita(10, 1);
  Entra()->clear();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormFormas::MuestraTablero(bool derecha) {
  const double W = ATwips(m_formas->width());
  const double lado = ATwips(m_tablero->width());
  MueveTw(m_tablero, derecha ? W - lado - 120 : 120, GeometriaTw(m_tablero).arriba);
  m_tablero->show();
  m_tablero->raise();
  m_tableroActivo = true;
}

void FormFormas::OcultaTablero() {
  m_tablero->hide();
  m_tableroActivo = false;
}

void FormFormas::Tablero_MouseDown(int boton, QPoint p) {
  const auto foco = [this] { Entra()->setFocus(); };
  if (!m_tableroActivo || !m_enCurso) return foco();
  if (m_auto.isActive()) {
    m_auto.stop();
    return foco();
  }
  if (boton == 2) {
    const double H = ATwips(m_formas->height());
    const RectTw t = GeometriaTw(m_tablero);
    // Switches the pad between top and bottom: with H = 12000 and a pad 2175 high, a top of 120
    // becomes 9705 and another value goes back to 120. Rounding absorbs the fraction that pixel
    // conversion may leave.
    MueveTw(m_tablero, t.izquierda, RedondeaPar(t.arriba) == 120 ? H - t.alto - 120 : 120);
    return foco();
  }
  if (m_respuesta) {
    Continua();
    return foco();
  }
  switch (m_tablero->CeldaEn(p)) {
    case TableroFormas::Celda::Centro: EvaluaCopia(); break;
    case TableroFormas::Celda::Arriba: m_dx = 0; m_dy = kPasoTw; m_auto.start(); break;
    case TableroFormas::Celda::Abajo: m_dx = 0; m_dy = -kPasoTw; m_auto.start(); break;
    case TableroFormas::Celda::Izquierda: m_dx = -kPasoTw; m_dy = 0; m_auto.start(); break;
    case TableroFormas::Celda::Derecha: m_dx = kPasoTw; m_dy = 0; m_auto.start(); break;
    case TableroFormas::Celda::Ninguna: break;
  }
  foco();
}

void FormFormas::OK_Click() {
  if (!m_enCurso) return;
  if (m_respuesta) {
    Continua();
  } else if (!m_espera.isActive()) {
    m_auto.stop();
    EvaluaCopia();
  }
  Entra()->setFocus();
}

void FormFormas::Fin_Click() {
  if (m_enCurso) Termina();
}

// A click is read by its position, and the order of the tests matters. With W = 15000 and H =
// 12000, the top left 1000 by 800 ends the run, beyond 12750 the pad opens on the right, below
// 2250 on the left, and a left click in between confirms the copy. The corner lies inside the left
// strip, so it has to be tested first.
void FormFormas::Formas_MouseDown(int boton, double xTw, double yTw) {
  if (!m_enCurso || m_espera.isActive()) return;
  if (m_respuesta) {
    Continua();
    return;
  }
  const double W = ATwips(m_formas->width());
  if (xTw < m_anchoZona && yTw < m_altoZona) {
    Termina();
    return;
  }
  if (boton == 2) {
    FijaCambioColores(!cambioColores());
    PreparaColoresCorrida();
    // NuevaPresentacion adds one to both counters, so they step back first: trial 3 in layout 1
    // goes to 2 and 0 and returns as 3 and 1. The same trial is shown again, with the copy at its
    // present size.
    --m_n;
    --m_disposicion;
    PintaFormas(colores().fondo);
    NuevaPresentacion(false);
    return;
  }
  if (xTw > 0.85 * W) {
    MuestraTablero(true);
    return;
  }
  if (xTw < 0.15 * W) {
    MuestraTablero(false);
  } else {
    OcultaTablero();
    EvaluaCopia();
  }
  Entra()->clear();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormFormas::Formas_MouseMove(double xTw, double) {
  if (vistaAjustes()->activa() || !m_enCurso) return;
  const double W = ATwips(m_formas->width());
  if (xTw > W - m_anchoZona) MuestraTablero(true);
  else if (xTw < m_anchoZona) MuestraTablero(false);
  else OcultaTablero();
}

}  // namespace zev

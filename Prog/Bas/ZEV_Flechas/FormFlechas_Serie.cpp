// The series: the notice and the blank on the exposure layer, the arrows
// answered by a press, a key or the time-out, the end, the scores and the
// session summary.

#include "FormFlechas.h"

#include "TablaFlechas.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "CodigosTecla.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "SimboloOperacion.h"

#include "Azar.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Reloj.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

// Runs one series from the instruction screen to the stored scores. CierraAviso reads the length
// and IniciaSerie prepares the layer, the direction sequence and the time-out; PresentaFlecha then
// shows one arrow at a time. An answer, a time-out or a right press leads back to PresentaFlecha,
// which goes to TerminaSerie once the sequence is used up. The handlers share m_n, m_direccion,
// m_operacion and m_inicio, and m_enCurso decides whether a press or key belongs to the series or
// to the sample. Scores are derived from m_cuentas at the end.
QColor Aclara(const QColor& c, int mas) {
  return QColor(std::clamp(c.red() + mas, 0, 255), std::clamp(c.green() + mas, 0, 255),
                std::clamp(c.blue() + mas, 0, 255));
}

}  // namespace

// Monotonic time, so a change of the system clock cannot distort a response time; 1,500,000,000 ns
// gives 1.5 s.
double FormFlechas::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormFlechas::Pita(bool acierto) const {
  if (m_ajustes.sonido != 1) return;
  Exposicion::Pita(acierto ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
}

// A click on the instruction screen starts the series.
void FormFlechas::CierraAviso() {
  m_aviso->hide();
  OcultaPaneles();
  // Negative entries become 0; the series then ends at the first PresentaFlecha, right after the
  // notice and the blank.
  m_total = std::max(0, static_cast<int>(panelDatos()->ValorTipado(1)));
  m_preview = false;
  IniciaSerie();
}

void FormFlechas::IniciaSerie() {
  AplicaColores();
  m_cambioEnUso = cambioColores();
  const QColor fondo = colorFondo();
  // The labels take the colour in columns 6 to 8 of the mode's row, whatever the swap flag,
  // lightened by 100 per channel and capped: 100 becomes 200, 200 becomes 255.
  const QColor etiqueta = Aclara(QColor(tablaColores()[std::clamp(modoColor(), 0, 2)][6],
                                        tablaColores()[std::clamp(modoColor(), 0, 2)][7],
                                        tablaColores()[std::clamp(modoColor(), 0, 2)][8]),
                                 100);
  m_operacion = m_giro->opcion();
  m_flechas->setGeometry(rect());
  m_flechas->raise();
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  // The top left corner that ends the series is a fifteenth of each side: with W = 28800 twips it
  // is 1920 wide.
  m_anchoZona = RedondeaPar(W / 15);
  m_altoZona = RedondeaPar(H / 15);
  ColocaHerciosEnEsquina();
  for (QLabel* l : {m_listo, m_tipoF, m_lblNum}) PintaColores(l, etiqueta, fondo);
  // The key box takes the keys unseen, in the bottom right corner.
  CajaEntrada* entra = Entra();
  // The box becomes a child of the exposure layer, which now covers the form, so that it can hold
  // the focus there; TerminaSerie gives it back to the form.
  entra->setParent(m_flechas);
  PintaColores(entra, fondo, fondo);
  entra->setStyleSheet(QStringLiteral("border: none;"));
  MueveTw(entra, W - 100, H - 100);
  m_tipoF->setText(captionOperacion(m_operacion));
  m_tipoF->adjustSize();
  MueveTw(m_tipoF, 0.05 * W, 0.1 * H);
  m_lblNum->show();
  m_tipoF->show();
  PuntosFlecha(W / 2, H / 2, W);
  // The directions: each of the set equally likely, never 5, never the
  // one before.
  const std::vector<int>& conjunto = flechas::DireccionesDe(m_ajustes.direcciones);
  // The whole order is drawn before the first arrow. With previa at 0 the first draw has no
  // neighbour to avoid; after that the set must hold at least two codes other than 5, or the loop
  // below could not finish.
  m_secuencia.assign(m_total, 0);
  int previa = 0;
  for (int i = 0; i < m_total; ++i) {
    int candidata = 0;
    do {
      // The draw is scaled to an index: with eight directions, 0.40 gives 3.2 and so index 3, the
      // fourth entry. The clamp keeps the index inside the set.
      const int k = static_cast<int>(Int(conjunto.size() * Azar::Actual().Siguiente()));
      candidata = conjunto[std::clamp(k, 0, static_cast<int>(conjunto.size()) - 1)];
    } while (candidata == previa || candidata == 5);
    m_secuencia[i] = candidata;
    previa = candidata;
  }
  if (m_ajustes.puntero == 1) m_flechas->unsetCursor();
  else m_flechas->setCursor(Qt::BlankCursor);
  // The data field is in seconds and the timer in milliseconds: 2.5 becomes 2500.
  m_reloj.setInterval(static_cast<int>(RedondeaPar(1000 * ValorDato(2))));
  // Set before the notice, since DibujaMuestra returns at once while it is true and so cannot
  // resize the layer back to the sample box.
  m_enCurso = true;
  m_flechas->Limpia(fondo);
  m_flechas->show();
  m_lblNum->setText(QString());
  // The notice and the blank hold the program; presses and keys made
  // meanwhile wait in the queue and are taken once the first arrow shows.
  m_fases.Muestra(
      [&] {
        m_listo->adjustSize();
        MueveTw(m_listo, (W - ATwips(m_listo->width())) / 2, 0.05 * H);
        m_listo->show();
      },
      kSegundosListo);
  m_fases.Muestra([&] { m_listo->hide(); }, kSegundosBlanco);
  // PresentaFlecha increments before it reads, so 0 makes the first arrow number 1, at index 0 of
  // the sequence.
  m_n = 0;
  PresentaFlecha();
}

void FormFlechas::PresentaFlecha() {
  m_flechas->setGeometry(rect());
  ++m_n;
  m_lblNum->setText(QString::number(m_n) + u'/' + QString::number(m_total));
  m_lblNum->adjustSize();
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  MueveTw(m_lblNum, W - 200 - ATwips(m_lblNum->width()), 0.02 * H);
  // The single place where a series runs out: answers, time-outs and skips all arrive here.
  if (m_n > m_total) {
    TerminaSerie();
    return;
  }
  m_direccion = m_secuencia[m_n - 1];
  DibujaFlecha(m_direccion);
  // With the random option the operation is drawn anew for each arrow: 0.5 gives 3. Otherwise the
  // one set by IniciaSerie stays.
  if (m_giro->opcion() == flechas::kOpcionAzar)
    m_operacion = std::clamp(static_cast<int>(Int(Azar::Actual().Siguiente() * 6)), 0, 5);
  m_tipoF->setText(captionOperacion(m_operacion));
  m_tipoF->adjustSize();
  // The pictogram box at a tenth of the width, 15 % down, W/8 square.
  const double ladoDibujo = W / 8;
  // Painted after DibujaFlecha, which clears the image first. The scale lets the coordinates below
  // be given in twips.
  if (pictograma() == 1) {
    const double mitad = RedondeaPar(ladoDibujo / 2);
    const double r = RedondeaPar(0.4 * mitad);
    const double q = RedondeaPar(r / 4);
    const double tpp = TwipsPorPixelPantalla();
    QPainter p(&m_flechas->Imagen());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_tipoF->palette().color(QPalette::WindowText), 5));
    p.scale(1 / tpp, 1 / tpp);
    DibujaOperacion(p, m_operacion, QPointF(W / 10 + mitad, 0.15 * H + mitad), r, q);
  }
  const double c = W / 10 + RedondeaPar(ladoDibujo / 2);
  MueveTw(m_tipoF, c - ATwips(m_tipoF->width()) / 2, 0.1 * H);
  m_listo->hide();
  CajaEntrada* entra = Entra();
  entra->show();
  entra->setEnabled(true);
  entra->raise();
  // repaint draws at once, where update would wait for the event loop; the arrow is therefore
  // painted before the time-out and the response time begin.
  m_flechas->repaint();
  entra->setFocus();
  m_reloj.start();
  m_inicio = Segundos();
  m_fases.Entra(Fase::Respuesta);
}

// A time-out counts as a failure, without a beep and without adding time. The key box stays
// disabled until PresentaFlecha enables it for the next arrow.
void FormFlechas::Reloj_Timer() {
  m_reloj.stop();
  if (!m_enCurso) return;
  Entra()->setEnabled(false);
  ++m_cuentas.fallos;
  PresentaFlecha();
}

// Only right answers add to the accumulated time; a wrong one just raises the failures. The score
// must be taken before PresentaFlecha, which replaces the direction and perhaps the operation.
void FormFlechas::Responde(int celda, double tiempo) {
  const bool acierto = celda == flechas::TablaRespuestas(m_direccion, m_operacion);
  if (acierto) {
    ++m_cuentas.aciertos;
    m_cuentas.tiempo += tiempo;
  } else {
    ++m_cuentas.fallos;
  }
  Pita(acierto);
  if (Entra()->isVisible()) {
    Entra()->clear();
    Entra()->setFocus();
  }
  PresentaFlecha();
}

// Coordinates are in twips within the layer. Outside a series, a press on the preview first
// returns to the sample box and then steps it as well.
void FormFlechas::Flechas_MouseDown(int boton, double xTw, double yTw) {
  if (m_preview) {
    m_preview = false;
    DibujaMuestra();
  }
  if (!m_enCurso) {
    // The sample: a press steps it, the right button also swaps the colour
    // (the swatches too; applying the colours redraws the sample).
    if (boton == 2) {
      FijaCambioColores(!cambioColores());
      AplicaColores();
    }
    const std::vector<int>& muestra = flechas::SecuenciaMuestra(m_ajustes.direcciones);
    // Here m_n is a position in the sample sequence, counted from 1, and wraps to 1 past its end.
    ++m_n;
    if (m_n > static_cast<int>(muestra.size()) || m_n < 1) m_n = 1;
    DibujaFlecha(muestra[m_n - 1]);
    return;
  }
  if (boton == 2) {
    // Skipped: neither counted nor scored.
    FijaCambioColores(!cambioColores());
    // The skipped arrow still uses its place: a run of 20 with one skip has at most 19 answers. As
    // the right button is tested before the corner, a right press there skips instead of ending.
    m_reloj.stop();
    PresentaFlecha();
    return;
  }
  if (xTw < m_anchoZona && yTw < m_altoZona) {
    TerminaSerie();
    return;
  }
  m_reloj.stop();
  const double tiempo = Segundos() - m_inicio;
  const RectTw caja = GeometriaTw(m_flechas);
  Responde(flechas::CalculaCelda(xTw, yTw, caja.ancho, caja.alto), tiempo);
}

// During a series: Esc ends it, F5 pauses and resumes the time-out, an
// answer key answers; any other key leaves the timer running. Outside a
// series only the function keys act.
void FormFlechas::Entra_KeyDown(int keyCode) {
  if (!m_enCurso) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  if (keyCode == Qt::Key_Escape) {
    TerminaSerie();
    Entra()->clear();
    return;
  }
  if (keyCode == Qt::Key_F1 || keyCode == Qt::Key_F3 || keyCode == Qt::Key_F5 || keyCode == Qt::Key_F10 ||
      keyCode == Qt::Key_F11 || keyCode == Qt::Key_F12) {
    if (keyCode == Qt::Key_F3) {
      m_ajustes.puntero = 1 - m_ajustes.puntero;
      if (m_ajustes.puntero == 1) m_flechas->unsetCursor();
      else m_flechas->setCursor(Qt::BlankCursor);
      return;
    }
    FormEjercicio::Entra_KeyDown(keyCode);
    // The grey field's state is read only after the shell has handled the key.
    if (keyCode == Qt::Key_F5) {
      if (Syntonic()->campoGris()) m_reloj.stop();
      else m_reloj.start();
    }
    return;
  }
  const auto celda = flechas::CeldaDeTecla(Entra()->CodigoTecla() ? Entra()->CodigoTecla()
                                                                    : CodigoTecla(keyCode, false));
  // Leaves before the timer is stopped, so a key without a cell costs the patient nothing.
  if (!celda) return;
  m_reloj.stop();
  const double tiempo = Segundos() - m_inicio;
  Responde(*celda, tiempo);
}

void FormFlechas::TerminaSerie() {
  m_reloj.stop();
  // Cleared before the theme is applied, as DibujaMuestra draws nothing while a series runs.
  m_enCurso = false;
  m_fases.Para();
  if (Syntonic()->campoGris()) Syntonic()->Limpia();
  CajaEntrada* entra = Entra();
  entra->setParent(this);
  entra->setStyleSheet(QString());
  entra->hide();
  m_flechas->unsetCursor();
  // Must come before GrabaStandard, which reads the scores computed here.
  CalculaResultados();
  if (enSesion() && sesionEstandar()) {
    GrabaStandard();
    return;
  }
  AplicaTema();
}

// The counts go as well as the texts, because CalculaResultados and ComponeCorrida work the scores
// out from them again.
void FormFlechas::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_cuentas = {};
  m_puntuacion = {};
}

// Also serves LeeResultados, which loads the counts from a file first and afterwards clears the
// unsaved mark set here.
void FormFlechas::CalculaResultados() {
  if (QLabel* f = Funciones()) f->hide();
  metronomo()->Para();
  m_puntuacion = flechas::Puntua(m_cuentas);
  const flechas::Puntuacion& p = m_puntuacion;
  SerieResultados& s = serieEjercicio();
  // The record's counts are 16-bit, so larger values stop at 32767 instead of wrapping; m_cuentas
  // keeps the full number.
  s.aciertos = static_cast<int16_t>(std::clamp(m_cuentas.aciertos, 0, 32767));
  s.fallos = static_cast<int16_t>(std::clamp(m_cuentas.fallos, 0, 32767));
  s.pantallas = static_cast<int16_t>(std::clamp(p.respuestas, 0, 32767));
  s.tiempoTotal = static_cast<float>(m_cuentas.tiempo);
  s.tiempoMedio = static_cast<float>(p.medio);
  // Without answers the four results read 0 and the summary is emptied; ComponeCorrida then builds
  // its own three lines.
  if (p.respuestas == 0) {
    for (int k = 0; k < 4; ++k) Resul(k)->setText(QStringLiteral("0"));
    FijaResumen({});
    return;
  }
  FijaSinGrabar(true);
  Resul(0)->setText(QString::number(m_cuentas.aciertos));
  Resul(1)->setText(QString::number(m_cuentas.fallos));
  Resul(2)->setText(QString::number(p.porcentaje));
  Resul(3)->setText(TextoNumero(static_cast<float>(p.medioCentesimas)));
  flechas::TextosResumen t = TextosResumenBase();
  t.operacion = captionOperacion(m_giro->opcion());
  t.numero = TextoDato(1);
  t.resulAciertos = Resul(0)->text();
  t.resulFallos = Resul(1)->text();
  t.resulMedio = Resul(3)->text();
  FijaResumen(flechas::LineasResumen(t));
}

// The end of an automatic session: the summary (mean time and % right)
// and the results file, then the end; with no answer nothing is written.
void FormFlechas::GrabaStandard() {
  if (m_puntuacion.respuestas == 0) {
    FijaSinGrabar(false);
    Termina();
    return;
  }
  ResumenSesion r = CabeceraResumen();
  r.lineas = {{LabelR(3)->text(), m_puntuacion.medioCentesimas},
              {LabelR(2)->text(), static_cast<double>(m_puntuacion.porcentaje)}};
  GrabaSesionEstandar(r, QStringLiteral("Fle"));
}

}  // namespace zev

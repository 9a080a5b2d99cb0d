// The run: the trial built in its mode, flashed on the exposure layer,
// marked by clicks and keys, scored through the operation's inverse; the
// end of a run, its results and the session summary.

#include "FormTicTac.h"

#include "PanelInformeTicTac.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "CodigosTecla.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelColores.h"

#include "Azar.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Reloj.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLabel>

#include <algorithm>

namespace zev {

// Monotonic readings have no fixed origin, so only the difference of two means anything:
// EvaluaRespuesta subtracts m_inicioRespuesta from m_finRespuesta.
double FormTicTac::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormTicTac::Pita(bool acierto) const {
  if (m_opciones.sonido != 1) return;
  const QString onda = carpetas().programa + (acierto ? QStringLiteral("Sonidos/Claj.wav") : QStringLiteral("Sonidos/Plop.wav"));
  // Played asynchronously, so the coloured marks and the pause that follow in EvaluaRespuesta do
  // not wait for the sound to end.
  Sonido::Actual().ReproduceOnda(onda, ModoOnda::Asincrono);
}

void FormTicTac::IniciaPrueba() {
  OcultaPaneles();
  // Tested before any run state is touched: on a zero presentation time the form stays out of the
  // run and only the error shows.
  if (ValorDato(2) == 0) {
    const QString texto = Texto(346);
    AvisaError(!texto.isEmpty() ? texto : QStringLiteral("El tiempo de presentación debe ser mayor que cero"));
    return;
  }
  m_enPrueba = true;
  m_pantallaCompleta = true;
  m_soloMuestra = false;
  // Starts from the colour mode in force, so that key 65 toggles the right way. With mode 1
  // already on, the first press goes to m_modoRecordado, which is 0 until a press has stored
  // another mode.
  m_anaglifoTecla = modoColor() == 1;
  if (m_opciones.puntero == 1) m_campo->unsetCursor();
  else m_campo->setCursor(Qt::BlankCursor);
  // A run presents the trials of the data field; samples drawn meanwhile
  // never shorten it. 0: until the corner or Esc.
  m_totalCorrida = std::max(0, static_cast<int>(Int(ValorDato(1))));
  m_enCorrida = 1;
  DibujaTablero();
  m_repeticionesPrueba = 0;
  CajaEntrada* entra = Entra();
  // The entry box moves onto the board to go on taking keys during the run, painted in the
  // background colour without a border so that it does not show. Qt hides a widget when its parent
  // changes; PresentaSimbolos shows it again and TerminaPrueba gives it back to the form.
  entra->setParent(m_campo);
  PintaColores(entra, colorFondo(), colorFondo());
  entra->setStyleSheet(QStringLiteral("border: none;"));
  MueveTw(entra, m_geo.ancho - 100, m_geo.alto - 100);
  PresentaSimbolos(true);
}

void FormTicTac::NuevaPresentacion() {
  tictac::AjustesPresentacion a;
  // The mode is clamped to 0..2 before the cast, and a negative symbol count becomes 0, so the
  // builder gets values in range whatever the options and fields hold.
  a.modo = static_cast<tictac::ModoEjercicio>(std::clamp(m_opciones.modo, 0, 2));
  a.simbolos = std::max(0, static_cast<int>(Int(ValorDato(4))));
  a.opcionGiro = m_giro->opcion();
  a.centro = m_centro;
  m_presentacion = tictac::NuevaPresentacion(m_cursor, m_patrones, a, [] { return Azar::Actual().Siguiente(); });
  m_dibujoVisible = false;
  m_tipoTic->setText(CaptionOperacion(m_presentacion.operacion));
  m_tipoTic->adjustSize();
  const double lado = m_geo.ancho / 8;
  // Centres the name on a cell-like square that starts a tenth of the way across. With a board
  // 8000 wide the square is 1000 and its centre 800 + 500 = 1300; a label 600 wide then starts at
  // 1000. The width must be that of the new text, hence adjustSize first.
  MueveTw(m_tipoTic, m_geo.ancho / 10 + RedondeaPar(lado / 2) - ATwips(m_tipoTic->width()) / 2, m_geo.alto / 9);
}

// The ready sign, the blank board and the symbols, each for whole frames
// on the exposure layer; input that comes meanwhile is handled once the
// answer phase is open.
void FormTicTac::PresentaSimbolos(bool construye) {
  // Key 32 can ask for a repeat while the pause after a scored trial is running; left on, the
  // timer would jump to the next trial in the middle of this one.
  m_pausa.stop();
  Entra()->show();
  for (QLabel* l : {m_tipoTic, m_correcto, m_incorrecto, m_pulse}) l->hide();
  m_lblNum->setText(QString::number(m_enCorrida) + QStringLiteral(" / ") + QString::number(m_totalCorrida));
  m_lblNum->adjustSize();
  m_lblNum->show();
  // With false, m_presentacion is kept and the same symbols are flashed again; marks and answer
  // time start afresh in either case.
  if (construye) NuevaPresentacion();
  // Cleared before the first painting, so the ready sign stands on an empty board and neither
  // clicks nor digit keys can mark a cell yet.
  m_respuestaEsperada = false;
  m_clicsAceptados = false;
  m_marcas = {};
  m_numMarcas = 0;
  m_colorCelda.fill(QColor());
  m_visibles = {};
  m_dibujoVisible = false;
  m_fases.Entra(Fase::Parada);
  m_fases.Muestra(
      [&] {
        PintaCampo();
        m_listo->show();
      },
      kSegundosListo);
  m_fases.Muestra([&] { m_listo->hide(); }, kSegundosBlanco);
  m_fases.Expone(
      [&] {
        m_visibles = m_presentacion.mostradas;
        PintaCampo();
      },
      ValorDato(2),
      [&] {
        m_visibles = {};
        PintaCampo();
      });
  // The operation is named and drawn only once the symbols are gone, so the patient has to work
  // from memory.
  m_tipoTic->show();
  m_dibujoVisible = true;
  PintaCampo();
  m_numMarcas = 0;
  // The answer time runs from here, leaving out the ready sign and the flash. Clock and flags are
  // set before the answer phase opens, as input held back until then needs both.
  m_inicioRespuesta = Segundos();
  m_respuestaEsperada = true;
  m_clicsAceptados = true;
  m_fases.Entra(Fase::Respuesta);
  Entra()->setFocus();
}

// A mark set or taken back, with its symbol; the answer is scored when
// the marks reach the trial's symbol count.
void FormTicTac::MarcaCelda(int celda, double tiempo) {
  // Cells are numbered from 1 and the arrays from 0: cell 5 is index 4.
  const int i = celda - 1;
  m_marcas[i] = !m_marcas[i];
  m_visibles[i] = m_marcas[i];
  m_colorCelda[i] = QColor();
  m_numMarcas += m_marcas[i] ? 1 : -1;
  PintaCampo();
  // Counts the marks standing, not the clicks: with 3 symbols, mark, mark, take back, mark leaves
  // 2 and waits, and the next mark scores. Scoring clears m_respuestaEsperada, so no further mark
  // gets in.
  if (m_numMarcas == m_presentacion.simbolos) {
    m_finRespuesta = tiempo;
    EvaluaRespuesta();
  }
}

void FormTicTac::Campo_MouseDown(int boton, double xTw, double yTw) {
  // Handled ahead of the tests below, so the roles can be exchanged even while clicks are not
  // accepted.
  if (boton == 2) {
    // In a run a right click exchanges the roles only; the trial stays.
    m_rolesCambiados = !m_rolesCambiados;
    MuestraRoles();
    if (m_enPrueba) PintaCampo();
    else DibujaTablero();
    return;
  }
  // Outside a run, a click on the sample leaves the full screen and draws another sample.
  if (m_soloMuestra) {
    m_pantallaCompleta = false;
    DibujaTablero();
    NuevaMuestra();
    return;
  }
  if (!m_clicsAceptados) return;
  // The corners are looked up before the cells, so a click in one never marks a cell.
  switch (tictac::EsquinaEn(m_geo, xTw, yTw)) {
    case tictac::Esquina::Repite:
      ++m_resultados.repeticiones;
      ++m_repeticionesPrueba;
      PresentaSimbolos(false);
      return;
    case tictac::Esquina::Termina:
      TerminaPrueba();
      return;
    case tictac::Esquina::Ninguna:
      break;
  }
  if (m_respuestaEsperada) {
    if (const auto celda = tictac::CeldaEn(m_geo, xTw, yTw)) MarcaCelda(*celda, Segundos());
    if (Entra()->isVisible()) Entra()->setFocus();
    return;
  }
  // Reached when the trial is already scored and the pause option leaves the next one to the
  // patient's click.
  OcultaEtiquetas();
  SiguientePresentacion();
}

void FormTicTac::Entra_KeyDown(int keyCode) {
  // Read on entry, so the time spent handling the key does not lengthen the answer.
  const double ahora = Segundos();
  // A key pressed with the notice on show starts the run and is used up by that.
  if (m_aviso->isVisible()) {
    m_aviso->hide();
    IniciaPrueba();
    return;
  }
  // F3 must come before the next test, which hands the function keys to the base class.
  if (keyCode == Qt::Key_F3 && m_enPrueba) {
    m_opciones.puntero = 1 - m_opciones.puntero;
    if (m_opciones.puntero == 1) m_campo->unsetCursor();
    else m_campo->setCursor(Qt::BlankCursor);
    return;
  }
  if (!m_enPrueba || (keyCode >= Qt::Key_F1 && keyCode <= Qt::Key_F12)) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  // The code kept by the entry box goes first; the one worked out from the Qt key serves when that
  // is 0.
  const int codigo = Entra()->CodigoTecla() ? Entra()->CodigoTecla() : CodigoTecla(keyCode, false);
  switch (codigo) {
    case 32:
      ++m_resultados.repeticiones;
      ++m_repeticionesPrueba;
      PresentaSimbolos(false);
      break;
    case 27:
      TerminaPrueba();
      break;
    case 13:
      // Skipped: no record, neither right nor wrong.
      OcultaEtiquetas();
      SiguientePresentacion();
      break;
    case 65:
      if (!m_anaglifoTecla) {
        m_modoRecordado = modoColor();
        FijaModoColor(1);
      } else {
        FijaModoColor(m_modoRecordado);
      }
      m_anaglifoTecla = !m_anaglifoTecla;
      ReemplazaPrueba();
      break;
    case 82:
      m_rolesCambiados = !m_rolesCambiados;
      MuestraRoles();
      ReemplazaPrueba();
      break;
    default:
      if (const auto digito = tictac::DigitoDeTecla(codigo); digito && m_respuestaEsperada)
        if (const auto celda = tictac::TablaTeclado(*digito)) MarcaCelda(*celda, ahora);
      return;
  }
  // TerminaPrueba may have ended the run and hidden the box by now, hence both tests.
  if (m_enPrueba && Entra()->isVisible()) Entra()->setFocus();
}

// The trial on show replaced by a fresh one, presented in full; it leaves
// no record and does not count towards the run's trials.
void FormTicTac::ReemplazaPrueba() {
  // m_enCorrida is left as it is: a trial replaced at 4 / 20 is again 4 / 20.
  DibujaTablero();
  ++m_contador;
  m_repeticionesPrueba = 0;
  PresentaSimbolos(true);
}

void FormTicTac::Pausa_Timer() {
  m_pausa.stop();
  OcultaEtiquetas();
  SiguientePresentacion();
}

void FormTicTac::SiguientePresentacion() {
  m_pausa.stop();
  OcultaEtiquetas();
  ++m_contador;
  ++m_enCorrida;
  // With 20 trials, leaving the twentieth makes m_enCorrida 21 and ends the run. A total of 0
  // never ends it here.
  if (m_totalCorrida != 0 && m_enCorrida > m_totalCorrida) {
    TerminaPrueba();
    return;
  }
  m_repeticionesPrueba = 0;
  PresentaSimbolos(true);
}

void FormTicTac::EvaluaRespuesta() {
  const float tiempo = static_cast<float>(m_finRespuesta - m_inicioRespuesta);
  m_respuestaEsperada = false;
  m_clicsAceptados = false;
  m_evaluacion = tictac::EvaluaRespuesta(m_presentacion.mostradas, m_marcas, m_presentacion.operacion);
  const tictac::Evaluacion& e = m_evaluacion;
  tictac::ResultadoPresentacion r;
  r.objetivo = m_presentacion.objetivo;
  r.respuesta = e.respuesta;
  r.operacion = m_presentacion.operacion;
  r.errores = static_cast<int16_t>(e.errores);
  r.repeticiones = static_cast<int16_t>(std::clamp(m_repeticionesPrueba, 0, 32767));
  r.tiempo = tiempo;
  // Only mode 2 records digit errors and a standard line; the other modes pass 0 and an empty
  // text.
  const bool estandar = m_opciones.modo == 2;
  m_resultados.Registra(r, e.acierto, estandar ? e.erroresDigito : 0,
                        estandar ? tictac::LineaEstandar(m_presentacion.objetivo, e, m_presentacion.operacion) : QString());
  (e.acierto ? m_correcto : m_incorrecto)->show();
  Pita(e.acierto);
  for (int i = 0; i < tictac::kCeldas; ++i) {
    if (e.malas[i]) m_colorCelda[i] = Qt::black;
    if (e.faltan[i]) {
      m_colorCelda[i] = QColor(255, 255, 0);
      // A missed cell was not marked, so it has to be made visible for its yellow symbol to
      // appear.
      m_visibles[i] = true;
    }
  }
  PintaCampo();
  m_pulse->show();
  m_fases.Entra(Fase::Evaluada);
  // With the pause option on, the trial stays until a click or key; otherwise the timer moves on
  // and clicks remain shut.
  if (m_opciones.pausa == 1) m_clicsAceptados = true;
  else m_pausa.start();
}

// Input, timer and phases are stopped first, so nothing starts another trial while the box goes
// back to the form. The result set is closed before the figures are computed, and the session is
// written last because it needs them.
void FormTicTac::TerminaPrueba() {
  m_respuestaEsperada = false;
  m_clicsAceptados = false;
  m_pausa.stop();
  m_fases.Para();
  m_enPrueba = false;
  if (Syntonic()->campoGris()) Syntonic()->Limpia();
  CajaEntrada* entra = Entra();
  entra->setParent(this);
  entra->setStyleSheet(QString());
  entra->hide();
  m_campo->unsetCursor();
  m_resultados.Cierra();
  CalculaResultados();
  if (enSesion() && sesionEstandar()) GrabaStandard();
}

void FormTicTac::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_resultados = {};
  m_cursor = {};
  m_contador = 0;
  // The report panel may not have been created yet when results are cleared.
  if (m_informe) m_informe->hide();
  MuestraBotonInforme();
}

void FormTicTac::CalculaResultados() {
  metronomo()->Para();
  m_pausa.stop();
  if (QLabel* f = Funciones()) f->hide();
  m_pantallaCompleta = false;
  const tictac::Medias m = tictac::CalculaMedias(m_resultados);
  const QChar signo = SignosActuales().local;
  SerieResultados& s = serieEjercicio();
  // The series holds 16-bit counts, so 40000 is stored as 32767, while the labels below show the
  // full number.
  s.aciertos = static_cast<int16_t>(std::clamp(m_resultados.aciertos, 0, 32767));
  s.fallos = static_cast<int16_t>(std::clamp(m_resultados.fallos, 0, 32767));
  s.tiempoTotal = m_resultados.tiempoTotal;
  s.tiempoMedio = static_cast<float>(m.tiempoMedio);
  if (m.respuestas == 0) {
    for (int k = 0; k < 5; ++k) Resul(k)->setText(QStringLiteral("0"));
    FijaResumen({});
  } else {
    // Set before MuestraBotonInforme, which enables the report button from this flag.
    m_resultados.informe = true;
    Resul(0)->setText(Formatea(m.erroresMedios, QStringLiteral("0.00"), signo));
    Resul(1)->setText(QString::number(m_resultados.aciertos));
    Resul(2)->setText(QString::number(m_resultados.fallos));
    Resul(3)->setText(Formatea(m.tiempoMedio, QStringLiteral("##0.00"), signo));
    Resul(4)->setText(QString::number(m_resultados.repeticiones));
    tictac::TextosResumenTicTac t;
    t.programa = textos().General(127).isEmpty() ? QStringLiteral("Tic Tac Toe") : textos().General(127);
    t.aciertos = LabelR(0)->text();
    t.fallos = LabelR(1)->text();
    t.tiempo = LabelR(2)->text();
    t.errores = Texto(588);
    t.repeticiones = LabelR(4)->text();
    t.resulAciertos = Resul(1)->text();
    t.resulFallos = Resul(2)->text();
    t.resulTiempo = Resul(3)->text();
    t.resulErrores = Resul(0)->text();
    t.resulRepeticiones = Resul(4)->text();
    FijaResumen(tictac::LineasResumen(t));
    FijaSinGrabar(true);
  }
  MuestraBotonInforme();
  if (m_informe && m_informe->isVisible()) MuestraInforme();
  // Back to sample state, also after a results file is read, so the next left click on the board
  // draws a sample.
  m_soloMuestra = true;
  RehaceTablero();
}

// The end of an automatic session: the summary (% right and mean time)
// with the results file, then the end; with no answer nothing is written.
void FormTicTac::GrabaStandard() {
  m_pausa.stop();
  metronomo()->Para();
  const tictac::Medias m = tictac::CalculaMedias(m_resultados);
  if (m.respuestas == 0) {
    FijaSinGrabar(false);
    Termina();
    return;
  }
  ResumenSesion r = CabeceraResumen();
  r.lineas = {{LabelR(0)->text() + QStringLiteral("% "), m.porcentaje}, {LabelR(2)->text(), m.tiempoMedio3}};
  GrabaSesionEstandar(r, QStringLiteral("Tic"));
}

}  // namespace zev

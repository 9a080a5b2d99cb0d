// The parquetry's working period: the figures presented one after another,
// the presentation time, the figure commands with the working-time test,
// the record of every figure worked on, the answer check ("Hecho",
// "Solucion", the therapist's "Si" and "No"), the silhouette verdict and
// the end of the period.

#include "FormParquetry.h"

#include "DibujosParquetry.h"
#include "PintaParquetry.h"

#include "PaginaInforme.h"

#include "CajaEntrada.h"
#include "Metronomo.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "Espera.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace zev {
namespace {

const QColor kColorActivo(255, 255, 192);

// Every duration in the period is the difference of two readings of this clock, so readings are
// only ever compared with one another.
int64_t AhoraMs() { return Reloj::Actual().MonotonicoMs(); }

}  // namespace

// CreaTablero calls this last, because the connections and the new labels need its buttons,
// command strip and work field to exist already.
void FormParquetry::CreaPartida() {
  m_nuevoModelo.setSingleShot(true);
  // The figure commands start this timer and return. Another press within the 50 ms restarts the
  // wait, so quick stepping loads only the figure finally chosen.
  m_nuevoModelo.setInterval(50);
  m_nuevoModelo.setTimerType(Qt::PreciseTimer);
  connect(&m_nuevoModelo, &QTimer::timeout, this, &FormParquetry::NuevoModelo_Timer);
  m_oculta.setSingleShot(true);
  // No interval is set here: ArrancaOculta derives it from the presentation time for each figure.
  m_oculta.setTimerType(Qt::PreciseTimer);
  connect(&m_oculta, &QTimer::timeout, this, &FormParquetry::Oculta_Timer);
  m_apaga.setSingleShot(true);
  m_apaga.setInterval(40);
  m_apaga.setTimerType(Qt::PreciseTimer);
  connect(&m_apaga, &QTimer::timeout, this, &FormParquetry::Apaga_Timer);

  connect(m_cmd[CmdHecho], &QPushButton::clicked, this, &FormParquetry::CmdHecho_Click);
  connect(m_cmd[CmdSolucion], &QPushButton::clicked, this, &FormParquetry::CmdSolucion_Click);
  connect(m_cmd[CmdSi], &QPushButton::clicked, this, &FormParquetry::CmdSi_Click);
  connect(m_cmd[CmdNo], &QPushButton::clicked, this, &FormParquetry::CmdNo_Click);
  connect(m_cmd[CmdCambiaGiro], &QPushButton::clicked, this, &FormParquetry::CmdCambiaGiro_Click);
  connect(m_cmd[CmdColor], &QPushButton::clicked, this, &FormParquetry::CmdColor_Click);
  connect(m_cmd[CmdPerfil], &QPushButton::clicked, this, &FormParquetry::CmdPerfil_Click);

  m_tiempoSalida = new QLabel(m_comandos);
  m_tiempoSalida->setObjectName(QStringLiteral("TiempoSalida"));
  m_tiempoSalida->setAlignment(Qt::AlignCenter);
  m_esCorre = new QWidget(m_campoJuego);
  m_esCorre->setObjectName(QStringLiteral("EsCorre"));
  m_esCorre->setAutoFillBackground(true);
  m_esCorre->hide();
  m_esCorrecto = new QLabel(m_esCorre);
  m_esCorrecto->setObjectName(QStringLiteral("EsCorrecto"));
  m_esCorrecto->setAlignment(Qt::AlignCenter);
  // A child of the form, not of the board, so the closing notice can still be shown after
  // TerminaJuego has hidden the board.
  m_terminado = new QWidget(this);
  m_terminado->setObjectName(QStringLiteral("Terminado"));
  m_terminado->setAutoFillBackground(true);
  m_terminado->hide();
  m_letrero = new QLabel(m_terminado);
  m_letrero->setObjectName(QStringLiteral("Letrero"));
  m_letrero->setAlignment(Qt::AlignCenter);
}

double FormParquetry::SegundosFigura() const { return (AhoraMs() - m_inicioFigura) / 1000.0; }

parquetry::RegistroFigura& FormParquetry::Ranura() {
  // An empty list gets a first record, so back() is valid. Call this again after NuevaRanura,
  // since the last record is then a different one.
  if (m_registros.empty()) m_registros.emplace_back();
  return m_registros.back();
}

// Slot n + 1, empty.
void FormParquetry::NuevaRanura() { m_registros.emplace_back(); }

// The figure on screen into slot n; the time of "Hecho" or "Solucion" is
// never replaced.
void FormParquetry::RegistraFigura() {
  parquetry::RegistroFigura& r = Ranura();
  r.grupo = m_ajustes.grupo;
  r.figura = m_ajustes.figura;
  r.transformacion = m_codigo;
  r.presentacion = RedondeaPar(m_ajustes.tiempoPresentacion);
  // Example: "Hecho" at 12 s and the figure left at 20 s keeps 12; without "Hecho" or "Solucion"
  // the record takes 20.
  if (!r.hecho && !r.solucion) r.tiempo = SegundosFigura();
}

void FormParquetry::ArrancaOculta() {
  // A hide still pending from the previous figure would otherwise blank the new one too early.
  m_oculta.stop();
  m_modeloEnVista = true;
  // A presentation time of 0 leaves the model in view for as long as the figure lasts; 2.5 s gives
  // an interval of 2500 ms.
  if (m_ajustes.tiempoPresentacion != 0) {
    m_oculta.setInterval(static_cast<int>(RedondeaPar(m_ajustes.tiempoPresentacion * 1000)));
    m_oculta.start();
  }
}

// The group and figure of a play are the settings': the data panel shows
// them, the figure field bounded by the group's count.
void FormParquetry::FijaFiguraDatos(int grupo, int figura) {
  m_ajustes.grupo = grupo;
  m_ajustes.figura = figura;
  PanelDatos* datos = panelDatos();
  datos->EscribeValor(4, grupo);
  // The bounds come from the new group, so they are set before the figure is written. A group
  // without figures still gets the range 1 to 1. Nothing is loaded here: the figure commands start
  // m_nuevoModelo for that.
  datos->FijaLimites(5, {static_cast<double>(std::max(1, FigurasDelGrupo(grupo))), 1});
  datos->EscribeValor(5, figura);
  FijaCaptionsDatos();
}

void FormParquetry::ColoreaPerfil() {
  const QColor fondo = m_siluetaJuego ? kColorActivo : QApplication::palette().color(QPalette::Button);
  m_cmd[CmdPerfil]->setStyleSheet(QStringLiteral("background:%1;").arg(fondo.name()));
  // The colour command is unavailable for as long as the silhouette is in force.
  m_cmd[CmdColor]->setEnabled(!m_siluetaJuego);
}

// Restores place and turn in memory only. The picture does not change until DibujaModelo runs,
// which TerminaJuicio relies on to leave the transformed model on screen.
void FormParquetry::ModeloAGuardado() {
  for (parquetry::PiezaModelo& p : m_modelo) {
    p.x = p.xGuardado;
    p.y = p.yGuardado;
    p.giro = p.giroGuardado;
  }
}

// A play starts its clocks and presents the figure in memory, its code
// drawn for it; slot n + 1 waits for it.
void FormParquetry::CmdInicio_Click() {
  LeeDatos();
  OcultaPaneles();
  m_pizarra->hide();
  // PasaFigura tests this copy, not the setting, so the limit stays as it was when the play began.
  m_limiteTrabajo = m_ajustes.tiempoTrabajo;
  m_tiempoSalida->clear();
  Suena("Claj.wav");
  DisponeJuego();
  m_enJuego = true;
  // The play has its own silhouette flag, which CmdPerfil_Click flips without touching the chosen
  // mode.
  m_siluetaJuego = modoSilueta() == 1;
  ColoreaPerfil();
  m_correcto->hide();
  m_trabajada = false;
  m_respuestaDada = false;
  m_transformacionMostrada = false;
  m_cmd[CmdHecho]->setEnabled(true);
  RotulaFigura();
  // Under Aleatoria the code in memory goes into EligeTransformacion unchanged; a fixed option
  // replaces it. NuevoModelo_Timer passes the option itself in both cases.
  m_codigo = opcionGiro() == parquetry::Aleatoria ? m_codigo : opcionGiro();
  EligeTransformacion();
  DibujaModelo();
  m_construccion.Vacia();
  DibujaCampo();
  // Both clocks start from one reading, taken after the drawing, so the time spent preparing the
  // screen is not charged to the patient.
  m_inicioJuego = m_inicioFigura = AhoraMs();
  // Records of earlier plays stay in the list; the new slot keeps this play from writing over the
  // last of them.
  NuevaRanura();
  ArrancaOculta();
}

void FormParquetry::Oculta_Timer() {
  m_oculta.stop();
  // Only the picture is blanked. m_modelo keeps its pieces, which the answer check still needs.
  m_modeloEnVista = false;
  m_dibujo->Borra(ColorRGB(m_colores.fondo));
  m_dibujo->Refresca();
}

void FormParquetry::NuevoModelo_Timer() {
  m_nuevoModelo.stop();
  if (!m_enJuego) return;
  m_cmd[CmdHecho]->setEnabled(true);
  m_respuestaDada = false;
  m_transformacionMostrada = false;
  m_correcto->hide();
  m_trabajada = false;
  RotulaFigura();
  // The pieces must be read before they are coloured and drawn. No slot is opened here, because
  // PasaFigura has already seen to it.
  LeeFigura();
  m_codigo = opcionGiro();
  EligeTransformacion();
  ColoreaPiezas();
  DibujaModelo();
  m_construccion.Vacia();
  DibujaCampo();
  // PasaFigura started this clock too; starting it again leaves out the 50 ms wait and the
  // loading.
  m_inicioFigura = AhoraMs();
  ArrancaOculta();
}

// Steps 1 to 4 of every figure command: the figure left recorded, the
// working-time test (minutes past the limit; for "Giro" reaching it), the
// new slot's flags cleared and the figure clock started.
bool FormParquetry::PasaFigura(bool giro) {
  // On false the caller must stop at once: either no play is running or the period has just been
  // ended here.
  if (!m_enJuego) return false;
  m_tiempoSalida->clear();
  if (giro) m_correcto->hide();
  // An untouched figure leaves no record: its slot is simply used again for the next one.
  const bool crece = m_trabajada;
  if (crece) {
    RegistraFigura();
    NuevaRanura();
  }
  const double minutos = (AhoraMs() - m_inicioJuego) / 60000.0;
  // A limit of 0 means no limit. With a limit of 10, exactly 10.0 minutes ends the period for
  // "Giro", while the other commands still go on until it is exceeded.
  if (m_limiteTrabajo != 0 && (giro ? minutos >= m_limiteTrabajo : minutos > m_limiteTrabajo)) {
    // TerminaTrabajo records a worked figure once more into the last slot. Dropping the slot just
    // added makes that the figure's own record; otherwise it would be counted twice.
    if (crece) m_registros.pop_back();
    m_letrero->setText(Texto(143));
    if (!giro) {
      m_construccion.Vacia();
      DibujaCampo();
      m_dibujo->Borra(ColorRGB(m_colores.fondo));
      m_dibujo->Refresca();
    }
    // The notice waits for the event loop, so it appears after TerminaTrabajo has finished,
    // although the timer is started first.
    m_apaga.start();
    TerminaTrabajo();
    return false;
  }
  parquetry::RegistroFigura& r = Ranura();
  // A slot used again may carry old flags, and RegistraFigura would then refuse to write the new
  // time.
  r.hecho = r.fallo = r.solucion = false;
  m_inicioFigura = AhoraMs();
  return true;
}

void FormParquetry::CmdCambiaGiro_Click() {
  if (!PasaFigura(true)) return;
  m_cmd[CmdHecho]->setEnabled(true);
  m_respuestaDada = false;
  m_trabajada = false;
  m_transformacionMostrada = false;
  // Steps through the codes in a ring: after kTransformaciones - 1 comes 0. The construction is
  // not emptied, so the patient's pieces stay in the field.
  m_codigo = (m_codigo + 1) % parquetry::kTransformaciones;
  m_figurita->setPixmap(parquetry::ImagenTransformacion(m_codigo, std::max(8, m_figurita->height())));
  m_cartel->setText(parquetry::NombreTransformacion(m_codigo));
  // The answer check may have moved the pieces, so they go back before the model is drawn.
  ModeloAGuardado();
  m_inicioFigura = AhoraMs();
  DibujaModelo();
  ArrancaOculta();
}

void FormParquetry::CmdColor_Click() {
  if (!PasaFigura(false)) return;
  m_cmd[CmdHecho]->setEnabled(true);
  m_respuestaDada = false;
  m_trabajada = false;
  m_transformacionMostrada = false;
  // New colours for the same figure and the same transformation; the construction is kept here as
  // well.
  ColoreaPiezas();
  ModeloAGuardado();
  m_inicioFigura = AhoraMs();
  DibujaModelo();
  ArrancaOculta();
}

void FormParquetry::CmdPerfil_Click() {
  // This does not go through PasaFigura: the figure keeps its record and its clock runs on.
  if (!m_enJuego) return;
  m_siluetaJuego = !m_siluetaJuego;
  ModeloAGuardado();
  ColoreaPerfil();
  DibujaModelo();
}

// ---- the answer check ----

void FormParquetry::MuestraVeredicto(bool correcto) {
  m_correctoResultado = correcto;
  // Message 9 for right; message 8 is the first five characters of line 367.
  m_correcto->setText(correcto ? Texto(258) : Texto(367).left(5));
  m_correcto->show();
  m_correcto->raise();
  // A right verdict does not clear the flag; PasaFigura does so when the next figure is taken.
  if (!correcto) Ranura().fallo = true;
}

// What every verdict ends with: the field drawn again in its colours,
// "Hecho" disabled, one more figure judged, the model's pieces back at
// their stored places (the picture keeps the transformed model).
void FormParquetry::TerminaJuicio() {
  m_dibujo->Refresca();
  // CmdHecho_Click set this for the check; it must be cleared before DibujaCampo for the colours
  // to return.
  m_construccionSilueta = false;
  DibujaCampo();
  // CmdHecho_Click tests this state, so a second press cannot count the same figure again.
  m_cmd[CmdHecho]->setEnabled(false);
  ++m_juzgadas;
  ModeloAGuardado();
}

void FormParquetry::CmdHecho_Click() {
  if (!m_enJuego || !m_cmd[CmdHecho]->isEnabled()) return;
  // Taken before the animation and the check, so neither adds to the patient's time.
  const double t = SegundosFigura();
  parquetry::RegistroFigura& r = Ranura();
  r.grupo = m_ajustes.grupo;
  r.figura = m_ajustes.figura;
  r.transformacion = m_codigo;
  r.presentacion = RedondeaPar(m_ajustes.tiempoPresentacion);
  r.tiempo = t;
  r.hecho = true;
  // A figure handed in keeps its record when it is left, also one built
  // with real pieces on the table, where the field is never touched.
  m_trabajada = true;
  m_tiempoSalida->setText(parquetry::TextoTiempo(t));
  const bool mesa = juegoMesa() == 1;
  // With an empty field and no table play there is nothing to compare: the answer is wrong at
  // once, without the animation.
  if (mesa || m_construccion.numero() > 0) {
    m_construccionSilueta = true;
    CentraConstruccion();
    ModeloAGuardado();
    AnimaTransformacion();
    m_dibujo->Refresca();
    // Pieces on the table cannot be read from the field, so the therapist decides. The method
    // returns without a verdict; CmdSi_Click or CmdNo_Click gives it and calls TerminaJuicio.
    if (mesa) {
      m_respuestaDada = true;
      m_transformacionMostrada = true;
      m_cmd[CmdSi]->show();
      m_cmd[CmdNo]->show();
      // ColocaComandos moves down only past buttons that are shown, so the strip is laid out again
      // whenever these two appear or go.
      ColocaComandos(ATwips(m_comandos->width()), ATwips(m_comandos->height()), false);
      m_esCorre->show();
      m_esCorre->raise();
      return;
    }
    bool correcto;
    // If no outline could be traced for the model, the silhouette is judged piece by piece in the
    // other branch.
    if (m_siluetaJuego && m_contorno) {
      correcto = CompruebaSilueta();
    } else {
      // Must come before the comparison, which reads the same m_modelo.
      parquetry::CalculaRespuesta(m_modelo, m_codigo, m_tablaGiros);
      correcto = parquetry::ComparaConstruccion(m_modelo, m_construccion, m_siluetaJuego, m_colores.piezas);
    }
    m_respuestaDada = true;
    m_transformacionMostrada = true;
    MuestraVeredicto(correcto);
  } else {
    MuestraVeredicto(false);
  }
  TerminaJuicio();
}

void FormParquetry::CmdSolucion_Click() {
  if (!m_enJuego) return;
  const double t = SegundosFigura();
  parquetry::RegistroFigura& r = Ranura();
  r.grupo = m_ajustes.grupo;
  r.figura = m_ajustes.figura;
  r.transformacion = m_codigo;
  // The minus sign marks a figure solved for the patient: 15 s is stored as -15, while the label
  // is given 15. No verdict follows, so m_juzgadas does not grow.
  r.tiempo = -t;
  r.presentacion = RedondeaPar(m_ajustes.tiempoPresentacion);
  r.solucion = true;
  m_trabajada = true;
  m_tiempoSalida->setText(parquetry::TextoTiempo(t));
  m_respuestaDada = true;
  m_cmd[CmdHecho]->setEnabled(false);
  ModeloAGuardado();
  AnimaTransformacion();
}

void FormParquetry::CmdSi_Click() {
  // The question panel is visible only while a table answer awaits its verdict, so a stray call
  // changes nothing.
  if (!m_esCorre->isVisible()) return;
  m_respuestaDada = true;
  m_transformacionMostrada = true;
  MuestraVeredicto(true);
  TerminaJuicio();
  m_cmd[CmdSi]->hide();
  m_cmd[CmdNo]->hide();
  m_esCorre->hide();
  ColocaComandos(ATwips(m_comandos->width()), ATwips(m_comandos->height()), false);
}

void FormParquetry::CmdNo_Click() {
  // Same course as CmdSi_Click, but the verdict also sets the record's fallo.
  if (!m_esCorre->isVisible()) return;
  m_respuestaDada = true;
  m_transformacionMostrada = true;
  MuestraVeredicto(false);
  TerminaJuicio();
  m_cmd[CmdSi]->hide();
  m_cmd[CmdNo]->hide();
  m_esCorre->hide();
  ColocaComandos(ATwips(m_comandos->width()), ATwips(m_comandos->height()), false);
}

// ---- the outline ----

void FormParquetry::TrazaContorno(TableroPixel& t) {
  // The outline is found by reading pixels of t, so the model must already be painted there.
  parquetry::EsquinasPiezas esquinas;
  for (const parquetry::PiezaModelo& p : m_modelo)
    esquinas.emplace_back(p.vertices.begin(),
                          p.vertices.begin() + std::min<int>(parquetry::NumeroVertices(p.tipo), p.vertices.size()));
  const auto color = [&t](int x, int y) { return t.ColorEn(x, y); };
  m_contorno = parquetry::TrazaContorno(esquinas, color, ColorRGB(m_colores.fondo), m_medidas.lado);
  // Starts equal to the traced outline, or empty when there is none; CompruebaSilueta measures the
  // construction against this copy.
  m_contornoTransformado = m_contorno.value_or(parquetry::Contorno{});
  // Drawn only after the tracing, since the line would change the pixels being read.
  if (m_contorno) DibujaContorno(t, *m_contorno);
}

void FormParquetry::DibujaContorno(TableroPixel& t, const parquetry::Contorno& c) {
  const QColor perfil = ColorRGB(m_colores.perfil);
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i].plumaArriba || i == 0) t.PonColor(c[i].x, c[i].y, perfil);
    else t.Linea(c[i - 1].x, c[i - 1].y, c[i].x, c[i].y, perfil, 2);
  }
}

// Judges the shape as seen in the field, not the pieces used: it probes the field's pixels against
// the transformed outline. CmdHecho_Click first switches the construction to silhouette and
// centres it.
bool FormParquetry::CompruebaSilueta() {
  parquetry::EsquinasPiezas esquinas;
  for (const parquetry::PiezaCampo& p : m_construccion.piezas())
    esquinas.emplace_back(p.puntos.begin(),
                          p.puntos.begin() + std::min<int>(parquetry::NumeroVertices(p.tipo), p.puntos.size()));
  TableroPixel& campo = *m_campoJuego;
  const auto color = [&campo](int x, int y) { return campo.ColorEn(x, y); };
  const parquetry::Sondeo s = parquetry::SondeaContorno(esquinas, color, ColorRGB(m_colores.fondo), m_medidas.lado,
                                                        m_contornoTransformado);
  const QColor perfil = ColorRGB(m_colores.perfil);
  // Shows the path the probe followed; starting at 1 means that none or one point draws nothing.
  for (size_t i = 1; i < s.seguido.size(); ++i)
    campo.Linea(s.seguido[i - 1].x, s.seguido[i - 1].y, s.seguido[i].x, s.seguido[i].y, perfil, 2);
  campo.Refresca();
  return s.correcto;
}

// ---- the end of the period ----

void FormParquetry::TerminaTrabajo() {
  // Neither timer may act on a finished play. m_apaga is left running, because PasaFigura may just
  // have started it for the notice.
  m_oculta.stop();
  m_nuevoModelo.stop();
  if (!m_enJuego) {
    TerminaJuego();
    return;
  }
  m_enJuego = false;
  if (m_trabajada) RegistraFigura();
  else if (!m_registros.empty()) m_registros.pop_back();
  // Adds up over successive plays: 300 s and then 120 s give 420.
  m_tiempoTotal += (AhoraMs() - m_inicioJuego) / 1000.0;
  m_esCorre->hide();
  MuestraResultados();
  TerminaJuego();
}

void FormParquetry::MuestraResultados() {
  metronomo()->Para();
  PanelResultadosEjercicio* r = FrmResultados();
  if (!r) return;
  // Total time, figures recorded, figures judged and mean time. Recorded and judged can differ, as
  // "Solucion" leaves a record without a verdict.
  const std::array<QString, 4> valores = {
      parquetry::MinutosSegundos(m_tiempoTotal), QString::number(m_registros.size()), QString::number(m_juzgadas),
      parquetry::MinutosSegundos(parquetry::TiempoMedio(m_tiempoTotal, m_registros))};
  for (int k = 0; k < 4; ++k)
    if (QLabel* l = r->Resul(k)) l->setText(valores[k]);
}

void FormParquetry::Apaga_Timer() {
  m_apaga.stop();
  m_terminado->resize(APixeles(4800), APixeles(900));
  m_letrero->setGeometry(m_terminado->rect());
  m_terminado->move((width() - m_terminado->width()) / 2, (height() - m_terminado->height()) / 2);
  QPalette p = m_terminado->palette();
  p.setColor(QPalette::Window, ColorRGB(m_colores.fondo));
  p.setColor(QPalette::WindowText, ColorRGB(m_colores.perfil));
  m_terminado->setPalette(p);
  m_letrero->setPalette(p);
  m_terminado->show();
  m_terminado->raise();
  // The wait below blocks the event loop, so the notice has to be painted immediately.
  m_terminado->repaint();
  // One second, in nanoseconds.
  EsperaNs(1'000'000'000);
  m_terminado->hide();
  m_tablero->hide();
  DibujaMuestra();
}

void FormParquetry::CmdTermina_Click() {
  // Leaving the editor records nothing and shows no results.
  if (m_editor) {
    TerminaJuego();
    return;
  }
  TerminaTrabajo();
}

}  // namespace zev

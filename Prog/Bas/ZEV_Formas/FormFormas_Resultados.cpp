// A copy confirmed: the comparison animation, the errors and the grade;
// the end of a run with its results panel and summary lines; the results
// files written and read back.

#include "FormFormas.h"

#include "TableroFormas.h"

#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Exposicion.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

// The summary lines' labels, padded so that the three end at one column.
struct Etiquetas {
  QString numero;
  QString horizontal;
  QString vertical;
};

// Example with names of 7, 10 and 8 letters: a is 10 and w is 13. The number line has 10 blanks,
// the name and 2 closing characters, 19 in total; the horizontal line has 3 blanks, the name and 6
// closing characters, 19 too. The 4 extra blanks make up for the percent sign, its brackets and
// the space before them.
Etiquetas EtiquetasResumen(const QString& numero, const QString& horizontal, const QString& vertical) {
  qsizetype a = numero.size() + 2;
  a = std::max(a, vertical.size());
  a = std::max(a, horizontal.size());
  const qsizetype w = a + 3;
  const auto blancos = [](qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); };
  return {blancos(w - numero.size() + 4) + numero + QStringLiteral(": "),
          blancos(w - horizontal.size()) + horizontal + QStringLiteral(" (%): "),
          blancos(w - vertical.size()) + vertical + QStringLiteral(" (%): ")};
}

}  // namespace

// Scores the confirmed copy and shows the result panel. The comparison comes first and holds the
// program, so grade, sound and errors appear once the two figures share a centre. m_respuesta is
// set near the end and turns the next key or click into a request to go on; with pausa 0 the timer
// m_espera leads there without one.
void FormFormas::EvaluaCopia() {
  SuperponeFiguras();
  // SuperponeFiguras leaves the fill switched off; without this line the next trial would be drawn
  // as bare outlines.
  m_relleno = true;
  formas::Ensayo e{m_forma, m_figuras[Modelo].w, m_figuras[Modelo].h, m_figuras[Copia].w, m_figuras[Copia].h};
  const formas::Errores err = formas::ErroresDe(e);
  ++m_cuentas.ensayos;
  m_cuentas.sumaX += err.x;
  m_cuentas.sumaY += err.y;
  const int nota = formas::Calificacion(err);
  m_califica->setText(Texto(349 + nota));
  const formas::Pitido pitido = formas::PitidoDe(nota, m_ajustes.sonido == 1);
  Exposicion::Pita(pitido.hercios, pitido.ms);
  const QChar signo = SignosActuales().local;
  m_lbx->setText(QStringLiteral("Error X = ") + Formatea(err.x, QStringLiteral("###0.00"), signo) + QStringLiteral(" %"));
  m_lby->setText(QStringLiteral("Error Y = ") + Formatea(err.y, QStringLiteral("###0.00"), signo) + QStringLiteral(" %"));
  m_lbx->show();
  m_lby->show();
  MueveTw(m_frmRespuesta, GeometriaTw(m_frmRespuesta).izquierda, m_arribaRespuesta);
  m_frmRespuesta->show();
  m_frmRespuesta->raise();
  m_respuesta = true;
  if (m_ajustes.pausa == 0) m_espera.start();
}

// The model slides onto the copy in 40 steps of 40 ms, both as outlines;
// each step holds the program, so input waits until the last.
void FormFormas::SuperponeFiguras() {
  m_formas->repaint();
  const bool bordeDeBorde = m_bordeDeBorde;
  // modelo is a reference into m_figuras, so the slide really moves the model; NuevaPresentacion
  // puts it back in its column for the next trial.
  formas::Figura& modelo = m_figuras[Modelo];
  const formas::Figura& copia = m_figuras[Copia];
  const float sx = static_cast<float>((copia.x - modelo.x) / kPasosSuperpone);
  const float sy = static_cast<float>((copia.y - modelo.y) / kPasosSuperpone);
  const QColor bordeModelo = modelo.borde;
  const QColor fondo = colores().fondo;
  for (int paso = 0; paso < kPasosSuperpone; ++paso) {
    m_fases.Muestra(
        [&] {
          m_formas->Limpia(fondo);
          modelo.x += sx;
          modelo.y += sy;
          // Sets the exact place on the last step, so that the rounding of the float steps does
          // not leave the two figures slightly apart.
          if (paso == kPasosSuperpone - 1) {
            modelo.x = copia.x;
            modelo.y = copia.y;
          }
          m_relleno = false;
          m_bordeDeBorde = true;
          if (m_forma == 0) {
            // The ellipses as outlines: no fill brush.
            const double escala = 1 / TwipsPorPixel();
            QPainter p(&m_formas->Imagen());
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(m_colorComparacion, Grosor()));
            p.drawEllipse(QPointF(RedondeaPar(modelo.x), RedondeaPar(modelo.y)) * escala, RedondeaPar(modelo.w) * escala,
                          RedondeaPar(modelo.h) * escala);
            p.setPen(QPen(copia.borde, Grosor()));
            p.drawEllipse(QPointF(RedondeaPar(copia.x), RedondeaPar(copia.y)) * escala, RedondeaPar(copia.w) * escala,
                          RedondeaPar(copia.h) * escala);
          } else {
            // DibujaForma takes its colours from the figure, so the comparison colour is lent to
            // the model for this one drawing. Returning it matters, because the following trials
            // reuse the figure's colours without setting them again.
            modelo.borde = m_colorComparacion;
            DibujaForma(m_formas, Modelo);
            modelo.borde = bordeModelo;
            DibujaForma(m_formas, Copia);
          }
        },
        kSegundosPaso);
  }
  m_bordeDeBorde = bordeDeBorde;
}

// Without trials the title alone is returned, so no mean is asked for with a count of 0. With
// trials there are four lines, the number that ComponeCorrida tests for.
QStringList FormFormas::ComponeResumen(const formas::Cuentas& c) const {
  if (c.ensayos <= 0) return {tituloPrograma()};
  const Etiquetas e = EtiquetasResumen(Texto(688), Texto(294), Texto(295));
  return {tituloPrograma(),
          e.numero + QString::number(c.ensayos) + QStringLiteral("  ") + Texto(340) + u' ' +
              QString::number(c.repeticiones),
          e.horizontal + TextoLocal(formas::MediaError(c.sumaX, c.ensayos)),
          e.vertical + TextoLocal(formas::MediaError(c.sumaY, c.ensayos))};
}

// Ends the run, or refreshes the panel after a file is read. The timers stop and m_enCurso is
// cleared before the rest: a late tick must not start a trial, and DibujaMuestra at the end does
// nothing while a run is on.
void FormFormas::CalculaResultados() {
  for (QTimer* t : {&m_respera, &m_auto, &m_espera, &m_relojEspera}) t->stop();
  if (metronomo()) metronomo()->Para();
  m_enCurso = false;
  m_respuesta = false;
  m_fases.Para();
  OcultaTablero();
  if (QLabel* f = Funciones()) f->hide();
  m_formas->hide();
  const formas::Cuentas& c = m_cuentas;
  if (c.ensayos <= 0) {
    for (int k = 0; k < 4; ++k) Resul(k)->setText(QStringLiteral("0"));
    FijaResumen({});
  } else {
    FijaSinGrabar(true);
    // Field 0 takes the vertical error and field 1 the horizontal one, the reverse of the summary
    // lines.
    Resul(0)->setText(TextoLocal(formas::MediaError(c.sumaY, c.ensayos)));
    Resul(1)->setText(TextoLocal(formas::MediaError(c.sumaX, c.ensayos)));
    Resul(2)->setText(QString::number(c.repeticiones));
    Resul(3)->setText(QString::number(c.ensayos));
    FijaResumen(ComponeResumen(c));
  }
  FrmResultados()->show();
  DibujaMuestra(false);
}

void FormFormas::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_cuentas = {};
  for (int k = 0; k < 4; ++k) Resul(k)->clear();
}

void FormFormas::CmdBorra_Click() {
  FormEjercicio::CmdBorra_Click();
  FrmBusca()->FileBusca()->clear();
}

formas::ResultadoFormas FormFormas::ComponeCorrida() const {
  formas::ResultadoFormas r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  r.resumen = resumen();
  // A summary of another length, such as the empty one left by a run without trials, is composed
  // again from the counts.
  if (r.resumen.size() != 4) r.resumen = ComponeResumen(m_cuentas);
  r.comun = LineaComunActual();
  for (int k = 0; k < formas::kDatos; ++k) r.datos[k] = Valor::Texto(TextoDato(k));
  // Colour mode and eye are asked of the form and not taken from m_ajustes, so the file records
  // what is in force when it is composed.
  formas::AjustesFormas a = m_ajustes;
  a.modoColor = modoColor();
  a.ojo = codigoOjo();
  const auto digitos = formas::OpcionesDe(a);
  r.opciones = {Valor::Texto(cambioColores() ? QStringLiteral("1") : QStringLiteral("0")), Valor::Texto(digitos[0]),
                Valor::Texto(digitos[1]), Valor::Texto(digitos[2])};
  r.etiquetas[0] = Valor::Texto(formas::kVersionFichero);
  for (int k = 1; k < 9; ++k) r.etiquetas[k] = Valor::Texto(QString());
  r.registro = {Valor::Numero(m_cuentas.ensayos), Valor::Numero(m_cuentas.sumaX, Precision::Simple),
                Valor::Numero(m_cuentas.sumaY, Precision::Simple), Valor::Numero(m_cuentas.repeticiones)};
  formas::ColoresFormas c{};
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) c[modo][i] = tabla[modo][i];
  r.colores = c;
  return r;
}

// A file that does not read whole says so and changes nothing. Otherwise
// its data fields, options, colours and counts are put in force, the
// results computed again, and the preview drawn.
bool FormFormas::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const formas::ResultadoFormas& r = formas::FormatoFormas::DatosDe(*f);
  // Starts from the current settings, so that what the file does not replace, such as the limits,
  // is kept.
  formas::PrefeFormas p = Recoge();
  for (int k = 0; k < formas::kDatos; ++k) {
    const QString t = r.datos[k].texto();
    p.datos[k] = t.isEmpty() ? QStringLiteral("0") : t;
  }
  p.cambio = r.cambio();
  std::array<QString, 3> digitos = r.digitos();
  for (QString& d : digitos)
    if (d.isEmpty()) d = QStringLiteral("0");
  p.opciones = digitos;
  std::array<int, 9> color0 = formas::ColoresDefecto()[1];
  for (int i = 0; i < 9; ++i) color0[i] = tablaColores()[1][i];
  p.colores = r.ColoresCon(color0);
  AplicaPrefe(p);
  MuestraOjo();
  m_cuentas = r.cuentas();
  AplicaColores();
  CalculaResultados();
  ActualizaBotones();
  // Has to follow CalculaResultados, which sets this flag when there are trials; results just read
  // from a file need it cleared.
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev

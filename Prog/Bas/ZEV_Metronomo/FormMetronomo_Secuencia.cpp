// The sequence game: the panels light at a third of a beat each, the
// answers are compared as they come, each success adds a panel.

#include "FormMetronomo.h"

#include "Exposicion.h"

#include "Azar.h"
#include "Reloj.h"
#include "Sonido.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace zev {

using namespace metronomo;

namespace {

// The instruments' waves for panels 0..4 (entry 0 is never played).
const char* const kOndas[4][5] = {
    {"PianoRe.wav", "PianoSol.wav", "PianoLa.wav", "PianoMi.wav", "PianoDo.wav"},
    {"XiloRe.wav", "XiloDo.wav", "XiloMi.wav", "XiloSol.wav", "XiloFa.wav"},
    {"Fagot-a2.wav", "Fagot-c3.wav", "Fagot-e4.wav", "Fagot-g2.wav", "Fagot-g3.wav"},
    {"FluteRe.wav", "FluteLa.wav", "FluteSi.wav", "FluteSol.wav", "FluteFa.wav"},
};

// Each name pairs by index with its text line in kLineasEtiquetas, so both arrays change together.
// PreparaSecuencia also relies on the order: entries 0 and 5 are the ones on show at the start.
// Pulsado compares these same names to route a click.
const char* const kEtiquetas[] = {"LblStart", "LblContinue", "LblBien", "LblMal", "LblEnter", "LblFin"};
constexpr int kLineasEtiquetas[] = {284, 286, 287, 288, 289, 285};

}  // namespace

void FormMetronomo::PreparaSecuencia() {
  m_modo = Modo::Secuencia;
  const int W = width(), H = height();
  // ColocaEsquinas left the field in m_colFig[0], the colour a lit panel takes here, so the
  // window's colour replaces it.
  m_campo->fondo = palette().color(QPalette::Window);
  for (int i = 0; i < 4; ++i) {
    m_campo->esquinas[i].color = m_colFig[i + 1];
    m_campo->esquinas[i].visible = true;
  }
  m_campo->mensajeVisible = false;
  for (int k = 0; k < 6; ++k) {
    CampoMetronomo::Etiqueta e;
    e.texto = Linea(kLineasEtiquetas[k]);
    const QSize t(W / 5, H / 12);
    // On a 1000 by 600 field a label is 200 by 50 and sits at (400, 275). The labels share that
    // spot, except the last, whose top goes to 600 - 75 = 525.
    e.rect = QRect(QPoint((W - t.width()) / 2, (H - t.height()) / 2), t);
    if (k == 5) e.rect.moveTop(static_cast<int>(H - 1.5 * t.height()));
    e.visible = k == 0 || k == 5;
    m_campo->etiquetas[QLatin1String(kEtiquetas[k])] = e;
  }
  if (!m_marcador) CreaMarcador();
  m_marcador->move(40, H - m_marcador->height() - 40);
  m_marcador->hide();
  m_hsc->setValue(m_notas[1]);
  // Written by hand because setValue emits no valueChanged when the bar already holds that value.
  m_label3->setText(QString::number(m_notas[1]));
  NuevaSecuencia();
  m_respuestas.clear();
  m_abiertas = false;
  m_longitud = 0;
  // CmdInicio_Click returns straight after this method, so the field is shown here, and the focus
  // goes to it and not to the key box.
  m_campo->show();
  m_campo->raise();
  m_campo->setFocus();
  m_campo->update();
}

void FormMetronomo::NuevaSecuencia() {
  // The qualified name reaches the free function; unqualified, the call would find this method
  // itself.
  m_secuencia = metronomo::NuevaSecuencia([] { return Azar::Actual().Siguiente(); });
}

namespace {

// Changes the flag only; the caller asks for the repaint.
void Muestra(CampoMetronomo* campo, const char* nombre, bool visible) {
  campo->etiquetas[QLatin1String(nombre)].visible = visible;
}

}  // namespace

void FormMetronomo::LblStart_Click() {
  m_longitud = 1;
  Muestra(m_campo, "LblStart", false);
  m_campo->update();
  m_relojSecuencia.Programa(30);
}

// The same sequence, one panel longer; a success at 100 has ended the game.
void FormMetronomo::LblContinue_Click() {
  m_longitud += 1;
  Muestra(m_campo, "LblContinue", false);
  Muestra(m_campo, "LblStart", false);
  m_campo->update();
  m_relojSecuencia.Programa(30);
}

// The failure has already drawn a new sequence, so this plays its first panel.
void FormMetronomo::LblMal_Click() {
  m_longitud = 1;
  m_relojSecuencia.Programa(30);
}

// Starts a round: Enciende_Timer and Apaga_Timer then program each other until m_longitud panels
// have been shown. The third of a beat is taken once, so the whole round keeps one pace. Positions
// count from 1.
void FormMetronomo::RelojSecuencia_Timer() {
  Muestra(m_campo, "LblBien", false);
  Muestra(m_campo, "LblMal", false);
  m_tercioMs = TercioDeTiempoMs(ritmo());
  m_abiertas = false;
  m_posicion = 1;
  m_encendidos.clear();
  m_apagados.clear();
  m_campo->update();
  m_enciende.Programa(m_tercioMs);
}

// A panel lit in the background colour, its sound; a beep holds the
// program for its length, so the lit time counts from its end.
void FormMetronomo::Enciende_Timer() {
  m_panel = m_secuencia[m_posicion];
  Cuadro& c = m_campo->esquinas[m_panel - 1];
  c.plano = true;
  c.color = m_colFig[0];
  // Painted at once and not queued: the time noted next must follow the change, and a beep would
  // hold a queued paint back until its end.
  m_campo->repaint();
  m_encendidos.push_back(Reloj::Actual().MonotonicoNs());
  SuenaPanel(m_panel, 300);
  // Each step counts from the moment the one before was due; after a beep,
  // from its end.
  if (m_opciones.sonido == 1) m_apaga.Programa(m_tercioMs);
  else m_apaga.ProgramaDesde(m_enciende.venceNs(), m_tercioMs);
}

void FormMetronomo::Apaga_Timer() {
  Cuadro& c = m_campo->esquinas[m_panel - 1];
  c.plano = false;
  c.color = m_colFig[m_panel];
  m_campo->repaint();
  m_apagados.push_back(Reloj::Actual().MonotonicoNs());
  m_posicion += 1;
  // With a length of 3, positions 1, 2 and 3 light; after the third goes dark the position is 4,
  // and the answers open.
  if (m_longitud >= m_posicion) {
    m_enciende.ProgramaDesde(m_apaga.venceNs(), m_tercioMs);
    return;
  }
  m_abiertas = true;
  m_respuestas.clear();
  Muestra(m_campo, "LblEnter", true);
  m_campo->update();
}

// Sound 0 is silence, 1 a beep at the panel's own frequency, and from 2 on a row of kOndas: sound
// 3 with panel 2 plays row 1, XiloMi.wav. The duration applies to the beep only.
void FormMetronomo::SuenaPanel(int panel, int duracionMs) {
  if (m_opciones.sonido == 0) return;
  if (m_opciones.sonido == 1) {
    Exposicion::Pita(m_notas[panel], duracionMs);
    return;
  }
  Sonido::Actual().ReproduceOnda(carpetas().Sonidos() + QLatin1String(kOndas[m_opciones.sonido - 2][panel]),
                                 ModoOnda::Asincrono);
}

// Panels count from 1 here and squares from 0. A press lights and sounds its panel in any phase of
// the game, but counts as an answer only while m_abiertas is set.
void FormMetronomo::Esquina_Click(int panel) {
  if (m_modo != Modo::Secuencia) return;
  Cuadro& c = m_campo->esquinas[panel - 1];
  c.plano = true;
  c.color = m_colFig[0];
  m_campo->repaint();
  SuenaPanel(panel, 200);
  // Runs after this method has returned, so it holds the panel by value and looks the square up
  // again.
  const auto devuelve = [this, panel] {
    Cuadro& d = m_campo->esquinas[panel - 1];
    d.plano = false;
    d.color = m_colFig[panel];
    m_campo->update();
  };
  // Answers past the hundredth are dropped.
  if (m_abiertas && m_respuestas.size() < static_cast<size_t>(kMaximoSecuencia)) {
    m_respuestas.push_back(panel);
    // Judged after each press; when the answer is neither a failure nor a success, the round
    // simply waits for the next press.
    const Respuesta r = Compara(m_secuencia, m_respuestas, m_longitud);
    if (r == Respuesta::Fallo) {
      if (m_mejor < m_longitud) m_mejor = m_longitud;
      m_resultados->MuestraMejorSecuencia(m_mejor);
      MarcaHecha(3);
      Muestra(m_campo, "LblMal", true);
      QTimer::singleShot(100, this, devuelve);
      // Drawn only after Compara has used the old sequence, and ready before START is offered
      // again.
      NuevaSecuencia();
      Sonido::Actual().ReproduceOnda(carpetas().Sonidos() + QStringLiteral("Batería baja.wav"), ModoOnda::Asincrono);
      QTimer::singleShot(200, this, [this] {
        for (const char* e : {"LblMal", "LblEnter", "LblContinue", "LblBien"}) Muestra(m_campo, e, false);
        Muestra(m_campo, "LblStart", true);
        m_campo->update();
      });
      m_campo->update();
      return;
    }
    if (r == Respuesta::Acierto) {
      Muestra(m_campo, "LblEnter", false);
      // A success at 100 ends the game as END does.
      if (m_longitud >= kMaximoSecuencia) {
        LblFin_Click();
        // The lit square need not be put back: the field is now hidden, and the next start sets
        // every square's colour and flat state again.
        return;
      }
      Muestra(m_campo, "LblBien", true);
      QTimer::singleShot(200, this, [this] {
        Muestra(m_campo, "LblBien", false);
        Muestra(m_campo, "LblEnter", false);
        Muestra(m_campo, "LblContinue", true);
        m_campo->update();
      });
    }
  }
  m_campo->update();
  QTimer::singleShot(100, this, devuelve);
}

// The three clocks are cancelled first, so that no pending step lights a panel once the field is
// hidden. OcultaCampo comes last and leaves no mode set, which makes Esquina_Click ignore later
// presses.
void FormMetronomo::LblFin_Click() {
  m_relojSecuencia.Cancela();
  m_enciende.Cancela();
  m_apaga.Cancela();
  m_mejor = std::max(m_mejor, m_longitud);
  m_resultados->MuestraMejorSecuencia(m_mejor);
  MarcaHecha(3);
  m_abiertas = false;
  OcultaCampo();
}

void FormMetronomo::HSC_Change(int frecuencia) {
  // The same limits as the bar's range. Only panel 1 is tuned, and the change is heard only with
  // the beep.
  m_notas[1] = std::clamp(frecuencia, 100, 2000);
  m_label3->setText(QString::number(m_notas[1]));
}

void FormMetronomo::CreaMarcador() {
  // A child of the field, so it disappears with it and is deleted with it; PreparaSecuencia builds
  // it once and reuses it.
  m_marcador = new QWidget(m_campo);
  m_marcador->setObjectName(QStringLiteral("Marcador"));
  m_marcador->setAutoFillBackground(true);
  auto* caja = new QHBoxLayout(m_marcador);
  m_hsc = new QScrollBar(Qt::Horizontal, m_marcador);
  m_hsc->setObjectName(QStringLiteral("HSC"));
  m_hsc->setRange(100, 2000);
  m_hsc->setMinimumWidth(300);
  m_label3 = new QLabel(m_marcador);
  m_label3->setObjectName(QStringLiteral("Label3"));
  m_label3->setMinimumWidth(60);
  caja->addWidget(m_hsc);
  caja->addWidget(m_label3);
  m_marcador->adjustSize();
  // Connected last: setRange lifts the bar from 0 to 100 and emits valueChanged, which would
  // overwrite m_notas[1] and reach m_label3 before it exists.
  connect(m_hsc, &QScrollBar::valueChanged, this, &FormMetronomo::HSC_Change);
}

// A press of the right button on the board shows or hides the tuning.
void FormMetronomo::Simon_MouseDown() {
  // Null until the first sequence game has been prepared.
  if (!m_marcador) return;
  m_marcador->setVisible(!m_marcador->isVisible());
  if (m_marcador->isVisible()) m_marcador->raise();
}

}  // namespace zev

// The run on the field Campo: the start, the motion steps and the frames,
// the samples and the sound ticks on the run's clock, the pointer, the
// feedback switch, the keys, pauses and the end.

#include "FormSigue.h"

#include "DisenosSigue.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLabel>

namespace zev {

void FormSigue::CmdInicio_Click() {
  if (m_corriendo) return;
  OcultaPaneles();
  LeeDatos();
  LienzoEjercicio* campo = Campo();
  // Running from here: the field leaving the data boxes (their focus lost)
  // neither lays out the preview nor takes the fields again.
  m_corriendo = true;
  FijaSinGrabar(true);
  m_cuentas = {};
  m_lucesPrevia.stop();
  m_suenaPrevia.stop();
  campo->setGeometry(rect());
  campo->raise();
  campo->show();
  m_W = static_cast<int32_t>(RedondeaPar(ATwips(campo->width())));
  m_H = static_cast<int32_t>(RedondeaPar(ATwips(campo->height())));
  // The key box takes the keys unseen, just outside the visible field.
  CajaEntrada* entra = Entra();
  entra->setParent(campo);
  const QColor fondo = ColorRol(0);
  PintaColores(entra, fondo, fondo);
  entra->setStyleSheet(QStringLiteral("border: none;"));
  entra->move(campo->width(), campo->height());
  entra->show();
  entra->setFocus();
  m_movil = std::make_unique<sigue::MovilSigue>(m_W, m_H, m_ajustes, [] { return Azar::Actual().Siguiente(); });
  m_pausaF1 = false;
  m_pausaF5 = false;
  m_retroSonido = conmutadores()->valorOpcion(Sonido) == 1 && !sonandoBinaural();
  m_luz = -1;
  if (ModosColor* modos = modosColor()) modos->AplicaColores();
  m_animacion.Arranca(sigue::kPasoMs);
  m_muestras.Arranca(0, sigue::kMuestraMs);
  ArrancaRetro(0);
  PintaCampo(0);
}

// Sound or lights from this moment of the run: the sound ticks start again
// from it; the samples go on whatever the feedback.
void FormSigue::ArrancaRetro(double ahoraMs) {
  m_lucesVisibles = !m_retroSonido;
  if (m_retroSonido) m_ticksSonido.Arranca(ahoraMs, sigue::IntervaloSonidoMs(m_ritmo));
  else m_ticksSonido.Para();
}

double FormSigue::AhoraCorridaMs() const { return m_animacion.SegundosEnMovimiento() * 1000; }

// One step of the motion. The samples and sound ticks due before it are
// taken first, where the figure stood then.
void FormSigue::PasoCorrida() {
  if (!m_movil || !m_corriendo) return;
  TomaTicks(static_cast<double>(m_movil->pasos() + 1) * sigue::kPasoMs - 1e-3);
  for (sigue::Suceso s : m_movil->Paso()) {
    if (s == sigue::Suceso::Fin) {
      TerminaEjercicio();
      return;
    }
    if (s == sigue::Suceso::Salto && m_retroSonido) SuenaSalto();
  }
}

void FormSigue::TomaTicks(double ahoraMs) {
  if (!m_movil) return;
  const bool enBlanco = m_movil->EnBlanco(m_px, m_py);
  if (const int64_t n = m_muestras.Toma(ahoraMs); n > 0) {
    if (enBlanco) m_cuentas.dentro += static_cast<int>(n);
    else m_cuentas.fuera += static_cast<int>(n);
    m_luz = enBlanco ? 0 : 1;
  }
  // Each sound cuts the one before: of several ticks due at once only the
  // last is heard.
  if (m_ticksSonido.Toma(ahoraMs) > 0 && m_retroSonido) SuenaRetro(enBlanco);
}

// One frame: the samples and ticks due by its time, then the figure where
// it is at that time.
void FormSigue::PintaCampo(double desdePasoMs) {
  if (!m_movil || !m_corriendo) return;
  TomaTicks(static_cast<double>(m_animacion.pasosDados()) * sigue::kPasoMs + desdePasoMs);
  Dibuja(m_movil->xEn(desdePasoMs), m_movil->yEn(desdePasoMs));
}

// The field as it shows: background, lights, the figure's outline and the
// pointer circle; only what changed is sent to the screen.
void FormSigue::Dibuja(double x, double y) {
  LienzoEjercicio* campo = Campo();
  if (!campo) return;
  if (!campo->ImagenAlDia()) {
    campo->Limpia(ColorRol(0));
    m_dibujo.Olvida();
  }
  sigue::EscenaSigue e;
  e.ancho = m_W;
  e.alto = m_H;
  e.x = x;
  e.y = y;
  e.figura = m_ajustes.figura;
  e.puntero = m_ajustes.puntero;
  e.bordePixeles = m_borde;
  e.forma = m_ajustes.forma;
  e.px = m_dibujoPx;
  e.py = m_dibujoPy;
  e.luces = m_lucesVisibles;
  e.corrida = m_corriendo;
  e.luz = m_luz;
  e.fondo = ColorRol(0);
  e.colorPuntero = ColorRol(1);
  e.colorFigura = ColorRol(2);
  campo->update(m_dibujo.Dibuja(campo->Imagen(), e));
}

// The pointer point is the mouse less the pointer's size on each axis, so
// the mouse stands at the lower right corner of the circle's square.
void FormSigue::Campo_MouseMove(double xTwips, double yTwips) {
  m_px = m_dibujoPx = xTwips - m_ajustes.puntero;
  m_py = m_dibujoPy = yTwips - m_ajustes.puntero;
  if (m_corriendo) return;
  if (m_lucesPrevia.isActive()) LuzPrevia();
  else Dibuja(m_W / 2.0, m_H / 2.0);
}

// A click switches between sounds and lights, in the preview and in a run.
void FormSigue::Campo_MouseDown(int) {
  m_retroSonido = !m_retroSonido;
  if (m_corriendo) {
    ArrancaRetro(AhoraCorridaMs());
    return;
  }
  if (m_retroSonido) {
    m_suenaPrevia.setInterval(static_cast<int>(sigue::IntervaloSonidoMs(m_ritmo)));
    m_suenaPrevia.start();
  } else {
    m_suenaPrevia.stop();
    m_lucesPrevia.start();
  }
}

// The preview's lights answer the pointer and count nothing; the circle
// there is the figure's own.
void FormSigue::LuzPrevia() {
  if (m_corriendo) return;
  const double cx = m_W / 2.0, cy = m_H / 2.0;
  m_luz = sigue::EnBlanco(m_ajustes.forma, cx, cy, m_px, m_py, m_ajustes.figura, m_ajustes.figura * m_ajustes.figura)
              ? 0
              : 1;
  Dibuja(cx, cy);
}

void FormSigue::TickSonidoPrevia() {
  if (m_corriendo || !m_retroSonido) return;
  const double cx = m_W / 2.0, cy = m_H / 2.0;
  SuenaRetro(sigue::EnBlanco(m_ajustes.forma, cx, cy, m_px, m_py, m_ajustes.figura,
                             m_ajustes.figura * m_ajustes.figura));
}

void FormSigue::Suena(const QString& onda, int frecuencia) {
  if (conmutadores()->valorOpcion(Tipo) == 1) {
    // A beep that held the program would hold the figure.
    zev::Sonido::Actual().PitaSinEsperar(frecuencia, 180);
    m_sonidosDados << QString::number(frecuencia);
    return;
  }
  zev::Sonido::Actual().ReproduceOnda(carpetas().Sonidos() + onda + QStringLiteral(".wav"), ModoOnda::Asincrono);
  m_sonidosDados << onda;
}

void FormSigue::SuenaRetro(bool enBlanco) {
  Suena(enBlanco ? QStringLiteral("Metro1") : QStringLiteral("Claj"), enBlanco ? frecuenciaAcierto() : frecuenciaFallo());
}

void FormSigue::SuenaSalto() { Suena(QStringLiteral("Cerca"), frecuenciaAcierto()); }

void FormSigue::Pausa() {
  const bool pausa = m_pausaF1 || m_pausaF5;
  if (pausa && !m_animacion.enPausa()) m_animacion.Pausa();
  else if (!pausa && m_animacion.enPausa()) m_animacion.Reanuda();
}

void FormSigue::Entra_KeyDown(int keyCode) {
  if (!m_corriendo) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  switch (keyCode) {
    case Qt::Key_F1:
      FormEjercicio::Entra_KeyDown(keyCode);
      m_pausaF1 = Funciones() && Funciones()->isVisible();
      Pausa();
      break;
    case Qt::Key_F5:
      // A click may have hidden the grey screen; the pause holds until F5.
      m_pausaF5 = !m_pausaF5;
      if (m_pausaF5) Syntonic()->MuestraCampoGris();
      else Syntonic()->Limpia();
      Pausa();
      break;
    case Qt::Key_F11:
    case Qt::Key_F12:
      m_ritmo = keyCode == Qt::Key_F11 ? sigue::SubeRitmo(m_ritmo) : sigue::BajaRitmo(m_ritmo);
      m_suenaPrevia.setInterval(static_cast<int>(sigue::IntervaloSonidoMs(m_ritmo)));
      if (m_ticksSonido.enMarcha()) m_ticksSonido.Arranca(AhoraCorridaMs(), sigue::IntervaloSonidoMs(m_ritmo));
      break;
    case Qt::Key_Escape:
      if (QLabel* f = Funciones()) f->hide();
      TerminaEjercicio();
      return;
    default:
      break;
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

// Esc ends the run also as a typed character; every character is dropped.
void FormSigue::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (!m_corriendo) return;
  if (tragada) *tragada = true;
  if (keyAscii == 27) TerminaEjercicio();
}

void FormSigue::TerminaEjercicio() {
  if (!m_corriendo) return;
  // Pauses count neither in the time nor in the check of the working time.
  const double segundos = m_animacion.SegundosEnMovimiento();
  m_animacion.Para();
  m_corriendo = false;
  m_pausaF1 = m_pausaF5 = false;
  Syntonic()->Limpia();
  m_ticksSonido.Para();
  m_muestras.Para();
  m_cuentas.segundos = sigue::SegundosGuardados(segundos);
  CajaEntrada* entra = Entra();
  entra->setParent(this);
  entra->setStyleSheet(QString());
  entra->hide();
  MuestraResultados();
  m_retroSonido = false;
  DibujaMuestra();
  // The lights go on answering the pointer after the run; the pointer
  // waits in the preview's centre.
  m_px = m_dibujoPx = m_W / 2.0;
  m_py = m_dibujoPy = m_H / 2.0;
  m_lucesPrevia.start();
  LuzPrevia();
}

void FormSigue::MuestraResultados() {
  const sigue::Figuras f =
      sigue::CalculaFiguras(m_cuentas.dentro, m_cuentas.fuera, m_cuentas.segundos, SignosActuales().local);
  m_cuentas.porcentaje = f.valorPorcentaje;
  m_cuentas.tiempoTexto = f.tiempo;
  m_cuentas.porcentajeTexto = f.porcentaje;
  CalculaResultados();
}

void FormSigue::CalculaResultados() {
  Resul(0)->setText(m_cuentas.tiempoTexto);
  Resul(1)->setText(m_cuentas.porcentajeTexto);
}

void FormSigue::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_cuentas = {};
  MuestraResultados();
}

}  // namespace zev

// The field of the Worth test: its preparation for the preview and the
// full screen, the drawing of the target, the drift and the keyboard steps,
// the flicker, the keys and the mouse, and the end of a test.

#include "FormWorth.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace zev {
void FormWorth::PreparaCampo(bool pantallaCompleta) {
  if (m_sinDibujo) return;
  const double W = ATwips(width()), H = ATwips(height());
  m_lblH->hide();
  m_lblV->hide();
  m_leyendasVisibles = false;
  LienzoEjercicio* campo = Campo();
  if (pantallaCompleta) {
    m_corriendo = true;
    ColocaTw(campo, {0, 0, W, H});
    campo->raise();
    m_lblH->clear();
    m_lblV->clear();
    if (opcion(Leyendas) == 1) {
      m_lblH->show();
      m_lblV->show();
      m_leyendasVisibles = true;
    }
  } else {
    m_corriendo = false;
    // Under the results panel. On a screen larger than the design's that
    // panel keeps its height and the step to the preview grows with the
    // screen, as the gaps do, so the preview keeps its fraction of it.
    const double sy = CalculaCrecimientoHuecos(W, H).y;
    const RectTw resul = GeometriaTw(FrmResultados());
    const double arriba = resul.arriba + (resul.alto + 240) * sy;
    // A square down to 240 above the bottom edge, and no wider than the
    // room left of 240 inside the right edge, so the preview stays whole
    // on a 4:3 or 5:4 screen.
    const double alto = std::max(240.0, std::min(H - arriba - 240 * sy, W - resul.izquierda - 240));
    ColocaTw(campo, {resul.izquierda, arriba, alto, alto});
  }
  m_colores = worth::ColoresDe(ColorDeFila(m_color1, 0), ColorDeFila(m_color1, 3), ColorDeFila(m_color1, 6), m_opcionCirculo);
  m_luces.cuadroVisible = m_luces.circulosVisible = true;
  if (m_distanciaCm == 0) m_distanciaCm = Rdecimal(TextoDato(0)) != 0 ? Rdecimal(TextoDato(0)) : 40;
  m_escala = worth::CalculaEscala(W, anchoPantalla(), enPulgadas(), m_distanciaCm);
  if (!m_escala) {
    AvisaError(TextoPantallaNoValida(lengua()));
    return;
  }
  m_velocidadTwPorS = Rdecimal(TextoDato(2)) / m_escala->dpPorTwip;
  m_medioPaso = m_escala->twipsPorDp * Rdecimal(TextoDato(3)) * 0.5;
  if (m_medioPaso == 0 || m_velocidadTwPorS == 0) {
    AvisaError(Mensaje(13));
    return;
  }
  MueveTw(m_lblH, 480, 0.9 * H);
  MueveTw(m_lblV, 480, 0.95 * H);
  const RectTw c = GeometriaTw(campo);
  m_geo = worth::CalculaGeometria(Rdecimal(TextoDato(1)), W, c.ancho, c.alto);
  if (m_reinicia) m_luces.separacion = static_cast<int>(RedondeaPar(m_geo.d));
  m_reinicia = false;
  const int flash = opcion(Flash);
  const bool rojo = flash == 1 || flash == 3, verde = flash == 2 || flash == 3;
  // The red part flickers in modes 1 and 3, the green part in 2 and 3.
  m_circulosParpadean = m_opcionCirculo == 1 ? verde : rojo;
  m_cuadroParpadea = m_opcionCirculo == 1 ? rojo : verde;
  m_automatico = opcion(Auto) == 1;
  DibujaLuces();
  MueveTw(Entra(), c.izquierda + c.ancho - ATwips(Entra()->width()), c.arriba + c.alto - ATwips(Entra()->height()));
  Entra()->show();
  Entra()->stackUnder(campo);
  m_parpadeo->Para();
  m_parpadeo->FijaRitmo(Rdecimal(TextoDato(4)), Rdecimal(TextoDato(5)));
  if (flash != 0) m_parpadeo->Arranca();
  DevuelveFoco();
}

void FormWorth::DibujaLuces() {
  LienzoEjercicio* campo = Campo();
  if (!m_escala) return;
  campo->Limpia(m_colores.fondo);
  worth::DibujaLuces(campo->Imagen(), m_geo, m_colores, m_luces, ATwips(1));
  campo->update();
  const worth::Medida m = worth::MideSeparacion(m_luces.separacion, *m_escala);
  const QChar signo = SignosActuales().local;
  m_lblH->setText(Mensaje(6) + QStringLiteral(" = ") + Formatea(m.mm, QStringLiteral("####0"), signo) +
                  QStringLiteral(" mm"));
  m_lblV->setText(Mensaje(7) + QStringLiteral(" = ") + Formatea(m.dp, QStringLiteral("###0.0"), signo) +
                  QStringLiteral(" dp"));
  for (QLabel* l : {m_lblH, m_lblV}) AjustaATexto(l);
  DevuelveFoco();
}

void FormWorth::DevuelveFoco() {
  if (Entra()->isVisible() && Campo()->isVisible()) Entra()->setFocus();
}

void FormWorth::CalculaResultado() {
  Funciones()->hide();
  if (!m_escala) return;
  m_medida = worth::MideSeparacion(m_luces.separacion, *m_escala);
  m_medida.mm = RedondeaPar(m_medida.mm);
  const QChar signo = SignosActuales().local;
  Resul(0)->setText(Formatea(m_medida.mm, QStringLiteral("####0"), signo));
  Resul(1)->setText(Formatea(m_medida.dp, QStringLiteral("##0.00"), signo));
}

void FormWorth::TerminaPrueba() {
  m_parpadeo->Para();
  m_mueve.Para();
  m_corriendo = false;
  FijaSinGrabar(true);
  CalculaResultado();
  PreparaCampo(false);
  repaint();
  if (opcion(SonidoOpcion) == 1) Sonido::Actual().Pita(frecuenciaAcierto(), duracionPitidoMs());
}

void FormWorth::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_luces.separacion = 0;
  m_medida = {};
  Resul(0)->clear();
  Resul(1)->clear();
}

void FormWorth::CmdInicio_Click() {
  m_parpadeo->Para();
  OcultaPaneles();
  AplicaTema();
  ActualizaBotones();
  m_mueve.Para();
  m_pasa.Para();
  m_parpadeo->Para();
  m_reinicia = true;
  m_derivando = false;
  m_sentidoDeriva = 1;
  m_imgFunciones->setPixmap(conmutadores()->ImagenOpcion(Auto, opcion(Auto)));
  Campo()->show();
  PreparaCampo(true);
}

void FormWorth::CmdAjustes_Click() {
  m_corriendo = false;
  // Taken before the panels close: putting the search away shows the field
  // it had hidden, and the button must still show it rather than hide it.
  const bool visto = Campo()->isVisible();
  OcultaPaneles();
  Campo()->setVisible(!visto);
  if (!Campo()->isVisible()) return;
  m_reinicia = true;
  PreparaCampo(false);
  m_parpadeo->ParaEncendido();
}

// Characters typed into the key box stay out of it.
void FormWorth::Entra_KeyPress(int, bool* tragada) { *tragada = true; }

void FormWorth::Entra_KeyDown(int keyCode) {
  // The arrows step wherever they are pressed (the keypad's too, with Num
  // Lock off); of the digits only the main row's 4 to 7 step, the keypad's
  // are plain keys.
  const bool numerico = Entra()->DelTecladoNumerico();
  int sentido = 0;
  switch (keyCode) {
    case Qt::Key_Left: case Qt::Key_Up: sentido = -1; break;
    case Qt::Key_Right: case Qt::Key_Down: sentido = 1; break;
    case Qt::Key_4: case Qt::Key_5: sentido = numerico ? 0 : -1; break;
    case Qt::Key_6: case Qt::Key_7: sentido = numerico ? 0 : 1; break;
    default: break;
  }
  if (!m_automatico && sentido != 0) {
    PasoTeclado(sentido);
    return;
  }
  if (!m_automatico) DibujaLuces();
  if (m_corriendo) TeclaPrueba(keyCode);
  DevuelveFoco();
}

void FormWorth::PasoTeclado(int sentido) {
  m_sentidoPaso = sentido;
  m_largoPaso = worth::LargoPaso(m_luces.separacion, m_medioPaso, sentido);
  m_pasoCubierto = 0;
  m_restoTw = 0;
  m_ultimoMs = Reloj::Actual().MonotonicoMs();
  m_pasa.Programa(Movimiento::Paso, kPasaMs);
}

// The keys of a running test, in both modes.
void FormWorth::TeclaPrueba(int keyCode) {
  switch (keyCode) {
    case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
      TerminaPrueba();
      return;
    case Qt::Key_F1:
      // The last help slide is the function-key page: the shell reads it first.
      Funciones_Click();
      break;
    case Qt::Key_M:
      m_automatico = !m_automatico;
      m_derivando = false;
      m_mueve.Para();
      break;
    case Qt::Key_R:
      if (m_opcionCirculo == 1) m_cuadroParpadea = !m_cuadroParpadea;
      else m_circulosParpadean = !m_circulosParpadean;
      break;
    case Qt::Key_C: case Qt::Key_V: case Qt::Key_G:
      if (m_opcionCirculo == 1) m_circulosParpadean = !m_circulosParpadean;
      else m_cuadroParpadea = !m_cuadroParpadea;
      break;
    case Qt::Key_L:
      m_leyendasVisibles = !m_leyendasVisibles;
      m_lblH->setVisible(m_leyendasVisibles);
      m_lblV->setVisible(m_leyendasVisibles);
      break;
    default:
      break;
  }
  m_luces.cuadroVisible = m_luces.circulosVisible = true;
  if (!m_cuadroParpadea && !m_circulosParpadean) m_parpadeo->Para();
  else m_parpadeo->Arranca();
  DibujaLuces();
}

void FormWorth::Campo_MouseDown(int boton, double xTwips, double) {
  if (m_corriendo) {
    if (m_automatico) {
      if (boton == 2) {
        m_sentidoDeriva = -m_sentidoDeriva;
        m_origenX = xTwips;
        return;
      }
      m_derivando = !m_derivando;
      if (m_derivando) {
        m_ultimoMs = Reloj::Actual().MonotonicoMs();
        m_restoTw = 0;
        m_mueve.Programa(Movimiento::Deriva, kMueveMs);
      } else {
        m_mueve.Para();
      }
    } else if (boton == 2) {
      TerminaPrueba();
      m_origenX = xTwips;
      return;
    }
    DevuelveFoco();
  }
  m_origenX = xTwips;
}

// Every move with the left button held adds one hundredth of the offset
// from where the button was pressed.
void FormWorth::Campo_MouseMove(int botones, double xTwips) {
  if (botones != 1) return;
  const int techo = static_cast<int>(RedondeaPar(GeometriaTw(Campo()).alto / 2));
  const int s = static_cast<int>(RedondeaPar(m_luces.separacion + (xTwips - m_origenX) / 100));
  m_luces.separacion = std::clamp(s, 0, techo);
  DibujaLuces();
}

// The separation is whole twips; the part of a movement that its rounding
// leaves is carried to the next tick, so a slow drift on a coarse screen
// neither stalls nor runs fast.
void FormWorth::Avanza(double movimientoTw) {
  const double exacto = m_luces.separacion + m_restoTw + movimientoTw;
  m_luces.separacion = worth::Deriva(m_luces.separacion, 1, m_restoTw + movimientoTw, 1);
  m_restoTw = exacto - m_luces.separacion;
}

// The elapsed time is read on the monotonic clock, so a tick that comes
// late moves the target by all of it and midnight makes no jump.
void FormWorth::Mueve_Timer() {
  const int64_t ahora = Reloj::Actual().MonotonicoMs();
  const double segundos = (ahora - m_ultimoMs) / 1000.0;
  Avanza(m_sentidoDeriva * m_velocidadTwPorS * segundos);
  const int techo = static_cast<int>(RedondeaPar(GeometriaTw(Campo()).alto / 2));
  if (m_luces.separacion > techo) {
    m_derivando = false;
    m_luces.separacion = techo;
  }
  m_ultimoMs = ahora;
  DibujaLuces();
}

// A step ends on the first tick past its length, without snapping.
void FormWorth::Pasa_Timer() {
  const int64_t ahora = Reloj::Actual().MonotonicoMs();
  const double movimiento = m_sentidoPaso * m_velocidadTwPorS * (ahora - m_ultimoMs) / 1000.0;
  Avanza(movimiento);
  m_pasoCubierto += std::abs(movimiento);
  m_ultimoMs = ahora;
  DibujaLuces();
  if (m_pasoCubierto > m_largoPaso) m_pasa.Para();
}

}  // namespace zev

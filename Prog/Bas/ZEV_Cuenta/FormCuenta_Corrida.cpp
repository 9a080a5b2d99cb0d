// The run: its start, the answer typed or given on the keypad and its
// check with the beeps, the wait before the next screen, the ways out,
// and the handlers of the counting screen.

#include "FormCuenta.h"

#include "PanelTeclado.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Dialogos.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Sonido.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

double Segundos() { return Reloj::Actual().MonotonicoMs() / 1000.0; }

}  // namespace

// Without a screen size in Comunes no letter has a true size: nothing runs.
void FormCuenta::IniciaPrueba() {
  OcultaPaneles();
  CalculaMedidas();
  if (!EscalaValida()) {
    AvisaError(textos().Propio("Falta el tamaño de la pantalla en las preferencias comunes",
                               "The screen size is missing from the common preferences"));
    return;
  }
  m_numeroPantallas = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  m_pantalla = 1;
  ColocaHerciosEnEsquina();
  m_corriendo = true;
  m_sonido = conmutador(Conmutador::Sonido) == 1;
  DisponePantalla();
  GeneraTexto();
  ColoreaCuenta();
  PresentaCuenta(true);
}

// The demonstration screen: counts nothing; a click or a key ends it.
void FormCuenta::CmdAjustes_Click() {
  OcultaPaneles();
  m_fases.Para();
  m_corriendo = false;
  CalculaMedidas();
  if (!EscalaValida()) return;
  m_pantalla = 1;
  m_numeroPantallas = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  DisponePantalla();
  GeneraTexto();
  ColoreaCuenta();
  PresentaCuenta(true);
}

// One check per screen: a rejected answer leaves the screen and its clock
// as they were; an accepted one is scored once and the screen waits.
void FormCuenta::CompruebaCuenta(double segundos) {
  if (!m_corriendo || m_fases.fase() != FaseCuenta::Responde) return;
  const double tiempo = segundos - m_inicioPantalla;
  const QString texto = Entra()->text().left(4);
  Entra()->setText(texto);
  const auto respuesta = cuenta::LeeRespuesta(texto);
  if (!respuesta) {
    AvisaError(Mensaje(8));
    Entra()->clear();
    Entra()->show();
    Entra()->setFocus();
    return;
  }
  m_respondida = true;
  SerieResultados& s = serieEjercicio();
  const bool bien = *respuesta == m_texto.esperado;
  cuenta::Puntua(s, m_texto.esperado, *respuesta, tiempo);
  (bien ? m_labelCorrecto : m_labelIncorrecto)->show();
  if (m_sonido) Exposicion::Pita(bien ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  DibujaLetras(true);
  const QChar signo = SignosActuales().local;
  if (m_leyendas) {
    m_labelLoca[2]->setText(QString::number(m_texto.esperado) + Mensaje(m_texto.esperado == 1 ? 24 : 23));
    m_labelLoca[3]->setText(QStringLiteral("t = ") + Formatea(tiempo, QStringLiteral("#0.00"), signo) +
                            QStringLiteral(" s"));
    for (QLabel* l : {m_labelLoca[2], m_labelLoca[3]}) {
      AjustaATexto(l);
      l->show();
    }
    ColocaLeyendas();
  } else if (!bien) {
    QPainter p(&Campo()->Imagen());
    p.setFont(Entra()->font());
    p.setPen(colores().texto);
    const RectTw letrita = GeometriaTw(m_letrita);
    p.drawText(APixeles(IzquierdaLeyenda(m_shpLoca[1])), APixeles(letrita.arriba) + p.fontMetrics().ascent(),
               QString::number(m_texto.esperado));
  }
  Campo()->repaint();
  m_esperaL->show();
  m_esperaL->setEnabled(true);
  m_esperaL->setFocus();
  if (conmutador(Conmutador::Pausa) == 1) {
    m_fases.Entra(FaseCuenta::Pausa);
    m_espera->show();
    m_espera->raise();
  } else {
    m_fases.Programa(FaseCuenta::Sigue, 2000);
    Campo()->setCursor(Qt::WaitCursor);
  }
}

void FormCuenta::AvanzaPantalla() {
  m_fases.Entra(FaseCuenta::Responde);
  Campo()->unsetCursor();
  ++m_pantalla;
  if (m_numeroPantallas != 0 && m_pantalla > m_numeroPantallas) {
    TerminaCorrida(false);
    return;
  }
  GeneraTexto();
  PresentaCuenta(true);
}

void FormCuenta::PasoFase(FaseCuenta fase) {
  if (fase == FaseCuenta::Sigue) AvanzaPantalla();
}

// Every way out ends here; from then on an edited field redraws the
// preview again.
void FormCuenta::TerminaCorrida(bool dibujaMuestra) {
  m_fases.Para();
  Campo()->unsetCursor();
  m_corriendo = false;
  CalculaResultados();
  if (dibujaMuestra) DibujaMuestra();
}

// The answer box goes back to its place outside the screen.
void FormCuenta::DevuelveEntra() {
  m_teclado->hide();
  m_esperaL->hide();
  CajaEntrada* entra = Entra();
  entra->clear();
  entra->setStyleSheet(QString());
  entra->setFixedSize(2, 2);
  entra->move(width(), height());
}

void FormCuenta::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (!Campo()->isVisible()) return;
  if (!m_corriendo) {
    *tragada = true;
    TerminaCorrida(true);
    return;
  }
  switch (keyAscii) {
    case 27:
      *tragada = true;
      TerminaCorrida(true);
      break;
    case 32:
      *tragada = true;
      if (modoColor() == 1) CambiaColoresPantalla();
      break;
    case 13:
      *tragada = true;
      CompruebaCuenta(Segundos());
      break;
    default:
      if (m_fases.fase() != FaseCuenta::Responde) *tragada = true;
      break;
  }
}

// The same screen in the exchanged text and highlight colours; a screen
// not yet answered starts its clock again, an answered one keeps its
// answer and its wait.
void FormCuenta::CambiaColoresPantalla() {
  FijaCambioColores(!cambioColores());
  AplicaColores();
  ColoreaCuenta();
  if (!m_respondida) {
    PresentaCuenta(true);
    return;
  }
  Campo()->Limpia(colores().fondo);
  DibujaLetras(true);
  Campo()->repaint();
}

void FormCuenta::EsperaL_KeyPress(int keyAscii) {
  if (!m_corriendo) return;
  if (keyAscii == 27) {
    TerminaCorrida(false);
    return;
  }
  if (m_fases.fase() == FaseCuenta::Pausa || m_fases.fase() == FaseCuenta::Sigue) m_fases.Programa(FaseCuenta::Sigue, 20);
}

// While a screen waits only going on and ending act: OK and the digits
// score nothing.
void FormCuenta::Tecla_Click(int k) {
  if (m_corriendo && m_fases.fase() == FaseCuenta::Pausa) {
    AvanzaPantalla();
    return;
  }
  if (k == PanelTeclado::kTeclaSalir) {
    TerminaCorrida(true);
    return;
  }
  if (!m_corriendo || m_fases.fase() != FaseCuenta::Responde) return;
  CajaEntrada* entra = Entra();
  if (k <= 9) {
    entra->setText(entra->text() + QString::number(k));
  } else if (k == PanelTeclado::kTeclaBorra) {
    QString t = entra->text();
    t.chop(1);
    entra->setText(t);
    entra->setFocus();
  } else if (k == PanelTeclado::kTeclaOK) {
    CompruebaCuenta(Segundos());
  }
}

void FormCuenta::Campo_MouseMove(double xTwips) {
  if (!Campo()->isVisible() || m_vistaPrevia) return;
  m_teclado->setVisible(xTwips > 0.85 * m_W);
  if (m_teclado->isVisible()) m_teclado->raise();
}

void FormCuenta::Campo_MouseDown(int boton, double xTwips, double yTwips) {
  if (!m_corriendo) {
    TerminaCorrida(true);
    return;
  }
  if (boton == 2) CambiaColoresPantalla();
  if (m_vistaPrevia) return;
  if (xTwips < m_esquinaAncho && yTwips < m_esquinaAlto) {
    TerminaCorrida(true);
    return;
  }
  if (m_fases.fase() == FaseCuenta::Pausa) {
    AvanzaPantalla();
    return;
  }
  if (xTwips > 0.85 * m_W) {
    m_teclado->show();
    m_teclado->raise();
  }
  if (Entra()->isVisible() && m_fases.fase() == FaseCuenta::Responde) Entra()->setFocus();
}

void FormCuenta::Espera_Click() {
  if (m_corriendo && m_fases.fase() == FaseCuenta::Pausa) AvanzaPantalla();
}

}  // namespace zev

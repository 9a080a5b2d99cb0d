// What the acuity program does with its data panel's reports. The three
// fields step in their own units rather than by a slider step: the working
// distance in whole tens of centimetres, the A.V. for adjustments by one
// row of the letter-height table, and the initial contrast in hundredths
// below 0.10 and in tenths above it. A typed or dragged value takes effect
// at once.

#include "FormAVP.h"

#include "PanelDatos.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>

namespace zev {

namespace {

// Below this the distance stops: a chart at no distance has no size.
constexpr int kDistanciaMinimaPaso = 10;

int PasoContraste(int porCien) { return porCien > 10 ? 10 : 1; }

}  // namespace

void FormAVP::ConectaPanelDatosAV() {
  PanelDatos* p = panelDatos();
  connect(p, &PanelDatos::datoEscrito, this, &FormAVP::AjustaValorDato);
  connect(p, &PanelDatos::datoDeslizado, this, &FormAVP::AjustaValorDato);
  connect(p, &PanelDatos::pasoPedido, this, &FormAVP::PasoDato);
  // The two switches; the toolbar follows.
  connect(p, &PanelDatos::opcionPulsada, this, [this](int j) {
    panelDatos()->OcultaDeslizador();
    if (j == 0) LblPotencia_Click();
    else LblTipo_Click();
    ActualizaBotones();
  });
}

void FormAVP::PasoDato(int k, int sentido) {
  if (k == 0) PasoDistancia(sentido);
  else if (k == 1) PasoFilaAjuste(sentido);
  else if (k == 2) PasoContrasteInicial(sentido);
}

void FormAVP::PasoDistancia(int sentido) {
  const double distancia = m_prefe.distanciaCm + 10.0 * sentido;
  const double redondeada = RedondeaPar(distancia / 10) * 10;
  FijaTextoDato(0, TextoNumero(std::max<double>(redondeada, kDistanciaMinimaPaso)).trimmed());
  m_prefe.distanciaCm = Rdecimal(TextoDato(0));
  CalculaGeometria();
}

// Up is towards a larger letter: the row above.
void FormAVP::PasoFilaAjuste(int sentido) {
  const int filas = std::min(12, static_cast<int>(m_altura.filas.size()));
  if (filas < 1) return;
  m_prefe.filaAjuste = std::clamp(m_prefe.filaAjuste - sentido, 1, filas);
  const double av = m_altura.filas[m_prefe.filaAjuste - 1].av;
  m_logMarMuestra = av::Log10(1 / av);
  FijaTextoDato(1, TextoNumero(av).trimmed());
}

// From 0.10 upwards the next step lands on 0.20, not 0.11, so the tenths
// stay round.
void FormAVP::PasoContrasteInicial(int sentido) {
  int c = std::clamp(m_prefe.contrastePorCien, 1, 100);
  if (sentido > 0 && c < 100) {
    c = std::min(c + PasoContraste(c), 100);
    if (c == 11) c = 20;
  } else if (sentido < 0 && c > 1) {
    c = std::max(c - PasoContraste(c), 1);
  }
  m_prefe.contrastePorCien = c;
  FijaTextoDato(2, TextoNumero(c / 100.0).trimmed());
}

}  // namespace zev

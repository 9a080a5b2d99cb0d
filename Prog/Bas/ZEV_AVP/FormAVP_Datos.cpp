// The acuity data panel: six equal rows (the title, the three slider
// fields, the measurement type and the adjustment type), the slider of the
// three fields and its step buttons. The three fields step in their own
// units rather than by a slider step: the working distance in whole tens of
// centimetres, the A.V. for adjustments by one row of the letter-height
// table, and the initial contrast in hundredths below 0.10 and in tenths
// above it.

#include "FormAVP.h"

#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// Below this the distance stops: a chart at no distance has no size.
constexpr int kDistanciaMinimaPaso = 10;

int PasoContraste(int porCien) { return porCien > 10 ? 10 : 1; }

// Rows of the panel, the title strip included.
constexpr int kFilasPanelDatos = 6;

}  // namespace

// Rows 3 and 4 switch their setting at each press; the toolbar follows.
void FormAVP::FrmDatos_MouseDown(double yTwips) {
  const double alto = GeometriaTw(FrmDatos()).alto;
  if (alto <= 0) return;
  const int fila = static_cast<int>(Int(kFilasPanelDatos * yTwips / alto)) - 1;
  if (fila < 0) {
    OcultaDeslizador();
    return;
  }
  if (fila <= 2) {
    FormEjercicio::Dato_Click(fila);
    return;
  }
  LabelD_Click(fila);
  ActualizaBotones();
}

void FormAVP::LabelD_Click(int k) {
  if (k >= 0 && k <= 2) {
    FormEjercicio::Dato_Click(k);
    return;
  }
  OcultaDeslizador();
  if (k == 3) LblPotencia_Click();
  else if (k == 4) LblTipo_Click();
}

void FormAVP::Dato_Click(int k) {
  FormEjercicio::Dato_Click(k);
  if (auto* dato = findChild<QLineEdit*>(QStringLiteral("Dato%1").arg(k))) dato->setFocus();
}

// The limit editors stay as they are.
void FormAVP::ColocaDeslizador() { ColocaMando(); }

// A dragged value takes effect at once: the distance on the chart
// geometry, the A.V. on the nearest row of the table, the contrast.
void FormAVP::AplicaDatoDeslizado(int k) {
  if (k >= 0 && k <= 2) AjustaValorDato(k);
}

void FormAVP::DatMas_Click() { PasoDato(+1); }
void FormAVP::DatMenos_Click() { PasoDato(-1); }

void FormAVP::PasoDato(int sentido) {
  const int k = datoElegido();
  if (k == 0) PasoDistancia(sentido);
  else if (k == 1) PasoFilaAjuste(sentido);
  else if (k == 2) PasoContrasteInicial(sentido);
  DibujaMuestra();
  ColocaDeslizador();
  MuestraDeslizador();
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

// The marks of a vergence run, the means of the four conditions, the
// summary lines of the results file, the clearing of an orientation and
// the end of a standard session with both bases.

#include "FormVergencias.h"

#include "PanelResultadosVergencias.h"

#include "Aviso.h"
#include "LienzoEjercicio.h"
#include "Parpadeo.h"
#include "ResumenSesion.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Reloj.h"

#include <QLabel>

#include <cmath>

namespace zev {

using namespace vergencias;

// What a press or a key asked for: the direction, the marks with their
// legends, the reversal, the beep, the motion and the end of the run.
void FormVergencias::Ejecuta(const Accion& a) {
  if (a.sentido) m_mov.FijaSentido(*a.sentido);
  MedidaCondicion& m = m_medidas[m_condicion];
  for (int k = 0; k < 3; ++k) {
    if (!a.marcas[k]) continue;
    const double valor = *a.marcas[k];
    m.ultimo[k] = valor;
    if (k == Borroso && !mideBorroso()) continue;
    // Keyboard marks are unrounded; their legends show one decimal.
    const double mostrado = RedondeaPar(10 * std::abs(valor)) / 10;
    // A recovery marked with the mouse has one more blank before its word.
    const QString blanco = k == Recobro && m_marcaRaton ? QStringLiteral(" ") : QString();
    m_lbl[k]->setText(Mensaje(6 + k) + QStringLiteral(" = ") + TextoNumero(mostrado) + blanco + m_palabras.De(valor));
    m_lbl[k]->adjustSize();
  }
  if (a.cancelaCambio) {
    m_cambia.stop();
    m_mov.CancelaCambio();
  }
  if (a.pitido) Pita(*a.pitido);
  if (a.programaCambio) {
    m_mov.ProgramaCambio(Reloj::Actual().MonotonicoNs() + 1'000'000'000, -m_sentidoBase);
    m_cambia.start();
  }
  if (a.mueve == Accion::Mueve::Arranca) ArrancaMueve();
  else if (a.mueve == Accion::Mueve::Para) ParaMueve();
  if (a.acumula) {
    m_mueve.stop();
    m_cambia.stop();
    m_mov.CancelaCambio();
    m_parpadeo->Para();
    AcumulaMedida();
    return;
  }
  DevuelveFoco();
}

// Esc: the run ends at once with the values held for its condition.
void FormVergencias::TerminaPrueba() {
  m_parpadeo->Para();
  m_corriendo = false;
  AcumulaMedida();
}

void FormVergencias::AcumulaMedida() {
  Acumula(m_medidas[m_condicion]);
  CalculaPromedios();
  if (enSesion()) {
    const MedidaCondicion& m = m_medidas[m_condicion];
    m_valoresSesion[2 * m_base] = m.ultimo[Rotura];
    m_valoresSesion[2 * m_base + 1] = m.ultimo[Recobro];
    if (m_base == 0) {
      // The run of the other base starts at once.
      m_base = 1;
      MuestraAviso();
      return;
    }
    if (sesionEstandar()) {
      CalculaPromedios();
      GrabaStandard();
      return;
    }
  }
  m_corriendo = false;
  m_aviso->hide();
  for (QLabel* l : m_lbl) l->hide();
  Campo()->show();
  DibujaMuestra();
}

void FormVergencias::CalculaPromedios() {
  FijaSinGrabar(true);
  const std::array<QString, 3> t =
      TextosCondicion(m_medidas[m_condicion], m_palabras, SignosActuales().local);
  for (int k = 0; k < 3; ++k) Resul(3 * m_condicion + k)->setText(t[k]);
  EntradaResumen e;
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) {
      m_medidas[c].texto[k] = Resul(3 * c + k)->text();
      e.resultados[3 * c + k] = m_medidas[c].texto[k];
    }
  e.hayHorizontales = m_hayH;
  e.hayVerticales = m_hayV;
  e.mideBorroso = mideBorroso();
  e.titulos = {m_panel->FrmResul(0)->text(), m_panel->FrmResul(1)->text()};
  e.etiquetas = {Mensaje(6), Mensaje(7), Mensaje(8)};
  FijaResumen(ComponeResumen(e));
}

void FormVergencias::BorraOrientacion() {
  for (int c = 2 * m_orientacion; c < 2 * m_orientacion + 2; ++c) {
    m_medidas[c] = {};
    for (int k = 0; k < 3; ++k) Resul(3 * c + k)->clear();
  }
  if (m_orientacion == 0) m_hayH = false;
  else m_hayV = false;
  FijaCaptionPrograma(tituloPrograma());
  FijaSinGrabar(false);
}

// The end of a standard session: the summary in Standard when a value is
// above 0, the results file of the runs in any case, then the end.
void FormVergencias::GrabaStandard() {
  m_corriendo = false;
  const bool conValor = std::any_of(m_valoresSesion.begin(), m_valoresSesion.end(), [](double v) { return v > 0; });
  if (!conValor) {
    GrabaSesionEstandarSinResumen(QStringLiteral("Ver"));
    return;
  }
  ResumenSesion r = CabeceraResumen();
  const QString fuera = textos().Idioma(271), dentro = textos().Idioma(270);
  r.lineas = {{Mensaje(7) + u' ' + fuera, m_valoresSesion[0]},
              {Mensaje(8) + u' ' + fuera, m_valoresSesion[1]},
              {Mensaje(7) + u' ' + dentro, m_valoresSesion[2]},
              {Mensaje(8) + u' ' + dentro, m_valoresSesion[3]}};
  GrabaSesionEstandar(r, QStringLiteral("Ver"));
}

}  // namespace zev

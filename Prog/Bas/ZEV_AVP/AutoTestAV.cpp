/*
 * Runs the staircase as a state machine: its steps change the eye, row or position and return the
 * action the form must take on screen. A notice waits in m_esperando until IniciaOjo opens the
 * eye's first row. After each DibujaFila the form has to call FijaLetras before it passes on a
 * key, because Pulsa compares the key with m_letras.
 */
#include "AutoTestAV.h"

#include "GeometriaAV.h"

#include <Qt>

#include <algorithm>
#include <cmath>

namespace zev::av {

double AutoTestAV::LogMarFila(int fila) { return -std::log10(fila / 10.0); }

int AutoTestAV::aciertos() const {
  return static_cast<int>(std::count(m_respuestas.begin(), m_respuestas.end(), std::optional<bool>(true)));
}

PasoAutoTest AutoTestAV::Inicia() {
  *this = AutoTestAV(m_sesion);
  m_esperando = true;
  return PasoAutoTest::MuestraAviso;
}

PasoAutoTest AutoTestAV::IniciaOjo() {
  if (m_terminado) return PasoAutoTest::Nada;
  m_esperando = false;
  if (m_ojo >= kOjos) {
    m_terminado = true;
    return Cierre();
  }
  return NuevaFila(kFilaInicial);
}

void AutoTestAV::FijaLetras(const QString& letras) {
  m_letras = letras.left(static_cast<qsizetype>(m_respuestas.size()));
  // Keeps the row at least one letter long; "?" matches no key from A to Z, so it counts as
  // missed.
  if (m_letras.isEmpty()) m_letras = QStringLiteral("?");
}

PasoAutoTest AutoTestAV::Pulsa(int tecla, bool tecladoNumerico) {
  if (m_terminado) return PasoAutoTest::Nada;
  if (m_esperando) return IniciaOjo();
  if (m_posicion > Letras()) return PasoAutoTest::Nada;
  // Going back erases nothing: the answers already given stand until they are typed over.
  if (tecla == Qt::Key_Backspace) return m_posicion == 1 ? PasoAutoTest::Nada : Responde(-1);
  if (tecla == Qt::Key_Space) return TerminaFila(false);
  if (tecladoNumerico || tecla < Qt::Key_A || tecla > Qt::Key_Z) return PasoAutoTest::Nada;
  const QChar letra(u'A' + (tecla - Qt::Key_A));
  m_respuestas[m_posicion - 1] = m_letras[m_posicion - 1].toUpper() == letra;
  return Responde(+1);
}

PasoAutoTest AutoTestAV::Responde(int paso) {
  m_posicionAnterior = m_posicion;
  m_posicion += paso;
  if (paso < 0 || m_posicion <= Letras()) return PasoAutoTest::MueveFlecha;
  return TerminaFila(true);
}

// A row passes with at least three of five right (the same share of a
// shorter row); the Space key fails it without a result.
PasoAutoTest AutoTestAV::TerminaFila(bool conResultado) {
  const int acertadas = aciertos();
  if (conResultado) {
    // Row 5 with four of five right gives 0.301 + 0.02 = 0.321 LogMAR. A failed row answered to
    // its end also replaces the eye's earlier result, while Space leaves that result as it was.
    m_resultados[m_ojo] = AVDeLogMar(LogMarFila(m_fila) + 0.02 * (Letras() - acertadas));
    m_sinGuardar = true;
  }
  // In whole numbers: of four letters 3 must be right, since 5 * 2 = 10 is below 12.
  const bool pasa = conResultado && 5 * acertadas >= 3 * Letras();
  // The first failure moves from the even rows to the odd ones and the second ends the eye, so no
  // row below 3 is reached.
  if (!pasa) return m_fila % 2 == 0 ? NuevaFila(m_fila - 1) : TerminaOjo();
  return m_fila + 2 <= kFilaMaxima ? NuevaFila(m_fila + 2) : TerminaOjo();
}

PasoAutoTest AutoTestAV::NuevaFila(int fila) {
  m_fila = fila;
  m_posicion = m_posicionAnterior = 1;
  m_respuestas = {};
  return PasoAutoTest::DibujaFila;
}

PasoAutoTest AutoTestAV::TerminaOjo() {
  ++m_ojo;
  m_avisoResultados = m_ojo >= kOjos;
  m_esperando = true;
  return PasoAutoTest::MuestraAviso;
}

PasoAutoTest AutoTestAV::Cierre() const {
  return m_sesion == Sesion::Estandar ? PasoAutoTest::GuardaYCierra : PasoAutoTest::Cierra;
}

PasoAutoTest AutoTestAV::Salta() {
  if (m_terminado || m_ojo >= kOjos) return PasoAutoTest::Nada;
  if (++m_ojo < kOjos) {
    m_esperando = true;
    return PasoAutoTest::MuestraAviso;
  }
  m_esperando = false;
  m_terminado = true;
  if (m_sesion == Sesion::Estandar) return PasoAutoTest::GuardaYCierra;
  m_sinGuardar = true;
  return PasoAutoTest::MuestraTabla;
}

}  // namespace zev::av

#pragma once

// The self-test the patient runs alone in a session: for each eye in turn
// (O.D., O.I., A.O.) a notice, then lines of five letters with an arrow
// under the letter to name. A staircase over the session chart's rows
// (row r shows A.V. r / 10) finds each eye's acuity: the eye starts on row
// 4, climbs two rows after a passed row, steps back one row after a failed
// even row and stops after a failed odd row or after passing row 11 or 12.
// The result of a row is its A.V. lowered by 0.02 LogMAR per letter missed.
// This class is the staircase alone: the form feeds it the answers and the
// letters of each row, and shows what each step asks for.

#include "MedidasAV.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::av {

enum class PasoAutoTest {
  Nada,           // nothing changes on screen
  MueveFlecha,    // the arrow moves from posicionAnterior() to posicion()
  DibujaFila,     // a new row fila() is shown, the arrow under its first letter
  MuestraAviso,   // the notice of ojo(), or the results after the third eye
  MuestraTabla,   // the test is over: the results panel, results not saved
  GuardaYCierra,  // standard session: store the row, write the summary, end
  Cierra,         // the test is over: notice and chart hidden, nothing more
};

enum class Sesion { Normal, Estandar };

class AutoTestAV {
 public:
  static constexpr int kOjos = 3;
  static constexpr int kFilaInicial = 4;
  static constexpr int kFilaMaxima = 12;

  explicit AutoTestAV(Sesion sesion = Sesion::Normal) : m_sesion(sesion) {}

  // Chart start: O.D. and its notice.
  PasoAutoTest Inicia();
  // A key or a click on the notice: starts the current eye, or closes the
  // test after the third.
  PasoAutoTest IniciaOjo();
  // A key while the test runs (Qt key code); the form swallows every key.
  PasoAutoTest Pulsa(int tecla, bool tecladoNumerico = false);
  // The button that skips the current eye.
  PasoAutoTest Salta();
  // The letters the current row shows (five, or fewer when no more fit).
  void FijaLetras(const QString& letras);

  int ojo() const { return m_ojo; }
  int fila() const { return m_fila; }
  int posicion() const { return m_posicion; }
  int posicionAnterior() const { return m_posicionAnterior; }
  int aciertos() const;
  bool esperando() const { return m_esperando; }
  bool avisoResultados() const { return m_avisoResultados; }
  bool sinGuardar() const { return m_sinGuardar; }
  const std::array<double, kOjos>& resultados() const { return m_resultados; }
  // The row a standard session stores: key 1 and the three results.
  FilaMedida FilaResultados() const { return {1, m_resultados}; }

  static double LogMarFila(int fila);

 private:
  PasoAutoTest Responde(int paso);
  PasoAutoTest TerminaFila(bool conResultado);
  PasoAutoTest NuevaFila(int fila);
  PasoAutoTest TerminaOjo();
  PasoAutoTest Cierre() const;
  int Letras() const { return static_cast<int>(m_letras.size()); }

  Sesion m_sesion = Sesion::Normal;
  int m_ojo = 0;
  int m_fila = kFilaInicial;
  int m_posicion = 1;
  int m_posicionAnterior = 1;
  bool m_esperando = false;
  bool m_avisoResultados = false;
  bool m_terminado = false;
  bool m_sinGuardar = false;
  QString m_letras = QStringLiteral("?????");
  // The answer given at each position: a letter answered again replaces
  // its earlier answer, so a row never counts more right than its letters.
  std::array<std::optional<bool>, 5> m_respuestas{};
  std::array<double, kOjos> m_resultados{};
};

}  // namespace zev::av

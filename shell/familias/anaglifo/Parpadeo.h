#pragma once

// The flicker of a stimulus: two steps of the run stepper that follow each
// other on the monotonic clock. "Apaga" is due once the light part of a
// cycle is over and hides the flickering parts; "Enciende" is due one
// whole period later and shows them again. So a part is seen for (light
// percentage / 100) of the period and then hidden for one whole period;
// each step counts from the moment the one before was due, so the cycle
// keeps its rhythm whatever a redraw costs. The owner redraws on each
// report.

#include "FasesCorrida.h"

#include <QObject>

#include <optional>

namespace zev {

// The two intervals in whole milliseconds (halves to even): Enciende
// 1000 / pulses per second, Apaga light percentage × 10 / pulses per
// second; nullopt when the rate is no positive number, which gives no
// flicker at all.
struct IntervalosParpadeo {
  int encendidoMs = 1000;
  int apagadoMs = 500;
};
std::optional<IntervalosParpadeo> CalculaIntervalos(double pulsosPorSegundo, double porcentajeLuz);

class Parpadeo : public QObject {
  Q_OBJECT
 public:
  explicit Parpadeo(QObject* padre = nullptr);

  // The intervals of the next cycles; false, and the flicker stops and
  // cannot start, when the rate gives none.
  bool FijaRitmo(double pulsosPorSegundo, double porcentajeLuz);
  bool conRitmo() const { return m_conRitmo; }
  // A cycle begins now with every part shown: the light part runs first.
  // A switch-on that was due is dropped.
  void Arranca();
  // Neither step due; the parts stay as they are.
  void Para();
  // The switch-on due, if any, is dropped; a switch-off due stays.
  void ParaEncendido();
  bool activo() const { return m_pasos.pendiente(); }
  // Which step is due.
  bool apagaDebido() const { return activo() && m_pasos.fase() == Paso::Apaga; }
  bool enciendeDebido() const { return activo() && m_pasos.fase() == Paso::Enciende; }

  // The handlers of the two steps, named as the programs name them.
  void Enciende_Timer();
  void Apaga_Timer();

 signals:
  // The flickering parts are to be shown, or hidden.
  void Encendido();
  void Apagado();

 private:
  enum class Paso { Parado, Apaga, Enciende };
  void Vence(Paso paso);

  IntervalosParpadeo m_intervalos;
  bool m_conRitmo = true;
  FasesCorrida<Paso> m_pasos;
};

}  // namespace zev

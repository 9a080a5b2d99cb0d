#pragma once

// The flicker of a stimulus: two one-shot timers that start each other.
// "Apaga" fires once the light part of a cycle is over and hides the
// flickering parts; "Enciende" fires one whole period later and shows them
// again. So a part is seen for (light percentage / 100) of the period and
// then hidden for one whole period. The owner redraws on each report.

#include <QObject>
#include <QTimer>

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
  // A cycle begins with every part shown: the light part runs first.
  void Arranca();
  // Both timers stopped; the parts stay as they are.
  void Para();
  bool activo() const { return m_enciende.isActive() || m_apaga.isActive(); }

  // The timers, named as the programs name them, for tests.
  QTimer& Enciende() { return m_enciende; }
  QTimer& Apaga() { return m_apaga; }

  // The handlers of the two timers.
  void Enciende_Timer();
  void Apaga_Timer();

 signals:
  // The flickering parts are to be shown, or hidden.
  void Encendido();
  void Apagado();

 private:
  QTimer m_enciende;
  QTimer m_apaga;
  bool m_conRitmo = true;
};

}  // namespace zev

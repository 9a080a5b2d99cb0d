#pragma once

// The metronome of the function keys: F10 switches its ticks on and off,
// F11 and F12 slow it down and speed it up by the step of Comunes. The
// ticks alternate between two wave files; the rate label "Hercios" shows
// the rate for one second after each key. Rate changes last until the
// program ends; they are not saved.
//
// The ticks keep a schedule on the monotonic clock of Reloj: tick k falls
// at the start + k × 60000 / rate ms (to the nanosecond), each one timed by
// the precise clock of RelojFases, re-armed for the next due moment. A late
// tick does not move the ones after it, and a tick that comes so late that
// the next moment has passed as well is played once: the schedule goes on
// from the next moment still ahead. A new rate counts from the tick already
// due. The two waves are decoded when the ticks start, so each tick sounds
// at once.

#include "DescripcionMetronomo.h"
#include "RelojFases.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class QLabel;

namespace zev {

// 60000 divided by the rate rounded to a whole number (half to even),
// without remainder; a rate below 1 counts as 1, and the interval is at
// least 1 ms.
int IntervaloMetronomoMs(double ritmo);
// The same interval to the nanosecond (60·10⁹ / the whole rate), the step
// of the schedule.
int64_t PeriodoMetronomoNs(double ritmo);

class Metronomo : public QObject {
  Q_OBJECT
 public:
  explicit Metronomo(QObject* padre = nullptr);

  // The rate (beats a minute) and step of Comunes, and the two tick sounds.
  void Configura(double ritmo, int paso, const QString& sonido1, const QString& sonido2);
  // Counting by period instead of by rate: the period starts at periodo
  // seconds, F11 lengthens it by 0.1 s and F12 shortens it by 0.1 s, never
  // below 0.1 s; the rate label is not shown.
  void ConfiguraPorPeriodo(double periodoSegundos, const QString& sonido1, const QString& sonido2);
  bool porPeriodo() const { return m_porPeriodo; }
  // The period in tenths of a second, in the by-period mode.
  int periodoDecimas() const { return m_decimas; }
  // The label that shows the rate; not owned.
  void FijaEtiqueta(QLabel* hercios) { m_hercios = hercios; }
  // Plays a wave without waiting; tests record the ticks here.
  void FijaReproductor(std::function<void(const QString&)> reproduce) { m_reproduce = std::move(reproduce); }
  // Decodes a wave ahead of its first tick; tests leave it empty.
  void FijaPrecarga(std::function<void(const QString&)> precarga) { m_precarga = std::move(precarga); }

  // Which key speeds it up (F12 by default) and whether a key shows the
  // rate (the label handed in by FijaEtiqueta).
  void FijaTeclas(const AjustesTeclasMetronomo& teclas) { m_teclas = teclas; }
  const AjustesTeclasMetronomo& teclas() const { return m_teclas; }
  void Conmuta();     // F10
  void MasLento();    // F11 by default
  void MasRapido();   // F12 by default
  // The keys as the settings give them.
  void F11();
  void F12();
  void Para();        // the end of a run
  // The metronome button of a program: the interval of the current rate,
  // then on if it was off and off if it was on; the rate label stays hidden.
  void ConmutaSinEtiqueta();
  // A rate measured by a program becomes the current one; a running
  // metronome keeps its interval until a key or the button sets it.
  void FijaRitmo(double ritmo);
  // The next tick plays the second sound again.
  void ReiniciaAlternancia() { m_fase = 0; }

  bool enMarcha() const { return m_reloj.pendiente(); }
  double ritmo() const { return m_ritmo; }
  int intervaloMs() const { return static_cast<int>(m_periodoNs / 1'000'000); }
  int64_t periodoNs() const { return m_periodoNs; }
  // The moment of the tick due (on the clock of Reloj), while running.
  int64_t proximoNs() const { return m_reloj.venceNs(); }
  QTimer& QuitaH() { return m_quitaH; }

  // Plays the next of the two sounds (one tick, off the schedule too).
  void Metro_Timer();
  void QuitaH_Timer();
  // Plays the tick due if the clock has reached it; for a test that moves
  // its clock by hand. True when a tick played.
  bool Atiende() { return m_reloj.Atiende(); }

 signals:
  // After a tick and when the rate label hides: the exercise's input box
  // may take the focus back.
  void DevuelveFoco();
  // Each tick, after its sound was started.
  void Tic();

 private:
  void MuestraRitmo();
  void AplicaPeriodo();
  void Arranca();
  void Vence();

  int64_t PeriodoEnUsoNs() const;
  double m_ritmo = 60;
  int m_paso = 1;
  // The by-period mode counts the period in tenths of a second, so that
  // steps of 0.1 s add up without drift.
  bool m_porPeriodo = false;
  int m_decimas = 10;
  int m_fase = 0;
  QString m_sonidos[2];
  // The schedule: tick m_indice is due at m_origenNs + m_indice × m_periodoNs.
  int64_t m_periodoNs;
  int64_t m_origenNs = 0;
  int64_t m_indice = 0;
  uint64_t m_corrida = 0;  // counts starts and stops
  RelojFases m_reloj;
  QTimer m_quitaH;
  QLabel* m_hercios = nullptr;
  AjustesTeclasMetronomo m_teclas;
  std::function<void(const QString&)> m_reproduce;
  std::function<void(const QString&)> m_precarga;
};

}  // namespace zev

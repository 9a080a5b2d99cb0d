#pragma once

// The metronome of the function keys: F10 switches its ticks on and off,
// F11 and F12 slow it down and speed it up by the step of Comunes. The
// ticks alternate between two wave files; the rate label "Hercios" shows
// the rate for one second after each key. Rate changes last until the
// program ends; they are not saved.

#include <QString>
#include <QTimer>

#include <functional>

class QLabel;

namespace zev {

// 60000 divided by the rate rounded to a whole number (half to even),
// without remainder; a rate below 1 counts as 1, and the interval is at
// least 1 ms.
int IntervaloMetronomoMs(double ritmo);

class Metronomo : public QObject {
  Q_OBJECT
 public:
  explicit Metronomo(QObject* padre = nullptr);

  // The rate (beats a minute) and step of Comunes, and the two tick sounds.
  void Configura(double ritmo, int paso, const QString& sonido1, const QString& sonido2);
  // The label that shows the rate; not owned.
  void FijaEtiqueta(QLabel* hercios) { m_hercios = hercios; }
  // Plays a wave without waiting; tests record the ticks here.
  void FijaReproductor(std::function<void(const QString&)> reproduce) { m_reproduce = std::move(reproduce); }

  void Conmuta();     // F10
  void MasLento();    // F11
  void MasRapido();   // F12
  void Para();        // the end of a run

  bool enMarcha() const { return m_metro.isActive(); }
  double ritmo() const { return m_ritmo; }
  int intervaloMs() const { return m_metro.interval(); }
  QTimer& Metro() { return m_metro; }
  QTimer& QuitaH() { return m_quitaH; }

  void Metro_Timer();
  void QuitaH_Timer();

 signals:
  // After a tick and when the rate label hides: the exercise's input box
  // may take the focus back.
  void DevuelveFoco();

 private:
  void MuestraRitmo();

  double m_ritmo = 60;
  int m_paso = 1;
  int m_fase = 0;
  QString m_sonidos[2];
  QTimer m_metro;
  QTimer m_quitaH;
  QLabel* m_hercios = nullptr;
  std::function<void(const QString&)> m_reproduce;
};

}  // namespace zev

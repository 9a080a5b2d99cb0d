#include "Metronomo.h"

#include "Numeros.h"
#include "Sonido.h"

#include <QLabel>

#include <algorithm>

namespace zev {

int IntervaloMetronomoMs(double ritmo) {
  const double entero = std::max(1.0, RedondeaPar(std::max(ritmo, 1.0)));
  return std::max(1, static_cast<int>(60000 / entero));
}

Metronomo::Metronomo(QObject* padre) : QObject(padre) {
  // A coarse timer may fire a twentieth of its interval late.
  m_metro.setTimerType(Qt::PreciseTimer);
  m_metro.setInterval(IntervaloMetronomoMs(m_ritmo));
  m_quitaH.setSingleShot(true);
  m_quitaH.setInterval(1000);
  connect(&m_metro, &QTimer::timeout, this, &Metronomo::Metro_Timer);
  connect(&m_quitaH, &QTimer::timeout, this, &Metronomo::QuitaH_Timer);
  m_reproduce = [](const QString& ruta) { Sonido::Actual().ReproduceOnda(ruta, ModoOnda::Asincrono); };
}

void Metronomo::Configura(double ritmo, int paso, const QString& sonido1, const QString& sonido2) {
  m_ritmo = std::max(1.0, ritmo);
  m_paso = paso;
  m_sonidos[0] = sonido1;
  m_sonidos[1] = sonido2;
  m_fase = 0;
  m_metro.setInterval(IntervaloMetronomoMs(m_ritmo));
}

void Metronomo::MuestraRitmo() {
  m_metro.setInterval(IntervaloMetronomoMs(m_ritmo));
  if (m_hercios) {
    m_hercios->setText(QString::number(m_ritmo));
    m_hercios->adjustSize();
    m_hercios->show();
    m_hercios->raise();
  }
  m_quitaH.start();
}

void Metronomo::Conmuta() {
  MuestraRitmo();
  if (m_metro.isActive()) m_metro.stop();
  else m_metro.start();
}

void Metronomo::MasLento() {
  m_ritmo = std::max(1.0, m_ritmo - m_paso);
  MuestraRitmo();
}

void Metronomo::MasRapido() {
  m_ritmo += m_paso;
  MuestraRitmo();
}

void Metronomo::Para() { m_metro.stop(); }

// The first tick plays the second sound, then they alternate.
void Metronomo::Metro_Timer() {
  m_fase = 1 - m_fase;
  if (m_reproduce) m_reproduce(m_sonidos[m_fase]);
  emit DevuelveFoco();
}

void Metronomo::QuitaH_Timer() {
  m_quitaH.stop();
  if (m_hercios) m_hercios->hide();
  emit DevuelveFoco();
}

}  // namespace zev

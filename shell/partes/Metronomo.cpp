#include "Metronomo.h"

#include "Numeros.h"
#include "Reloj.h"
#include "Sonido.h"

#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

// The rate as a whole number, 1 at least; a rate past any interval of a
// millisecond is held there, so the conversion stays defined.
int64_t RitmoEntero(double ritmo) {
  return static_cast<int64_t>(std::clamp(RedondeaPar(std::max(ritmo, 1.0)), 1.0, 1e9));
}

int64_t Ahora() { return Reloj::Actual().MonotonicoNs(); }

}  // namespace

int IntervaloMetronomoMs(double ritmo) {
  return static_cast<int>(std::max<int64_t>(1, 60000 / RitmoEntero(ritmo)));
}

int64_t PeriodoMetronomoNs(double ritmo) {
  // Above 60000 a minute the interval would be under a millisecond.
  return std::max<int64_t>(1'000'000, 60'000'000'000LL / RitmoEntero(ritmo));
}

Metronomo::Metronomo(QObject* padre)
    : QObject(padre), m_periodoNs(PeriodoMetronomoNs(m_ritmo)), m_reloj(this, [this] { Vence(); }) {
  m_quitaH.setSingleShot(true);
  m_quitaH.setInterval(1000);
  connect(&m_quitaH, &QTimer::timeout, this, &Metronomo::QuitaH_Timer);
  m_reproduce = [](const QString& ruta) { Sonido::Actual().ReproduceOnda(ruta, ModoOnda::Asincrono); };
  m_precarga = [](const QString& ruta) { Sonido::Actual().PrecargaOnda(ruta); };
}

void Metronomo::Configura(double ritmo, int paso, const QString& sonido1, const QString& sonido2) {
  m_ritmo = std::max(1.0, ritmo);
  m_paso = paso;
  m_sonidos[0] = sonido1;
  m_sonidos[1] = sonido2;
  m_fase = 0;
  AplicaPeriodo();
}

void Metronomo::ConfiguraPorPeriodo(double periodoSegundos, const QString& sonido1, const QString& sonido2) {
  m_porPeriodo = true;
  m_decimas = std::max(1, static_cast<int>(RedondeaPar(std::clamp(periodoSegundos, 0.0, 1e6) * 10)));
  m_sonidos[0] = sonido1;
  m_sonidos[1] = sonido2;
  m_fase = 0;
  AplicaPeriodo();
}

void Metronomo::FijaRitmo(double ritmo) { m_ritmo = std::max(1.0, ritmo); }

int64_t Metronomo::PeriodoEnUsoNs() const {
  return m_porPeriodo ? static_cast<int64_t>(m_decimas) * 100'000'000 : PeriodoMetronomoNs(m_ritmo);
}

// A running schedule keeps the tick already due; the new interval counts
// from it.
void Metronomo::AplicaPeriodo() {
  const int64_t periodo = PeriodoEnUsoNs();
  if (periodo == m_periodoNs) return;
  if (enMarcha()) {
    m_origenNs += m_indice * m_periodoNs;
    m_indice = 0;
  }
  m_periodoNs = periodo;
}

void Metronomo::MuestraRitmo() {
  AplicaPeriodo();
  if (m_hercios && m_teclas.muestraRitmo) {
    m_hercios->setText(QString::number(m_ritmo));
    m_hercios->adjustSize();
    m_hercios->show();
    m_hercios->raise();
  }
  m_quitaH.start();
}

void Metronomo::Arranca() {
  if (m_precarga) {
    for (const QString& s : m_sonidos)
      if (!s.isEmpty()) m_precarga(s);
  }
  ++m_corrida;
  m_origenNs = Ahora();
  m_indice = 1;
  m_reloj.ProgramaEnNs(m_origenNs + m_periodoNs);
}

void Metronomo::Conmuta() {
  if (m_porPeriodo) {
    ConmutaSinEtiqueta();
    return;
  }
  MuestraRitmo();
  if (enMarcha()) Para();
  else Arranca();
}

void Metronomo::ConmutaSinEtiqueta() {
  AplicaPeriodo();
  if (enMarcha()) Para();
  else Arranca();
}

void Metronomo::MasLento() {
  if (m_porPeriodo) {
    ++m_decimas;
    AplicaPeriodo();
    return;
  }
  m_ritmo = std::max(1.0, m_ritmo - m_paso);
  MuestraRitmo();
}

void Metronomo::MasRapido() {
  if (m_porPeriodo) {
    m_decimas = std::max(1, m_decimas - 1);
    AplicaPeriodo();
    return;
  }
  m_ritmo += m_paso;
  MuestraRitmo();
}

void Metronomo::F11() {
  if (m_teclas.f11Acelera) MasRapido();
  else MasLento();
}

void Metronomo::F12() {
  if (m_teclas.f11Acelera) MasLento();
  else MasRapido();
}

void Metronomo::Para() {
  ++m_corrida;
  m_reloj.Cancela();
}

// The tick due plays, then the next moment of the schedule still ahead is
// armed: after a late tick the ones it overran are not played.
void Metronomo::Vence() {
  const uint64_t corrida = m_corrida;
  Metro_Timer();
  if (corrida != m_corrida) return;  // a handler of the tick stopped or restarted it
  const int64_t ahora = Ahora();
  int64_t siguiente = m_indice + 1;
  if (m_origenNs + siguiente * m_periodoNs <= ahora) siguiente = (ahora - m_origenNs) / m_periodoNs + 1;
  m_indice = siguiente;
  m_reloj.ProgramaEnNs(m_origenNs + m_indice * m_periodoNs);
}

// The first tick plays the second sound, then they alternate.
void Metronomo::Metro_Timer() {
  m_fase = 1 - m_fase;
  if (m_reproduce) m_reproduce(m_sonidos[m_fase]);
  emit Tic();
  emit DevuelveFoco();
}

void Metronomo::QuitaH_Timer() {
  m_quitaH.stop();
  if (m_hercios) m_hercios->hide();
  emit DevuelveFoco();
}

}  // namespace zev

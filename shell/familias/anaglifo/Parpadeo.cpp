#include "Parpadeo.h"

#include "Numeros.h"

#include <cmath>
#include <limits>

namespace zev {
namespace {

// A value read from a file may be anything: an interval stays within what a
// timer takes, and never 0, which would fire without a pause.
int MilisegundosDe(double ms) {
  const double redondeado = RedondeaPar(ms);
  if (redondeado < 1) return 1;
  if (redondeado > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(redondeado);
}

}  // namespace

std::optional<IntervalosParpadeo> CalculaIntervalos(double pulsosPorSegundo, double porcentajeLuz) {
  if (!std::isfinite(pulsosPorSegundo) || !std::isfinite(porcentajeLuz) || pulsosPorSegundo <= 0) return std::nullopt;
  return IntervalosParpadeo{MilisegundosDe(1000 / pulsosPorSegundo), MilisegundosDe(porcentajeLuz * 10 / pulsosPorSegundo)};
}

Parpadeo::Parpadeo(QObject* padre) : QObject(padre) {
  m_enciende.setObjectName(QStringLiteral("Enciende"));
  m_apaga.setObjectName(QStringLiteral("Apaga"));
  m_enciende.setSingleShot(true);
  m_apaga.setSingleShot(true);
  m_enciende.setInterval(1000);
  m_apaga.setInterval(500);
  connect(&m_enciende, &QTimer::timeout, this, &Parpadeo::Enciende_Timer);
  connect(&m_apaga, &QTimer::timeout, this, &Parpadeo::Apaga_Timer);
}

bool Parpadeo::FijaRitmo(double pulsosPorSegundo, double porcentajeLuz) {
  const auto intervalos = CalculaIntervalos(pulsosPorSegundo, porcentajeLuz);
  m_conRitmo = intervalos.has_value();
  if (!m_conRitmo) {
    Para();
    return false;
  }
  m_enciende.setInterval(intervalos->encendidoMs);
  m_apaga.setInterval(intervalos->apagadoMs);
  return true;
}

void Parpadeo::Arranca() {
  if (m_conRitmo) m_apaga.start();
}

void Parpadeo::Para() {
  m_enciende.stop();
  m_apaga.stop();
}

void Parpadeo::Enciende_Timer() {
  Para();
  emit Encendido();
  if (m_conRitmo) m_apaga.start();
}

void Parpadeo::Apaga_Timer() {
  m_apaga.stop();
  emit Apagado();
  if (m_conRitmo) m_enciende.start();
}

}  // namespace zev

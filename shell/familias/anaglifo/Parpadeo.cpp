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

Parpadeo::Parpadeo(QObject* padre)
    : QObject(padre), m_pasos(this, Paso::Parado, [this](Paso p) { Vence(p); }) {}

bool Parpadeo::FijaRitmo(double pulsosPorSegundo, double porcentajeLuz) {
  const auto intervalos = CalculaIntervalos(pulsosPorSegundo, porcentajeLuz);
  m_conRitmo = intervalos.has_value();
  if (!m_conRitmo) {
    Para();
    return false;
  }
  m_intervalos = *intervalos;
  return true;
}

// Without a rate nothing starts: a switch-off with no switch-on after it
// would leave the parts hidden.
void Parpadeo::Arranca() {
  if (m_conRitmo) m_pasos.Programa(Paso::Apaga, m_intervalos.apagadoMs);
}

void Parpadeo::Para() { m_pasos.Para(); }

void Parpadeo::ParaEncendido() {
  if (enciendeDebido()) Para();
}

void Parpadeo::Vence(Paso paso) {
  if (paso == Paso::Apaga) Apaga_Timer();
  else if (paso == Paso::Enciende) Enciende_Timer();
}

void Parpadeo::Enciende_Timer() {
  m_pasos.Entra(Paso::Parado);
  emit Encendido();
  if (m_conRitmo) m_pasos.Sigue(Paso::Apaga, m_intervalos.apagadoMs);
}

void Parpadeo::Apaga_Timer() {
  m_pasos.Entra(Paso::Parado);
  emit Apagado();
  if (m_conRitmo) m_pasos.Sigue(Paso::Enciende, m_intervalos.encendidoMs);
}

}  // namespace zev

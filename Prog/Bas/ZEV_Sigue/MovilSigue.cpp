/*
 * Moves a target about a field one fixed step at a time and turns counts of pointer samples into a
 * time and a percentage. MovilSigue::Paso changes the motion's state; xEn and yEn only look ahead
 * from it, so frames can be drawn between steps without disturbing the run. Random values come
 * through one supplied function, so the order of the draws shapes the course of the run.
 * CadenaTicks keeps its own count of the periods already taken.
 */
#include "MovilSigue.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::sigue {

int Signo(double r) { return RedondeaPar(r) == 0 ? 1 : -1; }

// The cap keeps the result in 1..valores even for r = 1: with 3 values, 0.5 gives 2 and 1.0 gives
// 3, not 4.
int Factor(double r, int valores) { return std::min(static_cast<int>(std::floor(valores * r)), valores - 1) + 1; }

double CentroAlAzar(double mitad, double paso, const std::function<double()>& azar) {
  const int k = Factor(azar(), 2);
  const int s = Signo(azar());
  return mitad + s * k * paso;
}

bool EnBlanco(Forma forma, double x, double y, double px, double py, double figura, double radio2) {
  if (forma == Forma::Cuadrado) return std::abs(x - px) < figura && std::abs(y - py) < figura;
  return (x - px) * (x - px) + (y - py) * (y - py) < radio2;
}

MovilSigue::MovilSigue(int32_t ancho, int32_t alto, const AjustesCorrida& a, std::function<double()> azar)
    : m_ajustes(a), m_ancho(ancho), m_alto(alto), m_azar(std::move(azar)) {
  m_x = CentroAlAzar(m_ancho / 2.0, m_ancho / 10.0, m_azar);
  m_y = CentroAlAzar(m_alto / 2.0, m_alto / 10.0, m_azar);
}

std::vector<Suceso> MovilSigue::Paso() {
  std::vector<Suceso> sucesos;
  if (m_terminado) return sucesos;
  // Step k is due k periods after the start: that is the working time the
  // check compares.
  const double ahoraMs = static_cast<double>(m_pasos + 1) * kPasoMs;
  ++m_tick;
  // m_tick starts at 10, so the first step already changes the velocity; later changes fall on
  // steps 12, 23 and so on.
  if (m_tick > kIntervaloCambio) {
    // The limit is looked at only on a change step, before anything moves. With 1 minute, step 595
    // (59500 ms) passes and the run ends at step 606 (60600 ms), which m_pasos does not count.
    if (m_ajustes.minutos != 0 && ahoraMs > m_ajustes.minutos * 60000) {
      m_terminado = true;
      sucesos.push_back(Suceso::Fin);
      return sucesos;
    }
    m_tick = 0;
    ++m_cambios;
    sucesos.push_back(Suceso::Cambio);
    if (++m_cuentaCambios > kCambiosEntreSaltos) {
      m_cuentaCambios = 0;
      ++m_saltos;
      sucesos.push_back(Suceso::Salto);
      // The vertical offset of a jump is a multiple of the width, as the
      // exercise has always drawn it.
      m_x = CentroAlAzar(m_ancho / 2.0, m_ancho / 10.0, m_azar);
      m_y = CentroAlAzar(m_alto / 2.0, m_ancho / 10.0, m_azar);
    }
    // The width scales both components, so the pace is alike on both axes: velocidad 50 on a width
    // of 15000 gives 25, 50 or 75 twips a step, either way.
    const auto velocidad = [this] {
      const int k = Factor(m_azar(), 3);
      const int s = Signo(m_azar());
      return m_ajustes.velocidad * m_ancho * s * k / 30000.0;
    };
    m_vx = velocidad();
    m_vy = velocidad();
  }
  if (m_x + m_vx < 0.1 * m_ancho || m_x + m_vx > 0.9 * m_ancho) m_vx = -m_vx;
  if (m_y + m_vy < 0.1 * m_alto || m_y + m_vy > 0.9 * m_alto) m_vy = -m_vy;
  m_x += m_vx;
  m_y += m_vy;
  ++m_pasos;
  return sucesos;
}

namespace {

// The share of the way to the next position a frame shows; a step that
// changes the velocity or jumps is not foreseen, so the figure holds then.
double Fraccion(double desdePasoMs, bool cambiaLuego) {
  if (cambiaLuego) return 0;
  return std::clamp(desdePasoMs / kPasoMs, 0.0, 1.0);
}

double Siguiente(double p, double v, double minimo, double maximo) {
  if (p + v < minimo || p + v > maximo) v = -v;
  return v;
}

}  // namespace

// Siguiente repeats the bounce test of Paso, so a frame at 100 ms shows the place the next step
// will reach, and a later one stays there.
double MovilSigue::xEn(double desdePasoMs) const {
  const double v = Siguiente(m_x, m_vx, 0.1 * m_ancho, 0.9 * m_ancho);
  return m_x + v * Fraccion(desdePasoMs, m_tick + 1 > kIntervaloCambio || m_terminado);
}

double MovilSigue::yEn(double desdePasoMs) const {
  const double v = Siguiente(m_y, m_vy, 0.1 * m_alto, 0.9 * m_alto);
  return m_y + v * Fraccion(desdePasoMs, m_tick + 1 > kIntervaloCambio || m_terminado);
}

// Tests against the position of the last step, not the one xEn and yEn give between steps.
bool MovilSigue::EnBlanco(double px, double py) const {
  return sigue::EnBlanco(m_ajustes.forma, m_x, m_y, px, py, m_ajustes.figura, radio2());
}

void CadenaTicks::Arranca(double origenMs, double periodoMs) {
  m_origenMs = origenMs;
  m_periodoMs = std::max(periodoMs, 1.0);
  m_tomados = 0;
  m_enMarcha = true;
}

// With origin 1000 and period 120, a call at 1250 returns 2 and a second at the same time returns
// 0; m_tomados does not go back if the time does.
int64_t CadenaTicks::Toma(double ahoraMs) {
  if (!m_enMarcha || ahoraMs < m_origenMs) return 0;
  // A small margin keeps a tick due exactly now from rounding away.
  const auto debidos = static_cast<int64_t>(std::floor((ahoraMs - m_origenMs) / m_periodoMs + 1e-9));
  const int64_t n = debidos - m_tomados;
  if (n <= 0) return 0;
  m_tomados = debidos;
  return n;
}

double IntervaloSonidoMs(double ritmo) { return RedondeaPar(10000 / std::max(ritmo, 1.0)); }

double SubeRitmo(double ritmo) { return std::min(ritmo + 20, 300.0); }

double BajaRitmo(double ritmo) {
  const double r = ritmo - 20;
  return r <= 0 ? 1 : r;
}

double SegundosGuardados(double segundos) {
  return LeeNumero(Formatea(segundos, QStringLiteral("##0.##"), u'.'), u'.').value_or(0);
}

double Porcentaje(int dentro, int fuera, double segundosGuardados) {
  const int n = dentro + fuera;
  if (n <= 0 || segundosGuardados <= 0) return 0;
  // Tenths are rounded before the division by 10: 2 of 3 samples give 667, then 66.7.
  return static_cast<float>(RedondeaPar(1000.0 * dentro / n) / 10);
}

QString TextoPorcentaje(double porcentaje, QChar signoDecimal) {
  // Seven digits hide the tail of the float, so 66.7 shows as 66.7, and 50 shows without decimals.
  QString t = QString::number(static_cast<double>(static_cast<float>(porcentaje)), 'g', 7);
  return t.replace(u'.', signoDecimal);
}

Figuras CalculaFiguras(int dentro, int fuera, double segundosGuardados, QChar signoDecimal) {
  Figuras f;
  if (dentro + fuera <= 0) return f;
  f.valorPorcentaje = Porcentaje(dentro, fuera, segundosGuardados);
  f.tiempo = TextoMinutosSegundos(segundosGuardados, signoDecimal);
  f.porcentaje = TextoPorcentaje(f.valorPorcentaje, signoDecimal);
  return f;
}

}  // namespace zev::sigue

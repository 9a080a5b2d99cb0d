/*
 * Simulates the game with no widget and no clock of its own: time is the number of steps
 * multiplied by the period. The constructor fixes the geometry, the points per hit and the period;
 * each Paso then moves the active balls, launches the first one when due and handles the 5 s tick.
 * m_enJuego multiplies the points of a hit, so launches and losses must keep it in step; it starts
 * at 1 for the first ball.
 */
#include "JuegoPingPong.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zev::pingpong {
namespace {

int32_t R32(double x) {
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined
  // in C++.
  if (!std::isfinite(x)) return 0;
  return static_cast<int32_t>(std::clamp(RedondeaPar(x), -2147483648.0, 2147483647.0));
}

double Signo(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// The first step due at or after the moment (in ms from the start).
int64_t PasoDe(int64_t ms, int periodoMs) { return (ms + periodoMs - 1) / periodoMs; }

}  // namespace

// Speed 25 gives 1.5, rounded to 2, so 10 points; speed 35 gives 2.5, also rounded to 2, so 10
// again.
int PuntosPorGolpe(int velocidad) { return static_cast<int>(RedondeaPar((velocidad - 10) / 10.0)) + 8; }

int PeriodoPasoMs(int velocidad) { return velocidad / 8 + 10; }

Campo PreparaCampo(double W, double H, const AjustesJuego& a) {
  Campo c;
  // For W = 10000, ball 300 and pad 1800: L 1600, R 8400, A 2600, B 7400, J 900, K 1050, and the
  // pad's centre runs from 3500 to 6500.
  c.L = R32(0.16 * W);
  c.R = R32(W - c.L);
  c.Rbola = R32(c.R - a.tamanoBola);
  c.T = R32(0.1 * H);
  c.P = R32(0.8 * H);
  c.grosor = 0.01 * W;
  c.tramo = 0.1 * W;
  c.A = R32(c.L + c.tramo);
  c.B = R32(c.R - c.tramo);
  c.J = R32(a.tamanoPala / 2);
  c.K = R32(c.J + a.tamanoBola / 2);
  c.C = R32(c.P - 0.7 * a.tamanoBola);
  c.M = 100 * a.velocidad;
  c.minCentro = c.A + c.J;
  c.maxCentro = c.B - c.J;
  return c;
}

JuegoPingPong::JuegoPingPong(double ancho, double alto, const AjustesJuego& a, std::function<double()> azar)
    : m_ajustes(a), m_campo(PreparaCampo(ancho, alto, a)), m_azar(std::move(azar)) {
  m_ajustes.velocidad = std::clamp(a.velocidad, 1, 100);
  m_ajustes.maxBolas = std::clamp(a.maxBolas, 1, kBolas);
  m_porGolpe = PuntosPorGolpe(m_ajustes.velocidad);
  m_periodo = PeriodoPasoMs(m_ajustes.velocidad) / 1000.0;
  m_siguienteBolas = PasoDe(5000, PeriodoPasoMs(m_ajustes.velocidad));
  // The pad starts in the middle of the pad line.
  MuevePala(ancho / 2);
}

void JuegoPingPong::MuevePala(double centro) {
  // A pad wider than the gap between the stubs stands in its middle.
  const int32_t lo = std::min(m_campo.minCentro, m_campo.maxCentro);
  const int32_t hi = std::max(m_campo.minCentro, m_campo.maxCentro);
  m_centro = m_campo.minCentro <= m_campo.maxCentro ? std::clamp(R32(centro), lo, hi) : (m_campo.A + m_campo.B) / 2;
}

// Leaves m_enJuego alone; the caller counts the ball. At speed 25 it starts upwards at 2500
// twips/s, with a sideways speed of 1875 to 3125 either way.
void JuegoPingPong::LanzaBola(int i) {
  const double v = 100.0 * m_ajustes.velocidad;
  const double r1 = m_azar(), r2 = m_azar(), r3 = m_azar(), r4 = m_azar(), r5 = m_azar();
  Bola& b = m_bolas[i];
  b.vy = R32(-v);
  b.vx = R32(v * (1 + Signo(r1 - 0.5) * (25 * r2) / 100) * Signo(r3 - 0.5));
  b.y = m_campo.T + 200 * static_cast<int32_t>(std::floor(4 * r4 + 2));
  b.x = m_campo.L + 1000 * static_cast<int32_t>(std::floor(8 * r5));
  b.enBanda = false;
  b.activa = true;
}

void JuegoPingPong::Pierde(Bola& b, std::vector<Suceso>& sucesos) {
  --m_enJuego;
  ++m_perdidas;
  b.activa = false;
  sucesos.push_back(Suceso::Perdida);
}

bool JuegoPingPong::MueveBola(Bola& b, std::vector<Suceso>& sucesos) {
  const Campo& c = m_campo;
  if (b.y > c.P + c.M) {
    Pierde(b, sucesos);
    return false;
  }
  // One test at most applies per step. The walls set the sign rather than flip it, so a ball still
  // outside on the next step keeps heading inwards.
  if (b.x > c.Rbola) b.vx = -std::abs(b.vx);
  else if (b.x < c.L) b.vx = std::abs(b.vx);
  else if (b.y < c.T) b.vy = std::abs(b.vy);
  else if (std::abs(b.y - c.C) >= kMediaBanda) b.enBanda = false;
  else if (!b.enBanda) {
    // The band is judged once per entry. At speed 25 a ball falls about 32 twips a step and stays
    // several steps in the band, where it would otherwise reverse again each time.
    b.enBanda = true;
    if (b.x < c.A || b.x > c.B) {
      b.vy = -b.vy;
    } else if (std::abs(b.x - m_centro) <= c.K) {
      b.vy = -b.vy;
      // The deflection grows with the distance from the pad's centre,
      // normalised by the half pad width.
      if (c.J > 0) b.vx = R32(static_cast<double>(b.vx) + static_cast<double>((int64_t{b.x} - m_centro) * 1000 / c.J));
      // The ball hit counts too: three in play at speed 25 score 30.
      m_puntos += int64_t{m_enJuego} * m_porGolpe;
      sucesos.push_back(Suceso::Golpe);
    } else {
      Pierde(b, sucesos);
      return false;
    }
  }
  b.x = R32(b.x + b.vx * m_periodo);
  b.y = R32(b.y + b.vy * m_periodo);
  return true;
}

std::vector<Suceso> JuegoPingPong::Paso() {
  std::vector<Suceso> sucesos;
  if (m_terminado) return sucesos;
  ++m_pasos;
  // Moving comes before launching, so a new ball first moves on the next step, and a place lost
  // now can be refilled by this step's tick.
  for (Bola& b : m_bolas)
    if (b.activa) MueveBola(b, sucesos);
  const int periodoMs = PeriodoPasoMs(m_ajustes.velocidad);
  if (!m_primera && m_pasos >= PasoDe(2000, periodoMs)) {
    m_primera = true;
    LanzaBola(0);
  }
  if (m_pasos >= m_siguienteBolas) {
    const int64_t ms = m_pasos * periodoMs;
    // At speed 25 a step is 13 ms: the tick at step 385 is 5005 ms, and the next is step 770.
    // Counting from multiples of 5000 keeps the delay from adding up.
    m_siguienteBolas = PasoDe((ms / 5000 + 1) * 5000, periodoMs);
    // The tick that falls on the end time ends the game, also where a step
    // falls on it exactly (a 10 ms step does at every whole minute).
    if (m_ajustes.minutos != 0 && ms >= 60000.0 * m_ajustes.minutos) {
      Termina();
      sucesos.push_back(Suceso::Fin);
      return sucesos;
    }
    for (int i = 0; i < m_ajustes.maxBolas; ++i)
      if (!m_bolas[i].activa) {
        ++m_enJuego;
        LanzaBola(i);
        break;
      }
  }
  return sucesos;
}

// Points and losses stay, since the form reads them after Fin.
void JuegoPingPong::Termina() {
  m_terminado = true;
  for (Bola& b : m_bolas) b.activa = false;
}

// Extrapolates in a straight line without testing walls or changing the ball.
std::array<double, 2> JuegoPingPong::PosicionEn(int i, double segundos) const {
  const Bola& b = m_bolas[i];
  return {b.x + b.vx * segundos, b.y + b.vy * segundos};
}

}  // namespace zev::pingpong

#pragma once

// The pursuit run without its form: the figure's motion in 100 ms steps
// (a velocity change every 11th step, a jump every 7th change, the bounce
// at 10 % and 90 % of the field), the on-target tests of the square and the
// circle, and the results of a run. Positions are twips of the field; the
// field's size is whole twips. The run's clock is the time in motion, pauses
// left out: the motion, the working-time check, the samples and the sound
// ticks all follow it, never the number of timer ticks.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zev::sigue {

inline constexpr double kPasoMs = 100;
inline constexpr double kMuestraMs = 120;
inline constexpr int kIntervaloCambio = 10;
inline constexpr int kCambiosEntreSaltos = 6;

enum class Forma { Cuadrado = 0, Circulo = 1 };

struct AjustesCorrida {
  double figura = 600;   // half the side, or the radius
  double puntero = 220;  // the pointer's radius
  double velocidad = 50;
  double minutos = 0;    // 0: no time limit
  Forma forma = Forma::Circulo;
};

// r in [0, 1): k = floor(2r) + 1 (1 or 2), s = +1 unless r rounds to 1.
int Signo(double r);
int Factor(double r, int valores);

// A centre 0.5 +- 0.1 or 0.2 of `medida` (start and jump), the offset a
// multiple of `paso`.
double CentroAlAzar(double mitad, double paso, const std::function<double()>& azar);

// On target: the square needs the pointer point strictly inside it; the
// circle needs it within the squared radius.
bool EnBlanco(Forma forma, double x, double y, double px, double py, double figura, double radio2);

enum class Suceso { Cambio, Salto, Fin };

class MovilSigue {
 public:
  // The start centre drawn with azar; the first step changes the velocity.
  MovilSigue(int32_t ancho, int32_t alto, const AjustesCorrida& a, std::function<double()> azar);

  // One 100 ms step; what it did, in order. After Fin nothing moves.
  std::vector<Suceso> Paso();
  // Where the centre is `desdePasoMs` after the last step (for a frame
  // drawn between two steps): on the way to the next position.
  double xEn(double desdePasoMs) const;
  double yEn(double desdePasoMs) const;
  bool EnBlanco(double px, double py) const;

  int32_t ancho() const { return m_ancho; }
  int32_t alto() const { return m_alto; }
  double x() const { return m_x; }
  double y() const { return m_y; }
  double vx() const { return m_vx; }
  double vy() const { return m_vy; }
  int64_t pasos() const { return m_pasos; }
  int cambios() const { return m_cambios; }
  int saltos() const { return m_saltos; }
  bool terminado() const { return m_terminado; }
  const AjustesCorrida& ajustes() const { return m_ajustes; }
  double radio2() const { return (m_ajustes.figura + m_ajustes.puntero) * (m_ajustes.figura + m_ajustes.puntero); }
  // The run's time in motion at the last step, milliseconds.
  double msEnMovimiento() const { return static_cast<double>(m_pasos) * kPasoMs; }

 private:
  AjustesCorrida m_ajustes;
  int32_t m_ancho = 0;
  int32_t m_alto = 0;
  std::function<double()> m_azar;
  double m_x = 0, m_y = 0, m_vx = 0, m_vy = 0;
  int m_tick = kIntervaloCambio;
  int m_cuentaCambios = 0;
  int m_cambios = 0;
  int m_saltos = 0;
  int64_t m_pasos = 0;
  bool m_terminado = false;
};

// A chain of ticks of a fixed period on the run's clock: tick k is due k
// periods after its origin. A late frame takes the ticks it missed; a new
// period starts the chain again from the moment it is set.
class CadenaTicks {
 public:
  void Arranca(double origenMs, double periodoMs);
  void Para() { m_enMarcha = false; }
  bool enMarcha() const { return m_enMarcha; }
  double periodoMs() const { return m_periodoMs; }
  // The ticks due by ahoraMs not taken yet, now counted as taken.
  int64_t Toma(double ahoraMs);
  // The moment the next tick is due.
  double siguienteMs() const { return m_origenMs + static_cast<double>(m_tomados + 1) * m_periodoMs; }

 private:
  double m_origenMs = 0;
  double m_periodoMs = 1;
  int64_t m_tomados = 0;
  bool m_enMarcha = false;
};

// 10000 / rate ms, halves to even; the rate is at least 1.
double IntervaloSonidoMs(double ritmo);
// F11 and F12: the rate 20 up (at most 300) or 20 down (a result of 0 or
// less becomes 1).
double SubeRitmo(double ritmo);
double BajaRitmo(double ritmo);

// The results labels: blank with no samples; else the time in minutes and
// seconds and the percentage on target to one decimal (0 when the stored
// elapsed time is not above 0).
struct Figuras {
  QString tiempo;
  QString porcentaje;
  double valorPorcentaje = 0;
};
// The elapsed seconds as the run keeps them: formatted "##0.##" and read
// back.
double SegundosGuardados(double segundos);
double Porcentaje(int dentro, int fuera, double segundosGuardados);
Figuras CalculaFiguras(int dentro, int fuera, double segundosGuardados, QChar signoDecimal);
QString TextoPorcentaje(double porcentaje, QChar signoDecimal);

}  // namespace zev::sigue

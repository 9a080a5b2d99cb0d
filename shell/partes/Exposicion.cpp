#include "Exposicion.h"

#include "Espera.h"
#include "Fotogramas.h"
#include "Sonido.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

// The next frame is flushed this long after the retrace that begins the
// last frame held: late enough that it cannot land on that retrace, early
// enough that its paint ends before the retrace after.
int64_t MargenNs(double periodoNs) { return std::min<int64_t>(500'000, std::llround(periodoNs / 4)); }

}  // namespace

void MuestraEncima(QWidget* w) {
  if (!w) return;
  w->show();
  w->raise();
}

int Exposicion::FotogramasDe(double segundos, int64_t milihercios) {
  if (!(segundos > 0) || milihercios <= 0) return 1;
  // Frames = microseconds × mHz / 10^9, rounded half to even in whole numbers.
  const int64_t us = std::llround(std::min(segundos, 3600.0) * 1e6);
  const int64_t num = us * milihercios;
  constexpr int64_t den = 1'000'000'000;
  int64_t q = num / den;
  const int64_t r2 = 2 * (num % den);
  if (r2 > den || (r2 == den && q % 2 == 1)) ++q;
  return static_cast<int>(std::max<int64_t>(q, 1));
}

int64_t Exposicion::Presenta(const std::function<void()>& pinta) const {
  pinta();
  if (m_superficie) m_superficie->repaint();
  return Fotogramas::Actual().EsperaRetrazo();
}

MedidaExposicion Exposicion::Muestra(const std::function<void()>& pinta, double segundos) const {
  const Fotogramas& pantalla = Fotogramas::Actual();
  MedidaExposicion m;
  m.fotogramas = FotogramasDe(segundos, pantalla.Milihercios());
  m.encendidoNs = Presenta(pinta);
  const double periodo = pantalla.PeriodoNs();
  EsperaHastaNs(m.encendidoNs + std::llround((m.fotogramas - 1) * periodo) + MargenNs(periodo));
  return m;
}

MedidaExposicion Exposicion::Expone(const std::function<void()>& muestra, double segundos,
                                    const std::function<void()>& oculta) const {
  MedidaExposicion m = Muestra(muestra, segundos);
  m.apagadoNs = Presenta(oculta);
  return m;
}

int64_t Exposicion::Espera(double segundos) {
  if (!(segundos > 0)) return 0;
  return EsperaNs(std::llround(std::min(segundos, 3600.0) * 1e9));
}

void Exposicion::Pita(int frecuenciaHz, int duracionMs) { Sonido::Actual().Pita(frecuenciaHz, duracionMs); }

}  // namespace zev

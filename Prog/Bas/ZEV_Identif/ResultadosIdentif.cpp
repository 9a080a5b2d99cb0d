/*
 * Keeps the running tally of answers per grid, stimulus type and division, and turns it into
 * means. AnotaRespuesta only adds to counts and sums; the means stay as they were until EvaluaTipo
 * computes them, so PicoMedias sees the last evaluation, not later answers. CalculaEscala is pure
 * arithmetic on whatever peak it is given.
 */
#include "ResultadosIdentif.h"

#include "Numeros.h"

#include <algorithm>
#include <limits>

namespace zev::identif {
namespace {

// The counts are 16-bit in the results files: they stop at the largest.
void Suma(int& n) { n = std::min(n + 1, static_cast<int>(std::numeric_limits<int16_t>::max())); }

}  // namespace

void AnotaRespuesta(Conjuntos& c, int rejilla, int tipo, int division, double segundos, bool acierto) {
  // Index 0 holds the totals, so an answer for division 0 or above 9 is dropped, not booked there.
  if (division < 1 || division > kDivisiones) return;
  CeldaResultado& r = c.de(rejilla, tipo)[division];
  r.sumaRespuestas += segundos;
  if (acierto) {
    Suma(r.aciertos);
    r.sumaAciertos += segundos;
  } else {
    Suma(r.fallos);
  }
}

void BorraTipo(Conjuntos& c, int rejilla, int tipo) {
  ConjuntoTipo& t = c.de(rejilla, tipo);
  for (int i = 1; i <= kDivisiones; ++i) t[i] = {};
  c.descripcion[rejilla][tipo].clear();
}

int RespuestasTipo(const Conjuntos& c, int rejilla, int tipo, const Divisiones& d) {
  int n = 0;
  const ConjuntoTipo& t = c.de(rejilla, tipo);
  for (int i = 1; i <= kDivisiones; ++i)
    if (d.activa[i]) n += t[i].aciertos + t[i].fallos;
  return n;
}

double PicoMedias(const Conjuntos& c, int rejilla, int tipo) {
  double pico = 0;
  const ConjuntoTipo& t = c.de(rejilla, tipo);
  // The active divisions play no part here: a mean stored for an inactive one still counts.
  for (int i = 1; i <= kDivisiones; ++i)
    if (i != 5) pico = std::max({pico, t[i].mediaAciertos, t[i].mediaRespuestas});
  return pico;
}

Evaluacion EvaluaTipo(Conjuntos& c, int rejilla, int tipo, const Divisiones& d) {
  Evaluacion e;
  ConjuntoTipo& t = c.de(rejilla, tipo);
  // The first mean compared replaces both starting values; with no answers at all the early return
  // below keeps maxMin at 0 instead of -100000.
  double menor = 100000, mayor = 0, sumaAciertos = 0, sumaRespuestas = 0;
  int respuestas = 0;
  const auto compara = [&](double m) {
    mayor = std::max(mayor, m);
    menor = std::min(menor, m);
  };
  for (int i = 1; i <= kDivisiones; ++i) {
    if (!d.activa[i]) continue;
    CeldaResultado& r = t[i];
    r.mediaAciertos = r.aciertos > 0 ? r.sumaAciertos / r.aciertos : 0;
    // A division without hits has mean 0 but is not compared, or it would pass for the fastest.
    if (r.aciertos > 0) compara(r.mediaAciertos);
    const int n = r.aciertos + r.fallos;
    r.mediaRespuestas = n > 0 ? r.sumaRespuestas / n : 0;
    if (n > 0) compara(r.mediaRespuestas);
    sumaAciertos += r.sumaAciertos;
    sumaRespuestas += r.sumaRespuestas;
    respuestas += n;
    e.aciertos[i] = r.aciertos;
    e.fallos[i] = r.fallos;
    e.aciertos[0] += r.aciertos;
    e.fallos[0] += r.fallos;
    e.mediaAciertos[i] = r.mediaAciertos;
    e.mediaRespuestas[i] = r.mediaRespuestas;
  }
  CeldaResultado& total = t[0];
  total.aciertos = e.aciertos[0];
  total.fallos = e.fallos[0];
  total.sumaAciertos = 0;
  total.sumaRespuestas = 0;
  e.conRespuestas = respuestas > 0;
  if (!e.conRespuestas) return e;
  total.mediaAciertos = e.aciertos[0] > 0 ? sumaAciertos / e.aciertos[0] : 0;
  total.mediaRespuestas = sumaRespuestas / respuestas;
  e.mediaAciertos[0] = total.mediaAciertos;
  e.mediaRespuestas[0] = total.mediaRespuestas;
  e.maxMin = RedondeaDecimales(mayor - menor, 3);
  return e;
}

EscalaGrafico CalculaEscala(double pico, double escalaFija, bool escalaAuto) {
  EscalaGrafico g;
  g.conDatos = pico > 0 && pico <= 3000;
  if (!g.conDatos) pico = 1;
  // For example 2.31 s gives 23.59, rounded to 24, so 2.4; an exact 2.3 gives 23.49 and stays 2.3.
  g.limite = RedondeaPar(pico * 10 + 0.49) / 10;
  if (!escalaAuto && escalaFija != 0) g.limite = escalaFija;
  return g;
}

}  // namespace zev::identif

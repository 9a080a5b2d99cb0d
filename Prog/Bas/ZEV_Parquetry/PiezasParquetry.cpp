/*
 * Turns a piece size into whole-number twip coordinates on a picture. CalculaMedidasPiezas gives
 * the lengths, PuntosPropios lays the points around the piece's origin, PuntosGirados turns them
 * with Gira, and ColocaModelo or ColocaCampo moves them to a centre. The points keep their order
 * throughout, corners first, so the leading NumeroVertices entries are the outline.
 */
#include "PiezasParquetry.h"

#include "Numeros.h"

#include <cmath>
#include <numbers>

namespace zev::parquetry {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

constexpr double kPaso = std::numbers::pi / 8;

}  // namespace

// At size 100 the side is 1600, p is 1131 (from 1131.37), q 565.5, h about 1478.2 and w about
// 612.3. As q is half the rounded p, it is a whole number or a half.
MedidasPiezas CalculaMedidasPiezas(double tamanoPiezas) {
  MedidasPiezas m;
  m.lado = 16 * tamanoPiezas;
  m.medioLado = m.lado / 2;
  m.p = Redondea(m.lado / std::sqrt(2.0));
  m.q = m.p / 2.0;
  m.h = m.lado * std::cos(kPaso);
  m.w = m.lado * std::sin(kPaso);
  m.radioAgarre = {m.lado / 2, m.lado * std::sin(kPaso), 0.75 * m.q};
  return m;
}

// A square looks the same after 4 steps of 22.5 degrees and a rhombus after 8; the triangle needs
// all 16. Higher indices would only repeat a position.
int UltimoGiro(TipoPieza t) {
  switch (t) {
    case TipoPieza::Cuadrado: return 3;
    case TipoPieza::Rombo: return 7;
    case TipoPieza::Triangulo: return 15;
  }
  return 0;
}

int NumeroVertices(TipoPieza t) { return t == TipoPieza::Triangulo ? 3 : 4; }
int NumeroAjustes(TipoPieza t) { return t == TipoPieza::Cuadrado ? 8 : 4; }

std::vector<Punto> PuntosPropios(TipoPieza t, const MedidasPiezas& m, bool conAjuste) {
  const auto P = [](double x, double y) { return Punto{Redondea(x), Redondea(y)}; };
  const double a2 = m.medioLado;
  switch (t) {
    case TipoPieza::Cuadrado: {
      std::vector<Punto> v = {P(-a2, -a2), P(a2, -a2), P(a2, a2), P(-a2, a2)};
      if (conAjuste) v.insert(v.end(), {P(0, a2), P(a2, 0), P(0, -a2), P(-a2, 0)});
      return v;
    }
    case TipoPieza::Rombo:
      return {P(0, -m.h), P(m.w, 0), P(0, m.h), P(-m.w, 0)};
    case TipoPieza::Triangulo: {
      // The origin lies halfway up the triangle's height, not at its centroid. At size 100 the
      // corners are (0, -566), (1131, 566) and (-1131, 566), as 565.5 goes to the even 566.
      std::vector<Punto> v = {P(0, -m.q), P(m.p, m.q), P(-m.p, m.q)};
      if (conAjuste) v.push_back(P(a2, m.q));
      return v;
    }
  }
  return {};
}

Punto Gira(const Punto& p, int k) {
  // The minus sign makes the turn counter-clockwise with y growing downwards: index 4 takes (100,
  // 0) to (0, -100), which is up.
  const float angulo = static_cast<float>(-k * kPaso);
  const double c = static_cast<double>(std::cos(angulo));
  const double s = static_cast<double>(std::sin(angulo));
  return {Redondea(p.x * c - p.y * s), Redondea(p.x * s + p.y * c)};
}

std::vector<Punto> PuntosGirados(TipoPieza t, int k, const MedidasPiezas& m, bool conAjuste) {
  std::vector<Punto> v = PuntosPropios(t, m, conAjuste);
  for (Punto& p : v) p = Gira(p, k);
  return v;
}

std::vector<Punto> ColocaModelo(const std::vector<Punto>& girados, int cx, int cy, int X, int Y, double sx, double sy) {
  std::vector<Punto> v;
  v.reserve(girados.size());
  for (const Punto& p : girados) v.push_back({Redondea(cx + X * sx + p.x * sx), Redondea(cy + Y * sy + p.y * sy)});
  return v;
}

std::vector<Punto> ColocaCampo(const std::vector<Punto>& girados, int cx, int cy, int X, int Y) {
  std::vector<Punto> v;
  v.reserve(girados.size());
  for (const Punto& p : girados) v.push_back({cx + X + p.x, cy + Y + p.y});
  return v;
}

}  // namespace zev::parquetry

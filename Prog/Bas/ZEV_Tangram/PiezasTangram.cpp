/*
 * Turns percent sizes into whole-twip measures, and a piece number, orientation code and centre
 * into corner points. CalculaMedidasPiezas comes first, since CalculaVertices takes its result.
 * Turning and mirroring work on the code alone, so corners have to be calculated again afterwards,
 * as they do after ColocaInicio, which empties them.
 */
#include "PiezasTangram.h"

#include <cmath>

namespace zev::tangram {

int Redondea(double v) { return static_cast<int>(std::nearbyint(v)); }

MedidasPiezas CalculaMedidasPiezas(double tamano, double circulo, double zona) {
  MedidasPiezas m;
  m.E = 15.0 * tamano;
  m.L = Redondea(m.E);
  m.D = Redondea(m.E * std::sqrt(2.0));
  m.S = Redondea(m.E / std::sqrt(2.0));
  // Here and in the zone radii the product is rounded first and then loses its fraction in the
  // whole-number division: at size 100 S is 1061, so with a zone of 67 piece 3 gets 71087 / 100 =
  // 710.
  m.radioCentro = Redondea(circulo * tamano) / 100;
  const double z = zona;
  m.radioZona[1] = Redondea(m.S * 0.5 * z) / 100;
  m.radioZona[2] = Redondea(m.E / 2 * z) / 100;
  m.radioZona[3] = m.radioZona[4] = Redondea(m.S * z) / 100;
  m.radioZona[5] = Redondea(m.S * 0.75 * z) / 100;
  m.radioZona[6] = m.radioZona[7] = Redondea(m.S * 0.5 * z) / 100;
  m.paso = m.L / 7.0;
  return m;
}

int VerticesDe(int pieza) { return pieza == 1 || pieza == 2 ? 4 : 3; }

namespace {

struct Desfase {
  double x, y;
};

// The sum is rounded, not the offset, so a half follows the parity of the centre: 10 + 0.5 gives
// 10, 11 + 0.5 gives 12.
QPoint En(QPoint c, Desfase d) { return {Redondea(c.x() + d.x), Redondea(c.y() + d.y)}; }

}  // namespace

std::vector<QPoint> CalculaVertices(int pieza, int codigo, QPoint c, const MedidasPiezas& m) {
  const int k = (codigo >= 1 && codigo <= 8) ? codigo : 1;
  const double L = m.L, S = m.S;
  std::vector<Desfase> d;
  if (pieza == 1) {
    const double q = Redondea(S / 2);
    if (k % 2 == 1) d = {{0, -L / 2}, {L / 2, 0}, {0, L / 2}, {-L / 2, 0}};
    else d = {{-q, -q}, {q, -q}, {q, q}, {-q, q}};
  } else if (pieza == 2) {
    // Rows 1 to 4 are one hand of the parallelogram in steps of 45 degrees, rows 5 to 8 its mirror
    // image; four steps cover a hand because a half turn gives the same shape.
    const std::array<std::array<Desfase, 4>, 8> tabla = {{
        {{{-L / 4, -L / 4}, {3 * L / 4, -L / 4}, {L / 4, L / 4}, {-3 * L / 4, L / 4}}},
        {{{-S / 2, S}, {-S / 2, 0}, {S / 2, -S}, {S / 2, 0}}},
        {{{-L / 4, -3 * L / 4}, {L / 4, -L / 4}, {L / 4, 3 * L / 4}, {-L / 4, L / 4}}},
        {{{-S, -S / 2}, {0, -S / 2}, {S, S / 2}, {0, S / 2}}},
        {{{0, -S / 2}, {S, -S / 2}, {0, S / 2}, {-S, S / 2}}},
        {{{-L / 4, -L / 4}, {L / 4, -3 * L / 4}, {L / 4, L / 4}, {-L / 4, 3 * L / 4}}},
        {{{-S / 2, -S}, {-S / 2, 0}, {S / 2, S}, {S / 2, 0}}},
        {{{-3 * L / 4, -L / 4}, {L / 4, -L / 4}, {3 * L / 4, L / 4}, {-L / 4, L / 4}}},
    }};
    d.assign(tabla[k - 1].begin(), tabla[k - 1].end());
  } else {
    double o = 0, l = 0;
    if (pieza == 3 || pieza == 4) {
      o = m.D;
      l = m.L;
    } else if (pieza == 5) {
      o = m.L;
      l = Redondea(m.D / 2.0);
    } else {
      o = m.S;
      l = Redondea(m.L / 2.0);
    }
    // o is the leg and l half the hypotenuse; odd rows are built from the leg, even rows from the
    // hypotenuse. The centre lies halfway between the right-angled corner and the middle of the
    // hypotenuse. That corner has no fixed index: it is third in row 1 and second in row 3.
    const double dd = o / 4, cc = 3 * o / 4, h = l / 2;
    const std::array<std::array<Desfase, 3>, 8> tabla = {{
        {{{-dd, -cc}, {cc, dd}, {-dd, dd}}},
        {{{-l, -h}, {l, -h}, {0, h}}},
        {{{dd, -cc}, {dd, dd}, {-cc, dd}}},
        {{{-h, -l}, {h, 0}, {-h, l}}},
        {{{dd, -dd}, {dd, cc}, {-cc, -dd}}},
        {{{0, -h}, {l, h}, {-l, h}}},
        {{{-dd, -dd}, {cc, -dd}, {-dd, cc}}},
        {{{h, -l}, {h, l}, {-h, 0}}},
    }};
    d.assign(tabla[k - 1].begin(), tabla[k - 1].end());
  }
  std::vector<QPoint> v;
  v.reserve(d.size());
  for (const Desfase& x : d) v.push_back(En(c, x));
  return v;
}

int GiraCodigo(int codigo, int paso) {
  int k = codigo + paso;
  while (k > 8) k -= 8;
  while (k < 1) k += 8;
  return k;
}

int EspejoVertical(int pieza, int codigo) {
  if (pieza == 1) return codigo;
  if (pieza == 2) return 9 - codigo;
  // Code 1 has its right angle lower left, and 8 - 1 = 7 has it upper left. Code 8 maps to itself
  // by way of 0.
  const int k = 8 - codigo;
  return k == 0 ? 8 : k;
}

int EspejoHorizontal(int pieza, int codigo) {
  if (pieza == 1) return codigo;
  if (pieza == 2) return 9 - codigo;
  // Code 1 gives 11, which wraps to 3: lower left becomes lower right.
  const int k = 12 - codigo;
  return k > 8 ? k - 8 : k;
}

std::array<QColor, kPiezas + 1> ColoresPiezas(const QColor& piezas) {
  const auto mas = [](int v) { return v == 255 ? 254 : v + 1; };
  const int r = piezas.red(), g = piezas.green(), b = piezas.blue();
  // The index in binary tells which channels move (4 red, 2 green, 1 blue), so entry 5 differs
  // from entry 0 in red and blue, and no two entries are equal.
  const int R = mas(r), G = mas(g), B = mas(b);
  return {QColor(r, g, b),  QColor(r, g, B), QColor(r, G, b), QColor(r, G, B),
          QColor(R, g, b),  QColor(R, g, B), QColor(R, G, b), QColor(R, G, B)};
}

void ColocaInicio(Piezas& piezas, double W, double H, const std::function<int(int)>& azar) {
  const std::array<std::pair<double, double>, kPiezas> sitios = {
      {{0.8, 0.2}, {0.8, 0.4}, {0.8, 0.6}, {0.8, 0.8}, {0.65, 0.8}, {0.5, 0.8}, {0.35, 0.8}}};
  for (int k = 1; k <= kPiezas; ++k)
    piezas[k].centro = {Redondea(sitios[k - 1].first * W), Redondea(sitios[k - 1].second * H)};
  for (int vez = 0; vez < kPiezas; ++vez) {
    // azar counts from 1, so its draws index the pieces directly and the unused entry 0 stays out
    // of the exchange.
    const int a = azar(kPiezas);
    int b = azar(kPiezas);
    while (b == a) b = azar(kPiezas);
    std::swap(piezas[a].centro, piezas[b].centro);
  }
  for (int k = 1; k <= kPiezas; ++k) {
    PiezaTangram& p = piezas[k];
    p.codigo = azar(8);
    p.centroInicio = p.centro;
    p.codigoInicio = p.codigo;
    p.colocada = false;
    p.vertices.clear();
  }
}

}  // namespace zev::tangram

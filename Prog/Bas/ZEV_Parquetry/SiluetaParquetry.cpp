/*
 * Finds an outline in the pixels of a picture and follows another picture's outline along it.
 * TrazaContorno and SondeaContorno both start from BuscaEnlaces, which thins the piece corners
 * through Candidatos and links pairs by the colours across their segment. TrazaContorno prunes
 * those links, walks them into loops and tidies the result; EscalaContorno and GiraContorno
 * transform such an outline, and SondeaContorno compares a picture with it. Nothing is kept
 * between calls, but the order of the points and of each link list carries meaning in the later
 * steps.
 */
#include "SiluetaParquetry.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev::parquetry {
namespace {

int Redondea(double v) { return static_cast<int>(RedondeaPar(v)); }
// Zero is a sign of its own, so Signo(0) differs from Signo(5): a point level with one neighbour
// does not count as on the same side of both.
int Signo(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double Distancia(const Punto& a, const Punto& b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// Step A: the corners that see the background within the probe radius,
// one point for corners closer than the spacing, in rows of 40 twips read
// left to right.
std::optional<std::vector<Punto>> Candidatos(const EsquinasPiezas& esquinas, const LeeColor& color,
                                             const QColor& fondo) {
  std::vector<Punto> sondas;
  for (int i = 0; i <= 30; ++i) {
    const double a = i * std::numbers::pi / 16;
    sondas.push_back({Redondea(kRadioSondeo * std::cos(a)), Redondea(kRadioSondeo * std::sin(a))});
  }
  std::vector<Punto> puntos;
  for (const auto& pieza : esquinas)
    for (const Punto& e : pieza) {
      const bool borde = std::any_of(sondas.begin(), sondas.end(),
                                     [&](const Punto& s) { return color(e.x + s.x, e.y + s.y) == fondo; });
      if (!borde) continue;
      // Corners are compared with the points already kept, so in a cluster the first in slot order
      // stays, and corners shared by pieces take one of the 50 places.
      const bool cerca =
          std::any_of(puntos.begin(), puntos.end(), [&](const Punto& p) { return Distancia(p, e) < kSeparacion; });
      if (cerca) continue;
      if (static_cast<int>(puntos.size()) >= kMaximoCandidatos) return std::nullopt;
      puntos.push_back(e);
    }
  // Sorting by y alone would leave a nearly level row in any x order. (500, 100) and (100, 130)
  // are 30 twips apart in y, so the swap puts the second first. The index order set here decides
  // which candidate SondeaContorno starts from.
  std::stable_sort(puntos.begin(), puntos.end(), [](const Punto& a, const Punto& b) { return a.y < b.y; });
  const int n = static_cast<int>(puntos.size());
  for (int k = 0; k < n; ++k)
    for (int t = k + 1; t < n && std::abs(puntos[t].y - puntos[k].y) < 40; ++t)
      if (puntos[t].x < puntos[k].x) std::swap(puntos[t], puntos[k]);
  return puntos;
}

// Whether the two points D either side of (mx, my), across the direction
// (B, C), differ in colour.
bool LadosDistintos(const LeeColor& color, double mx, double my, double b, double c) {
  // (b, -c) is perpendicular to the segment and kSeparacion long. From (300, 0) to (0, 0), b is 0
  // and c is 50, so the colours at (150, -50) and (150, 50) are compared.
  return color(Redondea(mx + b), Redondea(my - c)) != color(Redondea(mx - b), Redondea(my + c));
}

// l comes before m in k's list: the nearer one, or for distances within 20
// twips the upper one (y more than 19 apart), else the left one.
bool VaAntes(const std::vector<Punto>& p, int k, int l, int m) {
  const double dl = Distancia(p[k], p[l]), dm = Distancia(p[k], p[m]);
  // Distances 300 and 310 count as equal and position decides; 300 and 320 do not, and the nearer
  // wins.
  if (std::abs(dl - dm) >= 20) return dl < dm;
  if (std::abs(p[l].y - p[m].y) > 19) return p[l].y < p[m].y;
  return p[l].x < p[m].x;
}

}  // namespace

std::optional<Enlaces> BuscaEnlaces(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo,
                                    double lado) {
  auto candidatos = Candidatos(esquinas, color, fondo);
  if (!candidatos) return std::nullopt;
  Enlaces r;
  r.puntos = std::move(*candidatos);
  const std::vector<Punto>& p = r.puntos;
  const int n = static_cast<int>(p.size());
  r.enlaces.assign(n, {});
  const auto anade = [&](int k, int l) {
    if (static_cast<int>(r.enlaces[k].size()) >= kMaximoEnlaces) return false;
    r.enlaces[k].push_back(l);
    return true;
  };
  constexpr double D = kSeparacion;
  for (int k = 0; k < n; ++k)
    for (int l = 0; l < n; ++l) {
      if (k == l) continue;
      const double A = Distancia(p[k], p[l]);
      if (A == 0) continue;
      const double B = D * (p[k].y - p[l].y) / A, C = D * (p[k].x - p[l].x) / A;
      bool enlazado;
      // Under 1440 twips the midpoint alone decides. A longer segment must pass at five points,
      // from one sixth to five sixths of its length, and the first failure refuses it.
      if (A < 8 * kRadioSondeo) {
        enlazado = LadosDistintos(color, (p[k].x + p[l].x) / 2.0, (p[k].y + p[l].y) / 2.0, B, C);
      } else {
        enlazado = true;
        for (int f = 1; f <= 5 && enlazado; ++f)
          enlazado = LadosDistintos(color, (f * p[k].x + (6 - f) * p[l].x) / 6.0, (f * p[k].y + (6 - f) * p[l].y) / 6.0,
                                    B, C);
      }
      if (enlazado && !anade(k, l)) return std::nullopt;
    }
  // A point with fewer than two links looks across the short segments to
  // its neighbours for any change of colour along a 41-twip scan.
  for (int k = 0; k < n; ++k) {
    // The count is read once for each k: links added below do not stop its scan of the other
    // points, while links received from an earlier k can make it skip the scan.
    if (r.enlaces[k].size() >= 2) continue;
    for (int l = 0; l < n; ++l) {
      if (l == k) continue;
      const double A = Distancia(p[k], p[l]);
      if (A == 0 || A >= 2 * lado) continue;
      const int mx = (p[k].x + p[l].x) / 2, my = (p[k].y + p[l].y) / 2;
      const double B = D * (p[k].y - p[l].y) / A, C = D * (p[k].x - p[l].x) / A;
      // F is the colour 50 twips to one side. Comparing the scan with it finds a thin line that
      // has the same colour on both sides, which LadosDistintos reports as no difference.
      const QColor F = color(Redondea(mx + B), Redondea(my - C));
      bool cambia = false;
      for (int o = -20; o <= 20 && !cambia; ++o)
        cambia = color(Redondea(mx + o * (p[k].y - p[l].y) / A), Redondea(my - o * (p[k].x - p[l].x) / A)) != F;
      if (!cambia) continue;
      const auto tiene = [&](int a, int b) {
        return std::find(r.enlaces[a].begin(), r.enlaces[a].end(), b) != r.enlaces[a].end();
      };
      if (!tiene(k, l) && !anade(k, l)) return std::nullopt;
      if (!tiene(l, k) && !anade(l, k)) return std::nullopt;
    }
  }
  // VaAntes is not transitive: of distances 100, 115 and 130, only the first and last are compared
  // by distance. std::sort needs a strict weak ordering, so these exchange loops cannot simply be
  // replaced by it, and their order fixes the result.
  for (int k = 0; k < n; ++k) {
    auto& e = r.enlaces[k];
    for (size_t i = 0; i < e.size(); ++i)
      for (size_t j = i + 1; j < e.size(); ++j)
        if (VaAntes(p, k, e[j], e[i])) std::swap(e[i], e[j]);
  }
  return r;
}

std::optional<Contorno> TrazaContorno(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo,
                                      double lado) {
  auto enlaces = BuscaEnlaces(esquinas, color, fondo, lado);
  if (!enlaces) return std::nullopt;
  const std::vector<Punto>& p = enlaces->puntos;
  auto& e = enlaces->enlaces;
  const int n = static_cast<int>(p.size());
  // Pruning: of two links of a point running the same way along one line,
  // the farther one goes.
  for (int j = 0; j < n; ++j) {
    if (e[j].size() <= 2) continue;
    for (size_t ic = 0; ic < e[j].size(); ++ic)
      for (size_t ie = ic + 1; ie < e[j].size();) {
        const Punto &pj = p[j], &pc = p[e[j][ic]], &pe = p[e[j][ie]];
        bool enLinea, mismoLado;
        // With pj (0, 0), pc (300, 0) and pe (600, 10), the line through pc and pe passes pj at y
        // = -10, within 40, and both lie on one side, so pe goes. The other branch takes
        // near-vertical links, where x cannot tell the sides.
        if (std::abs(pj.x - pc.x) > 3 || std::abs(pj.x - pe.x) > 3) {
          enLinea = false;
          if (std::abs(pc.x - pe.x) >= 5) {
            const double yRecta = pc.y + double(pe.y - pc.y) * (pj.x - pc.x) / (pe.x - pc.x);
            enLinea = std::abs(pj.y - yRecta) < 40;
          }
          mismoLado = Signo(pj.x - pc.x) == Signo(pj.x - pe.x);
        } else {
          enLinea = true;
          mismoLado = Signo(pj.y - pc.y) == Signo(pj.y - pe.y);
        }
        if (enLinea && mismoLado) e[j].erase(e[j].begin() + static_cast<std::ptrdiff_t>(ie));
        else ++ie;
      }
  }
  // Loops: from the point with the most links left, walking each link
  // once, the last in a point's list first.
  std::vector<int> quedan(n);
  // Links used in the walk become -1 in place, so from here quedan, not the list size, says how
  // many are left.
  for (int k = 0; k < n; ++k) quedan[k] = static_cast<int>(e[k].size());
  Contorno contorno;
  const auto quedaAlguno = [&] { return std::any_of(quedan.begin(), quedan.end(), [](int q) { return q >= 2; }); };
  while (quedaAlguno()) {
    int actual = 0;
    for (int k = 1; k < n; ++k) {
      const bool mas = quedan[k] > quedan[actual] ||
                       (quedan[k] == quedan[actual] &&
                        (p[k].y < p[actual].y || (p[k].y == p[actual].y && p[k].x < p[actual].x)));
      if (mas) actual = k;
    }
    if (static_cast<int>(contorno.size()) > kMaximoContorno - 1) return std::nullopt;
    bool plumaArriba = true;
    for (;;) {
      if (static_cast<int>(contorno.size()) >= kMaximoContorno) return std::nullopt;
      // The walk stores its start again on returning: a triangle gives four entries, the last with
      // the pen down, as the three counts fall from 2 to 0.
      contorno.push_back({p[actual].x, p[actual].y, plumaArriba});
      plumaArriba = false;
      if (quedan[actual] <= 0) break;
      int siguiente = -1;
      for (int i = static_cast<int>(e[actual].size()) - 1; i >= 0 && siguiente < 0; --i) {
        const int l = e[actual][i];
        if (l < 0 || l == actual || quedan[l] <= 0) continue;
        siguiente = l;
        e[actual][i] = -1;
        for (int& v : e[l])
          if (v == actual) v = -1;
        --quedan[actual];
        --quedan[l];
      }
      if (siguiente < 0) break;
      actual = siguiente;
    }
  }
  // Clean-up: a point met once that lies on the straight way between its
  // neighbours goes.
  const auto veces = [&](const PuntoContorno& q) {
    return std::count_if(contorno.begin(), contorno.end(),
                         [&](const PuntoContorno& o) { return o.x == q.x && o.y == q.y; });
  };
  for (size_t j = 0; j + 1 < contorno.size();) {
    const PuntoContorno& q = contorno[j];
    // Pen-up points separate the loops and must stay; points met more than once are junctions or
    // the closing of a loop.
    if (q.plumaArriba || veces(q) != 1) {
      ++j;
      continue;
    }
    const PuntoContorno& a = j == 0 ? contorno.back() : contorno[j - 1];
    const PuntoContorno& b = contorno[j + 1];
    bool quita = false;
    // Between a (0, 0) and b (200, 0), q (100, 1) is dropped; at (250, 1) both signs agree, the
    // path turns back there, and q stays.
    if (std::abs(q.x - a.x) > 3 || std::abs(q.x - b.x) > 3) {
      if (std::abs(a.x - b.x) > 4) {
        const double yRecta = a.y + double(b.y - a.y) * (q.x - a.x) / (b.x - a.x);
        if (std::abs(q.y - yRecta) < 4) quita = Signo(q.x - a.x) != Signo(q.x - b.x);
      }
    } else {
      quita = Signo(q.y - a.y) != Signo(q.y - b.y);
    }
    if (quita) contorno.erase(contorno.begin() + static_cast<std::ptrdiff_t>(j));
    else ++j;
  }
  return contorno;
}

Contorno EscalaContorno(const Contorno& c, double sx, double sy, int cx, int cy) {
  Contorno r = c;
  for (PuntoContorno& q : r) {
    // The same as cx + (x - cx) sx: with cx = 100 and sx = 0.5, x = 300 becomes 200. A factor of
    // -1 mirrors about the centre.
    q.x = Redondea(q.x * sx + cx * (1 - sx));
    q.y = Redondea(q.y * sy + cy * (1 - sy));
  }
  return r;
}

Contorno GiraContorno(const Contorno& c, double angulo, int cx, int cy) {
  const float a = static_cast<float>(angulo);
  const double co = static_cast<double>(std::cos(a)), si = static_cast<double>(std::sin(a));
  Contorno r = c;
  for (PuntoContorno& q : r) {
    // The angle is in radians. As y grows downwards, a positive one turns clockwise: (cx + 100,
    // cy) turned by pi/2 lands on (cx, cy + 100).
    const double dx = q.x - cx, dy = q.y - cy;
    q.x = Redondea(cx + dx * co - dy * si);
    q.y = Redondea(cy + dx * si + dy * co);
  }
  return r;
}

Sondeo SondeaContorno(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo, double lado,
                      const Contorno& modelo) {
  Sondeo s;
  if (modelo.empty()) return s;
  const auto enlaces = BuscaEnlaces(esquinas, color, fondo, lado);
  if (!enlaces) return s;
  const std::vector<Punto>& p = enlaces->puntos;
  const auto cerca = [](const Punto& a, const PuntoContorno& m) {
    return std::abs(a.x - m.x) < kRadioSondeo && std::abs(a.y - m.y) < kRadioSondeo;
  };
  int actual = -1;
  // The first candidate in row order that fits is the only start tried, and later steps do not
  // backtrack either.
  for (int k = 0; k < static_cast<int>(p.size()) && actual < 0; ++k)
    if (cerca(p[k], modelo[0])) actual = k;
  if (actual < 0) return s;
  for (;;) {
    s.seguido.push_back(p[actual]);
    if (s.seguido.size() == modelo.size()) {
      s.correcto = true;
      return s;
    }
    // The number of points met is also the index of the next model point. Link lists are nearest
    // first, so the nearest linked point that fits is taken; on failure seguido keeps the part
    // followed so far.
    const PuntoContorno& siguiente = modelo[s.seguido.size()];
    int hallado = -1;
    for (int l : enlaces->enlaces[actual])
      if (cerca(p[l], siguiente)) {
        hallado = l;
        break;
      }
    if (hallado < 0) return s;
    actual = hallado;
  }
}

}  // namespace zev::parquetry

/*
 * Reads and writes figure files, turns their pieces into a model in twips, and works out the
 * answer a transformation asks for. A model is built by ModeloDeFichero, then centred by
 * CalculaLimitesModelo, which moves the stored centres. CalculaRespuesta fills the expected
 * centres and rotations from these, so it belongs after the centring and before
 * CalculaVerticesRespuesta. The two vertex routines write the same corners, which therefore
 * describe whichever ran last.
 */
#include "ModeloParquetry.h"

#include "Azar.h"
#include "Numeros.h"
#include "Registro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev::parquetry {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

// A number of a figure file that is a whole number within its range.
std::optional<int> EnteroEn(LectorRegistros& l, int desde, int hasta) {
  const auto v = l.Lee();
  if (!v || v->tipo() != TipoValor::Numero) return std::nullopt;
  const double d = *v->numero();
  // The negated comparison also turns away a NaN, and a value such as 3.5 fails against its floor.
  // The range is checked before the cast, so the conversion to int cannot overflow.
  if (!(d >= desde && d <= hasta) || d != std::floor(d)) return std::nullopt;
  return static_cast<int>(d);
}

// Int(k) modulo n, always 0..n-1.
int Modulo(int k, int n) { return ((k % n) + n) % n; }

}  // namespace

// Stops at the first bad piece and gives back no partial list. A count of 0 with nothing after it
// is a valid, empty figure.
std::optional<std::vector<PiezaFichero>> LeeFiguraParquetry(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const auto n = EnteroEn(l, 0, kMaximoPiezas);
  if (!n) return std::nullopt;
  std::vector<PiezaFichero> piezas;
  for (int i = 0; i < *n; ++i) {
    PiezaFichero p;
    const auto x = EnteroEn(l, -1000000, 1000000);
    const auto y = EnteroEn(l, -1000000, 1000000);
    const auto giro = EnteroEn(l, 0, 15);
    const auto color = EnteroEn(l, 0, 0xFFFFFF);
    const auto tipo = EnteroEn(l, 0, kTiposPieza - 1);
    const auto ranura = EnteroEn(l, 0, 3);
    if (!x || !y || !giro || !color || !tipo || !ranura) return std::nullopt;
    // The type comes after the rotation in the file, so the rotation is first held to 0..15 and
    // can be checked against its own type's last index only here.
    if (*giro > UltimoGiro(static_cast<TipoPieza>(*tipo))) return std::nullopt;
    piezas.push_back({*x, *y, *giro, *color, *tipo, *ranura});
  }
  if (!l.AlFinal()) return std::nullopt;
  return piezas;
}

QByteArray BytesFiguraParquetry(const std::vector<PiezaFichero>& piezas) {
  EscritorRegistros e;
  e.Entero(static_cast<int64_t>(piezas.size())).FinLinea();
  for (const PiezaFichero& p : piezas)
    e.Entero(p.x).Entero(p.y).Entero(p.giro).Entero(p.color).Entero(p.tipo).Entero(p.ranura).FinLinea();
  return e.Bytes();
}

// At size 100 a side of 1500 units becomes 1500 x 100 / 100 x 16 / 15 = 1600 twips, and
// AUnidadesFichero takes 1600 back to 1500. The double factor comes first, so no step is an
// integer division.
int DeUnidadesFichero(int valor, double tamanoPiezas) { return Redondea(valor * tamanoPiezas / 100 * 16 / 15); }
int AUnidadesFichero(int twips, double tamanoPiezas) {
  return tamanoPiezas > 0 ? Redondea(twips * 1500.0 / 16 / tamanoPiezas) : 0;
}

Modelo ModeloDeFichero(const std::vector<PiezaFichero>& piezas, double tamanoPiezas) {
  Modelo m;
  for (const PiezaFichero& f : piezas) {
    PiezaModelo p;
    p.tipo = static_cast<TipoPieza>(f.tipo);
    p.giroGuardado = p.giro = f.giro;
    p.xGuardado = p.x = DeUnidadesFichero(f.x, tamanoPiezas);
    p.yGuardado = p.y = DeUnidadesFichero(f.y, tamanoPiezas);
    p.color = f.color;
    p.ranura = f.ranura;
    m.push_back(p);
  }
  return m;
}

void CalculaVerticesModelo(Modelo& m, const MedidasPiezas& medidas, int cx, int cy) {
  for (PiezaModelo& p : m)
    p.vertices = ColocaModelo(PuntosGirados(p.tipo, p.giro, medidas, false), cx, cy, p.xGuardado, p.yGuardado);
}

void CalculaVerticesRespuesta(Modelo& m, const MedidasPiezas& medidas, int cx, int cy) {
  for (PiezaModelo& p : m)
    p.vertices = ColocaModelo(PuntosGirados(p.tipo, p.giroEsperado, medidas, false), cx, cy, p.xEsperado,
                              p.yEsperado);
}

// Centres the figure by moving its pieces together, so their relative places stay the same. The
// corners are measured before the shift and keep those positions until a vertex routine runs
// again.
void CalculaLimitesModelo(Modelo& m, const MedidasPiezas& medidas, int cx, int cy) {
  if (m.empty()) return;
  CalculaVerticesModelo(m, medidas, cx, cy);
  int minX = 50000, minY = 50000, maxX = -50000, maxY = -50000;
  for (const PiezaModelo& p : m)
    for (const Punto& v : p.vertices) {
      minX = std::min(minX, v.x);
      minY = std::min(minY, v.y);
      maxX = std::max(maxX, v.x);
      maxY = std::max(maxY, v.y);
    }
  // With corners from 900 to 1300 and a middle of 1000, the box's centre is 1100, so 100 is taken
  // from each stored x.
  const int ox = Redondea(0.5 * (maxX + minX) - cx);
  const int oy = Redondea(0.5 * (maxY + minY) - cy);
  for (PiezaModelo& p : m) {
    p.xGuardado -= ox;
    p.yGuardado -= oy;
    p.x = p.xGuardado;
    p.y = p.yGuardado;
  }
}

void ColoreaPiezas(Modelo& m, int numeroColores, const std::array<int, 4>& colores, Azar& azar) {
  const int c = std::clamp(numeroColores, 1, 4);
  const int n = static_cast<int>(m.size());
  if (c == 1) {
    const int color = colores[azar.Entero(0, 3)];
    for (PiezaModelo& p : m) p.color = color;
    return;
  }
  std::array<int, 4> orden = {0, 1, 2, 3};
  for (int vez = 0; vez < 5; ++vez) std::swap(orden[azar.Entero(1, 3) - 1], orden[azar.Entero(1, 3) - 1]);
  int t = azar.Entero(1, 3);
  std::array<int, 4> primeros{};
  // Walks the order in a circle so that no position is used twice: starting at 3 with three
  // colours it takes positions 3, 4 and 1.
  for (int i = 0; i < c; ++i) {
    primeros[i] = colores[orden[t - 1]];
    t = t % 4 + 1;
  }
  // Stops at the piece count when the figure has fewer pieces than colours.
  for (int i = 0; i < c && i < n; ++i) m[i].color = primeros[i];
  // Copies from the first c pieces, which must already have their new colours.
  for (int i = c; i < n; ++i) m[i].color = m[azar.Entero(0, c - 1)].color;
}

TablaTransformaciones CreaTablaTransformaciones() {
  TablaTransformaciones t{};
  // The new index of k under codes 1 to 5, per type.
  const auto nuevo = [](int codigo, TipoPieza tipo, int k) {
    // Turns add a fixed step to the index and leave a square's as it is, while reflections reverse
    // its sign, with an offset of 8 for the triangle under code 4.
    switch (tipo) {
      case TipoPieza::Cuadrado: return codigo <= 3 ? k : -k;
      case TipoPieza::Rombo: return codigo == 1 || codigo == 3 ? k + 4 : codigo == 2 ? k : -k;
      case TipoPieza::Triangulo: {
        constexpr int kTriangulo[6] = {0, -4, 8, 4, 8, 0};
        if (codigo == 4) return 8 - k;
        if (codigo == 5) return -k;
        return k + kTriangulo[codigo];
      }
    }
    return k;
  };
  for (int codigo = 1; codigo < kTransformaciones; ++codigo)
    for (int tipo = 0; tipo < kTiposPieza; ++tipo) {
      const auto tp = static_cast<TipoPieza>(tipo);
      const int giros = UltimoGiro(tp) + 1;
      // The raw index can be negative: a square's 1 under code 4 gives -1, which wraps to the last
      // index and is stored one higher.
      for (int k = 0; k < giros; ++k) t[codigo][tipo][k + 1] = static_cast<int16_t>(Modulo(nuevo(codigo, tp, k), giros) + 1);
    }
  return t;
}

double AnguloTransformacion(int codigo) {
  constexpr double kAngulos[4] = {0, std::numbers::pi / 2, std::numbers::pi, -std::numbers::pi / 2};
  return codigo >= 0 && codigo < 4 ? kAngulos[codigo] : 0;
}

Punto CentroTransformado(int codigo, const Punto& c) {
  if (codigo == ReflexionV) return {c.x, -c.y};
  if (codigo == ReflexionH) return {-c.x, c.y};
  if (codigo < Rot90 || codigo > RotMenos90) return c;
  // Code 1 takes (100, 0) to (0, 100), which is clockwise because y grows downwards on screen.
  const float a = static_cast<float>(AnguloTransformacion(codigo));
  const double co = static_cast<double>(std::cos(a)), si = static_cast<double>(std::sin(a));
  return {Redondea(c.x * co - c.y * si), Redondea(c.x * si + c.y * co)};
}

int EligeTransformacion(int opcion, int codigoActual, Azar& azar) {
  if (opcion != Aleatoria) return std::clamp(opcion, 0, kTransformaciones - 1);
  // Starting from the code in force makes the loop draw at least once.
  int codigo = codigoActual;
  while (codigo == codigoActual) codigo = static_cast<int>(std::floor(6 * azar.Siguiente()));
  return codigo;
}

void CalculaRespuesta(Modelo& m, int codigo, const TablaTransformaciones& tabla) {
  for (PiezaModelo& p : m) {
    // Code 0 keeps the current centre and rotation, whereas the others start from the stored ones.
    // It must not reach the table, whose zeros would come out as rotation -1.
    if (codigo <= Rot0 || codigo >= kTransformaciones) {
      p.xEsperado = p.x;
      p.yEsperado = p.y;
      p.giroEsperado = p.giro;
      continue;
    }
    const Punto c = CentroTransformado(codigo, {p.xGuardado, p.yGuardado});
    p.xEsperado = c.x;
    p.yEsperado = c.y;
    p.giroEsperado = tabla[codigo][static_cast<int>(p.tipo)][p.giroGuardado + 1] - 1;
  }
}

}  // namespace zev::parquetry

#include "FigurasTangram.h"

#include "PiezasTangram.h"
#include "Registro.h"

#include <QDir>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace zev {
namespace {

using tangram::kPiezas;

// The designs are drawn on a grid of a quarter of the piece unit L (375
// twips at 100 %): on it every corner of a piece turned by a multiple of 90
// degrees from the tables' diamond square, flat parallelogram and triangles
// with an axis-aligned hypotenuse (the medium with axis-aligned legs) falls
// on a grid point.
constexpr int kCuadricula = 375;

struct Colocacion {
  int codigo, x, y;  // orientation, centre on the grid
};
struct Diseno {
  int grupo;
  const char* nombre;
  // Square, parallelogram, large, large, medium, small, small.
  std::array<Colocacion, kPiezas> piezas;
};

const Diseno kDisenos[] = {
    // A person: the head, the arms, the body and a skirt over the legs.
    {1, "Persona", {{{1, 4, -2}, {3, 3, 9}, {6, 4, 2}, {2, 4, 6}, {7, 5, 9}, {8, -1, 4}, {4, 9, 4}}}},
    // A sitting cat: its ears on its head, the body, the tail.
    {2, "Gato", {{{1, 4, -2}, {1, 9, 5}, {2, 4, 6}, {6, 4, 2}, {1, 1, 7}, {4, 3, -4}, {8, 5, -4}}}},
    // A bird: its raised wing, the head and beak, the tail and a foot.
    {7, "Pajaro", {{{1, 8, 2}, {1, -3, 5}, {2, 4, 6}, {6, 4, 2}, {7, 1, 1}, {4, 11, 2}, {2, 4, 9}}}},
    // A fish: the forked tail, the body, a fin on its back and one under it.
    {8, "Pez", {{{1, -2, 4}, {8, 1, 7}, {2, 4, 6}, {6, 4, 2}, {5, 7, 1}, {2, -4, 3}, {6, -4, 5}}}},
    // An arrow: its feathers, the shaft and the head.
    {16, "Flecha", {{{1, -2, 6}, {3, -1, 3}, {2, 4, 4}, {4, 10, 4}, {1, 1, 5}, {8, 7, 4}, {6, 6, 5}}}},
    // The seven pieces as the square they make.
    {15, "Cuadrado", {{{1, 6, 4}, {1, 3, 7}, {2, 4, 2}, {4, 2, 4}, {3, 7, 7}, {8, 7, 2}, {6, 4, 5}}}},
    // A house: its roof, a chimney on the roof's slope, the walls and a
    // path to the door.
    {3, "Casa", {{{1, 7, 1}, {8, 3, 9}, {6, 4, 2}, {2, 4, 6}, {1, 1, 7}, {8, 7, 6}, {6, 6, 7}}}},
    // A sailing boat: mainsail and jib on the mast, a pennant at its top,
    // the hull with its bow and stern.
    {4, "Velero", {{{1, 6, 0}, {1, 13, 9}, {4, 10, 4}, {2, 8, 10}, {3, 7, 7}, {6, 4, 9}, {2, 2, 9}}}},
    // A trophy: the flame over the rim, the bowl with its two handles, the
    // stem and the foot.
    {9, "Trofeo", {{{1, 0, 4}, {1, 0, -3}, {2, 0, 0}, {6, 0, 8}, {1, 0, -5}, {4, 5, -1}, {8, -5, -1}}}},
    // A car: the body with its sloping bonnet, the roof, a spoiler and the
    // two wheels.
    {11, "Coche", {{{1, 5, 3}, {1, 2, -3}, {6, 0, 0}, {2, 4, 0}, {7, -3, -1}, {2, -2, 3}, {6, -3, -3}}}},
    // A runner: the head, the chest narrowing to the waist, the hips, one
    // leg stretched back and one forward, the arms swinging.
    {12, "Corredor", {{{1, 0, -8}, {1, 5, 3}, {2, 0, -4}, {6, 0, 0}, {7, -1, 3}, {8, -5, -5}, {6, 5, -7}}}},
    // Four dancers on one body (head, chest, skirt), told apart by their
    // arms and legs: both arms raised; one arm out and a leg kicked back;
    // turning with the arms out and the legs together; leaping.
    {13, "Bailarina", {{{1, 0, -8}, {1, 4, 3}, {2, 0, -4}, {6, 0, 0}, {7, -1, 3}, {6, -5, -7}, {6, 5, -7}}}},
    {13, "Bailarin", {{{1, 0, -8}, {8, -4, 3}, {2, 0, -4}, {6, 0, 0}, {5, 1, 3}, {6, -5, -7}, {4, 5, -5}}}},
    {13, "Giro", {{{1, 0, -8}, {3, -1, 5}, {2, 0, -4}, {6, 0, 0}, {5, 1, 3}, {8, -5, -5}, {4, 5, -5}}}},
    {13, "Salto", {{{1, 0, -8}, {8, -5, 3}, {2, 0, -4}, {6, 0, 0}, {7, 3, 3}, {6, 5, -7}, {2, -6, -5}}}},
    // A tulip: the bloom with a petal opening on each side, two long
    // leaves, the pot and its foot.
    {14, "Tulipan", {{{1, 0, -6}, {1, 0, 7}, {8, -2, 0}, {4, 2, 2}, {5, 3, -7}, {2, 0, 9}, {8, -3, -6}}}},
    // Figures laid over drawn outlines, four or more to each group with
    // those above; each is the pieces' union, no two pieces overlapping.
    // People: sitting, waving, walking.
    {1, "Sentado", {{{1, 11, 14}, {8, 4, 11}, {4, 4, 6}, {2, 9, 12}, {3, 5, 9}, {4, 5, 2}, {8, 3, 2}}}},
    {1, "Saludo", {{{1, 0, -8}, {3, 3, 5}, {2, 0, -4}, {6, 0, 0}, {7, -1, 3}, {6, -5, -7}, {2, 6, -5}}}},
    {1, "Andando", {{{1, 0, -8}, {8, -4, 3}, {2, 0, -4}, {6, 0, 0}, {5, 1, 3}, {2, -6, -5}, {2, 6, -5}}}},
    // Animals: a horse, a turtle, an elephant, a dog.
    {2, "Caballo", {{{1, 3, 3}, {6, 12, 10}, {2, 11, 7}, {4, 7, 7}, {5, 5, 1}, {8, 4, 5}, {6, 6, 11}}}},
    {2, "Tortuga", {{{1, 15, 6}, {6, 3, 6}, {4, 6, 5}, {2, 9, 4}, {5, 12, 7}, {6, 8, 6}, {6, 11, 5}}}},
    {2, "Elefante", {{{1, 7, 2}, {3, 1, 7}, {6, 3, 2}, {2, 4, 6}, {1, 9, 7}, {6, 9, 3}, {2, 10, 5}}}},
    {2, "Perro", {{{1, 8, 4}, {3, 12, 6}, {4, 6, 6}, {8, 2, 3}, {3, 10, 6}, {4, 12, 9}, {8, 13, 4}}}},
    // Houses: with a chimney, a tower, a castle, a birdhouse on its post.
    {3, "Casa con chimenea", {{{1, 5, 2}, {3, 8, 5}, {6, 3, 4}, {6, 6, 8}, {7, 3, 7}, {8, 7, 1}, {8, 6, 4}}}},
    {3, "Torre", {{{1, 6, 1}, {3, 6, 5}, {8, 5, 12}, {6, 4, 15}, {1, 8, 15}, {4, 6, 8}, {8, 7, 3}}}},
    {3, "Castillo", {{{1, 8, 2}, {3, 8, 6}, {4, 2, 4}, {6, 4, 6}, {5, 6, 4}, {8, 2, 1}, {8, 9, 4}}}},
    {3, "Pajarera", {{{1, -1, 8}, {3, 0, 5}, {2, 0, 0}, {6, 0, -4}, {1, -3, 1}, {8, 3, 0}, {6, 2, 1}}}},
    // Boats: a steamer, a sailing boat, a yacht.
    {4, "Barco de vapor", {{{1, 3, 7}, {1, 8, 4}, {2, 11, 7}, {6, 7, 7}, {3, 7, 2}, {2, 5, 6}, {2, 5, 4}}}},
    {4, "Barco de vela", {{{1, 9, 6}, {6, 4, 3}, {8, 1, 8}, {2, 8, 10}, {7, 7, 4}, {8, 4, 6}, {4, 4, 9}}}},
    {4, "Yate", {{{1, 3, 7}, {3, 8, 5}, {6, 6, 10}, {8, 4, 4}, {5, 10, 10}, {4, 10, 7}, {2, 2, 10}}}},
    // Letters: L, T, V, X, Y.
    {5, "L", {{{1, 6, 8}, {3, 1, 3}, {6, 4, 10}, {4, 2, 8}, {5, 3, 1}, {8, 7, 10}, {8, 3, 6}}}},
    {5, "T", {{{1, 1, 2}, {3, 6, 3}, {4, 6, 7}, {2, 10, 2}, {5, 4, 1}, {4, 8, 3}, {6, 7, 9}}}},
    {5, "V", {{{1, 11, 1}, {8, 6, 9}, {8, 2, 3}, {4, 10, 4}, {3, 7, 7}, {2, 1, 1}, {4, 5, 6}}}},
    {5, "X", {{{1, 2, 10}, {3, 8, 9}, {2, 3, 2}, {8, 5, 5}, {7, 8, 1}, {4, 5, 8}, {8, 3, 8}}}},
    {5, "Y", {{{1, 2, 1}, {6, 9, 2}, {8, 6, 6}, {4, 6, 10}, {7, 4, 4}, {6, 4, 2}, {4, 11, 1}}}},
    // Numbers: 7, 2, 1, 4, 3.
    {6, "7", {{{1, 8, 5}, {6, 6, 9}, {2, 9, 2}, {6, 4, 1}, {3, 4, 11}, {4, 1, 1}, {4, 6, 6}}}},
    {6, "2", {{{1, 4, 6}, {6, 7, 4}, {2, 5, 2}, {2, 5, 10}, {1, 1, 2}, {6, 1, 9}, {6, 2, 7}}}},
    {6, "1", {{{1, 6, 5}, {6, 4, 3}, {6, 6, 13}, {4, 6, 9}, {7, 6, 1}, {2, 2, 14}, {8, 2, 4}}}},
    {6, "4", {{{1, 4, 4}, {1, 6, 1}, {8, 6, 6}, {6, 2, 6}, {1, 6, 11}, {2, 6, 3}, {4, 9, 7}}}},
    {6, "3", {{{1, 7, 2}, {1, 4, 1}, {6, 5, 8}, {8, 7, 6}, {7, 4, 5}, {4, 1, 1}, {2, 1, 9}}}},
    // Birds: a swan, a duck, a penguin.
    {7, "Cisne", {{{1, 5, 9}, {6, 10, 8}, {4, 4, 6}, {8, 7, 7}, {5, 3, 1}, {4, 12, 7}, {6, 7, 10}}}},
    {7, "Pato", {{{1, 12, 7}, {3, 4, 7}, {2, 5, 4}, {6, 9, 8}, {7, 6, 7}, {6, 3, 1}, {8, 13, 5}}}},
    {7, "Pinguino", {{{1, 3, 11}, {1, 5, 5}, {6, 4, 2}, {8, 5, 9}, {7, 3, 7}, {4, 3, 0}, {2, 2, 5}}}},
    // Fish: a whale, an angelfish, a shark.
    {8, "Ballena", {{{1, 7, 2}, {3, 2, 4}, {8, 11, 4}, {4, 5, 4}, {3, 7, 6}, {4, 9, 5}, {8, 0, 4}}}},
    {8, "Pez angel", {{{1, 2, 6}, {8, 5, 5}, {2, 10, 6}, {6, 4, 2}, {7, 5, 7}, {8, 3, 8}, {6, 3, 10}}}},
    {8, "Tiburon", {{{1, 16, 5}, {1, 11, 2}, {6, 6, 5}, {2, 10, 5}, {3, 13, 6}, {2, 3, 5}, {8, 17, 7}}}},
    // Objects: a lamp, an umbrella, a bottle, a teapot.
    {9, "Lampara", {{{1, 3, 4}, {1, 7, 4}, {6, 6, 10}, {2, 5, 2}, {3, 9, 2}, {4, 11, 4}, {8, 6, 7}}}},
    {9, "Paraguas", {{{1, 12, 5}, {1, 6, 13}, {4, 9, 4}, {8, 5, 4}, {7, 7, 9}, {6, 3, 5}, {2, 11, 3}}}},
    {9, "Botella", {{{1, 3, 9}, {3, 4, 2}, {6, 5, 11}, {8, 5, 7}, {7, 2, 6}, {6, 3, 4}, {4, 2, 11}}}},
    {9, "Tetera", {{{1, 2, 2}, {3, 1, 5}, {2, 6, 6}, {6, 6, 2}, {1, 3, 7}, {8, 9, 2}, {2, 4, 1}}}},
    // Tools: a double axe, a hammer, a screwdriver, a spanner.
    {10, "Hacha doble", {{{1, 0, 0}, {3, 1, 5}, {4, -4, 0}, {8, 4, 0}, {7, 1, 13}, {4, 1, 8}, {8, 1, 10}}}},
    {10, "Martillo", {{{1, 9, 2}, {8, 5, 11}, {8, 5, 5}, {2, 4, 2}, {1, 5, 9}, {4, 1, 2}, {8, 3, 8}}}},
    {10, "Destornillador", {{{1, 7, 2}, {3, 5, 14}, {4, 4, 3}, {6, 6, 5}, {7, 5, 8}, {8, 5, 11}, {2, 5, 1}}}},
    {10, "Llave inglesa", {{{1, 4, 13}, {3, 1, 3}, {4, 4, 6}, {8, 5, 3}, {3, 4, 10}, {2, 2, 1}, {2, 2, 12}}}},
    // Vehicles: a plane, a bus, a rocket.
    {11, "Avion", {{{1, 7, 1}, {8, 2, 3}, {6, 0, 0}, {2, 4, 0}, {3, 6, -3}, {6, 1, -3}, {2, -3, 3}}}},
    {11, "Autobus", {{{1, 11, 1}, {3, 1, 2}, {2, 6, 2}, {4, 4, 4}, {3, 8, 4}, {4, 10, 3}, {6, 11, 4}}}},
    {11, "Cohete", {{{1, 3, 2}, {6, 6, 7}, {8, 3, 6}, {6, 6, 11}, {7, 6, 3}, {4, 2, 4}, {4, 4, 10}}}},
    // Sports: dumbbells, a skittle, a racket.
    {12, "Pesas", {{{1, 1, 7}, {1, 6, 4}, {8, 1, 3}, {8, 10, 5}, {7, 10, 1}, {2, 0, 1}, {4, 10, 8}}}},
    {12, "Bolo", {{{1, 4, 2}, {6, 2, 8}, {8, 5, 11}, {4, 5, 7}, {1, 3, 13}, {8, 5, 4}, {8, 1, 12}}}},
    {12, "Raqueta", {{{1, 2, 3}, {3, 5, 12}, {6, 5, 4}, {2, 5, 8}, {5, 8, 3}, {2, 4, 1}, {6, 6, 1}}}},
    // Plants: a pine, a cactus, a mushroom.
    {14, "Pino", {{{1, 9, 9}, {1, 3, 9}, {6, 6, 3}, {2, 7, 7}, {5, 6, 11}, {6, 6, 9}, {6, 4, 7}}}},
    {14, "Cactus", {{{1, 9, 6}, {3, 1, 6}, {4, 6, 7}, {8, 5, 2}, {3, 6, 11}, {8, 3, 8}, {8, 9, 3}}}},
    {14, "Seta", {{{1, 5, 5}, {1, 2, 4}, {8, 6, 8}, {6, 5, 1}, {1, 10, 4}, {6, 5, 10}, {2, 7, 4}}}},
    // Geometric shapes: a triangle, a parallelogram, a right trapezium.
    {15, "Triangulo", {{{1, 6, 4}, {8, 3, 1}, {2, 12, 2}, {4, 10, 4}, {5, 7, 1}, {2, 4, 3}, {8, 7, 6}}}},
    {15, "Romboide", {{{1, 6, 4}, {8, 3, 1}, {4, 10, 4}, {6, 12, 6}, {5, 7, 1}, {2, 4, 3}, {8, 7, 6}}}},
    {15, "Trapecio rectangulo", {{{1, 4, 6}, {8, 3, 1}, {4, 2, 4}, {6, 8, 6}, {5, 5, 3}, {4, 7, 4}, {6, 2, 7}}}},
    // Miscellaneous: a candle, a heart, a key, a kite.
    {16, "Vela encendida", {{{1, 8, 10}, {3, 5, 15}, {4, 6, 8}, {4, 8, 14}, {1, 6, 3}, {8, 5, 12}, {8, 7, 6}}}},
    {16, "Corazon", {{{1, 4, 1}, {6, 1, 3}, {6, 8, 1}, {2, 5, 7}, {1, 3, 4}, {2, 6, 4}, {6, 8, 4}}}},
    {16, "Llave", {{{1, 4, 6}, {6, 15, 5}, {4, 3, 3}, {2, 11, 5}, {1, 6, 4}, {8, 0, 4}, {2, 4, 1}}}},
    {16, "Cometa", {{{1, 9, 4}, {8, 7, 16}, {6, 5, 4}, {2, 6, 8}, {3, 8, 10}, {8, 6, 13}, {8, 6, 2}}}},
};

double Area(const QPolygonF& p) {
  double a = 0;
  for (int i = 0; i < p.size(); ++i) {
    const QPointF& u = p[i];
    const QPointF& v = p[(i + 1) % p.size()];
    a += u.x() * v.y() - v.x() * u.y();
  }
  return std::abs(a) / 2;
}

double AreaDe(const QPainterPath& camino) {
  double a = 0;
  for (const QPolygonF& p : camino.toFillPolygons()) a += Area(p);
  return a;
}

}  // namespace

std::optional<tangram::FicheroFigura> ContornoDePiezas(const std::array<QPoint, kPiezas + 1>& centros,
                                                      const std::array<int, kPiezas + 1>& codigos) {
  const tangram::MedidasPiezas m = tangram::CalculaMedidasPiezas(100, 0, 0);
  std::vector<QPoint> vertices;
  std::vector<QPainterPath> piezas;
  for (int k = 1; k <= kPiezas; ++k) {
    const auto v = tangram::CalculaVertices(k, codigos[k], centros[k], m);
    vertices.insert(vertices.end(), v.begin(), v.end());
    QPolygonF p;
    for (const QPoint& q : v) p << QPointF(q);
    p << p.first();
    QPainterPath camino;
    camino.addPolygon(p);
    camino.closeSubpath();
    piezas.push_back(camino);
  }
  for (size_t a = 0; a < piezas.size(); ++a)
    for (size_t b = a + 1; b < piezas.size(); ++b)
      if (AreaDe(piezas[a].intersected(piezas[b])) > 1.0) return std::nullopt;
  QPainterPath union_;
  for (const QPainterPath& p : piezas) union_ = union_.united(p);
  tangram::FicheroFigura f;
  const auto trazos = union_.simplified().toSubpathPolygons();
  for (qsizetype t = 0; t < trazos.size(); ++t) {
    QPolygonF trazo = trazos[t];
    if (trazo.size() > 1 && trazo.first() == trazo.last()) trazo.removeLast();
    if (trazo.size() < 3) continue;
    const size_t inicio = f.puntos.size();
    for (const QPointF& q : trazo) {
      // Every outline point is a piece vertex: the nearest one, exactly.
      const QPoint* cerca = nullptr;
      double mejor = 2.0;
      for (const QPoint& v : vertices) {
        const double d = std::hypot(q.x() - v.x(), q.y() - v.y());
        if (d < mejor) {
          mejor = d;
          cerca = &v;
        }
      }
      if (!cerca) return std::nullopt;
      if (f.puntos.size() > inicio && f.puntos.back() == *cerca) continue;
      f.puntos.push_back(*cerca);
      f.mover.push_back(f.puntos.size() == inicio + 1 ? 1 : 0);
    }
    if (t + 1 < trazos.size()) {
      f.puntos.push_back(f.puntos[inicio]);
      f.mover.push_back(0);
    }
  }
  if (f.puntos.empty()) return std::nullopt;
  // The first point's move flag is not read; it is written 0.
  if (!f.mover.empty()) f.mover[0] = 0;
  f.centros = centros;
  f.codigos = codigos;
  return f;
}

std::vector<FiguraInstalada> FigurasTangram() {
  std::vector<FiguraInstalada> figuras;
  for (const Diseno& d : kDisenos) {
    std::array<QPoint, kPiezas + 1> centros{};
    std::array<int, kPiezas + 1> codigos{};
    for (int k = 1; k <= kPiezas; ++k) {
      const Colocacion& c = d.piezas[k - 1];
      centros[k] = {c.x * kCuadricula, c.y * kCuadricula};
      codigos[k] = c.codigo;
    }
    const auto f = ContornoDePiezas(centros, codigos);
    if (f) figuras.push_back({d.grupo, d.nombre, *f});
  }
  return figuras;
}

Resultado GrabaFigurasTangram(const QString& carpetaPrograma) {
  const std::vector<FiguraInstalada> figuras = FigurasTangram();
  if (figuras.size() != std::size(kDisenos)) return Resultado::Fallo(QStringLiteral("Figura de tangram con piezas solapadas"));
  std::array<int, 16> cuenta{};
  for (const FiguraInstalada& f : figuras) {
    const int n = ++cuenta[f.grupo - 1];
    const QString carpeta = carpetaPrograma + QStringLiteral("/Tangram/T%1").arg(f.grupo);
    if (!QDir().mkpath(carpeta)) return Resultado::Fallo(CausaFallo::NoSeCreaCarpeta, {carpeta});
    const Resultado r = GuardaBytes(carpeta + QStringLiteral("/F%1").arg(n), tangram::BytesFigura(f.figura));
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev

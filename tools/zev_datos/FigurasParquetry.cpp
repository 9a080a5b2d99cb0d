#include "FigurasParquetry.h"

#include "ModeloParquetry.h"
#include "PiezasParquetry.h"
#include "Registro.h"

#include <QDir>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace zev {
namespace {

struct Grupo {
  const char* espanol;
  const char* ingles;
};

// Groups 1 to 6 by their pieces, as the tables name them ("2 Piezas").
constexpr Grupo kGrupos[9] = {{"2 Piezas", "2 Pieces"},
                              {"3 Piezas", "3 Pieces"},
                              {"4 Piezas", "4 Pieces"},
                              {"5 Piezas", "5 Pieces"},
                              {"6 Piezas", "6 Pieces"},
                              {"7 Piezas", "7 Pieces"},
                              {"Figuras de ocho piezas", "Eight-piece figures"},
                              {"Figuras de diez piezas", "Ten-piece figures"},
                              {"Figuras grandes", "Large figures"}};

}  // namespace

namespace {

EscritorRegistros EscritorGrupos() {
  EscritorRegistros e;
  e.Entero(9).FinLinea();
  for (int g = 0; g < 9; ++g)
    e.Texto(QString::fromUtf8(kGrupos[g].espanol))
        .Texto(QStringLiteral("P") + QString::number(g + 1))
        .Texto(QString::fromUtf8(kGrupos[g].ingles))
        .FinLinea();
  return e;
}

}  // namespace


namespace {

using parquetry::PiezaFichero;
using parquetry::Punto;
using parquetry::TipoPieza;

// The designs, drawn on a grid of cells one piece side (1600 twips at
// 100 %) wide, rows from the top:
//   S  a square filling the cell;
//   a, b, c, d  a right triangle filling half the cell, its right angle at
//      the cell's top left, top right, bottom right or bottom left corner;
//   X, Y  two such triangles filling the cell (a and c; b and d);
//   r, l  a square with a rhombus lying on its top side, leaning right or
//      left (the cells it reaches into are left empty);
//   .  nothing.
// Pieces of cells that touch share snap points (the corners the cells have
// in common), so each figure can be rebuilt in the work field.
struct Diseno {
  const char* nombre;
  std::vector<const char*> filas;
};

const Diseno kDisenos[] = {
    // Two pieces.
    {"Domino", {"SS"}},
    {"Torre", {"S", "S"}},
    {"Rampa", {"Sc"}},
    {"Bandera", {"b", "S"}},
    {"Cuadrado partido", {"X"}},
    {"Tejado", {".", "r"}},
    // Three pieces.
    {"Barra", {"SSS"}},
    {"Esquina", {"S.", "SS"}},
    {"Barca", {"bSa"}},
    {"Colina", {"cSd"}},
    {"Tienda", {"cd", ".S"}},
    {"Casita", {"..", "r.", "S."}},
    // Four pieces.
    {"Casa", {"cd", "SS"}},
    {"Velero", {".d.", "bSa"}},
    {"Bloque", {"SS", "SS"}},
    {"Escalon", {"S..", "SSS"}},
    {"Pez", {"bSSc"}},
    {"Camion", {"SSSc"}},
    // Five pieces.
    {"Flecha", {"..d", "SSS", "..a"}},
    {"Copa", {"S.S", "SSS"}},
    {"Letra T", {"SSS", ".S.", ".S."}},
    {"Casa alta", {"cd", "SS", "S."}},
    {"Barco", {".d.", ".S.", "bSa"}},
    {"Estrella", {".d.", "cSd", ".a."}},
    // Six pieces.
    {"Escalera", {"S..", "SS.", "SSS"}},
    {"Torre alta", {"cd", "SS", "SS"}},
    {"Puente", {"SSS", "S.S", "S.S"}},
    {"Tren", {"SSSS", "YY.."}},
    {"Pajaro", {"a..", "XSc", "..."}},
    {"Cohete", {".cd.", ".SS.", "b..a"}},
    {"Silla", {"S..", "SSS", "S.S"}},
    {"Casa ancha", {"cd..", "SSSS"}},
    {"Pato", {"b...", "XSSc"}},
    // Seven pieces.
    {"Casa con puerta", {"cd.", "SSS", "S.S"}},
    {"Mariposa", {"d.c", "SSS", "a.b"}},
    {"Tortuga", {".SS.", "SSSS", "a..b"}},
    {"Caballo", {"b..", "SSSS", "S..S"}},
    {"Castillo", {"S.S.S", "SSSS."}},
    // Eight pieces.
    {"Iglesia", {".cd.", ".SS.", "SSSS"}},
    {"Camello", {".S.S", "SSSS", "S..S"}},
    {"Catamaran", {".dd.", ".SS.", "bSSa"}},
    {"Barco grande", {"..d..", "..S..", "bSSSa"}},
    {"Escalera doble", {".S.", "SSS", "SSS", }},
    {"Perro", {"S...", "SSSS", "S..S", }},
    {"Flor", {".d.", "cSd", ".a.", ".S.", ".S."}},
    // Ten pieces.
    {"Pueblo", {"cd.cd", "SS.SS", "SSSSS"}},
    {"Pez grande", {".cSd.", "XSSSc", ".bSa."}},
    {"Pino", {"..d..", ".cSd.", "cSSSd", "..S.."}},
    {"Robot", {".SS.", "SSSS", ".SS.", ".SS."}},
    {"Locomotora", {"S...", "SSSS", "YYYY"}},
    // Large figures.
    {"Castillo grande", {"S.S.S", "SSSSS", "SS.SS"}},
    {"Nave", {"..d..", ".cSd.", "cSSSd", "SSSSS"}},
    {"Gato", {"d..c", "SSSS", ".SS.", "SSSS"}},
    {"Avion", {"..S..", "cSSSd", "..S..", ".SSS."}},
    {"Coche", {".cd.", "SSSS", "Y..Y"}},
    {"Puerta", {"SSS", "S.S", "S.S", "S.S"}},
    {"Palacio", {"cd.cd", "SS.SS", "SSSSS", "SSSSS"}},
};

constexpr int kLado = 1600;
constexpr std::array<int, 4> kColores = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A piece's turned corners and the centre that puts them where wanted.
struct Colocada {
  TipoPieza tipo;
  int giro;
  double x, y;  // centre, twips at 100 %
};

// The right triangle turned so its legs lie along the axes, its right angle
// at the given corner of a cell centred at (x, y): 0 top left, 1 top right,
// 2 bottom right, 3 bottom left.
Colocada Triangulo(int esquina, double x, double y) {
  const auto m = parquetry::CalculaMedidasPiezas(100);
  for (int k : {2, 6, 10, 14}) {
    const auto v = parquetry::PuntosGirados(TipoPieza::Triangulo, k, m, false);
    int minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (const Punto& p : v) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const bool izquierda = v[0].x == minX, arriba = v[0].y == minY;
    const int e = arriba ? (izquierda ? 0 : 1) : (izquierda ? 3 : 2);
    if (e == esquina) return {TipoPieza::Triangulo, k, x - 0.5 * (minX + maxX), y - 0.5 * (minY + maxY)};
  }
  return {TipoPieza::Triangulo, 0, x, y};
}

// The rhombus with a horizontal side along the top of the cell centred at
// (x, y), leaning right or left.
Colocada Rombo(bool derecha, double x, double y) {
  const auto m = parquetry::CalculaMedidasPiezas(100);
  for (int k = 0; k < 8; ++k) {
    const auto v = parquetry::PuntosGirados(TipoPieza::Rombo, k, m, false);
    int maxY = v[0].y;
    for (const Punto& p : v) maxY = std::max(maxY, p.y);
    std::vector<Punto> abajo, arriba;
    for (const Punto& p : v) (std::abs(p.y - maxY) <= 1 ? abajo : arriba).push_back(p);
    if (abajo.size() != 2) continue;
    const double mediaAbajo = 0.5 * (abajo[0].x + abajo[1].x), mediaArriba = 0.5 * (arriba[0].x + arriba[1].x);
    if ((mediaArriba > mediaAbajo) != derecha) continue;
    // The bottom side's middle on the middle of the cell's top side.
    return {TipoPieza::Rombo, k, x - mediaAbajo, y - kLado / 2.0 - maxY};
  }
  return {TipoPieza::Rombo, 0, x, y};
}

std::vector<Colocada> Piezas(const Diseno& d) {
  std::vector<Colocada> v;
  for (size_t fila = 0; fila < d.filas.size(); ++fila) {
    const QByteArray f(d.filas[fila]);
    for (int col = 0; col < f.size(); ++col) {
      const double x = col * kLado, y = static_cast<double>(fila) * kLado;
      switch (f[col]) {
        case 'S': v.push_back({TipoPieza::Cuadrado, 0, x, y}); break;
        case 'a': v.push_back(Triangulo(0, x, y)); break;
        case 'b': v.push_back(Triangulo(1, x, y)); break;
        case 'c': v.push_back(Triangulo(2, x, y)); break;
        case 'd': v.push_back(Triangulo(3, x, y)); break;
        case 'X': v.push_back(Triangulo(0, x, y)); v.push_back(Triangulo(2, x, y)); break;
        case 'Y': v.push_back(Triangulo(1, x, y)); v.push_back(Triangulo(3, x, y)); break;
        case 'r':
        case 'l':
          v.push_back({TipoPieza::Cuadrado, 0, x, y});
          v.push_back(Rombo(f[col] == 'r', x, y));
          break;
        default: break;
      }
    }
  }
  return v;
}

// The group of a figure by its pieces: 2 to 7 pieces groups 1 to 6, 8
// pieces group 7, 9 or 10 group 8, more group 9.
int GrupoDe(int piezas) {
  if (piezas <= 7) return piezas - 1;
  if (piezas == 8) return 7;
  if (piezas <= 10) return 8;
  return 9;
}

// The corners on the figure's outline, as the silhouette's outline tracer
// takes them (points closer than 50 twips are one): a corner where the
// pieces meeting at it (a corner lying on another piece's side counts a
// half turn) do not make a full turn. The tracer holds at most 50.
int PuntosContorno(const std::vector<Colocada>& v) {
  const auto m = parquetry::CalculaMedidasPiezas(100);
  std::vector<std::vector<QPointF>> poligonos;
  for (const Colocada& c : v) {
    std::vector<QPointF> p;
    for (const Punto& q : parquetry::PuntosGirados(c.tipo, c.giro, m, false)) p.emplace_back(c.x + q.x, c.y + q.y);
    poligonos.push_back(p);
  }
  std::vector<QPointF> puntos;
  for (const auto& p : poligonos)
    for (const QPointF& q : p) {
      const bool visto = std::any_of(puntos.begin(), puntos.end(), [&](const QPointF& r) {
        return std::hypot(r.x() - q.x(), r.y() - q.y()) < 50;
      });
      if (!visto) puntos.push_back(q);
    }
  int contorno = 0;
  for (const QPointF& q : puntos) {
    double giro = 0;
    for (const auto& p : poligonos) {
      const int n = static_cast<int>(p.size());
      for (int i = 0; i < n; ++i) {
        const QPointF a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        if (std::hypot(b.x() - q.x(), b.y() - q.y()) < 50) {
          const double u = std::atan2(a.y() - b.y(), a.x() - b.x()), w = std::atan2(c.y() - b.y(), c.x() - b.x());
          double angulo = std::abs(u - w);
          if (angulo > std::numbers::pi) angulo = 2 * std::numbers::pi - angulo;
          giro += angulo;
          continue;
        }
        // On the side from b to c, away from its ends.
        const double lx = c.x() - b.x(), ly = c.y() - b.y(), largo = std::hypot(lx, ly);
        const double t = ((q.x() - b.x()) * lx + (q.y() - b.y()) * ly) / (largo * largo);
        const double d = std::abs((q.x() - b.x()) * ly - (q.y() - b.y()) * lx) / largo;
        if (t > 0 && t < 1 && d < 4 && std::hypot(q.x() - c.x(), q.y() - c.y()) >= 50) giro += std::numbers::pi;
      }
    }
    if (giro < 2 * std::numbers::pi - 0.01) ++contorno;
  }
  return contorno;
}

// The file's pieces about the middle of their corners' box, in file units;
// nullopt when a piece shares no snap point with another (a figure that
// could not be rebuilt), the figure holds more than 50 pieces, or its
// outline more points than the outline tracer takes.
std::optional<std::vector<PiezaFichero>> Figura(const std::vector<Colocada>& v) {
  if (v.size() > static_cast<size_t>(parquetry::kMaximoPiezas) || PuntosContorno(v) > 50) return std::nullopt;
  const auto m = parquetry::CalculaMedidasPiezas(100);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  std::vector<std::vector<Punto>> puntos;
  for (const Colocada& c : v) {
    puntos.push_back(parquetry::ColocaCampo(parquetry::PuntosGirados(c.tipo, c.giro, m, true), 0, 0,
                                            static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))));
    for (int j = 0; j < parquetry::NumeroVertices(c.tipo); ++j) {
      minX = std::min(minX, double(puntos.back()[j].x));
      maxX = std::max(maxX, double(puntos.back()[j].x));
      minY = std::min(minY, double(puntos.back()[j].y));
      maxY = std::max(maxY, double(puntos.back()[j].y));
    }
  }
  for (size_t i = 0; i < v.size() && v.size() > 1; ++i) {
    bool toca = false;
    for (size_t k = 0; k < v.size() && !toca; ++k) {
      if (k == i) continue;
      for (int j = 0; j < parquetry::NumeroAjustes(v[i].tipo) && !toca; ++j)
        for (int n = 0; n < parquetry::NumeroAjustes(v[k].tipo) && !toca; ++n)
          toca = std::abs(puntos[i][j].x - puntos[k][n].x) <= 4 && std::abs(puntos[i][j].y - puntos[k][n].y) <= 4;
    }
    if (!toca) return std::nullopt;
  }
  const double mx = 0.5 * (minX + maxX), my = 0.5 * (minY + maxY);
  std::vector<PiezaFichero> f;
  for (size_t i = 0; i < v.size(); ++i) {
    const int ranura = static_cast<int>(i % 4);
    f.push_back({parquetry::AUnidadesFichero(static_cast<int>(std::lround(v[i].x - mx)), 100),
                 parquetry::AUnidadesFichero(static_cast<int>(std::lround(v[i].y - my)), 100), v[i].giro,
                 kColores[ranura], static_cast<int>(v[i].tipo), ranura});
  }
  return f;
}

}  // namespace

Resultado GrabaFigurasParquetry(const QString& carpetaPrograma) {
  std::map<int, int> cuenta;
  for (const Diseno& d : kDisenos) {
    const auto piezas = Piezas(d);
    const auto figura = Figura(piezas);
    if (!figura || piezas.size() < 2)
      return Resultado::Fallo(QStringLiteral("parquetry figure cannot be rebuilt: ") + QString::fromUtf8(d.nombre));
    const int g = GrupoDe(static_cast<int>(piezas.size()));
    const QString carpeta = carpetaPrograma + QStringLiteral("/Parquetry/P") + QString::number(g);
    if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot make ") + carpeta);
    const int n = ++cuenta[g];
    const Resultado r = GuardaBytes(carpeta + QStringLiteral("/F") + QString::number(n),
                                    parquetry::BytesFiguraParquetry(*figura), Escritura::SiCambia);
    if (!r) return r;
  }
  return Resultado::Bien();
}

QByteArray BytesGruposParquetry() { return EscritorGrupos().Bytes(); }

Resultado GrabaGruposParquetry(const QString& carpetaPrograma) {
  const QString carpeta = carpetaPrograma + QStringLiteral("/Parquetry");
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot make ") + carpeta);
  return EscritorGrupos().Guarda(carpeta + QStringLiteral("/Grupos"), Escritura::SiCambia);
}

}  // namespace zev

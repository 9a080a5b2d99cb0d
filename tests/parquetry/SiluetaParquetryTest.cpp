// The outline judge on rendered pictures: models drawn as silhouettes with
// the program's own drawing, their outlines traced; constructions drawn
// with the silhouette fill and followed along them. A square built from two
// triangles is right, a shifted or turned construction wrong, a picture
// past the working lists wrong; the piece-by-piece check and the time
// texts beside it.

#include "PintaParquetry.h"
#include "RespuestaParquetry.h"
#include "SiluetaParquetry.h"

#include "TableroPixel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zev::parquetry {
namespace {

const ColoresDibujo kColores = {QColor(180, 180, 180), QColor(255, 222, 173), QColor(0, 0, 0)};
const MedidasPiezas kMedidas = CalculaMedidasPiezas(100);

struct Colocada {
  TipoPieza tipo;
  int giro;
  int x, y;  // twips from the middle
};

EsquinasPiezas EsquinasModelo(const Modelo& m) {
  EsquinasPiezas e;
  for (const PiezaModelo& p : m) e.emplace_back(p.vertices.begin(), p.vertices.begin() + NumeroVertices(p.tipo));
  return e;
}

EsquinasPiezas EsquinasCampo(const Construccion& k) {
  EsquinasPiezas e;
  for (const PiezaCampo& p : k.piezas()) e.emplace_back(p.puntos.begin(), p.puntos.begin() + NumeroVertices(p.tipo));
  return e;
}

LeeColor Lector(const TableroPixel& t) {
  return [&t](int x, int y) { return t.ColorEn(x, y); };
}

// The model of placed pieces as the model picture shows it in silhouette.
Modelo DibujaModeloSilueta(TableroPixel& t, const std::vector<Colocada>& piezas) {
  Modelo m;
  for (const Colocada& c : piezas) {
    PiezaModelo p;
    p.tipo = c.tipo;
    p.giro = p.giroGuardado = c.giro;
    p.x = p.xGuardado = c.x;
    p.y = p.yGuardado = c.y;
    p.color = 255;
    m.push_back(p);
  }
  PintaModelo(t, m, kMedidas, kColores, true);
  return m;
}

// The construction built with the field's own commands and drawn with the
// silhouette fill, centred or not.
Construccion DibujaConstruccion(TableroPixel& t, const std::vector<Colocada>& piezas, bool centra = true) {
  Construccion k;
  k.FijaCampo(t.Ancho(), t.Alto());
  k.FijaMedidas(kMedidas);
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  for (const Colocada& c : piezas) {
    EXPECT_TRUE(k.Anade(c.tipo, 0, tonos));
    for (int g = 0; g < c.giro; ++g) k.Gira(1);
    k.MueveSeleccionadaA(c.x, c.y);
  }
  if (centra) k.Centra();
  PintaConstruccion(t, k, kColores, true);
  return k;
}

// Two triangles whose corners are the square's, sharing one diagonal.
std::vector<Colocada> DosTriangulos(int x, int y) {
  const std::vector<Punto> cuadro = PuntosGirados(TipoPieza::Cuadrado, 0, kMedidas, false);
  std::vector<Colocada> r;
  std::vector<std::vector<int>> usadas;
  for (int k = 0; k <= UltimoGiro(TipoPieza::Triangulo) && r.size() < 2; ++k) {
    const std::vector<Punto> v = PuntosGirados(TipoPieza::Triangulo, k, kMedidas, false);
    for (const Punto& s : cuadro) {
      const int ox = s.x - v[0].x, oy = s.y - v[0].y;
      std::vector<int> cuales;
      for (const Punto& q : v)
        for (int i = 0; i < 4; ++i)
          if (std::abs(q.x + ox - cuadro[i].x) <= 2 && std::abs(q.y + oy - cuadro[i].y) <= 2) cuales.push_back(i);
      if (cuales.size() != 3) continue;
      std::sort(cuales.begin(), cuales.end());
      // The second triangle leaves out the corner opposite the first's.
      if (!usadas.empty()) {
        std::vector<int> comun;
        std::set_intersection(cuales.begin(), cuales.end(), usadas[0].begin(), usadas[0].end(),
                              std::back_inserter(comun));
        if (comun.size() != 2 || comun[1] - comun[0] != 2) continue;
      }
      usadas.push_back(cuales);
      r.push_back({TipoPieza::Triangulo, k, x + ox, y + oy});
      break;
    }
  }
  EXPECT_EQ(r.size(), 2u);
  return r;
}

class Silueta : public ::testing::Test {
 protected:
  Silueta() {
    dibujo.resize(600, 400);
    campo.resize(600, 400);
  }
  // The model's outline traced from the model picture.
  Contorno Traza(const std::vector<Colocada>& modelo) {
    Modelo m = DibujaModeloSilueta(dibujo, modelo);
    const auto c = TrazaContorno(EsquinasModelo(m), Lector(dibujo), kColores.fondo, kMedidas.lado);
    EXPECT_TRUE(c.has_value());
    return c.value_or(Contorno{});
  }
  bool Juzga(const Contorno& modelo, const std::vector<Colocada>& piezas, bool centra = true) {
    Construccion k = DibujaConstruccion(campo, piezas, centra);
    return SondeaContorno(EsquinasCampo(k), Lector(campo), kColores.fondo, kMedidas.lado, modelo).correcto;
  }
  TableroPixel dibujo, campo;
};

const int a = 1600;  // the side at size 100

TEST_F(Silueta, ElContornoDeDosCuadradosEsElRectangulo) {
  const Contorno c = Traza({{TipoPieza::Cuadrado, 0, -a / 2, 0}, {TipoPieza::Cuadrado, 0, a / 2, 0}});
  // One loop round the four corners, back to its start; the points where
  // the squares meet on the long sides are gone.
  ASSERT_EQ(c.size(), 5u);
  EXPECT_TRUE(c.front().plumaArriba);
  EXPECT_EQ(c.front().x, c.back().x);
  EXPECT_EQ(c.front().y, c.back().y);
  const int cx = static_cast<int>(std::floor(dibujo.Ancho() / 2)), cy = static_cast<int>(std::floor(dibujo.Alto() / 2));
  for (const PuntoContorno& p : c) {
    EXPECT_NEAR(std::abs(p.x - cx), a, 2) << p.x;
    EXPECT_NEAR(std::abs(p.y - cy), a / 2, 2) << p.y;
  }
}

// The table of constructions judged against one model, two squares side by
// side.
TEST_F(Silueta, VeredictosDeConstrucciones) {
  const std::vector<Colocada> modelo = {{TipoPieza::Cuadrado, 0, -a / 2, 0}, {TipoPieza::Cuadrado, 0, a / 2, 0}};
  const Contorno c = Traza(modelo);
  std::vector<Colocada> triangulos = DosTriangulos(-a / 2, 0);
  const std::vector<Colocada> otros = DosTriangulos(a / 2, 0);
  triangulos.insert(triangulos.end(), otros.begin(), otros.end());
  std::vector<Colocada> mixta = DosTriangulos(-a / 2, 0);
  mixta.push_back({TipoPieza::Cuadrado, 0, a / 2, 0});
  struct Caso {
    const char* nombre;
    std::vector<Colocada> piezas;
    bool centra;
    bool correcto;
  };
  const std::vector<Caso> casos = {
      {"the same pieces", modelo, true, true},
      {"the same pieces built elsewhere, centred", {{TipoPieza::Cuadrado, 0, 900, 700}, {TipoPieza::Cuadrado, 0, 900 + a, 700}}, true, true},
      {"four triangles", triangulos, true, true},
      {"two triangles and a square", mixta, true, true},
      {"shifted 180 twips, not centred", {{TipoPieza::Cuadrado, 0, -a / 2 + 180, 0}, {TipoPieza::Cuadrado, 0, a / 2 + 180, 0}}, false, false},
      {"shifted 100 twips, not centred", {{TipoPieza::Cuadrado, 0, -a / 2 + 100, 0}, {TipoPieza::Cuadrado, 0, a / 2 + 100, 0}}, false, true},
      {"turned upright", {{TipoPieza::Cuadrado, 0, 0, -a / 2}, {TipoPieza::Cuadrado, 0, 0, a / 2}}, true, false},
      {"one square", {{TipoPieza::Cuadrado, 0, 0, 0}}, true, false},
      {"three squares in a row", {{TipoPieza::Cuadrado, 0, -a, 0}, {TipoPieza::Cuadrado, 0, 0, 0}, {TipoPieza::Cuadrado, 0, a, 0}}, true, false},
      {"nothing", {}, true, false},
  };
  for (const Caso& k : casos) EXPECT_EQ(Juzga(c, k.piezas, k.centra), k.correcto) << k.nombre;
}

TEST_F(Silueta, UnCuadradoDeDosTriangulosEsElCuadrado) {
  const Contorno c = Traza({{TipoPieza::Cuadrado, 0, 0, 0}});
  EXPECT_EQ(c.size(), 5u);
  EXPECT_TRUE(Juzga(c, DosTriangulos(0, 0)));
  EXPECT_TRUE(Juzga(c, {{TipoPieza::Cuadrado, 0, 0, 0}}));
  // A square turned by 45 degrees has other corners.
  EXPECT_FALSE(Juzga(c, {{TipoPieza::Cuadrado, 2, 0, 0}}));
}

// A model of two loops (two squares apart) gives two pen-up points.
TEST_F(Silueta, DosLazosDosComienzos) {
  const Contorno c = Traza({{TipoPieza::Cuadrado, 0, -2 * a, 0}, {TipoPieza::Cuadrado, 0, 2 * a, 0}});
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const PuntoContorno& p) { return p.plumaArriba; }), 2);
  EXPECT_EQ(c.size(), 10u);
}

// Past the working lists: 13 squares apart give 52 candidates; the model
// has no outline and a construction is wrong.
TEST_F(Silueta, PasadoLosLimites) {
  dibujo.resize(1600, 1000);
  campo.resize(1600, 1000);
  const MedidasPiezas pequenas = kMedidas;
  std::vector<Colocada> sueltas;
  for (int i = 0; i < 13; ++i) sueltas.push_back({TipoPieza::Cuadrado, 0, -9000 + (i % 7) * 2600, (i / 7) * 2600 - 1300});
  Modelo m = DibujaModeloSilueta(dibujo, sueltas);
  EXPECT_FALSE(BuscaEnlaces(EsquinasModelo(m), Lector(dibujo), kColores.fondo, pequenas.lado).has_value());
  EXPECT_FALSE(TrazaContorno(EsquinasModelo(m), Lector(dibujo), kColores.fondo, pequenas.lado).has_value());
  const Contorno uno = {{0, 0, true}};
  EXPECT_FALSE(Juzga(uno, sueltas, false));
}

TEST(ContornoTransformado, EscalaYGiro) {
  const Contorno c = {{100, 50, true}, {300, 50, false}};
  const Contorno espejo = EscalaContorno(c, -1, 1, 200, 100);
  EXPECT_EQ(espejo[0], (PuntoContorno{300, 50, true}));
  EXPECT_EQ(espejo[1], (PuntoContorno{100, 50, false}));
  const Contorno girado = GiraContorno(c, std::acos(-1.0), 200, 100);
  EXPECT_EQ(girado[0], (PuntoContorno{300, 150, true}));
  EXPECT_EQ(girado[1], (PuntoContorno{100, 150, false}));
}

// ---- the piece-by-piece check ----

struct Pieza {
  TipoPieza tipo;
  int giro, x, y, ranura;
};

Construccion Campo(const std::vector<Pieza>& piezas) {
  Construccion k;
  k.FijaCampo(9000, 6000);
  k.FijaMedidas(kMedidas);
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  for (const Pieza& p : piezas) {
    k.Anade(p.tipo, p.ranura, tonos);
    for (int g = 0; g < p.giro; ++g) k.Gira(1);
    k.MueveSeleccionadaA(p.x, p.y);
  }
  return k;
}

Modelo Esperado(const std::vector<Pieza>& piezas) {
  Modelo m;
  for (const Pieza& p : piezas) {
    PiezaModelo q;
    q.tipo = p.tipo;
    q.giroEsperado = p.giro;
    q.xEsperado = p.x;
    q.yEsperado = p.y;
    q.color = ColoresDefecto().piezas[p.ranura];
    m.push_back(q);
  }
  return m;
}

TEST(ComparaConstruccion, TablaDeCasos) {
  const auto colores = ColoresDefecto().piezas;
  const std::vector<Pieza> modelo = {{TipoPieza::Cuadrado, 0, -800, 0, 0}, {TipoPieza::Triangulo, 3, 800, 0, 1}};
  struct Caso {
    const char* nombre;
    std::vector<Pieza> campo;
    bool silueta;
    bool correcto;
  };
  const std::vector<Caso> casos = {
      {"exact, other order", {{TipoPieza::Triangulo, 3, 800, 0, 1}, {TipoPieza::Cuadrado, 0, -800, 0, 0}}, false, true},
      {"179 twips off", {{TipoPieza::Cuadrado, 0, -800 + 179, 0, 0}, {TipoPieza::Triangulo, 3, 800, 0, 1}}, false, true},
      {"180 twips off", {{TipoPieza::Cuadrado, 0, -800 + 180, 0, 0}, {TipoPieza::Triangulo, 3, 800, 0, 1}}, false, false},
      {"wrong rotation", {{TipoPieza::Cuadrado, 1, -800, 0, 0}, {TipoPieza::Triangulo, 3, 800, 0, 1}}, false, false},
      {"wrong colour", {{TipoPieza::Cuadrado, 0, -800, 0, 2}, {TipoPieza::Triangulo, 3, 800, 0, 1}}, false, false},
      {"wrong colour, silhouette", {{TipoPieza::Cuadrado, 0, -800, 0, 2}, {TipoPieza::Triangulo, 3, 800, 0, 1}}, true, true},
      {"one piece too many",
       {{TipoPieza::Cuadrado, 0, -800, 0, 0}, {TipoPieza::Triangulo, 3, 800, 0, 1}, {TipoPieza::Cuadrado, 0, 0, 0, 0}},
       false, false},
      {"one piece short", {{TipoPieza::Cuadrado, 0, -800, 0, 0}}, false, false},
  };
  for (const Caso& c : casos) {
    Construccion k = Campo(c.campo);
    EXPECT_EQ(ComparaConstruccion(Esperado(modelo), k, c.silueta, colores), c.correcto) << c.nombre;
    if (c.correcto) {
      // The construction now runs in the model's order.
      EXPECT_EQ(k.piezas()[0].tipo, TipoPieza::Cuadrado) << c.nombre;
      EXPECT_EQ(k.piezas()[1].tipo, TipoPieza::Triangulo) << c.nombre;
    }
  }
}

// Greedy: the first fitting piece is taken and never reconsidered, so a
// construction a better pairing would match is wrong.
TEST(ComparaConstruccion, Voraz) {
  const auto colores = ColoresDefecto().piezas;
  const std::vector<Pieza> modelo = {{TipoPieza::Cuadrado, 0, 0, 0, 0}, {TipoPieza::Cuadrado, 0, 200, 0, 0}};
  // Piece 1 at 100 fits model 1 and model 2; piece 2 at -150 fits model 1
  // only. The greedy pass gives model 1 piece 1 and leaves piece 2 over.
  Construccion k = Campo({{TipoPieza::Cuadrado, 0, 100, 0, 0}, {TipoPieza::Cuadrado, 0, -150, 0, 0}});
  EXPECT_FALSE(ComparaConstruccion(Esperado(modelo), k, false, colores));
}

TEST(TiempoParquetry, Textos) {
  const std::vector<std::pair<double, const char*>> casos = {
      {65.4, "t = 1:5"}, {59.6, "t = 1:0"}, {0, "t = 0:0"}, {59.4, "t = 0:59"}, {119.5, "t = 2:0"}, {3600, "t = 60:0"}};
  for (const auto& [t, texto] : casos) EXPECT_EQ(TextoTiempo(t), QString::fromLatin1(texto)) << t;
  const std::vector<std::pair<double, const char*>> minutos = {{0, "0:00"}, {65.4, "1:05"}, {59.6, "1:00"}, {125, "2:05"}};
  for (const auto& [t, texto] : minutos) EXPECT_EQ(MinutosSegundos(t), QString::fromLatin1(texto)) << t;
  // The mean is over the records with a positive time.
  std::vector<RegistroFigura> r(3);
  r[0].tiempo = 35;
  r[1].tiempo = 50;
  r[2].tiempo = -20;
  EXPECT_DOUBLE_EQ(TiempoMedio(120, r), 60);
  for (auto& x : r) x.tiempo = -1;
  EXPECT_DOUBLE_EQ(TiempoMedio(120, r), 0);
}

}  // namespace
}  // namespace zev::parquetry

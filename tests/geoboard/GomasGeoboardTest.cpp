// The bands: the colour variants and their limits, twenty bands told
// apart by one pixel also after deletions and recolouring, the 21st
// refused, the summary, the start rectangles, and the pointer on a real
// board: a vertex dragged and snapped (off the board too), a vertex
// inserted on a side, a fresh band moved whole, a repeated vertex removed,
// the 50th vertex refused, a press on a peg ignored, the model edited
// while no band exists.

#include "GomasGeoboard.h"

#include "TableroPixel.h"

#include "Twips.h"

#include <QSet>

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

TEST(GomasGeoboard, LasVariantesDeColor) {
  ColoresGeoplano c = ColoresDefecto();
  c[5] = {255, 0, 1};     // band colour 1 at the channels' ends
  c[6] = {254, 1, 128};   // and one short of them
  const VariantesGomas v = PreparaColoresGomas(c);
  EXPECT_EQ(v.linea[1][0], QColor(253, 2, 2));
  EXPECT_EQ(v.linea[1][20], QColor(255, 4, 4));
  EXPECT_EQ(v.vertice[1][20], QColor(251, 0, 0));
  EXPECT_EQ(v.linea[2][17], QColor(255, 3, 129));
  EXPECT_EQ(v.vertice[2][17], QColor(251, 1, 127));
  EXPECT_EQ(DesplazamientoVariante(14), (std::array<int, 3>{2, 0, 1}));
  for (int k = 1; k <= 15; ++k)
    for (int n = 1; n <= 20; ++n) EXPECT_NE(v.linea[k][n], v.vertice[k][n]) << k << " " << n;
}

TEST(GomasGeoboard, ElResumenYLosRectangulosDeInicio) {
  const auto goma = [](int n) {
    Poligono p;
    p.vertices.resize(static_cast<size_t>(n));
    return p;
  };
  const struct {
    std::vector<int> vertices;
    const char* resumen;
  } casos[] = {{{}, "0"}, {{3, 3, 4}, "2T1R"}, {{2, 5, 9, 4, 1}, "2L1R2O"}, {{4}, "1R"}};
  for (const auto& c : casos) {
    std::vector<Poligono> g;
    for (int n : c.vertices) g.push_back(goma(n));
    EXPECT_EQ(ResumeGomas(g), c.resumen);
  }
  // 14 rows: rows 6 to 8, columns 1 and 2 or 16 and 15.
  const auto izquierda = RectanguloInicio(0, 100, 16, 14);
  EXPECT_EQ(izquierda[0], QPoint(100, 600));
  EXPECT_EQ(izquierda[2], QPoint(200, 800));
  const auto derecha = RectanguloInicio(1, 100, 16, 14);
  EXPECT_EQ(derecha[0], QPoint(1600, 600));
  EXPECT_EQ(derecha[2], QPoint(1500, 800));
}

// Every colour worn on the board: no two alike, none a peg's or the
// model's.
void CompruebaDistintos(const GomasGeoboard& g, const ColoresTablero& t) {
  QSet<QRgb> vistos{t.fondo.rgb(), t.puntos.rgb(), t.lados.rgb(), t.vertices.rgb(), t.relleno.rgb()};
  for (const Poligono& p : g.gomas()) {
    EXPECT_FALSE(vistos.contains(p.linea.rgb())) << p.linea.name().toStdString();
    vistos.insert(p.linea.rgb());
    EXPECT_FALSE(vistos.contains(p.vertice.rgb())) << p.vertice.name().toStdString();
    vistos.insert(p.vertice.rgb());
  }
}

TEST(GomasGeoboard, VeinteGomasDistintasTambienTrasBorrar) {
  for (bool iguales : {false, true}) {
    ColoresGeoplano c = ColoresDefecto();
    // Band colours 1 and 2 black like the default pegs: variant 20 of
    // black is black.
    if (iguales) c[5] = c[6] = c[2];
    const ColoresTablero t = DerivaColores(c);
    Poligono modelo;
    modelo.linea = t.lados;
    modelo.vertice = t.vertices;
    GomasGeoboard g;
    g.Prepara(c, t, modelo);
    const auto r = RectanguloInicio(0, 100, 16, 14);
    for (int n = 0; n < 20; ++n) ASSERT_TRUE(g.Nueva(r));
    EXPECT_FALSE(g.Nueva(r));
    EXPECT_EQ(g.cuenta(), 20);
    CompruebaDistintos(g, t);
    // Bands 16..20 take colours 1..5 in their own variant.
    if (!iguales) {
      EXPECT_EQ(g.gomas()[17].linea, g.Linea(3, 18));
    }
    // Delete the last three, lay three again, recolour.
    g.Elimina();  // band 20 (selected)
    EXPECT_EQ(g.seleccionada(), 19);
    g.Elimina();
    g.Elimina();
    EXPECT_EQ(g.cuenta(), 17);
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(g.Nueva(r));
    CompruebaDistintos(g, t);
    for (int i = 0; i < 15; ++i) {
      g.Colorea(i);
      CompruebaDistintos(g, t);
    }
  }
}

// A board of 16 x 14 pegs 300 twips apart (20 px) with the model of
// figure 1 and the bands drawn by the real drawing.
class Tablero : public ::testing::Test {
 protected:
  Tablero() {
    colores = ColoresDefecto();
    t = DerivaColores(colores);
    trazo.paso = 300;
    trazo.radio = 60;
    tablero.resize(APixeles(17 * 300.0), APixeles(15 * 300.0));
    modelo.vertices = ColocaModelo(Figura{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, 300, 16, 14);
    modelo.linea = t.lados;
    modelo.vertice = t.vertices;
    g.Prepara(colores, t, modelo);
    Dibuja(std::nullopt);
  }
  int Dibuja(std::optional<QPointF> sonda) {
    return DibujaTablero(tablero, trazo, t, modelo, g.gomas(), g.seleccionada(), sonda);
  }
  GomasGeoboard::Dibuja dibuja() {
    return [this](std::optional<QPointF> s) { return Dibuja(s); };
  }
  bool Pulsa(QPointF p) { return g.Pulsa(p, tablero.ColorEn(p.x(), p.y()), modelo, dibuja()); }
  void Arrastra(QPointF desde, QPointF hasta) {
    Pulsa(desde);
    g.Mueve((desde + hasta) / 2, modelo, dibuja());
    g.Mueve(hasta, modelo, dibuja());
    g.Suelta(hasta, modelo, 300, 16, 14, dibuja());
  }
  QPoint P(int columna, int fila) { return Puntos(300, 16, 14, columna, fila); }
  ColoresGeoplano colores;
  ColoresTablero t;
  Trazo trazo;
  TableroPixel tablero;
  Poligono modelo;
  GomasGeoboard g;
};

TEST_F(Tablero, UnaGomaNuevaSeMueveEnteraYCaeEnLosClavos) {
  ASSERT_TRUE(g.Nueva(RectanguloInicio(0, 300, 16, 14)));
  Dibuja(std::nullopt);
  EXPECT_TRUE(g.enteraActiva());
  // A press on the model's side moves the fresh band too, by whole pegs.
  const QPoint lado = modelo.vertices[0] + (modelo.vertices[1] - modelo.vertices[0]) / 4;
  Arrastra(lado, lado + QPointF(3 * 300 + 100, 2 * 300 - 120));
  const auto& v = g.gomas()[0].vertices;
  EXPECT_EQ(v[0], P(4, 8));
  EXPECT_EQ(v[2], P(5, 10));
  EXPECT_TRUE(g.enteraActiva());
  // A vertex grabbed ends the whole-band mode and drags that vertex.
  Arrastra(v[2], P(7, 12) + QPoint(80, -100));
  EXPECT_FALSE(g.enteraActiva());
  EXPECT_EQ(g.gomas()[0].vertices[2], P(7, 12));
  EXPECT_EQ(g.gomas()[0].vertices[0], P(4, 8));
  // Released beyond the pegs: the nearest peg.
  Arrastra(g.gomas()[0].vertices[2], QPointF(-900, 99999));
  EXPECT_EQ(g.gomas()[0].vertices[2], P(1, 14));
}

TEST_F(Tablero, UnLadoTomaUnVerticeYUnRepetidoSeQuita) {
  ASSERT_TRUE(g.Nueva(RectanguloInicio(0, 300, 16, 14)));
  Dibuja(std::nullopt);
  // Grab a vertex first, so that sides take vertices.
  Arrastra(g.gomas()[0].vertices[0], P(1, 5));
  const auto antes = g.gomas()[0].vertices;
  ASSERT_EQ(antes.size(), 4u);
  // The side from vertex 2 to 3 (bottom): a vertex between them.
  const QPointF medio = QPointF(antes[1] + antes[2]) / 2;
  Arrastra(medio, P(2, 11));
  auto v = g.gomas()[0].vertices;
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[2], P(2, 11));
  EXPECT_EQ(v[3], antes[2]);
  // The closing side (last to first) appends.
  const QPointF cierre = QPointF(v[4] + v[0]) / 2;
  Arrastra(cierre, P(3, 4));
  v = g.gomas()[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[5], P(3, 4));
  // That vertex dropped on its neighbour (vertex 1): one of them goes.
  Arrastra(v[5], v[0]);
  EXPECT_EQ(g.gomas()[0].vertices.size(), 5u);
  EXPECT_EQ(ResumeGomas(g.gomas()), "1O");
}

TEST_F(Tablero, LosClavosYElFondoNoSeCogenConGomas) {
  ASSERT_TRUE(g.Nueva(RectanguloInicio(1, 300, 16, 14)));
  Dibuja(std::nullopt);
  const auto antes = modelo.vertices;
  EXPECT_FALSE(Pulsa(P(8, 3)));                    // a peg
  EXPECT_FALSE(Pulsa(P(8, 3) + QPoint(150, 150)));  // the background
  // The model's vertex while a band exists: nothing.
  Arrastra(modelo.vertices[0], P(3, 3));
  EXPECT_EQ(modelo.vertices, antes);
  EXPECT_EQ(g.seleccionada(), 1);
  EXPECT_TRUE(GomasGeoboard::Mano(tablero.ColorEn(antes[0].x(), antes[0].y()), t));
  EXPECT_FALSE(GomasGeoboard::Mano(tablero.ColorEn(P(8, 3).x(), P(8, 3).y()), t));
}

TEST_F(Tablero, SinGomasSeEditaElModeloHasta49Vertices) {
  // No band: the model's vertex drags and its sides take vertices.
  Arrastra(modelo.vertices[0], P(5, 5));
  EXPECT_EQ(modelo.vertices[0], P(5, 5));
  EXPECT_EQ(g.seleccionada(), 0);
  // The outline of the board through every peg on the way: 49 vertices
  // with one missing, then full.
  modelo.vertices.clear();
  for (int c = 1; c <= 16; ++c) modelo.vertices.push_back(P(c, 1));
  for (int r = 2; r <= 14; ++r) modelo.vertices.push_back(P(16, r));
  for (int c = 15; c >= 1; --c) modelo.vertices.push_back(P(c, 14));
  for (int r = 13; r >= 10; --r) modelo.vertices.push_back(P(1, r));
  ASSERT_EQ(modelo.vertices.size(), 48u);
  Dibuja(std::nullopt);
  const QPointF lado = QPointF(P(1, 1) + P(2, 1)) / 2;
  EXPECT_TRUE(Pulsa(lado));
  g.Suelta(lado, modelo, 300, 16, 14, dibuja());
  // Snapped onto a peg of its neighbours: one of the pair went again.
  EXPECT_EQ(modelo.vertices.size(), 48u);
  // Now a drag to a free peg keeps it: 49.
  Pulsa(lado);
  g.Mueve(QPointF(P(3, 3)), modelo, dibuja());
  g.Suelta(QPointF(P(3, 3)), modelo, 300, 16, 14, dibuja());
  ASSERT_EQ(modelo.vertices.size(), 49u);
  Dibuja(std::nullopt);
  // The 50th is refused.
  const QPointF otro = QPointF(P(16, 5) + P(16, 6)) / 2;
  EXPECT_TRUE(Pulsa(otro));
  g.Mueve(QPointF(P(12, 12)), modelo, dibuja());
  g.Suelta(QPointF(P(12, 12)), modelo, 300, 16, 14, dibuja());
  EXPECT_EQ(modelo.vertices.size(), 49u);
}

}  // namespace
}  // namespace zev::geoboard

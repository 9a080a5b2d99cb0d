// Figure files read and written, the figure scaled and centred, its edges,
// the lines that draw it, the snap rules and the scan grid.

#include "BibliotecaTangram.h"
#include "FiguraTangram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::tangram {
namespace {

// A figure file: the points, then the seven solution lines.
QByteArray Fichero(const QByteArray& puntos, int n, const QByteArray& solucion = {}) {
  QByteArray s = solucion;
  if (s.isEmpty())
    for (int k = 1; k <= 7; ++k) s += QByteArray::number(k * 10) + "," + QByteArray::number(k * 20) + "," + QByteArray::number(k) + "\r\n";
  return QByteArray::number(n) + "\r\n" + puntos + s;
}

const QByteArray kCuadrado = "0,0,0\r\n3000,0,0\r\n3000,3000,0\r\n0,3000,0\r\n";

TEST(FiguraTangram, SeLeeYSeEscribeIgual) {
  const auto f = LeeFicheroFigura(Fichero(kCuadrado, 4));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->puntos, (std::vector<QPoint>{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}));
  EXPECT_EQ(f->centros[7], QPoint(70, 140));
  EXPECT_EQ(f->codigos[5], 5);
  EXPECT_EQ(BytesFigura(*f), Fichero(kCuadrado, 4));
  // Numbers are taken in order across line ends, whatever the breaks.
  const auto g = LeeFicheroFigura("4,0,0,0\n3000,0,0,3000,3000,0\r\n0,3000,0\r\n" + Fichero({}, 0).mid(3));
  ASSERT_TRUE(g);
  EXPECT_EQ(*g, *f);
}

TEST(FiguraTangram, UnFicheroDanadoNoSeLee) {
  const QByteArray malos[] = {
      Fichero(kCuadrado, 0),                       // a count below 1
      Fichero(kCuadrado, -3),
      Fichero(kCuadrado, kMaxPuntos + 1),          // more points than the reader holds
      Fichero(kCuadrado, 5),                       // short
      Fichero("0,0,0\r\n3000,x,0\r\n3000,3000,0\r\n0,3000,0\r\n", 4),  // a non-number
      Fichero(kCuadrado, 4, QByteArray("1,1,1\r\n").repeated(6) + "1,1,9\r\n"),  // orientation 9
      Fichero(kCuadrado, 4, QByteArray("1,1,0\r\n") + QByteArray("1,1,1\r\n").repeated(6)),
      QByteArray(),
      QByteArray("1e300,0,0"),
  };
  for (const QByteArray& b : malos) EXPECT_FALSE(LeeFicheroFigura(b)) << b.left(40).constData();
}

TEST(FiguraTangram, ElCuadradoDeReserva) {
  FicheroFigura anterior;
  anterior.codigos[3] = 6;
  const FicheroFigura f = CuadradoDefecto(anterior, 12000, 8000, 50);
  EXPECT_EQ(f.puntos, (std::vector<QPoint>{{5250, 2000}, {6750, 2000}, {6750, 3500}, {5250, 3500}}));
  EXPECT_EQ(f.codigos[3], 6) << "the orientations are kept";
  EXPECT_EQ(f.codigos[1], 1);
  // The fill's seeds inside the square, never where the previous figure's
  // solution lay.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(f.centros[k], QPoint(6000, 2750)) << k;
}

// Halved at 50 %, then its box centred at (W/2, 0.4 H) in play and (W/2,
// H/2) in the preview, whatever the stored offset (negative included).
TEST(FiguraTangram, SeEscalaYSeCentra) {
  FiguraTangram f;
  f.fichero = *LeeFicheroFigura(Fichero("-9000,-7000,0\r\n-6000,-7000,0\r\n-6000,-4000,0\r\n-9000,-4000,0\r\n", 4,
                                        QByteArray("-7500,-5500,1\r\n").repeated(7)));
  for (const bool muestra : {false, true}) {
    CentraFigura(f, 10000, 8000, 50, muestra);
    const double y = muestra ? 4000 : 3200;
    EXPECT_EQ(f.pantalla, (std::vector<QPoint>{{4250, int(y) - 750}, {5750, int(y) - 750}, {5750, int(y) + 750}, {4250, int(y) + 750}}));
    EXPECT_DOUBLE_EQ(f.minX, 4250);
    EXPECT_DOUBLE_EQ(f.maxY, y + 750);
    EXPECT_DOUBLE_EQ(f.centroX, 5000);
    EXPECT_DOUBLE_EQ(f.centroY, y);
    EXPECT_EQ(f.solucion[4], QPoint(5000, int(y)));
  }
}

TEST(FiguraTangram, AristasYLineas) {
  FiguraTangram f;
  // Two paths: a triangle closed by repeating its first point, then a
  // square from a point with the move flag, closed automatically.
  f.fichero = *LeeFicheroFigura(
      Fichero("0,0,0\r\n1000,0,0\r\n0,1000,0\r\n0,0,0\r\n2000,0,1\r\n3000,0,0\r\n3000,1000,0\r\n2000,1000,0\r\n", 8));
  CentraFigura(f, 3000, 1000, 100, true);
  CalculaRectasModelo(f);
  ASSERT_EQ(f.pantalla.size(), 9u);
  EXPECT_EQ(f.pantalla[8], f.pantalla[0]);
  ASSERT_EQ(f.aristas.size(), 8u);
  // The edges run from every point to the next, the pen flags aside.
  const std::array<bool, 8> vertical = {false, false, true, false, false, true, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.aristas[i].vertical, vertical[i]) << i;
  EXPECT_DOUBLE_EQ(f.aristas[1].pendiente, -1);
  const auto lineas = LineasModelo(f);
  ASSERT_EQ(lineas.size(), 7u) << "no line between the paths";
  const QPoint o = f.pantalla[0];
  EXPECT_EQ(lineas.back(), std::make_pair(f.pantalla[7], f.pantalla[4])) << "only the last path is closed";
  EXPECT_EQ(lineas[2], std::make_pair(f.pantalla[2], o));
}

TEST(FiguraTangram, ElEncajeEnVertices) {
  const std::vector<QPoint> pieza = {{1000, 1000}, {2000, 1000}, {1500, 2000}};
  const struct {
    const char* caso;
    std::vector<QPoint> contorno;
    std::vector<std::vector<QPoint>> colocadas;
    std::optional<QPoint> cambio;
  } casos[] = {
      {"299 snaps", {{1299, 1000}}, {}, QPoint(299, 0)},
      {"300 does not", {{1300, 1000}}, {}, std::nullopt},
      {"the closest wins", {{1200, 1000}, {2050, 1000}}, {}, QPoint(50, 0)},
      {"a tie: the outline first", {{2100, 1000}}, {{{900, 1000}}}, QPoint(100, 0)},
      {"a placed piece's vertex", {{5000, 5000}}, {{{1500, 2100}}}, QPoint(0, 100)},
      {"a placed piece closer", {{2200, 1000}}, {{{1450, 2000}}}, QPoint(-50, 0)},
  };
  for (const auto& c : casos) EXPECT_EQ(EncajeVertices(pieza, c.contorno, c.colocadas), c.cambio) << c.caso;
}

TEST(FiguraTangram, ElEncajeEnAristas) {
  const auto arista = [](QPoint a, QPoint b) {
    FiguraTangram f;
    f.fichero.puntos = {a, b};
    f.pantalla = {a, b};
    CalculaRectasModelo(f);
    return std::vector<Arista>{f.aristas[0]};
  };
  const std::vector<QPoint> pieza = {{1000, 1000}};
  const struct {
    const char* caso;
    QPoint a, b;
    std::optional<QPoint> cambio;
  } casos[] = {
      {"vertical, 250 to the left", {1250, 5000}, {1250, 6000}, QPoint(250, 0)},
      {"vertical, beyond its ends", {1250, -5000}, {1250, -4000}, QPoint(250, 0)},
      {"vertical, 300 away", {1300, 0}, {1300, 2000}, std::nullopt},
      {"horizontal, 200 under", {0, 1200}, {2000, 1200}, QPoint(0, 200)},
      {"horizontal, foot beyond the edge", {1100, 1200}, {2000, 1200}, std::nullopt},
      {"diagonal, perpendicular", {0, 200}, {2000, 2200}, QPoint(-100, 100)},
      {"diagonal, just over 300 off", {0, 425}, {2000, 2425}, std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(EncajeAristas(pieza, arista(c.a, c.b)), c.cambio) << c.caso;
}

TEST(FiguraTangram, LaRejillaDeComprobacion) {
  FiguraTangram f;
  f.minX = 1000;
  f.maxX = 1000 + 3 * 214.5;
  f.minY = 500;
  f.maxY = 500 + 1 * 214.5 + 10;
  const auto puntos = PuntosComprobacion(f, 214.5);
  // i = 0..3 + 1 and j = 0..1 + 1: the grid reaches one step past the box.
  ASSERT_EQ(puntos.size(), 5u * 3u);
  EXPECT_EQ(puntos.front(), std::make_pair(1000.0, 500.0));
  EXPECT_EQ(puntos.back(), std::make_pair(1000 + 4 * 214.5, 500 + 2 * 214.5));
  EXPECT_TRUE(PuntosComprobacion(f, 0).empty());
}

// Two figures trade places in the library, written in the file's own
// layout; a damaged one stops the swap with both files as they were.
TEST(FiguraTangram, IntercambiaFiguras) {
  QTemporaryDir dir;
  const auto escribe = [&](const QString& relativa, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(dir.path() + "/" + relativa).path());
    QFile f(dir.path() + "/" + relativa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  const auto lee = [&](const QString& relativa) {
    QFile f(dir.path() + "/" + relativa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray a = Fichero(kCuadrado, 4);
  QByteArray b = Fichero("0,0,0\r\n10,0,0\r\n0,10,0\r\n", 3);
  b.replace("\r\n", "\n");
  escribe("tangram/t1/F1", a);
  escribe("tangram/t2/F3", b);
  ASSERT_TRUE(IntercambiaFiguras(dir.path(), 1, 1, 2, 3));
  EXPECT_EQ(lee("tangram/t2/F3"), a);
  QByteArray crlf = b;
  crlf.replace("\n", "\r\n");
  EXPECT_EQ(lee("tangram/t1/F1"), crlf);
  ASSERT_TRUE(IntercambiaFiguras(dir.path(), 2, 3, 2, 3));
  EXPECT_EQ(lee("tangram/t2/F3"), a) << "a figure swapped with itself is unchanged";
  escribe("tangram/t2/F3", "3\r\n1,2\r\n");
  EXPECT_FALSE(IntercambiaFiguras(dir.path(), 1, 1, 2, 3));
  EXPECT_EQ(lee("tangram/t1/F1"), crlf);
  EXPECT_EQ(lee("tangram/t2/F3"), "3\r\n1,2\r\n");
  EXPECT_FALSE(IntercambiaFiguras(dir.path(), 1, 1, 2, 9)) << "a missing figure";
  EXPECT_EQ(lee("tangram/t1/F1"), crlf);
}

}  // namespace
}  // namespace zev::tangram

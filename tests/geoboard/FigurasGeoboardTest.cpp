// The figure library: the run F1, F2, ... counted whatever the case of the
// folder, one figure read, and the files that leave a figure unloaded; the
// command panel's place for each side; the built-in texts.

#include "ColocaComandos.h"
#include "DibujoGeoboard.h"
#include "FigurasGeoboard.h"
#include "GeometriaGeoboard.h"
#include "TextosGeoboard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "InstalacionPrueba.h"

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(FigurasGeoboard, CuentaLaSerieDeFicherosYLeeUnaFigura) {
  QTemporaryDir dir;
  const QString programa = dir.path() + u'/';
  EXPECT_EQ(CuentaFiguras(programa), 0);
  QDir().mkpath(programa + QStringLiteral("geoboard"));
  for (const char* nombre : {"F1", "F2", "F3", "F5", "Notas", "F2.bak"})
    Escribe(programa + QStringLiteral("geoboard/") + QString::fromLatin1(nombre), "3\r\n0,0\r\n2,0\r\n0,2\r\n");
  // F5 stands after a gap: the run ends at F3.
  EXPECT_EQ(CuentaFiguras(programa), 3);
  const auto f = LeeFigura(programa, 2);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->vertices, (std::vector<QPoint>{{0, 0}, {2, 0}, {0, 2}}));
  QString fallo;
  EXPECT_FALSE(LeeFigura(programa, 4, &fallo));
  EXPECT_EQ(fallo, "GeoBoard/F4");
}

// The installed library: at least eight figures, each one readable and on
// the default board of 16 columns and 14 rows; figure 3 the square of
// 2 x 2 pegs whose area is 4.
TEST(FigurasGeoboard, LaBibliotecaInstalada) {
  const QString programa = prueba::InstalacionConstruida() + QStringLiteral("/Prog/");
  const int n = CuentaFiguras(programa);
  EXPECT_GE(n, 8);
  for (int k = 1; k <= n; ++k) {
    QString fallo;
    const auto f = LeeFigura(programa, k, &fallo);
    ASSERT_TRUE(f) << fallo.toStdString();
    for (const QPoint& v : f->vertices) {
      EXPECT_GE(v.x() + 16 / 2 + 1, 1) << k;
      EXPECT_LE(v.x() + 16 / 2 + 1, 16) << k;
      EXPECT_GE(v.y() + 14 / 2 + 1, 1) << k;
      EXPECT_LE(v.y() + 14 / 2 + 1, 14) << k;
    }
    std::vector<QPoint> enTwips = f->vertices;
    for (QPoint& v : enTwips) v *= 100;
    EXPECT_GT(AreaPoligono(enTwips, 100), 0) << k;
  }
  const auto cuadrado = LeeFigura(programa, 3);
  ASSERT_TRUE(cuadrado);
  EXPECT_EQ(cuadrado->vertices, (std::vector<QPoint>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
  std::vector<QPoint> enTwips = cuadrado->vertices;
  for (QPoint& v : enTwips) v *= 100;
  EXPECT_FLOAT_EQ(AreaPoligono(enTwips, 100), 4);
}

TEST(FigurasGeoboard, UnaFiguraDanadaNoSeCarga) {
  const struct {
    const char* que;
    QByteArray bytes;
    bool valida;
  } casos[] = {
      {"a triangle", "3\r\n-1,-1\r\n1,-1\r\n0,1\r\n", true},
      {"twenty vertices", [] {
         QByteArray b = "20\r\n";
         for (int k = 0; k < 20; ++k) b += QByteArray::number(k - 10) + ",0\r\n";
         return b;
       }(), true},
      {"the largest board's corners", "4\r\n-20,-15\r\n20,-15\r\n20,15\r\n-20,15\r\n", true},
      {"two vertices", "2\r\n0,0\r\n1,1\r\n", false},
      {"21 vertices", "21\r\n0,0\r\n", false},
      {"cut short", "4\r\n0,0\r\n1,0\r\n1,1\r\n", false},
      {"no number", "3\r\n0,0\r\nx,0\r\n1,1\r\n", false},
      {"off the board", "3\r\n0,0\r\n21,0\r\n0,1\r\n", false},
      {"off the board upwards", "3\r\n0,0\r\n1,-16\r\n0,1\r\n", false},
      {"off the board leftwards", "3\r\n0,0\r\n-21,0\r\n0,1\r\n", false},
      {"empty", QByteArray(), false},
  };
  for (const auto& c : casos) {
    QString fallo;
    EXPECT_EQ(LeeFiguraDe(c.bytes, &fallo).has_value(), c.valida) << c.que;
    EXPECT_EQ(fallo.isEmpty(), c.valida) << c.que;
  }
}

// Right: the panels against the right edge, the help panel at the left;
// left: the other way round; the verdict beside the answer box; the figure
// label centred over the panel by halves of whole twips.
TEST(ColocaComandos, CadaLadoColocaLosPaneles) {
  const EntradaComandos e{28800, 3000, 1200, 2400, 5000, 900, 1001};
  const struct {
    bool derecha;
    LugarComandos esperado;
  } casos[] = {
      {true, {25800, 0, 25800 - 900 + 120, 1200 + 2400 - 120, 25800 + 999, 1}},
      {false, {0, 28800 - 5000, 3000 - 120, 1200 + 2400 - 120, 999, 0}},
  };
  for (const auto& c : casos) {
    const LugarComandos l = ColocaComandos(e, c.derecha);
    EXPECT_EQ(l.comandos, c.esperado.comandos) << c.derecha;
    EXPECT_EQ(l.ayuda, c.esperado.ayuda) << c.derecha;
    EXPECT_EQ(l.veredicto, c.esperado.veredicto) << c.derecha;
    EXPECT_EQ(l.arribaVeredicto, c.esperado.arribaVeredicto) << c.derecha;
    EXPECT_EQ(l.etiqueta, c.esperado.etiqueta) << c.derecha;
    EXPECT_EQ(l.lado, c.esperado.lado) << c.derecha;
  }
  // 3000 - 1001 = 1999, halved by integer division; 1998.5 rounds to 1998.
  EXPECT_EQ(ColocaComandos({28800, 3000, 0, 0, 0, 0, 1001.5}, false).etiqueta, 999);
}

TEST(TextosGeoboard, LasTablasIncorporadasLlegan) {
  for (int lengua : {0, 1}) {
    const TextosEjercicio t = TextosIncorporadosGeoboard(lengua);
    EXPECT_EQ(t.LineasIdioma(), kLineasIdioma);
    EXPECT_GE(t.LineasGeneral(), kLineasGeneral);
    EXPECT_EQ(t.General(148), "Geoboard");
    EXPECT_EQ(CaptionTiempo(t), lengua == 0 ? "Tiempo de trabajo (min)" : "Working Time (min)");
    EXPECT_EQ(t.Idioma(381), lengua == 0 ? "Área" : "Area");
    EXPECT_EQ(t.Idioma(169), lengua == 0 ? "Tamaño del tablero" : "Board Size");
  }
  EXPECT_EQ(Acolchado(QStringLiteral("Ayuda")), " Ayuda ");
}

// A model drawn on the board saves as the figure that places it there
// again, on an odd board too; centring twice lands in the same place, and
// a 16 x 14 board centres the mean vertex near column 8 and row 6.
TEST(FigurasGeoboard, UnaFiguraGrabadaSeLeeDondeSeDibujo) {
  for (auto [columnas, filas] : {std::pair{16, 14}, std::pair{15, 13}, std::pair{41, 31}}) {
    const Figura f{{{-1, -1}, {2, -1}, {2, 1}, {-3, 2}}};
    const std::vector<QPoint> v = ColocaModelo(f, 300, columnas, filas);
    const auto leida = LeeFiguraDe(BytesFigura(v, 300, columnas, filas));
    ASSERT_TRUE(leida) << columnas;
    EXPECT_EQ(*leida, f) << columnas;
    EXPECT_EQ(ColocaModelo(*leida, 300, columnas, filas), v);
  }
  const std::vector<QPoint> lejos = ColocaModelo(Figura{{{5, 4}, {7, 4}, {7, 6}}}, 300, 16, 14);
  const std::vector<QPoint> centrado = CentraModelo(lejos, 300, 16, 14);
  EXPECT_EQ(CentraModelo(centrado, 300, 16, 14), centrado);
  double sx = 0, sy = 0;
  for (const QPoint& p : centrado) {
    sx += p.x() / 300.0;
    sy += p.y() / 300.0;
    EXPECT_EQ(p.x() % 300, 0);
  }
  EXPECT_NEAR(sx / 3, 8, 0.5);
  EXPECT_NEAR(sy / 3, 6, 0.5);
  // The shape kept.
  EXPECT_EQ(centrado[1] - centrado[0], lejos[1] - lejos[0]);
}

TEST(FigurasGeoboard, SoloSeGrabaF1oMasEnSuCarpeta) {
  QTemporaryDir dir;
  const QString programa = dir.path();
  const QByteArray bytes = "3\r\n0,0\r\n1,0\r\n0,1\r\n";
  // No figure folder: nothing written.
  EXPECT_FALSE(GrabaFigura(programa, 1, bytes));
  ASSERT_TRUE(QDir(programa).mkpath(QStringLiteral("GeoBoard")));
  EXPECT_FALSE(GrabaFigura(programa, 0, bytes));
  EXPECT_TRUE(GrabaFigura(programa, 2, bytes));
  QFile f(programa + QStringLiteral("/GeoBoard/F2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
  // A folder where the file goes: the write fails and says so.
  ASSERT_TRUE(QDir(programa).mkpath(QStringLiteral("GeoBoard/F3")));
  EXPECT_FALSE(GrabaFigura(programa, 3, bytes));
}

}  // namespace
}  // namespace zev::geoboard

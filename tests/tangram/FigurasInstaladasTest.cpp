// Every figure of the installed library is solvable: drawn on the pixel
// board, its model shows at the scan points, and the seven pieces placed at
// its solution leave no model pixel at any of them, at several piece sizes;
// every outline point is a vertex of a piece at its solution; every group
// holds 4 to 35 figures.

#include "BibliotecaTangram.h"
#include "DibujoTangram.h"
#include "FiguraTangram.h"
#include "TextosTangram.h"

#include "TableroPixel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zev::tangram {
namespace {

const ColoresTablero kColores = {QColor(0, 0, 0), QColor(255, 18, 18), QColor(255, 255, 255), QColor(128, 128, 255),
                                 QColor(0, 0, 160)};

QString Biblioteca() { return QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog/Tangram"); }

TEST(FigurasInstaladas, CadaFiguraTieneSolucion) {
  const auto cuenta = CuentaFiguras(QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog"));
  // Every group holds between 4 and 35 figures (the chooser's page).
  for (int g = 1; g <= 16; ++g) {
    EXPECT_GE(cuenta[g - 1], 4) << g;
    EXPECT_LE(cuenta[g - 1], 35) << g;
  }
  int total = 0;
  TableroPixel t;
  t.resize(1600, 1000);
  for (int g = 1; g <= 16; ++g)
    for (int n = 1; n <= cuenta[g - 1]; ++n) {
      ++total;
      QFile fichero(Biblioteca() + QStringLiteral("/T%1/F%2").arg(g).arg(n));
      ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << fichero.fileName().toStdString();
      const auto leida = LeeFicheroFigura(fichero.readAll());
      ASSERT_TRUE(leida) << g << "/" << n;
      // Every outline point a vertex of a piece placed at the solution.
      const MedidasPiezas m100 = CalculaMedidasPiezas(100, 100, 100);
      std::vector<QPoint> vertices;
      for (int k = 1; k <= kPiezas; ++k) {
        const auto v = CalculaVertices(k, leida->codigos[k], leida->centros[k], m100);
        vertices.insert(vertices.end(), v.begin(), v.end());
      }
      for (const QPoint& p : leida->puntos)
        EXPECT_NE(std::find(vertices.begin(), vertices.end(), p), vertices.end()) << g << "/" << n;
      for (const double tamano : {100.0, 91.0, 83.0, 75.0, 67.0, 58.0, 50.0, 42.0, 33.0, 25.0}) {
        FiguraTangram f;
        f.fichero = *leida;
        f.cargada = true;
        CentraFigura(f, t.Ancho(), t.Alto(), tamano, false);
        CalculaRectasModelo(f);
        const MedidasPiezas m = CalculaMedidasPiezas(tamano, 100, 100);
        t.Borra(kColores.fondo);
        DibujaModelo(t, f, kColores);
        EXPECT_TRUE(QuedaModelo(t, f, m.paso, kColores.modelo)) << g << "/" << n << " " << tamano;
        Piezas piezas{};
        const auto colores = ColoresPiezas(kColores.piezas);
        for (int k = 1; k <= kPiezas; ++k) {
          piezas[k].centro = f.solucion[k];
          piezas[k].codigo = f.fichero.codigos[k];
          piezas[k].color = colores[k];
        }
        RedibujaTablero(t, f, piezas, m, kColores, {true, false, false});
        EXPECT_FALSE(QuedaModelo(t, f, m.paso, kColores.modelo)) << g << "/" << n << " " << tamano;
      }
    }
  EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace zev::tangram

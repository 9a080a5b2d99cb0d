// The installed figure library: every group P1..P9 holds figures, each
// reads whole, has the pieces its group names, and can be rebuilt in the
// work field: each piece released where the figure puts it stays there
// (it snaps onto a snap point it shares with another), at full and at half
// piece size.

#include "ConstruccionParquetry.h"
#include "ModeloParquetry.h"
#include "PintaParquetry.h"
#include "SiluetaParquetry.h"

#include "TableroPixel.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zev::parquetry {
namespace {

QString Biblioteca() { return QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog/Parquetry"); }

bool EnGrupo(int grupo, int piezas) {
  if (grupo <= 6) return piezas == grupo + 1;
  if (grupo == 7) return piezas == 8;
  if (grupo == 8) return piezas == 9 || piezas == 10;
  return piezas > 10;
}

TEST(FigurasInstaladas, CadaFiguraSePuedeConstruir) {
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  int total = 0;
  for (int g = 1; g <= 9; ++g) {
    int n = 0;
    while (QFile::exists(Biblioteca() + QStringLiteral("/P%1/F%2").arg(g).arg(n + 1))) ++n;
    EXPECT_GE(n, 5) << "P" << g;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(testing::Message() << "P" << g << "/F" << k);
      QFile fichero(Biblioteca() + QStringLiteral("/P%1/F%2").arg(g).arg(k));
      ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
      const auto piezas = LeeFiguraParquetry(fichero.readAll());
      ASSERT_TRUE(piezas);
      EXPECT_TRUE(EnGrupo(g, static_cast<int>(piezas->size()))) << piezas->size();
      ++total;
      for (double tamano : {100.0, 50.0}) {
        Construccion c;
        c.FijaMedidas(CalculaMedidasPiezas(tamano));
        c.FijaCampo(30000, 20000);
        for (const PiezaFichero& p : *piezas) {
          ASSERT_TRUE(c.Anade(static_cast<TipoPieza>(p.tipo), p.ranura, tonos));
          c.MueveSeleccionadaA(DeUnidadesFichero(p.x, tamano), DeUnidadesFichero(p.y, tamano));
          for (int vez = 0; vez < p.giro; ++vez) c.Gira(1);
        }
        for (int i = 0; i < c.numero() && c.numero() > 1; ++i) {
          const int x = c.piezas()[i].x, y = c.piezas()[i].y;
          ASSERT_EQ(c.Pulsa(i, true, c.cx() + x, c.cy() + y), Construccion::Pulsacion::Arrastre);
          EXPECT_TRUE(c.Suelta()) << "piece " << i + 1 << " at " << tamano;
          EXPECT_NEAR(c.piezas()[i].x, x, 4);
          EXPECT_NEAR(c.piezas()[i].y, y, 4);
        }
      }
    }
  }
  EXPECT_GE(total, 45);
}

// Every installed figure has an outline within the tracer's limits on the
// play screen of 1920 x 1080 (a model picture of 890 x 1080 pixels), and
// its own pieces built in the field are judged right by the outline.
TEST(FigurasInstaladas, CadaSiluetaSeTrazaYSeReconoce) {
  const ColoresDibujo colores = {QColor(180, 180, 180), QColor(255, 222, 173), QColor(0, 0, 0)};
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  TableroPixel dibujo, campo;
  dibujo.resize(890, 1080);
  campo.resize(890, 1080);
  const auto lee = [](const TableroPixel& t) { return [&t](int x, int y) { return t.ColorEn(x, y); }; };
  int total = 0;
  for (int g = 1; g <= 9; ++g)
    for (int k = 1; QFile::exists(Biblioteca() + QStringLiteral("/P%1/F%2").arg(g).arg(k)); ++k) {
      SCOPED_TRACE(testing::Message() << "P" << g << "/F" << k);
      QFile fichero(Biblioteca() + QStringLiteral("/P%1/F%2").arg(g).arg(k));
      ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
      const auto piezas = LeeFiguraParquetry(fichero.readAll());
      ASSERT_TRUE(piezas);
      Modelo modelo = ModeloDeFichero(*piezas, 100);
      CalculaLimitesModelo(modelo, m, static_cast<int>(dibujo.Ancho() / 2), static_cast<int>(dibujo.Alto() / 2));
      PintaModelo(dibujo, modelo, m, colores, true);
      EsquinasPiezas esquinas;
      for (const PiezaModelo& p : modelo)
        esquinas.emplace_back(p.vertices.begin(), p.vertices.begin() + NumeroVertices(p.tipo));
      const auto contorno = TrazaContorno(esquinas, lee(dibujo), colores.fondo, m.lado);
      ASSERT_TRUE(contorno.has_value());
      Construccion c;
      c.FijaMedidas(m);
      c.FijaCampo(campo.Ancho(), campo.Alto());
      for (const PiezaFichero& p : *piezas) {
        ASSERT_TRUE(c.Anade(static_cast<TipoPieza>(p.tipo), p.ranura, tonos));
        c.MueveSeleccionadaA(DeUnidadesFichero(p.x, 100), DeUnidadesFichero(p.y, 100));
        for (int vez = 0; vez < p.giro; ++vez) c.Gira(1);
      }
      c.Centra();
      PintaConstruccion(campo, c, colores, true);
      EsquinasPiezas propias;
      for (const PiezaCampo& p : c.piezas())
        propias.emplace_back(p.puntos.begin(), p.puntos.begin() + NumeroVertices(p.tipo));
      EXPECT_TRUE(SondeaContorno(propias, lee(campo), colores.fondo, m.lado, *contorno).correcto)
          << contorno->size() << " outline points";
      ++total;
    }
  EXPECT_GE(total, 45);
}

}  // namespace
}  // namespace zev::parquetry

// The report's lines and pages: the columns of an attempt, values wider
// than their columns, 85, 40 and 30 attempts paged.

#include "InformeGeoboard.h"

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

TEST(InformeGeoboard, LasColumnasDeUnIntento) {
  std::vector<IntentoFigura> v(7);
  v[6] = {12, 95.4f, true, 1, QStringLiteral("PA"), QStringLiteral("1T1R")};
  v[0] = {3, 59.6f, false, 0, QString(), QStringLiteral("0")};
  const QStringList f = FilasInforme(v, QStringLiteral("Si"));
  ASSERT_EQ(f.size(), 7);
  EXPECT_EQ(f[6], " 7 12   1:35    1T1R       PA       1      Si");
  EXPECT_EQ(f[0], " 1  3   1:00      0                 0      No");
  // Wider than their columns: the columns widen, nothing is cut.
  std::vector<IntentoFigura> w(1);
  w[0] = {1234, 7200, true, 123456, QStringLiteral("PASPASPAS"), QStringLiteral("12L13T14R15O")};
  const QString l = FilasInforme(w, QStringLiteral("Si"))[0];
  for (const char* parte : {"1234", "120:00", "12L13T14R15O", "PASPASPAS", "123456", "Si"})
    EXPECT_TRUE(l.contains(QLatin1String(parte))) << parte << " in " << l.toStdString();
  const QStringList c = CabeceraInforme(QStringLiteral("Geoboard Report"), QStringLiteral("7"),
                                        QStringLiteral("2026-12-28"), QStringLiteral("cols"));
  EXPECT_EQ(c[0], QString(17, u' ') + "Geoboard Report");
  EXPECT_EQ(c[1], "ID: 7" + QString(31, u' ') + "2026-12-28");
}

TEST(InformeGeoboard, LasPaginas) {
  const struct {
    int intentos, paginas;
  } casos[] = {{85, 3}, {40, 1}, {41, 2}, {30, 1}};
  for (const auto& c : casos) {
    TextoInforme t;
    t.filas = FilasInforme(std::vector<IntentoFigura>(static_cast<size_t>(c.intentos)), QStringLiteral("Si"));
    EXPECT_EQ(t.Paginas(DescripcionInformeGeoboard().filasPagina), c.paginas) << c.intentos;
  }
  TextoInforme t;
  t.filas = FilasInforme(std::vector<IntentoFigura>(85), QStringLiteral("Si"));
  t.pagina = 3;
  const QStringList ultima = t.FilasDePagina(40);
  ASSERT_EQ(ultima.size(), 5);
  EXPECT_TRUE(ultima[0].startsWith("81"));
}

}  // namespace
}  // namespace zev::geoboard

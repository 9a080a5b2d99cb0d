// The preferences file PrefeVergencias: its bytes, its field order, a file
// without limits and damaged files.

#include "PrefeVergencias.h"

#include <gtest/gtest.h>

namespace zev::vergencias {
namespace {

const QByteArray kDefecto =
    "\"0\"\r\n"
    "\"300\",\"16\",\"0.1\",\"2.5\",\"40\",\"5\",\"1\",125,230,140\r\n"
    "30,30,30,140,26,26,0,80,80\r\n"
    "0,4,1,1,0,1,0,117,#FALSE#\r\n"
    "600,25\r\n100,2\r\n25,1\r\n25,.5\r\n90,10\r\n1,.02\r\n2,.1\r\n";

TEST(PrefeVergencias, LosValoresPorDefectoEnSusBytes) {
  EXPECT_EQ(BytesFicheroVergencias(DefectoVergencias()), kDefecto);
}

TEST(PrefeVergencias, LeidoYEscritoDaLosMismosBytes) {
  const QByteArray propio =
      "\"P-7\"\r\n\"250\",\"20\",\"0.3\",\"3\",\"50\",\"4\",\"0.5\",125,230,140\r\n"
      "10,10,10,200,0,0,0,200,0\r\n3,2,0,0,1,0,1,48.5,#TRUE#\r\n"
      "500,50\r\n50,4\r\n20,2\r\n20,1\r\n80,20\r\n.8,.05\r\n1.5,.2\r\n";
  const auto f = LeeFicheroVergencias(propio);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->id, QStringLiteral("P-7"));
  // Line 2 holds distance, size, speed, pulses, light, thickness, step.
  const std::array<const char*, 7> datos = {"250", "20", "4", "3", "50", "0.3", "0.5"};
  // Memory order differs from file order: the third value, 0.3, lands in p[5] and the sixth, 4, in
  // p[2].
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f->p[k].texto(), QString::fromLatin1(datos[k])) << k;
  EXPECT_EQ(f->p[25].numero(), 1);
  ASSERT_TRUE(f->limites);
  // Each limit pair holds the maximum first, so .8,.05 reads as 0.8 and 0.05.
  EXPECT_EQ((*f->limites)[5].maximo, 0.8);
  EXPECT_EQ((*f->limites)[5].minimo, 0.05);
  EXPECT_EQ(BytesFicheroVergencias(*f), propio);
}

TEST(PrefeVergencias, SinLimitesTomaLosDeDefecto) {
  const QByteArray corto = kDefecto.left(kDefecto.indexOf("600,25"));
  const auto f = LeeFicheroVergencias(corto);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->limites);
  // Writing fills in the default limits, so the shortened file comes back whole.
  EXPECT_EQ(BytesFicheroVergencias(*f), kDefecto);
}

TEST(PrefeVergencias, UnFicheroDanadoNoSeLee) {
  const QByteArray sinLinea4 = kDefecto.left(kDefecto.indexOf("0,4,1"));
  // Four of the seven limit pairs remain: a partial list is refused, though none at all is
  // accepted.
  const QByteArray limiteCortado = kDefecto.left(kDefecto.indexOf("90,10"));
  QByteArray colorTexto = kDefecto;
  colorTexto.replace("140,26", "\"rojo\",26");
  QByteArray modoTexto = kDefecto;
  modoTexto.replace("0,4,1,1", "0,\"x\",1,1");
  for (const QByteArray& b : {QByteArray(), sinLinea4, limiteCortado, colorTexto, modoTexto})
    EXPECT_FALSE(LeeFicheroVergencias(b)) << b.toStdString();
}

}  // namespace
}  // namespace zev::vergencias

// The preferences file in the two colour layouts and with the number of
// limit pairs the exercise gives.

#include "FicheroPrefe.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Cabeza() {
  return "\"P1\"\r\n\"14.33\",300,\"40\",\"34.5\",#FALSE#,\"1\"\r\n"
         "\"10\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n"
         "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "15,\"000\",0,\"10\",0,\"00\",0,0,0\r\n";
}

QByteArray DoceColores() {
  QByteArray b;
  for (int modo = 0; modo < 3; ++modo)
    for (int rol = 0; rol < 4; ++rol)
      b += QByteArray::number(10 * modo + rol) + ',' + QByteArray::number(100 + rol) + ",7\r\n";
  return b;
}

const QByteArray kOchoPares = "600,0\r\n100,0\r\n100,1\r\n10,1\r\n70,1\r\n300,0\r\n300,0\r\n90,10\r\n";

DisposicionPrefe PorModo() { return {DisposicionPrefe::Colores::PorModo, 8, {{90, 10}}}; }

// Twelve colour lines mode by mode and eight pairs: read and written back
// byte for byte; without the pairs the file is still whole.
TEST(FicheroPrefe, PorModoConOchoParesVuelveIgual) {
  const QByteArray entero = Cabeza() + DoceColores() + kOchoPares;
  const auto f = LeeFicheroPrefe(entero, PorModo());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->colores[1][9], 13);
  EXPECT_EQ(f->colores[2][4], 101);
  EXPECT_TRUE(f->conLimites);
  ASSERT_EQ(f->limites.size(), 8u);
  EXPECT_EQ(f->limites[7].maximo, 90);
  EXPECT_EQ(BytesFicheroPrefe(*f, PorModo()), entero);

  const auto sinPares = LeeFicheroPrefe(Cabeza() + DoceColores(), PorModo());
  ASSERT_TRUE(sinPares);
  EXPECT_FALSE(sinPares->conLimites);
  EXPECT_EQ(sinPares->colores[2][11], 7);
}

// A cut in the colours or inside the pairs gives no file at all.
TEST(FicheroPrefe, PorModoCortadoNoSeLee) {
  const QByteArray colores = DoceColores();
  for (const QByteArray& b : {Cabeza() + colores.left(colores.indexOf("20,")), Cabeza() + colores + kOchoPares.left(28)})
    EXPECT_FALSE(LeeFicheroPrefe(b, PorModo())) << b.toStdString();
}

// A limit beyond the range of a single, bare or as text, would be written
// back as infinity, which no reader takes: the file is damaged.
TEST(FicheroPrefe, UnLimiteQueNoCabeEnSimpleNoSeLee) {
  for (const QByteArray& par : {QByteArray("1E+39,0"), QByteArray("600,\"-4E+40\"")}) {
    QByteArray pares = kOchoPares;
    pares.replace("100,1\r\n10,1", par + "\r\n10,1");
    ASSERT_NE(pares, kOchoPares);
    EXPECT_FALSE(LeeFicheroPrefe(Cabeza() + DoceColores() + pares, PorModo())) << par.toStdString();
  }
  EXPECT_TRUE(LeeFicheroPrefe(Cabeza() + DoceColores() + kOchoPares, PorModo()));
}

// The tachistoscopes' order: the working distance P0 stands after P7 on
// the first line; read back it lands in its own slot again. The limit pairs
// are maximum first, and a pair cut short is no pair.
TEST(FicheroPrefe, ValoresConP0TrasP7YParesDeLimites) {
  ValoresPrefe p;
  for (int k = 0; k < kNumeroPrefe; ++k) p[k] = Valor::Numero(k);
  EscritorRegistros e;
  EscribeValoresP0TrasP7(e, p);
  const std::array<Limites, 2> limites = {{{600, 25}, {1, 0.02}}};
  EscribeLimites(e, limites);
  const QByteArray bytes = e.Bytes();
  EXPECT_TRUE(bytes.startsWith("1,2,3,4,5,6,7,0,8,9\r\n10,11,")) << bytes.constData();
  EXPECT_TRUE(bytes.endsWith(",26,27\r\n600,25\r\n1,.02\r\n")) << bytes.constData();

  LectorRegistros l(bytes);
  ValoresPrefe leidos;
  std::array<Limites, 2> pares{};
  ASSERT_TRUE(LeeValoresP0TrasP7(l, leidos));
  for (int k = 0; k < kNumeroPrefe; ++k) EXPECT_EQ(leidos[k].numero(), k) << k;
  ASSERT_TRUE(LeeLimites(l, pares));
  EXPECT_EQ(pares[1].maximo, 1);
  EXPECT_DOUBLE_EQ(pares[1].minimo, 0.02);

  LectorRegistros cortado(bytes.chopped(6));
  std::array<Limites, 2> incompletos{};
  ASSERT_TRUE(LeeValoresP0TrasP7(cortado, leidos));
  EXPECT_FALSE(LeeLimites(cortado, incompletos));
  LectorRegistros corto("1,2,3\r\n");
  EXPECT_FALSE(LeeValoresP0TrasP7(corto, leidos));
}

}  // namespace
}  // namespace zev

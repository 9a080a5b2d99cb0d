// The anaglyph tests' shared file pieces: the limit pairs in either order,
// the whole-number slots, and the two colour rows of Color0 with the
// defaults going to the test's own row only.

#include "PruebasAnaglifo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Valores(const QByteArray& ranura12) {
  return "\"a\",1,2,3,4,5,6,7,8,9\r\n1,2," + ranura12 + ",4,5,6,7,8,9\r\n0,0,0,0,0,0,0,0,0\r\n";
}

TEST(PruebasAnaglifo, LosLimitesEnSuOrdenYDeVueltaIguales) {
  const QByteArray bytes = "\"P-1\"\r\n" + Valores("3") + "600,25\r\n12,1\r\n";
  for (OrdenLimites orden : {OrdenLimites::MaximoMinimo, OrdenLimites::MinimoMaximo}) {
    const FormaPrefeAnaglifo forma{orden, {10, 11, 12}};
    std::array<Limites, 2> limites{};
    const auto f = LeePrefeAnaglifo(bytes, limites, forma);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->conLimites);
    const bool maximoPrimero = orden == OrdenLimites::MaximoMinimo;
    EXPECT_DOUBLE_EQ(limites[0].maximo, maximoPrimero ? 600 : 25);
    EXPECT_DOUBLE_EQ(limites[1].minimo, maximoPrimero ? 1 : 12);
    EXPECT_EQ(BytesPrefeAnaglifo(f->id, f->p, limites, orden), bytes);
  }
}

TEST(PruebasAnaglifo, FicherosQueNoSeLeen) {
  const FormaPrefeAnaglifo forma{OrdenLimites::MaximoMinimo, {10, 11, 12}};
  std::array<Limites, 2> limites{{{5, 4}, {3, 2}}};
  // Ending after the values: read, the limits untouched.
  const auto sinLimites = LeePrefeAnaglifo("\"P-1\"\r\n" + Valores("3"), limites, forma);
  ASSERT_TRUE(sinLimites);
  EXPECT_FALSE(sinLimites->conLimites);
  EXPECT_DOUBLE_EQ(limites[1].maximo, 3);
  // A limit no single holds, bare or as a text, was written back as 1.#INF.
  const QList<QByteArray> danados = {"\"P-1\"\r\n" + Valores("\"x\""), "\"P-1\"\r\n" + Valores("3") + "600,25\r\n12\r\n",
                                     "\"P-1\"\r\n\"a\",1,2\r\n",
                                     "\"P-1\"\r\n" + Valores("3") + "600,\"" + QByteArray(50, '8') + "6\"\r\n12,1\r\n",
                                     "\"P-1\"\r\n" + Valores("3") + "600,25\r\n-" + QByteArray(50, '4') + ",1\r\n"};
  for (const QByteArray& d : danados) {
    EXPECT_FALSE(LeePrefeAnaglifo(d, limites, forma)) << d.toStdString();
    EXPECT_DOUBLE_EQ(limites[0].maximo, 5) << d.toStdString();
  }
  // A slot not listed as whole may hold a text.
  EXPECT_TRUE(LeePrefeAnaglifo("\"P-1\"\r\n" + Valores("\"x\""), limites, FormaPrefeAnaglifo{}));
}

TEST(PruebasAnaglifo, FilasDeColor0YSusDefectos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Color0"));
  const FilaColores defecto = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int filaPrueba : {0, 1}) {
    FilaColores fila0{}, fila1{};
    fila0.fill(50);
    fila1.fill(60);
    QFile::remove(ruta);
    EXPECT_FALSE(LeeFilasColor0(ruta, {&fila0, &fila1}, filaPrueba, defecto));
    EXPECT_EQ(filaPrueba == 0 ? fila0 : fila1, defecto);
    EXPECT_EQ((filaPrueba == 0 ? fila1 : fila0)[0], filaPrueba == 0 ? 60 : 50);
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("20,20,20\r\n200,0,0\r\n0,200,0\r\n10,10,10\r\n180,82,82\r\n70,140,140\r\n");
  f.close();
  FilaColores fila0{}, fila1{};
  EXPECT_TRUE(LeeFilasColor0(ruta, {&fila0, &fila1}, 1, defecto));
  EXPECT_EQ(fila0, (FilaColores{20, 20, 20, 200, 0, 0, 0, 200, 0}));
  EXPECT_EQ(fila1, (FilaColores{10, 10, 10, 180, 82, 82, 70, 140, 140}));
}

}  // namespace
}  // namespace zev

// Prefe3D: the bytes written, the flags string in its three lengths, the
// clamps of a stored file and files that do not read.

#include "PrefeVision3D.h"

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

// Checks BytesPrefe3D and LeePrefe3D against literal bytes: writing the defaults and a changed set
// of values, reading stored lines into expected fields, and refusing incomplete input. The layout
// is an ID line followed by one line of six values: distance, mode, level, figure, size step and a
// string of flags.
TEST(Prefe3D, LosValoresPorDefectoByteAByteYDeVuelta) {
  const QByteArray esperado = "\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"000\"\r\n";
  EXPECT_EQ(BytesPrefe3D(Prefe3DDefecto()), esperado);
  const auto leido = LeePrefe3D(esperado);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->id, QStringLiteral("A0"));
  EXPECT_EQ(BytesPrefe3D(*leido), esperado);
  Prefe3D p;
  p.distancia = 57;
  p.modo = 5;
  p.nivel = 2;
  p.figura = 4;
  p.paso = -100;
  // The flags are written in the order balance, panel on the left, fit. The balance keeps its
  // default of off, which gives "011".
  p.panelIzquierda = true;
  p.ajuste = true;
  EXPECT_EQ(BytesPrefe3D(p), QByteArray("\"A0\"\r\n\"57\",\"5\",\"2\",\"4\",\"-100\",\"011\"\r\n"));
}

TEST(Prefe3D, BanderasYAcotados) {
  struct Caso {
    const char* linea2;
    int distancia, modo, nivel, figura, paso;
    bool equilibrio, izquierda, ajuste;
  };
  // A flag missing from the string counts as off, so "1" sets the balance alone and an empty
  // string sets none. The step is held to -768 through 1024 and a level of 500 drops to 99.
  // Numbers may stand without quotes, as in the last row, where mode 7 is still accepted.
  const Caso casos[] = {
      {"\"100\",\"3\",\"1\",\"1\",\"192\",\"1\"", 100, 3, 1, 1, 192, true, false, false},
      {"\"100\",\"3\",\"1\",\"1\",\"192\",\"011\"", 100, 3, 1, 1, 192, false, true, true},
      {"\"100\",\"3\",\"1\",\"1\",\"192\",\"10\"", 100, 3, 1, 1, 192, true, false, false},
      {"\"100\",\"3\",\"1\",\"1\",\"192\",\"\"", 100, 3, 1, 1, 192, false, false, false},
      {"\"100\",\"3\",\"1\",\"1\",\"2000\",\"0\"", 100, 3, 1, 1, 1024, false, false, false},
      {"\"100\",\"3\",\"1\",\"1\",\"-1000\",\"0\"", 100, 3, 1, 1, -768, false, false, false},
      // Whole numbers half to even; a mode beyond 7 or below 0 becomes 0.
      {"\"62.5\",\"9\",\"2.5\",\"3.5\",\"0\",\"0\"", 62, 0, 2, 4, 0, false, false, false},
      {"\"100\",\"-1\",\"500\",\"1\",\"0\",\"0\"", 100, 0, 99, 1, 0, false, false, false},
      {"100,7,1,1,192,\"0\"", 100, 7, 1, 1, 192, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea2);
    const auto p = LeePrefe3D(QByteArray("\"A0\"\r\n") + c.linea2 + "\r\n");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->distancia, c.distancia);
    EXPECT_EQ(p->modo, c.modo);
    EXPECT_EQ(p->nivel, c.nivel);
    EXPECT_EQ(p->figura, c.figura);
    EXPECT_EQ(p->paso, c.paso);
    EXPECT_EQ(p->equilibrio, c.equilibrio);
    EXPECT_EQ(p->panelIzquierda, c.izquierda);
    EXPECT_EQ(p->ajuste, c.ajuste);
  }
}

TEST(Prefe3D, UnFicheroQueNoSeLeeEnteroNoDaValores) {
  // In turn: no bytes, the ID line alone, five values without the flags, a word where a number
  // belongs, and a last quote left open. Each gives no result at all, not one partly filled with
  // defaults.
  for (const char* bytes : {"", "\"A0\"\r\n", "\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\"\r\n",
                            "\"A0\"\r\n\"cien\",\"3\",\"1\",\"1\",\"192\",\"0\"\r\n",
                            "\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"0\r\n"}) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(LeePrefe3D(bytes));
  }
}

}  // namespace
}  // namespace zev::vision3d

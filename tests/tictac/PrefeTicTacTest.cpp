// PrefeTicTac: the defaults written in both locales, a file read and
// written again is the same bytes, the option digits as the program takes
// them, the older presentation-time limits, and the files that do not read.

#include "PrefeTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

const QByteArray kColores =
    "0,0,192\r\n255,255,255\r\n200,200,200\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n188,0,255\r\n";
const QByteArray kLimites = "500,0\r\n100,0\r\n5,.01\r\n80,20\r\n8,0\r\n";

TEST(PrefeTicTac, LosDefectosEnAmbasNotaciones) {
  for (auto [signo, tiempo] : {std::pair{u',', "\"0,4\""}, std::pair{u'.', "\"0.4\""}}) {
    const QByteArray esperado = "\"0\"\r\n\"25\"," + QByteArray(tiempo) + ",\"50\",\"0\",\"100\"\r\n" +
                                "0,6,\"21\",\"111\",\"00\"\r\n" + kColores + kLimites;
    const PrefeTicTac p = PrefeDefecto(QChar(signo));
    EXPECT_EQ(BytesPrefeTicTac(p), esperado) << tiempo;
    const auto leido = LeePrefeTicTac(esperado);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, p);
    EXPECT_EQ(OpcionesDe(*leido), OpcionesTicTac{});
  }
}

TEST(PrefeTicTac, LeidoYEscritoEsElMismoFichero) {
  const QByteArray fichero =
      "\"P-7\"\r\n\"10\",\"1,25\",\"60\",\"4\",\"80\"\r\n2,3,\"10\",\"010\",\"21\"\r\n" + kColores +
      "400,10\r\n50,1\r\n2.5,.05\r\n70,30\r\n6,1\r\n";
  const auto p = LeePrefeTicTac(fichero);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, QStringLiteral("P-7"));
  EXPECT_EQ(p->datos[0], QStringLiteral("80"));
  EXPECT_EQ(p->datos[2], QStringLiteral("1,25"));
  EXPECT_EQ(p->limites[2], (Limites{2.5, 0.05}));
  EXPECT_EQ(BytesPrefeTicTac(*p), fichero);
  EXPECT_EQ(OpcionesDe(*p), (OpcionesTicTac{2, 3, 1, 0, 0, 1, 0, 2, 1}));
}

TEST(PrefeTicTac, LosDigitosDeOpciones) {
  struct Caso {
    const char *forma, *aps, *color;
    OpcionesTicTac o;
  };
  // A single character sets only its first option: the pointer shown,
  // help and pause kept, both eyes.
  const Caso casos[] = {{"2", "0", "1", {0, 6, 2, 1, 1, 1, 0, 1, 0}},
                        {"00", "101", "12", {0, 6, 0, 0, 1, 0, 1, 1, 2}},
                        {"1", "5", "2", {0, 6, 1, 1, 1, 1, 0, 2, 0}}};
  for (const Caso& c : casos) {
    const QByteArray f = QByteArray("\"0\"\r\n\"25\",\"0,4\",\"50\",\"0\",\"100\"\r\n0,6,\"") + c.forma + "\",\"" +
                         c.aps + "\",\"" + c.color + "\"\r\n" + kColores;
    const auto p = LeePrefeTicTac(f);
    ASSERT_TRUE(p) << c.forma;
    EXPECT_EQ(OpcionesDe(*p), c.o) << c.forma << " " << c.aps << " " << c.color;
    EXPECT_EQ(p->limites, LimitesDefecto());
  }
}

TEST(PrefeTicTac, ElModoYLaRotacion) {
  const auto linea = [](const char* tres) {
    return QByteArray("\"0\"\r\n\"25\",\"0,4\",\"50\",\"0\",\"100\"\r\n") + tres + "\r\n" + kColores + kLimites;
  };
  // A rotation above 6 is the random one; the standard mode reads as
  // stored (the form drops it without the permission).
  EXPECT_EQ(LeePrefeTicTac(linea("1,9,\"21\",\"111\",\"00\""))->giro, 6);
  EXPECT_EQ(LeePrefeTicTac(linea("2,0,\"21\",\"111\",\"00\""))->modo, 2);
  for (const char* malo : {"3,0,\"21\",\"111\",\"00\"", "-1,0,\"21\",\"111\",\"00\"", "0,-1,\"21\",\"111\",\"00\"",
                           "0,1.5,\"21\",\"111\",\"00\"", "0,6,\"31\",\"111\",\"00\"", "0,6,\"2x\",\"111\",\"00\"",
                           "0,6,\"\",\"111\",\"00\"", "0,6,\"21\",\"121\",\"00\"", "0,6,\"21\",\"1111\",\"00\"",
                           "0,6,\"21\",\"111\",\"30\"", "0,6,\"21\",\"111\",\"03\"", "0,6,\"21\",\"111\",\"0-\""})
    EXPECT_FALSE(LeePrefeTicTac(linea(malo))) << malo;
}

TEST(PrefeTicTac, LosLimitesAntiguosDelTiempoEnSegundos) {
  const QByteArray f = "\"0\"\r\n\"25\",\"0,4\",\"50\",\"0\",\"100\"\r\n0,6,\"21\",\"111\",\"00\"\r\n" + kColores +
                       "500,0\r\n100,0\r\n5000,10\r\n80,20\r\n8,1\r\n";
  const auto p = LeePrefeTicTac(f);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites[2], (Limites{5, 0.01}));
  // Other limits keep what the file says, the symbols' minimum 1 too.
  EXPECT_EQ(p->limites[4], (Limites{8, 1}));
}

TEST(PrefeTicTac, DanadosNoSeLeen) {
  const QByteArray cabeza = "\"0\"\r\n\"25\",\"0,4\",\"50\",\"0\",\"100\"\r\n0,6,\"21\",\"111\",\"00\"\r\n";
  for (const QByteArray& malo : {QByteArray(), QByteArray("\"0\"\r\n\"25\",\"0,4\"\r\n"), cabeza,
                                 cabeza + "1,2,3\r\n", cabeza + QByteArray(kColores).replace("192", "256"),
                                 cabeza + kColores + "500,0\r\n\"x\",0\r\n", cabeza + kColores + "500,0\r\n"})
    EXPECT_FALSE(LeePrefeTicTac(malo)) << malo.constData();
}

}  // namespace
}  // namespace zev::tictac

// DatosTicTac: the built-in table written and read back, a small file, and
// the files that do not read (so the program takes the built-in table).

#include "PatronesTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

TEST(PatronesTicTac, LaTablaIncorporadaEscritaYLeida) {
  const Patrones& p = PatronesIncorporados();
  ASSERT_EQ(p.tabla.size(), 22);
  EXPECT_EQ(p.estandar, 8);
  const QByteArray bytes = BytesDatosTicTac(p);
  EXPECT_TRUE(bytes.startsWith("22,8\r\n\"1234\"\r\n\"1235\"\r\n\"1258\"\r\n"));
  EXPECT_TRUE(bytes.endsWith("\"1379\"\r\n\"1249\"\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 23);
  EXPECT_EQ(LeeDatosTicTac(bytes), p);
}

TEST(PatronesTicTac, UnFicheroPequeno) {
  const auto p = LeeDatosTicTac("3,1\r\n\"9876\"\r\n\"1359\"\r\n2468\r\n");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tabla, (QStringList{QStringLiteral("9876"), QStringLiteral("1359"), QStringLiteral("2468")}));
  EXPECT_EQ(p->estandar, 1);
}

TEST(PatronesTicTac, LosQueNoSeLeen) {
  for (const char* malo : {"", "3\r\n", "3,1\r\n\"1234\"\r\n\"1235\"\r\n",  // short
                           "2,3\r\n\"1234\"\r\n\"1235\"\r\n",                 // m above n
                           "2,0\r\n\"1234\"\r\n\"1235\"\r\n",                 // no standard set
                           "0,0\r\n", "-1,1\r\n", "1.5,1\r\n\"1234\"\r\n", "5000,1\r\n\"1234\"\r\n",
                           "1,1\r\n\"123\"\r\n", "1,1\r\n\"1233\"\r\n", "1,1\r\n\"1203\"\r\n",
                           "\"x\",1\r\n\"1234\"\r\n"})
    EXPECT_FALSE(LeeDatosTicTac(QByteArray(malo))) << malo;
}

}  // namespace
}  // namespace zev::tictac

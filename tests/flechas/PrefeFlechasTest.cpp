// PrefeFlechas: a file read and written again is the same bytes, the
// options as the program takes them, an empty file with the colours of
// Color9, and the files that do not read.

#include "PrefeFlechas.h"

#include <gtest/gtest.h>

namespace zev::flechas {
namespace {

// The values run from 1 to 27 so that each one tells its place: colores[m][i] holds 9 * m + i + 1,
// hence 10 at [1][0] and 27 at [2][8]. The tests below damage a copy with replace, which changes
// every match, so "13" and "27" must each occur only once here.
const QByteArray kColores =
    "1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n13,14,15\r\n16,17,18\r\n19,20,21\r\n22,23,24\r\n25,26,27\r\n";
// The quoted "2,5" holds a comma, so splitting the line without heeding the quotes would give a
// field too many.
const QByteArray kCabeza =
    "\"P-7\"\r\n\"15\",\"2,5\",\"120\",\"6\",\"55\"\r\n\"3\",\"1\",\"2\",\"1\",\"10\",2\r\n";
// The second and third pairs differ from the default limits, so a reader that ignored these lines
// would fail the round trip. The .1 has no leading zero and must be written back that way.
const QByteArray kLimites = "1000,0\r\n50,1\r\n4.5,.1\r\n200,20\r\n20,1\r\n";

TEST(PrefeFlechas, LeidoYEscritoEsElMismoFichero) {
  const QByteArray fichero = kCabeza + kColores + kLimites;
  const auto p = LeePrefeFlechas(fichero, {});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, QStringLiteral("P-7"));
  // The fifth field of the file's second line goes to datos[0] and the first four follow it, so
  // "15" is datos[1].
  EXPECT_EQ(p->datos[0], QStringLiteral("55"));
  EXPECT_EQ(p->datos[1], QStringLiteral("15"));
  EXPECT_EQ(p->datos[2], QStringLiteral("2,5"));
  EXPECT_EQ(p->colores[1][0], 10);
  EXPECT_EQ(p->colores[2][8], 27);
  EXPECT_EQ(p->limites[2], (Limites{4.5, 0.1}));
  EXPECT_EQ(BytesPrefeFlechas(*p), fichero);
}

TEST(PrefeFlechas, LosDefectosEscritos) {
  EXPECT_EQ(BytesPrefeFlechas(PrefeDefecto()),
            QByteArray("\"0\"\r\n\"20\",\"2\",\"90\",\"10\",\"60\"\r\n\"6\",\"2\",\"0\",\"0\",\"11\",0\r\n"
                       "120,120,220\r\n40,40,40\r\n255,255,0\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
                       "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
                       "1000,0\r\n100,0\r\n5,.1\r\n200,20\r\n20,1\r\n"));
}

TEST(PrefeFlechas, SinLimitesLosDeSiempre) {
  // The limits may be left out as a whole; a block that starts and breaks off is refused in
  // DanadosNoSeLeen.
  const auto p = LeePrefeFlechas(kCabeza + kColores, {});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
}

TEST(PrefeFlechas, VacioTomaColor9) {
  const auto p = LeePrefeFlechas({}, kColores);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->colores[0][0], 1);
  EXPECT_EQ(p->colores[2][8], 27);
  EXPECT_EQ(p->datos, PrefeDefecto().datos);
  EXPECT_EQ(p->limites, LimitesDefecto());
  // Color9 missing or damaged: the built-in colours.
  for (const QByteArray& color9 : {QByteArray(), QByteArray("1,2,3\r\n4,5\r\n"), QByteArray(kColores).replace("27", "300")})
    EXPECT_EQ(LeePrefeFlechas("\r\n", color9)->colores, ColoresDefecto());
}

// A sound Color9 is passed each time, to show that it replaces an empty file only and does not
// rescue a damaged one. The cases are a short data line, missing colour rows, a colour one above
// 255, one that is no number, and a limit pair cut in half.
TEST(PrefeFlechas, DanadosNoSeLeen) {
  for (const QByteArray& malo : {QByteArray("\"0\"\r\n\"20\",\"2\"\r\n"), kCabeza + "1,2,3\r\n",
                                 kCabeza + QByteArray(kColores).replace("13", "256"),
                                 kCabeza + QByteArray(kColores).replace("13", "x"),
                                 kCabeza + kColores + "1000,0\r\n50\r\n"})
    EXPECT_FALSE(LeePrefeFlechas(malo, kColores)) << malo.constData();
}

// The fifth option packs two flags, sound first and pointer second: "10" is sound on with the
// pointer hidden, "01" the reverse.
TEST(PrefeFlechas, Opciones) {
  struct Caso {
    std::array<const char*, 5> opciones;
    AjustesFlechas a;
  };
  // Of the swap flags tried, only "0" turns it off. Even "x" gives on, although the default is
  // off, so this field does not fall back as the three numbers before it do.
  for (const Caso& c : {
           Caso{{"6", "2", "0", "0", "11"}, {6, 2, 0, false, 1, 1}},
           Caso{{"0", "0", "1", "1", "1"}, {0, 0, 1, true, 1, 1}},    // one digit: the pointer shown
           Caso{{"5", "1", "2", "-1", "10"}, {5, 1, 2, true, 1, 0}},
           Caso{{"3", "2", "0", "", "01"}, {3, 2, 0, true, 0, 1}},     // an empty swap flag is on
           Caso{{"9", "7", "5", "x", "0"}, {6, 2, 0, true, 0, 1}},     // out of range: the defaults
       }) {
    PrefeFlechas p = PrefeDefecto();
    for (int k = 0; k < 5; ++k) p.opciones[k] = QString::fromLatin1(c.opciones[k]);
    const AjustesFlechas a = AjustesDe(p);
    EXPECT_EQ(a.operacion, c.a.operacion) << c.opciones[0];
    EXPECT_EQ(a.direcciones, c.a.direcciones) << c.opciones[1];
    EXPECT_EQ(a.modoColor, c.a.modoColor) << c.opciones[2];
    EXPECT_EQ(a.cambio, c.a.cambio) << c.opciones[3];
    EXPECT_EQ(a.sonido, c.a.sonido) << c.opciones[4];
    EXPECT_EQ(a.puntero, c.a.puntero) << c.opciones[4];
  }
  // Writing uses the full form: swap on as "1", and both digits of the last option.
  EXPECT_EQ(OpcionesDe({4, 1, 2, true, 0, 1}),
            (std::array<QString, 5>{"4", "1", "2", "1", "01"}));
}

}  // namespace
}  // namespace zev::flechas

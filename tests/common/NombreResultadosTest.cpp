/*
 * Checks that a results file name comes apart into ID, date, time and suffix and goes back
 * together unchanged. Names are built from parts with Compone or read from text with Lee, and
 * Texto must return the whole name in both cases.
 */
#include "NombreResultados.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Hours and minutes are padded, so 9:05 becomes "09h05m". Reading the text back must give an equal
// object, also with an empty suffix.
TEST(NombreResultados, ComponeConDosCifrasYSeLeeIgual) {
  const struct {
    QTime hora;
    const char* sufijo;
    const char* nombre;
  } casos[] = {{QTime(9, 5), "DR1", "1234(2024-03-01)09h05mDR1"},
               {QTime(0, 0), "", "1234(2024-03-01)00h00m"},
               {QTime(17, 40), "AVi7", "1234(2024-03-01)17h40mAVi7"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto n = NombreResultados::Compone(QStringLiteral("1234"), NombreResultados::TextoFecha(QDate(2024, 3, 1)),
                                             c.hora, QString::fromLatin1(c.sufijo));
    EXPECT_EQ(n.Texto(), QString::fromLatin1(c.nombre));
    EXPECT_EQ(NombreResultados::Lee(n.Texto()), n);
    EXPECT_EQ(n.sufijo(), QString::fromLatin1(c.sufijo));
  }
}

// The parts come from fixed places after the first "(": short names and
// names in the old date order give what stands there, and every name is
// given back as written.
TEST(NombreResultados, PartesEnSusSitios) {
  const struct {
    const char* nombre;
    const char* id;
    const char* fecha;
    const char* hora;
    const char* sufijo;
    const char* clave;
    // True when the character after the ten date places is ")". In "A1(x)(2024-05-03)" that place
    // holds "-", so it is false.
    bool cerrada;
  } casos[] = {
      {"A1(2024-05-03)17h05m7", "A1", "2024-05-03", "17h05m", "7", "202405031705", true},
      {"(2024-05-03)17h05m", "", "2024-05-03", "17h05m", "", "202405031705", true},
      {"X(01-05-2024)10h30mDR", "X", "01-05-2024", "10h30m", "DR", "01-0-2241030", true},
      {"A1(x)(2024-05-03)", "A1", "x)(2024-05", "03)", "", "x)(2240503", false},
      {"B(2024-05", "B", "2024-05", "", "", "202405", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto n = NombreResultados::Lee(QString::fromLatin1(c.nombre));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->id(), QString::fromLatin1(c.id));
    EXPECT_EQ(n->fecha(), QString::fromLatin1(c.fecha));
    EXPECT_EQ(n->hora(), QString::fromLatin1(c.hora));
    EXPECT_EQ(n->sufijo(), QString::fromLatin1(c.sufijo));
    // The key joins date places 0-3, 5-6 and 8-9 with time places 0-1 and 3-4, whatever stands
    // there: "01-05-2024" and "10h30m" give "01-0", "-2", "24", "10", "30".
    EXPECT_EQ(n->Clave(), QString::fromLatin1(c.clave));
    EXPECT_EQ(n->FechaCerrada(), c.cerrada);
    EXPECT_EQ(n->Texto(), QString::fromLatin1(c.nombre));
  }
  // Without a "(" there is no name to read, and Lee returns no value.
  EXPECT_FALSE(NombreResultados::Lee(QStringLiteral("notas.txt")));
}

// Both calls return a new name and leave n as it was, so the second result still has the ID "AB".
TEST(NombreResultados, OtroIDUOtraFechaCambianSoloEsaParte) {
  const auto n = NombreResultados::Lee(QStringLiteral("AB(01-05-2024)10h30mDR"));
  ASSERT_TRUE(n);
  EXPECT_EQ(n->ConID(QStringLiteral("CD_9")).Texto(), QStringLiteral("CD_9(01-05-2024)10h30mDR"));
  EXPECT_EQ(n->ConFecha(QStringLiteral("2024-05-01")).Texto(), QStringLiteral("AB(2024-05-01)10h30mDR"));
}

}  // namespace
}  // namespace zev

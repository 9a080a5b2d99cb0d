// The patient manager's table work: the searches by ID and by name, the
// list lines and the ID change in the table.

#include "PacientesMenu.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Rows keep the order given, which the tests below rely on. Text is read as UTF-8 so that accented
// names survive.
std::vector<Paciente> Tabla(std::initializer_list<std::pair<const char*, const char*>> filas) {
  std::vector<Paciente> t;
  for (const auto& [id, nombre] : filas) t.push_back({QString::fromUtf8(id), QString::fromUtf8(nombre), 0});
  return t;
}

// Reduces result lines to their IDs, so a comparison checks which patients were found and in what
// order, whatever the layout of the line.
QStringList IDs(const QStringList& lineas) {
  QStringList ids;
  for (const QString& l : lineas) ids << IDDeLinea(l);
  return ids;
}

TEST(BuscaPorID, PrefijoConMayusculasDistintas) {
  // "a1" differs in case and "BA1" holds the text past its start, so neither is found.
  const auto t = Tabla({{"A1", "x"}, {"A10", "x"}, {"A1-B", "x"}, {"a1", "x"}, {"BA1", "x"}});
  EXPECT_EQ(IDs(BuscaPorID(t, "A1")), (QStringList{"A1", "A10", "A1-B"}));
}

struct CasoNombre {
  const char* texto;
  std::vector<QString> ids;
  const char* ultimo;
};

class BuscaNombre : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(BuscaNombre, IgualSinMayusculasOContenido) {
  const auto t = Tabla({{"M1", "MARIA"}, {"M2", "Ana Maria"}, {"M3", "María"}});
  const CasoNombre c = GetParam();
  const BusquedaNombre b = BuscaPorNombre(t, QString::fromUtf8(c.texto));
  EXPECT_EQ(IDs(b.lineas), QStringList(c.ids.begin(), c.ids.end()));
  EXPECT_EQ(b.ultimoID, QString::fromLatin1(c.ultimo));
}

// A whole name equal but for case wins alone: "maria" gives M1 and leaves out M2, which merely
// contains it. Without such a match every name containing the text is listed, as "mari" does with
// M1 and M2. The accent counts, so M3 never matches.
INSTANTIATE_TEST_SUITE_P(Menu, BuscaNombre,
                         ::testing::Values(CasoNombre{"maria", {"M1"}, "M1"}, CasoNombre{"ana mar", {"M2"}, ""},
                                           CasoNombre{"mari", {"M1", "M2"}, ""}, CasoNombre{"zz", {}, ""}));

TEST(LineaPaciente, ElIDLargoNoSeCorta) {
  // The ID is padded to 9 characters before " - ".
  EXPECT_EQ(LineaPaciente("A1", "Ana", 9), QStringLiteral("A1        - Ana"));
  // A 12-character ID overruns the width of 9 whole, and the name holds the separator too, so the
  // line must be split at the first " - ".
  const QString largo = LineaPaciente("ABCDEFGHIJKL", "Ana - Luisa", 9);
  EXPECT_EQ(IDDeLinea(largo), QStringLiteral("ABCDEFGHIJKL"));
  EXPECT_EQ(NombreDeLinea(largo), QStringLiteral("Ana - Luisa"));
  // A hyphen without spaces inside the ID is no separator.
  EXPECT_EQ(NombreDeLinea(LineaPaciente("P-1", "Eva", 10)), QStringLiteral("Eva"));
}

TEST(EsNombreValido, RechazaComillas) {
  EXPECT_TRUE(EsNombreValido(QStringLiteral("Ana “la” Ruiz")));
  EXPECT_FALSE(EsNombreValido(QStringLiteral("Ana \"la\" Ruiz")));
}

struct CasoCambio {
  const char* nombre;
  const char* viejo;
  const char* nuevo;
  // When false, the old ID's row must stay in the table.
  bool todoRenombrado;
  std::vector<QString> resultado;  // "id:name"
};

class CambiaID : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(CambiaID, EnLaTabla) {
  const CasoCambio c = GetParam();
  auto t = Tabla({{"P1", "Uno"}, {"P2", "Dos"}, {"Q", "Cu"}});
  CambiaIDEnTabla(t, QString::fromLatin1(c.viejo), QString::fromLatin1(c.nuevo), c.todoRenombrado);
  QStringList filas;
  for (const Paciente& p : t) filas << p.id + u':' + p.nombre;
  EXPECT_EQ(filas, QStringList(c.resultado.begin(), c.resultado.end())) << c.nombre;
}

// Renaming P1 to P3 keeps the row's place; merging P1 into P2 drops P1's row and keeps the name
// "Dos". With files left behind, P3 is appended with P1's name.
INSTANTIATE_TEST_SUITE_P(
    Menu, CambiaID,
    ::testing::Values(CasoCambio{"a new ID", "P1", "P3", true, {"P3:Uno", "P2:Dos", "Q:Cu"}},
                      CasoCambio{"a merge keeps the existing patient", "P1", "P2", true, {"P2:Dos", "Q:Cu"}},
                      CasoCambio{"into itself", "P2", "P2", true, {"P1:Uno", "P2:Dos", "Q:Cu"}},
                      CasoCambio{"files left behind keep their patient", "P1", "P2", false,
                                 {"P1:Uno", "P2:Dos", "Q:Cu"}},
                      CasoCambio{"files left behind, new ID added", "P1", "P3", false,
                                 {"P1:Uno", "P2:Dos", "Q:Cu", "P3:Uno"}}));

}  // namespace
}  // namespace zev

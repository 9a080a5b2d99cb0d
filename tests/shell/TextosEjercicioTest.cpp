// The built-in tables: lists laid one over the other into tables of a
// fixed length, in one language.

#include "TextosEjercicio.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using Tabla = LineaIncorporada::Tabla;

constexpr LineaIncorporada kComunes[] = {
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 5, "Uno", "One"},
    {Tabla::General, 3, "Título", "Title"},
};
constexpr LineaIncorporada kPropias[] = {
    {Tabla::Idioma, 5, "Propio", "Own"},
    {Tabla::Idioma, 6, "", ""},
    {Tabla::Idioma, 9, "Fuera", "Outside"},
    {Tabla::General, 0, "Cero", "Zero"},
};

TEST(TextosDeLineas, LasListasSeSuperponenEnSuLengua) {
  const struct {
    int lengua;
    Tabla tabla;
    int linea;
    const char* espera;
  } casos[] = {
      {0, Tabla::Idioma, 2, "Ayuda"},   {2, Tabla::Idioma, 2, "Help"},  {1, Tabla::Idioma, 2, "Help"},
      {0, Tabla::Idioma, 5, "Propio"},  {2, Tabla::Idioma, 5, "Own"},   {0, Tabla::Idioma, 6, ""},
      {0, Tabla::Idioma, 1, ""},        {0, Tabla::General, 3, "Título"}, {2, Tabla::General, 3, "Title"},
      {0, Tabla::General, 2, ""},
  };
  for (const auto& c : casos) {
    const TextosEjercicio t = TextosDeLineas({kComunes, kPropias}, 4, 8, c.lengua);
    ASSERT_EQ(t.LineasGeneral(), 4);
    ASSERT_EQ(t.LineasIdioma(), 8);
    EXPECT_EQ(t.Lengua(), c.lengua);
    const QString texto = c.tabla == Tabla::General ? t.General(c.linea) : t.Idioma(c.linea);
    EXPECT_EQ(texto, QString::fromUtf8(c.espera)) << c.lengua << ' ' << c.linea;
  }
  // A line beyond a table is left out, not added to it.
  EXPECT_EQ(TextosDeLineas({kComunes, kPropias}, 2, 4, 0).LineasIdioma(), 4);
  EXPECT_EQ(TextosDeLineas({kComunes, kPropias}, 2, 4, 0).General(3), QString());
  // In the other order the shared text wins.
  EXPECT_EQ(TextosDeLineas({kPropias, kComunes}, 4, 8, 0).Idioma(5), QStringLiteral("Uno"));
}

}  // namespace
}  // namespace zev

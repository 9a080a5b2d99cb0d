// The tangram's own texts: the groups from a Grupos table, short or whole,
// and the captions composed from the tables.

#include "TextosTangram.h"

#include <gtest/gtest.h>

namespace zev::tangram {
namespace {

TEST(TextosTangram, LosGruposSeTomanDeLasLineas80a95) {
  QStringList grupos;
  for (int k = 1; k <= 95; ++k) grupos << QStringLiteral("g%1").arg(k);
  const QStringList enteros = NombresGrupos(grupos);
  ASSERT_EQ(enteros.size(), 16);
  EXPECT_EQ(enteros.front(), "g80");
  EXPECT_EQ(enteros.back(), "g95");
  // A table one line short keeps the names it holds.
  grupos.removeLast();
  const QStringList cortos = NombresGrupos(grupos);
  EXPECT_EQ(cortos[14], "g94");
  EXPECT_TRUE(cortos[15].isEmpty());
  EXPECT_EQ(CarpetaGrupo(1), "T1");
  EXPECT_EQ(CarpetaGrupo(16), "T16");
}

TEST(TextosTangram, LosCaptionsSeComponenDeLasTablas) {
  for (int lengua : {0, 1}) {
    const TextosEjercicio t = TextosIncorporadosTangram(lengua);
    EXPECT_EQ(t.LineasIdioma(), 587);
    EXPECT_GE(t.LineasGeneral(), 307);
    EXPECT_EQ(t.General(144), "Tangram");
    const QString grupo = CaptionGrupo(t, 2, QStringLiteral("Animales"));
    const QString giro = CaptionGiro(t, 1);
    if (lengua == 0) {
      EXPECT_EQ(grupo, "Grupo 2: Animales");
      EXPECT_EQ(CaptionFigura(t, 7), "Figura 7");
      EXPECT_EQ(giro, "Giro de figuras:  Centro ");
      EXPECT_EQ(CaptionGiro(t, 0), "Giro de figuras:  Esquinas ");
      EXPECT_EQ(t.Idioma(554), "Tamaño de piezas");
    } else {
      EXPECT_EQ(grupo, "Group 2: Animales");
      EXPECT_EQ(giro, "Figures rotation:  Center ");
      EXPECT_EQ(t.Idioma(554), "Size of pieces");
    }
  }
  EXPECT_EQ(TipLineas(0, 1), " Lineas ");
  EXPECT_EQ(TipLineas(1, 0), " No lines ");
}

}  // namespace
}  // namespace zev::tangram

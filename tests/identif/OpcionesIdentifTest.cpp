// The target chooser wraps round in each type, and the type colours and
// the shape "none" exclude each other, also through the toolbar toggles.

#include "OpcionesIdentif.h"

#include <gtest/gtest.h>

namespace zev::identif {
namespace {

// Each row is one call of PasaBlanco, which gets a target, its type and a direction and must
// return the neighbouring target.
TEST(OpcionesIdentif, BlancoSiguienteYAnterior) {
  struct Caso {
    TipoEstimulo tipo;
    Sentido sentido;
    Blanco desde;
    Blanco hasta;
  };
  // Each helper sets one field and leaves the rest at their defaults, so start and expected target
  // differ only in the field their type uses.
  const auto digito = [](const char* d) { Blanco b; b.digito = QString::fromLatin1(d); return b; };
  const auto letra = [](const char* l) { Blanco b; b.letra = QString::fromLatin1(l); return b; };
  const auto simbolo = [](int s) { Blanco b; b.simbolo = s; return b; };
  const auto color = [](int c) { Blanco b; b.color = c; return b; };
  // W is no stop in the letter cycle: V steps to X, and a start at W goes to A forwards or Z
  // backwards, as if from outside the list. Unknown or empty digits also land on a valid one.
  const Caso casos[] = {
      {TipoEstimulo::Numeros, Sentido::Siguiente, digito("0"), digito("1")},
      {TipoEstimulo::Numeros, Sentido::Anterior, digito("1"), digito("0")},
      {TipoEstimulo::Numeros, Sentido::Siguiente, digito("x"), digito("1")},
      {TipoEstimulo::Numeros, Sentido::Anterior, digito(""), digito("0")},
      {TipoEstimulo::Letras, Sentido::Siguiente, letra("Y"), letra("Z")},
      {TipoEstimulo::Letras, Sentido::Siguiente, letra("Z"), letra("A")},
      {TipoEstimulo::Letras, Sentido::Siguiente, letra("V"), letra("X")},
      {TipoEstimulo::Letras, Sentido::Siguiente, letra("W"), letra("A")},
      {TipoEstimulo::Letras, Sentido::Anterior, letra("A"), letra("Z")},
      {TipoEstimulo::Letras, Sentido::Anterior, letra("W"), letra("Z")},
      {TipoEstimulo::Simbolos, Sentido::Anterior, simbolo(1), simbolo(24)},
      {TipoEstimulo::Simbolos, Sentido::Siguiente, simbolo(24), simbolo(1)},
      {TipoEstimulo::Colores, Sentido::Siguiente, color(11), color(0)},
      {TipoEstimulo::Colores, Sentido::Anterior, color(0), color(11)},
  };
  for (const Caso& c : casos) EXPECT_EQ(PasaBlanco(c.desde, c.tipo, c.sentido), c.hasta) << static_cast<int>(c.tipo);
  // Symbol numbers run from 1 to 24 and index this table directly, so it needs at least 25
  // entries.
  EXPECT_EQ(CodigosSimbolos()[24], 93);
}

TEST(OpcionesIdentif, ColoresYSinFormaSeExcluyen) {
  const Opciones sinForma{TipoEstimulo::Numeros, FormaFigura::Ninguna};
  // The second argument names the option just changed, which is kept while the other gives way:
  // here the shape becomes a circle, below the type becomes numbers.
  EXPECT_EQ(ExcluyeOpciones({TipoEstimulo::Colores, FormaFigura::Ninguna}, Cambiado::Tipo),
            (Opciones{TipoEstimulo::Colores, FormaFigura::Circulo}));
  EXPECT_EQ(ExcluyeOpciones({TipoEstimulo::Colores, FormaFigura::Ninguna}, Cambiado::Forma),
            (Opciones{TipoEstimulo::Numeros, FormaFigura::Ninguna}));
  EXPECT_FALSE(TipoColoresPermitido(sinForma));
  EXPECT_FALSE(FormaNingunaPermitida({TipoEstimulo::Colores, FormaFigura::Cuadrado}));
  // From numbers with no shape: letters, symbols, then numbers again.
  Opciones o = sinForma;
  std::vector<TipoEstimulo> vistos;
  // Each result feeds the next step; the shape stays "none" throughout, so colours are skipped.
  for (int k = 0; k < 3; ++k) vistos.push_back((o = SiguienteTipo(o)).tipo);
  EXPECT_EQ(vistos, (std::vector{TipoEstimulo::Letras, TipoEstimulo::Simbolos, TipoEstimulo::Numeros}));
  // With colours the shapes step circle, square, rounded, and back to the circle.
  Opciones c{TipoEstimulo::Colores, FormaFigura::Redondeado};
  EXPECT_EQ(SiguienteForma(c).forma, FormaFigura::Circulo);
  // From the same rounded shape, letters do reach "none", so the skip depends on the type.
  EXPECT_EQ(SiguienteForma({TipoEstimulo::Letras, FormaFigura::Redondeado}).forma, FormaFigura::Ninguna);
}

}  // namespace
}  // namespace zev::identif

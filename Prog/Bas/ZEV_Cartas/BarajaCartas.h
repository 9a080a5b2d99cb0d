#pragma once

// The 81 cards of the logic cards game and the conditions a play names.
// Each card has four attributes with values 1 to 3: number of figures,
// colour, fill (dense, light, empty) and shape (bar, oval, diamond). A
// condition names one attribute (level 0) or two (levels 1 to 3); three
// cards make a trio when they are equal in the named attributes.

#include <QString>

#include <array>

namespace zev::cartas {

inline constexpr int kCartas = 81;

enum Atributo { Numero = 1, Color = 2, Relleno = 3, Forma = 4 };

// The value 1..3 of attribute a (1..4) of card k (1..81): number outermost,
// shape innermost, as the deck is laid out.
int ValorAtributo(int carta, int atributo);

// The attribute names of the captions; name 0 is the empty text.
using NombresAtributos = std::array<QString, 5>;

struct Condicion {
  int a = 0;
  int b = 0;  // 0 at level 0
  QString caption;
  QString codigo;  // "13", or "20" for colour alone
  bool operator==(const Condicion&) const = default;
};

// The condition of attributes a and b at the level: its caption (name(a),
// or name(a) + " + " + name(b) from level 1) and its code.
Condicion HazCondicion(int a, int b, int nivel, const NombresAtributos& nombres);
// a and b from a code of two digits; 0 for a digit that is none.
std::pair<int, int> AtributosDeCodigo(const QString& codigo);

// The six pair codes in list order: "12", "13", "14", "23", "24", "34".
const std::array<QString, 6>& ListaCondiciones();

// Three cards are a trio when they have the same value of attribute a, and
// from level 1 the same value of attribute b too. The other attributes do
// not matter.
bool CompruebaTrio(int carta1, int carta2, int carta3, int nivel, int a, int b);

}  // namespace zev::cartas

/*
 * Derives a card's four attributes from its number, and builds and checks the matching conditions
 * of one or two attributes.
 */
#include "BarajaCartas.h"

namespace zev::cartas {

int ValorAtributo(int carta, int atributo) {
  // The attributes are the base-3 digits of carta - 1, each plus 1, for cards 1 to 81. Card 47
  // gives k = 46: Numero 2, Color 3, Relleno 1, Forma 2.
  const int k = carta - 1;
  switch (atributo) {
    case Numero: return k / 27 + 1;
    case Color: return (k / 9) % 3 + 1;
    case Relleno: return (k / 3) % 3 + 1;
    case Forma: return k % 3 + 1;
    default: return 0;
  }
}

Condicion HazCondicion(int a, int b, int nivel, const NombresAtributos& nombres) {
  auto nombre = [&](int i) { return i >= 0 && i <= 4 ? nombres[i] : QString(); };
  Condicion c;
  c.a = a;
  c.b = b;
  c.caption = nivel == 0 ? nombre(a) : nombre(a) + QStringLiteral(" + ") + nombre(b);
  c.codigo = QString::number(a) + QString::number(b);
  return c;
}

std::pair<int, int> AtributosDeCodigo(const QString& codigo) {
  auto digito = [&](int i) {
    return i < codigo.size() && codigo.at(i).isDigit() ? codigo.at(i).digitValue() : 0;
  };
  return {digito(0), digito(1)};
}

const std::array<QString, 6>& ListaCondiciones() {
  static const std::array<QString, 6> lista = [] {
    std::array<QString, 6> l;
    int n = 0;
    // Gives 12, 13, 14, 23, 24 and 34, exactly filling the six places.
    for (int i = 1; i <= 4; ++i)
      for (int j = 2; j <= 4; ++j)
        if (i < j) l[n++] = QString::number(i) + QString::number(j);
    return l;
  }();
  return lista;
}

bool CompruebaTrio(int carta1, int carta2, int carta3, int nivel, int a, int b) {
  auto iguales = [&](int atributo) {
    const int v = ValorAtributo(carta1, atributo);
    // An unknown attribute yields 0 for each card, which must not count as a match.
    return v != 0 && v == ValorAtributo(carta2, atributo) && v == ValorAtributo(carta3, atributo);
  };
  if (!iguales(a)) return false;
  return nivel == 0 || iguales(b);
}

}  // namespace zev::cartas

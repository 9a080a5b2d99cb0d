/*
 * Keeps one mark per figure in a flat vector and converts between group and figure and the flat
 * number by way of the sixteen counts. FijaCuentas has to come first: until then total() is 0 and
 * Fija changes nothing. Flat numbers start at 1, vector positions at 0.
 */
#include "MarcasFiguras.h"

#include <algorithm>

namespace zev::tangram {

void MarcasFiguras::FijaCuentas(const std::array<int, 16>& cuenta) {
  m_cuenta = cuenta;
  int n = 0;
  for (int& c : m_cuenta) {
    // A negative count becomes 0, so the offsets and the vector's size agree.
    c = std::max(0, c);
    n += c;
  }
  m_marcas.assign(n, 0);
  seleccion = false;
}

int MarcasFiguras::Desplazamiento(int g) const {
  int d = 0;
  for (int k = 1; k < g && k <= 16; ++k) d += m_cuenta[k - 1];
  return d;
}

int MarcasFiguras::Indice(int g, int f) const {
  if (g < 1 || g > 16 || f < 1 || f > m_cuenta[g - 1]) return 0;
  return Desplazamiento(g) + f;
}

std::pair<int, int> MarcasFiguras::FiguraDe(int i) const {
  if (i < 1 || i > total()) return {0, 0};
  for (int g = 1; g <= 16; ++g) {
    // With counts 3 and 5, number 7 passes group 1, leaving 4: group 2, figure 4.
    if (i <= m_cuenta[g - 1]) return {g, i};
    i -= m_cuenta[g - 1];
  }
  return {0, 0};
}

void MarcasFiguras::Fija(int i, bool marca) {
  if (i >= 1 && i <= total()) m_marcas[i - 1] = marca ? 1 : 0;
}

bool MarcasFiguras::Invierte(int i) {
  Fija(i, !Marcada(i));
  return Marcada(i);
}

void MarcasFiguras::Borra() { std::fill(m_marcas.begin(), m_marcas.end(), 0); }

bool MarcasFiguras::Alguna() const { return std::find(m_marcas.begin(), m_marcas.end(), 1) != m_marcas.end(); }

std::optional<int> MarcasFiguras::Primera() const {
  const auto it = std::find(m_marcas.begin(), m_marcas.end(), 1);
  if (it == m_marcas.end()) return std::nullopt;
  return static_cast<int>(it - m_marcas.begin()) + 1;
}

}  // namespace zev::tangram

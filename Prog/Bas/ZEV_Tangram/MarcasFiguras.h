#pragma once

// The figure marks the chooser, the figure-times panel and the working
// period share: the figures of all groups numbered 1, 2, ... in library
// order (group 1's figures, then group 2's, and so on), one mark each, and
// the selection mode that plays only the marked figures.

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zev::tangram {

class MarcasFiguras {
 public:
  // The flat numbering for these figure counts; every mark cleared.
  void FijaCuentas(const std::array<int, 16>& cuenta);

  int total() const { return static_cast<int>(m_marcas.size()); }
  // The flat number of figure 1 of group g less one (0 for group 1).
  int Desplazamiento(int g) const;
  // The flat number of figure f of group g; 0 for one the library lacks.
  int Indice(int g, int f) const;
  // The group and figure of flat number i (1..total).
  std::pair<int, int> FiguraDe(int i) const;

  bool Marcada(int i) const { return i >= 1 && i <= total() && m_marcas[i - 1]; }
  void Fija(int i, bool marca);
  // Inverts the mark and tells the new one.
  bool Invierte(int i);
  void Borra();
  bool Alguna() const;
  // The first marked figure in flat order.
  std::optional<int> Primera() const;

  bool seleccion = false;

 private:
  std::array<int, 16> m_cuenta{};
  std::vector<char> m_marcas;
};

}  // namespace zev::tangram

#include "MarcosFondo.h"

namespace zev {

std::vector<QRectF> MarcosFondito(int indice) {
  switch (indice) {
    case 1:
      // The main menu: the column of commands, and the date box beside the
      // help in the upper right corner.
      return {{0.27, 0.18, 0.46, 0.79}, {0.84, 0.115, 0.155, 0.09}};
    case 2:
      return {{0.22, 0.16, 0.56, 0.72}};
    case 3:
      // The right panel holds the patients' list, which keeps its design
      // width from the right edge and reaches 19/20 of the height, and the
      // doctors' list.
      // The left panel holds the commands and the editor and ends above the
      // back arrow.
      return {{0.05, 0.16, 0.42, 0.70}, {0.50, 0.16, 0.499, 0.80}};
    case 4:
      // One wide panel: the change list.
      return {{0.035, 0.135, 0.93, 0.745}};
    case 5:
      return {{0.32, 0.26, 0.36, 0.48}};
    default:
      return {};
  }
}

QRectF MarcoPaginaPrincipal() { return {0.25, 0.50, 0.50, 0.39}; }

std::vector<QRectF> BotonesPaginaPrincipal() {
  // The page's unit A is a twelfth of the height; across, the same unit on
  // a 16:9 screen is 9 / 16 / 12 of the width.
  constexpr double a = 1.0 / 12;
  constexpr double aAncho = 9.0 / 16 / 12;
  std::vector<QRectF> botones;
  for (int i = 0; i < 3; ++i) botones.push_back({2.0 / 7, (6.52 + 1.32 * i) * a, 3.0 / 7, a});
  botones.push_back({1 - 4.3 * aAncho, 10.4 * a, 3.4 * aAncho, 0.9 * a});
  botones.push_back({1 - 3.5 * aAncho, 0.6 * a, 1.63 * aAncho, 1.2 * a});
  botones.push_back({1 - 4.15 * aAncho, 1.85 * a, 2.8 * aAncho, a});
  return botones;
}

// The mark is 232 x 64 pixels of the 1920 x 1080 picture, 26 pixels above
// its bottom edge.
QRectF MarcaFondo() { return {1658.0 / 1920, 990.0 / 1080, 232.0 / 1920, 64.0 / 1080}; }
QRectF MarcaFondoMenu() { return {844.0 / 1920, 990.0 / 1080, 232.0 / 1920, 64.0 / 1080}; }

std::array<QRectF, 2> FlechasPaginasMenu() {
  return {QRectF{55.0 / 1920, 958.0 / 1080, 370.0 / 1920, 66.0 / 1080},
          QRectF{1495.0 / 1920, 958.0 / 1080, 370.0 / 1920, 66.0 / 1080}};
}

std::array<QRectF, 2> TroncosFlechasPaginasMenu() {
  std::array<QRectF, 2> troncos = FlechasPaginasMenu();
  for (int j = 0; j < 2; ++j) {
    QRectF& t = troncos[j];
    // The head's length is measured in the 1920 x 1080 picture's pixels.
    const double punta = kPuntaFlecha * t.height() * 1080.0 / 1920.0;
    if (j == 0) t.setLeft(t.left() + punta);
    else t.setRight(t.right() - punta);
    const double margen = kMargenTroncoFlecha * t.height();
    t.adjust(0, margen, 0, -margen);
  }
  return troncos;
}

bool MarcaLibre(int indice) {
  for (const QRectF& f : MarcosFondito(indice))
    if (f.intersects(MarcaFondo())) return false;
  return true;
}

}  // namespace zev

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
      return {{0.05, 0.16, 0.42, 0.74}, {0.53, 0.16, 0.42, 0.74}};
    case 5:
      return {{0.32, 0.26, 0.36, 0.48}};
    default:
      return {};
  }
}

}  // namespace zev

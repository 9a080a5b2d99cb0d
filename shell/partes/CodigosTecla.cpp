#include "CodigosTecla.h"

#include <Qt>

namespace zev {

int CodigoTecla(int teclaQt, bool tecladoNumerico) {
  if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) return 65 + (teclaQt - Qt::Key_A);
  if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9) return (tecladoNumerico ? 96 : 48) + (teclaQt - Qt::Key_0);
  if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12) return 112 + (teclaQt - Qt::Key_F1);
  switch (teclaQt) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: return 0;
  }
}

}  // namespace zev

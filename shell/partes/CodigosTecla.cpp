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
    // The navigation keys, which the numeric keypad sends with Num Lock off
    // (its 5 as Clear).
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Clear: return 12;
    // The keypad's operators, and the main row's plus (with its "=") and minus.
    case Qt::Key_Asterisk: return tecladoNumerico ? 106 : 0;
    case Qt::Key_Slash: return tecladoNumerico ? 111 : 0;
    case Qt::Key_Plus: return tecladoNumerico ? 107 : 187;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Minus: return tecladoNumerico ? 109 : 189;
    default: return 0;
  }
}

}  // namespace zev

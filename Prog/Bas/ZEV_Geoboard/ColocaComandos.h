#pragma once

// Where the command panel of play, the editor panel, the help panel, the
// verdict picture and the figure label stand for the panel side: against
// the right edge of the form with the help panel at the left, or the other
// way round. All in twips.

namespace zev::geoboard {

struct EntradaComandos {
  double anchoForm = 0;
  double anchoComandos = 0;   // the command panel, the editor's as wide
  double arribaComandos = 0;
  double arribaRespuesta = 0;  // the answer box's top inside the panel
  double anchoAyuda = 0;       // the help panel
  double anchoVeredicto = 0;   // the verdict picture OK
  double anchoEtiqueta = 0;    // the figure label
};

struct LugarComandos {
  double comandos = 0;   // the command and editor panels' left
  double ayuda = 0;      // the help panel's left
  double veredicto = 0;  // the verdict picture's left
  double arribaVeredicto = 0;
  double etiqueta = 0;   // the figure label's left
  int lado = 0;          // the side index of new bands: 1 right, 0 left
};

LugarComandos ColocaComandos(const EntradaComandos& e, bool derecha);

}  // namespace zev::geoboard

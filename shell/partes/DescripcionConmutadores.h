#pragma once

// The side column of toggles: the shell's toggles it shows, the
// exercise's own option toggles, their pictures and the column's place.

#include "BotonesEjercicio.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace zev {

// One value of an option toggle: its picture (a file of the program's
// Graficos folder; when it cannot be read, the picture the program draws,
// or without one its short caption drawn) and the Idioma line of its tip.
// imagenIngles, when given, is the picture for the language index 1, whose
// captions differ (a "B" for bold where the other languages show an "N").
struct ValorOpcion {
  QString imagen;
  QString texto;
  int lineaTip = 0;
  QString imagenIngles{};
  // The picture the exercise draws in code, shown where no file of its own
  // is read (in place of the caption).
  std::function<QPixmap()> dibujo{};
  // The same for the language index 1, where its lettering differs; empty:
  // the other languages' picture.
  std::function<QPixmap()> dibujoIngles{};
  // The drawings show nothing the start-up sets (the same picture whatever
  // the settings): they are drawn while the start-up timer waits, before
  // the first screen, instead of when the toggles are filled.
  bool dibujoFijo = false;
  // The tip of this value wraps its words over lines no wider than its
  // frame (or its widest word); false: one line.
  bool tipPartido = false;
};

// A value from the literals of an exercise's description: the picture's file
// name, its caption (UTF-8 source text) and the Idioma line of its tip.
inline ValorOpcion ValorDe(const char* imagen, const char* texto, int lineaTip) {
  return {QString::fromLatin1(imagen), QString::fromUtf8(texto), lineaTip};
}

// A picture of one value of a shell toggle drawn by the exercise, files of
// the program's Graficos folder as for an option toggle.
struct ImagenConmutador {
  QString imagen;
  QString imagenIngles{};
  // Drawn in code, where no file is read.
  std::function<QPixmap()> dibujo{};
};

// A toggle of the exercise's own in the side column: a click steps to its
// next value, after the last back to the first.
struct OpcionConmutador {
  QString nombre;  // the button's object name
  std::vector<ValorOpcion> valores;
  // The button this much further in from each side of its frame than the
  // others (a smaller button, centred in the same frame), in twips.
  double sangriaTw = 0;
};

// One place of the side column: a shell toggle, or the exercise's option
// toggle of that index.
using PuestoColumna = std::variant<Conmutador, int>;

// The installed pictures of the help toggle (Conmutador::Ayuda), off and
// on, for the programs that show ImgHelp0 and ImgHelp1 in place of the
// shell's drawing.
inline std::vector<ImagenConmutador> ImagenesAyuda() {
  return {{QStringLiteral("ImgHelp0.png")}, {QStringLiteral("ImgHelp1.png")}};
}

// The side column of toggles: which of the shell's toggles show, in this
// order from the top, and the exercise's own option toggles under them, or
// after the first `opcionesTras` shell toggles when that is 0 or more.
struct DescripcionConmutadores {
  std::vector<Conmutador> visibles{Conmutador::Pausa,   Conmutador::Sonido,  Conmutador::Capital,
                                   Conmutador::Negrita, Conmutador::Italica, Conmutador::Dislexia};
  std::vector<OpcionConmutador> opciones;
  int opcionesTras = -1;
  // The whole column from the top, where a program places shell toggles
  // among its own options in an order of its own; given, it stands in for
  // `visibles` and `opcionesTras` (the shell toggles it names are the ones
  // shown), and an option it leaves out goes last.
  std::vector<PuestoColumna> orden;
  // The exercise's own pictures of shell toggles, one per value; a toggle
  // not named here, or a file that cannot be read, shows the shell's.
  std::map<Conmutador, std::vector<ImagenConmutador>> imagenesConmutadores;
  // The column's left edge and the top of its first frame, in twips; below
  // 0: the shell's, half and three units of the data panel.
  double izquierdaTw = -1;
  double arribaTw = -1;
  // The left edge from the side of a toolbar cell, in twips, where the
  // column stands at a fraction of the cell; empty: izquierdaTw.
  std::function<double(int ladoCelda)> izquierdaDeCelda;
  // The top of the first frame from the header's height, in twips; empty:
  // arribaTw.
  std::function<double(int altoCabeza)> arribaDeCabeza;
  // Each tip hangs centred under its frame; false: it stands beside it.
  bool tipsBajoMarco = false;
  // With the tips under the frames: every option tip starts at one left
  // edge, the one the tip of this option takes centred under its frame
  // when the column is laid out, so that the tips stand in a line down the
  // column whatever their lengths; below 0: each centred on its own width.
  int tipsAlBordeDe = -1;
};

}  // namespace zev

#pragma once

// The colour modes' settings: the modes, their names, the roles of a
// mode, how the panel answers a click and its size.

#include <QString>

#include <array>
#include <vector>

namespace zev {

// One colour role of the colour modes: where its R, G, B stand in a mode's
// row of the colour table, and its caption (an Idioma line, or a line of
// the message table when mensajeCaption is not -1). A role at column -1 is
// one whose colour the exercise keeps itself (ModosColor::FijaColorPropio).
struct RolColor {
  int columna = 0;
  int lineaCaption = 0;
  int mensajeCaption = -1;
  // The modes the role's band shows in; empty: every mode.
  std::vector<int> modos{};
  // Written after the caption's text.
  QString sufijo{};
};

// The role rows of the colour panel where a program lays them out
// otherwise than the shell's, in twips of the panel: each role's band from
// `izquierdaBanda`, `anchoBanda` wide and a whole band high, its swatch a
// square of `ladoMuestra` at `izquierdaMuestra` on the band's top, its
// caption from `izquierdaCaption`, centred in the band's height; the title
// band a whole band high; the title and the captions at `puntos` (0: the
// controls' base font). A band left below 0 keeps the shell's rows.
struct FilasColor {
  double izquierdaBanda = -1;
  double anchoBanda = 0;
  double izquierdaMuestra = 0;
  double ladoMuestra = 0;
  double izquierdaCaption = 0;
  double puntos = 0;
};

// The colour modes an exercise shows: the modes a click on the panel's
// title steps through, in order; the Idioma lines of the names of modes 0,
// 1 and 2; the roles of a mode, top down. The roles at the columns of each
// pair of `cambioColumnas` (by default 3 and 6, the text and the highlight)
// change places, colours and captions, when the swap flag is off.
struct DescripcionModosColor {
  std::vector<int> modos{0, 1, 2};
  // What a press on the panel's title band outside the mode's name does:
  // step to the next mode as the name does, or exchange the normal and the
  // anaglyph colours (modes 0 and 1), leaving phototherapy as it is.
  enum class Titulo { SiguienteModo, CambiaNormalAnaglifo };
  Titulo titulo = Titulo::SiguienteModo;
  // CambiaNormalAnaglifo in phototherapy: the mode the title band gives
  // (2: it stays).
  int tituloEnFototerapia = 2;
  std::array<int, 3> lineasModo{165, 60, 166};
  std::vector<RolColor> roles{{0, 171}, {3, 0, 14}, {6, 0, 15}, {9, 233}};
  // The role permutation of the swap flag: the pairs of columns that
  // exchange their colours.
  std::vector<std::array<int, 2>> cambioColumnas{{3, 6}};
  // A swapped role shows the caption of the role whose colour it took;
  // false: every role keeps its own caption.
  bool captionSigueColor = true;
  // The swap flag exchanges the captions of the text and highlight roles
  // only; each role keeps its colour.
  bool cambioSoloCaptions = false;
  // A colour picked for a role goes to the columns its swatch shows, the
  // swap applied, so the swatch clicked is the one that changes; false: to
  // the role's own columns whatever the swap.
  bool asignaSigueColor = false;
  // A change of mode forgets a colour picked in a palette and hides both
  // palettes' markers.
  bool modoOlvidaEleccion = false;
  // A click on a role's caption with a picked colour gives it the colour
  // and then shows the palette of the mode as well.
  bool asignaYMuestraPaleta = false;
  // A change of mode, and a click on a role's caption with no colour
  // picked, show the palette of the mode when it is hidden and hide it when
  // it shows (the other palette hidden); false: they show it.
  bool alternaPaleta = false;
  // The panel's width and the height of each band (the title's and each
  // role's), in twips.
  double anchoTwips = 3330;
  double altoBandaTwips = 610;
  FilasColor filas;
  // The panel's height in each mode, in twips; 0: one band for the title
  // and one for each role.
  std::array<double, 3> altoPorModoTwips{};
  // A palette file that is missing or damaged gives an empty palette
  // instead of the default one.
  bool paletasVaciasSinFichero = false;
  // The phototherapy mode: the one whose palette is the syntonic one (the
  // other modes show the normal palette).
  int modoSyntonic = 2;
  // A colour picked in a palette goes to the role in that palette's own
  // mode (the normal palette's to mode 0, the syntonic palette's to the
  // phototherapy mode), both when one is picked in each; false: to the
  // mode on show, the normal colour last.
  bool eleccionEnSuModo = false;
};

}  // namespace zev

#pragma once

// The panels drawn on the background pictures Fondito<k>,
// as fractions of the picture's width and height. The pictures are
// stretched over the whole screen, so a panel covers the same fractions of
// every screen; the screens place their controls inside them.

#include <QRectF>

#include <array>
#include <vector>

namespace zev {

std::vector<QRectF> MarcosFondito(int indice);

// The panel of the family menu's main page picture, behind its three large
// commands, clear of the logo, the ID and doctor captions, the date box and
// the programs button.
QRectF MarcoPaginaPrincipal();

// The buttons drawn on the family menu's main page picture, in the order of
// the click zones over them: the three large commands, "Programas", the
// help and the date box. Each is the zone's place on a 16:9 screen.
std::vector<QRectF> BotonesPaginaPrincipal();

// The corner mark of the pictures (the eye and "ZEV"): at the lower right of
// the administrator's pictures, and in the middle of the bottom edge of the
// menu's pages, where no zone lies (the lower right holds the programs
// button and the right arrow).
QRectF MarcaFondo();

// The title band across the top of the administrator's pictures, down to
// its drawn line, as a fraction of the picture's height.
inline constexpr double kBandaTitulo = 0.11;
QRectF MarcaFondoMenu();
// The two arrows drawn at the foot of the family menu's program pages, back
// on the left and forward or exit on the right, as their pictures show
// them; each arrow's caption stands on it.
std::array<QRectF, 2> FlechasPaginasMenu();
// The shaft of each of those arrows, where its caption stands: the middle
// band of the arrow's height (kMargenTroncoFlecha of it above and below),
// from the tail to the head.
inline constexpr double kMargenTroncoFlecha = 0.2;
inline constexpr double kPuntaFlecha = 0.9;  // the head's length, in arrow heights
std::array<QRectF, 2> TroncosFlechasPaginasMenu();
// Whether background k shows the corner mark: no panel of it covers the
// mark's place. The mark is its own picture (Marca.png), laid over the
// stretched background at its own aspect ratio.
bool MarcaLibre(int indice);

}  // namespace zev

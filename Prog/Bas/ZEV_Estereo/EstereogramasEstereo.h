#pragma once

// The stimulus pictures of the stereo acuity test, drawn by the data
// generator: red/cyan random-dot stereograms in which one of the four
// figures stands out by a whole number of picture pixels of disparity, the
// calibration preview with four areas of 30, 20, 10 and 5 pixels, and the
// picture keypad in the keypad's eight colours. The red channel is the
// left eye's picture, green and blue the right eye's; a dot is dark in its
// channel. Each eye's picture alone is the same random field throughout,
// so it shows no shape; the figure's dots are displaced to the right in
// the left eye's picture and the strip they uncover gets fresh dots.
// Every picture comes from a fixed seed, so each build writes the same
// bytes.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

namespace zev::estereo {

inline constexpr int kLadoEstimulo = 400;
inline constexpr int kLadoMuestra = 480;
// The picture keypad: four cells of kCeldaTeclado in a 2 x 2 grid with a
// border of kBordeTeclado around and between them.
inline constexpr int kCeldaTeclado = 112;
inline constexpr int kBordeTeclado = 8;
inline constexpr int kLadoTeclado = 2 * kCeldaTeclado + 3 * kBordeTeclado;

// Whether picture pixel (x, y) of a square picture of side `lado` lies in
// figure 1..4 (square, circle, triangle, X) centred on (cx, cy) within a
// box of side `caja`.
bool EnFigura(int figura, double x, double y, double cx, double cy, double caja);

// A figure of a stimulus picture by its centre pixel.
bool EnFiguraEstimulo(int figura, int x, int y);

// A stereogram whose pixels inside `mascara` carry `desplazamiento` pixels
// of crossed disparity.
QImage DibujaEstereograma(int ancho, int alto, const std::function<bool(int, int)>& mascara, int desplazamiento,
                          uint32_t semilla);

QImage DibujaEstimulo(int nivel, int figura);

// The preview's areas: top left 30, top right 5, bottom left 20, bottom
// right 10 pixels, each a square of its quadrant.
struct AreaMuestra {
  QRect rect;
  int desplazamiento;
};
const std::vector<AreaMuestra>& AreasMuestra();
QImage DibujaMuestraEstereo();

// The four figure icons: each cell in the figure's second colour with the
// figure drawn in its first, unsmoothed; the border in a colour of no
// figure.
QImage DibujaTeclado0();

}  // namespace zev::estereo

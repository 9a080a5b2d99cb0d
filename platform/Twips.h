#pragma once

// Layout is in twips, as the screens were designed: 1440 twips to the
// logical inch. This is the only place that turns twips into pixels.

class QWidget;
class QRect;

namespace zev {

// Twips per pixel for a logical resolution (15 at 96 dpi).
double TwipsPorPixel(double dpi);
// Twips per pixel of the primary screen (15 when there is none).
double TwipsPorPixelPantalla();

int APixeles(double twips);
double ATwips(int pixeles);

// Places a widget at a rectangle given in twips.
void ColocaTwips(QWidget* w, double izquierda, double arriba, double ancho, double alto);

// Width and height of the primary screen in twips, as whole numbers.
int AnchoPantallaTwips();
int AltoPantallaTwips();

}  // namespace zev

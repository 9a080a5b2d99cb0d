#pragma once

// Layout is in twips, as the screens were designed: 1440 twips to the
// logical inch. This is the only place that turns twips into pixels.

class QWidget;
class QRect;
class QScreen;

namespace zev {

// Twips per pixel for a logical resolution (15 at 96 dpi).
double TwipsPorPixel(double dpi);
// Twips per pixel of the primary screen (15 when there is none).
double TwipsPorPixelPantalla();

int APixeles(double twips);
double ATwips(int pixeles);

// Places a widget at a rectangle given in twips.
void ColocaTwips(QWidget* w, double izquierda, double arriba, double ancho, double alto);

// The screen the program lays itself out on: the primary screen, unless a
// test names another.
void FijaPantallaPrograma(QScreen* pantalla);
// That screen; null without an application of widgets.
QScreen* PantallaPrograma();
// That screen's geometry in pixels.
QRect GeometriaPantalla();

// Width and height of that screen in twips, as whole numbers.
int AnchoPantallaTwips();
int AltoPantallaTwips();

}  // namespace zev

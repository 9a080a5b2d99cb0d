#pragma once

// The screens the suite is tried on, as extra screens of the offscreen
// platform, and rules checked on the rectangles of a laid-out screen.
// A test executable that asks for them (PidePantallasPrueba, from a static
// initialiser of a test file) starts with these screens beside the
// platform's own 800 x 800 screen, which stays the primary one, so that
// the executable's other tests see the screen they always see.

#include <QRect>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QScreen;
class QWidget;

namespace zev::prueba {

struct PantallaPrueba {
  const char* nombre;
  int ancho;  // logical pixels
  int alto;
  double escala;  // device pixels per logical pixel
};

// 3840 x 2160 at a scale of 2 lays out on 1920 x 1080 logical pixels; the
// same panel at a scale of 1 on all of its pixels.
inline constexpr std::array<PantallaPrueba, 7> kPantallasPrueba{{
    {"1024x768", 1024, 768, 1},
    {"1280x1024", 1280, 1024, 1},
    {"1366x768", 1366, 768, 1},
    {"1920x1080", 1920, 1080, 1},
    {"2560x1440", 2560, 1440, 1},
    {"3840x2160@2", 1920, 1080, 2},
    {"3840x2160", 3840, 2160, 1},
}};

void PidePantallasPrueba();
// Sets the platform up with those screens when they were asked for; called once before the
// application object is made. Gives the file the platform reads them from,
// to be removed once the application object stands.
QString PreparaPantallasPrueba();
QScreen* Pantalla(const PantallaPrueba& p);

// A rectangle with the name it is reported by.
struct Pieza {
  QString nombre;
  QRect rect;
};

// A widget's rectangle in the coordinates of `referencia` (its form).
Pieza PiezaDe(const QWidget* w, const QWidget* referencia, const QString& nombre = {});
// A rectangle given as fractions of the screen (the frames drawn in the
// background pictures, which are stretched to the screen).
QRect RectFraccion(const QRectF& fraccion, const QSize& pantalla);

// Each rule reports every offence as a test failure naming the pieces.
void EsperaDentro(const Pieza& p, const Pieza& marco);
void EsperaSinSolapes(const std::vector<Pieza>& piezas);
// A click zone covers the button drawn for it, up to `tolerancia` pixels
// on each side (rounding of the stretched picture).
void EsperaCubre(const Pieza& zona, const Pieza& dibujo, int tolerancia = 2);
// Every shown label and button under `raiz` that draws one line of text
// has the room to show all of it.
void EsperaTextosEnteros(const QWidget* raiz);

// The rectangle a label paints its one line of text in, and the one a
// picture label paints its picture in, in the coordinates of `referencia`.
QRectF RectTexto(const QLabel* l, const QWidget* referencia);
QRectF RectDibujo(const QLabel* l, const QWidget* referencia);
// A caption's text stands centred in a button drawn at `dibujo`, within
// `tolerancia` pixels across and down.
void EsperaLetreroCentrado(const QLabel* letrero, const Pieza& dibujo, const QWidget* referencia,
                           double tolerancia = 2);
// Every shown picture button under `raiz` with a caption laid over it (a
// label whose text stands on the picture and is no wider than it) has that
// caption's text centred on the picture as drawn, and every clickable
// label that draws its own centred caption has it centred in its frame.
// Gives the number of captions checked.
int EsperaLetrerosCentrados(const QWidget* raiz, double tolerancia = 2);

}  // namespace zev::prueba

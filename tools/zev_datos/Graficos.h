#pragma once

// The pictures of the installation (program folder, Graficos/), drawn in
// code: screen backgrounds, the cover logo, the logos of the program
// families, the command image and the help, exit and back icons. Drawing
// uses no randomness, so every build writes the same bytes.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "MarcosFondo.h"
#include "Resultado.h"

namespace zev {

inline constexpr int kNumeroFonditos = 6;
inline constexpr int kNumeroFamilias = 5;

// How a picture's file is encoded: compressed, or with its data stored so
// that it loads without inflating (the pictures the first screens show at
// start, whose decoding the first paint would wait for).
enum class Codificacion { Comprimida, SinComprimir };

struct Grafico {
  QString nombre;  // file name in Graficos/
  QImage imagen;
  Codificacion codificacion = Codificacion::Comprimida;
};

// The PNG bytes of a picture in the given encoding; empty when it cannot be
// encoded.
QByteArray CodificaGrafico(const QImage& imagen, Codificacion codificacion);

// Screen backgrounds 1920 x 1080: 0 cover, 1 main menu, 2 new patient,
// 3 patient, doctor and change lists, 4 spare, 5 password change.
QImage DibujaFondito(int indice);
// The same background with other panels (fractions of the picture).
// `marca` is where the corner mark goes, as fractions of the picture; it is
// left out where a panel would cover it, or when it is empty.
QImage DibujaFondito(int indice, const std::vector<QRectF>& paneles, const QRectF& marca = MarcaFondo());
// The corner mark alone on a transparent ground, 232 x 64 (Marca.png): the
// screens lay it over their stretched backgrounds at its own aspect ratio,
// so the backgrounds Fondito<k> are drawn without it.
QImage DibujaMarca();
// The cover logo, 600 x 300, transparent outside its panel.
QImage DibujaLogo();
// Square logo of family 0 ZEV_Vision, 1 ZEV_Sport, 2 ZEV_Neuro, 3 ZEV_Peri,
// 4 ZEV_Test; 256 x 256.
QImage DibujaLogoPrograma(int familia);
// A rounded glossy command image without text, 500 x 100.
QImage DibujaBoton();
// 128 x 128 icons.
QImage DibujaAyuda();
QImage DibujaFin();
QImage DibujaVolver();
// A 64 × 64 toggle picture on the toggles' light ground, drawn smooth by
// dibuja, and the red stroke across one that is off.
QImage DibujaConmutador(const std::function<void(QPainter&)>& dibuja);
void TachaConmutador(QPainter& p);

// Every picture with its file name. Needs a QGuiApplication for the fonts.
std::vector<Grafico> DibujaGraficos();
Resultado GrabaGraficos(const QString& carpeta);

}  // namespace zev

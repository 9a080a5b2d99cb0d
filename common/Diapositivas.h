#pragma once

// The help slides every program shows: "Diapositiva<n>.jpg" files of a
// help folder, each painted with its page label.

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>

class QLabel;

namespace zev {

// Number of files of the folder whose name begins with "Diapo" (exact case).
int CuentaDiapositivas(const QString& carpeta);
// "Diapositiva<j+1>.jpg".
QString NombreDiapositiva(int j);
// "n / total" for slide j (from 0).
QString EtiquetaPaginaAyuda(int j, int total);
// Left edge of the page label in twips: the slide's width less 140 twips a
// character and a margin of 120.
double IzquierdaEtiquetaAyudaTw(double anchoDiapositivaTw, const QString& etiqueta);

// A slide that cannot be read still takes its place, as a blank page, so
// that the numbers of the others stay right.
QPixmap LeeDiapositiva(const QString& ruta);
// Paints the page label in the slide's top right corner.
void NumeraDiapositiva(QPixmap& imagen, const QString& etiqueta);

// The size LeeDiapositiva gives, read from the file's header.
QSize TamanoDiapositiva(const QString& ruta);
// Sizes the holder for the slide at ruta and places it where posicion puts
// a slide of that size; the slide, numbered with its label, is decoded when
// the holder is first shown.
void PreparaDiapositiva(QLabel* holder, const QString& ruta, const QString& etiqueta,
                        std::function<QPoint(QSize)> posicion);

}  // namespace zev

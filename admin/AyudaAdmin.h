#pragma once

// The help slides' numbers: which slide each screen's icon opens, paging
// with wrap-around, and the page label printed on a slide.

#include <QString>

#include <array>

namespace zev {

constexpr int kEntradasMapaAyuda = 21;
constexpr int kIconosAyuda = 9;

// The icons of the cover (0) and the main menu (1) open slides 0 and 2;
// icon k of the other screens opens slide k + 2. Entries beyond the last
// slide stay 0, so such an icon opens the first slide.
std::array<int, kEntradasMapaAyuda> MapaAyuda(int ultimaAyuda);

enum class SentidoPagina { Adelante, Atras };
int PaginaAyuda(int actual, int ultimaAyuda, SentidoPagina sentido);

// "n / total" for slide j (from 0).
QString EtiquetaPaginaAyuda(int j, int total);
// Left edge of the page label in twips: the slide's width less 140 twips a
// character and a margin of 120.
double IzquierdaEtiquetaAyudaTw(double anchoDiapositivaTw, const QString& etiqueta);

// Number of files of the folder whose name begins with "Diapo" (exact case).
int CuentaDiapositivas(const QString& carpeta);
// "Diapositiva<j+1>.jpg".
QString NombreDiapositiva(int j);

}  // namespace zev

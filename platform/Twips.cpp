/*
 * Converts between twips and pixels by the logical resolution of one screen. PantallaPrincipal()
 * chooses it for the whole file: the one set by FijaPantallaPrograma(), else the primary one. With
 * no screen, fixed figures stand in, so sizes never come out as zero by default.
 */
#include "Twips.h"

#include "Numeros.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <limits>

namespace zev {
namespace {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kTwipsPorPixelSinPantalla = 15.0;

// Pixels of a screen when the program runs with none (tests, no display):
// the layout still gets sizes it can divide by.
constexpr int kAnchoSinPantallaPixeles = 1024;
constexpr int kAltoSinPantallaPixeles = 768;

// Turns null by itself when the screen is destroyed, and the choice falls back to the primary one.
QPointer<QScreen> g_pantallaPrograma;

QScreen* PantallaPrincipal() {
  // A plain QCoreApplication, or none at all, has no screens to ask for.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  if (g_pantallaPrograma) return g_pantallaPrograma;
  return QGuiApplication::primaryScreen();
}

}  // namespace

void FijaPantallaPrograma(QScreen* pantalla) { g_pantallaPrograma = pantalla; }

QScreen* PantallaPrograma() { return PantallaPrincipal(); }

QRect GeometriaPantalla() {
  if (QScreen* pantalla = PantallaPrincipal()) return pantalla->geometry();
  return QRect(0, 0, kAnchoSinPantallaPixeles, kAltoSinPantallaPixeles);
}

namespace {

int EnteroSaturado(double x) {
  // Converting NaN or an out-of-range double to int is undefined, so those cases are settled
  // before the cast.
  if (std::isnan(x)) return 0;
  if (x <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (x >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

}  // namespace

double TwipsPorPixel(double dpi) {
  // Written as a negation so that NaN takes the fallback along with zero and negative values.
  if (!(dpi > 0.0)) return kTwipsPorPixelSinPantalla;
  return kTwipsPorPulgada / dpi;
}

double TwipsPorPixelPantalla() {
  if (QScreen* pantalla = PantallaPrincipal()) return TwipsPorPixel(pantalla->logicalDotsPerInch());
  return kTwipsPorPixelSinPantalla;
}

int APixeles(double twips) { return EnteroSaturado(RedondeaPar(twips / TwipsPorPixelPantalla())); }

double ATwips(int pixeles) { return pixeles * TwipsPorPixelPantalla(); }

void ColocaTwips(QWidget* w, double izquierda, double arriba, double ancho, double alto) {
  if (!w) return;
  // Position and size are rounded separately: at 15 twips per pixel, a left of 22 and a width of
  // 22 give 1 and 1.
  w->setGeometry(APixeles(izquierda), APixeles(arriba), APixeles(ancho), APixeles(alto));
}

int AnchoPantallaTwips() { return EnteroSaturado(RedondeaPar(ATwips(GeometriaPantalla().width()))); }

int AltoPantallaTwips() { return EnteroSaturado(RedondeaPar(ATwips(GeometriaPantalla().height()))); }

}  // namespace zev

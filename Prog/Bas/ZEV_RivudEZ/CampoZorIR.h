#pragma once

// The field of a run of the central tachistoscope, as numbers in twips: the
// central row of one to five boxes with its frame, the four corner boxes
// at a distance from the edges, the run's labels and the exit corner; and
// the preview on the right half of the settings screen, with the two
// right-hand corners. The form places its controls from these.

#include <QPointF>
#include <QRectF>

#include <array>

namespace zev::zorir {

// Boxes 0..4 the central row, 5 top left, 6 top right, 7 bottom right,
// 8 bottom left.
inline constexpr int kCajas = 9;
inline constexpr int kCentrales = 5;

// The measures of the field font that place the boxes, in twips: the
// widths of "5", "W" and "M" and the heights of "5" and "J" at the
// central size, and of "M" and "J" at the corner size.
struct MetricaLetras {
  double ancho5 = 0, anchoW = 0, anchoM = 0, alto5 = 0, altoJ = 0;
  double anchoMEsquina = 0, altoJEsquina = 0;
};

// The data fields that place the boxes: n central characters (1..5), the
// spacing in twips, the corners' distances from the sides and from the top
// and bottom in per cent of half the width and half the height.
struct ParametrosCampo {
  int n = 1;
  bool centroNumeros = false;
  bool periferiaNumeros = false;
  double espacioTwips = 0;
  double distanciaH = 0;
  double distanciaV = 0;
};

struct DisposicionZorIR {
  std::array<QRectF, kCajas> cajas;
  std::array<bool, kCajas> visible{};
  QRectF marco;       // the frame round the central row
  QPointF listo;      // the ready sign and the verdicts
  double esperaArriba = 0;
  double salidaX = 0;  // the exit corner: x below this and y below salidaY
  double salidaY = 0;
};

// The field of a run, W × H twips.
DisposicionZorIR DisponeCampo(double W, double H, const ParametrosCampo& p, const MetricaLetras& m);

// The preview: a field W × H on the right half of a window anchoVentana
// wide (the corners stand from the window's width, as they always did).
// Boxes 0..n-1 and the two right-hand corners in boxes 7 and 8.
DisposicionZorIR DisponeMuestra(double W, double H, double anchoVentana, const ParametrosCampo& p,
                                const MetricaLetras& m);

}  // namespace zev::zorir

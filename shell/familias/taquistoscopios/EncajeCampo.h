#pragma once

// Whether the answer boxes of a tachistoscope's field stand clear of one
// another and inside the field: a box over another hides the characters
// under it, a box off the field shows part of its character. Boxes of one
// row stand at one top; a clash between rows is vertical (a character
// size or a top and bottom distance too large for the field's height),
// one along a row horizontal (size, spacing, group length or side
// distance too large for its width).

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class TextosEjercicio;

struct EncajeCampo {
  bool vertical = false;
  bool horizontal = false;
  bool Cabe() const { return !vertical && !horizontal; }
};

// W, H the field's size, in the boxes' unit; otras, the field's other
// parts shown with the boxes (labels), which no box may cover either.
EncajeCampo EncajaCajas(const std::vector<QRectF>& cajas, double W, double H,
                        const std::vector<QRectF>& otras = {});

// The clinician's message: the characters do not fit, and the settings to
// reduce (their captions).
QString AvisoNoCabe(const TextosEjercicio& textos, const QStringList& datos);

}  // namespace zev

#pragma once

// A window's picture printed on one page without distortion: the page's
// scale is widened or heightened to the picture's proportions and the
// picture centred on it.

#include "Impresion.h"
#include "Resultado.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace zev {

// The area a window picture of w x h takes on a page of ratio e (width /
// height), keeping its aspect: the page's scale and the picture's place.
struct AjustePagina {
  QSizeF escala;
  QRectF imagen;
};
AjustePagina AjustaAPagina(QSizeF ventana, double e);

// The picture on one page of the orientation, centred; `que` titles the job.
Resultado ImprimeVentana(const QImage& ventana, Orientacion orientacion, const QString& que);

}  // namespace zev

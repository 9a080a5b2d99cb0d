#pragma once

// A window's picture printed on one page without distortion: the page's
// scale is widened or heightened to the picture's proportions and the
// picture centred on it.

#include "AjustesImpresion.h"
#include "Impresion.h"
#include "Resultado.h"

#include <QImage>
#include <QPixmap>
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

// A capture of the exercise window (or of a panel over it) left on the
// clipboard and printed on one landscape page, stretched over it or with
// its proportions kept as the program's setting says.
Resultado ImprimeCaptura(const QPixmap& captura, AjustesImpresion::Pagina pagina, const QString& que);

}  // namespace zev

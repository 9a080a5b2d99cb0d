/*
 * Prints a picture undistorted by making the page's scale match the picture's own units.
 * ImprimeVentana works out the page's ratio from text measurements, has AjustaAPagina turn it into
 * a scale and a centred rectangle, and prints there. ImprimeCaptura puts the picture on the
 * clipboard, then takes that route or ImprimeImagenPagina.
 */
#include "ImprimeVentana.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zev {

AjustePagina AjustaAPagina(QSizeF v, double e) {
  if (v.width() <= 0 || v.height() <= 0 || e <= 0) return {{1, 1}, {}};
  // A picture of 400 x 300 on a page of ratio 2 has 1.33, not above 2, so the page becomes 600 x
  // 300 units and the picture starts at x = 100.
  if (v.width() / v.height() > e) {
    const double alto = v.width() / e;
    return {{v.width(), alto}, QRectF(0, (alto - v.height()) / 2, v.width(), v.height())};
  }
  const double ancho = v.height() * e;
  return {{ancho, v.height()}, QRectF((ancho - v.width()) / 2, 0, v.width(), v.height())};
}

Resultado ImprimeVentana(const QImage& ventana, Orientacion orientacion, const QString& que) {
  Impresion impresion(orientacion, que);
  if (!impresion.Abierta()) return impresion.Termina();
  // The page's ratio from one text measured in twips and then in fractions
  // of the page: the printing layer gives no page size of its own.
  const QString muestra = QStringLiteral("MMMMMMMMMM");
  const double anchoTw = impresion.AnchoTexto(muestra);
  const double altoTw = impresion.AltoTexto();
  // The twip measurements must come before this change of scale: divided by the same text in page
  // fractions, they give the page's sides in twips.
  impresion.FijaEscala(1, 1);
  const double e = (anchoTw / impresion.AnchoTexto(muestra)) / (altoTw / impresion.AltoTexto());
  const AjustePagina ajuste = AjustaAPagina(QSizeF(ventana.size()), e);
  impresion.FijaEscala(ajuste.escala.width(), ajuste.escala.height());
  impresion.ImprimeImagen(ventana, ajuste.imagen.x(), ajuste.imagen.y(), ajuste.imagen.width(), ajuste.imagen.height());
  return impresion.Termina();
}

Resultado ImprimeCaptura(const QPixmap& captura, AjustesImpresion::Pagina pagina, const QString& que) {
  if (QClipboard* portapapeles = QGuiApplication::clipboard()) portapapeles->setPixmap(captura);
  if (pagina == AjustesImpresion::Pagina::Proporcionada) return ImprimeVentana(captura.toImage(), Orientacion::Apaisada, que);
  return ImprimeImagenPagina(captura.toImage(), Orientacion::Apaisada, que);
}

}  // namespace zev

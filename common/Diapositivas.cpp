#include "Diapositivas.h"

#include "SistemaFicheros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace zev {

int CuentaDiapositivas(const QString& carpeta) {
  const QStringList nombres = ListaFicheros(carpeta);
  return static_cast<int>(std::count_if(nombres.begin(), nombres.end(),
                                        [](const QString& n) { return n.startsWith(QStringLiteral("Diapo")); }));
}

QString NombreDiapositiva(int j) { return QStringLiteral("Diapositiva%1.jpg").arg(j + 1); }

QString EtiquetaPaginaAyuda(int j, int total) { return QStringLiteral("%1 / %2").arg(j + 1).arg(total); }

double IzquierdaEtiquetaAyudaTw(double anchoDiapositivaTw, const QString& etiqueta) {
  return anchoDiapositivaTw - 140.0 * etiqueta.size() - 120;
}

QPixmap LeeDiapositiva(const QString& ruta) {
  QImage imagen = QImageReader(ruta).read();
  if (imagen.isNull()) {
    imagen = QImage(640, 480, QImage::Format_RGB32);
    imagen.fill(QColor(235, 235, 235));
  }
  return QPixmap::fromImage(imagen);
}

void NumeraDiapositiva(QPixmap& imagen, const QString& etiqueta) {
  QPainter p(&imagen);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  const double izquierda = APixeles(IzquierdaEtiquetaAyudaTw(ATwips(imagen.width()), etiqueta));
  p.drawText(QPointF(izquierda, APixeles(120) + QFontMetrics(f).ascent()), etiqueta);
}

}  // namespace zev

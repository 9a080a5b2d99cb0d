/*
 * Counts, names, loads and numbers the help slides of a folder. PreparaDiapositiva places the
 * holder from the file's header alone and leaves a closure that reads, numbers and shows the
 * picture later. The size taken from the header and the size of the decoded picture should agree,
 * so the blank page of LeeDiapositiva and the fallback of TamanoDiapositiva are both 640 x 480.
 */
#include "Diapositivas.h"

#include "ImagenDiferida.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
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
  // For "3 / 9", five characters, on a 640 pixel slide (9600 twips): 9600 - 700 - 120 = 8780.
  return anchoDiapositivaTw - 140.0 * etiqueta.size() - 120;
}

QSize TamanoDiapositiva(const QString& ruta) {
  QImageReader lector(ruta);
  const QSize tamano = lector.canRead() ? lector.size() : QSize();
  return tamano.isValid() && !tamano.isEmpty() ? tamano : QSize(640, 480);
}

void PreparaDiapositiva(QLabel* holder, const QString& ruta, const QString& etiqueta,
                        std::function<QPoint(QSize)> posicion) {
  // Holds its own copy of posicion, since it runs once now and perhaps again when the slide is
  // decoded, after this function has returned.
  const auto coloca = [holder, posicion = std::move(posicion)](QSize tamano) {
    holder->setGeometry(QRect(posicion(tamano), tamano));
  };
  // Drops the previous slide, which would otherwise stay in a reused holder until the new one is
  // loaded.
  holder->setPixmap({});
  coloca(TamanoDiapositiva(ruta));
  CargaAlMostrar(holder, [holder, ruta, etiqueta, coloca] {
    QPixmap imagen = LeeDiapositiva(ruta);
    NumeraDiapositiva(imagen, etiqueta);
    // A file whose header promised another size than it decoded to.
    if (imagen.size() != holder->size()) coloca(imagen.size());
    holder->setPixmap(imagen);
  });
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
  const double izquierda = APixeles(IzquierdaEtiquetaAyudaTw(ATwips(imagen.width()), etiqueta));
  // drawText takes the baseline, not the top of the text, so the font's ascent is added to the top
  // margin of 120 twips (8 pixels).
  const QPointF origen(izquierda, APixeles(120) + QFontMetrics(f).ascent());
  // The number stands on a light box of its own: the slides' title bands
  // are dark, and black on them could not be read.
  p.fillRect(QFontMetricsF(f).boundingRect(etiqueta).translated(origen).adjusted(-4, -2, 4, 2), QColor(233, 237, 244));
  p.setPen(Qt::black);
  p.drawText(origen, etiqueta);
}

}  // namespace zev

// Letters drawn from a size in millimetres stand that size in the fonts
// installed under the names the programs ask for.

#include "TamanoReal.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The rows of a letter's ink drawn black on white at 96 dots per inch.
int AltoTinta(const QFont& letra, const QString& texto) {
  QImage img(1600, 1600, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setFont(letra);
    p.setPen(Qt::black);
    p.drawText(100, 1200, texto);
  }
  int primera = -1, ultima = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        if (primera < 0) primera = y;
        ultima = y;
        break;
      }
  return primera < 0 ? 0 : ultima - primera + 1;
}

struct CasoLetra {
  const char* fuente;
  bool negrita;
  bool italica;
};

// The names the exercises' font list and fixed labels use; the installed
// stand-ins are shorter or taller than the fonts the sizes were made for.
const CasoLetra kCasos[] = {
    {"Arial", false, false},          {"Arial", true, false},       {"Times New Roman", false, true},
    {"Courier New", true, false},     {"Comic Sans MS", false, false}, {"Microsoft Sans Serif", true, false},
    {"Verdana", false, false},
};

// A capital drawn from 5, 12.5 and 40 mm at 4 pixels per millimetre
// (60 twips per millimetre at 15 twips per pixel) is that height within a
// pixel, in every font, bold or italic.
TEST(TamanoReal, LasMayusculasMidenSuAlturaEnMilimetros) {
  const EscalaReal escala{60, 60};
  for (const CasoLetra& c : kCasos)
    for (const double mm : {5.0, 12.5, 40.0}) {
      QFont letra(QString::fromLatin1(c.fuente));
      letra.setBold(c.negrita);
      letra.setItalic(c.italica);
      FijaPuntosReales(letra, PuntosLetra(mm, escala));
      EXPECT_NEAR(AltoTinta(letra, QStringLiteral("H")), mm * 4, 1.0)
          << c.fuente << (c.negrita ? " bold " : " ") << mm << " mm, " << QFontInfo(letra).family().toStdString();
    }
}

// The size never goes below the floor given.
TEST(TamanoReal, ElTamanoTieneSuelo) {
  QFont letra(QStringLiteral("Arial"));
  FijaPuntosReales(letra, 0.01, 0.5);
  EXPECT_DOUBLE_EQ(letra.pointSizeF(), 0.5);
  FijaPuntosReales(letra, 0);
  EXPECT_DOUBLE_EQ(letra.pointSizeF(), 1.0);
}

}  // namespace
}  // namespace zev

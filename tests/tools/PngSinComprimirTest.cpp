#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "PngSinComprimir.h"

namespace zev {
namespace {

// What the programs see of a PNG: the picture Qt's reader gives.
QImage Decodifica(const QByteArray& bytes) { return QImage::fromData(bytes, "PNG"); }

QByteArray CodificaConQt(const QImage& imagen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  imagen.save(&buffer, "PNG");
  return bytes;
}

QImage Degradado(int ancho, int alto, QImage::Format formato) {
  QImage imagen(ancho, alto, formato);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient degradado(0, 0, ancho, alto);
  degradado.setColorAt(0, QColor(12, 46, 89, 255));
  degradado.setColorAt(1, QColor(232, 243, 247, 90));
  p.setBrush(degradado);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(1, 1, ancho - 2, alto - 2));
  p.end();
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
  return imagen;
}

struct Caso {
  const char* nombre;
  QImage imagen;
  int canales;
};

// The stored form decodes to the very pixels, format and resolution that the
// compressed PNG of the same picture gives, and its size shows the data is
// not compressed: a flat or smooth picture would shrink to a fraction of it.
TEST(PngSinComprimir, DecodificaComoElPngComprimidoYNoComprime) {
  QImage plana(1, 1, QImage::Format_RGB32);
  plana.fill(QColor(1, 2, 3));
  QImage sinResolucion = Degradado(7, 5, QImage::Format_RGB32);
  sinResolucion.setDotsPerMeterX(0);
  sinResolucion.setDotsPerMeterY(0);
  const std::vector<Caso> casos = {
      {"one pixel", plana, 3},
      {"odd width, opaque", Degradado(37, 11, QImage::Format_RGB32), 3},
      {"no resolution", sinResolucion, 3},
      // 90,300 bytes of rows: more than one stored block and one chunk.
      {"several blocks and chunks", Degradado(300, 100, QImage::Format_RGB32), 3},
      {"alpha, premultiplied", Degradado(64, 48, QImage::Format_ARGB32_Premultiplied), 4},
      {"alpha", Degradado(33, 9, QImage::Format_ARGB32), 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QByteArray bytes = CodificaPngSinComprimir(c.imagen);
    const QImage leida = Decodifica(bytes);
    const QImage esperada = Decodifica(CodificaConQt(c.imagen));
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.format(), esperada.format());
    EXPECT_TRUE(leida == esperada);
    EXPECT_EQ(leida.dotsPerMeterX(), esperada.dotsPerMeterX());
    EXPECT_EQ(leida.dotsPerMeterY(), esperada.dotsPerMeterY());
    const qsizetype filas = (static_cast<qsizetype>(c.imagen.width()) * c.canales + 1) * c.imagen.height();
    EXPECT_GT(bytes.size(), filas);
  }
}

TEST(PngSinComprimir, UnaImagenNulaNoDaBytes) { EXPECT_TRUE(CodificaPngSinComprimir(QImage()).isEmpty()); }

}  // namespace
}  // namespace zev

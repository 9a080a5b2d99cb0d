// The peripheral vision exercise's installed pictures: real icon files of
// designed, distinct shapes, and a hundred distinct photos in ten sets.

#include "ImagenesVisPeri.h"

#include "InstalacionPrueba.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Huella(const QImage& i) {
  return QCryptographicHash::hash(QByteArrayView(i.constBits(), i.sizeInBytes()), QCryptographicHash::Sha1);
}

TEST(ImagenesVisPeri, IconosYFotosInstalados) {
  const QString carpeta = prueba::InstalacionConstruida() + QStringLiteral("/Fotos/");
  QSet<QByteArray> iconos;
  for (int k = 1; k <= 8; ++k) {
    QImageReader lector(carpeta + QStringLiteral("Icono%1.ico").arg(k));
    EXPECT_EQ(lector.format(), QByteArray("ico"));
    const QImage i = lector.read();
    ASSERT_FALSE(i.isNull()) << k;
    // Transparent round the figure, drawn in the middle.
    EXPECT_EQ(i.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(i.pixelColor(i.width() / 2, i.height() / 2).alpha(), 0);
    iconos.insert(Huella(i.convertToFormat(QImage::Format_ARGB32)));
  }
  EXPECT_EQ(iconos.size(), 8);
  QSet<QByteArray> fotos;
  for (int grupo = 1; grupo <= 10; ++grupo)
    for (int j = 0; j < 10; ++j) {
      const QImage i = DibujaFotoVisPeri(grupo, j);
      // Every scene is drawn: many colours over a coarse grid of samples.
      QSet<QRgb> colores;
      for (int y = 0; y < i.height(); y += 24)
        for (int x = 0; x < i.width(); x += 24) colores.insert(i.pixel(x, y));
      EXPECT_GE(colores.size(), 8) << grupo << " " << j;
      fotos.insert(Huella(i));
      EXPECT_TRUE(QImageReader(carpeta + QStringLiteral("Foto%1.jpg").arg(10 * (grupo - 1) + j, 2, 10, QLatin1Char('0')))
                      .canRead());
    }
  EXPECT_EQ(fotos.size(), 100);
}

}  // namespace
}  // namespace zev

// The Fotos folder: icons in listing order, photos by the two digits after
// "Foto", and every folder or picture that cannot be used named.

#include "FotosVisPeri.h"

#include "CarpetaPrueba.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace zev::visperi {
namespace {

class Fotos : public ::testing::Test {
 protected:
  void Imagen(const QString& nombre, const char* formato, QColor color = Qt::red) {
    QImage i(16, 16, QImage::Format_ARGB32);
    i.fill(color);
    ASSERT_TRUE(i.save(dir.path() + u'/' + nombre, formato));
  }
  prueba::CarpetaPrueba dir;
};

TEST_F(Fotos, IconosYGrupos) {
  for (const char* n : {"b.ico", "A.ico", "c.ICO"}) Imagen(QLatin1String(n), "ICO");
  for (int k = 0; k < 20; ++k) Imagen(QStringLiteral("Foto%1.jpg").arg(k, 2, 10, QLatin1Char('0')), "JPG", QColor(10 * k, 0, 0));
  const ListadoFotos l = ListaFotos(dir.path());
  ASSERT_EQ(l.fallo, QString());
  // ".ico" is looked for as written; the listing order is by name.
  ASSERT_EQ(l.iconos.size(), 2u);
  EXPECT_TRUE(l.iconos[0].endsWith(QStringLiteral("/A.ico")));
  EXPECT_EQ(l.numeroFotos, 20);
  FotosVisPeri f;
  ASSERT_TRUE(f.Carga(l));
  EXPECT_EQ(f.numeroIconos(), 2);
  // Sets 1 and 2 hold the photos 00 to 19; set 3 has none and shows the
  // background instead.
  EXPECT_EQ(f.Foto(2, 3).toImage().pixelColor(8, 8).red(), 130);
  f.AnticipaGrupo(1);
  EXPECT_FALSE(f.Foto(1, 9).isNull());
  EXPECT_TRUE(f.Foto(3, 0).isNull());
  EXPECT_TRUE(f.Foto(0, 0).isNull());
}

TEST_F(Fotos, LoQueNoSePuedeLeerSeNombra) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  const Caso casos[] = {{"FotoAB.jpg", {}}, {"Foto3.jpg", {}}, {"Foto05.png", {}}, {"Foto07.jpg", "no es una foto"},
                        {"x.ico", "nada"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::CarpetaPrueba otra;
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::blue);
    ASSERT_TRUE(i.save(otra.path() + QStringLiteral("/Foto05.jpg"), "JPG"));
    const QString ruta = otra.path() + u'/' + QLatin1String(c.nombre);
    if (c.bytes.isEmpty()) {
      ASSERT_TRUE(i.save(ruta, "PNG"));
    } else {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    EXPECT_EQ(ListaFotos(otra.path()).fallo, QLatin1String(c.nombre));
  }
  EXPECT_FALSE(ListaFotos(dir.path() + QStringLiteral("/Ninguna")).fallo.isEmpty());
}

}  // namespace
}  // namespace zev::visperi

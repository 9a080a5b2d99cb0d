// The help part: which pages each form makes, which picture the function
// key shows, the slide extension, and what cannot be read.

#include "AyudaEjercicio.h"

#include "EtiquetaClic.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <array>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Slides 300 pixels wide, the function-key picture 200.
void Guarda(const QString& ruta, int ancho, const char* formato) {
  QImage imagen(ancho, 100, QImage::Format_RGB32);
  imagen.fill(Qt::gray);
  ASSERT_TRUE(imagen.save(ruta, formato));
}

TEST(AyudaEjercicio, PaginasYTeclasSegunLaForma) {
  const struct {
    FormaAyuda forma;
    const char* extension;
    int paginas;
    int anchoTeclas;  // 0: no picture
    const char* rotuloUltima;
  } casos[] = {
      {FormaAyuda::ConFunciones, ".jpg", 3, 200, "3 / 3"},
      {FormaAyuda::SoloDiapositivas, ".jpg", 2, 200, "2 / 2"},
      {FormaAyuda::UltimaEsFunciones, ".jpg", 2, 300, "2 / 2"},
      {FormaAyuda::ConFunciones, ".JPG", 3, 200, "3 / 3"},
  };
  for (const auto& c : casos) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
    Guarda(dir.path() + QStringLiteral("/Funciones.bmp"), 200, "BMP");
    for (int j = 1; j <= 2; ++j)
      Guarda(dir.path() + QStringLiteral("/ZEV_X/Diapositiva%1").arg(j) + QString::fromLatin1(c.extension), 300, "JPG");
    QWidget ventana;
    ventana.resize(800, 600);
    QLabel teclas(&ventana);
    AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), c.forma, QString::fromLatin1(c.extension)});
    ayuda.Cuenta(dir.path());
    EXPECT_EQ(ayuda.numeroDiapositivas(), 2);
    EXPECT_EQ(ayuda.numeroPaginas(), 0) << "the pictures are read only when asked for";
    EXPECT_TRUE(ayuda.Carga().isEmpty()) << c.extension;
    ASSERT_EQ(ayuda.numeroPaginas(), c.paginas);
    EXPECT_EQ(ayuda.Pagina(c.paginas - 1)->objectName(), QStringLiteral("Ayuda%1").arg(c.paginas - 1));
    EXPECT_EQ(ayuda.Pagina(c.paginas - 1)->pixmap().width(), c.forma == FormaAyuda::ConFunciones ? 200 : 300);
    EXPECT_EQ(teclas.pixmap().width(), c.anchoTeclas);
    EXPECT_EQ(ayuda.Pagina(c.paginas), nullptr);
  }
}

// A slide is decoded when its page is first shown or asked for, not when
// the pages are made; the page stands at its place from the start and is
// painted finished the first time it shows.
TEST(AyudaEjercicio, CadaDiapositivaSeLeeCuandoSuPaginaSeMuestraOSePide) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
  const int grises[] = {60, 130, 200};
  for (int j = 0; j < 3; ++j) {
    QImage imagen(300, 100, QImage::Format_RGB32);
    imagen.fill(QColor(grises[j], grises[j], grises[j]));
    ASSERT_TRUE(imagen.save(dir.path() + QStringLiteral("/ZEV_X/Diapositiva%1.jpg").arg(j + 1), "JPG", 100));
  }
  Guarda(dir.path() + QStringLiteral("/Funciones.bmp"), 200, "BMP");
  QWidget ventana;
  ventana.resize(800, 600);
  QLabel teclas(&ventana);
  AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), FormaAyuda::SoloDiapositivas});
  ayuda.Cuenta(dir.path());
  ASSERT_TRUE(ayuda.Carga().isEmpty());
  const auto sinLeer = [&](int j) {
    return ventana.findChild<QLabel*>(QStringLiteral("Ayuda%1").arg(j))->pixmap().isNull();
  };
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(sinLeer(j)) << j;
    EXPECT_EQ(ventana.findChild<QLabel*>(QStringLiteral("Ayuda%1").arg(j))->geometry(), QRect(250, 250, 300, 100));
  }
  const auto grisEn = [](const QImage& imagen) { return qGray(imagen.pixel(imagen.width() / 2, imagen.height() - 10)); };
  ventana.show();
  ayuda.Avanza();
  EXPECT_NEAR(grisEn(ventana.findChild<QLabel*>(QStringLiteral("Ayuda0"))->grab().toImage()), grises[0], 3);
  EXPECT_TRUE(sinLeer(1));
  EXPECT_NEAR(grisEn(ayuda.Pagina(2)->pixmap().toImage()), grises[2], 3);
  EXPECT_EQ(ayuda.Pagina(2)->geometry(), QRect(250, 250, 300, 100));
  EXPECT_TRUE(sinLeer(1));
}

// Where the last slide is also the function-key picture, it is decoded
// once, when the key picture or its page first shows; the key label stands
// centred at the slide's size from the start. One that cannot be read is
// reported when the pages are made, and both show a blank page.
TEST(AyudaEjercicio, LaUltimaDiapositivaDaLasTeclasCuandoSeMuestra) {
  const struct {
    const char* caso;
    bool legible;
    bool muestraTeclas;
  } casos[] = {{"key picture shown", true, true}, {"page shown", true, false}, {"unreadable", false, true}};
  for (const auto& c : casos) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
    Guarda(dir.path() + QStringLiteral("/ZEV_X/Diapositiva1.jpg"), 300, "JPG");
    const QString ultima = dir.path() + QStringLiteral("/ZEV_X/Diapositiva2.jpg");
    if (c.legible) {
      Guarda(ultima, 300, "JPG");
    } else {
      QFile roto(ultima);
      ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
      roto.write("no es una imagen");
    }
    QWidget ventana;
    ventana.resize(800, 600);
    QLabel teclas(&ventana);
    teclas.hide();
    AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), FormaAyuda::UltimaEsFunciones});
    ayuda.Cuenta(dir.path());
    const QStringList faltan = ayuda.Carga();
    EXPECT_EQ(faltan, c.legible ? QStringList{} : QStringList{ultima}) << c.caso;
    if (c.legible) {
      EXPECT_TRUE(teclas.pixmap().isNull()) << c.caso;
      EXPECT_EQ(teclas.geometry(), QRect(250, 250, 300, 100)) << c.caso;
    }
    ventana.show();
    QLabel* pagina = ventana.findChild<QLabel*>(QStringLiteral("Ayuda1"));
    ASSERT_NE(pagina, nullptr);
    if (c.muestraTeclas) teclas.show();
    else pagina->show();
    // Both come from the one decode: the page with its label, the key
    // picture without.
    const QImage imagenTeclas = teclas.pixmap().toImage();
    const QImage imagenPagina = pagina->pixmap().toImage();
    ASSERT_FALSE(imagenTeclas.isNull()) << c.caso;
    ASSERT_FALSE(imagenPagina.isNull()) << c.caso;
    EXPECT_EQ(imagenTeclas.size(), imagenPagina.size()) << c.caso;
    EXPECT_NE(imagenTeclas, imagenPagina) << c.caso;
    EXPECT_EQ(teclas.geometry(), QRect(QPoint((800 - imagenTeclas.width()) / 2, (600 - imagenTeclas.height()) / 2),
                                       imagenTeclas.size()))
        << c.caso;
  }
}

// The page label reads on a dark slide: dark letters on light.
TEST(AyudaEjercicio, ElRotuloDePaginaSeLeeSobreUnaDiapositivaOscura) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
  QImage oscura(400, 200, QImage::Format_RGB32);
  oscura.fill(QColor(47, 54, 64));
  ASSERT_TRUE(oscura.save(dir.path() + QStringLiteral("/ZEV_X/Diapositiva1.jpg"), "JPG"));
  QWidget ventana;
  QLabel teclas(&ventana);
  AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), FormaAyuda::SoloDiapositivas});
  ayuda.Cuenta(dir.path());
  ayuda.Carga();
  ASSERT_EQ(ayuda.numeroPaginas(), 1);
  const QImage pagina = ayuda.Pagina(0)->pixmap().toImage();
  int claras = 0, oscuras = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = pagina.width() - 80; x < pagina.width(); ++x) {
      const int luz = pagina.pixelColor(x, y).lightness();
      claras += luz > 180;
      oscuras += luz < 90;
    }
  EXPECT_GT(claras, 50);
  EXPECT_GT(oscuras, 20);
}

// Each step shows the next page; past the last none shows and the next
// step starts again; closing starts again too.
TEST(AyudaEjercicio, LosPasosRecorrenLasPaginasYVuelvenAEmpezar) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
  for (int j = 1; j <= 2; ++j) Guarda(dir.path() + QStringLiteral("/ZEV_X/Diapositiva%1.jpg").arg(j), 300, "JPG");
  QWidget ventana;
  QLabel teclas(&ventana);
  AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), FormaAyuda::SoloDiapositivas});
  ayuda.Cuenta(dir.path());
  ayuda.Carga();
  ventana.show();
  const auto visible = [&] {
    for (int j = 0; j < ayuda.numeroPaginas(); ++j)
      if (ayuda.Pagina(j)->isVisible()) return j;
    return -1;
  };
  for (const int esperada : {0, 1, -1, 0}) {
    ayuda.Avanza();
    EXPECT_EQ(visible(), esperada);
  }
  ayuda.Oculta();
  EXPECT_FALSE(ayuda.mostrada());
  ayuda.Avanza();
  EXPECT_EQ(visible(), 1) << "a hidden page does not reset the steps";
  ayuda.Avanza(true);
  EXPECT_EQ(visible(), -1);
  EXPECT_EQ(ayuda.siguiente(), 0);
}

// A missing folder counts no slide; an unreadable slide or a missing key
// picture is reported and leaves a blank page.
TEST(AyudaEjercicio, LoQueNoSeLeeSeDevuelveYDejaPaginaEnBlanco) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
  QFile roto(dir.path() + QStringLiteral("/ZEV_X/Diapositiva1.jpg"));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("no es una imagen");
  roto.close();
  QWidget ventana;
  QLabel teclas(&ventana);
  AyudaEjercicio ayuda(&ventana, &teclas, {QStringLiteral("ZEV_X"), FormaAyuda::ConFunciones});
  ayuda.Cuenta(dir.path());
  const QStringList faltan = ayuda.Carga();
  ASSERT_EQ(faltan.size(), 2);
  EXPECT_TRUE(faltan[0].endsWith(QStringLiteral("Funciones.bmp")));
  EXPECT_TRUE(faltan[1].endsWith(QStringLiteral("Diapositiva1.jpg")));
  ASSERT_EQ(ayuda.numeroPaginas(), 2);
  EXPECT_FALSE(ayuda.Pagina(0)->pixmap().isNull());
  EXPECT_TRUE(ayuda.Carga().isEmpty()) << "read once";

  AyudaEjercicio sinCarpeta(&ventana, &teclas, {QStringLiteral("ZEV_Nada"), FormaAyuda::UltimaEsFunciones});
  sinCarpeta.Cuenta(dir.path());
  EXPECT_EQ(sinCarpeta.numeroDiapositivas(), 0);
  EXPECT_TRUE(sinCarpeta.Carga().isEmpty());
  EXPECT_EQ(sinCarpeta.numeroPaginas(), 0);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The last slide held aside: the pages are the slides before it, the key
// picture the last of those; asked for, it becomes the first page.
TEST(AyudaEjercicio, LaUltimaDiapositivaApartePuedeSerLaPrimera) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/ZEV_X"));
  const std::array<int, 4> anchos = {310, 320, 330, 340};
  for (int j = 1; j <= 4; ++j) Guarda(dir.path() + QStringLiteral("/ZEV_X/Diapositiva%1.jpg").arg(j), anchos[j - 1], "JPG");
  for (bool primeraDeUltima : {false, true}) {
    SCOPED_TRACE(primeraDeUltima);
    QWidget ventana;
    ventana.resize(800, 600);
    QLabel teclas(&ventana);
    DescripcionAyuda d{QStringLiteral("ZEV_X"), FormaAyuda::UltimaEsFunciones};
    d.ultimaAparte = true;
    AyudaEjercicio ayuda(&ventana, &teclas, d);
    ayuda.FijaPrimeraDeUltima(primeraDeUltima);
    ayuda.Cuenta(dir.path());
    EXPECT_EQ(ayuda.numeroDiapositivas(), 4);
    EXPECT_TRUE(ayuda.Carga().isEmpty());
    ASSERT_EQ(ayuda.numeroPaginas(), 3);
    EXPECT_EQ(ayuda.Pagina(0)->pixmap().width(), primeraDeUltima ? 340 : 310);
    EXPECT_EQ(ayuda.Pagina(2)->pixmap().width(), 330);
    ayuda.LeeFunciones();
    EXPECT_EQ(teclas.pixmap().width(), 330);
  }
}

}  // namespace
}  // namespace zev

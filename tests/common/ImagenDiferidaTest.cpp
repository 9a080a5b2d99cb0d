// Pictures read when first needed: a panel paints its file's picture the
// first time it shows, copies decode once, a load waits for the show event
// without disturbing the widget's other event filters, and a slide holder
// takes its size before its picture is decoded.

#include "Diapositivas.h"
#include "FiltroEventos.h"
#include "ImagenDiferida.h"
#include "PanelImagen.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace zev {
namespace {

QString EscribeImagen(const QTemporaryDir& dir, const QString& nombre, QSize tamano, QColor color) {
  QImage imagen(tamano, QImage::Format_RGB32);
  imagen.fill(color);
  const QString ruta = dir.path() + u'/' + nombre;
  imagen.save(ruta);
  return ruta;
}

TEST(ImagenDiferida, ElPanelPintaLaImagenDeSuFichero) {
  QTemporaryDir dir;
  const ImagenDiferida fondo(EscribeImagen(dir, QStringLiteral("Fondo.png"), {40, 30}, Qt::red));
  PanelImagen a, b;
  a.resize(80, 60);
  b.resize(80, 60);
  a.FijaImagen(fondo);
  b.FijaImagen(fondo);
  EXPECT_EQ(a.grab().toImage().pixelColor(70, 50), QColor(Qt::red));
  // The copies share the one decoded picture.
  EXPECT_EQ(a.Imagen().cacheKey(), b.Imagen().cacheKey());
  // No file: the panel's colour, as for a missing picture.
  PanelImagen c;
  c.resize(10, 10);
  c.FijaImagen(ImagenDiferida(dir.path() + QStringLiteral("/Falta.png")));
  c.FijaColor(Qt::green);
  EXPECT_EQ(c.grab().toImage().pixelColor(5, 5), QColor(Qt::green));
}

// A picture let go is let go for every copy, a decode still running ahead
// included, and the next paint reads the file again.
TEST(ImagenDiferida, LaSueltaSeLeeDeNuevoDeSuFicheroEnTodasLasCopias) {
  QTemporaryDir dir;
  const QString ruta = EscribeImagen(dir, QStringLiteral("Fondo.png"), {40, 30}, Qt::red);
  const ImagenDiferida fondo(ruta);
  const ImagenDiferida copia = fondo;
  PanelImagen panel;
  panel.resize(80, 60);
  panel.FijaImagen(copia);
  fondo.Anticipa();
  EXPECT_TRUE(copia.Decodificada());
  fondo.Suelta();
  EXPECT_FALSE(copia.Decodificada());
  // Each file another size: the system's picture cache tells a file apart
  // by its size and time, and a file rewritten within the same second with
  // the same size would read as the one cached.
  const std::pair<QColor, QSize> versiones[] = {{Qt::blue, {40, 30}}, {Qt::green, {44, 33}}};
  for (const auto& [color, tamano] : versiones) {
    SCOPED_TRACE(color.name().toStdString());
    EscribeImagen(dir, QStringLiteral("Fondo.png"), tamano, color);
    EXPECT_EQ(panel.grab().toImage().pixelColor(70, 50), color);
    EXPECT_TRUE(fondo.Decodificada());
    copia.Suelta();
    EXPECT_FALSE(fondo.Decodificada());
  }
}

// A picture decoded ahead is the file's picture, taken once; a picture
// taken again, or never decoded ahead, is read from its file, and a missing
// file gives no picture either way.
TEST(ImagenDiferida, LasAnticipadasSeTomanUnaVezComoSuFichero) {
  QTemporaryDir dir;
  const QString boton = EscribeImagen(dir, QStringLiteral("Boton.png"), {12, 8}, Qt::blue);
  const QString otra = EscribeImagen(dir, QStringLiteral("Otra.png"), {5, 5}, Qt::yellow);
  const QString falta = dir.path() + QStringLiteral("/Falta.png");
  ImagenesAnticipadas anticipadas;
  anticipadas.Anticipa(boton);
  anticipadas.Anticipa(falta);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const QPixmap tomada = anticipadas.Toma(boton);
    EXPECT_EQ(tomada.size(), QSize(12, 8));
    EXPECT_EQ(tomada.toImage().pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(anticipadas.Toma(otra).toImage().pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_TRUE(anticipadas.Toma(falta).isNull());
  }
}

// A picture decoded ahead is made ready for the screen off the event loop;
// whatever its file's pixel format, its pixmap holds the same pixels as a
// pixmap read from the file on the event loop, half-transparent ones too.
TEST(ImagenDiferida, LaAnticipadaTieneLosPixelesDeLaLeidaDeSuFichero) {
  QTemporaryDir dir;
  QImage opaca(6, 4, QImage::Format_RGB32);
  opaca.fill(QColor(10, 200, 30));
  QImage conAlfa(6, 4, QImage::Format_ARGB32);
  conAlfa.fill(Qt::transparent);
  conAlfa.setPixelColor(1, 1, QColor(200, 100, 50, 128));
  conAlfa.setPixelColor(4, 2, QColor(20, 40, 250, 255));
  QImage alfaOpaca(6, 4, QImage::Format_ARGB32);
  alfaOpaca.fill(QColor(90, 71, 112, 255));
  QImage indexada = conAlfa.convertToFormat(QImage::Format_Indexed8);
  const struct {
    const char* nombre;
    QImage imagen;
  } casos[] = {{"Opaca.png", opaca}, {"Alfa.png", conAlfa}, {"AlfaOpaca.png", alfaOpaca}, {"Indexada.png", indexada}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString ruta = dir.path() + u'/' + QString::fromLatin1(caso.nombre);
    ASSERT_TRUE(caso.imagen.save(ruta));
    ImagenesAnticipadas anticipadas;
    anticipadas.Anticipa(ruta);
    const QImage anticipada = anticipadas.Toma(ruta).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage leida = QPixmap(ruta).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(anticipada.size(), leida.size());
    EXPECT_EQ(anticipada, leida);
  }
}

TEST(ImagenDiferida, LaCargaEsperaAlPrimerShowYRespetaLosOtrosFiltros) {
  QWidget ventana;
  ventana.resize(100, 100);
  auto* w = new QLabel(&ventana);
  w->hide();
  int pulsaciones = 0;
  AlEvento(w, [&](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) ++pulsaciones;
    return false;
  });
  int primera = 0, segunda = 0;
  CargaAlMostrar(w, [&] { ++primera; });
  CargaAlMostrar(w, [&] { ++segunda; });  // replaces the load not yet run
  ventana.show();
  EXPECT_EQ(segunda, 0);
  w->show();
  w->hide();
  w->show();
  EXPECT_EQ(primera, 0);
  EXPECT_EQ(segunda, 1);
  CargaAlMostrar(w, [&] { ++primera; });  // visible already: at once
  EXPECT_EQ(primera, 1);
  QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                    Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(w, &pulsa);
  EXPECT_EQ(pulsaciones, 1);
}

TEST(ImagenDiferida, LaDiapositivaTomaSuTamanoAntesDeLeerse) {
  QTemporaryDir dir;
  const QString ruta = EscribeImagen(dir, QStringLiteral("Diapositiva1.jpg"), {200, 150}, Qt::white);
  QWidget ventana;
  ventana.resize(600, 400);
  auto* holder = new QLabel(&ventana);
  holder->hide();
  ventana.show();
  const auto centrada = [](QSize t) { return QPoint((600 - t.width()) / 2, (400 - t.height()) / 2); };
  PreparaDiapositiva(holder, ruta, QStringLiteral("1 / 1"), centrada);
  EXPECT_EQ(holder->geometry(), QRect(200, 125, 200, 150));
  EXPECT_TRUE(holder->pixmap().isNull());
  holder->show();
  ASSERT_EQ(holder->pixmap().size(), QSize(200, 150));
  // The page label is printed on the slide.
  const QImage imagen = holder->pixmap().toImage();
  int oscuros = 0;
  for (int x = 100; x < 200; ++x)
    for (int y = 0; y < 40; ++y) oscuros += qGray(imagen.pixel(x, y)) < 100;
  EXPECT_GT(oscuros, 10);
  // A slide that cannot be read is a blank page of its own size.
  auto* otro = new QLabel(&ventana);
  otro->hide();
  PreparaDiapositiva(otro, dir.path() + QStringLiteral("/Falta.jpg"), QStringLiteral("2 / 2"), centrada);
  EXPECT_EQ(otro->size(), QSize(640, 480));
  otro->show();
  EXPECT_EQ(otro->pixmap().size(), QSize(640, 480));
}

}  // namespace
}  // namespace zev

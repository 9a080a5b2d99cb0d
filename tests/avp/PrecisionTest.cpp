// True size: optotypes drawn offscreen at several screen sizes and working
// distances, measured on the drawn pixels against the height a letter of
// that LogMAR has at that distance (5 strokes of one MAR each).

#include "DibujoAV.h"
#include "GeometriaAV.h"

#include "Azar.h"

#include <QBuffer>
#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

constexpr double kTpp = 15;

bool Oscuro(QRgb c) { return qGray(c) < 250; }

// Horizontal bands of rows that hold drawn pixels between two columns.
std::vector<std::pair<int, int>> Bandas(const QImage& img, int x0, int x1) {
  std::vector<std::pair<int, int>> bandas;
  int inicio = -1;
  for (int y = 0; y <= img.height(); ++y) {
    bool hay = false;
    for (int x = x0; y < img.height() && x < x1 && !hay; ++x) hay = Oscuro(img.pixel(x, y));
    if (hay && inicio < 0) inicio = y;
    if (!hay && inicio >= 0) {
      bandas.push_back({inicio, y - 1});
      inicio = -1;
    }
  }
  return bandas;
}

// The shortest run of drawn pixels across the optotype's centre, along its
// middle row and its middle column: one stroke of an E or a C.
int Trazo(const QImage& img, int x0, int x1, int y0, int y1) {
  int minimo = 1 << 30;
  auto corre = [&](auto pixel, int n) {
    int run = 0;
    for (int i = 0; i <= n; ++i) {
      if (i < n && Oscuro(pixel(i))) ++run;
      else if (run > 0) {
        minimo = std::min(minimo, run);
        run = 0;
      }
    }
  };
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  corre([&](int i) { return img.pixel(x0 + i, cy); }, x1 - x0 + 1);
  corre([&](int i) { return img.pixel(cx, y0 + i); }, y1 - y0 + 1);
  return minimo;
}

struct Pantalla {
  int anchoPx, altoPx;
  double anchoCm, altoCm, distancia;
};

const Pantalla kPantallas[] = {
    {1920, 1080, 34.5, 19.4, 400}, {1920, 1080, 52, 29.3, 100}, {1366, 768, 30, 17, 40}, {2560, 1440, 60, 34, 300}};

struct Carta {
  GeometriaPantalla geo;
  TablaAV tabla;
  double pxPorMm = 0;
};

Carta PreparaCarta(const Pantalla& p, Optotipo o) {
  Carta c;
  c.geo = CalculaGeometria(p.anchoPx * kTpp, p.altoPx * kTpp, p.anchoCm, p.altoCm, false, p.distancia);
  c.pxPorMm = p.anchoPx / (p.anchoCm * 10);
  const TablaAltura pixeles = CreaTablaPixeles(p.distancia, c.geo.twipsPorMmV / kTpp, c.geo.filasAltura, Vision::Normal);
  OpcionesTabla op;
  op.distanciaCm = p.distancia;
  op.twipsPorMmH = c.geo.twipsPorMmH;
  op.anchoVentanaTw = p.anchoPx * kTpp;
  op.altoVentanaTw = p.altoPx * kTpp;
  op.optotipo = o;
  op.pixeles = &pixeles;
  c.tabla = CreaTablaAV(op, [](double puntos) { return MideLetraE(puntos, kTpp); });
  return c;
}

EstadoCarta Estado(const Pantalla& p, const Carta& c, Optotipo o, double contraste) {
  EstadoCarta e;
  e.optotipo = o;
  e.contraste = contraste;
  e.distanciaCm = p.distancia;
  e.twipsPorMmH = c.geo.twipsPorMmH;
  return e;
}

// The picture optotypes are kept as their files and decoded at the first
// draw: a picture stands for its own set and number only, and one that is
// missing or does not decode is drawn from its shape.
TEST(Precision, ImagenesOptotipoDecodificadasAlDibujarlas) {
  QImage roja(8, 8, QImage::Format_RGB32);
  roja.fill(Qt::red);
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  ASSERT_TRUE(roja.save(&b, "PNG"));
  ImagenesOptotipo imagenes;
  imagenes.Pon(Optotipo::E, 1, png);
  imagenes.Pon(Optotipo::E, 2, QByteArray("no es un PNG"));
  imagenes.Pon(Optotipo::Lea, 12, png);
  const QImage* e1 = imagenes.Imagen(Optotipo::E, 1);
  ASSERT_NE(e1, nullptr);
  EXPECT_EQ(e1->pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(imagenes.Imagen(Optotipo::E, 1), e1);
  EXPECT_EQ(imagenes.Imagen(Optotipo::E, 2), nullptr);
  EXPECT_EQ(imagenes.Imagen(Optotipo::E, 2), nullptr);
  EXPECT_EQ(imagenes.Imagen(Optotipo::C, 1), nullptr);
  EXPECT_NE(imagenes.Imagen(Optotipo::Lea, 12), nullptr);
  EXPECT_EQ(imagenes.Imagen(Optotipo::E, 13), nullptr);
}

// One optotype in the centre, for each chart row that fits on the screen:
// height and stroke within one pixel of the formula.
TEST(Precision, OptotipoUnicoDeCadaFila) {
  Azar azar;
  azar.Siembra(3);
  for (const Pantalla& p : kPantallas)
    for (Optotipo o : {Optotipo::E, Optotipo::C}) {
      const Carta c = PreparaCarta(p, o);
      ASSERT_FALSE(c.tabla.aviso);
      for (int fila = 1; fila <= c.tabla.Filas(); ++fila) {
        const double esperado = AlturaLetraMm(std::pow(10.0, c.tabla.Fila(fila).logMar), p.distancia) * c.pxPorMm;
        if (esperado > 0.6 * p.altoPx || esperado < 5) continue;
        QImage img(p.anchoPx, p.altoPx, QImage::Format_RGB32);
        PintorAV pintor(img, kTpp, nullptr, azar);
        pintor.DibujaColumna(c.tabla, fila, Estado(p, c, o, 1), true);
        const int x0 = static_cast<int>(0.2 * p.anchoPx), x1 = static_cast<int>(0.8 * p.anchoPx);
        const auto bandas = Bandas(img, x0, x1);
        ASSERT_EQ(bandas.size(), 1u) << p.anchoCm << " " << fila;
        int izq = x1, der = x0;
        for (int x = x0; x < x1; ++x)
          for (int y = bandas[0].first; y <= bandas[0].second; ++y)
            if (Oscuro(img.pixel(x, y))) {
              izq = std::min(izq, x);
              der = std::max(der, x);
            }
        // A ring with its gap up or down is as wide as it is tall, not as tall.
        const double alto = std::max(bandas[0].second - bandas[0].first + 1, o == Optotipo::C ? der - izq + 1 : 0);
        EXPECT_NEAR(alto, esperado, 1.0)
            << p.anchoCm << " cm, " << p.distancia << " cm, row " << fila << " optotype " << static_cast<int>(o);
        EXPECT_NEAR(Trazo(img, izq, der, bandas[0].first, bandas[0].second), esperado / 5, 1.0)
            << p.anchoCm << " cm, " << p.distancia << " cm, row " << fila;
      }
    }
}

// The letter E in the chart's font at each LogMAR step: its drawn capital
// is the letter height within one pixel, whatever font stands in for Arial.
TEST(Precision, LetraDeLaFuente) {
  for (const Pantalla& p : kPantallas) {
    const GeometriaPantalla g = CalculaGeometria(p.anchoPx * kTpp, p.altoPx * kTpp, p.anchoCm, p.altoCm, false, p.distancia);
    const double pxPorMm = p.anchoPx / (p.anchoCm * 10);
    for (int paso = -1; paso <= 10; ++paso) {
      const double logMar = paso / 10.0;
      const double esperado = AlturaLetraMm(std::pow(10.0, logMar), p.distancia) * pxPorMm;
      if (esperado > 0.6 * p.altoPx || esperado < 5) continue;
      QImage caja(p.anchoPx / 2, p.altoPx, QImage::Format_RGB32);
      const Muestra m = DibujaMuestra(caja, kTpp, Optotipo::Letras, logMar, p.distancia, g.twipsPorMmH, g.twipsPorMmV,
                                      1, "A.V.", "h: ", "m: ", u'.');
      // The letter stands below the four caption lines.
      std::vector<std::pair<int, int>> bandas;
      for (const auto& b : Bandas(caja, 0, caja.width()))
        if (b.first > 0.2 * caja.height()) bandas.push_back(b);
      ASSERT_EQ(bandas.size(), 1u);
      const auto& letra = bandas[0];
      EXPECT_NEAR(letra.second - letra.first + 1, esperado, 1.0) << p.anchoCm << " cm LogMAR " << logMar;
      EXPECT_NEAR(m.medidaMm * p.altoPx / (p.altoCm * 10), esperado, 1.0) << p.anchoCm << " cm LogMAR " << logMar;
    }
  }
}

// A chart page in grey: every tumbling E row stands on whole pixels, its
// height and stroke within one pixel of the formula.
TEST(Precision, FilasGrisesDeEnPaginas) {
  Azar azar;
  azar.Siembra(5);
  for (const Pantalla& p : kPantallas) {
    const Carta c = PreparaCarta(p, Optotipo::E);
    for (int pagina = 2; pagina <= static_cast<int>(c.tabla.paginas.size()); ++pagina) {
      QImage img(p.anchoPx, p.altoPx, QImage::Format_RGB32);
      PintorAV pintor(img, kTpp, nullptr, azar);
      const Dibujo d = pintor.DibujaPagina(c.tabla, pagina, Estado(p, c, Optotipo::E, 0.5));
      const auto bandas = Bandas(img, static_cast<int>(0.15 * p.anchoPx), static_cast<int>(0.85 * p.anchoPx));
      ASSERT_EQ(bandas.size(), d.filas.size()) << p.anchoCm << " page " << pagina;
      for (size_t i = 0; i < bandas.size(); ++i) {
        const int fila = d.filas[i].fila;
        const double esperado = AlturaLetraMm(std::pow(10.0, c.tabla.Fila(fila).logMar), p.distancia) * c.pxPorMm;
        const double alto = bandas[i].second - bandas[i].first + 1;
        EXPECT_NEAR(alto, esperado, 1.0) << p.anchoCm << " cm row " << fila;
        const int izq = static_cast<int>(d.filas[i].izquierda / kTpp);
        EXPECT_NEAR(Trazo(img, izq, izq + static_cast<int>(alto) - 1, bandas[i].first, bandas[i].second), esperado / 5,
                    1.0)
            << p.anchoCm << " cm row " << fila;
      }
    }
  }
}

// 5 minutes of arc at 4 m on a screen 34.5 cm wide: the LogMAR 0.0 letter
// measures 5.82 mm on the screen, and the sample reports what it drew.
TEST(Precision, LogMarCeroACuatroMetros) {
  const Pantalla p = kPantallas[0];
  const Carta c = PreparaCarta(p, Optotipo::Letras);
  ASSERT_NEAR(c.tabla.Fila(11).logMar, 0.0, 1e-12);
  QImage img(p.anchoPx, p.altoPx, QImage::Format_RGB32);
  Azar azar;
  PintorAV pintor(img, kTpp, nullptr, azar);
  EstadoCarta e = Estado(p, c, Optotipo::E, 1);
  pintor.DibujaColumna(c.tabla, 11, e, true);
  const auto bandas = Bandas(img, p.anchoPx / 5, 4 * p.anchoPx / 5);
  ASSERT_EQ(bandas.size(), 1u);
  const double mm = (bandas[0].second - bandas[0].first + 1) / c.pxPorMm;
  EXPECT_NEAR(mm, 5.82, 1 / c.pxPorMm);
  for (Optotipo o : {Optotipo::Letras, Optotipo::E, Optotipo::C}) {
    QImage caja(900, 900, QImage::Format_RGB32);
    const Muestra m = DibujaMuestra(caja, kTpp, o, 0.0, p.distancia, c.geo.twipsPorMmH, c.geo.twipsPorMmV, 1, "A.V.",
                                    "h: ", "m: ", u'.');
    EXPECT_NEAR(m.alturaMm, 5.818, 0.001);
    EXPECT_NEAR(m.medidaMm, m.alturaMm, 1 / c.pxPorMm) << static_cast<int>(o);
  }
}

}  // namespace
}  // namespace zev::av

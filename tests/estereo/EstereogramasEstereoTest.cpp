// The installed stimulus pictures, decoded from disk as the program reads
// them: every level's figure stands out by its pixels of disparity and
// nothing else does, each eye's picture alone shows no figure, the preview
// carries its four disparities, and the picture keypad answers in every
// hit area.

#include "EstereogramasEstereo.h"
#include "GeometriaEstereo.h"

#include "DisparidadPrueba.h"
#include "InstalacionPrueba.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace zev::estereo {
namespace {

using prueba::Disparidad;

QImage Instalada(const QString& nombre) {
  QImageReader lector(prueba::InstalacionConstruida() + QStringLiteral("/Prog/StereoTest/") + nombre);
  lector.setDecideFormatFromContent(true);
  return lector.read().convertToFormat(QImage::Format_RGB32);
}

// The share of dark pixels of one channel over a region.
double Densidad(const QImage& img, const std::function<bool(int, int)>& region, bool izquierdo) {
  int oscuros = 0, total = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (region(x, y)) {
        ++total;
        oscuros += izquierdo ? prueba::PuntoIzquierdo(img, x, y) : prueba::PuntoDerecho(img, x, y);
      }
  return static_cast<double>(oscuros) / total;
}

TEST(EstereogramasEstereo, CadaNivelDestacaSuFiguraPorSusPixeles) {
  for (int nivel = 0; nivel < kNiveles; ++nivel)
    for (int figura = 1; figura <= kFiguras; ++figura) {
      SCOPED_TRACE(NombreImagen(nivel, figura).toStdString());
      const QImage img = Instalada(NombreImagen(nivel, figura));
      ASSERT_EQ(img.size(), QSize(kLadoEstimulo, kLadoEstimulo));
      const int d = nivel + 1;
      // The figure's dots, displaced; the ground far from it, not at all.
      const auto figuraDesplazada = [&](int x, int y) { return EnFiguraEstimulo(figura, x - d, y); };
      const auto fondo = [&](int x, int y) {
        for (int k = -12; k <= 12; k += 4)
          if (EnFiguraEstimulo(figura, x + k, y)) return false;
        return true;
      };
      EXPECT_EQ(Disparidad(img, figuraDesplazada, 15), d);
      EXPECT_EQ(Disparidad(img, fondo, 15), 0);
      EXPECT_DOUBLE_EQ(prueba::Coincidencia(img, figuraDesplazada, d), 1.0);
      // Each eye alone: the same density inside the figure and outside.
      const auto dentro = [&](int x, int y) { return EnFiguraEstimulo(figura, x, y); };
      for (bool izquierdo : {true, false}) {
        EXPECT_NEAR(Densidad(img, dentro, izquierdo), 0.5, 0.03) << izquierdo;
        EXPECT_NEAR(Densidad(img, fondo, izquierdo), 0.5, 0.03) << izquierdo;
      }
    }
}

TEST(EstereogramasEstereo, LaMuestraLlevaSusCuatroDisparidades) {
  const QImage img = Instalada(NombreMuestra());
  ASSERT_EQ(img.size(), QSize(kLadoMuestra, kLadoMuestra));
  ASSERT_EQ(AreasMuestra().size(), 4u);
  for (const AreaMuestra& a : AreasMuestra()) {
    SCOPED_TRACE(a.desplazamiento);
    const QRect r = a.rect.translated(a.desplazamiento, 0);
    EXPECT_EQ(Disparidad(img, [&](int x, int y) { return r.contains(x, y); }, 40), a.desplazamiento);
  }
  EXPECT_EQ(Disparidad(img, [](int x, int y) { return x < 40 || y < 40; }, 40), 0);
}

TEST(EstereogramasEstereo, CadaConstruccionEscribeLosMismosBytes) {
  QFile f(prueba::InstalacionConstruida() + QStringLiteral("/Prog/StereoTest/") + NombreImagen(3, 2));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(Instalada(NombreImagen(3, 2)), DibujaEstimulo(3, 2));
  EXPECT_EQ(Instalada(NombreMuestra()), DibujaMuestraEstereo());
}

TEST(EstereogramasEstereo, ElTecladoDeImagenDaSuFiguraEnCadaZona) {
  const QImage img(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/Teclado0.png"));
  ASSERT_EQ(img.size(), QSize(kLadoTeclado, kLadoTeclado));
  for (int figura = 1; figura <= kFiguras; ++figura) {
    const int x0 = kBordeTeclado + ((figura - 1) % 2) * (kCeldaTeclado + kBordeTeclado);
    const int y0 = kBordeTeclado + ((figura - 1) / 2) * (kCeldaTeclado + kBordeTeclado);
    for (int y = y0; y < y0 + kCeldaTeclado; ++y)
      for (int x = x0; x < x0 + kCeldaTeclado; ++x) {
        const QRgb c = img.pixel(x, y);
        ASSERT_EQ(FiguraDeColor(qRed(c), qGreen(c), qBlue(c)), figura) << x << "," << y;
      }
  }
  // The border between the cells answers nothing.
  const QRgb borde = img.pixel(kBordeTeclado / 2, kBordeTeclado / 2);
  EXPECT_FALSE(FiguraDeColor(qRed(borde), qGreen(borde), qBlue(borde)));
}

}  // namespace
}  // namespace zev::estereo

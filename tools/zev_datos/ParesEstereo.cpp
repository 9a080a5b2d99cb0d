/*
 * Makes the left and right pictures of the stereo exercises: a background that is the same for
 * both eyes, a fixation mark, and an object placed at a different horizontal position for each
 * eye. Everything random comes from a seed computed from set, level and figure, so the two
 * pictures of a pair, drawn in separate calls, share the same texture. The writer goes through
 * sets, levels, figures and eyes and saves each picture as PNG.
 */
#include "ParesEstereo.h"

#include "FigurasVision3D.h"

#include "Registro.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zev {
namespace {

// A small generator of its own, so that the pictures never change with
// the suite's random seams.
class Semilla {
 public:
  // The state must not be zero, as the shifts and exclusive-ors would then give zero for ever; the
  // added 1 makes seed 0 start from 1.
  explicit Semilla(uint64_t s) : m_s(s * 0x9E3779B97F4A7C15ULL + 1) {}
  uint32_t Siguiente() {
    m_s ^= m_s << 13;
    m_s ^= m_s >> 7;
    m_s ^= m_s << 17;
    // The result is taken from the middle bits of the state, 16 to 47.
    return static_cast<uint32_t>(m_s >> 16);
  }

 private:
  uint64_t m_s;
};

QSize TamanoDe(SetEstereo set) { return set == SetEstereo::Fotos ? QSize(800, 600) : QSize(640, 480); }

// The eye is left out on purpose: both pictures of a pair must get the same seed, or their dots
// would not match. The numbers stay distinct while figures are below 10 and levels below 100; set
// value 1, level 2, figure 3 gives 1023.
uint64_t SemillaDe(SetEstereo set, int nivel, int figura) {
  return static_cast<uint64_t>(set) * 1000 + static_cast<uint64_t>(nivel) * 10 + static_cast<uint64_t>(figura);
}

// Dots of 2 x 2 pixels, black or white.
QImage Puntos(QSize tamano, uint64_t semilla) {
  QImage im(tamano, QImage::Format_RGB32);
  Semilla s(semilla);
  for (int y = 0; y < im.height(); y += 2)
    for (int x = 0; x < im.width(); x += 2) {
      const QRgb color = (s.Siguiente() & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      // k runs over the four pixels of a dot, k % 2 being the column and k / 2 the row; the test
      // cuts dots that overhang an image of odd size.
      for (int k = 0; k < 4; ++k)
        if (x + k % 2 < im.width() && y + k / 2 < im.height()) im.setPixel(x + k % 2, y + k / 2, color);
    }
  return im;
}

QImage Paisaje(QSize tamano, uint64_t semilla) {
  QImage im(tamano, QImage::Format_RGB32);
  // For a height of 600 the horizon is at row 330; above it the sky brightens downwards, below it
  // the ground turns slowly greener.
  const int horizonte = tamano.height() * 11 / 20;
  for (int y = 0; y < im.height(); ++y) {
    auto* linea = reinterpret_cast<QRgb*>(im.scanLine(y));
    for (int x = 0; x < im.width(); ++x) {
      // The ground's grain in cells of 4 x 4 pixels.
      const int ruido = static_cast<int>(Semilla(semilla + (y / 4) * 1000 + x / 4).Siguiente() % 24);
      if (y < horizonte)
        linea[x] = qRgb(110 + y * 80 / horizonte, 150 + y * 60 / horizonte, 230);
      else
        linea[x] = qRgb(60 + ruido, 120 + ruido + (y - horizonte) / 8, 40 + ruido);
    }
  }
  return im;
}

// The object's picture with its mask: a shape for the landscape and the
// dots, a Gabor patch (its square whole) on grey.
QImage Objeto(SetEstereo set, int figura, QSize tamano, uint64_t semilla) {
  // The image starts transparent, so whatever the shape does not cover lets the background
  // through.
  QImage im(tamano, QImage::Format_ARGB32);
  im.fill(Qt::transparent);
  if (set == SetEstereo::Gabor) {
    const double angulo = (figura - 1) * std::numbers::pi / kFigurasPares;
    // With sigma a sixth of the side, the middle of each edge lies three sigmas out, where the
    // wave has faded to about 1 grey level in 120. The opaque square therefore merges into the 128
    // grey around it.
    const double sigma = tamano.width() / 6.0;
    const double periodo = 16.0 + 4 * figura;
    for (int y = 0; y < tamano.height(); ++y)
      for (int x = 0; x < tamano.width(); ++x) {
        // The half pixel measures from pixel centres, which keeps the patch symmetrical in its
        // square.
        const double dx = x - tamano.width() / 2.0 + 0.5;
        const double dy = y - tamano.height() / 2.0 + 0.5;
        const double u = dx * std::cos(angulo) + dy * std::sin(angulo);
        const double g = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma)) *
                         std::cos(2 * std::numbers::pi * u / periodo);
        const int v = std::clamp(static_cast<int>(std::lround(128 + 120 * g)), 0, 255);
        im.setPixel(x, y, qRgb(v, v, v));
      }
    return im;
  }
  // The object's dots use another seed than the background's, so they form a texture of their own
  // that moves with the object. The plain image of the other branch has no defined contents until
  // the loop below fills it.
  QImage relleno = set == SetEstereo::PuntosAleatorios ? Puntos(tamano, semilla + 7) : QImage(tamano, QImage::Format_RGB32);
  if (set == SetEstereo::Fotos) {
    static constexpr std::array<QRgb, kFigurasPares> kColores = {0xffd03020U, 0xfff0c020U, 0xff8040d0U};
    const QRgb color = kColores[(figura - 1) % kFigurasPares];
    // A checkerboard of 7-pixel cells, alternating the full colour with one of half its
    // brightness.
    for (int y = 0; y < tamano.height(); ++y)
      for (int x = 0; x < tamano.width(); ++x)
        relleno.setPixel(x, y, ((x / 7 + y / 7) % 2) ? color : qRgb(qRed(color) / 2, qGreen(color) / 2, qBlue(color) / 2));
  }
  QPainterPath forma;
  const QRectF caja(0, 0, tamano.width(), tamano.height());
  switch ((figura - 1) % kFigurasPares) {
    case 0: forma.addEllipse(caja); break;
    case 1: forma.addRect(caja); break;
    default:
      forma.moveTo(caja.center().x(), 0);
      forma.lineTo(caja.right(), caja.bottom());
      forma.lineTo(0, caja.bottom());
      forma.closeSubpath();
  }
  QPainter p(&im);
  // Without smoothing, each pixel belongs wholly to the object or to the background, so no blended
  // rim outlines the shape.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setClipPath(forma);
  p.drawImage(0, 0, relleno);
  return im;
}

// Lossless and compressed as far as PNG goes.
Resultado GrabaPng(const QString& ruta, const QImage& imagen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "PNG", 0)) return Resultado::Fallo(QStringLiteral("cannot encode %1").arg(ruta));
  return GuardaBytes(ruta, bytes);
}

}  // namespace

// In pixels. Being a multiple of 4 it halves exactly, which DisenoDe relies on to share it between
// the eyes.
int DisparidadNivel(int nivel) { return 4 * nivel; }

DisenoPar DisenoDe(SetEstereo set, int nivel, int figura) {
  const QSize t = TamanoDe(set);
  const int lado = t.height() / 3;
  // Figures stand left of, at and right of the centre.
  const int cx = t.width() / 2 + (figura - 2) * t.width() / 5;
  const int d = DisparidadNivel(nivel);
  // The left eye's box moves half the disparity to the right, and DibujaPar takes the whole of it
  // off for the right eye. At level 2 on 640 x 480, figure 2 has a side of 160 and starts at 244
  // for the left eye and 236 for the right, which is crossed disparity: the object appears in
  // front of the mark.
  return {QRect(cx - lado / 2 + d / 2, t.height() / 2 - lado / 2, lado, lado), d};
}

QImage DibujaPar(SetEstereo set, int nivel, int figura, bool derecha) {
  const QSize t = TamanoDe(set);
  const uint64_t semilla = SemillaDe(set, nivel, figura);
  QImage im = set == SetEstereo::Fotos ? Paisaje(t, semilla)
              : set == SetEstereo::PuntosAleatorios ? Puntos(t, semilla)
                                                    : QImage(t, QImage::Format_RGB32);
  // A new RGB32 image has undefined contents; the other two sets arrive already painted.
  if (set == SetEstereo::Gabor) im.fill(qRgb(128, 128, 128));
  const DisenoPar diseno = DisenoDe(set, nivel, figura);
  QPainter p(&im);
  // A fixation mark at zero disparity, the same in both eyes.
  p.fillRect(t.width() / 2 - 10, 20, 20, 4, Qt::white);
  // The two bars form a cross within rows 12 to 31, well above the object, which starts at a third
  // of the height.
  p.fillRect(t.width() / 2 - 2, 12, 4, 20, Qt::white);
  const QRect caja = diseno.objetoIzquierda.translated(derecha ? -diseno.disparidad : 0, 0);
  p.drawImage(caja.topLeft(), Objeto(set, figura, caja.size(), semilla));
  return im;
}

Resultado GrabaParesEstereo(const QString& carpetaPrograma) {
  struct Carpeta {
    SetEstereo set;
    const char* letra;
  };
  for (const Carpeta& c : {Carpeta{SetEstereo::Fotos, "A"}, Carpeta{SetEstereo::PuntosAleatorios, "S"},
                           Carpeta{SetEstereo::Gabor, "N"}}) {
    // The set's letter decides both the folder and the file extension, so names agree with the
    // rest of the vision3d code.
    const vision3d::ConjuntoFiguras conjunto = vision3d::ConjuntoDeLetra(QString::fromLatin1(c.letra));
    const QString carpeta = carpetaPrograma + u'/' + conjunto.carpeta;
    if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
    for (int nivel = 1; nivel <= kNivelesPares; ++nivel)
      for (int figura = 1; figura <= kFigurasPares; ++figura)
        for (bool derecha : {false, true}) {
          const QString nombre = vision3d::NombrePareja(nivel, figura, derecha, conjunto.extension);
          if (Resultado r = GrabaPng(carpeta + u'/' + nombre, DibujaPar(c.set, nivel, figura, derecha)); !r)
            return r;
        }
  }
  return Resultado::Bien();
}

}  // namespace zev

/*
 * Turns a pair of pictures into the two colour-filtered halves of an anaglyph. AplicaFiltros makes
 * working copies of equal size, measures the channel gains if asked, and runs one filter over each
 * copy. AplicaFiltro does its arithmetic through lookup tables and notes the filtered corner pixel
 * in Esquinas. ColorFondo later joins those corners into a background, so it needs the Filtradas
 * of a finished AplicaFiltros call for the same mode.
 */
#include "FiltrosAnaglifo.h"

#include "Numeros.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace zev::vision3d {
namespace {

int Acota(double x) { return std::clamp(static_cast<int>(RedondeaPar(x)), 0, 255); }

// round(gain × Y) \ 1000, clamped.
int Gris(float ganancia, int64_t y) {
  // Y is a weighted sum whose weights add up to 1000, so the division brings it back to the
  // channel range. White has Y = 255000, which at gain 1 gives 255.
  const double producto = RedondeaPar(static_cast<double>(ganancia) * static_cast<double>(y));
  return std::clamp(static_cast<int>(DivEntera(producto, 1000).value_or(0)), 0, 255);
}

QRgb Pixel(QRgb original, int r, int g, int b) {
  return (original & 0xff000000U) | (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) |
         static_cast<QRgb>(b);
}

// Each filter records only the channels it leaves in the picture, so the red filter and its
// partner fill different fields and neither wipes the other's. Verde and GrisAzul also zero the
// channel they do not use. Ganancias records nothing.
void AnotaEsquina(Filtro f, QRgb p, Esquinas& e) {
  switch (f) {
    case Filtro::Rojo:
    case Filtro::GrisRojo: e.rojo = qRed(p); break;
    case Filtro::Verde:
      e.verde = qGreen(p);
      e.azul = 0;
      break;
    case Filtro::Cian:
    case Filtro::GrisCian:
      e.verde = qGreen(p);
      e.azul = qBlue(p);
      break;
    case Filtro::GrisAzul:
      e.verde = 0;
      e.azul = qBlue(p);
      break;
    case Filtro::RojoOptimizado: e.optimizado = p; break;
    case Filtro::CianGanancia: e.cian = p; break;
    case Filtro::Ganancias: break;
  }
}

// The picture is drawn at its top left without scaling: a larger one is cropped to the size given,
// and a smaller one leaves black at the right and below.
QImage CopiaDeTrabajo(const QImage& imagen, QSize tamano) {
  QImage copia(tamano, QImage::Format_RGB32);
  copia.fill(Qt::black);
  QPainter p(&copia);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, imagen);
  return copia;
}

struct Pareja {
  Filtro rojo;
  Filtro otro;
};

// The filters of modes 1..5: the picture that takes the red channel runs
// first. With the arrangement on, that is the right picture.
Pareja FiltrosDeModo(int modo, bool paralelo) {
  switch (modo) {
    case RojoCian: return {Filtro::Rojo, Filtro::Cian};
    case RojoVerde: return {Filtro::Rojo, Filtro::Verde};
    case RojoAzul: return paralelo ? Pareja{Filtro::Rojo, Filtro::GrisAzul} : Pareja{Filtro::GrisRojo, Filtro::GrisAzul};
    case Anaglifo: return paralelo ? Pareja{Filtro::GrisRojo, Filtro::GrisCian} : Pareja{Filtro::GrisRojo, Filtro::Cian};
    default: return {Filtro::RojoOptimizado, Filtro::CianGanancia};
  }
}

}  // namespace

// Red is averaged over one picture, green and blue over the other, and each mean is divided by a
// common value. Means of 100, 100 and 61 add up to 261, so t is 100 and the gains are 1, 1 and
// 0.61. If t rounds to 0, as with two black pictures, the default gains are returned instead of
// dividing by zero.
Ganancias EquilibraCanales(const QImage& imagenRojo, const QImage& otra) {
  const auto media = [](const QImage& im, int canal) -> int64_t {
    const QImage c = im.format() == QImage::Format_RGB32 || im.format() == QImage::Format_ARGB32
                         ? im
                         : im.convertToFormat(QImage::Format_RGB32);
    int64_t suma = 0;
    for (int y = 0; y < c.height(); ++y) {
      const auto* linea = reinterpret_cast<const QRgb*>(c.constScanLine(y));
      for (int x = 0; x < c.width(); ++x) suma += (linea[x] >> (8 * canal)) & 0xff;
    }
    const int64_t pixeles = static_cast<int64_t>(c.width()) * c.height();
    return pixeles > 0 ? DivEntera(static_cast<double>(suma), static_cast<double>(pixeles)).value_or(0) : 0;
  };
  const int64_t mR = media(imagenRojo, 2);
  const int64_t mG = media(otra, 1);
  const int64_t mB = media(otra, 0);
  const double t = RedondeaPar(static_cast<double>(mR + mG + mB) / 2.61);
  if (t == 0) return {};
  const auto tt = static_cast<float>(t);
  return {static_cast<float>(mR) / tt, static_cast<float>(mG) / tt, static_cast<float>(mB) / tt};
}

namespace {

// The filters' arithmetic as tables: a channel times its gain for each of
// the 256 channel values, a grey value for each Y and the optimised red for
// each green and blue, all made with the rounding above, so that the pass
// over the picture only looks them up.

// A grey table is filled as the pass meets each Y: a picture holds far
// fewer values than the table has entries.
class TablaGris {
 public:
  TablaGris() = default;
  // One entry for each Y from 0 to 255000, with -1 marking those not yet worked out; the signed
  // 16-bit type leaves room for that mark beside 0 to 255.
  explicit TablaGris(float ganancia) : m_ganancia(ganancia), m_valores(255 * 1000 + 1, -1) {}
  // Reading may write to the cache although the method is const, so one table must not be used
  // from several threads at once without a lock. A default-built table has no entries and must not
  // be indexed.
  uint8_t operator[](size_t y) const {
    int16_t& v = m_valores[y];
    if (v < 0) v = static_cast<int16_t>(Gris(m_ganancia, static_cast<int64_t>(y)));
    return static_cast<uint8_t>(v);
  }

 private:
  float m_ganancia = 1.0F;
  mutable std::vector<int16_t> m_valores;
};

struct Tablas {
  std::array<uint8_t, 256> r{}, g{}, b{};
  TablaGris grisR, grisG, grisB;
  std::vector<uint8_t> optimizado;
};

Tablas TablasDe(Filtro f, const Ganancias& k) {
  Tablas t;
  for (int c = 0; c < 256; ++c) {
    t.r[c] = static_cast<uint8_t>(Acota(c * static_cast<double>(k.r)));
    t.g[c] = static_cast<uint8_t>(Acota(c * static_cast<double>(k.g)));
    t.b[c] = static_cast<uint8_t>(Acota(c * static_cast<double>(k.b)));
  }
  // Only the large tables the filter will read are built. These conditions must match the cases in
  // FiltraConTablas, or a lookup there would reach into an empty table.
  if (f == Filtro::GrisRojo) t.grisR = TablaGris(k.r);
  if (f == Filtro::GrisCian) t.grisG = TablaGris(k.g);
  if (f == Filtro::GrisAzul || f == Filtro::GrisCian) t.grisB = TablaGris(k.b);
  if (f == Filtro::RojoOptimizado) {
    t.optimizado.resize(256 * 256);
    // Indexed by g * 256 + b. With gain 1, green 200 and blue 100 give 0.7 * 200 + 0.3 * 100 =
    // 170.
    for (int g = 0; g < 256; ++g)
      for (int b = 0; b < 256; ++b)
        t.optimizado[g * 256 + b] = static_cast<uint8_t>(Acota(static_cast<double>(k.r) * (0.7 * g + 0.3 * b)));
  }
  return t;
}

QRgb FiltraConTablas(Filtro f, QRgb p, const Tablas& t) {
  const int r = qRed(p);
  const int g = qGreen(p);
  const int b = qBlue(p);
  const auto y = static_cast<size_t>(299 * r + 587 * g + 114 * b);
  switch (f) {
    case Filtro::Rojo: return Pixel(p, t.r[r], 0, 0);
    case Filtro::Verde: return Pixel(p, 0, t.g[g], 0);
    case Filtro::Cian:
    case Filtro::CianGanancia: return Pixel(p, 0, t.g[g], t.b[b]);
    case Filtro::Ganancias: return Pixel(p, t.r[r], t.g[g], t.b[b]);
    case Filtro::GrisRojo: return Pixel(p, t.grisR[y], 0, 0);
    case Filtro::GrisAzul: return Pixel(p, 0, 0, t.grisB[y]);
    case Filtro::GrisCian: return Pixel(p, 0, t.grisG[y], t.grisB[y]);
    case Filtro::RojoOptimizado: return Pixel(p, t.optimizado[static_cast<size_t>(g * 256 + b)], 0, 0);
  }
  return p;
}

}  // namespace

void AplicaFiltro(Filtro f, QImage& imagen, const Ganancias& g, Esquinas& esquinas) {
  if (imagen.format() != QImage::Format_RGB32 && imagen.format() != QImage::Format_ARGB32)
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
  const Tablas t = TablasDe(f, g);
  for (int y = 0; y < imagen.height(); ++y) {
    auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
    for (int x = 0; x < imagen.width(); ++x) linea[x] = FiltraConTablas(f, linea[x], t);
  }
  // Read after the pass, so the corner holds the filtered colour, gains included.
  if (!imagen.isNull()) AnotaEsquina(f, imagen.pixel(0, 0), esquinas);
}

Filtradas AplicaFiltros(const QImage& imagenI, const QImage& imagenD, int modo, bool equilibrio,
                        bool paralelo) {
  Filtradas f;
  // Both copies take the left picture's size, which the composition relies on when it uses one
  // geometry for the two.
  f.izquierda = CopiaDeTrabajo(imagenI, imagenI.size());
  f.derecha = CopiaDeTrabajo(imagenD, imagenI.size());
  if (modo == Original) {
    AplicaFiltro(Filtro::Ganancias, f.derecha, f.ganancias, f.esquinas);
    AplicaFiltro(Filtro::Ganancias, f.izquierda, f.ganancias, f.esquinas);
    return f;
  }
  QImage& rojo = paralelo ? f.derecha : f.izquierda;
  QImage& otra = paralelo ? f.izquierda : f.derecha;
  // The gains have to be measured before filtering, which blanks channels. They are also measured
  // before the mode test below, so a mode outside 1 to 5 still returns them, with its pictures
  // unfiltered.
  if (equilibrio) f.ganancias = EquilibraCanales(rojo, otra);
  if (modo < RojoCian || modo > Optimizado) return f;
  const Pareja filtros = FiltrosDeModo(modo, paralelo);
  AplicaFiltro(filtros.rojo, rojo, f.ganancias, f.esquinas);
  AplicaFiltro(filtros.otro, otra, f.ganancias, f.esquinas);
  return f;
}

QRgb ColorFondo(const Filtradas& f, int modo) {
  if (modo == Original) return f.izquierda.isNull() ? qRgb(0, 0, 0) : f.izquierda.pixel(0, 0);
  if (modo == Optimizado) {
    const QRgb a = f.esquinas.optimizado;
    const QRgb b = f.esquinas.cian;
    // The two corners are added channel by channel and held at 255, so that an overflow cannot
    // spill into the next channel.
    return qRgb(std::min(qRed(a) + qRed(b), 255), std::min(qGreen(a) + qGreen(b), 255),
                std::min(qBlue(a) + qBlue(b), 255));
  }
  // Red comes from one picture's corner, green and blue from the other's, which matches what an OR
  // of the two corners would show.
  return qRgb(f.esquinas.rojo, f.esquinas.verde, f.esquinas.azul);
}

}  // namespace zev::vision3d

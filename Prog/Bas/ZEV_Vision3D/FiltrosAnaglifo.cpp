#include "FiltrosAnaglifo.h"

#include "Numeros.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace zev::vision3d {
namespace {

int Acota(double x) { return std::clamp(static_cast<int>(RedondeaPar(x)), 0, 255); }

// round(gain × Y) \ 1000, clamped.
int Gris(float ganancia, int64_t y) {
  const double producto = RedondeaPar(static_cast<double>(ganancia) * static_cast<double>(y));
  return std::clamp(static_cast<int>(DivEntera(producto, 1000).value_or(0)), 0, 255);
}

QRgb Pixel(QRgb original, int r, int g, int b) {
  return (original & 0xff000000U) | (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) |
         static_cast<QRgb>(b);
}

QRgb Filtra(Filtro f, QRgb p, const Ganancias& k) {
  const int r = qRed(p);
  const int g = qGreen(p);
  const int b = qBlue(p);
  const int64_t y = 299LL * r + 587LL * g + 114LL * b;
  switch (f) {
    case Filtro::Rojo: return Pixel(p, Acota(r * static_cast<double>(k.r)), 0, 0);
    case Filtro::Verde: return Pixel(p, 0, Acota(g * static_cast<double>(k.g)), 0);
    case Filtro::Cian:
    case Filtro::CianGanancia:
      return Pixel(p, 0, Acota(g * static_cast<double>(k.g)), Acota(b * static_cast<double>(k.b)));
    case Filtro::Ganancias:
      return Pixel(p, Acota(r * static_cast<double>(k.r)), Acota(g * static_cast<double>(k.g)),
                   Acota(b * static_cast<double>(k.b)));
    case Filtro::GrisRojo: return Pixel(p, Gris(k.r, y), 0, 0);
    case Filtro::GrisAzul: return Pixel(p, 0, 0, Gris(k.b, y));
    case Filtro::GrisCian: return Pixel(p, 0, Gris(k.g, y), Gris(k.b, y));
    case Filtro::RojoOptimizado:
      return Pixel(p, Acota(static_cast<double>(k.r) * (0.7 * g + 0.3 * b)), 0, 0);
  }
  return p;
}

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

void AplicaFiltro(Filtro f, QImage& imagen, const Ganancias& g, Esquinas& esquinas) {
  if (imagen.format() != QImage::Format_RGB32 && imagen.format() != QImage::Format_ARGB32)
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < imagen.height(); ++y) {
    auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
    for (int x = 0; x < imagen.width(); ++x) linea[x] = Filtra(f, linea[x], g);
  }
  if (!imagen.isNull()) AnotaEsquina(f, imagen.pixel(0, 0), esquinas);
}

Filtradas AplicaFiltros(const QImage& imagenI, const QImage& imagenD, int modo, bool equilibrio,
                        bool paralelo) {
  Filtradas f;
  f.izquierda = CopiaDeTrabajo(imagenI, imagenI.size());
  f.derecha = CopiaDeTrabajo(imagenD, imagenI.size());
  if (modo == Original) {
    AplicaFiltro(Filtro::Ganancias, f.derecha, f.ganancias, f.esquinas);
    AplicaFiltro(Filtro::Ganancias, f.izquierda, f.ganancias, f.esquinas);
    return f;
  }
  QImage& rojo = paralelo ? f.derecha : f.izquierda;
  QImage& otra = paralelo ? f.izquierda : f.derecha;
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
    return qRgb(std::min(qRed(a) + qRed(b), 255), std::min(qGreen(a) + qGreen(b), 255),
                std::min(qBlue(a) + qBlue(b), 255));
  }
  return qRgb(f.esquinas.rojo, f.esquinas.verde, f.esquinas.azul);
}

}  // namespace zev::vision3d

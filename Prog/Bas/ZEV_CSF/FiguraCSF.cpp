#include "FiguraCSF.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zev::csf {
namespace {

constexpr double kPi = 3.14159265358979323846;

inline QRgb Gris(int v) { return qRgb(v, v, v); }

// The grey level nearest w, halves to even, limited to 0..255: adding and
// taking away 1.5 x 2^52 leaves the whole number the rounding of the
// sum gives, which is the nearest one with halves to even.
inline int Nivel(double w) {
  constexpr double redondeo = 6755399441055744.0;
  const double limitado = std::clamp(w, 0.0, 255.0);
  return static_cast<int>((limitado + redondeo) - redondeo);
}

// Rows of the image by their first pixel.
class Filas {
 public:
  explicit Filas(QImage& imagen)
      : m_bits(imagen.bits()), m_paso(imagen.bytesPerLine()), m_ancho(imagen.width()), m_alto(imagen.height()) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(y) * m_paso); }
  void Pon(int x, int y, QRgb color) const {
    if (x >= 0 && x < m_ancho && y >= 0 && y < m_alto) (*this)[y][x] = color;
  }

 private:
  uchar* m_bits;
  qsizetype m_paso;
  int m_ancho;
  int m_alto;
};

void DibujaVertical(QImage& imagen, const Figura& f, const RadiosFigura& r) {
  const int b = std::clamp(f.fondo, 0, 255);
  const double A = f.contraste * b / 100;
  const int ox = CentroPixel(imagen.width());
  const int oy = CentroPixel(imagen.height());
  const Filas filas(imagen);
  const auto pon = [&](int x, int y, QRgb color) { filas.Pon(ox + x, oy - y, color); };
  // The fades 1 - cos(pi / 2 m / d) of a band of d pixels, m = 0..d, kept
  // per width: many columns share one.
  std::vector<std::vector<double>> fades(static_cast<size_t>(r.m) + 4);
  const auto fade = [&fades](int d) -> const std::vector<double>& {
    std::vector<double>& v = fades[d];
    if (v.empty())
      for (int m = 0; m <= d; ++m) v.push_back(1 - std::cos(kPi / 2 * m / d));
    return v;
  };
  for (int i = 0; i <= r.m; ++i) {
    double g = b + A * std::cos(2 * kPi * f.ciclosPorPixel * i);
    int interior = 0;
    if (i > r.Ri) {
      if (r.o > 0) g += (b - g) * (1 - std::cos(kPi / 2 * (i - r.Ri) / r.o));
    } else {
      interior = static_cast<int>(RedondeaPar(std::sqrt(double(r.Ri) * r.Ri - double(i) * i)));
    }
    const double resto = (r.R + 1) * (r.R + 1) - double(i) * i;
    const int n = resto > 0 ? static_cast<int>(RedondeaPar(std::sqrt(resto))) : 0;
    const std::vector<double>* banda = n > interior && n - interior < static_cast<int>(fades.size()) ? &fade(n - interior) : nullptr;
    for (int j = 0; j <= n; ++j) {
      double w = g;
      if (j > interior)
        w = g + (b - g) * (banda ? (*banda)[j - interior] : 1 - std::cos(kPi / 2 * (j - interior) / (n - interior)));
      const QRgb color = Gris(Nivel(w));
      pon(i, j, color);
      pon(i, -j, color);
      pon(-i, j, color);
      pon(-i, -j, color);
    }
  }
}

// sin x for x in [-pi / 2, pi / 2]: the odd Taylor polynomial to x^9,
// within 4e-6. Plain arithmetic, so a row of pixels is computed several
// at a time.
inline float SenoCuarto(float x) {
  const float x2 = x * x;
  float p = 1.0f / 362880.0f;     // 1/9!
  p = p * x2 - 1.0f / 5040.0f;    // -1/7!
  p = p * x2 + 1.0f / 120.0f;     // 1/5!
  p = p * x2 - 1.0f / 6.0f;       // -1/3!
  return (p * x2 + 1.0f) * x;
}

// The whole number nearest w, halves to even, for |w| below 2^22: adding
// and taking away 1.5 x 2^23 leaves what the rounding of the sum gives.
inline float Redondea(float w) {
  constexpr float redondeo = 12582912.0f;
  return (w + redondeo) - redondeo;
}

// cos(2 pi p) for any phase p in cycles: with a = |p - nearest(p)| in
// [0, 1/2], cos(2 pi a) = sin(2 pi (1/4 - a)).
inline float CosenoCiclo(float p) {
  const float a = std::abs(p - Redondea(p));
  return SenoCuarto(2 * static_cast<float>(kPi) * (0.25f - a));
}

// 1 - cos(pi / 2 t), t limited to [0, 1]: the fade of the outer band,
// with cos(pi / 2 t) = sin(pi / 2 (1 - t)).
inline float Desvanecido(float t) {
  return 1 - SenoCuarto(static_cast<float>(kPi) / 2 * (1 - std::clamp(t, 0.0f, 1.0f)));
}

inline QRgb GrisDe(float w) {
  const auto nivel = static_cast<uint32_t>(Redondea(std::clamp(w, 0.0f, 255.0f)));
  return 0xff000000u | (nivel * 0x010101u);
}

// Every pixel from its own position: u along the grating, v along the
// bars. Inside the disc of radius Ri - 1 the level is the grating's
// alone; in the outer band the Part's fades along u past Ri and along v
// past the full-contrast extent. Each row is cut into the disc's span and
// the band on either side of it, and each span is computed without
// branches, the pixels outside the patch taking the background, so the
// compiler computes several pixels at once. A pixel and its mirror image
// through the centre have the same level, so the upper half is computed
// and set twice.
void DibujaInclinada(QImage& imagen, const Figura& f, const RadiosFigura& r) {
  const Inclinacion t = InclinacionDe(f.orientacion);
  const float s = t.s, c = t.c;
  const int b = std::clamp(f.fondo, 0, 255);
  const float fb = static_cast<float>(b);
  const float A = static_cast<float>(f.contraste * b / 100);
  const float k = static_cast<float>(f.ciclosPorPixel);
  const int ox = CentroPixel(imagen.width());
  const int oy = CentroPixel(imagen.height());
  const double interior2 = r.Ri > 1 ? double(r.Ri - 1) * (r.Ri - 1) : -1;
  const double exterior = r.R + 1.5;
  const float exterior2 = static_cast<float>(exterior * exterior);
  const float R1 = static_cast<float>((r.R + 1) * (r.R + 1));
  const float Ri = static_cast<float>(r.Ri), Ri2 = Ri * Ri;
  const float limiteU = r.m + 0.5f;
  const bool conBandaU = r.o > 0;
  const float inversaO = r.o > 0 ? 1.0f / r.o : 0.0f;
  const int alto = imagen.height(), ancho = imagen.width();
  const Filas filas(imagen);
  const int y0 = std::max(0, oy - static_cast<int>(exterior) - 1);
  for (int py = y0; py <= oy && py < alto; ++py) {
    const double yd = oy - py;
    if (yd * yd > exterior * exterior) continue;
    const double media = std::sqrt(exterior * exterior - yd * yd);
    const int x0 = std::max(0, ox + static_cast<int>(std::floor(-media))),
              x1 = std::min(ancho - 1, ox + static_cast<int>(std::ceil(media)));
    // The disc's span: |x| <= h with x^2 + y^2 < (Ri - 1)^2, in whole numbers.
    const double resto = interior2 - yd * yd;
    int h = -1;
    if (resto > 0) {
      h = static_cast<int>(std::sqrt(resto));
      while (h >= 0 && double(h) * h >= resto) --h;
      while (double(h + 1) * (h + 1) < resto) ++h;
    }
    const int xa = std::clamp(ox - h, x0, x1 + 1), xb = std::clamp(ox + h, xa - 1, x1);
    const float y = static_cast<float>(yd);
    const float y2 = y * y, ys = y * s, yc = y * c;
    QRgb* linea = filas[py];
#pragma omp simd
    for (int px = xa; px <= xb; ++px) linea[px] = GrisDe(fb + A * CosenoCiclo(k * (static_cast<float>(px - ox) * c + ys)));
    // The band on either side of the disc's span.
    for (const auto& tramo : {std::pair{x0, xa - 1}, std::pair{xb + 1, x1}}) {
      // Plain variables, not a structured binding: the simd loop below may
      // be outlined, and an outlined region cannot refer to a binding.
      const int desde = tramo.first, hasta = tramo.second;
#pragma omp simd
      for (int px = desde; px <= hasta; ++px) {
        const float x = static_cast<float>(px - ox);
        const float d2 = x * x + y2;
        const float u = x * c + ys;
        const float i = std::abs(u), j = std::abs(yc - x * s);
        const float g = fb + A * CosenoCiclo(k * u);
        // The extents along the bars at i: the outer one and the full-contrast one.
        const float i2 = i * i;
        const float n = std::sqrt(std::max(0.0f, R1 - i2));
        const float interior = std::sqrt(std::max(0.0f, Ri2 - i2));
        const float anchoBanda = n - interior;
        const float inversa = anchoBanda > 0 ? 1 / std::max(anchoBanda, 1e-6f) : 0.0f;
        const float gu = (conBandaU & (i > Ri)) ? g + (fb - g) * Desvanecido((i - Ri) * inversaO) : g;
        const float gv = inversa > 0 ? gu + (fb - gu) * Desvanecido((j - interior) * inversa) : fb;
        const bool fuera = (d2 > exterior2) | (i > limiteU) | (i2 >= R1) | (j > n + 0.5f);
        linea[px] = GrisDe(fuera ? fb : (j > interior ? gv : gu));
      }
    }
    // The mirror image through the centre, where it falls on the image.
    const int espejoY = 2 * oy - py;
    if (espejoY >= alto || espejoY == py) continue;
    QRgb* espejo = filas[espejoY];
    const int desde = std::max(x0, 2 * ox - (ancho - 1)), hasta = std::min(x1, 2 * ox);
    for (int px = desde; px <= hasta; ++px) espejo[2 * ox - px] = linea[px];
  }
}

}  // namespace

Inclinacion InclinacionDe(Orientacion o) {
  switch (o) {
    case Orientacion::Izquierda: return {0.258819f, 0.965926f};
    case Orientacion::Derecha: return {-0.258819f, 0.965926f};
    default: return {0, 1};
  }
}

double MmPorGrado(double distanciaCm) { return distanciaCm * 10 * kTangenteGrado; }

double CiclosPorPixel(double frecuencia, double mmPorPixel, double mmPorGrado, double ajusteX) {
  if (!(mmPorGrado > 0) || !(ajusteX > 0)) return 0;
  return frecuencia * mmPorPixel / (mmPorGrado * ajusteX);
}

RadiosFigura RadiosDe(int anchoPixeles, double contraste, double difuminado) {
  RadiosFigura r;
  r.R = anchoPixeles / 2.0;
  r.m = static_cast<int>(RedondeaPar(r.R));
  // Below 0.4 % contrast no faded band is applied.
  const double e = contraste < 0.4 ? 0 : difuminado;
  r.Ri = static_cast<int>(RedondeaPar((1 - 0.01 * e) * r.R));
  r.o = static_cast<int>(RedondeaPar(r.R - r.Ri));
  return r;
}

int CentroPixel(int lado) { return lado / 2; }

void DibujaFigura(QImage& imagen, const Figura& f) {
  const int b = std::clamp(f.fondo, 0, 255);
  imagen.fill(Gris(b));
  if (imagen.isNull() || imagen.width() < 1) return;
  const RadiosFigura r = RadiosDe(imagen.width(), f.contraste, f.difuminado);
  if (f.orientacion == Orientacion::Vertical) DibujaVertical(imagen, f, r);
  else if (f.orientacion != Orientacion::Ninguna) DibujaInclinada(imagen, f, r);
}

TamanoFigura DimensionaFigura(double ladoMm, double mmPorTwip, double ajusteX, double relacionXY,
                              double twipsPorPixel) {
  TamanoFigura t;
  if (!(ladoMm > 0) || !(mmPorTwip > 0) || !(ajusteX > 0) || !(relacionXY > 0) || !(twipsPorPixel > 0)) return t;
  const double twips = RedondeaPar(ladoMm / mmPorTwip * ajusteX);
  t.anchoPixeles = static_cast<int>(std::floor(twips / twipsPorPixel + 1e-9));
  t.anchoTwips = static_cast<int>(RedondeaPar(t.anchoPixeles * twipsPorPixel));
  t.altoTwips = static_cast<int>(RedondeaPar(t.anchoTwips / relacionXY));
  t.altoPixeles = static_cast<int>(RedondeaPar(t.altoTwips / twipsPorPixel));
  return t;
}

std::vector<int> NivelesTira(int n, int fondo, double ciclosPorPixel) {
  std::vector<int> niveles;
  niveles.reserve(std::max(n, 0));
  for (int i = 0; i < n; ++i)
    niveles.push_back(Nivel(fondo + fondo / 10.0 * std::cos(2 * kPi * i * ciclosPorPixel)));
  return niveles;
}

}  // namespace zev::csf

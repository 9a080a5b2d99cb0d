#include "FiguraCSF.h"

#include "Numeros.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zev::csf {
namespace {

constexpr double kPi = 3.14159265358979323846;

// 1 - cos(pi / 2 t) for t in [0, 1]: the fade of the outer band, read
// from a table with linear interpolation (an error far below a grey level).
class TablaDesvanece {
 public:
  TablaDesvanece() {
    for (int k = 0; k <= kPasos; ++k) m_valores[k] = 1.0 - std::cos(kPi / 2 * k / kPasos);
    m_valores[kPasos + 1] = m_valores[kPasos];
  }
  double operator()(double t) const {
    t = std::clamp(t, 0.0, 1.0) * kPasos;
    const int k = static_cast<int>(t);
    return m_valores[k] + (m_valores[k + 1] - m_valores[k]) * (t - k);
  }

 private:
  static constexpr int kPasos = 4096;
  std::array<double, kPasos + 2> m_valores{};
};

const TablaDesvanece& Desvanece() {
  static const TablaDesvanece tabla;
  return tabla;
}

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

// The grating level b + A cos(2 pi k u) for u in [-u0, u0], tabulated at
// 1/16 pixel and read with linear interpolation: within 0.05 of a grey
// level up to a quarter cycle per pixel. The table is stepped by a
// rotation, so no cosine is taken per entry.
class TablaRed {
 public:
  TablaRed(double b, double A, double k, double u0) : m_u0(u0) {
    const int n = static_cast<int>(std::ceil(2 * u0 * kPorPixel)) + 2;
    m_niveles.resize(n);
    const double paso = 2 * kPi * k / kPorPixel;
    const double cd = std::cos(paso), sd = std::sin(paso);
    double cr = std::cos(-2 * kPi * k * u0), sr = std::sin(-2 * kPi * k * u0);
    for (int q = 0; q < n; ++q) {
      // Every 256 steps the rotation is taken afresh, so no drift builds up.
      if (q % 256 == 0) {
        cr = std::cos(2 * kPi * k * (q / kPorPixel - u0));
        sr = std::sin(2 * kPi * k * (q / kPorPixel - u0));
      }
      m_niveles[q] = b + A * cr;
      const double siguiente = cr * cd - sr * sd;
      sr = sr * cd + cr * sd;
      cr = siguiente;
    }
  }
  double operator()(double u) const {
    const double t = (u + m_u0) * kPorPixel;
    const int q = static_cast<int>(t);
    return m_niveles[q] + (m_niveles[q + 1] - m_niveles[q]) * (t - q);
  }

 private:
  static constexpr double kPorPixel = 16;
  double m_u0;
  std::vector<double> m_niveles;
};

// The extents of the patch along the bars at a distance i from the centre
// line, tabulated at 1/16 pixel: the outer one n = sqrt((R + 1)^2 - i^2),
// the full-contrast one sqrt(Ri^2 - i^2) (0 past Ri), and 1 / (n - inner)
// for the fade between them.
class TablaExtensiones {
 public:
  struct Extension {
    double n = 0;
    double interior = 0;
    double inversa = 0;
  };
  TablaExtensiones(const RadiosFigura& r, double hasta) {
    const int total = static_cast<int>(std::ceil(hasta * kPorPixel)) + 2;
    m_tabla.resize(total);
    const double R1 = (r.R + 1) * (r.R + 1), Ri2 = double(r.Ri) * r.Ri;
    for (int q = 0; q < total; ++q) {
      const double i = q / kPorPixel;
      Extension& e = m_tabla[q];
      e.n = i * i < R1 ? std::sqrt(R1 - i * i) : 0;
      e.interior = i <= r.Ri ? std::sqrt(std::max(0.0, Ri2 - i * i)) : 0;
      e.inversa = e.n > e.interior ? 1 / (e.n - e.interior) : 0;
    }
  }
  Extension operator()(double i) const {
    const double t = i * kPorPixel;
    const int q = static_cast<int>(t);
    const double f = t - q;
    const Extension& a = m_tabla[q];
    const Extension& b = m_tabla[q + 1];
    return {a.n + (b.n - a.n) * f, a.interior + (b.interior - a.interior) * f, a.inversa + (b.inversa - a.inversa) * f};
  }

 private:
  static constexpr double kPorPixel = 16;
  std::vector<Extension> m_tabla;
};

// Every pixel from its own position: u along the grating, v along the
// bars. Inside the disc of radius Ri - 1 the level is the grating's
// alone. A pixel and its mirror image through the centre have the same
// level, so the upper half is computed and set twice.
void DibujaInclinada(QImage& imagen, const Figura& f, const RadiosFigura& r) {
  const Inclinacion t = InclinacionDe(f.orientacion);
  const double s = t.s, c = t.c;
  const int b = std::clamp(f.fondo, 0, 255);
  const double A = f.contraste * b / 100;
  const int ox = CentroPixel(imagen.width());
  const int oy = CentroPixel(imagen.height());
  const double interior2 = r.Ri > 1 ? double(r.Ri - 1) * (r.Ri - 1) : -1;
  const double exterior = r.R + 1.5;
  const double exterior2 = exterior * exterior;
  const double R1 = (r.R + 1) * (r.R + 1);
  const TablaRed red(b, A, f.ciclosPorPixel, exterior + 2);
  const TablaExtensiones extensiones(r, exterior + 2);
  const double inversaO = r.o > 0 ? 1.0 / r.o : 0;
  const TablaDesvanece& desvanece = Desvanece();
  const int alto = imagen.height(), ancho = imagen.width();
  const Filas filas(imagen);
  const int y0 = std::max(0, oy - static_cast<int>(exterior) - 1);
  for (int py = y0; py <= oy && py < alto; ++py) {
    const double y = oy - py;
    if (y * y > exterior2) continue;
    const double media = std::sqrt(exterior2 - y * y);
    const int x0 = std::max(0, ox + static_cast<int>(std::floor(-media))),
              x1 = std::min(ancho - 1, ox + static_cast<int>(std::ceil(media)));
    QRgb* linea = filas[py];
    const int espejoY = 2 * oy - py;
    QRgb* espejo = espejoY < alto ? filas[espejoY] : nullptr;
    for (int px = x0; px <= x1; ++px) {
      const double x = px - ox;
      const double d2 = x * x + y * y;
      if (d2 > exterior2) continue;
      const double u = x * c + y * s;
      QRgb color = 0;
      if (d2 < interior2) {
        color = Gris(Nivel(red(u)));
      } else {
        const double i = std::abs(u), j = std::abs(-x * s + y * c);
        if (i > r.m + 0.5 || i * i >= R1) continue;
        const TablaExtensiones::Extension e = extensiones(i);
        if (j > e.n + 0.5) continue;
        double g = red(u);
        if (i > r.Ri && r.o > 0) g += (b - g) * desvanece((i - r.Ri) * inversaO);
        double w = g;
        if (j > e.interior) w = e.inversa > 0 ? g + (b - g) * desvanece((j - e.interior) * e.inversa) : b;
        color = Gris(Nivel(w));
      }
      linea[px] = color;
      const int espejoX = 2 * ox - px;
      if (espejo && espejoX >= 0 && espejoX < ancho) espejo[espejoX] = color;
    }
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

#include "CurvaAV.h"

#include "ImprimeVertical.h"

#include "MedidasTema.h"

#include "Glifos.h"
#include "Numeros.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zev::av {
namespace {

constexpr double kTwipsPorPulgada = 1440;
constexpr double kTensionBezier = 0.707;
constexpr int kPasosBezier = 100;
constexpr int kLimiteTwips = 1 << 24;
constexpr double kPotenciaMaxima = 100;  // dioptres
// Line widths as the screen box draws them, in pixels of 15 twips.
constexpr double kGrosorCurvaTw = 45;
constexpr double kGrosorFinoTw = 15;

struct Banda {
  double desde, hasta;
  QColor color;
};
const Banda kBandas[] = {{-3.75, -1.75, QColor(250, 190, 190)},
                         {-1.75, -0.25, QColor(190, 190, 250)},
                         {-0.25, 0.25, QColor(190, 250, 190)}};
const QColor kGris(150, 150, 150);
const QColor kMagenta(255, 0, 255);

// Layout numbers stay far inside int: a hostile file cannot make one wrap.
int Redondo(double x) { return AcotaEntero(RedondeaPar(x), -kLimiteTwips, kLimiteTwips); }

QColor ColorOjo(int ojo) {
  static const std::array<QColor, 3> colores = {kColorOD, kColorOI, kColorAO};
  return colores[ojo];
}

QFont Arial(int puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(std::max(1, puntos));
  f.setBold(negrita);
  return f;
}

// Writes texts at twips positions (top-left, as the box's current point)
// and measures them in twips.
class LienzoCaja {
 public:
  LienzoCaja(QPainter& p, double k) : m_p(p), m_k(k) {}
  QPointF P(double x, double y) const { return {x * m_k, y * m_k}; }
  void Fuente(int puntos, bool negrita) { m_p.setFont(Arial(puntos, negrita)); }
  double Ancho(const QString& t) const { return Metricas().horizontalAdvance(t) / m_k; }
  double Alto() const { return Metricas().height() / m_k; }
  void Texto(const QString& t, double x, double y, const QColor& color = Qt::black) {
    m_p.setPen(color);
    m_p.drawText(P(x, y) + QPointF(0, Metricas().ascent()), t);
  }
  void Centrado(const QString& t, double x, double y, const QColor& color = Qt::black) {
    Texto(t, x - Ancho(t) / 2, y, color);
  }
  QPainter& pintor() { return m_p; }
  double k() const { return m_k; }

 private:
  QFontMetricsF Metricas() const { return QFontMetricsF(m_p.font(), m_p.device()); }
  QPainter& m_p;
  double m_k;
};

void DibujaCabecera(LienzoCaja& l, QSize caja, const EscalaCurva& e, int f, VistaCurva vista,
                    const std::vector<int>& ojos, const TextosCurva& t) {
  l.Fuente(f + 1, true);
  l.Texto(QStringLiteral("ID: ") + t.id, e.g, caja.height() / 20.0);
  l.Texto(t.fecha, e.g, e.u);
  if (vista != VistaCurva::Todos) {
    if (!ojos.empty()) l.Centrado(t.nombresOjo[ojos.front()], caja.width() / 2.0, e.u);
    return;
  }
  const auto tiene = [&ojos](int ojo) { return std::find(ojos.begin(), ojos.end(), ojo) != ojos.end(); };
  const double c = l.Ancho(QStringLiteral("O.D."));
  const int k = ojos.size() == 3 ? 5 : (tiene(0) && tiene(1) && !tiene(2) ? 3 : 1);
  double x = (caja.width() - k * c) / 2;
  for (int ojo : ojos) {
    l.Texto(t.etiquetasOjo[ojo], x, e.u, ColorOjo(ojo));
    x += 2 * c;
  }
}

void DibujaFondo(LienzoCaja& l, QSize caja, const EscalaCurva& e, int f, const TextosCurva& t) {
  QPainter& p = l.pintor();
  for (const Banda& b : kBandas)
    p.fillRect(QRectF(l.P(e.X(b.desde), 2 * e.u), l.P(e.X(b.hasta), 8 * e.u)), b.color);
  l.Fuente(f, false);
  const double altoMedio = l.Alto() / 2;
  const std::vector<Rotulo> rejilla = RotulosRejilla(t.signo);
  for (int k = 1; k <= 7; ++k) {
    const double y = (k + 1) * e.u;
    p.setPen(QPen(kGris, kGrosorFinoTw * l.k()));
    p.drawLine(l.P(e.x0 - caja.width() / 28.0, y), l.P(e.x0 + 8 * e.g, y));
    l.Texto(rejilla[k - 1].texto, e.x0 - 1.2 * e.g, y - altoMedio);
  }
  for (const Rotulo& r : RotulosPotencia(e.rango, t.signo)) l.Centrado(r.texto, e.X(r.valor), 8.3 * e.u - altoMedio);
  for (const Rotulo& r : RotulosDistancia(e.rango, t.signo)) {
    if (!r.texto.isEmpty()) {
      l.Centrado(r.texto, e.X(r.valor), 7.7 * e.u - altoMedio);
      continue;
    }
    const QString simbolo = QStringLiteral("Symbol");
    QFont infinito(FuenteSustituta(simbolo));
    infinito.setPointSizeF(std::max(1, f));
    p.setFont(infinito);
    l.Centrado(QString(GlifoUnicode(simbolo, QChar(165))), e.X(0), 7.7 * e.u - altoMedio);
    l.Fuente(f, false);
  }
  l.Fuente(f + 1, true);
  l.Centrado(t.tituloH, e.x0 + 3.5 * e.g, 8.8 * e.u);
  const double anchoTitulo = QFontMetricsF(Arial(f + 2, true), p.device()).horizontalAdvance(t.tituloV) / l.k();
  ImprimeVertical(p, t.tituloV, l.P(e.x0 - 2 * e.g, 7.5 * e.u - anchoTitulo / 2), f + 2, 90);
}

void DibujaCurvaOjo(LienzoCaja& l, const EscalaCurva& e, const std::vector<PuntoCurva>& puntos, const QColor& color) {
  QPainter& p = l.pintor();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kMagenta, kGrosorCurvaTw * l.k()));
  p.drawRect(QRectF(l.P(e.X(-2.75), 2 * e.u), l.P(e.X(0), 4 * e.u)));
  std::vector<QPointF> tw;
  for (const PuntoCurva& q : puntos) tw.emplace_back(e.X(q.potencia), e.Y(q.av));
  const std::vector<QPointF> linea = Bezier(tw);
  if (linea.empty()) return;
  QPolygonF poligono;
  for (const QPointF& q : linea) poligono << l.P(q.x(), q.y());
  p.setPen(QPen(color, kGrosorCurvaTw * l.k(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPoint(poligono.front());
  p.drawPolyline(poligono);
}

}  // namespace

VistaCurva SiguienteVista(VistaCurva v) { return static_cast<VistaCurva>((static_cast<int>(v) + 1) % 4); }

PuntosOjos PuntosDeSerie(const SerieMedidas& potencia) {
  PuntosOjos p;
  for (const FilaMedida& f : potencia.filas)
    for (int ojo = 0; ojo < 3; ++ojo)
      if (f.av[ojo] != 0) p[ojo].push_back({f.clave, f.av[ojo]});
  return p;
}

RangoPotencias RangoDe(const SerieMedidas& potencia) {
  RangoPotencias r;
  // A power beyond any lens (a damaged file) does not stretch the scale.
  for (const FilaMedida& f : potencia.filas) {
    if (!(std::abs(f.clave) <= kPotenciaMaxima)) continue;
    r.mayor = std::max(r.mayor, f.clave);
    r.menor = std::min(r.menor, f.clave);
  }
  return r;
}

EscalaCurva CalculaEscala(QSize caja, RangoPotencias rango) {
  EscalaCurva e;
  e.rango = rango;
  e.g = Redondo(caja.width() / 14.0);
  e.x0 = Redondo(3.5 * e.g);
  const int q = std::max(1, Redondo(rango.mayor - rango.menor + 1));
  e.m = Redondo(9.0 * e.g / q);
  e.u = Redondo(caja.height() / 10.0);
  return e;
}

int TamanoLetraCurva(int m, const std::function<double(int)>& anchoTw) {
  int f = 12;
  for (int i = 0; i < 50; ++i) {
    const double w = anchoTw(f);
    if (std::abs(w - m / 2.0) < 100) break;
    f = std::max(1, w > m / 2.0 ? f - 1 : f + 1);
  }
  return std::max(1, f - 1);
}

std::vector<CajaCurva> CajasDeVista(VistaCurva vista, bool grande, int elegida, const PuntosOjos& puntos) {
  const auto tiene = [&puntos](int ojo) { return !puntos[ojo].empty(); };
  switch (vista) {
    case VistaCurva::Oculta:
      return {};
    case VistaCurva::Todos: {
      CajaCurva c{1, {}};
      for (int ojo = 0; ojo < 3; ++ojo)
        if (tiene(ojo)) c.ojos.push_back(ojo);
      if (c.ojos.empty()) return {};
      return {c};
    }
    case VistaCurva::UnOjo:
      if (tiene(0) && tiene(1)) {
        if (grande) return {{elegida, {elegida == 0 ? 1 : 0}}};
        return {{0, {1}}, {1, {0}}};
      }
      if (tiene(0) || tiene(1)) return {{1, {tiene(0) ? 0 : 1}}};
      return {};
    case VistaCurva::AmbosOjos:
      if (tiene(2)) return {{1, {2}}};
      return {};
  }
  return {};
}

ColocacionCurva ColocaCajas(bool grande, int elegida, QSize v, bool buscaVisible) {
  // The margins grow with a window larger than the design's screen, so the
  // boxes keep the fractions of it they have on 1920 x 1080.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(v.width(), v.height());
  const auto hx = [&](int twips) { return static_cast<int>(RedondeaPar(twips * g.x)); };
  const auto hy = [&](int twips) { return static_cast<int>(RedondeaPar(twips * g.y)); };
  ColocacionCurva c;
  if (grande) {
    const QRect r(hx(120), hy(120), v.width() - hx(240), v.height() - hy(240));
    c.cajas = {r, r};
    c.botonImpresion = elegida;
    return c;
  }
  const int ancho = v.width() / 2 - hx(180);
  const int alto = v.height() / 2 - hy(180);
  const int arriba = v.height() / 2 + hy(60);
  const int izquierda1 = buscaVisible ? v.width() / 2 - ancho / 2 : v.width() - ancho - hx(120);
  c.cajas = {QRect(hx(120), arriba, ancho, alto), QRect(izquierda1, arriba, ancho, alto)};
  return c;
}

std::vector<Rotulo> RotulosPotencia(RangoPotencias r, QChar signo) {
  std::vector<Rotulo> rotulos;
  const int pasos = Redondo(2 * (r.mayor - r.menor));
  for (int i = 1; i <= pasos + 1; ++i) {
    if (pasos > 12 && i % 2 == 0) continue;
    const double p = r.menor + 0.5 * (i - 1);
    rotulos.push_back({p, Formatea(p, QStringLiteral("0.00"), signo)});
  }
  return rotulos;
}

std::vector<Rotulo> RotulosDistancia(RangoPotencias r, QChar signo) {
  std::vector<Rotulo> rotulos;
  for (int n = static_cast<int>(Int(std::abs(r.menor))); n >= 1; --n)
    rotulos.push_back({-1.0 * n, Formatea(1.0 / n, QStringLiteral("#0.00"), signo) + u'm'});
  rotulos.push_back({0, {}});
  return rotulos;
}

std::vector<Rotulo> RotulosRejilla(QChar signo) {
  std::vector<Rotulo> rotulos;
  for (int k = 1; k <= 7; ++k) {
    const double v = (14 - 2 * k) / 10.0;
    rotulos.push_back({v, Formatea(v, QStringLiteral("0.00"), signo)});
  }
  return rotulos;
}

std::vector<QPointF> Bezier(const std::vector<QPointF>& puntos) {
  const int n = static_cast<int>(puntos.size());
  if (n == 0) return {};
  // 1-based, with the end points doubled.
  std::vector<QPointF> p(n + 2), medio(n + 1), k(n + 1), a(n + 1), b(n + 1);
  std::vector<double> largo(n + 1);
  for (int i = 1; i <= n; ++i) p[i] = puntos[i - 1];
  p[0] = p[1];
  p[n + 1] = p[n];
  for (int i = 1; i <= n; ++i) {
    medio[i] = (p[i] + p[i + 1]) / 2;
    const QPointF d = p[i + 1] - p[i];
    largo[i] = std::hypot(d.x(), d.y());
  }
  // The doubled first point is a segment of length 0 at point 1, as the
  // doubled last point is at point n; taking the last segment's midpoint
  // here instead would pull the start of the curve towards its far end.
  medio[0] = p[1];
  largo[0] = 0;
  for (int i = 1; i <= n; ++i) {
    const double suma = largo[i] + largo[i - 1];
    // A point with no distance to either neighbour (a single value, or a
    // value repeated) is its own control point, so it is still drawn.
    k[i] = suma == 0 ? p[i] : (medio[i - 1] * largo[i] + medio[i] * largo[i - 1]) / suma;
  }
  for (int i = 1; i <= n; ++i) {
    a[i] = p[i] + (medio[i] - k[i]) * kTensionBezier;
    b[i - 1] = p[i] + (medio[i - 1] - k[i]) * kTensionBezier;
  }
  b[n] = b[0];
  std::vector<QPointF> linea{p[1]};
  for (int i = 1; i <= n - 1; ++i) {
    for (int paso = 1; paso <= kPasosBezier; ++paso) {
      const double t = paso / static_cast<double>(kPasosBezier);
      const double s = 1 - t;
      linea.push_back(s * s * s * p[i] + 3 * t * s * s * a[i] + 3 * t * t * s * b[i] + t * t * t * p[i + 1]);
    }
  }
  return linea;
}

void DibujaCajaCurva(QPainter& pintor, double k, QSize caja, VistaCurva vista, const std::vector<int>& ojos,
                     const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos) {
  const EscalaCurva e = CalculaEscala(caja, rango);
  const int f = TamanoLetraCurva(e.m, [&pintor, k](int puntos) {
    return QFontMetricsF(Arial(puntos, false), pintor.device()).horizontalAdvance(QStringLiteral("-0.02")) / k;
  });
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.fillRect(QRectF(0, 0, caja.width() * k, caja.height() * k), Qt::white);
  LienzoCaja l(pintor, k);
  DibujaCabecera(l, caja, e, f, vista, ojos, textos);
  DibujaFondo(l, caja, e, f, textos);
  for (int ojo : ojos)
    DibujaCurvaOjo(l, e, puntos[ojo], vista == VistaCurva::Todos ? ColorOjo(ojo) : QColor(Qt::black));
  pintor.restore();
}

QImage ImagenCajaCurva(QSize caja, double twipsPorPixel, VistaCurva vista, const std::vector<int>& ojos,
                       const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos) {
  const QSize pixeles(std::max(1, Redondo(caja.width() / twipsPorPixel)), std::max(1, Redondo(caja.height() / twipsPorPixel)));
  QImage imagen(pixeles, QImage::Format_RGB32);
  const int puntosPorMetro = Redondo(kTwipsPorPulgada / twipsPorPixel / 0.0254);
  imagen.setDotsPerMeterX(puntosPorMetro);
  imagen.setDotsPerMeterY(puntosPorMetro);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  DibujaCajaCurva(pintor, 1 / twipsPorPixel, caja, vista, ojos, puntos, rango, textos);
  return imagen;
}

}  // namespace zev::av

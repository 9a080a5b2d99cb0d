/*
 * Turns a series of acuity by lens power into the curve chart, from choosing the boxes of a view
 * to drawing one of them. PuntosDeSerie and RangoDe prepare the data, CajasDeVista decides which
 * box shows which eyes, and ColocaCajas gives the boxes their places. ConfiguraCurva then derives
 * one scale and one letter size from the box and builds the list of graphic elements, which
 * DibujaCajaCurva paints and ImagenCajaCurva renders into an image. Layout is in twips throughout,
 * and eyes are numbered 0 to 2.
 */
#include "CurvaAV.h"

#include "MedidasTema.h"

#include "Glifos.h"
#include "Numeros.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev::av {
namespace {

constexpr int kLimiteTwips = 1 << 24;
constexpr double kPotenciaMaxima = 100;  // dioptres
// Line widths as the screen box draws them, in pixels of 15 twips.
constexpr double kGrosorCurvaTw = 45;
constexpr double kGrosorFinoTw = 15;

// A coloured strip between two powers in dioptres, drawn over the full height of the plot.
struct Banda {
  double desde, hasta;
  QColor color;
};
// Neighbouring bands share their limit, so they meet without a gap.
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

LetraXY Arial(int puntos, bool negrita) { return {QStringLiteral("Arial"), puntos, negrita}; }

// Leaves out labels without text, which removes the entry at power 0 of RotulosDistancia;
// AnadeFondo draws the infinity sign there itself.
std::vector<MarcaXY> Marcas(const std::vector<Rotulo>& rotulos) {
  std::vector<MarcaXY> m;
  for (const Rotulo& r : rotulos)
    if (!r.texto.isEmpty()) m.push_back({r.valor, r.texto});
  return m;
}

// The patient, the date, and the eye's name or the eyes' legend.
void AnadeCabecera(GraficoXY& g, const MedidaTexto& medida, const EscalaCurva& e, int f, VistaCurva vista,
                   const std::vector<int>& ojos, const TextosCurva& t) {
  const QSize caja = g.cajaTw;
  const LetraXY letra = Arial(f + 1, true);
  g.elementos.push_back(TextoXY{QStringLiteral("ID: ") + t.id, QPointF(e.g, caja.height() / 20.0), letra});
  g.elementos.push_back(TextoXY{t.fecha, QPointF(e.g, e.u), letra});
  if (vista != VistaCurva::Todos) {
    if (!ojos.empty())
      g.elementos.push_back(TextoXY{t.nombresOjo[ojos.front()], QPointF(caja.width() / 2.0, e.u), letra, Qt::black,
                                    AnclaTexto::Centro});
    return;
  }
  const auto tiene = [&ojos](int ojo) { return std::find(ojos.begin(), ojos.end(), ojo) != ojos.end(); };
  const double c = medida.AnchoTw(QStringLiteral("O.D."), letra);
  // The legend's width in label widths, as each label is followed by a gap as wide as itself:
  // three eyes take 5, the first two take 3. In a box 14000 wide with c = 600, three labels start
  // at 5500, 6700 and 7900.
  const int k = ojos.size() == 3 ? 5 : (tiene(0) && tiene(1) && !tiene(2) ? 3 : 1);
  double x = (caja.width() - k * c) / 2;
  for (int ojo : ojos) {
    g.elementos.push_back(TextoXY{t.etiquetasOjo[ojo], QPointF(x, e.u), letra, ColorOjo(ojo)});
    x += 2 * c;
  }
}

// The bands, the grid, the power and distance labels and the two titles.
void AnadeFondo(GraficoXY& g, const MedidaTexto& medida, const EscalaCurva& e, int f, const TextosCurva& t) {
  const QSize caja = g.cajaTw;
  for (const Banda& b : kBandas)
    g.elementos.push_back(BandaXY{QPointF(e.X(b.desde), 2 * e.u), QPointF(e.X(b.hasta), 8 * e.u), b.color});
  const LetraXY letra = Arial(f, false);
  // Taking off half the text height centres each label on its line or row.
  const double altoMedio = medida.AltoTw(letra) / 2;
  MarcasXY rejilla;
  rejilla.eje = MarcasXY::Eje::Y;
  rejilla.marcas = Marcas(RotulosRejilla(t.signo));
  rejilla.lineaDesdeTw = e.x0 - caja.width() / 28.0;
  rejilla.lineaHastaTw = e.x0 + 8 * e.g;
  rejilla.colorLinea = kGris;
  rejilla.grosorTw = kGrosorFinoTw;
  rejilla.rotuloEnTw = e.x0 - 1.2 * e.g;
  rejilla.rotuloDesplazaTw = -altoMedio;
  rejilla.ancla = AnclaTexto::Izquierda;
  rejilla.letra = letra;
  g.elementos.push_back(rejilla);
  MarcasXY potencias;
  potencias.marcas = Marcas(RotulosPotencia(e.rango, t.signo));
  // The powers stand just below the axis at 8 * e.u and the distances just above it, at 7.7 * e.u.
  potencias.rotuloEnTw = 8.3 * e.u - altoMedio;
  potencias.letra = letra;
  g.elementos.push_back(potencias);
  // The distances of the whole negative powers, then infinity at 0, drawn
  // in the font that stands in for Symbol.
  MarcasXY distancias = potencias;
  // The copy keeps the letter and settings of the power labels; only the marks and their height
  // change.
  distancias.marcas = Marcas(RotulosDistancia(e.rango, t.signo));
  distancias.rotuloEnTw = 7.7 * e.u - altoMedio;
  g.elementos.push_back(distancias);
  const QString simbolo = QStringLiteral("Symbol");
  g.elementos.push_back(TextoXY{QString(GlifoUnicode(simbolo, QChar(165))), QPointF(e.X(0), 7.7 * e.u - altoMedio),
                                LetraXY{FuenteSustituta(simbolo), f, false}, Qt::black, AnclaTexto::Centro});
  g.elementos.push_back(
      TextoXY{t.tituloH, QPointF(e.x0 + 3.5 * e.g, 8.8 * e.u), Arial(f + 1, true), Qt::black, AnclaTexto::Centro});
  const double anchoTitulo = medida.AnchoTw(t.tituloV, Arial(f + 2, true));
  g.elementos.push_back(TextoXY{t.tituloV, QPointF(e.x0 - 2 * e.g, 7.5 * e.u - anchoTitulo / 2), Arial(f + 2, true),
                                Qt::black, AnclaTexto::Izquierda, 90});
}

// The target frame (A.V. 1.2 down to 0.8 from -2.75 D to 0) and the eye's
// smoothed curve.
void AnadeCurvaOjo(GraficoXY& g, const EscalaCurva& e, const std::vector<PuntoCurva>& puntos, const QColor& color) {
  // The corners agree with the vertical axis set in ConfiguraCurva: A.V. 1.2 lies at 8u - 6u = 2u
  // and 0.8 at 8u - 4u = 4u.
  g.elementos.push_back(MarcoXY{QPointF(e.X(-2.75), 2 * e.u), QPointF(e.X(0), 4 * e.u), kMagenta, kGrosorCurvaTw});
  SerieXY serie{{}, color, kGrosorCurvaTw, SerieXY::Trazo::Suavizado};
  for (const PuntoCurva& q : puntos) serie.puntos.emplace_back(q.potencia, q.av);
  g.elementos.push_back(serie);
}

}  // namespace

// Wraps from the last of the four views to the first, which relies on their values being 0 to 3; a
// view added to the enumeration needs a new divisor.
VistaCurva SiguienteVista(VistaCurva v) { return static_cast<VistaCurva>((static_cast<int>(v) + 1) % 4); }

PuntosOjos PuntosDeSerie(const SerieMedidas& potencia) {
  PuntosOjos p;
  for (const FilaMedida& f : potencia.filas)
    for (int ojo = 0; ojo < 3; ++ojo)
      if (f.av[ojo] != 0) p[ojo].push_back({f.clave, f.av[ojo]});
  return p;
}

RangoPotencias RangoDe(const SerieMedidas& potencia) {
  std::vector<double> claves;
  // Rows count here even when their acuities are all 0, so a power without a measurement can still
  // widen the scale.
  for (const FilaMedida& f : potencia.filas) claves.push_back(f.clave);
  const RangoPotencias minimo;
  // A power beyond any lens (a damaged file) does not stretch the scale.
  const RangoXY r = RangoEnsanchado({minimo.menor, minimo.mayor}, claves, kPotenciaMaxima);
  return {r.menor, r.mayor};
}

// A box of 14000 x 10000 with powers from -4 to 0 gives g = 1000, x0 = 3500, q = 5, m = 1800 and u
// = 1000, so power 0 falls at 3500 + 4 * 1800 = 10700. The added dioptre in q leaves room to the
// right of the highest power, and the minimum of 1 keeps the division valid.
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

// Steps one point at a time until the sample is within 100 twips of half a dioptre's width, then
// returns one point less. With m = 1800 and a sample 50 twips wide per point, 16 gives 800, not
// yet near enough to 900; 17 gives 850 and stops, so the result is 16. The limit of 50 turns ends
// a search that swings between two sizes.
int TamanoLetraCurva(int m, const std::function<double(int)>& anchoTw) {
  int f = 12;
  for (int i = 0; i < 50; ++i) {
    const double w = anchoTw(f);
    if (std::abs(w - m / 2.0) < 100) break;
    f = std::max(1, w > m / 2.0 ? f - 1 : f + 1);
  }
  return std::max(1, f - 1);
}

// Each entry pairs a box, 0 at the left or 1 at the right, with the eyes it draws. An empty list
// means there is nothing to show, either because the view is hidden or because its eyes have no
// points.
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
        // The large chart keeps the pairing of the small ones below: box 0 shows eye 1 and box 1
        // shows eye 0.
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
    // Both boxes get the same rectangle, so the large chart fills the window whichever box was
    // chosen.
    c.cajas = {r, r};
    c.botonImpresion = elegida;
    return c;
  }
  // With margins unscaled, a window 20000 wide gives boxes of 9820: the left one spans 120 to 9940
  // and the right one starts at 10060, leaving 120 at the edges and between them.
  const int ancho = v.width() / 2 - hx(180);
  const int alto = v.height() / 2 - hy(180);
  const int arriba = v.height() / 2 + hy(60);
  // While the search panel is open the right box moves to the middle of the window, over part of
  // the left box's place.
  const int izquierda1 = buscaVisible ? v.width() / 2 - ancho / 2 : v.width() - ancho - hx(120);
  c.cajas = {QRect(hx(120), arriba, ancho, alto), QRect(izquierda1, arriba, ancho, alto)};
  return c;
}

std::vector<Rotulo> RotulosPotencia(RangoPotencias r, QChar signo) {
  std::vector<Rotulo> rotulos;
  // One step per half dioptre: a range from -4 to 0 makes 8 steps.
  for (double p : MarcasPorPasos(r.menor, 0.5, Redondo(2 * (r.mayor - r.menor)), 12))
    rotulos.push_back({p, Formatea(p, QStringLiteral("0.00"), signo)});
  return rotulos;
}

std::vector<Rotulo> RotulosDistancia(RangoPotencias r, QChar signo) {
  std::vector<Rotulo> rotulos;
  // The distance is the reciprocal of the power: a range starting at -4 gives 0.25, 0.33, 0.50 and
  // 1.00 m at -4, -3, -2 and -1. A fractional start such as -3.5 begins at -3.
  for (int n = static_cast<int>(Int(std::abs(r.menor))); n >= 1; --n)
    rotulos.push_back({-1.0 * n, Formatea(1.0 / n, QStringLiteral("#0.00"), signo) + u'm'});
  rotulos.push_back({0, {}});
  return rotulos;
}

std::vector<Rotulo> RotulosRejilla(QChar signo) {
  std::vector<Rotulo> rotulos;
  for (int k = 1; k <= 7; ++k) {
    // Computed from whole numbers, 1.2 down to 0.0, so no rounding error builds up from line to
    // line.
    const double v = (14 - 2 * k) / 10.0;
    rotulos.push_back({v, Formatea(v, QStringLiteral("0.00"), signo)});
  }
  return rotulos;
}

// The scale comes first because the letter size depends on it: the sample "-0.02" is fitted to
// half a dioptre, the spacing of the power labels, so that neighbours do not run together.
GraficoXY ConfiguraCurva(const MedidaTexto& medida, QSize caja, VistaCurva vista, const std::vector<int>& ojos,
                         const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos) {
  const EscalaCurva e = CalculaEscala(caja, rango);
  const int f = TamanoLetraCurva(
      e.m, [&medida](int puntos) { return medida.AnchoTw(QStringLiteral("-0.02"), Arial(puntos, false)); });
  GraficoXY g;
  g.cajaTw = caja;
  // Each axis holds a value, its place and the twips per unit. The vertical factor is negative
  // because acuity grows upwards while twips grow downwards.
  g.x = {rango.menor, static_cast<double>(e.x0), static_cast<double>(e.m)};
  g.y = {0, 8.0 * e.u, -5.0 * e.u};
  AnadeCabecera(g, medida, e, f, vista, ojos, textos);
  AnadeFondo(g, medida, e, f, textos);
  for (int ojo : ojos)
    AnadeCurvaOjo(g, e, puntos[ojo], vista == VistaCurva::Todos ? ColorOjo(ojo) : QColor(Qt::black));
  return g;
}

void DibujaCajaCurva(QPainter& pintor, double k, QSize caja, VistaCurva vista, const std::vector<int>& ojos,
                     const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos) {
  // Text is measured on the painter's own device and scale, so the layout fits the letters as they
  // will be drawn there.
  DibujaGraficoXY(pintor, k, ConfiguraCurva(MedidaTexto(pintor.device(), k), caja, vista, ojos, puntos, rango, textos));
}

QImage ImagenCajaCurva(QSize caja, double twipsPorPixel, VistaCurva vista, const std::vector<int>& ojos,
                       const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos) {
  QImage imagen = ImagenParaGrafico(caja, twipsPorPixel);
  QPainter pintor(&imagen);
  // The painter wants pixels per twip, the inverse of the argument: 15 twips per pixel give 1/15.
  // The argument must therefore not be 0.
  DibujaCajaCurva(pintor, 1 / twipsPorPixel, caja, vista, ojos, puntos, rango, textos);
  return imagen;
}

}  // namespace zev::av

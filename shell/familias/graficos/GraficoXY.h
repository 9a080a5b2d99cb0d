#pragma once

// An XY chart in twips of its box: two linear axes that place values, and
// the elements drawn in the order they were added (filled bands, lines,
// frames, texts, marks along an axis, series of values). A program's chart
// is a configuration of it, built from its data by a function of its own
// with the scale rules below; the drawing goes onto any painter (the screen
// box, a picture, a printer page).
//
// Everything but the series and the marks' values is placed in twips, the
// configuration turning values into twips through the axes; a series holds
// values and is drawn where the axes put them.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <climits>
#include <span>
#include <variant>
#include <vector>

class QPaintDevice;
class QPainter;

namespace zev {

// A linear axis: the value `valor` stands at `posicionTw`, each unit more
// `twipsPorUnidad` further (negative for a y axis whose values run up).
struct EjeXY {
  double valor = 0;
  double posicionTw = 0;
  double twipsPorUnidad = 1;
  double Tw(double v) const { return posicionTw + (v - valor) * twipsPorUnidad; }
};
// The axis that puts `desde` at desdeTw and `hasta` at hastaTw; a range of
// no width puts every value at desdeTw.
EjeXY EjeEntre(double desde, double hasta, double desdeTw, double hastaTw);

// Scale rules.
struct RangoXY {
  double menor = 0;
  double mayor = 0;
};
// The range at least `minimo`, widened by every value within ±limite; a
// value beyond it (a damaged file) does not stretch the scale.
RangoXY RangoEnsanchado(RangoXY minimo, std::span<const double> valores, double limite);
// A half-range chosen by the values' magnitude: `base`, or the half-range
// of the last step whose threshold some |value| exceeds.
struct EscalonXY {
  double umbral = 0;
  double mitad = 0;
};
double MitadPorEscalones(double base, std::span<const EscalonXY> escalones, std::span<const double> valores);
// The marks desde, desde + paso, ... : pasos + 1 of them; past
// `pasosSinSaltar` steps only every second one.
std::vector<double> MarcasPorPasos(double desde, double paso, int pasos, int pasosSinSaltar = INT_MAX);

struct LetraXY {
  QString familia = QStringLiteral("Arial");
  int puntos = 12;  // at least 1 is drawn
  bool negrita = false;
};

// Texts measured in twips on the device a chart is drawn on, so that a
// configuration can place them as they will show.
class MedidaTexto {
 public:
  MedidaTexto(QPaintDevice* dispositivo, double unidadesPorTwip)
      : m_dispositivo(dispositivo), m_unidadesPorTwip(unidadesPorTwip) {}
  double AnchoTw(const QString& texto, const LetraXY& letra) const;
  double AltoTw(const LetraXY& letra) const;

 private:
  QPaintDevice* m_dispositivo;
  double m_unidadesPorTwip;
};

struct BandaXY {
  QPointF desdeTw, hastaTw;  // opposite corners
  QColor color;
};
struct LineaXY {
  QPointF desdeTw, hastaTw;
  QColor color;
  double grosorTw = 15;
};
struct MarcoXY {
  QPointF desdeTw, hastaTw;  // opposite corners of an unfilled rectangle
  QColor color;
  double grosorTw = 15;
};
enum class AnclaTexto { Izquierda, Centro };
// A text whose top stands at the point; on its left end or centred on it.
// A text turned by an angle (90 reads upwards) is the shell's rotated text,
// in bold, its top-left corner at the point.
struct TextoXY {
  QString texto;
  QPointF enTw;
  LetraXY letra;
  QColor color = Qt::black;
  AnclaTexto ancla = AnclaTexto::Izquierda;
  double anguloGrados = 0;
};
// Marks at values of one axis: at each, a line across from lineaDesdeTw to
// lineaHastaTw (none when they are equal), then its label with its top at
// rotuloEnTw across and rotuloDesplazaTw along from the mark.
struct MarcaXY {
  double valor = 0;
  QString texto;
};
struct MarcasXY {
  enum class Eje { X, Y };
  Eje eje = Eje::X;
  std::vector<MarcaXY> marcas;
  double lineaDesdeTw = 0;
  double lineaHastaTw = 0;
  QColor colorLinea = Qt::black;
  double grosorTw = 15;
  double rotuloEnTw = 0;
  double rotuloDesplazaTw = 0;
  AnclaTexto ancla = AnclaTexto::Centro;
  LetraXY letra;
  QColor colorRotulo = Qt::black;
};
// A series of values, joined by straight lines or smoothed (Bezier); its
// first point is drawn as a dot, so a single value still shows.
struct SerieXY {
  enum class Trazo { Recto, Suavizado };
  std::vector<QPointF> puntos;
  QColor color = Qt::black;
  double grosorTw = 15;
  Trazo trazo = Trazo::Recto;
};
using ElementoXY = std::variant<BandaXY, LineaXY, MarcoXY, TextoXY, MarcasXY, SerieXY>;

struct GraficoXY {
  QSize cajaTw;
  QColor fondo = Qt::white;
  EjeXY x;
  EjeXY y;
  std::vector<ElementoXY> elementos;
  QPointF Tw(QPointF valor) const { return {x.Tw(valor.x()), y.Tw(valor.y())}; }
};

// The smoothed line through points as a polyline: every segment is a cubic
// Bezier (100 steps) whose control points follow the neighbouring segments;
// at either end the control point lies on the chord. Empty for no point.
std::vector<QPointF> Bezier(const std::vector<QPointF>& puntos);

// Draws the chart onto a painter whose device has the given device units
// per twip, its box from the painter's origin, without antialiasing.
void DibujaGraficoXY(QPainter& pintor, double unidadesPorTwip, const GraficoXY& grafico);

// A white picture for a box at a screen's twips per pixel, with that
// screen's dots per metre, for the chart to be drawn on.
QImage ImagenParaGrafico(QSize cajaTw, double twipsPorPixel);

}  // namespace zev

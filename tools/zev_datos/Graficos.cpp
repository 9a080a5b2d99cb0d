/*
 * Paints pictures with QPainter onto QImages in memory and stores a fixed set of them as PNG
 * files. DibujaGraficos pairs each picture of that set with its file name and encoding, and
 * GrabaGraficos encodes and saves them one by one. The painting functions share small helpers for
 * colour, font, canvas, render hints and resolution, then add details at fixed pixel positions.
 * Backgrounds differ in that their panels, rings and corner mark come as fractions of the image
 * and are scaled to 1920 x 1080.
 */
#include "Graficos.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "MarcosFondo.h"
#include "PngSinComprimir.h"
#include "Registro.h"

namespace zev {
namespace {

const QColor kAzulNoche(12, 46, 89);
const QColor kAzul(28, 92, 150);
const QColor kTurquesa(22, 140, 150);
const QColor kClaro(232, 243, 247);

// Works on its own copy of the colour, so the shared palette constants keep their full opacity.
// The range of alfa is 0 (invisible) to 255 (opaque).
QColor ConAlfa(QColor color, int alfa) {
  color.setAlpha(alfa);
  return color;
}

// The size is in pixels, not points, so lettering keeps its place in the fixed layouts whatever
// resolution the image declares. Where the family is not installed Qt substitutes another, and
// text widths can change.
QFont Letra(int pixeles, bool negrita = true) {
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  return letra;
}

// A new QImage holds undefined pixels, so the fill is needed: whatever a drawing leaves untouched,
// such as the area outside rounded corners, must come out transparent.
QImage Lienzo(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  return imagen;
}

}  // namespace

// The callback gets a painter with antialiasing on and an opaque ground already laid, and draws in
// pixel coordinates from 0 to 64.
QImage DibujaConmutador(const std::function<void(QPainter&)>& dibuja) {
  QImage imagen(64, 64, QImage::Format_ARGB32);
  imagen.fill(QColor(233, 237, 244));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  dibuja(p);
  return imagen;
}

// Paints over what is already there, from lower left to upper right, so it belongs after the
// drawing it strikes out. The red pen stays set on the painter afterwards.
void TachaConmutador(QPainter& p) {
  p.setPen(QPen(QColor(192, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(12, 52, 52, 12);
}

namespace {

// Dots per metre of a 96 dpi screen, the same in every file.
void FijaResolucion(QImage& imagen) {
  // 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded to 3780.
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
}

// Render hints belong to the painter, not the image, so every new painter has to be given them
// again.
void Prepara(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The suite's emblem: an eye seen from the front, its iris a lens.
void DibujaOjo(QPainter& p, const QRectF& r, const QColor& iris, const QColor& contorno) {
  const double w = r.width();
  const double h = r.height();
  const QPointF centro = r.center();
  QPainterPath parpados;
  // The control points lie 12 % of the height outside r, but a cubic curve does not reach them:
  // each lid peaks 3.5 % of the height inside r, at 4.9 pixels for a height of 140. The lids meet
  // in points at the middle of the left and right sides.
  parpados.moveTo(r.left(), centro.y());
  parpados.cubicTo(r.left() + w * 0.28, r.top() - h * 0.12, r.right() - w * 0.28, r.top() - h * 0.12, r.right(),
                   centro.y());
  parpados.cubicTo(r.right() - w * 0.28, r.bottom() + h * 0.12, r.left() + w * 0.28, r.bottom() + h * 0.12, r.left(),
                   centro.y());
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 252, 253));
  p.drawPath(parpados);
  // From here to the restore, the iris, pupil and highlight are cut off at the lids.
  p.setClipPath(parpados);
  const double radioIris = h * 0.40;
  QRadialGradient degradado(centro, radioIris);
  degradado.setColorAt(0.0, iris.lighter(150));
  degradado.setColorAt(0.75, iris);
  degradado.setColorAt(1.0, iris.darker(140));
  p.setBrush(degradado);
  p.drawEllipse(centro, radioIris, radioIris);
  p.setBrush(QColor(10, 25, 45));
  p.drawEllipse(centro, h * 0.17, h * 0.17);
  p.setBrush(ConAlfa(Qt::white, 230));
  p.drawEllipse(centro + QPointF(-h * 0.10, -h * 0.10), h * 0.06, h * 0.06);
  p.restore();
  // Drawn after the restore because the stroke straddles the lid path, and the clip would remove
  // its outer half. The minimum width matters for small eyes: 64 pixels wide gives 1.92, raised to
  // 2, while 230 gives 6.9.
  p.setPen(QPen(contorno, std::max(2.0, w * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(parpados);
}

// Five rings, each wider in stroke and fainter than the one inside it, with radii from 0.35 to
// 1.03 of radio. The fading uses integer division: an alfa of 26 gives 26, 22, 18, 13 and 9.
void DibujaAnillos(QPainter& p, const QPointF& centro, double radio, int alfa) {
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(ConAlfa(Qt::white, alfa - i * alfa / 6), 3.0 + i));
    const double r = radio * (0.35 + 0.17 * i);
    p.drawEllipse(centro, r, r);
  }
}

// The corner mark, the eye and "ZEV", in its 232 x 64 place `m`.
void DibujaMarcaEn(QPainter& p, const QRectF& m) {
  // The offsets and the font size are fixed pixels and do not scale with m. The 40 pixel eye is
  // centred in a height of 64, with 12 above and below, and the text starts 8 pixels to its right.
  DibujaOjo(p, QRectF(m.left(), m.top() + 12, 64, 40), kTurquesa, ConAlfa(Qt::white, 120));
  p.setPen(ConAlfa(Qt::white, 110));
  p.setFont(Letra(40));
  p.drawText(QRectF(m.left() + 72, m.top(), m.width() - 72, m.height()), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("ZEV"));
}

// The fill is translucent, so the gradient and rings painted earlier show through the panel.
void DibujaPanel(QPainter& p, const QRectF& r) {
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0.0, ConAlfa(Qt::white, 46));
  degradado.setColorAt(1.0, ConAlfa(Qt::white, 20));
  p.setPen(QPen(ConAlfa(Qt::white, 70), 2.0));
  p.setBrush(degradado);
  p.drawRoundedRect(r, 36, 36);
}

// What sets one background apart: its colours and where the lens rings
// are; its panels are the screens' frames (MarcosFondito).
struct DisenoFondito {
  QColor arriba;
  QColor abajo;
  // Centre of the rings as fractions of width and height: {0.92, 0.12} becomes the point (1766.4,
  // 129.6).
  QPointF anillos;
};

// Any index outside 0 to 4 takes the default design, so this never fails on an unknown background
// number.
DisenoFondito DisenoDe(int indice) {
  switch (indice) {
    case 0:
      return {kAzulNoche, kTurquesa, {0.5, 0.45}};
    case 1:
      return {kAzulNoche, kAzul, {0.92, 0.12}};
    case 2:
      return {QColor(14, 58, 96), kTurquesa.darker(115), {0.10, 0.85}};
    case 3:
      return {kAzulNoche, QColor(20, 110, 130), {0.5, 0.08}};
    case 4:
      return {kAzul.darker(130), kTurquesa, {0.80, 0.70}};
    default:
      return {QColor(16, 52, 84), kAzul, {0.15, 0.20}};
  }
}

}  // namespace

// The empty rectangle passed as the mark means that no corner mark is drawn.
QImage DibujaFondito(int indice) { return DibujaFondito(indice, MarcosFondito(indice), QRectF()); }

// Panels and mark are given as fractions of the image, from 0 to 1. The order of painting is the
// order of the layers: ground, light, rings, title band, panels and last the mark.
QImage DibujaFondito(int indice, const std::vector<QRectF>& paneles, const QRectF& marca) {
  constexpr int kAncho = 1920;
  constexpr int kAlto = 1080;
  const DisenoFondito diseno = DisenoDe(indice);
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  QPainter p(&imagen);
  Prepara(p);
  // The gradient runs along the line from (0, 0) to (672, 1080), which tilts the bands of colour.
  // Beyond its end Qt continues with the last colour, so the fill covers all the uninitialised
  // pixels.
  QLinearGradient degradado(0, 0, kAncho * 0.35, kAlto);
  degradado.setColorAt(0.0, diseno.arriba);
  degradado.setColorAt(1.0, diseno.abajo);
  p.fillRect(imagen.rect(), degradado);

  QRadialGradient luz(QPointF(kAncho * 0.5, kAlto * 0.1), kAncho * 0.6);
  luz.setColorAt(0.0, ConAlfa(Qt::white, 36));
  luz.setColorAt(1.0, ConAlfa(Qt::white, 0));
  p.fillRect(imagen.rect(), luz);

  DibujaAnillos(p, QPointF(diseno.anillos.x() * kAncho, diseno.anillos.y() * kAlto), kAlto * 0.45, 26);
  p.fillRect(QRectF(0, 0, kAncho, kAlto * kBandaTitulo), ConAlfa(Qt::white, 14));
  p.fillRect(QRectF(0, kAlto * kBandaTitulo, kAncho, 3), ConAlfa(kClaro, 60));
  // The mark is left out as soon as one panel overlaps it, while the panels themselves are all
  // drawn. Sharing only an edge does not count as an overlap.
  bool marcaLibre = true;
  for (const QRectF& f : paneles) {
    DibujaPanel(p, QRectF(f.x() * kAncho, f.y() * kAlto, f.width() * kAncho, f.height() * kAlto));
    if (f.intersects(marca)) marcaLibre = false;
  }
  if (marcaLibre && !marca.isEmpty())
    DibujaMarcaEn(p, QRectF(marca.x() * kAncho, marca.y() * kAlto, marca.width() * kAncho, marca.height() * kAlto));
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaMarca() {
  // The place is a fraction of the screen, so these factors must stay equal to the size used in
  // DibujaFondito, or the separate mark would no longer match the one painted into a background.
  // Rounding avoids losing a pixel when the product falls just below a whole number.
  const QRectF m = MarcaFondoMenu();
  QImage imagen = Lienzo(qRound(m.width() * 1920), qRound(m.height() * 1080));
  QPainter p(&imagen);
  Prepara(p);
  DibujaMarcaEn(p, imagen.rect());
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaLogo() {
  QImage imagen = Lienzo(600, 300);
  QPainter p(&imagen);
  Prepara(p);
  // The margin leaves room for the border: half of the 4 pixel pen falls outside the rectangle.
  const QRectF panel(8, 8, 584, 284);
  QLinearGradient degradado(panel.topLeft(), panel.bottomLeft());
  degradado.setColorAt(0.0, Qt::white);
  degradado.setColorAt(1.0, QColor(214, 234, 241));
  p.setPen(QPen(kTurquesa, 4.0));
  p.setBrush(degradado);
  p.drawRoundedRect(panel, 44, 44);
  DibujaOjo(p, QRectF(44, 80, 230, 140), kTurquesa, kAzulNoche);
  p.setPen(kAzulNoche);
  p.setFont(Letra(132));
  p.drawText(QRectF(290, 40, 280, 180), Qt::AlignCenter, QStringLiteral("ZEV"));
  p.setPen(Qt::NoPen);
  p.setBrush(kTurquesa);
  // The bar spans 316 to 544, so its middle, 430, is also the middle of the text box above it.
  p.drawRoundedRect(QRectF(316, 214, 228, 10), 5, 5);
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

namespace {

struct Familia {
  const char* rotulo;
  QColor color;
};

// The position in this table is the family number, which also picks the emblem in DibujaEmblema
// and the number in the logo's file name, so the rows cannot be reordered alone. Raising
// kNumeroFamilias without adding a row would leave a null label and an invalid colour.
const std::array<Familia, kNumeroFamilias> kFamilias = {{
    {"Vision", QColor(30, 100, 180)},
    {"Sport", QColor(226, 122, 32)},
    {"Neuro", QColor(122, 72, 172)},
    {"Peri", QColor(20, 146, 136)},
    {"Test", QColor(188, 52, 72)},
}};

// A tennis ball: its two seams are arcs of circles beside the ball, bending
// toward its centre.
void DibujaBalon(QPainter& p, const QRectF& r, const QColor& color) {
  const double radio = r.height() * 0.42;
  const QPointF c = r.center();
  QPainterPath bola;
  bola.addEllipse(c, radio, radio);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(bola);
  p.save();
  p.setClipPath(bola);
  p.setPen(QPen(color.darker(115), 6.0));
  p.setBrush(Qt::NoBrush);
  // Each seam circle has the ball's radius and is centred 1.3 radii away, so it comes within 0.3
  // radii of the ball's centre. The clip keeps only the arcs inside the ball.
  const double desvio = radio * 1.3;
  p.drawEllipse(c - QPointF(desvio, 0), radio, radio);
  p.drawEllipse(c + QPointF(desvio, 0), radio, radio);
  p.restore();
  p.setPen(QPen(color.darker(130), 6.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bola);
}

void DibujaRed(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const double a = r.height() * 0.38;
  // Node 0 is the hub, linked to the other five. The further links 1-5, 2-5, 3-1 and 4-2 form an
  // outer chain left open between nodes 3 and 4.
  const std::array<QPointF, 6> nodos = {c,
                                        c + QPointF(-a, -a * 0.6),
                                        c + QPointF(a, -a * 0.7),
                                        c + QPointF(-a * 1.1, a * 0.6),
                                        c + QPointF(a * 0.9, a * 0.7),
                                        c + QPointF(0, -a * 1.1)};
  p.setPen(QPen(Qt::white, 6.0, Qt::SolidLine, Qt::RoundCap));
  for (size_t i = 1; i < nodos.size(); ++i) p.drawLine(nodos[0], nodos[i]);
  p.drawLine(nodos[1], nodos[5]);
  p.drawLine(nodos[2], nodos[5]);
  p.drawLine(nodos[3], nodos[1]);
  p.drawLine(nodos[4], nodos[2]);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (size_t i = 0; i < nodos.size(); ++i) {
    const double radio = i == 0 ? 16.0 : 11.0;
    p.drawEllipse(nodos[i], radio, radio);
  }
}

void DibujaDiana(QPainter& p, const QRectF& r) {
  const QPointF c = r.center();
  const double radio = r.height() * 0.44;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 5.0));
  p.drawEllipse(c, radio, radio);
  p.setPen(QPen(ConAlfa(Qt::white, 170), 4.0, Qt::DashLine));
  p.drawEllipse(c, radio * 0.6, radio * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 10, 10);
  const std::array<QPointF, 4> lejanos = {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)};
  // The directions are unit vectors scaled to the outer circle. In a box 140 high the radius is
  // 61.6, so the top and bottom dots reach 3.6 pixels beyond r.
  for (const QPointF& d : lejanos) p.drawEllipse(c + d * radio, 12, 12);
}

// Optotypes "E" of three sizes, as on an acuity chart.
void DibujaOptotipos(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The letter is five strokes high and wide: a stem one stroke thick and three bars of four
  // strokes, with gaps of one stroke between them. A stroke of 16 gives an 80 pixel letter, a
  // stroke of 7 one of 35.
  const auto letraE = [&p](QPointF origen, double trazo) {
    p.drawRect(QRectF(origen, QSizeF(trazo, trazo * 5)));
    for (int barra = 0; barra < 3; ++barra)
      p.drawRect(QRectF(origen + QPointF(trazo, trazo * 2 * barra), QSizeF(trazo * 4, trazo)));
  };
  letraE(QPointF(r.center().x() - 40, r.top() + 6), 16);
  letraE(QPointF(r.center().x() - 52, r.top() + 96), 7);
  letraE(QPointF(r.center().x() + 16, r.top() + 96), 7);
}

void DibujaEmblema(QPainter& p, int familia, const QRectF& r) {
  const QColor color = kFamilias[familia].color;
  switch (familia) {
    case 0:
      // The eye needs a wide, low box: 160 x 140 shrinks to 152 x 92.
      DibujaOjo(p, r.adjusted(4, 24, -4, -24), color, Qt::white);
      break;
    case 1:
      DibujaBalon(p, r, color);
      break;
    case 2:
      DibujaRed(p, r);
      break;
    case 3:
      DibujaDiana(p, r);
      break;
    default:
      DibujaOptotipos(p, r);
      break;
  }
}

// The round body of an icon, lit from the upper left.
void DibujaDisco(QPainter& p, const QColor& color) {
  const QRectF disco(6, 6, 116, 116);
  // The light's centre is 30 pixels from the disc's centre, so the farthest rim point is 30 + 58 =
  // 88 away. A radius of 90 therefore spreads the shading over the whole disc.
  QRadialGradient degradado(QPointF(46, 40), 90);
  degradado.setColorAt(0.0, color.lighter(145));
  degradado.setColorAt(1.0, color.darker(125));
  p.setPen(QPen(ConAlfa(Qt::white, 220), 4.0));
  p.setBrush(degradado);
  p.drawEllipse(disco);
}

}  // namespace

QImage DibujaLogoPrograma(int familia) {
  const Familia& f = kFamilias[std::clamp(familia, 0, kNumeroFamilias - 1)];
  QImage imagen = Lienzo(256, 256);
  QPainter p(&imagen);
  Prepara(p);
  const QRectF cuadro(8, 8, 240, 240);
  QLinearGradient degradado(cuadro.topLeft(), cuadro.bottomLeft());
  degradado.setColorAt(0.0, f.color.lighter(130));
  degradado.setColorAt(1.0, f.color.darker(125));
  p.setPen(QPen(f.color.darker(150), 3.0));
  p.setBrush(degradado);
  p.drawRoundedRect(cuadro, 44, 44);
  // The gloss fades to nothing at 128, the lower edge of its shape, so no seam shows across the
  // logo.
  QLinearGradient brillo(0, 8, 0, 128);
  brillo.setColorAt(0.0, ConAlfa(Qt::white, 90));
  brillo.setColorAt(1.0, ConAlfa(Qt::white, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(brillo);
  p.drawRoundedRect(QRectF(14, 12, 228, 116), 38, 38);
  // Painted after the gloss, which would otherwise veil it. The box ends at 166, above the caption
  // that starts at 176.
  DibujaEmblema(p, familia, QRectF(48, 26, 160, 140));
  p.setPen(Qt::white);
  p.setFont(Letra(32));
  // The label is read as Latin-1, one character per byte, so an accented letter stored as UTF-8
  // would come out as two wrong characters.
  p.drawText(QRectF(8, 176, 240, 56), Qt::AlignCenter, QStringLiteral("ZEV ") + QLatin1String(f.rotulo));
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaBoton() {
  QImage imagen = Lienzo(500, 100);
  QPainter p(&imagen);
  Prepara(p);
  const QRectF cuerpo(3, 3, 494, 94);
  QLinearGradient degradado(cuerpo.topLeft(), cuerpo.bottomLeft());
  degradado.setColorAt(0.0, QColor(74, 156, 212));
  degradado.setColorAt(0.55, QColor(30, 104, 168));
  degradado.setColorAt(1.0, QColor(18, 76, 134));
  p.setPen(QPen(QColor(10, 50, 100), 3.0));
  p.setBrush(degradado);
  p.drawRoundedRect(cuerpo, 30, 30);
  QLinearGradient brillo(0, 8, 0, 52);
  // Unlike the logo's gloss, this one still has an alpha of 18 at its lower end, which leaves a
  // faint edge across the middle of the button.
  brillo.setColorAt(0.0, ConAlfa(Qt::white, 150));
  brillo.setColorAt(1.0, ConAlfa(Qt::white, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(brillo);
  p.drawRoundedRect(QRectF(14, 8, 472, 44), 22, 22);
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaAyuda() {
  QImage imagen = Lienzo(128, 128);
  QPainter p(&imagen);
  Prepara(p);
  DibujaDisco(p, kAzul);
  p.setPen(Qt::white);
  p.setFont(Letra(84));
  p.drawText(QRectF(6, 4, 116, 116), Qt::AlignCenter, QStringLiteral("?"));
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaFin() {
  QImage imagen = Lienzo(128, 128);
  QPainter p(&imagen);
  Prepara(p);
  // A plain red button: the cover writes its end label ("Fin", "End") on it.
  DibujaDisco(p, QColor(196, 62, 62));
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

QImage DibujaVolver() {
  QImage imagen = Lienzo(128, 128);
  QPainter p(&imagen);
  Prepara(p);
  DibujaDisco(p, kTurquesa);
  // The arrow points left and is symmetric about y = 64, the disc's middle: the head spans 30 to
  // 98 and the shaft 50 to 78.
  const QPolygonF flecha({QPointF(28, 64), QPointF(62, 30), QPointF(62, 50), QPointF(98, 50), QPointF(98, 78),
                          QPointF(62, 78), QPointF(62, 98)});
  p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(flecha);
  p.end();
  FijaResolucion(imagen);
  return imagen;
}

// An empty result means that encoding failed; GrabaGraficos relies on this.
QByteArray CodificaGrafico(const QImage& imagen, Codificacion codificacion) {
  if (codificacion == Codificacion::SinComprimir) return CodificaPngSinComprimir(imagen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "PNG")) return {};
  return bytes;
}

// All pictures are held in memory together, and a background alone takes 1920 x 1080 x 4 bytes,
// about 8.3 MB. Entries without an encoding take the default of Grafico.
std::vector<Grafico> DibujaGraficos() {
  std::vector<Grafico> graficos;
  // The administrator's loading screen and cover, and the family menu's
  // cover, show background 0 and the logo at start.
  for (int k = 0; k < kNumeroFonditos; ++k)
    graficos.push_back({QStringLiteral("Fondito%1.png").arg(k), DibujaFondito(k),
                        k == 0 ? Codificacion::SinComprimir : Codificacion::Comprimida});
  graficos.push_back({QStringLiteral("Logo.png"), DibujaLogo(), Codificacion::SinComprimir});
  for (int k = 0; k < kNumeroFamilias; ++k)
    graficos.push_back({QStringLiteral("LogoPrograma%1.png").arg(k), DibujaLogoPrograma(k)});
  graficos.push_back({QStringLiteral("Boton.png"), DibujaBoton()});
  graficos.push_back({QStringLiteral("Ayuda.png"), DibujaAyuda()});
  graficos.push_back({QStringLiteral("Marca.png"), DibujaMarca()});
  graficos.push_back({QStringLiteral("Fin.png"), DibujaFin()});
  graficos.push_back({QStringLiteral("Volver.png"), DibujaVolver()});
  return graficos;
}

// Stops at the first picture that cannot be encoded or saved and returns that failure. Files
// written before it stay in the folder, so a failed run can leave a partial set.
Resultado GrabaGraficos(const QString& carpeta) {
  for (const Grafico& grafico : DibujaGraficos()) {
    const QByteArray bytes = CodificaGrafico(grafico.imagen, grafico.codificacion);
    if (bytes.isEmpty()) return Resultado::Fallo(QStringLiteral("cannot encode %1 as PNG").arg(grafico.nombre));
    const Resultado r = GuardaBytes(carpeta + u'/' + grafico.nombre, bytes);
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev

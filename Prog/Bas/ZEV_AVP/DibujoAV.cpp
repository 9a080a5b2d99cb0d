/*
 * Draws the acuity charts into a QImage: pages of rows, a single column or line, a clock dial, a
 * cross and a sample optotype whose drawn height is measured back. Positions are worked out in
 * twips and divided by the twips per pixel just before painting, and filled boxes are then moved
 * onto device pixels. The page, column and line methods first let DibujaFondo clear the field and
 * start a Dibujo, then paint over it and add the positions they used. Letters and directions come
 * from the shared Azar, so each draw depends on the ones before it. An image takes one active
 * QPainter at a time, so a painter must be closed before a helper that opens its own is called.
 */
#include "DibujoAV.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zev::av {
namespace {

const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 255, 0);

double R(double x) { return RedondeaPar(x); }

QColor Gris(double contraste) {
  const int g = GrisContraste(contraste);
  return {g, g, g};
}

// The device pixels per logical pixel of what a painter draws on.
double Escala(const QPainter& p) { return p.device() ? p.device()->devicePixelRatio() : 1.0; }

// A rectangle given in logical pixels whose edges fall on the device pixels
// nearest to them, at `escala` device pixels per logical pixel.
QRectF CajaPx(double x0, double y0, double x1, double y1, double escala) {
  // Each edge is rounded by itself, not the width, so two boxes that share a coordinate meet
  // without a gap or an overlap. At escala 2, x from 1.3 to 2.4 becomes device pixels 3 to 5, that
  // is 1.5 to 2.5 logical. A box that would vanish keeps one device pixel.
  const double l = R(x0 * escala), t = R(y0 * escala), r = R(x1 * escala), b = R(y1 * escala);
  return QRectF(l / escala, t / escala, std::max(r - l, 1.0) / escala, std::max(b - t, 1.0) / escala);
}

// The size of a picture in logical pixels: the field is made at the
// screen's pixel ratio, the chart arithmetic is in logical units.
QSizeF TamanoLogico(const QImage& imagen) { return imagen.deviceIndependentSize(); }

// The colour of the device pixel under a point given in logical pixels.
QColor ColorEn(const QImage& imagen, QPointF logico) {
  // The point is scaled to device pixels before the lookup; outside the picture the answer is
  // white.
  const QPoint p = (logico * imagen.devicePixelRatio()).toPoint();
  return imagen.rect().contains(p) ? imagen.pixelColor(p) : QColor(Qt::white);
}

// Picture numbers run in three groups of four: 1 to 4 on white, 5 to 8 on red, 9 to 12 on green.
// The duochrome rows reach the coloured groups by adding 4 or 8 to the digit.
QColor FondoDeImagen(int k) { return k > 8 ? kVerde : k > 4 ? kRojo : QColor(Qt::white); }

// The drawn E of the grey rows opens up for digit 2 and down for 4.
int DireccionDibujada(int digito) { return digito == 2 ? 4 : digito == 4 ? 2 : digito; }

}  // namespace

// tx and ty are half extents, and the comparison is strict: a point exactly on the border is
// outside, and neighbouring zones that touch never both claim a point.
bool ZonaOptotipo::Contiene(double x, double y) const { return std::abs(x - cx) < tx && std::abs(y - cy) < ty; }

void AjustaResolucion(QImage& imagen, double twipsPorPixel) {
  // An inch has 1440 twips, so 15 twips per pixel give 96 dots per inch, and 96 / 0.0254 rounds to
  // 3780 dots per metre. Fonts set in points take their pixel size on this image from that value.
  const int puntosPorMetro = static_cast<int>(R(1440.0 / twipsPorPixel / 0.0254));
  imagen.setDotsPerMeterX(puntosPorMetro);
  imagen.setDotsPerMeterY(puntosPorMetro);
}

// The chart's sizes assume Arial, whose capital letters stand 0.716 of the
// font size tall: the letter-size divisor 14.33 makes the capital exactly
// the letter height. A substitute whose capitals stand otherwise is scaled
// so that its drawn capital is the computed height.
double EscalaFuente() {
  // Measured once, at the first call, and kept for the life of the process; Qt's fonts must be
  // available by then. The glyph is measured at 1000 pixels so that its box height reads as
  // thousandths of the font size.
  static const double escala = [] {
    QFont f(QString::fromLatin1(kFuenteCarta));
    f.setBold(true);
    f.setPixelSize(1000);
    f.setStyleStrategy(QFont::NoAntialias);
    const double capital = QFontMetricsF(f).tightBoundingRect(QStringLiteral("E")).height() / 1000;
    // A point is 20 twips, so 20 * capital is the capital's height in twips per point. With the
    // divisor at 14.33, a capital of 0.65 gives 14.33 / 13, about 1.10, and the font is enlarged
    // by a tenth. A ratio outside 0.3 to 1 is taken as a failed measurement and leaves the size
    // alone.
    return capital > 0.3 && capital < 1 ? kDivisorLetra / (20 * capital) : 1.0;
  }();
  return escala;
}

QFont FuenteCarta(double puntos) {
  QFont f(QString::fromLatin1(kFuenteCarta));
  f.setBold(true);
  // Qt accepts only sizes above zero, so a row with 0 points still gets a valid font.
  f.setPointSizeF(std::max(puntos * EscalaFuente(), 0.1));
  // Crisp edges: the drawn letter is exactly the pixels it covers.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Gives the advance width of the E and the height of the whole font line, both in twips. The
// second value is ascent plus descent, so it is larger than the capital itself. The one-pixel
// image only lends its resolution to the font metrics; nothing is drawn on it.
std::pair<double, double> MideLetraE(double puntos, double twipsPorPixel) {
  QImage img(1, 1, QImage::Format_RGB32);
  AjustaResolucion(img, twipsPorPixel);
  const QFontMetricsF fm(FuenteCarta(puntos), &img);
  return {fm.horizontalAdvance(QStringLiteral("E")) * twipsPorPixel, fm.height() * twipsPorPixel};
}

// The E stands on a 5 by 5 grid: three bars in cells 0, 2 and 4 and a back bar joining them. With
// lado 50 and direccion 3 the bars cover y 0-10, 20-30 and 40-50 and the back covers x 40-50, so
// the letter opens to the left.
void DibujaE(QPainter& p, double x, double y, double lado, int direccion, const QColor& tinta) {
  const double k = lado / 5;
  auto caja = [&](double c0, double f0, double c1, double f1) {
    p.fillRect(CajaPx(x + c0 * k, y + f0 * k, x + c1 * k, y + f1 * k, Escala(p)), tinta);
  };
  const bool horizontal = direccion == 1 || direccion == 3;
  for (int i = 0; i < 3; ++i) {
    if (horizontal) caja(0, 2 * i, 5, 2 * i + 1);
    else caja(2 * i, 0, 2 * i + 1, 5);
  }
  switch (direccion) {
    case 1: caja(0, 0, 1, 5); break;  // back bar left: opening right
    case 2: caja(0, 0, 5, 1); break;  // back bar on top: opening down
    case 3: caja(4, 0, 5, 5); break;
    default: caja(0, 4, 5, 5); break;
  }
}

// The ring is an ink disc with a smaller disc of the background colour painted over it, and the
// gap is a background bar from the centre outwards. fondo must therefore match what is already on
// the field. With lado 50 the radii are 25 and 15 and the gap is 10 wide. Directions 1 to 4 open
// right, down, left and up.
void DibujaC(QPainter& p, double x, double y, double lado, int direccion, const QColor& tinta, const QColor& fondo) {
  const double k = lado / 5;
  const QPointF c(x + lado / 2, y + lado / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(tinta);
  p.drawEllipse(c, lado / 2, lado / 2);
  p.setBrush(fondo);
  p.drawEllipse(c, lado / 2 - k, lado / 2 - k);
  // One pixel more than the radius, so that no rim of ink is left at the round outer edge of the
  // gap.
  const double fuera = lado / 2 + 1;
  QRectF hueco;
  switch (direccion) {
    case 1: hueco = QRectF(c.x(), c.y() - k / 2, fuera, k); break;
    case 2: hueco = QRectF(c.x() - k / 2, c.y(), k, fuera); break;
    case 3: hueco = QRectF(c.x() - fuera, c.y() - k / 2, fuera, k); break;
    default: hueco = QRectF(c.x() - k / 2, c.y() - fuera, k, fuera); break;
  }
  p.fillRect(hueco, fondo);
}

// The outline is stroked with a pen a fifth of the side wide. Since a pen spreads half its width
// to either side of the path, the square, the circle and the house's walls and base are set in by
// m to keep the stroke inside the box.
void DibujaLea(QPainter& p, double x, double y, double lado, int simbolo, const QColor& tinta) {
  const double k = lado / 5;
  const double m = k / 2;  // the pen runs along the middle of the stroke
  QPainterPath camino;
  switch (simbolo) {
    case 1: {  // apple: a round body with a dip on top and a stem
      camino.moveTo(x + lado / 2, y + 1.4 * k);
      camino.cubicTo(x + 0.9 * lado, y + 0.2 * k, x + lado - m + 0.2 * k, y + 3.6 * k, x + lado / 2, y + lado - m);
      camino.cubicTo(x + m - 0.2 * k, y + 3.6 * k, x + 0.1 * lado, y + 0.2 * k, x + lado / 2, y + 1.4 * k);
      camino.moveTo(x + lado / 2, y + 1.4 * k);
      camino.lineTo(x + lado / 2 + 0.6 * k, y + m);
      break;
    }
    case 2: {  // house: a square body under a pointed roof
      camino.moveTo(x + m, y + lado - m);
      camino.lineTo(x + m, y + 2 * k);
      camino.lineTo(x + lado / 2, y + m);
      camino.lineTo(x + lado - m, y + 2 * k);
      camino.lineTo(x + lado - m, y + lado - m);
      camino.closeSubpath();
      break;
    }
    case 3: camino.addRect(QRectF(x + m, y + m, lado - k, lado - k)); break;
    default: camino.addEllipse(QRectF(x + m, y + m, lado - k, lado - k)); break;
  }
  QPen pluma(tinta, k);
  // Mitred joins keep the corners of the square and the house sharp.
  pluma.setJoinStyle(Qt::MiterJoin);
  p.setPen(pluma);
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
}

// The field's size is kept in twips, taken from its logical size, so the layout does not change
// with the device pixel ratio. imagenes may be null: the picture optotypes are then drawn from
// their shapes.
PintorAV::PintorAV(QImage& campo, double twipsPorPixel, const ImagenesOptotipo* imagenes, Azar& azar)
    : m_campo(campo),
      m_p(twipsPorPixel),
      m_anchoTw(TamanoLogico(campo).width() * twipsPorPixel),
      m_altoTw(TamanoLogico(campo).height() * twipsPorPixel),
      m_imagenes(imagenes),
      m_azar(azar) {
  // Set before anything is drawn, because the later font measurements against m_campo depend on
  // it.
  AjustaResolucion(m_campo, m_p);
}

// Stores the undecoded file and drops the picture decoded from an earlier one, so the next Imagen
// call decodes the new bytes. Numbers outside 1 to 12 are ignored.
void ImagenesOptotipo::Pon(Optotipo o, int k, QByteArray fichero) {
  if (k < 1 || k > 12) return;
  m_ficheros[Juego(o)][k] = std::move(fichero);
  m_imagenes[Juego(o)][k] = QImage();
}

// Decodes on the first request and answers from the cache afterwards. Null means a number out of
// range, no file, or a file that did not decode; the last stays null until Pon supplies new bytes.
// The pointer leads into the cache, so a Pon for the same slot empties the picture it points to.
const QImage* ImagenesOptotipo::Imagen(Optotipo o, int k) const {
  if (k < 1 || k > 12) return nullptr;
  QByteArray& fichero = m_ficheros[Juego(o)][k];
  QImage& imagen = m_imagenes[Juego(o)][k];
  if (imagen.isNull() && !fichero.isEmpty()) {
    imagen = QImage::fromData(fichero);
    // Decoded once: a picture that does not decode is not tried again.
    fichero.clear();
  }
  return imagen.isNull() ? nullptr : &imagen;
}

const QImage* PintorAV::Imagen(Optotipo o, int k) const { return m_imagenes ? m_imagenes->Imagen(o, k) : nullptr; }

// A picture optotype (twips); without its picture file it is drawn from
// its shape on the picture's background.
void PintorAV::PintaImagen(Optotipo o, int k, double x, double y, double lado, const QColor& tinta) {
  // This opens a painter on the field, so the caller must have none active there. tinta affects
  // only the drawn shape; a picture from a file keeps its own colours.
  QPainter p(&m_campo);
  const QRectF destino = CajaPx(x / m_p, y / m_p, (x + lado) / m_p, (y + lado) / m_p, Escala(p));
  if (const QImage* img = Imagen(o, k)) {
    p.drawImage(destino, *img);
    return;
  }
  // The number carries both direction and background: k = 10 gives digit (10 - 1) % 4 + 1 = 2 on
  // green.
  const int digito = (k - 1) % 4 + 1;
  const QColor fondo = FondoDeImagen(k);
  p.fillRect(destino, fondo);
  if (o == Optotipo::E) DibujaE(p, destino.x(), destino.y(), destino.width(), digito, tinta);
  else if (o == Optotipo::C) DibujaC(p, destino.x(), destino.y(), destino.width(), digito, tinta, fondo);
  else DibujaLea(p, destino.x(), destino.y(), destino.width(), digito, tinta);
}

void PintorAV::EscribeCentrado(const QString& texto, double cx, double cy, const QColor& color, double puntos) {
  QPainter p(&m_campo);
  QFont f(QString::fromLatin1(kFuenteCarta));
  f.setPointSizeF(puntos);
  p.setFont(f);
  p.setPen(color);
  const QFontMetricsF fm(f, &m_campo);
  const double w = fm.horizontalAdvance(texto);
  // drawText wants the baseline: going up half the line height gives the top of the line, and the
  // ascent leads down to the baseline. cx and cy are in twips.
  p.drawText(QPointF(cx / m_p - w / 2, cy / m_p - fm.height() / 2 + fm.ascent()), texto);
}

// Each letter that is already present is drawn again, at most intentos times; after that the
// repeat is accepted. So the call ends even when n exceeds the number of letters in the set. juego
// must not be empty.
QString PintorAV::LetrasDistintas(const QString& juego, int n, int intentos) {
  QString letras;
  for (int i = 0; i < n; ++i) {
    QChar c = juego[m_azar.Entero(0, static_cast<int>(juego.size()) - 1)];
    for (int r = 0; r < intentos && letras.contains(c); ++r) c = juego[m_azar.Entero(0, static_cast<int>(juego.size()) - 1)];
    letras += c;
  }
  return letras;
}

// n digits of an orientation string from a 1-based start, wrapping round.
QString PintorAV::Digitos(const char* cadena, int n, int inicio) {
  const QString s = QString::fromLatin1(cadena);
  QString d;
  // For a string of 25 digits, a start of 24 and n = 4 read the indexes 23, 24, 0 and 1.
  for (int i = 0; i < n; ++i) d += s[(inicio - 1 + i) % s.size()];
  return d;
}

// Erases the whole field, so it has to come before all other drawing. The duochrome halves are
// left out for a column, which stays on white.
Dibujo PintorAV::DibujaFondo(const EstadoCarta& e, bool columna) {
  Dibujo d;
  m_campo.fill(Qt::white);
  QColor texto = Qt::blue;
  if (e.duocromo && !columna) {
    texto = Qt::white;
    QPainter p(&m_campo);
    const QSizeF tamano = TamanoLogico(m_campo);
    // The halves meet on a whole pixel and the right one takes the remainder: 1001 pixels split
    // into 500 and 501.
    const int mitad = static_cast<int>(tamano.width()) / 2;
    const QColor izquierda = e.invertido ? kRojo : kVerde;
    const QColor derecha = e.invertido ? kVerde : kRojo;
    p.fillRect(QRectF(0, 0, mitad, tamano.height()), izquierda);
    p.fillRect(QRectF(mitad, 0, tamano.width() - mitad, tamano.height()), derecha);
    // The box that EscribeCaja fills lies near the right edge, so its colour is the right half's.
    d.colorCaja = derecha;
  }
  QString cabecera;
  if (e.seriePotencia)
    cabecera = QStringLiteral("P = ") + (e.potencia > 0 ? QStringLiteral("+") : QString()) +
               Formatea(e.potencia, QStringLiteral("0.00"), SignosActuales().local);
  else
    cabecera = QStringLiteral("C = ") + Formatea(e.contraste, QStringLiteral("0.000"), SignosActuales().local);
  EscribeCentrado(cabecera, 0.94 * m_anchoTw, 0.13 * m_altoTw, texto);
  m_fondoCaja = d.colorCaja;
  return d;
}

void PintorAV::EscribeCaja(const QString& texto, const QColor& color, double xDesde) {
  {
    // The inner block closes this painter before EscribeCentrado opens another on the same image.
    QPainter p(&m_campo);
    p.fillRect(CajaPx(xDesde * m_anchoTw / m_p, 0.07 * m_altoTw / m_p, 0.99 * m_anchoTw / m_p, 0.12 * m_altoTw / m_p, Escala(p)),
               color);
  }
  EscribeCentrado(texto, 0.94 * m_anchoTw, 0.09 * m_altoTw, Qt::black);
}

Dibujo PintorAV::DibujaPagina(const TablaAV& t, int pagina, const EstadoCarta& e) {
  Dibujo d = DibujaFondo(e, false);
  if (t.paginas.empty()) return d;
  // Page numbers are 1-based, and one beyond either end shows the first or last page.
  const PaginaAV& pg = t.paginas[std::clamp(pagina, 1, static_cast<int>(t.paginas.size())) - 1];
  double suma = 0;
  for (int j = pg.primera; j <= pg.ultima; ++j) suma += 2 * t.Fila(j).altoTexto;
  // With two rows of 400 and 300 twips on a field of 9000, suma is 1400 and arriba is (9000 -
  // (1400 - 400)) / 2 = 4000. The first row is then centred on y = 4200 and the second starts at
  // 4000 + 2 * 300 = 4600.
  double arriba = R((m_altoTw - (suma - t.Fila(pg.primera).altoTexto)) / 2);
  // Full black goes through the twip-based drawing, and every other grey through the one that
  // works in whole pixels.
  const bool gris = GrisContraste(e.contraste) != 0;
  for (int j = pg.primera; j <= pg.ultima; ++j) {
    const double alto = t.Fila(j).altoTexto;
    const double y = R(arriba + alto / 2);
    if (gris) DibujaFilaGris(t, j, y, e, d);
    else DibujaFila(t, j, y, e, d);
    // Relies on both row methods adding exactly one entry to d.filas, even for a row without
    // letters.
    d.filas.back().yMarca = R(y + 0.55 * alto);
    // The step to the next row depends on that row's own height; the last row of the table has no
    // successor and uses its own.
    arriba = R(arriba + 2 * (j < t.Filas() ? t.Fila(j + 1).altoTexto : alto));
  }
  return d;
}

void PintorAV::DibujaFila(const TablaAV& t, int fila, double y, const EstadoCarta& e, Dibujo& d) {
  const FilaAV& f = t.Fila(fila);
  int n = f.letras;
  // In duochrome the count is made even so that both colours get the same number of letters.
  if (e.duocromo && n % 2 == 1) ++n;
  const double w = f.anchoCelda, alto = f.altoTexto, s = f.alturaTw;
  // Gaps are as wide as the letters, so n letters span 2n - 1 widths. On a field of 12000 twips, 5
  // letters of 300 span 2700 and start at 4650.
  double x = R(m_anchoTw / 2 - (2 * n - 1) * s / 2);
  FilaDibujada fd{fila, x, x + (2 * n - 1) * s, 0, {}};
  if (e.optotipo == Optotipo::Letras) {
    const QString letras = e.hovt ? Digitos(kCadenaHOVT, n, m_azar.Entero(1, 40))
                                  : LetrasDistintas(QString::fromLatin1(kLetrasSloan), n, 1000);
    // A row above the largest font size gets no letters and no zones, but still its row entry and
    // its acuity label.
    if (f.puntos <= kPuntosMaximos) {
      QPainter p(&m_campo);
      const QFont fuente = FuenteCarta(f.puntos);
      p.setFont(fuente);
      p.setPen(Qt::black);
      const double ascenso = QFontMetricsF(fuente, &m_campo).ascent();
      for (QChar c : letras) {
        // In HOVT mode the string holds digits from 1 upwards that index the letter table, hence
        // the - 1.
        const QString letra = e.hovt ? QString(QChar::fromLatin1(kLetrasHOVT[c.digitValue() - 1])) : QString(c);
        p.drawText(QPointF(x / m_p, R(y - alto / 2) / m_p + ascenso), letra);
        fd.zonas.push_back({x + w / 2, y, w, alto / 2});
        x = R(x + 2 * s);
      }
    }
  } else {
    const QString digitos = Digitos(kCadenaOrientacion, n, m_azar.Entero(1, 25));
    double izquierda = R(x);
    const double v = R(y - alto / 2.5);
    const double paso = 10 * R(s / 5);
    // The offset selects pictures whose background matches the half they stand on: 8 for green, 4
    // for red, 0 for white.
    int desplaza = e.duocromo ? (e.invertido ? 4 : 8) : 0;
    for (int i = 1; i <= n; ++i) {
      const int k = digitos[i - 1].digitValue() + desplaza;
      const double arriba = e.optotipo == Optotipo::E   ? v + R(alto / 8)
                            : e.optotipo == Optotipo::C ? R(v + s / 2 - 2 * s / 5)
                                                        : v;
      PintaImagen(e.optotipo, k, izquierda, arriba, s, Qt::black);
      // The half width is the full s while the centres lie about 2 * s apart, so the zones of
      // neighbours meet near the middle of the gap.
      fd.zonas.push_back({izquierda + s / 2, e.optotipo == Optotipo::E ? arriba + s / 5 : arriba, s, s / 2});
      izquierda += paso;
      // Holds for a single i, the one that ends the left half, where 12 - desplaza exchanges 8 and
      // 4. With n = 6 it is i = 3 (6 >= 6 and 6 < 8); i = 4 fails because 8 < 8 is false.
      if (desplaza != 0 && i * 2 >= n && i * 2 < n + 2) desplaza = 12 - desplaza;
    }
  }
  d.filas.push_back(fd);
  EscribeCentrado(TextoNumero(f.av, Precision::Simple), 0.05 * m_anchoTw, y, Qt::black);
}

// The grey counterpart of DibujaFila: the letter size, the stroke and the start are rounded to
// whole logical pixels while still expressed in twips, so the strokes of a small optotype stay
// even.
void PintorAV::DibujaFilaGris(const TablaAV& t, int fila, double y, const EstadoCarta& e, Dibujo& d) {
  const FilaAV& f = t.Fila(fila);
  int n = f.letras;
  if (e.duocromo && n % 2 == 1) ++n;
  const double p = m_p, w = f.anchoCelda, alto = f.altoTexto;
  const double S = R(f.alturaTw / p) * p;
  // At 15 twips per pixel a height of 310 gives S = 315 (21 pixels) and k = 60 (4 pixels), so the
  // E is 300 twips wide and the next one starts 600 further on. The stroke never falls below one
  // pixel.
  const double k = std::max(R(S / 5 / p), 1.0) * p;
  double izquierda = R((m_anchoTw / 2 - (2 * n - 1) * S / 2) / p) * p;
  const double arriba = R((y - alto / 2.5) / p) * p;
  const QColor tinta = Gris(e.contraste);
  FilaDibujada fd{fila, izquierda, izquierda + (2 * n - 1) * S, 0, {}};
  m_azar.SiembraReloj();
  QPainter pintor(&m_campo);
  if (e.optotipo == Optotipo::Letras) {
    const QString letras = e.hovt ? Digitos(kCadenaHOVT, n, m_azar.Entero(1, 40))
                                  : LetrasDistintas(QString::fromLatin1(kLetrasSloan), n, 1000);
    const QFont fuente = FuenteCarta(f.puntos);
    pintor.setFont(fuente);
    pintor.setPen(tinta);
    const double ascenso = QFontMetricsF(fuente, &m_campo).ascent();
    for (QChar c : letras) {
      const QString letra = e.hovt ? QString(QChar::fromLatin1(kLetrasHOVT[c.digitValue() - 1])) : QString(c);
      pintor.drawText(QPointF(izquierda / p, R(y - alto / 2) / p + ascenso), letra);
      fd.zonas.push_back({izquierda + w / 2, y, w / 2, alto / 2});
      izquierda += 2 * S;
    }
  } else {
    const QString digitos = Digitos(kCadenaOrientacion, n, m_azar.Entero(1, 25));
    int desplaza = e.duocromo ? (e.invertido ? 4 : 8) : 0;
    for (int i = 1; i <= n; ++i) {
      const int digito = digitos[i - 1].digitValue();
      if (e.optotipo == Optotipo::E) {
        const double top = arriba + R(alto / 8);
        DibujaE(pintor, izquierda / p, std::round(top / p), 5 * k / p, DireccionDibujada(digito), tinta);
        fd.zonas.push_back({izquierda + w / 2, arriba, w / 2, alto / 2});
        izquierda += 10 * k;
      } else if (e.optotipo == Optotipo::C) {
        const QPoint centro(static_cast<int>(R((izquierda + S / 2) / p)),
                            static_cast<int>(R((arriba + alto / 4 + S / 4) / p)));
        // Read before the C is drawn, while the centre still shows the field; this way the ring's
        // inside and gap take the colour of the duochrome half they lie on.
        const QColor fondo = ColorEn(m_campo, centro);
        DibujaC(pintor, centro.x() - S / p / 2, centro.y() - S / p / 2, S / p, digito, tinta, fondo);
        fd.zonas.push_back({izquierda + w / 2, y, w / 2, alto / 2});
        izquierda += 2 * S;
      } else {
        // PintaImagen opens its own painter on the field, so this one is closed around the call.
        // begin() returns with the default pen and font, which this branch does not use.
        pintor.end();
        PintaImagen(Optotipo::Lea, digito + desplaza, izquierda - 0.3 * alto, arriba, alto, tinta);
        pintor.begin(&m_campo);
        fd.zonas.push_back({izquierda + alto / 2, arriba, alto, alto / 2});
        izquierda += 10 * k;
      }
      if (desplaza != 0 && i * 2 >= n && i * 2 < n + 2) desplaza = 12 - desplaza;
    }
  }
  // Closed before EscribeCentrado opens its own painter.
  pintor.end();
  d.filas.push_back(fd);
  EscribeCentrado(TextoNumero(f.av, Precision::Simple), 0.05 * m_anchoTw, y, Qt::black);
}

// Stacks optotypes of one row's size in the middle of the field, or shows just one when unico is
// set. A row number out of range is clamped, and an empty table leaves only the background.
Dibujo PintorAV::DibujaColumna(const TablaAV& t, int fila, const EstadoCarta& e, bool unico) {
  Dibujo d = DibujaFondo(e, true);
  if (t.filas.empty()) return d;
  const FilaAV& f = t.Fila(std::clamp(fila, 1, t.Filas()));
  // logMar 0.3 gives a mar of about 2, and the label at the left shows the inverse, 0.50.
  d.mar = std::pow(10.0, f.logMar);
  const double h = AlturaLetraMm(d.mar, e.distanciaCm);
  const auto [c, eAlto] = MideLetraE(e.twipsPorMmH * h / kDivisorLetra, m_p);
  const QColor tinta = Gris(e.contraste);
  const double W = m_anchoTw, H = m_altoTw;
  if (e.optotipo == Optotipo::Letras) {
    // Counts how many line heights fit in 80% of the field. It can be 0 for a very large letter,
    // and then nothing is drawn unless unico is set. d.caben keeps the count before limiteLinea
    // cuts it.
    d.caben = unico ? 1 : static_cast<int>(Int(0.8 * H / eAlto));
    const int n = unico ? 1 : std::min(d.caben, e.limiteLinea);
    const QString juego = QString::fromLatin1(e.hovt ? kLetrasHOVT : kLetrasSloan);
    const QString letras = LetrasDistintas(juego, n, static_cast<int>(juego.size()));
    const double izquierda = R(W / 2 - c / 2);
    // Centres the stack in the middle 80%: with H = 9000 and three lines of 1000, arriba is 900 +
    // (7200 - 3000) / 2 = 3000, which leaves 3000 free below as well.
    double arriba = R(0.1 * H + (0.8 * H - n * eAlto) / 2);
    QPainter p(&m_campo);
    const QFont fuente = FuenteCarta(e.twipsPorMmH * h / kDivisorLetra);
    p.setFont(fuente);
    p.setPen(tinta);
    const double ascenso = QFontMetricsF(fuente, &m_campo).ascent();
    for (QChar l : letras) {
      p.drawText(QPointF(izquierda / m_p, arriba / m_p + ascenso), QString(l));
      arriba += eAlto;
    }
    d.centroColumna = W / 2;
  } else {
    d.caben = unico ? 1 : static_cast<int>(R(0.6 * H / eAlto));
    const int n = unico ? 1 : std::min(d.caben, 8);
    const double izquierda = R(W / 2 - c / 2);
    double arriba = R(unico ? H / 2 - eAlto / 2 : 0.1 * H + (0.7 * H - n * eAlto) / 2);
    const double g = h * e.twipsPorMmH;
    // The step is 1.4 times the line height after rounding that to a multiple of 8: 1010 becomes
    // 1008 and the step 1411.2.
    const double paso = 1.4 * (8 * R(eAlto / 8));
    const QString digitos = Digitos(kCadenaOrientacion, n, static_cast<int>(R(m_azar.Siguiente() * 24 + 1)));
    for (QChar dg : digitos) {
      const int digito = dg.digitValue();
      if (e.optotipo == Optotipo::Lea) {
        // No colour offset is added, since a column always has the white background.
        PintaImagen(Optotipo::Lea, digito, izquierda, arriba, g, tinta);
      } else {
        QPainter p(&m_campo);
        if (e.optotipo == Optotipo::E) DibujaE(p, izquierda / m_p, arriba / m_p, g / m_p, DireccionDibujada(digito), tinta);
        else DibujaC(p, (izquierda - g / 4) / m_p, (arriba - g / 4) / m_p, g / m_p, digito, tinta, Qt::white);
      }
      arriba += paso;
    }
    d.centroColumna = izquierda + c / 2;
  }
  d.tolColumna = c;
  EscribeCentrado(Formatea(1 / d.mar, QStringLiteral("0.00"), SignosActuales().local), 0.05 * W, H / 2, Qt::black);
  return d;
}

// Draws one row of at most five optotypes across the middle of the field. The letters, their
// centres, medioAncho and puntaFlecha are filled in only for the letter optotype; with the shapes
// they keep their initial values.
Dibujo PintorAV::DibujaLinea(const TablaAV& t, int fila, const EstadoCarta& e) {
  Dibujo d = DibujaFondo(e, false);
  if (t.filas.empty()) return d;
  const FilaAV& f = t.Fila(std::clamp(fila, 1, t.Filas()));
  d.mar = std::pow(10.0, f.logMar);
  const double h = AlturaLetraMm(d.mar, e.distanciaCm);
  const double puntos = e.twipsPorMmH * h / kDivisorLetra;
  const auto [w, eAlto] = MideLetraE(puntos, m_p);
  const double s = h * e.twipsPorMmH;
  const double W = m_anchoTw, H = m_altoTw;
  const QColor tinta = Gris(e.contraste);
  d.centroLinea = H / 2;
  d.tolLinea = eAlto;
  m_azar.SiembraReloj();
  if (e.optotipo == Optotipo::Letras) {
    // Always an even count: with W = 12000 and w = 500, 0.2 * W / w is 4.8, cut to 4 and doubled
    // to 8.
    d.caben = 2 * static_cast<int>(Int(0.2 * W / w));
    // At least one letter is shown, even when none fits or the limit is 0.
    const int n = std::max(1, std::min({d.caben, e.limiteLinea, 5}));
    const QString juego = QString::fromLatin1(e.hovt ? kLetrasHOVT : kLetrasSloan);
    const QString letras = LetrasDistintas(juego, n, static_cast<int>(juego.size()));
    double x = R(W / 2 - (2 * n - 1) * w / 2);
    const double arriba = R(H / 2 - eAlto / 2);
    QPainter p(&m_campo);
    const QFont fuente = FuenteCarta(puntos);
    p.setFont(fuente);
    p.setPen(tinta);
    const double ascenso = QFontMetricsF(fuente, &m_campo).ascent();
    d.letras = letras;
    d.medioAncho = R(w) / 2;
    d.puntaFlecha = arriba + eAlto;
    for (QChar l : letras) {
      p.drawText(QPointF(x / m_p, arriba / m_p + ascenso), QString(l));
      // With W = 12000, w = 500 and five letters, x starts at 3750 and the centres fall at 4000,
      // 5000 and so on up to 8000, with the third on the middle of the field.
      d.centrosX.push_back(x + R(w) / 2);
      x += 2 * w;
    }
  } else {
    d.caben = 2 * static_cast<int>(R(0.2 * W / s));
    const int n = std::max(1, std::min({d.caben, e.limiteLinea, 5}));
    // The 0.2 and 0.6 cancel out to W / 2 minus half the span, so the shapes are centred like the
    // letters.
    double izquierda = R(0.2 * W + (0.6 * W - (2 * n - 1) * s) / 2);
    const double arriba = R(H / 2 - s / 2);
    const QString digitos = Digitos(kCadenaOrientacion, n, m_azar.Entero(1, 25));
    int desplaza = e.duocromo ? (e.invertido ? 4 : 8) : 0;
    const double kv = R(s / 5);
    for (int i = 1; i <= n; ++i) {
      const int digito = digitos[i - 1].digitValue();
      if (e.optotipo == Optotipo::Lea) {
        PintaImagen(Optotipo::Lea, digito + desplaza, izquierda, arriba, s, tinta);
        izquierda += 2 * s;
      } else if (e.optotipo == Optotipo::E) {
        QPainter p(&m_campo);
        DibujaE(p, izquierda / m_p, arriba / m_p, 5 * kv / m_p, DireccionDibujada(digito), tinta);
        izquierda += 10 * kv;
      } else {
        QColor fondo = Qt::white;
        if (e.duocromo) fondo = (i * 2 <= n) != e.invertido ? kVerde : kRojo;
        QPainter p(&m_campo);
        DibujaC(p, (izquierda - s / 4) / m_p, (arriba - s / 4) / m_p, s / m_p, digito, tinta, fondo);
        izquierda += 2 * s;
      }
      if (desplaza != 0 && i * 2 >= n && i * 2 < n + 2) desplaza = 12 - desplaza;
    }
  }
  EscribeCentrado(Formatea(1 / d.mar, QStringLiteral("0.00"), SignosActuales().local), 0.05 * W, H / 2, Qt::black);
  return d;
}

// Each hour gets three parallel lines that start on a small circle around the centre, 10 degrees
// apart, with the numeral beyond their ends. The sizes here are in logical pixels, not twips.
void PintorAV::DibujaReloj() {
  m_campo.fill(Qt::white);
  QPainter p(&m_campo);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 4));
  const double H = m_altoTw / m_p, W = m_anchoTw / m_p;
  const QPointF c(W / 2, H / 2);
  const double a = 0.05 * H, dd = 0.32 * H;
  constexpr double kGrado = 3.14159265358979323846 / 180;
  QFont f(QString::fromLatin1(kFuenteCarta));
  f.setPointSizeF(24);
  p.setFont(f);
  const QFontMetricsF fm(f, &m_campo);
  const double w8 = fm.horizontalAdvance(QStringLiteral("8")), h8 = fm.height();
  // Shifts of each numeral from the end of its lines, in widths and heights of an "8", indexed by
  // the hour; entry 0 is not used. They are needed because text is placed by its top left corner.
  static const double kDx[13] = {0, -0.4, 0, 0, 0, -0.4, -1, -1.5, -1.8, -2, -2.8, -2, -1.5};
  static const double kDy[13] = {0, -1, -0.8, -0.5, -0.2, 0, 0, 0, -0.2, -0.5, -0.7, -1, -1};
  for (int i = 0; i < 12; ++i) {
    const double t = 30 * i * kGrado;
    const QPointF dir(std::cos(t), std::sin(t));
    for (double lado : {-10.0, 0.0, 10.0}) {
      const QPointF inicio = c + a * QPointF(std::cos(t + lado * kGrado), std::sin(t + lado * kGrado));
      p.drawLine(inicio, lado == 0 ? c + dd * dir : inicio + (dd - a) * dir);
    }
    // Angle 0 points right and, as y grows downwards, angles run clockwise: i = 0 is 3 o'clock, i
    // = 9 is 12 and i = 10 is 1.
    const int hora = (i + 2) % 12 + 1;
    const QPointF fin = c + dd * dir + QPointF(kDx[hora] * w8, kDy[hora] * h8);
    p.drawText(QPointF(fin.x(), fin.y() + fm.ascent()), QString::number(hora));
  }
}

void PintorAV::DibujaCruz() {
  m_campo.fill(Qt::white);
  QPainter p(&m_campo);
  p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::FlatCap));
  const double H = m_altoTw, W = m_anchoTw;
  // Both directions are measured from the height, so the cross stays square on a wide field. With
  // H = 9000 the five lines lie 450 apart and reach 2250 to each side of the centre.
  const double paso = R(H / 20), cx = R(W / 2), cy = R(H / 2), L = R(H / 4);
  for (int i = -2; i <= 2; ++i) {
    p.drawLine(QPointF((cx + i * paso) / m_p, (cy - L) / m_p), QPointF((cx + i * paso) / m_p, (cy + L) / m_p));
    p.drawLine(QPointF((cx - L) / m_p, (cy + i * paso) / m_p), QPointF((cx + L) / m_p, (cy + i * paso) / m_p));
  }
}

namespace {

// The alpha byte is masked off, so only the colour decides.
bool EsBlanco(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

// The height in pixels of what is drawn in column x, from the first to the
// last pixel that is not white; 0 for an empty column.
int AlturaColumna(const QImage& img, int x) {
  // Scanning from both ends counts the white between the bars of an E as part of the height. The
  // second scan stops at arriba at the latest, because that pixel is known to be drawn.
  int arriba = -1, abajo = -1;
  for (int y = 0; y < img.height(); ++y)
    if (!EsBlanco(img.pixel(x, y))) {
      arriba = y;
      break;
    }
  if (arriba < 0) return 0;
  for (int y = img.height() - 1; y >= arriba; --y)
    if (!EsBlanco(img.pixel(x, y))) {
      abajo = y;
      break;
    }
  return abajo - arriba + 1;
}

}  // namespace

// Clears the box, draws one optotype, measures its height on the finished pixels and only then
// writes the texts. The calculated height uses the horizontal scale and the measured one the
// vertical scale, so a difference between the two shows in the figures.
Muestra DibujaMuestra(QImage& caja, double tpp, Optotipo tipo, double logMar, double distanciaCm, double twipsPorMmH,
                      double twipsPorMmV, double contraste, const QString& lineaAV, const QString& lineaCalculada,
                      const QString& lineaMedida, QChar signo) {
  Muestra m;
  AjustaResolucion(caja, tpp);
  caja.fill(Qt::white);
  m.logMar = logMar;
  const double mar = std::pow(10.0, logMar);
  // Three decimals: logMar 0.1 gives a mar of 1.2589, and 1000 / 1.2589 = 794.3 becomes 0.794.
  m.av = RedondeaDecimales(1000 / mar, 0) / 1000;
  m.alturaMm = AlturaLetraMm(mar, distanciaCm);
  const double puntos = twipsPorMmH * m.alturaMm / kDivisorLetra;
  const auto [ancho, alto] = MideLetraE(puntos, tpp);
  // Sizes in logical pixels; the measuring below reads device pixels.
  const double e = caja.devicePixelRatio();
  const QSizeF tamano = TamanoLogico(caja);
  const double W = tamano.width() * tpp, H = tamano.height() * tpp;
  const double x = R(W / 2 - ancho / 2);
  double y = R(H / 2 - alto / 2);
  const QColor tinta = Gris(contraste);
  const double alturaTw = m.alturaMm * twipsPorMmH;
  const double q = R(alturaTw / 5);
  QPainter p(&caja);
  if (tipo == Optotipo::E) {
    y = R(H / 2 - 2 * q);
    for (int i = 0; i < 3; ++i)
      p.fillRect(CajaPx(x / tpp, (y + 2 * i * q) / tpp, (x + alturaTw) / tpp, (y + (2 * i + 1) * q) / tpp, e), tinta);
    p.fillRect(CajaPx(x / tpp, y / tpp, (x + q) / tpp, (y + alturaTw) / tpp, e), tinta);
  } else if (tipo == Optotipo::C) {
    const double radio = R(2.5 * q);
    const QPointF c(R(x + radio) / tpp, R(y + radio) / tpp);
    p.setPen(Qt::NoPen);
    p.setBrush(tinta);
    p.drawEllipse(c, radio / tpp, radio / tpp);
    p.end();
    // The drawn disc is measured from its centre down to the first pixel
    // that is not the grey.
    const int cx = static_cast<int>(c.x() * e), cy = static_cast<int>(c.y() * e);
    // Runs before the inner disc is painted, so the whole way from the centre to the lower edge is
    // ink. With e = 2, a centre at 100 and a stop at device row 240, the radius is 20 pixels and
    // the height 40; at 15 twips per pixel and 60 per mm that is 10 mm.
    int fy = cy;
    while (fy < caja.height() && caja.pixelColor(cx, fy) == tinta) ++fy;
    m.medidaMm = 2 * (fy / e - c.y()) * tpp / twipsPorMmV;
    p.begin(&caja);
    // begin() has reset the painter, so the outline has to be switched off again.
    p.setPen(Qt::NoPen);
    const double interior = R(radio - q);
    p.setBrush(Qt::white);
    p.drawEllipse(c, interior / tpp, interior / tpp);
    p.fillRect(QRectF(c.x(), c.y() - q / tpp / 2, 2 * interior / tpp, q / tpp), Qt::white);
  } else {
    // Every type other than E and C is shown as the letter E.
    const QFont f = FuenteCarta(puntos);
    p.setFont(f);
    p.setPen(tinta);
    p.drawText(QPointF(x / tpp, y / tpp + QFontMetricsF(f, &caja).ascent()), QStringLiteral("E"));
  }
  p.end();
  if (tipo != Optotipo::C) {
    // The search follows the row through the middle of the letter's line, from its left edge to
    // the first pixel that is not white.
    const int fila = std::clamp(static_cast<int>((y + alto / 2) / tpp * e), 0, caja.height() - 1);
    int cx = std::max(0, static_cast<int>(x / tpp * e));
    while (cx < caja.width() && EsBlanco(caja.pixel(cx, fila))) ++cx;
    // Stays as the result when none of the next ten columns is within 10% of the calculated
    // height. For 10 mm, the first column between 9 and 11 mm is taken, otherwise 10.2 is
    // reported.
    m.medidaMm = 1.02 * m.alturaMm;
    for (int i = 0; i < 10 && cx + i < caja.width(); ++i) {
      const double medida = AlturaColumna(caja, cx + i) / e * tpp / twipsPorMmV;
      if (std::abs(medida - m.alturaMm) <= 0.1 * m.alturaMm) {
        m.medidaMm = medida;
        break;
      }
    }
  }
  // The texts come after the measuring, because AlturaColumna scans the full height of the box and
  // would count them as part of the optotype.
  QPainter t(&caja);
  QFont f(QString::fromLatin1(kFuenteCarta));
  f.setPointSizeF(14);
  t.setFont(f);
  t.setPen(Qt::black);
  const QFontMetricsF fm(f, &caja);
  const auto escribe = [&](const QString& texto, double fraccion) {
    t.drawText(QPointF(tamano.width() / 2 - fm.horizontalAdvance(texto) / 2, fraccion * tamano.height() + fm.ascent()),
               texto);
  };
  const QString patron = QStringLiteral("##0.000");
  escribe(QStringLiteral("LogMAR = ") + Formatea(m.logMar, patron, signo), 0.03);
  escribe(lineaAV + QStringLiteral(" = ") + Formatea(m.av, patron, signo), 0.07);
  escribe(lineaCalculada + Formatea(m.alturaMm, patron, signo) + QStringLiteral(" mm"), 0.11);
  escribe(lineaMedida + Formatea(m.medidaMm, patron, signo) + QStringLiteral(" mm"), 0.15);
  return m;
}

}  // namespace zev::av

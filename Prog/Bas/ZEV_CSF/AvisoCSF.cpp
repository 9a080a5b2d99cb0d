/*
 * Builds the instruction cover once, hidden, and lays it out again at each Muestra. Coloca works
 * in twips and measures the labels as they stand, so texts set with FijaTexto should be in place
 * before Muestra is called. The key picture is redrawn for the current panel width and screen
 * density, and the glyphs and captions are then placed from the picture's position.
 */
#include "AvisoCSF.h"

#include "Disposicion.h"
#include "Glifos.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zev::csf {
namespace {

constexpr double kSeparacionTw = 3200;
// With keys 3200 apart and the first centre a third of that from the left, at 1066.7, the last
// centre is at 10666.7; a width of 11733.3 leaves the same 1066.7 on the right.
constexpr double kAnchoImagenTw = kSeparacionTw * 11 / 3;
constexpr double kAltoImagenTw = 2200;

// Glyph codes of the arrows under the keys: left, up, right, down.
constexpr std::array<int, 4> kFlechas = {231, 233, 232, 234};

// One key cap with its arrow pointing at angle 0 right, 90 up, 180 left,
// 270 down.
void DibujaTecla(QPainter& p, const QRectF& r, double angulo) {
  QPainterPath cuerpo;
  cuerpo.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
  QLinearGradient luz(r.topLeft(), r.bottomLeft());
  luz.setColorAt(0, QColor(250, 250, 250));
  luz.setColorAt(1, QColor(190, 192, 198));
  p.fillPath(cuerpo, luz);
  p.setPen(QPen(QColor(90, 92, 100), r.width() * 0.035));
  p.drawPath(cuerpo);
  const QRectF cara = r.adjusted(r.width() * 0.12, r.height() * 0.08, -r.width() * 0.12, -r.height() * 0.2);
  QPainterPath tapa;
  tapa.addRoundedRect(cara, r.width() * 0.08, r.width() * 0.08);
  p.fillPath(tapa, QColor(238, 239, 242));
  p.save();
  p.translate(cara.center());
  // Qt turns clockwise for positive angles because y grows downwards, so the sign is reversed: 90
  // makes the right-pointing arrow point up.
  p.rotate(-angulo);
  const double a = cara.width() * 0.34;
  QPainterPath flecha;
  flecha.moveTo(a, 0);
  flecha.lineTo(0, -a * 0.8);
  flecha.lineTo(0, -a * 0.32);
  flecha.lineTo(-a, -a * 0.32);
  flecha.lineTo(-a, a * 0.32);
  flecha.lineTo(0, a * 0.32);
  flecha.lineTo(0, a * 0.8);
  flecha.closeSubpath();
  p.fillPath(flecha, QColor(40, 44, 60));
  p.restore();
}

}  // namespace

QPixmap ImagenTeclasFlecha(double pixelesPorTwip, qreal dpr) {
  const QSize tam(qRound(kAnchoImagenTw * pixelesPorTwip), qRound(kAltoImagenTw * pixelesPorTwip));
  // The pixmap holds physical pixels; setting its ratio lets the painter work in logical ones, and
  // the scale below lets the drawing code work in twips.
  QPixmap imagen(tam * dpr);
  imagen.setDevicePixelRatio(dpr);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixelesPorTwip, pixelesPorTwip);
  const double lado = 1800;
  // Left, up, right, down: the same order as kFlechas, so each glyph falls under its own key.
  const std::array<double, 4> angulos = {180, 90, 0, 270};
  for (int i = 0; i < 4; ++i) {
    const double centro = kSeparacionTw / 3 + i * kSeparacionTw;
    DibujaTecla(p, QRectF(centro - lado / 2, (kAltoImagenTw - lado) / 2, lado, lado), angulos[i]);
  }
  return imagen;
}

AvisoCSF::AvisoCSF(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Aviso"));
  setAttribute(Qt::WA_StyledBackground);
  m_maviso = new QWidget(this);
  m_maviso->setObjectName(QStringLiteral("Maviso"));
  m_maviso->setAttribute(Qt::WA_StyledBackground);
  // Clicks on the panel and its labels pass through to the cover, whose mousePressEvent then
  // answers for the whole area.
  m_maviso->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_imagen = new QLabel(m_maviso);
  m_imagen->setObjectName(QStringLiteral("ImgAviso"));
  // Label 0 is the title, 1 the instruction, 2 to 5 the key captions, 6 the Escape line, 7 to 10
  // the arrow glyphs, 11 the click line, 12 and 13 the advice. Coloca depends on these positions.
  for (int k = 0; k < 14; ++k) {
    auto* l = new QLabel(m_maviso);
    l->setObjectName(QStringLiteral("LblAviso%1").arg(k));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(k == 0 ? 18 : 12);
    l->setFont(letra);
    m_lineas[k] = l;
  }
  // The captions the screen carries before the texts are applied.
  const std::array<const char*, 14> iniciales = {
      "Sensibilidad al contraste", "Marque la orientación de las líneas con las flechas del teclado: ", "izquierda",
      "centro", "derecha", "No se ven", "Esc: termina la presentación", "", "", "", "",
      "Pulse sobre este cuadro para continuar", "Tenga en cuenta que se busca el límite de su visión de contraste,",
      "por lo que a veces será muy difícil ver la orientación de las líneas"};
  for (int k = 0; k < 14; ++k) m_lineas[k]->setText(QString::fromUtf8(iniciales[k]));
  QFont glifos(FuenteSustituta(QStringLiteral("Wingdings")));
  glifos.setPointSize(18);
  for (int i = 0; i < 4; ++i) {
    m_lineas[7 + i]->setFont(glifos);
    m_lineas[7 + i]->setText(TextoGlifos(QStringLiteral("Wingdings"), QString(QChar(kFlechas[i]))));
  }
  hide();
}

// A bad index throws in at() before the unchecked access below. The label is resized but not
// centred again; Coloca does that.
void AvisoCSF::FijaTexto(int k, const QString& texto) {
  m_lineas.at(k)->setText(texto);
  m_lineas[k]->adjustSize();
}

void AvisoCSF::Muestra(bool conEscape, const QColor& fondo, const QColor& panel, const QColor& texto) {
  setStyleSheet(QStringLiteral("#Aviso{background:%1;} #Maviso{background:%2;} QLabel{color:%3;background:transparent;}")
                    .arg(fondo.name(), panel.name(), texto.name()));
  m_lineas[6]->setVisible(conEscape);
  Coloca();
  show();
  raise();
}

void AvisoCSF::Coloca() {
  if (parentWidget()) setGeometry(parentWidget()->rect());
  const RectTw ventana = GeometriaTw(this);
  // The panel takes 92% of the window up to 16000 by 10000 twips: a window 15000 wide gives a
  // panel of 13800.
  const double wm = std::min(16000.0, 0.92 * ventana.ancho), hm = std::min(10000.0, 0.92 * ventana.alto);
  ColocaTw(m_maviso, {Centrado(ventana.ancho, wm), Centrado(ventana.alto, hm), wm, hm});
  const auto centra = [&](QWidget* w, int veinteavos) {
    w->adjustSize();
    MueveTw(w, Centrado(wm, GeometriaTw(w).ancho), hm * veinteavos / 20);
  };
  // Pairs of label index and height in twentieths of the panel.
  const std::array<std::pair<int, int>, 6> lineas = {{{0, 1}, {1, 3}, {12, 13}, {13, 14}, {6, 17}, {11, 19}}};
  for (const auto& [k, v] : lineas) centra(m_lineas[k], v);
  // The keys 3200 twips apart, closer on a screen too narrow for them.
  const double escala = std::min(1.0, 0.94 * wm / kAnchoImagenTw);
  m_imagen->setPixmap(ImagenTeclasFlecha(escala / TwipsPorPixelPantalla(), devicePixelRatioF()));
  centra(m_imagen, 5);
  const double separacion = kSeparacionTw * escala;
  // The glyph and the caption of each key under it.
  const RectTw imagen = GeometriaTw(m_imagen);
  for (QLabel* l : m_lineas) l->adjustSize();
  const double g = GeometriaTw(m_lineas[7]).ancho;
  const double arriba = imagen.arriba + imagen.alto + g;
  for (int i = 1; i <= 4; ++i) {
    QLabel* glifo = m_lineas[i + 6];
    QLabel* caption = m_lineas[i + 1];
    // Glyph, a gap of one glyph width g and the caption form a row of caption width + 2g, so
    // starting half a caption and one g left of the key's centre centres the row under the key.
    const double izquierda = imagen.izquierda + separacion / 3 + (i - 1) * separacion - GeometriaTw(caption).ancho / 2 - g;
    MueveTw(glifo, izquierda, arriba);
    MueveTw(caption, izquierda + 2 * g, arriba + (GeometriaTw(glifo).alto - GeometriaTw(caption).alto) / 2);
  }
}

void AvisoCSF::mousePressEvent(QMouseEvent* evento) {
  // Accepting the press keeps it from going on to the parent window.
  evento->accept();
  emit Pulsado();
}

}  // namespace zev::csf

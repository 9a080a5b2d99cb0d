#include "GraficosMenu.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "Graficos.h"
#include "MarcosFondo.h"
#include "Registro.h"

namespace zev {
namespace {

constexpr int kAncho = 1920;
constexpr int kAlto = 1080;
// The menu lays its pages out in twentieths of the screen.
constexpr double kUW = kAncho / 20.0;
constexpr double kUH = kAlto / 20.0;

void Prepara(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A glossy button filling the zone, so that a click anywhere on what is
// drawn lands in the zone.
void DibujaBotonEn(QPainter& p, const QRectF& r, const QColor& color) {
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0.0, color.lighter(150));
  degradado.setColorAt(0.55, color);
  degradado.setColorAt(1.0, color.darker(140));
  p.setPen(QPen(color.darker(180), 3.0));
  p.setBrush(degradado);
  const double radio = r.height() * 0.3;
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radio, radio);
  QLinearGradient brillo(0, r.top(), 0, r.center().y());
  brillo.setColorAt(0.0, QColor(255, 255, 255, 140));
  brillo.setColorAt(1.0, QColor(255, 255, 255, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(brillo);
  p.drawRoundedRect(QRectF(r.left() + 10, r.top() + 6, r.width() - 20, r.height() * 0.42), radio * 0.7, radio * 0.7);
}

// An arrow across the zone, pointing left or right. Its caption stands on
// the shaft, in white: the fill is dark enough for it at every height.
void DibujaFlecha(QPainter& p, const QRectF& r, bool derecha) {
  const double m = r.height() * 0.1;
  const QRectF c = r.adjusted(m, m, -m, -m);
  const double punta = c.height() * kPuntaFlecha;
  const double arriba = c.top() + c.height() * kMargenTroncoFlecha;
  const double abajo = c.bottom() - c.height() * kMargenTroncoFlecha;
  QPolygonF flecha;
  if (derecha)
    flecha << QPointF(c.left(), arriba) << QPointF(c.right() - punta, arriba) << QPointF(c.right() - punta, c.top())
           << QPointF(c.right(), c.center().y()) << QPointF(c.right() - punta, c.bottom())
           << QPointF(c.right() - punta, abajo) << QPointF(c.left(), abajo);
  else
    flecha << QPointF(c.right(), arriba) << QPointF(c.left() + punta, arriba) << QPointF(c.left() + punta, c.top())
           << QPointF(c.left(), c.center().y()) << QPointF(c.left() + punta, c.bottom())
           << QPointF(c.left() + punta, abajo) << QPointF(c.right(), abajo);
  QLinearGradient degradado(c.topLeft(), c.bottomLeft());
  degradado.setColorAt(0.0, QColor(36, 128, 132));
  degradado.setColorAt(1.0, QColor(14, 84, 94));
  p.setPen(QPen(QColor(255, 255, 255, 200), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(degradado);
  p.drawPolygon(flecha);
}

QRectF Zona(double izquierda, double arriba, double ancho, double alto) {
  return {izquierda * kUW, arriba * kUH, ancho * kUW, alto * kUH};
}

// The program zones of a page, in the units of the layout.
std::vector<QRectF> ZonasProgramas(int k) {
  std::vector<QRectF> zonas;
  const auto columna = [&zonas](int n, double paso) {
    for (int i = 0; i < n; ++i) zonas.push_back(Zona(6.2, 6.25 + i * paso, 7.6, 1.7));
  };
  switch (k) {
    case 1:
      for (int i = 0; i < 6; ++i) zonas.push_back(Zona(i % 2 ? 10.7 : 1.6, 6.5 + (i / 2) * 2.26, 7.6, 1.66));
      zonas.push_back(Zona(6.2, 6.5 + 3 * 2.26, 7.6, 1.66));
      break;
    case 2:
      for (int i = 0; i < 10; ++i)
        zonas.push_back(Zona(i % 2 ? 10.7 : 1.5, 5.6 + (i / 2) * 2.24, 7.6, i % 2 ? 1.66 : 1.7));
      break;
    case 3: columna(3, 2.1); break;
    case 4: columna(5, 2.14); break;
    case 7: columna(4, 2.1); break;
    default: break;
  }
  return zonas;
}

// Colours of the page buttons: diagnosis blue, treatment green, the
// others by group.
QColor ColorPagina(int k) {
  switch (k) {
    case 1: return QColor(30, 100, 180);
    case 2: return QColor(40, 140, 80);
    case 3: return QColor(150, 90, 30);
    case 4: return QColor(120, 70, 170);
    default: return QColor(30, 130, 140);
  }
}

void DibujaPrincipal(QPainter& p) {
  // Three large commands, the programs command and the date box where the
  // page lays its zones; the help zone shows a picture of its own, kept
  // round on every screen.
  const std::vector<QRectF> botones = BotonesPaginaPrincipal();
  const auto enImagen = [](const QRectF& f) {
    return QRectF(f.x() * kAncho, f.y() * kAlto, f.width() * kAncho, f.height() * kAlto);
  };
  for (int i = 0; i < 3; ++i) DibujaBotonEn(p, enImagen(botones[i]), QColor(30, 104, 168));
  DibujaBotonEn(p, enImagen(botones[3]), QColor(40, 140, 80));
  DibujaBotonEn(p, enImagen(botones[5]), QColor(71, 78, 112));
}

}  // namespace

QImage DibujaPaginaMenu(int k) {
  // The main page keeps one panel behind its large commands; the other pages
  // have none. The corner mark is not drawn in: the menu lays the picture
  // Marca.png over the stretched page, so it keeps its shape.
  QImage imagen = (k == 0 ? DibujaFondito(1, {MarcoPaginaPrincipal()}, QRectF()) : DibujaFondito(4, {}, QRectF()))
                      .convertToFormat(QImage::Format_RGB32);
  QPainter p(&imagen);
  Prepara(p);
  if (k == 0) {
    DibujaPrincipal(p);
  } else {
    for (const QRectF& r : ZonasProgramas(k)) DibujaBotonEn(p, r, ColorPagina(k));
    DibujaFlecha(p, Zona(0.5, 17.6, 4, 1.5), false);
    DibujaFlecha(p, Zona(15.5, 17.6, 4, 1.5), true);
  }
  p.end();
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
  return imagen;
}

QImage DibujaLogoAdmin() {
  QImage imagen(256, 256, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  Prepara(p);
  const QColor color(60, 60, 180);
  QLinearGradient degradado(0, 8, 0, 248);
  degradado.setColorAt(0.0, color.lighter(130));
  degradado.setColorAt(1.0, color.darker(125));
  p.setPen(QPen(color.darker(150), 3.0));
  p.setBrush(degradado);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  // A key: the administrator's password.
  p.setPen(QPen(Qt::white, 14.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(90, 96), 34, 34);
  p.drawLine(QPointF(122, 96), QPointF(200, 96));
  p.drawLine(QPointF(180, 96), QPointF(180, 126));
  p.drawLine(QPointF(156, 96), QPointF(156, 120));
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setPixelSize(32);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(Qt::white);
  p.drawText(QRectF(8, 176, 240, 56), Qt::AlignCenter, QStringLiteral("ZEV Admin"));
  p.end();
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
  return imagen;
}

Resultado GrabaGraficosMenu(const QString& carpeta) {
  for (int k : {0, 1, 2, 3, 4, 7}) {
    const QString ruta = carpeta + QStringLiteral("/ImgMenu%1.png").arg(k);
    if (!DibujaPaginaMenu(k).save(ruta, "PNG"))
      return Resultado::Fallo(QStringLiteral("cannot write ") + ruta);
  }
  const QString logo = carpeta + QStringLiteral("/LogoAdmin.png");
  if (!DibujaLogoAdmin().save(logo, "PNG")) return Resultado::Fallo(QStringLiteral("cannot write ") + logo);
  return Resultado::Bien();
}

}  // namespace zev

// The field of the visual memory exercise: a screen of the run painted
// from the views of its slots (shape, item, colour, pick number), the
// asked items of Posición in the left margin, the counters at the right;
// and the idle sample, one item of the content.

#include "FormMemoria.h"

#include "ItemsMemoria.h"
#include "VistaContenido.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"

#include "Glifos.h"
#include "Twips.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zev {
namespace {

using namespace memoria;

double Px(double twips) { return twips / TwipsPorPixelPantalla(); }
QRectF RectPx(double x, double y, double w, double h) { return {Px(x), Px(y), Px(w), Px(h)}; }

QColor ColorDeTabla(const TablaColores& t, int modo, int i) {
  const auto& fila = t[std::clamp(modo, 0, 2)];
  return {fila[i], fila[i + 1], fila[i + 2]};
}

}  // namespace

QColor FormMemoria::ColorFondo() const { return ColorDeTabla(tablaColores(), modoColor(), 0); }
QColor FormMemoria::ColorTexto() const { return ColorDeTabla(tablaColores(), modoColor(), 3); }
QColor FormMemoria::ColorCaja() const { return ColorDeTabla(tablaColores(), modoColor(), 6); }

// Item `item` of a content in a rectangle: a character in its font, or its
// picture stretched over it; a picture that cannot be read shows the
// item's number.
void FormMemoria::PintaItem(QPainter& p, int contenido, int item, int slot, const QRectF& donde,
                            const QColor& fondo) const {
  if (EsDibujo(contenido)) {
    // The faces of a run keep the face of their slot (in Parejas the
    // face of the pair's first slot).
    int k = item;
    if (contenido == kCaras && slot > 0) k = m_pruebaCorrida == kParejasPrueba ? slot - (slot + 1) % 2 : slot;
    const QImage imagen(carpetas().programa + QStringLiteral("Graficos/Memoria/") + ImagenItem(contenido, k, m_segundoJuego));
    if (!imagen.isNull()) {
      p.drawImage(donde, imagen);
      return;
    }
    p.setPen(ColorTexto());
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(std::max(1, static_cast<int>(donde.height() / 3)));
    p.setFont(f);
    p.drawText(donde, Qt::AlignCenter, QString::number(k));
    return;
  }
  QFont f(EsGlifo(contenido) ? FuenteSustituta(QStringLiteral("Wingdings")) : QStringLiteral("Tahoma"));
  f.setPixelSize(std::max(1, static_cast<int>(donde.height() * (contenido == kZodiaco ? 0.5 : 0.62))));
  p.setFont(f);
  p.setPen(ColorTexto());
  p.drawText(donde, Qt::AlignCenter, CaracterItem(contenido, item));
}

void FormMemoria::PintaRanura(QPainter& p, int slot) const {
  const VistaRanura& v = m_vistas[slot - 1];
  const RectCelda c = m_cuadricula.Forma(m_items.celdas[slot - 1]);
  const QRectF forma = RectPx(c.izquierda, c.arriba, c.lado, c.lado);
  const double radio = forma.width() / 8;
  const bool banderas = m_contenidoCorrida == kBanderas;
  const bool dibujo = EsDibujo(m_contenidoCorrida);
  // The border is in pixels, whatever the screen's twips.
  const double borde = AnchoBordeCelda(m_contenidoCorrida, m_segundoJuego, m_cuadricula.marco);
  if (v.cubierta || !dibujo) {
    // Characters stand on their filled shape, its border in the same
    // colour; a covered picture under its cover (for flags the cover
    // label in the picture's place).
    QRectF tapa = forma;
    if (banderas) tapa = QRectF(forma.left(), forma.top() + forma.height() * 0.15, forma.width(), forma.height() * 0.7);
    QPainterPath camino;
    camino.addRoundedRect(tapa, radio, radio);
    p.fillPath(camino, v.relleno);
    if (!dibujo) p.strokePath(camino, QPen(v.relleno, borde));
  } else if (v.item) {
    p.setPen(QPen(v.relleno, borde));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(forma, radio, radio);
  }
  if (v.item) {
    const double dx = Px(RedondeaPar(0.03 * m_cuadricula.s));
    const QRectF dentro = dibujo ? forma.adjusted(dx, dx, -dx, -dx) : forma;
    PintaItem(p, m_contenidoCorrida, m_items.items[slot - 1], slot, dentro, v.relleno);
  }
  if (v.marca > 0) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(std::max(1, static_cast<int>(forma.height() * 0.5)));
    p.setFont(f);
    p.setPen(ColorTexto());
    p.drawText(forma, Qt::AlignCenter, QString::number(v.marca));
  }
}

void FormMemoria::PintaPantalla() {
  LienzoEjercicio* campo = Campo();
  campo->Limpia(ColorFondo());
  QPainter p(&campo->Imagen());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const Cuadricula& g = m_cuadricula;
  const double m = g.marco + 100;
  p.setPen(QPen(ColorTexto(), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(RectPx(g.x0 - m, g.y0 - m, g.n * g.s, g.n * g.s));
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPixelSize(std::max(8, static_cast<int>(Px(g.alto) / 40)));
  p.setFont(letra);
  p.setPen(ColorTexto());
  if (m_presentando) {
    p.drawText(RectPx(g.x0, g.y0, g.n * g.s, g.n * g.s), Qt::AlignCenter,
               textos().Propio("Preparado", "Ready"));
  } else {
    for (int i = 1; i <= m_N && i <= static_cast<int>(m_vistas.size()); ++i) PintaRanura(p, i);
  }
  // The counter of screens, or the prompt that waits for a click.
  p.setFont(letra);
  p.setPen(ColorTexto());
  const QRectF arriba = RectPx(g.x0, 100, g.n * g.s, g.y0 - 100);
  if (fase() == Fase::Continua) p.drawText(arriba, Qt::AlignCenter, textos().Idioma(234));
  else p.drawText(arriba, Qt::AlignCenter, QString::number(m_numero) + QStringLiteral(" / ") + QString::number(m_P));
  // Right and wrong so far, at the right.
  const EntradaMemoria& e = m_tabla[m_contenidoCorrida][m_pruebaCorrida];
  const double xr = 0.88 * g.ancho, wr = 0.11 * g.ancho;
  p.drawText(RectPx(xr, 0.05 * g.alto, wr, 0.04 * g.alto), Qt::AlignLeft, textos().Idioma(237));
  p.drawText(RectPx(xr, 0.15 * g.alto, wr, 0.04 * g.alto), Qt::AlignLeft, textos().Idioma(158));
  p.setPen(Qt::white);
  p.drawText(RectPx(xr, 0.09 * g.alto, wr, 0.04 * g.alto), Qt::AlignLeft, QString::number(e.aciertos));
  p.drawText(RectPx(xr, 0.19 * g.alto, wr, 0.04 * g.alto), Qt::AlignLeft, QString::number(e.fallos));
  // The asked items of Posición, one under the other in the left margin.
  if (m_pruebaCorrida == kPosicion && !m_presentando) {
    const double lado = 0.88 * g.s;
    for (int k = 0; k < 3; ++k) {
      if (!m_objetivos[k].visible || m_items.objetivos[k] < 1) continue;
      const QRectF r = RectPx(g.x0 / 2 - lado / 2, 2 * g.y0 + k * 1.2 * lado, lado, lado);
      QPainterPath camino;
      camino.addRoundedRect(r, r.width() / 8, r.width() / 8);
      if (m_contenidoCorrida != kBanderas) p.fillPath(camino, m_objetivos[k].color);
      const int slot = m_items.objetivos[k];
      PintaItem(p, m_contenidoCorrida, m_items.items[slot - 1], slot, r, m_objetivos[k].color);
    }
  }
  p.end();
  campo->update();
}

void FormMemoria::Presenta() { m_fases.Presenta([this] { PintaPantalla(); }); }

// The idle sample: one item of the content, the sample number's, on its
// shape in the box colour, under the colour and results panels.
void FormMemoria::DibujaMuestra() {
  if (cargando() || m_corriendo) return;
  AplicaColores();
  if (m_muestra > TotalItems(m_contenido)) m_muestra = 1;
  const double W = ATwips(width()), H = ATwips(height());
  const QWidget* color = modosColor() ? static_cast<QWidget*>(modosColor()->FrmColor()) : nullptr;
  const RectTw c = color ? GeometriaTw(color) : RectTw{W / 2, 0, 0, 0};
  const RectTw r = GeometriaTw(FrmResultados());
  const double izquierda = c.izquierda + c.ancho + 120;
  const double arriba = r.Abajo() + 120;
  // Beside the preview the field is as tall as the colour panel.
  const double libre = std::min(H - arriba - 120, W - izquierda - 120);
  const double alto = std::max(240.0, m_figura && m_figura->isVisible() && color ? c.alto : libre);
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(APixeles(izquierda), APixeles(arriba), APixeles(alto), APixeles(alto));
  campo->Limpia(ColorFondo());
  const int n = std::max(1, static_cast<int>(RedondeaPar(Rdecimal(TextoDato(kDivisiones)))));
  const double s = std::min(0.9 * H / n, alto);
  const double lado = 0.88 * s;
  {
    QPainter p(&campo->Imagen());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF forma = RectPx(alto / 2 - lado / 2, alto / 2 - lado / 2, lado, lado);
    QPainterPath camino;
    camino.addRoundedRect(forma, forma.width() / 8, forma.width() / 8);
    if (EsDibujo(m_contenido)) {
      p.setPen(QPen(ColorCaja(), AnchoBordeMuestra(m_contenido, CalculaCuadricula(W, H, n).marco)));
      p.drawPath(camino);
      PintaItem(p, m_contenido, m_muestra, 0, forma.adjusted(forma.width() * 0.05, forma.height() * 0.05,
                                                          -forma.width() * 0.05, -forma.height() * 0.05), ColorCaja());
    } else {
      p.fillPath(camino, ColorCaja());
      PintaItem(p, m_contenido, m_muestra, 0, forma, ColorCaja());
    }
  }
  campo->update();
  campo->show();
}

void FormMemoria::LblFig_Click() {
  if (m_corriendo) return;
  m_muestra = m_muestra >= TotalItems(m_contenido) ? 1 : m_muestra + 1;
  ActualizaBotones();
}

}  // namespace zev

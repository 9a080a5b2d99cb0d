/*
 * Paints one frame of the game into an image and returns the region to refresh. Old shapes are
 * erased first, then the frame pieces, pad, balls and score are drawn, so no erasure cuts into a
 * new shape. The rectangles kept from one call are what the next call erases, so the same image
 * must be passed on intact, or Olvida called first.
 */
#include "DibujoPingPong.h"

#include "Twips.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace zev::pingpong {
namespace {

QRectF EnPixeles(double x, double y, double ancho, double alto) {
  return QRectF(APixeles(x), APixeles(y), APixeles(ancho), APixeles(alto));
}

// The whole pixels a shape touches, with one to spare for the smoothing.
QRect Cubre(const QRectF& r) { return r.toAlignedRect().adjusted(-1, -1, 1, 1); }

}  // namespace

QRegion DibujoCampo::Dibuja(QImage& imagen, const JuegoPingPong& juego, const ColoresCampo& colores,
                            double desdePasoSegundos) {
  const Campo& c = juego.campo();
  const double t = c.grosor;
  const double s = c.tramo;
  const QSize tamano = imagen.deviceIndependentSize().toSize();
  // Only colours and logical size are compared here; a field whose measures change within the same
  // size needs Olvida.
  if (!(colores == m_colores) || tamano != m_tamano) m_entero = true;
  m_colores = colores;
  m_tamano = tamano;
  QRegion cambiado;
  QPainter p(&imagen);
  p.setPen(Qt::NoPen);
  if (m_entero) {
    p.fillRect(QRect(QPoint(0, 0), tamano), colores.fondo);
    cambiado = QRect(QPoint(0, 0), tamano);
  } else {
    // The background back where the moving shapes stood.
    for (const QRect& r : m_bolas)
      if (!r.isEmpty()) {
        p.fillRect(r, colores.fondo);
        cambiado += r;
      }
    p.fillRect(m_pala, colores.fondo);
    cambiado += m_pala;
  }
  // The frame pieces: thin, drawn again each frame so that an erased
  // shape that touched them leaves no gap.
  p.setBrush(colores.marco);
  // Pieces overlap at the corners: with T 100, P 1000 and t 20, the sides run from 80 to 1020.
  for (QRectF r : {EnPixeles(c.L - t, c.T - t, t, c.P - c.T + 2 * t), EnPixeles(c.R, c.T - t, t, c.P - c.T + 2 * t),
                   EnPixeles(c.L - t, c.T - t, c.R - c.L + 2 * t, t), EnPixeles(c.L - t, c.P, s + t, t),
                   EnPixeles(c.R - s, c.P, s + t, t)})
    if (m_entero || cambiado.intersects(Cubre(r))) p.drawRect(r);
  const double bola = juego.ajustes().tamanoBola;
  p.setBrush(colores.pala);
  const QRectF pala = EnPixeles(juego.centroPala() - c.J, c.P, juego.ajustes().tamanoPala, t);
  p.drawRect(pala);
  m_pala = Cubre(pala);
  cambiado += m_pala;
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colores.bola);
  for (int i = 0; i < kBolas; ++i) {
    // Cleared before the test, so a ball out of play is erased once and then leaves no rectangle
    // behind.
    m_bolas[i] = QRect();
    if (!juego.bolas()[i].activa) continue;
    const auto pos = juego.PosicionEn(i, desdePasoSegundos);
    const QRectF r = EnPixeles(pos[0], pos[1], bola, bola);
    p.drawEllipse(r);
    m_bolas[i] = Cubre(r);
    // The old place was added while erasing; adding the new one makes the screen refresh both.
    cambiado += m_bolas[i];
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  if (m_entero || juego.puntos() != m_valorPuntos) {
    m_puntos = QRectF(0, APixeles(c.P + t) + 4, APixeles(c.A), 40).toAlignedRect();
    // The whole strip is cleared, so a shorter number leaves no digits of a longer one.
    p.fillRect(m_puntos, colores.fondo);
    p.setPen(Qt::white);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(16);
    letra.setBold(true);
    p.setFont(letra);
    p.drawText(m_puntos, Qt::AlignRight | Qt::AlignTop, QString::number(juego.puntos()));
    m_valorPuntos = juego.puntos();
    cambiado += m_puntos;
  }
  m_entero = false;
  return cambiado;
}

}  // namespace zev::pingpong

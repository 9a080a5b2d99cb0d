#include "DibujoPingPong.h"

#include "Twips.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace zev::pingpong {

void DibujaCampo(QImage& imagen, const JuegoPingPong& juego, const ColoresCampo& colores, double desdePasoSegundos) {
  imagen.fill(colores.fondo);
  const Campo& c = juego.campo();
  const auto px = [](double tw) { return APixeles(tw); };
  QPainter p(&imagen);
  p.setPen(Qt::NoPen);
  p.setBrush(colores.marco);
  const double t = c.grosor;
  const double s = c.tramo;
  for (QRectF r : {QRectF(c.L - t, c.T - t, t, c.P - c.T + 2 * t), QRectF(c.R, c.T - t, t, c.P - c.T + 2 * t),
                   QRectF(c.L - t, c.T - t, c.R - c.L + 2 * t, t), QRectF(c.L - t, c.P, s + t, t),
                   QRectF(c.R - s, c.P, s + t, t)})
    p.drawRect(QRectF(px(r.x()), px(r.y()), px(r.width()), px(r.height())));
  const double bola = juego.ajustes().tamanoBola;
  const double pala = juego.ajustes().tamanoPala;
  p.setBrush(colores.pala);
  p.drawRect(QRectF(px(juego.centroPala() - c.J), px(c.P), px(pala), px(t)));
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colores.bola);
  for (int i = 0; i < kBolas; ++i) {
    if (!juego.bolas()[i].activa) continue;
    const auto pos = juego.PosicionEn(i, desdePasoSegundos);
    p.drawEllipse(QRectF(px(pos[0]), px(pos[1]), px(bola), px(bola)));
  }
  p.setPen(Qt::white);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(16);
  letra.setBold(true);
  p.setFont(letra);
  p.drawText(QRectF(0, px(c.P + t) + 4, px(c.A), 40), Qt::AlignRight | Qt::AlignTop, QString::number(juego.puntos()));
}

}  // namespace zev::pingpong

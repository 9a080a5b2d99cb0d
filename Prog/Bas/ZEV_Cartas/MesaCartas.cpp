/*
 * Builds the widgets of the card table once and afterwards only recolours and repositions them.
 * Colorea keeps three of its colours for MarcaTrio and Coloca to read later, so it has to run
 * before either of them. Coloca derives pixel positions from the board rectangle it is given and
 * from the panel's own width and height, so a change in one of these needs another call.
 * PunteroTablero stands apart and draws its cursor from constants.
 */
#include "MesaCartas.h"

#include "LienzoEjercicio.h"

#include "EtiquetaClic.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace zev::cartas {
namespace {

QLabel* Etiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QString Estilo(const QColor& texto, const QColor& fondo, int radio) {
  // The border takes the fill colour, so it widens the box without showing an outline. The sheet
  // names no selector, so Qt applies it to the child widgets of the box too.
  return QStringLiteral("color: %1; background-color: %2; border: 2px solid %2; border-radius: %3px;")
      .arg(texto.name(), fondo.name())
      .arg(radio);
}

}  // namespace

MesaCartas::MesaCartas(QWidget* padre) : LienzoEjercicio(padre, LienzoEjercicio::Resolucion::Logica) {
  setObjectName(QStringLiteral("Mesa"));
  // The board reads and writes single pixels: one image pixel a pixel.
  m_tablero = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_tablero->setObjectName(QStringLiteral("Tablero"));
  m_comandos = new QWidget(this);
  m_comandos->setObjectName(QStringLiteral("Comandos"));
  m_comandos->setAutoFillBackground(true);
  const std::array<const char*, 4> cajas = {"Termina", "NoHay", "Trio", "Solucion"};
  for (int k = 0; k < 4; ++k) {
    m_cmd[k] = new EtiquetaClic(m_comandos);
    m_cmd[k]->setObjectName(QStringLiteral("Cmd") + QLatin1String(cajas[k]));
    // The caption is a child of its box, so Coloca places it relative to the box. The index k has
    // to follow the order of the enum Caja, which Cmd, Lb and MarcaTrio use to pick a box.
    m_lb[k] = new EtiquetaClic(m_cmd[k]);
    m_lb[k]->setObjectName(QStringLiteral("Lb") + QLatin1String(cajas[k]));
    m_lb[k]->setAlignment(Qt::AlignCenter);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSize(16);
    letra.setBold(true);
    m_lb[k]->setFont(letra);
  }
  m_buscador = Etiqueta(m_comandos, QStringLiteral("Buscador"));
  QFont grande(QStringLiteral("Arial"));
  grande.setPointSize(16);
  grande.setBold(true);
  m_buscador->setFont(grande);
  m_salida = new QWidget(this);
  m_salida->setObjectName(QStringLiteral("Salida"));
  auto* columna = new QVBoxLayout(m_salida);
  for (int k = 0; k < 5; ++k) {
    m_label5[k] = Etiqueta(m_salida, QStringLiteral("Label5%1").arg(k));
    m_label5[k]->setFont(grande);
    // The layout spaces the five labels, which is why Coloca sets the geometry of m_salida alone.
    columna->addWidget(m_label5[k]);
  }
  m_terminado = new QWidget(this);
  m_terminado->setObjectName(QStringLiteral("Terminado"));
  m_terminado->setAutoFillBackground(true);
  m_lblTerminado = Etiqueta(m_terminado, QStringLiteral("LblTerminado"));
  m_lblTerminado->setFont(grande);
  m_lblTerminado->setWordWrap(true);
  m_no = Etiqueta(this, QStringLiteral("NO"));
  QFont enorme(QStringLiteral("Tahoma"));
  enorme.setPointSize(48);
  enorme.setBold(true);
  m_no->setFont(enorme);
  m_no->setText(QStringLiteral("NO"));
  m_noMatch = Etiqueta(this, QStringLiteral("NoMatch"));
  m_noMatch->setFont(grande);
  m_terminado->hide();
  m_no->hide();
  m_noMatch->hide();
}

void MesaCartas::Colorea(const QColor& fondo, const QColor& trioNoListo, const QColor& cajas, const QColor& texto) {
  m_trioNoListo = trioNoListo;
  m_texto = texto;
  m_fondo = fondo;
  Limpia(fondo);
  update();
  PintaColores(m_comandos, texto, fondo);
  const int radio = std::max(4, APixeles(120));
  for (int k = 0; k < 4; ++k) {
    m_cmd[k]->setStyleSheet(Estilo(texto, cajas, radio));
    // Without its own sheet the caption would inherit the fill and border of the box and draw a
    // second frame inside it.
    m_lb[k]->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(texto.name()));
  }
  // Overrides the colour the loop has just given this caption. A recolouring thus shows it as not
  // ready, and with three cards selected the caller has to mark it again.
  MarcaTrio(false);
  for (QLabel* l : {m_buscador, m_noMatch, m_no}) PintaColores(l, texto, fondo);
  for (QLabel* l : m_label5) PintaColores(l, texto, fondo);
  m_buscador->setAutoFillBackground(true);
  PintaColores(m_salida, texto, fondo);
  m_salida->setAutoFillBackground(true);
  PintaColores(m_terminado, texto, cajas);
  PintaColores(m_lblTerminado, texto, cajas);
}

void MesaCartas::MarcaTrio(bool listo) {
  m_lb[Trio]->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                                .arg((listo ? m_texto : m_trioNoListo).name()));
}

void MesaCartas::Coloca(const QRect& tablero) {
  Limpia(m_fondo);
  m_tablero->setGeometry(tablero);
  const int W = tablero.width(), H = tablero.height();
  // The answer bar: four boxes of a fifth of the board's width, the
  // condition over them, centred at the bottom of the panel.
  const int caja = std::max(40, W / 7), alto = std::max(24, H / 14), hueco = caja / 6;
  const int anchoBarra = 4 * caja + 3 * hueco, altoBuscador = alto;
  m_comandos->setGeometry((width() - anchoBarra) / 2, height() - alto - altoBuscador - 4, anchoBarra,
                          alto + altoBuscador + 4);
  m_buscador->setGeometry(0, 0, anchoBarra, altoBuscador);
  for (int k = 0; k < 4; ++k) {
    m_cmd[k]->setGeometry(k * (caja + hueco), altoBuscador + 2, caja, alto);
    m_lb[k]->setGeometry(4, 4, caja - 8, alto - 8);
  }
  // The score box in the middle of the board, between the card columns.
  const int anchoSalida = W * 9 / 19, altoSalida = H * 5 / 17;
  // Integer arithmetic, multiplied before dividing: W = 700 gives 6300 / 19 = 331, while 9 / 19 on
  // its own would be 0.
  m_salida->setGeometry(tablero.x() + (W - anchoSalida) / 2, tablero.y() + (H - altoSalida) / 2, anchoSalida,
                        altoSalida);
  m_terminado->setGeometry(tablero.x() + W / 4, tablero.y() + H / 2 - H / 10, W / 2, H / 5);
  m_lblTerminado->setGeometry(8, 8, W / 2 - 16, H / 5 - 16);
  // The label must take the size of its text before its width can centre it. The same holds for
  // m_noMatch, and a text set after this call is not measured here.
  m_no->adjustSize();
  m_no->move(tablero.x() + (W - m_no->width()) / 2, tablero.y() + static_cast<int>(0.75 * H));
  m_noMatch->adjustSize();
  // Reads the position of the answer bar, so m_comandos must already have been placed above.
  m_noMatch->move((width() - m_noMatch->width()) / 2, m_comandos->y() - APixeles(1200));
}

QCursor PunteroTablero() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // A small card, its top left corner the tip.
  g.translate(1, 1);
  g.setPen(QPen(QColor(20, 20, 20), 2));
  g.setBrush(QColor(250, 250, 240));
  g.drawRoundedRect(QRectF(0, 0, 16, 24), 2, 2);
  g.setPen(QPen(QColor(200, 30, 30), 1.5));
  g.setBrush(QColor(240, 120, 120));
  g.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(13, 12), QPointF(8, 19), QPointF(3, 12)}));
  g.end();
  // The hot spot (1, 1) is the origin after the translation, the corner of the card. The shift
  // also leaves room for the outer half of the 2-pixel pen, which the pixmap's edge would cut.
  return QCursor(p, 1, 1);
}

}  // namespace zev::cartas

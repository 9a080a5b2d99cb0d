/*
 * Shows the breakdown by operation as a table of labels on a panel that sizes itself to its texts.
 * The constructor builds the labels and leaves the panel hidden; FijaTextos fills the heading row
 * and Muestra the rows below it. Both end in ColocaTabla, because a changed text can alter a
 * column's width and with it the place of everything to its right. Filling the panel does not show
 * it. A press on the panel goes out as the signal Pulsado, while the print label handles its own
 * clicks.
 */
#include "PanelInformeTicTac.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "IconosBarra.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace zev {
namespace {

constexpr std::array<const char*, PanelInformeTicTac::kColumnas> kNombres = {"TVG", "TVA", "TVF", "TVR", "TVT"};
// The cells' design widths; a longer caption widens its column.
constexpr std::array<double, PanelInformeTicTac::kColumnas> kAnchos = {1200, 1200, 1200, 1200, 1320};
constexpr double kIzquierdaTabla = 240;
constexpr double kArribaTabla = 1680;
const QColor kAzul(0, 0, 192);
const QColor kTinta(0, 0, 128);
const QColor kFondo(233, 237, 244);

// The parent owns the label. Mouse events pass through it to the panel, so a press on a table cell
// counts as a press on the panel.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, double puntos, bool negrita) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(puntos);
  letra.setBold(negrita);
  l->setFont(letra);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  PintaTexto(l, kTinta);
  return l;
}

}  // namespace

QPixmap ImagenInforme(bool activo) {
  QPixmap imagen(64, 64);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor tinta = activo ? QColor(20, 20, 70) : QColor(150, 150, 160);
  p.setPen(QPen(tinta, 2));
  p.setBrush(activo ? QColor(255, 255, 255) : QColor(225, 225, 230));
  p.drawRect(QRectF(14, 6, 36, 52));
  // The table's rows, the first as its heading.
  p.setPen(QPen(activo ? kAzul : tinta, 3));
  // The heading line ends at x 44 and the five below at 41, 44, 38, 41 and 44, giving a ragged
  // edge inside the frame.
  for (int k = 0; k < 6; ++k) p.drawLine(QPointF(20, 16 + 7 * k), QPointF(k == 0 ? 44 : 38 + (k % 3) * 3, 16 + 7 * k));
  return imagen;
}

PanelInformeTicTac::PanelInformeTicTac(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Informe"));
  setAutoFillBackground(true);
  PintaFondo(this, kFondo);
  // Without tracking, moves would arrive only with a button held, and the tip would stay up after
  // the pointer left the print label.
  setMouseTracking(true);
  m_titulo = Etiqueta(this, QStringLiteral("Label3"), 16, true);
  m_titulo->setText(QStringLiteral("Tic Tac Toe"));
  m_id = Etiqueta(this, QStringLiteral("IDPrint"), 12, true);
  m_fecha = Etiqueta(this, QStringLiteral("FechaP"), 12, true);
  for (int c = 0; c < kColumnas; ++c)
    for (int f = 0; f < kFilas; ++f) {
      // All cells of a column share one object name, so a lookup by name finds a column and not a
      // particular row.
      QLabel* l = Etiqueta(this, QLatin1String(kNombres[c]), 11, true);
      l->setAlignment(Qt::AlignCenter);
      l->setFrameShape(QFrame::Box);
      if (f > 0) PintaTexto(l, kAzul);
      m_celdas[c][f] = l;
    }
  m_cmdPrint = new EtiquetaClic(this);
  m_cmdPrint->setObjectName(QStringLiteral("CmdPrintInfo"));
  m_cmdPrint->FijaImagen(IconoBoton(Boton::Imprime));
  m_cmdPrint->setCursor(Qt::PointingHandCursor);
  // Its press is its own: the board under it does not close.
  m_cmdPrint->setAttribute(Qt::WA_NoMousePropagation);
  m_cmdPrint->setMouseTracking(true);
  connect(m_cmdPrint, &EtiquetaClic::Click, this, &PanelInformeTicTac::CmdPrintInfo_Click);
  // The tip is created further down; the lambda reads m_tip only when a move arrives, after
  // construction.
  connect(m_cmdPrint, &EtiquetaClic::MouseMove, this, [this] {
    m_tip->show();
    m_tip->raise();
  });
  m_tip = Etiqueta(this, QStringLiteral("TexCmd13"), 10, true);
  m_tip->hide();
  hide();
}

void PanelInformeTicTac::FijaTextos(const std::array<QString, kColumnas>& cabecera, const QString& tipImprime) {
  for (int c = 0; c < kColumnas; ++c) m_celdas[c][0]->setText(cabecera[c]);
  m_tip->setText(tipImprime);
  m_tip->adjustSize();
  ColocaTabla();
}

void PanelInformeTicTac::ColocaTabla() {
  double izquierda = kIzquierdaTabla;
  for (int c = 0; c < kColumnas; ++c) {
    const QFontMetrics m(m_celdas[c][0]->font());
    double ancho = kAnchos[c];
    // The first pass finds the column's widest text and the second gives that width to every row.
    // Text is measured in pixels, padded by 12 and converted to twips: at 15 twips per pixel, a
    // 100-pixel text needs 1680 and widens a 1200 column.
    for (int f = 0; f < kFilas; ++f)
      ancho = std::max(ancho, (m.horizontalAdvance(m_celdas[c][f]->text()) + 12) * TwipsPorPixelPantalla());
    for (int f = 0; f < kFilas; ++f) ColocaTw(m_celdas[c][f], {izquierda, kArribaTabla + f * kAltoFila, ancho, kAltoFila});
    izquierda += ancho;
  }
  // The running left edge now stands at the table's right side. With no column widened that is 240
  // + 6120 = 6360, and the panel becomes 6600 wide.
  const double ancho = izquierda + kIzquierdaTabla;
  DimensionaTw(this, ancho, kAlto);
  const double lado = 600;
  ColocaTw(m_cmdPrint, {ancho - lado - kIzquierdaTabla, kAlto - lado - kIzquierdaTabla, lado, lado});
  m_titulo->adjustSize();
  MueveTw(m_titulo, (ancho - GeometriaTw(m_titulo).ancho) / 2, 240);
  for (QLabel* l : {m_id, m_fecha}) l->adjustSize();
  MueveTw(m_id, kIzquierdaTabla, 840);
  MueveTw(m_fecha, kIzquierdaTabla, 1200);
  // The tip sits directly above the print label with their right edges aligned; a tip too wide for
  // that starts at the panel's left edge.
  MueveTw(m_tip, std::max(0.0, ancho - GeometriaTw(m_tip).ancho - kIzquierdaTabla),
          kAlto - lado - kIzquierdaTabla - GeometriaTw(m_tip).alto);
}

void PanelInformeTicTac::Muestra(const QString& id, const QString& fecha, const tictac::InformeOperaciones& filas,
                                 QChar signo) {
  m_id->setText(QStringLiteral("ID: ") + id);
  m_fecha->setText(fecha);
  for (int k = 0; k < tictac::kOperaciones; ++k) {
    const auto textos = tictac::TextosFilaInforme(k, filas[k], signo);
    // Row 0 holds the captions, so operation k is written to row k + 1.
    for (int c = 0; c < kColumnas; ++c) m_celdas[c][k + 1]->setText(textos[c]);
  }
  ColocaTabla();
}

void PanelInformeTicTac::Coloca(double abajoCabeza) { MueveTw(this, 240, abajoCabeza); }

// Accepting the event keeps the press from travelling on to the parent widget.
void PanelInformeTicTac::mousePressEvent(QMouseEvent* evento) {
  evento->accept();
  emit Pulsado();
}

// Moves over the print label do not propagate here, so they cannot hide the tip they have just
// shown.
void PanelInformeTicTac::mouseMoveEvent(QMouseEvent* evento) {
  m_tip->hide();
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev

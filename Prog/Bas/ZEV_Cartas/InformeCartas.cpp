/*
 * Shows a game's plays as a grid of labels beside two blocks of statistics, and draws the three
 * toolbar and button images in code. The form sizes the widget and hands Prepara ready-made texts;
 * Prepara grows the grid, fills it and calls ColocaTabla, which sets the row height and ends by
 * placing the statistics at that same height. Geometry has to be set before Prepara, because every
 * position is worked out there from the current width and height. Clicks that close or print leave
 * as signals for the form to act on, while yellow marks on trio times are kept here until a later
 * Prepara clears them.
 */
#include "InformeCartas.h"

#include "IconosBarra.h"
#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace zev::cartas {
namespace {

// Column edges in twips from the table's left side, one more than there are columns so that each
// width is the difference of two neighbours: the second column runs from 600 to 3240 and is 2640
// wide.
constexpr std::array<double, InformeCartas::kColumnas + 1> kColumnasTw = {0,    600,  3240, 3720, 4560,
                                                                         5040, 5880, 6360, 7200, 8040};
constexpr std::array<double, 5> kEstadisticasTw = {0, 2640, 3840, 5040, 6840};
constexpr double kArribaCabecera = 1060;
// Full row height. Longer games may get another one in ColocaTabla, but the group headers and the
// title font keep this value.
constexpr double kFila = 325;
constexpr double kMarco = 720;

// Presses on the report's labels are theirs: the report's own click must
// not act on them (a trio-time cell still gets its release and its click).
class Traga final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true ends the press here, so it does not travel up to mousePressEvent, which would
  // close the report. Other events pass through untouched.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) return true;
    return QObject::eventFilter(o, e);
  }
};

// Read from the palette at each layout, so a changed application palette shows the next time the
// report is prepared.
QColor FondoCabecera() { return QApplication::palette().color(QPalette::ToolTipBase); }

}  // namespace

InformeCartas::InformeCartas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Informe"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#Informe { background: white; }"));
  // Without tracking, moves with no button held would not reach mouseMoveEvent and the tips would
  // stay on show.
  setMouseTracking(true);
  // A click on the report leaves the focus with the game's key box, which must keep receiving
  // Space to close the report.
  setFocusPolicy(Qt::NoFocus);
  // Made ahead of every other child, an order the lookup in AseguraFilas relies on; the lambda
  // below also installs it on each label.
  auto* traga = new Traga(this);
  const auto etiqueta = [this, traga](const QString& nombre) {
    auto* l = new EtiquetaClic(this);
    l->setObjectName(nombre);
    l->installEventFilter(traga);
    l->setStyleSheet(EstiloTexto(Qt::black));
    return l;
  };
  m_lblInforme = etiqueta(QStringLiteral("LblInforme"));
  m_lblFichInfo = etiqueta(QStringLiteral("LblFichInfo"));
  m_label7 = etiqueta(QStringLiteral("Label7"));
  m_label10 = etiqueta(QStringLiteral("Label10"));
  for (int k = 0; k < 2; ++k) {
    m_cab[k] = etiqueta(QStringLiteral("LCab(%1)").arg(k));
    m_cab[k]->setAlignment(Qt::AlignCenter);
    m_tip[k] = etiqueta(QStringLiteral("TexCmd(%1)").arg(14 + k));
    m_tip[k]->hide();
  }
  static const std::array<const char*, 4> nombres = {"SCon", "SNum", "SFal", "STie"};
  // Rows 0 and 11 are the headers of the two blocks. The name joins column and row, as in SNum(3).
  for (int f = 0; f < kFilasEstadistica; ++f)
    for (int c = 0; c < 4; ++c) m_estadisticas[f][c] = etiqueta(QStringLiteral("%1(%2)").arg(QLatin1String(nombres[c])).arg(f));
  const auto marco = [this](const char* nombre) {
    auto* m = new QLabel(this);
    m->setObjectName(QLatin1String(nombre));
    m->setScaledContents(true);
    m->setPixmap(IconoCelda());
    return m;
  };
  m_mexit = marco("Mexit");
  m_mprintinfo = marco("Mprintinfo");
  m_cmdExit = new EtiquetaClic(this);
  m_cmdExit->setObjectName(QStringLiteral("CmdExit"));
  m_cmdExit->FijaImagen(ImagenSalirInforme());
  m_cmdPrintInfo = new EtiquetaClic(this);
  m_cmdPrintInfo->setObjectName(QStringLiteral("CmdPrintInfo"));
  m_cmdPrintInfo->FijaImagen(ImagenImprimeInforme());
  for (EtiquetaClic* b : {m_cmdExit, m_cmdPrintInfo}) {
    b->installEventFilter(traga);
    b->setCursor(Qt::PointingHandCursor);
  }
  connect(m_cmdExit, &EtiquetaClic::Click, this, &InformeCartas::CmdExit_Click);
  connect(m_cmdPrintInfo, &EtiquetaClic::Click, this, &InformeCartas::CmdPrintInfo_Click);
  // Each button hides the other's tip before showing its own, so the two are not seen together.
  connect(m_cmdExit, &EtiquetaClic::MouseMove, this, [this] {
    m_tip[1]->hide();
    m_tip[0]->show();
    m_tip[0]->raise();
  });
  connect(m_cmdPrintInfo, &EtiquetaClic::MouseMove, this, [this] {
    m_tip[0]->hide();
    m_tip[1]->show();
    m_tip[1]->raise();
  });
  // Row 0 is the header, present from the start; plays begin at row 1.
  AseguraFilas(1);
  hide();
}

// Rows are made as a game needs them: every play is listed.
void InformeCartas::AseguraFilas(int n) {
  static const std::array<const char*, kColumnas> nombres = {"LNum", "LCon", "RBlo", "LBlo", "RTri",
                                                             "LTri", "LSol", "LPts", "LTot"};
  auto* traga = findChild<Traga*>();
  // The grid only grows. After a game of 20 plays it has 21 rows, and a later one of 8 asks for 9
  // and adds none; Prepara hides the surplus. As rows are not removed, the index captured by a
  // cell's click stays right.
  while (filas() < n) {
    const int i = filas();
    for (int c = 0; c < kColumnas; ++c) {
      auto* l = new EtiquetaClic(this);
      l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nombres[c])).arg(i));
      l->installEventFilter(traga);
      l->setAlignment(c == LCon ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      l->setAutoFillBackground(true);
      if (c == LTri && i > 0) connect(l, &EtiquetaClic::Click, this, [this, i] { LTri_Click(i); });
      m_celdas[c].push_back(l);
    }
    m_marcas.push_back(false);
  }
}

// The order matters: rows must exist before they are filled, marks are cleared before ColocaTabla
// so that it paints those cells white again, and texts are set before it measures the titles. With
// no plays only the header row shows.
void InformeCartas::Prepara(const TextosInforme& t, const std::vector<FilaInforme>& filas, const Estadisticas& e) {
  const int n = static_cast<int>(filas.size());
  AseguraFilas(n + 1);
  for (int c = 0; c < kColumnas; ++c) m_celdas[c][0]->setText(t.cabeceras[c]);
  for (int i = 1; i <= n; ++i) {
    const FilaInforme& f = filas[i - 1];
    const std::array<const QString*, kColumnas> textos = {&f.num, &f.con, &f.rBlo, &f.lBlo, &f.rTri,
                                                          &f.lTri, &f.sol, &f.pts, &f.tot};
    for (int c = 0; c < kColumnas; ++c) m_celdas[c][i]->setText(*textos[c]);
    m_marcas[i] = false;
  }
  m_lblInforme->setText(t.titulo);
  m_lblFichInfo->setText(t.fichero);
  for (int k = 0; k < 2; ++k) m_cab[k]->setText(t.grupos[k]);
  m_label7->setText(t.tituloTrios);
  m_label10->setText(t.tituloBloqueos);
  m_tip[0]->setText(t.tipSalir);
  m_tip[1]->setText(t.tipImprime);
  for (int c = 0; c < 4; ++c) {
    m_estadisticas[0][c]->setText(t.estadisticas[c]);
    m_estadisticas[11][c]->setText(t.estadisticas[c]);
  }
  // The statistics are indexed by table row, so entries 0 and 11 of e are not read: those rows
  // carry the captions set above.
  for (int f = 1; f < kFilasEstadistica; ++f) {
    if (f == 11) continue;
    const std::array<const QString*, 4> textos = {&e[f].con, &e[f].num, &e[f].fal, &e[f].tie};
    for (int c = 0; c < 4; ++c) {
      m_estadisticas[f][c]->setText(*textos[c]);
      m_estadisticas[f][c]->setVisible(e[f].visible);
    }
  }
  for (int c = 0; c < 4; ++c) m_estadisticas[0][c]->show();
  for (int c = 0; c < 4; ++c) m_estadisticas[11][c]->show();
  ColocaTabla(n);
  // Rows left from a longer earlier game are hidden here, with their old texts still in them.
  for (int i = 0; i < this->filas(); ++i)
    for (int c = 0; c < kColumnas; ++c) m_celdas[c][i]->setVisible(i <= n);
  m_tip[0]->hide();
  m_tip[1]->hide();
}

void InformeCartas::ColocaTabla(int jugadas) {
  const double W = ATwips(width());
  const double H = ATwips(height());
  m_izquierda = RedondeaPar((W - 14510) / 2);
  const double B = m_izquierda;
  // Up to 30 plays use the full height. From 31 on, the rows share what is left below the header's
  // top, less one full row at the foot: 40 plays in a height of 11520 give 10135 / 41, about 247
  // twips.
  m_altoFila = jugadas < 31 ? kFila : RedondeaPar(H - kArribaCabecera - kFila) / (jugadas + 1);
  const double r = m_altoFila;
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  // The minimum with kFila keeps the letters from growing when few long-game rows share a tall
  // window, and 6 pixels is the floor for very long games. At 15 twips per pixel, 325 gives 13
  // pixels and 247 gives 10.
  letra.setPixelSize(std::max(6, static_cast<int>(std::lround(APixeles(std::min(r, kFila)) * 0.6))));
  const QString cabecera = EstiloColores(Qt::black, FondoCabecera());
  for (int i = 0; i < filas(); ++i)
    for (int c = 0; c < kColumnas; ++c) {
      QLabel* l = m_celdas[c][i];
      l->setFont(letra);
      ColocaTw(l, {B + kColumnasTw[c], kArribaCabecera + i * r, kColumnasTw[c + 1] - kColumnasTw[c], r});
      if (i == 0) l->setStyleSheet(cabecera);
      else if (!(c == LTri && m_marcas[i])) l->setStyleSheet(EstiloColores(Qt::black, Qt::white));
    }
  // Each group header spans two columns, the blockades from 3240 to 4560, and sits one full row
  // above the table whatever the row height.
  ColocaTw(m_cab[0], {B + kColumnasTw[RBlo], kArribaCabecera - kFila, kColumnasTw[LBlo + 1] - kColumnasTw[RBlo], kFila});
  ColocaTw(m_cab[1], {B + kColumnasTw[RTri], kArribaCabecera - kFila, kColumnasTw[LTri + 1] - kColumnasTw[RTri], kFila});
  for (QLabel* l : m_cab) l->setStyleSheet(cabecera);
  // The titles, the group headers and the tips in Arial bold, as every label
  // of the window, at the size of a full row's.
  QFont titulos(QStringLiteral("Arial"));
  titulos.setBold(true);
  titulos.setPixelSize(std::max(6, static_cast<int>(std::lround(APixeles(kFila) * 0.6))));
  for (QLabel* l : {m_lblInforme, m_lblFichInfo, m_label7, m_label10, m_cab[0], m_cab[1], m_tip[0], m_tip[1]})
    l->setFont(titulos);
  const double arriba = 120;
  // The size must follow the text and font before the width is used for centring, or for the right
  // margin of 120 below.
  m_lblInforme->adjustSize();
  MueveTw(m_lblInforme, Centrado(W, ATwips(m_lblInforme->width())), arriba);
  m_lblFichInfo->adjustSize();
  MueveTw(m_lblFichInfo, W - 120 - ATwips(m_lblFichInfo->width()), arriba);
  ColocaTw(m_mexit, {120, arriba, kMarco, kMarco});
  ColocaTw(m_cmdExit, {160, arriba + 40, kMarco - 80, kMarco - 80});
  // The print frame starts at 880, 40 past the end of the exit frame; each image lies 40 inside
  // its frame.
  const double izquierdaImprime = 120 + kMarco + 40;
  ColocaTw(m_mprintinfo, {izquierdaImprime, arriba, kMarco, kMarco});
  ColocaTw(m_cmdPrintInfo, {izquierdaImprime + 40, arriba + 40, kMarco - 80, kMarco - 80});
  for (int k = 0; k < 2; ++k) {
    m_tip[k]->adjustSize();
    const double centro = (k == 0 ? 120 : izquierdaImprime) + kMarco / 2;
    MueveTw(m_tip[k], centro - ATwips(m_tip[k]->width()) / 2, arriba + kMarco + 40);
  }
  // The table ends at 8040, which leaves a gap of 215 before the statistics.
  ColocaEstadisticas(B + 8255);
}

void InformeCartas::ColocaEstadisticas(double C) {
  const double r = m_altoFila;
  const double H = ATwips(height());
  const QString cabecera = EstiloColores(Qt::black, FondoCabecera());
  const double arribaTrios = kArribaCabecera - kFila + 1000;
  for (QLabel* l : {m_label7, m_label10}) {
    l->setStyleSheet(cabecera);
    l->adjustSize();
  }
  MueveTw(m_label7, C + 1680, arribaTrios);
  MueveTw(m_label10, C + 1680, RedondeaPar(H / 2));
  // Taken from the header cell, so ColocaTabla must have set the cells' font first.
  QFont letra = m_celdas[LNum][0]->font();
  for (int f = 0; f < kFilasEstadistica; ++f) {
    // Rows 0 to 10 hang from the upper title and the rest from the middle of the window. With full
    // rows, row 0 lies at 1735 + 325 = 2060; in a height of 11520, row 11 lies at 5760 + 325 =
    // 6085.
    const double arriba = f <= 10 ? RedondeaPar(arribaTrios + (f + 1) * r) : RedondeaPar(H / 2 + (f - 10) * r);
    for (int c = 0; c < 4; ++c) {
      QLabel* l = m_estadisticas[f][c];
      l->setFont(letra);
      l->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      l->setStyleSheet(f == 0 || f == 11 ? cabecera : EstiloColores(Qt::black, Qt::white));
      ColocaTw(l, {C + kEstadisticasTw[c], arriba, kEstadisticasTw[c + 1] - kEstadisticasTw[c], r});
    }
  }
}

// The form hides the buttons around its screen capture so that they stay off the printed page.
void InformeCartas::MuestraBotones(bool visibles) {
  for (QWidget* w : {static_cast<QWidget*>(m_mexit), static_cast<QWidget*>(m_mprintinfo),
                     static_cast<QWidget*>(m_cmdExit), static_cast<QWidget*>(m_cmdPrintInfo)})
    w->setVisible(visibles);
  // The pointer is usually over the print button when printing starts, so its tip would be
  // captured too. It is not brought back with the buttons; the next move over the button does
  // that.
  if (!visibles) m_tip[1]->hide();
}

// Toggles the yellow mark of one play. Printing captures the widget as it stands, so marks appear
// on paper.
void InformeCartas::LTri_Click(int i) {
  if (i < 1 || i >= filas()) return;
  m_marcas[i] = !m_marcas[i];
  m_celdas[LTri][i]->setStyleSheet(EstiloColores(Qt::black, m_marcas[i] ? QColor(255, 255, 0) : QColor(Qt::white)));
}

// The range test comes first, so the header or a row not yet made answers false without touching
// the vector.
bool InformeCartas::marcada(int i) const { return i >= 1 && i < filas() && m_marcas[i]; }

void InformeCartas::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) emit Informe_Click();
}

void InformeCartas::mouseMoveEvent(QMouseEvent*) {
  m_tip[0]->hide();
  m_tip[1]->hide();
}

QPixmap ImagenInforme() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 60), 2));
  g.setBrush(QColor(250, 250, 240));
  g.drawRoundedRect(QRectF(14, 8, 36, 48), 3, 3);
  g.setBrush(QColor(255, 220, 0));
  g.setPen(Qt::NoPen);
  g.drawRect(QRectF(18, 13, 28, 6));
  g.setPen(QPen(QColor(60, 60, 90), 2));
  for (int k = 0; k < 5; ++k) g.drawLine(QPointF(19, 25 + 6 * k), QPointF(45, 25 + 6 * k));
  g.drawLine(QPointF(29, 23), QPointF(29, 51));
  return p;
}

QPixmap ImagenSalirInforme() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The door frame, the door swung open into the room, its knob.
  g.setPen(QPen(QColor(40, 40, 60), 3));
  g.setBrush(QColor(250, 250, 240));
  g.drawRect(QRectF(8, 8, 30, 48));
  g.setBrush(QColor(150, 100, 60));
  // The left edge matches the frame's, and the free edge hangs lower, from 14 to 60, which makes
  // the door seem to swing forward.
  g.drawPolygon(QPolygonF({QPointF(8, 8), QPointF(26, 14), QPointF(26, 60), QPointF(8, 56)}));
  g.setBrush(QColor(255, 220, 0));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QPointF(22, 36), 2.5, 2.5);
  // The arrow out, to the right.
  g.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.drawLine(QPointF(32, 32), QPointF(56, 32));
  g.drawPolyline(QPolygonF({QPointF(47, 23), QPointF(56, 32), QPointF(47, 41)}));
  return p;
}

QPixmap ImagenImprimeInforme() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The report's sheet behind the printer, with its yellow header.
  g.setPen(QPen(QColor(40, 40, 60), 2));
  g.setBrush(QColor(250, 250, 240));
  g.drawRect(QRectF(18, 6, 28, 24));
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 220, 0));
  g.drawRect(QRectF(21, 10, 22, 5));
  // The printer's body, its slot, and the printed sheet coming out.
  g.setPen(QPen(QColor(40, 40, 60), 2));
  g.setBrush(QColor(120, 130, 160));
  // Painted after the sheet, so it covers the sheet's last 6 pixels, from y 24 to 30.
  g.drawRoundedRect(QRectF(6, 24, 52, 24), 4, 4);
  g.setBrush(QColor(60, 200, 90));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QPointF(50, 31), 2.5, 2.5);
  g.setPen(QPen(QColor(40, 40, 60), 2));
  g.setBrush(QColor(250, 250, 240));
  // Painted after the body and starting at y 42, above the body's lower edge at 48, so the paper
  // seems to come out of it.
  g.drawRect(QRectF(16, 42, 32, 16));
  g.setPen(QPen(QColor(60, 60, 90), 2));
  for (int k = 0; k < 2; ++k) g.drawLine(QPointF(20, 48 + 5 * k), QPointF(44, 48 + 5 * k));
  return p;
}

}  // namespace zev::cartas

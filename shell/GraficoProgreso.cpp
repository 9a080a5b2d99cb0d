/*
 * Turns a patient's session entries into a ticked list and a line chart on a full-screen panel.
 * The owner fills the vector returned by entradas(), sets the texts, and calls Coloca,
 * LlenaListaProgreso and DibujaProgreso. Clicks on a list row flip that entry's elegida flag, and
 * clicks on the two checkboxes switch the measure; both end in DibujaProgreso, which copies
 * points, top and colour into the drawing surface. The free functions do the arithmetic and touch
 * no widget, and the vertical axis title is painted separately through an event filter.
 */
#include "GraficoProgreso.h"

#include "ImprimeVertical.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

const QColor kFondo(233, 237, 244);
// Same colours as the matching checkbox captions in the constructor's style sheets, so the
// checkboxes serve as the chart's legend; change both together.
const QColor kColorPorcentaje(0, 0, 192);
const QColor kColorTiempo(0, 128, 0);

// Right-aligns texto so that it ends at the given column: a 22-character line plus "85.0" for
// column 30 gets 30 - 26 = 4 spaces. When the two are already too long, no space is added and
// nothing is cut.
QString HastaColumna(const QString& linea, const QString& texto, int columna) {
  return linea + QString(std::max(0, columna - static_cast<int>(linea.size() + texto.size())), u' ') + texto;
}

}  // namespace

QString LineaListaProgreso(const EntradaProgreso& e) {
  const QChar signo = SignosActuales().local;
  // Both markers are two characters wide, so choosing an entry does not shift its date.
  QString linea = (e.elegida ? QStringLiteral("\u2022 ") : QStringLiteral("  ")) + e.fecha;
  linea = HastaColumna(linea, Formatea(e.porcentaje, QStringLiteral("##0.0"), signo), 30);
  return HastaColumna(linea, Formatea(e.tiempo, QStringLiteral("##0.0"), signo), 38);
}

// The maximum starts at 0, so an empty list gives Int(0.9) = 0, which the chart treats as nothing
// to draw. A highest value of 82.3 gives Int(83.2) = 83.
int TopeProgreso(const std::vector<EntradaProgreso>& entradas, CurvaProgreso curva) {
  double alto = 0;
  for (const auto& e : entradas) alto = std::max(alto, curva == CurvaProgreso::Porcentaje ? e.porcentaje : e.tiempo);
  return static_cast<int>(Int(alto + 0.9));
}

// Unchosen entries leave no gap: the chart later spaces the remaining points evenly, whatever time
// lies between their dates.
std::vector<double> PuntosProgreso(const std::vector<EntradaProgreso>& entradas, CurvaProgreso curva) {
  std::vector<double> puntos;
  for (const auto& e : entradas)
    if (e.elegida) puntos.push_back(curva == CurvaProgreso::Porcentaje ? e.porcentaje : e.tiempo);
  return puntos;
}

// The drawing surface "Pizarra": x from 0 to n over its width, y from the
// top value down to 0.
class PizarraProgreso : public QWidget {
 public:
  explicit PizarraProgreso(QWidget* padre) : QWidget(padre) { setObjectName(QStringLiteral("Pizarra")); }
  std::vector<double> puntos;
  int tope = 0;
  QColor color;
  QString sinGrafico;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Both divisors below depend on this exit: with one point n would be 0, and the top divides
    // every value.
    if (puntos.size() < 2 || tope <= 0) {
      p.setPen(QColor(0, 0, 128));
      p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, sinGrafico);
      return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 2));
    // Counts intervals, not points, so the last point lands on the right edge: 3 points on a width
    // of 201 fall at x = 0, 100 and 200. A value of 40 under a top of 80 is drawn at half height.
    const double n = static_cast<double>(puntos.size() - 1);
    QPolygonF linea;
    for (size_t j = 0; j < puntos.size(); ++j)
      linea << QPointF(j / n * (width() - 1), (1 - puntos[j] / tope) * (height() - 1));
    p.drawPolyline(linea);
  }
};

PanelProgreso::PanelProgreso(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmProgreso"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#FrmProgreso, #Progreso{background:rgb(233,237,244);} QLabel{color:rgb(0,0,128);}"));
  const auto etiqueta = [](QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
  };
  m_textoProgreso = new QWidget(this);
  m_textoProgreso->setObjectName(QStringLiteral("TextoProgreso"));
  m_lblTexProg = etiqueta(m_textoProgreso, QStringLiteral("LblTexProg"));
  m_lblIDProg = etiqueta(m_textoProgreso, QStringLiteral("LblIDProg"));
  m_progreso = new QWidget(this);
  m_progreso->setObjectName(QStringLiteral("Progreso"));
  m_progreso->setAttribute(Qt::WA_StyledBackground);
  // The area is a plain QWidget, so its paint events are caught in eventFilter instead of in a
  // subclass.
  m_progreso->installEventFilter(this);
  QFont catorce(QStringLiteral("Arial"), 14);
  m_progreso->setFont(catorce);
  m_lista = new QListWidget(m_progreso);
  m_lista->setObjectName(QStringLiteral("ListProg"));
  // The columns of a list line are made with spaces, so they line up only in a fixed-width font.
  m_lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(m_lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ListProg_Click(m_lista->row(i)); });
  for (int i = 0; i < 3; ++i) m_lblFicheros[i] = etiqueta(m_progreso, QStringLiteral("LblFicheros%1").arg(i));
  m_pizarra = new PizarraProgreso(m_progreso);
  m_chkHorizontal = new QCheckBox(m_progreso);
  m_chkHorizontal->setObjectName(QStringLiteral("ChkHorizontal"));
  // Must agree with curva(), which reads only the other box: that one starts unticked, so the
  // first curve is the percentage.
  m_chkHorizontal->setChecked(true);
  m_chkHorizontal->setStyleSheet(QStringLiteral("color:rgb(0,0,192);"));
  m_chkVertical = new QCheckBox(m_progreso);
  m_chkVertical->setObjectName(QStringLiteral("ChkVertical"));
  m_chkVertical->setStyleSheet(QStringLiteral("color:rgb(0,128,0);"));
  connect(m_chkHorizontal, &QCheckBox::clicked, this, &PanelProgreso::ChkHorizontal_Click);
  connect(m_chkVertical, &QCheckBox::clicked, this, &PanelProgreso::ChkVertical_Click);
  for (int i = 0; i < 2; ++i) m_labelV[i] = etiqueta(m_progreso, QStringLiteral("LabelV%1").arg(i));
  for (int i = 0; i < 3; ++i) m_lblProg[i] = etiqueta(m_progreso, QStringLiteral("LblProg%1").arg(i));
  m_cmdClose = new EtiquetaClic(this);
  m_cmdClose->setObjectName(QStringLiteral("CmdClose"));
  m_cmdPrintProg = new EtiquetaClic(this);
  m_cmdPrintProg->setObjectName(QStringLiteral("CmdPrintProg"));
  for (auto* b : {m_cmdClose, m_cmdPrintProg}) {
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("border:1px solid rgb(0,0,128);color:rgb(0,0,128);"));
  }
  connect(m_cmdClose, &EtiquetaClic::Click, this, &PanelProgreso::CmdClose_Click);
  connect(m_cmdPrintProg, &EtiquetaClic::Click, this, &PanelProgreso::CmdPrintProg_Click);
  hide();
}

// The two curve titles are only stored here; the checkboxes take them at the next DibujaProgreso.
void PanelProgreso::FijaTextos(const QString& porcentaje, const QString& tiempo, const std::array<QString, 3>& ficheros,
                               const std::array<QString, 3>& eje, const QString& sinGrafico) {
  m_titulos[0] = porcentaje;
  m_titulos[1] = tiempo;
  for (int i = 0; i < 3; ++i) {
    m_lblFicheros[i]->setText(ficheros[i]);
    m_lblProg[i]->setText(eje[i]);
  }
  m_cmdClose->setText(QStringLiteral("X"));
  m_cmdPrintProg->setText(QString::fromUtf8("\u2399"));
  m_pizarra->sinGrafico = sinGrafico;
}

void PanelProgreso::FijaCabecera(const QString& titulo, const QString& id) {
  m_lblTexProg->setText(titulo);
  m_lblIDProg->setText(id);
}

// Call after FijaTextos and FijaCabecera, because the heading is centred by the width of its
// current texts. Apart from the initial pixel geometry, all measures are in twips.
void PanelProgreso::Coloca(const QSize& pantalla) {
  setGeometry(0, 0, pantalla.width(), pantalla.height());
  const double W = ATwips(pantalla.width());
  const double H = ATwips(pantalla.height());
  for (QLabel* l : {m_lblTexProg, m_lblIDProg}) AjustaATexto(l);
  const double anchoTexto = std::max(GeometriaTw(m_lblTexProg).ancho, GeometriaTw(m_lblIDProg).ancho);
  ColocaTw(m_textoProgreso, {Centrado(W, anchoTexto), 120, anchoTexto, 900});
  MueveTw(m_lblTexProg, Centrado(anchoTexto, GeometriaTw(m_lblTexProg).ancho), 0);
  MueveTw(m_lblIDProg, Centrado(anchoTexto, GeometriaTw(m_lblIDProg).ancho), 450);
  const double ancho = std::floor(W * 0.94);
  const double alto = std::floor(H - 2400);
  // The area takes the height less 2400, so its top stays at 1200 + 300 = 1500 and 900 remain
  // below it, whatever the screen height.
  ColocaTw(m_progreso, {Int((W - ancho) / 2), Int((H - alto) / 2) + 300, ancho, alto});
  // The list takes 42% of the area until that reaches 6600, at an area width of about 15714;
  // beyond that only the chart grows.
  const double anchoLista = std::min(6600.0, ancho * 0.42);
  ColocaTw(m_lista, {120, 640, anchoLista, alto - 880});
  // The headings follow the list's width: for a list of 6600 they start at 120, 4212 and 5532.
  const std::array<double, 3> columnas = {120, 120 + anchoLista * 0.62, 120 + anchoLista * 0.82};
  for (int i = 0; i < 3; ++i) ColocaTw(m_lblFicheros[i], {columnas[i], 240, anchoLista * 0.3, 400});
  // The gap between list and chart holds the axis values, which start 700 left of the chart, and
  // the upright title that eventFilter paints between them and the list.
  const double izquierda = anchoLista + 1500;
  ColocaTw(m_pizarra, {izquierda, 640, ancho - izquierda - 240, alto - 1900});
  const RectTw piz = GeometriaTw(m_pizarra);
  ColocaTw(m_labelV[1], {piz.izquierda - 700, piz.arriba - 120, 600, 360});
  ColocaTw(m_labelV[0], {piz.izquierda - 700, piz.Abajo() - 240, 600, 360});
  ColocaTw(m_lblProg[0], {piz.izquierda, piz.Abajo() + 60, 1500, 360});
  ColocaTw(m_lblProg[1], {piz.Derecha() - 1500, piz.Abajo() + 60, 1500, 360});
  m_lblProg[1]->setAlignment(Qt::AlignRight);
  m_lblProg[2]->hide();
  ColocaTw(m_chkHorizontal, {piz.izquierda, piz.Abajo() + 500, piz.ancho / 2, 420});
  ColocaTw(m_chkVertical, {piz.izquierda + piz.ancho / 2, piz.Abajo() + 500, piz.ancho / 2, 420});
  ColocaTw(m_cmdPrintProg, {W - 2 * 840, 120, 600, 600});
  ColocaTw(m_cmdClose, {W - 840, 120, 600, 600});
}

// Reads one box only; the click handlers keep the other as its opposite.
CurvaProgreso PanelProgreso::curva() const {
  return m_chkVertical->isChecked() ? CurvaProgreso::Tiempo : CurvaProgreso::Porcentaje;
}

// Repeats the test in PizarraProgreso::paintEvent, so a change to one must be made in the other.
// It is also true before the first DibujaProgreso.
bool PanelProgreso::sinGrafico() const { return m_pizarra->puntos.size() < 2 || m_tope <= 0; }

void PanelProgreso::MuestraBotones(bool si) {
  m_cmdClose->setVisible(si);
  m_cmdPrintProg->setVisible(si);
}

// Rebuilds one line per entry in vector order, which lets ListProg_Click use the row as an index
// into m_entradas. Call it after changing the entries from outside.
void PanelProgreso::LlenaListaProgreso() {
  m_lista->clear();
  for (const auto& e : m_entradas) m_lista->addItem(LineaListaProgreso(e));
}

void PanelProgreso::DibujaProgreso() {
  m_chkHorizontal->setText(m_titulos[0]);
  m_chkVertical->setText(m_titulos[1]);
  const CurvaProgreso c = curva();
  // The top covers unchosen entries too, so the scale stays the same while sessions are ticked on
  // and off.
  m_tope = TopeProgreso(m_entradas, c);
  m_pizarra->puntos = PuntosProgreso(m_entradas, c);
  m_pizarra->tope = m_tope;
  m_pizarra->color = c == CurvaProgreso::Tiempo ? kColorTiempo : kColorPorcentaje;
  m_labelV[1]->setText(QString::number(m_tope));
  m_labelV[0]->setText(QStringLiteral("0"));
  m_pizarra->update();
  // The axis title belongs to this widget, not to the drawing surface, so a change of curve needs
  // this repaint as well.
  m_progreso->update();
}

void PanelProgreso::ListProg_Click(int fila) {
  // Rejects the -1 that QListWidget::row gives for an unknown item, and rows beyond the entries.
  if (fila < 0 || fila >= static_cast<int>(m_entradas.size())) return;
  m_entradas[fila].elegida = !m_entradas[fila].elegida;
  LlenaListaProgreso();
  DibujaProgreso();
}

void PanelProgreso::ChkHorizontal_Click() {
  // Exactly one box stays ticked: unticking this one ticks the other. setChecked does not emit
  // clicked, so the two handlers do not call each other.
  m_chkVertical->setChecked(!m_chkHorizontal->isChecked());
  DibujaProgreso();
}

void PanelProgreso::ChkVertical_Click() {
  m_chkHorizontal->setChecked(!m_chkVertical->isChecked());
  DibujaProgreso();
}

// Paints the title when the chart area receives its paint event, after Qt has filled the
// background. Returning false lets the event go on to the widget as usual.
bool PanelProgreso::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != m_progreso || evento->type() != QEvent::Paint) return QWidget::eventFilter(objeto, evento);
  QPainter p(m_progreso);
  p.setPen(Qt::black);
  const QString titulo = m_titulos[curva() == CurvaProgreso::Tiempo ? 1 : 0];
  QFont letra(QStringLiteral("Arial"), 14, QFont::Bold);
  const double w = QFontMetricsF(letra).horizontalAdvance(titulo);
  const QRect piz = m_pizarra->geometry();
  const double x = (m_lista->geometry().right() + m_labelV[0]->geometry().left()) / 2.0 - QFontMetricsF(letra).height() / 2;
  // The title runs upward from this point, so its start lies half its length below the chart's
  // middle: top 50, height 300 and length 100 give y = 250, and the text ends at 150, centred on
  // 200.
  ImprimeVertical(p, titulo, QPointF(x, piz.top() + (w + piz.height()) / 2), 14, 90);
  return false;
}

}  // namespace zev

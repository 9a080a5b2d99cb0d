/*
 * Draws a grid of figure numbers and times in a single widget and turns presses on it into
 * signals. Crea works out the cell rectangles and makes the group labels, FijaTiempo and FijaMarca
 * change one row, and paintEvent draws from m_filas. FilaEn tests the same rectangles that are
 * painted. The legends are fitted only in FijaLeyendas, from the sizes and places of that moment,
 * so it belongs after Crea and ColocaSalida.
 */
#include "PanelEsquema.h"

#include "BibliotecaTangram.h"
#include "DisenosTangram.h"

#include "Disposicion.h"
#include "PaletaTema.h"
#include "Twips.h"

#include "EtiquetaClic.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev::tangram {
namespace {

const QColor kBlanco(255, 255, 255);
const QColor kAmarillo(255, 255, 0);
const QColor kGris(240, 240, 240);

// A cell's text fills about 0.6 of its height.
QFont LetraCelda(double altoTw) {
  QFont letra(QStringLiteral("Arial"));
  // A cell 20 pixels high gets letters of 12; none are smaller than 8.
  letra.setPixelSize(std::max(8, static_cast<int>(std::lround(0.6 * APixeles(altoTw)))));
  return letra;
}

// Both edges are converted and the size is their difference, so neighbouring cells meet exactly;
// converting the widths by themselves would let rounding open gaps or overlaps.
QRect RectPx(double izquierda, double arriba, double ancho, double alto) {
  const int x = APixeles(izquierda), y = APixeles(arriba);
  return QRect(x, y, std::max(1, APixeles(izquierda + ancho) - x), std::max(1, APixeles(arriba + alto) - y));
}

}  // namespace

PanelEsquema::PanelEsquema(QWidget* ventana) : QWidget(ventana) {
  setObjectName(QStringLiteral("Informe"));
  setAutoFillBackground(true);
  // Without tracking, moves would arrive only while a button is held, and Mueve would miss the
  // rest.
  setMouseTracking(true);
  PintaColores(this, QColor(0, 0, 0), kGris);
  m_salida = new EtiquetaClic(this);
  m_salida->setObjectName(QStringLiteral("IconoSalida"));
  // Keeps a press on the icon from also reaching the panel, which would emit Pulsado.
  m_salida->setAttribute(Qt::WA_NoMousePropagation);
  m_salida->FijaImagen(ImagenSalida());
  hide();
}

void PanelEsquema::Crea(const std::array<int, 16>& cuenta, const QStringList& nombres, double anchoTw,
                        double altoTw) {
  // Texts and marks go with the old rows, so times and marks have to be set again after each call.
  for (QLabel* l : m_grupos) delete l;
  m_grupos = {};
  m_filas.clear();
  // Sixteen columns from 240 twips in, 2 apart, across the window; the
  // rows of a group of 35 figures reach down to the window's bottom.
  const double anchoGrupo = std::floor((anchoTw - 480) / 16) - 2;
  // The group names take two lines where one is too narrow for them.
  const double altoGrupo = std::round(0.05 * altoTw);
  // For a height of 12000 the names take 600 and each row floor((10560 - 600) / 35) = 284.
  const double altoFigura = std::floor((0.88 * altoTw - altoGrupo) / 35);
  // For a width of 19680 a column is 19200 / 16 - 2 = 1198: 479 for the number, 719 for the time.
  const double anchoFigura = std::round(0.4 * anchoGrupo);
  const EsquemaTangram e = ColocaEsquema(cuenta, altoTw, anchoGrupo, altoGrupo, altoFigura);
  QFont letraGrupo = LetraCelda(altoGrupo / 2);
  m_letraGrupoPx = letraGrupo.pixelSize();
  m_letraCelda = LetraCelda(altoFigura);
  m_letraLeyenda = LetraCelda(0.35 * e.arribaGrupos);
  for (int g = 0; g < 16; ++g) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("LGru%1").arg(g + 1));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(letraGrupo);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    // A group's name is a caption: a press on it is not a press on the panel.
    l->setAttribute(Qt::WA_NoMousePropagation);
    PintaColores(l, QColor(0, 0, 0), kBlanco);
    ColocaTw(l, {e.izquierdaGrupo[g], e.arribaGrupos, anchoGrupo, altoGrupo});
    l->show();
    m_grupos[g] = l;
  }
  // Figures past the limit get no row; as total() counts rows, later calls for them are ignored.
  const int n = std::min(static_cast<int>(e.figuras.size()), kMaxCeldasEsquema);
  m_filas.reserve(n);
  for (int i = 0; i < n; ++i) {
    const tangram::CeldaEsquema& c = e.figuras[i];
    Fila f;
    f.figura.rect = RectPx(c.izquierda, c.arriba, anchoFigura, altoFigura);
    f.figura.texto = QString::number(c.figura);
    f.tiempo.rect = RectPx(c.izquierda + anchoFigura, c.arriba, anchoGrupo - anchoFigura, altoFigura);
    m_filas.push_back(f);
  }
  // Comes after the labels are placed, because the fitting measures their widths.
  Nombra(nombres);
  ColocaTw(this, {0, 0, anchoTw, altoTw});
  update();
}

// Each name in the letters that let its longest word fit its column.
void PanelEsquema::Nombra(const QStringList& nombres) {
  for (int g = 0; g < 16; ++g) {
    QLabel* l = m_grupos[g];
    if (!l) continue;
    const QString nombre = nombres.value(g);
    l->setText(nombre);
    QFont letra = l->font();
    // Starts again from the full size; otherwise a name shrunk in one language would stay small in
    // the next.
    letra.setPixelSize(m_letraGrupoPx);
    const int ancho = l->width() - 4;
    // Only single words are measured, since the label wraps between them. An empty name fits at
    // once, and the shrinking stops at 6 pixels even if a word is still too wide.
    const auto cabe = [&](const QFont& f) {
      const QFontMetrics m(f);
      for (const QString& palabra : nombre.split(u' ', Qt::SkipEmptyParts))
        if (m.horizontalAdvance(palabra) > ancho) return false;
      return true;
    };
    while (letra.pixelSize() > 6 && !cabe(letra)) letra.setPixelSize(letra.pixelSize() - 1);
    l->setFont(letra);
  }
}

void PanelEsquema::FijaLeyendas(const QString& izquierda, const QString& centro) {
  m_leyendaIzquierda = izquierda;
  m_leyendaCentro = centro;
  AjustaLeyendas();
  update();
}

// Message 12 at 0.02 of the width, message 7 at the middle, both at 0.15
// of the group names' top.
void PanelEsquema::AjustaLeyendas() {
  const int arriba = m_grupos[0] ? static_cast<int>(std::lround(0.15 * m_grupos[0]->y())) : 0;
  const int izquierda = static_cast<int>(0.02 * width()), centro = static_cast<int>(0.5 * width());
  // The exit limits the middle legend only when it stands right of the middle; otherwise the
  // panel's edge does.
  const int finCentro = m_salida->x() > centro ? m_salida->x() : width();
  QFont letra = m_letraLeyenda;
  const auto caben = [&](const QFont& f) {
    const QFontMetrics m(f);
    // On a panel 1000 wide the left legend starts at 20 and has to end by 492, 8 short of the
    // middle one at 500.
    return izquierda + m.horizontalAdvance(m_leyendaIzquierda) <= centro - 8 &&
           centro + m.horizontalAdvance(m_leyendaCentro) <= finCentro - 8;
  };
  while (letra.pixelSize() > 8 && !caben(letra)) letra.setPixelSize(letra.pixelSize() - 1);
  m_letraLeyendaAjustada = letra;
  const QFontMetrics m(letra);
  m_rectIzquierda = QRect(izquierda, arriba, m.horizontalAdvance(m_leyendaIzquierda), m.height());
  m_rectCentro = QRect(centro, arriba, m.horizontalAdvance(m_leyendaCentro), m.height());
}

void PanelEsquema::ColocaSalida(double anchoVentanaTw, double ladoTw) {
  ColocaTw(m_salida, {anchoVentanaTw - ladoTw - 40, 40, ladoTw, ladoTw});
  m_salida->FijaImagen(ImagenSalida());
  // Labels made by Crea are newer siblings and would otherwise lie over the icon.
  m_salida->raise();
}

void PanelEsquema::FijaTiempo(int i, const QString& texto) {
  // An unchanged text returns early and costs no repaint.
  if (i < 1 || i > total() || m_filas[i - 1].tiempo.texto == texto) return;
  m_filas[i - 1].tiempo.texto = texto;
  update(m_filas[i - 1].tiempo.rect);
}

void PanelEsquema::FijaMarca(int i, bool marcada) {
  if (i < 1 || i > total() || m_filas[i - 1].marcada == marcada) return;
  m_filas[i - 1].marcada = marcada;
  // The mark colours both cells, so the area to repaint spans both.
  update(m_filas[i - 1].figura.rect.united(m_filas[i - 1].tiempo.rect));
}

int PanelEsquema::FilaEn(QPoint p) const {
  for (int i = 0; i < total(); ++i)
    if (m_filas[i].figura.rect.contains(p) || m_filas[i].tiempo.rect.contains(p)) return i + 1;
  return 0;
}

void PanelEsquema::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  const QRect zona = evento->rect();
  p.setPen(QColor(0, 0, 0));
  if (!m_leyendaIzquierda.isEmpty() || !m_leyendaCentro.isEmpty()) {
    const QFontMetrics m(m_letraLeyendaAjustada);
    p.setFont(m_letraLeyendaAjustada);
    // drawText at a point takes the baseline, hence the ascent added to the rectangle's top.
    p.drawText(QPoint(m_rectIzquierda.x(), m_rectIzquierda.y() + m.ascent()), m_leyendaIzquierda);
    p.drawText(QPoint(m_rectCentro.x(), m_rectCentro.y() + m.ascent()), m_leyendaCentro);
  }
  p.setFont(m_letraCelda);
  for (const Fila& f : m_filas) {
    for (const CeldaDibujada* c : {&f.figura, &f.tiempo}) {
      // Skips cells outside the area to repaint, so changing one time does not redraw the whole
      // grid.
      if (!zona.intersects(c->rect)) continue;
      p.fillRect(c->rect, f.marcada ? kAmarillo : kBlanco);
      p.setPen(QColor(0, 0, 0));
      // drawRect reaches one pixel beyond the given width and height; the -1 keeps the border
      // inside the cell, where update() of its rectangle covers it.
      p.drawRect(c->rect.adjusted(0, 0, -1, -1));
      if (!c->texto.isEmpty()) p.drawText(c->rect, Qt::AlignCenter, c->texto);
    }
  }
}

void PanelEsquema::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  evento->accept();
  const int i = FilaEn(evento->position().toPoint());
  // Row 0 means the press met no cell, so it counts as one on the panel itself.
  if (i > 0) emit CeldaPulsada(i);
  else emit Pulsado();
}

void PanelEsquema::mouseMoveEvent(QMouseEvent* evento) {
  emit Mueve();
  // The base handler ignores the event, so Qt passes the move on to the parent as well.
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev::tangram

/*
 * Builds a full-window or fixed-size notice out of child labels and reports presses on it through
 * a signal. The setters mostly store values, and Coloca turns them into geometry, working in whole
 * twips and converting to pixels for each move. Muestra is the way in: it sets the colours, lays
 * out, then shows. Setters that change the layout of a notice already on screen either call Coloca
 * themselves or wait for the next Muestra. Strokes are painted by the notice itself, while texts,
 * pictures and the box are children that let the mouse through.
 */
#include "Aviso.h"

#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace zev {
namespace {

QFont LetraLineas() {
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPointSize(14);
  return letra;
}

}  // namespace

// m_lineas is filled in step with m_decimas, so index k means the same line in both; Coloca relies
// on that.
Aviso::Aviso(std::vector<int> decimas, QWidget* padre) : QWidget(padre), m_decimas(std::move(decimas)) {
  setObjectName(QStringLiteral("Aviso"));
  for (size_t k = 0; k < m_decimas.size(); ++k) {
    auto* linea = new QLabel(this);
    linea->setObjectName(QStringLiteral("LblAviso%1").arg(k));
    // A click on a line is a click on the screen: the line lets it through.
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
    linea->setFont(LetraLineas());
    m_lineas.push_back(linea);
  }
  for (int k = 0; k < 2; ++k) {
    m_imagenes[k] = new QLabel(this);
    m_imagenes[k]->setObjectName(QStringLiteral("ImgAviso%1").arg(k));
    m_imagenes[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, so that showing the notice does not show it; FijaImagenes lifts this for
    // a picture that is not null.
    m_imagenes[k]->hide();
  }
  hide();
}

void Aviso::FijaImagenes(const QPixmap& principal, int parteArriba, const QPixmap& lateral) {
  m_parteImagen = parteArriba;
  const std::array<const QPixmap*, 2> imagenes = {&principal, &lateral};
  for (int k = 0; k < 2; ++k) {
    m_imagenes[k]->setPixmap(*imagenes[k]);
    // At natural size: one picture pixel on one logical pixel.
    m_imagenes[k]->resize(imagenes[k]->deviceIndependentSize().toSize());
    m_imagenes[k]->setVisible(!imagenes[k]->isNull());
  }
  if (isVisible()) Coloca();
}

// An index out of range throws here through at(), whereas FijaCentroLinea ignores one.
void Aviso::FijaTexto(int k, const QString& texto) {
  m_lineas.at(k)->setText(texto);
  // A line whose letter is still to come is measured when it comes: a
  // caption measured now would keep this size for an empty text.
  if (!m_letraPendiente) m_lineas[k]->adjustSize();
}

void Aviso::LetraAlColocar() {
  if (m_letraPendiente) return;
  m_letraPendiente = true;
  // Until then each line takes the window's letter, which is ready anyway.
  for (QLabel* linea : m_lineas) linea->setFont(QFont());
}

// Only stores the size: a notice already on show keeps its geometry until the next Coloca. Both
// values must be above 0 to count; otherwise the notice covers its parent.
void Aviso::FijaTamano(double anchoTwips, double altoTwips) {
  m_anchoTwips = anchoTwips;
  m_altoTwips = altoTwips;
}

// Replaces every earlier set; the repaint comes from AnadeTrazos, so an empty list also clears the
// screen.
void Aviso::FijaTrazos(std::vector<Trazo> trazos, int grosorPixeles, const QColor& color) {
  m_grupos.clear();
  AnadeTrazos(std::move(trazos), grosorPixeles, color);
}

void Aviso::AnadeTrazos(std::vector<Trazo> trazos, int grosorPixeles, const QColor& color) {
  m_grupos.push_back({std::move(trazos), grosorPixeles, color});
  update();
}

void Aviso::FijaCentroLinea(int k, double fraccionAncho) {
  if (k < 0 || k >= lineas()) return;
  // The first call gives every line an entry, 0.5 for the middle, so the lines not named stay
  // centred.
  if (m_centros.size() < m_lineas.size()) m_centros.resize(m_lineas.size(), 0.5);
  m_centros[static_cast<size_t>(k)] = fraccionAncho;
}

void Aviso::FijaCaja(const QString& nombre, const QColor& color, double margenTwips) {
  // One box serves all calls: later ones only rename it, recolour it and change its margin.
  if (!m_caja) {
    m_caja = new QWidget(this);
    m_caja->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caja->setAutoFillBackground(true);
    m_caja->lower();
  }
  m_caja->setObjectName(nombre);
  QPalette p = m_caja->palette();
  p.setColor(QPalette::Window, color);
  m_caja->setPalette(p);
  m_margenCaja = margenTwips;
  if (isVisible()) Coloca();
}

// Line k at (H × part) \ parts, centred: (W − its width) \ 2.
void Aviso::Coloca() {
  // Happens once per LetraAlColocar, and before any line is measured, since the widths below
  // depend on the letter. A letter given to a line after this stays.
  if (m_letraPendiente) {
    m_letraPendiente = false;
    for (QLabel* linea : m_lineas) linea->setFont(LetraLineas());
  }
  if (parentWidget()) {
    const QRect ventana = parentWidget()->rect();
    if (m_anchoTwips > 0 && m_altoTwips > 0) {
      const QSize tamano(APixeles(m_anchoTwips), APixeles(m_altoTwips));
      setGeometry(QRect(ventana.center() - QPoint(tamano.width() / 2, tamano.height() / 2), tamano));
    } else {
      setGeometry(ventana);
    }
  }
  const int w = qRound(ATwips(width()));
  const int h = qRound(ATwips(height()));
  // Integer division sets the height: with h = 9000 and 10 parts, a line at 3 stands at 2700
  // twips; with 20 parts it stands at 1350.
  for (size_t k = 0; k < m_lineas.size(); ++k) {
    QLabel* linea = m_lineas[k];
    linea->adjustSize();
    const int ancho = qRound(ATwips(linea->width()));
    const int izquierda = k < m_centros.size() ? qRound(w * m_centros[k] - ancho / 2.0) : (w - ancho) / 2;
    linea->move(APixeles(izquierda), APixeles(h * m_decimas[k] / m_partes));
  }
  QLabel* principal = m_imagenes[0];
  QLabel* lateral = m_imagenes[1];
  const QRect p(QPoint((width() - principal->width()) / 2, APixeles(h * m_parteImagen / m_partes)), principal->size());
  principal->move(p.topLeft());
  // The side picture keeps a fifth of its width free at the right: 100 wide in a notice of 1000,
  // its left is at 880 and 20 pixels remain.
  lateral->move(qRound(width() - 1.2 * lateral->width()), p.top() + (p.height() - lateral->height()) / 2);
  if (m_caja) {
    // Round what the notice shows, as far out on each side of its centre
    // as the farthest edge, so that the box stays centred.
    QRect contenido;
    for (const QLabel* linea : m_lineas)
      if (!linea->text().isEmpty()) contenido |= linea->geometry();
    // isHidden rather than isVisible: Muestra lays out before the notice shows, when no child
    // counts as visible yet.
    for (const QLabel* imagen : m_imagenes)
      if (!imagen->isHidden()) contenido |= imagen->geometry();
    const QPoint centro = rect().center();
    const int margen = APixeles(m_margenCaja);
    // With the centre at 500, contents from 300 to 650 and a margin of 10, the half width is 200 +
    // 10, so the box runs from 290 to 710. With no contents it gets an empty rectangle.
    const int medioAncho = std::max(centro.x() - contenido.left(), contenido.right() - centro.x()) + margen;
    const int medioAlto = std::max(centro.y() - contenido.top(), contenido.bottom() - centro.y()) + margen;
    m_caja->setGeometry(contenido.isNull() ? QRect() : QRect(centro - QPoint(medioAncho, medioAlto),
                                                               centro + QPoint(medioAncho, medioAlto)));
    m_caja->lower();
  }
}

void Aviso::Muestra(const QColor& fondo, const QColor& texto) {
  m_fondo = fondo;
  for (QLabel* linea : m_lineas) {
    QPalette p = linea->palette();
    p.setColor(QPalette::WindowText, texto);
    linea->setPalette(p);
  }
  // Laid out before show, so that the notice appears with its lines already in place.
  Coloca();
  show();
  raise();
  update();
}

void Aviso::mousePressEvent(QMouseEvent* evento) {
  // Accepted, so the press does not go on to the parent window. Any button counts, and the notice
  // stays up until its owner hides it.
  evento->accept();
  emit Pulsado();
}

// Sets are drawn in the order given, later ones over earlier ones; child widgets are painted above
// them all.
void Aviso::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_fondo);
  for (const GrupoTrazos& g : m_grupos) {
    p.setPen(QPen(g.color, g.grosor));
    for (const Trazo& t : g.trazos)
      p.drawLine(QPointF(APixeles(t.x1), APixeles(t.y1)), QPointF(APixeles(t.x2), APixeles(t.y2)));
  }
}

}  // namespace zev

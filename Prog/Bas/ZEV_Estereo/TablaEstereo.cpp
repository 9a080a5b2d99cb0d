/*
 * Builds the results table as child labels of one widget, sizes and places them in twips, and
 * colours them on request. The constructor creates every label before calling Coloca, which
 * dereferences them all; Coloca can be called again because it only sets geometry. The numbers
 * themselves are put in from outside through the label accessors.
 */
#include "TablaEstereo.h"

#include "PaletaTema.h"

#include "Disposicion.h"

#include <QLabel>

namespace zev {
namespace {

constexpr double kCeldaTw = 1000;
constexpr double kAltoCeldaTw = 420;
constexpr double kMargenTw = 120;

QLabel* Etiqueta(QWidget* padre, const QString& nombre, double puntos, bool negrita) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(puntos);
  letra.setBold(negrita);
  l->setFont(letra);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TablaEstereo::TablaEstereo(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmResultadosEstereo"));
  setAutoFillBackground(true);
  m_titulo = Etiqueta(this, QStringLiteral("LblResultados"), 14, true);
  for (int k = 0; k < 3; ++k) m_cabeceras[k] = Etiqueta(this, QStringLiteral("LabelR%1").arg(k), 10, true);
  for (int i = 0; i < 30; ++i) {
    m_celdas[i] = Etiqueta(this, QStringLiteral("Resul%1").arg(i), 12, false);
    // A label does not fill its own background by default, and the cells have a colour apart from
    // the panel's.
    m_celdas[i]->setAutoFillBackground(true);
  }
  m_minimo = Etiqueta(this, QStringLiteral("LblMinimo"), 11, true);
  Coloca();
}

void TablaEstereo::Coloca() {
  DimensionaTw(this, kAnchoTw, kAltoTw);
  ColocaTw(m_titulo, {0, 240, kAnchoTw, 480});
  // Three columns of 1000 after a margin of 120 end at 3120, which leaves the same margin on the
  // right of 3240.
  for (int k = 0; k < 3; ++k) ColocaTw(m_cabeceras[k], {kMargenTw + k * kCeldaTw, 1140, kCeldaTw, 420});
  // Each cell is inset by 30 at the sides and 15 above and below, so the panel shows between
  // cells. The angle of level 1 is cell 3, at left 150 and top 2055, 940 by 390.
  for (int nivel = 0; nivel < 10; ++nivel)
    for (int k = 0; k < 3; ++k)
      ColocaTw(m_celdas[3 * nivel + k],
               {kMargenTw + k * kCeldaTw + 30, 1620 + kAltoCeldaTw * nivel + 15, kCeldaTw - 60, kAltoCeldaTw - 30});
  // The line starts at 5850 and ends at 6210, just inside the height of 6240.
  ColocaTw(m_minimo, {0, 1620 + 10 * kAltoCeldaTw + 30, kAnchoTw, 360});
}

void TablaEstereo::Colorea(const QColor& panel, const QColor& celdas, const QColor& texto) {
  PintaFondo(this, panel);
  for (QLabel* l : {m_titulo, m_minimo}) PintaTexto(l, texto);
  for (QLabel* l : m_cabeceras) PintaTexto(l, texto);
  for (QLabel* c : m_celdas) PintaColores(c, texto, celdas);
}

}  // namespace zev

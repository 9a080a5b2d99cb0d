/*
 * Lays out the results panel as a grid of labels created once, in the constructor, and later only
 * given texts and colours. The result labels come from the base class through Resul, while the
 * frame titles and the row and column heads are made here as children of the panel. FijaTextos and
 * Colorea rely on the same index arithmetic as the constructor, so the three must change together.
 */
#include "PanelResultadosVergencias.h"

#include "PaletaTema.h"
#include "TextosEjercicio.h"

#include "Disposicion.h"

#include <QLabel>

namespace zev::vergencias {
namespace {

DescripcionPanelResultados Disenado() {
  DescripcionPanelResultados d;
  // No rows are described to the base class: the constructor places the labels itself.
  d.filas = {};
  d.anchoTwips = 5760;
  d.altoTwips = 5160;
  return d;
}

constexpr double kFila = 420;
constexpr double kEtiqueta = 1800;
constexpr double kColumna = 1800;

}  // namespace

PanelResultadosVergencias::PanelResultadosVergencias(QWidget* padre) : PanelResultadosEjercicio(Disenado(), padre) {
  ColocaTw(LabelR(5), {120, 120, 5520, 400});
  const auto etiqueta = [this](const QString& nombre, const RectTw& r) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    ColocaTw(l, r);
    l->show();
    return l;
  };
  for (int o = 0; o < 2; ++o) {
    // The second block starts at 720 + 2220 = 2940; its last row ends at 2940 + 4 * 420 + 380 =
    // 5000, inside the height of 5160.
    const double arriba = 720 + o * 2220.0;
    m_frmResul[o] = etiqueta(QStringLiteral("FrmResul%1").arg(o), {120, arriba, 5520, kFila});
    for (int b = 0; b < 2; ++b)
      m_label8[6 + 6 * o + b] =
          etiqueta(QStringLiteral("Label8%1").arg(6 + 6 * o + b), {240 + kEtiqueta + kColumna * b, arriba + kFila, kColumna - 60, kFila});
    for (int m = 0; m < 3; ++m) {
      const double y = arriba + kFila * (m + 2);
      m_label8[3 + 6 * o + m] = etiqueta(QStringLiteral("Label8%1").arg(3 + 6 * o + m), {240, y, kEtiqueta - 60, kFila});
      for (int b = 0; b < 2; ++b) {
        // Condition 2 * o + b takes three labels in a row: vertical, first base, recovery is 3 * 2
        // + 2 = 8.
        QLabel* r = Resul(3 * (2 * o + b) + m);
        ColocaTw(r, {240 + kEtiqueta + kColumna * b, y, kColumna - 60, kFila - 40});
        r->show();
      }
    }
  }
}

void PanelResultadosVergencias::FijaTextos(const TextosEjercicio& t) {
  LabelR(5)->setText(t.Idioma(94) + QStringLiteral(" (") + t.Idioma(296) + u')');
  m_frmResul[0]->setText(t.Idioma(507));
  m_frmResul[1]->setText(t.Idioma(508));
  m_label8[6]->setText(t.Idioma(503));
  m_label8[7]->setText(t.Idioma(504));
  m_label8[12]->setText(t.Idioma(268) + u' ' + t.Idioma(482));
  m_label8[13]->setText(t.Idioma(267) + u' ' + t.Idioma(482));
  for (int o = 0; o < 2; ++o)
    for (int m = 0; m < 3; ++m) m_label8[3 + 6 * o + m]->setText(t.Idioma(497 + m));
}

void PanelResultadosVergencias::Colorea(const QColor& fondo, const QColor& texto) {
  PanelResultadosEjercicio::Colorea(fondo, texto);
  for (QLabel* l : m_frmResul) PintaTexto(l, texto);
  // Entries 0, 1, 2 and 8 are never created and stay null, hence the test.
  for (QLabel* l : m_label8)
    if (l) PintaTexto(l, texto);
}

}  // namespace zev::vergencias

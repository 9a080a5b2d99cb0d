/*
 * Creates a fixed set of hidden labels, then places and shows those that the description's rows
 * refer to by index. Captions are in m_labelR, with index 5 kept for the title, and results are in
 * m_resul. FijaTextos, Colorea and Borra work on the labels by index or list, whether shown or
 * not, so they do not depend on the layout.
 */
#include "PanelResultadosEjercicio.h"

#include "PaletaTema.h"
#include "TextosEjercicio.h"

#include "Disposicion.h"

#include <QLabel>

#include <algorithm>

namespace zev {

PanelResultadosEjercicio::PanelResultadosEjercicio(const DescripcionPanelResultados& panel, QWidget* padre)
    : PanelPulsable(QStringLiteral("FrmResultados"), padre) {
  const auto etiqueta = [this](const QString& nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->hide();
    return l;
  };
  // Five captions and the title, then any further captions.
  m_labelR.resize(static_cast<size_t>(std::max(5, panel.captions) + 1));
  // Captions and results are created in turn, LabelR0, Resul0, LabelR1 and so on, until the longer
  // list ends; etiquetas() returns them in this same order.
  for (size_t k = 0; k < m_resul.size() || k < m_labelR.size(); ++k) {
    if (k < m_labelR.size()) m_labelR[k] = etiqueta(QStringLiteral("LabelR%1").arg(k));
    if (k < m_resul.size()) m_resul[k] = etiqueta(QStringLiteral("Resul%1").arg(k));
  }
  // The title, then the described rows: caption, value, percentage.
  ColocaTw(m_labelR[5], {120, 120, 4335, 400});
  m_labelR[5]->show();
  const std::vector<FilaResultados>& filas = panel.filas;
  const bool disenado = panel.anchoTwips > 0 && panel.altoTwips > 0;
  // The rows start under the title and end 120 twips above the bottom edge.
  const double primera = panel.arribaFilasTwips;
  // A designed height is shared among the rows: 3000 high with rows from 600 and 6 of them gives
  // (3000 - 600 - 120) / 6 = 380. Otherwise the pitch is 600, and the labels are at most 450 high.
  const double paso =
      disenado && !filas.empty() ? (panel.altoTwips - primera - 120) / static_cast<double>(filas.size()) : 600;
  const double altoFila = std::min(450.0, paso);
  for (size_t f = 0; f < filas.size(); ++f) {
    const double arriba = primera + paso * f;
    const FilaResultados& fila = filas[f];
    // Index 5 is refused because a row using it would move the title. An index out of range leaves
    // the row without a caption.
    if (fila.caption >= 0 && fila.caption != 5 && fila.caption < static_cast<int>(m_labelR.size())) {
      ColocaTw(m_labelR[fila.caption], {120, arriba, panel.anchoCaptionTwips, altoFila});
      m_labelR[fila.caption]->show();
    }
    // A row with columns uses them in place of its value and percentage, which the continue below
    // skips.
    if (!fila.columnas.empty()) {
      double izquierda = 120 + panel.anchoCaptionTwips + 60;
      for (size_t j = 0; j < fila.columnas.size(); ++j) {
        const double ancho =
            j < panel.anchosColumnasTwips.size() ? panel.anchosColumnasTwips[j] : panel.anchoColumnaTwips;
        const int k = fila.columnas[j];
        if (k >= 0 && k < static_cast<int>(m_resul.size())) {
          ColocaTw(m_resul[k], {izquierda, arriba, ancho - 40, altoFila});
          m_resul[k]->show();
        }
        // The step is taken even when the index was out of range, so such an entry leaves an empty
        // column and the next ones keep their places.
        izquierda += ancho;
      }
      continue;
    }
    if (fila.valor >= 0 && fila.valor < static_cast<int>(m_resul.size())) {
      ColocaTw(m_resul[fila.valor], {2880, arriba, 800, altoFila});
      m_resul[fila.valor]->show();
    }
    if (fila.porcentaje >= 0 && fila.porcentaje < static_cast<int>(m_resul.size())) {
      ColocaTw(m_resul[fila.porcentaje], {3720, arriba, 780, altoFila});
      m_resul[fila.porcentaje]->show();
    }
  }
  if (disenado) DimensionaTw(this, panel.anchoTwips, panel.altoTwips);
  else DimensionaTw(this, 4575, 975.0 + 600 * filas.size());
}

std::vector<QLabel*> PanelResultadosEjercicio::etiquetas() const {
  std::vector<QLabel*> todas;
  for (size_t k = 0; k < m_resul.size() || k < m_labelR.size(); ++k) {
    if (k < m_labelR.size()) todas.push_back(m_labelR[k]);
    if (k < m_resul.size()) todas.push_back(m_resul[k]);
  }
  return todas;
}

void PanelResultadosEjercicio::FijaTextos(const TextosEjercicio& t) {
  const std::array<int, 3> lineas = {237, 158, 239};
  // Indices up to 5 always exist, as the constructor makes at least six captions. LabelR4 and any
  // caption past the title are left untouched here.
  for (int k = 0; k < 3; ++k) m_labelR[k]->setText(t.Idioma(lineas[k]));
  m_labelR[3]->setText(t.Idioma(152) + u' ' + t.Idioma(184));
  m_labelR[5]->setText(t.Idioma(94));
}

void PanelResultadosEjercicio::Colorea(const QColor& fondo, const QColor& texto) {
  FijaColor(fondo);
  for (QLabel* l : m_labelR) PintaTexto(l, texto);
  for (QLabel* r : m_resul) PintaColores(r, texto, fondo);
}

// Empties the results only; captions, positions and visibility stay, so the panel can be filled
// again without a new layout.
void PanelResultadosEjercicio::Borra() {
  for (QLabel* r : m_resul) r->clear();
}

}  // namespace zev

/*
 * Lays out a results table by hand on top of the base panel, which is given a description without
 * rows. Values sit in one array indexed by row plus ten times the column, and visibility,
 * colouring and clearing all use that numbering. Colorea and Borra run the base version first and
 * then treat this class's own widgets.
 */
#include "PanelResultadosIdentif.h"

#include "EtiquetaClic.h"
#include "TextosEjercicio.h"
#include "Disposicion.h"

#include <QCheckBox>
#include <QLabel>

namespace zev::identif {
namespace {

constexpr double kAncho = 4575;
constexpr double kFilaTw = 330;
constexpr double kArriba = 1140;

// A free function because the base needs the description before this class's members exist. The
// height comes to 1140 + 12 * 330 + 480 = 5580 twips.
DescripcionPanelResultados SinFilas() {
  DescripcionPanelResultados d;
  d.filas = {};
  d.anchoTwips = kAncho;
  d.altoTwips = kArriba + 12 * kFilaTw + 480;
  return d;
}

}  // namespace

PanelResultadosIdentif::PanelResultadosIdentif(QWidget* padre) : PanelResultadosEjercicio(SinFilas(), padre) {
  LabelR(5)->hide();
  m_titulo = new EtiquetaClic(this);
  m_titulo->setObjectName(QStringLiteral("LblResultados"));
  ColocaTw(m_titulo, {120, 120, kAncho - 240, 330});
  connect(m_titulo, &EtiquetaClic::Click, this, &PanelResultadosIdentif::tituloPulsado);
  const auto etiqueta = [this](const QString& nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    // Clicks pass through these labels to the widget beneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };
  // x[0] is the column of row names, x[1] to x[3] the three value columns.
  const std::array<double, 4> x = {120, 1500, 2520, 3540};
  for (int c = 0; c < 3; ++c) {
    m_cabezas[c] = etiqueta(QStringLiteral("Label8_%1").arg(c));
    // A head of two words may take two lines.
    m_cabezas[c]->setWordWrap(true);
    // Two rows high and ending 60 twips above the table: from 420 to 1080.
    ColocaTw(m_cabezas[c], {x[c + 1], kArriba - 2 * kFilaTw - 60, 1000, 2 * kFilaTw});
  }
  for (int f = 0; f <= 10; ++f) {
    m_filas[f] = etiqueta(QStringLiteral("LblDiv%1").arg(f));
    const double y = kArriba + f * kFilaTw + (f == 10 ? 120 : 0);
    ColocaTw(m_filas[f], {x[0], y, 1300, kFilaTw});
    m_filas[f]->setText(f == 0 ? QStringLiteral("Total") : f == 10 ? QStringLiteral("Max-min") : QString::number(f));
    // The spread row has one value and its own index 30. In the loop below, f = 10 with c = 0
    // would give k = 10, the total of the second column.
    if (f == 10) {
      m_valor[30] = etiqueta(QStringLiteral("Resul30"));
      ColocaTw(m_valor[30], {x[1], y, 1000, kFilaTw});
      continue;
    }
    for (int c = 0; c < 3; ++c) {
      const int k = f + 10 * c;
      m_valor[k] = etiqueta(QStringLiteral("Resul%1").arg(k));
      ColocaTw(m_valor[k], {x[c + 1], y, 1000, kFilaTw});
    }
  }
  m_chk = new QCheckBox(this);
  m_chk->setObjectName(QStringLiteral("ChkFallos"));
  ColocaTw(m_chk, {120, kArriba + 11 * kFilaTw + 180, kAncho - 240, kFilaTw});
  // `clicked` answers the user only; setChecked from code does not emit it.
  connect(m_chk, &QCheckBox::clicked, this, &PanelResultadosIdentif::fallosPulsado);
}

void PanelResultadosIdentif::MuestraCuadricula(int opcion) {
  // The four corners 1, 3, 7 and 9 stay in view. Hidden values keep their texts.
  for (int d : {2, 4, 5, 6, 8}) {
    m_filas[d]->setVisible(opcion == 1);
    for (int c = 0; c < 3; ++c) m_valor[d + 10 * c]->setVisible(opcion == 1);
  }
}

std::vector<QLabel*> PanelResultadosIdentif::etiquetas() const {
  // Every entry has to be non-null, as Colorea dereferences them all; the constructor fills 0 to
  // 30 without a gap.
  std::vector<QLabel*> todas(m_valor.begin(), m_valor.end());
  todas.insert(todas.end(), m_filas.begin(), m_filas.end());
  todas.insert(todas.end(), m_cabezas.begin(), m_cabezas.end());
  todas.push_back(m_titulo);
  return todas;
}

void PanelResultadosIdentif::FijaTextos(const TextosEjercicio& t) {
  m_cabezas[0]->setText(t.Idioma(153));
  m_cabezas[1]->setText(t.Idioma(237));
  m_cabezas[2]->setText(t.Idioma(158));
  m_chk->setText(t.Idioma(401));
}

void PanelResultadosIdentif::Colorea(const QColor& fondo, const QColor& texto) {
  PanelResultadosEjercicio::Colorea(fondo, texto);
  for (QLabel* l : etiquetas()) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, texto);
    l->setPalette(p);
  }
  // The check box is no QLabel and so is not in etiquetas().
  QPalette p = m_chk->palette();
  p.setColor(QPalette::WindowText, texto);
  m_chk->setPalette(p);
}

void PanelResultadosIdentif::Borra() {
  PanelResultadosEjercicio::Borra();
  // Only the values are emptied; row names, heads and title stay.
  for (QLabel* v : m_valor) v->clear();
}

}  // namespace zev::identif

/*
 * Builds a small panel of eight clickable boxes, two grid rows by four type columns, and turns
 * clicks on them into indexed signals. The constructor creates, places and connects every widget
 * once; afterwards the owner fills in the counts and marks the chosen box, in either order. The
 * panel does not change its own highlight on a click: it only emits the index, and the owner
 * answers by calling Resalta.
 */
#include "CajasProgresoIdentif.h"

#include "EtiquetaClic.h"
#include "Disposicion.h"

#include <QLabel>
#include <QRadioButton>

namespace zev::identif {
namespace {

// Twips: the grid captions' column, a type's column, a row.
constexpr double kCaptionCuadricula = 700;
constexpr double kColumna = 1000;
constexpr double kFila = 300;

}  // namespace

CajasProgresoIdentif::CajasProgresoIdentif(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmPresen"));
  setAutoFillBackground(true);
  const auto etiqueta = [this](const QString& nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  for (int t = 0; t < 4; ++t) {
    m_lblOpcion[t] = etiqueta(QStringLiteral("LblOpcion%1").arg(t));
    ColocaTw(m_lblOpcion[t], {kCaptionCuadricula + t * kColumna, 0, kColumna, kFila});
  }
  for (int g = 0; g < 2; ++g) {
    m_lblCuaPro[g] = etiqueta(QStringLiteral("LblCuaPro%1").arg(g));
    m_lblCuaPro[g]->setText(g == 0 ? QStringLiteral("2x2") : QStringLiteral("3x3"));
    ColocaTw(m_lblCuaPro[g], {0, (g + 1) * kFila, kCaptionCuadricula, kFila});
  }
  // Box i is type i % 4 of grid i / 4. Box 5 is type 1 of the 3x3 grid: left 700 + 1000 + 60 =
  // 1760, top 2 * 300 + 30 = 630, 880 wide and 240 high.
  for (int i = 0; i < 8; ++i) {
    const RectTw caja{kCaptionCuadricula + (i % 4) * kColumna + 60, (i / 4 + 1) * kFila + 30, kColumna - 120, kFila - 60};
    m_casilla[i] = new EtiquetaClic(this);
    m_casilla[i]->setObjectName(QStringLiteral("Casilla%1").arg(i));
    m_casilla[i]->setAutoFillBackground(true);
    m_casilla[i]->setFrameShape(QFrame::Box);
    ColocaTw(m_casilla[i], caja);
    connect(m_casilla[i], &EtiquetaClic::Click, this, [this, i] { emit casillaPulsada(i); });
    // The count stands inside its box; a click on it is its own.
    m_numD[i] = new EtiquetaClic(m_casilla[i]);
    m_numD[i]->setObjectName(QStringLiteral("NumD%1").arg(i));
    m_numD[i]->setAlignment(Qt::AlignCenter);
    // Coordinates are relative to the box, the label's parent: the count takes its middle half,
    // 220 to 660 of 880.
    ColocaTw(m_numD[i], {caja.ancho / 4, 0, caja.ancho / 2, caja.alto});
    connect(m_numD[i], &EtiquetaClic::Click, this, [this, i] { emit numeroPulsado(i); });
  }
  m_lblTipo = etiqueta(QStringLiteral("LblTipoProg"));
  ColocaTw(m_lblTipo, {0, 3 * kFila, kCaptionCuadricula + 4 * kColumna, kFila});
  for (int k = 0; k < 2; ++k) {
    m_optFallos[k] = new QRadioButton(this);
    m_optFallos[k]->setObjectName(QStringLiteral("OptFallos%1").arg(k));
    ColocaTw(m_optFallos[k], {kCaptionCuadricula + k * 2 * kColumna, 4 * kFila, 2 * kColumna, kFila});
    connect(m_optFallos[k], &QRadioButton::clicked, this, [this, k] { emit fallosPulsado(k); });
  }
  // setChecked does not emit clicked, so this initial choice sends no fallosPulsado.
  m_optFallos[0]->setChecked(true);
  ColocaTw(this, {0, 0, kCaptionCuadricula + 4 * kColumna, 5 * kFila});
  // An explicit hide keeps the panel out of sight when its parent is shown, until the owner shows
  // it.
  hide();
}

// The numbers are kept beside their labels so that cuenta() need not parse text; it gives 0 before
// the first call.
void CajasProgresoIdentif::FijaCuentas(const std::array<int, 8>& cuentas) {
  m_cuentas = cuentas;
  for (int i = 0; i < 8; ++i) m_numD[i]->setText(QString::number(cuentas[i]));
}

// An index outside 0..7 leaves all eight boxes in the plain colour.
void CajasProgresoIdentif::Resalta(int elegida, const QColor& fondo) {
  for (int i = 0; i < 8; ++i) {
    QPalette p = m_casilla[i]->palette();
    p.setColor(QPalette::Window, i == elegida ? QColor(255, 255, 192) : fondo);
    m_casilla[i]->setPalette(p);
  }
}

}  // namespace zev::identif

#include "ColorPeriZorIR.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QEvent>
#include <QLabel>

namespace zev {

ColorPeriZorIR::ColorPeriZorIR(QWidget* padre) : PanelPulsable(QStringLiteral("ColorPeri"), padre) {
  m_periferia = new QLabel(this);
  m_periferia->setObjectName(QStringLiteral("Periferia"));
  m_periferia->setAlignment(Qt::AlignCenter);
  // The caption is part of the panel: its press is the panel's.
  m_periferia->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int k = 0; k < 4; ++k) {
    m_cPerif[k] = new EtiquetaClic(this);
    m_cPerif[k]->setObjectName(QStringLiteral("CPerif%1").arg(k));
    m_cPerif[k]->setCursor(Qt::PointingHandCursor);
    m_cPerif[k]->installEventFilter(this);
    connect(m_cPerif[k], &EtiquetaClic::Click, this, [this, k] { emit CPerif_Click(k); });
  }
  connect(this, &PanelPulsable::MouseDown, this, [this] { emit ColorPeri_Click(); });
  Dimensiona(2475);
}

void ColorPeriZorIR::Dimensiona(double ladoTwips) {
  DimensionaTw(this, ladoTwips, ladoTwips);
  const double lejos = ladoTwips - kLadoSwatchTw - kMargenTw;
  const std::array<std::pair<double, double>, 4> lugares = {
      {{kMargenTw, kMargenTw}, {lejos, kMargenTw}, {lejos, lejos}, {kMargenTw, lejos}}};
  for (int k = 0; k < 4; ++k)
    ColocaTw(m_cPerif[k], {lugares[k].first, lugares[k].second, kLadoSwatchTw, kLadoSwatchTw});
  CentraTexto();
}

void ColorPeriZorIR::FijaTexto(const QString& texto) {
  m_periferia->setText(texto);
  CentraTexto();
}

void ColorPeriZorIR::FijaFuente(const QFont& fuente) {
  m_periferia->setFont(fuente);
  CentraTexto();
}

void ColorPeriZorIR::CentraTexto() {
  m_periferia->adjustSize();
  m_periferia->move((width() - m_periferia->width()) / 2, (height() - m_periferia->height()) / 2);
}

// The caption in the inverse of the background, so it reads on any colour.
void ColorPeriZorIR::Pinta(const QColor& fondo, const std::array<QColor, 4>& esquinas) {
  FijaColor(fondo);
  const QColor inverso(255 - fondo.red(), 255 - fondo.green(), 255 - fondo.blue());
  m_periferia->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(inverso.name()));
  for (int k = 0; k < 4; ++k)
    m_cPerif[k]->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;").arg(esquinas[k].name(), inverso.name()));
}

// A press on a swatch belongs to it alone, not to the panel behind it.
bool ColorPeriZorIR::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) return true;
  return PanelPulsable::eventFilter(objeto, evento);
}

}  // namespace zev

#include "ColorPeriZorIR.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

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

// A side smaller than the design's makes the swatches smaller too, so that
// a third of the side stays free between them for the caption.
void ColorPeriZorIR::Dimensiona(double ladoTwips) {
  DimensionaTw(this, ladoTwips, ladoTwips);
  const double swatch = std::min(kLadoSwatchTw, (ladoTwips - 2 * kMargenTw) / 3);
  const double lejos = ladoTwips - swatch - kMargenTw;
  const std::array<std::pair<double, double>, 4> lugares = {
      {{kMargenTw, kMargenTw}, {lejos, kMargenTw}, {lejos, lejos}, {kMargenTw, lejos}}};
  for (int k = 0; k < 4; ++k) ColocaTw(m_cPerif[k], {lugares[k].first, lugares[k].second, swatch, swatch});
  CentraTexto();
}

void ColorPeriZorIR::FijaTexto(const QString& texto) {
  m_periferia->setText(texto);
  CentraTexto();
}

void ColorPeriZorIR::FijaFuente(const QFont& fuente) {
  m_fuente = fuente;
  CentraTexto();
}

// The caption takes the panel's font, made smaller where a language's text
// would take more than three quarters of the panel's width, or not stand
// clear of the swatches above and below it.
// The fit is measured again only when the caption, its font or its room
// changed since the last one; a panel hidden meanwhile fits its caption as
// it is shown.
void ColorPeriZorIR::CentraTexto() {
  m_centraAlMostrar = testAttribute(Qt::WA_WState_Hidden) && testAttribute(Qt::WA_WState_ExplicitShowHide);
  if (m_centraAlMostrar) return;
  const QFont desde = m_fuente.value_or(m_periferia->font());
  const int ancho = width() * 3 / 4;
  const int alto = m_cPerif[3]->y() - m_cPerif[0]->geometry().bottom() - 1;
  const QString texto = m_periferia->text();
  if (!m_ajuste || m_ajuste->texto != texto || m_ajuste->ancho != ancho || m_ajuste->alto != alto ||
      m_ajuste->desde != desde || m_ajuste->desde.pointSizeF() != desde.pointSizeF()) {
    QFont letra = desde;
    const auto cabe = [&] {
      const QRect tinta = QFontMetrics(letra).tightBoundingRect(texto);
      return tinta.width() <= ancho && tinta.height() <= alto;
    };
    while (letra.pointSizeF() > 6 && !cabe()) letra.setPointSizeF(letra.pointSizeF() - 0.5);
    m_ajuste = Ajuste{texto, desde, ancho, alto, letra};
  }
  const QFont letra = m_ajuste->letra;
  m_periferia->setFont(letra);
  m_periferia->adjustSize();
  m_periferia->move((width() - m_periferia->width()) / 2, (height() - m_periferia->height()) / 2);
}

// The caption in the inverse of the background, so it reads on any colour.
void ColorPeriZorIR::Pinta(const QColor& fondo, const std::array<QColor, 4>& esquinas) {
  FijaColor(fondo);
  const QColor inverso(255 - fondo.red(), 255 - fondo.green(), 255 - fondo.blue());
  // A sheet is set only when it changes: each setting polishes the control
  // again.
  const auto fija = [](QWidget* w, const QString& hoja) {
    if (w->styleSheet() != hoja) w->setStyleSheet(hoja);
  };
  fija(m_periferia, QStringLiteral("color:%1;background:transparent;").arg(inverso.name()));
  for (int k = 0; k < 4; ++k)
    fija(m_cPerif[k], QStringLiteral("background:%1;border:1px solid %2;").arg(esquinas[k].name(), inverso.name()));
}

void ColorPeriZorIR::showEvent(QShowEvent* evento) {
  PanelPulsable::showEvent(evento);
  if (m_centraAlMostrar) CentraTexto();
}

// A press on a swatch belongs to it alone, not to the panel behind it.
bool ColorPeriZorIR::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) return true;
  return PanelPulsable::eventFilter(objeto, evento);
}

}  // namespace zev

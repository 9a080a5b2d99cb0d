/*
 * Picks four drawing colours from one row of the colour table and shows them in a panel of five
 * bands: the mode name on top, then four colour rows. Changes made through tabla(), FijaModo or
 * FijaCambio take effect only at the next AplicaColores. Clicks on the name advance the mode here,
 * while clicks on the colour rows are only passed on as signals.
 */
#include "ModosColor.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QEvent>
#include <QLabel>

namespace zev {
namespace {

QColor ColorDe(const std::array<int, 12>& fila, int desde) {
  // Each component is clamped because QColor is invalid outside 0 to 255.
  return QColor(qBound(0, fila[desde], 255), qBound(0, fila[desde + 1], 255), qBound(0, fila[desde + 2], 255));
}

void Pinta(QWidget* w, const QColor& fondo, const QColor& texto = Qt::black) {
  w->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(fondo.name(), texto.name()));
}

}  // namespace

ModosColor::ModosColor(QWidget* form) : QObject(form) {
  m_frmColor = new PanelPulsable(QStringLiteral("FrmColor"), form);
  DimensionaTw(m_frmColor, 3330, 3050);
  const double banda = 3050.0 / 5;
  for (int j = 0; j < 6; ++j) {
    m_shC[j] = new QWidget(m_frmColor);
    m_shC[j]->setObjectName(QStringLiteral("ShC%1").arg(j));
    // Presses pass through the stripes to the panel, which works out the band itself.
    m_shC[j]->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (j >= 1 && j <= 4) ColocaTw(m_shC[j], {6, banda * j, 3300, banda - 30});
  }
  ColocaTw(m_shC[5], {6, 6, 3300, banda - 30});
  m_lblColor = new EtiquetaClic(m_frmColor);
  m_lblColor->setObjectName(QStringLiteral("LblColor"));
  m_lblColor->setAlignment(Qt::AlignCenter);
  ColocaTw(m_lblColor, {120, 120, 3090, banda - 240});
  connect(m_lblColor, &EtiquetaClic::Click, this, &ModosColor::LblColor_Click);
  m_lblColor->installEventFilter(this);
  for (int j = 1; j <= 4; ++j) {
    auto* colFig = new EtiquetaClic(m_frmColor);
    m_colFig[j] = colFig;
    m_colFig[j]->setObjectName(QStringLiteral("ColFig%1").arg(j));
    ColocaTw(m_colFig[j], {240, banda * j + 120, 600, banda - 300});
    auto* lblCol = new EtiquetaClic(m_frmColor);
    m_lblCol[j] = lblCol;
    m_lblCol[j]->setObjectName(QStringLiteral("LblCol%1").arg(j));
    ColocaTw(m_lblCol[j], {960, banda * j + 120, 2250, banda - 300});
    colFig->installEventFilter(this);
    lblCol->installEventFilter(this);
    connect(colFig, &EtiquetaClic::Click, this, [this, j] { emit ColFig_Click(j); });
    connect(lblCol, &EtiquetaClic::Click, this, [this, j] { emit LblCol_Click(j); });
  }
  connect(m_frmColor, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmColor_MouseDown(y); });
}

// Captions 2 and 3 and the mode name are only stored, as they depend on the swap flag and the
// mode; AplicaColores shows them.
void ModosColor::FijaTextos(const std::array<QString, 3>& nombresModo, const QString& textoA, const QString& textoB,
                            const QString& fondo, const QString& marco) {
  m_nombresModo = nombresModo;
  m_textoA = textoA;
  m_textoB = textoB;
  m_lblCol[1]->setText(fondo);
  m_lblCol[4]->setText(marco);
}

void ModosColor::AplicaColores() {
  const int modo = qBound(0, m_modo, 2);
  const auto& fila = m_tabla[modo];
  m_lblColor->setText(m_nombresModo[modo]);
  m_colores.fondo = ColorDe(fila, 0);
  m_colores.marco = ColorDe(fila, 9);
  // A table row holds four colours of three numbers: background at 0, A at 3, B at 6, frame at 9.
  // With m_cambio set, A is the text and B the highlight; otherwise they trade places, and the
  // captions below with them.
  m_colores.texto = ColorDe(fila, m_cambio ? 3 : 6);
  m_colores.resalte = ColorDe(fila, m_cambio ? 6 : 3);
  m_lblCol[2]->setText(m_cambio ? m_textoA : m_textoB);
  m_lblCol[3]->setText(m_cambio ? m_textoB : m_textoA);
  Pinta(m_colFig[1], m_colores.fondo);
  Pinta(m_colFig[2], m_colores.texto);
  Pinta(m_colFig[3], m_colores.resalte);
  Pinta(m_colFig[4], m_colores.marco);
}

void ModosColor::AplicaTema(const QColor& titulo, const QColor& raya1, const QColor& raya2, const QColor& texto) {
  m_frmColor->FijaColor(raya2);
  Pinta(m_shC[5], titulo);
  m_lblColor->setStyleSheet(QStringLiteral("color:rgb(233,237,244);background:transparent;"));
  for (int j = 1; j <= 4; ++j) {
    Pinta(m_shC[j], j % 2 == 1 ? raya1 : raya2);
    m_lblCol[j]->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(texto.name()));
  }
}

bool ModosColor::eventFilter(QObject* objeto, QEvent* evento) {
  // Swallowing the press stops Qt from handing it on to the parent panel; other events, releases
  // included, still reach the label.
  if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) return true;
  return QObject::eventFilter(objeto, evento);
}

void ModosColor::LblColor_Click() {
  m_modo = (m_modo + 1) % 3;
  // Colours are updated before the signal, so its receivers already read the new ones from
  // colores().
  AplicaColores();
  emit ModoCambiado();
}

void ModosColor::FrmColor_MouseDown(double yTwips) {
  // With a height of 3050 each band is 610, so y = 1300 gives 6500 / 3050, band 2. Band 0 acts
  // like a click on the name, and a result of 5 at the very bottom edge is ignored.
  const int banda = static_cast<int>(5 * yTwips / GeometriaTw(m_frmColor).alto);
  if (banda == 0) LblColor_Click();
  else if (banda <= 4) emit BandaPulsada(banda);
}

}  // namespace zev

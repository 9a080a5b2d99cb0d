#include "LetrasAnticipadas.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace zev {
namespace {

// The printable ASCII letters and the Spanish ones the texts use.
QString Muestra() {
  QString s;
  for (char16_t c = 0x21; c < 0x7f; ++c) s += QChar(c);
  return s + QStringLiteral("áéíóúüñÁÉÍÓÚÜÑ¿¡ºª");
}

// Whether the control shows when its window does: neither it nor a widget
// between it and the window was hidden on purpose.
bool SeMuestraCon(const QWidget* w, const QWidget& ventana) {
  for (; w && w != &ventana; w = w->parentWidget())
    if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden)) return false;
  return true;
}

}  // namespace

int PreparaLetras(const std::vector<QFont>& letras, QDeadlineTimer hasta) {
  static const QString muestra = Muestra();
  if (letras.empty() || hasta.hasExpired()) return 0;
  // Wide enough that no glyph falls outside the picture; the format of a
  // window's backing store, so the glyphs are cached in the form a paint
  // of the window uses.
  QImage lienzo(2400, 64, QImage::Format_RGB32);
  QPainter pintor(&lienzo);
  int hechas = 0;
  for (const QFont& letra : letras) {
    if (hasta.hasExpired()) break;
    pintor.setFont(letra);
    pintor.drawText(4, 48, muestra);
    ++hechas;
  }
  return hechas;
}

std::vector<QFont> LetrasDeVentana(const QWidget& ventana, double puntosArial) {
  // With a letter size for the whole window the window takes Arial at that
  // size, and every control that sets no font of its own takes it from
  // the window: the font they carry now is never drawn.
  const bool letraDeVentana = puntosArial > 0;
  std::vector<QFont> letras;
  const auto anade = [&letras](const QFont& letra) {
    if (std::find(letras.begin(), letras.end(), letra) == letras.end()) letras.push_back(letra);
  };
  if (!letraDeVentana) anade(ventana.font());
  std::vector<const QWidget*> ocultos;
  for (const QWidget* w : ventana.findChildren<QWidget*>())
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QCheckBox*>(w))
      if (!letraDeVentana || w->font().resolveMask() != 0) {
        if (SeMuestraCon(w, ventana)) anade(w->font());
        else ocultos.push_back(w);
      }
  if (puntosArial > 0) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(puntosArial);
    for (bool negrita : {true, false}) {
      arial.setBold(negrita);
      anade(arial);
    }
  }
  for (const QWidget* w : ocultos) anade(w->font());
  return letras;
}

QFont LetraVentanaConPuntos(const QFont& actual, double puntosArial) {
  if (puntosArial <= 0) return actual;
  QFont base(QStringLiteral("Arial"));
  base.setPointSizeF(puntosArial);
  base.setBold(true);
  return base;
}

QFont LetraFilaLetra(const QString& familia, bool negrita, bool italica) {
  QFont letra(familia);
  letra.setPointSizeF(16);
  letra.setBold(negrita);
  letra.setItalic(italica);
  return letra;
}

}  // namespace zev

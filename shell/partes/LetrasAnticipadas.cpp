#include "LetrasAnticipadas.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace zev {
namespace {

// The printable ASCII letters and the Spanish ones the texts use.
QString Muestra() {
  QString s;
  for (char16_t c = 0x21; c < 0x7f; ++c) s += QChar(c);
  return s + QStringLiteral("áéíóúüñÁÉÍÓÚÜÑ¿¡ºª");
}

}  // namespace

void PreparaLetras(const std::vector<QFont>& letras) {
  static const QString muestra = Muestra();
  // Wide enough that no glyph falls outside the picture; the format of a
  // window's backing store, so the glyphs are cached in the form a paint
  // of the window uses.
  QImage lienzo(2400, 64, QImage::Format_RGB32);
  QPainter pintor(&lienzo);
  for (const QFont& letra : letras) {
    pintor.setFont(letra);
    pintor.drawText(4, 48, muestra);
  }
}

}  // namespace zev

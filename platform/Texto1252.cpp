/*
 * Converts between Windows-1252 bytes and QString one unit at a time, so both sides have the same
 * length. Decoding indexes kTabla80 and encoding searches it; codes outside 0x80..0x9F pass
 * through by number.
 */
#include "Texto1252.h"

#include <array>

namespace zev {
namespace {

// Unicode characters of the bytes 0x80..0x9F; the rest of the code page is
// the same as Latin-1.
constexpr std::array<char16_t, 32> kTabla80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar CaracterWindows1252(int codigo) {
  // Keeps the table index in range for any int: -128 becomes 0x80 and gives 0x20AC.
  codigo &= 0xFF;
  if (codigo >= 0x80 && codigo < 0xA0) return QChar(kTabla80[codigo - 0x80]);
  return QChar(static_cast<char16_t>(codigo));
}

int CodigoWindows1252(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  // 0x20AC is found at index 0 and gives 0x80, while U+0080 is not in the table and gives -1.
  for (int i = 0; i < 32; ++i)
    if (kTabla80[i] == u) return 0x80 + i;
  return -1;
}

QString DecodificaWindows1252(const QByteArray& bytes) {
  QString texto;
  texto.resize(bytes.size());
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    destino[i] = CaracterWindows1252(static_cast<unsigned char>(bytes[i]));
  return texto;
}

QByteArray CodificaWindows1252(const QString& texto) {
  QByteArray bytes;
  bytes.resize(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const int codigo = CodigoWindows1252(texto[i]);
    bytes[i] = static_cast<char>(codigo < 0 ? '?' : codigo);
  }
  return bytes;
}

bool EsTextoWindows1252(const QString& texto) {
  for (QChar c : texto)
    if (CodigoWindows1252(c) < 0) return false;
  return true;
}

}  // namespace zev

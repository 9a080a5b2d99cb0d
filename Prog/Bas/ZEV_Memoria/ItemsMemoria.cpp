/*
 * Turns a content number and a one-based item number into what the screen needs: a character, a
 * picture file name or a border width. Glyph items go from a code in CodigoGlifo through
 * Windows-1252 to a Unicode character, while picture items get a name built from a prefix and the
 * number. Nothing here holds state.
 */
#include "ItemsMemoria.h"

#include "Glifos.h"
#include "Texto1252.h"

#include <array>

namespace zev::memoria {
namespace {

constexpr std::array<int, 8> kTotales = {9, 25, 24, 12, 10, 24, 26, 28};
constexpr std::array<int, 24> kSimbolos = {88, 89, 90, 91, 77, 78, 79, 81, 82, 83, 84, 54,
                                           56, 33, 74, 73, 66, 40, 34, 85, 175, 37, 123, 93};
// Twenty-five letters, with no W; the length must match the 25 in kTotales.
const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ");

}  // namespace

int TotalItems(int contenido) { return contenido >= 0 && contenido < 8 ? kTotales[contenido] : 0; }

int CodigoGlifo(int contenido, int k) {
  if (contenido == 2 && k >= 1 && k <= 24) return kSimbolos[k - 1];
  // The twelve signs have consecutive codes, 94 for k = 1 up to 105 for k = 12.
  if (contenido == 3 && k >= 1 && k <= 12) return 93 + k;
  return 0;
}

QString CaracterItem(int contenido, int k) {
  // This check keeps the letter lookup in range and the glyph code from being 0.
  if (k < 1 || k > TotalItems(contenido)) return {};
  if (contenido == 0) return QString::number(k);
  if (contenido == 1) return kLetras.mid(k - 1, 1);
  if (EsGlifo(contenido))
    return QString(GlifoUnicode(QStringLiteral("Wingdings"), CaracterWindows1252(CodigoGlifo(contenido, k))));
  return {};
}

// The item number is not checked here; contents 0 to 3 give an empty name.
QString ImagenItem(int contenido, int k, bool segundoJuego) {
  const char* raiz = nullptr;
  switch (contenido) {
    case 4: raiz = "CM0_"; break;
    case 5: raiz = segundoJuego ? "FM0_" : "AM0_"; break;
    case 6: raiz = "MM0_"; break;
    case 7: raiz = "BM0_"; break;
    default: return {};
  }
  return QLatin1String(raiz) + QString::number(k) + QStringLiteral(".png");
}

int AnchoBordeCelda(int contenido, bool segundoJuego, int f) {
  switch (contenido) {
    case 4: return 2;
    case 5: return segundoJuego ? 12 : 2;
    case 7: return 22;
    default: return f;
  }
}

int AnchoBordeMuestra(int contenido, int f) {
  if (!EsDibujo(contenido)) return 0;
  return contenido == 4 || contenido == 5 ? 2 : f;
}

}  // namespace zev::memoria

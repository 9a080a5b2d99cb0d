/*
 * Reads and writes the vergence preferences and supplies their built-in values. Reading and
 * writing share kOrdenLinea2, so a change to that order alters both sides and the meaning of files
 * already saved.
 */
#include "PrefeVergencias.h"

#include "PruebasAnaglifo.h"

#include "Decimales.h"
#include "Registro.h"

namespace zev::vergencias {
namespace {

// Line 2 holds the slots in this order.
constexpr std::array<int, 10> kOrdenLinea2 = {0, 1, 5, 3, 4, 2, 6, 7, 8, 9};

}  // namespace

const LimitesVergencias& LimitesDefecto() {
  static const LimitesVergencias kLimites{
      {{600, 25}, {100, 2}, {25, 1}, {25, 0.5}, {90, 10}, {1, 0.02}, {2, 0.1}}};
  return kLimites;
}

FicheroVergencias DefectoVergencias() {
  FicheroVergencias f;
  f.id = QStringLiteral("0");
  constexpr std::array<double, kFilasDatos> kDatos = {300, 16, 5, 2.5, 40, 0.1, 1};
  // The first seven slots hold text, as typed in the data boxes; the later ones hold numbers,
  // except slot 27, a boolean.
  for (int i = 0; i < kFilasDatos; ++i) f.p[i] = Valor::Texto(TextoLocal(kDatos[i]));
  constexpr std::array<int, 12> kEnteros = {125, 230, 140, 30, 30, 30, 140, 26, 26, 0, 80, 80};
  for (int i = 0; i < 12; ++i) f.p[7 + i] = Valor::Numero(kEnteros[i]);
  constexpr std::array<int, 7> kModos = {0, 4, 1, 1, 0, 1, 0};
  for (int i = 0; i < 7; ++i) f.p[19 + i] = Valor::Numero(kModos[i]);
  f.p[26] = Valor::Numero(117);
  f.p[27] = Valor::Booleano(false);
  return f;
}

// Nothing partial is returned: a failure at any stage gives nullopt.
std::optional<FicheroVergencias> LeeFicheroVergencias(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  FicheroVergencias f;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  f.id = id->texto();
  if (!LeeValoresEnOrden(l, kOrdenLinea2, f.p)) return std::nullopt;
  // Colours and switches become whole numbers: a text there must hold one.
  for (int slot = 10; slot < 26; ++slot)
    if (!EnteroDeValor(f.p[slot])) return std::nullopt;
  // A file that ends here is valid and leaves limites empty. Once more data follows, the whole set
  // of limits must be readable.
  if (l.AlFinal()) return f;
  LimitesVergencias limites{};
  if (!LeeLimites(l, limites)) return std::nullopt;
  f.limites = limites;
  return f;
}

// Limits are always written, so a file read without them gains the default ones when saved.
QByteArray BytesFicheroVergencias(const FicheroVergencias& f) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  EscribeValoresEnOrden(e, kOrdenLinea2, f.p);
  EscribeLimites(e, f.limites ? *f.limites : LimitesDefecto());
  return e.Bytes();
}

}  // namespace zev::vergencias

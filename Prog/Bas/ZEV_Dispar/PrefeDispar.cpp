#include "PrefeDispar.h"

#include "Decimales.h"
#include "Registro.h"

namespace zev::dispar {
namespace {

// Line 2 holds the slots in this order.
constexpr std::array<int, 10> kOrdenLinea2 = {0, 2, 3, 1, 4, 5, 6, 7, 8, 9};

// Booleans count as numbers here, so a switch may be stored in either form.
bool EsNumero(const Valor& v) { return v.numero().has_value() || v.booleano().has_value(); }

}  // namespace

// Each pair is maximum first, then minimum.
const LimitesDispar& LimitesDefecto() {
  static const LimitesDispar kLimites{
      {{600, 40}, {20, 1}, {150, 10}, {30, 1}, {60, 1}, {90, 10}, {100, 10}, {200, 10}}};
  return kLimites;
}

// Leaves the limits unset; BytesFicheroDispar then writes the default ones.
FicheroDispar DefectoDispar() {
  FicheroDispar f;
  constexpr std::array<double, 8> kDatos = {250, 36, 50, 5, 2.5, 50, 40, 106};
  for (int i = 0; i < 8; ++i) f.p[i] = Valor::Texto(TextoLocal(kDatos[i]));
  f.p[8] = Valor::Numero(100);
  f.p[9] = Valor::Numero(70);
  constexpr std::array<int, 9> kColores = {86, 86, 86, 180, 82, 82, 70, 140, 140};
  for (int i = 0; i < 9; ++i) f.p[10 + i] = Valor::Texto(QString::number(kColores[i]));
  constexpr std::array<int, 8> kModos = {0, 3, 1, 2, 0, 1, 0, 102};
  for (int i = 0; i < 8; ++i) f.p[19 + i] = Valor::Numero(kModos[i]);
  f.p[27] = Valor::Booleano(false);
  f.fondoTexto = {Valor::Numero(14), Valor::Numero(28), Valor::Numero(160)};
  return f;
}

// Reads strictly in file order, and gives up at the first bad value without returning a
// half-filled result.
std::optional<FicheroDispar> LeeFicheroDispar(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  FicheroDispar f;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  f.id = id->texto();
  if (!LeeValoresEnOrden(l, kOrdenLinea2, f.p)) return std::nullopt;
  // Colours and switches become whole numbers: a text there must hold one.
  for (int slot = 10; slot < 19; ++slot)
    if (!LeeNumero(f.p[slot].texto().trimmed(), u'.') && !EsNumero(f.p[slot])) return std::nullopt;
  for (int slot = 19; slot < 25; ++slot)
    if (!EsNumero(f.p[slot])) return std::nullopt;
  for (Valor& v : f.fondoTexto) {
    const auto leido = l.Lee();
    if (!leido || !EsNumero(*leido)) return std::nullopt;
    v = *leido;
  }
  // A file may end here, with limites left empty; once any limit follows, all of them must be
  // readable.
  if (l.AlFinal()) return f;
  LimitesDispar limites{};
  if (!LeeLimites(l, limites)) return std::nullopt;
  f.limites = limites;
  return f;
}

QByteArray BytesFicheroDispar(const FicheroDispar& f) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  EscribeValoresEnOrden(e, kOrdenLinea2, f.p);
  for (const Valor& v : f.fondoTexto) e.Campo(v);
  e.FinLinea();
  // Limits are written even if the file read had none, so saving completes a short file.
  EscribeLimites(e, f.limites ? *f.limites : LimitesDefecto());
  return e.Bytes();
}

}  // namespace zev::dispar

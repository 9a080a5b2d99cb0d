/*
 * Filters patient IDs through one table of allowed Windows-1252 codes shared by cleaning and
 * checking, so that what LimpiaID returns passes EsIDSeguro unless it is empty.
 */
#include "CaracteresID.h"

#include "Texto1252.h"

#include <algorithm>

namespace zev {
namespace {

constexpr qsizetype kLargoMaximoEntrada = 9;

bool EsCaracterID(QChar c) {
  static const std::array<bool, 256> tabla = PreparaCaracteresID();
  const int codigo = CodigoWindows1252(c);
  // A negative code is refused before it can index the table.
  return codigo >= 0 && tabla[codigo];
}

}  // namespace

std::array<bool, 256> PreparaCaracteresID() {
  std::array<bool, 256> tabla{};
  tabla['-'] = true;
  tabla['_'] = true;
  for (int c = '0'; c <= '9'; ++c) tabla[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) tabla[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) tabla[c] = true;
  return tabla;
}

QString LimpiaID(const QString& id) {
  QString limpio;
  limpio.reserve(id.size());
  for (QChar c : id)
    if (EsCaracterID(c)) limpio += c;
  return limpio;
}

bool EsIDSeguro(const QString& id) {
  return !id.isEmpty() && std::all_of(id.begin(), id.end(), EsCaracterID);
}

ResultadoValidaID ValidaID(const QString& id, const std::vector<Paciente>& tabla) {
  ResultadoValidaID r;
  if (id.isEmpty()) return r;
  // Cleaning comes before the cut, so dropped characters do not use up the nine places: "AB
  // 12345678" gives "AB1234567".
  r.id = LimpiaID(id).left(kLargoMaximoEntrada);
  r.valido = !r.id.isEmpty();
  // The cleaned and cut ID is compared, letter case included.
  r.conocido = r.valido && std::any_of(tabla.begin(), tabla.end(),
                                       [&](const Paciente& p) { return p.id == r.id; });
  return r;
}

QString TextoSinComillas(int lengua) {
  return lengua == 0 ? QStringLiteral("Un nombre no puede llevar comillas (\")")
                     : QStringLiteral("A name cannot contain double quotes (\")");
}

}  // namespace zev

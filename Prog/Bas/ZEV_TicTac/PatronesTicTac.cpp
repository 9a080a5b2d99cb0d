/*
 * Keeps the built-in pattern table and turns a pattern table into the bytes of its file and back.
 * The reader is all or nothing: it checks both counts, then each pattern, and gives no partial
 * table.
 */
#include "PatronesTicTac.h"

#include "TableroTicTac.h"

#include "Registro.h"

namespace zev::tictac {

const Patrones& PatronesIncorporados() {
  // Built on the first call and shared by reference after that. The 8 makes the standard set the
  // entries from 1234 to 2456.
  static const Patrones p{
      {QStringLiteral("1234"), QStringLiteral("1235"), QStringLiteral("1258"), QStringLiteral("1238"),
       QStringLiteral("1259"), QStringLiteral("1237"), QStringLiteral("1358"), QStringLiteral("2456"),
       QStringLiteral("1256"), QStringLiteral("1269"), QStringLiteral("1257"), QStringLiteral("1246"),
       QStringLiteral("1279"), QStringLiteral("1267"), QStringLiteral("1568"), QStringLiteral("1268"),
       QStringLiteral("1278"), QStringLiteral("1289"), QStringLiteral("2468"), QStringLiteral("1357"),
       QStringLiteral("1379"), QStringLiteral("1249")},
      8};
  return p;
}

std::optional<Patrones> LeeDatosTicTac(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const auto n = l.LeeNumero();
  const auto m = l.LeeNumero();
  // A count with a fraction, such as 22.5, differs from its truncation 22 and is refused.
  if (!n || !m || *n != static_cast<int>(*n) || *m != static_cast<int>(*m)) return std::nullopt;
  if (*n < 1 || *n > kMaximoPatrones || *m < 1 || *m > *n) return std::nullopt;
  Patrones p;
  p.estandar = static_cast<int>(*m);
  for (int k = 0; k < static_cast<int>(*n); ++k) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    // A pattern written as a bare number ("1258") reads as its digits.
    const QString texto = v->esTexto() ? v->texto() : v->escrito().trimmed();
    if (!CeldasPatron(texto)) return std::nullopt;
    p.tabla.append(texto);
  }
  // Bytes after the last counted pattern are not looked at.
  return p;
}

QByteArray BytesDatosTicTac(const Patrones& p) {
  EscritorRegistros e;
  e.Entero(p.tabla.size()).Entero(p.estandar).FinLinea();
  for (const QString& patron : p.tabla) e.Texto(patron).FinLinea();
  return e.Bytes();
}

}  // namespace zev::tictac

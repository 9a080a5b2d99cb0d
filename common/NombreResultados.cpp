/*
 * Splits a results-file name at its first "(" and keeps the two pieces; the date, time and sort
 * key are then slices at fixed offsets of the second one.
 */
#include "NombreResultados.h"

#include <array>
#include <utility>

namespace zev {

std::optional<NombreResultados> NombreResultados::Lee(const QString& nombre) {
  const qsizetype p = nombre.indexOf(u'(');
  if (p < 0) return std::nullopt;
  return NombreResultados(nombre.left(p), nombre.mid(p));
}

NombreResultados NombreResultados::Compone(const QString& id, const QString& fecha, const QTime& hora,
                                           const QString& sufijo) {
  return {id, u'(' + fecha + u')' + hora.toString(QStringLiteral("HH")) + u'h' + hora.toString(QStringLiteral("mm")) +
                  u'm' + sufijo};
}

QString NombreResultados::TextoFecha(const QDate& fecha) { return fecha.toString(QStringLiteral("yyyy-MM-dd")); }

QString NombreResultados::Clave() const {
  // Offsets after the "(" of the year, month, day, hours and minutes.
  static constexpr std::array<std::pair<int, int>, 5> kTramos = {{{1, 4}, {6, 2}, {9, 2}, {12, 2}, {15, 2}}};
  QString clave;
  // "(2024-03-05)14h07m" gives 2024, 03, 05, 14 and 07, so the key is 202403051407.
  for (const auto& [desde, largo] : kTramos) clave += m_resto.mid(desde, largo);
  return clave;
}

NombreResultados NombreResultados::ConFecha(const QString& fecha) const {
  // Offset 11 is the old ")", which stays with the time and suffix, so fecha must come without
  // brackets.
  return {m_id, u'(' + fecha + m_resto.mid(11)};
}

}  // namespace zev

/*
 * Loads the text tables of one language for an exercise, and checks beforehand that a set of
 * tables can be read.
 */
#include "TextosEjercicio.h"

#include "TablasIdioma.h"

namespace zev {

bool TablasLegibles(const QString& carpetaPref, int lengua, const QStringList& tablas) {
  // Stops at the first table that fails; an empty list counts as readable.
  for (const QString& tabla : tablas)
    if (!LeeTablaTextos(carpetaPref + NombreTabla(tabla, lengua))) return false;
  return true;
}

std::optional<TextosEjercicio> LeeTextosEjercicio(const QString& carpetaPref, int lengua, int minimoGeneral,
                                                  int minimoIdioma) {
  auto general = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("General"), lengua));
  // A table with too few entries is refused like an unreadable one, so a returned object holds at
  // least both minimums.
  if (!general || general->size() < minimoGeneral) return std::nullopt;
  auto idioma = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("Idioma"), lengua));
  if (!idioma || idioma->size() < minimoIdioma) return std::nullopt;
  return TextosEjercicio(std::move(*general), std::move(*idioma), lengua);
}

}  // namespace zev

/*
 * Reads an exercise's language tables from files, or builds them from lines compiled into the
 * program; both ways end in the same TextosEjercicio.
 */
#include "TextosEjercicio.h"

#include "TablasIdioma.h"

namespace zev {

// Stops at the first table that cannot be read; an empty list gives true.
bool TablasLegibles(const QString& carpetaPref, int lengua, const QStringList& tablas) {
  for (const QString& tabla : tablas)
    if (!LeeTablaTextos(carpetaPref + NombreTabla(tabla, lengua))) return false;
  return true;
}

std::optional<TextosEjercicio> LeeTextosEjercicio(const QString& carpetaPref, int lengua, int minimoGeneral,
                                                  int minimoIdioma) {
  auto general = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("General"), lengua));
  // The size is looked at only after a successful read, and Idioma is not read at all when General
  // fails.
  if (!general || general->size() < minimoGeneral) return std::nullopt;
  auto idioma = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("Idioma"), lengua));
  if (!idioma || idioma->size() < minimoIdioma) return std::nullopt;
  return TextosEjercicio(std::move(*general), std::move(*idioma), lengua);
}

TextosEjercicio TextosDeLineas(std::initializer_list<std::span<const LineaIncorporada>> listas, int lineasGeneral,
                               int lineasIdioma, int lengua) {
  QStringList general(lineasGeneral), idioma(lineasIdioma);
  for (std::span<const LineaIncorporada> lineas : listas)
    for (const LineaIncorporada& l : lineas) {
      QStringList& t = l.tabla == LineaIncorporada::Tabla::General ? general : idioma;
      if (l.numero >= 1 && l.numero <= t.size())
        t[l.numero - 1] = QString::fromUtf8(lengua == 0 ? l.espanol : l.ingles);
    }
  return TextosEjercicio(general, idioma, lengua);
}

}  // namespace zev

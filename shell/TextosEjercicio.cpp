#include "TextosEjercicio.h"

#include "TablasIdioma.h"

namespace zev {

std::optional<TextosEjercicio> LeeTextosEjercicio(const QString& carpetaPref, int lengua, int minimoGeneral,
                                                  int minimoIdioma) {
  auto general = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("General"), lengua));
  if (!general || general->size() < minimoGeneral) return std::nullopt;
  auto idioma = LeeTablaTextos(carpetaPref + NombreTabla(QStringLiteral("Idioma"), lengua));
  if (!idioma || idioma->size() < minimoIdioma) return std::nullopt;
  return TextosEjercicio(std::move(*general), std::move(*idioma), lengua);
}

}  // namespace zev

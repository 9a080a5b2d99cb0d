/*
 * Supplies the default font list and writes and reads the list file. Saving checks the names and
 * refuses the whole list at the first bad one; reading checks only that enough fields are there.
 */
#include "Fuentes.h"

#include "Registro.h"
#include "Texto1252.h"

namespace zev {

// Must hold exactly kNumeroFuentes names, or GrabaFuentes would refuse the default list itself.
std::vector<QString> FuentesIniciales() {
  return {QStringLiteral("Arial"),
          QStringLiteral("Courier New"),
          QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Lucida Console"),
          QStringLiteral("Tahoma"),
          QStringLiteral("Verdana"),
          QStringLiteral("Georgia"),
          QStringLiteral("Century"),
          QStringLiteral("Lucida Sans"),
          QStringLiteral("Sylfaen"),
          QStringLiteral("Book Antiqua"),
          QStringLiteral("Times New Roman"),
          QStringLiteral("MS Sans Serif"),
          QStringLiteral("Palatino Linotype"),
          QStringLiteral("Trebuchet MS"),
          QStringLiteral("Comic Sans MS")};
}

Resultado GrabaFuentes(const QString& ruta, const std::vector<QString>& fuentes) {
  if (fuentes.size() != kNumeroFuentes)
    return Resultado::Fallo(
        QStringLiteral("La lista de fuentes tiene %1 nombres; deben ser %2").arg(fuentes.size()).arg(kNumeroFuentes));
  EscritorRegistros escritor;
  // Names gather in the writer and ruta is not touched until Guarda, so a refusal at the tenth
  // name leaves no half-written list.
  for (const QString& nombre : fuentes) {
    if (nombre.contains(u'"'))
      return Resultado::Fallo(QStringLiteral("El nombre de fuente %1 lleva comillas").arg(nombre));
    // A name in Greek or Japanese letters, for instance, has no form in Windows-1252 and is
    // refused.
    if (!EsTextoWindows1252(nombre))
      return Resultado::Fallo(QStringLiteral("El nombre de fuente %1 tiene caracteres no admitidos").arg(nombre));
    escritor.Texto(nombre).FinLinea();
  }
  return escritor.Guarda(ruta);
}

std::optional<std::vector<QString>> LeeFuentes(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  std::vector<QString> fuentes;
  fuentes.reserve(kNumeroFuentes);
  for (int i = 0; i < kNumeroFuentes; ++i) {
    auto nombre = lector->LeeTexto();
    if (!nombre) return std::nullopt;
    fuentes.push_back(*nombre);
  }
  return fuentes;
}

}  // namespace zev

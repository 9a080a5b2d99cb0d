/*
 * Reads an installation's password settings as name and value texts in pairs; unknown names are
 * skipped and a repeated name keeps its last value.
 */
#include "AjustesClaves.h"

#include "Registro.h"

namespace zev {

std::optional<AjustesClaves> LeeAjustesClaves(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  AjustesClaves a;
  while (!lector->AlFinal()) {
    auto nombre = lector->LeeTexto();
    auto valor = lector->LeeTexto();
    // A pair cut short discards the settings already read.
    if (!nombre || !valor) return std::nullopt;
    if (*nombre == u"ClaveAdmin") a.claveAdmin = *valor;
    else if (*nombre == u"ClaveAdminMenu") a.claveAdminMenu = *valor;
    else if (*nombre == u"ClaveDoctorMenu") a.claveDoctorMenu = *valor;
    else if (*nombre == u"CodigoMaestro") a.codigoMaestro = *valor;
  }
  return a;
}

}  // namespace zev

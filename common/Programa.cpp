/*
 * Writes and reads the session as one record of patient, doctor and flag, an order both functions
 * must share.
 */
#include "Programa.h"

#include "Registro.h"

namespace zev {

Resultado GrabaPrograma(const QString& ruta, const Programa& programa, FormaMarca forma) {
  EscritorRegistros e;
  e.Texto(programa.paciente).Texto(programa.doctor);
  if (forma == FormaMarca::Desnuda)
    e.Booleano(programa.enSesion);
  else
    e.BooleanoTexto(programa.enSesion);
  e.FinLinea();
  return e.Guarda(ruta);
}

std::optional<Programa> LeePrograma(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  auto paciente = lector->LeeTexto();
  auto doctor = lector->LeeTexto();
  auto marca = lector->LeeBooleano();
  // One unreadable field rejects the whole record, so a caller never gets names with a default
  // flag.
  if (!paciente || !doctor || !marca) return std::nullopt;
  return Programa{*paciente, *doctor, *marca};
}

}  // namespace zev

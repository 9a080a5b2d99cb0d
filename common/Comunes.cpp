#include "Comunes.h"

namespace zev {

float Comunes::AnchoPantalla(const SignosDecimales& s) const { return Rdecimal(linea1[0].texto(), s); }
float Comunes::AltoPantalla(const SignosDecimales& s) const { return Rdecimal(linea1[1].texto(), s); }
bool Comunes::EnPulgadas() const { return linea1[2].booleano().value_or(false); }

int16_t Comunes::Idioma() const {
  const auto n = linea1[3].numero();
  if (!n) return 0;
  return AEntero16(*n).value_or(0);
}

void Comunes::FijaIdioma(int16_t idioma) { linea1[3] = Valor::Numero(idioma); }

QString Comunes::Doctor() const { return linea1[4].texto(); }

Comunes ComunesIniciales() {
  Comunes c;
  c.linea1 = {Valor::Texto(QStringLiteral("102")), Valor::Texto(QStringLiteral("57")), Valor::Booleano(false),
              Valor::Numero(0), Valor::Texto(QString())};
  c.linea2 = {Valor::Numero(0), Valor::Numero(60), Valor::Numero(1),
              Valor::Numero(50), Valor::Numero(900), Valor::Numero(500)};
  c.linea3 = Valor::Texto(QString());
  return c;
}

std::optional<Comunes> LeeComunes(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  Comunes c;
  for (auto& v : c.linea1) {
    auto leido = lector->Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  for (auto& v : c.linea2) {
    auto leido = lector->Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  // Line 3 is no one's data; a file without it still holds the settings.
  c.linea3 = lector->Lee().value_or(Valor::Texto(QString()));
  return c;
}

Resultado GrabaComunes(const QString& ruta, const Comunes& comunes) {
  EscritorRegistros e;
  for (const auto& v : comunes.linea1) e.Campo(v);
  e.FinLinea();
  for (const auto& v : comunes.linea2) e.Campo(v);
  e.FinLinea();
  e.Campo(comunes.linea3).FinLinea();
  return e.Guarda(ruta);
}

}  // namespace zev

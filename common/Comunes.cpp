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

namespace {

// A number stored bare or as a text in either decimal notation.
double ComoTipo(const Valor& v, TipoComun tipo, const SignosDecimales& s) {
  const double x = v.numero().value_or(Rdecimal(v.texto(), s));
  switch (tipo) {
    case TipoComun::Ninguno: return 0;
    case TipoComun::Real: return static_cast<float>(x);
    case TipoComun::Entero16: return AEntero16(x).value_or(0);
    case TipoComun::Entero32: return AEntero32(x).value_or(0);
  }
  return 0;
}

}  // namespace

ValoresComunes ConvierteComunes(const Comunes& c, const CamposComunes& campos, const SignosDecimales& s) {
  ValoresComunes v;
  v.anchoPantalla = c.AnchoPantalla(s);
  v.altoPantalla = c.AltoPantalla(s);
  v.pulgadas = c.EnPulgadas();
  v.idioma = c.Idioma();
  v.sufijo = c.Doctor();
  v.ritmo = ComoTipo(c.linea2[1], campos.ritmo, s);
  v.paso = ComoTipo(c.linea2[2], campos.paso, s);
  v.duracion = ComoTipo(c.linea2[3], campos.duracion, s);
  v.frecuenciaAcierto = ComoTipo(c.linea2[4], campos.frecuencias, s);
  v.frecuenciaFallo = ComoTipo(c.linea2[5], campos.frecuencias, s);
  return v;
}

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

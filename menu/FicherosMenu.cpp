/*
 * Saves and loads the menu's preferences and colour boxes as plain records. Fields have no names,
 * only positions, so GrabaPrefeZEVV and LeePrefeZEVV must keep the same order, and GrabaTernas and
 * LeeColorZV must share kOrdenColorZV. The readers fill a fresh value and return it only when it
 * is complete; a short file or an unusable required field gives nullopt, not a partial result. The
 * writers pass on the Resultado of the save.
 */
#include "FicherosMenu.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

namespace zev {
namespace {

// The role colours of the two files, as indexes of their first box.
constexpr std::array<int, 12> kOrdenColorZV = {22, 25, 28, 4, 7, 10, 31, 34, 37, 13, 16, 19};
// Covers boxes 4 to 21 only, while the twelve triples above cover all 36 once.
constexpr std::array<int, 6> kOrdenColor0 = {4, 7, 10, 13, 16, 19};

// A number of a preference file: a bare number, or a text in either
// decimal notation; anything else is not a number.
std::optional<double> NumeroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  if (v.tipo() != TipoValor::Texto) return std::nullopt;
  return Rdecimal(v.texto(), kDecimalMenu).numero;
}

// Empty both when the field is no number and when AEntero16 gives no value for it.
std::optional<int16_t> Entero16De(const Valor& v) {
  const auto n = NumeroDe(v);
  return n ? AEntero16(*n) : std::nullopt;
}

Resultado GrabaTernas(const QString& ruta, const CajasColor& cajas, const int* primeras, int n) {
  EscritorRegistros e;
  for (int i = 0; i < n; ++i) {
    // Box numbers start at 4 and the array at 0: box 22, first in ColorZV, is index 18, so the
    // default colours open that file with 0, 0, 100.
    const int k = primeras[i] - 4;
    e.Entero(cajas[k]).Entero(cajas[k + 1]).Entero(cajas[k + 2]).FinLinea();
  }
  return e.Guarda(ruta);
}

}  // namespace

LimitesDeslizador LimitesPorDefecto() {
  return {{{10, 5000}, {10, 240}, {1, 100}, {1, 1000}, {10, 3000}, {10, 3000}}};
}

CajasColor CajasColorPorDefecto() {
  return {86, 86, 86, 180, 82, 82, 70, 140, 140, 30, 30, 30, 140, 26, 26, 0, 80, 80,
          0, 0, 100, 240, 240, 180, 180, 180, 255, 180, 10, 40, 255, 255, 102, 0, 204, 102};
}

PreferenciasVision PreferenciasDeComunes(const Comunes& comunes) {
  PreferenciasVision p;
  p.ancho = comunes.AnchoPantalla();
  p.alto = comunes.AltoPantalla();
  p.pulgadas = comunes.EnPulgadas();
  p.idioma = comunes.Idioma();
  // The fallback passed in is the field's own initial value, so a column of linea2 without a
  // number leaves the struct's default standing.
  const auto real = [&](size_t i, float defecto) {
    const auto n = comunes.linea2[i].numero();
    return n ? static_cast<float>(*n) : defecto;
  };
  const auto entero = [&](size_t i, int16_t defecto) {
    const auto n = comunes.linea2[i].numero();
    return n ? AEntero16(*n).value_or(defecto) : defecto;
  };
  p.reservado = real(0, p.reservado);
  p.ritmo = entero(1, p.ritmo);
  p.paso = entero(2, p.paso);
  p.duracion = real(3, p.duracion);
  p.agudo = entero(4, p.agudo);
  p.grave = entero(5, p.grave);
  return p;
}

Resultado GrabaPrefeZEVV(const QString& ruta, const PreferenciasVision& p, const QString& fecha) {
  EscritorRegistros e;
  e.Texto(TextoLocal(p.ancho)).Texto(TextoLocal(p.alto)).Booleano(p.pulgadas).Entero(p.idioma).Texto(fecha).FinLinea();
  // The leading 0 is fixed, whatever p.reservado holds: it tells LeePrefeZEVV that limit lines
  // follow the header.
  e.Entero(0).Entero(p.ritmo).Entero(p.paso).Numero(p.duracion, Precision::Simple).Entero(p.agudo).Entero(p.grave)
      .FinLinea();
  e.Texto(TextoLocal(p.divisor)).Entero(p.letra).Entero(p.letra2).Entero(p.fuente).FinLinea();
  e.Texto(p.cabecera).FinLinea();
  for (const auto& [minimo, maximo] : p.limites) e.Entero(minimo).Entero(maximo).FinLinea();
  return e.Guarda(ruta);
}

std::optional<PreferenciasVision> LeePrefeZEVV(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  const auto campos = lector->LeeVarios(15);
  if (!campos) return std::nullopt;
  const auto& c = *campos;
  PreferenciasVision p;
  const auto ancho = NumeroDe(c[0]);
  const auto alto = NumeroDe(c[1]);
  const auto marca = NumeroDe(c[5]);
  const auto divisor = NumeroDe(c[11]);
  // Sizes, marker, divisor and the sound values below are required; units, language and fonts fall
  // back to a default instead.
  if (!ancho || !alto || !marca || !divisor) return std::nullopt;
  p.ancho = static_cast<float>(*ancho);
  p.alto = static_cast<float>(*alto);
  p.pulgadas = c[2].booleano().value_or(false);
  p.idioma = std::max<int16_t>(0, Entero16De(c[3]).value_or(0));
  p.reservado = static_cast<float>(*marca);
  const auto ritmo = Entero16De(c[6]);
  const auto paso = Entero16De(c[7]);
  const auto duracion = NumeroDe(c[8]);
  const auto agudo = Entero16De(c[9]);
  const auto grave = Entero16De(c[10]);
  if (!ritmo || !paso || !duracion || !agudo || !grave) return std::nullopt;
  p.ritmo = *ritmo;
  p.paso = *paso;
  p.duracion = static_cast<float>(*duracion);
  p.agudo = *agudo;
  p.grave = *grave;
  p.divisor = static_cast<float>(*divisor);
  // An unreadable size counts as 0, and anything under 8 becomes 18: 7 gives 18, while 8 stays 8.
  const auto tamanoLetra = [](const Valor& v) {
    const int16_t n = Entero16De(v).value_or(0);
    return n < 8 ? int16_t{18} : n;
  };
  p.letra = tamanoLetra(c[12]);
  p.letra2 = tamanoLetra(c[13]);
  const int16_t fuente = Entero16De(c[14]).value_or(0);
  // Font indexes run from 0 to 15; others select 0.
  p.fuente = fuente < 0 || fuente > 15 ? int16_t{0} : fuente;
  const auto cabecera = lector->Lee();
  if (!cabecera) return std::nullopt;
  p.cabecera = cabecera->texto();
  // Older files have no limit lines; they are marked by a first value of
  // line 2 that is not 0.
  if (*marca == 0) {
    // The references write straight into p.limites. When the marker is not 0 this is skipped and p
    // keeps LimitesPorDefecto.
    for (auto& [minimo, maximo] : p.limites) {
      const auto par = lector->LeeVarios(2);
      if (!par) return std::nullopt;
      const auto a = Entero16De((*par)[0]);
      const auto b = Entero16De((*par)[1]);
      if (!a || !b) return std::nullopt;
      minimo = *a;
      maximo = *b;
    }
  }
  return p;
}

Resultado GrabaColorZV(const QString& ruta, const CajasColor& cajas) {
  return GrabaTernas(ruta, cajas, kOrdenColorZV.data(), static_cast<int>(kOrdenColorZV.size()));
}

Resultado GrabaColor0(const QString& ruta, const CajasColor& cajas) {
  return GrabaTernas(ruta, cajas, kOrdenColor0.data(), static_cast<int>(kOrdenColor0.size()));
}

std::optional<CajasColor> LeeColorZV(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  CajasColor cajas{};
  for (int primera : kOrdenColorZV) {
    const auto campos = lector->LeeVarios(3);
    if (!campos) return std::nullopt;
    for (int c = 0; c < 3; ++c) {
      const auto n = Entero16De((*campos)[c]);
      if (!n) return std::nullopt;
      // Undoes the mapping of GrabaTernas: the first line read goes to indexes 18 to 20. The
      // twelve triples do not overlap, so a full read sets every box.
      cajas[primera - 4 + c] = *n;
    }
  }
  return cajas;
}

// Writes a single line of two zeros.
Resultado GrabaCUE(const QString& ruta) {
  EscritorRegistros e;
  e.Entero(0).Entero(0).FinLinea();
  return e.Guarda(ruta);
}

}  // namespace zev

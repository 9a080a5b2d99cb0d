/*
 * Turns the bytes of a results file into a ResultadoSigue and back. Reading and writing go through
 * the values in the same fixed order, so a change to one side needs the same change in the other.
 * Reading gives either a complete result or nothing: one bad value refuses the file. ActualizaDe
 * alters a result already read, before it is written again.
 */
#include "FicherosSigue.h"

#include "FicheroPrefe.h"
#include "FicheroResultados.h"

#include "Decimales.h"
#include "Registro.h"

#include <cmath>

namespace zev::sigue {
namespace {

// Summary lines a file may carry at most; a count beyond is no count.
constexpr int kMaximoResumen = 1000;

// An empty value counts as 0; text must parse to a finite number within single-precision range, or
// the caller gets nothing.
std::optional<double> LeeReal(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  if (v->tipo() == TipoValor::Numero) return v->numero();
  if (v->tipo() == TipoValor::Vacio) return 0.0;
  const Decimal d = Rdecimal(v->texto(), kDecimalVacio);
  if (d.numero && std::isfinite(*d.numero) && std::abs(*d.numero) <= 3.4e38) return d.numero;
  return std::nullopt;
}

// The default serves only a missing digit; a character other than '1' gives 0. So "1" reads as
// sound 1, type 1, shape 0.
int Digito(const QString& t, int k, int porDefecto) {
  if (k >= t.size()) return porDefecto;
  return t.at(k) == u'1' ? 1 : 0;
}

}  // namespace

int ResultadoSigue::sonido() const { return Digito(banderas, 0, 0); }
int ResultadoSigue::tipoSonido() const { return Digito(banderas, 1, 1); }
int ResultadoSigue::forma() const { return Digito(banderas, 2, 0); }

std::optional<ResultadoSigue> FormatoSigue::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoSigue r;
  auto lineas = LeeLineasCabecera(l, {.maximoResumen = kMaximoResumen, .cuenta = AjustesCabecera::Cuenta::Entera});
  if (!lineas) return std::nullopt;
  r.id = std::move(lineas->id);
  r.nombre = std::move(lineas->nombre);
  r.resumen = std::move(lineas->resumen);
  const auto modo = LeeReal(l);
  const auto segundos = LeeReal(l);
  const auto porcentaje = LeeReal(l);
  const auto minutos = LeeReal(l);
  const auto banderas = l.Lee();
  // Compared before the cast, so that 1.5 is refused instead of becoming mode 1.
  if (!modo || !segundos || !porcentaje || !minutos || !banderas || (*modo != 0 && *modo != 1 && *modo != 2))
    return std::nullopt;
  r.modoColor = static_cast<int>(*modo);
  r.segundos = *segundos;
  r.porcentaje = *porcentaje;
  r.minutos = *minutos;
  r.banderas = banderas->texto();
  // The order here is the order in the file.
  std::array<double*, 5> resto = {&r.velocidad, &r.figura, &r.puntero, &r.duracionPitido, &r.ritmo};
  for (double* v : resto) {
    const auto n = LeeReal(l);
    if (!n) return std::nullopt;
    *v = *n;
  }
  for (auto& fila : r.colores)
    for (int& c : fila) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      c = *v;
    }
  if (l.AlFinal()) return r;
  const auto distancia = LeeReal(l);
  if (!distancia) return std::nullopt;
  r.distancia = *distancia;
  return r;
}

QByteArray FormatoSigue::BytesDe(const ResultadoSigue& r) const {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.nombre, r.resumen);
  e.Entero(r.modoColor).Numero(r.segundos, s).Numero(r.porcentaje, s).Numero(r.minutos, s).FinLinea();
  e.Texto(r.banderas).Numero(r.velocidad, s).Numero(r.figura, s).Numero(r.puntero, s);
  e.Numero(r.duracionPitido, s).Numero(r.ritmo, s).FinLinea();
  // Role 1 of a mode, for example, writes elements 3, 4 and 5 as one line.
  for (const auto& fila : r.colores)
    for (int rol = 0; rol < 3; ++rol) e.Entero(fila[3 * rol]).Entero(fila[3 * rol + 1]).Entero(fila[3 * rol + 2]).FinLinea();
  e.Numero(r.distancia, s).FinLinea();
  return e.Bytes();
}

void FormatoSigue::ActualizaDe(ResultadoSigue& r, const QString& nombre) const {
  // Must come before the summary is replaced: minutosTrabajo() tells an older layout by the old
  // first line, and a new one with "(" would make it return the stored minutes instead.
  r.minutos = r.minutosTrabajo();
  r.nombre = nombre;
  if (m_resumen) r.resumen = m_resumen(r);
}

}  // namespace zev::sigue

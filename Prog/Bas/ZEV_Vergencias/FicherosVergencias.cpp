/*
 * Reads and writes the vergence results files, and reduces a result to the twelve means of the
 * progress chart. LeeDatos and BytesDe mirror each other record by record, so a change of order in
 * one needs the same change in the other. The flag `viejo`, set while reading, then decides which
 * fields the other functions use, until ActualizaDe moves the old values into the four conditions
 * and clears it.
 */
#include "FicherosVergencias.h"

#include "FicheroResultados.h"

#include <limits>

namespace zev::vergencias {
namespace {

// The first values line holds the slots in this order.
constexpr std::array<int, 10> kOrdenLinea = {0, 1, 5, 3, 4, 2, 6, 7, 8, 9};

// The vertical sums are stored with their sign inverted; a sum of 0 stays
// a plain 0.
double SignoFichero(int c, double suma) { return c >= 2 && suma != 0 ? -suma : suma; }

// A count must fit a signed 16-bit integer: -1 or 40000 makes LeeDatos reject the whole file.
bool EsCuenta(int32_t n) { return n >= 0 && n <= std::numeric_limits<int16_t>::max(); }

}  // namespace

// A blur sum alone does not bring in the vertical conditions.
int CondicionesMostradas(const ResultadoVergencias& r) {
  for (int c = 2; c < 4; ++c)
    if (r.condiciones[c].suma[Rotura] != 0 || r.condiciones[c].suma[Recobro] != 0) return 4;
  return 2;
}

std::array<double, 12> MediasFichero(const ResultadoVergencias& r) {
  std::array<double, 12> m{};
  if (r.viejo) {
    // Slots 6 to 11, the vertical conditions, stay 0.
    for (int k = 0; k < 6; ++k) m[k] = r.valoresViejos[k];
    return m;
  }
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) {
      const MedidaCondicion& d = r.condiciones[c];
      // Condition 2 with k = 1 goes to slot 7; a sum of 36 over a count of 3 gives 12.
      m[3 * c + k] = d.cuenta[k] > 0 ? d.suma[k] / d.cuenta[k] : 0;
    }
  return m;
}

std::optional<ResultadoVergencias> FormatoVergencias::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoVergencias r;
  auto cabecera = LeeCabeceraResultados(l, 1000);
  if (!cabecera) return std::nullopt;
  r.id = cabecera->id;
  r.nombre = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  if (!LeeValoresEnOrden(l, kOrdenLinea, r.p)) return std::nullopt;
  // What follows the values tells the layout.
  const auto siguiente = l.Lee();
  if (!siguiente) return std::nullopt;
  // The record that tells the layout is already consumed, so it is kept here as the first of the
  // six values.
  if (siguiente->tipo() == TipoValor::Numero) {
    r.viejo = true;
    r.valoresViejos[0] = *siguiente->numero();
    for (int k = 1; k < 6; ++k) {
      const auto v = l.LeeNumero();
      if (!v) return std::nullopt;
      r.valoresViejos[k] = *v;
    }
    return r;
  }
  const auto hayV = l.LeeBooleano();
  if (siguiente->tipo() != TipoValor::Booleano || !hayV) return std::nullopt;
  r.hayHorizontales = *siguiente->booleano();
  r.hayVerticales = *hayV;
  for (int c = 0; c < 4; ++c) {
    MedidaCondicion& m = r.condiciones[c];
    for (int k = 0; k < 3; ++k) {
      const auto n = l.LeeEntero();
      if (!n || !EsCuenta(*n)) return std::nullopt;
      m.cuenta[k] = *n;
    }
    for (int k = 0; k < 3; ++k) {
      const auto s = l.LeeNumero();
      if (!s) return std::nullopt;
      // The same function serves both ways: a stored -4 of condition 2 becomes 4 here, and BytesDe
      // turns it back into -4.
      m.suma[k] = SignoFichero(c, *s);
    }
    for (int k = 0; k < 3; ++k) {
      const auto texto = l.LeeTexto();
      if (!texto) return std::nullopt;
      m.texto[k] = *texto;
    }
  }
  return r;
}

QByteArray FormatoVergencias::BytesDe(const ResultadoVergencias& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, r.id, r.nombre, r.resumen, r.comun);
  EscribeValoresEnOrden(e, kOrdenLinea, r.p);
  // An old result is written back in its old layout unless ActualizaDe has converted it first.
  if (r.viejo) {
    for (int fila = 0; fila < 2; ++fila) {
      for (int k = 0; k < 3; ++k) e.Numero(r.valoresViejos[3 * fila + k]);
      e.FinLinea();
    }
    return e.Bytes();
  }
  e.Booleano(r.hayHorizontales).Booleano(r.hayVerticales).FinLinea();
  for (int c = 0; c < 4; ++c) {
    const MedidaCondicion& m = r.condiciones[c];
    for (int k = 0; k < 3; ++k) e.Entero(m.cuenta[k]);
    e.FinLinea();
    for (int k = 0; k < 3; ++k) e.Numero(SignoFichero(c, m.suma[k]));
    e.FinLinea();
    for (int k = 0; k < 3; ++k) e.Texto(m.texto[k]);
    e.FinLinea();
  }
  return e.Bytes();
}

// An older file comes out with its horizontal values as one run each and
// no vertical results; the captions and summary lines are composed again
// from the file's own values.
void FormatoVergencias::ActualizaDe(ResultadoVergencias& r, const QString& nombre) const {
  r.nombre = nombre;
  if (r.viejo) {
    r.viejo = false;
    r.hayHorizontales = true;
    r.hayVerticales = false;
    r.condiciones = {};
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 3; ++k) {
        // With a count of 1 the sum is its own mean, so MediasFichero gives the same values before
        // and after the conversion.
        r.condiciones[c].cuenta[k] = 1;
        r.condiciones[c].suma[k] = r.valoresViejos[3 * c + k];
      }
    r.valoresViejos = {};
  }
  // Runs last, so that the function finds the converted conditions and the new name; with none
  // set, the captions stay as they are.
  if (m_recompone) m_recompone(r);
}

std::optional<SesionProgreso> FormatoVergencias::SesionDe(const ResultadoVergencias& r, const QString& nombre) const {
  const std::array<double, 12> m = MediasFichero(r);
  return SesionProgreso{EtiquetaSesion(nombre), std::vector<double>(m.begin(), m.end())};
}

}  // namespace zev::vergencias

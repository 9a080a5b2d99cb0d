/*
 * Reads, checks and writes one results file, and brings an older one to the current layout.
 * LeeDatos takes the values in the order BytesDe puts them out, so a change to one needs the same
 * change in the other. The tag slots settle the layout on reading; from then on the presence of
 * colores does, both for the colour table and for writing. ActualizaDe fills colores, after which
 * BytesDe adds the rows.
 */
#include "FicheroFormas.h"

#include "FicheroResultados.h"

#include <cmath>

namespace zev::formas {
namespace {

constexpr int kMaximoResumen = 1000;

// Blank text counts as 0, so it passes wherever the range includes 0. A fraction such as 3.5 is
// refused, not rounded, and the range is checked before the cast, which would be undefined for a
// double too large for int.
std::optional<int> EnteroEn(const Valor& v, double minimo, double maximo) {
  const auto n = v.texto().trimmed().isEmpty() && v.esTexto() ? std::optional<double>(0) : v.numero();
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

bool EsActual(const std::array<Valor, 9>& e) {
  return e[0].texto() == kVersionFichero || e[1].texto() == kVersionFichero;
}

}  // namespace

Cuentas ResultadoFormas::cuentas() const {
  Cuentas c;
  c.ensayos = EnteroEn(registro[0], 0, 32767).value_or(0);
  c.sumaX = static_cast<float>(registro[1].numero().value_or(0));
  c.sumaY = static_cast<float>(registro[2].numero().value_or(0));
  c.repeticiones = EnteroEn(registro[3], 0, 32767).value_or(0);
  return c;
}

bool ResultadoFormas::cambio() const { return opciones[0].numero().value_or(0) == 1; }

std::array<QString, 3> ResultadoFormas::digitos() const {
  return {opciones[1].texto(), opciones[2].texto(), opciones[3].texto()};
}

ColoresFormas ResultadoFormas::ColoresCon(const std::array<int, 9>& color0) const {
  if (colores) return *colores;
  ColoresFormas c{};
  // Each slot serves modes 0 and 2 alike: a 12 in slot 4 gives c[0][4] = c[2][4] = 12. A slot that
  // is no colour value gives 0.
  for (int i = 0; i < 9; ++i) {
    c[0][i] = EnteroEn(etiquetas[i], 0, 255).value_or(0);
    c[2][i] = c[0][i];
  }
  c[1] = color0;
  return c;
}

// Everything the program takes from a file is checked here, so a file
// that reads is one the screen and the chart can use as it stands.
std::optional<ResultadoFormas> FormatoFormas::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoFormas r;
  auto cabecera = LeeCabeceraResultados(l, kMaximoResumen);
  if (!cabecera) return std::nullopt;
  r.id = cabecera->id;
  r.nombre = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  for (int k : {1, 2, 3, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.datos[k] = *v;
  }
  if (!LeeValores(l, r.opciones) || !LeeValores(l, r.etiquetas) || !LeeValores(l, r.registro)) return std::nullopt;
  if (!EnteroEn(r.registro[0], 0, 32767) || !EnteroEn(r.registro[3], 0, 32767)) return std::nullopt;
  // The error sums are signed and may be fractional, so they need only be finite; the two counts
  // above must be whole.
  for (int k : {1, 2}) {
    const auto n = r.registro[k].numero();
    if (!n || !std::isfinite(*n)) return std::nullopt;
  }
  if (EsActual(r.etiquetas)) {
    ColoresFormas c{};
    for (auto& fila : c)
      for (int& v : fila) {
        const auto leido = LeeComponenteColor(l);
        if (!leido) return std::nullopt;
        v = *leido;
      }
    // Set only once all 27 components have been read.
    r.colores = c;
  } else {
    for (const Valor& v : r.etiquetas)
      if (!EnteroEn(v, 0, 255)) return std::nullopt;
  }
  return r;
}

QByteArray FormatoFormas::BytesDe(const ResultadoFormas& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, r.id, r.nombre, r.resumen, r.comun);
  for (int k : {1, 2, 3, 0}) e.Campo(r.datos[k]);
  e.FinLinea();
  for (const Valor& v : r.opciones) e.Campo(v);
  e.FinLinea();
  for (int i = 0; i < 9; ++i) {
    e.Campo(r.etiquetas[i]);
    // Ends a line after slots 2, 5 and 8.
    if (i % 3 == 2) e.FinLinea();
  }
  for (const Valor& v : r.registro) e.Campo(v);
  e.FinLinea();
  if (!r.colores) return e.Bytes();
  for (const auto& fila : *r.colores) {
    for (int v : fila) e.Entero(v);
    e.FinLinea();
  }
  return e.Bytes();
}

// The older file's colours become the three rows, its first tag slot the
// tag; the summary is composed again from its own values.
void FormatoFormas::ActualizaDe(ResultadoFormas& r, const QString&) const {
  // The colours must be taken before the tag goes in, since slot 0 still holds the first colour
  // value.
  r.colores = r.ColoresCon(m_color0 ? m_color0() : ColoresDefecto()[1]);
  r.etiquetas[0] = Valor::Texto(kVersionFichero);
  if (m_resumen) r.resumen = m_resumen(r);
}

std::optional<SesionProgreso> FormatoFormas::SesionDe(const ResultadoFormas& r, const QString& nombre) const {
  const Cuentas c = r.cuentas();
  // Horizontal comes first, as in the chart's series.
  return SesionProgreso{EtiquetaSesion(nombre), {MediaError(c.sumaX, c.ensayos), MediaError(c.sumaY, c.ensayos)}};
}

}  // namespace zev::formas

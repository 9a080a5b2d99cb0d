/*
 * Converts a results record to and from bytes in two layouts, and lifts the older layout to the
 * current one. A single flag, formatoActual, set from P10 on reading, decides whether colour lines
 * are read or written and whether a conversion has work to do. FormatoZedU wraps these functions,
 * supplying the colour table and mode for conversion.
 */
#include "ResultadosZedU.h"

#include "FicheroResultados.h"

#include <algorithm>
#include <cmath>

namespace zev::zedu {
namespace {

// A colour of an older file: a whole number 0..255, bare or as text.
std::optional<int> ColorViejo(const Valor& v) {
  // Blank is refused before the number is looked at, so it can't pass for 0, which is a valid
  // colour.
  if (v.tipo() == TipoValor::Vacio || (v.esTexto() && v.texto().trimmed().isEmpty())) return std::nullopt;
  const auto n = v.numero();
  if (!n || *n != std::floor(*n) || *n < 0 || *n > 255) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace

QByteArray BytesResultadosZedU(const DatosResultadosZedU& d) {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, d.id, d.nombre, d.resumen, d.comun);
  EscribeValoresP0TrasP7(e, d.p);
  for (bool a : d.activa) e.Booleano(a);
  e.FinLinea();
  for (const QString& r : d.resul) e.Texto(r).FinLinea();
  e.Numero(d.tiempoTotal, Precision::Simple).Entero(d.pantallas).Entero(d.repeticiones).FinLinea();
  // Written only for the current layout, so an older record not yet converted keeps its shape.
  if (d.formatoActual) EscribeColoresResultado(e, d.colores);
  return e.Bytes();
}

std::optional<DatosResultadosZedU> LeeResultadosZedU(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  DatosResultadosZedU d;
  auto cabecera = LeeCabeceraResultados(l, 11);
  if (!cabecera) return std::nullopt;
  d.id = cabecera->id;
  d.nombre = cabecera->nombre;
  d.resumen = std::move(cabecera->resumen);
  d.comun = cabecera->comun;
  if (!LeeValoresP0TrasP7(l, d.p)) return std::nullopt;
  // Must be settled before going on: it decides how P10 to P18 are checked here and whether
  // colours follow the counts.
  d.formatoActual = d.p[10].texto() == QStringLiteral("v2.5");
  if (!d.formatoActual)
    for (int k = 10; k < 19; ++k)
      if (!ColorViejo(d.p[k])) return std::nullopt;
  for (bool& a : d.activa) {
    const auto b = l.LeeBooleano();
    if (!b) return std::nullopt;
    a = *b;
  }
  for (QString& r : d.resul) {
    const auto texto = l.LeeTexto();
    if (!texto) return std::nullopt;
    r = *texto;
  }
  const auto tiempo = l.LeeNumero();
  const auto pantallas = l.LeeEntero();
  const auto repeticiones = l.LeeEntero();
  if (!tiempo || !pantallas || !repeticiones) return std::nullopt;
  d.tiempoTotal = *tiempo;
  d.pantallas = *pantallas;
  d.repeticiones = *repeticiones;
  if (d.formatoActual && !LeeColoresResultado(l, d.colores)) return std::nullopt;
  if (!l.AlFinal()) return std::nullopt;
  return d;
}

std::array<int, 9> ColoresViejos(const DatosResultadosZedU& d) {
  std::array<int, 9> c{};
  // The 0 is used only for a record that did not pass LeeResultadosZedU, which refuses an older
  // file with a bad colour.
  for (int i = 0; i < 9; ++i) c[i] = ColorViejo(d.p[10 + i]).value_or(0);
  return c;
}

DatosResultadosZedU AFormatoActual(DatosResultadosZedU d, const ColoresZedU& enUso, int modo) {
  if (d.formatoActual) return d;
  // Taken out first, because P10 to P18 are overwritten below.
  const std::array<int, 9> viejos = ColoresViejos(d);
  d.colores = enUso;
  // A mode outside the table goes to its nearest end: 5 is stored as mode 2, -1 as mode 0.
  d.colores[std::clamp(modo, 0, 2)] = viejos;
  d.p[10] = Valor::Texto(QStringLiteral("v2.5"));
  for (int k = 11; k < 19; ++k) d.p[k] = Valor::Texto(QString());
  d.formatoActual = true;
  return d;
}

// Without the functions given at construction, the built-in colours and mode 0 are used. The name
// is replaced even when the record was already current.
void FormatoZedU::ActualizaDe(DatosResultadosZedU& d, const QString& nombre) const {
  d = zedu::AFormatoActual(std::move(d), m_coloresEnUso ? m_coloresEnUso() : ColoresDefecto(), m_modoEnUso ? m_modoEnUso() : 0);
  d.nombre = nombre;
}

}  // namespace zev::zedu

/*
 * Writes a session's results as bytes, reads them back in any of three formats and converts the
 * older two to the current one. The version slot decides the format, and the format decides what
 * slots 10 to 18 mean: a mark, corner colours and repetitions, or nine colour components.
 * Aplicable checks those slots by format before the reader returns, and ColoresDe and
 * AFormatoActual rely on that when they dereference EnteroDe without a test.
 */
#include "ResultadosZorIR.h"

#include "FicheroResultados.h"

#include <algorithm>
#include <cmath>

namespace zev::zorir {
namespace {

std::optional<int> EnteroEntre(const Valor& v, int minimo, int maximo) {
  const auto n = EnteroDe(v);
  if (!n || *n < minimo || *n > maximo) return std::nullopt;
  return *n;
}

// The value is consumed from the reader even when it is out of range, so a refusal has to end the
// whole read.
std::optional<int> LeeEntre(LectorRegistros& l, int minimo, int maximo) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  return EnteroEntre(*v, minimo, maximo);
}

// The values a read applies are checked before anything is taken.
bool Aplicable(const DatosResultadosZorIR& d) {
  for (int k = 19; k < 28; ++k) {
    // The contents, colour mode and eye are codes 0..2; an option flag is
    // any whole number, of which only 1 means on.
    const bool codigo = k == kContenidoCentro || k == kContenidoPeriferia || k == kModoColor || k == kOjo;
    if (!EnteroEntre(d.p[k], 0, codigo ? 2 : 32767)) return false;
  }
  switch (d.formato) {
    case FormatoFichero::V30:
      for (int j = 0; j < 6; ++j)
        if (!EnteroEntre(d.p[kColoresPeriferia + j], 0, 0xFFFFFF)) return false;
      // The upper bound lets the repetitions fit the int16_t counter they are later cast to.
      return EnteroEntre(d.p[17], 0, 32767).has_value();
    case FormatoFichero::V25:
      // Slots 11 to 18 go unchecked because ColoresDe takes nothing from them in this format.
      return true;
    case FormatoFichero::SinMarca:
      // With an empty version slot the file brings no colours; otherwise slot 10 is itself the
      // first of nine components.
      if (d.p[kVersion].texto().isEmpty()) return true;
      for (int k = 10; k < 19; ++k)
        if (!EnteroEntre(d.p[k], 0, 255)) return false;
      return true;
  }
  return false;
}

}  // namespace

QByteArray BytesResultadosZorIR(const DatosResultadosZorIR& d) {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, d.id, d.nombre, d.resumen, d.comun);
  for (int k = 0; k < 10; ++k) e.Campo(d.p[k]);
  e.FinLinea();
  // The current mark is written whatever d.formato says, so older data has to pass through
  // AFormatoActual first.
  e.Texto(QStringLiteral("v3.0"));
  for (int j = 0; j < 6; ++j) e.Entero(EnteroDe(d.p[kColoresPeriferia + j]).value_or(0));
  // Slot 17 comes from the counter, not from d.p[17], and slot 18 is an empty text; with the ten
  // values above and the nine below, that makes the 28 the reader expects.
  e.Entero(d.contadores.repeticiones).Texto(QString()).FinLinea();
  for (int k = 19; k < 28; ++k) e.Entero(EnteroDe(d.p[k]).value_or(0));
  e.FinLinea();
  const ContadoresZorIR& c = d.contadores;
  for (int v : c.aciertosPosicion) e.Entero(v);
  e.FinLinea();
  for (int v : c.fallosPosicion) e.Entero(v);
  e.FinLinea();
  e.Numero(c.tiempoTotal, Precision::Simple).Numero(c.tiempoMedio, Precision::Simple);
  e.Entero(c.pantallasCorregidas).Entero(c.gruposCentroBien).Entero(c.gruposPeriferiaBien).FinLinea();
  EscribeColoresResultado(e, d.colores);
  return e.Bytes();
}

std::optional<DatosResultadosZorIR> LeeResultadosZorIR(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  DatosResultadosZorIR d;
  auto cabecera = LeeCabeceraResultados(l, kLineasResumenMax);
  if (!cabecera || !LeeValores(l, d.p)) return std::nullopt;
  d.id = cabecera->id;
  d.nombre = cabecera->nombre;
  d.resumen = std::move(cabecera->resumen);
  d.comun = cabecera->comun;
  const QString marca = d.p[kVersion].texto();
  // The match is exact; any other text counts as no mark.
  d.formato = marca == QStringLiteral("v3.0")   ? FormatoFichero::V30
              : marca == QStringLiteral("v2.5") ? FormatoFichero::V25
                                                : FormatoFichero::SinMarca;
  // This must precede the use of slot 17 below, which is dereferenced without a test.
  if (!Aplicable(d)) return std::nullopt;
  ContadoresZorIR& c = d.contadores;
  for (auto* fila : {&c.aciertosPosicion, &c.fallosPosicion})
    for (int& v : *fila) {
      const auto n = LeeEntre(l, 0, 32767);
      if (!n) return std::nullopt;
      v = *n;
    }
  const auto total = l.LeeNumero();
  const auto medio = l.LeeNumero();
  // A negative total is refused, while the mean only has to be finite.
  if (!total || !medio || !std::isfinite(*total) || !std::isfinite(*medio) || *total < 0) return std::nullopt;
  c.tiempoTotal = static_cast<float>(*total);
  c.tiempoMedio = static_cast<float>(*medio);
  for (int* v : {&c.pantallasCorregidas, &c.gruposCentroBien, &c.gruposPeriferiaBien}) {
    const auto n = LeeEntre(l, 0, 32767);
    if (!n) return std::nullopt;
    *v = *n;
  }
  if (d.formato == FormatoFichero::V30) c.repeticiones = static_cast<int16_t>(*EnteroDe(d.p[17]));
  // An unmarked file has no colour table at its end, so reading one would fail.
  if (d.formato != FormatoFichero::SinMarca && !LeeColoresResultado(l, d.colores)) return std::nullopt;
  // Data left over means the layout was not the one assumed, and the whole file is refused.
  if (!l.AlFinal()) return std::nullopt;
  return d;
}

ColoresLeidos ColoresDe(const DatosResultadosZorIR& d, const ColoresZorIR& enUso, const std::array<int, 6>& esquinasEnUso) {
  // The colours in use are the starting point, so whatever the format does not carry stays as it
  // is on screen.
  ColoresLeidos r{enUso, esquinasEnUso};
  switch (d.formato) {
    case FormatoFichero::V30:
      r.tabla = d.colores;
      for (int j = 0; j < 6; ++j) r.esquinas[j] = *EnteroDe(d.p[kColoresPeriferia + j]);
      break;
    case FormatoFichero::V25:
      r.tabla = d.colores;
      break;
    case FormatoFichero::SinMarca:
      // In mode 2, slots 10 to 18 fill row 2 of the table and rows 0 and 1 keep the colours in
      // use.
      if (d.p[kVersion].texto().isEmpty()) break;
      // The nine colours stand for the file's own colour mode.
      for (int i = 0; i < 9; ++i) r.tabla[std::clamp(*EnteroDe(d.p[kModoColor]), 0, 2)][i] = *EnteroDe(d.p[10 + i]);
      break;
  }
  return r;
}

DatosResultadosZorIR AFormatoActual(DatosResultadosZorIR d, const ColoresZorIR& enUso,
                                    const std::array<int, 6>& esquinasEnUso) {
  if (d.formato == FormatoFichero::V30) return d;
  // The colours are taken before the slots are overwritten, since ColoresDe still needs the old
  // format, version and components.
  const ColoresLeidos c = ColoresDe(d, enUso, esquinasEnUso);
  d.colores = c.tabla;
  d.p[kVersion] = Valor::Texto(QStringLiteral("v3.0"));
  for (int j = 0; j < 6; ++j) d.p[kColoresPeriferia + j] = Valor::Numero(c.esquinas[j]);
  // The older formats give no repetitions, so the counter and its slot are both set to 0.
  d.contadores.repeticiones = 0;
  d.p[17] = Valor::Numero(0);
  d.p[18] = Valor::Texto(QString());
  d.formato = FormatoFichero::V30;
  return d;
}

void FormatoZorIR::ActualizaDe(DatosResultadosZorIR& d, const QString& nombre) const {
  // Without a source of colours the defaults serve, and without one of corners all six are 0,
  // black. Data already in the current format keeps its own colours; only its name changes.
  d = zorir::AFormatoActual(std::move(d), m_colores ? m_colores() : PrefeDefecto().colores,
                            m_esquinas ? m_esquinas() : std::array<int, 6>{});
  d.nombre = nombre;
}

}  // namespace zev::zorir

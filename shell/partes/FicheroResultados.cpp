/*
 * Reads and writes results files as one run of fields, passing a single LectorRegistros or
 * EscritorRegistros from function to function. That shared position makes the call order the file
 * layout: header, common line, preference values, series, then colours. A missing or unacceptable
 * field makes the reader in charge fail, and LeeDatosResultados then gives nothing instead of a
 * partly filled result. The writing functions emit the same sequence, so the header and series
 * pieces can also be reused by other layouts.
 */
#include "FicheroResultados.h"

#include "CamposFichero.h"
#include "Numeros.h"

#include <QFile>

#include <cmath>

namespace zev {
bool LeeColoresResultado(LectorRegistros& lector, ColoresResultado& colores) {
  for (auto& modo : colores)
    for (int& c : modo) {
      const auto n = LeeComponenteColor(lector);
      if (!n) return false;
      c = *n;
    }
  return true;
}

void EscribeColoresResultado(EscritorRegistros& e, const ColoresResultado& colores) {
  for (const auto& modo : colores) {
    for (int c : modo) e.Entero(c);
    e.FinLinea();
  }
}

void EscribeColoresPorPapel(EscritorRegistros& e, const ColoresResultado& colores) {
  // Entries 3 * papel to 3 * papel + 2 are one colour: papel 1 takes 3, 4 and 5. Three modes of
  // three colours give nine lines.
  for (const auto& modo : colores)
    for (int papel = 0; papel < 3; ++papel)
      e.Entero(modo[3 * papel]).Entero(modo[3 * papel + 1]).Entero(modo[3 * papel + 2]).FinLinea();
}

namespace {

// Turns the count field into T, or nullopt when the chosen rule refuses it. The range is tested
// after rounding for Redondeada, so with a maximum of 1000 a field of 1000.4 counts as 1000 there,
// while Entera refuses it.
std::optional<int> CuentaResumen(const Valor& v, const AjustesCabecera& a) {
  const int minimo = a.minimoResumen, maximo = a.maximoResumen;
  switch (a.cuenta) {
    case AjustesCabecera::Cuenta::Redondeada: {
      const auto n = v.numero();
      const auto t = n ? AEntero32(*n) : std::nullopt;
      if (!t || *t < minimo || *t > maximo) return std::nullopt;
      return *t;
    }
    case AjustesCabecera::Cuenta::Entera: {
      const auto n = v.numero();
      // The range test is negated so that a NaN fails it too, and it comes before the cast, which
      // is undefined for a double that does not fit an int.
      if (!n || !(*n >= minimo && *n <= maximo) || *n != std::floor(*n)) return std::nullopt;
      return static_cast<int>(*n);
    }
    case AjustesCabecera::Cuenta::NumeroEscrito:
      // The type is checked first, so a text field is refused even if its characters would read as
      // a number.
      if (v.tipo() != TipoValor::Numero) return std::nullopt;
      return EnteroCampoEn(v, minimo, maximo);
  }
  return std::nullopt;
}

}  // namespace

std::optional<LineasCabecera> LeeLineasCabecera(LectorRegistros& lector, const AjustesCabecera& ajustes) {
  // The length is counted in UTF-16 units, as QString does; a limit of 0 or below turns the check
  // off.
  const auto cabe = [&ajustes](const Valor& v) {
    return ajustes.largoTexto <= 0 || v.texto().size() <= ajustes.largoTexto;
  };
  const auto id = lector.Lee();
  const auto nombre = lector.Lee();
  const auto cuenta = lector.Lee();
  if (!id || !nombre || !cuenta || !cabe(*id) || !cabe(*nombre)) return std::nullopt;
  const auto t = CuentaResumen(*cuenta, ajustes);
  if (!t) return std::nullopt;
  LineasCabecera c{id->texto(), nombre->texto(), {}};
  // T alone decides how many fields belong to the summary, so a wrong count would shift every
  // field read after it. With T at 0 nothing is read and the list stays empty.
  for (int i = 0; i < *t; ++i) {
    const auto linea = lector.Lee();
    if (!linea || !cabe(*linea)) return std::nullopt;
    c.resumen << linea->texto();
  }
  return c;
}

void EscribeLineasCabecera(EscritorRegistros& e, const QString& id, const QString& nombre,
                           const QStringList& resumen) {
  // The count is taken from the list itself, so it agrees with the number of lines written below.
  e.Texto(id).Texto(nombre).Entero(resumen.size()).FinLinea();
  for (const QString& linea : resumen) e.Texto(linea).FinLinea();
}

// Only the maximum differs from the default settings: the count is rounded, starts at 0, and texts
// may have any length.
std::optional<CabeceraResultados> LeeCabeceraResultados(LectorRegistros& lector, int maximoResumen) {
  AjustesCabecera ajustes;
  ajustes.maximoResumen = maximoResumen;
  auto lineas = LeeLineasCabecera(lector, ajustes);
  if (!lineas) return std::nullopt;
  CabeceraResultados c{std::move(lineas->id), std::move(lineas->nombre), std::move(lineas->resumen), {}};
  if (!LeeValores(lector, c.comun)) return std::nullopt;
  return c;
}

void EscribeCabeceraResultados(EscritorRegistros& e, const QString& id, const QString& nombre,
                               const QStringList& resumen, const LineaComun& comun) {
  EscribeLineasCabecera(e, id, nombre, resumen);
  for (const auto& v : comun) e.Campo(v);
  e.FinLinea();
}

std::optional<int16_t> LeeEntero16(LectorRegistros& lector) {
  const auto n = lector.LeeNumero();
  if (!n) return std::nullopt;
  return AEntero16(*n);
}

// The six fields are taken in file order before any is checked, and s is assigned only when all
// are good, so a failed read leaves it as it was.
bool LeeSerie(LectorRegistros& lector, SerieResultados& s) {
  const auto pantallas = LeeEntero16(lector);
  const auto aciertos = LeeEntero16(lector);
  const auto fallos = LeeEntero16(lector);
  const auto simple = [&lector]() -> std::optional<float> {
    const auto n = lector.LeeNumero();
    return n ? ASimple(*n) : std::nullopt;
  };
  const auto errores = simple();
  const auto total = simple();
  const auto medio = simple();
  if (!pantallas || !aciertos || !fallos || !errores || !total || !medio) return false;
  s = {*pantallas, *aciertos, *fallos, *errores, *total, *medio};
  return true;
}

std::optional<DatosResultados> LeeDatosResultados(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  auto cabecera = LeeCabeceraResultados(lector, 1000);
  if (!cabecera) return std::nullopt;
  DatosResultados d;
  d.id = cabecera->id;
  // The tag is four characters long: "v2.5abc" gives the name "abc". A name without it, or shorter
  // than four characters, is kept whole.
  const bool etiquetado = cabecera->nombre.left(4) == kEtiquetaFormato;
  d.nombre = etiquetado ? cabecera->nombre.mid(4) : cabecera->nombre;
  d.resumen = std::move(cabecera->resumen);
  d.comun = cabecera->comun;
  if (!LeeValores(lector, d.p) || !LeeSerie(lector, d.serie)) return std::nullopt;
  // The tag in P[10] also marks the current layout; the name then stays as read. In an older file
  // that place holds a colour value.
  d.formatoActual = etiquetado || d.p[10].texto() == kEtiquetaFormato;
  // Colour lines are read only for the current layout, since requiring them would refuse every
  // older file. For those, d.colores stays at zero.
  if (d.formatoActual && !LeeColoresResultado(lector, d.colores)) return std::nullopt;
  return d;
}

std::optional<DatosResultados> LeeDatosResultados(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeeDatosResultados(fichero.readAll());
}

// The name must arrive with its tag already joined, as nothing is added here. The six series
// values share one line, the times in single precision to match the floats LeeSerie gives.
void EscribeCuerpoResultados(EscritorRegistros& e, const QString& id, const QString& nombreEtiquetado,
                             const QStringList& resumen, const LineaComun& comun, const ValoresPrefe& p,
                             const SerieResultados& s) {
  EscribeCabeceraResultados(e, id, nombreEtiquetado, resumen, comun);
  EscribeValoresPrefe(e, p);
  e.Entero(s.pantallas).Entero(s.aciertos).Entero(s.fallos);
  e.Numero(s.sumaErrores, Precision::Simple).Numero(s.tiempoTotal, Precision::Simple);
  e.Numero(s.tiempoMedio, Precision::Simple).FinLinea();
}

// The tag and colour lines are written whatever d.formatoActual says, so data read from an older
// file needs d.colores filled by the caller first.
QByteArray BytesResultados(const DatosResultados& d) {
  EscritorRegistros e;
  EscribeCuerpoResultados(e, d.id, kEtiquetaFormato + d.nombre, d.resumen, d.comun, d.p, d.serie);
  EscribeColoresResultado(e, d.colores);
  return e.Bytes();
}

}  // namespace zev

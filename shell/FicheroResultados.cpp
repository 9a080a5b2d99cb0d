/*
 * Reads a results file into DatosResultados and writes it back in the current layout. The reader
 * takes the fields strictly in sequence from one LectorRegistros: head, summary lines, common and
 * preference values, series, then the colours if the file is marked as current. BytesResultados
 * hands the tagged name to EscribeCuerpoResultados and appends the colours, so its output carries
 * the mark in the name field.
 */
#include "FicheroResultados.h"

#include <QFile>

namespace zev {
std::optional<int16_t> LeeEntero16(LectorRegistros& lector) {
  const auto n = lector.LeeNumero();
  if (!n) return std::nullopt;
  return AEntero16(*n);
}

bool LeeSerie(LectorRegistros& lector, SerieResultados& s) {
  const auto pantallas = LeeEntero16(lector);
  const auto aciertos = LeeEntero16(lector);
  const auto fallos = LeeEntero16(lector);
  const auto errores = lector.LeeNumero();
  const auto total = lector.LeeNumero();
  const auto medio = lector.LeeNumero();
  // All six are read before the test, so s is untouched when one of them fails.
  if (!pantallas || !aciertos || !fallos || !errores || !total || !medio) return false;
  s = {*pantallas, *aciertos, *fallos, static_cast<float>(*errores), static_cast<float>(*total),
       static_cast<float>(*medio)};
  return true;
}

std::optional<DatosResultados> LeeDatosResultados(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  DatosResultados d;
  const auto id = lector.Lee();
  const auto etiqueta = lector.Lee();
  const auto t = lector.LeeEntero();
  // The count drives the loop below, so a negative one or one above 1000 is refused before a
  // summary line is read.
  if (!id || !etiqueta || !t || *t < 0 || *t > 1000) return std::nullopt;
  d.id = id->texto();
  const QString campo2 = etiqueta->texto();
  const bool etiquetado = campo2.left(4) == kEtiquetaFormato;
  d.nombre = etiquetado ? campo2.mid(4) : campo2;
  for (int i = 0; i < *t; ++i) {
    auto linea = lector.Lee();
    if (!linea) return std::nullopt;
    d.resumen << linea->texto();
  }
  if (!LeeValores(lector, d.comun) || !LeeValores(lector, d.p) || !LeeSerie(lector, d.serie)) return std::nullopt;
  // Either mark will do: the tag before the name, or the tag alone in p[10]. Without one, reading
  // stops after the series and the colours keep their initial values.
  d.formatoActual = etiquetado || d.p[10].texto() == kEtiquetaFormato;
  if (!d.formatoActual) return d;
  for (auto& modo : d.colores) {
    for (int& c : modo) {
      const auto n = lector.LeeEntero();
      if (!n) return std::nullopt;
      c = *n;
    }
  }
  return d;
}

std::optional<DatosResultados> LeeDatosResultados(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeeDatosResultados(fichero.readAll());
}

void EscribeCuerpoResultados(EscritorRegistros& e, const QString& id, const QString& nombreEtiquetado,
                             const QStringList& resumen, const LineaComun& comun, const ValoresPrefe& p,
                             const SerieResultados& s) {
  // The size goes first because the reader needs it to know how many summary lines follow.
  e.Texto(id).Texto(nombreEtiquetado).Entero(resumen.size()).FinLinea();
  for (const QString& linea : resumen) e.Texto(linea).FinLinea();
  for (const auto& v : comun) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, p);
  e.Entero(s.pantallas).Entero(s.aciertos).Entero(s.fallos);
  e.Numero(s.sumaErrores, Precision::Simple).Numero(s.tiempoTotal, Precision::Simple);
  e.Numero(s.tiempoMedio, Precision::Simple).FinLinea();
}

QByteArray BytesResultados(const DatosResultados& d) {
  EscritorRegistros e;
  EscribeCuerpoResultados(e, d.id, kEtiquetaFormato + d.nombre, d.resumen, d.comun, d.p, d.serie);
  for (const auto& modo : d.colores) {
    for (int c : modo) e.Entero(c);
    e.FinLinea();
  }
  return e.Bytes();
}

}  // namespace zev

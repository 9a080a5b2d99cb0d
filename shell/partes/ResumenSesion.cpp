/*
 * Names, encodes, reads back and stores a session summary. GrabaResumen is the way to disk: it
 * checks the ID and code, makes the folder, builds the path with NombreResumen and writes what
 * BytesResumen returns. LeeResumen takes the fields in the order BytesResumen puts them, so the
 * two must change together.
 */
#include "ResumenSesion.h"

#include "CaracteresID.h"
#include "NombreResultados.h"
#include "Registro.h"
#include "SistemaFicheros.h"

namespace zev {

QString NombreResumen(const ResumenSesion& r, const QTime& hora, const QString& etiquetaPrograma) {
  return NombreResultados::Compone(r.id, r.fecha, hora, etiquetaPrograma + r.codigo).Texto();
}

QByteArray BytesResumen(const ResumenSesion& r) {
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.fecha).Texto(r.codigo).Texto(r.sufijo).FinLinea();
  e.Entero(static_cast<int64_t>(r.lineas.size())).FinLinea();
  for (const LineaResumen& l : r.lineas) e.Texto(l.etiqueta).Numero(l.valor, Precision::Simple).FinLinea();
  return e.Bytes();
}

std::optional<ResumenSesion> LeeResumen(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  ResumenSesion r;
  const auto id = lector.LeeTexto();
  const auto fecha = lector.LeeTexto();
  const auto codigo = lector.LeeTexto();
  const auto sufijo = lector.LeeTexto();
  const auto k = lector.LeeEntero();
  if (!id || !fecha || !codigo || !sufijo || !k || *k < 0) return std::nullopt;
  r = {*id, *fecha, *codigo, *sufijo, {}};
  // A count larger than the pairs present ends in nullopt at the first missing field, never in a
  // partial summary; a count of 0 gives an empty list.
  for (int i = 0; i < *k; ++i) {
    const auto etiqueta = lector.LeeTexto();
    const auto valor = lector.LeeNumero();
    if (!etiqueta || !valor) return std::nullopt;
    r.lineas.push_back({*etiqueta, *valor});
  }
  return r;
}

Resultado GrabaResumen(const QString& raizResultados, const ResumenSesion& r, const QTime& hora,
                       const QString& etiquetaPrograma, QString* ruta) {
  // An empty code is accepted: the name is then built from the program's tag alone.
  if (!EsIDSeguro(r.id) || (!r.codigo.isEmpty() && !EsIDSeguro(r.codigo)))
    return Resultado::Fallo(QStringLiteral("ID o código de sesión no válido: %1 %2").arg(r.id, r.codigo));
  const QString carpeta = RutaEn(raizResultados, kCarpetaResumen);
  if (Resultado creada = CreaCarpeta(carpeta); !creada) return creada;
  const QString destino = RutaEn(carpeta, NombreResumen(r, hora, etiquetaPrograma));
  // The path is handed out before the check for an existing file, so the caller has it even when
  // the write is refused.
  if (ruta) *ruta = destino;
  // Two summaries of one patient, code and minute share a name: the first
  // one written stays.
  if (ExisteFichero(destino)) return Resultado::Fallo(CausaFallo::YaExiste, {destino});
  return GuardaBytes(destino, BytesResumen(r));
}

}  // namespace zev

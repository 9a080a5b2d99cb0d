/*
 * Writes the closing note as a single record of two texts and reads it back, with the texts
 * cleaned first so that they fit that record.
 */
#include "NotaCierre.h"

#include "Registro.h"

namespace zev {
namespace {

// A record text holds no quote and stays on one line.
QString TextoDeRegistro(QString texto) {
  texto.replace(u'"', u'\'');
  // The pair goes before its halves, or it would leave an extra space before the slash.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  texto.replace(u'\n', QStringLiteral(" / "));
  texto.replace(u'\r', u' ');
  return texto;
}

}  // namespace

Resultado GrabaNotaCierre(const QString& ruta, const NotaCierre& nota) {
  EscritorRegistros e;
  e.Texto(TextoDeRegistro(nota.fichero)).Texto(TextoDeRegistro(nota.motivo)).FinLinea();
  return e.Guarda(ruta);
}

std::optional<NotaCierre> LeeNotaCierre(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  auto fichero = lector->LeeTexto();
  auto motivo = lector->LeeTexto();
  // One text missing voids the note.
  if (!fichero || !motivo) return std::nullopt;
  return NotaCierre{*fichero, *motivo};
}

}  // namespace zev

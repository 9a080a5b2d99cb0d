/*
 * Cuts a record file into numbered raw lines, then parses each line with a reader of its own, so
 * damage in one line cannot shift the fields of the next.
 */
#include "LineasRegistro.h"

#include <QFile>

namespace zev {

std::optional<std::vector<LineaRegistro>> LeeLineasRegistro(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = fichero.readAll();
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  std::vector<LineaRegistro> lineas;
  int numero = 0;
  for (QByteArray linea : bytes.split('\n')) {
    // Blank lines are counted too, so numero matches the line an editor shows.
    ++numero;
    if (linea.endsWith('\r')) linea.chop(1);
    bool vacia = true;
    for (char c : linea)
      if (c != ' ' && c != '\t' && c != '\r' && c != '\x1a') vacia = false;
    if (!vacia) lineas.push_back({numero, linea});
  }
  return lineas;
}

std::optional<std::vector<Valor>> CamposDeLinea(const LineaRegistro& linea, int campos, SoloTextos textos) {
  LectorRegistros lector(linea.bytes);
  auto valores = lector.LeeVarios(campos);
  // Bytes left over after the last field make the line invalid.
  if (!valores || !lector.AlFinal()) return std::nullopt;
  if (textos == SoloTextos::Si)
    for (const Valor& v : *valores)
      if (!v.esTexto() || !v.escrito().startsWith(u'"')) return std::nullopt;
  return valores;
}

}  // namespace zev

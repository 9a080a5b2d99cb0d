/*
 * Turns a UTF-8 source of settings into Windows-1252 bytes, one quoted name and quoted value a
 * line. ConvierteAjustes decodes the whole text, then checks and encodes it line by line.
 * FaltaEnAjuste answers with an empty string for a good line and otherwise with the reason, which
 * FalloEn joins to file name and line number. The first fault ends the conversion.
 */
#include "Ajustes.h"

#include <QStringDecoder>
#include <QStringList>

#include "Registro.h"
#include "RegistroTextos.h"
#include "Texto1252.h"

namespace zev {
namespace {

Resultado FalloEn(const QString& nombre, int lineaFichero, const QString& mensaje) {
  return Resultado::Fallo(QStringLiteral("%1:%2: %3").arg(nombre).arg(lineaFichero).arg(mensaje));
}

// One line of the source: exactly a quoted name and a quoted value.
QString FaltaEnAjuste(const QString& linea) {
  LectorRegistros lector(CodificaWindows1252(linea));
  for (int campo = 0; campo < 2; ++campo) {
    const auto valor = lector.Lee();
    if (!valor || !valor->esTexto()) return QStringLiteral("a setting is a quoted name and a quoted value");
    const QString falta = FaltaEnTexto(valor->texto());
    if (!falta.isEmpty()) return falta;
  }
  // A third field is refused too.
  if (!lector.AlFinal()) return QStringLiteral("a setting is a quoted name and a quoted value");
  return {};
}

}  // namespace

BytesConvertidos ConvierteAjustes(const QByteArray& utf8, const QString& nombre) {
  BytesConvertidos convertidos;
  QStringDecoder decodificador(QStringDecoder::Utf8);
  const QString texto = decodificador(utf8);
  if (decodificador.hasError()) {
    convertidos.resultado = Resultado::Fallo(QStringLiteral("%1: not valid UTF-8").arg(nombre));
    return convertidos;
  }
  QByteArray bytes;
  const QStringList lineas = texto.split(u'\n');
  for (int i = 0; i < lineas.size(); ++i) {
    QString linea = lineas[i];
    // Sources with LF or CRLF line ends give the same bytes.
    if (linea.endsWith(u'\r')) linea.chop(1);
    // Skipped lines still count in i, so reported numbers match the source.
    if (linea.trimmed().isEmpty()) continue;
    // Checked before encoding, so that a character Windows-1252 lacks is
    // reported instead of turning into "?".
    const QString falta = EsTextoWindows1252(linea) ? FaltaEnAjuste(linea)
                                                    : QStringLiteral("holds a character Windows-1252 cannot write");
    if (!falta.isEmpty()) {
      convertidos.resultado = FalloEn(nombre, i + 1, falta);
      return convertidos;
    }
    bytes += CodificaWindows1252(linea) + "\r\n";
  }
  // Set only here, so a failed conversion hands back no partial bytes.
  convertidos.bytes = bytes;
  return convertidos;
}

}  // namespace zev

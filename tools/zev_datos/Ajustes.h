#pragma once

// The settings file "Ajustes", kept in the source tree as a record file in
// source form (UTF-8, any line end, one setting per line: "Name","Value")
// and installed as the programs read it: Windows-1252 with CR LF.

#include <QByteArray>
#include <QString>

#include "Resultado.h"

namespace zev {

struct BytesConvertidos {
  Resultado resultado;
  QByteArray bytes;  // filled only when the whole source was accepted
};

// `nombre` names the source in the messages. Blank lines are dropped; every
// other line must be two quoted texts.
BytesConvertidos ConvierteAjustes(const QByteArray& utf8, const QString& nombre);

}  // namespace zev

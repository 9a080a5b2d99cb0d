#pragma once

// The session summary a program writes at the end of a standard session, in
// the folder Standard of the results root: line 1 the patient ID, the date
// text, the session code and the results-name suffix; line 2 the number k
// of result lines; then k lines of a label and a value. The file is named
// <ID>(<yyyy-mm-dd>)<hh>h<mm>m<tag><session code>, the tag fixed per
// program. No program of the suite reads these files back; the reader here
// serves the programs' tests and a check after writing.

#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace zev {

struct LineaResumen {
  QString etiqueta;
  double valor = 0;
  bool operator==(const LineaResumen&) const = default;
};

struct ResumenSesion {
  QString id;
  QString fecha;  // yyyy-mm-dd, the program's date text
  QString codigo;
  QString sufijo;
  std::vector<LineaResumen> lineas;
  bool operator==(const ResumenSesion&) const = default;
};

inline const QString kCarpetaResumen = QStringLiteral("Standard");

QString NombreResumen(const ResumenSesion& r, const QTime& hora, const QString& etiquetaPrograma);

QByteArray BytesResumen(const ResumenSesion& r);
// nullopt when a field is missing or of the wrong kind.
std::optional<ResumenSesion> LeeResumen(const QByteArray& bytes);

// Writes <raizResultados>/Standard/<name>, making the folder when it is
// missing. The ID and session code reach a path, so anything but letters,
// digits, "-" and "_" is refused; the write is atomic.
Resultado GrabaResumen(const QString& raizResultados, const ResumenSesion& r, const QTime& hora,
                       const QString& etiquetaPrograma, QString* ruta = nullptr);

}  // namespace zev

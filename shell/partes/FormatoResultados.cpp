/*
 * Reads, converts and writes results files through the FormatoResultados interface, so one set of
 * loops serves each layout. LeeBytes turns a folder and a name into bytes, the format parses them,
 * and Graba sends the format's bytes back to disk. A file that cannot be read or parsed does not
 * stop a pass: it goes to the list of unreadable names and the loop continues.
 */
#include "FormatoResultados.h"

#include "NombreResultados.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>

#include <algorithm>

namespace zev {
Resultado FormatoResultados::Graba(const FicheroLeido& f, const QString& carpeta, const QString& nombre) const {
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (!ruta) return Resultado::Fallo(QStringLiteral("Nombre de fichero no válido: ") + nombre);
  return GuardaBytes(*ruta, Bytes(f));
}

QString EtiquetaSesion(const QString& nombre) {
  const auto n = NombreResultados::Lee(nombre);
  return u' ' + (n ? n->fecha() : QString()) + QStringLiteral(" - ") + (n ? n->hora() : QString());
}

namespace {

// The bytes of <carpeta>/<nombre>; a null array when it cannot be read.
QByteArray LeeBytes(const QString& carpeta, const QString& nombre) {
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (!ruta || !BuscaNombre(carpeta, nombre)) return {};
  QFile fichero(*ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = fichero.readAll();
  // An empty file reads as an empty array, not a null one.
  if (bytes.isNull()) bytes = QByteArray("");
  return bytes;
}

}  // namespace

std::unique_ptr<FicheroLeido> LeeFichero(const FormatoResultados& formato, const QString& carpeta,
                                         const QString& nombre) {
  const QByteArray bytes = LeeBytes(carpeta, nombre);
  // Null stands for a file that was not read; an empty file goes on to the format, which decides
  // whether it parses.
  if (bytes.isNull()) return nullptr;
  return formato.Lee(bytes);
}

bool HayFicherosViejos(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres) {
  // Stops at the first older file, and a file that does not read counts as not old.
  return std::any_of(nombres.begin(), nombres.end(), [&](const QString& n) {
    const auto f = LeeFichero(formato, carpeta, n);
    return f && formato.EsViejo(*f);
  });
}

InformeFormato PasaAFormatoActual(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres,
                                  Reescritura cuales) {
  InformeFormato informe;
  for (const QString& nombre : nombres) {
    // Read once: the same bytes are parsed and, after the conversion,
    // compared with what would be written.
    const QByteArray bytes = LeeBytes(carpeta, nombre);
    const auto f = bytes.isNull() ? nullptr : formato.Lee(bytes);
    if (!f) {
      informe.ilegibles << nombre;
      continue;
    }
    // Asked before the conversion, which changes f in place and would hide that the file was old.
    const bool viejo = formato.EsViejo(*f);
    if (viejo) ++informe.viejos;
    if (!viejo && cuales == Reescritura::Viejos) continue;
    formato.AFormatoActual(*f, nombre);
    // A file already as it would be written is left untouched.
    if (formato.Bytes(*f) == bytes) {
      // Listed with the rewritten ones although nothing is written, since its content is already
      // the wanted one.
      informe.reescritos << nombre;
      continue;
    }
    if (const Resultado r = formato.Graba(*f, carpeta, nombre); !r)
      informe.fallos << nombre + QStringLiteral(": ") + r.mensaje;
    else
      informe.reescritos << nombre;
  }
  return informe;
}

LecturaSesiones LeeSesiones(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres) {
  LecturaSesiones l;
  for (const QString& nombre : nombres) {
    auto f = LeeFichero(formato, carpeta, nombre);
    if (!f) {
      l.ilegibles << nombre;
      continue;
    }
    if (auto s = formato.Sesion(*f, nombre)) l.sesiones.push_back(std::move(*s));
    // Moved last, because Sesion still needs f; a file that gives no session can be the last one
    // read too.
    l.ultimo = std::move(f);
  }
  return l;
}

}  // namespace zev

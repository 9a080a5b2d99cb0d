#pragma once

// Outcome of an operation that can fail for a reason the user must see.
// A failure the platform knows by kind carries that kind and the names it
// speaks of, so that each program words it in the language it runs in;
// `mensaje` is the Spanish wording, for callers that have no other.

#include <QString>
#include <QStringList>

namespace zev {

enum class CausaFallo {
  Otra,
  Escritura,          // file, the system's reason
  NoSeEncuentra,      // program
  NoSeInicia,         // program
  SinImpresora,
  NoSeImprime,
  ImpresionSinTerminar,
  ImpresoraRechaza,   // printer
  TrabajoRetenido,    // printer
  SinImagen,
  YaExiste,           // file, never replaced
  NoEsCarpeta,        // path
  CarpetaNoExiste,    // folder
  NoSeCreaCarpeta,    // folder
};

struct Resultado {
  bool ok = true;
  QString mensaje;
  CausaFallo causa = CausaFallo::Otra;
  QStringList datos;

  static Resultado Bien() { return {}; }
  static Resultado Fallo(QString mensaje) { return {false, std::move(mensaje), CausaFallo::Otra, {}}; }
  static Resultado Fallo(CausaFallo causa, QStringList datos = {});
  explicit operator bool() const { return ok; }
};

// The failure in language 0 (Spanish) or any other (English); a failure of
// no known kind keeps its own message.
QString TextoFallo(const Resultado& r, int lengua);

}  // namespace zev

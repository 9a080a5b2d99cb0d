/*
 * Reads one command text into an Orden, choosing the parser by the first word. Most verbs are
 * parsed from the list of words, but "open" gets the raw rest of the text because its path may
 * hold blanks. No file or alias is looked up here; that is left to whoever carries out the
 * command.
 */
#include "SonidoOrdenes.h"

#include <QRegularExpression>
#include <QStringList>

namespace zev {
namespace {

// The other fields keep their defaults, and tipo is then CierraTodo, so error must be tested
// before tipo is used.
Orden ConError(int error) {
  Orden orden;
  orden.error = error;
  return orden;
}

bool Es(const QString& palabra, const char* clave) {
  return palabra.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0;
}

// "open <path> [type <device>] alias <alias>". The path may hold blanks
// (it is then either quoted or simply everything before the keywords), so
// the keywords are matched from the end of the command.
Orden InterpretaAbre(const QString& resto) {
  // Group 1 is a quoted path, group 2 a bare one, matched lazily up to keywords that must reach
  // the end. "my song.wav type waveaudio alias S" gives the path "my song.wav" and the alias "s".
  // A text that starts with a keyword matches with an empty path, which is refused below.
  static const QRegularExpression patron(
      QStringLiteral(R"re(^(?:"([^"]*)"|(.*?))(?:(?:^|\s+)type\s+\S+)?(?:^|\s+)alias\s+(\S+)$)re"),
      QRegularExpression::CaseInsensitiveOption);
  const auto encaje = patron.match(resto);
  if (!encaje.hasMatch()) return ConError(ErrorOrden::kFaltaParametro);
  Orden orden;
  orden.tipo = TipoOrden::Abre;
  orden.ruta = encaje.hasCaptured(1) ? encaje.captured(1) : encaje.captured(2);
  orden.alias = encaje.captured(3).toLower();
  if (orden.ruta.isEmpty()) return ConError(ErrorOrden::kFaltaParametro);
  return orden;
}

Orden InterpretaReproduce(const QStringList& palabras) {
  if (palabras.size() < 2) return ConError(ErrorOrden::kFaltaParametro);
  if (palabras.size() > 3 || (palabras.size() == 3 && !Es(palabras[2], "repeat")))
    return ConError(ErrorOrden::kPalabraDesconocida);
  Orden orden;
  orden.tipo = TipoOrden::Reproduce;
  orden.alias = palabras[1].toLower();
  orden.repite = palabras.size() == 3;
  return orden;
}

// "set <alias> volume to <n>", n in thousandths of full volume.
Orden InterpretaVolumen(const QStringList& palabras) {
  if (palabras.size() < 5) return ConError(ErrorOrden::kFaltaParametro);
  if (palabras.size() > 5 || !Es(palabras[2], "volume") || !Es(palabras[3], "to"))
    return ConError(ErrorOrden::kPalabraDesconocida);
  bool esNumero = false;
  const int volumen = palabras[4].toInt(&esNumero);
  // "12.5" and numbers too large for an int fail here, while 1001 is a number and fails the range
  // check.
  if (!esNumero) return ConError(ErrorOrden::kNumeroErroneo);
  if (volumen < 0 || volumen > 1000) return ConError(ErrorOrden::kFueraDeRango);
  Orden orden;
  orden.tipo = TipoOrden::Volumen;
  orden.alias = palabras[1].toLower();
  orden.volumen = volumen;
  return orden;
}

Orden InterpretaSobreAlias(const QStringList& palabras, TipoOrden tipo) {
  if (palabras.size() < 2) return ConError(ErrorOrden::kFaltaParametro);
  if (palabras.size() > 2) return ConError(ErrorOrden::kPalabraDesconocida);
  Orden orden;
  orden.tipo = tipo;
  orden.alias = palabras[1].toLower();
  // Compared in lower case, so "close ALL" works too. Only closing treats the word this way: "stop
  // all" looks for an alias named "all".
  if (tipo == TipoOrden::Cierra && orden.alias == QLatin1String("all")) {
    orden.tipo = TipoOrden::CierraTodo;
    orden.alias.clear();
  }
  return orden;
}

}  // namespace

Orden InterpretaOrden(const QString& texto) {
  const QString limpio = texto.trimmed();
  const QStringList palabras = limpio.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (palabras.isEmpty()) return ConError(ErrorOrden::kOrdenVacia);
  const QString& verbo = palabras[0];
  // Cut from the text rather than joined from the words, so runs of blanks inside a path survive.
  if (Es(verbo, "open")) return InterpretaAbre(limpio.mid(verbo.size()).trimmed());
  if (Es(verbo, "play")) return InterpretaReproduce(palabras);
  if (Es(verbo, "set")) return InterpretaVolumen(palabras);
  if (Es(verbo, "stop")) return InterpretaSobreAlias(palabras, TipoOrden::Para);
  if (Es(verbo, "close")) return InterpretaSobreAlias(palabras, TipoOrden::Cierra);
  return ConError(ErrorOrden::kOrdenDesconocida);
}

}  // namespace zev

#pragma once

// For the libFuzzer targets: what a reader took must come back. The bytes
// a writer gives for what was read are read again, and written again they
// are the same bytes; a results file brought to the current layout still
// reads. A broken promise aborts, so the fuzzer keeps the input that broke
// it.

#include "FormatoResultados.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace zev::fuzz {

[[noreturn]] inline void Falla(const char* lector, const char* que) {
  std::fprintf(stderr, "%s: %s\n", lector, que);
  std::abort();
}

// The same, showing the writing that does not read, or the two that differ.
[[noreturn]] inline void Falla(const char* lector, const char* que, const QByteArray& antes,
                               const QByteArray& despues = {}) {
  std::fputs("--- primera escritura\n", stderr);
  std::fwrite(antes.constData(), 1, static_cast<size_t>(antes.size()), stderr);
  std::fputs("\n--- segunda\n", stderr);
  std::fwrite(despues.constData(), 1, static_cast<size_t>(despues.size()), stderr);
  std::fputs("\n", stderr);
  Falla(lector, que);
}

// How much a writing may change when read again: not at all, or only on
// the first reading, for a reader that derives values from others (the
// contrast table's sensitivities from its contrasts) where the built-in
// values were not so derived.
enum class Vuelta { Igual, IgualTrasLeerla };

// Reads `bytes`; what reads is written, read and written again. Gives what
// the first read took, for the caller to use as the program would.
template <class Lee, class Escribe>
auto LeeYVuelve(const QByteArray& bytes, Lee lee, Escribe escribe, const char* lector, Vuelta vuelta = Vuelta::Igual) {
  auto leido = lee(bytes);
  if (leido) {
    QByteArray escritos = escribe(*leido);
    auto otra = lee(escritos);
    if (!otra) Falla(lector, "lo escrito no se lee", escritos);
    if (vuelta == Vuelta::IgualTrasLeerla) {
      escritos = escribe(*otra);
      otra = lee(escritos);
      if (!otra) Falla(lector, "lo escrito no se lee", escritos);
    }
    if (const QByteArray otraVez = escribe(*otra); otraVez != escritos)
      Falla(lector, "lo escrito cambia al leerlo otra vez", escritos, otraVez);
  }
  return leido;
}

// A results file as the search, the format pass and the progress chart take
// it, under a name of the form the programs give.
inline void RecorreFormato(const FormatoResultados& formato, const QByteArray& bytes, const char* lector,
                           Vuelta vuelta = Vuelta::Igual) {
  const QString nombre = QStringLiteral("P-7(2026-03-05)09h04m");
  const auto f = formato.Lee(bytes);
  if (!f) return;
  QByteArray escritos = formato.Bytes(*f);
  auto otra = formato.Lee(escritos);
  if (!otra) Falla(lector, "lo escrito no se lee", escritos);
  if (vuelta == Vuelta::IgualTrasLeerla) {
    escritos = formato.Bytes(*otra);
    otra = formato.Lee(escritos);
    if (!otra) Falla(lector, "lo escrito no se lee", escritos);
  }
  if (const QByteArray otraVez = formato.Bytes(*otra); otraVez != escritos)
    Falla(lector, "lo escrito cambia al leerlo otra vez", escritos, otraVez);
  (void)formato.Sesion(*f, nombre);
  if (!formato.EsViejo(*f)) return;
  formato.AFormatoActual(*f, nombre);
  const QByteArray actual = formato.Bytes(*f);
  const auto nueva = formato.Lee(actual);
  if (!nueva) Falla(lector, "el fichero pasado al formato actual no se lee", actual);
  (void)formato.Sesion(*nueva, nombre);
}

}  // namespace zev::fuzz

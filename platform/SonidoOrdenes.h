#pragma once

// The multimedia command strings the programs send ("open … alias …",
// "play … repeat", "set … volume to …", "stop …", "close …", "close all"),
// read into a command without touching any device. Keywords and aliases
// are case-insensitive; the path keeps its case. Error numbers are those the
// programs were written against, so a result compares as it always did.

#include <QString>

namespace zev {

enum class TipoOrden { Abre, Reproduce, Volumen, Para, Cierra, CierraTodo };

// Results of a command; 0 is success.
namespace ErrorOrden {
constexpr int kNinguno = 0;
constexpr int kPalabraDesconocida = 259;
constexpr int kOrdenDesconocida = 261;
constexpr int kAliasDesconocido = 263;
constexpr int kOrdenVacia = 267;
constexpr int kNumeroErroneo = 270;
constexpr int kFaltaParametro = 273;
constexpr int kFicheroNoEncontrado = 275;
constexpr int kFueraDeRango = 282;
constexpr int kAliasRepetido = 289;
constexpr int kFicheroNoValido = 296;  // not a sound the decoders can read
}  // namespace ErrorOrden

struct Orden {
  int error = ErrorOrden::kNinguno;  // non-zero: the text is no valid command
  TipoOrden tipo = TipoOrden::CierraTodo;
  QString alias;         // in lower case
  QString ruta;          // Abre: the file, without quotes
  bool repite = false;   // Reproduce: loop until stopped or closed
  int volumen = 0;       // Volumen: 0..1000
};

Orden InterpretaOrden(const QString& texto);

}  // namespace zev

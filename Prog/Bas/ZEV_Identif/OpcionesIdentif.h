#pragma once

// The identification exercise's target choice and option rules: the next
// and previous target of each type, wrapping round, and the rule that the
// type colours and the shape "none" exclude each other.

#include "FigurasIdentif.h"

#include <QString>

namespace zev::identif {

// The target fields: Dato(5) the digit, Dato(6) the letter, Dato(8) the
// colour index, Dato(9) the symbol index.
struct Blanco {
  QString digito = QStringLiteral("0");
  QString letra = QStringLiteral("A");
  int color = 11;
  int simbolo = 1;
  bool operator==(const Blanco&) const = default;
};

enum class Sentido { Siguiente, Anterior };
// The target of the type one step on or back.
Blanco PasaBlanco(Blanco b, TipoEstimulo tipo, Sentido sentido);

// The type and shape after the rule: with colours a shape "none" becomes
// the circle, with the shape "none" the type colours becomes numbers.
struct Opciones {
  TipoEstimulo tipo = TipoEstimulo::Numeros;
  FormaFigura forma = FormaFigura::Redondeado;
  bool operator==(const Opciones&) const = default;
};
enum class Cambiado { Tipo, Forma };
Opciones ExcluyeOpciones(Opciones o, Cambiado cambiado);
// Which options are disabled: "none" with colours, colours with "none".
bool FormaNingunaPermitida(const Opciones& o);
bool TipoColoresPermitido(const Opciones& o);
// The toolbar toggles: the next type (numbers in place of a disabled
// colours) and the next shape (the circle in place of a disabled none).
Opciones SiguienteTipo(Opciones o);
Opciones SiguienteForma(Opciones o);

}  // namespace zev::identif

#pragma once

// The common settings file "Comunes": screen size, language, current doctor
// and sound settings, read by every program at start. Values keep the form
// the file gave them, so a program that changes one field writes the others
// back byte for byte.

#include "Decimales.h"
#include "Registro.h"
#include "Resultado.h"

#include <array>
#include <optional>

namespace zev {

struct Comunes {
  // Line 1: width, height, inches flag, language index, doctor code.
  std::array<Valor, 5> linea1;
  // Line 2: reserved real, metronome rate, F11/F12 step, beep duration (ms),
  // beep frequency right, beep frequency wrong.
  std::array<Valor, 6> linea2;
  // Line 3: carried through unchanged.
  Valor linea3;

  float AnchoPantalla(const SignosDecimales& s = SignosActuales()) const;
  float AltoPantalla(const SignosDecimales& s = SignosActuales()) const;
  bool EnPulgadas() const;
  // The language index; 0 when the field is not a number.
  int16_t Idioma() const;
  void FijaIdioma(int16_t idioma);
  QString Doctor() const;
};

// The values written when an installation starts without the file.
Comunes ComunesIniciales();

// nullopt when the file is missing or its first two lines are short.
std::optional<Comunes> LeeComunes(const QString& ruta);
Resultado GrabaComunes(const QString& ruta, const Comunes& comunes);

}  // namespace zev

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

// The number type in which a program keeps a field of line 2; Ninguno: the
// program does not keep it (it reads as 0).
enum class TipoComun { Ninguno, Real, Entero16, Entero32 };

// A program's row of the kept line-2 fields: the metronome rate, its F11/F12
// step, the beep duration and the two beep frequencies. The default is the
// shell's own row.
struct CamposComunes {
  TipoComun ritmo = TipoComun::Real;
  TipoComun paso = TipoComun::Entero16;
  TipoComun duracion = TipoComun::Entero32;
  TipoComun frecuencias = TipoComun::Entero16;
};

// Comunes as a program uses it: line 1 converted the same for every
// program, line 2 as the program's row keeps it. A whole number that is out
// of its type's range reads as 0.
struct ValoresComunes {
  float anchoPantalla = 0;
  float altoPantalla = 0;
  bool pulgadas = false;
  int16_t idioma = 0;
  QString sufijo;
  double ritmo = 0;
  double paso = 0;
  double duracion = 0;
  double frecuenciaAcierto = 0;
  double frecuenciaFallo = 0;
};

ValoresComunes ConvierteComunes(const Comunes& c, const CamposComunes& campos,
                                const SignosDecimales& s = SignosActuales());

// The values written when an installation starts without the file.
Comunes ComunesIniciales();

// nullopt when the file is missing or its first two lines are short.
std::optional<Comunes> LeeComunes(const QString& ruta);
Resultado GrabaComunes(const QString& ruta, const Comunes& comunes);

enum class EstadoComunes { Bien, Falta, Danado };

struct LecturaComunes {
  EstadoComunes estado = EstadoComunes::Bien;
  // Bien: the file as read. Falta: the initial values. Danado: every value
  // that stands whole in its place of the file, the initial value for the
  // others.
  Comunes comunes;
};

// Reads the file and checks every value of lines 1 and 2 for its kind (the
// screen size a positive number, the flag a boolean, the language and the
// sound values whole numbers); a file that fails is read line by line to
// save what it still holds.
LecturaComunes LeeComunesRecuperando(const QString& ruta);

// Copies a damaged file beside itself as every damaged settings file is
// kept (CopiaDanado: "<name>.dañado", "<name>.dañado2", ...); the copy's
// path, or nullopt when no copy could be made.
std::optional<QString> ApartaFichero(const QString& ruta);

// What the administrator and the menu do at start: a missing file is
// written with the initial values; a damaged one is kept aside and written
// again with what it still held and the initial values for the rest (left
// as it is when no copy could be made), and `aviso` tells the user, in the
// file's language, to check the screen size before measuring. A write that
// fails is told in `aviso` too, in the file's language.
struct CargaDeComunes {
  Comunes comunes;
  QString aviso;
};
CargaDeComunes CargaComunes(const QString& ruta);

}  // namespace zev

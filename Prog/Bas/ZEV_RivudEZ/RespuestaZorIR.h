#pragma once

// What a screen of the central tachistoscope shows and how its answer is
// taken and scored, as plain values: the characters of a new screen
// (random, or a row of the sequence file), the answer boxes in their order
// with the key rules, and the check of a screen with the counts that add
// up over runs until they are cleared.

#include "CampoZorIR.h"

#include <QString>

#include <array>

namespace zev {
class Azar;
struct DatosCentral;
}  // namespace zev

namespace zev::zorir {

using Textos = std::array<QString, kCajas>;

// The content of the centre and of the corners: 0 digits, 1 letters,
// 2 one character in three a letter.
struct Contenidos {
  int centro = 1;
  int periferia = 1;
};

// The letters of random screens: 25, without "W".
QString LetrasAzar(bool capitales);

// The characters of a random screen, every box drawn (the central boxes not
// shown too, as they always were): for each, a digit, a letter and the
// selector of mixed content, in that order.
Textos GrupoAlAzar(Azar& azar, const Contenidos& c, bool capitales);

// The characters of the next row of the sequence file: indice steps on and
// goes back to 1 after the last row (a table with no rows gives empty
// boxes). The centre takes the five digits for digit content, else the
// five letters, small without capitals; the central boxes from n on keep
// what `antes` holds; the corners take the row's four digits.
Textos GrupoDeSecuencia(const DatosCentral& datos, int& indice, int n, int contenidoCentro, bool capitales,
                        const Textos& antes);

// The answer boxes of a screen in order: the shown central boxes 0..n-1,
// then the corners 5, 6, 7, 8. Each accepted key fills the current box
// and moves on at once; past box 8 the screen is complete and every
// further key is refused, so a screen is checked once.
class RespuestaZorIR {
 public:
  enum class Tecla { Tomada, SoloDigitos, Ignorada };

  void Inicia(int n, const Contenidos& c, bool capitales);
  int actual() const { return m_actual; }
  bool completa() const { return m_actual >= kCajas; }
  const Textos& tecleados() const { return m_tecleados; }
  // Whether box b takes digits only.
  bool DeNumeros(int b) const;
  // A character key: folded to the case of the capitals option; refused in
  // a box of numbers unless a digit.
  Tecla Escribe(QChar c);
  // Backspace or the keypad's delete: the current box and the one before
  // it are emptied and that one becomes current (from the first corner
  // back to the last shown central box). False in the first box, and once
  // the screen is complete.
  bool Borra();
  // The box before and after b in the answer order.
  int Anterior(int b) const;
  int Siguiente(int b) const;

 private:
  int m_n = 1;
  Contenidos m_contenidos;
  bool m_capitales = true;
  int m_actual = 0;
  Textos m_tecleados;
};

struct ContadoresZorIR {
  std::array<int, 5> aciertosPosicion{};  // 0 the centre, 1..4 the corners
  std::array<int, 5> fallosPosicion{};
  int gruposCentroBien = 0;
  int gruposPeriferiaBien = 0;
  int pantallasCorregidas = 0;
  int16_t repeticiones = 0;
  float tiempoTotal = 0;  // seconds
  float tiempoMedio = 0;
  // The central characters the checked screens showed, each screen with
  // the central count it had; a file read back gives its own count times
  // its screens.
  float centralesMostrados = 0;
};

struct ComprobacionZorIR {
  std::array<bool, kCajas> cajaBien{};
  bool pantallaBien = true;
};

// Compares each shown box's answer with what was shown, exactly (small
// and capital letters differ), and adds the screen to the counts with its
// answer time.
ComprobacionZorIR CompruebaGrupos(ContadoresZorIR& c, int n, const Textos& mostrados, const Textos& tecleados,
                                  double tiempoSegundos);

}  // namespace zev::zorir

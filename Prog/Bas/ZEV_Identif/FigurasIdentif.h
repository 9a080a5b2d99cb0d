#pragma once

// The six figures of an identification run: the target (figure 0) and up
// to five distractors, each in a cell of its own; the stimulus pools the
// distractors draw from; and the placement rules: a distractor jumps to a
// free cell with a new symbol, a target planned on a distractor's cell
// pushes that distractor away.

#include "CuadriculaIdentif.h"

#include <QColor>
#include <QString>

#include <array>

namespace zev {
class Azar;
}

namespace zev::identif {

enum class TipoEstimulo { Simbolos = 0, Colores = 1, Numeros = 2, Letras = 3 };
enum class FormaFigura { Circulo = 0, Cuadrado = 1, Redondeado = 2, Ninguna = 3 };

inline constexpr int kFiguras = 6;
inline constexpr int kMaxDistractores = 5;

// The Wingdings codes of symbols 1..24 (entry 0 is not used).
const std::array<int, 25>& CodigosSimbolos();
// "ABCDEFGHIJKLMNOPQRSTUVXYZ" (no W) and "1234567890".
QString LetrasPool();
QString DigitosPool();
// The twelve fixed colours of the type colours.
const std::array<QColor, 12>& ColoresPool();

// What a run's figures show: the pool a distractor draws from, the target's
// index in it (0 when the target is not in the pool) and the colour pool
// with the target colour at entry 0.
struct Estimulo {
  TipoEstimulo tipo = TipoEstimulo::Numeros;
  int indiceBlanco = 0;
  int tamanoPool = 10;
  std::array<QColor, 12> coloresPool{};
  // The target's caption: its digit, letter or symbol character code.
  QString caracterBlanco;
};

// From the type and the target fields: Dato(5) the digit, Dato(6) the
// letter, Dato(8) the colour index, Dato(9) the symbol index.
Estimulo PreparaEstimulo(TipoEstimulo tipo, const QString& digito, const QString& letra, int color, int simbolo);

// A distractor's new pool index: never the target's, and for symbols never
// eight away from it.
int SorteaSimbolo(const Estimulo& e, Azar& azar);
// The caption a figure of pool index e shows (the Wingdings code as a
// character for symbols; empty for colours).
QString CaptionDe(const Estimulo& e, int indice);

// The distractors a field can hold: the target, the distractors and one
// spare cell for a pushed distractor must fit.
int DistractoresQueCaben(int pedidos, const Cuadricula& q);

// The cells and symbols of the figures of a run.
class CampoFiguras {
 public:
  CampoFiguras() = default;
  CampoFiguras(const Cuadricula& q, int distractores) : m_q(q), m_n(distractores) {}
  int distractores() const { return m_n; }
  const Celda& celda(int i) const { return m_celdas.at(i); }
  int simbolo(int i) const { return m_simbolos.at(i); }
  void FijaCelda(int i, Celda c) { m_celdas.at(i) = c; }

  // The target into its planned cell; a distractor standing there goes to
  // a free cell with its symbol. Gives that distractor (0 when none moved).
  int ColocaBlanco(const Celda& planeada, int indiceBlanco, Azar& azar);
  // Distractor n (1..N) to a free cell with a new symbol.
  void ColocaDistractor(int n, const Estimulo& e, Azar& azar);
  // The occupancy of every figure in use (0..N).
  bool Ocupada(const Celda& c) const;

 private:
  Celda CeldaLibre(Azar& azar) const;

  Cuadricula m_q;
  int m_n = 0;
  std::array<Celda, kFiguras> m_celdas{};
  std::array<int, kFiguras> m_simbolos{};
};

}  // namespace zev::identif

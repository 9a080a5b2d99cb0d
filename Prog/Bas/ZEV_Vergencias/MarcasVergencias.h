#pragma once

// The marks of a vergence run and what they add up to: the two schemes of
// automatic mode (presses on the field, and Enter), the marks of keyboard
// mode, the values held per condition (two orientations by two bases),
// their means, and the summary lines the results file stores. Pure state
// and arithmetic: the form reads the field and carries out the actions.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::vergencias {

// The three moments a run marks.
enum Momento { Borroso = 0, Rotura = 1, Recobro = 2 };

// A beep asked for by a mark: the fixed-frequency beep of that mark.
struct Pitido {
  int frecuenciaHz = 0;
  int duracionMs = 0;
  bool operator==(const Pitido&) const = default;
};

// What the field shows at the moment of a press or a key.
struct Lectura {
  double separacion = 0;  // Separacion, whole twips
  double dioptriasTwip = 0;
  double sentido = 1;
  double sentidoBase = 1;
  bool cambioPendiente = false;  // the reversal after the break is still due
};

// What the form does after a press or a key.
struct Accion {
  enum class Mueve { Igual, Arranca, Para };
  Mueve mueve = Mueve::Igual;
  std::optional<double> sentido;   // the new direction of the motion
  bool programaCambio = false;     // the reversal one second from now
  bool cancelaCambio = false;
  std::optional<Pitido> pitido;
  // Marks made, in order: a moment and its value (blur 0 when not measured).
  std::array<std::optional<double>, 3> marcas{};
  bool acumula = false;
};

// Automatic mode: the click state (1 at the start of a run) and the two
// machines. Each returns what the press or the key asks for.
struct EstadoAutomatico {
  int estado = 1;
};
Accion PulsaCampo(EstadoAutomatico& e, const Lectura& l, bool mideBorroso);
Accion PulsaEnter(EstadoAutomatico& e, const Lectura& l, bool mideBorroso);

// Keyboard mode: the marks made in this run (0 at its start).
struct EstadoManual {
  int anotaciones = 0;
};
Accion AnotaManual(EstadoManual& e, const Lectura& l, bool mideBorroso);

// One condition's values: the latest of each moment, their sums and
// counts, and the captions of its three results.
struct MedidaCondicion {
  std::array<double, 3> ultimo{};
  std::array<double, 3> suma{};
  std::array<int, 3> cuenta{};
  std::array<QString, 3> texto{};
  bool operator==(const MedidaCondicion&) const = default;
};
using MedidasVergencia = std::array<MedidaCondicion, 4>;

// The condition of a run: 2 x orientation + base.
inline int Condicion(int orientacion, int base) { return 2 * orientacion + base; }

// The run's latest values added to their condition.
void Acumula(MedidaCondicion& m);
// A mean to one decimal: Round(10 sum / count) / 10.
double Media(double suma, int cuenta);

// The base words of a run: the positive word labels a value above 0, the
// negative word any other (each with its blank in front).
struct PalabrasBase {
  QString positiva, negativa;
  const QString& De(double valor) const { return valor > 0 ? positiva : negativa; }
};

// The three captions of a condition: "##0.0" of the mean's absolute value
// and the word of its sign; the blur "-" when its sum is 0. `formato`
// formats a number with the pattern in the locale's notation.
std::array<QString, 3> TextosCondicion(const MedidaCondicion& m, const PalabrasBase& palabras, QChar signoDecimal);

// The summary lines of the results file: per orientation with results its
// title and its lines (the blur line only when blur is measured), each
// line the label, " = ", the first base's caption, four blanks and the
// second's.
struct EntradaResumen {
  bool hayHorizontales = false;
  bool hayVerticales = false;
  bool mideBorroso = false;
  std::array<QString, 2> titulos;       // horizontal, vertical
  std::array<QString, 3> etiquetas;     // blur, break, recovery
  std::array<QString, 12> resultados;   // the twelve result captions
};
QStringList ComponeResumen(const EntradaResumen& e);

}  // namespace zev::vergencias

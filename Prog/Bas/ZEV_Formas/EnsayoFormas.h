#pragma once

// The trials of the size and shape exercise, without the screen: the
// shape and the sizes of a new trial, the places of the four vertical
// layouts, the bounds of the copy's half-sizes, the errors and the grade
// of a copy, and the mean errors of a run.

#include <functional>

namespace zev::formas {

// The model's and the copy's shape and half-sizes, in twips.
struct Ensayo {
  int forma = 0;
  double w0 = 0;
  double h0 = 0;
  double w1 = 0;
  double h1 = 0;
};

// A trial drawn from `azar` (numbers in [0, 1)) on a field of W × H
// twips: the shape among 15 with the level option, else among the first
// two, never the one before; the model's half-sizes (3 + 3 r) / 60 of the
// field; the copy's the same way, drawn again until both differ from the
// model's by 10 % at least.
Ensayo NuevoEnsayo(const std::function<double()>& azar, double W, double H, bool nivel, int formaAnterior);

// Where a layout 1..4 puts the model and the copy (centre y) and the
// result panel (top), as fractions of the field's height.
struct Disposicion {
  double modeloY;
  double copiaY;
  double respuestaY;
};
Disposicion DisposicionDe(int disposicion);

// A half-size of the copy kept between the pen plus one pixel and the
// edge of its half of the field.
double AcotaMitad(double mitad, double minimo, double maximo);

// Signed errors in % of the copy against the model (positive: too large),
// in single precision.
struct Errores {
  float x = 0;
  float y = 0;
};
Errores ErroresDe(const Ensayo& e);
// 3 under 5 % on both axes, 2 under 10 %, 1 under 25 %, else 0.
int Calificacion(const Errores& e);
// The beep of a grade: 400, 520, 640 or 760 Hz for 80 ms with the sound on,
// 10 Hz for 1 ms without.
struct Pitido {
  int hercios;
  int ms;
};
Pitido PitidoDe(int calificacion, bool sonido);

// A run's trials and signed error sums, kept until erased or loaded.
struct Cuentas {
  int ensayos = 0;
  float sumaX = 0;
  float sumaY = 0;
  int repeticiones = 0;
  bool operator==(const Cuentas&) const = default;
};
// A mean error to two decimals, halves to even; 0 without trials.
double MediaError(float suma, int ensayos);

}  // namespace zev::formas

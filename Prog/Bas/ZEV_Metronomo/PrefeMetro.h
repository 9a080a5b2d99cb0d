#pragma once

// The metronome's preferences file Pref/PrefeMetro: line 1 the working
// distance, working time, distance to the border and square size (whole
// numbers); line 2 the option text (digits pointer, eye, sound type, test
// type, then "-" and the volume); line 3 five colours, each R + 256 × G +
// 65536 × B (background, then the squares top-left, top-right,
// bottom-right, bottom-left); lines 4 to 8 per data row its minimum,
// maximum, step and a flag kept as read. An older file ends after two
// colours: the background is kept, the squares and the limits take their
// defaults.

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zev::metronomo {

inline constexpr int kFilas = 5;

struct FilaDatos {
  double minimo = 0;
  double maximo = 0;
  double paso = 1;
  int marca = 0;
  bool operator==(const FilaDatos&) const = default;
};

struct PrefeMetro {
  std::array<int, 4> datos{0, 5, 4, 8};
  QString opciones = QStringLiteral("1");
  std::array<int64_t, 5> colores{};
  std::array<FilaDatos, kFilas> filas{};
  bool operator==(const PrefeMetro&) const = default;
};

// The settings of the option text.
struct OpcionesMetro {
  int puntero = 1;  // 0 hidden in the training, 1 shown
  int ojo = 2;      // CodigoOjo
  int sonido = 0;   // 0 none, 1 beep, 2..5 instruments
  int prueba = 2;   // 0 five steps, 1 four corners, 2 train corners, 3 sequence
  double volumen = 100;
  bool operator==(const OpcionesMetro&) const = default;
};

// A colour as the file keeps it, and back (a value out of 0..0xFFFFFF is
// none).
int64_t ColorLargo(const QColor& c);
std::optional<QColor> ColorDeLargo(int64_t v);

// The defaults of a new file: colours navy, green, red, blue, yellow, the
// limits of the data table.
PrefeMetro PrefeDefecto();
const std::array<FilaDatos, kFilas>& FilasDefecto();
// The four square colours every start-up gives: green, red, blue, yellow.
const std::array<QColor, 4>& ColoresEsquinas();

// nullopt when the bytes do not read whole (the defaults then apply and
// are written back); the older two-colour layout reads.
std::optional<PrefeMetro> LeePrefeMetro(const QByteArray& bytes);
QByteArray BytesPrefeMetro(const PrefeMetro& p);

// The option text split: the first character the pointer; the second, if
// any, the eye; the third the sound type; the fourth the test type and the
// volume the number after the first "-" (100 without one). A character that
// is not a digit within its range keeps the preset value.
OpcionesMetro DivideOpciones(const QString& texto);
// Digits pointer, eye, sound type, test type, then "-0".
QString ComponeOpciones(const OpcionesMetro& o);

}  // namespace zev::metronomo

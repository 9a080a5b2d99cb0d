#pragma once

// The visual memory exercise's preferences file, Pref/PrefeMemoria:
// line 1 the patient caption; line 2 the texts of data fields 1 to 5 and
// the working distance (a real); line 3 the text of field 6, content and
// test as two digits ("72"), the level, the colour mode, pause and eye as
// two digits ("01"); lines 4 to 12 the R, G, B of background, text and box
// of modes 0, 1 and 2; lines 13 to 19 the upper and lower limit of fields
// 0 to 6. An older file has a one-digit second value on line 3 (content
// and test are then its first two values, field 4 of line 2 also gives
// field 5 and field 5 the pairs) and may end after its colours.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::memoria {

inline constexpr int kDatos = 7;
inline constexpr int kContenidos = 8;
inline constexpr int kPruebas = 3;

// The data fields.
enum Dato { kDistancia = 0, kPresentaciones, kTiempo, kDivisiones, kCaracteres, kFiguras, kParejas };
// The tests.
enum Prueba { kEscala = 0, kPosicion = 1, kParejasPrueba = 2 };
// The contents.
enum Contenido { kNumeros = 0, kLetras, kSimbolos, kZodiaco, kCaras, kFigurasDibujos, kManos, kBanderas };

// Background, text and box of a colour mode, each R, G, B.
using ColoresMemoria = std::array<std::array<int, 9>, 3>;

struct PrefeMemoria {
  QString id = QStringLiteral("0");
  // The texts of Dato(0..6); field 0 is written as the working distance.
  std::array<QString, kDatos> datos;
  int contenido = kBanderas;
  int prueba = kParejasPrueba;
  int nivel = 0;
  int modoColor = 0;
  int pausa = 0;
  int ojo = 0;
  ColoresMemoria colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeMemoria&) const = default;
};

PrefeMemoria PrefeDefecto();
std::array<Limites, kDatos> LimitesDefecto();
// The slider steps of the fields.
const std::array<double, kDatos>& PasosDatos();

// nullopt unless the bytes read whole in either layout: a distance that is
// a number, content 0..7 and test 0..2 as digits, level, colour mode, pause
// and eye that read, colours 0..255, limits that are numbers. The field
// texts take the number each reads as (double precision, 0 for none).
std::optional<PrefeMemoria> LeePrefeMemoria(const QByteArray& bytes);
QByteArray BytesPrefeMemoria(const PrefeMemoria& p);

}  // namespace zev::memoria

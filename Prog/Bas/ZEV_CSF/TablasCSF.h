#pragma once

// The tables of the contrast test: the frequency table, the contrast steps
// with their sensitivities, the five test frequencies with their norms
// (the band of normal sensitivity and the values above and below it) and a
// ladder of contrast levels per test frequency. The same block of records
// stands in the preferences file and in the installed default tables
// CSFdefecto.

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::csf {

// Room of the tables, by position from 1.
inline constexpr int kMaxFrecuencias = 25;
inline constexpr int kMaxContrastes = 25;
inline constexpr int kPruebas = 5;
inline constexpr int kNiveles = 20;

// The four norm rows of a test frequency.
enum class FilaNorma { Maximo = 0, Superior = 1, Inferior = 2, Minimo = 3 };
inline constexpr int kFilasNorma = 4;

struct Norma {
  float sensibilidad = 0;
  float contraste = 0;  // 100 / sensitivity, or 0 when the sensitivity is 0
};

struct TablasCSF {
  int nF = 0;
  std::array<float, kMaxFrecuencias + 1> frecuencias{};  // 1..nF, cycles per degree
  int nC = 0;
  std::array<float, kMaxContrastes + 1> sensibilidades{};  // 1..nC
  std::array<float, kMaxContrastes + 1> contrastes{};      // 1..nC, %
  // Positions whose frequency and contrast the data fields take when a
  // table file is read.
  int posicionFrecuencia = 9;
  int posicionContraste = 10;
  // Test positions 1..5 (room for 10).
  std::array<float, 11> frecuenciasPrueba{};
  // [test position 1..5][row]
  std::array<std::array<Norma, kFilasNorma>, kPruebas + 1> normas{};
  // [test position 1..5][level 1..20], contrasts in %.
  std::array<std::array<float, kNiveles + 1>, kPruebas + 1> niveles{};

  const Norma& norma(int posicion, FilaNorma fila) const { return normas[posicion][static_cast<int>(fila)]; }
  // Sets one side of a norm and derives the other as 100 / value; false,
  // and nothing changes, for a value of 0 or less or a position outside 1..5.
  bool FijaSensibilidadNorma(int posicion, FilaNorma fila, double sensibilidad);
  bool FijaContrasteNorma(int posicion, FilaNorma fila, double contraste);
};

// The built-in tables.
TablasCSF TablasDefecto();

// 100 / value as the norms derive it: 0 for a value of 0.
float Inversa100(float valor);

// The block of records: counts, frequencies, contrast steps, then per test
// position its frequency, four norm sensitivities and twenty levels. Texts
// are the locale's notation of the number, as the programs always wrote them.
// A results file writes every value of the block as a plain number.
enum class FormaBloque { Textos, Numeros };
void EscribeBloqueTablas(EscritorRegistros& e, const TablasCSF& t, FormaBloque forma = FormaBloque::Textos);

// Reads the block over `base` and gives the result; nullopt on a missing
// field, a bad number or a count outside the room. With nF = 0 nothing
// more is read and the base tables stay. Every sensitivity read becomes
// int(100 / contrast); the norm contrasts are derived from their
// sensitivities.
std::optional<TablasCSF> LeeBloqueTablas(LectorRegistros& l, const TablasCSF& base);

// CSFdefecto: 25 leading values in records of 1, 8, 4, 6 and 6, read and
// ignored, then the block.
QByteArray BytesTablasDefecto(const TablasCSF& t);
Resultado GrabaTablasDefecto(const QString& ruta, const TablasCSF& t);

struct LecturaTablasDefecto {
  std::optional<TablasCSF> tablas;
  QString mensaje;  // why it failed: missing, short or damaged
};
LecturaTablasDefecto LeeTablasDefecto(const QString& ruta, const TablasCSF& base);

}  // namespace zev::csf

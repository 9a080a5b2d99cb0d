#pragma once

// The number semantics the programs were designed with. Every rounding,
// integer division and number-to-text conversion of the suite goes through
// here; std::round (half away from zero) is never what the programs mean.

#include <QChar>
#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>

namespace zev {

// Single precision numbers print with 7 significant digits, double with 15.
enum class Precision { Simple, Doble };

// Rounds to a whole number, half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RedondeaPar(double x);

// Rounds to a number of decimals by scaling, half to even. A scaled value
// within 1e-9 of a half counts as a tie, so that 2.675 rounds as it reads
// (2.68) although its binary form lies just below.
double RedondeaDecimales(double x, int decimales);

// Conversion to a whole number as an integer assignment does it: half to
// even; nullopt when the result does not fit the type.
std::optional<int16_t> AEntero16(double x);
std::optional<int32_t> AEntero32(double x);
// Conversion to single precision as an assignment does it; nullopt for NaN
// and for a value beyond the range of a single, which would be written back
// as infinity.
std::optional<float> ASimple(double x);

// A number read from a file made an integer within [minimo, maximo]: the
// whole part of a value inside (truncated toward zero, as a plain
// conversion does it), the nearer end for a value outside, minimo for NaN.
int AcotaEntero(double x, int minimo, int maximo);

// Floor: Int(-2.5) = -3.
double Int(double x);

// Integer division "\": both operands rounded half to even, then the
// quotient truncated toward zero; nullopt when the divisor rounds to 0.
std::optional<int64_t> DivEntera(double a, double b);

// "Plain number text": a leading blank for values >= 0, "." as the decimal
// sign, no zero before the point (0.63 -> " .63", -0.5 -> "-.5", 12 -> " 12"),
// exponent form "1E+20", "1.5E-07" when the decimal exponent is below -4
// or not below the digits of the precision; infinities and NaN print as
// "1.#INF", "-1.#INF", "1.#QNAN".
QString TextoNumero(double x, Precision p = Precision::Doble);
// A single-precision value prints at its own precision ("0.23", never
// ".230000004172325"): the overload catches every float passed for display.
template <typename T>
  requires std::same_as<T, float>
QString TextoNumero(T x) {
  return TextoNumero(static_cast<double>(x), Precision::Simple);
}

// A number as a record file writes it: the plain number text without the
// leading blank (0.63 -> ".63").
QString TextoNumeroEscrito(double x, Precision p = Precision::Doble);

// Format patterns such as "0.00", "##0.0", "0": digits placeholders "0"
// (always shown) and "#" (shown when significant), "." standing for the
// decimal sign given, other characters copied. Rounds half away from zero
// on the decimal digits, as the formatting of the programs does.
QString Formatea(double x, const QString& patron, QChar signoDecimal);

// A time in seconds as minutes and seconds, "##0:00": the seconds are
// rounded half to even before they are split, so 119.6 s reads "2:00",
// never "1:60".
QString TextoMinutosSegundos(double segundos, QChar signoDecimal);

// Strict numeric test: optional blanks, an optional sign, digits with at most
// one decimal sign, an optional exponent (E or D, optional sign, digits),
// optional blanks; at least one digit before the exponent. A number too
// large for a double is not numeric; one too small reads as 0.
bool EsNumerico(const QString& texto, QChar signoDecimal);

// The value of a text that passes EsNumerico, else nullopt.
std::optional<double> LeeNumero(const QString& texto, QChar signoDecimal);

}  // namespace zev

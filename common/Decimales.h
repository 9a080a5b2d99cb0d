#pragma once

// The locale's decimal sign and the locale number parser. Every number read
// from a text file or a text box passes through Rdecimal, so a file written
// with either decimal sign reads the same on any machine.

#include "Numeros.h"

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace zev {

struct SignosDecimales {
  QChar local = u'.';
  QChar otro = u',';
};

// The test each program makes once at start-up: when "1.00" reads as a
// number below 10 in the locale, its decimal sign is "."; otherwise (it does
// not read, or reads as 100 because "." groups thousands) it is ",".
SignosDecimales PruebaSignoDecimal(const QLocale& locale = QLocale());

// The signs of this run: set once at start-up, read by Rdecimal.
const SignosDecimales& SignosActuales();
void FijaSignos(const SignosDecimales& signos);

// The text with every "other" sign replaced by the locale's sign.
QString CambiaSigno(const QString& texto, const SignosDecimales& signos);

// The forms of the locale number parser differ in what a text that is no
// number gives and in the precision of the number; one parser takes both.
enum class SiNoNumero {
  Cero,   // the number 0 (the exercises' common form)
  Vacio,  // an empty text where shown, 0 where used as a number
  Texto,  // the text itself, after the sign replacement (the menu's form)
};

struct FormaDecimal {
  SiNoNumero siNoNumero = SiNoNumero::Cero;
  Precision precision = Precision::Simple;
};

inline constexpr FormaDecimal kDecimalComun{};
inline constexpr FormaDecimal kDecimalVacio{SiNoNumero::Vacio, Precision::Simple};
inline constexpr FormaDecimal kDecimalMenu{SiNoNumero::Texto, Precision::Simple};
inline constexpr FormaDecimal kDecimalDoble{SiNoNumero::Cero, Precision::Doble};

struct Decimal {
  // The number, rounded to the form's precision; empty when the text is none.
  std::optional<double> numero;
  // When the text is no number: what it gives under the form ("0", "" or
  // the text); empty when it is a number.
  QString noNumero;
  double valor() const { return numero.value_or(0.0); }
};

// The text with the other decimal sign replaced by the locale's, read
// strictly (no thousands separators, blanks at either end allowed).
Decimal Rdecimal(const QString& texto, FormaDecimal forma, const SignosDecimales& signos = SignosActuales());

// The common form as a single-precision number: 0 when the text is none.
float Rdecimal(const QString& texto, const SignosDecimales& signos = SignosActuales());

// A real as a text in the locale's notation, as the boxes show it: a zero
// before the point, single-precision digits (0.5 -> "0,5" with a comma).
QString TextoLocal(double x, const SignosDecimales& signos = SignosActuales());

}  // namespace zev

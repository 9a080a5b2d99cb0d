#pragma once

// The locale's decimal sign and the locale number parser. Every number read
// from a text file or a text box passes through Rdecimal, so a file written
// with either decimal sign reads the same on any machine.

#include <QChar>
#include <QLocale>
#include <QString>

#include <variant>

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

// The exercises' parser: the number, or 0 when the text is not one.
float Rdecimal(const QString& texto, const SignosDecimales& signos = SignosActuales());

// The menu's parser: the number, or the text itself (after the sign
// replacement) when it is not one; callers decide what a text means.
std::variant<float, QString> RdecimalMenu(const QString& texto,
                                          const SignosDecimales& signos = SignosActuales());

// A real as a text in the locale's notation, as the boxes show it: a zero
// before the point, single-precision digits (0.5 -> "0,5" with a comma).
QString TextoLocal(double x, const SignosDecimales& signos = SignosActuales());

}  // namespace zev

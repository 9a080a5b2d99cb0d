/*
 * Checks the numeric helpers against tables of literal cases: rounding, narrowing to smaller
 * types, floor, integer division, number text in both directions, pattern formatting and clamping.
 * Most tests walk a table and print the input on a mismatch, so a failing row can be found without
 * a debugger. Two rounding rules live side by side: ties go to the even neighbour in the rounding,
 * narrowing, division and minutes tests, and away from zero in the pattern formatter. Conversions
 * that can fail answer with an empty optional, which the tables write as std::nullopt or {}.
 */
#include "Numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zev {
namespace {

// NaN compares unequal even to itself, so it serves here as an input; a NaN result has to be
// checked with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinito = std::numeric_limits<double>::infinity();

TEST(Numeros, RedondeaParLlevaLosEmpatesAlPar) {
  // 0.49999999999999994 is the largest double below one half: adding 0.5 to it gives exactly 1.0,
  // so rounding by floor(x + 0.5) would answer 1. The same sum on 2^52 + 1 would land on the next
  // even number. EXPECT_EQ takes 0 and -0.0 as equal, so the sign of a zero result is not pinned.
  const std::vector<std::pair<double, double>> casos = {
      {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},       {-0.5, 0},  {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},    {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},  // beyond 2^52 nothing is left to round
  };
  for (const auto& [x, esperado] : casos) EXPECT_EQ(RedondeaPar(x), esperado) << x;
  EXPECT_TRUE(std::isnan(RedondeaPar(kNaN)));
}

TEST(Numeros, RedondeaDecimalesTomaComoEmpateLoQueSeEscribioComoMitad) {
  struct Caso {
    double x;
    int decimales;
    double esperado;
  };
  // A value within a tiny distance of a written half counts as a tie and goes to the even digit:
  // 2.665 gives 2.66 and 1.005 gives 1.0, while 0.135 gives 0.14. Negative decimals leave 7 as it
  // is instead of rounding to tens, and 1e300 has no decimals to lose.
  const std::vector<Caso> casos = {
      {2.675, 2, 2.68},  // stored just below 2.675, rounded as written
      {2.665, 2, 2.66},          {1.005, 2, 1.0},       {0.125, 2, 0.12},
      {0.135, 2, 0.14},          {-0.125, 2, -0.12},    {12.345, 1, 12.3},
      {1.23456, 3, 1.235},       {-2.5, 0, -2},         {3.5, 0, 4},
      {0.0250000001, 2, 0.03},   // 1e-8 past the half is not a tie
      {12345678.4994, 3, 12345678.499},  // a wide tolerance would give 12345678.5
      {7, -1, 7},                 {1e300, 5, 1e300},
  };
  // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so noise from
  // scaling by a power of ten does not fail a row.
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(RedondeaDecimales(c.x, c.decimales), c.esperado) << c.x << " " << c.decimales;
}

TEST(Numeros, AEnteroYASimpleRedondeanYRechazanLoQueNoCabe) {
  // Rounding comes before the range check. 32767.5 becomes 32768 and no longer fits, while
  // -32768.5 ties to the even -32768 and does.
  const std::vector<std::pair<double, std::optional<int16_t>>> casos16 = {
      {2.5, 2},           {3.5, 4},         {-2.5, -2},        {32767.4, 32767}, {32767.5, std::nullopt},
      {-32768.5, -32768}, {-32768.6, std::nullopt}, {1e10, std::nullopt}, {kNaN, std::nullopt},
  };
  for (const auto& [x, esperado] : casos16) EXPECT_EQ(AEntero16(x), esperado) << x;

  // The same edges at 32 bits: 2147483647.5 ties up to 2147483648, one past the maximum, and
  // -2147483648.5 ties back to the minimum.
  const std::vector<std::pair<double, std::optional<int32_t>>> casos32 = {
      {2147483646.5, 2147483646}, {2147483647.5, std::nullopt}, {-2147483648.5, -2147483648},
      {-2147483649.0, std::nullopt}, {kInfinito, std::nullopt},
  };
  for (const auto& [x, esperado] : casos32) EXPECT_EQ(AEntero32(x), esperado) << x;

  // Infinity is refused although a float can hold it, so an overflow never passes as a result.
  // 3.4028234e38 lies just under the largest float and 3.5e38 above it.
  const std::vector<std::pair<double, std::optional<float>>> casosSimple = {
      {0.1, 0.1f}, {-3e38, -3e38f}, {3.4028234e38, 3.4028234e38f}, {3.5e38, std::nullopt},
      {-1e39, std::nullopt}, {kInfinito, std::nullopt}, {kNaN, std::nullopt},
  };
  for (const auto& [x, esperado] : casosSimple) EXPECT_EQ(ASimple(x), esperado) << x;
}

TEST(Numeros, IntEsElSuelo) {
  // The negative rows tell floor from a plain cast, which would give -2 for -2.5 and 0 for -0.1.
  const std::vector<std::pair<double, double>> casos = {{-2.5, -3}, {2.9, 2}, {-0.1, -1}, {3, 3}};
  for (const auto& [x, esperado] : casos) EXPECT_EQ(Int(x), esperado) << x;
}

TEST(Numeros, DivEnteraRedondeaLosOperandosYTrunca) {
  struct Caso {
    double a, b;
    std::optional<int64_t> esperado;
  };
  // Both operands are rounded half to even before dividing, and the quotient is then cut toward
  // zero. 6.5 and 2.5 become 6 and 2 and give 3, where dividing them as they stand would give 2.6
  // and then 2. The check for zero must therefore look at the rounded divisor: 0.5 ties to 0.
  const std::vector<Caso> casos = {
      {7.5, 2, 4},    // 8 \ 2
      {6.5, 2.5, 3},  // 6 \ 2
      {7, 2, 3},      {-7, 2, -3},         {7, -2, -3},          {-7.5, 2, -4},
      {5, 1.5, 2},    {5, 0.4, std::nullopt}, {5, 0.5, std::nullopt},  // the divisor rounds to 0
      {1, 0, std::nullopt}, {kNaN, 2, std::nullopt}, {1e30, 2, std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(DivEntera(c.a, c.b), c.esperado) << c.a << " \\ " << c.b;
}

TEST(Numeros, TextoNumeroComoLoEscribeElPrograma) {
  struct Caso {
    double x;
    Precision p;
    const char* esperado;
  };
  const auto D = Precision::Doble;
  const auto S = Precision::Simple;
  // A leading blank holds the place of the minus sign, and the zero before the point is dropped.
  // Digits are limited to 15 for Doble and 7 for Simple, which hides binary noise such as 0.1 +
  // 0.2. A whole number with more digits than that turns to exponent form: 1E+15 and, in Simple,
  // 1E+07.
  const std::vector<Caso> casos = {
      {0.63, D, " .63"},
      {-0.63, D, "-.63"},
      {5, D, " 5"},
      {0, D, " 0"},
      {-0.0, D, " 0"},
      {-5, D, "-5"},
      {1234.5, D, " 1234.5"},
      {0.1 + 0.2, D, " .3"},
      {1.0 / 3, D, " .333333333333333"},
      {2.0 / 3, D, " .666666666666667"},
      {123456789012345.0, D, " 123456789012345"},
      {1e15, D, " 1E+15"},
      {1e20, D, " 1E+20"},
      {1.5e-7, D, " 1.5E-07"},
      {-1.5e-7, D, "-1.5E-07"},
      {0.0001, D, " .0001"},
      {0.00001, D, " 1E-05"},
      {1e100, D, " 1E+100"},
      {1.0 / 3, S, " .3333333"},
      {static_cast<float>(0.1), S, " .1"},
      {1234567, S, " 1234567"},
      {12345678, S, " 1.234568E+07"},
      {1e7, S, " 1E+07"},
      {kInfinito, D, " 1.#INF"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoNumero(c.x, c.p), QString::fromLatin1(c.esperado)) << c.x;
  // A float shows at its own precision without naming it.
  EXPECT_EQ(TextoNumero(0.23f), " .23");
  // Widened to double, 19.4f is 19.39999961853..., so treating it as a Doble would show those
  // digits.
  EXPECT_EQ(TextoNumero(19.4f), " 19.4");
}

TEST(Numeros, TextoNumeroEscritoVuelveAlMismoValor) {
  // Unlike TextoNumero, this form has no leading blank. Reading it back must give exactly the same
  // double, so the comparison allows no tolerance.
  const std::vector<std::pair<double, const char*>> casos = {
      {0.63, ".63"}, {-0.5, "-.5"}, {12, "12"}, {1e20, "1E+20"}, {-1.5e-7, "-1.5E-07"}, {0.1, ".1"},
  };
  for (const auto& [x, esperado] : casos) {
    const QString escrito = TextoNumeroEscrito(x);
    EXPECT_EQ(escrito, QString::fromLatin1(esperado));
    EXPECT_EQ(LeeNumero(escrito, u'.'), x) << esperado;
  }
}

TEST(Numeros, FormateaSigueElPatron) {
  struct Caso {
    double x;
    const char* patron;
    // The decimal separator to write, not a plus or minus; the pattern itself uses a point
    // whatever this is.
    char16_t signo;
    const char* esperado;
  };
  // A 0 forces a digit and a # shows one only when needed, but integer digits beyond the pattern
  // are kept: 12345 under "0" stays whole. The point stays even when no decimals follow, as in
  // "2.", and a value rounded to zero keeps its minus. Other characters are copied around the
  // number.
  const std::vector<Caso> casos = {
      {0.5, "0.00", u',', "0,50"},
      {0.5, "0.00", u'.', "0.50"},
      {12.345, "##0.0", u'.', "12.3"},
      {12.345, "##0.0", u',', "12,3"},
      {3, "0", u'.', "3"},
      {2.5, "0", u'.', "3"},  // half away from zero, unlike RedondeaPar
      {-2.5, "0", u'.', "-3"},
      {0.125, "0.00", u'.', "0.13"},
      {2.675, "0.00", u'.', "2.68"},  // rounded on the decimal form
      {9.996, "0.00", u',', "10,00"},
      {0.999, "0.0", u',', "1,0"},
      {-0.04, "0.0", u'.', "-0.0"},
      {5, "000", u'.', "005"},
      {12345, "0", u'.', "12345"},
      {12345, "#0", u'.', "12345"},
      {0.5, "#.00", u',', ",50"},
      {1.5, ".00", u'.', "1.50"},
      {1.5, "0.0#", u',', "1,5"},
      {1.256, "0.0#", u'.', "1.26"},
      {1.5, "0.##", u'.', "1.5"},
      {2, "0.##", u'.', "2."},
      {7, "0 cm", u'.', "7 cm"},
      {1.5, "(0)", u'.', "(2)"},
      {1e20, "0", u'.', "100000000000000000000"},
      {0.5, "", u',', ",5"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Formatea(c.x, QString::fromLatin1(c.patron), QChar(c.signo)), QString::fromLatin1(c.esperado))
        << c.x << " " << c.patron;
}

TEST(Numeros, MinutosYSegundosLlevanLosSegundosRedondeados) {
  // Rounding must come before the split into minutes, or 59.6 would read 0:60. Ties go to even:
  // 60.5 gives 60 seconds and 61.5 gives 62.
  const struct {
    double s;
    const char* texto;
  } casos[] = {{0, "0:00"}, {59.4, "0:59"}, {59.6, "1:00"}, {61.5, "1:02"}, {60.5, "1:00"}, {119.6, "2:00"}, {754, "12:34"}};
  for (const auto& c : casos) EXPECT_EQ(TextoMinutosSegundos(c.s, u'.'), QString::fromLatin1(c.texto)) << c.s;
}

TEST(Numeros, EsNumericoYLeeNumeroSonEstrictos) {
  struct Caso {
    const char* texto;
    char16_t signo;
    std::optional<double> valor;
  };
  // Blanks are accepted around the number but not inside it, and the only separator taken is the
  // one passed in, so "1,000" fails with a point. Exponents may use E or D. Underflow reads as 0,
  // while overflow is refused.
  const std::vector<Caso> casos = {
      {"12", u'.', 12},        {" 12 ", u'.', 12},      {"\t-3\t", u'.', -3},  {"+2", u'.', 2},
      {".5", u'.', 0.5},       {"5.", u'.', 5},         {"-.5", u'.', -0.5},   {"1,5", u',', 1.5},
      {"1E3", u'.', 1000},     {"1e3", u'.', 1000},     {"1D3", u'.', 1000},   {"2.5e-3", u'.', 0.0025},
      {"2,5E+1", u',', 25},    {"5.E2", u'.', 500},     {"1E-400", u'.', 0},   {"007", u'.', 7},
      {"", u'.', {}},          {" ", u'.', {}},         {".", u'.', {}},       {"-", u'.', {}},
      {"+", u'.', {}},         {"1.5", u',', {}},       {"1,5", u'.', {}},     {"1,000", u'.', {}},
      {"1.2.3", u'.', {}},     {"1E", u'.', {}},        {"1E+", u'.', {}},     {"E5", u'.', {}},
      {".E5", u'.', {}},       {"- 5", u'.', {}},       {"5-", u'.', {}},      {"1 2", u'.', {}},
      {"--5", u'.', {}},       {"&H10", u'.', {}},      {"0x10", u'.', {}},    {"inf", u'.', {}},
      {"nan", u'.', {}},       {"1E400", u'.', {}},     {"12abc", u'.', {}},   {"#TRUE#", u'.', {}},
  };
  for (const auto& c : casos) {
    const QString texto = QString::fromLatin1(c.texto);
    EXPECT_EQ(LeeNumero(texto, QChar(c.signo)), c.valor) << '"' << c.texto << '"';
    // A text must count as numeric exactly when LeeNumero can read it; callers may test with one
    // and read with the other.
    EXPECT_EQ(EsNumerico(texto, QChar(c.signo)), c.valor.has_value()) << '"' << c.texto << '"';
  }
  // U+0663 is a decimal digit to Unicode, so a scan based on QChar::isDigit would let it through.
  EXPECT_FALSE(EsNumerico(QString::fromUtf8("\u0663"), u'.')) << "only ASCII digits";
}

TEST(AcotaEntero, DentroTruncaYFueraDaElExtremo) {
  // Converting an out-of-range double to int is undefined in C++, so the limits have to be applied
  // before the cast. NaN gives the lower limit.
  const struct {
    double x;
    int esperado;
  } casos[] = {{5.9, 5}, {-0.5, 1}, {1.5, 1}, {12.7, 12}, {1e300, 12}, {-1e300, 1},
               {std::numeric_limits<double>::infinity(), 12}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& c : casos) EXPECT_EQ(AcotaEntero(c.x, 1, 12), c.esperado) << c.x;
  // Truncation goes toward zero, where Int would give -8.
  EXPECT_EQ(AcotaEntero(-7.9, -100, 100), -7);
}

}  // namespace
}  // namespace zev

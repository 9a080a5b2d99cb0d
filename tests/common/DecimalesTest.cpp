/*
 * Checks the reading of decimal numbers typed with either sign. PruebaSignoDecimal gives the
 * locale's own sign and the other one; Rdecimal turns the other into the local one and then reads
 * the text. The second test covers the forms, which decide the precision and what a text that is
 * no number gives back.
 */
#include "Decimales.h"

#include <gtest/gtest.h>

#include <optional>

namespace zev {
namespace {

const SignosDecimales kPunto{u'.', u','};
const SignosDecimales kComa{u',', u'.'};

TEST(Decimales, PruebaDelSignoSegunLaLocalizacion) {
  EXPECT_EQ(PruebaSignoDecimal(QLocale::c()).local, u'.');
  EXPECT_EQ(PruebaSignoDecimal(QLocale(QLocale::English, QLocale::UnitedStates)).local, u'.');
  const SignosDecimales aleman = PruebaSignoDecimal(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(aleman.local, u',');
  EXPECT_EQ(aleman.otro, u'.');
}

TEST(Decimales, RdecimalAceptaCualquierSigno) {
  struct Caso {
    const char* texto;
    SignosDecimales signos;
    float esperado;
  };
  // In "1,000.5" the comma becomes a point, which leaves "1.000.5": no number, so 0. Thousands
  // separators are therefore not accepted.
  const Caso casos[] = {
      {"2,5", kPunto, 2.5f}, {"2.5", kPunto, 2.5f}, {"2.5", kComa, 2.5f}, {"2,5", kComa, 2.5f},
      {"-0,25", kPunto, -0.25f}, {" 34.5 ", kComa, 34.5f}, {"", kPunto, 0.0f}, {"abc", kPunto, 0.0f},
      {"1,000.5", kPunto, 0.0f},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(Rdecimal(QString::fromLatin1(c.texto), c.signos), c.esperado) << c.texto;
}

// Every form replaces the other sign and reads strictly; they differ in
// what a text that is no number gives and in the precision kept. Each case
// runs with the signs of a "." locale and of a "," locale.
TEST(Decimales, UnaFormaPorPoliticaYPrecision) {
  struct Caso {
    const char* texto;
    FormaDecimal forma;
    std::optional<double> numero;
    const char* noNumero;  // under the "." signs
  };
  // 0.1f widened to double is not equal to 0.1, so the first two rows tell single from double
  // precision. That works because the comparison below is exact.
  const Caso casos[] = {
      {"0,1", kDecimalComun, static_cast<double>(0.1f), ""},
      {"0.1", kDecimalDoble, 0.1, ""},
      {"abc", kDecimalComun, std::nullopt, "0"},
      {"abc", kDecimalVacio, std::nullopt, ""},
      {"a,b", kDecimalMenu, std::nullopt, "a.b"},
      {"", kDecimalMenu, std::nullopt, ""},
      {"", kDecimalDoble, std::nullopt, "0"},
      {"1.000,5", kDecimalDoble, std::nullopt, "0"},
  };
  const SignosDecimales aleman = PruebaSignoDecimal(QLocale(QLocale::German, QLocale::Germany));
  for (const SignosDecimales& signos : {PruebaSignoDecimal(QLocale::c()), aleman}) {
    for (const Caso& c : casos) {
      const Decimal d = Rdecimal(QString::fromLatin1(c.texto), c.forma, signos);
      EXPECT_EQ(d.numero, c.numero) << c.texto << " " << QString(signos.local).toStdString();
      EXPECT_EQ(d.valor(), c.numero.value_or(0.0)) << c.texto;
      if (!c.numero) {
        QString esperado = QString::fromLatin1(c.noNumero);
        // The returned text depends on the locale: "a,b" becomes "a.b" under the point signs but
        // stays "a,b" under the comma signs, so the table's value cannot serve for both.
        if (c.forma.siNoNumero == SiNoNumero::Texto) esperado = CambiaSigno(QString::fromLatin1(c.texto), signos);
        EXPECT_EQ(d.noNumero, esperado) << c.texto;
      }
    }
  }
}

}  // namespace
}  // namespace zev

#include "Decimales.h"

#include <gtest/gtest.h>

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
  const Caso casos[] = {
      {"2,5", kPunto, 2.5f}, {"2.5", kPunto, 2.5f}, {"2.5", kComa, 2.5f}, {"2,5", kComa, 2.5f},
      {"-0,25", kPunto, -0.25f}, {" 34.5 ", kComa, 34.5f}, {"", kPunto, 0.0f}, {"abc", kPunto, 0.0f},
      {"1,000.5", kPunto, 0.0f},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(Rdecimal(QString::fromLatin1(c.texto), c.signos), c.esperado) << c.texto;
}

TEST(Decimales, RdecimalDelMenuDevuelveElTextoCambiado) {
  EXPECT_EQ(std::get<float>(RdecimalMenu(QStringLiteral("2,5"), kPunto)), 2.5f);
  EXPECT_EQ(std::get<QString>(RdecimalMenu(QStringLiteral("a,b"), kPunto)), QStringLiteral("a.b"));
  EXPECT_EQ(std::get<QString>(RdecimalMenu(QString(), kPunto)), QString());
}

}  // namespace
}  // namespace zev

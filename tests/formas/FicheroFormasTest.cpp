// The results files: the current layout read and written again byte for
// byte, an older untagged file with its colours and brought to the current
// layout, the chart's values, and the files that do not read.

#include "FicheroFormas.h"

#include <gtest/gtest.h>

namespace zev::formas {
namespace {

// The head both layouts share. The 4 that ends the first line is the number of summary lines after
// it, from "Formas" to the vertical error; the three option lines follow them.
const QByteArray kCabeza =
    "\"P-7\",\"P-7(2026-12-28)10h05m\",4\r\n\"Formas\"\r\n\"Número: 3  Repeticiones 1\"\r\n"
    "\"Error horizontal (%): 2,5\"\r\n\"Error vertical (%): -1\"\r\n"
    "\"14,33\",80,\"10\",\"40\",#FALSE#,\"1\"\r\n\"3\",\"5\",\"20\",\"10\"\r\n\"1\",\"201\",\"10\",\"011\"\r\n";
// After the head come three lines of slots with the tag in the first, then the record (trials, sum
// of X errors, sum of Y errors, repetitions) and three rows of nine colour values.
const QByteArray kActual = kCabeza +
                           "\"v2.5\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n3,7.5,-3,1\r\n"
                           "0,0,100,255,255,128,224,224,224\r\n86,86,86,180,82,82,70,140,140\r\n"
                           "180,10,40,255,255,102,0,204,102\r\n";
// With no tag the nine slots hold colour values themselves, and the file ends at the record.
const QByteArray kViejo = kCabeza + "\"1\",\"2\",\"3\"\r\n\"4\",\"5\",\"6\"\r\n\"7\",\"8\",\"9\"\r\n3,7.5,-3,1\r\n";

const ResultadoFormas& Datos(const FicheroLeido& f) { return FormatoFormas::DatosDe(f); }

TEST(FicheroFormas, ActualLeidoYEscrito) {
  FormatoFormas formato;
  const auto f = formato.Lee(kActual);
  ASSERT_TRUE(f);
  const ResultadoFormas& r = Datos(*f);
  EXPECT_FALSE(formato.EsViejo(*f));
  EXPECT_EQ(r.datos[0].texto(), QStringLiteral("10"));
  EXPECT_EQ(r.datos[1].texto(), QStringLiteral("3"));
  EXPECT_TRUE(r.cambio());
  // The digits stay text, so the leading zero survives.
  EXPECT_EQ(r.digitos()[2], QStringLiteral("011"));
  EXPECT_EQ(r.cuentas(), (Cuentas{3, 7.5f, -3.f, 1}));
  EXPECT_EQ(r.ColoresCon({})[2][8], 102);
  EXPECT_EQ(formato.Bytes(*f), kActual);
  // The tag in the second slot is the current layout too.
  EXPECT_TRUE(formato.Lee(QByteArray(kActual).replace("\"v2.5\",\"\"", "\"\",\"v2.5\"")));
  const auto s = formato.Sesion(*f, r.nombre);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-12-28 - 10h05m"));
  ASSERT_EQ(s->valores.size(), 2u);
  // Each value is a sum over the trials: 7.5 / 3 = 2.5 and -3 / 3 = -1.
  EXPECT_FLOAT_EQ(static_cast<float>(s->valores[0]), 2.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(s->valores[1]), -1.f);
}

TEST(FicheroFormas, ViejoConSusColoresYPasadoAlActual) {
  FormatoFormas formato;
  const std::array<int, 9> color0 = {11, 12, 13, 14, 15, 16, 17, 18, 19};
  // The callback holds color0 by reference, so color0 must outlive every call that formato makes
  // to it.
  formato.FijaColor0([&] { return color0; });
  formato.FijaResumen([](const ResultadoFormas& r) {
    return r.cuentas().ensayos > 0 ? QStringList{"Formas", "a", "b", "c"} : QStringList{"Formas"};
  });
  const auto f = formato.Lee(kViejo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  // Reading alone converts nothing: until AFormatoActual runs, the old bytes come back.
  EXPECT_EQ(formato.Bytes(*f), kViejo);
  const ColoresFormas c = Datos(*f).ColoresCon(color0);
  // The slots give rows 0 and 2; row 1 is not in the file and comes from the argument.
  EXPECT_EQ(c[0], (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(c[2], c[0]);
  EXPECT_EQ(c[1], color0);
  formato.AFormatoActual(*f, Datos(*f).nombre);
  const QByteArray nuevo = formato.Bytes(*f);
  // The tag takes the place of the first slot, a colour value until then; that 1 survives at the
  // head of the appended rows.
  EXPECT_TRUE(nuevo.contains("\"v2.5\",\"2\",\"3\"\r\n"));
  EXPECT_TRUE(nuevo.endsWith("3,7.5,-3,1\r\n1,2,3,4,5,6,7,8,9\r\n11,12,13,14,15,16,17,18,19\r\n1,2,3,4,5,6,7,8,9\r\n"));
  EXPECT_TRUE(nuevo.startsWith("\"P-7\",\"P-7(2026-12-28)10h05m\",4\r\n\"Formas\"\r\n\"a\"\r\n"));
  const auto otra = formato.Lee(nuevo);
  ASSERT_TRUE(otra);
  EXPECT_FALSE(formato.EsViejo(*otra));
  // A file of no trials keeps only its title line.
  const auto cero = formato.Lee(QByteArray(kViejo).replace("3,7.5,-3,1", "0,0,0,0"));
  ASSERT_TRUE(cero);
  formato.AFormatoActual(*cero, Datos(*cero).nombre);
  // The summary is now one line, so the count drops from 4 to 1 and the options follow the title
  // directly.
  EXPECT_TRUE(formato.Bytes(*cero).startsWith("\"P-7\",\"P-7(2026-12-28)10h05m\",1\r\n\"Formas\"\r\n\"14,33\""));
  const auto s = formato.Sesion(*cero, Datos(*cero).nombre);
  // Zero trials give means of 0, with no division by the count.
  EXPECT_EQ(s->valores, (std::vector<double>{0, 0}));
}

TEST(FicheroFormas, DanadosNoSeLeen) {
  FormatoFormas formato;
  // In order: a last colour row cut to six values, nothing after the head, a sum that is no
  // number, a trial count of 99999, colour values of 300 and 1020, and a summary count of 9 where
  // four lines follow.
  for (const QByteArray& malo :
       {kActual.left(kActual.size() - 12), kCabeza, QByteArray(kActual).replace("3,7.5,-3,1", "3,x,-3,1"),
        QByteArray(kActual).replace("3,7.5,-3,1", "99999,7.5,-3,1"), QByteArray(kViejo).replace("\"8\"", "\"300\""),
        QByteArray(kActual).replace("0,204,102", "0,204,1020"), QByteArray(kActual).replace(",4\r\n", ",9\r\n")})
    EXPECT_FALSE(formato.Lee(malo)) << malo.constData();
}

}  // namespace
}  // namespace zev::formas

// The vergence results files: both layouts read and written back byte for
// byte (data texts with either decimal sign), the layout told by the
// file's structure, the vertical sums' stored sign, the means the chart
// plots, and an older file brought to the current layout.

#include "FicherosVergencias.h"

#include <gtest/gtest.h>

namespace zev::vergencias {
namespace {

const QByteArray kPrefe =
    "14.33,50,300,117,#FALSE#,1\r\n"
    "\"300\",\"16\",\"0.1\",\"2.5\",\"40\",\"5\",\"1\",125,230,140\r\n"
    "10,10,10,180,82,82,70,140,140\r\n"
    "0,4,1,1,0,1,0,117,#FALSE#\r\n";

// A current file: condition 1 with two runs, condition 2 with one break of
// 8 (stored as -8).
QByteArray Actual(const QByteArray& cabecera, const QByteArray& prefe = kPrefe, const QByteArray& coma = ".") {
  return cabecera + prefe +
         "#TRUE#,#TRUE#\r\n"
         "0,0,0\r\n0,0,0\r\n\"\",\"\",\"\"\r\n"
         "0,2,2\r\n0,25,-3\r\n\"-\",\"12" + coma + "5 B-int\",\"1" + coma + "5 B-ext\"\r\n"
         "0,1,0\r\n0,-8,0\r\n\"\",\"8" + coma + "0 B-sup\",\"\"\r\n"
         "0,0,0\r\n0,0,0\r\n\"\",\"\",\"\"\r\n";
}

const QByteArray kViejo = "\"P-7\",\"P-7(2020-01-02)10h00m\",1\r\n\"Vergencias fusionales\"\r\n" + kPrefe +
                          "0,12.5,6\r\n1.5,10,4\r\n";

TEST(FicherosVergencias, AmbasDisposicionesVuelvenByteAByte) {
  const QByteArray cabecera = "\"P-7\",\"P-7(2026-03-05)09h04m\",2\r\n\"Horizontal\"\r\n\"   Rotura = 12.5 B-int\"\r\n";
  const QByteArray prefeComa = QByteArray(kPrefe).replace("\"0.1\",\"2.5\"", "\"0,1\",\"2,5\"");
  const FormatoVergencias formato;
  for (const QByteArray& bytes :
       {Actual(cabecera), Actual(cabecera, prefeComa, ","), kViejo, QByteArray(kViejo).replace(kPrefe, prefeComa)}) {
    const auto r = formato.LeeResultado(bytes);
    ASSERT_TRUE(r) << bytes.toStdString();
    EXPECT_EQ(formato.BytesResultado(*r), bytes);
  }
}

// The layout comes from what follows the values, not from the length of
// the first summary line: no summary, a short caption, a long old caption.
TEST(FicherosVergencias, LaDisposicionSaleDeLaEstructura) {
  const FormatoVergencias formato;
  struct Caso {
    QByteArray bytes;
    bool viejo;
  };
  const Caso casos[] = {
      {Actual("\"P-7\",\"P-7(2026-03-05)09h04m\",0\r\n"), false},
      {Actual("\"P-7\",\"n\",1\r\n\"Vergencia\"\r\n"), false},
      {kViejo, true},
      {QByteArray(kViejo).replace("\"Vergencias fusionales\"", "\"Verg\""), true},
  };
  for (const Caso& c : casos) {
    const auto r = formato.LeeResultado(c.bytes);
    ASSERT_TRUE(r) << c.bytes.toStdString();
    EXPECT_EQ(r->viejo, c.viejo) << c.bytes.toStdString();
  }
}

TEST(FicherosVergencias, FicherosQueNoSeLeenEnteros) {
  const FormatoVergencias formato;
  const QByteArray actual = Actual("\"P-7\",\"n\",0\r\n");
  for (const QByteArray& bytes : {
           QByteArray(kViejo).replace("1.5,10,4\r\n", "1.5,10\r\n"),
           actual.left(actual.size() - 12),
           QByteArray(actual).replace("0,2,2\r\n", "0,\"x\",2\r\n"),
           QByteArray(actual).replace("0,2,2\r\n", "0,40000,2\r\n"),
           QByteArray(actual).replace("#TRUE#,#TRUE#", "#TRUE#,7"),
           QByteArray("\"P-7\",\"n\",5\r\n\"a\"\r\n"),
       })
    EXPECT_FALSE(formato.LeeResultado(bytes)) << bytes.toStdString();
}

TEST(FicherosVergencias, SignosMediasYCondicionesMostradas) {
  const FormatoVergencias formato;
  const auto r = formato.LeeResultado(Actual("\"P-7\",\"n\",0\r\n"));
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->condiciones[2].suma[Rotura], 8);
  EXPECT_DOUBLE_EQ(r->condiciones[1].suma[Recobro], -3);
  const std::array<double, 12> m = MediasFichero(*r);
  EXPECT_DOUBLE_EQ(m[3 * 1 + Rotura], 12.5);
  EXPECT_DOUBLE_EQ(m[3 * 1 + Recobro], -1.5);
  EXPECT_DOUBLE_EQ(m[3 * 2 + Rotura], 8);
  EXPECT_DOUBLE_EQ(m[3 * 3 + Rotura], 0);
  EXPECT_EQ(CondicionesMostradas(*r), 4);
  ResultadoVergencias h = *r;
  h.condiciones[2] = {};
  EXPECT_EQ(CondicionesMostradas(h), 2);
  h.condiciones[3].suma[Rotura] = 1;
  EXPECT_EQ(CondicionesMostradas(h), 4);
  // The chart's session: the date and time of the name, twelve means.
  const auto s = formato.Sesion(*formato.Lee(Actual("\"P-7\",\"n\",0\r\n")), QStringLiteral("P-7(2026-03-05)09h04m"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-03-05 - 09h04m"));
  EXPECT_EQ(s->valores.size(), 12u);
}

// An older file comes out current: one run of each horizontal value, no
// vertical results, its own ID and values, the captions composed again.
TEST(FicherosVergencias, UnFicheroViejoPasaAlActual) {
  FormatoVergencias formato;
  int recompuestos = 0;
  formato.FijaRecompone([&](ResultadoVergencias& r) {
    ++recompuestos;
    r.resumen = {QStringLiteral("recompuesto")};
  });
  const auto f = formato.Lee(kViejo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  const std::array<double, 12> antes = MediasFichero(FormatoVergencias::DatosDe(*f));
  formato.AFormatoActual(*f, QStringLiteral("P-7(2020-01-02)10h00m"));
  EXPECT_EQ(recompuestos, 1);
  EXPECT_FALSE(formato.EsViejo(*f));
  const auto r = formato.LeeResultado(formato.Bytes(*f));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->viejo);
  EXPECT_EQ(r->id, QStringLiteral("P-7"));
  EXPECT_TRUE(r->hayHorizontales);
  EXPECT_FALSE(r->hayVerticales);
  EXPECT_EQ(r->resumen, QStringList{QStringLiteral("recompuesto")});
  EXPECT_EQ(r->condiciones[0].cuenta, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(r->condiciones[2].cuenta, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(MediasFichero(*r), antes);
  EXPECT_EQ(r->p[0].texto(), QStringLiteral("300"));
}

}  // namespace
}  // namespace zev::vergencias

// The Hess files byte for byte: the preferences file of a first start, a
// results file read and written back unchanged, the heading rewrite that
// touches nothing else, and damaged files refused whole.

#include "FicherosHess.h"

#include <gtest/gtest.h>

namespace zev::hess {
namespace {

const QByteArray kPrefeDefecto =
    "\"0\"\r\n"
    "\"250\",\"3\",6,\"2\",\"2.5\",\"50\",24,140,\"85\",\"80\"\r\n"
    "\"86\",\"86\",\"86\",\"180\",\"82\",\"82\",\"70\",\"140\",\"140\"\r\n"
    "0,0,1,2,0,1,1,102,#FALSE#\r\n"
    "600,25\r\n12,1\r\n12,1\r\n95,50\r\n95,50\r\n30,.02\r\n90,10\r\n";

// A file with only the left eye measured.
QByteArray Resultado(const QByteArray& cabecera) {
  QByteArray b = "\"P-7\",\"P-7(2026-03-05)09h04m.txt\",5\r\n\"Hess-Lancaster\"\r\n\"" + cabecera +
                 "\"\r\n\"    1.00    2.00    3.00        -1.5    -2.5    -3.5\"\r\n\"a\"\r\n\"b\"\r\n"
                 "\"14.33\",200,\"100\",\"53.1\",#FALSE#,\"1\"\r\n"
                 "\"100\",\"3\",\"v2.5\",\"2\",\"2.5\",\"50\",24,140,\"85\",\"80\"\r\n"
                 "\"20\",\"20\",\"20\",\"200\",\"0\",\"0\",\"0\",\"200\",\"0\"\r\n"
                 "0,1,1,2,0,1,0,29.9,#FALSE#\r\n";
  for (int k = 1; k <= 9; ++k) b += "0,0\r\n\"\",\"\"\r\n";
  for (int k = 1; k <= 9; ++k) b += QByteArray::number(15 * k) + ",-7.5\r\n\"" + QByteArray::number(k) + ".00\",\"-.15\"\r\n";
  return b;
}

TEST(FicherosHess, PreferenciasPorDefectoByteAByte) {
  PrefeHess f;
  f.id = QStringLiteral("0");
  f.p = PrefeDefecto();
  EXPECT_EQ(BytesPrefeHess(f), kPrefeDefecto);
  const auto leido = LeePrefeHess(kPrefeDefecto);
  ASSERT_TRUE(leido);
  ASSERT_TRUE(leido->limites);
  EXPECT_DOUBLE_EQ((*leido->limites)[5].minimo, 0.02);
  EXPECT_DOUBLE_EQ((*leido->limites)[0].maximo, 600);
  EXPECT_EQ(BytesPrefeHess(*leido), kPrefeDefecto);
}

TEST(FicherosHess, PreferenciasDanadasOSinLimites) {
  const QByteArray sinLimites = kPrefeDefecto.left(kPrefeDefecto.indexOf("600,25"));
  const auto f = LeePrefeHess(sinLimites);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->limites);
  for (const QByteArray& danado : {sinLimites.left(40), QByteArray(kPrefeDefecto).replace("\"180\"", "\"x\""),
                                   kPrefeDefecto.left(kPrefeDefecto.indexOf("30,.02"))})
    EXPECT_FALSE(LeePrefeHess(danado)) << danado.toStdString();
}

TEST(FicherosHess, UnResultadoLeidoSeEscribeIgual) {
  FormatoHess formato;
  const QByteArray bytes = Resultado("O.I.  Desviaci\xf3n");
  const auto f = formato.Lee(bytes);
  ASSERT_TRUE(f);
  EXPECT_EQ(formato.Bytes(*f), bytes);
  const ResultadoHess& r = FormatoHess::DatosDe(*f);
  EXPECT_TRUE(r.Actual());
  EXPECT_FALSE(r.OjoCompleto(0));
  EXPECT_TRUE(r.OjoCompleto(1));
  EXPECT_EQ(r.puntos[1][8].h, QStringLiteral("9.00"));
  EXPECT_EQ(r.puntos[1][8].dx.numero(), 135);
  // Cut anywhere in the deviations, the file does not read.
  EXPECT_FALSE(formato.Lee(bytes.left(bytes.size() - 12)));
  EXPECT_FALSE(formato.Lee(QByteArray(bytes).replace("135,-7.5", "\"x\",-7.5")));
}

TEST(FicherosHess, ElPasoDeFormatoSoloCambiaLasCabeceras) {
  FormatoHess formato;
  formato.FijaCabeceras({{QStringLiteral("O.D."), QStringLiteral("O.S.")}, QStringLiteral("Deviation ")});
  const auto f = formato.Lee(Resultado("O.I.  Desviaci\xf3n"));
  ASSERT_TRUE(f);
  formato.AFormatoActual(*f, QStringLiteral("otro.txt"));
  EXPECT_EQ(formato.Bytes(*f), Resultado("O.S.  Deviation "));
}

}  // namespace
}  // namespace zev::hess

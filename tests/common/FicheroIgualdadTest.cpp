#include "FicheroIgualdad.h"

#include "Texto1252.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Lineas(const QStringList& lineas) { return CodificaWindows1252(lineas.join(QStringLiteral("\r\n")) + "\r\n"); }

// A file as the exercises save it (bare settings) and as the rewrite leaves
// it (quoted settings, the migration's real distance).
const QStringList kGuardado = {"\"P1\",\"P1(2026-03-04)10h00m\",3", "\"Iguales:\"", "\"  Arial 20  Grupos: 25\"",
                               "\"  Letras: Aciertos = 2\"", "\"14.33\",100,\"50.5\",\"34.5\",#FALSE#,\"1\"",
                               "50,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1", "3,2,1,6.5,2.166667",
                               "0,0,0,0,0", "0,0,0,0,0", "0,0,128,240,240,180,180,180,255",
                               "86,86,86,180,82,82,70,140,140", "180,10,40,255,255,102,0,204,102"};
const QStringList kReescrito = {"\"P1\",\"P1(2026-03-04)10h00m\",0", "14.33,180,50,30,#FALSE#,1",
                                "\"50.5\",\"10\",\"25\",\"3\",\"20\",\"100\",\"200\"",
                                "\"1\",\"2\",\"x\",\"1\",\"0\",\"1\",\"1\"",
                                "\"3\",\"1\",\"2\",\"1\",\"0\",\"0\",\"1\"", "0,0,0,0,0", "0,0,0,0,0",
                                "4,30,2,50.5,12.25", "1,2,3,4,5,6,7,8,9", "11,12,13,14,15,16,17,18,19",
                                "21,22,23,24,25,26,27,28,29"};

TEST(FicheroIgualdad, SeLeeYSeEscribeByteAByte) {
  for (const QStringList& lineas : {kGuardado, kReescrito}) {
    const QByteArray bytes = Lineas(lineas);
    QString error;
    const auto f = LeeFicheroIgualdad(bytes, &error);
    ASSERT_TRUE(f) << error.toStdString();
    EXPECT_EQ(BytesFicheroIgualdad(*f), bytes);
  }
  const auto f = LeeFicheroIgualdad(Lineas(kGuardado));
  EXPECT_EQ(f->id.texto(), QStringLiteral("P1"));
  EXPECT_EQ(f->resumen.size(), 3);
  EXPECT_EQ(f->comun[2].texto(), QStringLiteral("50.5"));
  EXPECT_EQ(f->ajustes[4].texto(), QStringLiteral("20"));
  EXPECT_EQ(f->ajustes[20].texto(), QStringLiteral("1"));
  EXPECT_EQ(f->resultados[0], (ResultadoIgualdad{3, 2, 1, 6.5f, 2.166667f}));
  EXPECT_EQ(f->colores[2][7], 204);
  const auto r = LeeFicheroIgualdad(Lineas(kReescrito));
  EXPECT_EQ(r->ajustes[9].texto(), QStringLiteral("x"));
  EXPECT_EQ(r->resultados[2], (ResultadoIgualdad{4, 30, 2, 50.5f, 12.25f}));
}

// A file that is short, or whose counts, results or colours are no
// numbers of their kind, does not read; the message says where (a field
// missing from a line shifts the rest, so the file then ends short).
TEST(FicheroIgualdad, UnFicheroIncompletoNoSeLee) {
  struct Caso {
    int linea;
    QString texto;  // the line replaced; empty: the file ends before it
    const char* mensaje;
  };
  const Caso casos[] = {
      {0, "\"P1\",\"n\",x", "líneas de resumen"},  {0, "\"P1\",\"n\",101", "a lo sumo"},
      {8, "3,2,1,6.5", "colores"},              {8, "3,2,\"uno\",6.5,2", "un resultado"},
      {9, "0,0,0,\"\",0", "un tiempo"},             {13, "180,10,40,255,255,102,0,204", "colores"},
      {12, "86,86,86,180,82,82,70,140,99999", "un color"}, {13, {}, "colores"},
  };
  for (const Caso& c : casos) {
    QStringList l = kGuardado;
    if (c.texto.isEmpty()) l = l.mid(0, c.linea);
    else l[c.linea] = c.texto;
    QString error;
    EXPECT_FALSE(LeeFicheroIgualdad(Lineas(l), &error)) << c.linea << ' ' << c.texto.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.mensaje))) << c.linea << ' ' << error.toStdString();
  }
}

}  // namespace
}  // namespace zev

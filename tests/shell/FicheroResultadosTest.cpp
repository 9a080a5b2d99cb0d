// The pieces every results file of the suite shares: the head and the
// colour lines, read field by field with their limits.

#include "FicheroResultados.h"

#include "Registro.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

const QByteArray kColores = "1,2,3,4,5,6,7,8,9\r\n10,11,12,13,14,15,16,17,18\r\n0,0,0,255,255,255,128,64,32\r\n";

TEST(ColoresResultado, SeLeenEnterosDeCeroA255YSeEscribenIgual) {
  ColoresResultado c{};
  LectorRegistros l(kColores);
  ASSERT_TRUE(LeeColoresResultado(l, c));
  EXPECT_EQ(c[1][0], 10);
  EXPECT_EQ(c[2][5], 255);
  EscritorRegistros e;
  EscribeColoresResultado(e, c);
  EXPECT_EQ(e.Bytes(), kColores);
  // One colour a line, as the preferences files keep them, reads back the same.
  EscritorRegistros porPapel;
  EscribeColoresPorPapel(porPapel, c);
  EXPECT_TRUE(porPapel.Bytes().startsWith("1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n")) << porPapel.Bytes().constData();
  ColoresResultado otra{};
  LectorRegistros lp(porPapel.Bytes());
  ASSERT_TRUE(LeeColoresResultado(lp, otra));
  EXPECT_EQ(otra, c);

  // A line cut short, a value outside a colour's range, a value that is
  // no number: the read fails.
  for (const QByteArray& malo : {QByteArray(kColores).chopped(5),
                                 QByteArray(kColores).replace("255,255", "256,255"),
                                 QByteArray(kColores).replace("1,2,3", "-1,2,3"),
                                 QByteArray(kColores).replace("7,8", "\"a\",8")}) {
    ColoresResultado d{};
    LectorRegistros m(malo);
    EXPECT_FALSE(LeeColoresResultado(m, d)) << malo.constData();
  }
}

TEST(CabeceraResultados, SeLeeHastaLaLineaComunYSeEscribeIgual) {
  const QByteArray cabecera = "\"7\",\"v2.5nombre\",2\r\n\"uno\"\r\n\"dos\"\r\n1,\"a\",#TRUE#,2.5,\"\",3\r\n";
  LectorRegistros l(cabecera + "\"sigue\"\r\n");
  const auto c = LeeCabeceraResultados(l, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->id, QStringLiteral("7"));
  EXPECT_EQ(c->nombre, QStringLiteral("v2.5nombre"));
  EXPECT_EQ(c->resumen, (QStringList{QStringLiteral("uno"), QStringLiteral("dos")}));
  EXPECT_EQ(l.LeeTexto(), QStringLiteral("sigue"));
  EscritorRegistros e;
  EscribeCabeceraResultados(e, c->id, c->nombre, c->resumen, c->comun);
  EXPECT_EQ(e.Bytes(), cabecera);

  // More summary lines than the layout allows, a negative count, a common
  // line cut short.
  struct Caso {
    QByteArray bytes;
    int maximo;
  };
  for (const Caso& malo : {Caso{cabecera, 1}, Caso{"\"7\",\"n\",-1\r\n1,2,3,4,5,6\r\n", 10},
                           Caso{"\"7\",\"n\",0\r\n1,2,3\r\n", 10}}) {
    LectorRegistros m(malo.bytes);
    EXPECT_FALSE(LeeCabeceraResultados(m, malo.maximo)) << malo.bytes.constData();
  }
}

// Line 1 and the summary lines as each layout checks them: the count T read
// as any number and rounded, as a whole number only, or as a bare number
// only; a longest text where the layout sets one.
TEST(LineasCabecera, LaCuentaYLosTextosSeLeenComoLosAjustesDicen) {
  using Cuenta = AjustesCabecera::Cuenta;
  struct Caso {
    QByteArray cuenta;
    Cuenta tipo;
    int lineas;  // -1: the head does not read
  };
  for (const Caso& c : {Caso{"2", Cuenta::Redondeada, 2},        Caso{"\"2\"", Cuenta::Redondeada, 2},
                        Caso{"1.5", Cuenta::Redondeada, 2},      Caso{"2.5", Cuenta::Redondeada, 2},
                        Caso{"-.4", Cuenta::Redondeada, 0},      Caso{"3", Cuenta::Redondeada, -1},
                        Caso{"\"a\"", Cuenta::Redondeada, -1}, Caso{"2", Cuenta::Entera, 2},
                        Caso{"\"1\"", Cuenta::Entera, 1},      Caso{"1.5", Cuenta::Entera, -1},
                        Caso{"-1", Cuenta::Entera, -1},          Caso{"2", Cuenta::NumeroEscrito, 2},
                        Caso{"1.5", Cuenta::NumeroEscrito, 2},   Caso{"\"2\"", Cuenta::NumeroEscrito, -1},
                        Caso{"#TRUE#", Cuenta::NumeroEscrito, -1}, Caso{"-.4", Cuenta::NumeroEscrito, -1},
                        Caso{"2.4", Cuenta::Redondeada, 2},      Caso{"2.4", Cuenta::NumeroEscrito, -1}}) {
    AjustesCabecera a;
    a.maximoResumen = 2;
    a.cuenta = c.tipo;
    const QByteArray bytes = "\"7\",\"nombre\"," + c.cuenta + "\r\n\"uno\"\r\n\"dos\"\r\n";
    LectorRegistros l(bytes);
    const auto leidas = LeeLineasCabecera(l, a);
    ASSERT_EQ(leidas.has_value(), c.lineas >= 0) << bytes.constData();
    if (!leidas) continue;
    EXPECT_EQ(leidas->id, QStringLiteral("7"));
    EXPECT_EQ(leidas->nombre, QStringLiteral("nombre"));
    EXPECT_EQ(leidas->resumen.size(), c.lineas) << bytes.constData();
  }

  const QByteArray cabecera = "\"7\",\"nombre\",1\r\n\"una linea\"\r\n";
  for (int largo : {0, 9}) {
    AjustesCabecera a;
    a.largoTexto = largo;
    LectorRegistros l(cabecera);
    const auto leidas = LeeLineasCabecera(l, a);
    ASSERT_TRUE(leidas) << largo;
    EscritorRegistros e;
    EscribeLineasCabecera(e, leidas->id, leidas->nombre, leidas->resumen);
    EXPECT_EQ(e.Bytes(), cabecera);
  }
  for (const QByteArray& largo : {QByteArray(cabecera).replace("una linea", "una linea larga"),
                                  QByteArray(cabecera).replace("nombre", "nombre largo"),
                                  QByteArray(cabecera).replace("\"7\"", "\"7777777777\"")}) {
    AjustesCabecera a;
    a.largoTexto = 9;
    LectorRegistros l(largo);
    EXPECT_FALSE(LeeLineasCabecera(l, a)) << largo.constData();
  }
}

// The series is kept in single precision: a value no single holds would be
// written back as infinity, so the file is taken as damaged.
TEST(SerieResultados, UnValorQueNoCabeEnSimplePrecisionDanaElFichero) {
  struct Caso {
    QByteArray bytes;
    bool lee;
  };
  for (const Caso& c : {Caso{"3,2,1,.5,12.5,4.1\r\n", true}, Caso{"3,2,1,.5,3e38,4.1\r\n", true},
                        Caso{"3,2,1,.5,1e39,4.1\r\n", false}, Caso{"3,2,1,-4e38,12.5,4.1\r\n", false},
                        Caso{"3,2,1,.5,12.5,\"NaN\"\r\n", false}, Caso{"40000,2,1,.5,12.5,4.1\r\n", false}}) {
    SerieResultados s;
    LectorRegistros l(c.bytes);
    EXPECT_EQ(LeeSerie(l, s), c.lee) << c.bytes.constData();
  }
}

}  // namespace
}  // namespace zev

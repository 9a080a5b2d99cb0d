// The identification results file: a current file of two described types
// in the 3x3 grid read and written back byte for byte, an older 2x2 file
// read into its quadrants and brought to the current layout, damaged files
// refused, and the values the progress chart takes from a run.

#include "FicheroIdentif.h"

#include "Decimales.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zev::identif {
namespace {

// Ten division lines; division d holds d hits, 1 error, sums d and d + 2.
QByteArray Bloque(const char* descripcion, bool vacio) {
  QByteArray b = QByteArray("\"") + descripcion + "\"\r\n";
  for (int d = 0; d < 10; ++d) {
    if (vacio || d == 0) {
      b += "0,0,0,0,0,0\r\n";
      continue;
    }
    const QByteArray n = QByteArray::number(d);
    b += n + ",1," + n + ",1," + QByteArray::number(d + 2) + ",.5\r\n";
  }
  return b;
}

// A run of symbols and numbers in the 3x3 grid: n = 7.
QByteArray FicheroActual(const QByteArray& comun) {
  QByteArray f =
      "\"P7\",\"P7(2026-03-02)10h15m%\",7\r\n"
      "\"Identificación y coordinación (3x3)\"\r\n"
      "\" Símbolos   Tmax: 12 s Div: 3 NumDistr: 5\"\r\n\"  Aciertos = 45  Fallos = 9\"\r\n"
      "\"  Tiempo medio. Con fallos = 0.700  Sin fallos = 1.000\"\r\n"
      "\" Números   Tmax: 12 s Div: 3 NumDistr: 5\"\r\n\"  Aciertos = 45  Fallos = 9\"\r\n"
      "\"  Tiempo medio. Con fallos = 0.700  Sin fallos = 1.000\"\r\n";
  f += comun;
  f += "10,12.5,3,5,40\r\n\"0\",\"A\",\"auto\",\"11\",\"2\"\r\n"
       "192,192,255\r\n255,255,0\r\n0,0,192\r\n"
       "1,0,2,\"\",1,\"120\",\"111101111\"\r\n";
  for (const char* d : {"", "", "", ""}) f += Bloque(d, true);
  f += Bloque(" Símbolos   Tmax: 12 s Div: 3 NumDistr: 5", false);
  f += Bloque("", true);
  f += Bloque(" Números   Tmax: 12 s Div: 3 NumDistr: 5", false);
  f += Bloque("", true);
  f += "192,192,255\r\n255,255,0\r\n0,0,192\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
       "255,15,0\r\n255,65,9\r\n255,15,0\r\n";
  return QString::fromUtf8(f).toLatin1();
}

const QByteArray kComunPunto = "\"14.33\",200,\"40\",\"34.5\",#FALSE#,\"1\"\r\n";
const QByteArray kComunComa = "\"14,33\",200,\"40,5\",\"34,5\",#FALSE#,\"1\"\r\n";

// An older file: 2x2 results in division 0 and the four quadrants.
QByteArray FicheroViejo() {
  QByteArray f =
      "\"Q1\",\"Q1(2004-05-06)09h05m\",1\r\n\"Identificación y Coordinación\"\r\n"
      "\"14.33\",200,\"50\",\"34.5\",#FALSE#,\"1\"\r\n"
      "8,6,2,3,0\r\n\"7\",\"B\",\"auto\",\"4\",\"9\"\r\n"
      "1,2,3\r\n4,5,6\r\n7,8,9\r\n"
      "0,1,\"320\",\"01\"\r\n";
  for (int t = 0; t < 4; ++t) {
    f += t == 1 ? "\" Caracteres\"\r\n" : "\"\"\r\n";
    for (int i = 0; i < 10; ++i) {
      if (t != 1 || i == 0) {
        f += "0,0,0,0,0,0\r\n";
      } else {
        const QByteArray n = QByteArray::number(i);
        f += n + ",0," + n + ",1," + n + ",1\r\n";
      }
    }
  }
  return f;
}

class FicheroIdentif : public ::testing::Test {
 protected:
  void TearDown() override { FijaSignos({}); }
  std::optional<ResultadoIdentif> Lee(const QByteArray& bytes) {
    auto f = m_formato.Lee(bytes);
    if (!f) return std::nullopt;
    return FormatoIdentif::DatosDe(*f);
  }
  QByteArray Bytes(const ResultadoIdentif& r) {
    FormatoIdentif f;
    f.FijaCorrida([r] { return r; });
    return f.Bytes(*f.Corrida());
  }
  FormatoIdentif m_formato;
};

TEST_F(FicheroIdentif, ActualDeVueltaByteAByteEnLosDosSignos) {
  for (const QByteArray& comun : {kComunPunto, kComunComa}) {
    SignosDecimales s;
    if (comun == kComunComa) s.local = u',', s.otro = u'.';
    FijaSignos(s);
    const QByteArray bytes = FicheroActual(comun);
    EXPECT_EQ(bytes.count("\r\n"), 112);
    const auto r = Lee(bytes);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->viejo);
    EXPECT_EQ(r->resumen.size(), 7);
    EXPECT_EQ(r->rejilla, 1);
    EXPECT_EQ(r->tipo, 0);
    EXPECT_EQ(r->forma, 2);
    EXPECT_EQ(r->modoColor, 1);
    EXPECT_EQ(r->opciones, QStringLiteral("120"));
    EXPECT_EQ(r->mascara, QStringLiteral("111101111"));
    EXPECT_EQ(r->datos[1].texto(), QStringLiteral("10"));  // Dato(1..4), then Dato(0)
    EXPECT_EQ(r->datos[2].texto(), QStringLiteral("12.5"));
    EXPECT_EQ(r->datos[0].texto(), QStringLiteral("40"));
    EXPECT_EQ(r->blanco[4].texto(), QStringLiteral("2"));
    EXPECT_EQ(r->coloresModo[3], 255);
    ASSERT_TRUE(r->colores);
    EXPECT_EQ((*r->colores)[2][4], 65);
    const CeldaResultado& c = r->conjuntos.de(1, 0)[4];
    EXPECT_EQ(c.aciertos, 4);
    EXPECT_EQ(c.fallos, 1);
    EXPECT_DOUBLE_EQ(c.sumaRespuestas, 6);
    EXPECT_DOUBLE_EQ(c.mediaRespuestas, 0.5);
    EXPECT_EQ(r->conjuntos.de(1, 2)[9].aciertos, 9);
    EXPECT_EQ(r->conjuntos.de(0, 0)[9].aciertos, 0);
    EXPECT_TRUE(r->conjuntos.descripcion[1][1].isEmpty());
    EXPECT_EQ(Bytes(*r), bytes);
  }
}

TEST_F(FicheroIdentif, ViejoSeLeeEnSusCuadrantesYPasaAlActual) {
  const auto r = Lee(FicheroViejo());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->viejo);
  EXPECT_EQ(r->rejilla, 0);
  EXPECT_EQ(r->tipo, 1);
  // Maximum wait, points per division, divisions, distractors.
  EXPECT_EQ(r->datos[2].texto(), QStringLiteral("8"));
  EXPECT_EQ(r->datos[1].texto(), QStringLiteral("6"));
  EXPECT_EQ(r->datos[3].texto(), QStringLiteral("2"));
  EXPECT_EQ(r->datos[4].texto(), QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(*r->datos[0].numero(), 50);
  // The shape field "320": symbol 3, eye 2, pointer 0; sound from "01".
  EXPECT_EQ(r->blanco[4].texto(), QStringLiteral("3"));
  EXPECT_EQ(r->opciones, QStringLiteral("120"));
  // Quadrant lines 1..4 go to divisions 1, 3, 9, 7; the rest is skipped.
  const ConjuntoTipo& c = r->conjuntos.de(0, 1);
  const std::pair<int, int> esperado[] = {{1, 1}, {3, 2}, {9, 3}, {7, 4}, {2, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
  for (auto [division, aciertos] : esperado) EXPECT_EQ(c[division].aciertos, aciertos) << division;
  for (int t = 0; t < 4; ++t)
    for (const CeldaResultado& celda : r->conjuntos.de(1, t)) EXPECT_EQ(celda, CeldaResultado{});

  // Brought to the current layout under its own name: its ID, common line
  // and values kept, the "%" mark, the summary composed again.
  FormatoIdentif formato;
  formato.FijaInforme([](const ResultadoIdentif& d) { return QStringList{QStringLiteral("T (2X2)"), d.id}; });
  auto f = formato.Lee(FicheroViejo());
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("Q1(2004-05-06)09h05m"));
  const QByteArray nuevo = formato.Bytes(*f);
  EXPECT_TRUE(nuevo.startsWith("\"Q1\",\"Q1(2004-05-06)09h05m%\",2\r\n\"T (2X2)\"\r\n\"Q1\"\r\n"
                               "\"14.33\",200,\"50\",\"34.5\",#FALSE#,\"1\"\r\n6,8,2,3,50\r\n"
                               "\"7\",\"B\",\"auto\",\"4\",\"3\"\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n"
                               "0,1,2,\"\",0,\"120\",\"111111111\"\r\n"))
      << nuevo.left(300).constData();
  EXPECT_EQ(nuevo.count("\r\n"), 2 + 105);  // n + 105 lines
  const auto otra = Lee(nuevo);
  ASSERT_TRUE(otra);
  EXPECT_FALSE(otra->viejo);
  EXPECT_EQ(otra->conjuntos.celdas, r->conjuntos.celdas);
  EXPECT_EQ((*otra->colores)[0], r->coloresModo);
  EXPECT_EQ(Bytes(*otra), nuevo);
}

TEST_F(FicheroIdentif, DanadosSeRechazan) {
  const QByteArray bueno = FicheroActual(kComunPunto);
  const auto cambia = [&](const char* de, const char* a) { return QByteArray(bueno).replace(de, a); };
  const QByteArray malos[] = {
      bueno.left(bueno.size() - 12),                                        // ends in the colour table
      bueno.left(bueno.indexOf("3,1,3,1,5,.5") + 5),                        // inside a block
      cambia("\"P7(2026-03-02)10h15m%\",7", "\"P7(2026-03-02)10h15m%\",9999"),  // summary count
      cambia("10,12.5,3,5,40", "10,\"x\",3,5,40"),                          // a data field no number
      cambia("1,0,2,\"\",1", "2,0,2,\"\",1"),                                // grid 2
      cambia("1,0,2,\"\",1", "1,4,2,\"\",1"),                                // type 4
      cambia("1,0,2,\"\",1", "1,0,4,\"\",1"),                                // shape 4
      cambia("1,0,2,\"\",1", "1,0,2,\"\",3"),                                // colour mode 3
      cambia("\"111101111\"", "\"1111x1111\""),                              // mask
      cambia("3,1,3,1,5,.5", "3,-1,3,1,5,.5"),                               // a negative count
      cambia("3,1,3,1,5,.5", "3,1,\"t\",1,5,.5"),                            // a time no number
      cambia("255,65,9", "255,650,9"),                                       // a colour
  };
  for (const QByteArray& m : malos) EXPECT_FALSE(Lee(m)) << m.left(80).constData();
  EXPECT_FALSE(Lee(FicheroViejo().left(FicheroViejo().size() - 20)));
  // A colour mode that is no number is mode 0.
  const auto modo = Lee(cambia("1,0,2,\"\",1", "1,0,2,\"\",\"x\""));
  ASSERT_TRUE(modo);
  EXPECT_EQ(modo->modoColor, 0);
}

TEST_F(FicheroIdentif, ValoresDeProgresoDeUnaCaja) {
  Conjuntos c;
  // 3x3, type 2: divisions 1 and 9 answered; division 5 masked in the run
  // still counts.
  c.de(1, 2)[1] = {6, 2, 6, 1, 10, 1.25};
  c.de(1, 2)[9] = {2, 0, 5, 2.5, 5, 2.5};
  c.de(1, 2)[0] = {99, 99, 0, 0, 0, 0};  // the totals line is not read
  const auto p = EvaluaProgreso(c, 1, 2);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->porcentaje, 80);
  EXPECT_DOUBLE_EQ(p->mediaRespuestas, 1.5);
  EXPECT_DOUBLE_EQ(p->mediaAciertos, 1.375);
  EXPECT_DOUBLE_EQ(p->maxMin, 1.5);  // 2.5 - 1
  // The 2x2 grid counts its quadrants 1, 3, 7, 9 only.
  c.de(0, 2)[2] = {5, 0, 5, 1, 5, 1};
  EXPECT_FALSE(EvaluaProgreso(c, 0, 2));
  c.de(0, 2)[7] = {1, 1, 1, 1, 3, 1.5};
  const auto q = EvaluaProgreso(c, 0, 2);
  ASSERT_TRUE(q);
  EXPECT_DOUBLE_EQ(q->porcentaje, 50);
  EXPECT_DOUBLE_EQ(q->mediaAciertos, 1);
  EXPECT_FALSE(EvaluaProgreso(c, 1, 3));

  // A file gives a chart point only for a box where its type has answers.
  FormatoIdentif formato;
  ResultadoIdentif r;
  r.conjuntos = c;
  r.colores = ColoresIdent{};
  formato.FijaCorrida([r] { return r; });
  const auto corrida = formato.Corrida();
  formato.FijaCaja(1, 2);
  const auto s = formato.Sesion(*corrida, QStringLiteral("P(2026-01-02)10h05m"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-01-02 - 10h05m"));
  EXPECT_EQ(s->valores, (std::vector<double>{80, 1.5, 1.5, 1.375}));
  formato.FijaTiempoSinFallos(true);
  EXPECT_EQ(formato.Sesion(*corrida, QStringLiteral("P(2026-01-02)10h05m"))->valores,
            (std::vector<double>{80, 1.375, 1.5, 1.5}));
  formato.FijaCaja(0, 0);
  EXPECT_FALSE(formato.Sesion(*corrida, QStringLiteral("P(2026-01-02)10h05m")));
}

}  // namespace
}  // namespace zev::identif

// The visual memory exercise's results file: the current layout byte for
// byte in both locales, each older layout from a small file, and the
// files that do not read.

#include "FicheroMemoria.h"
#include "PrefeMemoria.h"

#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev::memoria {
namespace {

// Bytes as text, so that a failure shows the lines that differ.
std::string T(const QByteArray& b) { return b.toStdString(); }

// Puts the comma locale in force for a scope. The signs are shared outside the object, so the
// destructor puts the earlier ones back even when a failed ASSERT leaves the test early; otherwise
// later tests would run with the comma.
class SignosComa {
 public:
  SignosComa() : m_antes(SignosActuales()) { FijaSignos({u',', u'.'}); }
  ~SignosComa() { FijaSignos(m_antes); }

 private:
  SignosDecimales m_antes;
};

// Result lines: entry (c, t) of number n = 3c + t holds n hits, one
// error, n + 0.5 seconds (written without a zero before the point), 2
// screens and n repeats.
QByteArray Resultados(int lineas = 24, bool conPantallas = true) {
  // For n = 7 the line is 2,7,1,7.5,2,7 and for n = 0 it is 1,0,1,.5,2,0. Making the values follow
  // n lets a test tell from one number which line landed in an entry.
  QByteArray b;
  for (int n = 0; n < lineas; ++n)
    b += QByteArray::number(n % 3 == 0 ? 1 : 2) + ',' + QByteArray::number(n) + ",1," + (n > 0 ? QByteArray::number(n) : QByteArray()) +
         ".5," + (conPantallas ? "2" : "0") + ',' + QByteArray::number(n) + "\r\n";
  return b;
}

// Colours go three to a line and three lines to a mode, numbered 1 to 27 through the modes, so a
// misplaced colour shows by its value.
constexpr const char* kModo0 = "1,2,3\r\n4,5,6\r\n7,8,9\r\n";
constexpr const char* kModos12 = "10,11,12\r\n13,14,15\r\n16,17,18\r\n19,20,21\r\n22,23,24\r\n25,26,27\r\n";

QByteArray Cabecera(const char* comun) {
  // The 4 counts the summary lines that follow it. The accented letter is the single byte F3, and
  // the escape ends there because the n after it is no hexadecimal digit.
  return QByteArray("\"P-1\",\"P-1(2026-12-28)(10h05m)(D1).txt\",4\r\n\"Memoria Visual\"\r\n\"   Escala: \"\r\n"
                    "\" Posici\xf3n: \"\r\n\"  Parejas: \"\r\n") +
         comun;
}

// The result in memory that matches Cabecera, the colour lines and Resultados. The numbers made by
// TextoLocal take the signs in force at the call, while tiempo is kept as given, so the caller
// must pass it with the matching decimal sign.
ResultadoMemoria Corrida(const QString& tiempo) {
  ResultadoMemoria r;
  r.id = QStringLiteral("P-1");
  r.nombre = QStringLiteral("P-1(2026-12-28)(10h05m)(D1).txt");
  r.resumen = {QStringLiteral("Memoria Visual"), QStringLiteral("   Escala: "), QStringLiteral(" Posición: "),
               QStringLiteral("  Parejas: ")};
  r.comun = {Valor::Texto(TextoLocal(14.33)), Valor::Numero(200),       Valor::Texto(TextoLocal(57.5)),
             Valor::Texto(TextoLocal(400)),   Valor::Booleano(false), Valor::Texto(QStringLiteral("7"))};
  r.datos = {TextoLocal(57.5), QStringLiteral("10"), tiempo, QStringLiteral("5"),
             QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("4")};
  r.contenido = kBanderas;
  r.sonido = 1;
  r.nivel = 1;
  r.prueba = kParejasPrueba;
  r.modoColor = 0;
  r.pausa = 0;
  r.ojo = 1;
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 9; ++i) r.colores[m][i] = 9 * m + i + 1;
  for (int n = 0; n < 24; ++n) {
    EntradaMemoria& e = r.tabla[n / 3][n % 3];
    e = {true, n % 3 == 0 ? 1 : 2, 2, n, 1, n + 0.5, n};
  }
  return r;
}

TEST(FicheroMemoria, ElFormatoActualByteAByteEnAmbosLocales) {
  FormatoMemoria f;
  const QByteArray punto = Cabecera("\"14.33\",200,\"57.5\",\"400\",#FALSE#,\"7\"\r\n"
                                    "\"10\",\"1.5\",\"5\",\"6\",\"7\"\r\n\"4\",\"71\",\"1\",\"21\",\"01N0M\"\r\n") +
                           kModo0 + kModos12 + Resultados();
  EXPECT_EQ(T(f.BytesResultado(Corrida(QStringLiteral("1.5")))), T(punto));
  const auto leido = f.LeeResultado(punto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->tabla, Corrida(QStringLiteral("1.5")).tabla);
  EXPECT_EQ(leido->capa, CapaMemoria::Actual);
  EXPECT_FALSE(leido->lineasViejas);
  EXPECT_EQ(T(f.BytesResultado(*leido)), T(punto));
  // From here to the end of the test the comma is in force. Only the quoted texts change with it:
  // the same Resultados bytes, with their points, are expected in both locales.
  SignosComa comas;
  const QByteArray coma = Cabecera("\"14,33\",200,\"57,5\",\"400\",#FALSE#,\"7\"\r\n"
                                   "\"10\",\"1,5\",\"5\",\"6\",\"7\"\r\n\"4\",\"71\",\"1\",\"21\",\"01N0M\"\r\n") +
                          kModo0 + kModos12 + Resultados();
  EXPECT_EQ(T(f.BytesResultado(Corrida(QStringLiteral("1,5")))), T(coma));
  const auto leidoComa = f.LeeResultado(coma);
  ASSERT_TRUE(leidoComa);
  EXPECT_EQ(leidoComa->datos[kDistancia], QStringLiteral("57,5"));
  EXPECT_EQ(T(f.BytesResultado(*leidoComa)), T(coma));
}

// Each older layout from a small file: what it holds, and that it is told
// as older.
TEST(FicheroMemoria, LasDisposicionesAntiguas) {
  FormatoMemoria f;
  const QByteArray comun = "\"14.33\",200,\"40\",\"400\",#FALSE#,\"7\"\r\n";
  const std::array<int, 9> defecto0 = {0, 0, 100, 240, 240, 180, 180, 180, 255};
  // Mode 1 has no lines in the three-character layout, so its colours must come from these
  // defaults.
  const std::array<int, 9> defecto1 = {86, 86, 86, 180, 82, 82, 70, 140, 140};
  {  // Four characters: every colour, 24 entries, no screens.
    const auto r = f.LeeResultado(Cabecera(comun) + "\"10\",\"2\",\"5\",\"6\",\"7\"\r\n\"4\",\"30\",\"0\",\"12\",\"00N0\"\r\n" +
                                  kModo0 + kModos12 + Resultados());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->capa, CapaMemoria::SinPantallas);
    EXPECT_EQ(r->contenido, kZodiaco);
    EXPECT_EQ(r->modoColor, 1);
    EXPECT_EQ(r->colores[2][8], 27);
    EXPECT_EQ(r->tabla[7][2].aciertos, 23);
    // The lines read do hold a 2 in that field; in this layout it is not taken.
    EXPECT_EQ(r->tabla[7][2].pantallas, 0);
  }
  {  // Three characters: mode 0 alone, its zeros given the defaults.
    const auto r = f.LeeResultado(Cabecera(comun) + "\"10\",\"2\",\"5\",\"6\",\"7\"\r\n\"4\",\"20\",\"0\",\"14\",\"12N\"\r\n" +
                                  "0,0,0\r\n0,0,0\r\n0,0,0\r\n" + Resultados());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->capa, CapaMemoria::SoloModo0);
    EXPECT_EQ(r->colores[0], defecto0);
    EXPECT_EQ(r->colores[1], defecto1);
    EXPECT_EQ(r->modoColor, 0) << "colour mode 3 becomes 0";
    EXPECT_EQ(r->pausa, 1);
    EXPECT_EQ(r->ojo, 2);
    EXPECT_EQ(r->tabla[3][1].aciertos, 10);
  }
  {  // Two characters: three entries, those of the file's content.
    // The three lines belong to content 5, the first digit of 50, and the word Verdadero counts as
    // level 1.
    const auto r = f.LeeResultado(Cabecera(comun) + "\"10\",\"2\",\"5\",\"6\",\"7\"\r\n\"4\",\"50\",\"Verdadero\",\"21\",\"01\"\r\n" +
                                  kModo0 + Resultados(3));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->capa, CapaMemoria::UnContenido);
    EXPECT_EQ(r->nivel, 1);
    EXPECT_EQ(r->tabla[kFigurasDibujos][1].aciertos, 1);
    EXPECT_EQ(r->tabla[kFigurasDibujos][2].repeticiones, 2);
    // Row 0 stays empty, which shows that the three lines were not stored from the top of the
    // table.
    EXPECT_EQ(r->tabla[0][0], EntradaMemoria{});
    EXPECT_EQ(r->colores[0][0], 1);
  }
  {  // Field 4 of one character: lines 7 and 8 in their older order.
    const auto r = f.LeeResultado(Cabecera(comun) + "\"12\",\"3\",\"6\",\"7\",\"4\"\r\n\"61\",\"1\",\"False\",\"3\",\"11\"\r\n" +
                                  kModo0 + Resultados(3));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->lineasViejas);
    EXPECT_EQ(r->datos, (std::array<QString, 7>{"40", "12", "3", "6", "7", "7", "4"}));
    EXPECT_EQ(r->contenido, kManos);
    EXPECT_EQ(r->sonido, 1);
    EXPECT_EQ(r->prueba, kPosicion);
    EXPECT_EQ(r->nivel, 0);
    EXPECT_EQ(r->modoColor, 2);
    EXPECT_EQ(r->pausa, 1);
    EXPECT_EQ(r->ojo, 1);
    EXPECT_EQ(r->tabla[kManos][0].aciertos, 0);
    EXPECT_EQ(r->tabla[kManos][1].aciertos, 1);
    // Brought to the current layout it is written as a current file and
    // reads back the same.
    auto leido = f.Lee(Cabecera(comun) + "\"12\",\"3\",\"6\",\"7\",\"4\"\r\n\"61\",\"1\",\"False\",\"3\",\"11\"\r\n" + kModo0 +
                       Resultados(3));
    ASSERT_TRUE(leido);
    EXPECT_TRUE(f.EsViejo(*leido));
    f.AFormatoActual(*leido, QStringLiteral("P-1(2026-12-28)(10h05m)(D1).txt"));
    EXPECT_FALSE(f.EsViejo(*leido));
    const QByteArray escrito = f.Bytes(*leido);
    // False has become 0, test 1 and colour mode 2 are joined as 13, and pause and eye 11 has
    // gained the N0M ending that marks the current layout.
    EXPECT_TRUE(escrito.contains("\"12\",\"3\",\"6\",\"7\",\"7\"\r\n\"4\",\"61\",\"0\",\"13\",\"11N0M\"\r\n"));
    const auto otraVez = f.LeeResultado(escrito);
    ASSERT_TRUE(otraVez);
    EXPECT_EQ(otraVez->tabla, r->tabla);
    EXPECT_EQ(otraVez->colores, r->colores);
    EXPECT_EQ(otraVez->datos, r->datos);
  }
}

TEST(FicheroMemoria, LosFicherosQueNoSeLeen) {
  FormatoMemoria f;
  const QByteArray comun = "\"14.33\",200,\"40\",\"400\",#FALSE#,\"7\"\r\n\"10\",\"2\",\"5\",\"6\",\"7\"\r\n";
  const QByteArray bueno = Cabecera(comun) + "\"4\",\"71\",\"1\",\"21\",\"01N0M\"\r\n" + kModo0 + kModos12 + Resultados();
  // The cases below are variations on this file, so it has to read first; otherwise their failures
  // would prove nothing.
  ASSERT_TRUE(f.LeeResultado(bueno));
  // The cut of 20 bytes takes the whole last line, 18 bytes, and the line end before it, leaving
  // 23 results of 24. The negative case puts its bad line before 23 good ones, so the count stays
  // right and only the value can be refused.
  const struct {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"empty", ""},
      {"cut in the results", bueno.left(bueno.size() - 20)},
      {"content 8", Cabecera(comun) + "\"4\",\"81\",\"1\",\"21\",\"01N0M\"\r\n" + kModo0 + kModos12 + Resultados()},
      {"test 3", Cabecera(comun) + "\"4\",\"71\",\"1\",\"31\",\"01N0M\"\r\n" + kModo0 + kModos12 + Resultados()},
      {"a colour above 255", Cabecera(comun) + "\"4\",\"71\",\"1\",\"21\",\"01N0M\"\r\n" + "1,2,300\r\n" + kModo0 + kModos12 +
                                 Resultados()},
      {"negative hits", Cabecera(comun) + "\"4\",\"71\",\"1\",\"21\",\"01N0M\"\r\n" + kModo0 + kModos12 + "1,-2,1,0,0,0\r\n" +
                            Resultados(23)},
      {"a summary count beyond the file", "\"P\",\"n\",9\r\n\"a\"\r\n"},
  };
  for (const auto& c : casos) EXPECT_FALSE(f.LeeResultado(c.bytes)) << c.que;
}

}  // namespace
}  // namespace zev::memoria

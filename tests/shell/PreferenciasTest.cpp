// The preferences file: the defaults written one second after a start
// without it, byte for byte in both decimal notations; what a damaged file
// gives; settings read back.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"
#include "PanelDatos.h"

#include "FicheroPrefe.h"
#include "PanelMensaje.h"

#include "Decimales.h"

#include "SignosPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

using prueba::Signos;

// What the defaults write after the ID line and the common line, which the test puts in front.
// Three lines of mixed values are followed by three colours for each of the three colour modes,
// then one frame colour per mode, then six limit pairs with the maximum first: the last pair,
// 50,0, means maximum 50 and minimum 0.
const char* const kRestoDefecto =
    "\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n"
    "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"15\",\"000\",1,0,0,\"10\",0,1,1\r\n"
    "0,0,128\r\n240,240,180\r\n180,180,255\r\n"
    "86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
    "240,240,40\r\n240,240,40\r\n240,240,40\r\n"
    "600,0\r\n100,0\r\n100,1\r\n300,1\r\n300,1\r\n50,0\r\n";

// A decimal sign and the common line expected under it. The numbers with decimals are quoted in
// that line, so the comma in "14,33" cannot be taken for one that separates values.
struct CasoNotacion {
  char signo;
  const char* lineaComun;
};

class DefectoGrabado : public ::testing::TestWithParam<CasoNotacion> {};

TEST_P(DefectoGrabado, SeGrabaTrasElMensajeByteAByte) {
  // Locals are destroyed in reverse order, so this object outlives both the installation and the
  // form that are built after it.
  Signos signos(QChar::fromLatin1(GetParam().signo));
  InstalacionPrueba inst;
  // Comunes is written with points in both cases, yet the comma case expects "34,5": the sign in
  // force decides the saved text, not the one found in the file.
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.form->defectoAplicado());
  EXPECT_EQ(a.form->panelMensaje()->Linea(1), QStringLiteral("Se aplican preferencias por defecto"));
  // The defaults are in use and announced before they reach the disk, so a file found at this
  // point would mean the start had written it at once.
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefePrueba")));
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefePrueba")); }, 5000);
  const QByteArray esperado = QByteArray("\"0\"\r\n") + GetParam().lineaComun + "\r\n" + kRestoDefecto;
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePrueba")), esperado);
  EXPECT_EQ(a.form->panelMensaje()->Linea(1), QStringLiteral("Se han grabado las preferencias"));
  // The flag covers just the time between applying the defaults and saving them; the damaged-file
  // test below waits for it to drop.
  EXPECT_FALSE(a.form->defectoAplicado());
}

// GoogleTest takes only plain letters and digits in a case name, so the sign itself cannot serve
// and a word stands for it.
INSTANTIATE_TEST_SUITE_P(Notaciones, DefectoGrabado,
                         ::testing::Values(CasoNotacion{'.', "\"14.33\",50,\"0\",\"34.5\",#FALSE#,\"1\""},
                                           CasoNotacion{',', "\"14,33\",50,\"0\",\"34,5\",#FALSE#,\"1\""}),
                         [](const auto& info) { return info.param.signo == '.' ? "Punto" : "Coma"; });

// Builds a readable file whose data and colours differ from the defaults, so a test can tell which
// of the two was applied. The caller gives the line of values 19 to 27 and the limit pairs, each
// with its own line ends. The colours count up from 1 to 39, skipping the tens, so a number tells
// its place: 37 opens the frame colour of mode 2.
QByteArray Prefe(const QByteArray& p19a27, const QByteArray& limites = "600,0\r\n100,0\r\n100,1\r\n300,1\r\n300,1\r\n50,0\r\n") {
  return QByteArray("\"X\"\r\n\"14.33\",50,\"57\",\"102\",#FALSE#,\"1\"\r\n"
                    "\"12\",14,5,20,6,3,\"20\",\"150\",\"110\",\"8\"\r\n"
                    "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") +
         p19a27 +
         "1,2,3\r\n4,5,6\r\n7,8,9\r\n11,12,13\r\n14,15,16\r\n17,18,19\r\n21,22,23\r\n24,25,26\r\n27,28,29\r\n"
         "31,32,33\r\n34,35,36\r\n37,38,39\r\n" +
         limites;
}

TEST(Preferencias, UnFicheroLeidoYGrabadoSinCambiosEsElMismo) {
  InstalacionPrueba inst;
  const QByteArray fichero = Prefe("\"3\",\"011\",0,1,2,\"01\",2,1,2\r\n");
  inst.Escribe(QStringLiteral("Pref/PrefePrueba"), fichero);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_FALSE(a.form->defectoAplicado());
  // The index of a datum does not follow the file's columns: datum 0 is the third value of the
  // common line, while datum 1 is the first and datum 2 the seventh of the line after it.
  EXPECT_EQ(a.form->TextoDato(0), QStringLiteral("57"));
  EXPECT_EQ(a.form->TextoDato(2), QStringLiteral("20"));
  EXPECT_EQ(a.form->codigoOjo(), 2);
  EXPECT_EQ(a.form->modoColor(), 2);
  EXPECT_EQ(a.form->conmutador(Conmutador::Negrita), 1);
  EXPECT_EQ(a.form->conmutador(Conmutador::Capital), 1);
  EXPECT_EQ(a.form->conmutador(Conmutador::Dislexia), 1);
  EXPECT_EQ(a.form->conmutador(Conmutador::Sonido), 0);
  // In a mode's row, entries 0 to 8 are its three colours and the frame colour starts at 9.
  EXPECT_EQ(a.form->tablaColores()[2][9], 37);
  a.form->CmdPrefe_Click();
  a.form->CmdOKPrefe_Click();
  // The ID is the patient's now ("0") and the swap flag is on at every start.
  QByteArray esperado = fichero;
  esperado.replace("\"X\"", "\"0\"");
  const QByteArray grabado = inst.Lee(QStringLiteral("Pref/PrefePrueba"));
  EXPECT_EQ(grabado, esperado);
  // Saving again with nothing changed must give the same bytes, so that repeated saves do not
  // drift.
  a.form->CmdPrefe_Click();
  a.form->CmdOKPrefe_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePrueba")), grabado);
}

// One line of values 19 to 27 and the settings the form should show after reading it.
struct CasoValor {
  const char* que;
  QByteArray p19a27;
  int modoColor;
  int pausa;
  int italica;
  int negrita;
};

class ValoresLeidos : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ValoresLeidos, SeAplicanComoLosProgramas) {
  const CasoValor& c = GetParam();
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/PrefePrueba"), Prefe(c.p19a27));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  // Odd values in these places are not damage: each is turned into a usable setting and the rest
  // of the file stands.
  EXPECT_FALSE(a.form->defectoAplicado());
  EXPECT_EQ(a.form->modoColor(), c.modoColor);
  EXPECT_EQ(a.form->conmutador(Conmutador::Pausa), c.pausa);
  EXPECT_EQ(a.form->conmutador(Conmutador::Italica), c.italica);
  EXPECT_EQ(a.form->conmutador(Conmutador::Negrita), c.negrita);
}

// The colour mode is the last value: 7 gives mode 1, but a text gives mode 0. The pause is the
// fourth, and a two-digit text there turns it off. A style text of one digit, "1", sets the
// italics and leaves bold off.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValoresLeidos,
    ::testing::Values(CasoValor{"modo7", "\"3\",\"000\",0,1,0,\"10\",0,1,7\r\n", 1, 1, 0, 0},
                      CasoValor{"modoTexto", "\"3\",\"000\",0,1,0,\"10\",0,1,\"x\"\r\n", 0, 1, 0, 0},
                      CasoValor{"pausaDosDigitos", "\"3\",\"000\",0,\"10\",0,\"10\",0,1,2\r\n", 2, 0, 0, 0},
                      CasoValor{"estiloDeUnDigito", "\"3\",\"1\",0,1,0,\"10\",0,1,0\r\n", 0, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.que); });

struct CasoDanado {
  const char* que;
  QByteArray contenido;
};

class PrefeDanado : public ::testing::TestWithParam<CasoDanado> {};

// Damage in one place discards the whole file. Where a case still holds the values of Prefe, they
// would give "12", mode 2 and letter 3, so "10", 1 and 15 prove that nothing was kept.
TEST_P(PrefeDanado, DaLosValoresPorDefecto) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/PrefePrueba"), GetParam().contenido);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.form->defectoAplicado());
  EXPECT_EQ(a.form->TextoDato(1), QStringLiteral("10"));
  EXPECT_EQ(a.form->modoColor(), 1);
  EXPECT_EQ(a.form->indiceLetra(), 15);
  // The damaged file is kept aside, under a name the start-up does not
  // take for a leftover temporary, before the defaults replace it.
  Arranque::Espera([&] { return !a.form->defectoAplicado(); }, 5000);
  EXPECT_NE(inst.Lee(QStringLiteral("Pref/PrefePrueba")), GetParam().contenido);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePrueba.dañado")), GetParam().contenido);
}

// The cut at 120 bytes falls in the fifth line, just after "3","000". An eye code of 5 or a text
// as the letter index is refused, unlike the odd values accepted above. Limits that break off
// inside the second pair are damage too, whereas a file with none at all is still read.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrefeDanado,
    ::testing::Values(CasoDanado{"vacio", ""}, CasoDanado{"corto", Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n").left(120)},
                      CasoDanado{"ojoCinco", Prefe("\"3\",\"000\",0,1,0,\"10\",5,1,2\r\n")},
                      CasoDanado{"letraTexto", Prefe("\"tres\",\"000\",0,1,0,\"10\",0,1,2\r\n")},
                      CasoDanado{"limitesCortados", Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n", "600,0\r\n100")},
                      // A colour outside 0..255 would become another colour.
                      CasoDanado{"color256", Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n").replace("4,5,6\r\n", "4,256,6\r\n")},
                      CasoDanado{"colorNegativo",
                                 Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n").replace("21,22,23\r\n", "-1,22,23\r\n")},
                      CasoDanado{"marcoFuera",
                                 Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n").replace("37,38,39\r\n", "37,38,300\r\n")}),
    [](const auto& info) { return std::string(info.param.que); });

// A file that ends before the frame colours, or one with a pair of equal limits, keeps its data
// and mode colours. Frames and limits fall back together: with the pair 50,50 the frames in the
// file are sound, yet the first still reads 240 and not 31.
TEST(Preferencias, SinLimitesOConUnParIgualSoloVuelvenMarcosYLimites) {
  for (const QByteArray& limites : {QByteArray(), QByteArray("600,0\r\n100,0\r\n100,1\r\n300,1\r\n300,1\r\n50,50\r\n")}) {
    InstalacionPrueba inst;
    QByteArray fichero = Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n", limites);
    // Prefe puts in the frame lines even when the limits are empty, so they are cut off here.
    if (limites.isEmpty()) fichero = fichero.left(fichero.indexOf("31,32,33"));
    inst.Escribe(QStringLiteral("Pref/PrefePrueba"), fichero);
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_FALSE(a.form->defectoAplicado());
    EXPECT_EQ(a.form->TextoDato(1), QStringLiteral("12"));
    EXPECT_EQ(a.form->tablaColores()[0][0], 1);
    EXPECT_EQ(a.form->tablaColores()[0][9], 240);
    EXPECT_EQ(a.form->panelDatos()->limites(5).maximo, 50.0f);
    EXPECT_EQ(a.form->panelDatos()->limites(5).minimo, 0.0f);
  }
}

TEST(Preferencias, UnFalloAlGrabarSeAvisaYElPanelSigueAbierto) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/PrefePrueba"), Prefe("\"3\",\"000\",0,1,0,\"10\",0,1,2\r\n"));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  // A folder under the file's own name makes the save fail. The file has to go first, because
  // mkpath cannot create a folder where a file stands.
  QFile::remove(inst.Pref(QStringLiteral("PrefePrueba")));
  QDir().mkpath(inst.Pref(QStringLiteral("PrefePrueba")));
  a.form->CmdPrefe_Click();
  a.form->CmdOKPrefe_Click();
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error")));
  // The panel stays open after the failure, so the settings can be saved again from it.
  EXPECT_TRUE(a.form->control(QStringLiteral("FrmPrefe"))->isVisible());
}

}  // namespace
}  // namespace zev

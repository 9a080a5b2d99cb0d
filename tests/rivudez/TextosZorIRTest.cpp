// The central tachistoscope's texts: a table that cannot be read gives
// the program's own texts in Spanish or English, never a mix; a table that
// reads but lacks a line ends the program with the fixed message.

#include "CorridaZorIR.h"

#include "BotonVista.h"
#include "VistaResultadosZorIR.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::Arranque;
using prueba::kDefecto;
using prueba::RunZorIR;

// Each test starts the exercise on the fixture's installation and compares the labels it shows.
// Files under Pref are changed before the start whose texts are checked.
class TextosZorIR : public RunZorIR {
 protected:
  // Finds the label by object name, so k = 2 reads LblAviso2. The result is dereferenced
  // unchecked, so k must match an existing label.
  QString Aviso(int k) { return form().aviso()->findChild<QLabel*>(QStringLiteral("LblAviso%1").arg(k))->text(); }
};

TEST_F(TextosZorIR, SinTablaLegibleTomaSusTextosEnSuLengua) {
  const struct {
    int lengua;
    const char* titulo;
    const char* espera;
    const char* tiempo;
    const char* soloDigitos;
    const char* vista;
  } casos[] = {
      {0, "Zezidirizezaru Redivid-Periférico", "Click o Enter para continuar...", "Tiempo medio",
       "Sólo se admiten dígitos", " Resultados "},
      {2, "Central-Vozadozovi Vazodeziruved", "Click or Enter to continue...", "Average Time", "Digits only",
       " Results "},
  };
  for (const auto& c : casos) {
    arranque.reset();
    // The fourth field of the first record selects the language, and the same number picks which
    // Grupos table is removed below.
    inst.Escribe(QStringLiteral("Pref/Comunes"),
                 "\"102\",\"57\",#FALSE#," + QByteArray::number(c.lengua) + ",\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
    QFile::remove(inst.Pref(QStringLiteral("Grupos%1").arg(c.lengua)));
    Arranca(kDefecto);
    EXPECT_TRUE(form().textosIncorporadosEnUso()) << c.lengua;
    EXPECT_EQ(form().CmdPrograma()->text(), QString::fromUtf8(c.titulo)) << c.lengua;
    // Expected for language 2 as well, which is why this text is not a column of the case table.
    EXPECT_EQ(form().Listo()->text(), QStringLiteral("Preparado")) << c.lengua;
    EXPECT_EQ(form().Espera()->text(), QString::fromUtf8(c.espera)) << c.lengua;
    EXPECT_EQ(form().vistaResultados()->LabelR(2)->text(), QString::fromUtf8(c.tiempo)) << c.lengua;
    EXPECT_EQ(form().botonVista()->Texto(1), QString::fromUtf8(c.vista)) << c.lengua;
    // The instruction screen as designed, in Spanish in both languages.
    EXPECT_EQ(Aviso(2), QStringLiteral("la esquina superior izquierda y continuando en el sentido de las agujas del reloj"));
    EXPECT_EQ(Aviso(6), QStringLiteral("Pulse para continuar"));
    // Drops whatever the start-up recorded, so the equality below sees only the message from this
    // call.
    arranque->errores.clear();
    form().AvisaSoloDigitos();
    EXPECT_EQ(arranque->errores, QStringList{QString::fromUtf8(c.soloDigitos)}) << c.lengua;
    EXPECT_FALSE(arranque->terminado);
  }
}

TEST_F(TextosZorIR, ConTablasLosTextosSonSuyosYUnaCortaTermina) {
  Arranca(kDefecto);
  EXPECT_FALSE(form().textosIncorporadosEnUso());
  // Differs from the built-in "Click o Enter para continuar...", so it shows which source the text
  // came from.
  EXPECT_EQ(form().Espera()->text(), QStringLiteral("Pulse para continuar..."));
  EXPECT_EQ(form().vistaResultados()->LabelR(5)->text(), form().textos().Idioma(422));
  // The installed line 440 is another program's lowercase "centro".
  EXPECT_EQ(form().vistaResultados()->LabelR(0)->text(), QStringLiteral("Centro"));
  EXPECT_EQ(Aviso(0), QStringLiteral("Se presentan caracteres en el centro y el borde de la pantalla un tiempo corto."));

  arranque.reset();
  QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/Grupos0")).split('\n');
  // Guards the cut below, which needs the count line and 346 texts after it.
  ASSERT_GT(lineas.size(), 347);
  // The count is lowered to match the 346 texts kept, so the table stays consistent and is merely
  // short. Splitting at \n leaves \r on the other lines, so this one needs its own.
  lineas[0] = "346\r";
  inst.Escribe(QStringLiteral("Pref/Grupos0"), lineas.mid(0, 347).join('\n') + '\n');
  const Arranque fin(inst);
  EXPECT_TRUE(fin.terminado);
  EXPECT_TRUE(fin.errores.contains(QStringLiteral("Error en idioma")));
}

}  // namespace
}  // namespace zev

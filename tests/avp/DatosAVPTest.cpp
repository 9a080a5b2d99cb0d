// The step buttons of the acuity data panel, pressed with the mouse after
// choosing the field with the mouse: distance in tens of centimetres past the
// slider's limits, the A.V. by rows of the letter-height table, the contrast
// in hundredths up to 0.10 and in tenths above it.

#include "FormAVP.h"
#include "PanelDatos.h"

#include "ArranqueEjercicioPrueba.h"
#include "SignosPrueba.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

class DatosAVP : public ::testing::Test {
 protected:
  void SetUp() override {
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormAVP& form() { return *arranque->form; }
  // A value as typed and confirmed in the field.
  void Escribe(int k, const QString& texto) {
    form().FijaTextoDato(k, texto);
    form().panelDatos()->LimitaDato(k);
  }
  void Elige(int k) {
    auto* dato = form().findChild<QLineEdit*>(QStringLiteral("Dato%1").arg(k));
    ASSERT_NE(dato, nullptr);
    QTest::mouseClick(dato, Qt::LeftButton);
    ASSERT_EQ(form().panelDatos()->elegido(), k);
  }
  void Pulsa(bool mas, int veces = 1) {
    auto* boton = form().findChild<EtiquetaClic*>(mas ? QStringLiteral("DatMas") : QStringLiteral("DatMenos"));
    ASSERT_NE(boton, nullptr);
    ASSERT_TRUE(boton->isVisible());
    for (int i = 0; i < veces; ++i) QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
  }
  double Valor(int k) { return Rdecimal(form().TextoDato(k)); }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(DatosAVP, DistanciaEnDecenasSinLosLimitesDelDeslizador) {
  const struct {
    const char* inicial;
    bool mas;
    int veces;
    double esperado;
  } casos[] = {{"93", true, 1, 100}, {"500", true, 2, 520}, {"47", false, 1, 40}, {"40", false, 5, 10}};
  for (const auto& c : casos) {
    Escribe(0, QString::fromLatin1(c.inicial));
    Elige(0);
    Pulsa(c.mas, c.veces);
    EXPECT_DOUBLE_EQ(Valor(0), c.esperado) << c.inicial;
    // The chart geometry follows the stepped distance.
    EXPECT_DOUBLE_EQ(form().estado().distanciaCm, c.esperado) << c.inicial;
  }
}

TEST_F(DatosAVP, ContrasteEnCentesimasHasta010YEnDecimasEncima) {
  const struct {
    const char* inicial;
    bool mas;
    int veces;
    double esperado;
  } casos[] = {{"0.1", true, 1, 0.2},  {"0.09", true, 2, 0.2}, {"0.2", false, 1, 0.1}, {"0.1", false, 1, 0.09},
               {"0.95", true, 1, 1},   {"1", true, 1, 1},      {"0.01", false, 1, 0.01}, {"0.15", false, 1, 0.05},
               {"0.15", true, 1, 0.25}};
  for (const auto& c : casos) {
    Escribe(2, QString::fromLatin1(c.inicial));
    Elige(2);
    Pulsa(c.mas, c.veces);
    EXPECT_NEAR(Valor(2), c.esperado, 1e-6) << c.inicial << (c.mas ? " +" : " -");
  }
}

// Up is a larger letter: the row above, down to row 1; down stops at row 12.
TEST_F(DatosAVP, AVDeAjusteRecorreLasFilasDeLaTabla) {
  const auto& filas = form().tablaAltura().filas;
  ASSERT_GE(filas.size(), 12u);
  const auto avFila = [&](int fila) { return Rdecimal(TextoNumero(filas[fila - 1].av).trimmed()); };
  Escribe(1, TextoNumero(filas[11].av).trimmed());
  Elige(1);
  Pulsa(true);
  EXPECT_FLOAT_EQ(Valor(1), avFila(11));
  Pulsa(false, 3);
  EXPECT_FLOAT_EQ(Valor(1), avFila(12));
  Pulsa(true, 14);
  EXPECT_FLOAT_EQ(Valor(1), avFila(1));
}

// The limits stored in the preferences file are the slider's, and a limit
// the operator types into its editor is written back to the file; the
// captions and the editor follow the decimal sign of the system.
TEST(LimitesAVP, LosDelFicheroLleganAlDeslizadorYLosEditadosSeGraban) {
  for (const QChar signo : {QChar(u'.'), QChar(u',')}) {
    prueba::Signos signos(signo);
    const QString s(signo);
    InstalacionPrueba inst;
    inst.Escribe(QStringLiteral("Pref/PrefeAVP"),
                 "\"W1\"\r\n300,14.33,12,100,#TRUE#,12,#TRUE#,11,1,0\r\n300,50\r\n1.2,0.05\r\n0.9,0.02\r\n");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    FormAVP& f = *a.form;
    const auto hijo = [&f](const char* n) { return f.findChild<QWidget*>(QString::fromLatin1(n)); };
    QTest::mouseClick(hijo("Dato0"), Qt::LeftButton);
    EXPECT_EQ(static_cast<QLabel*>(hijo("LblMax"))->text(), QStringLiteral("max 300")) << s.toStdString();
    EXPECT_EQ(static_cast<QLabel*>(hijo("LblMin"))->text(), QStringLiteral("min 50")) << s.toStdString();
    // The distance of the file is the maximum: the knob's centre stands on
    // the track's right end.
    const QRect pista = hijo("LinDes")->geometry();
    EXPECT_NEAR(hijo("Deslizador")->geometry().center().x(), pista.right(), 1) << s.toStdString();

    QTest::mouseClick(hijo("Dato1"), Qt::LeftButton);
    EXPECT_EQ(static_cast<QLabel*>(hijo("LblMax"))->text(), QStringLiteral("max 1") + s + QStringLiteral("2"));
    QWidget* lblMax = hijo("LblMax");
    QTest::mouseClick(lblMax, Qt::LeftButton, {}, lblMax->rect().center());
    auto* editor = static_cast<QLineEdit*>(hijo("MaxValor"));
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1") + s + QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(static_cast<QLabel*>(hijo("LblMax"))->text(), QStringLiteral("max 1") + s + QStringLiteral("4"));
    EXPECT_FLOAT_EQ(f.panelDatos()->limites(1).maximo, 1.4f);

    QWidget* prefe = f.BotonBarra(Boton::Prefe);
    QTest::mouseClick(prefe, Qt::LeftButton, {}, prefe->rect().center());
    QWidget* ok = hijo("CmdOKPrefe");
    ASSERT_TRUE(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    const QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/PrefeAVP")).split('\n');
    ASSERT_GE(lineas.size(), 5);
    EXPECT_EQ(lineas[2], "300,50\r") << s.toStdString();
    EXPECT_EQ(lineas[3], "1.4,.05\r") << s.toStdString();
    EXPECT_EQ(lineas[4], ".9,.02\r") << s.toStdString();
  }
}

}  // namespace
}  // namespace zev

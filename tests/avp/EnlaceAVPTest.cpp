// The acuity program's start-up from the link file: a results file handed
// over by the launcher, the session's preferences button, the header's eye
// caption, the control fonts, and the curve drawn when the results show.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "FormAVPPrueba.h"
#include "FicherosAV.h"
#include "PanelCurvaAV.h"

#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "PanelMensaje.h"
#include "PrefeAV.h"

#include "Azar.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

constexpr char kNombre[] = "P01(2026-01-02)10h00m";

QByteArray Crlf(const char* texto) { return QByteArray(texto).replace("\n", "\r\n"); }

// A power-series run with O.D. and A.O. measured at two powers.
void EscribeRun(const InstalacionPrueba& inst) {
  QDir().mkpath(QDir(inst.Resultados()).filePath("AV"));
  inst.Escribe(QStringLiteral("Resul/AV/") + kNombre,
               Crlf("\"P01\",\"v2.5P01(2026-01-02)10h00m\",4\n\"T\"\n\"Potencia\"\n\"a\"\n\"b\"\n"
                    "\"14.33\",\"30\",\"250\",\"40\",#FALSE#\n0\n"
                    "2\n\"0.90\",\"0.00\",\"1.00\",\"-0.50\"\n\"1.00\",\"0.00\",\"1.20\",\"0.00\"\n"));
}

QString Caption(const FormAVP& f, const char* nombre) {
  const auto* l = qobject_cast<QLabel*>(f.control(QString::fromLatin1(nombre)));
  return l ? l->text() : QStringLiteral("<none>");
}

// The preferences file keeps the ID of whoever saved them last; a run must
// never be saved under that patient when the link names nobody valid.
TEST(EnlaceAVP, SinEnlaceValidoElPacienteEsCero) {
  const QByteArray enlaces[] = {"\"../x\",\"\",#FALSE#\r\n\"A\",#FALSE#,#FALSE#\r\n", "basura", ""};
  for (const QByteArray& enlace : enlaces) {
    InstalacionPrueba inst;
    av::PrefeAV p;
    p.id = QStringLiteral("P77");
    ASSERT_TRUE(av::GrabaPrefeAV(inst.Pref(QStringLiteral("PrefeAVP")), p));
    if (enlace.isEmpty()) QFile::remove(inst.Pref(QStringLiteral("Enlace")));
    else inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado()) << enlace.constData();
    EXPECT_EQ(a.form->IDPaciente(), "0") << enlace.constData();
  }
}

TEST(EnlaceAVP, FicheroEntregadoSeLeeSoloFueraDeSesion) {
  const struct {
    QByteArray linea2;
    bool existe;
    bool leido;
  } casos[] = {{"\"A\",#FALSE#,#FALSE#", true, true},
               {"\"B3\",#TRUE#,#FALSE#", true, false},
               {"\"A\",#FALSE#,#FALSE#", false, false}};
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    if (c.existe) EscribeRun(inst);
    inst.Escribe(QStringLiteral("Pref/Enlace"),
                 "\"P01\",\"" + QByteArray(kNombre) + "\",#TRUE#\r\n" + c.linea2 + "\r\n");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado()) << c.linea2.constData();
    const auto& potencia = a.form->medidas().series[1].filas;
    EXPECT_EQ(potencia.size(), c.leido ? 2u : 0u) << c.linea2.constData();
    EXPECT_FALSE(a.form->resultadosSinGrabar());
    if (c.leido) {
      EXPECT_EQ(Caption(*a.form, "CmdPrograma"), a.form->tituloPrograma() + " - " + kNombre);
      EXPECT_EQ(a.form->fechaResultados(), "2026-01-02");
      EXPECT_EQ(a.form->TextoDato(0), "250");
      // The power run is on show with its curve button live.
      EXPECT_TRUE(a.form->CmdCurva()->isEnabled());
    } else {
      EXPECT_EQ(a.form->fechaResultados(), a.form->fechaHoy());
    }
    // A missing file is said; a session never opens one.
    EXPECT_EQ(!a.errores.isEmpty(), !c.existe) << c.linea2.constData();
  }
}

TEST(EnlaceAVP, EnSesionElBotonDePreferenciasMuestraElPodio) {
  const QImage podio = IconoPodium().toImage();
  for (const bool sesion : {false, true}) {
    InstalacionPrueba inst;
    inst.Escribe(QStringLiteral("Pref/Enlace"), QByteArray("\"P01\",\"\",#FALSE#\r\n\"B3\",") +
                                                    (sesion ? "#TRUE#" : "#FALSE#") + ",#FALSE#\r\n");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    const EtiquetaClic* prefe = a.form->BotonBarra(Boton::Prefe);
    ASSERT_NE(prefe, nullptr);
    EXPECT_EQ(prefe->pixmap().toImage() == podio, sesion);
  }
}

class FormEnlaceAVP : public prueba::FormAVPPrueba {
 protected:
  void SetUp() override { ArrancaForm(5); }
};

TEST_F(FormEnlaceAVP, ElOjoDeLaCabeceraCambiaOjoYVuelveAlContraste) {
  auto* ojo = qobject_cast<EtiquetaClic*>(form().control(QStringLiteral("Ojo")));
  ASSERT_NE(ojo, nullptr);
  EXPECT_EQ(ojo->text(), form().textos().Idioma(32));
  for (const int linea : {33, 34, 32}) {
    QTest::mouseClick(ojo, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(ojo->text(), form().textos().Idioma(linea));
  }
  EXPECT_EQ(form().ojo(), 0);
  EXPECT_DOUBLE_EQ(form().estado().potencia, 0);
  // The eye switch of the chart moves the header along; the chart shows
  // its own eye label near its top-right corner.
  form().CmdInicio_Click();
  const QWidget* etiqueta = form().findChild<QWidget*>(QStringLiteral("LabelOjo"));
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_TRUE(etiqueta->isVisible());
  EXPECT_NEAR(etiqueta->geometry().center().x(), 0.94 * form().width(), 1);
  EXPECT_EQ(etiqueta->y(), APixeles(240));
  // The button panel waits hidden at the right edge.
  const QWidget* botones = form().findChild<QWidget*>(QStringLiteral("Botones"));
  ASSERT_NE(botones, nullptr);
  EXPECT_FALSE(botones->isVisible());
  EXPECT_EQ(botones->geometry().right() + 1, form().width());
  QTest::keyClick(form().Entra(), Qt::Key_Space);
  EXPECT_EQ(form().ojo(), 1);
  EXPECT_EQ(ojo->text(), form().textos().Idioma(33));
}

TEST_F(FormEnlaceAVP, BotonesEnArialYEtiquetasEnNegrita) {
  EXPECT_EQ(form().CmdCurva()->font().family(), "Arial");
  EXPECT_FALSE(form().CmdCurva()->font().bold());
  const auto* lbl = form().findChild<EtiquetaClic*>(QStringLiteral("LblPotencia"));
  ASSERT_NE(lbl, nullptr);
  EXPECT_EQ(lbl->font().family(), "Arial");
  EXPECT_TRUE(lbl->font().bold());
}

// Ending a chart of the power series shows the curve of all eyes at once;
// the contrast series hides it and turns the button off.
TEST_F(FormEnlaceAVP, AlTerminarLaCartaDePotenciaSeVeLaCurva) {
  form().CmdInicio_Click();
  ASSERT_EQ(form().tipoSerie(), av::TipoSerie::Potencia);
  QTest::keyClick(form().Entra(), Qt::Key_Down);
  const av::FilaDibujada fila = form().dibujo().filas[1];
  // The pointer comes from elsewhere, so the move reaches the chart.
  QTest::mouseMove(form().Campo(), QPoint(1, 1));
  QTest::mouseMove(form().Campo(), {APixeles((fila.izquierda + fila.derecha) / 2), APixeles(fila.yMarca - 60)});
  QTest::keyClick(form().Entra(), '3');
  EXPECT_FALSE(form().PanelCurva()->Curva(1)->isVisible());
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_TRUE(form().CmdCurva()->isEnabled());
  EXPECT_EQ(form().PanelCurva()->vista(), av::VistaCurva::Todos);
  // The next results shown draw the combined view.
  form().MuestraResultados();
  EXPECT_TRUE(form().PanelCurva()->Curva(1)->isVisible());
  // With the boxes put away, the first click of the curve button shows the
  // one-eye view rather than nothing.
  form().PanelCurva()->OcultaCajas();
  QTest::mouseClick(form().CmdCurva(), Qt::LeftButton);
  EXPECT_EQ(form().PanelCurva()->vista(), av::VistaCurva::UnOjo);
  EXPECT_TRUE(form().PanelCurva()->Curva(1)->isVisible());
  auto* lbl = form().findChild<EtiquetaClic*>(QStringLiteral("LblPotencia"));
  QTest::mouseClick(lbl, Qt::LeftButton, {}, QPoint(1, 1));
  form().MuestraResultados();
  EXPECT_FALSE(form().CmdCurva()->isEnabled());
  EXPECT_FALSE(form().PanelCurva()->Curva(1)->isVisible());
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The preferences question: OK writes the file and says so; a file that
// cannot be written is reported and the panel closes.
TEST_F(FormEnlaceAVP, GrabarPreferenciasDesdeElPanel) {
  const auto clic = [this](const char* nombre) {
    QWidget* w = form().control(QString::fromLatin1(nombre));
    ASSERT_NE(w, nullptr) << nombre;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
  };
  const QString ruta = inst.Pref(QStringLiteral("PrefeAVP"));
  form().FijaTextoDato(0, QStringLiteral("300"));
  clic("CmdPrefe");
  ASSERT_TRUE(form().control(QStringLiteral("FrmPrefe"))->isVisible());
  clic("CmdOKPrefe");
  EXPECT_FALSE(form().control(QStringLiteral("FrmPrefe"))->isVisible());
  ASSERT_TRUE(av::LeePrefeAV(ruta));
  EXPECT_EQ(av::LeePrefeAV(ruta)->distanciaCm, 300);
  EXPECT_EQ(form().panelMensaje()->Linea(1), form().textos().Idioma(51));
  EXPECT_TRUE(arranque->errores.isEmpty());
  // A click on the message line puts it away.
  ASSERT_TRUE(form().panelMensaje()->isVisible());
  QTest::mouseClick(form().panelMensaje()->findChild<QLabel*>(QStringLiteral("Linea1")), Qt::LeftButton);
  EXPECT_FALSE(form().panelMensaje()->isVisible());

  // A folder in the file's place: the write fails.
  QFile::remove(ruta);
  QDir().mkpath(ruta);
  clic("CmdPrefe");
  clic("CmdOKPrefe");
  EXPECT_FALSE(form().control(QStringLiteral("FrmPrefe"))->isVisible());
  EXPECT_EQ(arranque->errores.size(), 1);
}

}  // namespace
}  // namespace zev

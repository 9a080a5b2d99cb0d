// A contrast run driven headless as an operator drives it: the start
// button, the instruction screen, the answers by arrow keys and keypad
// characters, the stop panel between the eyes, the results view with its
// grid and graph, the re-measure of a cell, the save, the search and the
// standard session's summary.

#include "FormCSF.h"

#include "AvisoCSF.h"
#include "FormCSFPrueba.h"
#include "GraficoCSF.h"
#include "PaginaGraficoCSF.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "ResumenSesion.h"

#include "EtiquetaClic.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::FormCSFPrueba;

class CorridaCSF : public FormCSFPrueba {
 protected:
  void Pulsa(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  QWidget* Foco() { return QApplication::focusWidget(); }
  void Tecla(int tecla, Qt::KeyboardModifiers m = {}) {
    ASSERT_EQ(Foco(), form().Entra()) << (Foco() ? Foco()->objectName().toStdString() : "none");
    QTest::keyClick(Foco(), static_cast<Qt::Key>(tecla), m);
  }
  // The arrow of the grating on show: seen.
  void Acierta() {
    static const int kFlechas[] = {0, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right};
    Tecla(kFlechas[form().biseccion().orientacion()]);
  }
  // The run of the eyes ticked: start button, then a click on the screen.
  void Empieza() {
    Pulsa(form().BotonBarra(Boton::Inicio));
    ASSERT_TRUE(form().Aviso()->isVisible());
    Pulsa(form().Aviso()->LblAviso(11));
    ASSERT_FALSE(form().Aviso()->isVisible());
    ASSERT_TRUE(form().biseccion().corriendo());
  }
  csf::TablasCSF tablas() { return form().tablas(); }
};

TEST_F(CorridaCSF, DosOjosConElPanelDeParadaYLaVistaDeResultados) {
  Arranca();
  // O.D. and A.O. chosen, O.I. not.
  QTest::mouseClick(form().ChkOjo(0), Qt::LeftButton, {}, QPoint(8, form().ChkOjo(0)->height() / 2));
  ASSERT_TRUE(form().ChkOjo(0)->isChecked() && form().ChkOjo(2)->isChecked());
  Empieza();
  EXPECT_TRUE(form().resultadosSinGrabar());
  EXPECT_TRUE(form().FondoPrueba()->isVisible());
  EXPECT_TRUE(form().FrmDatos()->isHidden());
  EXPECT_EQ(form().EtiquetaOjo()->text(), "O.D.");
  // Seen at the lower normal value and at the top value: each frequency
  // ends with its top value after two answers.
  for (int i = 0; i < 10; ++i) Acierta();
  ASSERT_TRUE(form().Detencion()->isVisible());
  EXPECT_EQ(form().Label8()->text(), "Se ha medido O.D.");
  EXPECT_EQ(form().CmdSigue()->text(), "Mide A.O.");
  EXPECT_EQ(form().CmdRepite()->text(), "Repite O.D.");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(form().sensibilidad(i, 0), tablas().norma(i, csf::FilaNorma::Maximo).sensibilidad) << i;
  // An arrow while the panel is up answers nothing.
  Tecla(Qt::Key_Up);
  EXPECT_TRUE(form().Detencion()->isVisible());
  Pulsa(form().CmdSigue());
  EXPECT_EQ(form().EtiquetaOjo()->text(), "A.O.");
  // The keypad answers through its characters: a miss at 1.5 cycles per
  // degree ("2") leaves the row's sensitivity as it was.
  Tecla(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(form().biseccion().cuenta(2, 1, 1), -1);
  EXPECT_EQ(form().biseccion().respuestas(2, 1, 1), "0");
  // Escape ends the last eye: the results view.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(form().biseccion().corriendo());
  EXPECT_TRUE(form().FondoPrueba()->isHidden());
  EXPECT_TRUE(form().Detencion()->isHidden());
  EXPECT_FALSE(form().FrmValores()->isHidden());
  EXPECT_FALSE(form().Grafico()->isHidden());
  EXPECT_EQ(form().filasResultado(), 5);
  EXPECT_EQ(form().EdCurva(2)->text(), "250");
  EXPECT_EQ(form().EdCurva(12)->text(), "0");
  // The graph: the band filled at 6 cycles per degree, the O.D. curve in blue.
  const QImage g = form().Grafico()->Imagen();
  const QPointF banda = csf::PuntoGrafico(g.size(), false, csf::XFrecuencia(6),
                                          (csf::YSensibilidad(80) + csf::YSensibilidad(250)) / 2) + QPointF(5, 0);
  EXPECT_EQ(g.pixelColor(banda.toPoint()), csf::kColorBanda);
  const QPointF curva = csf::PuntoGrafico(g.size(), false, csf::XFrecuencia(6), csf::YSensibilidad(250));
  bool azul = false;
  for (int dy = -2; dy <= 2; ++dy) azul = azul || g.pixelColor(curva.toPoint() + QPoint(0, dy)) == QColor(0, 0, 255);
  EXPECT_TRUE(azul);
}

TEST_F(CorridaCSF, RepiteElOjoYLaRemedidaDeUnaCelda) {
  Arranca();
  Empieza();  // A.O. alone
  for (int i = 0; i < 10; ++i) Acierta();
  // The last chosen eye ended: the results view, no stop panel.
  ASSERT_FALSE(form().FrmValores()->isHidden());
  EXPECT_EQ(form().sensibilidad(3, 2), 250.0f);
  // The cell of 6 cycles per degree, A.O.: a miss at the lower normal
  // value (80), then seen at level 8 (sensitivity 5).
  Pulsa(form().EdCurva(12));
  EXPECT_TRUE(form().LblComprueba()->isEnabled());
  Pulsa(form().LblComprueba());
  ASSERT_TRUE(form().biseccion().remedida());
  EXPECT_EQ(form().EdCurva(12)->text(), "80");
  Tecla(Qt::Key_Down);
  // Enter in a re-measure shows the first presentation again.
  Tecla(Qt::Key_Return);
  EXPECT_EQ(form().biseccion().actual().S, 80.0f);
  Tecla(Qt::Key_Down);
  Acierta();
  EXPECT_EQ(form().biseccion().actual().S, 19.0f);
  // Missed at 19 and at 9: the fourth step ends it, the cell keeps the 5 seen.
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  ASSERT_FALSE(form().biseccion().corriendo());
  EXPECT_FALSE(form().FrmValores()->isHidden());
  EXPECT_EQ(form().sensibilidad(3, 2), 5.0f);
  EXPECT_EQ(form().EdCurva(12)->text(), "5");
}

TEST_F(CorridaCSF, GrabaBuscaYReabreLaCorrida) {
  Arranca();
  Empieza();
  for (int i = 0; i < 10; ++i) Acierta();
  Pulsa(form().BotonBarra(Boton::Graba));
  ASSERT_TRUE(form().FrmGraba()->isVisible());
  form().CmdOKGraba_Click();
  EXPECT_FALSE(form().resultadosSinGrabar());
  const QString nombre = form().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/CSF/") + nombre);
  ASSERT_TRUE(bytes.startsWith("\"P01\",\"" + form().fechaHoy().toLatin1() + "\",5\r\n\"Visi\xf3n de Contraste\"\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n5\r\n1.5,0,0,150\r\n3,0,0,210\r\n6,0,0,250\r\n12,0,0,150\r\n18,0,0,100\r\n-"));
  // Erased, then the file chosen in the search list brings the run back;
  // Cancel puts back the erased state, OK keeps the file.
  Pulsa(form().BotonBarra(Boton::Borra));
  EXPECT_EQ(form().filasResultado(), 0);
  Pulsa(form().BotonBarra(Boton::Lee));
  ASSERT_TRUE(form().FrmBusca()->isVisible());
  ASSERT_EQ(form().FrmBusca()->ListaFichBusca()->count(), 1);
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(form().sensibilidad(3, 2), 250.0f);
  EXPECT_FALSE(form().Grafico()->isHidden());
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().filasResultado(), 0);
  Pulsa(form().BotonBarra(Boton::Lee));
  form().ListaFichBusca_Click(0);
  form().CmdOKLee_Click();
  EXPECT_TRUE(form().FrmBusca()->isHidden());
  EXPECT_EQ(form().filasResultado(), 5);
  EXPECT_EQ(form().sensibilidad(5, 2), 100.0f);
  EXPECT_EQ(form().biseccion().cuenta(2, 1, 5), 2);
  EXPECT_FALSE(form().resultadosSinGrabar());
  // A damaged file is refused and changes nothing.
  inst.Escribe(QStringLiteral("Resul/CSF/") + nombre, bytes.left(120));
  Pulsa(form().BotonBarra(Boton::Lee));
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(arranque->errores.size(), 1);
  EXPECT_EQ(form().sensibilidad(5, 2), 100.0f);
}

TEST_F(CorridaCSF, LaSesionEstandarGrabaElResumenYTermina) {
  Arranca("\"B1\",#TRUE#,#TRUE#");
  ASSERT_TRUE(form().Aviso()->isVisible());
  EXPECT_TRUE(form().Aviso()->LblAviso(6)->isHidden());
  EXPECT_FALSE(form().sonidoCorrida());
  Pulsa(form().Aviso()->LblAviso(0));
  for (int i = 0; i < 10 && !arranque->terminado; ++i) Acierta();
  ASSERT_TRUE(arranque->terminado);
  const QStringList resumenes = QDir(inst.Ruta(QStringLiteral("Resul/Standard"))).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith("P01(" + form().fechaHoy() + ")"));
  EXPECT_TRUE(resumenes[0].endsWith("CSFB1"));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->codigo, "B1");
  ASSERT_EQ(r->lineas.size(), 15u);
  EXPECT_EQ(r->lineas[0], (LineaResumen{"CSF(1.5)O.D.", 0}));
  EXPECT_EQ(r->lineas[5].etiqueta, "CSF(1.5)O.I.");
  EXPECT_EQ(r->lineas[12], (LineaResumen{"CSF(6)A.O.", 250}));
  EXPECT_EQ(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).size(), 1);
}

TEST_F(CorridaCSF, UnaSesionEstandarSinResultadosNoEscribeNada) {
  Arranca("\"B1\",#TRUE#,#TRUE#");
  Pulsa(form().Aviso());
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(arranque->terminado);
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Standard")) &&
               !QDir(inst.Ruta(QStringLiteral("Resul/Standard"))).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace zev

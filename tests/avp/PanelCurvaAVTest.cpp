// The curve boxes on a window: the views of the curve button, the large
// and small view switched by a real click on a box, and the print.

#include "PanelCurvaAV.h"

#include "Impresion.h"
#include "PdfPrueba.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

// Each test builds a fresh window and panel through Ventana, then drives the panel by calling its
// click handlers directly or by a mouse event on a box, and reads back visibility, geometry and
// state. The series made here has two rows, keyed -1 and 0, and an eye passed as false gets 0 in
// both, which counts as no point. The steps within a test build on each other, so their order
// matters.
SerieMedidas Potencias(bool od, bool oi, bool ao) {
  SerieMedidas s;
  s.filas = {{-1, {od ? 0.8 : 0, oi ? 0.7 : 0, ao ? 0.9 : 0}}, {0, {od ? 1.0 : 0, oi ? 0.9 : 0, ao ? 1.1 : 0}}};
  return s;
}

struct Ventana {
  Ventana() {
    w.resize(1280, 720);
    // isVisible() is true only when the ancestors are shown too, so without this the visibility
    // checks could not pass.
    w.show();
    panel.FijaSerie(Potencias(true, true, false));
  }
  // Declared before panel, which takes its address: members are built in this order and destroyed
  // in reverse.
  QWidget w;
  PanelCurvaAV panel{&w};
};

TEST(PanelCurvaAV, VistasDelBotonYClicEnUnaCaja) {
  Ventana v;
  QSignalSpy grande(&v.panel, &PanelCurvaAV::GrandeCambiado);
  v.panel.CmdCurva_Click();
  EXPECT_EQ(v.panel.vista(), VistaCurva::UnOjo);
  EXPECT_TRUE(v.panel.existe());
  EXPECT_TRUE(v.panel.Curva(1)->isVisible());
  EXPECT_FALSE(v.panel.Curva(0)->isVisible());
  EXPECT_TRUE(v.panel.CmdPrintC(1)->isVisible());
  // An 8 pixel margin on each side of the 1280 x 720 window: 1280 - 16 = 1264 and 720 - 16 = 704.
  EXPECT_EQ(v.panel.Curva(1)->geometry(), QRect(8, 8, 1264, 704));

  QTest::mouseClick(v.panel.Curva(1), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_FALSE(v.panel.grande());
  ASSERT_EQ(grande.count(), 1);
  EXPECT_TRUE(v.panel.Curva(0)->isVisible());
  EXPECT_TRUE(v.panel.Curva(1)->isVisible());
  EXPECT_FALSE(v.panel.CmdPrintC(0)->isVisible());
  EXPECT_FALSE(v.panel.CmdPrintC(1)->isVisible());
  EXPECT_EQ(v.panel.Curva(0)->y(), v.panel.Curva(1)->y());
  EXPECT_LT(v.panel.Curva(0)->x(), v.panel.Curva(1)->x());

  v.panel.CmdCurva_Click();  // A.O.: no point, nothing shown
  EXPECT_FALSE(v.panel.Curva(0)->isVisible());
  EXPECT_FALSE(v.panel.Curva(1)->isVisible());
  v.panel.CmdCurva_Click();
  EXPECT_EQ(v.panel.vista(), VistaCurva::Todos);
  EXPECT_TRUE(v.panel.Curva(1)->isVisible());
  EXPECT_TRUE(v.panel.mostrada());
  v.panel.CmdCurva_Click();
  EXPECT_EQ(v.panel.vista(), VistaCurva::Oculta);
  EXPECT_FALSE(v.panel.Curva(1)->isVisible());
  EXPECT_FALSE(v.panel.mostrada());
}

TEST(PanelCurvaAV, SinPuntosNoHayCurva) {
  Ventana v;
  // Replaces the two-eye series that the constructor set, so the click below finds no rows.
  v.panel.FijaSerie(SerieMedidas{});
  v.panel.CmdCurva_Click();
  EXPECT_FALSE(v.panel.existe());
  EXPECT_FALSE(v.panel.Curva(0)->isVisible());
  EXPECT_FALSE(v.panel.Curva(1)->isVisible());
}

TEST(PanelCurvaAV, ImprimeLaVentanaConLaCurva) {
  Ventana v;
  v.panel.FijaVista(VistaCurva::Todos);
  v.panel.Dibuja();
  ASSERT_TRUE(v.panel.CmdPrintC(1)->isVisible());
  prueba::ImpresoraPdf pdf(QStringLiteral("curva.pdf"));
  const Resultado r = v.panel.CmdPrintC_Click(1);
  pdf.Retira();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  EXPECT_TRUE(v.panel.CmdPrintC(1)->isVisible());
  const QString salida = pdf.Info();
  // The \b keeps a count such as 12 from matching as 1.
  EXPECT_TRUE(salida.contains(QRegularExpression("Pages:\\s+1\\b"))) << salida.toStdString();
  const QRegularExpressionMatch tam = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(salida);
  ASSERT_TRUE(tam.hasMatch()) << salida.toStdString();
  EXPECT_GT(tam.captured(1).toDouble(), tam.captured(2).toDouble());  // landscape
}

}  // namespace
}  // namespace zev::av

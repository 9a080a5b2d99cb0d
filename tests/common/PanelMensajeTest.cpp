#include "PanelMensaje.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The administrator's and the menu's box keeps the size and the lines in
// thirds they always had; the exercises' keeps its white box.
TEST(PanelMensaje, CadaFormaColocaSusLineas) {
  struct Caso {
    FormaMensaje forma;
    const char* linea1;
    QSize panel;
    QRect linea;
  };
  const Caso casos[] = {
      {FormaMensaje::Programa(1500), "Lineas(1)", {APixeles(7800), APixeles(1800)},
       {0, APixeles(540), APixeles(7620), APixeles(540)}},
      {FormaMensaje::Ejercicio(1000), "Linea1", {APixeles(4815), APixeles(1815)},
       {0, APixeles(520), APixeles(4335), APixeles(400)}},
  };
  for (const Caso& c : casos) {
    PanelMensaje panel(c.forma);
    EXPECT_EQ(panel.size(), c.panel) << c.linea1;
    auto* linea = panel.findChild<QLabel*>(QString::fromLatin1(c.linea1));
    ASSERT_NE(linea, nullptr) << c.linea1;
    EXPECT_EQ(linea->geometry(), c.linea) << c.linea1;
    EXPECT_EQ(panel.mensajero().interval(), c.forma.retardoMs);
  }
}

// A message shows its non-empty lines until the timer puts it away, once.
TEST(PanelMensaje, ElTemporizadorLoOcultaUnaVez) {
  QWidget ventana;
  auto* panel = new PanelMensaje(FormaMensaje::Programa(20), &ventana);
  ventana.show();
  QSignalSpy ocultos(panel, &PanelMensaje::Oculto);
  panel->Muestra(QStringLiteral("uno"), QString(), QStringLiteral("tres"));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->LineaVisible(0));
  EXPECT_FALSE(panel->LineaVisible(1));
  EXPECT_EQ(panel->Linea(2), QStringLiteral("tres"));
  EXPECT_TRUE(ocultos.wait(10000));
  EXPECT_FALSE(panel->isVisible());
  QTest::qWait(60);
  EXPECT_EQ(ocultos.size(), 1);
}

// A click on a line reports the click (the menu puts the message away on
// it) and the press on that line (the exercises' Linea_Click).
TEST(PanelMensaje, UnClicEnUnaLineaSeAnuncia) {
  QWidget ventana;
  auto* panel = new PanelMensaje(FormaMensaje::Programa(5000), &ventana);
  ventana.show();
  QSignalSpy pulsados(panel, &PanelMensaje::Pulsado);
  QSignalSpy lineas(panel, &PanelMensaje::LineaPulsada);
  panel->Muestra(QString(), QStringLiteral("dos"), QString());
  QTest::mouseClick(panel->EtiquetaLinea(1), Qt::LeftButton);
  EXPECT_EQ(pulsados.size(), 1);
  ASSERT_EQ(lineas.size(), 1);
  EXPECT_EQ(lineas[0][0].toInt(), 1);
}

// A line longer than the panel's design (a refused print's reason) widens
// the panel about its centre so that it is read whole; a short message
// gives the panel back its designed width.
TEST(PanelMensaje, UnaLineaLargaSeLeeEntera) {
  QWidget ventana;
  ventana.resize(1600, 900);
  auto* panel = new PanelMensaje(FormaMensaje::Programa(5000), &ventana);
  ventana.show();
  const QSize diseno = panel->size();
  panel->move((ventana.width() - diseno.width()) / 2, 300);
  const int centro = panel->geometry().center().x();
  const QString larga = QStringLiteral("La impresora PDF ha rechazado el trabajo: no se ha impreso nada y el documento sigue en la cola");
  for (const QString& texto : {larga, QStringLiteral("Hecho")}) {
    SCOPED_TRACE(texto.toStdString());
    panel->Muestra(QString(), texto, QString(), Permanencia::HastaClic);
    const QLabel* linea = panel->EtiquetaLinea(1);
    EXPECT_GE(linea->width(), linea->fontMetrics().horizontalAdvance(texto));
    EXPECT_LE(panel->geometry().left(), linea->mapTo(&ventana, QPoint(0, 0)).x());
    EXPECT_NEAR(panel->geometry().center().x(), centro, 1);
  }
  EXPECT_EQ(panel->size(), diseno);
}

}  // namespace
}  // namespace zev

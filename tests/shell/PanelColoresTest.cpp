// The palette panels in the dark theme as the form paints them: the button
// captions stand out from the buttons, and the hint is never cut.

#include "PanelColores.h"

#include "EtiquetaClic.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <cstdlib>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(PanelColores, BotonesLegiblesYPistaEntera) {
  QWidget form;
  form.resize(1200, 900);
  PanelColores paneles(&form, nullptr, nullptr);
  const QStringList pistas = {QStringLiteral("Seleccione un color pulsando en un cuadro y en el destino"),
                              QStringLiteral("To select a color click on a square, then in destiny frame")};
  for (const QString& pista : pistas) {
    paneles.FijaTextos(QStringLiteral("Color normal"), QStringLiteral("Fototerapia"), pista, QStringLiteral("Cerrar"),
                       QStringLiteral("Ver"));
    paneles.AplicaTema(QColor(71, 78, 112), QColor(233, 237, 244), QColor(233, 237, 244));
    for (QWidget* panel : {paneles.FrmNormal(), paneles.FrmSyntonic()}) {
      panel->show();
      for (const char* nombre : {"CmdOKNorm", "CmdVerNor", "CmdOKSyn", "CmdVerSyn"}) {
        auto* b = panel->findChild<EtiquetaClic*>(QString::fromLatin1(nombre));
        if (!b) continue;
        const QImage dibujo = b->grab().toImage();
        const QColor fondo = dibujo.pixelColor(1, 1);
        int letra = 0;
        for (int y = 0; y < dibujo.height(); ++y)
          for (int x = 0; x < dibujo.width(); ++x)
            if (std::abs(dibujo.pixelColor(x, y).lightness() - fondo.lightness()) > 80) ++letra;
        EXPECT_GT(letra, 10) << nombre;
      }
    }
    auto* etiqueta = paneles.FrmNormal()->findChild<QLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(etiqueta, nullptr);
    const QRect cabe = QFontMetrics(etiqueta->font())
                           .boundingRect(QRect(0, 0, etiqueta->width(), 10000), Qt::TextWordWrap, etiqueta->text());
    EXPECT_LE(cabe.height(), etiqueta->height()) << pista.toStdString();
    EXPECT_TRUE(paneles.FrmNormal()->rect().contains(etiqueta->geometry()));
  }
}

}  // namespace
}  // namespace zev

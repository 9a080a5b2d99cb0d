// The palette panels in the dark theme as the form paints them: the button
// captions stand out from the buttons, and the hint is never cut.

#include "PanelColores.h"

#include "EtiquetaClic.h"

#include "Twips.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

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

// A click on the normal palette's hint closes the palette where the
// program asks for it, and does nothing otherwise.
TEST(PanelColores, LaPistaCierraSoloSiSePide) {
  for (const bool cierra : {false, true}) {
    QWidget form;
    form.resize(1200, 900);
    PanelColores paneles(&form, nullptr, nullptr);
    paneles.FijaPistaCierra(cierra);
    form.show();
    paneles.FrmNormal()->show();
    auto* pista = paneles.FrmNormal()->findChild<QLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(pista, nullptr);
    QTest::mouseClick(pista, Qt::LeftButton, {}, pista->rect().center());
    EXPECT_EQ(paneles.FrmNormal()->isVisible(), !cierra) << cierra;
  }
}

// Every filter label's text, in both views, leaves its ink inside the panel and
// clear of the buttons, the swatches of the default palette and the other
// labels' texts.
// Where a label's text leaves ink, in the coordinates of its parent.
QRect TintaDe(const QLabel* l) {
  QImage imagen(l->size(), QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  {
    QPainter p(&imagen);
    p.setFont(l->font());
    p.drawText(imagen.rect(), static_cast<int>(l->alignment()), l->text());
  }
  QRect tinta;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (qAlpha(imagen.pixel(x, y)) > 0) tinta |= QRect(x, y, 1, 1);
  return tinta.translated(l->pos());
}

TEST(PanelColores, EtiquetasDeFiltroNoTapanBotonesNiCuadros) {
  QWidget form;
  form.resize(1200, 900);
  PanelColores paneles(&form, nullptr, nullptr);
  paneles.CargaPaletas(QStringLiteral("/no/existe/"));
  paneles.FijaTextos(QStringLiteral("Color normal"), QStringLiteral("Fototerapia"), QStringLiteral("pista"),
                     QStringLiteral("Cerrar"), QStringLiteral("Ver"));
  QWidget* panel = paneles.FrmSyntonic();
  std::vector<QWidget*> ocupados;
  for (const char* nombre : {"CmdOKSyn", "CmdVerSyn"})
    ocupados.push_back(panel->findChild<QWidget*>(QString::fromLatin1(nombre)));
  for (int k = 0; k < 32; ++k) ocupados.push_back(panel->findChild<QWidget*>(QStringLiteral("ColSyn%1").arg(k)));
  for (QWidget* w : ocupados) {
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->isHidden()) << w->objectName().toStdString();
  }
  for (int vista = 0; vista < 2; ++vista) {
    SCOPED_TRACE(vista);
    std::vector<QRect> textos;
    for (int i = 0; i < 23; ++i) {
      auto* l = panel->findChild<QLabel*>(QStringLiteral("LbSyn%1").arg(i));
      ASSERT_NE(l, nullptr);
      ASSERT_FALSE(l->text().isEmpty()) << i;
      const QRect texto = TintaDe(l);
      ASSERT_FALSE(texto.isEmpty()) << i;
      EXPECT_TRUE(panel->rect().contains(texto)) << i;
      for (QWidget* otro : ocupados)
        EXPECT_FALSE(texto.intersects(otro->geometry()))
            << l->objectName().toStdString() << " sobre " << otro->objectName().toStdString();
      for (int j = 0; j < i; ++j) EXPECT_FALSE(texto.intersects(textos[j])) << i << " sobre " << j;
      textos.push_back(texto);
    }
    paneles.LblSyntonic_MouseDown();
  }
}

// The panels are made when first shown. Palettes, texts, place and theme
// given before then hold on the first show exactly as on panels made at
// once and given the same, control by control.
TEST(PanelColores, LoFijadoAntesDeMostrarseSeConserva) {
  const auto prepara = [](PanelColores& p) {
    // A letter setting for every control and the buttons' own letters.
    p.AlConstruir([](QWidget* panel) {
      for (QLabel* l : panel->findChildren<QLabel*>()) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
      }
    });
    p.FijaLetraBotones(QStringLiteral("Arial"), 14);
    p.CargaPaletas(QStringLiteral("/no/existe/"));
    p.FijaTextos(QStringLiteral("Color normal"), QStringLiteral("Fototerapia"), QStringLiteral("pista"),
                 QStringLiteral("Cerrar"), QStringLiteral("Ver"));
    p.Coloca(QPoint(37, 51));
    p.AplicaTema(QColor(71, 78, 112), QColor(233, 237, 244), QColor(233, 237, 244));
    p.OlvidaEleccion();
    p.DesactivaVer();
  };
  QWidget formAhora, formDespues;
  for (QWidget* f : {&formAhora, &formDespues}) {
    f->resize(1200, 900);
    f->show();
  }
  PanelColores ahora(&formAhora, nullptr, nullptr);
  ahora.Construye();
  prepara(ahora);
  PanelColores despues(&formDespues, nullptr, nullptr);
  prepara(despues);
  EXPECT_FALSE(despues.construido());
  despues.MuestraPaletaModo();
  EXPECT_TRUE(despues.CmdOKNorm()->font().bold());
  EXPECT_EQ(despues.CmdOKNorm()->font().pointSizeF(), 14);
  ahora.MuestraPaletaModo();
  ASSERT_TRUE(despues.FrmNormal()->isVisible());

  const auto compara = [](QWidget* a, QWidget* b) {
    SCOPED_TRACE(a->objectName().toStdString());
    ASSERT_EQ(a->objectName(), b->objectName());
    EXPECT_EQ(a->geometry(), b->geometry());
    EXPECT_EQ(a->isHidden(), b->isHidden());
    EXPECT_EQ(a->isEnabled(), b->isEnabled());
    EXPECT_EQ(a->styleSheet(), b->styleSheet());
    EXPECT_EQ(a->font(), b->font());
    if (auto* l = qobject_cast<QLabel*>(a)) {
      EXPECT_EQ(l->text(), qobject_cast<QLabel*>(b)->text());
    }
  };
  for (auto panel : {&PanelColores::FrmNormal, &PanelColores::FrmSyntonic}) {
    QWidget* a = (ahora.*panel)();
    QWidget* b = (despues.*panel)();
    compara(a, b);
    const auto hijosA = a->findChildren<QWidget*>();
    const auto hijosB = b->findChildren<QWidget*>();
    ASSERT_EQ(hijosA.size(), hijosB.size());
    for (qsizetype i = 0; i < hijosA.size(); ++i) compara(hijosA[i], hijosB[i]);
  }
}

// Where the form finds room only for smaller palettes, both open at that
// fraction of their design size and at the place asked for, every control
// inside its panel, the swatches in their design proportion and the hint
// whole; the next opening at full size brings the design back.
TEST(PanelColores, PaletaMasPequenaEnteraDondeSeLaPide) {
  QWidget form;
  form.resize(1024, 768);
  PanelColores paneles(&form, nullptr, nullptr);
  paneles.FijaTextos(QStringLiteral("Color normal"), QStringLiteral("Fototerapia"),
                     QStringLiteral("Seleccione un color pulsando en un cuadro y en el destino"), QStringLiteral("Cerrar"),
                     QStringLiteral("Ver"));
  paneles.CargaPaletas(QStringLiteral("/no/hay/"));
  LugarPaleta pedido;
  paneles.FijaLugar([&] { return pedido; });
  form.show();
  for (const double escala : {0.7, 0.8, 1.0}) {
    SCOPED_TRACE(escala);
    pedido = {QPoint(30, 400), escala};
    paneles.OcultaPaletas();
    paneles.LblCol_Click(1);
    QWidget* normal = paneles.FrmNormal();
    ASSERT_TRUE(normal->isVisible());
    EXPECT_DOUBLE_EQ(paneles.escala(), escala);
    EXPECT_EQ(normal->pos(), QPoint(30, 400));
    EXPECT_NEAR(normal->width(), APixeles(PanelColores::kAnchoTw * escala), 1);
    EXPECT_NEAR(paneles.FrmSyntonic()->height(), APixeles(PanelColores::kAltoSyntonicTw * escala), 1);
    for (QWidget* panel : {normal, paneles.FrmSyntonic()})
      for (const QWidget* w : panel->findChildren<QWidget*>())
        EXPECT_TRUE(panel->rect().contains(w->geometry())) << w->objectName().toStdString();
    const QWidget* primero = normal->findChild<QWidget*>(QStringLiteral("ColNor0"));
    const QWidget* ultimo = normal->findChild<QWidget*>(QStringLiteral("ColNor15"));
    EXPECT_NEAR(ultimo->x() - primero->x(), APixeles(15 * 495 * escala), 1);
    auto* pista = normal->findChild<QLabel*>(QStringLiteral("Label4"));
    const QRect cabe =
        QFontMetrics(pista->font()).boundingRect(QRect(0, 0, pista->width(), 10000), Qt::TextWordWrap, pista->text());
    EXPECT_LE(cabe.height(), pista->height());
  }
}

}  // namespace
}  // namespace zev

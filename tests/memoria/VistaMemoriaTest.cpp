// The visual memory exercise's preview of a content's items, driven by the
// toolbar's preview button, the toggles and the data panel's rows: where
// it stands, what it paints, when it comes back, and the swap of the two
// figure sets.

#include "FormMemoria.h"
#include "ItemsMemoria.h"
#include "VistaContenido.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;

// The pixels of an image in a rectangle that have a colour, within a small
// tolerance for the smoothing of a stretched picture.
int Cuenta(const QImage& imagen, const QRect& r, QColor color) {
  const QImage i = imagen.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(i.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(i.width() - 1, r.right()); ++x) {
      const QColor c = i.pixelColor(x, y);
      n += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) < 30;
    }
  return n;
}

class VistaMemoriaTest : public ::testing::Test {
 protected:
  VistaMemoriaTest() {
    // The item pictures of the build.
    const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/Memoria/");
    for (const QString& nombre : QDir(origen).entryList(QDir::Files)) {
      QFile f(origen + nombre);
      if (f.open(QIODevice::ReadOnly)) inst.Escribe(QStringLiteral("Prog/Graficos/Memoria/") + nombre, f.readAll());
    }
    arranque = std::make_unique<Arranque>(inst);
  }
  FormMemoria& form() { return *arranque->form; }
  VistaContenido* figura() { return form().Figura(); }
  void PulsaVista() { QTest::mouseClick(form().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton); }
  void PulsaOpcion(int k) { QTest::mouseClick(form().conmutadores()->BotonOpcion(k), Qt::LeftButton); }
  void PulsaFila(int j) {
    PanelDatos* d = form().panelDatos();
    QTest::mouseClick(d->LabelD(d->filaOpcion(j)), Qt::LeftButton);
  }
  // The rectangle of item k of the preview in its image's pixels.
  QRect Item(int k) {
    const QRectF r = figura()->RectItem(k);
    const qreal dpr = figura()->Imagen().devicePixelRatio();
    return QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().adjusted(2, 2, -2, -2);
  }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

// With the flags in force the preview button shows the 28 flags at the
// right of the screen, under the toolbar, three quarters as wide as tall,
// the first flag in its colours; the field beside it is as tall as the
// colour panel. A second click hides it; numbers have no preview.
TEST_F(VistaMemoriaTest, ElBotonDeVistaMuestraLasBanderas) {
  ASSERT_TRUE(form().arrancado());
  ASSERT_EQ(form().contenido(), kBanderas);
  ASSERT_FALSE(figura()->isVisible());
  PulsaVista();
  ASSERT_TRUE(figura()->isVisible());
  const RectTw f = GeometriaTw(figura());
  const RectTw vuelve = GeometriaTw(form().barra()->Celda(Boton::Vuelve));
  const double tw = TwipsPorPixelPantalla();
  EXPECT_NEAR(f.arriba, vuelve.Abajo() + 120, tw);
  EXPECT_NEAR(f.Abajo(), ATwips(form().height()) - 240, 2 * tw);
  EXPECT_NEAR(f.Derecha(), ATwips(form().width()) - 240, 2 * tw);
  EXPECT_NEAR(f.ancho, 0.75 * f.alto, 2 * tw);
  const QImage& pagina = figura()->Imagen();
  const QRect aleman = Item(1);
  EXPECT_GT(Cuenta(pagina, aleman, QColor(0xDD, 0x00, 0x00)), aleman.width() * aleman.height() / 5);
  EXPECT_GT(Cuenta(pagina, aleman, QColor(0xFF, 0xCE, 0x00)), aleman.width() * aleman.height() / 5);
  // The names under the flags are written in black on the page's grey.
  const QRect bajo(aleman.left(), aleman.bottom() + 4, aleman.width(), aleman.height() / 2);
  EXPECT_GT(Cuenta(pagina, bajo, Qt::black), 5);
  EXPECT_NEAR(GeometriaTw(form().Campo()).alto, GeometriaTw(form().modosColor()->FrmColor()).alto, 2 * tw);
  PulsaVista();
  EXPECT_FALSE(figura()->isVisible());
  PulsaFila(1);  // numbers
  ASSERT_EQ(form().contenido(), kNumeros);
  PulsaVista();
  EXPECT_FALSE(figura()->isVisible());
}

// A press on the colour panel's title band steps the colour mode and puts
// the preview away; the field then takes its full height again.
TEST_F(VistaMemoriaTest, ElPanelDeColorCierraLaVista) {
  ASSERT_TRUE(form().arrancado());
  PulsaVista();
  ASSERT_TRUE(figura()->isVisible());
  QWidget* color = form().modosColor()->FrmColor();
  ASSERT_EQ(form().Campo()->height(), color->height());
  QTest::mouseClick(color, Qt::LeftButton, {}, QPoint(color->width() - 4, 3));
  EXPECT_EQ(form().modoColor(), 1);
  EXPECT_FALSE(figura()->isVisible());
  // The field from under the results panel down to the screen's foot, as
  // far as the window's width leaves room.
  const RectTw c = GeometriaTw(color);
  const double arriba = GeometriaTw(form().FrmResultados()).Abajo() + 120;
  const double libre = std::min(ATwips(form().height()) - arriba - 120, ATwips(form().width()) - c.Derecha() - 240);
  EXPECT_NEAR(form().Campo()->height(), APixeles(std::max(240.0, libre)), 1);
}

// Escala over flags with the preview on: numbers and no preview; stepping
// the content row on to symbols brings the preview back, now drawing the
// symbols; the next command closes it.
TEST_F(VistaMemoriaTest, LaVistaVuelveConUnContenidoDeDibujos) {
  ASSERT_TRUE(form().arrancado());
  PulsaVista();
  ASSERT_TRUE(figura()->isVisible());
  PulsaOpcion(kOpcionTipo);  // Parejas to Escala
  ASSERT_EQ(form().prueba(), kEscala);
  ASSERT_EQ(form().contenido(), kNumeros);
  EXPECT_FALSE(figura()->isVisible());
  PulsaFila(1);
  EXPECT_EQ(form().contenido(), kLetras);
  EXPECT_FALSE(figura()->isVisible());
  PulsaFila(1);
  ASSERT_EQ(form().contenido(), kSimbolos);
  ASSERT_TRUE(figura()->isVisible());
  EXPECT_EQ(figura()->contenido(), kSimbolos);
  const QImage& pagina = figura()->Imagen();
  EXPECT_GT(Cuenta(pagina, pagina.rect(), Qt::black), 200);
  form().OcultaPaneles();
  EXPECT_FALSE(figura()->isVisible());
}

// The sample number steps through the items by its toggle, the flags'
// 28th back to the first; the numbers (9 items) bring a sample above 9
// back to 1.
TEST_F(VistaMemoriaTest, ElNumeroDeMuestraSigueAlContenido) {
  ASSERT_TRUE(form().arrancado());
  ASSERT_EQ(form().contenido(), kBanderas);
  for (int k = 2; k <= 28; ++k) PulsaOpcion(kOpcionFigura);
  EXPECT_EQ(form().muestra(), 28);
  PulsaOpcion(kOpcionFigura);
  EXPECT_EQ(form().muestra(), 1);
  for (int k = 2; k <= 12; ++k) PulsaOpcion(kOpcionFigura);
  ASSERT_EQ(form().muestra(), 12);
  PulsaOpcion(kOpcionContenido);  // past the flags: numbers
  ASSERT_EQ(form().contenido(), kNumeros);
  EXPECT_EQ(form().muestra(), 1);
  EXPECT_EQ(form().conmutadores()->valorOpcion(kOpcionFigura), 0);
}

// A double click on a figure of the preview swaps the figure sets: the
// preview, the content toggle's picture and the sample take the second
// set's figures; Ctrl with a press brings the first set back. A double
// click on a flag swaps nothing.
TEST_F(VistaMemoriaTest, UnDobleClicCambiaElJuegoDeFiguras) {
  ASSERT_TRUE(form().arrancado());
  PulsaVista();
  QTest::mouseDClick(figura(), Qt::LeftButton, {}, figura()->RectItem(3).center().toPoint());
  EXPECT_FALSE(form().segundoJuego());
  PulsaFila(1);  // flags to numbers
  for (int k = 0; k < 5; ++k) PulsaFila(1);
  ASSERT_EQ(form().contenido(), kFigurasDibujos);
  ASSERT_TRUE(figura()->isVisible());
  const QString carpeta = inst.Ruta(QStringLiteral("Prog/Graficos/Memoria/"));
  const auto igual = [](const QPixmap& a, const QImage& b) {
    return !b.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
  };
  const QImage antes = figura()->Imagen();
  QTest::mouseDClick(figura(), Qt::LeftButton, {}, figura()->RectItem(5).center().toPoint());
  ASSERT_TRUE(form().segundoJuego());
  EXPECT_NE(figura()->Imagen(), antes);
  EXPECT_TRUE(igual(form().conmutadores()->ImagenOpcion(kOpcionContenido, kFigurasDibujos),
                    QImage(carpeta + ImagenItem(kFigurasDibujos, 1, true))));
  QTest::mousePress(figura(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
  QTest::mouseRelease(figura(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
  EXPECT_FALSE(form().segundoJuego());
  EXPECT_EQ(figura()->Imagen(), antes);
  EXPECT_TRUE(igual(form().conmutadores()->ImagenOpcion(kOpcionContenido, kFigurasDibujos),
                    QImage(carpeta + ImagenItem(kFigurasDibujos, 1, false))));
}

}  // namespace
}  // namespace zev

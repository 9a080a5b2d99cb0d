// The shell's services as the tachistoscope has them, driven with real
// clicks: the binaural list and the return button that stop a sound with
// every device closed, the limit captions that open and close their
// editors, and a click on the bare window that ends the preview and steps
// the help back.

#include "CorridaZedU.h"

#include "AyudaEjercicio.h"
#include "CuadroFinal.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Sonido.h"
#include "SonidoOrdenes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace zev {
namespace {

using ServiciosZedU = prueba::RunZedU;

// The sound is closed when its alias is no longer known.
bool SuenaMusica() { return Sonido::Actual().EnviaOrden(QStringLiteral("stop music1")) != ErrorOrden::kAliasDesconocido; }

// A point of the window with no control under it.
QPoint PuntoLibre(QWidget* w) {
  for (int y = 5; y < w->height(); y += 10)
    for (int x = 5; x < w->width(); x += 10)
      if (!w->childAt(x, y)) return {x, y};
  return {-1, -1};
}

TEST_F(ServiciosZedU, BinauralYSalidaParanElSonidoCerrandoTodo) {
  QFile onda(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Sonidos/Metro1.wav"));
  ASSERT_TRUE(onda.open(QIODevice::ReadOnly));
  inst.Escribe(QStringLiteral("Binaural/Ondas.wav"), onda.readAll());
  Arranca();
  EtiquetaClic* boton = form().BotonBarra(Boton::Binaural);
  QListWidget* lista = form().Binaurales();
  ASSERT_EQ(lista->count(), 1);
  // The button opens and closes the list; opening it plays nothing.
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_FALSE(form().sonandoBinaural());
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_FALSE(lista->isVisible());
  // A sound that plays stops at the next click, which opens the list.
  QTest::mouseClick(boton, Qt::LeftButton);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_FALSE(lista->isVisible());
  ASSERT_TRUE(form().sonandoBinaural());
  ASSERT_TRUE(SuenaMusica());
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_FALSE(form().sonandoBinaural());
  EXPECT_FALSE(SuenaMusica());
  // Leaving with an unsaved run: the end question, the sound stopped.
  form().Binaurales_Click(0);
  ASSERT_TRUE(SuenaMusica());
  Inicia();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_TRUE(form().resultadosSinGrabar());
  QTest::mouseClick(form().BotonBarra(Boton::Vuelve), Qt::LeftButton);
  EXPECT_TRUE(form().cuadroFinal()->isVisible());
  EXPECT_FALSE(arranque->terminado);
  EXPECT_FALSE(form().sonandoBinaural());
  EXPECT_FALSE(SuenaMusica());
}

// Each caption opens its editor with the chosen field's limit and closes
// it at the next click.
TEST_F(ServiciosZedU, LosRotulosDeLimitesAbrenYCierranSuEditor) {
  Arranca();
  PanelDatos* p = form().panelDatos();
  QTest::mouseClick(p->LabelD(2), Qt::LeftButton);
  ASSERT_EQ(p->elegido(), 2);
  const struct {
    EtiquetaClic* rotulo;
    QWidget* editor;
    const char* limite;
  } casos[] = {{p->LblMin(), p->ValorMin(), "0.01"}, {p->LblMax(), p->ValorMax(), "1"}};
  for (const auto& c : casos) {
    QTest::mouseClick(c.rotulo, Qt::LeftButton);
    ASSERT_TRUE(c.editor->isVisible()) << c.limite;
    EXPECT_EQ(c.editor->findChild<QLineEdit*>()->text(), QString::fromLatin1(c.limite));
    QTest::mouseClick(c.rotulo, Qt::LeftButton);
    EXPECT_FALSE(c.editor->isVisible()) << c.limite;
  }
}

// A click on the bare window ends the preview, and hides the help slide on
// show so that the next help click shows the same slide again.
TEST_F(ServiciosZedU, UnClicEnLaVentanaCierraLaMuestraYRepiteLaDiapositiva) {
  const QString carpeta = QStringLiteral("/Prog/Ayuda/ZEV_ZedU");
  for (const QString& nombre : QDir(prueba::InstalacionConstruida() + carpeta).entryList(QDir::Files)) {
    QFile f(prueba::InstalacionConstruida() + carpeta + u'/' + nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    inst.Escribe(carpeta.mid(1) + u'/' + nombre, f.readAll());
  }
  Arranca();
  form().CmdAjustes_Click();
  ASSERT_TRUE(form().modoMuestra());
  const QPoint libre = PuntoLibre(&form());
  ASSERT_NE(libre.x(), -1);
  QTest::mouseClick(&form(), Qt::LeftButton, {}, libre);
  EXPECT_FALSE(form().modoMuestra());
  EXPECT_FALSE(form().Campo()->isVisible());

  AyudaEjercicio* ayuda = form().ayuda();
  for (int i = 0; i < 3; ++i) QTest::mouseClick(form().BotonBarra(Boton::Ayuda), Qt::LeftButton);
  ASSERT_GE(ayuda->numeroPaginas(), 3);
  ASSERT_TRUE(ayuda->Pagina(2)->isVisible());
  const QPoint fuera = PuntoLibre(&form());
  ASSERT_NE(fuera.x(), -1);
  QTest::mouseClick(&form(), Qt::LeftButton, {}, fuera);
  EXPECT_FALSE(ayuda->mostrada());
  QTest::mouseClick(form().BotonBarra(Boton::Ayuda), Qt::LeftButton);
  EXPECT_TRUE(ayuda->Pagina(2)->isVisible());
}

}  // namespace
}  // namespace zev

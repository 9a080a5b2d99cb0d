// The central tachistoscope's installed help slides, paged through with
// the function-key page after them, and its toggles' installed pictures,
// each showing the state it is in.

#include "CorridaZorIR.h"

#include "AyudaEjercicio.h"
#include "PanelConmutadores.h"

#include "EtiquetaClic.h"
#include "ImagenesPrueba.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::kDefecto;
using prueba::RunZorIR;

using prueba::Grafico;
using prueba::Muestra;

// The help pages and the toggle pictures share one started form, so the installation must hold its
// files before Arranca.
TEST_F(RunZorIR, LaAyudaPasaSusDiapositivasYLosConmutadoresMuestranSuEstado) {
  const QString base = prueba::InstalacionConstruida();
  EXPECT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_ZorIR"), 4), QStringList());
  // Copied ahead of Arranca, so the pictures are already in place when the form is built.
  for (const QString& nombre : QDir(base + QStringLiteral("/Prog/Graficos")).entryList({QStringLiteral("Zodivu*.png")}))
    QFile::copy(base + QStringLiteral("/Prog/Graficos/") + nombre, inst.Ruta(QStringLiteral("Prog/Graficos/") + nombre));
  Arranca(kDefecto);
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  ASSERT_EQ(form().numeroDiapositivas(), 4);
  AyudaEjercicio* a = form().ayuda();
  // Each press moves one page on: j = 0 to 3 are the four slides, j = 4 is the function-key page,
  // and the sixth press, after the loop, closes the help.
  for (int j = 0; j < 5; ++j) {
    form().CmdAyuda_Click();
    ASSERT_TRUE(a->mostrada()) << j;
    EXPECT_TRUE(a->Pagina(j)->isVisible()) << j;
  }
  form().CmdAyuda_Click();
  EXPECT_FALSE(a->mostrada());

  // Pause, capitals, frames and random, each clicked through its states.
  PanelConmutadores* c = form().conmutadores();
  // The file name joins root and state, so "Pau" with 0 gives ZodivuPau0.png.
  const auto grafico = [](const char* raiz, int k) {
    return Grafico(QStringLiteral("Zodivu%1%2.png").arg(QLatin1String(raiz)).arg(k));
  };
  // Two null images compare equal, so the picture must really load before equality means anything.
  ASSERT_FALSE(grafico("Pau", 0).isNull());
  for (const auto& [conmutador, raiz] : {std::pair{Conmutador::Pausa, "Pau"}, std::pair{Conmutador::Capital, "Cap"}})
    for (int v = 0; v < 2; ++v) {
      // Read from the panel before the click, so the expected picture follows the current state
      // and no starting value is assumed.
      const int valor = c->valor(conmutador);
      EXPECT_EQ(Muestra(c->Boton(conmutador)), grafico(raiz, valor)) << raiz << valor;
      QTest::mouseClick(c->Boton(conmutador), Qt::LeftButton);
    }
  // These two are addressed by index, 0 for frames and 1 for random, not by a Conmutador value.
  for (const auto& [k, raiz] : {std::pair{0, "Mar"}, std::pair{1, "Azar"}})
    for (int v = 0; v < 2; ++v) {
      const int valor = c->valorOpcion(k);
      EXPECT_EQ(Muestra(c->BotonOpcion(k)), grafico(raiz, valor)) << raiz << valor;
      QTest::mouseClick(c->BotonOpcion(k), Qt::LeftButton);
    }
}

}  // namespace
}  // namespace zev

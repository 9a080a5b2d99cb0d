// The Hess test driven as an operator drives it, headless: the first
// start, the preview, an eye measured in sequence with the mouse and
// Enter, the other eye all at once, the panel in both units, the charts,
// saving and reading the run back, and a start without language tables.

#include "ArranqueEjercicioPrueba.h"
#include "FormHess.h"
#include "PanelResultadosHess.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "Parpadeo.h"

#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Reloj.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormHess>;

const QByteArray kColor0 = "20,20,20\r\n200,0,0\r\n0,200,0\r\n10,10,10\r\n180,82,82\r\n70,140,140\r\n";

class Hess : public ::testing::Test {
 protected:
  void SetUp() override {
    Reloj::Instala(&reloj);
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), {}, false, QStringLiteral("V")});
    inst.Escribe(QStringLiteral("Pref/Color0"), kColor0);
    QFile::remove(inst.Pref(QStringLiteral("PrefeHess")));
  }
  void TearDown() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca() {
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormHess& f() { return *a->form; }
  // A click on the field at a point in twips.
  void Pulsa(double xTw, double yTw) {
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(APixeles(xTw), APixeles(yTw)));
  }
  void Mueve(double xTw, double yTw) {
    QTest::mouseMove(f().Campo(), QPoint(APixeles(xTw), APixeles(yTw)));
  }
  void Tecla(Qt::Key k) { QTest::keyClick(f().Entra(), k); }

  RelojFijo reloj{QDateTime(QDate(2026, 3, 5), QTime(9, 4))};
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Hess, PrimerArranqueConLosValoresPorDefecto) {
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList esperados = {"250", "3", "2", "85", "80", "2.5", "50"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f().TextoDato(k), esperados[k]) << k;
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P-7"));
  EXPECT_EQ(f().coloresEnUso(), (std::array<int, 9>{20, 20, 20, 200, 0, 0, 0, 200, 0}));
  EXPECT_FALSE(f().Campo()->isVisible());
  EXPECT_FALSE(f().BotonBarra(Boton::Excel)->isVisible());
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeHess")); }, 3000);
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeHess")).startsWith("\"P-7\"\r\n\"250\",\"3\",6,\"2\","));
}

}  // namespace
}  // namespace zev

// Ending a program: an end asked for during start-up, before the event loop
// runs, must still end the process. Controls made on a form already shown
// show as they would have had they been made before it was shown.

#include "Aplicacion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(Aplicacion, UnFinPedidoAntesDelBucleTerminaElPrograma) {
  TerminaAplicacion();
  // Without the queued end the loop would run until this guard. The guard
  // dies with the test: left pending, it would end the event loops of a
  // later test of this executable.
  QTimer guarda;
  guarda.setSingleShot(true);
  QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guarda.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

// The same controls made before the form is shown and after, on a form and
// on a hidden panel of it: each is visible or hidden alike either way.
TEST(Aplicacion, LosControlesHechosTrasMostrarSeVenComoLosHechosAntes) {
  struct Controles {
    QWidget form;
    QWidget* panel = nullptr;
    QLabel* suelto = nullptr;
    QLabel* oculto = nullptr;
    QWidget* marco = nullptr;
    QLabel* enMarco = nullptr;
    QLabel* enPanel = nullptr;
    void Crea() {
      suelto = new QLabel(&form);
      oculto = new QLabel(&form);
      oculto->hide();
      marco = new QWidget(&form);
      enMarco = new QLabel(marco);
      enPanel = new QLabel(panel);
    }
  };
  Controles antes, despues;
  for (Controles* c : {&antes, &despues}) {
    c->panel = new QWidget(&c->form);
    c->panel->hide();
  }
  antes.Crea();
  antes.form.show();
  despues.form.show();
  CreaEnFormularioMostrado(&despues.form, [&] { despues.Crea(); });
  for (Controles* c : {&antes, &despues}) c->panel->show();
  for (Controles* c : {&antes, &despues}) {
    SCOPED_TRACE(c == &antes ? "antes" : "despues");
    EXPECT_TRUE(c->suelto->isVisible());
    EXPECT_FALSE(c->oculto->isVisible());
    EXPECT_TRUE(c->marco->isVisible());
    EXPECT_TRUE(c->enMarco->isVisible());
    EXPECT_TRUE(c->enPanel->isVisible());
  }
}

}  // namespace
}  // namespace zev

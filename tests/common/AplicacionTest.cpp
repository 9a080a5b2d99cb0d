// Ending a program: an end asked for during start-up, before the event loop
// runs, must still end the process. Controls made on a form already shown
// show as they would have had they been made before it was shown. The
// pointer made ahead for the control under the mouse leaves the window with
// its own pointer.

#include "Aplicacion.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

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

// A field with a pointer drawn from a picture fills the window under the
// mouse. Once that pointer is made ahead, the window shows its own pointer
// (none set, or one of its own) until the mouse enters the field, which
// keeps its pointer; a window whose control under the mouse sets no
// pointer, or a mouse outside the window, leaves the window as it was.
TEST(Aplicacion, ElPunteroHechoAntesDejaLaVentanaConElSuyo) {
  QPixmap dibujo(24, 24);
  dibujo.fill(Qt::red);
  const QCursor propio(dibujo, 12, 12);
  struct Caso {
    const char* nombre;
    std::optional<Qt::CursorShape> deVentana;
    bool campoConPuntero;
    bool ratonDentro;
  };
  for (const Caso& caso : {Caso{"sin puntero propio", std::nullopt, true, true},
                           Caso{"con puntero propio", Qt::CrossCursor, true, true},
                           Caso{"campo sin puntero", Qt::CrossCursor, false, true},
                           Caso{"raton fuera", Qt::CrossCursor, true, false}}) {
    SCOPED_TRACE(caso.nombre);
    QWidget ventana;
    ventana.setGeometry(100, 100, 400, 300);
    if (caso.deVentana) ventana.setCursor(*caso.deVentana);
    auto* campo = new QWidget(&ventana);
    campo->setGeometry(0, 0, 400, 300);
    if (caso.campoConPuntero) campo->setCursor(propio);
    ventana.show();
    QWindow* nativa = ventana.windowHandle();
    ASSERT_TRUE(nativa);
    const QPoint raton = caso.ratonDentro ? ventana.mapToGlobal(QPoint(200, 150)) : QPoint(10, 10);
    QCursor::setPos(nativa->screen(), raton);
    ASSERT_EQ(QCursor::pos(nativa->screen()), raton);
    const Qt::CursorShape antes = nativa->cursor().shape();
    HazPunteroBajoElRaton(&ventana);
    EXPECT_EQ(nativa->cursor().shape(), caso.deVentana.value_or(Qt::ArrowCursor));
    EXPECT_EQ(nativa->cursor().shape(), antes);
    EXPECT_EQ(campo->cursor().shape(), caso.campoConPuntero ? Qt::BitmapCursor : Qt::CrossCursor);
  }
}

}  // namespace
}  // namespace zev

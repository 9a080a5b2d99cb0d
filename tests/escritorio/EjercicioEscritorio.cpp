// An exercise on the shell, started as a program of its own, whose run is
// left unsaved as soon as its window shows; for the test that closes it
// through a window manager. It prints "listo" once the run stands and
// "pregunta" when the end question shows.

#include "ArranqueEjercicio.h"
#include "CuadroFinal.h"
#include "EjercicioPrueba.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace zev {
namespace {

void Dice(const char* texto) {
  std::printf("%s\n", texto);
  std::fflush(stdout);
}

class VigiaPregunta : public QObject {
 public:
  explicit VigiaPregunta(QObject* padre) : QObject(padre) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Show) Dice("pregunta");
    return false;
  }
};

}  // namespace

class EjercicioEscritorio final : public FormEjercicio {
 public:
  EjercicioEscritorio() : FormEjercicio(prueba::DescripcionPrueba(), Entorno{}) {
    auto* espera = new QTimer(this);
    connect(espera, &QTimer::timeout, this, [this, espera] {
      if (!arrancado()) return;
      espera->stop();
      cuadroFinal()->installEventFilter(new VigiaPregunta(this));
      serieEjercicio() = {3, 30, 4, 0, 37.5f, 12.5f};
      FijaSinGrabar(true);
      Dice("listo");
    });
    espera->start(20);
  }
};

}  // namespace zev

int main(int argc, char* argv[]) { return zev::EjecutaEjercicio<zev::EjercicioEscritorio>(argc, argv); }

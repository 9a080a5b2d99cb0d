// Exposures on a real display server, as a program of its own: a grey
// field whose red box is flashed three frames through the exposure layer,
// then shown and held through a presentation. At every retrace, before the
// frame due is sent, it reads back from the server what the window shows
// there, and prints the colours seen ("gris", "rojo") one line per
// exposure, then what the window shows once all is done.

#include "Exposicion.h"
#include "Fotogramas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

namespace zev {
namespace {

std::string Nombre(const QColor& c) {
  if (c == QColor(128, 128, 128)) return "gris";
  if (c == QColor(255, 0, 0)) return "rojo";
  return c.name().toStdString();
}

// A 60 Hz display that reads the window's pixel at each retrace from the
// server, before the frame due is sent.
class FotogramasLeidos final : public Fotogramas {
 public:
  FotogramasLeidos(const QWidget& ventana, QPoint punto) : m_ventana(ventana), m_punto(punto) {}
  int64_t Milihercios() const override { return 60'000; }
  int64_t EsperaRetrazo() const override {
    vistos.push_back(Nombre(Lee()));
    return Fotogramas::EsperaRetrazo();
  }
  QColor Lee() const {
    return QGuiApplication::primaryScreen()->grabWindow(m_ventana.winId()).toImage().pixelColor(m_punto);
  }
  mutable std::vector<std::string> vistos;

 private:
  const QWidget& m_ventana;
  QPoint m_punto;
};

void Dice(const std::vector<std::string>& vistos) {
  std::string linea;
  for (const std::string& v : vistos) linea += (linea.empty() ? "" : " ") + v;
  std::printf("%s\n", linea.c_str());
  std::fflush(stdout);
}

}  // namespace
}  // namespace zev

int main(int argc, char* argv[]) {
  using namespace zev;
  QApplication app(argc, argv);
  QWidget campo;
  campo.setGeometry(0, 0, 200, 120);
  campo.setAutoFillBackground(true);
  campo.setPalette(QPalette(QColor(128, 128, 128)));
  QWidget grupo(&campo);
  grupo.setGeometry(40, 30, 60, 40);
  grupo.setAutoFillBackground(true);
  grupo.setPalette(QPalette(QColor(255, 0, 0)));
  grupo.hide();
  campo.show();
  for (int i = 0; i < 50 && !campo.windowHandle()->isExposed(); ++i) {
    QApplication::processEvents();
    Exposicion::Espera(0.02);
  }
  QApplication::processEvents();
  FotogramasLeidos pantalla(campo, QPoint(70, 50));
  Fotogramas::Instala(&pantalla);
  const Exposicion e(&campo);
  for (int vez = 0; vez < 3; ++vez) {
    pantalla.vistos.clear();
    e.Expone([&] { grupo.show(); }, 0.05, [&] { grupo.hide(); });
    Dice(pantalla.vistos);
    QApplication::processEvents();
  }
  pantalla.vistos.clear();
  e.Muestra([&] { grupo.show(); }, 0.05);
  e.Muestra([&] { grupo.hide(); }, 0.05);
  Dice(pantalla.vistos);
  QApplication::processEvents();
  Dice({Nombre(pantalla.Lee())});
  Fotogramas::Instala(nullptr);
  return 0;
}

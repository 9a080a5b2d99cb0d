// The ping-pong field with seven balls in play on a 1920 x 1080 field,
// then the pursuit's field (the moving figure, the pointer following it,
// the lights and their 120 ms samples), 1,000 display frames each on the
// stepped animation: each frame takes the
// steps due on the monotonic clock, draws what moved and repaints that
// part of the window at once. Reported: the step-and-paint time per frame (mean, 99th
// percentile, largest) and the frames that took longer than the display's
// frame period or began more than a period after their moment.
// Goal: mean <= 2 ms, 99th percentile <= 4 ms, no late frame.
//   bench_animacion [frames]
// Offscreen (QT_QPA_PLATFORM=offscreen) or on a virtual X display, e.g.
//   Xvfb :77 -screen 0 1920x1080x24 &  DISPLAY=:77 QT_QPA_PLATFORM=xcb bench_animacion

#include "DibujoPingPong.h"
#include "DibujoSigue.h"
#include "JuegoPingPong.h"
#include "MovilSigue.h"

#include "AnimacionPasos.h"
#include "LienzoEjercicio.h"

#include "Azar.h"
#include "Espera.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Drives `cuantos` frames of the animation one display period apart, each
// timed from the moment it is due, and reports against the goal.
bool Mide(zev::AnimacionPasos& animacion, double periodoPasoMs, int cuantos, const std::function<void(double)>& cabecera) {
  const double periodo = zev::Fotogramas::Actual().PeriodoNs();
  const zev::Reloj& reloj = zev::Reloj::Actual();
  animacion.Arranca(periodoPasoMs);
  // The frames are driven here, one a period, rather than by the timer
  // (the event loop is not entered, so it never fires), so that each is
  // timed from the moment it is due; repaint() paints and flushes at once.
  const int64_t inicio = reloj.MonotonicoNs();
  std::vector<double> tiempos;
  int tarde = 0;
  for (int n = 1; n <= cuantos; ++n) {
    const auto debido = inicio + static_cast<int64_t>(n * periodo);
    zev::EsperaHastaNs(debido);
    const int64_t t0 = reloj.MonotonicoNs();
    animacion.Fotograma();
    const int64_t t1 = reloj.MonotonicoNs();
    const double ns = static_cast<double>(t1 - t0);
    tiempos.push_back(ns / 1e6);
    if (ns > periodo || static_cast<double>(t0 - debido) > periodo) ++tarde;
  }
  std::vector<double> orden = tiempos;
  std::sort(orden.begin(), orden.end());
  double suma = 0;
  for (double t : tiempos) suma += t;
  const double media = suma / static_cast<double>(tiempos.size());
  const double p99 = orden[std::min(orden.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(orden.size())))];
  cabecera(periodo);
  std::printf("step and paint per frame: mean %.3f ms, 99th percentile %.3f ms, largest %.3f ms; late frames %d\n",
              media, p99, orden.back(), tarde);
  const bool bien = media <= 2.0 && p99 <= 4.0 && tarde == 0;
  std::printf("goal (mean <= 2 ms, 99th <= 4 ms, no late frame): %s\n", bien ? "met" : "NOT met");
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int cuantos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  zev::LienzoEjercicio campo;
  campo.setGeometry(0, 0, 1920, 1080);
  campo.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();

  // Seven balls, a pad as wide as the gap so that none is lost: the game
  // is first played on for 31 s of steps, until all seven are in.
  zev::pingpong::AjustesJuego a;
  a.maxBolas = 7;
  a.minutos = 0;
  a.tamanoPala = 0.6 * zev::ATwips(1920);
  zev::Azar::Actual().FijaSemilla(7);
  zev::pingpong::JuegoPingPong juego(zev::ATwips(campo.width()), zev::ATwips(campo.height()), a,
                                     [] { return zev::Azar::Actual().Siguiente(); });
  while (juego.pasos() * zev::pingpong::PeriodoPasoMs(a.velocidad) < 31'000) juego.Paso();
  int enJuego = 0;
  for (const auto& b : juego.bolas()) enJuego += b.activa;

  const zev::pingpong::ColoresCampo colores{QColor(86, 86, 86), QColor(208, 208, 208), QColor(70, 140, 140),
                                            QColor(180, 82, 82)};
  zev::pingpong::DibujoCampo dibujo;
  zev::AnimacionPasos animacion;
  QObject::connect(&animacion, &zev::AnimacionPasos::Paso, [&] { juego.Paso(); });
  const auto pintaCampo = [&](double desdePasoMs) {
    if (!campo.ImagenAlDia()) {
      campo.Limpia(colores.fondo);
      dibujo.Olvida();
    }
    campo.repaint(dibujo.Dibuja(campo.Imagen(), juego, colores, desdePasoMs / 1000));
  };
  QObject::connect(&animacion, &zev::AnimacionPasos::Pinta, pintaCampo);
  // The game paints its whole field as it starts, before its first frame.
  pintaCampo(0);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();

  const bool bienPingPong = Mide(animacion, zev::pingpong::PeriodoPasoMs(a.velocidad), cuantos, [&](double periodo) {
    std::printf("platform %s, field %dx%d, %d balls in play, %.3f Hz, %d frames, %lld steps\n",
                qPrintable(QGuiApplication::platformName()), campo.width(), campo.height(), enJuego, 1e9 / periodo,
                cuantos, static_cast<long long>(animacion.pasosDados()));
  });
  animacion.Para();

  // The pursuit: the figure at speed 100, the pointer kept on it with a
  // lag, the lights answering each 120 ms sample.
  zev::sigue::AjustesCorrida s;
  s.velocidad = 100;
  const int32_t W = static_cast<int32_t>(zev::ATwips(campo.width()));
  const int32_t H = static_cast<int32_t>(zev::ATwips(campo.height()));
  zev::sigue::MovilSigue movil(W, H, s, [] { return zev::Azar::Actual().Siguiente(); });
  zev::sigue::DibujoSigue dibujoSigue;
  zev::sigue::CadenaTicks muestras;
  zev::sigue::EscenaSigue escena;
  escena.ancho = W;
  escena.alto = H;
  escena.corrida = true;
  escena.fondo = QColor(86, 86, 86);
  escena.colorPuntero = QColor(180, 82, 82);
  escena.colorFigura = QColor(70, 140, 140);
  escena.px = W / 2.0;
  escena.py = H / 2.0;
  zev::AnimacionPasos pursuit;
  QObject::connect(&pursuit, &zev::AnimacionPasos::Paso, [&] { movil.Paso(); });
  QObject::connect(&pursuit, &zev::AnimacionPasos::Pinta, [&](double desdePasoMs) {
    const double ahora = static_cast<double>(pursuit.pasosDados()) * zev::sigue::kPasoMs + desdePasoMs;
    escena.x = movil.xEn(desdePasoMs);
    escena.y = movil.yEn(desdePasoMs);
    escena.px += 0.2 * (escena.x - escena.px);
    escena.py += 0.2 * (escena.y - escena.py);
    if (muestras.Toma(ahora) > 0) escena.luz = movil.EnBlanco(escena.px, escena.py) ? 0 : 1;
    if (!campo.ImagenAlDia()) {
      campo.Limpia(escena.fondo);
      dibujoSigue.Olvida();
    }
    campo.repaint(dibujoSigue.Dibuja(campo.Imagen(), escena));
  });
  muestras.Arranca(0, zev::sigue::kMuestraMs);
  const bool bienSigue = Mide(pursuit, zev::sigue::kPasoMs, cuantos, [&](double) {
    std::printf("pursuit: figure, pointer and lights, %d frames, %lld steps, %d jumps\n", cuantos,
                static_cast<long long>(pursuit.pasosDados()), movil.saltos());
  });
  std::printf("both goals: %s\n", bienPingPong && bienSigue ? "met" : "NOT met");
  return 0;
}


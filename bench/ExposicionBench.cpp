// 1,000 flashes in a real full-screen window through the exposure layer,
// each measured from the flush of the stimulus to the flush of the blank.
// Reports the largest and the mean error against frames × period, and the
// flashes missed (a frame lost or gained). Run it on the display to be
// measured: QT_QPA_PLATFORM=offscreen, or xcb on a (virtual) X display.
// The flashes take turns: groups near three edges (the peripheral
// tachistoscopes), a long word and a row of arrows in the centre (the
// group tachistoscope), a row of five in the centre with a character near
// each corner (the central-peripheral tachistoscope); the largest error of
// each kind is reported too.
// Goal: largest error <= 1 ms, no flash missed.
//   bench_exposicion [flashes]

#include "Exposicion.h"
#include "LienzoEjercicio.h"

#include "Fotogramas.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The exposures a tachistoscope asks for, from one frame up.
constexpr double kTiempos[] = {0.01, 0.0167, 0.02, 0.03, 0.05, 0.1, 0.2};

enum class Estimulo { Bordes, Palabra, Flechas, CentroEsquinas };
constexpr std::array<Estimulo, 4> kEstimulos = {Estimulo::Bordes, Estimulo::Palabra, Estimulo::Flechas,
                                                Estimulo::CentroEsquinas};

// A twelve-letter word, and twelve arrows as the group tachistoscope's
// glyph table draws them.
const QString kPalabra = QStringLiteral("ZEZIDIRIZERU");
const QString kFlechas = QString::fromUtf8("⬅➡⬆⬇⬉⬈⬋⬊⇦⇨⇧⇩");

void PintaGrupo(zev::LienzoEjercicio& campo, bool visible, int n) {
  campo.Limpia(QColor(140, 140, 140));
  if (!visible) return;
  QPainter p(&campo.Imagen());
  const Estimulo e = kEstimulos[n % kEstimulos.size()];
  QFont letra(e == Estimulo::Flechas ? QStringLiteral("DejaVu Sans") : QStringLiteral("Arial"));
  letra.setPixelSize(std::max(12, campo.height() / 12));
  p.setFont(letra);
  p.setPen(QColor(255, 255, 192));
  const int w = campo.width();
  const int h = campo.height();
  if (e == Estimulo::CentroEsquinas) {
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::number(10000 + (n * 7919) % 90000));
    // The corners three times the size, in from the edges.
    letra.setPixelSize(std::max(12, campo.height() / 4));
    p.setFont(letra);
    const QRect dentro(w / 100, h * 3 / 200, w - w / 50, h - h * 3 / 100);
    const QString esquina = QString::number(n % 10);
    for (Qt::Alignment a : {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop,
                            Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignBottom})
      p.drawText(dentro, a, esquina);
    return;
  }
  if (e != Estimulo::Bordes) {
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, e == Estimulo::Palabra ? kPalabra : kFlechas);
    return;
  }
  const QString grupo = QString::number(10000 + (n * 7919) % 90000);
  for (const QPoint& donde : {QPoint(w / 10, h / 5), QPoint(w * 7 / 10, h / 5), QPoint(w * 4 / 10, h * 4 / 5)})
    p.drawText(donde, grupo);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int destellos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  zev::LienzoEjercicio campo;
  // Without a window manager a full-screen request keeps the default size.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) campo.setGeometry(pantalla->geometry());
  campo.showFullScreen();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();

  const zev::Fotogramas& pantalla = zev::Fotogramas::Actual();
  const double periodo = pantalla.PeriodoNs();
  const zev::Exposicion exposicion(&campo);
  double mayor = 0;
  std::array<double, kEstimulos.size()> mayorPorEstimulo{};
  double suma = 0;
  int perdidos = 0;
  int sobreMs = 0;
  for (int n = 0; n < destellos; ++n) {
    const double segundos = kTiempos[n % std::size(kTiempos)];
    const zev::MedidaExposicion m =
        exposicion.Expone([&] { PintaGrupo(campo, true, n); }, segundos, [&] { PintaGrupo(campo, false, n); });
    const double error = std::abs(static_cast<double>(m.EncendidaNs()) - m.fotogramas * periodo);
    mayor = std::max(mayor, error);
    double& deEste = mayorPorEstimulo[n % kEstimulos.size()];
    deEste = std::max(deEste, error);
    suma += error;
    if (error > 1e6) ++sobreMs;
    if (std::lround(static_cast<double>(m.EncendidaNs()) / periodo) != m.fotogramas) ++perdidos;
    // One blank frame between flashes, and the queued events of the window.
    exposicion.Muestra([] {}, 0);
    QApplication::processEvents();
  }
  std::printf("platform %s, %dx%d, %.3f Hz: %d flashes, largest error %.3f ms, mean %.4f ms, over 1 ms %d, missed %d\n",
              qPrintable(QGuiApplication::platformName()), campo.width(), campo.height(),
              pantalla.Milihercios() / 1000.0, destellos, mayor / 1e6, suma / destellos / 1e6, sobreMs, perdidos);
  std::printf(
      "largest error: edge groups %.3f ms, centred word %.3f ms, centred arrows %.3f ms, centre and corners %.3f ms\n",
      mayorPorEstimulo[0] / 1e6, mayorPorEstimulo[1] / 1e6, mayorPorEstimulo[2] / 1e6, mayorPorEstimulo[3] / 1e6);
  return mayor <= 1e6 && perdidos == 0 ? 0 : 1;
}

// Flashes in a real full-screen window through the exposure layer, timed
// by an observer outside the program. On an X display a second client
// (bench_observador_danos) receives the server's damage events for the
// window and notes the monotonic clock at each: the stimulus is on from
// the damage of its copy to the damage of the blank's. Each flash is
// reported against whole frames of the display, with the program's own
// reading (from the server's receipt of each frame, a round trip) beside
// it. Without an X display (offscreen) only the program's reading is
// given.
// The flashes take turns: groups near three edges (the peripheral
// tachistoscopes), a long word and a row of arrows in the centre (the
// group tachistoscope), a row of five in the centre with a character near
// each corner (the central-peripheral tachistoscope), at 16, 50, 100 and
// 200 ms.
// With --dudivo, --rivudez or --zodivu the flashes are a tachistoscope's
// own (peripheral, central-peripheral, group): the real program on a copy
// of the built installation runs its screens (ready sign, pause, flash,
// answer typed, verdict) at each of the four times, and every flash its run
// makes is timed the same way. With --marca they are the marking
// exercise's: a wrong letter clicked turns red for 200 ms. With --tictac
// they are the tic-tac exercise's: its ready sign, blank board and six X
// symbols on the full-screen board, each trial skipped with Enter once its
// answer phase opens. With --visperi they are the peripheral vision
// exercise's: the central character and the target icon flashed together,
// each trial answered by a click on the icon's place and the character.
// Goal: on a machine at load <= 2, every flash within 1 ms of its whole
// frames as the display received it, none missed.
//   bench_exposicion [flashes]
//   bench_exposicion --dudivo|--rivudez|--zodivu [screens per time]
//   bench_exposicion --marca [flashes]
//   bench_exposicion --tictac [trials per time]
//   bench_exposicion --visperi [trials per time]
// Run it on the display to be measured, e.g. under
//   Xvfb :77 -screen 0 1920x1080x24 &  DISPLAY=:77 QT_QPA_PLATFORM=xcb bench_exposicion

#include "Aviso.h"
#include "CajaEntrada.h"
#include "EjercicioInstalado.h"
#include "Exposicion.h"
#include "FormMarca.h"
#include "FormTicTac.h"
#include "FormVisPeri.h"
#include "PatronesTicTac.h"
#include "FormZedU.h"
#include "FormZodivu.h"
#include "FormZorIR.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"

#include "Fotogramas.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kTiempos[] = {0.016, 0.05, 0.1, 0.2};

enum class Estimulo { Bordes, Palabra, Flechas, CentroEsquinas };
constexpr std::array<Estimulo, 4> kEstimulos = {Estimulo::Bordes, Estimulo::Palabra, Estimulo::Flechas,
                                                Estimulo::CentroEsquinas};
const char* const kNombres[] = {"edge groups", "centred word", "centred arrows", "centre and corners"};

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

// A damage event as the observer noted it.
struct Dano {
  int64_t ns;
  bool entera;  // the whole window (a frame laid over it, not a flash)
};

// The observer on the window, started before the flashes and ended after.
class Observador {
 public:
  bool Arranca(unsigned long ventana, const QString& fichero) {
#ifdef ZEV_OBSERVADOR_EXE
    m_fichero = fichero;
    m_proceso.start(QStringLiteral(ZEV_OBSERVADOR_EXE), {QString::number(ventana), fichero});
    if (!m_proceso.waitForStarted(5000)) return false;
    return m_proceso.waitForReadyRead(5000) && m_proceso.readLine().startsWith("listo");
#else
    Q_UNUSED(ventana);
    Q_UNUSED(fichero);
    return false;
#endif
  }
  std::vector<Dano> Termina(QSize ventana) {
    m_proceso.closeWriteChannel();
    m_proceso.waitForFinished(5000);
    std::vector<Dano> danos;
    QFile f(m_fichero);
    if (!f.open(QIODevice::ReadOnly)) return danos;
    while (!f.atEnd()) {
      const QList<QByteArray> c = f.readLine().simplified().split(' ');
      if (c.size() < 5) continue;
      danos.push_back({c[0].toLongLong(), c[3].toInt() >= ventana.width() && c[4].toInt() >= ventana.height()});
    }
    return danos;
  }

 private:
  QProcess m_proceso;
  QString m_fichero;
};

// The first damage of a flash's copy from a little before the program read
// the server's receipt; none within a few milliseconds is a frame missed.
std::optional<int64_t> DanoDe(const std::vector<Dano>& danos, int64_t leidoNs) {
  constexpr int64_t kAntesNs = 3'000'000, kDespuesNs = 5'000'000;
  const auto it = std::lower_bound(danos.begin(), danos.end(), leidoNs - kAntesNs,
                                   [](const Dano& d, int64_t t) { return d.ns < t; });
  for (auto i = it; i != danos.end() && i->ns <= leidoNs + kDespuesNs; ++i)
    if (!i->entera) return i->ns;
  return std::nullopt;
}

struct Destello {
  int tiempo;
  int estimulo;
  int fotogramas;
  zev::MedidaExposicion medida;
};

// The figures of a set of flashes, from one clock.
struct Cifras {
  int destellos = 0;
  int perdidos = 0;
  int sobreMs = 0;
  double mayor = 0;
  double minFot = 1e9, maxFot = 0;
  void Suma(std::optional<int64_t> encendidaNs, int fotogramas, double periodo) {
    ++destellos;
    if (!encendidaNs) {
      ++perdidos;
      return;
    }
    const double f = static_cast<double>(*encendidaNs) / periodo;
    const double error = std::abs(static_cast<double>(*encendidaNs) - fotogramas * periodo);
    mayor = std::max(mayor, error);
    minFot = std::min(minFot, f);
    maxFot = std::max(maxFot, f);
    if (error > 1e6) ++sobreMs;
    if (std::lround(f) != fotogramas) ++perdidos;
  }
  bool Cumple() const { return destellos > 0 && sobreMs == 0 && perdidos == 0; }
  void Escribe(const char* quien, bool conFotogramas = true) const {
    if (destellos == perdidos) {
      std::printf("    %-8s %4d flashes, all missed\n", quien, destellos);
      return;
    }
    std::printf("    %-8s %4d flashes, ", quien, destellos);
    if (conFotogramas) std::printf("%.3f-%.3f frames, ", minFot, maxFot);
    std::printf("largest error %.3f ms, over 1 ms %d, missed %d\n", mayor / 1e6, sobreMs, perdidos);
  }
};

// The synthetic flashes in a bare full-screen field.
std::vector<Destello> Sinteticos(int cuantos, Observador& observador, bool& fuera, QSize& tamano) {
  zev::LienzoEjercicio campo;
  // Without a window manager a full-screen request keeps the default size.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) campo.setGeometry(pantalla->geometry());
  campo.showFullScreen();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  PintaGrupo(campo, false, 0);
  campo.repaint();

  static QTemporaryDir carpeta;
  fuera = QGuiApplication::platformName() == QStringLiteral("xcb") &&
          observador.Arranca(campo.winId(), carpeta.filePath(QStringLiteral("danos")));
  tamano = campo.size();
  const zev::Exposicion exposicion(&campo);
  std::vector<Destello> destellos;
  for (int n = 0; n < cuantos; ++n) {
    const int t = n % static_cast<int>(std::size(kTiempos));
    const int e = (n / static_cast<int>(std::size(kTiempos))) % static_cast<int>(kEstimulos.size());
    Destello d{t, e, 0, {}};
    d.medida = exposicion.Expone([&] { PintaGrupo(campo, true, e); }, kTiempos[t],
                                 [&] { PintaGrupo(campo, false, e); });
    d.fotogramas = d.medida.fotogramas;
    destellos.push_back(d);
    // The field's own repaint after the flash, apart from the next one.
    QApplication::processEvents();
    zev::Exposicion::Espera(0.03);
    QApplication::processEvents();
  }
  return destellos;
}

// The peripheral tachistoscope's preferences: `pantallas` screens of three
// groups of two digits at a distance of 100 cm, shown for `segundos`.
QByteArray PrefeDudivO(int pantallas, double segundos) {
  return "\"0\"\r\n\"100\",\"" + QByteArray::number(pantallas) + "\",\"" + QByteArray::number(segundos) +
         "\",\"2\",\"37\",\"1\",\"30\",\"30\",\"Arial\",\"0\"\r\n"
         "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"0\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"0\"\r\n"
         // The colours of its three modes and the bounds of its eight fields.
         "140,140,140\r\n255,255,192\r\n180,180,180\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n0,0,204\r\n"
         "255,255,102\r\n0,204,102\r\n1000,0\r\n100,0\r\n1,.01\r\n5,1\r\n100,1\r\n10,1\r\n40,0\r\n40,0\r\n";
}

// A real exercise on a copy of the built installation, full screen with the
// observer on its window; `corre` makes its runs, each flash the exposure
// layer makes noted in `medidas` as it ends.
template <class Form>
std::vector<Destello> DeEjercicio(Observador& observador, bool& fuera, QSize& tamano,
                                  const std::function<bool(const QString& pref)>& prepara,
                                  const std::function<void(Form&, std::vector<zev::MedidaExposicion>&,
                                                           std::vector<Destello>&)>& corre) {
  std::vector<Destello> destellos;
  static QTemporaryDir dir;
  const zev::Entorno entorno = zev::bench::InstalacionCopiada(dir);
  static QTemporaryDir carpeta;
  fuera = false;
  if (!prepara(dir.path() + QStringLiteral("/Pref/"))) return destellos;
  std::vector<zev::MedidaExposicion> medidas;
  zev::Exposicion::Escucha([&medidas](const zev::MedidaExposicion& m) { medidas.push_back(m); });
  Form form(entorno);
  if (!zev::bench::Arranca(form)) return destellos;
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) form.setGeometry(pantalla->geometry());
  form.showFullScreen();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  fuera = QGuiApplication::platformName() == QStringLiteral("xcb") &&
          observador.Arranca(form.winId(), carpeta.filePath(QStringLiteral("danos")));
  tamano = form.size();
  corre(form, medidas, destellos);
  zev::Exposicion::Escucha(nullptr);
  return destellos;
}

void PulsaTecla(QWidget* destino, QChar c) {
  const int clave = c == u'\r' ? static_cast<int>(Qt::Key_Return) : static_cast<int>(c.toUpper().unicode());
  QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, clave, Qt::NoModifier, QString(c)));
}

// A tachistoscope's runs at each time typed into its data box as the
// therapist sets it, until `pantallas` screens have flashed at that time:
// a program whose data panel holds fewer screens a run is run again for
// the rest. `contesta` answers a screen once its flash is over, until the
// run ends. The run's results stay unsaved; the next run starts over them.
template <class Form>
void CorreTiempos(Form& form, int pantallas, std::vector<zev::MedidaExposicion>& medidas,
                  std::vector<Destello>& destellos, const std::function<void()>& inicia,
                  const std::function<bool()>& corriendo, const std::function<void(size_t)>& contesta) {
  for (int t = 0; t < static_cast<int>(std::size(kTiempos)); ++t) {
    int hechas = 0;
    while (hechas < pantallas) {
      form.panelDatos()->FijaTexto(1, QString::number(pantallas - hechas));
      form.panelDatos()->FijaTexto(2, QString::number(kTiempos[t]));
      medidas.clear();
      inicia();
      QDeadlineTimer limite((pantallas - hechas) * 20000);
      while (corriendo() && !limite.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        contesta(medidas.size());
      }
      for (const zev::MedidaExposicion& m : medidas) destellos.push_back({t, 0, m.fotogramas, m});
      QApplication::processEvents();
      // A run that flashed nothing (it did not start, or timed out at once)
      // ends the time rather than looping.
      if (medidas.empty() || limite.hasExpired()) break;
      hechas += static_cast<int>(medidas.size());
    }
  }
}

std::vector<Destello> DeDudivO(int pantallas, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [pantallas](const QString& pref) {
    QFile prefe(pref + QStringLiteral("PrefeTPerif"));
    return prefe.open(QIODevice::WriteOnly) && prefe.write(PrefeDudivO(pantallas, kTiempos[0])) >= 0;
  };
  return DeEjercicio<zev::FormZedU>(
      observador, fuera, tamano, prepara, [pantallas](zev::FormZedU& form, auto& medidas, auto& destellos) {
        size_t contestadas = 0;
        CorreTiempos(
            form, pantallas, medidas, destellos,
            [&] {
              contestadas = 0;
              form.CmdInicio_Click();
              QTest::mouseClick(form.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
            },
            [&] { return form.corriendo(); },
            [&](size_t destellados) {
              // Six digits typed into the first box once each flash is over.
              if (destellados <= contestadas) return;
              contestadas = destellados;
              for (QChar c : QStringLiteral("123456")) PulsaTecla(form.TP(0), c);
            });
      });
}

// The central-peripheral tachistoscope with its built-in settings: a
// centre letter and four corner letters three times its size.
std::vector<Destello> DeRivudEZ(int pantallas, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [](const QString& pref) {
    QFile::remove(pref + QStringLiteral("PrefeCentral"));
    return true;
  };
  return DeEjercicio<zev::FormZorIR>(
      observador, fuera, tamano, prepara, [pantallas](zev::FormZorIR& form, auto& medidas, auto& destellos) {
        size_t contestadas = 0;
        CorreTiempos(
            form, pantallas, medidas, destellos,
            [&] {
              contestadas = 0;
              form.CmdInicio_Click();
              QTest::mouseClick(form.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
            },
            [&] { return form.pruebaEnCurso(); },
            [&](size_t destellados) {
              if (form.esperaContinuar()) PulsaTecla(form.TxC(0), u'\r');
              // Each flash (the ready sign and pause are exposures too) is
              // answered once its answer boxes are open.
              if (destellados <= contestadas || form.respuesta().completa()) return;
              contestadas = destellados;
              for (int k = 0; k < 5; ++k) PulsaTecla(form.TxC(0), u'A');
            });
      });
}

// The group tachistoscope with its built-in settings: groups of five to
// seven letters in the centre.
std::vector<Destello> DeZodivu(int pantallas, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [](const QString& pref) {
    QFile::remove(pref + QStringLiteral("PrefeZodivu"));
    return true;
  };
  return DeEjercicio<zev::FormZodivu>(
      observador, fuera, tamano, prepara, [pantallas](zev::FormZodivu& form, auto& medidas, auto& destellos) {
        CorreTiempos(
            form, pantallas, medidas, destellos, [&] { form.CmdInicio_Click(); }, [&] { return form.corriendo(); },
            [&](size_t) {
              // One letter at a time into the answer row while it is open;
              // Enter where a pause waits after a wrong group.
              if (form.fase() == zev::FormZodivu::Fase::Esperando) PulsaTecla(form.Entra(), u'\r');
              if (form.fase() == zev::FormZodivu::Fase::Respuesta && form.fila().AdmiteTeclas() &&
                  form.Entra()->isVisible())
                PulsaTecla(form.Entra(), u'A');
            });
      });
}

// The marking exercise: a wrong letter clicked turns red for 200 ms, as
// many times as asked, on the grid of its first screen.
std::vector<Destello> DeMarca(int cuantos, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [](const QString& pref) {
    QFile::remove(pref + QStringLiteral("PrefeMarca"));
    return true;
  };
  return DeEjercicio<zev::FormMarca>(observador, fuera, tamano, prepara,
                                     [cuantos](zev::FormMarca& form, auto& medidas, auto& destellos) {
                                       form.CmdInicio_Click();
                                       for (int i = 0; i < 20; ++i) QApplication::processEvents();
                                       // The wrong letters of the grid in turn, over again
                                       // until the count is made.
                                       std::vector<zev::marca::CeldaRejilla> malas;
                                       for (const auto& celda : form.rejilla())
                                         if (celda.letra != form.Objetivo()) malas.push_back(celda);
                                       for (int n = 0; n < cuantos && !malas.empty(); ++n) {
                                         const auto& celda = malas[n % malas.size()];
                                         form.Campo_MouseDown(1, celda.cx, celda.cy);
                                         QApplication::processEvents();
                                         zev::Exposicion::Espera(0.03);
                                       }
                                       for (const zev::MedidaExposicion& m : medidas) destellos.push_back({3, 0, m.fotogramas, m});
                                     });
}

// The tic-tac exercise: random mode, six X symbols on the board at half
// the screen's height, no pause after an answer.
std::vector<Destello> DeTicTac(int pruebas, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [](const QString& pref) {
    QFile prefe(pref + QStringLiteral("PrefeTicTac"));
    QFile datos(pref + QStringLiteral("DatosTicTac"));
    return prefe.open(QIODevice::WriteOnly) &&
           prefe.write("\"0\"\r\n\"10\",\"0.4\",\"50\",\"6\",\"100\"\r\n1,6,\"21\",\"100\",\"00\"\r\n"
                       "0,0,192\r\n255,255,255\r\n200,200,200\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
                       "180,10,40\r\n255,255,102\r\n188,0,255\r\n500,0\r\n100,0\r\n5,.01\r\n80,20\r\n8,0\r\n") >= 0 &&
           datos.open(QIODevice::WriteOnly) &&
           datos.write(zev::tictac::BytesDatosTicTac(zev::tictac::PatronesIncorporados())) >= 0;
  };
  return DeEjercicio<zev::FormTicTac>(
      observador, fuera, tamano, prepara, [pruebas](zev::FormTicTac& form, auto& medidas, auto& destellos) {
        CorreTiempos(
            form, pruebas, medidas, destellos,
            [&] {
              form.CmdInicio_Click();
              QTest::mouseClick(form.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
            },
            [&] { return form.enCorrida(); },
            [&](size_t) {
              if (form.respuestaEsperada() && form.Entra()->isVisible()) PulsaTecla(form.Entra(), u'\r');
            });
      });
}

// The peripheral vision exercise: its character and icon flashed
// together at each of the four times, `pruebas` trials each, every icon
// clicked where it was and the character typed; no legends, sound, pause
// or photos, no working time.
std::vector<Destello> DeVisPeri(int pruebas, Observador& observador, bool& fuera, QSize& tamano) {
  const auto prepara = [](const QString& pref) {
    QFile prefe(pref + QStringLiteral("PrefeVisPeri"));
    return prefe.open(QIODevice::WriteOnly) &&
           prefe.write("\"0\"\r\n\"0\",\"30\",\"20\",\"40\",\"0.1\",\"100\"\r\n\"00000\",\"01105\"\r\n"
                       "16761024,255,65535,0\r\n0\r\n606719,52479,606719,0\r\n") >= 0;
  };
  return DeEjercicio<zev::FormVisPeri>(
      observador, fuera, tamano, prepara, [pruebas](zev::FormVisPeri& form, auto& medidas, auto& destellos) {
        for (int t = 0; t < static_cast<int>(std::size(kTiempos)); ++t) {
          form.panelDatos()->FijaTexto(5, QString::number(kTiempos[t]));
          medidas.clear();
          form.CmdInicio_Click();
          int hechas = 0;
          QDeadlineTimer limite(pruebas * 20000);
          while (form.enCurso() && hechas < pruebas && !limite.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            // Once the flash is over: the click on the icon's place, then
            // the character.
            if (form.esperaClic() && !form.presentando()) {
              const zev::visperi::PuntoTw p = form.objetivo();
              form.Campo_MouseDown(1, p.x, p.y);
              form.Sale_KeyPress(form.codigoCaracter());
              ++hechas;
            }
          }
          form.Sale_KeyPress(27);
          for (const zev::MedidaExposicion& m : medidas) destellos.push_back({t, 0, m.fotogramas, m});
          QApplication::processEvents();
        }
      });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string modo = argc > 1 && argv[1][0] == '-' ? argv[1] : "";
  const bool propio = !modo.empty();
  const int argumento = argc > (propio ? 2 : 1) ? std::max(1, std::atoi(argv[propio ? 2 : 1])) : 0;
  Observador observador;
  bool fuera = false;
  QSize tamano;
  std::vector<Destello> destellos;
  const char* nombrePropio = "";
  if (modo == "--dudivo") {
    destellos = DeDudivO(argumento ? argumento : 10, observador, fuera, tamano);
    nombrePropio = "peripheral tachistoscope, its own runs";
  } else if (modo == "--rivudez") {
    destellos = DeRivudEZ(argumento ? argumento : 10, observador, fuera, tamano);
    nombrePropio = "central-peripheral tachistoscope, its own runs";
  } else if (modo == "--zodivu") {
    destellos = DeZodivu(argumento ? argumento : 10, observador, fuera, tamano);
    nombrePropio = "group tachistoscope, its own runs";
  } else if (modo == "--marca") {
    destellos = DeMarca(argumento ? argumento : 100, observador, fuera, tamano);
    nombrePropio = "marking exercise, a wrong letter's flash";
  } else if (modo == "--tictac") {
    destellos = DeTicTac(argumento ? argumento : 10, observador, fuera, tamano);
    nombrePropio = "tic-tac exercise, ready sign, blank and symbols";
  } else if (modo == "--visperi") {
    destellos = DeVisPeri(argumento ? argumento : 10, observador, fuera, tamano);
    nombrePropio = "peripheral vision exercise, character and icon";
  } else if (propio) {
    std::fprintf(stderr,
                 "usage: bench_exposicion [flashes] | --dudivo|--rivudez|--zodivu|--tictac|--visperi [screens] | "
                 "--marca [flashes]\n");
    return 2;
  } else {
    destellos = Sinteticos(argumento ? argumento : 1000, observador, fuera, tamano);
  }
  const std::vector<Dano> danos = fuera ? observador.Termina(tamano) : std::vector<Dano>{};
  const zev::Fotogramas& pantalla = zev::Fotogramas::Actual();
  const double periodo = pantalla.PeriodoNs();
  const int cuantos = static_cast<int>(destellos.size());
  std::printf("platform %s, %dx%d, %.3f Hz, %d flashes; %s\n", qPrintable(QGuiApplication::platformName()),
              tamano.width(), tamano.height(), pantalla.Milihercios() / 1000.0, cuantos,
              fuera ? "times from the display server's damage events, the program's own beside them"
                    : "no outside observer on this display: the program's own times only");
  std::printf("goal: every flash within 1 ms of its whole frames as the display received it, none missed\n");
  Cifras totalFuera, totalPrograma;
  struct Atipico {
    Destello d;
    int64_t encendidoTrasRetrazoNs, apagadoTrasRetrazoNs;
    double errorMs;
  };
  std::vector<Atipico> atipicos;
  for (int t = 0; t < static_cast<int>(std::size(kTiempos)); ++t) {
    const int fotogramas = zev::Exposicion::FotogramasDe(kTiempos[t], pantalla.Milihercios());
    std::printf("%g ms requested, %d frames:\n", kTiempos[t] * 1000, fotogramas);
    for (int e = 0; e < static_cast<int>(kEstimulos.size()); ++e) {
      Cifras deFuera, delPrograma;
      for (const Destello& d : destellos) {
        if (d.tiempo != t || d.estimulo != e) continue;
        delPrograma.Suma(d.medida.EncendidaNs(), d.fotogramas, periodo);
        totalPrograma.Suma(d.medida.EncendidaNs(), d.fotogramas, periodo);
        if (!fuera) continue;
        const auto on = DanoDe(danos, d.medida.encendidoNs);
        const auto off = DanoDe(danos, d.medida.apagadoNs);
        const std::optional<int64_t> visto = on && off ? std::optional<int64_t>(*off - *on) : std::nullopt;
        deFuera.Suma(visto, d.fotogramas, periodo);
        totalFuera.Suma(visto, d.fotogramas, periodo);
        if (visto && std::abs(*visto - d.fotogramas * periodo) > 1e6)
          atipicos.push_back({d, *on - d.medida.retrazoEncendidoNs,
                              *off - d.medida.retrazoApagadoNs - d.medida.retrasoApagadoNs,
                              (*visto - d.fotogramas * periodo) / 1e6});
      }
      if (delPrograma.destellos == 0) continue;
      std::printf("  %s\n", propio ? nombrePropio : kNombres[e]);
      if (fuera) deFuera.Escribe("display");
      delPrograma.Escribe("program");
    }
  }
  // Each flash off by more than a millisecond, with how long after its
  // retrace each send reached the server: a late stimulus or a late blank.
  if (!atipicos.empty()) {
    std::printf(
        "flashes more than 1 ms off (error; stimulus and blank reached the server ... ms after their retraces; "
        "blank held back; the blank's send by the program's clock after its retrace: wait ended, written, "
        "receipt; the program's wait for a processor during the stimulus's answer):\n");
    for (const Atipico& a : atipicos) {
      const zev::MedidaExposicion& m = a.d.medida;
      std::printf("  %+.2f ms  %g ms %s: %.2f / %.2f, %.2f; %.2f, %.2f, %.2f; %.2f\n", a.errorMs,
                  kTiempos[a.d.tiempo] * 1000, propio ? nombrePropio : kNombres[a.d.estimulo],
                  a.encendidoTrasRetrazoNs / 1e6, a.apagadoTrasRetrazoNs / 1e6, m.retrasoApagadoNs / 1e6,
                  (m.despiertoApagadoNs - m.retrazoApagadoNs) / 1e6, (m.escritoApagadoNs - m.retrazoApagadoNs) / 1e6,
                  (m.apagadoNs - m.retrazoApagadoNs) / 1e6, m.esperaProgramaEncendidoNs / 1e6);
    }
  }
  std::printf("all:\n");
  if (fuera) totalFuera.Escribe("display", false);
  totalPrograma.Escribe("program", false);
  // Where a blank's send spends its time, by the program's clock after the
  // retrace it was sent at (its hold-back apart): written to the
  // connection, and received by the server. A late blank is told apart by
  // which step its delay falls in.
  if (cuantos > 0) {
    std::vector<int64_t> escrito, recibido;
    for (const Destello& d : destellos) {
      const int64_t desde = d.medida.retrazoApagadoNs + d.medida.retrasoApagadoNs;
      escrito.push_back(d.medida.escritoApagadoNs - desde);
      recibido.push_back(d.medida.apagadoNs - desde);
    }
    const auto cuantil = [](std::vector<int64_t> v, double q) {
      std::sort(v.begin(), v.end());
      return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))] / 1e6;
    };
    std::printf("    the blank's send after its retrace, median / 99th / 99.9th / largest: written %.2f / %.2f / "
                "%.2f / %.2f ms, received %.2f / %.2f / %.2f / %.2f ms\n",
                cuantil(escrito, 0.5), cuantil(escrito, 0.99), cuantil(escrito, 0.999), cuantil(escrito, 1),
                cuantil(recibido, 0.5), cuantil(recibido, 0.99), cuantil(recibido, 0.999), cuantil(recibido, 1));
  }
  const bool cumple = fuera ? totalFuera.Cumple() : totalPrograma.Cumple();
  std::printf("goal %s\n", cumple ? "met" : "not met");
  return cumple ? 0 : 1;
}

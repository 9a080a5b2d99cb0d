// The real sound module against a sound server with a null sink: what it
// plays is recorded from the sink's monitor and measured.

#include "GrabacionReal.h"

#include "Metronomo.h"
#include "Sonido.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace zev::real {
namespace {

const QString kSonidos = QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/Prog/Sonidos/");

// Lets the program run for a while, as between a user's actions.
void Deja(int ms) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

class SonidoReal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (qEnvironmentVariableIsSet("ZEV_PULSE_SERVER")) qputenv("PULSE_SERVER", qgetenv("ZEV_PULSE_SERVER"));
  }
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("ZEV_PULSE_SERVER")) GTEST_SKIP() << "no sound server (ZEV_PULSE_SERVER)";
    ASSERT_TRUE(m_grabacion.Empieza());
  }
  Grabacion m_grabacion;
};

TEST_F(SonidoReal, CadaPitidoSuenaEnteroYRetieneElProgramaLoQueDura) {
  struct Caso {
    int hz, ms;
  } const casos[] = {{900, 50}, {500, 50}, {500, 1000}};
  for (const auto& caso : casos) {
    QElapsedTimer reloj;
    reloj.start();
    Sonido::Actual().Pita(caso.hz, caso.ms);
    EXPECT_GE(reloj.elapsed(), caso.ms);
    Deja(300);
  }
  const auto m = m_grabacion.Termina();
  const auto tramos = Tramos(m, 800, 5);
  ASSERT_EQ(tramos.size(), std::size(casos));
  for (size_t i = 0; i < tramos.size(); ++i) {
    SCOPED_TRACE(testing::Message() << casos[i].hz << " Hz, " << casos[i].ms << " ms");
    // The fades of the tone take under a millisecond off the threshold's view.
    EXPECT_NEAR(tramos[i].Ms(), casos[i].ms, 3);
    EXPECT_NEAR(FrecuenciaHz(m, tramos[i].inicio, tramos[i].fin), casos[i].hz, casos[i].hz * 0.02);
  }
}

// 60 ticks at 240 a minute: every tick present, at its pitch, alternating
// from the second sound, and spaced as the timer sets.
TEST_F(SonidoReal, ElMetronomoDaCadaGolpeEnteroYATiempo) {
  Metronomo metronomo;
  metronomo.Configura(240, 1, kSonidos + QStringLiteral("Metro1.wav"), kSonidos + QStringLiteral("Metro2.wav"));
  int golpes = 0;
  QEventLoop bucle;
  QObject::connect(&metronomo, &Metronomo::Tic, &bucle, [&] {
    if (++golpes == 60) {
      metronomo.Para();
      bucle.quit();
    }
  });
  metronomo.Conmuta();
  bucle.exec();
  const auto m = m_grabacion.Termina();
  const auto tramos = Tramos(m, 1000, 100);
  ASSERT_EQ(tramos.size(), 60u);
  for (size_t i = 0; i < tramos.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "tick " << i + 1);
    // The tick decays below the threshold after about 20 of its 30 ms.
    EXPECT_GT(tramos[i].Ms(), 15);
    const double hz = FrecuenciaHz(m, tramos[i].inicio, tramos[i].inicio + 441);
    EXPECT_NEAR(hz, i % 2 == 0 ? 1500 : 1000, 60);
    if (i > 0) {
      EXPECT_NEAR((tramos[i].inicio - tramos[i - 1].inicio) * 1000.0 / kMuestrasPorSegundo, 250, 5);
    }
  }
}

TEST_F(SonidoReal, UnaOndaSuenaCadaVezQueSePide) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(Sonido::Actual().ReproduceOnda(kSonidos + QStringLiteral("Plop.wav"), ModoOnda::Asincrono));
    Deja(250);
  }
  const auto m = m_grabacion.Termina();
  const auto tramos = Tramos(m, 1000, 50);
  ASSERT_EQ(tramos.size(), 10u);
  for (const Tramo& t : tramos) EXPECT_GT(t.Ms(), 60);
}

// A sine of whole periods, looped: the joins are inaudible, no silence at all.
TEST_F(SonidoReal, UnBucleNoTieneHueco) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Tono 440.wav"));
  {
    constexpr int kMuestras = 11025;  // 220 periods of 440 Hz at 22050
    QByteArray wav("RIFF");
    auto entero = [&wav](quint32 v, int octetos) {
      for (int i = 0; i < octetos; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    entero(36 + kMuestras * 2, 4);
    wav.append("WAVEfmt ");
    for (auto [v, n] : {std::pair{16, 4}, {1, 2}, {1, 2}, {22050, 4}, {44100, 4}, {2, 2}, {16, 2}}) entero(v, n);
    wav.append("data");
    entero(kMuestras * 2, 4);
    for (int i = 0; i < kMuestras; ++i)
      entero(static_cast<quint16>(std::lround(12000 * std::sin(2 * std::numbers::pi * 440 * i / 22050.0))), 2);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
  }
  Sonido& sonido = Sonido::Actual();
  ASSERT_EQ(sonido.EnviaOrden(QStringLiteral("open ") + ruta + QStringLiteral(" TYPE MPEGVideo alias music1")), 0);
  ASSERT_EQ(sonido.EnviaOrden(QStringLiteral("play music1 repeat")), 0);
  Deja(1700);
  sonido.EnviaOrden(QStringLiteral("close all"));
  const auto m = m_grabacion.Termina();
  const auto tramos = Tramos(m, 500, 20);
  ASSERT_EQ(tramos.size(), 1u);
  // Three joins at 500, 1000 and 1500 ms.
  EXPECT_GT(tramos[0].Ms(), 1600);
  EXPECT_LT(MayorSilencioMs(m, tramos[0].inicio, tramos[0].fin, 500), 1.0);
  EXPECT_NEAR(FrecuenciaHz(m, tramos[0].inicio, tramos[0].fin), 440, 3);
}

// A sound server of the test's own, in a folder of its own, which the test
// stops and starts again as a machine's sound service may be restarted.
class ServidorPropio {
 public:
  ~ServidorPropio() { Para(); }
  QString Direccion() const { return QStringLiteral("unix:") + m_carpeta.filePath(QStringLiteral("native")); }
  bool Inicia() {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "HOME"}) entorno.insert(QString::fromLatin1(v), m_carpeta.path());
    entorno.remove(QStringLiteral("PULSE_SERVER"));
    m_servidor.setProcessEnvironment(entorno);
    m_servidor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_servidor.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                      QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=file:") + m_carpeta.filePath("log"),
                      QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=zev rate=44100 channels=2"),
                      QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_carpeta.filePath("native")});
    if (!m_servidor.waitForStarted(5000)) return false;
    for (int i = 0; i < 100; ++i) {
      QProcess info;
      QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
      e.insert(QStringLiteral("PULSE_SERVER"), Direccion());
      info.setProcessEnvironment(e);
      info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
      if (info.waitForFinished(5000) && info.exitCode() == 0) return true;
      Deja(100);
    }
    return false;
  }
  void Para() {
    if (m_servidor.state() == QProcess::NotRunning) return;
    m_servidor.kill();
    m_servidor.waitForFinished(5000);
  }

 private:
  QTemporaryDir m_carpeta;
  QProcess m_servidor;
};

// The sound asked for while no server runs is heard once one starts, and
// again once it has been stopped and started anew while the loop plays; the
// loss is told once.
TEST(SonidoServidor, VuelveCuandoElServidorApareceYTrasReiniciarse) {
  if (!qEnvironmentVariableIsSet("ZEV_PULSE_SERVER") || QStandardPaths::findExecutable("pulseaudio").isEmpty())
    GTEST_SKIP() << "no sound server (ZEV_PULSE_SERVER) or no pulseaudio to start one";
  ServidorPropio servidor;
  const QByteArray anterior = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", servidor.Direccion().toUtf8());
  Sonido::LiberaActual();
  int avisos = 0;
  Sonido::Actual().AlPerderSalida([&] { ++avisos; });
  const QString ruta = kSonidos + QStringLiteral("Metro1.wav");
  ASSERT_EQ(Sonido::Actual().EnviaOrden(QStringLiteral("open ") + ruta + QStringLiteral(" TYPE MPEGVideo alias music1")), 0);
  ASSERT_EQ(Sonido::Actual().EnviaOrden(QStringLiteral("play music1 repeat")), 0);
  Deja(1500);
  const auto oye = [&](const char* cuando) {
    SCOPED_TRACE(cuando);
    ASSERT_TRUE(servidor.Inicia());
    Grabacion grabacion;
    ASSERT_TRUE(grabacion.Empieza());
    Deja(2500);
    const auto m = grabacion.Termina();
    EXPECT_FALSE(Tramos(m, 1000, 100).empty());
  };
  oye("a server that appears after the start");
  EXPECT_EQ(avisos, 0);
  servidor.Para();
  Deja(1500);
  EXPECT_EQ(avisos, 1);
  oye("the server started again");
  servidor.Para();
  Deja(1500);
  EXPECT_EQ(avisos, 1);
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  Sonido::LiberaActual();
  qputenv("PULSE_SERVER", anterior);
}

}  // namespace
}  // namespace zev::real

// GUI tests need one QApplication for the whole test executable.

#include "PantallasPrueba.h"

#include "Modulos.h"
#include "Sonido.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class EntornoQt : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    const QString pantallas = zev::prueba::PreparaPantallasPrueba();
    static int argc = 1;
    static char nombre[] = "prueba";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) m_app = new QApplication(argc, argv);
    // Programs the tests start see the platform as it was given.
    qputenv("QT_QPA_PLATFORM", plataforma);
    if (!pantallas.isEmpty()) QFile::remove(pantallas);
    // The test executables do not lie beside the sound and printing
    // modules; they take those of the built installation.
    const QStringList modulos{QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/Prog/Exe")};
    zev::InstalaModuloSonido(zev::CargaModuloSonido(modulos));
    zev::InstalaModuloImpresion(zev::CargaModuloImpresion(modulos));
  }

  // The application object outlives main here, so the sound service is
  // released before the process ends: its feeding thread must stop before
  // the multimedia library tears its own state down at exit.
  void TearDown() override { zev::Sonido::LiberaActual(); }

 private:
  QApplication* m_app = nullptr;
};

const auto* const g_entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace

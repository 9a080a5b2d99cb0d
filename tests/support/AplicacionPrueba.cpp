// GUI tests need one QApplication for the whole test executable.

#include "PantallasPrueba.h"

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
  }

 private:
  QApplication* m_app = nullptr;
};

const auto* const g_entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace

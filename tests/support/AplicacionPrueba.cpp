// GUI tests need one QApplication for the whole test executable.

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class EntornoQt : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "prueba";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) m_app = new QApplication(argc, argv);
  }

 private:
  QApplication* m_app = nullptr;
};

const auto* const g_entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace

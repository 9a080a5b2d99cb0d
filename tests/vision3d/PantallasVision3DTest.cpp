// The stereo viewer's control screen on every screen size, with a pair on
// its preview board.

#include "Form3D.h"

#include "PantallasEjercicio.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasVision3D : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The installed base set copied where the started form looks for it.
bool ConPareja(Form3D& form) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/ZEV-stereo/");
  QDir().mkpath(form.carpetaFiguras3D());
  for (const QString& n : QDir(origen).entryList(QDir::Files)) QFile::copy(origen + n, form.carpetaFiguras3D() + u'/' + n);
  form.CuentaFiguras();
  if (!form.CargaPareja()) return false;
  form.ActualizaBotones();
  return form.Pizarra()->isVisible();
}

TEST_P(PantallasVision3D, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<Form3D>(GetParam(), {}, {{QStringLiteral("pareja"), &ConPareja}});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasVision3D, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev

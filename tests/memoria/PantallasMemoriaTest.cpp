// The settings screen of the visual memory exercise on every screen size.

#include "FormMemoria.h"

#include "PantallasEjercicio.h"

#include "PanelDatos.h"

#include <QListWidget>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMemoria : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The content list, opened from the content row, by the same rules.
TEST_P(PantallasMemoria, PanelesEnPantalla) {
  using Estado = prueba::EstadoVista<FormMemoria>;
  prueba::CompruebaPantallaAjustes<FormMemoria>(
      GetParam(), {}, {Estado{QStringLiteral("lista_contenidos"), [](FormMemoria& f) {
                                PanelDatos* d = f.panelDatos();
                                QTest::mouseClick(d->LabelD(d->filaOpcion(1)), Qt::LeftButton);
                                const auto* lista = f.findChild<QListWidget*>(QStringLiteral("ListaTipos"));
                                return lista && lista->isVisible();
                              }}});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMemoria, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev

// The theme's colours, control by control: what the start-up leaves in the
// dark theme is what the dark theme gives when it is applied again after
// the light one (two clicks on "ID:"), and the light theme is the same
// each time it is reached; every role of every colour group of every
// control's palette, whether it fills its background, and its style sheet.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;

// One line per control, named by its path of classes and names from the
// window; sorted, since a raised control moves in its parent's children.
std::vector<std::string> ColoresDelArbol(const QWidget& ventana) {
  std::vector<std::string> v;
  for (const QWidget* w : ventana.findChildren<QWidget*>()) {
    QString linea;
    for (const QWidget* p = w; p && p != &ventana; p = p->parentWidget())
      linea.prepend(u'/' + QString::fromLatin1(p->metaObject()->className()) + u':' + p->objectName());
    linea += w->autoFillBackground() ? QStringLiteral(" fills ") : QStringLiteral(" clear ");
    linea += w->styleSheet();
    const QPalette& paleta = w->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (int rol = 0; rol < QPalette::NColorRoles; ++rol)
        linea += u' ' + paleta.color(g, static_cast<QPalette::ColorRole>(rol)).name(QColor::HexArgb);
    v.push_back(linea.toStdString());
  }
  std::sort(v.begin(), v.end());
  return v;
}

void ComparaArboles(const std::vector<std::string>& antes, const std::vector<std::string>& ahora,
                    const char* caso) {
  ASSERT_EQ(ahora.size(), antes.size()) << caso;
  for (size_t k = 0; k < ahora.size(); ++k) EXPECT_EQ(ahora[k], antes[k]) << caso;
}

TEST(ColoresTema, CadaControlTomaLosColoresDeSuTemaPorCualquierCamino) {
  InstalacionPrueba inst;
  ArranqueEjercicio<prueba::EjercicioPrueba> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  QWidget* id = f.control(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  ASSERT_TRUE(f.temaOscuro());
  const auto oscuro = ColoresDelArbol(f);
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_FALSE(f.temaOscuro());
  const auto claro = ColoresDelArbol(f);
  EXPECT_NE(claro, oscuro);
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  ComparaArboles(oscuro, ColoresDelArbol(f), "dark again");
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  ComparaArboles(claro, ColoresDelArbol(f), "light again");
}

}  // namespace
}  // namespace zev

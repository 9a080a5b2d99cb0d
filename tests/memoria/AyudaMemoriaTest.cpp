// The visual memory exercise's installed help: its four slides paged
// through by the toolbar's help button, the function-key page after them,
// and the next click closes the help.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"

#include "EtiquetaClic.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;

TEST(AyudaMemoria, PasaSusCuatroDiapositivasYLaDeTeclas) {
  InstalacionPrueba inst;
  ASSERT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_Memoria"), 4, QStringLiteral(".jpg")), QStringList());
  Arranque arranque(inst);
  FormMemoria& form = *arranque.form;
  ASSERT_TRUE(form.arrancado());
  EXPECT_TRUE(arranque.errores.isEmpty()) << arranque.errores.join(u'|').toStdString();
  ASSERT_EQ(form.numeroDiapositivas(), 4);
  AyudaEjercicio* a = form.ayuda();
  EtiquetaClic* boton = form.barra()->BotonDe(Boton::Ayuda);
  for (int j = 0; j < 5; ++j) {
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_TRUE(a->mostrada()) << j;
    EXPECT_TRUE(a->Pagina(j)->isVisible()) << j;
  }
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_FALSE(a->mostrada());
}

}  // namespace
}  // namespace zev

// The measurement-type switch and the curve button of the acuity program,
// clicked with the mouse after a measurement taken on the chart.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "FormAVPPrueba.h"

#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "PanelCurvaAV.h"

#include "Azar.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

class CurvaFormAVP : public prueba::FormAVPPrueba {
 protected:
  void SetUp() override { ArrancaForm(11); }
  void ClicPotencia() {
    auto* lbl = form().findChild<EtiquetaClic*>(QStringLiteral("LblPotencia"));
    ASSERT_NE(lbl, nullptr);
    QTest::mouseClick(lbl, Qt::LeftButton, {}, QPoint(1, 1));
  }
  // One O.D. acuity in the power series, read on the chart.
  void MideOD() {
    form().CmdInicio_Click();
    ASSERT_TRUE(form().cartaActiva());
    ASSERT_EQ(form().tipoSerie(), av::TipoSerie::Potencia);
    QTest::keyClick(form().Entra(), Qt::Key_Down);
    const av::FilaDibujada fila = form().dibujo().filas[1];
    // The pointer comes from elsewhere, so the move reaches the chart.
    QTest::mouseMove(form().Campo(), QPoint(1, 1));
    QTest::mouseMove(form().Campo(), {APixeles((fila.izquierda + fila.derecha) / 2), APixeles(fila.yMarca - 60)});
    QTest::keyClick(form().Entra(), '3');
    ASSERT_EQ(form().medidas().series[1].filas.size(), 1u);
  }
};

TEST_F(CurvaFormAVP, ElTipoDeMedidaConmutaSerieTextoYBotonDeCurva) {
  ASSERT_EQ(form().tipoSerie(), av::TipoSerie::Potencia);
  const QString textoPotencia = form().textos().Idioma(112);
  auto* lbl = form().findChild<EtiquetaClic*>(QStringLiteral("LblPotencia"));
  EXPECT_EQ(lbl->text(), textoPotencia);
  // No power row measured yet: the curve button stays off.
  EXPECT_FALSE(form().CmdCurva()->isEnabled());
  ClicPotencia();
  EXPECT_EQ(form().tipoSerie(), av::TipoSerie::Contraste);
  EXPECT_EQ(lbl->text(), form().textos().Idioma(113));
  ClicPotencia();
  EXPECT_EQ(form().tipoSerie(), av::TipoSerie::Potencia);
  EXPECT_EQ(lbl->text(), textoPotencia);
  EXPECT_FALSE(form().CmdCurva()->isEnabled());
}

TEST_F(CurvaFormAVP, ConMedidasDePotenciaElBotonRecorreLasVistas) {
  MideOD();
  form().MuestraTipoMedida();
  ASSERT_TRUE(form().CmdCurva()->isEnabled());
  const auto* panel = form().PanelCurva();
  // Only O.D. measured: the one-eye view shows it in box 1, the A.O. view
  // has nothing, the combined view shows box 1, then the boxes go.
  const struct {
    av::VistaCurva vista;
    bool caja1;
  } pasos[] = {{av::VistaCurva::UnOjo, true},
               {av::VistaCurva::AmbosOjos, false},
               {av::VistaCurva::Todos, true},
               {av::VistaCurva::Oculta, false}};
  for (const auto& p : pasos) {
    QTest::mouseClick(form().CmdCurva(), Qt::LeftButton);
    EXPECT_EQ(panel->vista(), p.vista);
    EXPECT_EQ(panel->Curva(1)->isVisible(), p.caja1) << static_cast<int>(p.vista);
    EXPECT_FALSE(panel->Curva(0)->isVisible());
  }
  // The contrast series turns the button off even with a curve measured.
  ClicPotencia();
  EXPECT_FALSE(form().CmdCurva()->isEnabled());
}

}  // namespace
}  // namespace zev

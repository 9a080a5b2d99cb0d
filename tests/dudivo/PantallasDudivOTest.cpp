// The peripheral tachistoscope's settings screen on every screen size, and
// its layout numbers on two of them.

#include "FormZedU.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"
#include "EstadosDestello.h"
#include "TemaPrueba.h"

#include "BotonVista.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelCamposZedU.h"
#include "PanelConmutadores.h"
#include "ResumenDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>

#include <cmath>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasDudivO : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// Also a run's screens: the instruction screen, the answer boxes after the
// flash and the verdict on an answer.
TEST_P(PantallasDudivO, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormZedU>(
      GetParam(), {}, prueba::EstadosDestello<FormZedU>([](FormZedU& f) -> QWidget* { return f.TP(0); }));
}

// Where the colour panel under the options panel would reach into the
// search's column (1024 x 768), it and the position sets stand side by
// side 480 under the data panel; while the data panel's slider shows they
// stand aside under the options panel, clear of the slider, and go back as
// it is put away. Other screens keep them under the options panel.
TEST_P(PantallasDudivO, ColorYCamposDejanSitioALaBuscaYAlDeslizador) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormZedU> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormZedU& f = *a.form;
  QWidget* color = f.modosColor()->FrmColor();
  const RectTw datos = GeometriaTw(f.FrmDatos());
  const RectTw opciones = GeometriaTw(f.panelOpciones()->CTipo());
  const RectTw busca = GeometriaTw(f.FrmBusca());
  const double columnaBusca = ATwips(f.width()) - 120 - busca.ancho - 120;
  const RectTw bajoOpciones{opciones.izquierda, opciones.Abajo() + 480, GeometriaTw(color).ancho,
                            GeometriaTw(color).alto};
  const bool bajoDatos = bajoOpciones.Derecha() > columnaBusca;
  EXPECT_EQ(bajoDatos, p.ancho == 1024 && p.alto == 768);
  const auto compruebaCampos = [&] {
    const RectTw c = GeometriaTw(color);
    const RectTw campos = GeometriaTw(f.FrmCampos());
    const bool alLado = std::abs(campos.izquierda - (c.Derecha() + 480)) <= 15 && std::abs(campos.arriba - c.arriba) <= 15;
    const bool debajo = std::abs(campos.izquierda - c.izquierda) <= 15 && std::abs(campos.arriba - (c.Abajo() + 480)) <= 15;
    EXPECT_TRUE(alLado || debajo);
  };
  const auto esperaEn = [&](double izquierda, double arriba) {
    const RectTw c = GeometriaTw(color);
    EXPECT_NEAR(c.izquierda, izquierda, 15);
    EXPECT_NEAR(c.arriba, arriba, 15);
    compruebaCampos();
  };
  if (!bajoDatos) {
    // Under the options panel, at a gap that grows with a screen larger
    // than the design's.
    EXPECT_NEAR(GeometriaTw(color).izquierda, opciones.izquierda, 15);
    EXPECT_GE(GeometriaTw(color).arriba, bajoOpciones.arriba - 15);
    return;
  }
  esperaEn(datos.izquierda, datos.Abajo() + 480);
  EXPECT_LE(GeometriaTw(f.FrmCampos()).Derecha(), columnaBusca);
  f.panelDatos()->LabelD_Click(0);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.panelDatos()->LinDes()->isVisible());
  esperaEn(bajoOpciones.izquierda, bajoOpciones.arriba);
  const QRect pista = prueba::PiezaDe(f.panelDatos()->LinDes(), &f).rect;
  for (const QWidget* w : {color, static_cast<QWidget*>(f.FrmCampos())})
    EXPECT_FALSE(prueba::PiezaDe(w, &f).rect.intersects(pista)) << w->objectName().toStdString();
  f.panelDatos()->OcultaDeslizador();
  QCoreApplication::processEvents();
  esperaEn(datos.izquierda, datos.Abajo() + 480);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasDudivO, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// From 2560 x 1440 up the settings panels, the font chooser and the palette
// each pressed open, and the results view stand where 1920 x 1080 puts
// them in fractions of the screen, at their design size.
TEST(PantallasGrandesDudivO, LosPanelesGuardanLaProporcion) {
  using prueba::PanelProporcion;
  const auto ajustes = [](FormZedU& f) {
    return std::vector<PanelProporcion>{{QStringLiteral("FrmDatos"), f.FrmDatos()},
                                        {QStringLiteral("CTipo"), f.panelOpciones()->CTipo()},
                                        {QStringLiteral("FrmColor"), f.modosColor()->FrmColor()},
                                        {QStringLiteral("FrmCampos"), f.FrmCampos()}};
  };
  {
    SCOPED_TRACE("settings");
    prueba::CompruebaProporcionGrande<FormZedU>(ajustes);
  }
  {
    SCOPED_TRACE("font chooser");
    prueba::CompruebaProporcionGrande<FormZedU>([](FormZedU& f) {
      QWidget* tipo = f.panelOpciones()->CTipo();
      QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(tipo->width() - 5, tipo->height() * 3 / 8));
      // The chooser, wider than the options panel it is centred under,
      // opens over the data panel's right edge as designed.
      return std::vector<PanelProporcion>{{QStringLiteral("CTipo"), tipo},
                                          {QStringLiteral("FrmLetra"), f.findChild<QWidget*>(QStringLiteral("FrmLetra"))}};
    });
  }
  {
    SCOPED_TRACE("palette");
    prueba::CompruebaProporcionGrande<FormZedU>([&](FormZedU& f) {
      QTest::mousePress(f.modosColor()->FrmColor(), Qt::LeftButton, {}, QPoint(APixeles(100), APixeles(1.5 * 615)));
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.push_back({QStringLiteral("FrmNormal"), f.panelColores()->FrmNormal()});
      return paneles;
    });
  }
  {
    SCOPED_TRACE("results view");
    prueba::CompruebaProporcionGrande<FormZedU>([](FormZedU& f) {
      QTest::mouseClick(f.Previsualiza(), Qt::LeftButton);
      return std::vector<PanelProporcion>{{QStringLiteral("SDatos"), f.SDatos()},
                                          {QStringLiteral("FrmResultados"), f.FrmResultadosZ()},
                                          {QStringLiteral("Grafico"), f.Grafico()}};
    });
  }
}

// The layout of the settings screen at two screen sizes, in twips: header
// h, cell P, button B, inset g, toolbar top T; the ten cells centred as a
// whole, left to right return, preview, erase, save, read, print,
// preferences, binaural, help, start; the view button 480 in from the
// right edge; the data panel two cells in at D = 3.2 h, its rows 615 high;
// the option column half a cell in from D down, a cell a toggle.
TEST(DisposicionZedU, MedidasDeLaPantalla) {
  const struct {
    int pantalla;
    double W, H, P, B, g, T, D, inicio, vistaX, vistaY;
  } casos[] = {
      {0, 15360, 11520, 1037, 830, 103, 829, 2211.2, 11828, 13843, 852},
      {3, 28800, 16200, 1458, 1166, 146, 1166, 3110.4, 20232, 26862, 1232},
  };
  for (const auto& c : casos) {
    const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[c.pantalla];
    SCOPED_TRACE(p.nombre);
    prueba::InstalacionPrueba inst;
    prueba::EscribeComunesPantalla(inst, p);
    prueba::ArranqueEjercicio<FormZedU> a(inst, true, prueba::Pantalla(p));
    ASSERT_TRUE(a.form->arrancado());
    FormZedU& f = *a.form;
    ASSERT_DOUBLE_EQ(ATwips(f.width()), c.W);
    ASSERT_DOUBLE_EQ(ATwips(f.height()), c.H);
    const auto esperaEn = [](const QWidget* w, double izquierda, double arriba, double lado) {
      const RectTw r = GeometriaTw(w);
      EXPECT_NEAR(r.izquierda, izquierda, 1e-9) << w->objectName().toStdString();
      EXPECT_NEAR(r.arriba, arriba, 1e-9) << w->objectName().toStdString();
      EXPECT_NEAR(r.ancho, lado, 1e-9) << w->objectName().toStdString();
    };
    const std::vector<Boton> fila = {Boton::Vuelve, Boton::Ajustes, Boton::Borra,    Boton::Graba, Boton::Lee,
                                     Boton::Imprime, Boton::Prefe,  Boton::Binaural, Boton::Ayuda, Boton::Inicio};
    for (int k = 0; k < 10; ++k) {
      const double x = c.inicio - (9 - k) * c.P;
      esperaEn(f.barra()->Celda(fila[k]), x, c.T, c.P);
      esperaEn(f.barra()->BotonDe(fila[k]), x + c.g, c.T + c.g, c.B);
    }
    EXPECT_NEAR((c.inicio - 9 * c.P + c.inicio + c.P) / 2, c.W / 2, 0.5);
    EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible());
    esperaEn(f.Previsualiza(), c.vistaX + c.g, c.vistaY + c.g, c.B);
    const RectTw datos = GeometriaTw(f.FrmDatos());
    EXPECT_NEAR(datos.izquierda, 2 * c.P, 1e-9);
    EXPECT_NEAR(datos.arriba, c.D, 1e-9);
    PanelConmutadores* t = f.conmutadores();
    const std::vector<QLabel*> columna = {t->Celda(Conmutador::Pausa),   t->Celda(Conmutador::Sonido),
                                          t->Celda(Conmutador::Capital), t->Celda(Conmutador::Negrita),
                                          t->CeldaOpcion(0),             t->CeldaOpcion(1),
                                          t->CeldaOpcion(2)};
    for (int k = 0; k < 7; ++k) esperaEn(columna[k], std::floor(c.P / 2), c.D + k * c.P, c.P);
    // The results row wider than the room left of the search: from 120.
    if (c.pantalla == 0) {
      QTest::mouseClick(f.Previsualiza(), Qt::LeftButton);
      EXPECT_NEAR(GeometriaTw(f.SDatos()).izquierda, 120, 1e-9);
    }
  }
}

// On 1920 x 1080 the data panel two cells in at D, 9.05 rows high and as
// wide as its widest caption gives it (K rows of captions, a divider, two
// rows for the fields); the options panel 480 to its right, the colour
// panel 480 under that and the palettes 240 under the colour panel. A
// longer caption widens the panel by whole rows and moves the panels right
// of it along; a theme change keeps the width.
TEST(DisposicionZedU, ElPanelDeDatosTomaElAnchoDeSusCaptions) {
  constexpr double R = 615;
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[3];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormZedU> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormZedU& f = *a.form;
  PanelDatos* datos = f.panelDatos();
  const auto compruebaPaneles = [&](double K) {
    const RectTw r = GeometriaTw(f.FrmDatos());
    EXPECT_EQ(r.izquierda, 2 * 1458);
    EXPECT_NEAR(r.arriba, 3110.4, 1e-9);
    EXPECT_EQ(r.ancho, (K + 2) * R);
    EXPECT_NEAR(r.alto, 9.05 * R, 15);
    EXPECT_EQ(GeometriaTw(datos->LinDat1()).izquierda, K * R);
    for (int k = 0; k < 8; ++k) {
      const RectTw campo = GeometriaTw(datos->Dato(k));
      EXPECT_NEAR(campo.izquierda + campo.ancho / 2, (K + 1) * R, 15) << k;
    }
    const RectTw opciones = GeometriaTw(f.panelOpciones()->CTipo());
    EXPECT_EQ(opciones.izquierda, r.Derecha() + 480);
    EXPECT_NEAR(opciones.arriba, r.arriba, 1e-9);
    EXPECT_EQ(opciones.ancho, 6975);
    const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
    EXPECT_EQ(color.izquierda, opciones.izquierda);
    EXPECT_NEAR(color.arriba, opciones.Abajo() + 480, 15);
    for (QWidget* paleta : {f.panelColores()->FrmNormal(), f.panelColores()->FrmSyntonic()}) {
      const RectTw lugar = GeometriaTw(paleta);
      EXPECT_NEAR(lugar.izquierda, color.izquierda, 15) << paleta->objectName().toStdString();
      EXPECT_NEAR(lugar.arriba, color.Abajo() + 240, 15) << paleta->objectName().toStdString();
    }
  };
  double widest = 0;
  for (int k = 0; k < 8; ++k) widest = std::max(widest, ATwips(QFontMetrics(datos->LabelD(k)->font()).horizontalAdvance(datos->LabelD(k)->text())));
  const double K = std::floor(GeometriaTw(f.FrmDatos()).ancho / R) - 2;
  // The captions, drawn at 16 points, end left of the divider.
  EXPECT_LT(widest, K * R);
  {
    SCOPED_TRACE("installed captions");
    compruebaPaneles(K);
  }
  datos->FijaCaption(2, datos->LabelD(2)->text() + QStringLiteral(" y un poco más"));
  f.LblID_Click();
  EXPECT_FALSE(f.temaOscuro());
  const double K2 = std::floor(GeometriaTw(f.FrmDatos()).ancho / R) - 2;
  EXPECT_GT(K2, K);
  SCOPED_TRACE("a longer caption");
  compruebaPaneles(K2);
}

// The toggle column the exercise lays out again after a change of theme
// stays under the open help page, as the shell's toolbar does.
TEST(PantallasDudivO, LaAyudaAbiertaQuedaEncimaTrasCambiarElTema) {
  prueba::InstalacionPrueba inst;
  ASSERT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_ZedU"), 1).isEmpty());
  prueba::ArranqueEjercicio<FormZedU> a(inst, true);
  ASSERT_TRUE(a.form->arrancado());
  prueba::CompruebaTemaConAyudaAbierta(*a.form, QStringLiteral("Ayuda0"));
}

// The position sets' caption "Campos" is drawn in the theme's font, as the
// colour panel's title beside it, in both themes.
TEST(PantallasDudivO, CamposEnLaLetraDelTema) {
  prueba::InstalacionPrueba inst;
  prueba::ArranqueEjercicio<FormZedU> a(inst, true);
  ASSERT_TRUE(a.form->arrancado());
  FormZedU& f = *a.form;
  const auto* titulo = f.modosColor()->FrmColor()->findChild<QLabel*>(QStringLiteral("LblColor"));
  ASSERT_NE(titulo, nullptr);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const QFont campos = f.FrmCampos()->LblCampos()->font();
    EXPECT_EQ(campos.family(), titulo->font().family());
    EXPECT_EQ(campos.bold(), titulo->font().bold());
    EXPECT_DOUBLE_EQ(campos.pointSizeF(), titulo->font().pointSizeF());
    f.LblID_Click();
  }
}

}  // namespace
}  // namespace zev

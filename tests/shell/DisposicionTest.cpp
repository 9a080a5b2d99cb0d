// The layout numbers of the window and the data panel with its slider.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"
#include "PanelDatos.h"
#include "SelectorLetra.h"

#include "EscalaDeslizador.h"
#include "MedidasTema.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

TEST(MedidasTema, PantallaDe1080Pixeles) {
  const MedidasTema m = CalculaMedidasTema(16200);
  EXPECT_EQ(m.Y, 972);
  EXPECT_EQ(m.Z, 1458);
  EXPECT_EQ(m.B, 1166);
  EXPECT_EQ(m.b, 907);
  EXPECT_EQ(m.T, 1166);
  EXPECT_EQ(m.m, 146);
}

TEST(MedidasTema, LaBarraSeCentraSinHuecos) {
  const std::vector<int> izquierdas = IzquierdasBarra(28800, 1458, 11);
  ASSERT_EQ(izquierdas.size(), 11u);
  EXPECT_EQ(izquierdas.front(), (28800 + 11 * 1458) / 2 - 1458);
  for (size_t k = 1; k < izquierdas.size(); ++k) EXPECT_EQ(izquierdas[k - 1] - izquierdas[k], 1458);
  EXPECT_EQ(izquierdas.back() + (izquierdas.front() + 1458), 28800);
}

// The marking exercise's panels (data at 3 b and 3.2 Y, colour 3050 high,
// periphery 3255 x 3015, results 4575 x 3375): on 1920 x 1080 the design's
// row; on 1024 x 768, where the results panel would end past the edge, it
// stands under the colour panel and the periphery panel beside that.
TEST(MedidasTema, LosPanelesDeAjustesCabenEnLaPantalla) {
  const RectTw propio{0, 0, 3255, 3015};
  const RectTw resultados{0, 0, 4575, 3375};
  const PanelesAjustes ancha = ColocaPanelesAjustes(28800, {2721, 3110, 6320, 5435}, 3050, propio, resultados, true);
  EXPECT_EQ(ancha.color.izquierda, 9161);
  EXPECT_EQ(ancha.propio.izquierda, 9161);
  EXPECT_EQ(ancha.propio.arriba, 3110 + 3050 + 120);
  EXPECT_EQ(ancha.resultados.izquierda, 9161 + 3330 + 120);
  EXPECT_EQ(ancha.resultados.arriba, 3110);

  const PanelesAjustes estrecha = ColocaPanelesAjustes(15360, {1935, 2212, 6320, 5435}, 3050, propio, resultados, true);
  EXPECT_EQ(estrecha.resultados.izquierda, estrecha.color.izquierda);
  EXPECT_EQ(estrecha.resultados.arriba, 2212 + 3050 + 120);
  EXPECT_EQ(estrecha.propio.izquierda, estrecha.color.Derecha() + 120);
  EXPECT_EQ(estrecha.propio.arriba, 2212);
  for (const RectTw& r : {estrecha.color, estrecha.propio, estrecha.resultados}) {
    EXPECT_LE(r.Derecha(), 15360 - 120);
    EXPECT_LE(r.Abajo(), 11520 - 120);
  }

  // With the search panel opening at the right edge, the results under the
  // colour panel would reach into its column: they go under the data panel,
  // where there is room, and stay under the colour panel where there is not.
  const RectTw datos{1935, 2212, 6320, 5435};
  const PanelesAjustes conBusca =
      ColocaPanelesAjustes(15360, datos, 3050, propio, resultados, true, 3330, 11520, 3255);
  EXPECT_EQ(conBusca.resultados.izquierda, datos.izquierda);
  EXPECT_EQ(conBusca.resultados.arriba, datos.Abajo() + 120);
  // While the data panel's slider shows, the results stand aside in their
  // place under the colour panel, clear of the slider's band.
  ASSERT_TRUE(conBusca.resultadosConDeslizador);
  EXPECT_EQ(conBusca.resultadosConDeslizador->izquierda, conBusca.color.izquierda);
  EXPECT_GE(conBusca.resultadosConDeslizador->izquierda, datos.Derecha() + 120);
  EXPECT_EQ(conBusca.propio.izquierda, estrecha.propio.izquierda);
  EXPECT_LE(conBusca.propio.Derecha(), 15360 - 120);
  const PanelesAjustes bajo = ColocaPanelesAjustes(15360, datos, 3050, propio, resultados, true, 3330, 9000, 3255);
  EXPECT_EQ(bajo.resultados.izquierda, bajo.color.izquierda);
  const PanelesAjustes sinTocar = ColocaPanelesAjustes(28800, {2721, 3110, 6320, 5435}, 3050, propio, resultados,
                                                       true, 3330, 16200, 3255);
  EXPECT_EQ(sinTocar.resultados.izquierda, ancha.resultados.izquierda);
  EXPECT_EQ(sinTocar.resultados.arriba, ancha.resultados.arriba);
  EXPECT_FALSE(sinTocar.resultadosConDeslizador);
  EXPECT_FALSE(bajo.resultadosConDeslizador);

  // Without an own panel and without room under the data panel (the
  // counting exercise at 1024 x 768): the results panel takes the colour
  // panel's place and the colour panel stands under it, so the search's
  // column is free under the results panel; where the colour panel would
  // then pass the bottom, both stay as they were.
  const RectTw datosCuenta{2070, 2205, 6300, 5520};
  const RectTw resultadosCuenta{0, 0, 4560, 3960};
  const PanelesAjustes cuenta =
      ColocaPanelesAjustes(15360, datosCuenta, 3030, {}, resultadosCuenta, true, 3315, 11520, 3255);
  EXPECT_EQ(cuenta.resultados.izquierda, datosCuenta.Derecha() + 120);
  EXPECT_EQ(cuenta.resultados.arriba, datosCuenta.arriba);
  EXPECT_EQ(cuenta.color.izquierda, cuenta.resultados.izquierda);
  EXPECT_EQ(cuenta.color.arriba, cuenta.resultados.Abajo() + 120);
  EXPECT_LE(cuenta.color.Derecha(), 15360 - 120 - 3255 - 120);
  const PanelesAjustes cuentaBaja =
      ColocaPanelesAjustes(15360, datosCuenta, 3030, {}, resultadosCuenta, true, 3315, 9000, 3255);
  EXPECT_EQ(cuentaBaja.color.arriba, datosCuenta.arriba);
  EXPECT_EQ(cuentaBaja.resultados.arriba, datosCuenta.arriba + 3030 + 120);
}

// On 2560 x 1440 and 3840 x 2160 the panels keep their design size and
// their edges keep the fractions of the screen they have on 1920 x 1080
// (the data panel, at 3 b and 3.2 Y, already grows with the screen).
TEST(MedidasTema, EnPantallasGrandesLosPanelesGuardanLaProporcion) {
  const RectTw propio{0, 0, 3255, 3015};
  const RectTw resultados{0, 0, 4575, 3375};
  const auto coloca = [&](double W, double H) {
    const MedidasTema m = CalculaMedidasTema(static_cast<int>(H));
    const RectTw datos{3.0 * m.b, 3.2 * m.Y, 6320, 5435};
    return ColocaPanelesAjustes(W, datos, 3050, propio, resultados, true, 3330, H, 3255);
  };
  const PanelesAjustes diseno = coloca(28800, 16200);
  for (const double escala : {4.0 / 3, 2.0}) {
    const double W = 28800 * escala, H = 16200 * escala;
    const PanelesAjustes p = coloca(W, H);
    const std::pair<RectTw, RectTw> pares[] = {
        {p.color, diseno.color}, {p.propio, diseno.propio}, {p.resultados, diseno.resultados}};
    for (const auto& [grande, base] : pares) {
      EXPECT_NEAR(grande.izquierda / W, base.izquierda / 28800, 0.002) << escala;
      EXPECT_NEAR(grande.arriba / H, base.arriba / 16200, 0.002) << escala;
      EXPECT_EQ(grande.ancho, base.ancho);
    }
  }
}

TEST(MedidasTema, UnPanelEmergenteSeQuedaEnLaPantalla) {
  struct Caso {
    RectTw panel;
    double izquierda;
    double arriba;
  };
  for (const Caso& c : {Caso{{100, 200, 3000, 2000}, 100, 200}, Caso{{14000, 200, 3000, 2000}, 12240, 200},
                        Caso{{-500, 10000, 3000, 2000}, 0, 9400}, Caso{{0, 0, 20000, 2000}, 0, 0}}) {
    const RectTw r = DentroDePantalla(c.panel, 15360, 11520);
    EXPECT_EQ(r.izquierda, c.izquierda);
    EXPECT_EQ(r.arriba, c.arriba);
    EXPECT_EQ(r.ancho, c.panel.ancho);
  }
}

// A results view's chart keeps its place where it stands on the screen
// and the search leaves it free or can move below it; on a screen too small
// for both it stands under the search in the search's column, as large as
// the room there allows; with too little room it is only kept on the screen.
TEST(MedidasTema, ElGraficoDeLaVistaDejaSitioALaBusca) {
  struct Caso {
    const char* nombre;
    RectTw grafico;
    RectTw busca;
    double W, H;
    RectTw esperado;
  };
  const RectTw busca1024{15360 - 3255 - 120, 2235, 3255, 5535};
  const Caso casos[] = {
      {"left of the search", {16080, 3110, 5175, 5175}, {28800 - 3375, 1360, 3255, 5535}, 28800, 16200, {16080, 3110, 5175, 5175}},
      {"search moves below it", {12030, 2950, 5175, 5175}, {19200 - 3375, 1600, 3255, 5535}, 19200, 15360, {12030, 2950, 5175, 5175}},
      {"past the right edge", {12030, 2205, 5175, 5175}, busca1024, 15360, 11520, {15240 - 3255, 7890, 3255, 3255}},
      {"under the search, no room below it", {9780, 2205, 4200, 4200}, busca1024, 15360, 11520, {15240 - 3255, 7890, 3255, 3255}},
      {"room under the search too low", {12030, 2205, 5175, 5175}, {busca1024.izquierda, 4500, 3255, 5535}, 15360, 11520,
       {15240 - 5175, 2205, 5175, 5175}},
  };
  for (const Caso& c : casos) {
    const RectTw r = ColocaGraficoVista(c.grafico, c.busca, c.W, c.H);
    EXPECT_EQ(r.izquierda, c.esperado.izquierda) << c.nombre;
    EXPECT_EQ(r.arriba, c.esperado.arriba) << c.nombre;
    EXPECT_EQ(r.ancho, c.esperado.ancho) << c.nombre;
    EXPECT_EQ(r.alto, c.esperado.alto) << c.nombre;
  }
}

// K = widest \ row + 3; the panel K + 2 rows wide, the divider at K rows,
// the fields centred on K + 1 rows. A caption one twip short of a whole row
// stays in the rows below it.
TEST(MedidasTema, ElPanelDeDatosTomaElAnchoDeSuCaptionMasAncho) {
  struct Caso {
    double captionTw;
    int K;
    double ancho, divisor, centro;
  };
  for (const Caso& c : {Caso{3800, 9, 6765, 5535, 6150}, Caso{0, 3, 3075, 1845, 2460}, Caso{614, 3, 3075, 1845, 2460},
                        Caso{615, 4, 3690, 2460, 3075}, Caso{4920, 11, 7995, 6765, 7380}, Caso{-30, 3, 3075, 1845, 2460}}) {
    SCOPED_TRACE(c.captionTw);
    const AnchoPorCaptions a = CalculaAnchoPorCaptions(c.captionTw, 615);
    EXPECT_EQ(a.K, c.K);
    EXPECT_EQ(a.ancho, c.ancho);
    EXPECT_EQ(a.divisor, c.divisor);
    EXPECT_EQ(a.centroCampos, c.centro);
  }
}

TEST(Deslizador, EscalaYCentroDelMando) {
  const EscalaDeslizador e = *CalculaEscala(0, 600, 1000, 3000, 50);
  EXPECT_DOUBLE_EQ(e.escala, 5);
  // A value of 100 puts the knob's centre 500 twips from the track's left end.
  EXPECT_DOUBLE_EQ(e.IzquierdaMando(100) + 50, 1000 + 500);
  EXPECT_DOUBLE_EQ(e.ValorEn(e.IzquierdaMando(600)), 600);
}

TEST(VentanaEjercicio, LaBarraTieneOnceCeldasDeInicioAVuelta) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  std::vector<double> izquierdas;
  for (Boton b : {Boton::Inicio, Boton::Ayuda, Boton::Binaural, Boton::Prefe, Boton::Imprime, Boton::Progreso,
                  Boton::Lee, Boton::Graba, Boton::Borra, Boton::Ajustes, Boton::Vuelve}) {
    EtiquetaClic* boton = a.form->BotonBarra(b);
    ASSERT_TRUE(boton->isVisible());
    izquierdas.push_back(GeometriaTw(boton).izquierda);
  }
  EXPECT_FALSE(a.form->BotonBarra(Boton::Excel)->isVisible());
  for (size_t k = 1; k < izquierdas.size(); ++k) EXPECT_NEAR(izquierdas[k - 1] - izquierdas[k], m.Z, 1);
  const double derecha = izquierdas.front() - m.m + m.Z;
  const double izquierda = izquierdas.back() - m.m;
  EXPECT_NEAR(izquierda + derecha, AnchoPantallaTwips(), 2);
}

TEST(VentanaEjercicio, UnTipMuestraSoloElDeSuBoton) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->Boton_MouseMove(Boton::Graba);
  a.form->Boton_MouseMove(Boton::Lee);
  EXPECT_FALSE(a.form->TexCmd(3)->isVisible());
  EXPECT_TRUE(a.form->TexCmd(4)->isVisible());
  EXPECT_EQ(a.form->TexCmd(4)->text(), QStringLiteral(" Lee resultados "));
}

TEST(VentanaEjercicio, UnConmutadorVuelveASuTipTrasDosClics) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  const QString antes = a.form->TexCmd(13)->text();
  EXPECT_EQ(antes, QStringLiteral(" Sonido "));
  QTest::mouseClick(a.form->control(QStringLiteral("CmdSonido")), Qt::LeftButton);
  EXPECT_EQ(a.form->TexCmd(13)->text(), QStringLiteral(" Sin sonido "));
  QTest::mouseClick(a.form->control(QStringLiteral("CmdSonido")), Qt::LeftButton);
  EXPECT_EQ(a.form->TexCmd(13)->text(), antes);
}

TEST(VentanaEjercicio, ElTemaClaroYVueltaDejaLaMismaDisposicion) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  const QRect datos = a.form->FrmDatos()->geometry();
  a.form->LblID_Click();
  EXPECT_FALSE(a.form->temaOscuro());
  a.form->LblID_Click();
  EXPECT_TRUE(a.form->temaOscuro());
  EXPECT_EQ(a.form->FrmDatos()->geometry(), datos);
}

class PanelDatosForm : public ::testing::Test {
 protected:
  void SetUp() override {
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(arranque->form->arrancado());
  }
  EjercicioPrueba& form() { return *arranque->form; }
  zev::PanelDatos& panel() { return *form().panelDatos(); }
  QLineEdit* Caja(const char* nombre) { return qobject_cast<QLineEdit*>(form().control(QString::fromLatin1(nombre))); }
  void Teclea(QWidget* w, Qt::Key tecla) { QTest::keyClick(w, tecla); }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(PanelDatosForm, LosBotonesDePasoSeQuedanEnLosLimites) {
  panel().Dato_Click(0);
  form().FijaTextoDato(0, QStringLiteral("5"));
  panel().DatMenos_Click();
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("0"));
  form().FijaTextoDato(0, QStringLiteral("595"));
  panel().DatMas_Click();
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("600"));
  panel().DatMas_Click();
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("600"));
}

TEST_F(PanelDatosForm, UnMinimoQueNoQuedaBajoElMaximoSeRechaza) {
  panel().Dato_Click(2);
  panel().LblMin_Click();
  QLineEdit* minimo = Caja("MinValor");
  minimo->setText(QStringLiteral("100"));
  Teclea(minimo, Qt::Key_Return);
  EXPECT_EQ(panel().limites(2).minimo, 1.0f);
  EXPECT_EQ(minimo->text(), QStringLiteral("1"));
  minimo->setText(QStringLiteral("5"));
  Teclea(minimo, Qt::Key_Return);
  EXPECT_EQ(panel().limites(2).minimo, 5.0f);
  panel().LblMax_Click();
  QLineEdit* maximo = Caja("MaxValor");
  maximo->setText(QStringLiteral("4"));
  Teclea(maximo, Qt::Key_Return);
  EXPECT_EQ(panel().limites(2).maximo, 100.0f);
  maximo->setText(QStringLiteral("5"));
  panel().MaxValor_LostFocus();
  EXPECT_EQ(panel().limites(2).maximo, 100.0f);
  maximo->setText(QStringLiteral("80"));
  panel().MaxValor_LostFocus();
  EXPECT_EQ(panel().limites(2).maximo, 80.0f);
}

TEST_F(PanelDatosForm, UnCampoVaciadoYDejadoTomaSuMinimo) {
  QLineEdit* dato = Caja("Dato2");
  dato->setFocus();
  Teclea(dato, Qt::Key_Escape);
  EXPECT_TRUE(dato->text().isEmpty());
  panel().Dato_LostFocus(2);
  EXPECT_EQ(dato->text(), QStringLiteral("1"));
  dato->setText(QStringLiteral("500"));
  Teclea(dato, Qt::Key_Return);
  EXPECT_EQ(dato->text(), QStringLiteral("100"));
}

TEST_F(PanelDatosForm, LasBandasDelPanelEligenFila) {
  const double alto = GeometriaTw(form().FrmDatos()).alto;
  const auto pulsaBanda = [&](int banda) { panel().FrmDatos_MouseDown(alto * (banda + 0.5) / 9); };
  pulsaBanda(4);
  EXPECT_EQ(panel().elegido(), 3);
  EXPECT_TRUE(form().control(QStringLiteral("Deslizador"))->isVisible());
  const int orden = form().ordenAlfabeto();
  pulsaBanda(7);
  EXPECT_EQ(form().ordenAlfabeto(), 1 - orden);
  pulsaBanda(8);
  EXPECT_TRUE(form().control(QStringLiteral("FrmLetra"))->isVisible());
  pulsaBanda(0);
  EXPECT_FALSE(form().control(QStringLiteral("Deslizador"))->isVisible());
}

TEST_F(PanelDatosForm, CancelarElSelectorDevuelveLaLetraDeAntes) {
  const int antes = form().indiceLetra();
  panel().TipoLetra_MouseDown();
  for (int k : {1, 4, 9}) form().LetraLoca_Click(k);
  EXPECT_EQ(form().indiceLetra(), 9);
  form().CmdCancelL_Click();
  EXPECT_EQ(form().indiceLetra(), antes);
  EXPECT_FALSE(form().control(QStringLiteral("FrmLetra"))->isVisible());
}

// An exercise that can turn its preview off, counting its redraws, with
// OK in the font chooser turning the preview on or not.
template <bool kOkEnciende>
class EjercicioVista final : public FormEjercicio {
 public:
  explicit EjercicioVista(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {
    if (kOkEnciende) connect(selectorLetra(), &SelectorLetra::CmdOKL_Click, this, [this] { m_vistaPrevia = true; });
  }
  void ApagaVista() { m_vistaPrevia = false; }
  int dibujos = 0;

 private:
  static DescripcionEjercicio Descripcion() {
    return prueba::DescripcionPrueba();
  }
  void DibujaMuestra() override {
    if (!cargando()) ++dibujos;
  }
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

// OK in the font chooser, pressed while the preview is off; then the
// slider is dragged: it redraws the preview only where OK turned it on.
template <typename Form>
int DibujosAlDeslizarTrasOK() {
  InstalacionPrueba inst;
  ArranqueEjercicio<Form> a(inst);
  EXPECT_TRUE(a.form->arrancado());
  Form& f = *a.form;
  f.ApagaVista();
  f.panelDatos()->TipoLetra_MouseDown();
  auto* ok = f.template findChild<QWidget*>(QStringLiteral("CmdOKL"));
  EXPECT_TRUE(ok && ok->isVisible());
  if (!ok) return -1;
  QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
  EXPECT_FALSE(f.control(QStringLiteral("FrmLetra"))->isVisible());
  f.panelDatos()->Dato_Click(1);
  const int antes = f.dibujos;
  f.panelDatos()->Deslizador_MouseDown(0);
  f.panelDatos()->Deslizador_MouseMove(600);
  f.panelDatos()->Deslizador_MouseUp();
  return f.dibujos - antes;
}

TEST(SelectorLetra, OKEnciendeLaVistaSoloDondeSeDice) {
  EXPECT_EQ(DibujosAlDeslizarTrasOK<EjercicioVista<false>>(), 0);
  EXPECT_GT(DibujosAlDeslizarTrasOK<EjercicioVista<true>>(), 0);
}

TEST(PanelDatosComa, UnDecimalConPuntoSeEscribeConComa) {
  const SignosDecimales antes = SignosActuales();
  FijaSignos({u',', u'.'});
  {
    InstalacionPrueba inst;
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    a.form->FijaTextoDato(2, QStringLiteral("2.5"));
    a.form->panelDatos()->LimitaDato(2);
    EXPECT_EQ(a.form->TextoDato(2), QStringLiteral("2,5"));
  }
  FijaSignos(antes);
}

}  // namespace
}  // namespace zev

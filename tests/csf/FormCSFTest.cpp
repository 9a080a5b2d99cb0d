// The contrast test's window driven headless: the start-up from the menu
// with a patient, the session preset, the patch following the data
// fields, the calibration panel, the preferences saved and read back.

#include "FormCSF.h"

#include "FormCSFPrueba.h"
#include "TemaPrueba.h"

#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPulsable.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::FormCSFPrueba;
using prueba::InstalacionPrueba;

int Gris(const QImage& img, int x, int y) { return qRed(img.pixel(x, y)); }

// Upward crossings of the background along the centre row: the period of
// the grating on show, in pixels.
double PeriodoCentral(const QImage& img, int fondo) {
  const int y = img.height() / 2;
  std::vector<double> subidas;
  for (int x = img.width() * 15 / 100; x < img.width() * 85 / 100; ++x) {
    const int a = Gris(img, x, y), b = Gris(img, x + 1, y);
    if (a < fondo && b >= fondo) subidas.push_back(x + double(fondo - a) / (b - a));
  }
  if (subidas.size() < 2) return 0;
  return (subidas.back() - subidas.front()) / (subidas.size() - 1);
}

TEST_F(FormCSFPrueba, ArrancaDesdeElMenuConElPacienteYGrabaLosDefectos) {
  Arranca();
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  EXPECT_EQ(form().IDPaciente(), "P01");
  EXPECT_EQ(form().CmdPrograma()->text(), "Visión de Contraste");
  EXPECT_FALSE(form().FrmDatos()->isHidden());
  EXPECT_TRUE(form().FrmCalibra()->isHidden());
  EXPECT_EQ(form().TextoDato(0), "300");
  EXPECT_EQ(form().TextoDato(1), "6");
  EXPECT_EQ(form().TextoDato(2), "16");
  // The patch is 100 mm on a screen 40 cm wide, drawn in some orientation.
  const double mmPorPixel = 400.0 / APixeles(AnchoPantallaTwips());
  EXPECT_NEAR(form().Figura()->width(), 100 / mmPorPixel, 1.0);
  EXPECT_NE(form().vistaPrevia(), csf::Orientacion::Ninguna);
  EXPECT_EQ(form().Pixeles()->text().toInt(), form().Figura()->width());
  // The defaults are written a second after the start.
  ArranqueEjercicio<FormCSF>::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeCSF")); }, 4000);
  ASSERT_TRUE(inst.Existe(QStringLiteral("Pref/PrefeCSF")));
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeCSF")).startsWith("\"P01\"\r\n300,9,10,3,0,2\r\n100,180,30,"));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/CSF")) || inst.Existe(QStringLiteral("Resultados/CSF")));
  // Idioma 705 keeps the acuity test's text; this program shows its own.
  EXPECT_EQ(form().textos().Idioma(705), "Se ha medido");
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/Idioma0")).contains("\"Ojo a medir\""));
}

TEST_F(FormCSFPrueba, UnaSesionCreaSuPresetDesdeElDeSuLetra) {
  csf::PrefeCSF b4;
  b4.id = QStringLiteral("X");
  b4.distanciaCm = 250;
  ASSERT_TRUE(QDir().mkpath(inst.Pref(QStringLiteral("Sta"))));
  ASSERT_TRUE(csf::GrabaPrefeCSF(inst.Pref(QStringLiteral("Sta/StaCSFB4")), b4));
  ASSERT_TRUE(csf::GrabaPrefeCSF(inst.Pref(QStringLiteral("Sta/StaCSFC2")), csf::PrefeCSF{}));
  Arranca("\"B7\",#TRUE#,#FALSE#");
  ASSERT_TRUE(inst.Existe(QStringLiteral("Pref/Sta/StaCSFB7")));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaCSFB7")), inst.Lee(QStringLiteral("Pref/Sta/StaCSFB4")));
  EXPECT_EQ(form().TextoDato(0), "250");
  // Saving the preferences in a session writes the preset, not PrefeCSF.
  form().FijaTextoDato(0, QStringLiteral("420"));
  form().CmdOKPrefe_Click();
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeCSF")));
  const auto leido = csf::LeePrefeCSF(inst.Pref(QStringLiteral("Sta/StaCSFB7")));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->distanciaCm, 420);
}

// No preset of the session's letter, none of another, no PrefeCSF: the
// session starts from the defaults, which the deferred save writes to its
// preset.
TEST_F(FormCSFPrueba, UnaSesionSinFuenteEmpiezaPorLosDefectosYLosGrabaEnSuPreset) {
  Arranca("\"D3\",#TRUE#,#FALSE#");
  ASSERT_TRUE(form().enSesion());
  EXPECT_EQ(form().TextoDato(0), "300");
  ArranqueEjercicio<FormCSF>::Espera([&] { return inst.Existe(QStringLiteral("Pref/Sta/StaCSFD3")); }, 4000);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/Sta/StaCSFD3")));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeCSF")));
}

// A click on "ID:" switches the palette; twice brings the dark one and the
// same layout back.
TEST_F(FormCSFPrueba, ElTemaDosVecesVuelveAlOscuroYALaMismaDisposicion) {
  Arranca();
  const QRect datos = form().FrmDatos()->geometry(), figura = form().Figura()->geometry();
  form().LblID_Click();
  EXPECT_FALSE(form().temaOscuro());
  form().LblID_Click();
  EXPECT_TRUE(form().temaOscuro());
  EXPECT_EQ(form().FrmDatos()->geometry(), datos);
  EXPECT_EQ(form().Figura()->geometry(), figura);
  EXPECT_TRUE(form().FrmResultados()->isHidden());
}

// The same two clicks with real events: the contrast test's own panels
// keep their letters and the window paints as it did at start.
TEST_F(FormCSFPrueba, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(form());
}

TEST_F(FormCSFPrueba, UnCodigoDeSesionInseguroNoAbreSesion) {
  Arranca("\"../B7\",#TRUE#,#FALSE#");
  EXPECT_FALSE(form().enSesion());
  EXPECT_FALSE(arranque->errores.isEmpty());
  EXPECT_FALSE(QDir(inst.Pref(QStringLiteral("Sta"))).exists() && !QDir(inst.Pref(QStringLiteral("Sta"))).isEmpty());
  EXPECT_EQ(form().rutaPreferencias(), inst.Pref(QStringLiteral("PrefeCSF")));
}

// A Comunes that cannot be read, or holds no usable screen size, gives the
// shell's message and ends the program: the patch is never drawn on a
// guessed screen, and no preferences are written.
TEST(ArranqueCSF, SinTamanoDePantallaEnComunesLoDiceYTermina) {
  const std::vector<std::pair<const char*, QByteArray>> casos = {
      {"sin Comunes", {}},
      {"corto", "\"102\",\"57\"\r\n"},
      {"ancho 0", "\"0\",\"30\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"},
      {"ancho no numérico", "\"abc\",\"30\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"},
      {"alto 0", "\"40\",\"0\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"},
  };
  for (const auto& [que, comunes] : casos) {
    InstalacionPrueba inst;
    QFile::remove(inst.Pref(QStringLiteral("PrefeCSF")));
    prueba::EscribeEnlaceCSF(inst);
    if (comunes.isEmpty()) QFile::remove(inst.Pref(QStringLiteral("Comunes")));
    else inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
    ArranqueEjercicio<FormCSF> a(inst);
    EXPECT_TRUE(a.terminado) << que;
    EXPECT_FALSE(a.form->arrancado()) << que;
    ASSERT_EQ(a.errores.size(), 1) << que;
    EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error en Comunes"))) << que;
    ArranqueEjercicio<FormCSF>::Espera([] { return false; }, 300);
    EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeCSF"))) << que;
  }
}

// Every start draws the first patch in the same orientation, whatever the
// program's shared generator was seeded with.
TEST(ArranqueCSF, CadaArranqueSacaLaMismaPrimeraFigura) {
  std::vector<QImage> figuras;
  for (const uint64_t semilla : {1u, 2u, 3u, 4u}) {
    Azar::Actual().FijaSemilla(semilla);
    InstalacionPrueba inst;
    prueba::EscribeEnlaceCSF(inst);
    ArranqueEjercicio<FormCSF> a(inst);
    ASSERT_TRUE(a.form->arrancado()) << semilla;
    figuras.push_back(a.form->Figura()->Imagen());
    EXPECT_EQ(figuras.back(), figuras.front()) << semilla;
  }
}

// Distance, frequency and contrast typed into the data panel: the patch
// follows, its period the one the screen and the distance give.
TEST_F(FormCSFPrueba, LaFiguraSigueALosDatos) {
  Arranca();
  form().CmdCentro_Click();
  ASSERT_EQ(form().orientacion(), csf::Orientacion::Vertical);
  const double mmPorPixel = form().mmPorPixel();
  for (const auto& [distancia, frecuencia, contraste] :
       {std::tuple{300, 6.0, 16}, std::tuple{400, 6.0, 20}, std::tuple{200, 3.0, 10}, std::tuple{600, 3.0, 25}}) {
    PanelDatos* p = form().panelDatos();
    p->FijaTexto(0, QString::number(distancia));
    p->LimitaDato(0);
    p->FijaTexto(1, QString::number(frecuencia));
    p->LimitaDato(1);
    p->FijaTexto(2, QString::number(contraste));
    p->LimitaDato(2);
    EXPECT_EQ(form().frecuenciaEnPantalla(), static_cast<float>(frecuencia));
    EXPECT_EQ(form().contrasteEnPantalla(), static_cast<float>(contraste));
    const QImage& img = form().Figura()->Imagen();
    const double periodoMm = csf::MmPorGrado(distancia) / frecuencia;
    EXPECT_NEAR(PeriodoCentral(img, 180) * mmPorPixel, periodoMm, mmPorPixel) << distancia << " " << frecuencia;
    int maximo = 0;
    for (int x = 0; x < img.width(); ++x) maximo = std::max(maximo, Gris(img, x, img.height() / 2));
    EXPECT_NEAR(maximo, 180 + 1.8 * contraste, 1.5) << contraste;
  }
}

TEST_F(FormCSFPrueba, ElPanelDeCalibracionMideYAjustaLaFigura) {
  Arranca();
  // The graph on show (as after a run) leaves the patch to be measured.
  form().Grafico()->show();
  form().CmdAjustes_Click();
  ASSERT_FALSE(form().FrmCalibra()->isHidden());
  EXPECT_TRUE(form().Grafico()->isHidden());
  EXPECT_TRUE(form().FrmDatos()->isHidden());
  EXPECT_FALSE(form().FrmCuadro()->isHidden());
  EXPECT_FALSE(form().Tira()->isHidden());
  EXPECT_FALSE(form().Leyenda()->isHidden());
  const int antes = form().Figura()->width();
  // The side of field 4 chosen on the calibration panel's band 2, then
  // stepped up by 10 mm.
  PanelDatos* p = form().panelDatos();
  PanelPulsable* calibra = p->FrmSegundo();
  QTest::mousePress(calibra, Qt::LeftButton, {}, QPoint(2, calibra->height() * 5 / 28));
  ASSERT_EQ(p->elegido(), 4);
  for (int k = 0; k < 10; ++k) p->DatMas_Click();
  EXPECT_EQ(form().TextoDato(4), "110");
  EXPECT_NEAR(form().Figura()->width(), antes * 1.1, 1.5);
  EXPECT_EQ(form().Pixeles()->text().toInt(), form().Figura()->width());
  // The X adjustment widens the patch once; 0 is refused.
  p->FijaTexto(7, QStringLiteral("1.1"));
  p->LimitaDato(7);
  EXPECT_NEAR(form().Figura()->width(), antes * 1.21, 2.0);
  p->FijaTexto(7, QStringLiteral("0"));
  p->LimitaDato(7);
  EXPECT_EQ(Rdecimal(form().TextoDato(7)), 1.1f);
  EXPECT_DOUBLE_EQ(form().ajusteX(), 1.1f);
  form().CmdAjustes_Click();
  EXPECT_TRUE(form().FrmCalibra()->isHidden());
  EXPECT_FALSE(form().FrmDatos()->isHidden());
  EXPECT_TRUE(form().Tira()->isHidden());
  EXPECT_TRUE(form().FrmCuadro()->isHidden());
}

TEST_F(FormCSFPrueba, LasPreferenciasGrabadasSeLeenAlArrancarOtraVez) {
  Arranca();
  form().OptSoC_Click(1);
  form().ChkOjo(0)->setChecked(true);
  form().CmdPuntero_Click();
  form().CmdLeyendas_Click();
  // Sound, pointer, legends: one frame below the other.
  PanelConmutadores* c = form().conmutadores();
  EXPECT_EQ(c->CeldaOpcion(0)->y() - c->Celda(Conmutador::Sonido)->y(), c->Celda(Conmutador::Sonido)->height());
  EXPECT_EQ(c->Celda(Conmutador::Leyendas)->y() - c->CeldaOpcion(0)->y(), c->Celda(Conmutador::Sonido)->height());
  form().FijaTextoDato(0, QStringLiteral("400"));
  form().CmdOKPrefe_Click();
  const auto leido = csf::LeePrefeCSF(inst.Pref(QStringLiteral("PrefeCSF")));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->modo, 1);
  EXPECT_EQ(leido->puntero, 0);
  EXPECT_EQ(leido->leyendas, 0);
  EXPECT_EQ(leido->ojos, (std::array<int, 3>{1, 0, 1}));
  arranque.reset();
  arranque = std::make_unique<ArranqueEjercicio<FormCSF>>(inst);
  ASSERT_TRUE(form().arrancado());
  EXPECT_TRUE(form().modoContraste());
  EXPECT_TRUE(form().OptSoC(1)->isChecked());
  EXPECT_EQ(form().TextoDato(0), "400");
  EXPECT_EQ(form().puntero(), 0);
  EXPECT_EQ(form().leyendas(), 0);
  EXPECT_TRUE(form().ChkOjo(0)->isChecked());
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The norm editor of the calibration panel: a norm typed in the mode on
// show, its other side derived; 0 and no number refused; the default
// tables file brings the built-in tables back.
// Each option of the two-option groups shows its circle, checked or not,
// against its panel in both themes.
TEST_F(FormCSFPrueba, LasOpcionesSinMarcarMuestranSuCirculo) {
  Arranca();
  for (int tema = 0; tema < 2; ++tema) {
    SCOPED_TRACE(tema);
    for (QRadioButton* opcion : {form().OptSoC(0), form().OptSoC(1), form().OptGojo(0), form().OptGojo(1)}) {
      QStyleOptionButton estilo;
      estilo.initFrom(opcion);
      const QRect circulo = opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &estilo, opcion);
      const QImage img = opcion->parentWidget()->grab(opcion->geometry()).toImage();
      const QColor fondo = img.pixelColor(circulo.topLeft());
      int trazo = 0;
      for (int y = circulo.top(); y <= circulo.bottom(); ++y)
        for (int x = circulo.left(); x <= circulo.right(); ++x)
          trazo += std::abs(img.pixelColor(x, y).lightness() - fondo.lightness()) > 60;
      EXPECT_GT(trazo, 10) << opcion->objectName().toStdString() << (opcion->isChecked() ? " checked" : " unchecked");
    }
    form().LblID_Click();
  }
}

TEST_F(FormCSFPrueba, ElEditorDeNormasYLasTablasPorDefecto) {
  Arranca();
  form().CmdAjustes_Click();
  form().AlternaTablas();
  ASSERT_TRUE(form().editorAbierto());
  EXPECT_FALSE(form().FrmEditor2()->isHidden());
  EXPECT_TRUE(form().Figura()->isHidden());
  QLineEdit* inferior = form().CajaNorma(csf::FilaNorma::Inferior, 2);
  EXPECT_EQ(inferior->text(), "80");
  const auto teclea = [&](const char* texto) {
    inferior->setText(QString::fromLatin1(texto));
    form().Norma_KeyPress(csf::FilaNorma::Inferior, 2, 13);
  };
  teclea("125");
  EXPECT_EQ(form().tablas().norma(3, csf::FilaNorma::Inferior).sensibilidad, 125.0f);
  EXPECT_EQ(form().tablas().norma(3, csf::FilaNorma::Inferior).contraste, 0.8f);
  for (const char* malo : {"0", "-2", "abc"}) {
    teclea(malo);
    EXPECT_EQ(form().tablas().norma(3, csf::FilaNorma::Inferior).sensibilidad, 125.0f) << malo;
  }
  form().CmdCambiaSoC_Click();
  ASSERT_TRUE(form().modoContraste());
  EXPECT_TRUE(form().OptSoC(1)->isChecked());
  EXPECT_EQ(form().CajaNorma(csf::FilaNorma::Inferior, 2)->text(), "0.80");
  EXPECT_EQ(form().CajaNorma(csf::FilaNorma::Minimo, 0)->text(), "50.00");
  // A click on a test frequency takes it out of the next run.
  form().FrEd_Click(0);
  EXPECT_FALSE(form().prefeCSF().seleccion[1]);
  // The default tables: the norm back, the fields at the default positions.
  form().LeeTablasDefecto();
  EXPECT_EQ(form().tablas().norma(3, csf::FilaNorma::Inferior).sensibilidad, 80.0f);
  EXPECT_EQ(form().TextoDato(1), "6");
  EXPECT_EQ(form().TextoDato(2), "4");
  EXPECT_EQ(form().tablas().sensibilidades[3], 188.0f);
  // Without the file: a message, and the tables stay.
  teclea("60");
  QFile::remove(inst.Pref(QStringLiteral("CSFdefecto")));
  arranque->errores.clear();
  form().LeeTablasDefecto();
  EXPECT_EQ(arranque->errores.size(), 1);
  EXPECT_EQ(form().tablas().norma(3, csf::FilaNorma::Inferior).contraste, 60.0f);
  form().FrmEditor2_Click();
  EXPECT_TRUE(form().FrmEditor2()->isHidden());
  EXPECT_FALSE(form().Figura()->isHidden());
}

TEST_F(FormCSFPrueba, LaRejillaDeValoresMuestraLasFrecuenciasYTomaUnValor) {
  Arranca();
  form().CmdGrafico_Click();
  ASSERT_FALSE(form().FrmValores()->isHidden());
  const QStringList frecuencias = {"1.5", "3", "6", "12", "18"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form().CaCurva(i + 1)->text(), frecuencias[i]);
  EXPECT_EQ(form().CaCurva(6)->text(), "O.D.");
  form().EdCurva_Click(7);
  EXPECT_EQ(form().celdaElegida(), 7);
  form().EdCurva(7)->setText(QStringLiteral("55"));
  form().EdCurva_KeyPress(7, 13);
  EXPECT_EQ(form().sensibilidad(3, 1), 55.0f);
  form().EdCurva(8)->clear();
  form().EdCurva_KeyPress(8, 13);
  EXPECT_EQ(form().EdCurva(8)->text(), "0");
  form().CmdGrafico_Click();
  EXPECT_TRUE(form().FrmValores()->isHidden());
}

// The build installs the slides in both languages, the toggle pictures
// and the default tables the program reads.
TEST(InstalacionCSF, DiapositivasDibujosYTablasInstalados) {
  const QString base = prueba::InstalacionConstruida();
  for (const char* ayuda : {"Ayuda", "Help"}) {
    const QDir carpeta(base + QStringLiteral("/Prog/") + QLatin1String(ayuda) + QStringLiteral("/ZEV_CSF"));
    EXPECT_EQ(carpeta.entryList({QStringLiteral("Diapo*")}, QDir::Files).size(), 5) << ayuda;
    QImage ultima(carpeta.filePath(QStringLiteral("Diapositiva5.jpg")));
    EXPECT_FALSE(ultima.isNull());
  }
  for (const char* dibujo : {"PunteroSi", "PunteroNo"})
    EXPECT_FALSE(QImage(base + QStringLiteral("/Prog/Graficos/") + QLatin1String(dibujo) + QStringLiteral(".png")).isNull())
        << dibujo;
  const auto tablas = csf::LeeTablasDefecto(base + QStringLiteral("/Pref/CSFdefecto"), {});
  ASSERT_TRUE(tablas.tablas);
  EXPECT_EQ(tablas.tablas->frecuenciasPrueba[3], 6.0f);
}

}  // namespace
}  // namespace zev

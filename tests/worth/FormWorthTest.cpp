// The Worth test driven as an operator drives it, headless: the first
// start, a test in automatic mode drifting on a clock the test advances,
// the manual steps, the flash modes, the end with Esc, saving and reading
// the run back from the search.

#include "FormWorth.h"
#include "PruebaAnaglifo.h"

#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "Parpadeo.h"

#include "AyudaEjercicio.h"

#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Reloj.h"
#include "Twips.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "TemaPrueba.h"

#include "AyudaPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

class Worth : public prueba::PruebaAnaglifo<FormWorth> {
 protected:
  // A tick of the drift `ms` later.
  void Deriva(int ms) {
    reloj.Avanza(ms);
    f().Mueve_Timer();
  }
};

TEST_F(Worth, PrimerArranqueConLosValoresPorDefecto) {
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList esperados = {QStringLiteral("70"), QStringLiteral("25"), QStringLiteral("0.2"),
                                 QStringLiteral("1"),  QStringLiteral("2.5"), QStringLiteral("50")};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(f().TextoDato(k), esperados[k]) << k;
  EXPECT_EQ(f().opcion(FormWorth::Auto), 1);
  EXPECT_EQ(f().opcion(FormWorth::Leyendas), 1);
  EXPECT_EQ(f().opcion(FormWorth::SonidoOpcion), 0);
  EXPECT_EQ(f().opcion(FormWorth::Flash), 0);
  EXPECT_EQ(f().opcionCirculo(), 0);
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P-7"));
  EXPECT_TRUE(f().Campo()->isVisible());
  EXPECT_FALSE(f().corriendo());
  // Colours from records 4 to 6 of Color0.
  EXPECT_EQ(f().coloresEnUso(), (std::array<int, 9>{10, 10, 10, 180, 82, 82, 70, 140, 140}));
  EXPECT_EQ(f().tituloPrograma(), f().lengua() == 0 ? QStringLiteral("Luces de Worth") : QStringLiteral("Worth's Lights"));
  // The eye caption names both eyes, also after a click on it.
  auto* ojo = qobject_cast<EtiquetaClic*>(f().control(QStringLiteral("Ojo")));
  ASSERT_TRUE(ojo);
  const QString ambos = f().lengua() == 0 ? QStringLiteral("Ambos ojos") : QStringLiteral("Both eyes");
  EXPECT_EQ(ojo->text(), ambos);
  QTest::mouseClick(ojo, Qt::LeftButton, {}, ojo->rect().center());
  EXPECT_EQ(ojo->text(), ambos);
  // One second after the start the defaults are written.
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeWorth")); }, 3000);
  const QByteArray prefe = inst.Lee(QStringLiteral("Pref/PrefeWorth"));
  EXPECT_TRUE(prefe.startsWith("\"P-7\"\r\n250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n")) << prefe.toStdString();
  EXPECT_TRUE(prefe.endsWith("40,600\r\n4,90\r\n.1,4\r\n.1,4\r\n.1,20\r\n10,90\r\n")) << prefe.toStdString();
}

// A preferences save that cannot be written is told in the program's
// language and leaves the file as it was.
TEST_F(Worth, UnFalloAlGrabarLasPreferenciasSeDiceEnSuLenguaYElFicheroQuedaEntero) {
  PrefeEnDiscoLleno(QStringLiteral("PrefeWorth"), QStringLiteral("60"));
}

TEST_F(Worth, SinColor0LosColoresPorDefectoYUnAviso) {
  QFile::remove(inst.Pref(QStringLiteral("Color0")));
  Arranca();
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().coloresEnUso(), (std::array<int, 9>{86, 86, 86, 180, 82, 82, 70, 140, 140}));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/Color0")));
}

TEST_F(Worth, DerivaAutomaticaYFinConEsc) {
  Arranca();
  f().CmdInicio_Click();
  ASSERT_TRUE(f().corriendo());
  ASSERT_TRUE(f().escala());
  const int d = static_cast<int>(std::lround(f().geometria().d));
  EXPECT_EQ(f().separacion(), d);
  EXPECT_TRUE(f().LbLH()->isVisible());
  // A click starts the drift; a second later the separation has grown by
  // the speed (0.2 prism dioptres a second) in twips.
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(f().derivando());
  EXPECT_TRUE(f().Mueve().pendiente());
  const double velocidad = 0.2 / f().escala()->dpPorTwip;
  Deriva(1000);
  EXPECT_EQ(f().separacion(), static_cast<int>(std::lround(d + velocidad)));
  // A tick that comes late moves by the whole elapsed time.
  Deriva(3000);
  EXPECT_NEAR(f().separacion(), d + 4 * velocidad, 1);
  // The right button reverses the drift.
  QTest::mouseClick(f().Campo(), Qt::RightButton, {}, QPoint(50, 50));
  const int antes = f().separacion();
  Deriva(1000);
  EXPECT_NEAR(f().separacion(), antes - velocidad, 1);
  const int final = f().separacion();
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().corriendo());
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_FALSE(f().Mueve().pendiente());
  const worth::Medida m = worth::MideSeparacion(f().separacion(), *f().escala());
  EXPECT_EQ(f().Resul(0)->text().trimmed(), QString::number(std::lround(m.mm)));
  EXPECT_DOUBLE_EQ(f().dp(), m.dp);
  // The preview keeps the final separation.
  EXPECT_EQ(f().separacion(), final);
  EXPECT_FALSE(f().LbLH()->isVisible());
}

TEST_F(Worth, ModoManualConPasosYElBotonDerechoTermina) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(FormWorth::Auto, 0);
  f().CmdInicio_Click();
  ASSERT_FALSE(f().automatico());
  const int d = f().separacion();
  const double medio = f().escala()->twipsPorDp * 0.5;
  Tecla(Qt::Key_Right);
  EXPECT_TRUE(f().Pasa().pendiente());
  for (int i = 0; i < 200 && f().Pasa().pendiente(); ++i) {
    reloj.Avanza(30);
    f().Pasa_Timer();
  }
  EXPECT_FALSE(f().Pasa().pendiente());
  // One step of 1 prism dioptre, ending on the first tick past its target.
  const double destino = std::round(d / medio) * medio + medio;
  EXPECT_GE(f().separacion(), destino - 1);
  EXPECT_LE(f().separacion(), destino + 0.2 / f().escala()->dpPorTwip * 0.03 + 1);
  QTest::mouseClick(f().Campo(), Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_FALSE(f().corriendo());
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// The main row's 4 to 7 step; the keypad's digits do not, its arrows do.
TEST_F(Worth, DigitosDelTecladoNumericoNoDanPasos) {
  Arranca();
  f().conmutadores()->FijaValorOpcion(FormWorth::Auto, 0);
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    int sentido;  // 0: no step
  };
  const Caso casos[] = {
      {Qt::Key_4, Qt::NoModifier, -1},       {Qt::Key_5, Qt::NoModifier, -1},
      {Qt::Key_6, Qt::NoModifier, 1},        {Qt::Key_7, Qt::NoModifier, 1},
      {Qt::Key_4, Qt::KeypadModifier, 0},    {Qt::Key_5, Qt::KeypadModifier, 0},
      {Qt::Key_6, Qt::KeypadModifier, 0},    {Qt::Key_7, Qt::KeypadModifier, 0},
      {Qt::Key_Left, Qt::KeypadModifier, -1}, {Qt::Key_Down, Qt::KeypadModifier, 1},
  };
  for (const Caso& c : casos) {
    f().CmdInicio_Click();
    ASSERT_FALSE(f().automatico());
    const int d = f().separacion();
    QTest::keyClick(f().Entra(), c.tecla, c.mod);
    EXPECT_FALSE(f().Entra()->DelTecladoNumerico());
    EXPECT_EQ(f().Pasa().pendiente(), c.sentido != 0) << c.tecla << " " << c.mod.toInt();
    for (int i = 0; i < 200 && f().Pasa().pendiente(); ++i) {
      reloj.Avanza(30);
      f().Pasa_Timer();
    }
    const int movido = f().separacion() - d;
    EXPECT_EQ((movido > 0) - (movido < 0), c.sentido) << c.tecla << " " << c.mod.toInt();
    // A keypad digit is a plain key: the test goes on and takes nothing typed.
    EXPECT_TRUE(f().corriendo());
    EXPECT_TRUE(f().Entra()->text().isEmpty());
    Tecla(Qt::Key_Escape);
  }
}

TEST_F(Worth, ModosDeFlashYTeclasDeParpadeo) {
  Arranca();
  struct Caso {
    int flash, circulo;
    bool circulos, cuadro;
  };
  const Caso casos[] = {{1, 0, true, false}, {1, 1, false, true}, {2, 0, false, true}, {3, 1, true, true}, {0, 0, false, false}};
  for (const Caso& c : casos) {
    f().conmutadores()->FijaValorOpcion(FormWorth::Flash, c.flash);
    if (f().opcionCirculo() != c.circulo) f().panelDatos()->LabelD_Click(f().panelDatos()->filaOpcion(0));
    ASSERT_EQ(f().opcionCirculo(), c.circulo);
    f().CmdInicio_Click();
    EXPECT_EQ(f().circulosParpadean(), c.circulos) << c.flash << c.circulo;
    EXPECT_EQ(f().cuadroParpadea(), c.cuadro) << c.flash << c.circulo;
    EXPECT_EQ(f().parpadeo().activo(), c.flash != 0);
    Tecla(Qt::Key_Escape);
  }
  // R makes the red part flicker and starts the cycle; again, it stops.
  f().CmdInicio_Click();
  Tecla(Qt::Key_R);
  EXPECT_TRUE(f().circulosParpadean());
  EXPECT_TRUE(f().parpadeo().apagaDebido());
  f().parpadeo().Apaga_Timer();
  EXPECT_FALSE(f().luces().circulosVisible);
  EXPECT_TRUE(f().luces().cuadroVisible);
  Tecla(Qt::Key_R);
  EXPECT_FALSE(f().parpadeo().activo());
  // M switches the mode of this test only.
  Tecla(Qt::Key_M);
  EXPECT_FALSE(f().automatico());
  EXPECT_EQ(f().opcion(FormWorth::Auto), 1);
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(f().corriendo());
}

TEST_F(Worth, ValoresCeroDeUnFichero) {
  inst.Escribe(QStringLiteral("Pref/PrefeWorth"),
               "\"P-7\"\r\n250,\"0\",\"0\",\"25\",\"0\",\"50\",40,200,40,0\r\n"
               "86,86,86,180,82,82,70,140,140\r\n1,0,0,1,1,0,0,102,#FALSE#\r\n");
  Arranca();
  ASSERT_FALSE(a->errores.isEmpty());
  EXPECT_EQ(a->errores.last(), f().Mensaje(13));
  // A pulse rate of 0 starts no flicker.
  EXPECT_FALSE(f().parpadeo().activo());
  // A working distance of 0 becomes 40 cm; the step reads 1 after every start.
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("40"));
  EXPECT_EQ(f().distanciaCm(), 40);
  EXPECT_EQ(f().TextoDato(3), QStringLiteral("1"));
}

// A value of the preferences file outside its field's limits is brought to
// the nearer limit, the file's own limits when it holds them; the zeros
// above keep their meaning.
TEST_F(Worth, LosValoresDelFicheroSeAcotanASusLimites) {
  const QByteArray valores = "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0";
  const QByteArray resto = "\r\n86,86,86,180,82,82,70,140,140\r\n1,0,1,1,1,0,0,102,#FALSE#\r\n";
  const QByteArray limites = "40,600\r\n4,90\r\n.1,4\r\n.1,4\r\n.1,20\r\n10,90\r\n";
  struct Caso {
    QByteArray de, a, limites;
    int campo;
    QString esperado;
  };
  const Caso casos[] = {
      {"\"25\"", "\"2147483648\"", limites, 1, "90"},
      {"\"25\"", "\"-1E+30\"", {}, 1, "4"},
      {"\"70\"", "\"9999999999\"", limites, 0, "600"},
      {"\"70\"", "\"12\"", limites, 0, "40"},
      {"\"0.2\"", "\"-3\"", limites, 2, "0.1"},
      {"\"2.5\"", "\"1E+38\"", limites, 4, "20"},
      {"\"50\"", "\"95\"", QByteArray(limites).replace("10,90\r\n", "20,80\r\n"), 5, "80"},
      {"\"25\"", "\"25\"", QByteArray(limites).replace("4,90\r\n", "30,60\r\n"), 1, "30"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a.toStdString());
    inst.Escribe(QStringLiteral("Pref/PrefeWorth"), "\"P-7\"\r\n" + QByteArray(valores).replace(c.de, c.a) + resto + c.limites);
    Arranca();
    EXPECT_EQ(f().TextoDato(c.campo), c.esperado);
    a.reset();
  }
}

// With a pulse rate of 0 a flicker key in a running test starts no
// flicker: the part it names is never hidden with no switch-on to follow.
TEST_F(Worth, SinRitmoUnaTeclaDeParpadeoNoOcultaNada) {
  Arranca();
  f().panelDatos()->FijaTexto(4, QStringLiteral("0"));
  f().CmdInicio_Click();
  ASSERT_TRUE(f().corriendo());
  Tecla(Qt::Key_R);
  EXPECT_FALSE(f().parpadeo().activo());
  EXPECT_TRUE(f().luces().circulosVisible);
  EXPECT_TRUE(f().luces().cuadroVisible);
  Tecla(Qt::Key_Escape);
}


TEST_F(Worth, DatosDelPanelYOpcionesQueReinicianLaVista) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  // The plus button stops at the maximum: 3.95 with a maximum of 4 gives 4.
  datos->Dato_Click(2);
  datos->FijaTexto(2, QStringLiteral("3.95"));
  datos->DatMas_Click();
  EXPECT_EQ(datos->Texto(2), QStringLiteral("4"));
  // A text that is no number is refused: the field keeps its value.
  datos->Dato_Click(1);
  const QString antes = datos->Texto(1);
  datos->FijaTexto(1, QStringLiteral("abc"));
  datos->LimitaDato(1);
  EXPECT_EQ(datos->Texto(1), antes);
  // After a test the preview keeps the final separation; a toggle puts it
  // back to the target size.
  f().CmdInicio_Click();
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(40, 40));
  Deriva(5000);
  Tecla(Qt::Key_Escape);
  const int d = static_cast<int>(std::lround(f().geometria().d));
  EXPECT_NE(f().separacion(), d);
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormWorth::Flash), Qt::LeftButton);
  EXPECT_EQ(f().opcion(FormWorth::Flash), 1);
  EXPECT_EQ(f().separacion(), d);
  // Four clicks bring the flash mode back where it started.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(f().conmutadores()->BotonOpcion(FormWorth::Flash), Qt::LeftButton);
  EXPECT_EQ(f().opcion(FormWorth::Flash), 0);
  // The circle-colour row switches the colours.
  datos->LabelD_Click(datos->filaOpcion(0));
  EXPECT_EQ(f().opcionCirculo(), 1);
  EXPECT_EQ(datos->LabelD(datos->filaOpcion(0))->text(),
            f().lengua() == 0 ? QStringLiteral("Círculo verde, cuadro rojo") : QStringLiteral("Green circle, red square"));
}


TEST_F(Worth, AyudaConLaUltimaDiapositivaComoPaginaDeTeclas) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Worth")));
  for (int j = 1; j <= 3; ++j) {
    QImage diapositiva(300, 200, QImage::Format_RGB32);
    diapositiva.fill(QColor(10 * j, 0, 0));
    diapositiva.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Worth/Diapositiva%1.jpg").arg(j)), "JPG");
  }
  // The mode toggle's pictures, manual and automatic, told apart by colour.
  const std::array<QColor, 2> colorModo = {QColor(0, 0, 255), QColor(255, 255, 0)};
  for (int v = 0; v < 2; ++v) {
    QImage modo(40, 40, QImage::Format_RGB32);
    modo.fill(colorModo[v]);
    modo.save(inst.Ruta(QStringLiteral("Prog/Graficos/ImgAuto%1.png").arg(v)), "PNG");
  }
  Arranca();
  ASSERT_EQ(f().numeroDiapositivas(), 3);
  AyudaEjercicio* ayuda = f().ayuda();
  const auto mostrada = [ayuda] { return prueba::PaginaMostrada(*ayuda); };
  // First, second, third, none, first again.
  for (int esperada : {0, 1, 2, -1, 0}) {
    f().CmdAyuda_Click();
    EXPECT_EQ(mostrada(), esperada);
  }
  // A click on the window between two help clicks shows the same slide twice.
  f().CmdAyuda_Click();
  ASSERT_EQ(mostrada(), 1);
  f().Form_Click();
  EXPECT_EQ(mostrada(), -1);
  f().CmdAyuda_Click();
  EXPECT_EQ(mostrada(), 1);
  // F1 in a test shows the last slide as the function-key page.
  f().CmdInicio_Click();
  Tecla(Qt::Key_F1);
  EXPECT_TRUE(f().Funciones()->isVisible());
  EXPECT_FALSE(f().Funciones()->pixmap().isNull());
  Tecla(Qt::Key_F1);
  EXPECT_FALSE(f().Funciones()->isVisible());
  Tecla(Qt::Key_Escape);

  // The page shows the mode the test started in, in its top right corner.
  for (int modo : {1, 0}) {
    f().conmutadores()->FijaValorOpcion(FormWorth::Auto, modo);
    f().CmdInicio_Click();
    Tecla(Qt::Key_F1);
    ASSERT_TRUE(f().Funciones()->isVisible());
    const QRect r = f().ImgFunciones()->geometry();
    const QRect pagina = f().Funciones()->rect();
    EXPECT_EQ(r.size(), QSize(40, 40));
    EXPECT_TRUE(pagina.contains(r)) << r.x() << "," << r.y();
    EXPECT_LT(pagina.right() - r.right(), pagina.width() / 4);
    EXPECT_LT(r.top(), pagina.height() / 4);
    const QImage pintada = f().Funciones()->grab().toImage();
    EXPECT_EQ(pintada.pixelColor(r.center()), colorModo[modo]) << modo;
    // The rest of the page is the slide's picture.
    EXPECT_EQ(pintada.pixelColor(pagina.center()).rgb(), f().Funciones()->pixmap().toImage().pixelColor(pagina.center()).rgb());
    Tecla(Qt::Key_Escape);
  }
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(Worth, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(f());
}

}  // namespace
}  // namespace zev

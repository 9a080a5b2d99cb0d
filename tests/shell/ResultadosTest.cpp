// The results file: its name, its layout byte for byte in both decimal
// notations, reading it back, and what failures leave behind.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "FicheroResultados.h"
#include "FormatoEstandar.h"
#include "PanelResultadosEjercicio.h"

#include "Comunes.h"
#include "Decimales.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Reloj.h"
#include "Texto1252.h"

#include <QLabel>
#include <QTest>

#include "DiscoLleno.h"
#include "SignosPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

using prueba::Signos;

// The clock of one test: 1 March 2024, 9:05.
class RelojPrueba {
 public:
  RelojPrueba() : m_reloj(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 30))) { Reloj::Instala(&m_reloj); }
  ~RelojPrueba() { Reloj::Instala(nullptr); }
  RelojFijo& reloj() { return m_reloj; }

 private:
  RelojFijo m_reloj;
};

QByteArray FicheroResultado(const char* lineaComun) {
  return QByteArray("\"1234\",\"v2.51234(2024-03-01)09h05m\",2\r\n\"Prueba\"\r\n\"  l\xEDnea dos\"\r\n") + lineaComun +
         "\r\n\"10\",14,5,20,6,3,\"16\",\"100\",\"100\",\"4\"\r\n"
         "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "\"15\",\"000\",1,0,0,\"10\",0,1,1\r\n"
         "3,30,4,0,37.5,12.5\r\n"
         "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n";
}

struct CasoNotacion {
  char signo;
  const char* lineaComun;
};

class GrabaResultados : public ::testing::TestWithParam<CasoNotacion> {};

TEST_P(GrabaResultados, ElFicheroEsElDeLaDisposicionYSeLeeIgual) {
  Signos signos(QChar::fromLatin1(GetParam().signo));
  RelojPrueba reloj;
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("1234"), {}, false, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->serieFinal = {3, 30, 4, 0, 37.5f, 12.5f};
  a.form->TerminaRun();
  ASSERT_TRUE(a.form->resultadosSinGrabar());
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  EXPECT_FALSE(a.form->resultadosSinGrabar());
  const QString nombre = QStringLiteral("Resul/Prueba/1234(2024-03-01)09h05m");
  ASSERT_TRUE(inst.Existe(nombre));
  EXPECT_EQ(inst.Lee(nombre), FicheroResultado(GetParam().lineaComun));
  const auto leido = LeeDatosResultados(inst.Ruta(nombre));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->serie, (SerieResultados{3, 30, 4, 0, 37.5f, 12.5f}));
  EXPECT_EQ(BytesResultados(*leido), inst.Lee(nombre));
  EXPECT_TRUE(a.preguntas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Notaciones, GrabaResultados,
                         ::testing::Values(CasoNotacion{'.', "\"14.33\",50,\"0\",\"34.5\",#FALSE#,\"1\""},
                                           CasoNotacion{',', "\"14,33\",50,\"0\",\"34,5\",#FALSE#,\"1\""}),
                         [](const auto& info) { return info.param.signo == '.' ? "Punto" : "Coma"; });

// A results file written elsewhere, with another eye, colour mode and data.
QByteArray Ajeno(const QByteArray& p19a27, const QByteArray& colores) {
  return QByteArray("\"7\",\"v2.57(2023-01-01)10h00m\",1\r\n\"viejo\"\r\n\"14.33\",50,\"45\",\"102\",#FALSE#,\"1\"\r\n"
                    "\"20\",14,5,20,6,3,\"30\",\"120\",\"130\",\"9\"\r\n"
                    "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") +
         p19a27 + "10,100,20,0,50,5\r\n" + colores;
}

const QByteArray kColores = "1,2,3,4,5,6,7,8,9\r\n11,12,13,14,15,16,17,18,19\r\n21,22,23,24,25,26,27,28,29\r\n";

TEST(LeeResultados, UnFicheroEntregadoSeAplicaYCuentaComoGrabado) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), Ajeno("\"2\",\"100\",0,1,3,\"01\",1,1,2\r\n", kColores));
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
                          {QStringLiteral("7"), QStringLiteral("7(2023-01-01)10h00m"), true, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.errores.isEmpty());
  EXPECT_EQ(a.form->TextoDato(0), QStringLiteral("45"));
  EXPECT_EQ(a.form->TextoDato(1), QStringLiteral("20"));
  EXPECT_EQ(a.form->codigoOjo(), 1);
  EXPECT_EQ(a.form->modoColor(), 2);
  EXPECT_EQ(a.form->tablaColores()[1][0], 11);
  EXPECT_EQ(a.form->serie().aciertos, 100);
  EXPECT_FALSE(a.form->resultadosSinGrabar());
  EXPECT_TRUE(a.form->llamadas.contains(QStringLiteral("CalculaResultados")));
  a.form->CmdVuelve_Click();
  EXPECT_TRUE(a.terminado);
}

TEST(LeeResultados, UnFicheroAntiguoSoloCambiaElModoEnVigor) {
  InstalacionPrueba inst;
  // An older file: its P[10..18] hold the colours of one mode, no colour lines.
  QByteArray viejo = Ajeno("\"2\",\"100\",0,1,3,\"01\",1,1,2\r\n", {});
  viejo.replace("\"v2.57(", "\"7(");
  viejo.replace("\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"", "9,8,7,6,5,4,3,2,1");
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), viejo);
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
                          {QStringLiteral("7"), QStringLiteral("7(2023-01-01)10h00m"), true, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.errores.isEmpty());
  // The defaults start in mode 1: that mode takes the file's colours.
  EXPECT_EQ(a.form->tablaColores()[1][0], 9);
  EXPECT_EQ(a.form->tablaColores()[0][0], 0);
  EXPECT_EQ(a.form->tablaColores()[2][0], 180);
}

TEST(LeeResultados, UnFicheroDanadoNoCambiaNada) {
  for (const QByteArray& danado : {Ajeno("\"2\",\"100\",0,1,3,\"01\",7,1,2\r\n", kColores),
                                   Ajeno("\"2\",\"100\",0,1,3,\"01\",1,1,2\r\n", "1,2,3\r\n"),
                                   QByteArray("\"7\",\"v2.5x\",3\r\n\"a\"\r\n")}) {
    InstalacionPrueba inst;
    inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), danado);
    ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")),
                            {QStringLiteral("7"), QStringLiteral("7(2023-01-01)10h00m"), true, QStringLiteral("V")}));
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error en lectura de datos\n7(2023-01-01)10h00m")});
    EXPECT_EQ(a.form->TextoDato(0), QStringLiteral("0"));
    EXPECT_EQ(a.form->TextoDato(1), QStringLiteral("10"));
    EXPECT_EQ(a.form->codigoOjo(), 0);
    EXPECT_EQ(a.form->modoColor(), 1);
    EXPECT_EQ(a.form->tablaColores()[1][0], 86);
    EXPECT_EQ(a.form->serie().aciertos, 0);
  }
}

TEST(GrabaResultados, DosGrabacionesEnUnMinutoPreguntanAntesDeSustituir) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  Arranque a(inst, false);
  ASSERT_TRUE(a.form->arrancado());
  a.form->serieFinal = {1, 10, 0, 0, 20, 20};
  a.form->TerminaRun();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  const QString nombre = QStringLiteral("Resul/Prueba/5(2024-03-01)09h05m");
  const QByteArray primero = inst.Lee(nombre);
  ASSERT_FALSE(primero.isEmpty());
  a.form->serieFinal = {2, 20, 0, 0, 40, 20};
  a.form->TerminaRun();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  EXPECT_EQ(a.preguntas.size(), 1);
  EXPECT_EQ(inst.Lee(nombre), primero);
  EXPECT_TRUE(a.form->resultadosSinGrabar());
  a.respuestaPregunta = true;
  a.form->CmdOKGraba_Click();
  EXPECT_NE(inst.Lee(nombre), primero);
  EXPECT_FALSE(a.form->resultadosSinGrabar());
}

// Two workstations running the program on one installation save the same
// patient in the same minute: the second save takes the next minute's name
// by an exclusive create and asks nothing, so both runs stay; each program
// still asks before replacing its own earlier save.
TEST(GrabaResultados, LaGrabacionDeOtroProgramaEnElMismoMinutoNoSeSustituye) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  Arranque uno(inst, false);
  Arranque dos(inst, false);
  const auto graba = [](Arranque& a, int aciertos) {
    a.form->serieFinal = {1, static_cast<int16_t>(aciertos), 0, 0, 20, 20};
    a.form->TerminaRun();
    a.form->CmdGraba_Click();
    a.form->CmdOKGraba_Click();
  };
  graba(uno, 10);
  const QString primero = QStringLiteral("Resul/Prueba/5(2024-03-01)09h05m");
  const QByteArray deUno = inst.Lee(primero);
  graba(dos, 20);
  const QString segundo = QStringLiteral("Resul/Prueba/5(2024-03-01)09h06m");
  EXPECT_TRUE(dos.preguntas.isEmpty());
  EXPECT_FALSE(dos.form->resultadosSinGrabar());
  EXPECT_EQ(inst.Lee(primero), deUno);
  ASSERT_TRUE(inst.Existe(segundo));
  EXPECT_TRUE(inst.Lee(segundo).contains("\"v2.55(2024-03-01)09h06m\""));
  EXPECT_EQ(dos.form->ficheroResultados(), QStringLiteral("5(2024-03-01)09h06m"));

  // A third save at seat one, in the same minute: its own file, asked for.
  graba(uno, 30);
  EXPECT_EQ(uno.preguntas.size(), 1);
  EXPECT_EQ(inst.Lee(primero), deUno);
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Prueba/5(2024-03-01)09h07m")));
}

// Replacing a run on a full disk: the failure is shown, the run stays
// unsaved and the file keeps the run saved before.
TEST(GrabaResultados, EnDiscoLlenoSustituirAvisaYElFicheroQuedaEntero) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  Arranque a(inst, false);
  ASSERT_TRUE(a.form->arrancado());
  a.form->serieFinal = {1, 10, 0, 0, 20, 20};
  a.form->TerminaRun();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  const QString nombre = QStringLiteral("Resul/Prueba/5(2024-03-01)09h05m");
  const QByteArray primero = inst.Lee(nombre);
  ASSERT_GT(primero.size(), 100);
  const int salida = prueba::EnDiscoLleno(100, [&] {
    a.form->serieFinal = {2, 20, 0, 0, 40, 20};
    a.form->TerminaRun();
    a.respuestaPregunta = true;
    a.form->CmdGraba_Click();
    a.form->CmdOKGraba_Click();
    if (a.errores.size() != 1 || !a.errores[0].contains(QStringLiteral("5(2024-03-01)09h05m"))) return 1;
    return a.form->resultadosSinGrabar() ? 0 : 2;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(inst.Lee(nombre), primero);
}

TEST(GrabaResultados, UnFalloSeAvisaYLosResultadosSiguenSinGrabar) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  QDir(inst.Resultados(QStringLiteral("Prueba"))).removeRecursively();
  inst.Escribe(QStringLiteral("Resul/Prueba"), "un fichero, no una carpeta");
  a.form->serieFinal = {1, 10, 0, 0, 20, 20};
  a.form->TerminaRun();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  EXPECT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.form->resultadosSinGrabar());
  // The end dialog still asks, and a failed save there keeps the program open.
  a.form->CmdVuelve_Click();
  EXPECT_TRUE(a.form->control(QStringLiteral("CuadroFinal"))->isVisible());
  a.form->CmdSiF_Click();
  EXPECT_FALSE(a.terminado);
  EXPECT_EQ(a.errores.size(), 2);
  a.form->CmdCancelF_Click();
  EXPECT_FALSE(a.form->control(QStringLiteral("CuadroFinal"))->isVisible());
  a.form->CmdVuelve_Click();
  a.form->CmdNoF_Click();
  EXPECT_TRUE(a.terminado);
}

// A save that fails is told in the language the exercise runs in, for the
// results and for the preferences alike.
TEST(GrabaResultados, UnFalloSeDiceEnLaLenguaDelEjercicio) {
  for (const int lengua : {0, 1}) {
    SCOPED_TRACE(lengua);
    RelojPrueba reloj;
    InstalacionPrueba inst;
    auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
    ASSERT_TRUE(comunes);
    comunes->FijaIdioma(lengua);
    ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    QDir(inst.Resultados(QStringLiteral("Prueba"))).removeRecursively();
    inst.Escribe(QStringLiteral("Resul/Prueba"), "un fichero, no una carpeta");
    a.form->serieFinal = {1, 10, 0, 0, 20, 20};
    a.form->TerminaRun();
    a.form->CmdGraba_Click();
    a.form->CmdOKGraba_Click();
    QFile::remove(inst.Pref(QStringLiteral("PrefePrueba")));
    QDir().mkpath(inst.Pref(QStringLiteral("PrefePrueba")));
    a.form->CmdPrefe_Click();
    a.form->CmdOKPrefe_Click();
    ASSERT_EQ(a.errores.size(), 2);
    const QString esperado = lengua == 0 ? QStringLiteral("No se puede escribir ") : QStringLiteral("Cannot write ");
    EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error\n") + esperado + inst.Ruta(QStringLiteral("Resul/Prueba/"))))
        << a.errores[0].toStdString();
    EXPECT_TRUE(a.errores[1].startsWith(QStringLiteral("Error\n") + esperado + inst.Pref(QStringLiteral("PrefePrueba"))))
        << a.errores[1].toStdString();
  }
}

TEST(GrabaResultados, SinPacienteElFicheroEsDelPacienteCero) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->serieFinal = {1, 10, 0, 0, 20, 20};
  a.form->TerminaRun();
  a.form->CmdVuelve_Click();
  auto* linea = qobject_cast<QLabel*>(a.form->control(QStringLiteral("Linea5")));
  ASSERT_TRUE(linea);
  EXPECT_EQ(linea->text(), QStringLiteral("0(2024-03-01)09h05m ?"));
  a.form->CmdSiF_Click();
  EXPECT_TRUE(a.terminado);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/0(2024-03-01)09h05m")));
}


// An exercise that hands the form a layout of its own without telling it
// how to compose a run: the save writes nothing and says so, and the run
// stays unsaved.
class EjercicioSinCorrida final : public FormEjercicio {
 public:
  explicit EjercicioSinCorrida(Entorno entorno) : FormEjercicio(prueba::DescripcionPrueba(), std::move(entorno)) {
    usaFormatoResultados(std::make_unique<FormatoEstandar>([] { return TablaColores{}; }, [] { return 1; }));
  }
  void Corre() {
    serieEjercicio() = {1, 10, 0, 0, 20, 20};
    FijaSinGrabar(true);
  }
};

TEST(GrabaResultados, UnFormatoQueNoComponeLaCorridaNoGrabaNada) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  ArranqueEjercicio<EjercicioSinCorrida> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->Corre();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  EXPECT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.form->resultadosSinGrabar());
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Prueba/5(2024-03-01)09h05m")));
}

// A program with a caption separator of its own shows it after the save
// and after OK in the search; the shell's is " - ".
class EjercicioSeparador final : public FormEjercicio {
 public:
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = prueba::DescripcionPrueba();
    d.preguntaGrabar.separadorFichero = QStringLiteral(" -");
    return d;
  }
  explicit EjercicioSeparador(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}
  void Corre() {
    serieEjercicio() = {1, 10, 0, 0, 20, 20};
    FijaSinGrabar(true);
  }
};

TEST(GrabaResultados, ElSeparadorDelTituloEsElDelPrograma) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  ArranqueEjercicio<EjercicioSeparador> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->Corre();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  const QString caption = a.form->tituloPrograma() + QStringLiteral(" -5(2024-03-01)09h05m");
  EXPECT_EQ(a.form->CmdPrograma()->text(), caption);
  a.form->CmdBorra_Click();
  EXPECT_EQ(a.form->CmdPrograma()->text(), a.form->tituloPrograma());
  a.form->CmdLee_Click();
  a.form->ListaFichBusca_Click(0);
  a.form->CmdOKLee_Click();
  EXPECT_EQ(a.form->CmdPrograma()->text(), caption);
}

// A results panel of the exercise's own, with a line of its own beside the
// shell's rows: the form places, words, colours and erases it as the
// shell's own, and the shell's is gone.
class ResultadosConLinea final : public PanelResultadosEjercicio {
 public:
  explicit ResultadosConLinea(QWidget* padre) : PanelResultadosEjercicio(DescripcionPanelResultados{}, padre) {
    linea = new QLabel(this);
    linea->setObjectName(QStringLiteral("LblPropia"));
  }
  QLabel* linea = nullptr;
  int borrados = 0;
  void FijaTextos(const TextosEjercicio& t) override {
    PanelResultadosEjercicio::FijaTextos(t);
    linea->setText(t.Idioma(94));
  }
  void Borra() override {
    PanelResultadosEjercicio::Borra();
    linea->clear();
    ++borrados;
  }
};

class EjercicioConResultados final : public FormEjercicio {
 public:
  explicit EjercicioConResultados(Entorno entorno) : FormEjercicio(prueba::DescripcionPrueba(), std::move(entorno)) {
    auto panel = std::make_unique<ResultadosConLinea>(this);
    propio = panel.get();
    usaPanelResultados(std::move(panel));
  }
  ResultadosConLinea* propio = nullptr;
};

TEST(PanelResultadosEjercicio, UnPanelDelEjercicioEstaDondeElDeLaShell) {
  InstalacionPrueba inst;
  QRect lugar;
  QFont letra;
  QString titulo;
  QColor fondoClaro;
  {
    Arranque shell(inst);
    ASSERT_TRUE(shell.form->arrancado());
    lugar = shell.form->FrmResultados()->geometry();
    letra = shell.form->Resul(0)->font();
    titulo = shell.form->LabelR(5)->text();
    QTest::mouseClick(shell.form->control(QStringLiteral("LblID")), Qt::LeftButton);
    fondoClaro = shell.form->Resul(0)->palette().color(QPalette::Window);
  }
  ArranqueEjercicio<EjercicioConResultados> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  ResultadosConLinea* p = a.form->propio;
  ASSERT_EQ(a.form->FrmResultados(), p);
  EXPECT_EQ(a.form->findChildren<PanelResultadosEjercicio*>().size(), 1);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->geometry(), lugar);
  EXPECT_EQ(a.form->Resul(0)->font(), letra);
  EXPECT_EQ(a.form->LabelR(5)->text(), titulo);
  EXPECT_EQ(p->linea->text(), a.form->textos().Idioma(94));
  QTest::mouseClick(a.form->control(QStringLiteral("LblID")), Qt::LeftButton);
  EXPECT_EQ(a.form->Resul(0)->palette().color(QPalette::Window), fondoClaro);
  const int antes = p->borrados;
  a.form->Resul(0)->setText(QStringLiteral("50"));
  QTest::mouseClick(a.form->BotonBarra(Boton::Borra), Qt::LeftButton);
  EXPECT_EQ(p->borrados, antes + 1);
  EXPECT_TRUE(a.form->Resul(0)->text().isEmpty());
  EXPECT_TRUE(p->linea->text().isEmpty());
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The panel holds five row captions unless told more: a sixth row takes
// LabelR(6), the title staying LabelR(5); rows share the designed height.
TEST(PanelResultados, MasDeCincoCaptionsSiSePiden) {
  QWidget ventana;
  DescripcionPanelResultados cinco;
  PanelResultadosEjercicio normal(cinco, &ventana);
  EXPECT_TRUE(normal.LabelR(5));
  EXPECT_FALSE(normal.LabelR(6));
  EXPECT_EQ(normal.etiquetas().size(), 30u);

  DescripcionPanelResultados seis;
  seis.captions = 6;
  seis.filas = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 4}, {0, 5}};
  seis.anchoTwips = 5655;
  seis.altoTwips = 3015;
  PanelResultadosEjercicio panel(seis, &ventana);
  ventana.show();
  ASSERT_TRUE(panel.LabelR(6));
  EXPECT_FALSE(panel.LabelR(7));
  EXPECT_EQ(panel.LabelR(6)->objectName(), "LabelR6");
  EXPECT_EQ(panel.etiquetas().size(), 31u);
  int arriba = panel.LabelR(5)->geometry().bottom();
  for (int k : {1, 2, 3, 4, 6, 0}) {
    QLabel* c = panel.LabelR(k);
    EXPECT_TRUE(c->isVisible()) << k;
    EXPECT_GT(c->y(), arriba) << k;
    EXPECT_LE(c->geometry().bottom(), panel.height()) << k;
    arriba = c->geometry().bottom();
  }
}

// The results folder as the start finds it: spelled otherwise on disk,
// missing, or holding a damaged file. The file handed over is read from the
// folder as it stands, or the reading's message is given, and a save then
// goes to that same folder, never to a second one spelled as the program
// spells it.
struct CasoCarpeta {
  const char* que;
  const char* carpeta;  // the exercise's results folder on disk; empty: none
  bool danado;          // the file handed over is damaged
  bool leido;           // the start shows the file's results
};

class CarpetaAlArrancar : public ::testing::TestWithParam<CasoCarpeta> {};

TEST_P(CarpetaAlArrancar, SeLeeYSeGrabaEnLaCarpetaComoEsta) {
  const CasoCarpeta& caso = GetParam();
  RelojPrueba reloj;
  InstalacionPrueba inst;
  const QString entregado = QStringLiteral("7(2023-01-01)10h00m");
  const QString carpeta = QString::fromLatin1(caso.carpeta);
  if (!carpeta.isEmpty()) {
    const QByteArray bytes = caso.danado ? QByteArray("\"7\",\"v2.5x\",3\r\n\"a\"\r\n")
                                         : Ajeno("\"2\",\"100\",0,1,3,\"01\",1,1,2\r\n", kColores);
    inst.Escribe(QStringLiteral("Resul/") + carpeta + u'/' + entregado, bytes);
  }
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), entregado, true, QStringLiteral("V")}));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  if (caso.leido) {
    EXPECT_TRUE(a.errores.isEmpty());
    EXPECT_EQ(a.form->TextoDato(0), QStringLiteral("45"));
    EXPECT_EQ(a.form->serie().aciertos, 100);
  } else {
    EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error en lectura de datos\n") + entregado});
    EXPECT_EQ(a.form->TextoDato(0), QStringLiteral("0"));
    EXPECT_TRUE(a.form->ficheroResultados().isEmpty());
  }
  // The start leaves one results folder for the program: the one on disk,
  // or a new one where there was none.
  const QString enDisco = carpeta.isEmpty() ? QStringLiteral("Prueba") : carpeta;
  QStringList carpetas = QDir(inst.Ruta(QStringLiteral("Resul"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  carpetas.removeIf([](const QString& c) { return c.compare(QStringLiteral("Prueba"), Qt::CaseInsensitive) != 0; });
  EXPECT_EQ(carpetas, QStringList{enDisco});
  a.form->serieFinal = {1, 10, 0, 0, 20, 20};
  a.form->TerminaRun();
  a.form->CmdGraba_Click();
  a.form->CmdOKGraba_Click();
  EXPECT_FALSE(a.form->resultadosSinGrabar());
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/") + enDisco + QStringLiteral("/7(2024-03-01)09h05m")));
}

INSTANTIATE_TEST_SUITE_P(
    Carpetas, CarpetaAlArrancar,
    ::testing::Values(CasoCarpeta{"ComoLaEscribe", "Prueba", false, true},
                      CasoCarpeta{"EnOtrasLetras", "PRUEBA", false, true},
                      CasoCarpeta{"EnOtrasLetrasConFicheroDanado", "pRUEBA", true, false},
                      CasoCarpeta{"ConFicheroDanado", "Prueba", true, false},
                      CasoCarpeta{"QueFalta", "", false, false}),
    [](const auto& info) { return std::string(info.param.que); });

// The folder found at start in other letters is looked for again once it
// is no longer there: a save after it was renamed goes to it under its new
// name, and after a folder spelled as the program spells it appears, there.
TEST(GrabaResultados, LaCarpetaRenombradaTrasArrancarSeEncuentraDeNuevo) {
  RelojPrueba reloj;
  InstalacionPrueba inst;
  ASSERT_TRUE(QDir().mkpath(inst.Ruta(QStringLiteral("Resul/PRUEBA"))));
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  Arranque a(inst, false);
  ASSERT_TRUE(a.form->arrancado());
  const auto graba = [&a](int aciertos) {
    a.form->serieFinal = {1, static_cast<int16_t>(aciertos), 0, 0, 20, 20};
    a.form->TerminaRun();
    a.form->CmdGraba_Click();
    a.form->CmdOKGraba_Click();
  };
  ASSERT_TRUE(QDir(inst.Ruta(QStringLiteral("Resul"))).rename(QStringLiteral("PRUEBA"), QStringLiteral("pRueba")));
  graba(10);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/pRueba/5(2024-03-01)09h05m")));
  ASSERT_TRUE(QDir().mkpath(inst.Ruta(QStringLiteral("Resul/Prueba"))));
  reloj.reloj().Avanza(60000);
  graba(20);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/5(2024-03-01)09h06m")));
}

}  // namespace
}  // namespace zev

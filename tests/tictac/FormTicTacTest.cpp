// The tic-tac exercise on a test installation, driven with real events:
// the first start (the pattern file and the preferences written), a
// damaged pattern file kept aside, the preferences in both notations, runs
// marked by clicks and keys with marks taken back, repeats, skips and the
// end, the flash through the clock seam with queued input handled once, the
// standard permission and the automatic session with its summary.

#include "FormTicTac.h"
#include "FicheroTicTac.h"
#include "FormatoTicTac.h"
#include "PanelInformeTicTac.h"

#include "ArranqueEjercicioPrueba.h"
#include "PdfPrueba.h"
#include "TemaPrueba.h"

#include "Aviso.h"
#include "CuadroFinal.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Comunes.h"
#include "Decimales.h"
#include "Fotogramas.h"
#include "Impresion.h"
#include "Numeros.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "Disposicion.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormTicTac>;

const QByteArray kColores =
    "0,0,192\r\n255,255,255\r\n200,200,200\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n188,0,255\r\n";
const QByteArray kLimites = "500,0\r\n100,0\r\n5,.01\r\n80,20\r\n8,0\r\n";
// Three trials of four symbols, 0.5 s, the quarter turn clockwise, the X
// form, help on, pause off, sound off.
const QByteArray kPrefe = "\"9\"\r\n\"3\",\"0.5\",\"50\",\"4\",\"100\"\r\n0,1,\"21\",\"100\",\"00\"\r\n" + kColores + kLimites;
// The sample after start-up takes patterns 1 and 2: a run starts on 1259.
const QByteArray kDatos = "3,2\r\n\"1258\"\r\n\"1234\"\r\n\"1259\"\r\n";

QByteArray Con(QByteArray bytes, const char* de, const char* a) { return bytes.replace(de, a); }

class TicTac : public ::testing::Test {
 protected:
  TicTac() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    Azar::Actual().FijaSemilla(5);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
  }
  ~TicTac() override {
    a.reset();
    FijaSignos({});
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = kPrefe, const QByteArray& enlace = "\"P-1\",\"\",#FALSE#\r\n\"V\",#FALSE#,#FALSE#\r\n",
               const QByteArray& datos = kDatos) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeTicTac"), prefe);
    if (!datos.isNull()) inst.Escribe(QStringLiteral("Pref/DatosTicTac"), datos);
    if (!enlace.isNull()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(a->terminado || f().arrancado());
  }
  FormTicTac& f() { return *a->form; }
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().aviso()->isVisible());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
  }
  // The centre of a cell of the board on show, in the field's pixels.
  QPoint PuntoCelda(int celda) {
    const tictac::GeometriaTablero& g = f().geometria();
    const double tpp = TwipsPorPixelPantalla();
    const int i = celda - 1;
    return QPoint(static_cast<int>(RedondeaPar((g.Izquierda(i % 3) + g.celda / 2) / tpp)),
                  static_cast<int>(RedondeaPar((g.Arriba(i / 3) + g.celda / 2) / tpp)));
  }
  void Pulsa(int celda) { QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, PuntoCelda(celda)); }
  QColor ColorCelda(int celda) {
    const tictac::GeometriaTablero& g = f().geometria();
    const int i = celda - 1;
    return f().Campo()->ColorEn(g.Izquierda(i % 3) + g.celda / 2, g.Arriba(i / 3) + g.celda / 2);
  }
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f().Entra(), tecla, mod);
    QCoreApplication::processEvents();
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// The installation holds DatosTicTac: a first start reads it silently.
TEST_F(TicTac, ElFicheroDePatronesInstaladoSeLeeSinAviso) {
  ASSERT_EQ(inst.Lee(QStringLiteral("Pref/DatosTicTac")), tictac::BytesDatosTicTac(tictac::PatronesIncorporados()));
  Arranca(kPrefe, "\"P-1\",\"\",#FALSE#\r\n\"V\",#FALSE#,#FALSE#\r\n", QByteArray());
  EXPECT_TRUE(a->errores.isEmpty()) << qPrintable(a->errores.join(u'|'));
  EXPECT_EQ(f().patrones(), tictac::PatronesIncorporados());
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/DatosTicTac.dañado")));
}

// Without the installed file (removed by hand): the message and the table.
TEST_F(TicTac, PrimerArranqueEscribeLosPatronesYLosDefectos) {
  QFile::remove(inst.Pref(QStringLiteral("DatosTicTac")));
  Arranca(QByteArray(), "\"P-1\",\"\",#FALSE#\r\n\"V\",#FALSE#,#FALSE#\r\n", QByteArray());
  EXPECT_EQ(a->errores, QStringList{QStringLiteral("Error en datostictac")});
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/DatosTicTac")), tictac::BytesDatosTicTac(tictac::PatronesIncorporados()));
  EXPECT_EQ(f().patrones(), tictac::PatronesIncorporados());
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeTicTac"))); }, 5000);
  tictac::PrefeTicTac defecto = tictac::PrefeDefecto(SignosActuales().local);
  defecto.id = QStringLiteral("P-1");
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeTicTac")), tictac::BytesPrefeTicTac(defecto));
  // The patient is the link file's; the random rotation is selected.
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P-1"));
  EXPECT_EQ(f().FrmGiro()->opcion(), 6);
  a.reset();
  // The second start reads both silently.
  Arranca(QByteArray(), QByteArray(), QByteArray());
  EXPECT_TRUE(a->errores.isEmpty());
}

TEST_F(TicTac, UnFicheroDePatronesDanadoQuedaAparte) {
  Arranca(kPrefe, QByteArray(), "2,1\r\n\"1258\"\r\n\"12x8\"\r\n");
  EXPECT_EQ(a->errores, QStringList{QStringLiteral("Error en datostictac")});
  EXPECT_EQ(f().patrones(), tictac::PatronesIncorporados());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/DatosTicTac.dañado")), QByteArray("2,1\r\n\"1258\"\r\n\"12x8\"\r\n"));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/DatosTicTac")), tictac::BytesDatosTicTac(tictac::PatronesIncorporados()));
}

// Written back in the notation of the run, read right in either.
TEST_F(TicTac, PreferenciasEnLasDosNotaciones) {
  for (const SignosDecimales s : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(s);
    Arranca();
    EXPECT_EQ(f().TextoDato(2), s.local == u'.' ? QStringLiteral("0.5") : QStringLiteral("0,5"));
    f().CmdOKPrefe_Click();
    QByteArray esperado = Con(kPrefe, "\"9\"", "\"P-1\"");
    if (s.local == u',') esperado = Con(esperado, "\"0.5\"", "\"0,5\"");
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeTicTac")), esperado);
    a.reset();
  }
}

TEST_F(TicTac, UnaCorridaMarcadaConClicsYTeclas) {
  Arranca();
  Inicia();
  ASSERT_TRUE(f().enCorrida());
  ASSERT_TRUE(f().respuestaEsperada());
  EXPECT_EQ(f().presentacion().objetivo, 1259);
  EXPECT_EQ(f().presentacion().operacion, 1);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("1 / 3"));
  EXPECT_TRUE(f().LabelTipoTic()->isVisible());
  EXPECT_EQ(f().LabelTipoTic()->text(), QStringLiteral("Giro 90º"));
  // 1, 2, 5, 9 turned clockwise lie on 3, 6, 5, 7. A mark taken back does
  // not count towards the four.
  Pulsa(3);
  Pulsa(9);
  Pulsa(9);
  Pulsa(5);
  EXPECT_TRUE(f().respuestaEsperada());
  EXPECT_EQ(f().marcas(), (tictac::Celdas{false, false, true, false, true, false, false, false, false}));
  Tecla(Qt::Key_Right);  // keypad 6: cell 6
  Tecla(Qt::Key_End);    // keypad 1: cell 7
  EXPECT_FALSE(f().respuestaEsperada());
  ASSERT_EQ(f().resultados().registros.size(), 1u);
  EXPECT_EQ(f().resultados().registros[0].respuesta, 1259);
  EXPECT_EQ(f().resultados().registros[0].errores, 0);
  EXPECT_GT(f().resultados().registros[0].tiempo, 0);
  EXPECT_TRUE(f().LabelCorrecto()->isVisible());
  EXPECT_TRUE(f().LabelPulse()->isVisible());
  ASSERT_TRUE(f().pausa().isActive());
  // Digits pressed while the result shows change nothing.
  Tecla(Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(f().resultados().registros.size(), 1u);
  f().Pausa_Timer();
  // Pattern 1258: 3, 6, 5, 4 asked; 3, 4, 5, 9 marked: 9 (from 3) black,
  // 6 missing in yellow.
  EXPECT_EQ(f().presentacion().objetivo, 1258);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("2 / 3"));
  for (int c : {3, 4, 5, 9}) Pulsa(c);
  ASSERT_EQ(f().resultados().registros.size(), 2u);
  EXPECT_EQ(f().resultados().registros[1].respuesta, 1358);
  EXPECT_EQ(f().resultados().registros[1].errores, 2);
  EXPECT_TRUE(f().LabelIncorrecto()->isVisible());
  EXPECT_EQ(ColorCelda(9), QColor(Qt::black));
  EXPECT_EQ(ColorCelda(6), QColor(255, 255, 0));
  EXPECT_EQ(ColorCelda(3), f().colorSimbolo());
  // Esc in the wait ends the run at once; the timer does not fire after.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().enCorrida());
  EXPECT_FALSE(f().pausa().isActive());
  EXPECT_EQ(f().resultados().presentaciones, 2);
  const QChar s = SignosActuales().local;
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().Resul(2)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1") + s + QStringLiteral("00"));
  EXPECT_EQ(f().Resul(4)->text(), QStringLiteral("0"));
  EXPECT_TRUE(f().resultadosSinGrabar());
  ASSERT_EQ(f().resumen().size(), 4);
  EXPECT_EQ(f().resumen()[1], QStringLiteral("Aciertos = 1  Fallos = 1"));
  // The board is back to the small preview, showing the last pattern.
  EXPECT_TRUE(f().soloMuestra());
  EXPECT_FALSE(f().pantallaCompleta());
  EXPECT_LT(f().Campo()->width(), f().width() / 2);
}

// A second run adds to the same records; a repeat counts, a skip leaves no
// record and does not shorten the run.
TEST_F(TicTac, SegundaCorridaRepeticionYSalto) {
  Arranca();
  Inicia();
  for (int c : {3, 6, 5, 7}) Pulsa(c);
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(f().resultados().presentaciones, 1);
  Inicia();
  ASSERT_TRUE(f().respuestaEsperada());
  const int objetivo = f().presentacion().objetivo;
  Tecla(Qt::Key_Space);
  EXPECT_EQ(f().presentacion().objetivo, objetivo);
  EXPECT_TRUE(f().respuestaEsperada());
  Tecla(Qt::Key_Return);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("2 / 3"));
  // R replaces the trial on show: no record, the same trial number.
  const bool roles = f().rolesCambiados();
  Tecla(Qt::Key_R);
  EXPECT_NE(f().rolesCambiados(), roles);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("2 / 3"));
  // A right click exchanges the roles only: the answer phase stays open.
  QTest::mouseClick(f().Campo(), Qt::RightButton, {}, PuntoCelda(5));
  EXPECT_EQ(f().rolesCambiados(), roles);
  EXPECT_TRUE(f().respuestaEsperada());
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(f().enCorrida());
  EXPECT_EQ(f().resultados().presentaciones, 1);
  EXPECT_EQ(f().resultados().registros.size(), 1u);
  EXPECT_EQ(f().resultados().repeticiones, 1);
  EXPECT_EQ(f().Resul(4)->text(), QStringLiteral("1"));
}

// The top-left corner ends the run; the bottom-right one repeats.
TEST_F(TicTac, LasEsquinas) {
  Arranca();
  Inicia();
  const tictac::GeometriaTablero& g = f().geometria();
  const double tpp = TwipsPorPixelPantalla();
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {},
                    QPoint(static_cast<int>((g.ancho - 10) / tpp), static_cast<int>((g.alto - 10) / tpp)));
  EXPECT_EQ(f().resultados().repeticiones, 1);
  EXPECT_TRUE(f().respuestaEsperada());
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().enCorrida());
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("0"));
  EXPECT_TRUE(f().resumen().isEmpty());
}

// The notice's lines, given their texts while the notice is hidden, are
// sized to their texts and centred when the start shows the notice, in
// either language.
TEST_F(TicTac, ElAvisoMuestraSusLineasALaMedidaDeSuTextoYCentradas) {
  for (int idioma : {0, 1}) {
    SCOPED_TRACE(idioma);
    auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
    ASSERT_TRUE(comunes);
    comunes->FijaIdioma(idioma);
    ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
    Arranca();
    ASSERT_TRUE(f().arrancado());
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    const Aviso* aviso = f().aviso();
    ASSERT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->LblAviso(3)->text(),
              idioma == 0 ? QStringLiteral("Pulse para continuar") : QStringLiteral("Click to continue"));
    for (int k = 0; k < aviso->lineas(); ++k) {
      const QLabel* linea = aviso->LblAviso(k);
      EXPECT_FALSE(linea->text().isEmpty()) << k;
      EXPECT_EQ(linea->size(), linea->sizeHint()) << k;
      EXPECT_LE(std::abs(linea->geometry().center().x() - aviso->rect().center().x()), 2) << k;
    }
    a.reset();
  }
}

// A run's labels carry their bold Arial sizes and are placed by their
// widths in that letter, whether the run starts before the window's first
// paint or after it.
TEST_F(TicTac, LasEtiquetasDeLaCorridaLlevanSuLetra) {
  for (bool tras : {false, true}) {
    SCOPED_TRACE(tras);
    Arranca();
    ASSERT_TRUE(f().arrancado());
    if (tras) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
      f().repaint();
      QCoreApplication::processEvents();
    }
    Inicia();
    const struct {
      QLabel* etiqueta;
      double puntos;
    } casos[] = {{f().LabelListo(), 24},    {f().LabelCorrecto(), 24}, {f().LabelIncorrecto(), 24},
                 {f().LabelTipoTic(), 18},  {f().LabelPulse(), 14},    {f().LblNum(), 13.5}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.etiqueta->objectName().toStdString());
      EXPECT_EQ(c.etiqueta->font().family(), QStringLiteral("Arial"));
      EXPECT_TRUE(c.etiqueta->font().bold());
      EXPECT_DOUBLE_EQ(c.etiqueta->font().pointSizeF(), c.puntos);
      if (!c.etiqueta->text().isEmpty()) {
        EXPECT_EQ(c.etiqueta->size(), c.etiqueta->sizeHint());
      }
    }
    EXPECT_TRUE(f().LblNum()->isVisible());
    a.reset();
  }
}

// A key typed while the ready sign holds the program marks once the answer
// phase is open, once.
TEST_F(TicTac, LoTecleadoDuranteElDestelloSeAtiendeUnaVez) {
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  bool puesto = false;
  reloj.espia = [&] {
    if (puesto || !f().LabelListo()->isVisible()) return;
    puesto = true;
    QCoreApplication::postEvent(f().Entra(), new QKeyEvent(QEvent::KeyPress, Qt::Key_9, Qt::KeypadModifier, QStringLiteral("9")));
    QCoreApplication::postEvent(f().Entra(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_9, Qt::KeypadModifier, QStringLiteral("9")));
  };
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  reloj.espia = {};
  ASSERT_TRUE(puesto);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().respuestaEsperada());
  EXPECT_EQ(f().marcas(), (tictac::Celdas{false, false, true, false, false, false, false, false, false}));
}

TEST_F(TicTac, ElTiempoCeroNoEmpieza) {
  Arranca(Con(kPrefe, "\"0.5\"", "\"0\""));
  Inicia();
  EXPECT_FALSE(f().enCorrida());
  EXPECT_TRUE(a->errores.contains(QStringLiteral("El tiempo de presentación debe ser mayor que cero"))) << a->errores.join(u'|').toStdString();
}

// The standard mode only for the caller "S"; a stored mode 2 reads as 0
// otherwise. The centre toggle shows in the random mode only.
TEST_F(TicTac, ElModoEstandarYElCentro) {
  const QByteArray estandar = Con(kPrefe, "0,1,\"21\"", "2,1,\"21\"");
  Arranca(estandar);
  EXPECT_EQ(f().modoEjercicio(), 0);
  PanelConmutadores* c = f().conmutadores();
  for (int esperado : {1, 0}) {
    QTest::mouseClick(c->BotonOpcion(2), Qt::LeftButton);
    EXPECT_EQ(f().modoEjercicio(), esperado);
    EXPECT_EQ(c->BotonOpcion(4)->isVisible(), esperado == 1);
  }
  a.reset();
  Arranca(estandar, "\"P-1\",\"\",#FALSE#\r\n\"S\",#FALSE#,#FALSE#\r\n");
  EXPECT_EQ(f().modoEjercicio(), 2);
  EXPECT_FALSE(f().aviso()->isVisible());
  Inicia();
  EXPECT_EQ(f().presentacion().simbolos, 4);
  Tecla(Qt::Key_Escape);
}

TEST_F(TicTac, SesionAutomaticaTerminaConSuResumen) {
  Arranca(kPrefe, "\"P1\",\"\",#FALSE#\r\n\"S\",#TRUE#,#TRUE#\r\n");
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaTicS")), kPrefe);
  ASSERT_TRUE(f().aviso()->isVisible());
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  for (int c : {3, 6, 5}) Pulsa(c);
  reloj.Avanza(1'500'000'000);
  Pulsa(7);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(a->terminado);
  const QStringList resumenes = ListaFicheros(inst.Ruta(QStringLiteral("Resul/Standard")));
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith(QStringLiteral("P1(")));
  EXPECT_TRUE(resumenes[0].endsWith(QStringLiteral("TicS")));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->lineas.size(), 2u);
  EXPECT_EQ(r->lineas[0].etiqueta, QStringLiteral("Aciertos% "));
  EXPECT_EQ(r->lineas[0].valor, 100);
  EXPECT_EQ(r->lineas[1].etiqueta, QStringLiteral("Tiempo medio"));
  EXPECT_NEAR(r->lineas[1].valor, 1.5, 0.002);
  // The results file the end wrote first reads back whole: the patient,
  // the run's one answered trial with its marks and time, the summary's
  // name beside it.
  const QStringList ficheros = ListaFicheros(inst.Ruta(QStringLiteral("Resul/TicTac")));
  ASSERT_EQ(ficheros.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith(ficheros[0]));
  const auto leido = tictac::LeeFicheroTicTac(inst.Lee(QStringLiteral("Resul/TicTac/") + ficheros[0]));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->id, QStringLiteral("P1"));
  EXPECT_EQ(leido->nombre, ficheros[0]);
  const tictac::ResultadosTicTac r2 = leido->Resultados();
  EXPECT_EQ(r2.aciertos, 1);
  EXPECT_EQ(r2.fallos, 0);
  ASSERT_EQ(r2.registros.size(), 1u);
  EXPECT_EQ(r2.registros[0], f().resultados().registros[0]);
  EXPECT_EQ(r2.registros[0].errores, 0);
  EXPECT_NEAR(r2.registros[0].tiempo, 1.5, 0.002);
}

// A run saved, the results cleared, and the file read back: the same
// settings, result set and per-trial records; the pointer shown.
TEST_F(TicTac, UnaCorridaGrabadaYLeida) {
  Arranca();
  Inicia();
  for (int c : {3, 6, 5, 7}) Pulsa(c);
  f().Pausa_Timer();
  for (int c : {3, 4, 5, 9}) Pulsa(c);
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(f().resultadosSinGrabar());
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QStringList ficheros = ListaFicheros(inst.Ruta(QStringLiteral("Resul/TicTac")));
  ASSERT_EQ(ficheros.size(), 1);
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/TicTac/") + ficheros[0]);
  const auto leido = tictac::LeeFicheroTicTac(bytes);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->nombre, ficheros[0]);
  EXPECT_EQ(leido->opciones, (std::array<QString, 4>{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                                     QStringLiteral("10000")}));
  ASSERT_EQ(leido->pruebas.size(), 2u);
  const tictac::ResultadosTicTac antes = f().resultados();
  a.reset();
  // Started from the menu's list of saved runs: the file shown at once.
  Arranca(kPrefe, "\"P-1\",\"" + ficheros[0].toLatin1() + "\",#TRUE#\r\n\"V\",#FALSE#,#FALSE#\r\n");
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + ficheros[0]));
  EXPECT_EQ(f().resultados().registros, antes.registros);
  EXPECT_EQ(f().resultados().aciertos, 1);
  EXPECT_EQ(f().resultados().fallos, 1);
  EXPECT_EQ(f().resultados().presentaciones, 2);
  EXPECT_EQ(f().Resul(2)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().opciones().puntero, 1);
  EXPECT_FALSE(f().resultadosSinGrabar());
  // Written again from what was read, the same bytes.
  // Past line 1 and the four summary lines.
  const auto trasResumen = [](const QByteArray& b) {
    qsizetype i = 0;
    for (int k = 0; k < 5; ++k) i = b.indexOf("\r\n", i) + 2;
    return b.mid(i);
  };
  EXPECT_EQ(trasResumen(tictac::BytesFicheroTicTac(f().ComponeCorrida())), trasResumen(bytes));
}

// Tables that cannot be read give the program's own texts in the
// language of Comunes; a table that reads but lacks lines the program reads
// says "Error idioma" and the program goes on with its own texts.
TEST_F(TicTac, SinTablasLegiblesLosTextosPropios) {
  const auto corta = [this](const QString& tabla, int n) {
    QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/") + tabla).split('\n');
    lineas[0] = QByteArray::number(n) + '\r';
    inst.Escribe(QStringLiteral("Pref/") + tabla, lineas.mid(0, n + 1).join('\n') + '\n');
  };
  auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
  ASSERT_TRUE(comunes);
  comunes->FijaIdioma(1);
  ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
  QFile::remove(inst.Pref(QStringLiteral("Grupos1")));
  Arranca();
  ASSERT_TRUE(f().arrancado());
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(f().LabelListo()->text(), QStringLiteral("Ready"));
  EXPECT_EQ(f().panelDatos()->LabelD(3)->text(), QStringLiteral("Board size (%)"));
  EXPECT_EQ(f().FrmGiro()->OptGiro(4)->text(), QStringLiteral("Vertical inversion"));
  EXPECT_EQ(f().CmdPrograma()->text(), QStringLiteral("Tic Tac Toe"));
  EXPECT_EQ(f().aviso()->LblAviso(0)->text(), QStringLiteral("Some symbols appear on a grid for a short time"));
  a.reset();

  // Spanish with Idioma0 short of the lines the program reads.
  comunes->FijaIdioma(0);
  ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
  corta(QStringLiteral("Idioma0"), 600);
  Arranca();
  ASSERT_TRUE(f().arrancado());
  EXPECT_FALSE(a->terminado);
  EXPECT_EQ(a->errores, QStringList{QStringLiteral("Error idioma")});
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().LabelListo()->text(), QStringLiteral("Preparado"));
  EXPECT_EQ(f().panelDatos()->LabelD(4)->text(), QStringLiteral("Número de símbolos (0 = 3-6)"));
  // With the built-in texts the runs go on as ever.
  Inicia();
  EXPECT_TRUE(f().enCorrida());
  Tecla(Qt::Key_Escape);
}

// A saved run of 40 trials, operations 0 to 5 in turn, every fourth
// wrong by two marks, every third repeated once; its name.
QString EscribeCuarenta(prueba::InstalacionPrueba& inst) {
  tictac::ResultadosTicTac r;
  for (int k = 0; k < 40; ++k) {
    tictac::ResultadoPresentacion p;
    p.objetivo = 1258;
    p.respuesta = k % 4 ? 1258 : 1259;
    p.operacion = k % 6;
    p.errores = static_cast<int16_t>(k % 4 ? 0 : 2);
    p.repeticiones = static_cast<int16_t>(k % 3 == 0);
    p.tiempo = 1.25f;
    r.Registra(p, p.errores == 0, 0, {});
  }
  r.Cierra();
  const tictac::PrefeTicTac prefe = tictac::PrefeDefecto(u'.');
  const QString nombre = QStringLiteral("P-1(2026-01-05)10h00m");
  inst.Escribe(QStringLiteral("Resul/TicTac/") + nombre,
               tictac::BytesFicheroTicTac(tictac::ComponeFichero(
                   QStringLiteral("P-1"), nombre, {QStringLiteral("Tic Tac Toe"), {}, {}, {}}, prefe.datos,
                   tictac::OpcionesDe(prefe), prefe.colores, r)));
  return nombre;
}

// With the standard permission the toolbar has twelve frames, the report
// button between load and progress; a file of 40 trials opened from the
// link shows its breakdown by operation, and its listing prints every
// trial, the fortieth on a second page under the heading again. Without
// the permission the button is gone and the eleven frames stay centred.
TEST_F(TicTac, ElInformeSoloConElPermisoEstandar) {
  const QString nombre = EscribeCuarenta(inst);
  const auto centroFila = [this] {
    const QRect izquierda = f().CeldaBarra(Boton::Vuelve)->geometry(), derecha = f().CeldaBarra(Boton::Inicio)->geometry();
    return (izquierda.left() + derecha.right() + 1) / 2.0;
  };
  Arranca(kPrefe, "\"P-1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n\"S\",#FALSE#,#FALSE#\r\n");
  ASSERT_EQ(f().resultados().registros.size(), 40u);
  EtiquetaClic* boton = f().CmdInforme();
  ASSERT_TRUE(boton->isVisible());
  EXPECT_TRUE(boton->isEnabled());
  EXPECT_GT(boton->x(), f().barra()->BotonDe(Boton::Lee)->x());
  EXPECT_LT(boton->x(), f().barra()->BotonDe(Boton::Progreso)->x());
  EXPECT_NEAR(centroFila(), f().width() / 2.0, 1.0);
  QTest::mouseClick(boton, Qt::LeftButton);
  PanelInformeTicTac* informe = f().Informe();
  ASSERT_TRUE(informe->isVisible());
  EXPECT_EQ(informe->IDPrint()->text(), QStringLiteral("ID: P-1"));
  EXPECT_EQ(informe->FechaP()->text(), QStringLiteral("2026-01-05"));
  // Operation 0: trials 0, 6, ..., 36, of which 0, 12, 24 and 36 wrong.
  const QChar signo = SignosActuales().local;
  EXPECT_EQ(informe->Celda(0, 1)->text(), QStringLiteral("0º"));
  EXPECT_EQ(informe->Celda(1, 1)->text(), QStringLiteral("3/7"));
  EXPECT_EQ(informe->Celda(2, 1)->text(), QStringLiteral("57") + signo + u'1');
  EXPECT_EQ(informe->Celda(3, 1)->text(), QStringLiteral("7"));
  EXPECT_EQ(informe->Celda(4, 1)->text(), QStringLiteral("1") + signo + QStringLiteral("25"));
  EXPECT_EQ(informe->Celda(0, 6)->text(), QStringLiteral("R-H"));
  // The cells of a row stand side by side with the heading's lefts.
  for (int c = 1; c < PanelInformeTicTac::kColumnas; ++c) {
    EXPECT_EQ(informe->Celda(c, 0)->x(), informe->Celda(c - 1, 0)->geometry().right() + 1);
    EXPECT_EQ(informe->Celda(c, 6)->x(), informe->Celda(c, 0)->x());
  }

  prueba::ImpresoraPdf pdf(QStringLiteral("listado.pdf"));
  QTest::mouseClick(informe->CmdPrintInfo(), Qt::LeftButton);
  pdf.Retira();
  EXPECT_TRUE(informe->CmdPrintInfo()->isVisible());
  const QString impreso = pdf.Texto();
  const QStringList paginas = impreso.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(paginas.size(), 2) << impreso.toStdString();
  for (const QString& pagina : paginas) EXPECT_TRUE(pagina.contains(QStringLiteral("Tic Tac Toe")));
  // The text as the PDF reader spaces it: each line's words.
  const auto palabras = [](const QString& pagina) {
    QStringList l;
    for (const QString& linea : pagina.split(u'\n')) l << linea.simplified();
    return l;
  };
  const QString t = QStringLiteral("1") + signo + QStringLiteral("25");
  EXPECT_TRUE(palabras(paginas[0]).contains(QStringLiteral("1 1258 1259 0º 2 1 ") + t)) << paginas[0].toStdString();
  EXPECT_TRUE(palabras(paginas[0]).contains(QStringLiteral("39 1258 1258 180º 0 0 ") + t));
  EXPECT_FALSE(palabras(paginas[0]).join(u'|').contains(QStringLiteral("|40 1258")));
  EXPECT_TRUE(palabras(paginas[1]).contains(QStringLiteral("40 1258 1258 -90º 0 1 ") + t)) << paginas[1].toStdString();
  // A click on the board puts it away.
  QTest::mouseClick(informe, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(informe->isVisible());
  a.reset();

  Arranca(kPrefe, "\"P-1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n\"V\",#FALSE#,#FALSE#\r\n");
  EXPECT_FALSE(f().CmdInforme()->isVisible());
  EXPECT_FALSE(f().TexCmd(FormTicTac::kTipInforme)->isVisible());
  EXPECT_NEAR(centroFila(), f().width() / 2.0, 1.0);
  f().CmdInforme_Click();
  EXPECT_FALSE(f().Informe()->isVisible());
}

// A file viewed in the search replaces what is on show, trial records
// included; Cancel brings back the unsaved run with its own records, and
// OK over it asks first (No keeps it).
TEST_F(TicTac, LaBuscaDevuelveLaCorridaSinGrabar) {
  const QString nombre = EscribeCuarenta(inst);
  Arranca();
  Inicia();
  for (int c : {3, 6, 5, 7}) Pulsa(c);
  f().Pausa_Timer();
  for (int c : {3, 4, 5, 9}) Pulsa(c);
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(f().resultadosSinGrabar());
  const tictac::ResultadosTicTac antes = f().resultados();
  ASSERT_EQ(antes.registros.size(), 2u);
  const QString aciertos = f().Resul(1)->text();
  f().CmdLee_Click();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().busqueda().ultimo, 0);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().resultados().registros.size(), 40u);
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("30"));
  a->respuestaPregunta = false;
  f().CmdOKLee_Click();
  EXPECT_EQ(a->preguntas.size(), 1);
  EXPECT_TRUE(f().FrmBusca()->isVisible());
  f().CmdCancelaBusca_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().resultados(), antes);
  EXPECT_EQ(f().Resul(1)->text(), aciertos);
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_TRUE(f().ficheroResultados() != nombre);
}

// A saved run of `aciertos` right and `fallos` wrong trials (errors 3 a
// wrong one, 2 s each), named for its date and time.
QString EscribeCorrida(prueba::InstalacionPrueba& inst, const QString& nombre, int aciertos, int fallos) {
  tictac::ResultadosTicTac r;
  for (int k = 0; k < aciertos + fallos; ++k) {
    tictac::ResultadoPresentacion p;
    p.objetivo = 1258;
    p.respuesta = 1258;
    p.errores = static_cast<int16_t>(k < aciertos ? 0 : 3);
    p.tiempo = 2.0f;
    r.Registra(p, k < aciertos, 0, {});
  }
  r.Cierra();
  const tictac::PrefeTicTac prefe = tictac::PrefeDefecto(u'.');
  inst.Escribe(QStringLiteral("Resul/TicTac/") + nombre,
               tictac::BytesFicheroTicTac(tictac::ComponeFichero(QStringLiteral("P-1"), nombre, {}, prefe.datos,
                                                                 tictac::OpcionesDe(prefe), prefe.colores, r)));
  return nombre;
}

// The chart entry of a file: % right, mean time and mean errors to two
// decimals; a file without answered trials gives none; an older name's
// date is shown year first.
TEST(ProgresoTicTac, EntradaDeUnFichero) {
  prueba::InstalacionPrueba inst;
  const tictac::FormatoTicTac formato;
  const auto sesion = [&](const QString& nombre) {
    const auto leido = formato.Lee(inst.Lee(QStringLiteral("Resul/TicTac/") + nombre));
    EXPECT_TRUE(leido);
    return leido ? formato.Sesion(*leido, nombre) : std::nullopt;
  };
  const auto s = sesion(EscribeCorrida(inst, QStringLiteral("P-1(2026-01-05)10h00m"), 2, 1));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-01-05 - 10h00m"));
  EXPECT_EQ(s->valores, (std::vector<double>{66.67, 2, 1}));
  EXPECT_FALSE(sesion(EscribeCorrida(inst, QStringLiteral("P-1(2026-01-06)10h00m"), 0, 0)));
  EXPECT_EQ(tictac::EtiquetaTicTac(QStringLiteral("P-1(05-01-2026)10h00m")), QStringLiteral(" 2026-01-05 - 10h00m"));
}

// Three saved runs, one without answers: two sessions charted, % right
// first; each series alone; at least two sessions stay chosen; closing
// the chart leaves the run on show as it was.
TEST_F(TicTac, ElGraficoDeProgreso) {
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-05)10h00m"), 2, 2);
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-06)10h00m"), 0, 0);
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-07)10h00m"), 3, 1);
  Arranca();
  Inicia();
  for (int c : {3, 6, 5, 7}) Pulsa(c);
  Tecla(Qt::Key_Escape);
  const tictac::ResultadosTicTac antes = f().resultados();
  f().CmdProgreso_Click();
  PanelProgreso* p = f().FrmProgreso();
  ASSERT_TRUE(p->isVisible());
  ASSERT_EQ(p->sesiones().size(), 2u);
  EXPECT_EQ(p->sesiones()[0].valores, (std::vector<double>{50, 2, 1.5}));
  EXPECT_EQ(p->sesiones()[1].valores, (std::vector<double>{75, 2, 0.75}));
  EXPECT_EQ(p->curva(), 0);
  EXPECT_EQ(p->tope(), 75);
  ASSERT_EQ(p->ListProg()->count(), 2);
  // The list's headings, the errors' its own (Idioma line 447).
  EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("LblFicheros3"))->text(), QStringLiteral("Errores"));
  const QString linea = p->ListProg()->item(0)->text();
  EXPECT_EQ(linea.size(), 46);
  EXPECT_TRUE(linea.endsWith(QStringLiteral("2") + SignosActuales().local + QStringLiteral("00") + QStringLiteral("    ") +
                             QStringLiteral("1") + SignosActuales().local + QStringLiteral("50")))
      << linea.toStdString();
  QTest::mouseClick(p->ChkSerie(2), Qt::LeftButton);
  EXPECT_EQ(p->curva(), 2);
  EXPECT_FALSE(p->ChkSerie(0)->isChecked());
  EXPECT_EQ(p->tope(), 2);
  QTest::mouseClick(p->ChkSerie(1), Qt::LeftButton);
  EXPECT_EQ(p->curva(), 1);
  // Two sessions: neither can be left out.
  p->ListProg_Click(1);
  EXPECT_TRUE(p->sesiones()[1].elegida);
  QTest::mouseClick(p->CmdClose(), Qt::LeftButton);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(f().resultados(), antes);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// The colour panel names the roles as they stand: a right click on the
// preview, or R in a run, exchanges the symbol and board captions with
// their colours.
TEST_F(TicTac, LosRotulosDelColorSiguenALosRoles) {
  Arranca();
  const auto captions = [this] { return f().modosColor()->captions(); };
  ASSERT_EQ(captions().size(), 3u);
  EXPECT_EQ(captions()[1], QStringLiteral("Símbolo"));
  EXPECT_EQ(captions()[2], QStringLiteral("Tablero"));
  const QColor simbolo = f().colorSimbolo();
  QTest::mouseClick(f().Campo(), Qt::RightButton, {}, f().Campo()->rect().center());
  EXPECT_EQ(captions()[1], QStringLiteral("Tablero"));
  EXPECT_EQ(captions()[2], QStringLiteral("Símbolo"));
  EXPECT_EQ(f().colorLineas(), simbolo);
  Inicia();
  Tecla(Qt::Key_R);
  EXPECT_EQ(captions()[1], QStringLiteral("Símbolo"));
  EXPECT_EQ(f().colorSimbolo(), simbolo);
  Tecla(Qt::Key_Escape);
}

// The toolbar's worked numbers on a screen of 15360 x 11520 twips: frames
// of 1037 at top 829, buttons of 830 sunk 103 into them, the row's right
// end at 13902 with the report's frame, 13383 without it.
TEST(BarraTicTac, LasMedidasDeLaPantallaDeEjemplo) {
  for (const auto& [marcos, derecha] : {std::pair{12, 13902.0}, std::pair{11, 13383.0}}) {
    const MedidasBarra m = MedidasBarraCeldas(15360, 11520, marcos);
    EXPECT_EQ(m.lado, 1037);
    EXPECT_EQ(m.boton, 830);
    EXPECT_EQ(m.margen, 103);
    EXPECT_EQ(m.arriba, 829);
    ASSERT_EQ(m.izquierdas.size(), static_cast<size_t>(marcos));
    EXPECT_EQ(m.izquierdas.front() + m.lado, derecha) << marcos;
  }
}

// The program's row is laid out by those measures on the screen in use.
TEST_F(TicTac, LaBarraSigueSusMedidas) {
  Arranca(kPrefe, "\"P-1\",\"\",#FALSE#\r\n\"S\",#FALSE#,#FALSE#\r\n");
  const MedidasBarra m = MedidasBarraCeldas(AnchoPantallaTwips(), AltoPantallaTwips(), 12);
  EXPECT_NEAR(GeometriaTw(f().CeldaBarra(Boton::Inicio)).izquierda, m.izquierdas.front(), TwipsPorPixelPantalla());
  EXPECT_NEAR(GeometriaTw(f().CeldaBarra(Boton::Vuelve)).izquierda, m.izquierdas.back(), TwipsPorPixelPantalla());
  EXPECT_NEAR(GeometriaTw(f().CmdInforme()).izquierda, m.izquierdas[6] + m.margen, TwipsPorPixelPantalla());
}

// A file that does not read whole says where it failed, "Error en
// fichero" in its trial lines and "Error de tectura" before them, and
// changes nothing held.
TEST_F(TicTac, UnFicheroQueNoSeLeeDiceDondeFalla) {
  const QString pruebas = EscribeCorrida(inst, QStringLiteral("P-1(2026-01-05)10h00m"), 2, 1);
  const QString cabecera = EscribeCorrida(inst, QStringLiteral("P-1(2026-01-06)10h00m"), 2, 1);
  const QString carpeta = QStringLiteral("Resul/TicTac/");
  QByteArray b = inst.Lee(carpeta + pruebas);
  b.replace(b.lastIndexOf("1258,1258"), 4, "12x8");
  inst.Escribe(carpeta + pruebas, b);
  b = inst.Lee(carpeta + cabecera);
  b.replace("0,0,192", "0,0,x92");
  inst.Escribe(carpeta + cabecera, b);
  for (const auto& [nombre, aviso] : {std::pair{pruebas, "Error en fichero"}, std::pair{cabecera, "Error de tectura"}}) {
    Arranca(kPrefe, "\"P-1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n\"V\",#FALSE#,#FALSE#\r\n");
    ASSERT_TRUE(f().arrancado());
    EXPECT_TRUE(a->errores.contains(QString::fromLatin1(aviso) + u'\n' + nombre)) << a->errores.join(u'|').toStdString();
    EXPECT_TRUE(f().resultados().registros.empty());
    EXPECT_EQ(f().resultados().respuestas(), 0);
    a.reset();
  }
}

// The help button keeps its own tip; the help drawing's toggle names its
// state, on and off.
TEST_F(TicTac, ElTipDeAyudaYElDeLasAyudasDelDibujo) {
  Arranca();
  QLabel* dibujo = f().TexCmd(kTipsConmutadores[static_cast<int>(Conmutador::Ayuda)]);
  EXPECT_EQ(f().TexCmd(static_cast<int>(Boton::Ayuda))->text(), QStringLiteral(" Ayuda "));
  EXPECT_EQ(dibujo->text(), QStringLiteral(" Con ayudas "));
  f().Conmutador_Click(Conmutador::Ayuda);
  EXPECT_EQ(dibujo->text(), QStringLiteral(" Sin ayudas "));
  EXPECT_EQ(f().TexCmd(static_cast<int>(Boton::Ayuda))->text(), QStringLiteral(" Ayuda "));
}

// Two clicks on "ID:", with the report button in the row: the light theme
// and back give the same colours, letters and places.
TEST_F(TicTac, ElTemaDosVecesDejaLaPantallaTalCual) {
  Arranca(kPrefe, "\"P-1\",\"\",#FALSE#\r\n\"S\",#FALSE#,#FALSE#\r\n");
  ASSERT_TRUE(f().CmdInforme()->isVisible());
  prueba::CompruebaDosClicsEnID(f());
}

// The preview board drawn again (a series chosen in the chart, a colour
// assigned from the open palette) stays under what was opened over it,
// also after a run raised the full-screen field.
TEST_F(TicTac, ElTableroQuedaBajoLoQueSeAbre) {
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-05)10h00m"), 2, 2);
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-06)10h00m"), 0, 0);
  EscribeCorrida(inst, QStringLiteral("P-1(2026-01-07)10h00m"), 3, 1);
  Arranca();
  Inicia();
  Tecla(Qt::Key_Escape);
  ASSERT_FALSE(f().pantallaCompleta());
  const QPoint centro = f().Campo()->geometry().center();
  const auto encima = [&] { return f().childAt(centro); };
  ASSERT_TRUE(encima() == f().Campo() || f().Campo()->isAncestorOf(encima()));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Progreso), Qt::LeftButton);
  PanelProgreso* p = f().FrmProgreso();
  ASSERT_TRUE(p->isVisible());
  QTest::mouseClick(p->ChkSerie(1), Qt::LeftButton);
  ASSERT_EQ(p->curva(), 1);
  EXPECT_TRUE(encima() == p || p->isAncestorOf(encima())) << encima()->objectName().toStdString();
  QTest::mouseClick(p->CmdClose(), Qt::LeftButton);

  auto* caption = f().modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol1"));
  ASSERT_NE(caption, nullptr);
  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
  ASSERT_TRUE(f().panelColores()->paletaVisible());
  QWidget* paleta = f().panelColores()->FrmNormal();
  const QRect comun = paleta->geometry() & f().Campo()->geometry();
  f().RehaceTablero();
  if (!comun.isEmpty()) {
    QWidget* arriba = f().childAt(comun.center());
    EXPECT_TRUE(arriba == paleta || paleta->isAncestorOf(arriba)) << arriba->objectName().toStdString();
  }
  for (QWidget* w : {static_cast<QWidget*>(p), paleta})
    EXPECT_LT(f().children().indexOf(f().Campo()), f().children().indexOf(w)) << w->objectName().toStdString();
  // A click on the palette's hint puts it away.
  auto* pista = paleta->findChild<QLabel*>(QStringLiteral("Label4"));
  ASSERT_NE(pista, nullptr);
  QTest::mouseClick(pista, Qt::LeftButton, {}, pista->rect().center());
  EXPECT_FALSE(paleta->isVisible());
}

// The fonts of the small panels: the questions navy Arial 12, their
// buttons and the search's Arial 12, the palettes' buttons Arial 14, the
// program caption Tahoma; the same after the theme went there and back.
TEST_F(TicTac, LasLetrasDeLosPaneles) {
  Arranca();
  // The colour and search panels are made on first use.
  f().panelColores()->Construye();
  f().FrmBusca()->Construye();
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const struct {
      const char* nombre;
      const char* familia;
      int puntos;
    } casos[] = {{"CmdCancelPrefe", "Arial", 12}, {"CmdOKPrefe", "Arial", 12},   {"CmdCancelP", "Arial", 12},
                 {"CmdOKGraba", "Arial", 12},     {"CmdCancelaG", "Arial", 12},  {"CmdCancelaBusca", "Arial", 12},
                 {"CmdOKLee", "Arial", 12},       {"MensaF", "Arial", 12},       {"MensaG", "Arial", 12},
                 {"MensaP", "Arial", 12},         {"CmdVerSyn", "Arial", 14},    {"CmdOKSyn", "Arial", 14},
                 {"CmdVerNor", "Arial", 14},      {"CmdOKNorm", "Arial", 14}};
    for (const auto& c : casos) {
      const QWidget* w = f().findChild<QWidget*>(QLatin1String(c.nombre));
      ASSERT_NE(w, nullptr) << c.nombre;
      EXPECT_EQ(w->font().family(), QLatin1String(c.familia)) << c.nombre;
      EXPECT_EQ(w->font().pointSize(), c.puntos) << c.nombre;
    }
    for (const char* nombre : {"MensaF", "MensaG", "MensaP"})
      EXPECT_EQ(f().findChild<QWidget*>(QLatin1String(nombre))->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(f().control(QStringLiteral("CmdPrograma"))->font().family(), QStringLiteral("Tahoma"));
    f().LblID_Click();
    f().LblID_Click();
  }
}

// The binaural button opens the list and, pressed again, stops the sound
// and leaves the list hidden; the return button stops the sound before the
// end dialog asks about an unsaved run, whose file name it shows.
TEST_F(TicTac, BinauralYVuelta) {
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Binaural), Qt::LeftButton);
  EXPECT_TRUE(f().sonandoBinaural());
  EXPECT_TRUE(f().Binaurales()->isVisible());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Binaural), Qt::LeftButton);
  EXPECT_FALSE(f().sonandoBinaural());
  EXPECT_FALSE(f().Binaurales()->isVisible());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Binaural), Qt::LeftButton);
  ASSERT_TRUE(f().sonandoBinaural());
  Inicia();
  for (int c : {3, 6, 5, 7}) Pulsa(c);
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(f().resultadosSinGrabar());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Vuelve), Qt::LeftButton);
  EXPECT_FALSE(f().sonandoBinaural());
  ASSERT_TRUE(f().cuadroFinal()->isVisible());
  EXPECT_FALSE(f().terminado());
}

}  // namespace
}  // namespace zev

// The peripheral tachistoscope: the field's geometry, the scoring, its
// preferences file, and runs driven with real events on a test
// installation through the clock and frame seams.

#include "FormZedU.h"
#include "ResultadosZedU.h"

#include "CorridaZedU.h"

#include "Aviso.h"
#include "EncajeCampo.h"
#include "LienzoEjercicio.h"
#include "ResumenSesion.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace zedu;
using prueba::Arranque;
using prueba::RunZedU;
using prueba::kColores;
using prueba::kLimites;
using prueba::kPrefe;

TEST(CampoZedU, LosConjuntosDanSusPosicionesEnOrden) {
  const std::vector<std::vector<int>> esperados = {
      {0, 2, 5}, {1, 4, 6}, {0, 2, 4, 6}, {0, 1, 2, 4, 5, 6}, {0, 2, 3, 4, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
  for (int c = 0; c < 6; ++c) {
    const auto l = PosicionesDe(c);
    ASSERT_TRUE(l);
    EXPECT_EQ(std::vector<int>(l->posiciones.begin(), l->posiciones.begin() + l->cuenta), esperados[c]);
  }
  EXPECT_FALSE(PosicionesDe(6));
  EXPECT_FALSE(PosicionesDe(-1));
}

TEST(CampoZedU, LasCajasSiguenElOrdenDeRespuesta) {
  const CeldaCaracter celda{600, 800};
  // Set 1 with 3 characters: top centre, bottom right, bottom left.
  const auto d = DisponeCampo(28800, 16200, 3, celda, 30, 30, *PosicionesDe(1));
  ASSERT_EQ(d.cajas.size(), 9u);
  EXPECT_EQ(d.ultimaCaja, 8);
  EXPECT_DOUBLE_EQ(d.cajas[0].left(), d.marcos[1].left() + 100);
  EXPECT_DOUBLE_EQ(d.cajas[3].left(), d.marcos[4].left() + 100);
  EXPECT_DOUBLE_EQ(d.cajas[8].left(), d.marcos[6].left() + 100 + 2 * 600);
  EXPECT_DOUBLE_EQ(d.cajas[4].width(), 560);
  EXPECT_DOUBLE_EQ(d.cajas[4].height(), 0.7 * 800);
  // Every frame is placed, n × c + 200 by h + 200.
  for (const QRectF& m : d.marcos) {
    EXPECT_DOUBLE_EQ(m.width(), 2000);
    EXPECT_DOUBLE_EQ(m.height(), 1000);
  }
  const auto todas = DisponeCampo(28800, 16200, 5, celda, 30, 30, *PosicionesDe(5));
  EXPECT_EQ(todas.ultimaCaja, 39);
  EXPECT_EQ(todas.cajas.size(), 40u);
  // With no side margin the left frames start at the edge and the right
  // ones reach 100 twips past it.
  const auto borde = DisponeCampo(28800, 16200, 2, celda, 0, 30, *PosicionesDe(5));
  EXPECT_DOUBLE_EQ(borde.marcos[0].left(), 0);
  EXPECT_DOUBLE_EQ(borde.marcos[2].right(), 28800 + 100);
  // The top frames begin and the bottom ones end 100 twips nearer the edge
  // than the margin.
  EXPECT_DOUBLE_EQ(borde.marcos[0].top(), 4860 - 100);
  EXPECT_DOUBLE_EQ(borde.marcos[6].bottom(), 16200 - 4860 + 100);
  EXPECT_DOUBLE_EQ(borde.listo.x(), (28800 - 3000) / 2);
  EXPECT_DOUBLE_EQ(borde.listo.y(), 0.8 * 8100);
}

// A field of 1366 × 768 pixels: where the Part's places would put one
// group's boxes over another's or off the field, and which way.
TEST(CampoZedU, LosGruposQueSeTaparianSeDicenPorSuSentido) {
  struct Caso {
    const char* que;
    CeldaCaracter celda;
    int n;
    double margenH, margenV;
    int conjunto;
    bool vertical, horizontal;
  };
  const Caso casos[] = {
      {"caben", {600, 800}, 3, 30, 30, 5, false, false},
      {"altas: las filas de una columna se tapan", {2000, 3000}, 1, 30, 30, 5, true, false},
      {"altas sin columna compartida", {2000, 3000}, 1, 30, 30, 0, false, false},
      {"anchas: la esquina tapa el centro", {1500, 800}, 5, 10, 30, 3, false, true},
      {"sin margen vertical: fuera por arriba", {600, 800}, 2, 30, 0, 2, true, false},
      {"sin margen lateral caben", {600, 800}, 2, 0, 30, 5, false, false},
  };
  constexpr double W = 1366 * 15, H = 768 * 15;
  for (const Caso& c : casos) {
    const auto d = DisponeCampo(W, H, c.n, c.celda, c.margenH, c.margenV, *PosicionesDe(c.conjunto));
    const EncajeCampo e = EncajaCajas(d.cajas, W, H);
    EXPECT_EQ(e.vertical, c.vertical) << c.que;
    EXPECT_EQ(e.horizontal, c.horizontal) << c.que;
  }
}

TEST(PuntuacionZedU, UnaPantallaSeCuentaPorCaracterGrupoYPosicion) {
  ContadoresRuvev c;
  const auto lista = *PosicionesDe(0);
  const std::vector<QString> mostrados = {"4", "7", "A", "B", "9", "Q"};
  const std::vector<QString> escritos = {"4", "7", "A", "C", "9", "Q"};
  const auto r = CompruebaGrupos(c, lista, 2, escritos, mostrados, 2.5);
  EXPECT_FALSE(r.pantallaBien);
  EXPECT_EQ(r.cajaBien, (std::vector<bool>{true, true, true, false, true, true}));
  EXPECT_EQ(c.totalCaracteresBien, 5);
  EXPECT_EQ(c.totalCaracteresMal, 1);
  EXPECT_EQ(c.totalGruposBien, 2);
  EXPECT_EQ(c.gruposMal[2], 1);
  EXPECT_EQ(c.caracteresMal[2], 1);
  EXPECT_EQ(c.pantallasMal, 1);
  // Capital and small letters differ; an empty box is wrong.
  const auto m = CompruebaGrupos(c, lista, 2, {"4", "7", "a", "B", "9", ""}, mostrados, 1);
  EXPECT_EQ(m.cajaBien, (std::vector<bool>{true, true, false, true, true, false}));
}

TEST(PuntuacionZedU, LosPorCientosYElTiempoMedioRedondeanAlPar) {
  ContadoresRuvev c;
  c.pantallasBien = 2;
  c.pantallasMal = 1;
  c.tiempoTotal = 10;
  c.gruposBien[0] = 1;
  c.gruposMal[2] = 7;
  c.caracteresBien[0] = 3;
  c.caracteresMal[5] = 1;
  c.repeticiones = 2;
  const auto lista = *PosicionesDe(0);
  const PanelResultados p = CalculaPanel(c, lista, u'.');
  EXPECT_EQ(p.pctPantallas, QStringLiteral("67%"));
  EXPECT_EQ(p.pctGrupos, QStringLiteral("12%"));  // 12.5 goes to 12
  EXPECT_EQ(p.pctCaracteres, QStringLiteral("75%"));
  EXPECT_EQ(p.resul[39], QStringLiteral("3.33"));
  EXPECT_EQ(p.resul[40], QStringLiteral("2"));
  EXPECT_EQ(p.resul[8], QStringLiteral("3"));
  EXPECT_EQ(p.resul[15], QStringLiteral("1"));
  EXPECT_FALSE(p.visible[1]);  // position 1 is not in set 0
  const std::array<QString, 5> captions = {"Pantallas acertadas", "Grupos acertados", "Caracteres acertados",
                                           "Tiempo medio", "Repite"};
  const QStringList resumen = TextoResumen("Titulo", captions, p);
  ASSERT_EQ(resumen.size(), 5);
  EXPECT_EQ(resumen[1], QStringLiteral(" Caracteres acertados = 3 (75%)"));
  EXPECT_EQ(resumen[2], QStringLiteral("  Pantallas acertadas = 2 (67%)"));
  EXPECT_EQ(resumen[4], QStringLiteral("         Tiempo medio = 3.33 s. Repite 2"));
  const auto pct = PorCientoPosiciones(c, p.activa);
  EXPECT_EQ(pct[0], 100);
  EXPECT_EQ(pct[5], 0);
  ContadoresRuvev vacio;
  const PanelResultados nada = CalculaPanel(vacio, lista, u'.');
  EXPECT_TRUE(nada.resul[39].isEmpty());
  EXPECT_TRUE(nada.pctPantallas.isEmpty());
}

TEST(PrefeZedU, ElFicheroSeLeeYSeEscribeIgual) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("PrefeTPerif"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kPrefe + kColores + kLimites);
  f.close();
  const auto p = LeePrefeZedU(ruta, dir.filePath(QStringLiteral("Color2")));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->p[22].texto(), QStringLiteral("1"));
  EXPECT_EQ(p->p[23].texto(), QStringLiteral("0"));
  EXPECT_EQ(p->colores[2][2], 204);
  EXPECT_DOUBLE_EQ(p->limites[2].minimo, 0.01);
  EXPECT_EQ(BytesPrefeZedU(*p).toStdString(), (kPrefe + kColores + kLimites).toStdString());
}

TEST(PrefeZedU, LaFormaViejaTomaColor2YLosLimitesPropios) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("PrefeTPerif"));
  const QString color2 = dir.filePath(QStringLiteral("Color2"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kPrefe);
  f.close();
  EXPECT_FALSE(LeePrefeZedU(ruta, color2));  // no Color2: no colours
  QFile c(color2);
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.write("1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n13,14,15\r\n16,17,18\r\n19,20,21\r\n22,23,24\r\n25,26,27\r\n");
  c.close();
  const auto p = LeePrefeZedU(ruta, color2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->colores[1][0], 10);
  EXPECT_DOUBLE_EQ(p->limites[0].maximo, 1000);
  EXPECT_DOUBLE_EQ(p->limites[3].minimo, 1);
  // A text where a number is due: not read.
  QFile malo(ruta);
  ASSERT_TRUE(malo.open(QIODevice::WriteOnly));
  QByteArray texto = kPrefe;
  texto.replace("\"37\"", "\"abc\"");
  malo.write(texto + kColores + kLimites);
  malo.close();
  EXPECT_FALSE(LeePrefeZedU(ruta, color2));
}

// Keys typed during the ready sign, the pause and the flash fill the boxes
// from the first, in order, once; the screen is checked once.
TEST_F(RunZedU, LasTeclasDeLaPresentacionSonRespuestasEnOrden) {
  Arranca();
  Teclea(QStringLiteral("126725"));
  Inicia();
  EXPECT_FALSE(form().aviso()->isVisible());
  ASSERT_TRUE(form().Campo()->isVisible());
  // The sequence entries 1 to 3, two digits each, at top left, top right and bottom centre.
  EXPECT_EQ(std::vector<QString>(form().mostrados().begin(), form().mostrados().begin() + 6),
            (std::vector<QString>{"1", "2", "6", "7", "2", "4"}));
  EXPECT_EQ(form().indiceSecuencia(), 1);  // three entries used, back to the first
  EXPECT_EQ(form().ultimosFotogramas(), 3);
  EXPECT_NEAR(form().ultimaExposicionNs(), 50'000'000, 50'000);
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("1/3"));
  EsperaComprobacion();
  ASSERT_TRUE(form().Incorrecto()->isVisible());
  const ContadoresRuvev& c = form().contadores();
  EXPECT_EQ(c.pantallasContestadas, 1);
  EXPECT_EQ(c.totalCaracteresBien, 5);
  EXPECT_EQ(c.caracteresMal[5], 1);
  EXPECT_EQ(c.gruposMal[5], 1);
  // The boxes show what was shown, the mistaken one in the error colour.
  EXPECT_EQ(form().TP(5)->text(), QStringLiteral("4"));
  EXPECT_EQ(form().TP(5)->palette().color(QPalette::Text), QColor(255, 50, 50));
  EXPECT_NE(form().TP(4)->palette().color(QPalette::Text), QColor(255, 50, 50));
  // During the feedback a character or Space neither checks nor repeats.
  Teclea(QStringLiteral("9 "));
  QCoreApplication::processEvents();
  QTest::qWait(30);
  EXPECT_EQ(form().contadores().pantallasContestadas, 1);
  EXPECT_EQ(form().contadores().repeticiones, 0);
  // Esc ends the run: the results view with the counts per position.
  QTest::keyClick(form().TP(0), Qt::Key_Escape);
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_TRUE(form().FrmResultadosZ()->isVisible());
  EXPECT_EQ(form().ResulZ(0)->text(), QStringLiteral("2"));
  EXPECT_EQ(form().ResulZ(15)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Label3(1)->text(), QStringLiteral("0%"));
  EXPECT_EQ(form().Label3(3)->text(), QStringLiteral("83%"));
  EXPECT_TRUE(form().resultadosSinGrabar());
  ASSERT_EQ(form().resumenZedU().size(), 5);
  EXPECT_TRUE(form().resumenZedU()[1].endsWith(QStringLiteral(" = 5 (83%)")));
  EXPECT_FALSE(form().Grafico()->pixmap().isNull());
  // Saved in this program's layout in Perif, and no longer unsaved.
  form().CmdGraba_Click();
  form().CmdOKGraba_Click();
  EXPECT_FALSE(form().resultadosSinGrabar());
  const QStringList ficheros = QDir(inst.Resultados(QStringLiteral("Perif"))).entryList(QDir::Files);
  ASSERT_EQ(ficheros.size(), 1);
  const QList<QByteArray> lineas = inst.Lee(QStringLiteral("Resul/Perif/") + ficheros[0]).split('\n');
  ASSERT_EQ(lineas.size(), 5 + 51 + 1);
  // The patient is the link file's ("0" without one), not the preferences file's.
  EXPECT_EQ(lineas[0], "\"0\",\"" + ficheros[0].toLatin1() + "\",5\r");
  EXPECT_EQ(lineas[7], "\"3\",\"0.05\",\"2\",\"37\",\"1\",\"30\",\"30\",\"100\",\"Arial\",\"0\"\r");
  EXPECT_TRUE(lineas[8].startsWith("\"v2.5\",\"\","));
  EXPECT_EQ(lineas[9], "\"0\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"00\"\r");
  EXPECT_EQ(lineas[10], "#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r");
  EXPECT_EQ(lineas[11], "\"2\"\r");
  EXPECT_EQ(lineas[51], "\"0\"\r");  // no repeat
  EXPECT_EQ(lineas[52].split(',').mid(1), (QList<QByteArray>{"1", "0\r"}));
  EXPECT_EQ(lineas[53], "140,140,140,255,255,192,180,180,180\r");
  // Read back whole, it gives the same bytes; the format pass takes it as
  // current and never rewrites it.
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Perif/") + ficheros[0]);
  const auto leido = LeeResultadosZedU(bytes);
  ASSERT_TRUE(leido);
  EXPECT_EQ(BytesResultadosZedU(*leido), bytes);
  const FormatoZedU formato;
  const auto f = formato.Lee(bytes);
  ASSERT_TRUE(f);
  EXPECT_FALSE(formato.EsViejo(*f));
  EXPECT_FALSE(LeeResultadosZedU(bytes.left(bytes.size() - 10)));
}

TEST_F(RunZedU, ElEspacioRepiteLosMismosGruposYBackspaceDevuelveLaTecla) {
  Arranca();
  Inicia();
  const auto antes = form().mostrados();
  Teclea(QStringLiteral("1 "));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().contadores().repeticiones, 1);
  EXPECT_EQ(form().mostrados(), antes);
  EXPECT_EQ(form().cajaActual(), 0);
  EXPECT_EQ(form().TP(0)->text(), QString());
  Teclea(QStringLiteral("7"));
  QCoreApplication::processEvents();
  QTest::keyClick(form().TP(1), Qt::Key_Backspace);
  EXPECT_EQ(form().cajaActual(), 0);
  EXPECT_EQ(form().TP(0)->text(), QString());
  QTest::keyClick(form().TP(0), Qt::Key_Backspace);
  EXPECT_EQ(form().cajaActual(), 0);
  Teclea(QStringLiteral("126724"));
  EsperaComprobacion();
  EXPECT_TRUE(form().Correcto()->isVisible());
  EXPECT_EQ(form().contadores().pantallasBien, 1);
  // Without the pause the next screen follows 1.1 s later, continuing the sequences.
  Arranque::Espera([&] { return form().pantalla() == 2; }, 3000);
  EXPECT_EQ(form().pantalla(), 2);
  EXPECT_EQ(form().mostrados()[0], QStringLiteral("1"));
}

// The letters drawn in the field font are the height asked for in
// millimetres, from the screen width of Comunes (102 cm in the test
// installation), whatever the system's DPI.
// Three screens: the run ends after the third check and its feedback; the
// random letters are the first 24 of the alphabet, capitals as chosen.
// The boxes are done during the feedback: none shows a caret.
TEST_F(RunZedU, LaCorridaTerminaTrasSusPantallasYLasLetrasVanDeLaAALaX) {
  QByteArray prefe = kPrefe;
  // Random order, capitals on, pause on, eight positions, letters.
  prefe.replace("\"0\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"0\"", "\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"5\",\"1\",\"0\"");
  Arranca(prefe + kColores + kLimites);
  Inicia();
  for (int pantalla = 1; pantalla <= 3; ++pantalla) {
    ASSERT_EQ(form().pantalla(), pantalla);
    ASSERT_EQ(form().disposicion().ultimaCaja, 15);
    EXPECT_FALSE(form().TP(0)->isReadOnly());
    for (int b = 0; b <= 15; ++b) {
      const QString c = form().mostrados()[b];
      ASSERT_EQ(c.size(), 1);
      EXPECT_TRUE(c[0] >= u'A' && c[0] <= u'X') << c.toStdString();
    }
    // Small letters typed become capitals and are right.
    QString respuesta;
    for (int b = 0; b <= 15; ++b) respuesta += form().mostrados()[b].toLower();
    Teclea(respuesta);
    EsperaComprobacion();
    ASSERT_TRUE(form().Correcto()->isVisible());
    // The answer is done: no box shows a caret during the verdict, and the
    // next screen's boxes take their answers again.
    for (int b = 0; b <= 15; ++b) EXPECT_TRUE(form().TP(b)->isReadOnly()) << b;
    // With the pause the verdict stays until Enter.
    QTest::qWait(30);
    EXPECT_TRUE(form().esperando());
    EXPECT_TRUE(form().Espera()->isVisible());
    QTest::keyClick(form().TP(0), Qt::Key_Return);
    Arranque::Espera([&] { return form().pantalla() > pantalla; }, 3000);
  }
  EXPECT_FALSE(form().corriendo());
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_EQ(form().contadores().pantallasBien, 3);
  EXPECT_EQ(form().Label3(3)->text(), QStringLiteral("100%"));
}

// A function key typed in an answer box gives the focus back to the box
// in use, not to the shell's input box.
TEST_F(RunZedU, TrasUnaTeclaDeFuncionElFocoVuelveALaCajaEnUso) {
  Arranca();
  Inicia();
  Teclea(QStringLiteral("12"));
  QCoreApplication::processEvents();
  ASSERT_EQ(form().cajaActual(), 2);
  form().setFocus();
  QTest::keyClick(form().TP(2), Qt::Key_F3);
  EXPECT_EQ(QApplication::focusWidget(), form().TP(2));
  QTest::keyClick(form().TP(2), Qt::Key_F3);
  EXPECT_TRUE(form().punteroVisible());
}

TEST_F(RunZedU, LaEsquinaDeSalidaTerminaLaCorrida) {
  Arranca();
  Inicia();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(form().corriendo());
  EXPECT_FALSE(form().Campo()->isVisible());
  // No screen answered: the panel is empty.
  EXPECT_TRUE(form().ResulZ(39)->text().isEmpty());
  EXPECT_TRUE(form().resultadosSinGrabar());
}

// With the pause on, the verdict and the wait sign take their press: a
// left click on either goes on to the next screen once, and a right click
// on them neither goes on nor swaps the colours as a press on the field
// below would.
TEST_F(RunZedU, UnaPulsacionEnUnaSenalEsDeLaSenal) {
  QByteArray prefe = kPrefe;
  prefe.replace("\"0\",\"0\",\"0\",\"1\",\"0\",\"1\"", "\"0\",\"0\",\"0\",\"1\",\"1\",\"1\"");
  Arranca(prefe + kColores + kLimites);
  ASSERT_EQ(form().conmutador(Conmutador::Pausa), 1);
  Teclea(QStringLiteral("126725"));
  Inicia();
  EsperaComprobacion();
  ASSERT_TRUE(form().esperando());
  for (QWidget* senal : {static_cast<QWidget*>(form().Incorrecto()), static_cast<QWidget*>(form().Espera())}) {
    ASSERT_TRUE(senal->isVisible());
    const bool directos = form().coloresDirectos();
    QTest::mouseClick(senal, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(form().pantalla(), 1) << senal->objectName().toStdString();
    EXPECT_EQ(form().coloresDirectos(), directos) << senal->objectName().toStdString();
    EXPECT_TRUE(form().esperando());
  }
  QTest::mouseClick(form().Espera(), Qt::LeftButton, {}, QPoint(4, 4));
  Arranque::Espera([&] { return form().pantalla() == 2 && form().Listo()->isVisible(); }, 2000);
  QTest::qWait(300);
  EXPECT_EQ(form().pantalla(), 2);
  EXPECT_EQ(form().contadores().pantallasContestadas, 1);
}

// A file's bounds cannot take the group length past the five boxes a
// position has, nor the exposure below a frame.
TEST_F(RunZedU, LaLongitudDeGrupoYLaExposicionQuedanEnElModelo) {
  QByteArray prefe = kPrefe;
  prefe.replace("\"0.05\",\"2\"", "\"0\",\"8\"");
  QByteArray limites = kLimites;
  limites.replace("1,.01\r\n5,1\r\n", "1,0\r\n9,1\r\n");
  Arranca(prefe + kColores + limites);
  EXPECT_EQ(form().TextoDato(3), QStringLiteral("5"));
  EXPECT_EQ(Rdecimal(form().TextoDato(2)), 0.01f);
  form().FijaTextoDato(2, QStringLiteral("0"));
  form().CmdInicio_Click();
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  // An exposure of 0: the message, and no run.
  EXPECT_FALSE(form().corriendo());
  ASSERT_FALSE(arranque->errores.isEmpty());
  EXPECT_TRUE(arranque->errores.back().contains(QStringLiteral("mayor que cero")));
}

// Characters too large for the screen: the start button tells the
// clinician which settings to reduce and shows the patient nothing; once
// they fit, the instruction screen comes as before.
TEST_F(RunZedU, UnCampoQueNoCabeSeAvisaAntesDeLaCorrida) {
  Arranca();
  form().FijaTextoDato(4, TextoLocal(150));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  EXPECT_FALSE(form().aviso()->isVisible());
  EXPECT_FALSE(form().corriendo());
  ASSERT_FALSE(arranque->errores.isEmpty());
  const QString aviso = arranque->errores.back();
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("Los caracteres no caben en la pantalla"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(form().textos().Idioma(468))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(form().textos().Idioma(462))) << aviso.toStdString();
  const qsizetype errores = arranque->errores.size();
  form().FijaTextoDato(4, TextoLocal(10));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  EXPECT_TRUE(form().aviso()->isVisible());
  EXPECT_EQ(arranque->errores.size(), errores);
}

TEST_F(RunZedU, LasLetrasDibujadasMidenSuAlturaEnMilimetros) {
  Arranca();
  for (double mm : {20.0, 37.0, 100.0}) {
    form().FijaTextoDato(4, TextoLocal(mm));
    form().DisponePantalla();
    const double twipsPorMm = RedondeaPar(ATwips(form().width())) / (form().anchoPantalla() * 10);
    const double esperadoPx = mm * twipsPorMm / ATwips(1);
    const QFont letra = form().Campo()->font();
    QImage imagen(600, 600, QImage::Format_RGB32);
    const double dpm = form().Campo()->logicalDpiY() / 0.0254;
    imagen.setDotsPerMeterX(qRound(dpm));
    imagen.setDotsPerMeterY(qRound(dpm));
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setFont(letra);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 500), QStringLiteral("E"));
    p.end();
    int arriba = -1, abajo = -1;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x)
        if (qGray(imagen.pixel(x, y)) < 128) {
          if (arriba < 0) arriba = y;
          abajo = y;
        }
    ASSERT_GE(arriba, 0) << letra.toString().toStdString() << " " << esperadoPx;
    // The rule is made for Arial's capitals; the font is scaled by the
    // capitals of Liberation Sans, which stands in for it, so they stand
    // the height asked for (hinting may add a row at small sizes).
    EXPECT_NEAR(abajo - arriba + 1, esperadoPx, 1.5) << mm << " mm";
  }
  form().Campo()->hide();
}

TEST_F(RunZedU, UnaSesionEstandarMuestraElAvisoYEscribeEnStandard) {
  inst.Escribe(QStringLiteral("Pref/Sta/StaTaPB3"), kPrefe + kColores + kLimites);
  Arranca(kPrefe + kColores + kLimites, "\"P1\",\"\",\"#FALSE#\"\r\n\"B7\",\"#TRUE#\",\"#TRUE#\"\r\n");
  EXPECT_TRUE(form().sesionEstandar());
  EXPECT_TRUE(form().aviso()->isVisible());
  EXPECT_TRUE(form().CarpetaResultadosEjercicio().endsWith(QStringLiteral("/Standard")));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/Sta/StaTaPB7")));
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("P1"));
  // One screen, then Esc: the results file and then the summary in
  // Standard, and the program ends by itself.
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  Teclea(QStringLiteral("126724"));
  EsperaComprobacion();
  QTest::keyClick(form().TP(0), Qt::Key_Escape);
  EXPECT_TRUE(arranque->terminado);
  const QStringList ficheros = QDir(inst.Resultados(QStringLiteral("Standard"))).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(ficheros.size(), 2);
  const QString resumen = ficheros[0].endsWith(QStringLiteral("TaPB7")) ? ficheros[0] : ficheros[1];
  ASSERT_TRUE(resumen.endsWith(QStringLiteral("TaPB7")));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumen));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->codigo, QStringLiteral("B7"));
  ASSERT_EQ(r->lineas.size(), 4u);
  EXPECT_EQ(r->lineas[1].valor, 100);
  EXPECT_EQ(r->lineas[3].valor, 100);
  EXPECT_TRUE(r->lineas[1].etiqueta.startsWith(QStringLiteral("% ")));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Perif")) && !QDir(inst.Resultados(QStringLiteral("Perif"))).isEmpty());
}

TEST_F(RunZedU, SinFicheroDePreferenciasSeTomanYGrabanLasDeDefecto) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
  arranque = std::make_unique<Arranque>(inst);
  ASSERT_TRUE(form().arrancado());
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("15"));
  EXPECT_EQ(form().conjuntoPosiciones(), 2);
  EXPECT_TRUE(form().azar());
  EXPECT_TRUE(form().CarpetaResultadosEjercicio().endsWith(QStringLiteral("/Perif")));
  EXPECT_EQ(form().secuencias().Cuenta(), 50);  // a new sequence file
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeTPerif")); }, 3000);
  const auto escrito = LeePrefeZedU(inst.Pref(QStringLiteral("PrefeTPerif")), inst.Pref(QStringLiteral("Color2")));
  ASSERT_TRUE(escrito);
  EXPECT_EQ(escrito->p[25].texto(), QStringLiteral("2"));
  EXPECT_EQ(escrito->colores[0][3], 255);
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(RunZedU, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(form());
}

}  // namespace
}  // namespace zev

// The counting program driven headless on a test installation: start-up
// with its preferences and presets, runs answered on the keyboard and the
// keypad, and what it writes to disk.

#include "FormCuenta.h"
#include "PanelTeclado.h"

#include "ArranqueEjercicioPrueba.h"

#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<FormCuenta>;

// PrefeCuenta with the given P19..P27 line and limits (none: the file ends
// after its colours).
QByteArray Prefe(const QByteArray& p19a27, const QByteArray& limites = {}) {
  QByteArray b = "\"0\"\r\n\"14.33\",50,\"40\",\"102\",#FALSE#,\"1\"\r\n"
                 "\"2\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n"
                 "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
                 p19a27;
  for (int m = 0; m < 3; ++m)
    for (int r = 0; r < 4; ++r) b += QByteArray::number(10 * m + r) + "," + QByteArray::number(50 + r) + ",200\r\n";
  return b + limites;
}

class Cuenta : public ::testing::Test {
 protected:
  void Arranca(const QByteArray& prefe = Prefe("15,\"000\",0,\"10\",0,\"00\",0,0,0\r\n")) {
    if (!prefe.isEmpty()) inst.Escribe(QStringLiteral("Pref/PrefeCuenta"), prefe);
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormCuenta& form() { return *arranque->form; }
  void Responde(int n) {
    QTest::keyClicks(form().Entra(), QString::number(n));
    QTest::keyClick(form().Entra(), Qt::Key_Return);
  }
  // The wait after an answer is over.
  void Sigue() {
    ASSERT_TRUE(form().fases().pendiente());
    form().AvanzaPantalla();
  }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(Cuenta, ArrancaConSusPreferencias) {
  Arranca(Prefe("3,\"011\",1,\"00\",0,\"11\",2,2,0\r\n", "600,0\r\n100,0\r\n100,1\r\n10,1\r\n70,1\r\n300,0\r\n300,0\r\n90,10\r\n"));
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join('|').toStdString();
  EXPECT_FALSE(form().defectoAplicado());
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("40"));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("2"));
  EXPECT_EQ(form().indiceLetra(), 3);
  EXPECT_EQ(form().conmutador(Conmutador::Italica), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Negrita), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Capital), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Pausa), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Leyendas), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Sonido), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Dislexia), 1);
  EXPECT_EQ(form().codigoOjo(), 2);
  EXPECT_EQ(form().modoColor(), 2);
  EXPECT_EQ(form().tablaColores()[1][9], 13);
  // The patient never comes from the preferences: without a link it is "0".
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("0"));
  EXPECT_EQ(form().tituloPrograma(), QStringLiteral("Cuenta Caracteres"));
  EXPECT_TRUE(form().conmutadores()->visible(Conmutador::Leyendas));
  EXPECT_TRUE(form().Campo0()->isVisible());
}

// A new installation: the defaults, then one second later PrefeCuenta
// written with them, byte for byte, in either decimal sign, whatever lines
// and characters fit the screen.
TEST_F(Cuenta, LosDefectosSeGrabanEnAmbosSignos) {
  const SignosDecimales antes = SignosActuales();
  for (const SignosDecimales signos : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(signos);
    InstalacionPrueba inst;
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_TRUE(a.form->defectoAplicado());
    Arranque::Espera([&] { return !a.form->defectoAplicado(); }, 5000);
    QByteArray esperado = "\"0\"\r\n\"14" + QByteArray(1, signos.local.toLatin1()) +
                          "33\",50,\"0\",\"102\",#FALSE#,\"1\"\r\n"
                          "\"10\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n"
                          "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                          "15,\"000\",0,\"10\",0,\"00\",0,0,0\r\n"
                          "0,0,100\r\n240,240,180\r\n255,255,0\r\n180,180,255\r\n"
                          "86,86,86\r\n180,82,82\r\n70,140,140\r\n70,140,140\r\n"
                          "180,10,40\r\n255,255,102\r\n102,255,51\r\n0,204,102\r\n"
                          "600,0\r\n100,0\r\n100,1\r\n10,1\r\n70,1\r\n300,0\r\n300,0\r\n90,10\r\n";
    // The screen's fit stays on the panel; the file holds the defaults.
    EXPECT_EQ(a.form->panelDatos()->limites(2).maximo, a.form->ajuste().maximoLineas);
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCuenta")), esperado);
  }
  FijaSignos(antes);
}

// A spacing that leaves no room for a letter of 1 mm says "Text size
// error"; the panel keeps the last size that fitted and its maxima, and the
// run goes on with them.
TEST_F(Cuenta, SinSitioParaUnaLetraElPanelGuardaLaUltimaQueCupo) {
  Arranca();
  form().IniciaPrueba();
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  const QString tamano = form().TextoDato(4);
  const QString lineas = form().panelDatos()->LabelD(2)->text();
  const double puntos = form().ajuste().puntos;
  ASSERT_GT(puntos, 0);
  arranque->errores.clear();
  form().panelDatos()->FijaTexto(6, QStringLiteral("100000"));
  form().IniciaPrueba();
  ASSERT_FALSE(arranque->errores.isEmpty());
  EXPECT_EQ(arranque->errores.front(), QStringLiteral("Text size error"));
  EXPECT_EQ(form().TextoDato(4), tamano);
  EXPECT_EQ(form().panelDatos()->LabelD(2)->text(), lineas);
  EXPECT_EQ(form().ajuste().puntos, puntos);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
}

TEST_F(Cuenta, UnaCorridaConTecladoYConElTecladoEnPantalla) {
  Arranca();
  form().IniciaPrueba();
  ASSERT_TRUE(form().Campo()->isVisible());
  EXPECT_EQ(form().CuentaPantallas()->text(), QStringLiteral("1 / 2"));
  const int esperado = form().texto().esperado;
  EXPECT_EQ(form().texto().letras.size(), form().lineas() * form().columnas());
  Responde(esperado + 3);
  EXPECT_EQ(form().serie().fallos, 1);
  EXPECT_FLOAT_EQ(form().serie().sumaErrores, 3);
  EXPECT_TRUE(form().LabelIncorrecto()->isVisible());
  EXPECT_TRUE(form().LabelLoca(2)->text().startsWith(QString::number(esperado)));
  // Waiting: OK and the digits score nothing.
  form().Tecla_Click(1);
  form().Tecla_Click(PanelTeclado::kTeclaOK);
  Responde(esperado);
  EXPECT_EQ(form().serie().aciertos + form().serie().fallos, 1);
  Sigue();
  EXPECT_EQ(form().pantallaActual(), 2);
  const QString objetivo = form().texto().objetivo;
  for (QChar d : QString::number(form().texto().esperado)) form().Tecla_Click(d.digitValue());
  form().Tecla_Click(PanelTeclado::kTeclaOK);
  EXPECT_EQ(form().serie().aciertos, 1);
  Sigue();
  // After screen N the run ends and the panel shows it.
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(form().Resul(1)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Resul(2)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Resul(4)->text(), QStringLiteral("2"));
  EXPECT_EQ(form().Resul(5)->text(), QStringLiteral("50"));
  EXPECT_EQ(form().resumen().size(), 4);
  EXPECT_TRUE(form().resultadosSinGrabar());
  EXPECT_FALSE(objetivo.isEmpty());
}

TEST_F(Cuenta, LetrasNoCuentanYEscTermina) {
  Arranca();
  form().IniciaPrueba();
  QTest::keyClicks(form().Entra(), QStringLiteral("ab"));
  QTest::keyClick(form().Entra(), Qt::Key_Return);
  EXPECT_EQ(arranque->errores.size(), 1);
  EXPECT_EQ(form().serie().aciertos + form().serie().fallos, 0);
  EXPECT_FLOAT_EQ(form().serie().tiempoTotal, 0);
  EXPECT_TRUE(form().Entra()->text().isEmpty());
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_TRUE(form().resumen().isEmpty());
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(form().Resul(k)->text().isEmpty()) << k;
}

TEST_F(Cuenta, ConPausaSeEsperaAlPaciente) {
  Arranca(Prefe("15,\"000\",1,\"10\",0,\"00\",0,0,0\r\n"));
  form().IniciaPrueba();
  Responde(form().texto().esperado);
  EXPECT_TRUE(form().pausaPendiente());
  EXPECT_FALSE(form().fases().pendiente());
  EXPECT_TRUE(form().Espera()->isVisible());
  form().Tecla_Click(PanelTeclado::kTeclaOK);
  EXPECT_EQ(form().pantallaActual(), 2);
  EXPECT_EQ(form().serie().aciertos, 1);
}

TEST_F(Cuenta, GrabaYLeeElFicheroV26) {
  Arranca();
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P1"), {}, false, QStringLiteral("V")}));
  arranque.reset();
  Arranca();
  form().IniciaPrueba();
  Responde(form().texto().esperado);
  Sigue();
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  const QString nombre = form().ComponeNombreFichero();
  ASSERT_TRUE(form().GrabaResultados());
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Cuenta/") + nombre);
  const auto d = LeeDatosCuenta(bytes);
  ASSERT_TRUE(d);
  EXPECT_TRUE(bytes.startsWith("\"P1\",\"v2.6" + nombre.toLatin1() + "\",4\r\n"));
  EXPECT_EQ(d->serie.aciertos, 1);
  EXPECT_EQ(d->p[10].texto(), QStringLiteral("v2.6"));
  EXPECT_EQ(d->colores, form().tablaColores());
  arranque.reset();
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P1"), nombre, true, QStringLiteral("V")}));
  Arranca(Prefe("3,\"111\",1,\"00\",0,\"11\",2,2,0\r\n"));
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join('|').toStdString();
  EXPECT_EQ(form().serie().aciertos, 1);
  EXPECT_EQ(form().indiceLetra(), 15);
  EXPECT_EQ(form().modoColor(), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Leyendas), 1);
  EXPECT_FALSE(form().resultadosSinGrabar());
  EXPECT_EQ(form().Resul(1)->text(), QStringLiteral("1"));
}

// A link naming a preset: its preferences, a run at once, and PrefeCuenta
// as it was; a missing preset gives the defaults and stores nothing.
TEST_F(Cuenta, ElPresetEmpiezaUnaCorridaYNoTocaPrefeCuenta) {
  const QByteArray propio = Prefe("15,\"000\",0,\"10\",0,\"00\",0,0,0\r\n");
  inst.Escribe(QStringLiteral("Pref/PrefeCuenta"), propio);
  inst.Escribe(QStringLiteral("Pref/StaCuen3"), Prefe("15,\"000\",0,\"00\",0,\"00\",1,1,0\r\n"));
  for (const char* quinto : {"3", "7"}) {
    inst.Escribe(QStringLiteral("Pref/Enlace"),
                 QByteArray("\"P2\",\"x\",\"#TRUE#\"\r\n\"V\",") + quinto + ",\"#FALSE#\"\r\n");
    Arranca({});
    EXPECT_EQ(form().numeroPreset(), QByteArray(quinto).toInt());
    EXPECT_TRUE(form().corriendo());
    EXPECT_TRUE(form().Campo()->isVisible());
    EXPECT_EQ(form().IDPaciente(), QStringLiteral("P2"));
    EXPECT_EQ(form().defectoAplicado(), quinto == QByteArray("7"));
    if (quinto == QByteArray("3")) {
      EXPECT_EQ(form().modoColor(), 1);
    }
    Arranque::Espera([] { return false; }, 1300);
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCuenta")), propio);
    EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/StaCuen7")));
    arranque.reset();
  }
}

TEST_F(Cuenta, SinPresetEnElQuintoCampo) {
  for (const char* quinto : {"\"#FALSE#\"", "\"a\"", "0", "-2"}) {
    inst.Escribe(QStringLiteral("Pref/Enlace"), QByteArray("\"P2\",\"\",\"#FALSE#\"\r\n\"V\",") + quinto + ",\"#FALSE#\"\r\n");
    Arranca();
    EXPECT_EQ(form().numeroPreset(), 0) << quinto;
    EXPECT_FALSE(form().corriendo());
    arranque.reset();
  }
}

// A search of every patient brings the older files to "v2.6" with their
// own ID and rebuilt summary; a search of one patient rewrites nothing.
TEST_F(Cuenta, LaBusquedaDeTodosPasaLosViejosAV26) {
  const QByteArray viejo =
      "\"7\",\"v2.57(2020-01-01)10h00m\",0\r\n\"14.33\",50,\"40\",\"102\",#FALSE#,\"1\"\r\n"
      "\"10\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
      "15,\"000\",0,\"10\",0,\"00\",0,0,0\r\n3,7,3,5,30,3\r\n"
      "1,2,3,4,5,6,7,8,9\r\n11,12,13,14,15,16,17,18,19\r\n21,22,23,24,25,26,27,28,29\r\n";
  inst.Escribe(QStringLiteral("Resul/Cuenta/7(2020-01-01)10h00m"), viejo);
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")}));
  Arranca();
  form().CmdLee_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Cuenta/7(2020-01-01)10h00m")), viejo);
  form().FrmBusca()->IDBusca()->clear();
  form().BuscaFicheros();
  const auto d = LeeDatosCuenta(inst.Lee(QStringLiteral("Resul/Cuenta/7(2020-01-01)10h00m")));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::V26);
  EXPECT_EQ(d->id, QStringLiteral("7"));
  EXPECT_EQ(d->serie.pantallas, 10);
  ASSERT_EQ(d->resumen.size(), 4);
  EXPECT_EQ(d->resumen[0], QStringLiteral("Cuenta Caracteres:"));
  EXPECT_EQ(d->colores[1][9], 14);
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().serie().aciertos, 0);

  // An unsaved run: cancelling keeps it; choosing a file asks first.
  form().IniciaPrueba();
  Responde(form().texto().esperado);
  QTest::keyClick(form().EsperaL(), Qt::Key_Escape);
  ASSERT_TRUE(form().resultadosSinGrabar());
  form().CmdLee_Click();
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(form().serie().aciertos, 7);
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().serie().aciertos, 1);
  EXPECT_TRUE(form().resultadosSinGrabar());
  form().CmdLee_Click();
  form().ListaFichBusca_Click(0);
  arranque->respuestaPregunta = false;
  form().CmdOKLee_Click();
  EXPECT_EQ(arranque->preguntas.size(), 1);
  EXPECT_TRUE(form().FrmBusca()->isVisible());
  arranque->respuestaPregunta = true;
  form().CmdOKLee_Click();
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().serie().aciertos, 7);
}

// By the pointer: a row of the search list shows a file's settings, Cancel
// gives back those of before, and the preferences then written are the
// same bytes as before the search.
TEST_F(Cuenta, CancelarLaBusquedaDevuelveLosAjustes) {
  inst.Escribe(QStringLiteral("Resul/Cuenta/0(2020-01-01)10h00m"),
               "\"0\",\"v2.50(2020-01-01)10h00m\",0\r\n\"14.33\",50,\"55\",\"102\",#FALSE#,\"1\"\r\n"
               "\"10\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
               "9,\"100\",0,\"10\",0,\"00\",0,0,0\r\n3,7,3,5,30,3\r\n"
               "1,2,3,4,5,6,7,8,9\r\n11,12,13,14,15,16,17,18,19\r\n21,22,23,24,25,26,27,28,29\r\n");
  Arranca(Prefe("3,\"011\",1,\"00\",0,\"11\",2,2,0\r\n", "600,0\r\n100,0\r\n100,1\r\n10,1\r\n70,1\r\n300,0\r\n300,0\r\n90,10\r\n"));
  const auto pulsa = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
  const auto grabaPrefe = [&] {
    pulsa(form().BotonBarra(Boton::Prefe));
    EXPECT_TRUE(form().FrmPrefe()->isVisible());
    pulsa(form().FrmPrefe()->BotonOK());
    return inst.Lee(QStringLiteral("Pref/PrefeCuenta"));
  };
  const QByteArray antes = grabaPrefe();
  ASSERT_FALSE(antes.isEmpty());

  pulsa(form().BotonBarra(Boton::Lee));
  ASSERT_TRUE(form().FrmBusca()->isVisible());
  QListWidget* lista = form().FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(form().ficheroResultados(), QStringLiteral("0(2020-01-01)10h00m"));
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("55"));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("10"));
  EXPECT_EQ(form().conmutador(Conmutador::Italica), 1);
  EXPECT_EQ(form().modoColor(), 0);
  EXPECT_EQ(form().serie().aciertos, 7);

  pulsa(form().FrmBusca()->CmdCancelaBusca());
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("40"));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("2"));
  EXPECT_EQ(form().indiceLetra(), 3);
  EXPECT_EQ(form().conmutador(Conmutador::Italica), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Pausa), 1);
  EXPECT_EQ(form().modoColor(), 2);
  EXPECT_EQ(form().serie().aciertos, 0);
  EXPECT_FALSE(form().resultadosSinGrabar());
  EXPECT_EQ(grabaPrefe(), antes);
}

// The colour panel of this program: a change of mode or closing the panels
// forgets a colour picked in a palette and hides the markers; a role's
// caption takes the picked colour and the mode's palette shows again.
// Closing the panels also puts the font chooser away, but leaves the
// function-key picture.
TEST_F(Cuenta, LaEleccionDePaletaSeOlvidaYElSelectorSeCierra) {
  Arranca();
  PanelColores* paletas = form().panelColores();
  const auto clic = [this](const char* nombre) {
    auto* w = form().findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_NE(w, nullptr) << nombre;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  };

  paletas->MuestraPaletaModo();
  paletas->ColNor_Click(3);
  ASSERT_TRUE(paletas->ShN()->isVisible());
  clic("LblColor");
  EXPECT_EQ(paletas->elegidoNormal(), -1);
  EXPECT_FALSE(paletas->ShN()->isVisible());
  EXPECT_FALSE(paletas->ShS()->isVisible());

  clic("LblColor");
  clic("LblColor");
  ASSERT_EQ(form().modosColor()->modo(), 0);
  paletas->ColNor_Click(3);
  paletas->OcultaPaletas();
  const TablaColores antes = form().modosColor()->tabla();
  clic("LblCol2");
  EXPECT_NE(form().modosColor()->tabla()[0], antes[0]);
  EXPECT_TRUE(paletas->FrmNormal()->isVisible());

  paletas->ColNor_Click(4);
  ASSERT_TRUE(paletas->ShN()->isVisible());
  QTest::mouseClick(form().panelDatos()->TipoLetra(), Qt::LeftButton);
  QWidget* selector = form().findChild<QWidget*>(QStringLiteral("FrmLetra"));
  ASSERT_TRUE(selector->isVisible());
  form().Funciones()->show();
  form().OcultaPaneles();
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(paletas->elegidoNormal(), -1);
  EXPECT_FALSE(paletas->ShN()->isVisible());
  EXPECT_TRUE(form().Funciones()->isVisible());
}

// The window's places as fractions of the screen: the toolbar of eleven
// frames centred, the toggle column, the data panel two frames in with its
// rows of 615 twips, the slider measured in rows, the colour panel beside
// it; the metronome's rate in the bottom right corner during a run.
TEST_F(Cuenta, LaVentanaTieneSusLugares) {
  Arranca();
  const double W = AnchoPantallaTwips();
  const double H = AltoPantallaTwips();
  const double h = RedondeaPar(0.06 * H);
  const double P = RedondeaPar(0.09 * H);
  const double t = RedondeaPar(1.2 * h);
  const auto lugar = [this](const char* nombre) {
    auto* w = form().findChild<QWidget*>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w ? GeometriaTw(w) : RectTw{};
  };
  const auto cerca = [](double a, double b) { return std::abs(a - b) <= 15; };  // a pixel

  const char* barra[] = {"MVuelve", "Majustes", "MBorra", "MGraba", "MLee", "Mprogreso",
                         "Mimprime", "MPrefe", "MBinaural", "Mayuda", "MInicio"};
  for (int k = 0; k < 11; ++k) {
    const RectTw r = lugar(barra[k]);
    EXPECT_TRUE(cerca(r.izquierda, (W - 11 * P) / 2 + k * P) && cerca(r.arriba, t) && cerca(r.ancho, P)) << barra[k];
  }
  const char* columna[] = {"Mpausa", "Msonido", "Mleyendas", "Mcapital", "Mnegrita", "Mitalica", "Mdislexia"};
  for (int k = 0; k < 7; ++k) {
    const RectTw r = lugar(columna[k]);
    EXPECT_TRUE(cerca(r.izquierda, 461) && cerca(r.arriba, 1845 + k * P) && cerca(r.ancho, P)) << columna[k];
  }
  const RectTw datos = lugar("FrmDatos");
  EXPECT_TRUE(cerca(datos.izquierda, 2 * P) && cerca(datos.arriba, 3.2 * h)) << datos.izquierda << " " << datos.arriba;
  EXPECT_TRUE(cerca(lugar("ShD0").alto, 615));
  EXPECT_TRUE(cerca(datos.alto, 9 * 615));
  form().panelDatos()->LabelD_Click(1);
  const RectTw pista = lugar("LinDes");
  EXPECT_TRUE(cerca(pista.izquierda, datos.izquierda + 1230) && cerca(pista.arriba, datos.Abajo() + 615) &&
              cerca(pista.ancho, datos.ancho - 2460) && cerca(pista.alto, 240));
  EXPECT_TRUE(cerca(lugar("Deslizador").alto, 738));
  EXPECT_TRUE(cerca(lugar("DatMas").ancho, 922.5) && cerca(lugar("DatMas").Derecha(), datos.Derecha()));
  EXPECT_TRUE(cerca(lugar("LblMin").arriba, pista.arriba + 615));
  const RectTw color = lugar("FrmColor");
  EXPECT_TRUE(cerca(color.izquierda, datos.Derecha() + 120) && cerca(color.arriba, datos.arriba));

  form().IniciaPrueba();
  const RectTw hercios = lugar("Hercios");
  EXPECT_TRUE(cerca(hercios.izquierda, ATwips(form().width()) - 1.2 * hercios.ancho) &&
              cerca(hercios.arriba, ATwips(form().height()) - 1.2 * hercios.alto));
}

// The font chooser's OK caption confirms the chosen font as its picture
// does; both pictures are the toolbar frames' picture.
TEST_F(Cuenta, ElRotuloOKDelSelectorConfirmaLaLetra) {
  Arranca();
  QTest::mouseClick(form().panelDatos()->TipoLetra(), Qt::LeftButton);
  QWidget* selector = form().findChild<QWidget*>(QStringLiteral("FrmLetra"));
  ASSERT_TRUE(selector->isVisible());
  for (const char* imagen : {"CmdOKL", "CmdCancelL"})
    EXPECT_FALSE(selector->findChild<QLabel*>(QString::fromLatin1(imagen))->pixmap().isNull()) << imagen;
  QTest::mouseClick(selector->findChild<QWidget*>(QStringLiteral("LetraLoca5")), Qt::LeftButton);
  auto* ok = selector->findChild<QLabel*>(QStringLiteral("LblOKL"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(form().indiceLetra(), 5);
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(Cuenta, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(form());
}

}  // namespace
}  // namespace zev

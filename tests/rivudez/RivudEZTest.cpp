// The central-peripheral tachistoscope: its preferences file byte for
// byte, the field's geometry, the answer order and the scoring, and runs
// driven with real events on a test installation through the clock and
// frame seams.

#include "FormZorIR.h"

#include "CorridaZorIR.h"

#include "ResultadosZorIR.h"

#include "Aviso.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelTeclado.h"

#include "Azar.h"
#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::Arranque;
using prueba::InstalacionPrueba;
using prueba::RunZorIR;
using prueba::Cambia;
using prueba::kDefecto;
using prueba::kSecuencias;
using prueba::Prefe;
using namespace zorir;


TEST(PrefeZorIR, ElFicheroSeLeeYSeEscribeIgual) {
  const auto p = LeePrefeZorIR(kDefecto);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->comun[2].texto(), QStringLiteral("500"));
  EXPECT_EQ(EnteroDe(p->p[kColoresPeriferia + 1]), 9210950);
  EXPECT_EQ(p->colores[2][0], 180);
  EXPECT_DOUBLE_EQ(p->limites[2].minimo, 0.02);
  EXPECT_EQ(BytesPrefeZorIR(*p).toStdString(), kDefecto.toStdString());
  // Values keep the form they were read in: quoted options and a font name
  // come back quoted.
  const QByteArray otro = Cambia(Cambia(kDefecto, "\"3\",0\r\n", "\"3\",\"Verdana\"\r\n"), "1,1,1,0,1,1,", "\"1\",0,1,0,1,\"0\",");
  const auto q = LeePrefeZorIR(otro);
  ASSERT_TRUE(q);
  EXPECT_EQ(BytesPrefeZorIR(*q).toStdString(), otro.toStdString());
  // The built-in values are the file's from line 3 on, the font by name.
  const QList<QByteArray> defecto = BytesPrefeZorIR(PrefeDefecto()).split('\n');
  const QList<QByteArray> esperado = Cambia(kDefecto, "\"3\",0\r\n", "\"3\",\"Arial\"\r\n").split('\n');
  EXPECT_EQ(defecto.mid(2), esperado.mid(2));
}

TEST(PrefeZorIR, UnValorQueNoSePuedeAplicarDejaElFicheroSinLeer) {
  const std::vector<std::pair<QByteArray, QByteArray>> danados = {
      {"\"25\"", "\"abc\""},                     // a data field that is no number
      {"\"3\",0\r\n", "\"3\",16\r\n"},           // font index beyond the table
      {"\"00\",0,0\r\n", "\"00\",0,3\r\n"},       // eye code
      {"1,1,1,0,1,1,", "1,1,1,0,3,1,"},          // centre content
      {"\r\n0,0,100\r\n", "\r\n0,0,256\r\n"},     // a colour
      {"5395124,", "-1,"},                       // a corner colour
      {"40,0\r\n40,0\r\n", "40,0\r\n40\r\n"},     // the last limit missing
  };
  for (const auto& [de, a] : danados) EXPECT_FALSE(LeePrefeZorIR(Cambia(kDefecto, de, a))) << a.constData();
}

MetricaLetras Metrica() {
  MetricaLetras m;
  m.ancho5 = 400;
  m.anchoW = 700;
  m.anchoM = 600;
  m.alto5 = 900;
  m.altoJ = 1000;
  m.anchoMEsquina = 1200;
  m.altoJEsquina = 2000;
  return m;
}

TEST(CampoZorIR, LaFilaCentralSeCentraYLasEsquinasGuardanSuDistancia) {
  ParametrosCampo p;
  p.n = 3;
  p.espacioTwips = 60;
  p.distanciaH = 15;
  p.distanciaV = 10;
  const auto d = DisponeCampo(28800, 16200, p, Metrica());
  // Letters: cells W × 1.2 + spacing = 900 wide, J high; the row centred.
  EXPECT_EQ(d.cajas[0], QRectF(14400 - 1350, 8100 - 500, 900, 1000));
  EXPECT_EQ(d.cajas[2].left(), 14400 + 450);
  EXPECT_EQ(d.visible, (std::array<bool, 9>{true, true, true, false, false, true, true, true, true}));
  EXPECT_EQ(d.cajas[3].left(), 28800 - 10);
  EXPECT_EQ(d.marco, QRectF(14400 - 1350 - 150, 8100 - 650, 3 * 900 + 300, 1300));
  // dx = 15 × 28800 / 200, dy = 10 × 16200 / 200; corners M + spacing by J.
  EXPECT_EQ(d.cajas[5], QRectF(2160, 810, 1260, 2000));
  EXPECT_EQ(d.cajas[6], QRectF(28800 - 2160 - 1260, 810, 1260, 2000));
  EXPECT_EQ(d.cajas[7], QRectF(28800 - 2160 - 1260, 16200 - 810 - 2000, 1260, 2000));
  EXPECT_EQ(d.cajas[8], QRectF(2160, 16200 - 810 - 2000, 1260, 2000));
  EXPECT_EQ(d.salidaX, 1920);
  EXPECT_EQ(d.salidaY, 1080);
  EXPECT_EQ(d.listo, QPointF(14400 - 1500, 8100 - 2000));
  // Digits: 5 × 1.5 + spacing by the height of "5"; one box on the middle;
  // no distance puts the corners on the field's corners.
  p.n = 1;
  p.centroNumeros = true;
  p.distanciaH = p.distanciaV = 0;
  const auto uno = DisponeCampo(28800, 16200, p, Metrica());
  EXPECT_EQ(uno.cajas[0], QRectF(14400 - 330, 8100 - 450, 660, 900));
  EXPECT_EQ(uno.marco.width(), 660 + 300);
  EXPECT_EQ(uno.cajas[5].topLeft(), QPointF(0, 0));
  EXPECT_EQ(uno.cajas[7].bottomRight(), QPointF(28800, 16200));
  // The preview: the row from 300 twips, the right-hand corners only, dx
  // from the window's width.
  p.n = 2;
  p.distanciaH = 10;
  const auto m = DisponeMuestra(14400, 16200, 28800, p, Metrica());
  EXPECT_EQ(m.cajas[1], QRectF(300 + 660, 8100 - 530, 660, 1060));
  EXPECT_EQ(m.cajas[7], QRectF(14400 - 1440 - 1260, 0, 1260, 2000));
  EXPECT_EQ(m.cajas[8].top(), 16200 - 2000);
  EXPECT_FALSE(m.visible[5] || m.visible[6] || m.visible[2]);
}

TEST(RespuestaZorIR, LasCajasSiguenSuOrdenYElRetrocesoSaltaLasOcultas) {
  RespuestaZorIR r;
  r.Inicia(2, {1, 0}, false);
  std::vector<int> orden;
  for (QChar c : QStringLiteral("aB1234")) {
    orden.push_back(r.actual());
    ASSERT_EQ(r.Escribe(c), RespuestaZorIR::Tecla::Tomada);
  }
  EXPECT_EQ(orden, (std::vector<int>{0, 1, 5, 6, 7, 8}));
  EXPECT_TRUE(r.completa());
  // Without capitals a capital typed is small; past the last box nothing
  // is taken, not even a delete.
  EXPECT_EQ(r.tecleados()[1], QStringLiteral("b"));
  EXPECT_EQ(r.Escribe(u'9'), RespuestaZorIR::Tecla::Ignorada);
  EXPECT_FALSE(r.Borra());
  r.Inicia(2, {1, 0}, true);
  EXPECT_FALSE(r.Borra());  // in the first box
  r.Escribe(u'a');
  r.Escribe(u'b');
  ASSERT_EQ(r.actual(), 5);
  // A corner of numbers takes digits only.
  EXPECT_EQ(r.Escribe(u'x'), RespuestaZorIR::Tecla::SoloDigitos);
  EXPECT_EQ(r.actual(), 5);
  ASSERT_TRUE(r.Borra());
  EXPECT_EQ(r.actual(), 1);
  EXPECT_TRUE(r.tecleados()[1].isEmpty());
  EXPECT_EQ(r.tecleados()[0], QStringLiteral("A"));
  r.Escribe(u'q');
  EXPECT_EQ(r.tecleados()[1], QStringLiteral("Q"));
  EXPECT_EQ(r.actual(), 5);
}

TEST(RespuestaZorIR, CadaPantallaSeCuentaPorPosicion) {
  ContadoresZorIR c;
  const Textos mostrados = {"A", "B", "C", "x", "x", "1", "2", "3", "4"};
  auto r = CompruebaGrupos(c, 3, mostrados, {"A", "B", "C", "", "", "1", "2", "3", "4"}, 1.5);
  EXPECT_TRUE(r.pantallaBien);
  EXPECT_EQ(c.aciertosPosicion, (std::array<int, 5>{3, 1, 1, 1, 1}));
  EXPECT_EQ(c.gruposCentroBien, 1);
  EXPECT_EQ(c.gruposPeriferiaBien, 1);
  // One wrong corner and a small letter against a capital.
  r = CompruebaGrupos(c, 3, mostrados, {"A", "b", "C", "", "", "1", "2", "0", "4"}, 2.5);
  EXPECT_FALSE(r.pantallaBien);
  EXPECT_FALSE(r.cajaBien[1]);
  EXPECT_FALSE(r.cajaBien[7]);
  EXPECT_TRUE(r.cajaBien[8]);
  EXPECT_EQ(c.fallosPosicion, (std::array<int, 5>{1, 0, 0, 1, 0}));
  EXPECT_EQ(c.gruposCentroBien, 1);
  EXPECT_EQ(c.gruposPeriferiaBien, 1);
  EXPECT_EQ(c.pantallasCorregidas, 2);
  EXPECT_FLOAT_EQ(c.tiempoTotal, 4);
}

TEST(RespuestaZorIR, LasSecuenciasVanFilaAFilaYVuelvenALaPrimera) {
  DatosCentral datos;
  datos.entradas = {{"ABCDE", {"1", "2", "3", "4"}, "12345"}, {"FGHIJ", {"5", "6", "7", "8"}, "67890"}};
  int indice = 0;
  Textos antes;
  antes[4] = QStringLiteral("z");
  auto t = GrupoDeSecuencia(datos, indice, 3, 1, false, antes);
  EXPECT_EQ(indice, 1);
  EXPECT_EQ(t, (Textos{"a", "b", "c", "", "z", "1", "2", "3", "4"}));
  t = GrupoDeSecuencia(datos, indice, 5, 0, true, antes);
  EXPECT_EQ(t, (Textos{"6", "7", "8", "9", "0", "5", "6", "7", "8"}));
  t = GrupoDeSecuencia(datos, indice, 2, 1, true, antes);
  EXPECT_EQ(indice, 1);
  EXPECT_EQ(t[1], QStringLiteral("B"));
  // No rows: empty boxes, no error.
  int otro = 0;
  t = GrupoDeSecuencia(DatosCentral{}, otro, 2, 1, true, antes);
  EXPECT_TRUE(t[0].isEmpty() && t[5].isEmpty());
  // Random mixed content: about one letter in three, no "W".
  Azar azar;
  azar.Siembra(7);
  int letras = 0;
  for (int k = 0; k < 300; ++k)
    for (const QString& c : GrupoAlAzar(azar, {2, 2}, true)) {
      EXPECT_NE(c, QStringLiteral("W"));
      if (c[0].isLetter()) ++letras;
    }
  EXPECT_NEAR(letras / 2700.0, 1.0 / 3, 0.03);
}




// No preferences file and no link: the built-in values, the patient "0"
// and no error; a second later the defaults are written, and a sequence
// file of fifty rows was made.
TEST_F(RunZorIR, SinFicherosTomaLosValoresPropiosYLosGrabaAlSegundo) {
  Arranca({});
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  const QStringList datos = {"500", "10", "0.1", "1", "25", "3", "3", "2", "3"};
  for (int k = 0; k < kDatos; ++k) EXPECT_EQ(form().TextoDato(k), datos[k]);
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("0"));
  EXPECT_EQ(form().nombreLetra(), QStringLiteral("Arial"));
  // The message says the defaults are in use, and which palettes stand in
  // for the files the test installation lacks.
  EXPECT_EQ(form().panelMensaje()->Linea(2), form().textos().Idioma(52));
  EXPECT_TRUE(form().panelMensaje()->Linea(1).contains(QStringLiteral("ColorSyntonic")));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeCentral")));
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeCentral")); }, 3000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCentral")).toStdString(), kDefecto.toStdString());
}

TEST_F(RunZorIR, UnFicheroLeidoSeGrabaIgual) {
  const QByteArray prefe = Cambia(Prefe("\"120\",\"4\",\"0.05\",\"4\",\"30\",\"2\",\"5\",\"10\",\"12\",1", "0",
                                        "0,0,1,1,0,2,\"10\",1,2"),
                                  "\r\n0,0,100\r\n", "\r\n10,20,30\r\n");
  Arranca(Cambia(prefe, ",\"500\",\"57\",", ",\"120\",\"57\","));
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("120"));
  EXPECT_EQ(form().indiceFuente(), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Pausa), 0);
  EXPECT_EQ(form().colorFondo(), QColor(86, 86, 86));  // colour mode 1
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCentral")).toStdString(),
            Cambia(prefe, ",\"500\",\"57\",", ",\"120\",\"57\",").toStdString());
}

// A session from the link file: its preset is seeded once from the
// nearest sibling (the code's own letter first), a standard session opens
// on the instruction screen, and saving writes the preset, never
// PrefeCentral. A code that could reach outside Pref/Sta starts no session.
// The field's colours follow the mode whenever the shell applies the
// colours: a mode picked on the colour panel with the preview off is the
// one a toggle's click then puts in force.
TEST_F(RunZorIR, LosColoresDelCampoSiguenAlModoQueAplicaLaConcha) {
  Arranca(kDefecto);
  const int antes = form().modoColor();
  EtiquetaClic* modo = form().findChild<EtiquetaClic*>(QStringLiteral("LblColor"));
  ASSERT_NE(modo, nullptr);
  QTest::mouseClick(modo, Qt::LeftButton, {}, modo->rect().center());
  const int ahora = form().modoColor();
  ASSERT_NE(ahora, antes);
  QWidget* sonido = form().conmutadores()->Boton(Conmutador::Sonido);
  QTest::mouseClick(sonido, Qt::LeftButton, {}, sonido->rect().center());
  const auto& c = form().prefeZorIR().colores[ahora];
  EXPECT_EQ(form().colorFondo(), QColor(c[0], c[1], c[2]));
}

TEST_F(RunZorIR, LaSesionSiembraSuPresetYGrabaEnEl) {
  inst.Escribe(QStringLiteral("Pref/Sta/StaTCPA1"), Prefe("\"500\",\"11\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "1",
                                                       "1,1,1,0,1,1,\"00\",0,0"));
  const QByteArray b4 = Prefe("\"500\",\"7\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "1", "1,1,1,0,1,1,\"00\",0,0");
  inst.Escribe(QStringLiteral("Pref/Sta/StaTCPB4"), b4);
  Arranca(kDefecto, "\"1234\",\"\",\"#FALSE#\"\r\n\"B2\",\"#TRUE#\",\"#TRUE#\"\r\n");
  EXPECT_TRUE(form().enSesion());
  EXPECT_TRUE(form().aviso()->isVisible());
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("7"));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaTCPB2")), b4);
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("1234"));
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/Sta/StaTCPB2")).startsWith("\"1234\"\r\n"));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCentral")), kDefecto);
}

TEST_F(RunZorIR, UnCodigoDeSesionInseguroNoAbreSesion) {
  Arranca(kDefecto, "\"1234\",\"\",\"#FALSE#\"\r\n\"../B2\",\"#TRUE#\",\"#TRUE#\"\r\n");
  EXPECT_FALSE(form().enSesion());
  EXPECT_FALSE(form().aviso()->isVisible());
  EXPECT_FALSE(arranque->errores.isEmpty());
  EXPECT_TRUE(form().rutaPreferencias().endsWith(QStringLiteral("Pref/PrefeCentral")));
  EXPECT_FALSE(QDir(inst.Ruta(QStringLiteral("Pref/Sta"))).exists() &&
               !QDir(inst.Ruta(QStringLiteral("Pref/Sta"))).entryList(QDir::Files).isEmpty());
}

// The rows of ink of a capital in box b, in device pixels.
int AltoTinta(QLineEdit* caja, const QColor& fondo) {
  const QImage imagen = caja->grab().toImage();
  int primera = -1, ultima = -1;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      if (std::abs(c.red() - fondo.red()) + std::abs(c.green() - fondo.green()) + std::abs(c.blue() - fondo.blue()) > 200) {
        if (primera < 0) primera = y;
        ultima = y;
        break;
      }
    }
  return primera < 0 ? 0 : ultima - primera + 1;
}

// The central letters are the height asked for in millimetres within a
// pixel in the installed font, from the screen width of Comunes (102 cm on
// the test installation), whatever the system's DPI; the corners are the
// factor times that.
TEST_F(RunZorIR, LasLetrasTienenSuTamanoReal) {
  // 80 mm in the centre, corners twice that, sequence rows, no pause.
  Arranca(Prefe("\"500\",\"3\",\"0.1\",\"5\",\"80\",\"2\",\"3\",\"2\",\"3\",0", "0", "0,1,1,0,1,1,\"00\",0,0"), {},
          "1\r\n\"EEEEE\",\"0\",\"0\",\"0\",\"0\",\"24680\"\r\n");
  Teclea(QStringLiteral("EEEEE0000"));
  Inicia();
  EsperaComprobacion();
  ASSERT_TRUE(form().Correcto()->isVisible());
  ASSERT_EQ(form().TxC(0)->text(), QStringLiteral("E"));
  const double pixelesPorMm = form().width() / 1020.0;
  const int central = AltoTinta(form().TxC(0), form().colorFondo());
  EXPECT_NEAR(central, 80 * pixelesPorMm, 1.0) << form().width();
  const int esquina = AltoTinta(form().TxC(6), form().colorFondo());
  // The corners show digits, which in Liberation Sans stand up to 3 %
  // taller than its capitals.
  EXPECT_NEAR(esquina, 160 * pixelesPorMm, 0.03 * 160 * pixelesPorMm);
}

// Corner letters too large for the screen: the start button tells the
// clinician which settings to reduce and shows the patient nothing; once
// they fit, the instruction screen comes as before.
TEST_F(RunZorIR, UnCampoQueNoCabeSeAvisaAntesDeLaCorrida) {
  Arranca(kDefecto);
  form().FijaTextoDato(4, QStringLiteral("60"));
  form().FijaTextoDato(5, QStringLiteral("8"));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  EXPECT_FALSE(form().aviso()->isVisible());
  EXPECT_FALSE(form().pruebaEnCurso());
  ASSERT_FALSE(arranque->errores.isEmpty());
  const QString aviso = arranque->errores.back();
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("Los caracteres no caben en la pantalla"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(form().textos().Idioma(459))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(form().textos().Idioma(462))) << aviso.toStdString();
  const qsizetype errores = arranque->errores.size();
  form().FijaTextoDato(4, QStringLiteral("20"));
  form().FijaTextoDato(5, QStringLiteral("2"));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  EXPECT_TRUE(form().aviso()->isVisible());
  EXPECT_EQ(arranque->errores.size(), errores);
}

// Keys typed during the ready sign, the pause and the flash fill the boxes
// from the first, in order, once; the screen is checked once, and keys
// after its last box do nothing. Esc ends the run with every timer off;
// leaving then asks, and YES writes the run before the program ends.
TEST_F(RunZorIR, LasTeclasDeLaPresentacionSonRespuestasEnOrdenYUnaVez) {
  // Three central letters, three screens from the sequence rows, no pause.
  Arranca(Prefe("\"500\",\"3\",\"0.1\",\"3\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "0", "0,1,1,0,1,1,\"10\",0,0"));
  Teclea(QStringLiteral("abc1294"));
  Inicia();
  EXPECT_FALSE(form().aviso()->isVisible());
  ASSERT_TRUE(form().Campo()->isVisible());
  EXPECT_EQ(form().indiceSecuencia(), 1);
  EXPECT_EQ(form().mostrados()[0], QStringLiteral("A"));
  EXPECT_EQ(form().mostrados()[7], QStringLiteral("3"));
  EXPECT_FALSE(form().disposicion().visible[3]);
  EXPECT_EQ(form().ultimosFotogramas(), 6);
  EXPECT_NEAR(form().ultimaExposicionNs(), 100'000'000, 50'000);
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("1/3"));
  EsperaComprobacion();
  ASSERT_TRUE(form().Incorrecto()->isVisible());
  const ContadoresZorIR& c = form().contadores();
  EXPECT_EQ(c.aciertosPosicion, (std::array<int, 5>{3, 1, 1, 0, 1}));
  EXPECT_EQ(c.fallosPosicion, (std::array<int, 5>{0, 0, 0, 1, 0}));
  EXPECT_EQ(c.gruposCentroBien, 1);
  EXPECT_EQ(c.gruposPeriferiaBien, 0);
  EXPECT_EQ(form().TxC(7)->text(), QStringLiteral("3"));
  EXPECT_EQ(form().TxC(7)->palette().color(QPalette::Text), QColor(255, 50, 50));
  EXPECT_EQ(form().TxC(0)->palette().color(QPalette::Text), form().colorTexto());
  // After the last box: a character, Space and Backspace neither check nor repeat.
  Teclea(QStringLiteral("9 "));
  QTest::keyClick(form().TxC(0), Qt::Key_Backspace);
  QTest::qWait(30);
  EXPECT_EQ(form().contadores().pantallasCorregidas, 1);
  EXPECT_EQ(form().contadores().repeticiones, 0);
  QTest::keyClick(form().TxC(0), Qt::Key_Escape);
  EXPECT_FALSE(form().pruebaEnCurso());
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_TRUE(form().relojesParados());
  EXPECT_TRUE(form().resultadosSinGrabar());
  QTest::qWait(1200);
  EXPECT_EQ(form().pantallaActual(), 1);
  EXPECT_FALSE(form().Campo()->isVisible());
  form().CmdVuelve_Click();
  form().CmdSiF_Click();
  EXPECT_TRUE(arranque->terminado);
  EXPECT_FALSE(form().resultadosSinGrabar());
  EXPECT_TRUE(arranque->errores.isEmpty());
  const QStringList escritos = QDir(inst.Resultados(QStringLiteral("Central"))).entryList(QDir::Files);
  ASSERT_EQ(escritos.size(), 1);
  const auto leido = LeeResultadosZorIR(inst.Lee(QStringLiteral("Resul/Central/") + escritos[0]));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->contadores.aciertosPosicion, (std::array<int, 5>{3, 1, 1, 0, 1}));
}

// Digits in the centre and at the corners: the keypad shows at the right
// edge, takes digits, deletes and repeats; a letter is refused with its
// message; Backspace from the first corner goes back to the last central
// box; the exit corner ends the run without checking the screen.
TEST_F(RunZorIR, ElTecladoYElRetrocesoEnCajasDeNumeros) {
  Arranca(Prefe("\"500\",\"5\",\"0.1\",\"2\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "0", "1,1,1,0,0,0,\"00\",0,0"));
  Inicia();
  const Textos mostrados = form().mostrados();
  for (int b : {0, 1, 5, 6, 7, 8}) ASSERT_TRUE(mostrados[b][0].isDigit());
  QTest::mouseMove(form().Campo(), QPoint(form().Campo()->width() - 5, form().Campo()->height() / 2));
  ASSERT_TRUE(form().Teclado()->isVisible());
  QTest::keyClick(form().TxC(0), Qt::Key_X, Qt::NoModifier);
  EXPECT_EQ(form().respuesta().actual(), 0);
  EXPECT_EQ(arranque->errores.size(), 1);
  Teclea(mostrados[0]);
  QCoreApplication::processEvents();
  QTest::mouseClick(form().Teclado()->Tecla(mostrados[1].toInt()), Qt::LeftButton);
  EXPECT_EQ(form().respuesta().actual(), 5);
  EXPECT_EQ(form().TxC(1)->text(), mostrados[1]);
  QTest::keyClick(form().TxC(5), Qt::Key_Backspace);
  EXPECT_EQ(form().respuesta().actual(), 1);
  EXPECT_TRUE(form().TxC(1)->text().isEmpty());
  QTest::mouseClick(form().Teclado()->Tecla(PanelTeclado::kTeclaBorra), Qt::LeftButton);
  EXPECT_EQ(form().respuesta().actual(), 0);
  EXPECT_TRUE(form().TxC(0)->text().isEmpty());
  QTest::mouseClick(form().Teclado()->Tecla(PanelTeclado::kTeclaRepite), Qt::LeftButton);
  EXPECT_EQ(form().contadores().repeticiones, 1);
  EXPECT_EQ(form().mostrados(), mostrados);
  Teclea(mostrados[0] + mostrados[1] + mostrados[5] + mostrados[6] + mostrados[7] + mostrados[8]);
  EsperaComprobacion();
  EXPECT_TRUE(form().Correcto()->isVisible());
  EXPECT_EQ(form().contadores().aciertosPosicion, (std::array<int, 5>{2, 1, 1, 1, 1}));
  // Without the pause the next screen follows a second later.
  Arranque::Espera([&] { return form().pantallaActual() == 2; }, 3000);
  ASSERT_EQ(form().pantallaActual(), 2);
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("2/5"));
  Teclea(form().mostrados()[0]);
  QCoreApplication::processEvents();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(form().pruebaEnCurso());
  EXPECT_TRUE(form().relojesParados());
  EXPECT_EQ(form().contadores().pantallasCorregidas, 1);
}

// With the pause a checked screen waits for Enter or a click; Enter in
// the answer phase does nothing; the run ends after its N screens.
TEST_F(RunZorIR, ConPausaCadaPantallaEsperaYLaCorridaTerminaTrasN) {
  Arranca(Prefe("\"500\",\"2\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "1", "0,1,1,0,1,1,\"00\",0,0"));
  Inicia();
  QTest::keyClick(form().TxC(0), Qt::Key_Return);
  EXPECT_EQ(form().respuesta().actual(), 0);
  Teclea(Respuesta());
  EsperaComprobacion();
  QTest::qWait(1200);
  EXPECT_TRUE(form().esperaContinuar());
  EXPECT_TRUE(form().Espera()->isVisible());
  EXPECT_EQ(form().pantallaActual(), 1);
  QTest::keyClick(form().TxC(0), Qt::Key_Return);
  Arranque::Espera([&] { return form().pantallaActual() == 2; }, 3000);
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("2/2"));
  EXPECT_EQ(form().mostrados()[0], QStringLiteral("F"));
  Teclea(Respuesta());
  EsperaComprobacion();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(form().Campo()->width() / 2, 10));
  Arranque::Espera([&] { return !form().pruebaEnCurso(); }, 3000);
  EXPECT_FALSE(form().Campo()->isVisible());
  EXPECT_EQ(form().contadores().pantallasCorregidas, 2);
  EXPECT_EQ(form().contadores().gruposPeriferiaBien, 2);
  EXPECT_TRUE(form().resultadosSinGrabar());
}

// Started from a folder outside an installation's Prog folder, the
// program says so and ends instead of taking folders from wherever it was.
TEST(FormZorIR, FueraDeProgAvisaYTermina) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("Otra/Exe"));
  QStringList errores;
  bool terminado = false;
  Entorno entorno;
  entorno.carpeta = dir.filePath(QStringLiteral("Otra/Exe"));
  entorno.avisaError = [&](QWidget*, const QString& texto) { errores << texto; };
  entorno.termina = [&] { terminado = true; };
  FormZorIR form(entorno);
  form.Form_Load();
  EXPECT_TRUE(terminado);
  ASSERT_EQ(errores.size(), 1);
  EXPECT_TRUE(errores[0].contains(QStringLiteral("Prog")));
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(RunZorIR, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca(kDefecto);
  prueba::CompruebaDosClicsEnID(form());
}

}  // namespace
}  // namespace zev

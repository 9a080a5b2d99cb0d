// The group tachistoscope on a test installation: start-up with and
// without its files, the true size of the groups on the screen, and runs
// driven with real key and mouse events, the timers' handlers called in
// turn and the exposure held on the clock and frame seams.

#include "FormZodivu.h"

#include "ArranqueEjercicioPrueba.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "AyudaEjercicio.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PanelTeclado.h"

#include "Comunes.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "ImagenesPrueba.h"
#include "Fotogramas.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormZodivu>;
using Fase = FormZodivu::Fase;
using namespace zodivu;

// PrefeZodivu with the built-in values but these settings of line 4.
QByteArray Prefe(const AjustesPrefe& a, int nivel = 0, const QString& presentacion = QStringLiteral("0.05"),
                 const QString& largo = QStringLiteral("5"), const QString& grupos = QStringLiteral("3")) {
  PrefeZodivu p = PrefeDefecto();
  p.id = QStringLiteral("77");
  p.p[1] = Valor::Texto(grupos);
  p.p[2] = Valor::Texto(presentacion);
  p.p[3] = Valor::Texto(largo);
  FijaAjustes(p, a, nivel);
  return BytesPrefeZodivu(p);
}

AjustesPrefe Secuencia(int tipo, int pausa = 0, int capitales = 1) {
  AjustesPrefe a;
  a.seleccion = 0;
  a.tipo = tipo;
  a.pausa = pausa;
  a.capitales = capitales;
  return a;
}

// Every entry of a block the same, so that each group is known.
QByteArray Ruvev() {
  TablaSecuencias t;
  for (int i = 0; i < 24; ++i) t.bloques[0] << QString::number(10000 + i);
  const std::array<const char*, 5> entradas = {"1234678", "ABCDEFG", "A1234BC", "A1B2C3D", "$1234%&"};
  for (int b = 1; b < kBloques; ++b)
    for (int i = 0; i < 40; ++i) t.bloques[b] << QString::fromLatin1(entradas[b - 1]);
  return BytesDatosRuvev(t);
}

class FormZodivuTest : public ::testing::Test {
 protected:
  FormZodivuTest() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
  }
  ~FormZodivuTest() override {
    arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe, const QByteArray& enlace = {}) {
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    // A run from the build tree may have left its own file for the copy.
    if (prefe.isEmpty()) QFile::remove(inst.Pref(QStringLiteral("PrefeZodivu")));
    else inst.Escribe(QStringLiteral("Pref/PrefeZodivu"), prefe);
    inst.Escribe(QStringLiteral("Pref/DatosRuvev"), Ruvev());
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormZodivu& form() { return *arranque->form; }
  void Teclea(const QString& teclas) {
    for (QChar c : teclas) {
      int clave = static_cast<int>(c.toUpper().unicode());
      if (c == u' ') clave = Qt::Key_Space;
      if (c == u'\r') clave = Qt::Key_Return;
      if (c == u'\b') clave = Qt::Key_Backspace;
      QCoreApplication::postEvent(form().Entra(), new QKeyEvent(QEvent::KeyPress, clave, Qt::NoModifier, QString(c)));
    }
  }
  void Tecla(int clave) {
    QCoreApplication::postEvent(form().Entra(), new QKeyEvent(QEvent::KeyPress, clave, Qt::NoModifier));
    QCoreApplication::processEvents();
  }
  // The ready text and the blank, each timer's handler in turn, then the
  // exposure.
  void Presenta() {
    ASSERT_EQ(form().fase(), Fase::Listo);
    form().RelojListo_Timer();
    ASSERT_EQ(form().fase(), Fase::Blanco);
    form().RelojPresenta_Timer();
  }
  void EsperaComprobacion() {
    Arranque::Espera([&] { return form().fase() == Fase::Corrigiendo || form().fase() == Fase::Esperando; }, 3000);
  }
  // A run of one group answered with these keys, to its end.
  void UnGrupo(const QString& respuesta) {
    form().CmdInicio_Click();
    Presenta();
    Teclea(respuesta);
    EsperaComprobacion();
    form().RelojEspera_Timer();
    form().RelojNuevo_Timer();
    ASSERT_EQ(form().fase(), Fase::Parado);
  }
  // Saves the run on show; the bytes written.
  QByteArray Graba() {
    form().CmdGraba_Click();
    form().CmdOKGraba_Click();
    EXPECT_FALSE(form().resultadosSinGrabar());
    return inst.Lee(QStringLiteral("Resul/Zodivu/") + form().ficheroResultados());
  }
  bool RelojesParados() { return !form().fases().pendiente(); }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(FormZodivuTest, SinPreferenciasSeUsanYGrabanLasDeDefecto) {
  Arranca({});
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("300"));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("10"));
  EXPECT_EQ(form().TextoDato(2), TextoLocal(0.1));
  EXPECT_EQ(form().TextoDato(5), QStringLiteral("15"));
  EXPECT_EQ(form().nombreLetra(), QStringLiteral("Arial"));
  EXPECT_EQ(form().ajustes().seleccion, 1);
  EXPECT_EQ(form().ajustes().tipo, 2);
  EXPECT_EQ(form().conmutador(Conmutador::Pausa), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Sonido), 0);
  EXPECT_EQ(form().ajustes().secuencia, 3);
  EXPECT_EQ(form().cero5(), 1);
  EXPECT_TRUE(form().CarpetaResultadosEjercicio().endsWith(QStringLiteral("/Zodivu")));
  // No binaural folder: an empty list and no message.
  EXPECT_EQ(form().Binaurales()->count(), 0);
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  // Written a second later, in the program's whole form; the patient is the
  // link's ("0" without one).
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeZodivu")));
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeZodivu")); }, 3000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeZodivu")), BytesPrefeZodivu(PrefeDefecto()));
}

TEST_F(FormZodivuTest, LaFormaCortaSeAplicaSinReescribirseYUnaDanadaQuedaAparte) {
  const QByteArray completa = Prefe(Secuencia(1, 1, 0), 2);
  const QByteArray corta = completa.left(completa.indexOf("500,0\r\n"));
  Arranca(corta, "\"1234\",\"\",#FALSE#\r\n\"V\",#FALSE#,#FALSE#\r\n");
  EXPECT_EQ(form().ajustes().tipo, 1);
  EXPECT_EQ(form().ajustes().seleccion, 0);
  EXPECT_EQ(form().nivel(), 2);
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("1234"));
  QTest::qWait(1300);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeZodivu")), corta);
  // A font chosen in the font chooser is the groups' and is saved.
  form().LetraLoca_Click(1);
  form().CmdOKL_Click();
  const QString elegida = form().FuenteDeIndice(1);
  ASSERT_NE(elegida, QStringLiteral("Arial"));
  EXPECT_EQ(form().nombreLetra(), elegida);
  EXPECT_EQ(form().TE(1)->font().family(), QFont(elegida).family());
  // Saved on demand: the whole form, with the link's patient.
  ASSERT_TRUE(form().GrabaPreferencias());
  QByteArray esperado = completa;
  esperado.replace("\"77\"", "\"1234\"");
  esperado.replace("\"Arial\"", "\"" + elegida.toLatin1() + "\"");
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeZodivu")), esperado);
  arranque.reset();
  QFile::remove(inst.Pref(QStringLiteral("Enlace")));
  // A damaged file: kept aside, the defaults applied and written.
  inst.Escribe(QStringLiteral("Pref/PrefeZodivu"), "\"0\"\r\n\"1\",\"x\"\r\n");
  arranque = std::make_unique<Arranque>(inst);
  ASSERT_TRUE(form().arrancado());
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("0"));
  EXPECT_EQ(form().ajustes().tipo, 2);
  Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefeZodivu")).size() > 100; }, 3000);
  const QStringList aparte = QDir(inst.Ruta(QStringLiteral("Pref"))).entryList({QStringLiteral("PrefeZodivu.*")});
  ASSERT_EQ(aparte.size(), 1);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/") + aparte[0]), QByteArray("\"0\"\r\n\"1\",\"x\"\r\n"));
}

// The preview shows seven samples for a length of 0, in the box under the
// panels or in the right half of the screen.
TEST_F(FormZodivuTest, LaMuestraEnseniaSieteCaracteresPequenaOGrande) {
  Arranca(Prefe(Secuencia(1), 1, QStringLiteral("0.1"), QStringLiteral("0")));
  auto textos = [&] {
    QString t;
    for (int i = 1; i <= 8; ++i)
      if (form().TE(i)->isVisible()) t += form().TE(i)->text();
    return t;
  };
  EXPECT_EQ(textos(), QStringLiteral("1234567"));
  form().CmdLetras_Click();
  EXPECT_EQ(textos(), QStringLiteral("ABCDEFG"));
  form().CmdLetras_Click();
  form().CmdLetras_Click();
  // The installed word list offers words before the arrows.
  ASSERT_EQ(form().ajustes().tipo, 4);
  form().CmdLetras_Click();
  ASSERT_EQ(form().ajustes().tipo, 0);
  QString flechas;
  for (int j : {1, 2, 3, 4, 1, 2, 3}) flechas += GlifoFlecha(1, j);
  EXPECT_EQ(textos(), flechas);
  const QRect pequena = form().Campo()->geometry();
  const QWidget* color = form().modosColor()->FrmColor();
  EXPECT_EQ(pequena.left(), color->x());
  EXPECT_EQ(pequena.top(), color->y() + color->height() + APixeles(240));
  EXPECT_NEAR(double(pequena.height()) / pequena.width(), double(form().height()) / form().width(), 0.01);
  form().CmdAjustes_Click();
  EXPECT_EQ(form().Campo()->geometry(), QRect(form().width() / 2, 0, form().width() - form().width() / 2,
                                              form().height()));
  // A click on the field puts the large preview away.
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_FALSE(form().vistaGrande());
  EXPECT_EQ(form().Campo()->geometry(), pequena);
}

// The letters of the run stand the height asked for in millimetres, from
// the screen width of Comunes, whatever the system's DPI.
TEST_F(FormZodivuTest, LasLetrasDeLaCorridaMidenSuAlturaEnMilimetros) {
  Arranca(Prefe(Secuencia(2)));
  for (double mm : {20.0, 40.0}) {
    form().FijaTextoDato(4, TextoLocal(mm));
    form().CmdInicio_Click();
    Presenta();
    Teclea(QStringLiteral("EEEEE"));
    EsperaComprobacion();
    const double twipsPorMm = RedondeaPar(ATwips(form().width())) / (form().anchoPantalla() * 10);
    EXPECT_NEAR(form().puntosLetra(), mm * twipsPorMm / 14.33, 1e-9);
    const double esperadoPx = mm * twipsPorMm / ATwips(1);
    const QImage imagen = form().TE(1)->grab().toImage();
    const QColor fondo = imagen.pixelColor(0, 0);
    int arriba = -1, abajo = -1;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x)
        if (std::abs(imagen.pixelColor(x, y).red() - fondo.red()) > 128) {
          if (arriba < 0) arriba = y;
          abajo = y;
        }
    ASSERT_GE(arriba, 0);
    // The rule is made for Arial's capitals; the font is scaled by the
    // capitals of Liberation Sans, which stands in for it, so they stand
    // the height asked for (hinting may add a row at small sizes).
    EXPECT_NEAR(abajo - arriba + 1, esperadoPx, 1.5) << mm << " mm";
    Tecla(Qt::Key_Escape);
  }
}

// Settings that would put the group off the screen (200 mm), over the
// verdict above it (140 mm) or past the sides (24 characters):
// the start button tells the clinician which settings to reduce and shows
// the patient nothing; once they fit, the ready text comes as before.
TEST_F(FormZodivuTest, UnGrupoQueNoCabeSeAvisaAntesDeLaCorrida) {
  Arranca(Prefe(Secuencia(2, 1)));
  const struct {
    double mm;
    int largo;
    bool largoNombrado;
  } casos[] = {{200, 2, false}, {140, 2, false}, {40, 24, true}};
  for (const auto& c : casos) {
    form().FijaTextoDato(4, TextoLocal(c.mm));
    form().FijaTextoDato(3, QString::number(c.largo));
    const qsizetype errores = arranque->errores.size();
    QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
    EXPECT_FALSE(form().corriendo()) << c.mm;
    EXPECT_FALSE(form().Listo()->isVisible()) << c.mm;
    ASSERT_EQ(arranque->errores.size(), errores + 1) << c.mm;
    const QString aviso = arranque->errores.back();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Los caracteres no caben en la pantalla"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(form().textos().Idioma(468))) << aviso.toStdString();
    EXPECT_EQ(aviso.contains(form().textos().Idioma(483)), c.largoNombrado) << aviso.toStdString();
  }
  const qsizetype errores = arranque->errores.size();
  form().FijaTextoDato(4, TextoLocal(20));
  form().FijaTextoDato(3, QStringLiteral("5"));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  EXPECT_EQ(form().fase(), Fase::Listo);
  EXPECT_TRUE(form().Listo()->isVisible());
  EXPECT_EQ(arranque->errores.size(), errores);
}

TEST_F(FormZodivuTest, UnaCorridaSinPausaPresentaCuentaYTermina) {
  Arranca(Prefe(Secuencia(2)));
  form().CmdInicio_Click();
  EXPECT_EQ(form().fase(), Fase::Listo);
  EXPECT_TRUE(form().Listo()->isVisible());
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("1/3"));
  EXPECT_TRUE(form().fases().pendiente());
  EXPECT_EQ(form().fases().intervaloMs(), 1200);
  EXPECT_EQ(form().grupos().grupo, QStringLiteral("ABCDE"));
  // Keys of the ready phase answer nothing.
  Teclea(QStringLiteral("ab"));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().fila().posicion(), 1);
  // Keys typed during the exposure are the answer, in order, once.
  form().RelojListo_Timer();
  EXPECT_EQ(form().fase(), Fase::Blanco);
  EXPECT_EQ(form().fases().intervaloMs(), 720);
  Teclea(QStringLiteral("abcde"));
  form().RelojPresenta_Timer();
  EXPECT_EQ(form().ultimosFotogramas(), 3);
  EXPECT_NEAR(form().ultimaExposicionNs(), 50'000'000, 50'000);
  EsperaComprobacion();
  ASSERT_EQ(form().fase(), Fase::Corrigiendo);
  EXPECT_TRUE(form().Correcto()->isVisible());
  EXPECT_FALSE(form().TS(1)->isVisible());
  EXPECT_EQ(form().TE(3)->text(), QStringLiteral("C"));
  EXPECT_EQ(form().contadores().gruposBien, 1);
  EXPECT_EQ(form().contadores().caracteresBien, 5);
  EXPECT_GT(form().contadores().ultimoTiempo, 0);
  // During the feedback keys neither check nor repeat.
  Teclea(QStringLiteral("x "));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().contadores().gruposMostrados, 1);
  EXPECT_EQ(form().contadores().repeticiones, 0);
  ASSERT_TRUE(form().fases().pendiente());
  EXPECT_EQ(form().fases().intervaloMs(), 1000);
  form().RelojEspera_Timer();
  ASSERT_EQ(form().fase(), Fase::Nuevo);
  ASSERT_TRUE(form().fases().pendiente());
  form().RelojNuevo_Timer();
  EXPECT_EQ(form().grupoActual(), 2);
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("2/3"));
  for (int g = 2; g <= 3; ++g) {
    Presenta();
    Teclea(QStringLiteral("abcdx"));
    EsperaComprobacion();
    EXPECT_TRUE(form().Incorrecto()->isVisible());
    // The shown group above the answer, the wrong character in red.
    EXPECT_TRUE(form().TS(5)->isVisible());
    EXPECT_EQ(form().TS(5)->text(), QStringLiteral("E"));
    EXPECT_EQ(form().TE(5)->palette().color(QPalette::WindowText), QColor(255, 50, 50));
    EXPECT_NE(form().TE(4)->palette().color(QPalette::WindowText), QColor(255, 50, 50));
    form().RelojEspera_Timer();
    form().RelojNuevo_Timer();
  }
  EXPECT_EQ(form().fase(), Fase::Parado);
  EXPECT_TRUE(RelojesParados());
  EXPECT_EQ(form().contadores().gruposMostrados, 3);
  EXPECT_EQ(form().contadores().gruposMal, 2);
  EXPECT_EQ(form().contadores().caracteresMal, 2);
  // The answer box goes with the run and gives no data box the focus, where
  // a late answer key would replace a setting of the next run.
  QCoreApplication::processEvents();
  for (int k = 0; k < form().panelDatos()->campos(); ++k) {
    EXPECT_FALSE(form().panelDatos()->Dato(k)->hasFocus()) << k;
    EXPECT_FALSE(form().panelDatos()->Dato(k)->hasSelectedText()) << k;
  }
  // The results panel, shown on the settings screen, and the run saved in 15 lines.
  EXPECT_TRUE(form().Resul(0)->isVisible());
  EXPECT_EQ(form().Resul(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Resul(4)->text(), QStringLiteral("33%"));
  EXPECT_EQ(form().Resul(1)->text(), QStringLiteral("13"));
  EXPECT_EQ(form().Resul(5)->text(), QStringLiteral("87%"));
  ASSERT_TRUE(form().resultadosSinGrabar());
  EXPECT_EQ(Graba().count("\r\n"), 15);
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
}

// A run of 0 groups still presents one; a second run adds its counts to
// the first's and counts its repeats from 0.
TEST_F(FormZodivuTest, CeroGruposPresentaUnoYLasCorridasSeSuman) {
  Arranca(Prefe(Secuencia(1), 0, QStringLiteral("0.05"), QStringLiteral("5"), QStringLiteral("0")));
  for (int corrida = 1; corrida <= 2; ++corrida) {
    form().CmdInicio_Click();
    EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("1/0"));
    EXPECT_EQ(form().contadores().repeticiones, 0);
    Teclea(QStringLiteral(" "));
    QCoreApplication::processEvents();
    Presenta();
    Teclea(QStringLiteral("12346"));
    EsperaComprobacion();
    form().RelojEspera_Timer();
    form().RelojNuevo_Timer();
    EXPECT_EQ(form().fase(), Fase::Parado);
    EXPECT_EQ(form().contadores().gruposMostrados, corrida);
    EXPECT_EQ(form().contadores().gruposBien, corrida);
    EXPECT_EQ(form().contadores().repeticiones, 1);
  }
  // The erase command clears the counts and the sequence index.
  form().CmdBorra_Click();
  EXPECT_EQ(form().contadores().gruposMostrados, 0);
  EXPECT_EQ(form().grupos().indiceSecuencia, 0);
}

// With a word list the type of the file may be words: a length of 3 gives
// words of nine letters, in the case of the run, none twice.
TEST_F(FormZodivuTest, ConListaDePalabrasLaCorridaEsDePalabras) {
  ASSERT_TRUE(QFile::remove(inst.Pref(QStringLiteral("Villas.txt"))));
  Arranca(Prefe(Secuencia(4, 0, 0), 0, QStringLiteral("0.05"), QStringLiteral("3"), QStringLiteral("3")));
  EXPECT_EQ(form().ajustes().tipo, 3);  // no list yet
  QStringList palabras;
  for (int i = 0; i < 20; ++i) palabras << QStringLiteral("Pueblo%1xy").arg(QChar(u'a' + i));
  form().FijaPalabras(palabras);
  ASSERT_EQ(form().ajustes().tipo, 4);
  std::set<QString> vistas;
  form().CmdInicio_Click();
  for (int g = 1; g <= 3; ++g) {
    const QString p = form().grupos().grupo;
    EXPECT_EQ(p.size(), 9);
    EXPECT_EQ(p, p.toLower());
    vistas.insert(p);
    Presenta();
    Teclea(p);
    EsperaComprobacion();
    EXPECT_TRUE(form().Correcto()->isVisible());
    form().RelojEspera_Timer();
    form().RelojNuevo_Timer();
  }
  EXPECT_EQ(vistas.size(), 3u);
  EXPECT_EQ(form().fase(), Fase::Parado);
  // A run of words is saved with six rows of the per-font table, the
  // run's totals in the first.
  const QByteArray bytes = Graba();
  EXPECT_EQ(bytes.count("\r\n"), 21);
  EXPECT_TRUE(bytes.contains("\r\n#FALSE#\r\n3,27,"));
  form().CmdBorra_Click();
  EXPECT_TRUE(form().Resul(0)->text().isEmpty());
  form().CmdLee_Click();
  form().ListaFichBusca_Click(0);
  form().CmdOKLee_Click();
  EXPECT_EQ(form().contadores().gruposBien, 3);
  EXPECT_EQ(form().ajustes().tipo, 4);
  ASSERT_TRUE(form().GrabaResultados());
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Zodivu/") + form().ficheroResultados()), bytes);
}

// Viewing files from the search and cancelling brings back the run on
// show with its counts and its unsaved mark; OK over it asks first; a
// file that does not read changes no setting and leaves no run on show.
TEST_F(FormZodivuTest, LaBusquedaDevuelveLaCorridaSinGrabar) {
  Arranca(Prefe(Secuencia(1), 0, QStringLiteral("0.05"), QStringLiteral("5"), QStringLiteral("1")));
  UnGrupo(QStringLiteral("12346"));
  const QString nombre = (Graba(), form().ficheroResultados());
  form().FijaTextoDato(4, QStringLiteral("20"));
  form().CmdMarcos_Click();
  UnGrupo(QStringLiteral("12345"));
  ASSERT_EQ(form().contadores().gruposMostrados, 2);
  ASSERT_TRUE(form().resultadosSinGrabar());
  form().CmdLee_Click();
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(form().contadores().gruposMostrados, 1);
  EXPECT_EQ(form().TextoDato(4), QStringLiteral("15"));
  EXPECT_EQ(form().ajustes().marco, 0);
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().contadores().gruposMostrados, 2);
  EXPECT_EQ(form().contadores().gruposBien, 1);
  EXPECT_EQ(form().Resul(4)->text(), QStringLiteral("50%"));
  EXPECT_EQ(form().TextoDato(4), QStringLiteral("20"));
  EXPECT_EQ(form().ajustes().marco, 1);
  EXPECT_TRUE(form().resultadosSinGrabar());
  // A damaged file is named, changes no setting and clears the run on show.
  const QString malo = QStringLiteral("0(2020-01-01)10h00m");
  inst.Escribe(QStringLiteral("Resul/Zodivu/") + malo, "\"0\",\"v2.5\",4\r\n");
  form().CmdLee_Click();
  const int fila = static_cast<int>(form().busqueda().Nombres().indexOf(malo));
  ASSERT_GE(fila, 0);
  form().ListaFichBusca_Click(fila);
  ASSERT_EQ(arranque->errores.size(), 1);
  EXPECT_TRUE(arranque->errores[0].contains(malo));
  EXPECT_EQ(form().TextoDato(4), QStringLiteral("20"));
  EXPECT_EQ(form().contadores().gruposMostrados, 0);
  EXPECT_TRUE(form().Resul(4)->text().isEmpty());
  EXPECT_TRUE(form().FrmBusca()->FileBusca()->text().isEmpty());
  // OK over the unsaved run: No keeps it, Yes opens the file.
  form().ListaFichBusca_Click(static_cast<int>(form().busqueda().Nombres().indexOf(nombre)));
  arranque->respuestaPregunta = false;
  form().CmdOKLee_Click();
  EXPECT_TRUE(form().FrmBusca()->isVisible());
  arranque->respuestaPregunta = true;
  form().CmdOKLee_Click();
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().contadores().gruposMostrados, 1);
  EXPECT_FALSE(form().resultadosSinGrabar());
  EXPECT_TRUE(form().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
}

TEST_F(FormZodivuTest, RepeticionRetrocesoYEnterAlEscribir) {
  Arranca(Prefe(Secuencia(2, 1, 0)));
  form().CmdInicio_Click();
  // Space in the ready phase: the same group after a whole ready phase.
  Teclea(QStringLiteral(" "));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().contadores().repeticiones, 1);
  EXPECT_EQ(form().fase(), Fase::Listo);
  EXPECT_EQ(form().grupos().grupo, QStringLiteral("abcde"));
  Presenta();
  // The capital A enters a small a; Backspace erases the last one only.
  Teclea(QStringLiteral("AX\b"));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().fila().posicion(), 2);
  EXPECT_FALSE(form().TE(2)->isVisible());
  // A repeat in the answer drops what was typed.
  Teclea(QStringLiteral(" "));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().contadores().repeticiones, 2);
  EXPECT_EQ(form().grupoActual(), 1);
  Presenta();
  // Enter while typing fills its place and is a wrong character.
  Teclea(QStringLiteral("abc\rE"));
  EsperaComprobacion();
  ASSERT_EQ(form().fase(), Fase::Esperando);
  EXPECT_TRUE(form().Espera()->isVisible());
  EXPECT_EQ(form().contadores().caracteresMal, 1);
  EXPECT_EQ(form().contadores().gruposMal, 1);
  // With the pause the next group waits for Enter or a click.
  QTest::qWait(50);
  EXPECT_EQ(form().grupoActual(), 1);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(form().grupoActual(), 2);
  EXPECT_EQ(form().fase(), Fase::Listo);
}

// In pause mode a wrong group is revealed character by character on the
// exposure layer, 0.36 s each in whole frames (22 at 60 Hz): twelve
// characters hold the program 4.4 s.
TEST_F(FormZodivuTest, EnPausaUnGrupoMalSeRevelaCaracterACaracter) {
  Arranca(Prefe(Secuencia(2, 1), 0, QStringLiteral("0.05"), QStringLiteral("12")));
  form().CmdInicio_Click();
  Presenta();
  ASSERT_EQ(form().grupos().grupo, QStringLiteral("ABCDEFGABCDE"));
  Teclea(QStringLiteral("abcdefgabcdx"));
  int64_t antes = 0;
  Arranque::Espera([&] { return form().fila().completa(); }, 3000);
  antes = reloj.MonotonicoNs();
  EsperaComprobacion();
  const double segundos = (reloj.MonotonicoNs() - antes) / 1e9;
  EXPECT_NEAR(segundos, 12 * 22 / 60.0, 0.05);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(form().TS(i)->isVisible()) << i;
  EXPECT_EQ(form().contadores().caracteresBien, 11);
  // A function key does nothing in the feedback; in the answer phase it
  // acts and leaves the entry box where typing goes on.
  Tecla(Qt::Key_F3);
  EXPECT_TRUE(form().punteroVisible());
  Tecla(Qt::Key_Return);
  Presenta();
  Teclea(QStringLiteral("ab"));
  QCoreApplication::processEvents();
  Tecla(Qt::Key_F3);
  EXPECT_FALSE(form().punteroVisible());
  EXPECT_EQ(form().Entra()->geometry().left(), form().TE(3)->geometry().translated(form().Campo()->pos()).left());
  EXPECT_EQ(QApplication::focusWidget(), form().Entra());
  Tecla(Qt::Key_Escape);
}

TEST_F(FormZodivuTest, EscTerminaEnCadaFaseYLaEsquinaTambien) {
  Arranca(Prefe(Secuencia(2, 1)));
  const std::vector<Fase> fases = {Fase::Listo, Fase::Blanco, Fase::Respuesta, Fase::Esperando};
  for (Fase f : fases) {
    form().CmdInicio_Click();
    if (f != Fase::Listo) form().RelojListo_Timer();
    if (f == Fase::Respuesta || f == Fase::Esperando) form().RelojPresenta_Timer();
    if (f == Fase::Esperando) {
      Teclea(QStringLiteral("abcde"));
      EsperaComprobacion();
    }
    ASSERT_EQ(form().fase(), f);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(form().fase(), Fase::Parado) << int(f);
    EXPECT_TRUE(RelojesParados()) << int(f);
  }
  // The feedback without the pause, then a click in the top-left corner.
  form().CmdTipo_Click();
  form().CmdInicio_Click();
  Presenta();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(form().fase(), Fase::Parado);
  EXPECT_TRUE(RelojesParados());
}

// A group left to the run stepper on the test clock, started and answered
// by real events: the ready text and the blank each end exactly their
// interval after the frame that showed them, keys typed during the
// exposure are held back until it is over and then count once each, and
// the two halves of the feedback follow each other without a gap.
TEST_F(FormZodivuTest, LasFasesDeUnGrupoVencenASuMomentoYLasTeclasCuentanUnaVez) {
  Arranca(Prefe(Secuencia(2)));
  QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
  FasesCorrida<Fase>& fases = form().fases();
  ASSERT_EQ(form().fase(), Fase::Listo);
  const auto HastaAntes = [&] { reloj.Avanza(fases.venceNs() - reloj.MonotonicoNs() - 100'000); };
  // The ready text: 1200 ms from its frame, not a tenth of a millisecond less.
  EXPECT_EQ(fases.venceNs() - fases.origenNs(), 1'200'000'000);
  Teclea(QStringLiteral("ab"));
  QCoreApplication::processEvents();
  HastaAntes();
  EXPECT_FALSE(fases.Atiende());
  EXPECT_EQ(form().fase(), Fase::Listo);
  reloj.Avanza(100'000);
  const int64_t finListo = fases.venceNs();
  ASSERT_TRUE(fases.Atiende());
  // The blank: 720 ms from the frame without the ready text, which comes
  // within a frame of the ready text's moment.
  ASSERT_EQ(form().fase(), Fase::Blanco);
  EXPECT_GE(fases.origenNs(), finListo);
  EXPECT_LT(fases.origenNs(), finListo + 16'700'000);
  EXPECT_EQ(fases.venceNs() - fases.origenNs(), 720'000'000);
  HastaAntes();
  EXPECT_FALSE(fases.Atiende());
  // The keys of the ready phase answered nothing.
  EXPECT_EQ(form().fila().posicion(), 1);
  // Five keys arrive while the group is on the screen: the first box's
  // place in the window sent to the display is no longer one colour.
  const auto grupoEnPantalla = [&] {
    const QImage pantalla = QGuiApplication::primaryScreen()->grabWindow(form().winId()).toImage();
    const QRect caja = form().TE(1)->geometry().translated(form().Campo()->mapTo(&form(), QPoint()));
    const QRgb fondo = pantalla.pixel(caja.topLeft());
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x)
        if (pantalla.pixel(x, y) != fondo) return true;
    return false;
  };
  EXPECT_FALSE(grupoEnPantalla());
  bool tecleado = false;
  reloj.espia = [&] {
    if (tecleado || !grupoEnPantalla()) return;
    tecleado = true;
    Teclea(QStringLiteral("abcde"));
  };
  reloj.Avanza(100'000);
  ASSERT_TRUE(fases.Atiende());
  reloj.espia = {};
  ASSERT_TRUE(tecleado);
  ASSERT_EQ(form().fase(), Fase::Respuesta);
  EXPECT_EQ(form().fila().posicion(), 1);
  EsperaComprobacion();
  ASSERT_EQ(form().fase(), Fase::Corrigiendo);
  EXPECT_EQ(form().contadores().caracteresBien, 5);
  EXPECT_EQ(form().contadores().gruposBien, 1);
  const int64_t primera = fases.venceNs();
  EXPECT_EQ(primera - fases.origenNs(), 1'000'000'000);
  HastaAntes();
  EXPECT_FALSE(fases.Atiende());
  reloj.Avanza(100'000);
  ASSERT_TRUE(fases.Atiende());
  ASSERT_EQ(form().fase(), Fase::Nuevo);
  EXPECT_EQ(fases.origenNs(), primera);
  EXPECT_EQ(fases.venceNs(), primera + 1'000'000'000);
  reloj.Avanza(fases.venceNs() - reloj.MonotonicoNs());
  ASSERT_TRUE(fases.Atiende());
  EXPECT_EQ(form().fase(), Fase::Listo);
  EXPECT_EQ(form().grupoActual(), 2);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_EQ(form().fase(), Fase::Parado);
  EXPECT_TRUE(RelojesParados());
}

TEST_F(FormZodivuTest, UnaTeclaDeFuncionAntesDeLaExposicionReiniciaElListo) {
  Arranca(Prefe(Secuencia(2)));
  form().CmdInicio_Click();
  form().RelojListo_Timer();
  ASSERT_EQ(form().fase(), Fase::Blanco);
  Tecla(Qt::Key_F1);
  ASSERT_NE(form().Funciones(), nullptr);
  EXPECT_TRUE(form().Funciones()->isVisible());
  EXPECT_EQ(form().fase(), Fase::Listo);
  EXPECT_TRUE(form().Listo()->isVisible());
  EXPECT_TRUE(form().fases().pendiente());
  EXPECT_EQ(form().fases().intervaloMs(), 1200);
  Tecla(Qt::Key_F1);
  EXPECT_FALSE(form().Funciones()->isVisible());
  Tecla(Qt::Key_Escape);
}

TEST_F(FormZodivuTest, LasFlechasSeContestanConCursoresDigitosYTeclado) {
  Arranca(Prefe(Secuencia(0), 0));
  form().CmdInicio_Click();
  EXPECT_TRUE(form().ajustesCorrida().flechas);
  // The stored 1234678 at level 0: up, down, down, left, right.
  EXPECT_EQ(form().grupos().grupo, QStringLiteral("12346"));
  Presenta();
  EXPECT_EQ(form().TS(1)->text(), QString(GlifoFlecha(0, 1)));
  // Up is key 8; the digit 7 is ignored at level 0.
  Tecla(Qt::Key_Up);
  Teclea(QStringLiteral("72"));
  QCoreApplication::processEvents();
  EXPECT_EQ(form().fila().posicion(), 3);
  // The arrow pad, shown at the right edge, without its diagonals at
  // level 0; it hides when its key fills the row.
  form().Campo_MouseMove(0.9 * ATwips(form().width()));
  ASSERT_TRUE(form().Flechado()->isVisible());
  EXPECT_FALSE(form().Flechado()->Tecla(7)->isVisible());
  QTest::mouseClick(form().Flechado()->Tecla(2), Qt::LeftButton);
  Tecla(Qt::Key_Left);
  QTest::mouseClick(form().Flechado()->Tecla(6), Qt::LeftButton);
  EsperaComprobacion();
  EXPECT_TRUE(form().Correcto()->isVisible());
  EXPECT_FALSE(form().Flechado()->isVisible());
  EXPECT_EQ(form().contadores().caracteresBien, 5);
  Tecla(Qt::Key_Escape);
}

TEST_F(FormZodivuTest, LosNumerosSeContestanConElTecladoNumerico) {
  Arranca(Prefe(Secuencia(1)));
  form().CmdInicio_Click();
  Presenta();
  form().Campo_MouseMove(0.9 * ATwips(form().width()));
  ASSERT_TRUE(form().Teclado()->isVisible());
  for (int k : {1, 2, 9}) QTest::mouseClick(form().Teclado()->Tecla(k), Qt::LeftButton);
  QTest::mouseClick(form().Teclado()->Tecla(10), Qt::LeftButton);  // back
  for (int k : {3, 4, 6}) QTest::mouseClick(form().Teclado()->Tecla(k), Qt::LeftButton);
  EsperaComprobacion();
  EXPECT_TRUE(form().Correcto()->isVisible());
  EXPECT_EQ(form().contadores().caracteresBien, 5);
  Tecla(Qt::Key_Escape);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

QByteArray ListaDe(const QStringList& palabras, int cuenta = -1) {
  QByteArray b = QByteArray::number(cuenta < 0 ? palabras.size() : cuenta) + "\r\n";
  for (const QString& p : palabras) b += '"' + p.toLatin1() + "\"\r\n";
  return b;
}

// The installed texts and word list, the program's own texts when a table
// cannot be read, and the lists and tables that end the program.
TEST_F(FormZodivuTest, TextosYListaDePalabras) {
  Arranca({});
  EXPECT_FALSE(form().textosIncorporadosEnUso());
  EXPECT_EQ(form().tipoMaximo(), 4);
  EXPECT_GE(form().palabras().Cuenta(), 400);
  EXPECT_EQ(form().panelDatos()->LabelD(3)->text(), QStringLiteral("Caracteres por grupo (0 = 5-7)"));
  EXPECT_TRUE(form().panelDatos()->LabelD(4)->text().endsWith(QStringLiteral(" (mm)")));
  EXPECT_EQ(form().Mensaje(15), form().textos().Idioma(245));
  arranque.reset();

  // No Idioma table: the Spanish texts of the program, and still its words.
  ASSERT_TRUE(QFile::remove(inst.Pref(QStringLiteral("Idioma0"))));
  Arranca({});
  EXPECT_TRUE(form().textosIncorporadosEnUso());
  EXPECT_EQ(form().CmdPrograma()->text(), QStringLiteral("Zezidirizezaru Redivid"));
  EXPECT_EQ(form().LabelR(0)->text(), QStringLiteral("Grupos acertados"));
  EXPECT_EQ(form().Espera()->text(), QStringLiteral("Pulse para continuar..."));
  EXPECT_EQ(form().panelDatos()->LabelD(3)->text(), QStringLiteral("Caracteres por grupo (0 = 5 y 7)"));
  EXPECT_TRUE(form().Mensaje(28).isEmpty());
  EXPECT_EQ(form().tipoMaximo(), 4);
  arranque.reset();

  // No list: words are not offered; a list of its count alone offers them.
  ASSERT_TRUE(QFile::remove(inst.Pref(QStringLiteral("Villas.txt"))));
  Arranca({});
  EXPECT_EQ(form().tipoMaximo(), 3);
  arranque.reset();
  inst.Escribe(QStringLiteral("Pref/Villas.txt"), "0\r\n");
  Arranca({});
  EXPECT_EQ(form().tipoMaximo(), 4);
  EXPECT_EQ(form().palabras().Cuenta(), 0);
  arranque.reset();

  // Sixteen letters and 1100 words are taken; one more ends the program.
  QStringList mil;
  for (int i = 0; i < 1099; ++i) mil << QStringLiteral("Pueblo%1").arg(i, 4, 10, QChar(u'0'));
  const struct {
    const char* que;
    QByteArray lista;
    bool termina;
  } listas[] = {
      {"dieciseis letras", ListaDe(mil + QStringList{QStringLiteral("Abcdefghijklmnop")}), false},
      {"diecisiete letras", ListaDe({QStringLiteral("Abcdefghijklmnopq")}), true},
      {"1101 palabras", ListaDe(mil + QStringList{QStringLiteral("Uno"), QStringLiteral("Dos")}), true},
      {"sin cuenta", QByteArray(), true},
  };
  for (const auto& c : listas) {
    inst.Escribe(QStringLiteral("Pref/Villas.txt"), c.lista);
    const Arranque a(inst);
    EXPECT_EQ(a.terminado, c.termina) << c.que;
    EXPECT_EQ(a.errores.contains(QStringLiteral("Error en idioma")), c.termina) << c.que;
    if (!c.termina) {
      EXPECT_EQ(a.form->palabras().Cuenta(), 1100) << c.que;
    }
  }

  // A General table that reads but lacks lines the program uses.
  QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/General0")).split('\n');
  lineas[0] = "200\r";
  inst.Escribe(QStringLiteral("Pref/General0"), lineas.mid(0, 201).join('\n') + '\n');
  const Arranque corta(inst);
  EXPECT_TRUE(corta.terminado);
  EXPECT_TRUE(corta.errores.contains(QStringLiteral("Error en idioma")));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// Background, text and frame: the title band steps the mode and shows its
// palette; a swatch and then a role give that role's slots of the mode in
// force the colour; the right button swaps the captions with the colours;
// a chosen colour is viewed over the whole window.
TEST_F(FormZodivuTest, ElPanelDeColorAsignaPorModoYSeVeEnPantalla) {
  Arranca({});
  ModosColor* m = form().modosColor();
  PanelColores* p = form().panelColores();
  ASSERT_EQ(m->roles(), 3);
  auto caption = [&](int k) { return m->FrmColor()->findChild<QLabel*>(QStringLiteral("LblCol%1").arg(k))->text(); };
  EXPECT_EQ(caption(2), form().textos().Idioma(173));
  EXPECT_EQ(caption(3), form().textos().Idioma(245));
  for (int modo : {1, 2, 0}) {
    QTest::mouseClick(m->FrmColor(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(form().modoColor(), modo);
    EXPECT_EQ(p->FrmSyntonic()->isVisible(), modo == 2) << modo;
    EXPECT_EQ(p->FrmNormal()->isVisible(), modo != 2) << modo;
  }
  const TablaColores antes = form().tablaColores();
  p->ColSyn_Click(3);
  EXPECT_TRUE(p->CmdVerSyn()->isEnabled());
  p->CmdVerSyn_Click();
  ASSERT_TRUE(form().Syntonic()->isVisible());
  EXPECT_EQ(form().Syntonic()->geometry(), form().rect());
  QTest::mouseClick(form().Syntonic(), Qt::LeftButton);
  EXPECT_FALSE(form().Syntonic()->isVisible());
  p->LblCol_Click(2);
  const TablaColores despues = form().tablaColores();
  EXPECT_NE(std::vector<int>(despues[0].begin() + 3, despues[0].begin() + 6),
            std::vector<int>(antes[0].begin() + 3, antes[0].begin() + 6));
  EXPECT_EQ(std::vector<int>(despues[0].begin(), despues[0].begin() + 3),
            std::vector<int>(antes[0].begin(), antes[0].begin() + 3));
  EXPECT_EQ(despues[1], antes[1]);
  EXPECT_EQ(despues[2], antes[2]);
  EXPECT_FALSE(p->ShS()->isVisible());
  EXPECT_FALSE(p->CmdVerSyn()->isEnabled());
  // The groups take it, and the preferences keep it.
  EXPECT_EQ(form().TE(1)->palette().color(QPalette::WindowText), QColor(despues[0][3], despues[0][4], despues[0][5]));
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_EQ(LeePrefeZodivu(inst.Lee(QStringLiteral("Pref/PrefeZodivu")))->colores[0][3], despues[0][3]);
  // The right button on the field: the text and the frame change places.
  form().CmdAjustes_Click();
  QTest::mouseClick(form().Campo(), Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_FALSE(form().cambioColores());
  EXPECT_EQ(caption(2), form().textos().Idioma(245));
  EXPECT_EQ(form().TE(1)->palette().color(QPalette::WindowText), QColor(despues[0][6], despues[0][7], despues[0][8]));
}

// The help pages: the installed slides, then the function keys, then
// nothing; leaving with an unsaved run asks with the name a save would
// take, Cancel stays, and without one the program ends.
TEST_F(FormZodivuTest, LaAyudaPasaSusPaginasYVolverPreguntaSiHaySinGrabar) {
  EXPECT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_Ruvev"), 4), QStringList());
  Arranca(Prefe(Secuencia(1), 0, QStringLiteral("0.05"), QStringLiteral("5"), QStringLiteral("1")));
  ASSERT_EQ(form().numeroDiapositivas(), 4);
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  AyudaEjercicio* a = form().ayuda();
  for (int j = 0; j < 5; ++j) {
    form().CmdAyuda_Click();
    ASSERT_TRUE(a->mostrada()) << j;
    EXPECT_TRUE(a->Pagina(j)->isVisible()) << j;
  }
  form().CmdAyuda_Click();
  EXPECT_FALSE(a->mostrada());

  UnGrupo(QStringLiteral("12346"));
  ASSERT_TRUE(form().resultadosSinGrabar());
  form().CmdVuelve_Click();
  ASSERT_TRUE(form().cuadroFinal()->isVisible());
  EXPECT_TRUE(form().cuadroFinal()->Linea(2)->text().contains(form().ficheroResultados() + QStringLiteral(" ?")));
  form().CmdCancelF_Click();
  EXPECT_FALSE(form().cuadroFinal()->isVisible());
  EXPECT_FALSE(arranque->terminado);
  form().CmdSiF_Click();
  EXPECT_TRUE(arranque->terminado);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Zodivu/") + form().ficheroResultados()));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The data panel's ten bands: the title does nothing, the font row, the
// selection and the character type; the level and digits toggles show
// where they apply, words show their sequence label; nothing can be typed
// into the search's ID box.
TEST_F(FormZodivuTest, LasBandasDelPanelYLosConmutadoresQueSeMuestran) {
  Arranca(Prefe(Secuencia(2)));
  PanelDatos* d = form().panelDatos();
  QWidget* panel = form().FrmDatos();
  auto pulsa = [&](int banda) {
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 5, panel->height() * (2 * banda + 1) / 20));
  };
  auto fila = [&](int j) { return d->LabelD(d->filaOpcion(j))->text(); };
  EXPECT_EQ(fila(0), form().textos().Idioma(382) + QStringLiteral(": ") + form().textos().Idioma(328));
  EXPECT_EQ(fila(1), form().textos().Idioma(422) + QStringLiteral(": ") + form().textos().Idioma(135));
  pulsa(0);
  EXPECT_EQ(form().ajustes().tipo, 2);
  pulsa(8);
  EXPECT_EQ(form().ajustes().seleccion, 1);
  EXPECT_TRUE(fila(0).endsWith(form().textos().Idioma(327)));
  pulsa(9);
  EXPECT_EQ(form().ajustes().tipo, 3);
  EXPECT_TRUE(fila(1).endsWith(QStringLiteral(" (") + form().textos().Idioma(47) + QStringLiteral(" 1)")));
  PanelConmutadores* c = form().conmutadores();
  EXPECT_TRUE(c->BotonOpcion(kOpcionNivel)->isVisible());
  EXPECT_FALSE(c->BotonOpcion(kOpcion5)->isVisible());
  // Words: the sequence label at the right end of the row.
  pulsa(9);
  ASSERT_EQ(form().ajustes().tipo, 4);
  ASSERT_TRUE(form().LblPueblos()->isVisible());
  EXPECT_EQ(form().LblPueblos()->text(), form().textos().Idioma(328) + QStringLiteral(" 3"));
  EXPECT_NEAR(panel->width() - form().LblPueblos()->geometry().right() - 1, APixeles(120), 1);
  QTest::mouseClick(form().LblPueblos(), Qt::LeftButton);
  EXPECT_EQ(form().ajustes().secuencia, 4);
  EXPECT_FALSE(c->BotonOpcion(kOpcionNivel)->isVisible());
  // Random numbers: the digits toggle in the level's place.
  pulsa(9);
  pulsa(9);
  ASSERT_EQ(form().ajustes().tipo, 1);
  EXPECT_FALSE(c->BotonOpcion(kOpcionNivel)->isVisible());
  ASSERT_TRUE(c->BotonOpcion(kOpcion5)->isVisible());
  EXPECT_EQ(c->BotonOpcion(kOpcion5)->geometry(), c->BotonOpcion(kOpcionNivel)->geometry());
  EXPECT_FALSE(form().LblPueblos()->isVisible());
  // The font row opens and closes the chooser.
  pulsa(7);
  EXPECT_TRUE(form().control(QStringLiteral("FrmLetra"))->isVisible());
  pulsa(7);
  EXPECT_FALSE(form().control(QStringLiteral("FrmLetra"))->isVisible());

  form().CmdLee_Click();
  QLineEdit* id = form().FrmBusca()->IDBusca();
  ASSERT_FALSE(id->text().isEmpty());
  const QString antes = id->text();
  QTest::keyClicks(id, QStringLiteral("12ab"));
  EXPECT_EQ(id->text(), antes);
  QTest::keyClick(id, Qt::Key_Escape);
  EXPECT_TRUE(id->text().isEmpty());
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

using prueba::Grafico;
using prueba::Muestra;

// Each toggle shows the installed picture of its state, stepped by real
// clicks; the level toggle the set of its language: "L" for English, "N"
// for Spanish and for every other language.
TEST_F(FormZodivuTest, CadaConmutadorMuestraLaImagenDeSuEstadoYSuLengua) {
  for (const int lengua : {0, 1, 2}) {
    SCOPED_TRACE(lengua);
    arranque.reset();
    for (const QString& nombre : QDir(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos"))
                                     .entryList({QStringLiteral("Zodivu*.png")}))
      QFile::copy(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + nombre,
                  inst.Ruta(QStringLiteral("Prog/Graficos/") + nombre));
    auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
    ASSERT_TRUE(comunes);
    comunes->FijaIdioma(static_cast<int16_t>(lengua));
    ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
    // Arrows in sequence, no pause, lower case: the level toggle shows.
    Arranca(Prefe(Secuencia(0, 0, 0)));
    PanelConmutadores* c = form().conmutadores();
    const auto grafico = [](const char* raiz, int k) {
      return Grafico(QStringLiteral("Zodivu%1%2.png").arg(QLatin1String(raiz)).arg(k));
    };
    ASSERT_FALSE(grafico("Nivel", 0).isNull());
    for (int nivel = 0; nivel < 3; ++nivel) {
      EXPECT_EQ(Muestra(c->BotonOpcion(kOpcionNivel)), grafico("Nivel", lengua == 1 ? nivel : 3 + nivel)) << nivel;
      QTest::mouseClick(c->BotonOpcion(kOpcionNivel), Qt::LeftButton);
    }
    for (const auto& [conmutador, raiz] : {std::pair{Conmutador::Pausa, "Pau"}, std::pair{Conmutador::Capital, "Cap"}})
      for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(c->valor(conmutador), v) << raiz;
        EXPECT_EQ(Muestra(c->Boton(conmutador)), grafico(raiz, v)) << raiz << v;
        QTest::mouseClick(c->Boton(conmutador), Qt::LeftButton);
      }
    for (const auto& [k, raiz, valores] : {std::tuple{kOpcionMarcos, "Mar", 2}, std::tuple{kOpcionTipo, "Azar", 2}})
      for (int v = 0; v < valores; ++v) {
        const int valor = c->valorOpcion(k);
        EXPECT_EQ(Muestra(c->BotonOpcion(k)), grafico(raiz, valor)) << raiz << valor;
        QTest::mouseClick(c->BotonOpcion(k), Qt::LeftButton);
      }
    for (int t = 0; t < 5; ++t) {
      ASSERT_EQ(form().ajustes().tipo, t);
      EXPECT_EQ(Muestra(c->BotonOpcion(kOpcionLetras)), grafico("Alfa", t)) << t;
      QTest::mouseClick(c->BotonOpcion(kOpcionLetras), Qt::LeftButton);
    }
    EXPECT_EQ(form().ajustes().tipo, 0);
    // Numbers at random: the digits toggle, both of its states.
    QTest::mouseClick(c->BotonOpcion(kOpcionLetras), Qt::LeftButton);
    if (form().ajustes().seleccion != 1) QTest::mouseClick(c->BotonOpcion(kOpcionTipo), Qt::LeftButton);
    ASSERT_TRUE(c->BotonOpcion(kOpcion5)->isVisible());
    for (int v = 0; v < 2; ++v) {
      const int valor = c->valorOpcion(kOpcion5);
      EXPECT_EQ(Muestra(c->BotonOpcion(kOpcion5)), grafico("5", valor)) << valor;
      QTest::mouseClick(c->BotonOpcion(kOpcion5), Qt::LeftButton);
    }
  }
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(FormZodivuTest, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca({});
  prueba::CompruebaDosClicsEnID(form());
}

}  // namespace
}  // namespace zev

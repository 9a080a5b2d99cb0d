// The arrows exercise on a test installation, driven with real events: the
// first start and the defaults it writes, the preferences written back in
// both decimal notations, the session preset seeded and run to its
// summary, a series answered by presses, keys and time-outs on a clock
// that moves as it is read, the notice's queued input, the sample.

#include "FormFlechas.h"
#include "PrefeFlechas.h"
#include "TablaFlechas.h"

#include "ArranqueEjercicioPrueba.h"

#include "Aviso.h"
#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "GraficoProgreso.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelPregunta.h"
#include "ResumenDatos.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Disposicion.h"
#include "Decimales.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "AyudaPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormFlechas>;

// Three presentations, 2.5 s to answer, the operation 90º, all directions.
const QByteArray kPrefe =
    "\"9\"\r\n\"3\",\"2.5\",\"90\",\"10\",\"60\"\r\n\"1\",\"2\",\"0\",\"0\",\"01\",0\r\n"
    "120,120,220\r\n40,40,40\r\n255,255,0\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n1000,0\r\n100,0\r\n5,.1\r\n200,20\r\n20,1\r\n";

QByteArray Con(QByteArray bytes, const char* de, const char* a) { return bytes.replace(de, a); }

class Flechas : public ::testing::Test {
 protected:
  Flechas() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    Azar::Actual().FijaSemilla(11);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    QFile::remove(inst.Pref(QStringLiteral("PrefeFlechas")));
  }
  ~Flechas() override {
    a.reset();
    FijaSignos({});
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = kPrefe, const QByteArray& enlace = {}) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeFlechas"), prefe);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(a->terminado || f().arrancado());
  }
  FormFlechas& f() { return *a->form; }
  // The start button, then a click on the instruction screen.
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().aviso()->isVisible());
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
  }
  // The point of the arrow box's answer cell, in pixels.
  QPoint PuntoCelda(int celda) const {
    const QWidget* caja = a->form->Flechas();
    const int columna = (celda - 1) % 3, fila = 2 - (celda - 1) / 3;
    const double x = std::array<double, 3>{0.2, 0.5, 0.8}[columna] * caja->width();
    const double y = (fila + 0.5) / 3 * caja->height();
    return QPoint(static_cast<int>(x), static_cast<int>(y));
  }
  int Correcta() const { return flechas::TablaRespuestas(a->form->direccion(), a->form->operacion()); }
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f().Entra(), tecla, mod);
    QCoreApplication::processEvents();
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// The instruction screen's two lines come from the groups table, or are the
// built-in ones where the table lacks them; shown, each line is laid out at
// the size of its text.
TEST_F(Flechas, LasLineasDelAvisoVienenDeLaTablaDeGruposOSonLasIncorporadas) {
  const auto instalada = LeeTablaTextos(inst.Pref(QStringLiteral("Grupos0")));
  ASSERT_TRUE(instalada && instalada->size() > 328);
  const std::vector<std::pair<QByteArray, QStringList>> casos = {
      {QByteArray(), {instalada->at(328), instalada->at(98)}},
      {QByteArray("1\r\n\"x\"\r\n"),
       {QStringLiteral("Debe pulsar donde estaría la punta de la flecha según la operación indicada"),
        QStringLiteral("Pulse para continuar")}}};
  for (const auto& [tabla, lineas] : casos) {
    if (!tabla.isNull()) inst.Escribe(QStringLiteral("Pref/Grupos0"), tabla);
    a.reset();
    Arranca();
    for (int k = 0; k < 2; ++k) EXPECT_EQ(f().aviso()->LblAviso(k)->text(), lineas[k]) << k;
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().aviso()->isVisible());
    for (int k = 0; k < 2; ++k) EXPECT_EQ(f().aviso()->LblAviso(k)->size(), f().aviso()->LblAviso(k)->sizeHint()) << k;
  }
}

TEST_F(Flechas, PrimerArranqueEscribeLosDefectos) {
  Arranca(QByteArray());
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeFlechas"))); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeFlechas")), flechas::BytesPrefeFlechas(flechas::PrefeDefecto()));
  EXPECT_EQ(f().FrmGiro()->opcion(), 6);
  EXPECT_EQ(f().presentacion(), 1);
}

// Written back in the notation of the run, read right in either.
TEST_F(Flechas, PreferenciasEnLasDosNotaciones) {
  for (const SignosDecimales s : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(s);
    Arranca();
    EXPECT_EQ(f().TextoDato(2), s.local == u'.' ? QStringLiteral("2.5") : QStringLiteral("2,5"));
    f().CmdOKPrefe_Click();
    const QByteArray esperado = s.local == u'.' ? Con(kPrefe, "\"9\"", "\"0\"") : Con(Con(kPrefe, "\"9\"", "\"0\""), "\"2.5\"", "\"2,5\"");
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeFlechas")), esperado);
    a.reset();
  }
}

TEST_F(Flechas, VacioTomaColor9YElOjoEmpiezaEnAmbos) {
  inst.Escribe(QStringLiteral("Pref/Color9"), "1,2,3\r\n4,5,6\r\n7,8,9\r\n1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n6,6,6\r\n");
  Arranca("");
  EXPECT_FALSE(f().defectoAplicado());
  EXPECT_EQ(f().colorFondo(), QColor(1, 2, 3));
  EXPECT_EQ(f().colorFlecha(), QColor(7, 8, 9));
  EXPECT_EQ(f().codigoOjo(), 0);
}

TEST_F(Flechas, UnaSerieConPulsacionesTeclasYEspera) {
  Arranca();
  Inicia();
  ASSERT_TRUE(f().enSerie());
  ASSERT_EQ(f().presentacion(), 1);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("1/3"));
  EXPECT_EQ(f().operacion(), 1);
  EXPECT_EQ(f().reloj().interval(), 2500);
  EXPECT_TRUE(f().reloj().isActive());
  // A right press on its cell.
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
  EXPECT_EQ(f().cuentas().aciertos, 1);
  EXPECT_GT(f().cuentas().tiempo, 0);
  // A key that answers nothing leaves the timer running; a wrong digit.
  Tecla(Qt::Key_A);
  EXPECT_TRUE(f().reloj().isActive());
  EXPECT_EQ(f().presentacion(), 2);
  const int mal = Correcta() == 1 ? 3 : 1;
  Tecla(static_cast<Qt::Key>(Qt::Key_0 + mal), Qt::KeypadModifier);
  EXPECT_EQ(f().cuentas().fallos, 1);
  // The third times out: a wrong answer, the end.
  f().Reloj_Timer();
  EXPECT_FALSE(f().enSerie() && f().reloj().isActive());
  EXPECT_EQ(f().cuentas().fallos, 2);
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(f().Resul(2)->text(), QStringLiteral("33"));
  EXPECT_TRUE(f().resultadosSinGrabar());
  ASSERT_EQ(f().resumen().size(), 3);
  EXPECT_TRUE(f().resumen()[1].startsWith(QStringLiteral("   Giro: Giro 90º  ")));
  // After the series a press steps the sample and scores nothing.
  const flechas::Cuentas antes = f().cuentas();
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f().cuentas(), antes);
}

// The right button skips an arrow: nothing counted; the swapped colour
// comes with the next application of the colours.
TEST_F(Flechas, ElBotonDerechoSaltaLaFlecha) {
  Arranca();
  Inicia();
  const QColor color = f().colorFlecha();
  QTest::mouseClick(f().Flechas(), Qt::RightButton, {}, PuntoCelda(5));
  EXPECT_EQ(f().presentacion(), 2);
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  EXPECT_EQ(f().colorFlecha(), color);
  Tecla(Qt::Key_Escape);
  EXPECT_NE(f().colorFlecha(), color);
}

// Both end the series: nothing counted, and afterwards neither a key nor
// a press on the sample answers.
TEST_F(Flechas, LaEsquinaYEscTerminan) {
  Arranca();
  Inicia();
  ASSERT_TRUE(f().enSerie());
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().enSerie());
  EXPECT_FALSE(f().reloj().isActive());
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("0"));
  EXPECT_TRUE(f().resumen().isEmpty());
  Inicia();
  ASSERT_TRUE(f().enSerie());
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().enSerie());
  EXPECT_FALSE(f().reloj().isActive());
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  Tecla(static_cast<Qt::Key>(Qt::Key_0 + Correcta()), Qt::KeypadModifier);
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  EXPECT_FALSE(f().reloj().isActive());
}

// A key typed while the notice holds the program answers the first arrow,
// once.
TEST_F(Flechas, LoTecleadoDuranteElAvisoSeAtiendeUnaVez) {
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  bool puesto = false;
  reloj.espia = [&] {
    if (puesto || !f().Listo()->isVisible()) return;
    puesto = true;
    QCoreApplication::postEvent(f().Entra(), new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
    QCoreApplication::postEvent(f().Entra(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
  };
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  reloj.espia = {};
  ASSERT_TRUE(puesto);
  EXPECT_EQ(f().presentacion(), 1);
  EXPECT_EQ(f().cuentas().aciertos + f().cuentas().fallos, 0);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(f().cuentas().aciertos + f().cuentas().fallos, 1);
  EXPECT_EQ(f().presentacion(), 2);
}

// The presentations count whole, rounded half to even.
TEST_F(Flechas, LasPresentacionesSeRedondeanAPar) {
  for (const auto& [texto, total] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"4.4", 4}}) {
    Arranca(Con(kPrefe, "\"3\",\"2.5\"", (QByteArray("\"") + texto + "\",\"2.5\"").constData()));
    EXPECT_EQ(f().panelDatos()->ValorTipado(1), total);
    Inicia();
    EXPECT_EQ(f().presentaciones(), total) << texto;
    a.reset();
  }
}

TEST_F(Flechas, SinPresentacionesNadaSeCuenta) {
  Arranca(Con(kPrefe, "\"3\",\"2.5\"", "\"0\",\"2.5\""));
  Inicia();
  EXPECT_FALSE(f().reloj().isActive());
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  EXPECT_FALSE(f().resultadosSinGrabar());
}

TEST_F(Flechas, LaMuestraAvanzaYCambiaDeColor) {
  Arranca();
  EXPECT_EQ(f().presentacion(), 1);
  const QColor antes = f().colorFlecha();
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f().presentacion(), 2);
  QTest::mouseClick(f().Flechas(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(f().presentacion(), 3);
  EXPECT_NE(f().colorFlecha(), antes);
}

TEST_F(Flechas, SesionSiembraSuPresetYTerminaConSuResumen) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Pref/Sta")));
  inst.Escribe(QStringLiteral("Pref/Sta/StaFleB1"), Con(kPrefe, "\"3\",\"2.5\"", "\"1\",\"2.5\""));
  inst.Escribe(QStringLiteral("Pref/Sta/StaFleA1"), kPrefe);
  Arranca(kPrefe, "\"P1\",\"\",#FALSE#\r\n\"B3\",#TRUE#,#TRUE#\r\n");
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaFleB3")), inst.Lee(QStringLiteral("Pref/Sta/StaFleB1")));
  EXPECT_EQ(f().rutaPreferencias(), inst.Pref(QStringLiteral("Sta/StaFleB3")));
  ASSERT_TRUE(f().aviso()->isVisible());
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
  EXPECT_TRUE(a->terminado);
  const QStringList resumenes = ListaFicheros(inst.Ruta(QStringLiteral("Resul/Standard")));
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith(QStringLiteral("P1(")));
  EXPECT_TRUE(resumenes[0].endsWith(QStringLiteral("FleB3")));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->lineas.size(), 2u);
  EXPECT_EQ(r->lineas[1].valor, 100);
  const QStringList ficheros = ListaFicheros(inst.Ruta(QStringLiteral("Resul/Flechas")));
  ASSERT_EQ(ficheros.size(), 1);
  const auto fichero = flechas::FormatoFlechas().Lee(inst.Lee(QStringLiteral("Resul/Flechas/") + ficheros[0]));
  ASSERT_TRUE(fichero);
  EXPECT_EQ(flechas::FormatoFlechas::DatosDe(*fichero).aciertos(), 1);
}

// The instruction screen: six operations on the up-right arrow, each with
// its caption and the hand moved towards its answer cell; a click on a
// caption starts the series.
TEST_F(Flechas, ElAvisoMuestraLasSeisOperaciones) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/");
  for (const char* nombre : {"ImgFlecha0.png", "ImgMano.png"})
    ASSERT_TRUE(QFile::copy(origen + QLatin1String(nombre), inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(nombre))));
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f().aviso()->isVisible());
  const QStringList captions = {QStringLiteral("Giro 0º"),  QStringLiteral("Giro 90º"), QStringLiteral("Giro 180º"),
                                QStringLiteral("Giro -90º"), QStringLiteral("Reflex V"), QStringLiteral("Reflex H")};
  // Up-right, down-right, down-left, up-left, down-right, up-left.
  const std::array<QPoint, 6> sentido = {QPoint(1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(-1, -1), QPoint(1, 1), QPoint(-1, -1)};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f().LblFig(i)->text(), captions[i]);
    EXPECT_TRUE(f().LblFig(i)->isVisible());
    ASSERT_TRUE(f().ImgFlecha(i)->isVisible());
    EXPECT_EQ(f().ImgFlecha(i)->width(), f().ImgFlecha(i)->height());
    const QPoint centro = f().ImgFlecha(i)->geometry().center();
    const QPoint mano = f().ImgMano(i)->geometry().center();
    EXPECT_TRUE(f().ImgMano(i)->isVisible());
    EXPECT_EQ((mano.x() > centro.x()) ? 1 : -1, sentido[i].x());
    EXPECT_EQ((mano.y() > centro.y()) ? 1 : -1, sentido[i].y());
    EXPECT_LT(f().LblFig(i)->geometry().bottom(), f().ImgFlecha(i)->geometry().top());
  }
  // Above the sample box, the captions in black.
  QCoreApplication::processEvents();
  const QObjectList hijos = f().children();
  EXPECT_GT(hijos.indexOf(f().aviso()), hijos.indexOf(f().Flechas()));
  EXPECT_EQ(f().LblFig(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
  QTest::mouseClick(f().LblFig(2), Qt::LeftButton);
  EXPECT_FALSE(f().aviso()->isVisible());
  EXPECT_TRUE(f().reloj().isActive());
}

TEST_F(Flechas, SinTablasLegiblesSigueConSusTextos) {
  inst.Escribe(QStringLiteral("Pref/Idioma0"), "x\r\n");
  Arranca();
  ASSERT_FALSE(a->terminado);
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().FrmGiro()->LblGiro()->text(), QStringLiteral("Ángulo de giro"));
  EXPECT_EQ(f().FrmGiro()->OptGiro(6)->text(), QStringLiteral("Aleatorio"));
  EXPECT_EQ(f().captionOperacion(6), QStringLiteral("Al azar"));
  EXPECT_EQ(f().LabelR(0)->text(), QStringLiteral("Aciertos"));
  // The palettes' buttons, the end dialog and the chart's headings.
  EXPECT_EQ(f().panelColores()->CmdOKNorm()->text(), QStringLiteral("Cerrar"));
  EXPECT_EQ(f().panelColores()->CmdVerSyn()->text(), QStringLiteral("Ver"));
  const std::pair<int, const char*> lineas[] = {{88, "   Fin del programa"}, {91, "SI"}, {121, "Tiempo"},
                                                {122, "antes"}, {123, "después"}, {256, "Sesiones"},
                                                {257, "%Bien"}, {153, "Tmedio"}};
  for (const auto& [linea, texto] : lineas) EXPECT_EQ(f().textos().Idioma(linea), QString::fromUtf8(texto)) << linea;
  // The questions of the preferences and print panels.
  EXPECT_TRUE(f().FrmPrefe()->Mensa()->text().contains(QStringLiteral("¿Graba las preferencias")));
  EXPECT_TRUE(f().FrmPrefe()->Mensa()->text().contains(QStringLiteral("actuales como permanentes?")));
  EXPECT_TRUE(f().FrmImprime()->Mensa()->text().contains(QStringLiteral("Compruebe la impresora")));
}

// The question panels' fonts: questions in navy Arial 12, their buttons
// and the search's in Arial 12, the program's name in Tahoma, the
// palettes' buttons in Tahoma 14; with the tables read or not.
TEST_F(Flechas, LasLetrasDeLosPaneles) {
  for (const bool sinTablas : {false, true}) {
    if (sinTablas) inst.Escribe(QStringLiteral("Pref/Idioma0"), "x\r\n");
    Arranca();
    ASSERT_FALSE(a->terminado);
    EXPECT_EQ(f().textosIncorporadosEnUso(), sinTablas);
    const auto es = [](QWidget* w, const char* familia, double puntos) {
      return w->font().family() == QLatin1String(familia) && (puntos == 0 || w->font().pointSizeF() == puntos);
    };
    for (PanelPregunta* p : {f().FrmPrefe(), f().FrmGraba(), f().FrmImprime()}) {
      EXPECT_TRUE(es(p->Mensa(), "Arial", 12)) << p->objectName().toStdString();
      EXPECT_EQ(p->Mensa()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
      EXPECT_TRUE(es(p->BotonOK(), "Arial", 12));
      EXPECT_TRUE(es(p->BotonCancela(), "Arial", 12));
    }
    EXPECT_TRUE(es(f().FrmBusca()->CmdOKLee(), "Arial", 12));
    EXPECT_TRUE(es(f().FrmBusca()->CmdCancelaBusca(), "Arial", 12));
    EXPECT_TRUE(es(f().CmdPrograma(), "Tahoma", 0));
    PanelColores* paletas = f().panelColores();
    for (QWidget* w : {static_cast<QWidget*>(paletas->CmdVerSyn()), static_cast<QWidget*>(paletas->CmdOKSyn()),
                       static_cast<QWidget*>(paletas->CmdVerNor()), static_cast<QWidget*>(paletas->CmdOKNorm())})
      EXPECT_TRUE(es(w, "Tahoma", 14)) << w->objectName().toStdString();
    a.reset();
  }
}

// The side column top down: pointer, sound, the shell's help toggle for
// the pictogram, direction set (three values), head; a click steps the one
// under the pointer.
TEST_F(Flechas, LaColumnaDeOpciones) {
  Arranca();
  PanelConmutadores* c = f().conmutadores();
  ASSERT_EQ(c->numeroOpciones(), 4);
  const std::vector<QWidget*> columna = {c->BotonOpcion(0), c->BotonOpcion(1), c->Boton(Conmutador::Ayuda),
                                         c->BotonOpcion(2), c->BotonOpcion(3)};
  const char* nombres[] = {"CmdPuntero", "CmdSonidos", "CmdHelp", "CmdTipo", "CmdForma"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(columna[k]->objectName(), QLatin1String(nombres[k]));
    EXPECT_TRUE(columna[k]->isVisible()) << k;
    if (k > 0) { EXPECT_EQ(columna[k]->y() - columna[k - 1]->y(), c->CeldaOpcion(0)->height()) << k; }
  }
  EXPECT_EQ(c->fila(Conmutador::Ayuda), 2);
  for (Conmutador otro : {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Leyendas})
    EXPECT_FALSE(c->Boton(otro)->isVisible());
  QTest::mouseClick(columna[0], Qt::LeftButton);
  EXPECT_EQ(f().ajustes().puntero, 0);
  QTest::mouseClick(columna[1], Qt::LeftButton);
  EXPECT_EQ(f().ajustes().sonido, 1);
  // The help toggle shows the installed pictures of its two values, and a
  // move over it shows its tip.
  const QImage apagada = c->Boton(Conmutador::Ayuda)->pixmap().toImage();
  QTest::mouseClick(columna[2], Qt::LeftButton);
  EXPECT_EQ(f().pictograma(), 1);
  EXPECT_NE(c->Boton(Conmutador::Ayuda)->pixmap().toImage(), apagada);
  QTest::mouseMove(columna[2]);
  EXPECT_TRUE(f().TexCmd(kTipsConmutadores[static_cast<int>(Conmutador::Ayuda)])->isVisible());
  QTest::mouseClick(columna[3], Qt::LeftButton);
  EXPECT_EQ(f().ajustes().direcciones, 0);
  QTest::mouseClick(columna[4], Qt::LeftButton);
  EXPECT_EQ(f().forma(), 1);
  QTest::mouseClick(columna[2], Qt::LeftButton);
  EXPECT_EQ(f().pictograma(), 0);
}

// Two clicks on "ID:" bring the dark theme back exactly: the panels where
// they stood, the values, the colours and the scores untouched.
TEST_F(Flechas, DosClicsEnIDDevuelvenElTemaOscuro) {
  Arranca();
  Inicia();
  Tecla(Qt::Key_Escape);
  const auto lugares = [&] {
    std::vector<QRect> r;
    for (QWidget* w : {static_cast<QWidget*>(f().FrmDatos()), static_cast<QWidget*>(f().FrmResultados()),
                       static_cast<QWidget*>(f().FrmGiro()), static_cast<QWidget*>(f().Flechas()),
                       static_cast<QWidget*>(f().conmutadores()->Boton(Conmutador::Ayuda))})
      r.push_back(w->geometry());
    return r;
  };
  const auto antes = lugares();
  const QColor fondo = f().palette().color(QPalette::Window);
  const TablaColores colores = f().tablaColores();
  const QString distancia = f().TextoDato(0);
  const QString resultado = f().Resul(3)->text();
  QWidget* id = f().control(QStringLiteral("LblID"));
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().temaOscuro());
  EXPECT_NE(f().palette().color(QPalette::Window), fondo);
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(f().temaOscuro());
  EXPECT_EQ(f().palette().color(QPalette::Window), fondo);
  EXPECT_EQ(lugares(), antes);
  EXPECT_EQ(f().tablaColores(), colores);
  EXPECT_EQ(f().TextoDato(0), distancia);
  EXPECT_EQ(f().Resul(3)->text(), resultado);
}

// A session whose summary cannot be written: the results file is on disk,
// the failure is told, and the program stays open with the run unsaved.
TEST_F(Flechas, SinResumenLaSesionNoTermina) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Pref/Sta")));
  inst.Escribe(QStringLiteral("Pref/Sta/StaFleB1"), Con(kPrefe, "\"3\",\"2.5\"", "\"1\",\"2.5\""));
  inst.Escribe(QStringLiteral("Resul/Standard"), "not a folder");
  Arranca(kPrefe, "\"P1\",\"\",#FALSE#\r\n\"B1\",#TRUE#,#TRUE#\r\n");
  ASSERT_TRUE(f().aviso()->isVisible());
  QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
  EXPECT_FALSE(a->terminado);
  EXPECT_FALSE(a->errores.isEmpty());
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(ListaFicheros(inst.Ruta(QStringLiteral("Resul/Flechas"))).size(), 1);
}

// The four slides and the function keys, then nothing: six clicks from
// nothing shown back to nothing; a click on the window hides the page on
// show, and the next help click shows it again.
TEST_F(Flechas, LaAyudaPasaSusPaginasYVuelveANinguna) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Ayuda/ZEV_Flechas/");
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Flechas")));
  for (int k = 1; k <= 4; ++k) {
    const QString nombre = QStringLiteral("Diapositiva%1.jpg").arg(k);
    ASSERT_TRUE(QFile::copy(origen + nombre, inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Flechas/") + nombre)));
  }
  Arranca();
  EtiquetaClic* boton = f().barra()->BotonDe(Boton::Ayuda);
  const auto mostrada = [&] { return prueba::PaginaMostrada(*f().ayuda()); };
  for (int j = 0; j < 5; ++j) {
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(mostrada(), j);
  }
  EXPECT_EQ(f().ayuda()->numeroPaginas(), 5);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(mostrada(), -1);
  QTest::mouseClick(boton, Qt::LeftButton);
  QTest::mouseClick(boton, Qt::LeftButton);
  ASSERT_EQ(mostrada(), 1);
  f().Form_Click();
  EXPECT_EQ(mostrada(), -1);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(mostrada(), 1);
}

// The data panel's rotation row steps the operation option, after the
// last back to the first, and names it; the rotation panel follows.
TEST_F(Flechas, LaFilaDeGiroPasaLaOperacion) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  EtiquetaClic* fila = datos->LabelD(datos->filaOpcion(0));
  EXPECT_EQ(fila->text(), QStringLiteral("Ángulo de giro: 90º"));
  const std::pair<int, const char*> pasos[] = {{2, "180º"}, {3, "-90º"}, {4, "Reflexión vertical"},
                                               {5, "Reflexión horizontal"}, {6, "Al azar"}, {0, "0º"}};
  for (const auto& [opcion, nombre] : pasos) {
    QTest::mouseClick(fila, Qt::LeftButton);
    EXPECT_EQ(f().FrmGiro()->opcion(), opcion);
    EXPECT_TRUE(f().FrmGiro()->OptGiro(opcion)->isChecked());
    EXPECT_EQ(fila->text(), QStringLiteral("Ángulo de giro: ") + QString::fromUtf8(nombre));
  }
  QRadioButton* opt = f().FrmGiro()->OptGiro(3);
  QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(8, opt->height() / 2));
  EXPECT_EQ(f().FrmGiro()->opcion(), 3) << opt->isVisible() << " " << opt->width() << "x" << opt->height();
  EXPECT_EQ(fila->text(), QStringLiteral("Ángulo de giro: -90º"));
}

// The swap flag is the colour panel's: with it off the arrow swatch shows
// and takes colour 3 (cells 7..9), with it on colour 2 (cells 4..6); the
// swatch clicked is the one that changes, and the flag is written back.
TEST_F(Flechas, ElCambioDeColoresEsElDelPanel) {
  struct Caso {
    const char* cambio;
    int muestra;
    int primera;
  };
  for (const Caso c : {Caso{"0", 2, 6}, Caso{"0", 3, 3}, Caso{"1", 2, 3}, Caso{"1", 3, 6}}) {
    Arranca(Con(kPrefe, "\"0\",\"0\",\"01\"", (QByteArray("\"0\",\"") + c.cambio + "\",\"01\"").constData()));
    const bool cambio = *c.cambio == '1';
    EXPECT_EQ(f().cambioColores(), cambio);
    EXPECT_EQ(f().colorFlecha(), cambio ? QColor(40, 40, 40) : QColor(255, 255, 0));
    auto* swatch = f().modosColor()->FrmColor()->findChild<QLabel*>(QStringLiteral("ColFig%1").arg(c.muestra));
    ASSERT_TRUE(swatch);
    const auto colorDe = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); };
    const bool esFlecha = c.muestra == 2;
    EXPECT_EQ(colorDe(swatch), esFlecha ? f().colorFlecha() : (cambio ? QColor(255, 255, 0) : QColor(40, 40, 40)));
    // The first click opens the palette, the second gives the picked colour.
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_TRUE(f().panelColores()->FrmNormal()->isVisible());
    f().panelColores()->ColNor_Click(4);
    const QColor elegido = *f().panelColores()->ColorElegido();
    QTest::mouseClick(swatch, Qt::LeftButton);
    const auto& fila = f().tablaColores()[0];
    EXPECT_EQ(QColor(fila[c.primera], fila[c.primera + 1], fila[c.primera + 2]), elegido) << c.cambio << c.muestra;
    EXPECT_EQ(colorDe(swatch), elegido);
    EXPECT_EQ(f().colorFlecha() == elegido, esFlecha);
    f().CmdOKPrefe_Click();
    EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeFlechas")).contains(QByteArray("\"0\",\"") + c.cambio + "\",\"01\""));
    a.reset();
  }
}

// A right press on the sample swaps the arrow's colour with its swatch's,
// and the flag is written back turned.
TEST_F(Flechas, ElBotonDerechoEnLaMuestraCambiaElPanel) {
  Arranca();
  auto* swatch = f().modosColor()->FrmColor()->findChild<QLabel*>(QStringLiteral("ColFig2"));
  ASSERT_TRUE(swatch);
  QTest::mouseClick(f().Flechas(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(f().cambioColores());
  EXPECT_EQ(f().colorFlecha(), QColor(40, 40, 40));
  EXPECT_EQ(swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2), QColor(40, 40, 40));
  f().CmdOKPrefe_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeFlechas")),
            Con(Con(kPrefe, "\"9\"", "\"0\""), "\"0\",\"0\",\"01\"", "\"0\",\"1\",\"01\""));
}

class FicherosForm : public Flechas {
 protected:
  // A patient, and a series of three: right, wrong, timed out.
  void Corre() {
    Inicia();
    QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
    Tecla(static_cast<Qt::Key>(Qt::Key_0 + (Correcta() == 1 ? 3 : 1)), Qt::KeypadModifier);
    f().Reloj_Timer();
    ASSERT_EQ(f().cuentas().aciertos, 1);
    ASSERT_EQ(f().cuentas().fallos, 2);
  }
  QString Graba() {
    f().CmdGraba_Click();
    f().CmdOKGraba_Click();
    EXPECT_FALSE(f().resultadosSinGrabar());
    return f().ficheroResultados();
  }
  QByteArray Fichero(const QString& nombre) { return inst.Lee(QStringLiteral("Resul/Flechas/") + nombre); }
  const QByteArray kEnlace = "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n";
};

// Saved in the notation of the run, read back onto a changed screen: the
// file's settings, counts and scores come back, and composed again the run
// is the same bytes.
TEST_F(FicherosForm, GrabaYLeeEnLasDosNotaciones) {
  for (const SignosDecimales s : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(s);
    Arranca(kPrefe, kEnlace);
    Corre();
    const QString nombre = Graba();
    const QByteArray bytes = Fichero(nombre);
    const QList<QByteArray> l = bytes.split('\n');
    ASSERT_EQ(l.size(), 17) << bytes.toStdString();
    const QByteArray coma = s.local == u'.' ? "." : ",";
    EXPECT_EQ(l[0], "\"P1\",\"" + nombre.toLatin1() + "\",3\r");
    EXPECT_TRUE(l[3].startsWith("\"   Aciertos: 1  Fallos: 2  ")) << l[3].toStdString();
    EXPECT_TRUE(l[4].startsWith("\"14" + coma + "33\",")) << l[4].toStdString();
    EXPECT_TRUE(l[4].endsWith(",\"1\"\r")) << l[4].toStdString();
    EXPECT_EQ(l[5], "\"3\",\"2" + coma + "5\",\"90\",\"10\",\"60\"\r");
    EXPECT_EQ(l[6], "\"1\",\"20\",\"0\",\"0\",\"0\"\r");
    EXPECT_EQ(l[7], "\"v2.5\",\"\",\"\"\r");
    EXPECT_EQ(l[11], "\"\",\"\",\"\"\r");
    EXPECT_TRUE(l[12].startsWith("3,")) << l[12].toStdString();
    EXPECT_TRUE(l[12].endsWith(",1,2,33\r")) << l[12].toStdString();
    EXPECT_EQ(l[13], "120,120,220,40,40,40,255,255,0\r");
    EXPECT_EQ(l[15], "180,10,40,255,255,102,0,204,102\r");
    // Cleared and changed, then the file read back.
    f().CmdBorra_Click();
    f().panelDatos()->FijaTexto(1, QStringLiteral("7"));
    f().FrmGiro()->FijaOpcion(4);
    ASSERT_TRUE(f().LeeResultados());
    EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
    EXPECT_EQ(f().FrmGiro()->opcion(), 1);
    EXPECT_EQ(f().cuentas().aciertos, 1);
    EXPECT_EQ(f().Resul(2)->text(), QStringLiteral("33"));
    EXPECT_FALSE(f().resultadosSinGrabar());
    EXPECT_EQ(flechas::FormatoFlechas().BytesResultado(f().ComponeCorrida()), bytes);
    a.reset();
  }
}

// Cleared, then saved: a record of six zeros under the three lines.
TEST_F(FicherosForm, BorrarYGrabarEscribeCeros) {
  Arranca(kPrefe, kEnlace);
  Corre();
  f().CmdBorra_Click();
  const QList<QByteArray> l = Fichero(Graba()).split('\n');
  ASSERT_EQ(l.size(), 17);
  EXPECT_TRUE(l[0].endsWith("\",3\r"));
  EXPECT_EQ(l[12], "0,0,0,0,0,0\r");
}

// The search shows a picked file at once; cancelling puts the run on show
// back, unsaved as it was; a damaged file says so and changes nothing.
TEST_F(FicherosForm, LaBusquedaMuestraYCancelarDevuelve) {
  Arranca(kPrefe, kEnlace);
  Corre();
  const QString nombre = Graba();
  f().CmdBorra_Click();
  f().panelDatos()->FijaTexto(1, QStringLiteral("7"));
  f().FrmGiro()->FijaOpcion(4);
  Inicia();
  QTest::mouseClick(f().Flechas(), Qt::LeftButton, {}, PuntoCelda(Correcta()));
  Tecla(Qt::Key_Escape);
  ASSERT_FALSE(f().reloj().isActive());
  ASSERT_EQ(f().cuentas().aciertos, 1);
  const flechas::Cuentas corrida = f().cuentas();
  ASSERT_TRUE(f().resultadosSinGrabar());
  f().CmdLee_Click();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
  EXPECT_EQ(f().FrmGiro()->opcion(), 1);
  EXPECT_EQ(f().cuentas().fallos, 2);
  f().CmdCancelaBusca_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("7"));
  EXPECT_EQ(f().FrmGiro()->opcion(), 4);
  EXPECT_EQ(f().cuentas(), corrida);
  EXPECT_TRUE(f().resultadosSinGrabar());
  // A file cut short is refused whole.
  const QByteArray bytes = Fichero(nombre);
  inst.Escribe(QStringLiteral("Resul/Flechas/") + nombre, bytes.left(bytes.size() - 40));
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().cuentas(), corrida);
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("7"));
}

// While the search is open the summary stands in the data panel's place,
// 240 in from the left, with the data panel's captions and the values on
// show and the option column is hidden; a file picked shows its values
// there; Cancel puts the settings view back as it was.
TEST_F(FicherosForm, LaBusquedaAbiertaMuestraElResumen) {
  Arranca(kPrefe, kEnlace);
  Corre();
  Graba();
  f().panelDatos()->FijaTexto(1, QStringLiteral("7"));
  QCoreApplication::processEvents();
  PanelConmutadores* c = f().conmutadores();
  const std::vector<QWidget*> columna = {c->CeldaOpcion(0), c->CeldaOpcion(1), c->Celda(Conmutador::Ayuda),
                                         c->CeldaOpcion(2), c->CeldaOpcion(3)};
  const std::vector<QWidget*> paneles = {f().FrmDatos(), f().FrmResultados(), f().FrmGiro(),
                                         f().modosColor()->FrmColor(), f().Flechas()};
  std::vector<QRect> antes;
  for (QWidget* w : paneles) antes.push_back(w->geometry());
  ASSERT_FALSE(f().SDatos()->isVisible());
  const auto cerca = [](double a, double b) { return std::abs(a - b) <= 16; };

  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  EXPECT_FALSE(f().FrmDatos()->isVisible());
  for (QWidget* w : columna) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  ResumenDatos* s = f().SDatos();
  ASSERT_TRUE(s->isVisible());
  const RectTw resumen = GeometriaTw(s);
  const RectTw datos = GeometriaTw(f().FrmDatos());
  EXPECT_PRED2(cerca, resumen.izquierda, 240);
  EXPECT_PRED2(cerca, resumen.arriba, datos.arriba);
  EXPECT_PRED2(cerca, resumen.ancho, datos.ancho);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s->LabelS(k)->text(), f().panelDatos()->LabelD(k)->text());
    EXPECT_EQ(s->SDato(k)->text(), f().TextoDato(k));
  }
  EXPECT_EQ(s->SDato(1)->text(), QStringLiteral("7"));
  EXPECT_TRUE(s->LabelS(5)->text().endsWith(QStringLiteral(": 90º"))) << s->LabelS(5)->text().toStdString();
  // The panels' places after it are the screen tests' (they need the
  // room of a larger screen); here they only leave the summary clear.
  for (QWidget* w : {static_cast<QWidget*>(f().FrmResultados()), static_cast<QWidget*>(f().modosColor()->FrmColor()),
                     static_cast<QWidget*>(f().FrmBusca())})
    EXPECT_FALSE(w->isVisible() && s->geometry().intersects(w->geometry())) << w->objectName().toStdString();
  // A file picked in the list: the summary shows its values.
  QTest::mouseClick(f().FrmBusca()->ListaFichBusca()->viewport(), Qt::LeftButton, {},
                    f().FrmBusca()->ListaFichBusca()->visualItemRect(f().FrmBusca()->ListaFichBusca()->item(0)).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(f().TextoDato(1), QStringLiteral("3"));
  EXPECT_EQ(s->SDato(1)->text(), QStringLiteral("3"));

  QTest::mouseClick(f().FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("7"));
  for (QWidget* w : columna) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (std::size_t k = 0; k < paneles.size(); ++k) {
    EXPECT_TRUE(paneles[k]->isVisible()) << paneles[k]->objectName().toStdString();
    EXPECT_EQ(paneles[k]->geometry(), antes[k]) << paneles[k]->objectName().toStdString();
  }
}

// The chart needs three files of the patient and takes the newest 31,
// oldest first, each with its % right and mean time; closed, the run on
// show comes back.
TEST_F(FicherosForm, ElGraficoTomaLosTreintaYUnoMasNuevos) {
  Arranca(kPrefe, kEnlace);
  Corre();
  const QString nombre = Graba();
  const QByteArray bytes = Fichero(nombre);
  const auto enDia = [](int dia) { return QStringLiteral("P1(2026-01-%1)10h00m").arg(dia, 2, 10, QChar(u'0')); };
  inst.Escribe(QStringLiteral("Resul/Flechas/") + enDia(1), bytes);
  f().CmdProgreso_Click();
  EXPECT_FALSE(f().FrmProgreso()->isVisible());
  for (int dia = 2; dia <= 31; ++dia)
    inst.Escribe(QStringLiteral("Resul/Flechas/") + enDia(dia), Con(bytes, ",1,2,33\r\n", ",1,2,34\r\n"));
  f().CmdBorra_Click();
  f().CmdProgreso_Click();
  ASSERT_TRUE(f().FrmProgreso()->isVisible());
  const auto& s = f().FrmProgreso()->sesiones();
  ASSERT_EQ(s.size(), 31u);
  EXPECT_EQ(s.front().etiqueta, QStringLiteral(" 2026-01-02 - 10h00m"));
  EXPECT_EQ(s.front().valores[0], 34);
  EXPECT_EQ(s.back().valores[0], 33);
  EXPECT_GT(s.back().valores[1], 0);
  // Its own headings, also where the tables hold another program's text.
  EXPECT_EQ(f().FrmProgreso()->ChkHorizontal()->text(), QStringLiteral("Aciertos (%)"));
  EXPECT_EQ(f().FrmProgreso()->LblFicheros(2)->text(), QStringLiteral("Tmedio"));
  f().CmdClose_Click();
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
}

// A file named in the link opens only when it is listed in the results
// folder; a path out of it changes nothing.
TEST_F(FicherosForm, ElEnlaceAbreSoloUnFicheroDeLaCarpeta) {
  Arranca(kPrefe, kEnlace);
  Corre();
  const QString nombre = Graba();
  a.reset();
  Arranca(kPrefe, "\"P1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  EXPECT_EQ(f().cuentas().fallos, 2);
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
  a.reset();
  inst.Escribe(QStringLiteral("Resul/Otro"), Fichero(nombre));
  Arranca(kPrefe, "\"P1\",\"../Otro\",#TRUE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  EXPECT_EQ(f().cuentas(), flechas::Cuentas{});
  EXPECT_FALSE(f().resultadosSinGrabar());
}

// A search of every patient writes each listed file again: an older one
// in the current layout, its summary lines in the language in force.
TEST_F(FicherosForm, LaBusquedaDeTodosReescribeLosFicheros) {
  Arranca(kPrefe, kEnlace);
  Corre();
  const QString nombre = Graba();
  const QByteArray actual = Fichero(nombre);
  QList<QByteArray> l = actual.split('\n');
  l[1] = "\"Directionality Arrows\"\r";
  l[7] = "\"\",\"\",\"\"\r";
  const QByteArray viejo = l.mid(0, 13).join('\n') + '\n';
  inst.Escribe(QStringLiteral("Resul/Flechas/") + nombre, viejo);
  // The colours on show are not the defaults, and go to no file.
  f().modosColor()->tabla()[0][0] = 7;
  f().CmdLee_Click();
  f().FrmBusca()->IDBusca()->clear();
  f().CmdIniciaBusca_Click();
  // The file had no colours: it takes the defaults. Its mean time is
  // written to two decimals.
  QList<QByteArray> esperado = actual.split('\n');
  esperado[3] = "\"   Aciertos: 1  Fallos: 2  Tiempo medio: 0.00 s\"\r";
  QByteArray filas;
  for (const auto& fila : flechas::ColoresDefecto()) {
    QStringList v;
    for (int x : fila) v << QString::number(x);
    filas += v.join(u',').toLatin1() + "\r\n";
  }
  EXPECT_EQ(Fichero(nombre), esperado.mid(0, 13).join('\n') + '\n' + filas)
      << Fichero(nombre).toStdString() << "\n----\n" << actual.toStdString();
}

}  // namespace
}  // namespace zev

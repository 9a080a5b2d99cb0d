// The parquetry on a test installation, driven with real events: the first
// start and a damaged file, settings changed by keys, toggles, panel rows,
// the rotation panel and the plan and kept across a restart, the group row,
// the seven colours, the play screen for every layout and its commands, the
// keys, the themes, and the texts when the tables fail.

#include "FormParquetry.h"
#include "PanelColorParquetry.h"
#include "PrefeParquetry.h"
#include "TextosParquetry.h"

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"
#include "DiscoLleno.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "TableroPixel.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormParquetry>;
using parquetry::PrefeParquetry;

class Parquetry : public ::testing::Test {
 protected:
  ~Parquetry() override { a.reset(); }
  void Arranca(const QByteArray& prefe) {
    a.reset();
    if (prefe.isNull()) QFile::remove(inst.Pref(QStringLiteral("PrefeParquetry")));
    else inst.Escribe(QStringLiteral("Pref/PrefeParquetry"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormParquetry& f() { return *a->form; }
  PanelDatos* datos() { return f().panelDatos(); }
  void Clic(QWidget* w, QPoint donde = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, {}, donde);
    QCoreApplication::processEvents();
  }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(*datos(), k, texto); }
  void Figuras(int grupo, int n) {
    for (int k = 1; k <= n; ++k) inst.Escribe(QStringLiteral("Prog/Parquetry/P%1/F%2").arg(grupo).arg(k), "1\r\n");
  }
  void Lengua(int lengua) {
    inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"25.9\",#FALSE#," + QByteArray::number(lengua) +
                                                     ",\"\"\r\n0,60,5,50,900,500\r\n\"\"\r\n");
  }
  QByteArray Escrito() { return inst.Lee(QStringLiteral("Pref/PrefeParquetry")); }
  QByteArray Defecto() { return parquetry::BytesPrefeParquetry(parquetry::PrefeDefecto()); }
  // A point of a widget given in twips of it.
  static QPoint EnTwips(double x, double y) { return QPoint(APixeles(x), APixeles(y)); }
  static QRect Pixeles(const RectTw& r) {
    return QRect(APixeles(r.izquierda), APixeles(r.arriba), APixeles(r.ancho), APixeles(r.alto));
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// No settings file: the defaults (group 3, 2 colours, 90º, sound and
// silhouette on, the strip right, side by side, model first), patient "0",
// and the file written with them a second later, the figure field bounded
// by the group's figures.
TEST_F(Parquetry, ElPrimerArranqueTomaLosDefectosYLosGuarda) {
  Figuras(3, 7);
  Arranca(QByteArray());
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{5, 0, 100, 2, 3, 1}));
  EXPECT_EQ(f().opcionGiro(), 1);
  EXPECT_TRUE(f().FrmGiro()->OptGiro(1)->isChecked());
  EXPECT_EQ(f().sonido(), 1);
  EXPECT_EQ(f().modoSilueta(), 1);
  EXPECT_EQ(f().juegoMesa(), 0);
  EXPECT_EQ(f().distribucion(), (parquetry::Distribucion{true, false, true}));
  EXPECT_EQ(f().IDPaciente(), "0");
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeParquetry"))); }, 5000);
  PrefeParquetry esperado = parquetry::PrefeDefecto();
  esperado.limites[5] = {7, 1};
  EXPECT_EQ(Escrito(), parquetry::BytesPrefeParquetry(esperado));
}

TEST_F(Parquetry, UnFicheroDanadoDaLosDefectosYSeGuardaAparte) {
  QByteArray danado = Defecto();
  danado.replace("5,100,0,3,1,1", "9,50,0,3,1,9");
  Arranca(danado);
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{5, 0, 100, 2, 3, 1}));
  Arranque::Espera([&] { return !f().defectoAplicado(); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeParquetry.dañado")), danado);
  PrefeParquetry esperado = parquetry::PrefeDefecto();
  esperado.limites[5] = {1, 1};
  EXPECT_EQ(Escrito(), parquetry::BytesPrefeParquetry(esperado));
}

// Every setting changed as a clinician does it, saved with the preferences
// question, and back after a restart.
TEST_F(Parquetry, LosAjustesSeGuardanYVuelven) {
  Figuras(5, 6);
  Arranca(Defecto());
  Escribe(0, QStringLiteral("12"));
  Escribe(1, QStringLiteral("2.5"));
  Escribe(3, QStringLiteral("4"));
  Escribe(4, QStringLiteral("5"));
  Escribe(5, QStringLiteral("4"));
  datos()->LabelD_Click(2);
  Clic(datos()->DatMenos());
  Clic(f().FrmGiro()->OptGiro(4));
  PanelConmutadores* c = f().conmutadores();
  Clic(c->BotonOpcion(FormParquetry::Sonido));
  Clic(c->BotonOpcion(FormParquetry::Silueta));
  Clic(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaJuego)));
  EXPECT_EQ(f().juegoMesa(), 1);
  // The plan: the plain area turns the split, "M" puts the field first.
  Clic(f().Panta(), EnTwips(1440, 1000));
  Clic(f().LbMod());
  Clic(f().findChild<QWidget*>(QStringLiteral("Ojo")));
  Clic(f().barra()->BotonDe(Boton::Prefe));
  ASSERT_TRUE(f().FrmPrefe()->isVisible());
  Clic(f().FrmPrefe()->BotonOK());
  PrefeParquetry esperado = parquetry::PrefeDefecto();
  esperado.tiempoTrabajo = 12;
  esperado.tiempoPresentacion = 2.5;
  esperado.tamanoPiezas = 99;
  esperado.numeroColores = 4;
  esperado.grupo = 5;
  esperado.figura = 4;
  esperado.opcionGiro = 4;
  esperado.sonido = 0;
  esperado.modoSilueta = 0;
  esperado.juegoMesa = 1;
  esperado.divisionHorizontal = true;
  esperado.modeloPrimero = false;
  esperado.ojo = 1;
  esperado.limites[5] = {6, 1};
  EXPECT_EQ(Escrito(), parquetry::BytesPrefeParquetry(esperado));

  Arranca(Escrito());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{12, 2.5, 99, 4, 5, 4}));
  EXPECT_EQ(f().opcionGiro(), 4);
  EXPECT_TRUE(f().FrmGiro()->OptGiro(4)->isChecked());
  EXPECT_EQ(f().juegoMesa(), 1);
  EXPECT_EQ(f().modoSilueta(), 0);
  EXPECT_EQ(f().codigoOjo(), 1);
  EXPECT_EQ(f().distribucion(), (parquetry::Distribucion{true, true, false}));
  EXPECT_EQ(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaJuego))->text(), "Juego de mesa");
  EXPECT_EQ(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaGrupo))->text(), "Grupo: 6 Piezas");
}

// A save that cannot be written says so and leaves the question open:
// with a folder where the file goes, and on a full disk, where the old
// file stays whole and nothing is shown as saved.
TEST_F(Parquetry, UnaGrabacionFallidaSeAvisaYElFicheroQuedaEntero) {
  Arranca(Defecto());
  const QString ruta = inst.Pref(QStringLiteral("PrefeParquetry"));
  ASSERT_TRUE(QFile::remove(ruta));
  ASSERT_TRUE(QDir().mkpath(ruta));
  Escribe(0, QStringLiteral("12"));
  Clic(f().barra()->BotonDe(Boton::Prefe));
  Clic(f().FrmPrefe()->BotonOK());
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("Error")));
  EXPECT_TRUE(f().FrmPrefe()->isVisible());
  EXPECT_TRUE(QFileInfo(ruta).isDir());
  ASSERT_TRUE(QDir(ruta).removeRecursively());

  inst.Escribe(QStringLiteral("Pref/PrefeParquetry"), Defecto());
  a->errores.clear();
  const int salida = prueba::EnDiscoLleno(40, [&] {
    Clic(f().FrmPrefe()->BotonOK());
    const bool avisado = a->errores.size() == 1 && a->errores[0].startsWith(QStringLiteral("Error"));
    return avisado && f().FrmPrefe()->isVisible() ? 0 : 1;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(Escrito(), Defecto());
  // With room again the same question saves the changed setting.
  Clic(f().FrmPrefe()->BotonOK());
  EXPECT_FALSE(f().FrmPrefe()->isVisible());
  PrefeParquetry esperado = parquetry::PrefeDefecto();
  esperado.tiempoTrabajo = 12;
  esperado.limites[5] = {1, 1};
  EXPECT_EQ(Escrito(), parquetry::BytesPrefeParquetry(esperado));
}

// The group row steps to the next group, after the last one to the first,
// and starts it at its first figure.
TEST_F(Parquetry, LaFilaDelGrupoPasaAlSiguiente) {
  Figuras(9, 5);
  Figuras(1, 3);
  PrefeParquetry p = parquetry::PrefeDefecto();
  p.grupo = 9;
  p.figura = 4;
  Arranca(parquetry::BytesPrefeParquetry(p));
  EXPECT_EQ(f().figurasPorGrupo()[8], 5);
  EXPECT_EQ(f().ajustes().figura, 4);
  EXPECT_EQ(datos()->limites(5), (Limites{5, 1}));
  QWidget* fila = datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaGrupo));
  Clic(fila);
  EXPECT_EQ(f().ajustes().grupo, 1);
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_EQ(datos()->limites(5), (Limites{3, 1}));
  // A press on the row's band does the same.
  Clic(f().FrmDatos(), QPoint(10, fila->geometry().center().y()));
  EXPECT_EQ(f().ajustes().grupo, 2);
  // A figure past its group's count becomes 1.
  Escribe(4, QStringLiteral("9"));
  Escribe(5, QStringLiteral("3"));
  EXPECT_EQ(f().ajustes().figura, 3);
  Escribe(4, QStringLiteral("1"));
  EXPECT_EQ(f().ajustes().figura, 1);
}

// A colour picked in the normal palette goes to the silhouette by its row,
// to the outline by its caption; the silhouette's caption only shows or
// hides the palette. The shades follow the colours.
TEST_F(Parquetry, LosSieteColoresYSusTonos) {
  inst.Escribe(QStringLiteral("Pref/ColorNormal"), "1,\"2024-01-01\"\r\n10,20,30\r\n40,50,60\r\n");
  Arranca(Defecto());
  parquetry::PanelColorParquetry* panel = f().FrmColor();
  QWidget* normal = f().panelColores()->FrmNormal();
  Clic(panel->LblJ(1));
  EXPECT_TRUE(normal->isVisible());
  Clic(panel->LblJ(1));
  EXPECT_FALSE(normal->isVisible());
  Clic(panel->LblJ(3));
  EXPECT_TRUE(normal->isVisible());
  QWidget* primero = normal->findChild<QWidget*>(QStringLiteral("ColNor0"));
  ASSERT_TRUE(primero);
  // The silhouette's row, on its band left of the caption's text.
  Clic(primero);
  Clic(panel, EnTwips(30, 2 * 600 + 300));
  EXPECT_EQ(f().coloresPiezas().silueta, parquetry::ValorRGB(10, 20, 30));
  EXPECT_EQ(panel->colorMuestra(5), QColor(10, 20, 30));
  Clic(primero);
  Clic(panel->LblJ(2));
  EXPECT_EQ(f().coloresPiezas().perfil, parquetry::ValorRGB(10, 20, 30));
  // A piece swatch; its shades are made again.
  QWidget* segunda = normal->findChild<QWidget*>(QStringLiteral("ColNor1"));
  ASSERT_TRUE(segunda);
  Clic(segunda);
  Clic(panel->LblCol(2));
  EXPECT_EQ(f().coloresPiezas().piezas[1], parquetry::ValorRGB(40, 50, 60));
  EXPECT_EQ(f().tonosPiezas()[1][0], parquetry::ValorRGB(40, 50, 60));
  EXPECT_EQ(f().tonosPiezas()[1][2], parquetry::ValorRGB(40, 51, 60));
  // No colour picked: the swatch keeps its colour.
  Clic(panel->LblCol(0));
  EXPECT_EQ(f().coloresPiezas().fondo, parquetry::ValorRGB(180, 180, 180));
}

// The phototherapy caption switches its labels between letter codes and
// Greek letters only while Ctrl is held; twice gives the first form back.
TEST_F(Parquetry, LasLetrasGriegasConControl) {
  Arranca(Defecto());
  QWidget* syntonic = f().panelColores()->FrmSyntonic();
  syntonic->show();
  QWidget* caption = syntonic->findChild<QWidget*>(QStringLiteral("LblSyntonic"));
  ASSERT_TRUE(caption);
  const auto textos = [&] {
    QStringList t;
    for (const QLabel* l : f().panelColores()->LbSyn()) t << l->text();
    return t;
  };
  const QStringList primero = textos();
  Clic(caption);
  EXPECT_EQ(textos(), primero);
  QTest::mouseClick(caption, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_NE(textos(), primero);
  QTest::mouseClick(caption, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(textos(), primero);
  QTest::mouseClick(caption, Qt::LeftButton, Qt::ControlModifier);
  Clic(caption);
  EXPECT_NE(textos(), primero);
}

// The patient comes from the link file alone: an ID that could not name a
// file safely gives "0", never the ID the settings file keeps.
TEST_F(Parquetry, ElPacienteVieneDelEnlace) {
  PrefeParquetry p = parquetry::PrefeDefecto();
  p.id = QStringLiteral("ana");
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"luis-3\",\"\",\"#FALSE#\"\r\n");
  Arranca(parquetry::BytesPrefeParquetry(p));
  EXPECT_EQ(f().IDPaciente(), "luis-3");
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"../luis\",\"\",\"#FALSE#\"\r\n");
  Arranca(parquetry::BytesPrefeParquetry(p));
  EXPECT_EQ(f().IDPaciente(), "0");
}

// The installed slides in both languages, each ".jpg", in the program's
// own help sub-folder.
TEST_F(Parquetry, LaAyudaTraeSusDiapositivas) {
  EXPECT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_Parquetry"), 5, QStringLiteral(".jpg")).isEmpty());
  Arranca(Defecto());
  EXPECT_EQ(f().numeroDiapositivas(), 5);
  Clic(f().barra()->BotonDe(Boton::Ayuda));
  const QWidget* pagina = f().findChild<QWidget*>(QStringLiteral("Ayuda0"));
  ASSERT_TRUE(pagina);
  EXPECT_TRUE(pagina->isVisible());
}

// The plan as painted: the yellow box on the strip's side, and each click
// as it classifies by the colour pressed.
TEST_F(Parquetry, ElEsquemaYSusClics) {
  Arranca(Defecto());
  LienzoEjercicio* panta = f().Panta();
  const auto amarilloEn = [&](double x) { return panta->ColorEn(x, 900) == QColor(255, 255, 0); };
  EXPECT_TRUE(amarilloEn(2600));
  EXPECT_FALSE(amarilloEn(300));
  // The yellow box moves the strip; the plain area turns the split.
  Clic(panta, EnTwips(2600, 300));
  EXPECT_FALSE(f().distribucion().ladoComandos);
  EXPECT_TRUE(amarilloEn(300));
  EXPECT_FALSE(amarilloEn(2600));
  Clic(panta, EnTwips(2000, 300));
  EXPECT_TRUE(f().distribucion().divisionHorizontal);
  EXPECT_EQ(panta->ColorEn(2000, 900), panta->palette().color(QPalette::WindowText));
  Clic(f().LbMod());
  EXPECT_FALSE(f().distribucion().modeloPrimero);
  EXPECT_EQ(f().LbMod()->pos(), EnTwips(1400, 1060));
  Clic(panta, EnTwips(100, 100));
  EXPECT_TRUE(f().distribucion().ladoComandos);
}

// For every layout the play screen lays the model and the field out at one
// size and the strip beside them; the layout commands switch it and keep
// the clocks a start set.
TEST_F(Parquetry, LaPantallaDeJuegoEnCadaDistribucion) {
  for (int k = 0; k < 8; ++k) {
    const parquetry::Distribucion d{(k & 1) != 0, (k & 2) != 0, (k & 4) != 0};
    SCOPED_TRACE(k);
    PrefeParquetry p = parquetry::PrefeDefecto();
    p.ladoComandos = d.ladoComandos;
    p.divisionHorizontal = d.divisionHorizontal;
    p.modeloPrimero = d.modeloPrimero;
    Arranca(parquetry::BytesPrefeParquetry(p));
    Clic(f().barra()->BotonDe(Boton::Inicio));
    ASSERT_TRUE(f().Tablero()->isVisible());
    EXPECT_FALSE(f().Muestra()->isVisible());
    const parquetry::PantallaJuego j = parquetry::DisponeJuego(ATwips(f().width()), ATwips(f().height()), d);
    EXPECT_EQ(f().Dibujo()->geometry(), Pixeles(j.dibujo));
    EXPECT_EQ(f().CampoJuego()->geometry(), Pixeles(j.campo));
    EXPECT_EQ(f().Comandos()->geometry(), Pixeles(j.comandos));
    EXPECT_EQ(f().Dibujo()->size(), f().CampoJuego()->size());
    EXPECT_FALSE(f().Dibujo()->geometry().intersects(f().CampoJuego()->geometry()));
    EXPECT_EQ(f().Boton(FormParquetry::CmdVertical)->isVisible(), d.divisionHorizontal);
    EXPECT_EQ(f().Boton(FormParquetry::CmdHorizontal)->isVisible(), !d.divisionHorizontal);
    EXPECT_FALSE(f().Boton(FormParquetry::CmdSi)->isVisible());
    EXPECT_TRUE(f().Entra()->hasFocus());
  }
  const int64_t inicio = f().inicioJuegoMs();
  const int64_t figura = f().inicioFiguraMs();
  const bool lado = f().distribucion().ladoComandos;
  Clic(f().Boton(FormParquetry::CmdLado));
  EXPECT_NE(f().distribucion().ladoComandos, lado);
  QPushButton* cambio = f().distribucion().divisionHorizontal ? f().Boton(FormParquetry::CmdVertical)
                                                              : f().Boton(FormParquetry::CmdHorizontal);
  const bool division = f().distribucion().divisionHorizontal;
  Clic(cambio);
  EXPECT_NE(f().distribucion().divisionHorizontal, division);
  EXPECT_EQ(f().Dibujo()->geometry(),
            Pixeles(parquetry::DisponeJuego(ATwips(f().width()), ATwips(f().height()), f().distribucion()).dibujo));
  EXPECT_EQ(f().inicioJuegoMs(), inicio);
  EXPECT_EQ(f().inicioFiguraMs(), figura);
  // "Menu" puts the board away and brings the preview back.
  Clic(f().Boton(FormParquetry::CmdTermina));
  EXPECT_FALSE(f().Tablero()->isVisible());
  EXPECT_TRUE(f().Muestra()->isVisible());
}

// F11 raises the metronome's rate by its step, F12 lowers it, never below
// 1; Esc ends the play.
TEST_F(Parquetry, LasTeclas) {
  Lengua(0);
  Arranca(Defecto());
  Clic(f().barra()->BotonDe(Boton::Inicio));
  QWidget* entra = f().Entra();
  ASSERT_TRUE(entra->hasFocus());
  QTest::keyClick(entra, Qt::Key_F11);
  QTest::keyClick(entra, Qt::Key_F11);
  EXPECT_EQ(f().metronomo()->ritmo(), 70);
  EXPECT_EQ(f().metronomo()->intervaloMs(), 857);
  for (int k = 0; k < 20; ++k) QTest::keyClick(entra, Qt::Key_F12);
  EXPECT_EQ(f().metronomo()->ritmo(), 1);
  EXPECT_TRUE(entra->hasFocus());
  QTest::keyClick(entra, Qt::Key_Left);
  EXPECT_TRUE(f().Tablero()->isVisible());
  QTest::keyClick(entra, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().Tablero()->isVisible());
  EXPECT_TRUE(f().Muestra()->isVisible());
}

TEST_F(Parquetry, DosClicsEnIDDevuelvenElTema) {
  Arranca(Defecto());
  prueba::CompruebaDosClicsEnID(f());
  for (const QColor esperado : {QColor(79, 129, 189), QColor(78, 62, 57)}) {
    Clic(f().findChild<QWidget*>(QStringLiteral("LblID")));
    QWidget* panel = f().FrmDatos();
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, panel->height() - 1), esperado);
    EXPECT_EQ(f().Cabeza()->grab().toImage().pixelColor(2, 2), QColor(60, 60, 100));
  }
}

// Tables that cannot be read give the built-in texts and the groups of the
// figure folder's group file, English names in English; without that file
// the program cannot name its groups and ends.
TEST_F(Parquetry, LosTextosYLosGruposCuandoFallanLasTablas) {
  // The installed group file: the nine groups of the tables, folders P1
  // to P9.
  QFile instalado(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Parquetry/Grupos"));
  ASSERT_TRUE(instalado.open(QIODevice::ReadOnly));
  inst.Escribe(QStringLiteral("Prog/Parquetry/Grupos"), instalado.readAll());
  Lengua(0);
  QFile::remove(inst.Pref(QStringLiteral("Idioma0")));
  Arranca(Defecto());
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().grupos().numero, 9);
  EXPECT_EQ(f().grupos().carpetas.mid(1), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}));
  EXPECT_EQ(f().grupos().nombres[3], "4 Piezas");
  EXPECT_EQ(datos()->LabelD(2)->text(), "Tamaño de las piezas");
  a.reset();

  inst.Escribe(QStringLiteral("Prog/Parquetry/Grupos"),
               "2\r\n\"Casas\",\"P1\",\"Houses\"\r\n\"Barcos\",\"Barcos\",\"Boats\"\r\n");
  inst.Escribe(QStringLiteral("Prog/Parquetry/Barcos/F1"), "1\r\n");
  PrefeParquetry p = parquetry::PrefeDefecto();
  p.grupo = 2;
  Lengua(1);
  QFile::remove(inst.Pref(QStringLiteral("Idioma1")));
  Arranca(parquetry::BytesPrefeParquetry(p));
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().grupos().numero, 2);
  EXPECT_EQ(f().figurasPorGrupo(), (std::vector<int>{0, 1}));
  EXPECT_EQ(datos()->LabelD(2)->text(), "Size of pieces");
  EXPECT_EQ(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaGrupo))->text(), "Group: Boats");
  EXPECT_EQ(f().conmutadores()->TipOpcion(FormParquetry::Mesa)->text(), " Computer ");
  EXPECT_EQ(f().TexCmd(8)->text(), " Binaural ");
  EXPECT_EQ(f().CmdPrograma()->text(), "Parquetry");
  // The group row wraps after the file's last group.
  Clic(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaGrupo)));
  EXPECT_EQ(f().ajustes().grupo, 1);
  a.reset();

  for (const QByteArray& grupos : {QByteArray("1\r\n\"Casas\",\"../P1\",\"Houses\"\r\n"), QByteArray()}) {
    if (grupos.isNull()) QFile::remove(inst.Ruta(QStringLiteral("Prog/Parquetry/Grupos")));
    else inst.Escribe(QStringLiteral("Prog/Parquetry/Grupos"), grupos);
    const Arranque sinGrupos(inst);
    EXPECT_TRUE(sinGrupos.terminado) << grupos.toStdString();
    EXPECT_TRUE(sinGrupos.errores.contains(QStringLiteral("Error en idioma")));
  }
}

// With the tables read, the texts and the lines another program filled
// first taken from the program's own table.
TEST_F(Parquetry, LosTextosDeLasTablas) {
  Lengua(0);
  Arranca(Defecto());
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  EXPECT_EQ(datos()->LabelD(1)->text(), "Tiempo de presentación (s)");
  EXPECT_EQ(datos()->LabelD(datos()->filaOpcion(FormParquetry::FilaJuego))->text(), "Ordenador");
  EXPECT_EQ(f().conmutadores()->TipOpcion(FormParquetry::Silueta)->text(), "Silueta");
  EXPECT_EQ(f().FrmGiro()->OptGiro(6)->text(), "Aleatorio");
  EXPECT_EQ(f().grupos().nombres[7], "Figuras de ocho piezas");
  EXPECT_EQ(f().FrmColor()->LblJ(3)->text(), "Colores de piezas");
  EXPECT_EQ(f().Boton(FormParquetry::CmdHecho)->text(), "Hecho");
  EXPECT_EQ(f().Boton(FormParquetry::CmdSolucion)->text(), f().textos().Idioma(180));
}

}  // namespace
}  // namespace zev

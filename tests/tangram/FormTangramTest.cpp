// The tangram on a test installation, driven with real events: the first
// start and a damaged file, settings changed by keys, slider, toggles and
// panel rows and kept across a restart, the circle and the zone taking
// turns, the figure field bounded by its group, the colour modes and the
// border role, the two themes, and the texts when the tables fail.

#include "FormTangram.h"
#include "BibliotecaTangram.h"
#include "PanelEsquema.h"
#include "PrefeTangram.h"

#include "ArranqueEjercicioPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormTangram>;
using tangram::PrefeTangram;

class Tangram : public ::testing::Test {
 protected:
  ~Tangram() override { a.reset(); }
  void Arranca(const QByteArray& prefe) {
    a.reset();
    if (prefe.isNull()) QFile::remove(inst.Pref(QStringLiteral("PrefeTangram")));
    else inst.Escribe(QStringLiteral("Pref/PrefeTangram"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormTangram& f() { return *a->form; }
  PanelDatos* datos() { return f().panelDatos(); }
  void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void Escribe(int k, const QString& texto) {
    QLineEdit* dato = datos()->Dato(k);
    Clic(dato);
    dato->selectAll();
    QTest::keyClicks(dato, texto);
    QTest::keyClick(dato, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // A group folder of the figure library with n figures.
  void Figuras(int grupo, int n) {
    const QString carpeta = inst.Ruta(QStringLiteral("Prog/Tangram/T%1").arg(grupo));
    QDir().mkpath(carpeta);
    for (int k = 1; k <= n; ++k) inst.Escribe(QStringLiteral("Prog/Tangram/T%1/F%2").arg(grupo).arg(k), "1\r\n");
  }
  // A language table cut to its first n texts.
  void Corta(const QString& tabla, int n) {
    QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/") + tabla).split('\n');
    lineas[0] = QByteArray::number(n) + '\r';
    inst.Escribe(QStringLiteral("Pref/") + tabla, lineas.mid(0, n + 1).join('\n') + '\n');
  }
  void Lengua(int lengua) {
    inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"25.9\",#FALSE#," + QByteArray::number(lengua) +
                                                     ",\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  }
  QByteArray Escrito() { return inst.Lee(QStringLiteral("Pref/PrefeTangram")); }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Tangram, ElPrimerArranqueTomaLosDefectosYLosGuarda) {
  Arranca(QByteArray());
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{5, 100, 2, 1, 100, 67}));
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(f().centro(), 0);
  // No patient handed over: "0", whatever a settings file would keep.
  EXPECT_EQ(f().IDPaciente(), "0");
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeTangram"))); }, 5000);
  EXPECT_EQ(Escrito(), tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
}

// The patient comes from the link file alone: an ID that could not name a
// file safely gives "0", never the ID the settings file keeps.
TEST_F(Tangram, ElPacienteVieneDelEnlace) {
  PrefeTangram p = tangram::PrefeDefecto();
  p.id = QStringLiteral("ana");
  const QByteArray prefe = tangram::BytesPrefeTangram(p);
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"luis-3\",\"\",\"#FALSE#\"\r\n");
  Arranca(prefe);
  EXPECT_EQ(f().IDPaciente(), "luis-3");
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"../luis\",\"\",\"#FALSE#\"\r\n");
  Arranca(prefe);
  EXPECT_EQ(f().IDPaciente(), "0");
  EXPECT_FALSE(a->errores.isEmpty());
}

TEST_F(Tangram, UnFicheroDanadoDaLosDefectosYSeGuardaAparte) {
  QByteArray danado = tangram::BytesPrefeTangram(tangram::PrefeDefecto());
  danado.replace("255,204,0\r\n", "255,204\r\n");
  danado.replace("5,100,2,1", "9,50,3,1");
  Arranca(danado);
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{5, 100, 2, 1, 100, 67}));
  Arranque::Espera([&] { return !f().defectoAplicado(); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeTangram.dañado")), danado);
  EXPECT_EQ(Escrito(), tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
}

// Every setting changed as a clinician does it, saved with the preferences
// question, and back after a restart; the solution lines start off again.
TEST_F(Tangram, LosAjustesSeGuardanYVuelven) {
  Figuras(3, 12);
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  Escribe(0, QStringLiteral("12"));
  Escribe(2, QStringLiteral("3"));
  Escribe(3, QStringLiteral("7"));
  // The slider's step button on the piece size.
  datos()->LabelD_Click(1);
  Clic(datos()->DatMenos());
  PanelConmutadores* c = f().conmutadores();
  Clic(c->BotonOpcion(FormTangram::Sonido));
  Clic(c->BotonOpcion(FormTangram::Mesa));
  Clic(c->BotonOpcion(FormTangram::Lineas));
  Clic(c->BotonOpcion(FormTangram::Centro));
  Escribe(4, QStringLiteral("150"));
  // The title band gives the anaglyph colours.
  ModosColor* modos = f().modosColor();
  QTest::mouseClick(modos->FrmColor(), Qt::LeftButton, {}, QPoint(modos->FrmColor()->width() - 4, 4));
  QCoreApplication::processEvents();
  EXPECT_EQ(f().modoColor(), 1);
  Clic(f().findChild<QWidget*>(QStringLiteral("Ojo")));
  Clic(f().barra()->BotonDe(Boton::Prefe));
  ASSERT_TRUE(f().FrmPrefe()->isVisible());
  Clic(f().FrmPrefe()->BotonOK());
  PrefeTangram esperado = tangram::PrefeDefecto();
  esperado.minutos = 12;
  esperado.tamano = 99;
  esperado.grupo = 3;
  esperado.figura = 7;
  esperado.circulo = 150;
  esperado.sonido = esperado.centro = esperado.mesa = esperado.lineas = 1;
  esperado.modoColor = 1;
  esperado.ojo = 1;
  esperado.limites[3] = {12, 1};
  EXPECT_EQ(Escrito(), tangram::BytesPrefeTangram(esperado));

  Arranca(Escrito());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{12, 99, 3, 7, 150, 67}));
  EXPECT_EQ(f().modoColor(), 1);
  EXPECT_EQ(f().codigoOjo(), 1);
  EXPECT_EQ(f().mesa(), 1);
  EXPECT_EQ(f().centro(), 1);
  EXPECT_EQ(f().lineas(), 0);
  EXPECT_EQ(datos()->LabelD(2)->text(), "Grupo 3: Casas");
  EXPECT_EQ(datos()->LabelD(3)->text(), "Figura 7");
}

// The fifth row holds the circle with the centre mode on and the zone with
// it off; the toolbar toggle and the sixth row switch it alike.
TEST_F(Tangram, ElCirculoYLaZonaSeTurnanPorElModoCentro) {
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  const int filaGiro = datos()->filaOpcion(0);
  EXPECT_FALSE(datos()->Dato(4)->isVisible());
  EXPECT_TRUE(datos()->Dato(5)->isVisible());
  EXPECT_EQ(datos()->LabelD(filaGiro)->text(), "Giro de figuras:  Esquinas ");
  Clic(f().conmutadores()->BotonOpcion(FormTangram::Centro));
  EXPECT_EQ(f().centro(), 1);
  EXPECT_TRUE(datos()->Dato(4)->isVisible());
  EXPECT_FALSE(datos()->Dato(5)->isVisible());
  EXPECT_EQ(datos()->LabelD(filaGiro)->text(), "Giro de figuras:  Centro ");
  EXPECT_EQ(f().conmutadores()->TipOpcion(FormTangram::Centro)->text(), " Centro ");
  // A press on the fifth row takes the circle's slider; on the sixth row
  // the mode goes back and the slider is put away.
  datos()->LabelD_Click(4);
  EXPECT_TRUE(datos()->deslizadorVisible());
  EXPECT_EQ(datos()->elegido(), 4);
  Clic(datos()->LabelD(filaGiro));
  EXPECT_EQ(f().centro(), 0);
  EXPECT_FALSE(datos()->deslizadorVisible());
  EXPECT_TRUE(datos()->Dato(5)->isVisible());
}

// A stored figure beyond its group's count becomes 1; the group's count is
// the figure field's maximum.
TEST_F(Tangram, LaFiguraSeAcotaPorSuGrupo) {
  Figuras(2, 12);
  PrefeTangram p = tangram::PrefeDefecto();
  p.figura = 20;
  p.limites[3] = {30, 1};
  Arranca(tangram::BytesPrefeTangram(p));
  EXPECT_EQ(f().figurasPorGrupo()[1], 12);
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_EQ(datos()->limites(3), (Limites{12, 1}));
  Escribe(3, QStringLiteral("40"));
  EXPECT_EQ(f().ajustes().figura, 12);
  // A group without figures holds its field at 1.
  Escribe(2, QStringLiteral("9"));
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_EQ(datos()->limites(3), (Limites{1, 1}));
}

// A group or figure typed in the preview shows that figure at once; the
// slider does the same.
TEST_F(Tangram, LaMuestraCambiaConLaFigura) {
  tangram::FicheroFigura a;
  a.puntos = {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}};
  a.mover = {0, 0, 0, 0};
  for (int k = 1; k <= 7; ++k) {
    a.centros[k] = {1500, 1500};
    a.codigos[k] = 1;
  }
  tangram::FicheroFigura b = a;
  b.puntos = {{0, 0}, {6000, 0}, {3000, 3000}};
  b.mover = {0, 0, 0};
  Figuras(2, 1);
  Figuras(5, 2);
  inst.Escribe(QStringLiteral("Prog/Tangram/T5/F1"), tangram::BytesFigura(a));
  inst.Escribe(QStringLiteral("Prog/Tangram/T5/F2"), tangram::BytesFigura(b));
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  Escribe(2, QStringLiteral("5"));
  EXPECT_EQ(f().figura().fichero, a);
  Escribe(3, QStringLiteral("2"));
  EXPECT_EQ(f().figura().fichero, b);
  datos()->Dato_Click(3);
  QTest::mouseClick(datos()->DatMenos(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_EQ(f().figura().fichero, a);
}

// Five roles numbered from 0, the border kept beside the shell's table;
// in phototherapy the title band gives the normal colours.
TEST_F(Tangram, LosCincoRolesYLosModos) {
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  ModosColor* modos = f().modosColor();
  EXPECT_EQ(modos->ColorRol(3), QColor(128, 128, 255));
  EXPECT_EQ(modos->ColorRol(4), QColor(255, 255, 0));
  // Mode 2 by the mode's name twice, then the title band.
  QWidget* nombre = modos->FrmColor()->findChild<QWidget*>(QStringLiteral("LblColor"));
  ASSERT_TRUE(nombre);
  Clic(nombre);
  Clic(nombre);
  EXPECT_EQ(f().modoColor(), 2);
  EXPECT_EQ(modos->ColorRol(4), QColor(153, 204, 255));
  QTest::mouseClick(modos->FrmColor(), Qt::LeftButton, {}, QPoint(modos->FrmColor()->width() - 4, 4));
  QCoreApplication::processEvents();
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(f().colorBorde(0), QColor(255, 255, 0));
}

// A role's caption with no colour picked shows or hides the palette of the
// mode; a colour picked there goes to that role of the mode in force.
TEST_F(Tangram, ElCaptionDeUnRolAbreLaPaletaOAsignaElColor) {
  inst.Escribe(QStringLiteral("Pref/ColorNormal"), "1,\"2024-01-01\"\r\n10,20,30\r\n40,50,60\r\n");
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  QWidget* fondo = f().modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol1"));
  QWidget* borde = f().modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol5"));
  ASSERT_TRUE(fondo && borde);
  QWidget* normal = f().panelColores()->FrmNormal();
  Clic(fondo);
  EXPECT_TRUE(normal->isVisible());
  Clic(fondo);
  EXPECT_FALSE(normal->isVisible());
  Clic(fondo);
  // The first normal swatch, then the border's caption.
  QWidget* muestra = normal->findChild<QWidget*>(QStringLiteral("ColNor0"));
  ASSERT_TRUE(muestra);
  const QColor elegido(10, 20, 30);
  Clic(muestra);
  Clic(borde);
  EXPECT_EQ(f().colorBorde(0), elegido);
  EXPECT_EQ(f().modosColor()->ColorRol(4), elegido);
}

// The preferences question centred on 18 columns: 18 less half a line's
// length.
TEST_F(Tangram, LaPreguntaDePreferenciasVaCentrada) {
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  const QString linea = f().textos().Idioma(100);
  const QString esperada = QString(std::max<qsizetype>(0, 18 - linea.size() / 2), u' ') + linea;
  EXPECT_EQ(f().FrmPrefe()->Linea(1), esperada);
}

TEST_F(Tangram, DosClicsEnIDDevuelvenElTema) {
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  prueba::CompruebaDosClicsEnID(f());
  // Under its last band the data panel shows its own colour in either theme.
  for (int k = 0; k < 2; ++k) {
    QWidget* panel = f().FrmDatos();
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, panel->height() - 1), QColor(60, 60, 100)) << k;
    Clic(f().findChild<QWidget*>(QStringLiteral("LblID")));
  }
}

// Tables that cannot be read give the built-in texts of the language; a
// table that reads but lacks a line ends the program.
TEST_F(Tangram, LosTextosCuandoFallanLasTablas) {
  const QByteArray prefe = tangram::BytesPrefeTangram(tangram::PrefeDefecto());
  Lengua(1);
  QFile::remove(inst.Pref(QStringLiteral("Idioma1")));
  Arranca(prefe);
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(datos()->LabelD(1)->text(), "Size of pieces");
  EXPECT_EQ(f().CmdPrograma()->text(), "Tangram");
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();

  // Spanish with Grupos one line short: the Spanish texts, the names read.
  Lengua(0);
  Corta(QStringLiteral("Grupos0"), 94);
  Arranca(prefe);
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(datos()->LabelD(1)->text(), "Tamaño de piezas");
  EXPECT_EQ(f().nombresGrupos()[14], "Figuras geométricas");
  EXPECT_TRUE(f().nombresGrupos()[15].isEmpty());
  a.reset();

  QFile::remove(inst.Pref(QStringLiteral("Grupos0")));
  inst.Escribe(QStringLiteral("Pref/Grupos0"), inst.Lee(QStringLiteral("Pref/Grupos1")));
  Corta(QStringLiteral("Idioma0"), 586);
  inst.Escribe(QStringLiteral("Pref/PrefeTangram"), prefe);
  const Arranque corta(inst);
  EXPECT_TRUE(corta.terminado);
  EXPECT_TRUE(corta.errores.contains(QStringLiteral("Error en idioma")));
}

// The help folder the tables name is one folder of the program folder: a
// line that leads elsewhere gives the language's own folder.
TEST_F(Tangram, LaCarpetaDeAyudaNoSaleDelPrograma) {
  for (const char* carpeta : {"Ayuda", "Fuera"}) {
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/%1/ZEV_Tangram").arg(carpeta)));
    inst.Escribe(QStringLiteral("Prog/%1/ZEV_Tangram/Diapositiva1.JPG").arg(carpeta), "x");
  }
  inst.Escribe(QStringLiteral("Prog/Fuera/ZEV_Tangram/Diapositiva2.JPG"), "x");
  const QByteArray idioma = inst.Lee(QStringLiteral("Pref/Idioma0"));
  const auto conAyuda = [&](const QString& linea) {
    LectorRegistros l(idioma);
    EscritorRegistros e;
    const int n = *l.LeeEntero();
    e.Entero(n).FinLinea();
    for (int k = 1; k <= n; ++k) e.Texto(k == 2 ? linea : *l.LeeTexto()).FinLinea();
    return e.Bytes();
  };
  const QByteArray prefe = tangram::BytesPrefeTangram(tangram::PrefeDefecto());
  const struct {
    const char* linea;
    int diapositivas;
  } casos[] = {{"Fuera/", 2}, {"../Prog/Fuera", 1}, {"Fuera/ZEV_Tangram/..", 1}, {"/tmp", 1}, {"..", 1}};
  for (const auto& c : casos) {
    inst.Escribe(QStringLiteral("Pref/Idioma0"), conAyuda(QString::fromLatin1(c.linea)));
    Arranca(prefe);
    EXPECT_EQ(f().numeroDiapositivas(), c.diapositivas) << c.linea;
  }
}

// The installed slides in both languages, then the function-key page.
TEST_F(Tangram, LaAyudaTraeSusDiapositivas) {
  EXPECT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_Tangram"), 4, QStringLiteral(".JPG")).isEmpty());
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  EXPECT_EQ(f().numeroDiapositivas(), 4);
  Clic(f().barra()->BotonDe(Boton::Ayuda));
  const QWidget* pagina = f().findChild<QWidget*>(QStringLiteral("Ayuda0"));
  ASSERT_TRUE(pagina);
  EXPECT_TRUE(pagina->isVisible());
  EXPECT_FALSE(a->terminado);
}

// The figure-times panel is laid out at start-up, hidden: a column per
// group under its name, a row per installed figure with its number and an
// empty time cell directly right of it, down to the window's bottom.
TEST_F(Tangram, ElPanelDeTiemposSeHaceAlArrancar) {
  Figuras(1, 3);
  Figuras(16, 35);
  Arranca(tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
  const tangram::PanelEsquema* informe = f().Informe();
  ASSERT_TRUE(informe);
  EXPECT_FALSE(informe->isVisible());
  EXPECT_EQ(informe->size(), f().size());
  ASSERT_EQ(informe->total(), 38);
  EXPECT_EQ(informe->LGru(1)->text(), "Personas");
  EXPECT_EQ(informe->LGru(16)->text(), "Varios");
  const int paso = informe->LGru(2)->x() - informe->LGru(1)->x();
  EXPECT_EQ(informe->LGru(1)->x(), 16);
  EXPECT_LE(informe->LGru(16)->geometry().right(), f().width());
  const struct { int i, grupo, figura; } celdas[] = {{1, 1, 1}, {3, 1, 3}, {4, 16, 1}, {38, 16, 35}};
  for (const auto& c : celdas) {
    const auto* fig = informe->LFig(c.i);
    const auto* si = informe->LSi(c.i);
    EXPECT_EQ(fig->text(), QString::number(c.figura)) << c.i;
    EXPECT_TRUE(si->text().isEmpty()) << c.i;
    EXPECT_LE(std::abs(fig->x() - informe->LGru(c.grupo)->x()), 1) << c.i;
    EXPECT_LE(std::abs(si->x() - fig->geometry().right() - 1), 1) << c.i;
    EXPECT_EQ(si->y(), fig->y()) << c.i;
    EXPECT_LE(si->geometry().right(), informe->LGru(c.grupo)->geometry().right() + 1) << c.i;
  }
  EXPECT_GE(paso, informe->LGru(1)->width());
  EXPECT_GT(informe->LFig(1)->y(), informe->LGru(1)->geometry().bottom() - 1);
  EXPECT_LE(informe->LSi(38)->geometry().bottom(), f().height());
  // Painted: the cells white inside their frames, on the panel's grey.
  const QImage imagen = const_cast<tangram::PanelEsquema*>(informe)->grab().toImage();
  const QRect celda = informe->LSi(2)->geometry();
  EXPECT_EQ(imagen.pixelColor(celda.center()), QColor(255, 255, 255));
  EXPECT_EQ(imagen.pixelColor(celda.center().x(), informe->LGru(1)->y() - 2), QColor(240, 240, 240));
}

TEST(BibliotecaTangram, CuentaLasFigurasYColocaSusColumnas) {
  QTemporaryDir dir;
  const QString programa = dir.path() + u'/';
  for (const auto& [grupo, n] : {std::pair{1, 3}, {16, 2}}) {
    QDir().mkpath(programa + QStringLiteral("tangram/t%1").arg(grupo));
    for (int k = 1; k <= n; ++k) QFile(programa + QStringLiteral("tangram/t%1/F%2").arg(grupo).arg(k)).open(QIODevice::WriteOnly);
  }
  // Folders found whatever their case; a missing group holds none.
  const std::array<int, 16> cuenta = tangram::CuentaFiguras(programa);
  EXPECT_EQ(cuenta[0], 3);
  EXPECT_EQ(cuenta[1], 0);
  EXPECT_EQ(cuenta[15], 2);
  const tangram::EsquemaTangram e = tangram::ColocaEsquema(cuenta, 16200, 600, 300, 250);
  EXPECT_EQ(e.arribaGrupos, 1620);
  EXPECT_EQ(e.izquierdaGrupo[1], 240 + 602);
  ASSERT_EQ(e.figuras.size(), 5u);
  EXPECT_EQ(e.figuras[2].figura, 3);
  EXPECT_EQ(e.figuras[2].izquierda, 240);
  EXPECT_EQ(e.figuras[2].arriba, 1620 + 299 + 2 * 249);
  EXPECT_EQ(e.figuras[3].grupo, 16);
  EXPECT_EQ(e.figuras[3].izquierda, 240 + 15 * 602);
}

}  // namespace
}  // namespace zev

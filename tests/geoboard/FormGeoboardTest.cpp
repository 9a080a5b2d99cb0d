// The geoboard on a test installation, driven with real events: the first
// start and a damaged file, settings changed by keys, step buttons, toggles
// and the colour panel and kept across a restart, the figure field bounded
// by the library and loading its figure, the two colour modes and the
// twenty slots, the function keys, the help slides, the return, the two
// themes, and the texts when the tables fail.

#include "FicheroGeoboard.h"
#include "FormGeoboard.h"
#include "GeometriaGeoboard.h"
#include "MesaGeoboard.h"
#include "PanelColorGeoboard.h"
#include "PrefeGeoboard.h"

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PaginaInforme.h"
#include "PanelPregunta.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Impresion.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "PdfPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormGeoboard>;
using geoboard::PrefeGeoboard;

QByteArray Figura(int ancho) {
  return "4\r\n0,0\r\n" + QByteArray::number(ancho) + ",0\r\n" + QByteArray::number(ancho) + ",2\r\n0,2\r\n";
}

class Geoboard : public ::testing::Test {
 protected:
  Geoboard() { Figuras(4); }
  ~Geoboard() override { a.reset(); }
  void Arranca(const QByteArray& prefe) {
    a.reset();
    if (prefe.isNull()) QFile::remove(inst.Pref(QStringLiteral("PrefeGeoboard")));
    else inst.Escribe(QStringLiteral("Pref/PrefeGeoboard"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormGeoboard& f() { return *a->form; }
  PanelDatos* datos() { return f().panelDatos(); }
  void Clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseClick(w, boton);
    QCoreApplication::processEvents();
  }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(*datos(), k, texto); }
  void Tecla(Qt::Key tecla) { prueba::TeclaAlFoco(a->form.get(), tecla); }
  // The figure library GeoBoard/F1..Fn, figure k a rectangle k pegs wide.
  void Figuras(int n) {
    QDir(inst.Ruta(QStringLiteral("Prog/GeoBoard"))).removeRecursively();
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/GeoBoard")));
    for (int k = 1; k <= n; ++k) inst.Escribe(QStringLiteral("Prog/GeoBoard/F%1").arg(k), Figura(k));
  }
  // A language table cut to its first n texts.
  void Corta(const QString& tabla, int n) {
    QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/") + tabla).split('\n');
    lineas[0] = QByteArray::number(n) + '\r';
    inst.Escribe(QStringLiteral("Pref/") + tabla, lineas.mid(0, n + 1).join('\n') + '\n');
  }
  void Lengua(int lengua) {
    inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"25.9\",#FALSE#," + QByteArray::number(lengua) +
                                                     ",\"\"\r\n0,60,5,50,900,500\r\n\"\"\r\n");
  }
  QByteArray Escrito() { return inst.Lee(QStringLiteral("Pref/PrefeGeoboard")); }
  QWidget* Titulo() { return f().FrmColor(); }
  // A press on the colour panel's band k (0 the title), left of centre.
  void PulsaBanda(int k) {
    QWidget* panel = f().FrmColor();
    const int y = static_cast<int>((k + 0.5) * panel->height() / 10.0);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 4, y));
    QCoreApplication::processEvents();
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Geoboard, ElPrimerArranqueTomaLosDefectosYLosGuarda) {
  Arranca(QByteArray());
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{10, 5, 100, 100, 3, 14, 16, 1}));
  EXPECT_EQ(f().lado(), 1);
  EXPECT_EQ(f().sonido(), 1);
  EXPECT_EQ(f().ayuda(), 1);
  // No patient handed over: "0", whatever a settings file would keep.
  EXPECT_EQ(f().IDPaciente(), "0");
  EXPECT_EQ(f().numeroFiguras(), 4);
  ASSERT_TRUE(f().figura());
  EXPECT_EQ(f().figura()->vertices.size(), 4u);
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeGeoboard"))); }, 5000);
  EXPECT_EQ(Escrito(), geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  EXPECT_TRUE(Escrito().contains("\r\n5,10,1,1,1,1\r\n16,14,100,3,100,0,0\r\n19\r\n"));
}

// The patient comes from the link file alone: an ID that could not name a
// file safely gives "0", never the ID the settings file keeps.
TEST_F(Geoboard, ElPacienteVieneDelEnlace) {
  PrefeGeoboard p = geoboard::PrefeDefecto();
  p.id = QStringLiteral("ana");
  const QByteArray prefe = geoboard::BytesPrefeGeoboard(p);
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"luis-3\",\"\",\"#FALSE#\"\r\n");
  Arranca(prefe);
  EXPECT_EQ(f().IDPaciente(), "luis-3");
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"../luis\",\"\",\"#FALSE#\"\r\n");
  Arranca(prefe);
  EXPECT_EQ(f().IDPaciente(), "0");
}

TEST_F(Geoboard, UnFicheroDanadoDaLosDefectosYSeGuardaAparte) {
  QByteArray danado = geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto());
  danado.replace("42,255,255\r\n", "42,255\r\n");
  danado.replace("16,14,100", "20,10,100");
  Arranca(danado);
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{10, 5, 100, 100, 3, 14, 16, 1}));
  Arranque::Espera([&] { return !f().defectoAplicado(); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeGeoboard.dañado")), danado);
  EXPECT_EQ(Escrito(), geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
}

// Every setting changed as a clinician does it, saved with the preferences
// question, and back after a restart.
TEST_F(Geoboard, LosAjustesSeGuardanYVuelven) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Escribe(0, QStringLiteral("45"));
  Escribe(1, QStringLiteral("12"));
  Escribe(4, QStringLiteral("7"));
  // Rows step by 2 on the slider's plus button; columns by 2 down.
  datos()->LabelD_Click(5);
  Clic(datos()->DatMas());
  EXPECT_EQ(datos()->Dato(5)->text(), "16");
  datos()->LabelD_Click(6);
  Clic(datos()->DatMenos());
  EXPECT_EQ(datos()->Dato(6)->text(), "14");
  // A typed value beyond the limits is held to them.
  Escribe(2, QStringLiteral("50"));
  EXPECT_EQ(datos()->Dato(2)->text(), "80");
  PanelConmutadores* c = f().conmutadores();
  for (int k : {FormGeoboard::Sonido, FormGeoboard::Lado, FormGeoboard::Ayuda}) Clic(c->BotonOpcion(k));
  PulsaBanda(0);
  EXPECT_EQ(f().modoColor(), 0) << "the program keeps its mode itself";
  Clic(f().findChild<QWidget*>(QStringLiteral("Ojo")));
  Clic(f().findChild<QWidget*>(QStringLiteral("Ojo")));
  Clic(f().barra()->BotonDe(Boton::Prefe));
  ASSERT_TRUE(f().FrmPrefe()->isVisible());
  Clic(f().FrmPrefe()->BotonOK());
  PrefeGeoboard esperado = geoboard::PrefeDefecto();
  esperado.distancia = 45;
  esperado.minutos = 12;
  esperado.grosor = 7;
  esperado.filas = 16;
  esperado.columnas = 14;
  esperado.tamano = 80;
  esperado.sonido = esperado.lado = esperado.ayuda = 0;
  esperado.modoColor = 1;
  esperado.ojo = 2;
  EXPECT_EQ(Escrito(), geoboard::BytesPrefeGeoboard(esperado));

  Arranca(Escrito());
  EXPECT_EQ(datos()->LeeValores(), (std::vector<double>{45, 12, 80, 100, 7, 16, 14, 1}));
  EXPECT_EQ(f().ajustes().filas, 16);
  EXPECT_EQ(f().codigoOjo(), 2);
  EXPECT_EQ(f().sonido(), 0);
  EXPECT_EQ(f().lado(), 0);
  EXPECT_EQ(f().ayuda(), 0);
  EXPECT_EQ(f().prefe().modoColor, 1);
}

// Each toggle shows the tip of its value under its frame.
TEST_F(Geoboard, CadaConmutadorDiceSuValor) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  PanelConmutadores* c = f().conmutadores();
  const struct {
    int opcion;
    const char* encendido;
    const char* apagado;
  } casos[] = {{FormGeoboard::Sonido, " Sonido ", " Sin sonido "},
               {FormGeoboard::Lado, " derecha ", " izquierda "},
               {FormGeoboard::Ayuda, " Ayuda ", " Sin ayuda "}};
  for (const auto& caso : casos) {
    EXPECT_EQ(c->TipOpcion(caso.opcion)->text(), caso.encendido);
    Clic(c->BotonOpcion(caso.opcion));
    EXPECT_EQ(c->valorOpcion(caso.opcion), 0);
    EXPECT_EQ(c->TipOpcion(caso.opcion)->text(), caso.apagado);
  }
}

// The figure field reaches the last installed figure; a new number loads
// its figure at once; a damaged figure file is told by name and leaves no
// figure loaded.
TEST_F(Geoboard, ElNumeroDeFiguraCargaSuFigura) {
  Figuras(6);
  inst.Escribe(QStringLiteral("Prog/GeoBoard/F3"), "2\r\n0,0\r\n1,1\r\n");
  PrefeGeoboard p = geoboard::PrefeDefecto();
  p.figura = 9;
  Arranca(geoboard::BytesPrefeGeoboard(p));
  EXPECT_EQ(datos()->limites(7), (Limites{6, 1}));
  EXPECT_EQ(datos()->Dato(7)->text(), "6");
  ASSERT_TRUE(f().figura());
  EXPECT_EQ(f().figura()->vertices[1], QPoint(6, 0));
  Escribe(7, QStringLiteral("1"));
  datos()->LabelD_Click(7);
  Clic(datos()->DatMas());
  EXPECT_EQ(f().ajustes().figura, 2);
  ASSERT_TRUE(f().figura());
  EXPECT_EQ(f().figura()->vertices[1], QPoint(2, 0));
  a->errores.clear();
  Clic(datos()->DatMas());
  EXPECT_FALSE(f().figura());
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains("GeoBoard/F3")) << a->errores[0].toStdString();
  EXPECT_FALSE(a->terminado);
  // Started on the damaged figure: told once.
  p.figura = 3;
  Arranca(geoboard::BytesPrefeGeoboard(p));
  EXPECT_FALSE(f().figura());
  EXPECT_EQ(a->errores.filter(QStringLiteral("GeoBoard/F3")).size(), 1);
}

// The title band switches the mode, which only chooses the palette: the
// syntonic one in phototherapy, the normal one otherwise. A role row or a
// band swatch first opens the palette; with a colour picked there it takes
// it, in the one table of twenty slots.
TEST_F(Geoboard, LosModosEligenLaPaletaYLosSlotsTomanElColor) {
  inst.Escribe(QStringLiteral("Pref/ColorNormal"), "1,\"2024-01-01\"\r\n10,20,30\r\n40,50,60\r\n");
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  PanelColores* paletas = f().panelColores();
  QWidget* normal = paletas->FrmNormal();
  QWidget* syntonic = paletas->FrmSyntonic();
  auto* panel = f().FrmColor();
  EXPECT_EQ(panel->LblColor()->text(), "Color normal");
  PulsaBanda(0);
  EXPECT_EQ(panel->LblColor()->text(), "Fototerapia");
  EXPECT_TRUE(syntonic->isVisible());
  EXPECT_FALSE(normal->isVisible());
  PulsaBanda(0);
  EXPECT_EQ(panel->LblColor()->text(), "Color normal");
  EXPECT_TRUE(normal->isVisible());
  EXPECT_FALSE(syntonic->isVisible());
  const geoboard::ColoresGeoplano antes = f().coloresGeoplano();
  // The pegs' row (band 3): with the palette on show and a colour picked.
  Clic(normal->findChild<QWidget*>(QStringLiteral("ColNor0")));
  PulsaBanda(3);
  EXPECT_EQ(geoboard::ColorSlot(f().coloresGeoplano(), 2), QColor(10, 20, 30));
  // Band swatch 12 with the palette closed only opens it.
  Clic(paletas->CmdOKNorm());
  EXPECT_FALSE(paletas->paletaVisible());
  Clic(panel->LblCol(12));
  EXPECT_TRUE(normal->isVisible());
  EXPECT_EQ(f().coloresGeoplano()[12], antes[12]);
  Clic(normal->findChild<QWidget*>(QStringLiteral("ColNor1")));
  Clic(panel->LblCol(12));
  EXPECT_EQ(geoboard::ColorSlot(f().coloresGeoplano(), 12), QColor(40, 50, 60));
  // The swatch shows it; the pick is gone, so the next press changes nothing.
  EXPECT_TRUE(panel->LblCol(12)->styleSheet().contains(QColor(40, 50, 60).name()));
  Clic(panel->LblCol(13));
  EXPECT_EQ(f().coloresGeoplano()[13], antes[13]);
  // The row press numbers bands by tenths of the panel's height.
  const struct {
    double y;
    int fila;
  } filas[] = {{0, -1}, {657, -1}, {658, 0}, {3287, 3}, {3288, 4}, {6574, 8}};
  for (const auto& c : filas)
    EXPECT_EQ(geoboard::PanelColorGeoboard::FilaDe(c.y, geoboard::PanelColorGeoboard::kAltoTw), c.fila) << c.y;
}

// F11 speeds the metronome up by the step of Comunes, F12 slows it down,
// never below 1; no rate is shown.
TEST_F(Geoboard, F11AceleraYF12FrenaElMetronomo) {
  Lengua(0);
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Metronomo& m = *f().metronomo();
  Tecla(Qt::Key_F11);
  Tecla(Qt::Key_F11);
  EXPECT_DOUBLE_EQ(m.ritmo(), 70);
  EXPECT_EQ(IntervaloMetronomoMs(m.ritmo()), 857);
  for (int k = 0; k < 20; ++k) Tecla(Qt::Key_F12);
  EXPECT_DOUBLE_EQ(m.ritmo(), 1);
  EXPECT_FALSE(f().findChild<QLabel*>(QStringLiteral("Hercios"))->isVisible());
  Tecla(Qt::Key_F1);
  EXPECT_TRUE(f().Funciones()->isVisible());
  Tecla(Qt::Key_F1);
  EXPECT_FALSE(f().Funciones()->isVisible());
}

// The help button steps the slides; after the last it shows nothing and
// the next press starts again at the first.
TEST_F(Geoboard, LaAyudaPasaSusDiapositivas) {
  EXPECT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_Geoboard"), 2, QStringLiteral(".jpg")).isEmpty());
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  ASSERT_EQ(f().numeroDiapositivas(), 2);
  const auto visible = [&](int k) {
    const QWidget* w = f().findChild<QWidget*>(QStringLiteral("Ayuda%1").arg(k));
    return w && w->isVisible();
  };
  QWidget* boton = f().barra()->BotonDe(Boton::Ayuda);
  const bool esperado[][2] = {{true, false}, {false, true}, {false, false}, {true, false}};
  for (const auto& e : esperado) {
    Clic(boton);
    EXPECT_EQ(visible(0), e[0]);
    EXPECT_EQ(visible(1), e[1]);
  }
  EXPECT_FALSE(a->terminado);
}

// No slides in the help folder: a message naming it, and the program runs
// without slides. The folder the tables name is one folder of the program
// folder: a line that leads elsewhere gives the language's own.
TEST_F(Geoboard, SinDiapositivasLoDiceYSigue) {
  const QByteArray prefe = geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto());
  QDir(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Geoboard"))).removeRecursively();
  Arranca(prefe);
  EXPECT_EQ(f().numeroDiapositivas(), 0);
  ASSERT_FALSE(a->errores.isEmpty());
  EXPECT_TRUE(a->errores.join(u' ').contains(QStringLiteral("ZEV_Geoboard"))) << a->errores.join(u' ').toStdString();
  EXPECT_FALSE(a->terminado);
  Clic(f().barra()->BotonDe(Boton::Ayuda));
  EXPECT_FALSE(a->terminado);

  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Fuera/ZEV_Geoboard")));
  inst.Escribe(QStringLiteral("Prog/Fuera/ZEV_Geoboard/Diapositiva1.jpg"), "x");
  EXPECT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_Geoboard"), 2, QStringLiteral(".jpg")).isEmpty());
  const QByteArray idioma = inst.Lee(QStringLiteral("Pref/Idioma0"));
  for (const char* linea : {"../Prog/Fuera", "Fuera/ZEV_Geoboard/..", ".."}) {
    LectorRegistros l(idioma);
    EscritorRegistros e;
    const int n = *l.LeeEntero();
    e.Entero(n).FinLinea();
    for (int k = 1; k <= n; ++k) e.Texto(k == 2 ? QString::fromLatin1(linea) : *l.LeeTexto()).FinLinea();
    inst.Escribe(QStringLiteral("Pref/Idioma0"), e.Bytes());
    Arranca(prefe);
    EXPECT_EQ(f().numeroDiapositivas(), 2) << linea;
  }
}

// With nothing to save the return ends the program at once.
TEST_F(Geoboard, VolverSinResultadosTermina) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Clic(f().barra()->BotonDe(Boton::Vuelve));
  EXPECT_TRUE(a->terminado);
}

TEST_F(Geoboard, DosClicsEnIDDevuelvenElTema) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  prueba::CompruebaDosClicsEnID(f());
  // The data panel's own colour in each theme, under its last band.
  for (const QColor esperado : {QColor(78, 62, 57), QColor(79, 129, 189), QColor(78, 62, 57)}) {
    QWidget* panel = f().FrmDatos();
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, panel->height() - 1), esperado);
    EXPECT_EQ(f().Cabeza()->grab().toImage().pixelColor(1, 1), QColor(60, 60, 100));
    Clic(f().findChild<QWidget*>(QStringLiteral("LblID")));
  }
}

// Tables missing, cut short by one line, in either language: the built-in
// texts, never "Error en idioma", never the end.
TEST_F(Geoboard, LosTextosNuncaFallan) {
  const QByteArray prefe = geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto());
  const struct {
    int lengua;
    const char* tabla;
    int lineas;  // 0: removed
    const char* tiempo;
    const char* tablero;
  } casos[] = {{1, "Idioma1", 0, "Working Time (min)", "Board Size"},
               {0, "Idioma0", 380, "Tiempo de trabajo (min)", "Tamaño del tablero"},
               {0, "General0", 306, "Tiempo de trabajo (min)", "Tamaño del tablero"},
               {1, "Idioma1", 200, "Working Time (min)", "Board Size"}};
  const QByteArray idioma[2] = {inst.Lee(QStringLiteral("Pref/Idioma0")), inst.Lee(QStringLiteral("Pref/Idioma1"))};
  const QByteArray general = inst.Lee(QStringLiteral("Pref/General0"));
  for (const auto& c : casos) {
    inst.Escribe(QStringLiteral("Pref/Idioma0"), idioma[0]);
    inst.Escribe(QStringLiteral("Pref/Idioma1"), idioma[1]);
    inst.Escribe(QStringLiteral("Pref/General0"), general);
    Lengua(c.lengua);
    const QString tabla = QString::fromLatin1(c.tabla);
    if (c.lineas == 0) QFile::remove(inst.Pref(tabla));
    else Corta(tabla, c.lineas);
    Arranca(prefe);
    EXPECT_TRUE(f().textosIncorporadosEnUso()) << c.tabla;
    EXPECT_FALSE(a->terminado) << c.tabla;
    EXPECT_FALSE(a->errores.contains(QStringLiteral("Error en idioma"))) << c.tabla;
    EXPECT_EQ(datos()->LabelD(1)->text(), QString::fromUtf8(c.tiempo)) << c.tabla;
    EXPECT_EQ(datos()->LabelD(2)->text(), QString::fromUtf8(c.tablero)) << c.tabla;
    EXPECT_EQ(f().CmdPrograma()->text(), "Geoboard") << c.tabla;
    EXPECT_EQ(f().TexCmd(8)->text(), " Binaural ") << c.tabla;
  }
}

// The installed tables: this program's own text where a line holds
// another program's, and the installed line elsewhere.
TEST_F(Geoboard, LasTablasInstaladasConSusTextosPropios) {
  Lengua(1);
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  EXPECT_EQ(datos()->LabelD(2)->text(), "Board Size");
  EXPECT_EQ(datos()->LabelD(3)->text(), "Dots Size");
  EXPECT_EQ(datos()->LabelD(7)->text(), "Figure number");
  EXPECT_EQ(f().LabelR(2)->text(), "Geoboards solved");
  EXPECT_EQ(f().FrmColor()->LblJ(2)->text(), "Dots");
  EXPECT_EQ(f().TexCmd(FormGeoboard::kTipEditor)->text(), " Models Editor ");
  EXPECT_EQ(f().TexCmd(8)->text(), " Binaural ");
}

// Fonts by control type: command buttons bold Arial as labels are; the
// title, the letters of Pick's formula and the summation sign keep theirs.
TEST_F(Geoboard, LasLetrasPorTipoDeControl) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  const struct {
    const char* nombre;
    const char* familia;
    bool negrita;
    bool comando;
  } casos[] = {{"CmdComprueba", "Arial", true, true},
               {"Label6", "Times New Roman", false, false},
               {"Sumatorio", "Symbol", false, false},
               {"Label2", "Arial", true, false}};
  std::vector<QWidget*> controles;
  for (const auto& c : casos) {
    QWidget* w = c.comando ? static_cast<QWidget*>(new QPushButton(&f())) : new QLabel(&f());
    w->setObjectName(QString::fromLatin1(c.nombre));
    QFont letra(QStringLiteral("Times New Roman"));
    letra.setBold(false);
    w->setFont(letra);
    if (QString::fromLatin1(c.nombre) == "Sumatorio") {
      letra.setFamily(QStringLiteral("Symbol"));
      w->setFont(letra);
    }
    controles.push_back(w);
  }
  const QFont titulo = f().CmdPrograma()->font();
  f().TipoComando();
  for (size_t i = 0; i < controles.size(); ++i) {
    EXPECT_EQ(controles[i]->font().family(), casos[i].familia) << casos[i].nombre;
    EXPECT_EQ(controles[i]->font().bold(), casos[i].negrita) << casos[i].nombre;
  }
  EXPECT_EQ(f().CmdPrograma()->font(), titulo);
  // A text box Arial.
  EXPECT_EQ(datos()->Dato(0)->font().family(), "Arial");
}

// The dialog buttons' fixed faces: the palettes' in Arial 14, the save
// question's and the search's in Arial 12, the questions' texts navy.
TEST_F(Geoboard, LosBotonesDeLosDialogosEnArial) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  PanelColores* p = f().panelColores();
  for (QWidget* w : {static_cast<QWidget*>(p->CmdVerSyn()), static_cast<QWidget*>(p->CmdOKSyn()),
                     static_cast<QWidget*>(p->CmdVerNor()), static_cast<QWidget*>(p->CmdOKNorm())}) {
    EXPECT_EQ(w->font().family(), "Arial") << w->objectName().toStdString();
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 14) << w->objectName().toStdString();
  }
  for (PanelPregunta* q : {f().FrmPrefe(), f().FrmGraba()}) {
    for (QWidget* w : {static_cast<QWidget*>(q->BotonOK()), static_cast<QWidget*>(q->BotonCancela())}) {
      EXPECT_EQ(w->font().family(), "Arial") << w->objectName().toStdString();
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 12) << w->objectName().toStdString();
    }
    EXPECT_EQ(q->Mensa()->font().family(), "Arial");
    EXPECT_EQ(q->Mensa()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  }
  // Kept through two changes of theme.
  Clic(f().findChild<QWidget*>(QStringLiteral("LblID")));
  Clic(f().findChild<QWidget*>(QStringLiteral("LblID")));
  EXPECT_EQ(p->CmdVerSyn()->font().family(), "Arial");
  EXPECT_DOUBLE_EQ(p->CmdVerSyn()->font().pointSizeF(), 14);
}

// A settings file that cannot be written (a folder stands where it goes)
// is reported, the program goes on and nothing there is lost.
TEST_F(Geoboard, UnaGrabacionFallidaDeLosAjustesLoDice) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  QFile::remove(inst.Pref(QStringLiteral("PrefeGeoboard")));
  ASSERT_TRUE(QDir().mkpath(inst.Pref(QStringLiteral("PrefeGeoboard"))));
  inst.Escribe(QStringLiteral("Pref/PrefeGeoboard/dentro"), "x");
  a->errores.clear();
  Clic(f().barra()->BotonDe(Boton::Prefe));
  ASSERT_TRUE(f().FrmPrefe()->isVisible());
  Clic(f().FrmPrefe()->BotonOK());
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith("Error")) << a->errores[0].toStdString();
  EXPECT_FALSE(a->terminado);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeGeoboard/dentro")), "x");
}

// The results panel's six captions, each on its row inside the panel: the
// sixth ("Dimensions") past the shell's usual five.
TEST_F(Geoboard, ElPanelDeResultadosTieneSeisFilas) {
  Lengua(1);
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  const struct {
    int caption;
    int valor;
    const char* texto;
  } filas[] = {{1, 0, "Working Time"}, {2, 1, "Geoboards solved"}, {3, 2, "Time Average"},
               {4, 3, "Solved (area)"}, {6, 4, "Dimensions"},      {0, 5, "Help used"}};
  QWidget* panel = f().FrmResultados();
  int arriba = -1;
  for (const auto& fila : filas) {
    QLabel* c = f().LabelR(fila.caption);
    ASSERT_TRUE(c) << fila.caption;
    EXPECT_EQ(c->text(), fila.texto);
    EXPECT_TRUE(c->isVisible()) << fila.texto;
    EXPECT_TRUE(panel->rect().contains(c->geometry())) << fila.texto;
    EXPECT_GT(c->y(), arriba) << fila.texto;
    arriba = c->y();
    EXPECT_EQ(f().Resul(fila.valor)->y(), c->y()) << fila.texto;
    EXPECT_TRUE(f().Resul(fila.valor)->isVisible()) << fila.texto;
  }
}

// One played sequence with real events: the board laid out and drawn with
// the model filled, wrong and right areas typed with either decimal sign,
// the true area shown, the figures changed both ways, Pick's formula, and
// the end by Esc with the results panel; then the end button and the hot
// corner.
class Juego : public Geoboard {
 protected:
  void Empieza() {
    f().FijaReloj([this] { return reloj; });
    Clic(f().barra()->BotonDe(Boton::Inicio));
    ASSERT_TRUE(f().tableroVivo());
  }
  void Responde(const QString& texto) {
    QLineEdit* caja = f().mesa().RArea;
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  QColor FondoRespuesta() { return f().mesa().RArea->palette().color(QPalette::Base); }
  double reloj = 1000;
};

TEST_F(Juego, UnaSecuenciaConElAreaComprobada) {
  Lengua(1);
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Empieza();
  const geoboard::MesaGeoboard& m = f().mesa();
  TableroPixel* t = f().Tablero();
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(m.Comandos->isVisible());
  EXPECT_EQ(m.Nfigura->text(), "Fig 1");
  // The board as high as the screen allows, centred; the model filled.
  const int64_t paso = f().paso();
  EXPECT_GT(paso, 0);
  EXPECT_NEAR(ATwips(t->width()), 17.0 * paso, 15);
  const auto c = geoboard::DerivaColores(geoboard::ColoresDefecto());
  const QPoint v0 = f().modelo().vertices[0];
  EXPECT_EQ(v0, QPoint(static_cast<int>(9 * paso), static_cast<int>(8 * paso)));
  EXPECT_EQ(t->ColorEn(v0.x() + paso / 2.0, v0.y() + paso / 2.0), c.relleno);
  // Figure 1 is 1 x 2 pegs: area 2.
  reloj = 1010;
  Responde(QStringLiteral("3"));
  EXPECT_EQ(m.OKn->text(), "NO");
  EXPECT_TRUE(m.OK->isVisible());
  EXPECT_EQ(FondoRespuesta(), QColor(255, 128, 128));
  reloj = 1020;
  Responde(QStringLiteral("1,95"));
  EXPECT_EQ(m.OKn->text(), "OK");
  EXPECT_EQ(FondoRespuesta(), QColor(192, 255, 255));
  EXPECT_EQ(m.Label2[2]->text(), "Geoboards solved: 1");
  // The verdict goes after a second.
  Arranque::Espera([&] { return !m.OK->isVisible(); }, 3000);
  // Figure 2 (area 4), the true area shown: the check is off.
  reloj = 1030;
  Clic(m.CmdFigMas);
  EXPECT_EQ(m.Nfigura->text(), "Fig 2");
  EXPECT_EQ(f().ajustes().figura, 2);
  Clic(m.CmdCalcula);
  EXPECT_EQ(m.RArea->text(), "4.00") << f().modelo().vertices.size() << " " << f().modelo().vertices[1].x() << " " << f().modelo().vertices[2].y() << " paso " << f().paso();
  EXPECT_EQ(m.RPerimetro->text(), "8.00");
  EXPECT_FALSE(m.CmdComprueba->isEnabled());
  Responde(QStringLiteral("4"));
  EXPECT_EQ(f().juego().intentos().size(), 2u);
  EXPECT_EQ(f().juego().intentos()[1].errores, 0);
  // Pick's formula from the help panel: I = 0, B = 3 gives 0.5.
  Clic(m.CmdNuevo);
  EXPECT_TRUE(m.CuadroAyuda->isVisible());
  // The sum sign, the Symbol face's capital sigma, waits for the bands.
  EXPECT_EQ(m.Sumatorio->text(), QString(QChar(0x03A3)));
  EXPECT_FALSE(m.Sumatorio->isVisible());
  m.Entrada[0]->setText(QStringLiteral("0"));
  m.Entrada[1]->setText(QStringLiteral("3"));
  Clic(m.TFormula);
  EXPECT_EQ(m.Pick->text(), "A = 0.5");
  m.Entrada[1]->setText(QStringLiteral("x"));
  QTest::mouseClick(m.Formula, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(m.Entrada[1]->text().isEmpty());
  EXPECT_EQ(m.Pick->text(), "A = 0.5");
  // Back to figure 1 and below it: figure 1 again, its button off.
  reloj = 1060;
  Clic(m.CmdFigMenos);
  Clic(m.CmdFigMenos);
  EXPECT_EQ(f().ajustes().figura, 1);
  EXPECT_FALSE(m.CmdFigMenos->isEnabled());
  // Esc in the key box ends play: a press on the board gives it the keys
  // back from the formula's boxes, and the commands never take them.
  reloj = 1090;
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(QApplication::focusWidget(), f().Entra());
  Clic(m.CmdFigMas);
  Clic(m.CmdFigMenos);
  EXPECT_EQ(QApplication::focusWidget(), f().Entra());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().tableroVivo());
  EXPECT_FALSE(t->isVisible());
  EXPECT_TRUE(f().Campo()->isVisible());
  const auto& i = f().juego().intentos();
  ASSERT_EQ(i.size(), 2u);
  EXPECT_TRUE(i[0].resuelto);
  EXPECT_FLOAT_EQ(i[0].tiempo, 20);
  EXPECT_FALSE(i[1].resuelto);
  EXPECT_FLOAT_EQ(i[1].tiempo, 30);
  EXPECT_EQ(i[1].ayudas, "P");
  EXPECT_EQ(f().Resul(0)->text(), "1:30");
  EXPECT_EQ(f().Resul(1)->text(), "1/2");
  EXPECT_EQ(f().Resul(2)->text(), "0:25");
  EXPECT_EQ(f().Resul(3)->text(), "1");
  EXPECT_EQ(f().Resul(4)->text(), "16X14");
  EXPECT_EQ(f().Resul(5)->text(), "P");
  EXPECT_TRUE(f().resultadosSinGrabar());
  // Saved in the program's own layout: 27 lines and one an attempt.
  Clic(f().barra()->BotonDe(Boton::Graba));
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  Clic(f().FrmGraba()->BotonOK());
  EXPECT_FALSE(f().resultadosSinGrabar());
  QFile fichero(f().CarpetaResultadosEjercicio() + u'/' + f().ficheroResultados());
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << fichero.fileName().toStdString();
  const QList<QByteArray> lineas = fichero.readAll().split('\n');
  ASSERT_EQ(lineas.size(), 30);  // 29 lines and the empty rest after the last CRLF
  EXPECT_EQ(lineas[0], "\"0\",\"" + f().ficheroResultados().toLatin1() + "\",2\r");
  EXPECT_EQ(lineas[1], "\"Geoboard 16X14\"\r");
  EXPECT_EQ(lineas[2], "\"  Working Time: 1:30 Geoboards solved: 1/2  Time Average: 0:25\"\r");
  EXPECT_EQ(lineas[3], "\"5\",\"10\",\"1\",\"1\",\"1\",\"1\"\r");
  EXPECT_EQ(lineas[4], "16,14,100,3,100,0,0\r");
  EXPECT_EQ(lineas[5], "19\r");
  EXPECT_EQ(lineas[26], "90,25,2,1,1\r");
  EXPECT_EQ(lineas[27], "1,20,#TRUE#,1,\"\",\"0\"\r");
  EXPECT_EQ(lineas[28], "2,30,#FALSE#,0,\"P\",\"0\"\r");
}

TEST_F(Juego, ElBotonDeFinYLaEsquina) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Empieza();
  // The side option on: the command panel against the right edge and the
  // help panel at the left; the side button swaps them during play.
  const geoboard::MesaGeoboard& m = f().mesa();
  EXPECT_EQ(m.Comandos->geometry().right(), f().width() - 1);
  EXPECT_EQ(m.CuadroAyuda->x(), 0);
  Clic(m.CmdLado);
  EXPECT_EQ(m.Comandos->x(), 0);
  EXPECT_EQ(m.CuadroAyuda->geometry().right(), f().width() - 1);
  reloj = 1065;
  Clic(f().mesa().CmdFin);
  EXPECT_FALSE(f().tableroVivo());
  EXPECT_EQ(f().juego().totalTrabajo(), 65);
  // A press on the field at its top left corner ends play too; elsewhere
  // nothing.
  Empieza();
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(f().width() / 2, 2));
  EXPECT_TRUE(f().tableroVivo());
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().tableroVivo());
  EXPECT_FALSE(f().Tablero()->isVisible());
}

// The bands with real events on the board: laid from the lasso on the
// panel's side, moved whole onto the pegs, picked by a vertex's pixel,
// deleted in the middle and laid again in colours of their own, recoloured,
// listed with their areas in the help panel and summed; the first band
// starts the figure's clock and the attempt keeps the bands' summary.
class Gomas : public Juego {
 protected:
  QPoint Px(QPointF tw) { return f().Tablero()->Pixel(tw.x(), tw.y()); }
  QPoint Peg(int columna, int fila) { return geoboard::Puntos(f().paso(), 16, 14, columna, fila); }
  void Arrastra(QPointF desde, QPointF hasta) {
    TableroPixel* t = f().Tablero();
    QTest::mousePress(t, Qt::LeftButton, {}, Px(desde));
    QTest::mouseMove(t, Px((desde + hasta) / 2));
    QTest::mouseMove(t, Px(hasta));
    QTest::mouseRelease(t, Qt::LeftButton, {}, Px(hasta));
    QCoreApplication::processEvents();
  }
  QColor En(QPointF tw) { return f().Tablero()->ColorEn(tw.x(), tw.y()); }
  const std::vector<geoboard::Poligono>& g() { return f().gomas().gomas(); }
  // Half a step along the side from vertex i to vertex i + 1: off the
  // pegs.
  QPointF Lado(int banda, int i) {
    const auto& v = g()[banda].vertices;
    const QPointF a = v[i], b = v[(i + 1) % v.size()];
    const double largo = std::hypot(b.x() - a.x(), b.y() - a.y());
    return a + (b - a) * (static_cast<double>(f().paso()) / 2 / largo);
  }
};

TEST_F(Gomas, SeTiendenMuevenEligenBorranYSuman) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Empieza();
  const geoboard::MesaGeoboard& m = f().mesa();
  reloj = 1005;
  Clic(m.CmdLazo);
  ASSERT_EQ(f().gomas().cuenta(), 1);
  EXPECT_TRUE(f().juego().abierta());
  // The panel on the right: the band at columns 16 and 15, rows 6 to 8.
  EXPECT_EQ(g()[0].vertices[0], Peg(16, 6));
  EXPECT_EQ(g()[0].vertices[2], Peg(15, 8));
  EXPECT_EQ(En(Lado(0, 0)), g()[0].linea);
  // Moved whole by its side: vertex 1 on the nearest peg, the shape kept.
  const double p = static_cast<double>(f().paso());
  Arrastra(Lado(0, 0), Lado(0, 0) + QPointF(-12 * p + p / 5, 4 * p - p / 5));
  EXPECT_EQ(g()[0].vertices[0], Peg(4, 10));
  EXPECT_EQ(g()[0].vertices[2], Peg(3, 12));
  // Two more, moved apart.
  Clic(m.CmdLazo);
  Arrastra(Lado(1, 0), Lado(1, 0) + QPointF(-8 * p, -4 * p));
  Clic(m.CmdLazo);
  ASSERT_EQ(f().gomas().cuenta(), 3);
  Arrastra(Lado(2, 0), Lado(2, 0) + QPointF(-4 * p, 4 * p));
  EXPECT_EQ(g()[1].vertices[0], Peg(8, 2));
  EXPECT_EQ(g()[2].vertices[0], Peg(12, 10));
  // Band 1 picked by its vertex and deleted: the others move down.
  Arrastra(g()[0].vertices[1], g()[0].vertices[1]);
  EXPECT_EQ(f().gomas().seleccionada(), 1);
  const QColor segunda = g()[1].linea;
  Clic(m.CmdElimina);
  ASSERT_EQ(f().gomas().cuenta(), 2);
  EXPECT_EQ(g()[0].linea, segunda);
  // A new band after the deletion wears colours no other band wears, and
  // its own vertex picks it.
  Clic(m.CmdLazo);
  ASSERT_EQ(f().gomas().cuenta(), 3);
  QSet<QRgb> colores;
  for (const auto& b : g()) colores << b.linea.rgb() << b.vertice.rgb();
  EXPECT_EQ(colores.size(), 6);
  Arrastra(g()[1].vertices[3], Peg(12, 4));
  EXPECT_EQ(f().gomas().seleccionada(), 2);
  EXPECT_EQ(g()[1].vertices[3], Peg(12, 4));
  // A vertex inserted on a side of the first: it ends that side.
  Arrastra(Lado(0, 1), Peg(6, 6));
  ASSERT_EQ(g()[0].vertices.size(), 5u);
  EXPECT_EQ(g()[0].vertices[2], Peg(6, 6));
  Arrastra(g()[2].vertices[0], g()[2].vertices[0]);
  EXPECT_EQ(f().gomas().seleccionada(), 3);
  // Recoloured from swatch 4 (band colour 5).
  Clic(m.ColF[4]);
  EXPECT_EQ(g()[2].linea.rgb() & 0xfcfcfc, f().gomas().Linea(5, 3).rgb() & 0xfcfcfc);
  EXPECT_EQ(En(Lado(2, 1)), g()[2].linea);
  // The help panel lists the three; each square shows its band's area;
  // the sum sign comes when all are shown.
  Clic(m.CmdNuevo);
  ASSERT_TRUE(m.Listado->isVisible());
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(14);
  letra.setBold(true);
  EXPECT_NEAR(m.Listado->height(), 1.5 * 3 * QFontMetrics(letra).height(), 2);
  const int fila = m.Listado->height() / 3;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(m.Sumatorio->isVisible());
    QTest::mouseClick(m.Listado, Qt::LeftButton, {}, QPoint(3, fila * i + fila / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f().gomas().listadas()[i + 1]) << i;
  }
  EXPECT_TRUE(m.Sumatorio->isVisible());
  Clic(m.Sumatorio);
  const double total = geoboard::AreaPoligono(g()[0].vertices, p) + geoboard::AreaPoligono(g()[1].vertices, p) +
                       geoboard::AreaPoligono(g()[2].vertices, p);
  EXPECT_EQ(m.ResulSuma->text(), "= " + QString::number(total, 'f', 3));
  // Leaving the figure keeps its time from the first band and the bands.
  reloj = 1065;
  Clic(m.CmdFigMas);
  ASSERT_EQ(f().juego().intentos().size(), 1u);
  const auto& i = f().juego().intentos()[0];
  EXPECT_FLOAT_EQ(i.tiempo, 60);
  EXPECT_EQ(i.ayudas, "AS");
  EXPECT_EQ(i.gomas, "2R1O");
  EXPECT_EQ(f().gomas().cuenta(), 0);
  EXPECT_FALSE(f().gomas().hayGomas());
}

TEST_F(Gomas, LaVeintiunaNoSeTiendeYSinGomasSeEditaElModelo) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Empieza();
  const geoboard::MesaGeoboard& m = f().mesa();
  // No band yet: the model's vertex drags and snaps.
  const QPoint v0 = f().modelo().vertices[0];
  Arrastra(v0, Peg(5, 5) + QPoint(40, -40));
  EXPECT_EQ(f().modelo().vertices[0], Peg(5, 5));
  for (int k = 0; k < 21; ++k) Clic(m.CmdLazo);
  EXPECT_EQ(f().gomas().cuenta(), 20);
  // Deleting the selected band ends the whole-band move.
  EXPECT_TRUE(f().gomas().enteraActiva());
  Clic(m.CmdElimina);
  EXPECT_FALSE(f().gomas().enteraActiva());
  EXPECT_EQ(f().gomas().cuenta(), 19);
  // With bands on the board the model stays.
  Arrastra(Peg(5, 5), Peg(6, 6));
  EXPECT_EQ(f().modelo().vertices[0], Peg(5, 5));
}

// A saved run read back from the search shows the same results; viewing a
// file over an unsaved run and cancelling brings the run back, and
// choosing it asks first.
TEST_F(Juego, UnFicheroGrabadoSeLeeDesdeLaBusqueda) {
  Lengua(1);
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  Empieza();
  const geoboard::MesaGeoboard& m = f().mesa();
  reloj = 1004;
  Clic(m.CmdLazo);
  reloj = 1034;
  Responde(QStringLiteral("2"));
  reloj = 1040;
  Clic(m.CmdFin);
  const std::array<QString, 6> antes = f().resultados().valor;
  const auto intentos = f().juego().intentos();
  ASSERT_EQ(intentos.size(), 1u);
  EXPECT_EQ(intentos[0].gomas, "1R");
  Clic(f().barra()->BotonDe(Boton::Graba));
  Clic(f().FrmGraba()->BotonOK());
  ASSERT_FALSE(f().resultadosSinGrabar());
  const QString nombre = f().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Geoboard/") + nombre);
  ASSERT_FALSE(bytes.isEmpty());
  // Erased, then read back through the search.
  f().CmdBorra_Click();
  EXPECT_TRUE(f().juego().intentos().empty());
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  f().CmdOKLee_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().juego().intentos(), intentos);
  EXPECT_EQ(f().resultados().valor, antes);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(f().Resul(k)->text(), antes[k]) << k;
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
  // Saved again unchanged: the same bytes.
  EXPECT_TRUE(f().GrabaResultados());
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Geoboard/") + nombre), bytes);

  // An unsaved run of two attempts: viewing the file and cancelling keeps
  // it, still unsaved.
  f().CmdBorra_Click();
  Empieza();
  Responde(QStringLiteral("9"));
  Clic(m.CmdFigMas);
  Responde(QStringLiteral("9"));
  Clic(m.CmdFin);
  ASSERT_EQ(f().juego().intentos().size(), 2u);
  ASSERT_TRUE(f().resultadosSinGrabar());
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().juego().intentos(), intentos);
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().juego().intentos().size(), 2u);
  EXPECT_EQ(f().Resul(3)->text(), "2");
  EXPECT_TRUE(f().resultadosSinGrabar());
  // Chosen over the unsaved run: asked first; no keeps the search open.
  f().CmdLee_Click();
  f().ListaFichBusca_Click(0);
  a->respuestaPregunta = false;
  f().CmdOKLee_Click();
  EXPECT_EQ(a->preguntas.size(), 1u);
  EXPECT_TRUE(f().FrmBusca()->isVisible());
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().juego().intentos().size(), 2u);
}

// The figure editor from the toolbar: a vertex of the model dragged, the
// figure saved over itself and as a new one (found where it was drawn),
// too few vertices refused, a failed write told with nothing counted, and
// the hot corner leaving with no working time and nothing to save.
TEST_F(Gomas, ElEditorGrabaLaFiguraDondeSeDibujo) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  f().FijaReloj([this] { return reloj; });
  ASSERT_FALSE(f().resultadosSinGrabar());
  a->errores.clear();
  Clic(f().barra()->BotonDe(Boton::Ajustes));
  ASSERT_TRUE(f().editando());
  const geoboard::MesaGeoboard& m = f().mesa();
  EXPECT_TRUE(m.Editor->isVisible());
  EXPECT_FALSE(m.Comandos->isVisible());
  EXPECT_EQ(m.NumFigura->text(), "Fig 1");
  EXPECT_TRUE(m.CmdAnade->text().endsWith(" 5"));
  EXPECT_TRUE(m.CmdActualiza->text().endsWith(" 1"));
  // Figure 1 is 1 x 2 pegs: its third vertex dragged two pegs right.
  const QPoint v2 = f().modelo().vertices[2];
  Arrastra(v2, v2 + QPoint(2 * static_cast<int>(f().paso()), 0));
  EXPECT_EQ(f().modelo().vertices[2], v2 + QPoint(2 * static_cast<int>(f().paso()), 0));
  Clic(m.CmdActualiza);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(' ').toStdString();
  const auto f1 = geoboard::LeeFigura(inst.Ruta(QStringLiteral("Prog")), 1);
  ASSERT_TRUE(f1);
  // Read back, the figure lies where the centred model was drawn.
  EXPECT_EQ(geoboard::ColocaModelo(*f1, f().paso(), 16, 14), f().modelo().vertices);
  EXPECT_EQ(geoboard::AreaPoligono(f().modelo().vertices, static_cast<double>(f().paso())), 4.0f);
  // Saved as a new figure: number 5, the field reaching it.
  Clic(m.CmdAnade);
  EXPECT_EQ(f().numeroFiguras(), 5);
  EXPECT_EQ(f().ajustes().figura, 5);
  EXPECT_EQ(datos()->limites(7).maximo, 5);
  EXPECT_EQ(geoboard::LeeFigura(inst.Ruta(QStringLiteral("Prog")), 5), f1);
  EXPECT_TRUE(m.CmdAnade->text().endsWith(" 6"));
  // A directory where figure 6 would go: told, nothing counted.
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/GeoBoard/F6")));
  Clic(m.CmdAnade);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().numeroFiguras(), 5);
  // Two vertices dropped on their neighbours: 2 left, refused.
  auto v = f().modelo().vertices;
  Arrastra(v[1], v[0]);
  v = f().modelo().vertices;
  Arrastra(v[2], v[1]);
  ASSERT_EQ(f().modelo().vertices.size(), 2u);
  const QByteArray f5 = inst.Lee(QStringLiteral("Prog/GeoBoard/F5"));
  Clic(m.CmdActualiza);
  EXPECT_EQ(a->errores.size(), 2);
  EXPECT_EQ(inst.Lee(QStringLiteral("Prog/GeoBoard/F5")), f5);
  // Figure buttons: back to 4 and 1 reads it.
  Clic(m.Command2);
  EXPECT_EQ(f().ajustes().figura, 4);
  EXPECT_EQ(f().modelo().vertices.size(), 4u);
  // The hot corner leaves the editor: no time, nothing to save, the
  // unsaved model dropped.
  reloj = 1500;
  QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().editando());
  EXPECT_FALSE(f().tableroVivo());
  EXPECT_FALSE(m.Editor->isVisible());
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_EQ(f().juego().totalTrabajo(), 0);
  EXPECT_TRUE(f().juego().intentos().empty());
}

// A file of 85 attempts read at start-up's way: the report pages through
// lines 1 to 40, 41 to 80 and 81 to 85, then goes.
TEST_F(Geoboard, ElInformePasaSusPaginas) {
  Arranca(geoboard::BytesPrefeGeoboard(geoboard::PrefeDefecto()));
  geoboard::FicheroGeoboard d;
  d.id = QStringLiteral("0");
  d.nombre = QStringLiteral("0(2026-12-28)10h00m1");
  d.resumen = {QStringLiteral("Geoboard 16X14"), QString()};
  d.textos = {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("1"),
              QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")};
  d.ajustes = {16, 14, 100, 3, 100, 0, 0};
  d.colores = geoboard::ColoresDefecto();
  for (int i = 0; i < 85; ++i) d.intentos.push_back({1 + i % 4, 10.0f + i, i % 2 == 0, i % 3, {}, QStringLiteral("0")});
  d.total = 5000;
  inst.Escribe(QStringLiteral("Resul/Geoboard/") + d.nombre, geoboard::BytesFicheroGeoboard(d));
  f().FijaFicheroResultados(d.nombre);
  ASSERT_TRUE(f().LeeResultados());
  EXPECT_EQ(f().juego().intentos().size(), 85u);
  EXPECT_EQ(f().ajustes().figura, 2);
  EXPECT_EQ(f().Resul(1)->text(), "43/85");
  EXPECT_FALSE(f().resultadosSinGrabar());
  PaginaInforme* p = f().Informe();
  Clic(f().CmdInforme());
  ASSERT_TRUE(p->isVisible());
  EXPECT_EQ(p->texto().Paginas(40), 3);
  for (int pagina = 1; pagina <= 3; ++pagina) {
    EXPECT_EQ(p->texto().pagina, pagina);
    const QStringList filas = p->texto().FilasDePagina(40);
    ASSERT_FALSE(filas.isEmpty());
    EXPECT_TRUE(filas[0].startsWith(QString::number(40 * (pagina - 1) + 1).rightJustified(2))) << pagina;
    EXPECT_EQ(filas.size(), pagina < 3 ? 40 : 5);
    if (pagina == 2) {
      // Page 2 printed: its 40 lines, the counter and the legend.
      prueba::ImpresoraPdf pdf(QStringLiteral("p.pdf"));
      Clic(p->CmdPrintReport());
      pdf.Retira();
      EXPECT_TRUE(a->errores.isEmpty() || !a->errores.last().contains(QStringLiteral("impres"))) << a->errores.join(' ').toStdString();
      const QString t = pdf.Texto();
      EXPECT_TRUE(t.contains(QStringLiteral("2/3"))) << t.toStdString();
      EXPECT_TRUE(t.contains(QStringLiteral("T:")) && t.contains(QStringLiteral("P:Pick"))) << t.toStdString();
      EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\b41 +\\d")))) << t.toStdString();
      EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("(^|\\n) *40 +\\d")))) << t.toStdString();
    }
    Clic(f().CmdInforme());
  }
  EXPECT_FALSE(p->isVisible());
  // Play and the editor put a report on show away.
  for (Boton b : {Boton::Inicio, Boton::Ajustes}) {
    Clic(f().CmdInforme());
    ASSERT_TRUE(p->isVisible());
    Clic(f().barra()->BotonDe(b));
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(f().tableroVivo());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f().tableroVivo());
  }
}

}  // namespace
}  // namespace zev

// The maze and the path on a test installation, driven with real events:
// the first start and a damaged file, rows and columns kept odd and the
// exits capped as typed, settings saved and back after a restart with what
// each program resets, the six colour roles in the three modes, the texts
// composed from the tables and the end when a table or the help fails,
// the function keys, the help's pages and the return.

#include "FormMaze.h"
#include "FormPath.h"
#include "MesaLaberinto.h"
#include "PanelResultadosLaberinto.h"
#include "PrefeLaberinto.h"
#include "RejillaLaberinto.h"

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"
#include "InstalacionLaberinto.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "BuscaResultados.h"
#include "PanelMensaje.h"
#include "CuadroFinal.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"
#include "CajaEntrada.h"

#include "EtiquetaClic.h"
#include "Decimales.h"
#include "Registro.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using laberinto::PrefeLaberinto;
using laberinto::Programa;

template <typename Form>
class Laberinto : public ::testing::Test {
 protected:
  using Arranque = prueba::ArranqueEjercicio<Form>;
  Laberinto() { EXPECT_TRUE(InstalaAyuda().isEmpty()); }
  ~Laberinto() override { a.reset(); }

  static constexpr bool kMaze = std::is_same_v<Form, FormMaze>;
  static Programa programa() { return kMaze ? Programa::Maze : Programa::Path; }
  QString codigo() const { return kMaze ? QStringLiteral("Maze") : QStringLiteral("Path"); }
  QStringList InstalaAyuda() {
    return kMaze ? prueba::InstalaAyudaLaberinto(inst, QStringLiteral("ZEV_Maze"), QStringLiteral(".jpg"))
                 : prueba::InstalaAyudaLaberinto(inst, QStringLiteral("ZEV_Path"), QStringLiteral(".JPG"));
  }
  QString Fichero() const { return QStringLiteral("Prefe") + codigo(); }
  void Arranca(const QByteArray& prefe) {
    a.reset();
    if (prefe.isNull()) QFile::remove(inst.Pref(Fichero()));
    else inst.Escribe(QStringLiteral("Pref/") + Fichero(), prefe);
    a = std::make_unique<Arranque>(inst);
  }
  Form& f() { return *a->form; }
  PanelDatos* datos() { return f().panelDatos(); }
  int filaFilas() { return laberinto::FilaFilas(f().variante()); }
  void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(*datos(), k, texto); }
  void Tecla(Qt::Key tecla) { prueba::TeclaAlFoco(a->form.get(), tecla); }
  // The colour panel's band k of seven (0 the title), pressed at its
  // right end, clear of its swatch and caption.
  void Banda(int k) {
    QWidget* panel = f().modosColor()->FrmColor();
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, panel->height() * (2 * k + 1) / 14));
    QCoreApplication::processEvents();
  }
  QByteArray Escrito() { return inst.Lee(QStringLiteral("Pref/") + Fichero()); }
  QByteArray Defecto() { return laberinto::BytesPrefeLaberinto(laberinto::PrefeDefecto(programa())); }
  // The Idioma table of Spanish with some lines replaced, or cut to its
  // first `cuenta` texts.
  void CambiaIdioma(const std::map<int, QString>& lineas, int cuenta = -1) {
    const QByteArray idioma = inst.Lee(QStringLiteral("Pref/Idioma0"));
    LectorRegistros l(idioma);
    EscritorRegistros e;
    const int n = *l.LeeEntero();
    const int hasta = cuenta < 0 ? n : cuenta;
    e.Entero(hasta).FinLinea();
    for (int k = 1; k <= hasta; ++k) {
      const QString texto = *l.LeeTexto();
      e.Texto(lineas.count(k) ? lineas.at(k) : texto).FinLinea();
    }
    inst.Escribe(QStringLiteral("Pref/Idioma0"), e.Bytes());
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

using Programas = ::testing::Types<FormMaze, FormPath>;
TYPED_TEST_SUITE(Laberinto, Programas);

// Rows and columns odd as the panel shows them: the path's 10 by 16 shows
// as 11 by 17, and that is what its first settings file holds.
TYPED_TEST(Laberinto, ElPrimerArranqueGuardaLosDefectosUnSegundoDespues) {
  this->Arranca(QByteArray());
  ASSERT_TRUE(this->f().arrancado());
  EXPECT_TRUE(this->f().defectoAplicado());
  PrefeLaberinto esperado = laberinto::PrefeDefecto(this->programa());
  esperado.filas = laberinto::HazImpar(esperado.filas);
  esperado.columnas = laberinto::HazImpar(esperado.columnas);
  EXPECT_EQ(this->datos()->LeeValores(), laberinto::ValoresDatos(esperado));
  EXPECT_EQ(this->f().IDPaciente(), "0");
  EXPECT_FALSE(ExisteFichero(this->inst.Pref(this->Fichero())));
  TestFixture::Arranque::Espera([&] { return ExisteFichero(this->inst.Pref(this->Fichero())); }, 5000);
  EXPECT_EQ(this->Escrito(), laberinto::BytesPrefeLaberinto(esperado));
  EXPECT_EQ(this->f().panelMensaje()->Linea(1), this->f().Mensaje(10));
}

TYPED_TEST(Laberinto, UnFicheroDanadoDaLosDefectosYSeGuardaAparte) {
  QByteArray danado = this->Defecto();
  danado.replace("164,95,95\r\n160,160,160", "164,95\r\n160,160,160");
  danado.replace("\"0\"\r\n", "\"ana\"\r\n");
  danado.replace("164,95,95\r\n", "164,95\r\n");
  this->Arranca(danado);
  ASSERT_TRUE(this->f().arrancado());
  EXPECT_TRUE(this->f().defectoAplicado());
  TestFixture::Arranque::Espera([&] { return !this->f().defectoAplicado(); }, 5000);
  EXPECT_EQ(this->inst.Lee(QStringLiteral("Pref/") + this->Fichero() + QStringLiteral(".dañado")), danado);
  EXPECT_EQ(laberinto::LeePrefeLaberinto(this->programa(), this->Escrito())->colores,
            laberinto::ColoresDefecto(this->programa()));
}

// Typed rows, columns and exits as the panel shows them after Enter: rows
// and columns odd, the exits within what the grid takes.
TYPED_TEST(Laberinto, FilasYColumnasImparesYSalidasLimitadas) {
  this->Arranca(this->Defecto());
  const int k = this->filaFilas();
  const struct {
    const char* filas;
    const char* columnas;
    const char* salidas;
    int esperadas[3];
  } casos[] = {
      {"20", "6", "4", {21, 7, 4}},   {"5", "41", "4", {5, 41, 2}},   {"7", "31", "3", {7, 31, 2}},
      {"7", "29", "4", {7, 29, 3}},   {"11", "33", "4", {11, 33, 3}}, {"11", "31", "4", {11, 31, 4}},
      {"12", "32", "4", {13, 33, 4}}, {"9", "9", "1", {9, 9, 1}},
  };
  for (const auto& c : casos) {
    this->Escribe(k, QString::fromLatin1(c.filas));
    this->Escribe(k + 1, QString::fromLatin1(c.columnas));
    this->Escribe(k + 2, QString::fromLatin1(c.salidas));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(this->datos()->Dato(k + j)->text().toInt(), c.esperadas[j]) << c.filas << " " << j;
    const auto& a = this->f().ajustes();
    EXPECT_EQ((std::array<int, 3>{a.filas, a.columnas, a.salidas}),
              (std::array<int, 3>{c.esperadas[0], c.esperadas[1], c.esperadas[2]}));
  }
  // Fewer rows lower the exits already set; the rows' step button goes
  // two at a time.
  this->Escribe(k, QStringLiteral("5"));
  EXPECT_EQ(this->f().ajustes().salidas, 1);
  this->Escribe(k + 2, QStringLiteral("4"));
  EXPECT_EQ(this->f().ajustes().salidas, 2);
  this->datos()->LabelD_Click(k);
  this->Clic(this->datos()->DatMas());
  EXPECT_EQ(this->f().ajustes().filas, 7);
}

// The rows' knob dragged three rows on from the 19 or 11 shown: the even
// value it reaches is made odd, and the exits follow the new grid.
TYPED_TEST(Laberinto, ElDeslizadorDejaLasFilasImpares) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  const int k = this->filaFilas();
  PanelDatos* d = this->datos();
  const int antes = this->f().ajustes().filas;
  d->LabelD_Click(k);
  ASSERT_TRUE(d->deslizadorVisible());
  const Limites l = d->limites(k);
  const double escala = GeometriaTw(d->LinDes()).ancho / (l.maximo - l.minimo);
  d->Deslizador_MouseDown(10);
  d->Deslizador_MouseMove(10 + 3 * escala);
  d->Deslizador_MouseUp();
  QCoreApplication::processEvents();
  EXPECT_EQ(this->f().ajustes().filas, laberinto::HazImpar(antes + 3));
  EXPECT_EQ(d->Dato(k)->text().toInt(), laberinto::HazImpar(antes + 3));
  EXPECT_EQ(this->f().ajustes().salidas,
            laberinto::LimitaSalidas(this->kMaze ? 4 : 3, this->f().ajustes().filas, this->f().ajustes().columnas));
}

// Every setting changed as a clinician does it, saved with the
// preferences question, and back after a restart: the maze keeps its
// sound and starts its eye and entry position again; the path keeps its
// eye and starts without sound.
TYPED_TEST(Laberinto, LosAjustesSeGuardanYVuelven) {
  this->inst.Escribe(QStringLiteral("Pref/Enlace"), "\"luis-3\",\"\",\"#FALSE#\"\r\n");
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  this->Escribe(0, QStringLiteral("60"));
  this->Escribe(1, QStringLiteral("12"));
  PanelConmutadores* c = this->f().conmutadores();
  this->Clic(c->BotonOpcion(FormLaberinto::Sonido));
  if (this->kMaze) {
    this->Clic(c->BotonOpcion(FormLaberinto::Entrada));
    this->Clic(c->BotonOpcion(FormLaberinto::Entrada));
    EXPECT_EQ(this->f().entrada(), 2);
  }
  this->Banda(0);
  EXPECT_EQ(this->f().modoColor(), 1);
  this->Clic(this->f().template findChild<QWidget*>(QStringLiteral("Ojo")));
  this->Clic(this->f().barra()->BotonDe(Boton::Prefe));
  ASSERT_TRUE(this->f().FrmPrefe()->isVisible());
  this->Clic(this->f().FrmPrefe()->BotonOK());
  PrefeLaberinto esperado = laberinto::PrefeDefecto(this->programa());
  esperado.id = QStringLiteral("luis-3");
  esperado.distancia = 60;
  esperado.minutos = 12;
  esperado.filas = laberinto::HazImpar(esperado.filas);
  esperado.columnas = laberinto::HazImpar(esperado.columnas);
  esperado.modoColor = 1;
  esperado.ojo = 1;
  if (this->kMaze) {
    esperado.sonido = 1;
    esperado.entrada = 2;
  }
  EXPECT_EQ(this->Escrito(), laberinto::BytesPrefeLaberinto(esperado));
  EXPECT_EQ(this->f().panelMensaje()->Linea(1), this->f().Mensaje(10));

  this->Arranca(this->Escrito());
  EXPECT_EQ(this->datos()->LeeValores(), laberinto::ValoresDatos(esperado));
  EXPECT_EQ(this->f().modoColor(), 1);
  EXPECT_EQ(this->f().sonido(), this->kMaze ? 1 : 0);
  EXPECT_EQ(this->f().codigoOjo(), this->kMaze ? 0 : 1);
  EXPECT_EQ(this->f().entrada(), 0);
  EXPECT_EQ(this->f().IDPaciente(), "luis-3");
}

// Each toggle's tip names the state it is in: the sound off or on, the
// maze's entry random, upper, centre or lower, one press after another.
TYPED_TEST(Laberinto, LosConmutadoresYSusTips) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  PanelConmutadores* c = this->f().conmutadores();
  const TextosEjercicio& t = this->f().textos();
  const auto tip = [&](int k) { return c->TipOpcion(k)->text().trimmed(); };
  EXPECT_EQ(tip(FormLaberinto::Sonido), t.Idioma(145));
  this->Clic(c->BotonOpcion(FormLaberinto::Sonido));
  EXPECT_EQ(tip(FormLaberinto::Sonido), t.Idioma(35));
  if (!this->kMaze) return;
  for (int linea : {439, 440, 441, 327}) {
    this->Clic(c->BotonOpcion(FormLaberinto::Entrada));
    EXPECT_EQ(tip(FormLaberinto::Entrada), t.Idioma(linea).trimmed());
  }
  EXPECT_EQ(this->f().entrada(), 0);
}

// A link file naming an ID that could not name a file safely gives "0",
// never the ID the settings file keeps.
TYPED_TEST(Laberinto, UnEnlaceRechazadoDaElPacienteCero) {
  PrefeLaberinto p = laberinto::PrefeDefecto(this->programa());
  p.id = QStringLiteral("ana");
  this->inst.Escribe(QStringLiteral("Pref/Enlace"), "\"../luis\",\"\",\"#FALSE#\"\r\n");
  this->Arranca(laberinto::BytesPrefeLaberinto(p));
  ASSERT_TRUE(this->f().arrancado());
  EXPECT_EQ(this->f().IDPaciente(), "0");
  EXPECT_FALSE(this->a->errores.isEmpty());
}

// Six roles in each of the three modes, the title band stepping through
// them; the last two roles, kept beside the shell's table, take a picked
// colour as the others do, and it is what the file keeps.
TYPED_TEST(Laberinto, SeisRolesEnLosTresModos) {
  this->inst.Escribe(QStringLiteral("Pref/ColorNormal"), "1,\"2024-01-01\"\r\n10,20,30\r\n40,50,60\r\n");
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  ModosColor* modos = this->f().modosColor();
  const auto& defecto = laberinto::ColoresDefecto(this->programa());
  for (int modo : {0, 1, 2}) {
    EXPECT_EQ(this->f().modoColor(), modo);
    for (int r = 0; r < 6; ++r) {
      const QColor esperado(defecto[modo][3 * r], defecto[modo][3 * r + 1], defecto[modo][3 * r + 2]);
      EXPECT_EQ(modos->ColorRol(r), esperado) << modo << " " << r;
      QLabel* muestra = modos->FrmColor()->template findChild<QLabel*>(QStringLiteral("ColFig%1").arg(r + 1));
      ASSERT_TRUE(muestra);
      EXPECT_EQ(muestra->grab().toImage().pixelColor(muestra->width() / 2, muestra->height() / 2), esperado);
    }
    this->Banda(0);
    // The title band shows the palette of the mode it gives.
    const bool syntonic = this->f().modoColor() == 2;
    EXPECT_EQ(this->f().panelColores()->FrmSyntonic()->isVisible(), syntonic) << modo;
    EXPECT_EQ(this->f().panelColores()->FrmNormal()->isVisible(), !syntonic) << modo;
  }
  EXPECT_EQ(this->f().modoColor(), 0);
  // In phototherapy the role's band shows the syntonic palette; in the
  // normal mode the normal one, where a colour picked goes to the role.
  QWidget* normal = this->f().panelColores()->FrmNormal();
  this->Banda(6);
  EXPECT_TRUE(normal->isVisible());
  this->Clic(normal->findChild<QWidget*>(QStringLiteral("ColNor1")));
  this->Banda(6);
  this->Clic(normal->findChild<QWidget*>(QStringLiteral("ColNor0")));
  this->Banda(2);
  EXPECT_EQ(this->f().ColorRol(0, 5), QColor(40, 50, 60));
  EXPECT_EQ(this->f().ColorRol(0, 1), QColor(10, 20, 30));
  EXPECT_EQ(this->f().ColorRol(1, 5), QColor(defecto[1][15], defecto[1][16], defecto[1][17]));
  this->Clic(this->f().barra()->BotonDe(Boton::Prefe));
  this->Clic(this->f().FrmPrefe()->BotonOK());
  const auto leido = laberinto::LeePrefeLaberinto(this->programa(), this->Escrito());
  ASSERT_TRUE(leido);
  EXPECT_EQ((std::array<int, 6>{leido->colores[0][3], leido->colores[0][4], leido->colores[0][5], leido->colores[0][15],
                                leido->colores[0][16], leido->colores[0][17]}),
            (std::array<int, 6>{10, 20, 30, 40, 50, 60}));
}

// The summary captions right-aligned three blanks past the longest of the
// three lines, each followed by ": "; the counters' stems from the first
// letters of their lines.
TYPED_TEST(Laberinto, LosTextosCompuestos) {
  this->CambiaIdioma({{121, QStringLiteral("Tiempo")},
                      {364, QStringLiteral("Resueltos")},
                      {433, QStringLiteral("Recorridos")},
                      {237, QString()}});
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  EXPECT_EQ(this->f().Mensaje(17), "       Tiempo: ");
  EXPECT_EQ(this->f().Mensaje(18), "    Resueltos: ");
  EXPECT_EQ(this->f().Mensaje(19), "   Recorridos: ");
  EXPECT_EQ(this->f().Mensaje(20), "(m:s). ");
  EXPECT_EQ(this->f().prefijoAciertos(), ": ");
  EXPECT_EQ(this->f().prefijoFallos(), " - F: ");
  EXPECT_EQ(this->datos()->LabelD(1)->text(), "Tiempo (min)");
  EXPECT_EQ(this->datos()->LabelD(2)->text(), "Tamaño del tablero");
  EXPECT_EQ(this->f().CmdPrograma()->text(), this->kMaze ? "Laberintos" : "Caminos");
}

// No built-in texts: a table short of the program's lines, or a help
// folder without its slides, ends the program with "Error en idioma".
TYPED_TEST(Laberinto, SinTablasNiAyudaElProgramaTermina) {
  const QByteArray prefe = this->Defecto();
  this->CambiaIdioma({}, 441);
  this->Arranca(prefe);
  EXPECT_EQ(this->a->terminado, !this->kMaze);
  EXPECT_EQ(this->a->errores.contains(QStringLiteral("Error en idioma")), !this->kMaze);
  this->a.reset();
  this->CambiaIdioma({}, 440);
  this->Arranca(prefe);
  EXPECT_TRUE(this->a->terminado);
  EXPECT_TRUE(this->a->errores.contains(QStringLiteral("Error en idioma")));
  this->a.reset();
  this->inst.Escribe(QStringLiteral("Pref/Idioma0"), this->inst.Lee(QStringLiteral("Pref/Idioma1")));
  QDir(this->inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_") + this->codigo())).removeRecursively();
  this->Arranca(prefe);
  EXPECT_TRUE(this->a->terminado);
  EXPECT_TRUE(this->a->errores.contains(QStringLiteral("Error en idioma")));
}

// A colour file that is missing leaves its palette empty and the start
// goes on; a help folder the tables name outside the program folder gives
// the language's own.
TYPED_TEST(Laberinto, SinPaletaYConAyudaFueraArranca) {
  QFile::remove(this->inst.Pref(QStringLiteral("ColorNormal")));
  const QByteArray idioma = this->inst.Lee(QStringLiteral("Pref/Idioma0"));
  for (const char* carpeta : {"../Prog/Fuera", "..", "Ayuda"}) {
    const bool conPaleta = QByteArray(carpeta) == "Ayuda";
    if (conPaleta)
      this->inst.Escribe(QStringLiteral("Pref/ColorNormal"), "1,\"2024-01-01\"\r\n10,20,30\r\n40,50,60\r\n");
    this->inst.Escribe(QStringLiteral("Pref/Idioma0"), idioma);
    this->CambiaIdioma({{2, QString::fromLatin1(carpeta)}});
    this->Arranca(this->Defecto());
    ASSERT_TRUE(this->f().arrancado()) << carpeta;
    EXPECT_EQ(this->f().numeroDiapositivas(), 4) << carpeta;
    // The three anaglyph colours of Color0 after the palette, empty where
    // its file is missing.
    int muestras = 0;
    for (QWidget* w : this->f().panelColores()->FrmNormal()->template findChildren<QWidget*>())
      if (w->objectName().startsWith(QLatin1String("ColNor")) && !w->isHidden()) ++muestras;
    EXPECT_EQ(muestras, conPaleta ? 5 : 3) << carpeta;
  }
}

// The help button steps through the four slides and the function-key
// page, then closes the help; F1 shows and hides that page; F11 lowers the
// metronome's rate by the step of Comunes, never below 1; with nothing
// unsaved the return ends the program at once.
TYPED_TEST(Laberinto, AyudaTeclasYVuelta) {
  this->inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,12,2,50,900,500\r\n\"\"\r\n");
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  EXPECT_EQ(this->f().numeroDiapositivas(), 4);
  for (int j = 0; j <= 5; ++j) {
    this->Clic(this->f().barra()->BotonDe(Boton::Ayuda));
    for (int k = 0; k <= 4; ++k) {
      QWidget* pagina = this->f().template findChild<QWidget*>(QStringLiteral("Ayuda%1").arg(k));
      ASSERT_TRUE(pagina) << k;
      EXPECT_EQ(pagina->isVisible(), k == j) << j << " " << k;
    }
  }
  this->Tecla(Qt::Key_F1);
  EXPECT_TRUE(this->f().Funciones()->isVisible());
  this->Tecla(Qt::Key_F1);
  EXPECT_FALSE(this->f().Funciones()->isVisible());
  for (int k = 0; k < 10; ++k) this->Tecla(Qt::Key_F11);
  EXPECT_DOUBLE_EQ(this->f().metronomo()->ritmo(), 1);
  this->Tecla(Qt::Key_F12);
  EXPECT_DOUBLE_EQ(this->f().metronomo()->ritmo(), 3);
  EXPECT_FALSE(this->a->terminado);
  this->Clic(this->f().barra()->BotonDe(Boton::Vuelve));
  EXPECT_TRUE(this->a->terminado);
}

TYPED_TEST(Laberinto, DosClicsEnIDDevuelvenElTema) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  prueba::CompruebaDosClicsEnID(this->f());
  // Under its last band the data panel shows the theme's first colour;
  // the header strip keeps its dark blue in both themes.
  const std::array<QColor, 2> datos = {QColor(78, 62, 57), QColor(79, 129, 189)};
  for (int k = 0; k < 2; ++k) {
    QWidget* panel = this->f().FrmDatos();
    EXPECT_EQ(panel->grab().toImage().pixelColor(1, panel->height() - 1), datos[k]) << k;
    QWidget* cabeza = this->f().template findChild<QWidget*>(QStringLiteral("Cabeza"));
    ASSERT_TRUE(cabeza);
    EXPECT_EQ(cabeza->grab().toImage().pixelColor(cabeza->width() / 3, 2), QColor(60, 60, 100)) << k;
    EXPECT_FALSE(this->f().barra()->Celda(Boton::Progreso)->isVisible());
    EXPECT_FALSE(this->f().barra()->BotonDe(Boton::Progreso)->isVisible());
    this->Clic(this->f().template findChild<QWidget*>(QStringLiteral("LblID")));
  }
}

// ---- the preview and the run ----

// A clock that moves only when told, installed for one test.
struct RelojDePrueba {
  RelojFijo reloj{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
  RelojDePrueba() { Reloj::Instala(&reloj); }
  ~RelojDePrueba() { Reloj::Instala(nullptr); }
  double Segundos() const { return reloj.MonotonicoNs() / 1e9; }
};

// The preview stands under the results panel in the screen's proportions,
// holds a 7 x 5 board of one exit drawn in the mode's colours, follows the
// colour mode and the path width, and shows no exit box.
TYPED_TEST(Laberinto, LaMuestraBajoLosResultadosSigueALosAjustes) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  QWidget* campo = f.CampoJuego();
  ASSERT_TRUE(campo->isVisible());
  const QRect r = f.FrmResultados()->geometry();
  // Under the results panel at its width where the window has room, else
  // beside it, level with its top.
  if (campo->x() == r.x()) {
    EXPECT_NEAR(campo->y(), r.bottom() + 1 + APixeles(120), 1);
    EXPECT_LE(campo->width(), r.width());
  } else {
    EXPECT_NEAR(campo->x(), r.right() + 1 + APixeles(120), 1);
    EXPECT_NEAR(campo->y(), r.y(), 1);
  }
  EXPECT_LE(campo->geometry().bottom(), f.height() - 1);
  EXPECT_LE(campo->geometry().right(), f.width() - 1);
  EXPECT_NEAR(campo->height(), campo->width() * f.height() / double(f.width()), 1);
  const laberinto::Tablero& b = f.tablero();
  EXPECT_EQ(b.columnas, 7);
  EXPECT_EQ(b.filas, 5);
  EXPECT_EQ(b.salidas, 1);
  EXPECT_EQ(b.salidaCorrecta, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(f.mesa().NumSal[i]->isVisible()) << i;
  for (int paso = 0; paso < 3; ++paso) {
    const laberinto::ColoresTablero c = f.coloresTablero();
    const QImage imagen = f.Tablero()->Imagen();
    EXPECT_EQ(imagen.pixelColor(1, 1), c.fondo) << paso;
    // The maze's top outline in the walls colour; the path's entry arrow,
    // in the walls colour on a new board.
    const laberinto::DibujoTablero& d = f.dibujo();
    const QPoint borde = this->kMaze ? f.Tablero()->Pixel(d.g.x0 + 1.5 * d.g.lado, d.g.y0)
                                     : f.Tablero()->Pixel(RedondeaPar(d.g.x0 - d.g.lado) + 0.3 * d.g.lado,
                                                          RedondeaPar(d.g.y0) + 0.5 * d.g.lado);
    EXPECT_EQ(imagen.pixelColor(borde), c.paredes) << paso;
    this->Banda(0);
    EXPECT_EQ(f.modoColor(), (paso + 1) % 3);
  }
  if (!this->kMaze) {
    this->Escribe(3, QStringLiteral("50"));
    EXPECT_EQ(f.dibujo().anchoLinea, laberinto::AnchoCamino(f.ajustes().columnas, f.ajustes().filas, 50));
  }
}

// A click on the preview draws its way at the pace of the settings' grid,
// 8 / (rows x columns) s a cell on the clock, ending at the exit; a right
// click draws a new board.
TYPED_TEST(Laberinto, UnClicEnLaMuestraDibujaElCaminoASuPaso) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  RelojDePrueba reloj;
  const laberinto::Tablero b = f.tablero();
  const auto tramos = laberinto::RecorridoSolucion(b, 7);
  ASSERT_GE(tramos.size(), 7u);
  const double antes = reloj.Segundos();
  TableroPixel* t = f.Tablero();
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
  const double periodo = 8.0 / (f.ajustes().filas * f.ajustes().columnas);
  EXPECT_NEAR(reloj.Segundos() - antes, periodo * tramos.size(), 1e-4);
  const laberinto::DibujoTablero& d = f.dibujo();
  const double L = d.g.lado;
  for (const auto& s : tramos) {
    const laberinto::CeldaLaberinto& c = b.rejilla(s.x, s.y);
    if (!this->kMaze && c.codigo >= 3 && c.codigo <= 6) continue;
    EXPECT_EQ(t->ColorEn(d.g.x0 + (s.x - 0.5) * L, d.g.y0 + (s.y - 0.5) * L), f.coloresTablero().camino)
        << s.x << "," << s.y;
  }
  EXPECT_TRUE(f.enMuestra());
  QTest::mouseClick(t, Qt::RightButton, {}, QPoint(t->width() / 2, t->height() / 2));
  const auto& e = f.tablero().rejilla(1, f.tablero().filaEntrada);
  if (e.codigo < 3 || e.codigo > 6) {
    EXPECT_NE(t->ColorEn(d.g.x0 + 0.5 * L, d.g.y0 + (f.tablero().filaEntrada - 0.5) * L), f.coloresTablero().camino);
  }
  EXPECT_TRUE(f.enMuestra());
}

// A click while the way is drawn waits in the queue: the board stays as it
// is until the way is whole, then the right click draws a new preview.
TYPED_TEST(Laberinto, UnClicDuranteElCaminoEsperaSuTurno) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  TableroPixel* t = f.Tablero();
  const laberinto::Tablero antes = f.tablero();
  const QPoint medio(t->width() / 2, t->height() / 2);
  RelojPasos reloj(1'000'000);
  bool enviado = false, cambiado = false;
  reloj.espia = [&] {
    if (!enviado) {
      enviado = true;
      QCoreApplication::postEvent(t, new QMouseEvent(QEvent::MouseButtonPress, QPointF(medio), t->mapToGlobal(QPointF(medio)),
                                                     Qt::RightButton, Qt::RightButton, Qt::NoModifier));
      QCoreApplication::postEvent(t, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(medio), t->mapToGlobal(QPointF(medio)),
                                                     Qt::RightButton, Qt::NoButton, Qt::NoModifier));
    }
    cambiado = cambiado || !(f.tablero() == antes);
  };
  Reloj::Instala(&reloj);
  QTest::mouseClick(t, Qt::LeftButton, {}, medio);
  reloj.espia = nullptr;
  EXPECT_TRUE(enviado);
  EXPECT_FALSE(cambiado);
  EXPECT_EQ(f.tablero(), antes);
  QCoreApplication::processEvents();
  Reloj::Instala(nullptr);
  EXPECT_FALSE(f.tablero() == antes);
  EXPECT_TRUE(f.enMuestra());
}

// A run at each grid size: the field over the window, the board inset by
// the board size, boxes numbered 1..S from the top with one "OK" kept
// hidden in the right exit's box, the way's button disabled, the counters
// shown and the run unsaved.
TYPED_TEST(Laberinto, UnaCorridaMuestraElTableroYSusSalidas) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  const int k = this->filaFilas();
  const struct {
    int filas, columnas, salidas, tamano;
  } casos[] = {{5, 5, 1, 100}, {5, 5, 2, 90}, {19, 15, 4, 80}, {31, 41, 4, 100}, {11, 33, 3, 95}};
  for (const auto& c : casos) {
    this->Escribe(2, QString::number(c.tamano));
    this->Escribe(k, QString::number(c.filas));
    this->Escribe(k + 1, QString::number(c.columnas));
    this->Escribe(k + 2, QString::number(c.salidas));
    ASSERT_EQ(f.ajustes().salidas, c.salidas);
    this->Clic(f.barra()->BotonDe(Boton::Inicio));
    const std::string que = std::to_string(c.columnas) + "x" + std::to_string(c.filas) + "/" + std::to_string(c.salidas);
    ASSERT_FALSE(f.enMuestra()) << que;
    EXPECT_TRUE(f.resultadosSinGrabar());
    EXPECT_EQ(f.CampoJuego()->geometry(), f.rect()) << que;
    const double W = RedondeaPar(ATwips(f.width())), H = RedondeaPar(ATwips(f.height()));
    const double margen = (100 - c.tamano) / 100.0;
    EXPECT_NEAR(f.Tablero()->x(), APixeles(RedondeaPar(W * margen)), 1) << que;
    EXPECT_NEAR(f.Tablero()->y(), APixeles(RedondeaPar(H * margen)), 1) << que;
    const laberinto::Tablero& b = f.tablero();
    EXPECT_EQ(b.columnas, c.columnas);
    EXPECT_EQ(b.filas, c.filas);
    const laberinto::MesaLaberinto& m = f.mesa();
    int arriba = -1, ok = 0;
    for (int n = 1; n <= 4; ++n) {
      const int caja = c.salidas + 1 - n;  // box of exit n
      if (n > c.salidas) {
        EXPECT_FALSE(m.NumSal[n]->isVisible()) << que << " box " << n;
        continue;
      }
      ASSERT_TRUE(m.NumSal[caja]->isVisible()) << que << " exit " << n;
      EXPECT_EQ(m.LblS[caja]->text(), QStringLiteral(" %1 ").arg(n)) << que;
      EXPECT_GT(m.NumSal[caja]->y(), arriba) << que << " exit " << n;
      arriba = m.NumSal[caja]->y();
      EXPECT_FALSE(m.ResOK[caja]->isVisible());
      const bool buena = n == b.salidaCorrecta;
      EXPECT_EQ(m.ResOK[caja]->text(), buena ? QStringLiteral("OK") : QStringLiteral("NO")) << que;
      ok += buena;
      // The box stands right of the grid, on its exit's row.
      const laberinto::DibujoTablero& d = f.dibujo();
      EXPECT_NEAR(ATwips(m.NumSal[caja]->x()), d.g.x0 + (b.columnas + 1) * d.g.lado, 30) << que;
      EXPECT_NEAR(ATwips(m.NumSal[caja]->geometry().center().y()), d.g.y0 + (b.filaSalida[n] - 0.5) * d.g.lado, 45)
          << que;
    }
    EXPECT_EQ(ok, 1) << que;
    EXPECT_FALSE(m.Cmd[laberinto::MesaLaberinto::Camino]->isEnabled());
    EXPECT_TRUE(m.Control->isVisible());
    EXPECT_EQ(m.Label5[1]->text(), f.prefijoAciertos() + u'0' + f.prefijoFallos() + u'0');
    EXPECT_EQ(QApplication::focusWidget(), f.Entra());
    // The board is drawn as the settings' grid asks: line or road width.
    EXPECT_EQ(f.dibujo().anchoLinea, this->kMaze ? laberinto::AnchoLineaLaberinto(c.columnas, c.filas)
                                                 : laberinto::AnchoCamino(c.columnas, c.filas, f.ajustes().anchoCamino));
    this->Clic(m.Cmd[laberinto::MesaLaberinto::Termina]);
    EXPECT_TRUE(f.enMuestra()) << que;
  }
}

// The run ends by the end button, by its caption, by Esc and by a click in
// the board's hot corner; each gives the preview back, and the working
// time of the results set adds up over its runs.
TYPED_TEST(Laberinto, LaCorridaTerminaPorBotonEscYEsquina) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  RelojDePrueba reloj;
  const laberinto::MesaLaberinto& m = f.mesa();
  const QRect muestra = f.CampoJuego()->geometry();
  for (int forma = 0; forma < 4; ++forma) {
    this->Clic(f.barra()->BotonDe(Boton::Inicio));
    ASSERT_FALSE(f.enMuestra()) << forma;
    // A click outside the hot corner ends nothing.
    TableroPixel* t = f.Tablero();
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
    EXPECT_FALSE(f.enMuestra()) << forma;
    reloj.reloj.Avanza(30'000);
    switch (forma) {
      case 0: this->Clic(m.Cmd[laberinto::MesaLaberinto::Termina]); break;
      case 1: this->Clic(m.Lb[laberinto::MesaLaberinto::Termina]); break;
      case 2: this->Tecla(Qt::Key_Escape); break;
      default: QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(3, 3)); break;
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.enMuestra()) << forma;
    EXPECT_TRUE(f.CampoJuego()->isVisible()) << forma;
    EXPECT_EQ(f.CampoJuego()->geometry(), muestra) << forma;
    EXPECT_FALSE(m.Control->isVisible());
    EXPECT_NEAR(f.contadores().minutos, 0.5 * (forma + 1), 1e-6) << forma;
    EXPECT_EQ(f.contadores().presentados, forma + 1);
    // The results panel shows the set's time and boards.
    auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
    ASSERT_TRUE(r);
    const std::array<const char*, 4> tiempos = {"0:30", "1:00", "1:30", "2:00"};
    EXPECT_EQ(r->Valor(0)->text(), QLatin1String(tiempos[forma]));
    EXPECT_EQ(r->Valor(1)->text(), QString::number(forma + 1));
    EXPECT_EQ(r->Valor(4)->text().size(), 3);
    EXPECT_EQ(r->Valor(8)->text(), this->kMaze ? QStringLiteral("15X19") : QStringLiteral("11x17"));
  }
  // The erase clears the counters with the panel; the next run counts
  // from nothing.
  this->Clic(f.barra()->BotonDe(Boton::Borra));
  EXPECT_EQ(f.contadores(), FormLaberinto::Contadores{});
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  EXPECT_TRUE(r->Valor(0)->text().isEmpty());
  EXPECT_FALSE(f.resultadosSinGrabar());
}

// The results panel's own captions: the working time, the program's title
// over the boards presented, the column heads, the solved and the traced
// rows in each program's order, the path's steps.
TYPED_TEST(Laberinto, LosTitulosDelPanelDeResultados) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  ASSERT_TRUE(r);
  const TextosEjercicio& t = f.textos();
  EXPECT_EQ(r->Label3(1)->text(), t.Idioma(167));
  EXPECT_EQ(r->Label3(2)->text(), f.tituloPrograma());
  EXPECT_EQ(r->Label3(3)->text(), t.Idioma(364));
  EXPECT_EQ(r->Label3(4)->text(), t.Idioma(433));
  EXPECT_EQ(r->Label3(7)->text(), t.Idioma(153) + QStringLiteral(" ") + t.Idioma(316));
  EXPECT_EQ(r->Label3(6)->text(), t.Idioma(158));
  // The solved row above the traced one in the maze, below it in the path.
  EXPECT_EQ(r->Label3(3)->y() < r->Label3(4)->y(), this->kMaze);
  if (this->kMaze) EXPECT_EQ(r->Label3(9), nullptr);
  else EXPECT_EQ(r->Label3(9)->text(), t.Idioma(450));
  for (int i : {1, 2, 3, 4, 6, 7}) EXPECT_TRUE(r->Label3(i)->isVisible()) << i;
}

// The working time ends a run when a new board is asked for after it:
// before, a new board; after, the field hidden and the preview mode back.
TYPED_TEST(Laberinto, ElTiempoDeTrabajoTerminaAlPedirOtroTablero) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  RelojDePrueba reloj;
  this->Escribe(1, QStringLiteral("1"));
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  ASSERT_FALSE(f.enMuestra());
  EtiquetaClic* nuevo = f.mesa().Lb[laberinto::MesaLaberinto::Nuevo];
  reloj.reloj.Avanza(59'000);
  this->Clic(nuevo);
  EXPECT_FALSE(f.enMuestra());
  EXPECT_EQ(f.contadores().presentados, 2);
  reloj.reloj.Avanza(1'000);
  this->Clic(nuevo);
  EXPECT_TRUE(f.enMuestra());
  EXPECT_FALSE(f.CampoJuego()->isVisible());
  EXPECT_EQ(f.contadores().presentados, 3);
  EXPECT_NEAR(f.contadores().minutos, 1, 1e-6);
  // A working time of 0 sets no limit.
  this->Escribe(1, QStringLiteral("0"));
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  reloj.reloj.Avanza(3'600'000);
  this->Clic(nuevo);
  EXPECT_FALSE(f.enMuestra());
}

// After a run the return asks the end dialog (the results unsaved); its
// Cancel keeps the program with the run's counters; its No ends it.
TYPED_TEST(Laberinto, ConUnaCorridaSinGrabarLaVueltaPregunta) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  this->Tecla(Qt::Key_Escape);
  ASSERT_TRUE(f.enMuestra());
  this->Clic(f.barra()->BotonDe(Boton::Vuelve));
  EXPECT_FALSE(this->a->terminado);
  ASSERT_TRUE(f.cuadroFinal()->isVisible());
  EXPECT_TRUE(f.cuadroFinal()->Linea(2)->text().endsWith(QStringLiteral(" ?")));
  this->Clic(f.cuadroFinal()->BotonCancela());
  EXPECT_FALSE(f.cuadroFinal()->isVisible());
  EXPECT_FALSE(this->a->terminado);
  EXPECT_EQ(f.contadores().presentados, 1);
  this->Clic(f.barra()->BotonDe(Boton::Vuelve));
  this->Clic(f.cuadroFinal()->BotonNo());
  EXPECT_TRUE(this->a->terminado);
  EXPECT_TRUE(QDir(this->inst.Resultados(this->codigo())).entryList(QDir::Files).isEmpty());
}

// Yes in the end dialog writes the run in the program's own layout, under
// the name the dialog shows, then ends.
TYPED_TEST(Laberinto, ElSiDelFinalGrabaLaCorridaEnSuFormato) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  this->Tecla(Qt::Key_Escape);
  this->Clic(f.barra()->BotonDe(Boton::Vuelve));
  ASSERT_TRUE(f.cuadroFinal()->isVisible());
  QString nombre = f.cuadroFinal()->Linea(2)->text();
  nombre.chop(2);
  this->Clic(f.cuadroFinal()->BotonSi());
  EXPECT_TRUE(this->a->terminado);
  const QStringList escritos = QDir(this->inst.Resultados(this->codigo())).entryList(QDir::Files);
  ASSERT_EQ(escritos.size(), 1);
  EXPECT_EQ(escritos[0], nombre.trimmed());
  const QByteArray bytes = this->inst.Lee(QStringLiteral("Resul/") + this->codigo() + u'/' + escritos[0]);
  EXPECT_EQ(bytes.count("\r\n"), this->kMaze ? 26 : 21);
  LectorRegistros l(bytes);
  EXPECT_EQ(*l.LeeTexto(), "0");
  EXPECT_EQ(*l.LeeTexto(), escritos[0]);
  EXPECT_EQ(*l.LeeEntero(), this->kMaze ? -4 : 4);
  EXPECT_EQ(*l.LeeTexto(), f.tituloPrograma() + QStringLiteral(". ") + f.textos().Idioma(165));
}

// A saved run's file stays as written through a search of every patient
// and a click on it in the list: a file of the current layout is never
// written again.
TYPED_TEST(Laberinto, UnaBusquedaNoReescribeLosFicheros) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  this->Tecla(Qt::Key_Escape);
  f.CmdGraba_Click();
  f.CmdOKGraba_Click();
  ASSERT_FALSE(f.resultadosSinGrabar());
  const QString ruta = QStringLiteral("Resul/") + this->codigo() + u'/' + f.ficheroResultados();
  const QByteArray antes = this->inst.Lee(ruta);
  ASSERT_FALSE(antes.isEmpty());
  f.CmdLee_Click();
  f.FrmBusca()->IDBusca()->clear();
  f.CmdIniciaBusca_Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(this->inst.Lee(ruta), antes);
  f.ListaFichBusca_Click(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(this->inst.Lee(ruta), antes);
  f.CmdCancelaBusca_Click();
  EXPECT_FALSE(this->a->terminado);
}

// ---- the answer and the tracing ----

// The board point at the centre of cell (x, y), as a pixel of the board.
QPoint PixelCelda(FormLaberinto& f, int x, int y) {
  const QPointF c = f.CentroCelda(x, y);
  return f.Tablero()->Pixel(c.x(), c.y());
}

// Played as a patient does, with real clicks and keys: a wrong exit number
// then the right one; the way traced with the mouse, with a click off the
// grid (the maze's flash and trace error; ignored by the path) and, in the
// maze, a step back that erases the band; a new board traced with the
// arrow keys; the counters, the sounds and the results panel after.
TYPED_TEST(Laberinto, LaRespuestaYElTrazadoCuentan) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  RelojDePrueba reloj;
  while (f.sonido() != 1) this->Clic(f.conmutadores()->BotonOpcion(FormLaberinto::Sonido));
  this->Escribe(this->filaFilas() + 2, QStringLiteral("2"));
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  ASSERT_FALSE(f.enMuestra());
  const laberinto::MesaLaberinto& m = f.mesa();
  const laberinto::Tablero b = f.tablero();
  ASSERT_EQ(b.salidas, 2);
  const int buena = b.salidas + 1 - b.salidaCorrecta, mala = 3 - buena;
  reloj.reloj.Avanza(1'000);
  this->Clic(m.LblS[mala]);
  EXPECT_EQ(f.contadores().erroresSolucion, 1);
  EXPECT_TRUE(m.ResOK[mala]->isVisible());
  EXPECT_EQ(m.ResOK[mala]->text(), QStringLiteral("NO"));
  EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Plop.wav"));
  EXPECT_FALSE(m.Cmd[laberinto::MesaLaberinto::Camino]->isEnabled());
  reloj.reloj.Avanza(1'500);
  this->Clic(m.LblS[buena]);
  EXPECT_EQ(f.contadores().resueltos, 1);
  EXPECT_NEAR(f.contadores().tiempoSolucion, 2.5, 1e-6);
  EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Claj.wav"));
  EXPECT_TRUE(m.Cmd[laberinto::MesaLaberinto::Camino]->isEnabled());
  EXPECT_EQ(m.Label5[1]->text(), f.prefijoAciertos() + u'1' + f.prefijoFallos() + u'1');
  // A box clicked again is no board click: no step, no trace error.
  this->Clic(m.ResOK[mala]);
  EXPECT_EQ(f.contadores().erroresTrazado, 0);
  EXPECT_EQ(f.contadores().erroresSolucion, 1);
  // Tracing now runs: a click off the grid left of the entry row.
  TableroPixel* t = f.Tablero();
  const int fila = b.filaEntrada;
  QTest::mouseClick(t, Qt::LeftButton, {}, PixelCelda(f, -1, fila));
  EXPECT_EQ(f.contadores().erroresTrazado, this->kMaze ? 1 : 0);
  if (this->kMaze) { EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Cerca.wav")); }
  EXPECT_FALSE(m.Chispa->isVisible());
  // The path takes a first click left of the grid for the entry cell.
  if (!this->kMaze) { EXPECT_EQ(f.juego().marcadorX(), 1); }
  const auto tramos = laberinto::RecorridoSolucion(b, b.columnas);
  ASSERT_GE(tramos.size(), 3u);
  const laberinto::ColoresTablero c = f.coloresTablero();
  for (size_t k = this->kMaze ? 0 : 1; k + 1 < tramos.size(); ++k) {
    reloj.reloj.Avanza(500);
    QTest::mouseClick(t, Qt::LeftButton, {}, PixelCelda(f, tramos[k].x, tramos[k].y));
    EXPECT_EQ(f.juego().marcadorX(), tramos[k].x) << k;
    EXPECT_EQ(f.juego().marcadorY(), tramos[k].y) << k;
    EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Crujido.wav")) << k;
    const int codigo = b.rejilla(tramos[k].x, tramos[k].y).codigo;
    if (this->kMaze || codigo < 3 || codigo > 6) {
      EXPECT_EQ(t->Imagen().pixelColor(PixelCelda(f, tramos[k].x, tramos[k].y)), c.camino) << k;
    }
    if (this->kMaze && k == 1) {
      // Back onto the first cell: the band between them is erased; forward
      // again draws it.
      const QPoint entre = (PixelCelda(f, tramos[0].x, tramos[0].y) + PixelCelda(f, tramos[1].x, tramos[1].y)) / 2;
      QTest::mouseClick(t, Qt::LeftButton, {}, PixelCelda(f, tramos[0].x, tramos[0].y));
      EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Click.wav"));
      EXPECT_EQ(t->Imagen().pixelColor(entre), c.fondo);
      QTest::mouseClick(t, Qt::LeftButton, {}, PixelCelda(f, tramos[1].x, tramos[1].y));
      EXPECT_EQ(t->Imagen().pixelColor(entre), c.camino);
      EXPECT_TRUE(m.Tio->isVisible());
    }
  }
  const auto& ultimo = tramos.back();
  QTest::mouseClick(t, Qt::LeftButton, {}, PixelCelda(f, ultimo.x, ultimo.y));
  EXPECT_EQ(f.contadores().trazados, 1);
  EXPECT_EQ(f.ondasSonadas().last(), QStringLiteral("Aplauso.wav"));
  EXPECT_TRUE(m.ResOK[buena]->isVisible());
  EXPECT_FALSE(m.LblS[buena]->isVisible());
  EXPECT_FALSE(f.juego().trazando());
  if (!this->kMaze) {
    // The route followed without a detour: as many moves as its cells.
    EXPECT_EQ(f.contadores().sumaCortos, static_cast<int>(tramos.size()));
    EXPECT_EQ(f.contadores().sumaMovimientos, static_cast<int>(tramos.size()));
  }
  // A new board traced with the arrow keys alone.
  this->Clic(m.Lb[laberinto::MesaLaberinto::Nuevo]);
  EXPECT_FALSE(m.Cmd[laberinto::MesaLaberinto::Camino]->isEnabled());
  const laberinto::Tablero b2 = f.tablero();
  const auto tramos2 = laberinto::RecorridoSolucion(b2, b2.columnas);
  this->Tecla(Qt::Key_Right);
  ASSERT_TRUE(f.juego().trazando());
  const std::array<Qt::Key, 5> teclas = {Qt::Key_unknown, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  for (size_t k = 0; k + 1 < tramos2.size(); ++k) this->Tecla(teclas[tramos2[k].sale]);
  EXPECT_EQ(f.contadores().trazados, 2);
  EXPECT_TRUE(m.Cmd[laberinto::MesaLaberinto::Camino]->isEnabled());
  if (!this->kMaze) { EXPECT_EQ(f.contadores().sumaCortos, static_cast<int>(tramos.size() + tramos2.size())); }
  this->Tecla(Qt::Key_Escape);
  ASSERT_TRUE(f.enMuestra());
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  EXPECT_EQ(r->Valor(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(r->Valor(this->kMaze ? 2 : 3)->text(), QStringLiteral("1"));  // solved
  EXPECT_EQ(r->Valor(this->kMaze ? 3 : 2)->text(), QStringLiteral("2"));  // traced
  EXPECT_EQ(r->Valor(this->kMaze ? 6 : 7)->text(), QStringLiteral("1"));  // solve errors
  EXPECT_EQ(r->Valor(this->kMaze ? 7 : 6)->text(), this->kMaze ? QStringLiteral("1") : QStringLiteral("0"));
  if (!this->kMaze) {
    const int movimientos = f.contadores().sumaMovimientos, cortos = f.contadores().sumaCortos;
    EXPECT_EQ(r->Valor(9)->text(), QStringLiteral("%1/%2 (%3%)").arg(movimientos).arg(cortos).arg(qRound(cortos * 100.0 / movimientos)));
  }
}

// ---- the results files read back ----

// The panel's ten values as shown.
std::array<QString, 10> Valores(FormLaberinto& f) {
  std::array<QString, 10> v;
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  for (int i = 0; i < 10; ++i) v[i] = r->Valor(i)->text();
  return v;
}

// A run played (a wrong and a right exit number), saved, erased, then
// found again: the list's click shows it as saved, OK takes it with the
// program's caption; a second run, unsaved, comes back whole after a
// file was viewed and the search cancelled.
TYPED_TEST(Laberinto, GrabarBuscarYCancelar) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  RelojDePrueba reloj;
  this->Escribe(this->filaFilas() + 2, QStringLiteral("2"));
  const auto juega = [&](int segundos) {
    this->Clic(f.barra()->BotonDe(Boton::Inicio));
    const laberinto::Tablero& b = f.tablero();
    const int buena = b.salidas + 1 - b.salidaCorrecta;
    this->Clic(f.mesa().LblS[3 - buena]);
    reloj.reloj.Avanza(segundos * 1000);
    this->Clic(f.mesa().LblS[buena]);
    this->Tecla(Qt::Key_Escape);
  };
  juega(4);
  const FormLaberinto::Contadores guardados = f.contadores();
  // The file keeps the elapsed minutes in single precision.
  const auto comoGuardados = [&] {
    FormLaberinto::Contadores c = f.contadores();
    EXPECT_NEAR(c.minutos, guardados.minutos, 1e-6);
    c.minutos = guardados.minutos;
    return c;
  };
  const auto valores = Valores(f);
  EXPECT_EQ(valores[this->kMaze ? 4 : 5], QStringLiteral("4.0").replace(u'.', SignosActuales().local));
  this->Clic(f.barra()->BotonDe(Boton::Graba));
  ASSERT_TRUE(f.FrmGraba()->isVisible());
  // The question's lines: 20 (maze) or 18 (path) blanks less half the
  // line's length.
  const auto relleno = [&](const QString& l) {
    return QString(std::max<int>(0, (this->kMaze ? 20 : 18) - static_cast<int>(l.size()) / 2), u' ') + l;
  };
  EXPECT_EQ(f.FrmGraba()->Linea(1), relleno(f.Mensaje(3)));
  EXPECT_EQ(f.FrmGraba()->Linea(2), relleno(f.ficheroResultados()) + QStringLiteral(" ?"));
  this->Clic(f.FrmGraba()->BotonOK());
  ASSERT_FALSE(f.resultadosSinGrabar());
  const QString nombre = f.ficheroResultados();
  const QString separador = this->kMaze ? QStringLiteral(" - ") : QStringLiteral(" -");
  QLabel* caption = f.CmdPrograma();
  if (caption) { EXPECT_EQ(caption->text(), f.tituloPrograma() + separador + nombre); }
  const QByteArray escrito = this->inst.Lee(QStringLiteral("Resul/") + this->codigo() + u'/' + nombre);
  EXPECT_EQ(escrito, f.BytesResultados());
  this->Clic(f.barra()->BotonDe(Boton::Borra));
  EXPECT_EQ(f.contadores(), FormLaberinto::Contadores{});
  // Found again and taken.
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  EXPECT_EQ(comoGuardados(), guardados);
  EXPECT_EQ(Valores(f), valores);
  f.CmdOKLee_Click();
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  if (caption) { EXPECT_EQ(caption->text(), f.tituloPrograma() + separador + nombre); }
  EXPECT_EQ(this->inst.Lee(QStringLiteral("Resul/") + this->codigo() + u'/' + nombre), escrito);
  // A second run, unsaved, with other settings on show.
  reloj.reloj.Avanza(120'000);
  juega(9);
  ASSERT_TRUE(f.resultadosSinGrabar());
  PanelConmutadores* c = f.conmutadores();
  this->Clic(c->BotonOpcion(FormLaberinto::Sonido));
  const int sonido = f.sonido(), ojo = f.codigoOjo(), modo = f.modoColor();
  const FormLaberinto::Contadores corrida = f.contadores();
  const auto valoresCorrida = Valores(f);
  const QColor rol5 = f.ColorRol(modo, 4);
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  EXPECT_EQ(comoGuardados(), guardados);
  f.CmdCancelaBusca_Click();
  EXPECT_EQ(f.contadores(), corrida);
  EXPECT_EQ(Valores(f), valoresCorrida);
  EXPECT_TRUE(f.resultadosSinGrabar());
  EXPECT_EQ(f.sonido(), sonido);
  EXPECT_EQ(f.codigoOjo(), ojo);
  EXPECT_EQ(f.modoColor(), modo);
  EXPECT_EQ(f.ColorRol(modo, 4), rol5);
  // A file taken over the unsaved run asks first; No keeps the run.
  this->a->respuestaPregunta = false;
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  f.CmdOKLee_Click();
  EXPECT_TRUE(f.FrmBusca()->isVisible());
  f.CmdCancelaBusca_Click();
  EXPECT_EQ(f.contadores(), corrida);
  EXPECT_TRUE(f.resultadosSinGrabar());
}

// Another layout's file, a damaged one: "Error en lectura" with its name,
// and nothing on show changes.
TYPED_TEST(Laberinto, UnFicheroDanadoNoCambiaNada) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  this->Clic(f.barra()->BotonDe(Boton::Inicio));
  this->Tecla(Qt::Key_Escape);
  const FormLaberinto::Contadores antes = f.contadores();
  const QString nombre = QStringLiteral("0(2026-03-01)10h00m");
  this->inst.Escribe(QStringLiteral("Resul/") + this->codigo() + u'/' + nombre, "\"0\",\"x\",-4\r\n\"a\"\r\n");
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  ASSERT_FALSE(this->a->errores.isEmpty());
  EXPECT_EQ(this->a->errores.last(), QStringLiteral("Error en lectura\n") + nombre);
  EXPECT_EQ(f.contadores(), antes);
  f.CmdCancelaBusca_Click();
  EXPECT_TRUE(f.resultadosSinGrabar());
}

// A file viewed shows its own settings: the maze its grid in Valor(8)
// only, the data panel keeping the user's values; the path in the data
// panel. A maze file of the older layout reads with roles 5 and 6 from 4
// and 2, and a search of every patient writes it in the current layout
// with its own settings line, never the data panel's.
TYPED_TEST(Laberinto, UnFicheroVistoYElLaberintoViejo) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  laberinto::DatosFicheroLaberinto d;
  d.programa = this->programa();
  d.id = QStringLiteral("0");
  d.nombre = QStringLiteral("0(2026-03-01)10h00m");
  d.resumen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
  d.modoColor = 1;
  d.minutos = 3;
  d.columnas = 41;
  d.filas = 31;
  d.salidas = 3;
  d.distancia = 55;
  d.tamano = 80;
  d.anchoCamino = 60;
  d.presentados = 4;
  d.trazados = 2;
  d.tiempoTrazado = 10;
  d.sumaCortos = 30;
  d.sumaMovimientos = 40;
  d.transcurrido = 3.5;
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 18; ++i) d.colores[m][i] = 10 * m + i;
  QByteArray bytes = laberinto::BytesFicheroLaberinto(d);
  if (this->kMaze) {
    // The older layout: count 4 and four roles a mode.
    QList<QByteArray> l = bytes.split('\n');
    QByteArray viejo = l[0].replace(",-4\r", ",4\r") + '\n';
    for (int k = 1; k < 8; ++k) viejo += l[k] + '\n';
    for (int m = 0; m < 3; ++m)
      for (int r = 0; r < 4; ++r) viejo += l[8 + 6 * m + r] + '\n';
    bytes = viejo;
  }
  const QString ruta = QStringLiteral("Resul/") + this->codigo() + u'/' + d.nombre;
  this->inst.Escribe(ruta, bytes);
  const auto antes = f.ajustes();
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  ASSERT_TRUE(this->a->errores.isEmpty()) << this->a->errores.join(u'|').toStdString();
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  EXPECT_EQ(r->Valor(0)->text(), QStringLiteral("3:30"));
  EXPECT_EQ(r->Valor(1)->text(), QStringLiteral("4"));
  EXPECT_EQ(f.modoColor(), 1);
  if (this->kMaze) {
    EXPECT_EQ(r->Valor(8)->text(), QStringLiteral("41X31"));
    EXPECT_EQ(f.ajustes(), antes);
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(f.ColorRol(m, 4), f.ColorRol(m, 3)) << m;
      EXPECT_EQ(f.ColorRol(m, 5), f.ColorRol(m, 1)) << m;
    }
  } else {
    EXPECT_EQ(r->Valor(8)->text(), QStringLiteral("31x41"));
    EXPECT_EQ(f.ajustes().columnas, 41);
    EXPECT_EQ(f.ajustes().filas, 31);
    EXPECT_EQ(f.ajustes().salidas, 3);
    EXPECT_EQ(f.ajustes().tamano, 80);
    EXPECT_EQ(r->Valor(9)->text(), QStringLiteral("40/30 (75%)"));
  }
  f.CmdCancelaBusca_Click();
  EXPECT_EQ(f.ajustes(), antes);
  // Every patient's files: the older one written again as it was read.
  f.CmdLee_Click();
  f.FrmBusca()->IDBusca()->clear();
  f.CmdIniciaBusca_Click();
  QCoreApplication::processEvents();
  const QByteArray despues = this->inst.Lee(ruta);
  if (this->kMaze) {
    laberinto::DatosFicheroLaberinto e = d;
    for (int m = 0; m < 3; ++m)
      for (int k = 0; k < 3; ++k) {
        e.colores[m][12 + k] = d.colores[m][9 + k];
        e.colores[m][15 + k] = d.colores[m][3 + k];
      }
    EXPECT_EQ(despues, laberinto::BytesFicheroLaberinto(e));
    EXPECT_EQ(despues.count("\r\n"), 26);
  } else {
    EXPECT_EQ(despues, bytes);
  }
  f.CmdCancelaBusca_Click();
}

// A click on the results panel or one of its captions draws the preview
// again: the maze on a new board, the path on the one it holds.
TYPED_TEST(Laberinto, UnClicEnLosResultadosRedibujaLaMuestra) {
  this->Arranca(this->Defecto());
  ASSERT_TRUE(this->f().arrancado());
  FormLaberinto& f = this->f();
  auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(f.FrmResultados());
  ASSERT_TRUE(r);
  bool cambia = false;
  for (int k = 0; k < 5 && !cambia; ++k) {
    const laberinto::Tablero antes = f.tablero();
    this->Clic(k % 2 ? static_cast<QWidget*>(r->Label3(3)) : static_cast<QWidget*>(r));
    cambia = !(f.tablero() == antes);
    if (!this->kMaze) { EXPECT_EQ(f.tablero(), antes) << k; }
  }
  EXPECT_EQ(cambia, this->kMaze);
  EXPECT_TRUE(f.CampoJuego()->isVisible());
}

}  // namespace
}  // namespace zev

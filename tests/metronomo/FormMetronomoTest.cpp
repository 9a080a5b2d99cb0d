// The metronome program on a test installation, driven with real clicks
// and keys on a clock the test moves: the start-up with an older
// preferences file, the five steps, the four corners and the rate they
// give the metronome, the corner training by clicks and keys, and the
// sequence game with its lit times.

#include "FormMetronomo.h"
#include "IconosMetronomo.h"
#include "PanelColorMetronomo.h"
#include "PizarraMetronomo.h"

#include "ArranqueEjercicioPrueba.h"

#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "Metronomo.h"
#include "PanelConmutadores.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"

#include "Azar.h"
#include "Decimales.h"
#include "FicherosColor.h"
#include "Impresion.h"
#include "Disposicion.h"
#include "Reloj.h"
#include "Twips.h"
#include "SistemaFicheros.h"
#include "PdfPrueba.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormMetronomo>;
using metronomo::Pieza;

// Working time 1 minute, border 4 %, squares 8 %; the sound type and the
// test type are the third and fourth digits of the options.
QByteArray Prefe(const char* opciones) {
  return QByteArray("0,1,4,8\r\n\"") + opciones +
         "\"\r\n8388608,49152,255,16711680,65535\r\n"
         "0,600,10,0\r\n0,60,1,0\r\n0,30,1,0\r\n1,20,1,0\r\n5,100,1,0\r\n";
}

class Metronomo_ : public ::testing::Test {
 protected:
  Metronomo_() {
    Reloj::Instala(&reloj);
    Azar::Actual().FijaSemilla(5);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    // Rate 60, step 5.
    inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,60,5,50,900,500\r\n\"\"\r\n");
  }
  ~Metronomo_() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe) {
    inst.Escribe(QStringLiteral("Pref/PrefeMetro"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
    f().metronomo()->FijaReproductor([this](const QString& onda) { tics << onda; });
    f().metronomo()->FijaPrecarga({});
  }
  FormMetronomo& f() { return *a->form; }
  QString R(int k) { return f().resultados()->Resul(k)->text(); }
  void Inicia() { QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton); }
  void Pulsa(const QPoint& p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(f().campo(), b, {}, p); }
  void PulsaEsquina(int i) { Pulsa(f().campo()->esquinas[i].rect.center()); }
  void PulsaEtiqueta(const char* nombre) { Pulsa(f().campo()->etiquetas.at(QLatin1String(nombre)).rect.center()); }
  void Avanza(int64_t ms) { reloj.Duerme(ms * 1'000'000); }
  // Moves the clock to the timer's moment and runs its step.
  void Vence(RelojFases& r) {
    ASSERT_TRUE(r.pendiente());
    reloj.Duerme(r.venceNs() - reloj.MonotonicoNs());
    ASSERT_TRUE(r.Atiende());
  }

  RelojFijo reloj{QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58))};
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  QStringList tics;
};

// An older file of two colours: its options and background are kept, the
// squares are green, red, blue and yellow again.
TEST_F(Metronomo_, ArrancaConElFicheroAntiguo) {
  Arranca("3,7,2,9\r\n\"0132-0\"\r\n255,123\r\n");
  EXPECT_EQ(f().opciones().puntero, 0);
  EXPECT_EQ(f().opciones().sonido, 3);
  EXPECT_EQ(f().opciones().prueba, 2);
  EXPECT_EQ(f().codigoOjo(), 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f().TextoDato(k), QString::number(QList<int>{3, 7, 2, 9}[k]));
  EXPECT_EQ(f().TextoDato(4), QStringLiteral("60"));
  EXPECT_EQ(f().panelDatos()->LabelD(1)->text(), QStringLiteral("Tiempo (min)"));
  EXPECT_EQ(f().panelDatos()->LabelD(3)->text(), QString::fromUtf8("Tamaño del cuadro (%)"));
  EXPECT_EQ(f().prefeMetro().colores[0], 255);
  EXPECT_EQ(f().resultados()->Label7()->text(), QStringLiteral("Resultados (tocar esquinas)"));
  EXPECT_TRUE(f().resultados()->Label7()->isVisible());
  EXPECT_TRUE(a->errores.isEmpty());
}

// The first phase reads PrefeMetro and starts the one-shot timer Carga of
// 40 ms, which runs the second.
TEST_F(Metronomo_, PrefeMetroSeLeeAntesDeCarga) {
  inst.Escribe(QStringLiteral("Pref/PrefeMetro"), Prefe("0133-0"));
  Entorno e;
  e.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
  e.avisaError = [](QWidget*, const QString&) {};
  e.termina = [] {};
  FormMetronomo form(e);
  form.Form_Load();
  const QTimer& carga = form.relojArranque();
  EXPECT_EQ(carga.objectName(), QStringLiteral("Carga"));
  EXPECT_TRUE(carga.isActive());
  EXPECT_TRUE(carga.isSingleShot());
  // Counted from the form's creation: due within 40 ms.
  EXPECT_LE(carga.remainingTime(), 40);
  EXPECT_FALSE(form.arrancado());
  EXPECT_EQ(form.opciones().puntero, 0);
  EXPECT_EQ(form.opciones().sonido, 3);
  EXPECT_EQ(form.opciones().prueba, 3);
  prueba::ArranqueEjercicio<FormMetronomo>::Espera([&] { return form.arrancado(); });
  EXPECT_TRUE(form.arrancado());
  EXPECT_EQ(form.opciones().prueba, 3);
}

// The palette panels are filled from the installed colour files as in a
// program with colour modes; without the files they are empty.
TEST_F(Metronomo_, LasPaletasDeLosFicherosOVacias) {
  const std::vector<ColorPaleta> normal{{QStringLiteral("a"), 10, 20, 30}, {QStringLiteral("b"), 40, 50, 60}};
  const std::vector<ColorPaleta> syntonic{{QStringLiteral("c"), 1, 2, 3}};
  ASSERT_TRUE(GrabaColorNormal(inst.Pref(QStringLiteral("ColorNormal")), normal, QStringLiteral("2026-01-02")));
  ASSERT_TRUE(GrabaColorSyntonic(inst.Pref(QStringLiteral("ColorSyntonic")), syntonic, QStringLiteral("2026-01-02")));
  Arranca(Prefe("1202-0"));
  ASSERT_NE(f().panelColores(), nullptr);
  EXPECT_EQ(f().modosColor(), nullptr);
  // With the three of Color0.
  EXPECT_EQ(f().panelColores()->numeroNormal(), 5);
  EXPECT_EQ(f().panelColores()->numeroSyntonic(), 1);
  f().panelColores()->ColNor_Click(1);
  EXPECT_EQ(f().panelColores()->ColorElegido(), QColor(40, 50, 60));
  a.reset();
  for (const char* nombre : {"ColorNormal", "ColorSyntonic", "Color0"}) QFile::remove(inst.Pref(QLatin1String(nombre)));
  Arranca(Prefe("1202-0"));
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(f().panelColores()->numeroNormal(), 0);
  EXPECT_EQ(f().panelColores()->numeroSyntonic(), 0);
  f().panelColores()->ColNor_Click(0);
  EXPECT_FALSE(f().panelColores()->ColorElegido());
}

// The colour panel: a swatch clicked with no colour picked opens both
// palettes side by side under the data panel; a pick then goes to the
// swatch clicked (the normal palette's over the syntonic's) and reaches the
// tests; a caption or the panel switches each palette; each palette's
// button closes it alone and drops its pick.
TEST_F(Metronomo_, ElPanelDeColoresAsignaLasPaletas) {
  const std::vector<ColorPaleta> normal{{QStringLiteral("a"), 10, 20, 30}, {QStringLiteral("b"), 40, 50, 60}};
  const std::vector<ColorPaleta> syntonic{{QStringLiteral("c"), 1, 2, 3}};
  ASSERT_TRUE(GrabaColorNormal(inst.Pref(QStringLiteral("ColorNormal")), normal, QStringLiteral("2026-01-02")));
  ASSERT_TRUE(GrabaColorSyntonic(inst.Pref(QStringLiteral("ColorSyntonic")), syntonic, QStringLiteral("2026-01-02")));
  Arranca(Prefe("1202-0"));
  metronomo::PanelColorMetronomo* panel = f().FrmColor();
  PanelColores* paletas = f().panelColores();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->LblCol(1)->text(), QStringLiteral("Color del fondo"));
  EXPECT_EQ(panel->LblCol(2)->text(), QStringLiteral("Color del cuadro"));
  EXPECT_GE(panel->x(), f().FrmDatos()->geometry().right());
  const auto clic = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
  const auto swatch = [&](const char* nombre) { return f().findChild<QWidget*>(QLatin1String(nombre)); };
  const std::array<QColor, 5> antes = f().colFig();

  clic(panel->ColFig(3));
  ASSERT_TRUE(paletas->FrmNormal()->isVisible());
  ASSERT_TRUE(paletas->FrmSyntonic()->isVisible());
  EXPECT_EQ(f().colFig(), antes);
  EXPECT_EQ(paletas->FrmNormal()->geometry().right() + 1, paletas->FrmSyntonic()->x());
  EXPECT_NEAR(paletas->FrmSyntonic()->x(), (f().FrmDatos()->x() + f().width() - APixeles(120)) / 2, 1);
  EXPECT_NEAR(paletas->FrmSyntonic()->y(), f().FrmDatos()->geometry().bottom() + APixeles(120), 2);
  EXPECT_EQ(paletas->FrmNormal()->y(), paletas->FrmSyntonic()->y());

  clic(swatch("ColSyn0"));
  clic(swatch("ColNor1"));
  clic(panel->ColFig(3));
  EXPECT_EQ(f().colFig()[3], QColor(40, 50, 60));
  EXPECT_TRUE(panel->ColFig(3)->styleSheet().contains(QColor(40, 50, 60).name()));
  EXPECT_FALSE(paletas->ColorElegido());
  clic(swatch("ColSyn0"));
  clic(panel->ColFig(0));
  EXPECT_EQ(f().colFig()[0], QColor(1, 2, 3));
  // A click without a pick changes nothing.
  clic(panel->ColFig(1));
  EXPECT_EQ(f().colFig()[1], antes[1]);

  // Its own button closes a palette and drops its pick only.
  clic(swatch("ColNor0"));
  clic(swatch("ColSyn0"));
  clic(paletas->CmdOKNorm());
  EXPECT_FALSE(paletas->FrmNormal()->isVisible());
  EXPECT_TRUE(paletas->FrmSyntonic()->isVisible());
  clic(panel->ColFig(2));
  EXPECT_EQ(f().colFig()[2], QColor(1, 2, 3));

  // Each palette to the other visibility, the picks dropped.
  clic(swatch("ColSyn0"));
  clic(panel->LblCol(1));
  EXPECT_TRUE(paletas->FrmNormal()->isVisible());
  EXPECT_FALSE(paletas->FrmSyntonic()->isVisible());
  EXPECT_FALSE(paletas->ColorElegido());
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, panel->height() - 3));
  EXPECT_FALSE(paletas->FrmNormal()->isVisible());
  EXPECT_TRUE(paletas->FrmSyntonic()->isVisible());
  clic(paletas->CmdOKSyn());
  clic(panel->LblCol(2));
  EXPECT_TRUE(paletas->FrmNormal()->isVisible());
  EXPECT_TRUE(paletas->FrmSyntonic()->isVisible());

  // The corner training draws with the colours assigned.
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::Entrenamiento);
  EXPECT_FALSE(paletas->FrmNormal()->isVisible());
  EXPECT_EQ(f().campo()->fondo, QColor(1, 2, 3));
  EXPECT_EQ(f().campo()->esquinas[2].color, QColor(40, 50, 60));
  EXPECT_EQ(f().campo()->esquinas[1].color, QColor(1, 2, 3));
}

// The save, print and preferences questions drop centred under their
// buttons' frames, also after the theme is switched; switching it twice
// gives back every colour, the colour panel's in the theme's own.
TEST_F(Metronomo_, PreguntasBajoSusMarcosYElTema) {
  Arranca(Prefe("1202-0"));
  f().FijaIDPaciente(QStringLiteral("Ana"));
  const auto comprueba = [this] {
    const std::pair<Boton, QWidget*> preguntas[] = {
        {Boton::Graba, f().FrmGraba()}, {Boton::Imprime, f().FrmImprime()}, {Boton::Prefe, f().FrmPrefe()}};
    for (const auto& [boton, panel] : preguntas) {
      SCOPED_TRACE(panel->objectName().toStdString());
      QTest::mouseClick(f().barra()->BotonDe(boton), Qt::LeftButton);
      ASSERT_TRUE(panel->isVisible());
      const QRect celda = f().CeldaBarra(boton)->geometry();
      EXPECT_NEAR(panel->geometry().center().x(), celda.center().x(), 1);
      EXPECT_NEAR(panel->y(), celda.bottom() + 1, 1);
      QTest::mouseClick(f().barra()->BotonDe(boton), Qt::LeftButton);
      EXPECT_FALSE(panel->isVisible());
    }
  };
  comprueba();
  const auto colores = [this] {
    QWidget* panel = f().FrmColor();
    return std::vector<QColor>{f().palette().color(QPalette::Window),
                               panel->grab().toImage().pixelColor(panel->width() - 3, panel->height() - 3),
                               f().FrmColor()->LblCol(1)->palette().color(QPalette::WindowText)};
  };
  const std::vector<QColor> oscuro = colores();
  EXPECT_EQ(oscuro, (std::vector<QColor>{QColor(37, 37, 37), QColor(90, 71, 112), QColor(233, 237, 244)}));
  QTest::mouseClick(f().control(QStringLiteral("LblID")), Qt::LeftButton);
  EXPECT_EQ(colores(), (std::vector<QColor>{QColor(208, 216, 232), QColor(233, 237, 244), QColor(20, 20, 70)}));
  comprueba();
  QTest::mouseClick(f().control(QStringLiteral("LblID")), Qt::LeftButton);
  EXPECT_EQ(colores(), oscuro);
}

// Without its language tables the program goes on with its own texts:
// Spanish for language 0, English for any other.
TEST_F(Metronomo_, SinTablasSusPropiosTextos) {
  for (const QString& n : ListaFicheros(inst.Ruta(QStringLiteral("Pref"))))
    if (n.startsWith(QLatin1String("General")) || n.startsWith(QLatin1String("Idioma")) ||
        n.startsWith(QLatin1String("Grupos")))
      QFile::remove(inst.Pref(n));
  struct Caso {
    int lengua;
    const char* titulo;
    const char* distancia;
  };
  for (const Caso c : {Caso{0, "Metrónomo", "Distancia de trabajo (cm)"}, Caso{1, "Metronome", "Working distance (cm)"},
                       Caso{2, "Metronome", "Working distance (cm)"}}) {
    SCOPED_TRACE(c.lengua);
    inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#," + QByteArray::number(c.lengua) +
                                                     ",\"\"\r\n0,60,5,50,900,500\r\n\"\"\r\n");
    Arranca(Prefe("1202-0"));
    ASSERT_TRUE(f().arrancado());
    EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
    EXPECT_EQ(f().tituloPrograma(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f().panelDatos()->LabelD(0)->text(), QString::fromUtf8(c.distancia));
    a.reset();
  }
}

// The option column from the top: pointer, test type, sound type (shown
// for the sequence game only); the metronome's button is the toolbar's.
TEST_F(Metronomo_, LaColumnaDeOpciones) {
  Arranca(Prefe("1200-0"));
  PanelConmutadores* c = f().conmutadores();
  ASSERT_EQ(c->numeroOpciones(), 3);
  // Frames of a toolbar frame's side at 308 twips from the left, the first
  // 1538 down, each under the one before.
  const double lado = GeometriaTw(f().CeldaBarra(Boton::Inicio)).ancho;
  const int orden[] = {2, 0, 1};
  for (int k = 0; k < 3; ++k) {
    const RectTw marco = GeometriaTw(c->CeldaOpcion(orden[k]));
    EXPECT_NEAR(marco.izquierda, 308, 15) << k;
    EXPECT_NEAR(marco.arriba, 1538 + k * lado, 15) << k;
  }
  EXPECT_FALSE(c->BotonOpcion(1)->isVisible());
  const char* nombres[] = {"Marcar cinco pasos", "Tocar las esquinas", "Entrenar esquinas", "Repetir secuencia"};
  EXPECT_EQ(f().panelDatos()->LabelD(f().panelDatos()->filaOpcion(0))->text(), QString::fromUtf8(nombres[0]));
  for (int k = 1; k <= 3; ++k) {
    QTest::mouseClick(c->BotonOpcion(0), Qt::LeftButton);
    EXPECT_EQ(f().opciones().prueba, k);
    EXPECT_EQ(f().panelDatos()->LabelD(f().panelDatos()->filaOpcion(0))->text(), QString::fromUtf8(nombres[k]));
  }
  ASSERT_TRUE(c->BotonOpcion(1)->isVisible());
  QTest::mouseClick(c->BotonOpcion(1), Qt::LeftButton);
  EXPECT_EQ(f().opciones().sonido, 1);
  QTest::mouseClick(c->BotonOpcion(2), Qt::LeftButton);
  EXPECT_EQ(f().opciones().puntero, 0);
  QTest::mouseClick(f().CmdMetronomo(), Qt::LeftButton);
  EXPECT_TRUE(f().metronomo()->enMarcha());
  QTest::mouseClick(f().CmdMetronomo(), Qt::LeftButton);
  EXPECT_FALSE(f().metronomo()->enMarcha());
  QTest::mouseClick(c->BotonOpcion(0), Qt::LeftButton);
  EXPECT_EQ(f().opciones().prueba, 0);
  EXPECT_FALSE(c->BotonOpcion(1)->isVisible());
}

// Each option button shows its drawn picture and its tip for every value
// a click steps to, round to the value it started at.
TEST_F(Metronomo_, LasOpcionesMuestranSusDibujosYSusTips) {
  Arranca(Prefe("1203-0"));
  PanelConmutadores* c = f().conmutadores();
  struct Caso {
    int opcion;
    std::vector<const char*> tips;
    std::function<QPixmap(int)> dibujo;
  };
  const Caso casos[] = {
      {0, {"5 pasos", "4 esquinas", "Entrenar esquinas", "Secuencia"}, metronomo::IconoPrueba},
      {1, {"Sin sonido", "Beep", "Piano", "Xilófono", "Fagot", "Flauta"}, metronomo::IconoSonido},
      {2, {"Sin cursor", "Cursor"}, metronomo::IconoPuntero},
  };
  for (const Caso& caso : casos) {
    for (size_t k = 0; k < caso.tips.size(); ++k) {
      SCOPED_TRACE(testing::Message() << caso.opcion << " " << k);
      const int v = c->valorOpcion(caso.opcion);
      EXPECT_EQ(c->BotonOpcion(caso.opcion)->pixmap().toImage(), caso.dibujo(v).toImage());
      EXPECT_EQ(c->TipOpcion(caso.opcion)->text(), u' ' + QString::fromUtf8(caso.tips[v]) + u' ');
      QTest::mouseClick(c->BotonOpcion(caso.opcion), Qt::LeftButton);
    }
  }
  EXPECT_EQ(f().opciones().prueba, 3);
  EXPECT_EQ(f().CmdMetronomo()->pixmap().toImage(), metronomo::IconoMetronomo(false).toImage());
  QTest::mouseClick(f().CmdMetronomo(), Qt::LeftButton);
  EXPECT_EQ(f().CmdMetronomo()->pixmap().toImage(), metronomo::IconoMetronomo(true).toImage());
  QTest::mouseClick(f().CmdMetronomo(), Qt::LeftButton);
}

// Each option's tip hangs under its frame; the corner training's wraps its
// words over lines no wider than the frame or its widest word, the other
// tests' stand on one line.
TEST_F(Metronomo_, ElTipDelEntrenamientoSeParteBajoSuMarco) {
  Arranca(Prefe("1200-0"));
  PanelConmutadores* c = f().conmutadores();
  QLabel* tip = c->TipOpcion(0);
  const int linea = QFontMetrics(tip->font()).height();
  for (int tipo = 0; tipo < 4; ++tipo) {
    SCOPED_TRACE(tipo);
    ASSERT_EQ(f().opciones().prueba, tipo);
    QTest::mouseMove(c->BotonOpcion(0));
    ASSERT_TRUE(tip->isVisible());
    const QRect marco = c->CeldaOpcion(0)->geometry();
    EXPECT_GE(tip->y(), marco.bottom());
    EXPECT_NEAR(tip->geometry().center().x(), marco.center().x(), 2);
    EXPECT_EQ(tip->wordWrap(), tipo == 2);
    if (tipo == 2) {
      EXPECT_EQ(tip->text(), QStringLiteral(" Entrenar esquinas "));
      EXPECT_GE(tip->height(), 2 * linea);
      EXPECT_LE(tip->width(), std::max(marco.width(), QFontMetrics(tip->font()).horizontalAdvance(QStringLiteral("esquinas")) + 8));
    } else {
      EXPECT_LT(tip->height(), 2 * linea);
    }
    QTest::mouseClick(c->BotonOpcion(0), Qt::LeftButton);
  }
}

// Ten frames on the toolbar's row, from the left: return, clear, save,
// load, report, print, preferences, metronome, help, start; the
// metronome's tip is the program's caption, under its frame.
TEST_F(Metronomo_, LaBarraDeDiezMarcos) {
  Arranca(Prefe("1200-0"));
  std::vector<QWidget*> botones;
  for (Boton b : {Boton::Vuelve, Boton::Borra, Boton::Graba, Boton::Lee}) botones.push_back(f().barra()->BotonDe(b));
  botones.push_back(f().CmdInforme());
  for (Boton b : {Boton::Imprime, Boton::Prefe}) botones.push_back(f().barra()->BotonDe(b));
  botones.push_back(f().CmdMetronomo());
  for (Boton b : {Boton::Ayuda, Boton::Inicio}) botones.push_back(f().barra()->BotonDe(b));
  const int paso = botones[1]->x() - botones[0]->x();
  ASSERT_GT(paso, 0);
  for (size_t k = 1; k < botones.size(); ++k) {
    EXPECT_TRUE(botones[k]->isVisible()) << k;
    EXPECT_NEAR(botones[k]->x() - botones[k - 1]->x(), paso, 1) << k;
    EXPECT_EQ(botones[k]->y(), botones[0]->y()) << k;
  }
  // The row is centred on the screen.
  EXPECT_NEAR(botones.front()->geometry().left() + botones.back()->geometry().right(), f().width(), paso);
  QTest::mouseMove(f().CmdMetronomo());
  EXPECT_TRUE(f().TexCmd(1)->isVisible());
  EXPECT_EQ(f().TexCmd(1)->text(), u' ' + f().tituloPrograma() + u' ');
  EXPECT_NEAR(f().TexCmd(1)->geometry().center().x(), f().CmdMetronomo()->geometry().center().x(), 2);
}

// F1 shows and hides the fourth help slide; with three slides it shows
// none.
TEST_F(Metronomo_, F1MuestraLaCuartaDiapositivaSiLaHay) {
  for (const int diapositivas : {3, 4}) {
    SCOPED_TRACE(diapositivas);
    a.reset();
    QDir(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Metronomo"))).removeRecursively();
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Metronomo")));
    for (int k = 1; k <= diapositivas; ++k) {
      QImage imagen(80, 60, QImage::Format_RGB32);
      imagen.fill(Qt::white);
      ASSERT_TRUE(imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Metronomo/Diapositiva%1.jpg").arg(k)), "JPG"));
    }
    Arranca(Prefe("1202-0"));
    ASSERT_EQ(f().numeroDiapositivas(), diapositivas);
    const auto f1 = [this] {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f(), Qt::Key_F1);
    };
    const auto mostradas = [this] {
      int n = 0;
      for (int j = 0; j < f().ayuda()->numeroPaginas(); ++j) n += f().ayuda()->Pagina(j)->isVisible() ? 1 : 0;
      return n;
    };
    f1();
    if (diapositivas == 3) {
      EXPECT_EQ(mostradas(), 0);
      continue;
    }
    ASSERT_TRUE(f().ayuda()->Pagina(3));
    EXPECT_TRUE(f().ayuda()->Pagina(3)->isVisible());
    EXPECT_EQ(mostradas(), 1);
    f1();
    EXPECT_EQ(mostradas(), 0);
  }
}

// The help button steps through the first three slides and then closes;
// a press on a slide goes on to the next, the fourth included, and a press
// on the last, or the right button, closes. There is no function-key page.
TEST_F(Metronomo_, LaAyudaPasaTresDiapositivas) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Metronomo")));
  for (int k = 1; k <= 4; ++k) {
    QImage imagen(80, 60, QImage::Format_RGB32);
    imagen.fill(QColor(10 * k, 0, 0));
    ASSERT_TRUE(imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Metronomo/Diapositiva%1.jpg").arg(k)), "JPG"));
  }
  inst.Escribe(QStringLiteral("Prog/Ayuda/Funciones.bmp"), "");
  Arranca(Prefe("1202-0"));
  AyudaEjercicio* ayuda = f().ayuda();
  const auto mostrada = [&] {
    for (int j = 0; j < ayuda->numeroPaginas(); ++j)
      if (ayuda->Pagina(j)->isVisible()) return j;
    return -1;
  };
  const auto boton = [&] { QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton); };
  const auto pulsa = [&](Qt::MouseButton b) {
    QWidget* pagina = ayuda->Pagina(mostrada());
    QTest::mousePress(&f(), b, {}, pagina->geometry().center());
  };
  for (const int esperada : {0, 1, 2, -1, 0}) {
    boton();
    EXPECT_EQ(mostrada(), esperada);
  }
  EXPECT_EQ(ayuda->numeroPaginas(), 4);
  pulsa(Qt::LeftButton);
  EXPECT_EQ(mostrada(), 1);
  pulsa(Qt::LeftButton);
  pulsa(Qt::LeftButton);
  EXPECT_EQ(mostrada(), 3);
  pulsa(Qt::LeftButton);
  EXPECT_EQ(mostrada(), -1);
  boton();
  EXPECT_EQ(mostrada(), 0);
  pulsa(Qt::RightButton);
  EXPECT_EQ(mostrada(), -1);
  boton();
  EXPECT_EQ(mostrada(), 0);
  // The fourth by F1, and a press on it closes whatever step the button was at.
  f().ConmutaCuartaDiapositiva();
  EXPECT_EQ(mostrada(), 3);
  pulsa(Qt::LeftButton);
  EXPECT_EQ(mostrada(), -1);
  boton();
  EXPECT_EQ(mostrada(), 0);
}

// The report button shows its tip under the pointer, as the shell's
// buttons do, and it goes when the pointer leaves.
TEST_F(Metronomo_, ElBotonDelInformeMuestraSuTip) {
  Arranca(Prefe("1202-0"));
  QTest::mouseMove(f().barra()->BotonDe(Boton::Lee));
  QTest::mouseMove(f().CmdInforme());
  EXPECT_TRUE(f().TexCmd(5)->isVisible());
  EXPECT_EQ(f().TexCmd(5)->text(), QStringLiteral(" Informe temporal "));
  const QRect tip = f().TexCmd(5)->geometry(), celda = f().CmdInforme()->geometry();
  EXPECT_NEAR(tip.center().x(), celda.center().x(), 2);
  EXPECT_GE(tip.top(), celda.bottom());
  for (int k = 0; k < 15; ++k)
    EXPECT_EQ(f().TexCmd(k)->isVisible(), k == 5) << k;
  // Each of the shell's buttons shows the line this program gives it.
  const std::pair<Boton, int> lineas[] = {{Boton::Vuelve, 75}, {Boton::Borra, 66}, {Boton::Graba, 67},
                                          {Boton::Lee, 68},    {Boton::Imprime, 70}, {Boton::Prefe, 71},
                                          {Boton::Ayuda, 74},  {Boton::Inicio, 65}};
  for (const auto& [boton, linea] : lineas) {
    SCOPED_TRACE(linea);
    QTest::mouseMove(f().barra()->BotonDe(boton));
    EXPECT_FALSE(f().TexCmd(5)->isVisible());
    int visibles = 0;
    for (int k = 0; k < 15; ++k) {
      if (!f().TexCmd(k)->isVisible()) continue;
      ++visibles;
      EXPECT_EQ(f().TexCmd(k)->text(), u' ' + f().textos().Idioma(linea) + u' ');
    }
    EXPECT_EQ(visibles, 1);
  }
}

// Clicks anywhere at 0.0, 0.5, 1.1, 1.6 and 2.1 s: 114 steps a minute, a
// tick at each, the metronome's rate as it was.
TEST_F(Metronomo_, CincoPasos) {
  Arranca(Prefe("1200-0"));
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::CincoPasos);
  const int gaps[] = {0, 500, 600, 500, 500};
  for (int k = 0; k < 5; ++k) {
    Avanza(gaps[k]);
    if (k != 2) {
      Pulsa(QPoint(5, 5));
      continue;
    }
    // A message over the field: a click on its line is a step as well.
    f().panelMensaje()->Muestra(QStringLiteral("x"));
    f().panelMensaje()->raise();
    QTest::mouseClick(f().panelMensaje()->EtiquetaLinea(1), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f().Entra()));
  }
  EXPECT_EQ(f().ritmoCincoPasos(), 114);
  EXPECT_EQ(R(12), QStringLiteral("114"));
  EXPECT_TRUE(f().hechas()[0]);
  EXPECT_EQ(f().ritmo(), 60);
  EXPECT_FALSE(f().campo()->isVisible());
  EXPECT_EQ(tics.size(), 5);
  EXPECT_EQ(tics.first(), f().carpetas().Sonidos() + QStringLiteral("Metro2.wav"));
}

// Touches at 0.0, 0.5, 1.0 and 1.5 s, one square touched twice: rate 120,
// and the metronome button then ticks every 500 ms. Four touches at one
// moment give no rate and leave the metronome as it was.
TEST_F(Metronomo_, CuatroEsquinasDanElRitmo) {
  Arranca(Prefe("1201-0"));
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::CuatroEsquinas);
  Pulsa(f().campo()->mensaje.center());  // the instruction panel goes
  PulsaEsquina(2);
  Avanza(500);
  PulsaEsquina(0);
  PulsaEsquina(2);
  Avanza(500);
  PulsaEsquina(3);
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::CuatroEsquinas);
  Avanza(500);
  PulsaEsquina(1);
  EXPECT_EQ(f().ritmoCuatroEsquinas(), 120);
  EXPECT_EQ(f().ritmo(), 120);
  EXPECT_EQ(R(11), QStringLiteral("120"));
  EXPECT_EQ(tics.size(), 4);
  f().CmdMetronomo_Click();
  EXPECT_EQ(f().metronomo()->periodoNs(), 500'000'000);
  f().CmdMetronomo_Click();

  Inicia();
  for (int i = 0; i < 4; ++i) PulsaEsquina(i);
  EXPECT_TRUE(f().hechas()[1]);
  EXPECT_EQ(f().ritmoCuatroEsquinas(), 120);
  EXPECT_EQ(f().ritmo(), 120);
}

// The training: one beat after the panel is clicked a square shows; a
// click or a corner key answers, timed from its appearance; the next comes
// 700 to 1300 ms later, never one of the last two; Esc ends it.
TEST_F(Metronomo_, EntrenamientoConClicsYTeclas) {
  Arranca(Prefe("1202-0"));
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::Entrenamiento);
  EXPECT_FALSE(f().relojEspera().pendiente());
  Pulsa(f().campo()->mensaje.center());
  ASSERT_TRUE(f().relojEspera().pendiente());
  EXPECT_EQ(f().relojEspera().intervaloMs(), 1000);
  std::vector<int> vistas;
  const Qt::Key teclas[] = {Qt::Key_7, Qt::Key_9, Qt::Key_3, Qt::Key_1};
  for (int k = 0; k < 6; ++k) {
    Vence(f().relojEspera());
    ASSERT_TRUE(f().esquinaMostrada());
    const int e = f().ultimaEsquina();
    vistas.push_back(e);
    Avanza(250 + 50 * k);
    if (k % 2 == 0) PulsaEsquina(e);
    else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f(), teclas[e]);
    EXPECT_FALSE(f().esquinaMostrada());
    ASSERT_TRUE(f().relojEspera().pendiente());
    const int espera = f().relojEspera().intervaloMs();
    EXPECT_TRUE(espera >= 700 && espera <= 1300 && espera % 100 == 0) << espera;
  }
  for (size_t k = 2; k < vistas.size(); ++k) {
    EXPECT_NE(vistas[k], vistas[k - 1]);
    EXPECT_NE(vistas[k], vistas[k - 2]);
  }
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f(), Qt::Key_Escape);
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::Ninguno);
  EXPECT_TRUE(f().hechas()[2]);
  EXPECT_EQ(f().resumenEsquinas().total, 6);
  double suma = 0;
  for (int k = 0; k < 6; ++k) suma += 0.25 + 0.05 * k;
  EXPECT_NEAR(*f().resumenEsquinas().mediaTotal, suma / 6, 0.006);
  // The panel: squares per corner and their total, the means in the
  // locale's notation.
  int cuenta = 0;
  for (int i = 0; i < 4; ++i) {
    cuenta += R(6 + i).toInt();
    EXPECT_EQ(R(i).isEmpty(), f().resumenEsquinas().n[i] == 0);
  }
  EXPECT_EQ(cuenta, 6);
  EXPECT_EQ(R(5), QStringLiteral("6"));
  EXPECT_EQ(R(4), TextoLocal(*f().resumenEsquinas().mediaTotal));
}

// Pointer option 0 hides the pointer over the field in the training only;
// F3 shows it again and hides it once more; the next test shows it.
TEST_F(Metronomo_, ElPunteroDelEntrenamiento) {
  Arranca(Prefe("0202-0"));
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::Entrenamiento);
  EXPECT_EQ(f().campo()->cursor().shape(), Qt::BlankCursor);
  const auto tecla = [&](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f(), k);
  };
  tecla(Qt::Key_F3);
  EXPECT_TRUE(f().punteroVisible());
  EXPECT_FALSE(f().campo()->testAttribute(Qt::WA_SetCursor));
  tecla(Qt::Key_F3);
  EXPECT_EQ(f().campo()->cursor().shape(), Qt::BlankCursor);
  tecla(Qt::Key_Escape);
  QTest::mouseClick(f().conmutadores()->BotonOpcion(0), Qt::LeftButton);
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::Secuencia);
  EXPECT_TRUE(f().punteroVisible());
  EXPECT_FALSE(f().campo()->testAttribute(Qt::WA_SetCursor));
}

// The working time (1 minute) is compared at an answer only: the square
// stays until answered, then the training ends 50 ms later with its
// results; before any answer the centre ends it with empty means.
TEST_F(Metronomo_, ElTiempoDeTrabajoSeMideAlResponder) {
  Arranca(Prefe("1202-0"));
  Inicia();
  Pulsa(f().campo()->mensaje.center());
  Vence(f().relojEspera());
  Avanza(61'000);
  EXPECT_TRUE(f().esquinaMostrada());
  PulsaEsquina(f().ultimaEsquina());
  EXPECT_FALSE(f().relojEspera().pendiente());
  Vence(f().relojTermina());
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::Ninguno);
  EXPECT_EQ(f().resumenEsquinas().total, 1);

  Inicia();
  Pulsa(f().campo()->mensaje.center());
  Pulsa(f().campo()->centro.center());
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::Ninguno);
  EXPECT_EQ(f().resumenEsquinas().total, 0);
  EXPECT_FALSE(f().resumenEsquinas().mediaTotal);
  EXPECT_TRUE(f().hechas()[2]);
  for (int k = 5; k <= 9; ++k) EXPECT_EQ(R(k), QStringLiteral("0")) << k;
  for (int k = 0; k <= 4; ++k) EXPECT_TRUE(R(k).isEmpty()) << k;
}

// Rate 60: each panel lit 333 ms, 333 ms apart; the right answer opens
// CONTINUE, one panel longer; a wrong one counts the length as the best.
TEST_F(Metronomo_, SecuenciaConSusTiempos) {
  Arranca(Prefe("1203-0"));
  Inicia();
  ASSERT_EQ(f().modo(), FormMetronomo::Modo::Secuencia);
  PulsaEtiqueta("LblStart");
  Vence(f().relojSecuencia());
  for (int largo = 1; largo <= 2; ++largo) {
    for (int p = 0; p < largo; ++p) {
      Vence(f().relojEnciende());
      Vence(f().relojApaga());
    }
    ASSERT_TRUE(f().respuestasAbiertas());
    ASSERT_EQ(f().encendidos().size(), static_cast<size_t>(largo));
    for (int p = 0; p < largo; ++p) EXPECT_EQ(f().apagados()[p] - f().encendidos()[p], 333'000'000);
    if (largo == 2) { EXPECT_EQ(f().encendidos()[1] - f().apagados()[0], 333'000'000); }
    for (int p = 1; p <= largo; ++p) {
      const int panel = f().secuencia()[p];
      PulsaEsquina(panel - 1);
    }
    if (largo == 1) {
      QTest::qWait(300);
      ASSERT_TRUE(f().campo()->etiquetas.at(QStringLiteral("LblContinue")).visible);
      PulsaEtiqueta("LblContinue");
      Vence(f().relojSecuencia());
    }
  }
  EXPECT_EQ(f().longitud(), 2);
  EXPECT_EQ(f().mejorLongitud(), 0);
  PulsaEtiqueta("LblFin");
  EXPECT_EQ(f().mejorLongitud(), 2);
  EXPECT_EQ(R(10), QStringLiteral("2"));
  EXPECT_TRUE(f().hechas()[3]);
}

// The game stops at 100: the right answer to the hundredth panel ends it
// as END does, with 100 as the best length, and a click after it is
// dropped.
TEST_F(Metronomo_, LaSecuenciaTerminaEnCien) {
  Arranca(Prefe("1203-0"));
  Inicia();
  PulsaEtiqueta("LblStart");
  Vence(f().relojSecuencia());
  for (int largo = 1; largo <= metronomo::kMaximoSecuencia; ++largo) {
    SCOPED_TRACE(largo);
    for (int p = 0; p < largo; ++p) {
      Vence(f().relojEnciende());
      Vence(f().relojApaga());
    }
    ASSERT_TRUE(f().respuestasAbiertas());
    for (int p = 1; p <= largo; ++p) PulsaEsquina(f().secuencia()[p] - 1);
    if (largo == metronomo::kMaximoSecuencia) break;
    ASSERT_EQ(f().modo(), FormMetronomo::Modo::Secuencia);
    // CONTINUE shows 200 ms after the answer: its click, without the wait.
    f().LblContinue_Click();
    Vence(f().relojSecuencia());
  }
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::Ninguno);
  EXPECT_FALSE(f().respuestasAbiertas());
  EXPECT_EQ(f().mejorLongitud(), 100);
  EXPECT_EQ(R(10), QStringLiteral("100"));
  EXPECT_TRUE(f().hechas()[3]);
  f().Esquina_Click(1);
  EXPECT_EQ(f().mejorLongitud(), 100);
  EXPECT_EQ(f().modo(), FormMetronomo::Modo::Ninguno);
}

// The right button on the board shows the tuning; its bar retunes the
// first panel's beep alone.
TEST_F(Metronomo_, ElMarcadorAfinaElPrimerPanel) {
  Arranca(Prefe("1213-0"));
  Inicia();
  ASSERT_TRUE(f().Marcador());
  EXPECT_FALSE(f().Marcador()->isVisible());
  Pulsa(QPoint(f().width() / 3, f().height() / 3), Qt::RightButton);
  ASSERT_TRUE(f().Marcador()->isVisible());
  EXPECT_EQ(f().HSC()->value(), 494);
  QTest::keyClick(f().HSC(), Qt::Key_End);
  EXPECT_EQ(f().frecuenciaPanel(1), 2000);
  EXPECT_EQ(f().findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("2000"));
  QTest::keyClick(f().HSC(), Qt::Key_Home);
  EXPECT_EQ(f().frecuenciaPanel(1), 100);
  EXPECT_EQ(f().frecuenciaPanel(2), 440);
  Pulsa(QPoint(f().width() / 3, f().height() / 3), Qt::RightButton);
  EXPECT_FALSE(f().Marcador()->isVisible());
}

TEST_F(Metronomo_, UnFalloCuentaLaLongitudComoMejor) {
  Arranca(Prefe("1203-0"));
  Inicia();
  PulsaEtiqueta("LblStart");
  Vence(f().relojSecuencia());
  Vence(f().relojEnciende());
  Vence(f().relojApaga());
  const int mal = f().secuencia()[1] % 4 + 1;
  PulsaEsquina(mal - 1);
  EXPECT_EQ(f().mejorLongitud(), 1);
  EXPECT_EQ(R(10), QStringLiteral("1"));
  EXPECT_TRUE(f().hechas()[3]);
  QTest::qWait(300);
  EXPECT_TRUE(f().campo()->etiquetas.at(QStringLiteral("LblStart")).visible);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

class FicherosMetronomoForm_ : public Metronomo_ {
 protected:
  // Four corners touched 500 ms apart: rate 120, the results unsaved.
  void CuatroEsquinas() {
    ASSERT_EQ(f().opciones().prueba, 1);
    Inicia();
    for (int i = 0; i < 4; ++i) {
      PulsaEsquina(i);
      Avanza(500);
    }
    ASSERT_EQ(R(11), QStringLiteral("120"));
  }
  QString Carpeta() const { return inst.Resultados(QStringLiteral("Metronomo")); }
  QByteArray Fichero(const QString& nombre) const {
    return inst.Lee(QStringLiteral("Resul/Metronomo/") + nombre);
  }
  void EscribeFichero(const QString& nombre, const QByteArray& bytes) const {
    inst.Escribe(QStringLiteral("Resul/Metronomo/") + nombre, bytes);
  }
  static QByteArray Corrida(const char* id, const char* nombre, const char* ritmos, const char* colores2) {
    return QByteArray("\"") + id + "\",\"" + nombre + "\",1\r\n\"M\"\r\n" + ritmos +
           "\r\n\"3\",\"1\",\"4\",\"8\"\r\n\"0132-0\"\r\n255,123\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n" + colores2 + "\r\n";
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

// A test that ends leaves its results unsaved; the save question names
// today's file, OK writes it byte for byte; search, view, Cancel gives the
// run back; OK keeps the file read.
TEST_F(FicherosMetronomoForm_, GrabaBuscaYVuelve) {
  Arranca(Prefe("1201-0"));
  f().FijaIDPaciente(QStringLiteral("Ana"));
  CuatroEsquinas();
  EXPECT_TRUE(f().resultadosSinGrabar());
  Click(f().barra()->BotonDe(Boton::Graba));
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  Click(f().FrmGraba()->BotonOK());
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QString nombre = f().ficheroResultados();
  EXPECT_TRUE(nombre.startsWith(QStringLiteral("Ana(2026-03-01)23h59m"))) << nombre.toStdString();
  const QByteArray bytes = Fichero(nombre);
  EXPECT_TRUE(bytes.startsWith("\"Ana\",\"" + nombre.toLatin1() + "\",2\r\n\"Metronomo\"\r\n\"     4 esquinas: 120\"\r\n"
                               "120,\"0\",0,\"0100\"\r\n\"0\",\"1\",\"4\",\"8\"\r\n\"1201-0\"\r\n"))
      << bytes.constData();

  Click(f().barra()->BotonDe(Boton::Borra));
  EXPECT_EQ(R(11), QString());
  QTest::mouseClick(f().conmutadores()->BotonOpcion(0), Qt::LeftButton);
  const int prueba = f().opciones().prueba;
  Click(f().barra()->BotonDe(Boton::Lee));
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(R(11), QStringLiteral("120"));
  EXPECT_EQ(f().opciones().prueba, 1);
  EXPECT_EQ(f().conmutadores()->valorOpcion(0), 1);
  Click(f().FrmBusca()->CmdCancelaBusca());
  EXPECT_EQ(R(11), QString());
  EXPECT_EQ(f().opciones().prueba, prueba);

  Click(f().barra()->BotonDe(Boton::Lee));
  f().ListaFichBusca_Click(0);
  Click(f().FrmBusca()->CmdOKLee());
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(R(11), QStringLiteral("120"));
  EXPECT_TRUE(f().hechas()[1]);
  EXPECT_EQ(Fichero(nombre), bytes);
}

// Leaving with unsaved results asks Yes, No or Cancel with the file's
// name; Cancel stays, No leaves without a file, Yes saves and leaves.
TEST_F(FicherosMetronomoForm_, SalirPreguntaSiNoCancela) {
  struct Caso {
    int respuesta;
    bool termina;
    bool fichero;
  };
  for (const Caso c : {Caso{2, false, false}, Caso{1, true, false}, Caso{0, true, true}}) {
    SCOPED_TRACE(c.respuesta);
    QDir(Carpeta()).removeRecursively();
    Arranca(Prefe("1201-0"));
    f().FijaIDPaciente(QStringLiteral("Ana"));
    Click(f().barra()->BotonDe(Boton::Vuelve));
    ASSERT_TRUE(a->terminado) << "nothing to save: it ends at once";
    a.reset();
    Arranca(Prefe("1201-0"));
    f().FijaIDPaciente(QStringLiteral("Ana"));
    CuatroEsquinas();
    a->respuestaSiNo = c.respuesta;
    Click(f().barra()->BotonDe(Boton::Vuelve));
    ASSERT_EQ(a->preguntas.size(), 1);
    EXPECT_TRUE(a->preguntas[0].startsWith(QStringLiteral("\n  ") + f().Mensaje(3) + QStringLiteral("\n\n")));
    EXPECT_TRUE(a->preguntas[0].endsWith(f().ficheroResultados() + QStringLiteral(" ?")));
    EXPECT_EQ(a->terminado, c.termina);
    EXPECT_EQ(ListaFicheros(Carpeta()).size(), c.fichero ? 1 : 0);
    a.reset();
  }
}

// A damaged file says so and changes nothing; a file of the older layout
// opens with its single colour on three squares.
TEST_F(FicherosMetronomoForm_, UnFicheroDanadoNoCambiaNada) {
  EscribeFichero(QStringLiteral("Ana(2026-01-01)10h00m"), "\"Ana\",\"x\",1\r\n\"M\"\r\n48,\"0\"");
  EscribeFichero(QStringLiteral("Ana(2026-01-02)10h00m"), Corrida("Ana", "y", "\"v\",48,\"9\",61,\"01\"", "65535"));
  Arranca(Prefe("1201-0"));
  f().FijaIDPaciente(QStringLiteral("Ana"));
  CuatroEsquinas();
  Click(f().barra()->BotonDe(Boton::Lee));
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 2);
  // Newest first.
  f().ListaFichBusca_Click(1);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_EQ(R(11), QStringLiteral("120"));
  EXPECT_TRUE(f().hechas()[1]);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(R(11), QString());
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("3"));
  EXPECT_EQ(f().opciones().sonido, 3);
  EXPECT_EQ(f().PantallaActual().colores, (std::array<int64_t, 5>{255, 123, 65535, 65535, 65535}));
}

// The report lists the patient's runs oldest first, leaves out other
// patients and files that do not read, writes no file, and prints on
// portrait pages.
TEST_F(FicherosMetronomoForm_, ElInformeYSuImpresion) {
  EscribeFichero(QStringLiteral("Ana(2026-01-02)10h00m"), Corrida("Ana", "a", "52,\"0\",61,\"1100\"", "1,2,3"));
  EscribeFichero(QStringLiteral("Ana(2026-01-01)09h30m"), Corrida("Ana", "b", "0,\"23-7\",0,\"0011\"", "1,2,3"));
  EscribeFichero(QStringLiteral("Ana(2026-01-03)08h00m"), "\"Ana\",\"c\",1\r\n");
  EscribeFichero(QStringLiteral("Luis(2026-01-01)09h30m"), Corrida("Luis", "d", "99,\"0\",0,\"0100\"", "1,2,3"));
  EscribeFichero(QStringLiteral("Ana.txt"), "x");
  QMap<QString, QByteArray> antes;
  for (const QString& n : ListaFicheros(Carpeta())) antes[n] = Fichero(n);
  Arranca(Prefe("1201-0"));
  f().FijaIDPaciente(QStringLiteral("Ana"));
  Click(f().CmdInforme());
  ASSERT_TRUE(f().Pizarra()->isVisible());
  const QStringList l = f().Pizarra()->lineas();
  ASSERT_EQ(l.size(), 5);
  EXPECT_EQ(l[0].trimmed(), QStringLiteral("Informe temporal. Metronomo"));
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("Ana ")));
  EXPECT_TRUE(l[1].endsWith(QStringLiteral("2026-03-01")));
  EXPECT_EQ(l[1].size(), 42);
  // The hour is the 8 characters after the date, here the 6 of a name
  // without a suffix.
  EXPECT_EQ(l[3], QStringLiteral("2026-01-01 09h30m    0       23        0       7"));
  EXPECT_EQ(l[4], QStringLiteral("2026-01-02 10h00m   52        0       61       0"));
  for (const QString& n : ListaFicheros(Carpeta())) EXPECT_EQ(Fichero(n), antes.value(n)) << n.toStdString();

  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  Click(f().Pizarra()->CmdPrintReport());
  pdf.Retira();
  EXPECT_EQ(pdf.impresora().pageLayout().orientation(), QPageLayout::Portrait);
  const QString impreso = pdf.Texto();
  EXPECT_TRUE(impreso.contains(QStringLiteral("2026-01-02 10h00m   52        0       61       0"))) << impreso.toStdString();

  // The print icon's tip shows over it and goes over the rest of the board.
  QTest::mouseMove(f().Pizarra()->CmdPrintReport());
  EXPECT_TRUE(f().Pizarra()->TipImprime()->isVisible());
  EXPECT_EQ(f().Pizarra()->TipImprime()->text(), QStringLiteral(" Print "));
  EXPECT_LE(f().Pizarra()->TipImprime()->geometry().right(), f().Pizarra()->CmdPrintReport()->x());
  QTest::mouseMove(f().Pizarra(), QPoint(10, f().Pizarra()->height() / 2));
  EXPECT_FALSE(f().Pizarra()->TipImprime()->isVisible());

  Click(f().CmdInforme());
  EXPECT_FALSE(f().Pizarra()->isVisible());
  // One run only: no board, the message instead.
  f().FijaIDPaciente(QStringLiteral("Luis"));
  Click(f().CmdInforme());
  EXPECT_FALSE(f().Pizarra()->isVisible());
}

}  // namespace
}  // namespace zev

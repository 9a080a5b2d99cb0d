// The pursuit on a test installation, driven with real events and through
// the clock seam: the first start and the older files, a run whose path,
// changes, jumps and samples follow the clock whatever the frames' rhythm,
// pauses that move and count nothing, the pointer and the lights, sound
// feedback and its rate, the end by time and by Esc, and a results file
// saved, read back and cancelled in both notations.

#include "FormSigue.h"
#include "PrefeSigue.h"

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"
#include "SignosPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"

#include "Azar.h"
#include "Fotogramas.h"
#include "Impresion.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "PdfPrueba.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormSigue>;

// Time 0 (no limit), figure 600, pointer 220, border 10, speed 50, rate 1;
// lights (sound toggle off), beeps, the circle.
QByteArray Prefe(int sonido = 0) {
  sigue::PrefeSigue p = sigue::PrefeDefecto();
  p.ritmo = 1;
  p.sonido = sonido;
  return sigue::BytesPrefeSigue(p);
}

class Sigue : public ::testing::Test {
 protected:
  Sigue() : pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
  }
  ~Sigue() override {
    a.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = Prefe()) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeSigue"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormSigue& f() { return *a->form; }
  LienzoEjercicio* campo() { return f().Campo(); }
  void Inicia(uint64_t semilla = 5) {
    Azar::Actual().FijaSemilla(semilla);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().corriendo());
    ASSERT_EQ(campo()->geometry(), f().rect());
  }
  void Fotogramas(const std::vector<int>& ms) {
    for (int m : ms) {
      reloj.Avanza(m);
      f().animacion().Fotograma();
    }
  }
  void Tecla(Qt::Key tecla) {
    QTest::keyClick(f().Entra(), tecla);
    QCoreApplication::processEvents();
  }
  // The mouse where the pointer point falls on (x, y) twips of the field.
  void PunteroEn(double xTw, double yTw) {
    const double r = f().ajustes().puntero;
    QTest::mouseMove(campo(), QPoint(APixeles(xTw + r), APixeles(yTw + r)));
    QCoreApplication::processEvents();
  }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(*f().panelDatos(), k, texto); }

  RelojFijo reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Sigue, ElPrimerArranqueTomaLosDefectos) {
  QFile::remove(inst.Pref(QStringLiteral("PrefeSigue")));
  Arranca(QByteArray());
  EXPECT_TRUE(f().defectoAplicado());
  // The rate has no default of its own: its minimum, 1, applies.
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{0, 0, 600, 220, 10, 50, 1}));
  EXPECT_EQ(f().intervaloSonidoMs(), 10000);
  EXPECT_EQ(f().modoColor(), 1);
  for (int k : {FormSigue::Sonido, FormSigue::Tipo, FormSigue::Forma}) EXPECT_EQ(f().conmutadores()->valorOpcion(k), 1);
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeSigue"))); }, 5000);
  sigue::PrefeSigue escrito = sigue::PrefeDefecto();
  escrito.ritmo = 1;
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeSigue")), sigue::BytesPrefeSigue(escrito));
  // The preview: the square field under the colour panel.
  EXPECT_EQ(campo()->width(), campo()->height());
  EXPECT_FALSE(f().retroSonido());
}

// The preview the start-up leaves is the one a redraw of it gives: in its
// place, at its size, drawn the same, for saved settings and for defaults.
TEST_F(Sigue, LaMuestraDelArranqueEsLaDeUnRedibujo) {
  for (const bool defectos : {false, true}) {
    if (defectos) QFile::remove(inst.Pref(QStringLiteral("PrefeSigue")));
    a.reset();
    Arranca(defectos ? QByteArray() : Prefe());
    const QRect lugar = campo()->geometry();
    const QImage imagen = campo()->Imagen().copy();
    const int ancho = f().anchoCampo();
    ASSERT_TRUE(campo()->isVisible());
    f().DibujaMuestra();
    EXPECT_EQ(campo()->geometry(), lugar) << defectos;
    EXPECT_EQ(f().anchoCampo(), ancho) << defectos;
    EXPECT_TRUE(campo()->Imagen() == imagen) << defectos;
    EXPECT_FALSE(f().retroSonido());
  }
}

TEST_F(Sigue, LosFicherosAntiguosSeConviertenYQuedanComoEstaban) {
  QFile::remove(inst.Pref(QStringLiteral("PrefeSigue")));
  const QByteArray viejo = "\"12\"\r\n5000,300,6,0\r\n3,1,0,180,0,0,60,55\r\n";
  QByteArray color12;
  for (int k = 0; k < 9; ++k) color12 += QByteArray::number(10 * k) + ",20,30\r\n";
  inst.Escribe(QStringLiteral("Pref/Sigue"), viejo);
  inst.Escribe(QStringLiteral("Pref/Color12"), color12);
  Arranca(QByteArray());
  EXPECT_FALSE(f().defectoAplicado());
  // A figure of 5000 shows and is used as 3000, a rate of 0 as 1.
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{55, 3, 3000, 300, 6, 60, 1}));
  EXPECT_EQ(f().ajustes().figura, 3000);
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(f().ajustes().forma, sigue::Forma::Cuadrado);
  EXPECT_EQ(f().modosColor()->ColorRol(1), QColor(10, 20, 30));
  EXPECT_EQ(*sigue::LeePrefeSigue(inst.Lee(QStringLiteral("Pref/PrefeSigue"))), *sigue::LeeSigueAntiguo(viejo, color12));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sigue")), viejo);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Color12")), color12);
}

struct Camino {
  double x = 0, y = 0, vx = 0, vy = 0;
  int64_t pasos = 0;
  int cambios = 0, saltos = 0, dentro = 0, fuera = 0;
  bool operator==(const Camino&) const = default;
};

// 30 s of frames at 60 Hz, jittered, and with one 300 ms stall give the
// same path, changes, jumps and samples: 300 steps, 28 changes, jumps at
// 6.7, 14.4, 22.1 and 29.8 s, and a sample every 120 ms.
TEST_F(Sigue, ElCaminoYLasMuestrasSiguenAlReloj) {
  Arranca();
  // Each second in frames of a rhythm, the last one cut to the second; at
  // each second the pointer is put on the figure where it then is.
  const auto segundos = [](std::vector<int> patron, int segundoLento) {
    std::vector<std::vector<int>> r(30);
    for (int s = 0; s < 30; ++s)
      for (int t = 0, k = 0; t < 1000; ++k) {
        const int ms = std::min(s == segundoLento && k == 0 ? 300 : patron[k % patron.size()], 1000 - t);
        r[s].push_back(ms);
        t += ms;
      }
    return r;
  };
  const std::vector<std::vector<std::vector<int>>> ritmos = {
      segundos({17, 17, 16}, -1), segundos({9, 25, 17, 13}, -1), segundos({20}, 10)};
  std::vector<Camino> caminos;
  for (const auto& ritmo : ritmos) {
    Inicia();
    for (const auto& segundo : ritmo) {
      PunteroEn(f().movil()->x(), f().movil()->y());
      Fotogramas(segundo);
    }
    const sigue::MovilSigue& m = *f().movil();
    caminos.push_back({m.x(), m.y(), m.vx(), m.vy(), m.pasos(), m.cambios(), m.saltos(), f().cuentas().dentro,
                       f().cuentas().fuera});
    Tecla(Qt::Key_Escape);
    ASSERT_FALSE(f().corriendo());
  }
  EXPECT_EQ(caminos[0].pasos, 300);
  EXPECT_EQ(caminos[0].cambios, 28);
  EXPECT_EQ(caminos[0].saltos, 4);
  EXPECT_EQ(caminos[0].dentro + caminos[0].fuera, 250);
  EXPECT_GT(caminos[0].dentro, 0);
  EXPECT_GT(caminos[0].fuera, 0);
  EXPECT_EQ(caminos[1], caminos[0]);
  EXPECT_EQ(caminos[2], caminos[0]);
  // After the run the lights answer the pointer and count nothing.
  const auto cuentas = f().cuentas();
  PunteroEn(0, 0);
  QTest::qWait(300);
  EXPECT_EQ(f().cuentas(), cuentas);
  EXPECT_EQ(f().luz(), 1);
}

// F1 and F5 hold the figure, the samples and the time; a click on the grey
// screen hides it and the pause holds until F5.
TEST_F(Sigue, LasPausasNoMuevenNiCuentan) {
  Arranca();
  Inicia();
  Fotogramas(std::vector<int>(150, 20));
  const auto antes = [&] { return std::tuple{f().movil()->x(), f().movil()->pasos(), f().cuentas().dentro + f().cuentas().fuera}; };
  const auto quieto = antes();
  EXPECT_EQ(std::get<1>(quieto), 30);
  EXPECT_EQ(std::get<2>(quieto), 25);
  Tecla(Qt::Key_F1);
  ASSERT_TRUE(f().enPausa());
  Fotogramas(std::vector<int>(100, 50));
  EXPECT_EQ(antes(), quieto);
  Tecla(Qt::Key_F1);
  ASSERT_FALSE(f().enPausa());
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(f().Syntonic()->isVisible());
  QTest::mouseClick(f().Syntonic(), Qt::LeftButton, {}, QPoint(20, 20));
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().Syntonic()->isVisible());
  EXPECT_TRUE(f().enPausa());
  Fotogramas(std::vector<int>(100, 50));
  EXPECT_EQ(antes(), quieto);
  Tecla(Qt::Key_F5);
  EXPECT_FALSE(f().enPausa());
  Fotogramas(std::vector<int>(60, 20));
  EXPECT_EQ(f().movil()->pasos(), 42);
  // Esc as a typed character ends the run: 4.2 s in motion, not 14.2.
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(f().corriendo());
  EXPECT_DOUBLE_EQ(f().cuentas().segundos, 4.2);
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("0:04"));
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// Over the field the pointer is the program's own; F3 hides it and gives
// that same pointer back, not the default arrow.
TEST_F(Sigue, F3DevuelveElPunteroPropio) {
  Arranca();
  ASSERT_EQ(campo()->cursor().shape(), Qt::BitmapCursor);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(campo()->cursor().shape(), Qt::BlankCursor);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(campo()->cursor().shape(), Qt::BitmapCursor);
}

// The pointer point is the mouse less the pointer's size; on the figure the
// green light shows and the sample counts in, off it the red one.
TEST_F(Sigue, ElPunteroYLasLuces) {
  Arranca();
  Inicia();
  Fotogramas({100});
  const sigue::MovilSigue& m = *f().movil();
  PunteroEn(m.x(), m.y());
  EXPECT_NEAR(f().px(), m.x(), 15);
  EXPECT_NEAR(f().py(), m.y(), 15);
  Fotogramas({20});
  EXPECT_EQ(f().cuentas().dentro, 1);
  EXPECT_EQ(f().luz(), 0);
  // The green light, painted at its place on the run's panel.
  const double W = f().anchoCampo(), H = f().altoCampo();
  EXPECT_EQ(campo()->ColorEn(0.491 * W + 0.02 * W, 0.055 * H + 0.02 * H), QColor(0, 255, 0));
  PunteroEn(m.x() + 2000, m.y());
  Fotogramas({120});
  EXPECT_EQ(f().cuentas().fuera, 1);
  EXPECT_EQ(f().luz(), 1);
  EXPECT_EQ(campo()->ColorEn(0.491 * W + 0.02 * W, 0.055 * H + 0.0477 * H + 0.02 * H), QColor(255, 0, 0));
  // The pointer circle in its colour where the pointer point is.
  EXPECT_EQ(campo()->ColorEn(f().px(), f().py()), f().modosColor()->ColorRol(1));
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("50"));
}

// Sound feedback: a tick each 10000 / rate ms on the run's clock, F11 and
// F12 change the rate for the run, the jump's sound; the samples are
// taken as with the lights, and a click on the field gives the lights.
TEST_F(Sigue, ElSonidoSigueAlRitmo) {
  Arranca(Prefe(1));
  Escribe(6, QStringLiteral("20"));
  ASSERT_EQ(f().intervaloSonidoMs(), 500);
  Inicia();
  EXPECT_TRUE(f().retroSonido());
  EXPECT_FALSE(f().lucesVisibles());
  Fotogramas(std::vector<int>(250, 20));  // 5 s
  EXPECT_EQ(f().sonidosDados().size(), 10);
  Tecla(Qt::Key_F11);
  EXPECT_EQ(f().intervaloSonidoMs(), 250);
  Fotogramas(std::vector<int>(50, 20));  // 1 s
  EXPECT_EQ(f().sonidosDados().size(), 14);
  for (int k = 0; k < 3; ++k) Tecla(Qt::Key_F12);
  EXPECT_EQ(f().ritmo(), 1);
  EXPECT_EQ(f().panelDatos()->Dato(6)->text(), QStringLiteral("20"));
  Fotogramas(std::vector<int>(40, 20));  // past 6.7 s: the jump
  EXPECT_EQ(f().sonidosDados().size(), 15);
  EXPECT_EQ(f().sonidosDados().last(), QString::number(f().frecuenciaAcierto()));
  EXPECT_EQ(f().cuentas().dentro + f().cuentas().fuera, 6800 / 120);
  QTest::mouseClick(campo(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(f().retroSonido());
  EXPECT_TRUE(f().lucesVisibles());
  Fotogramas(std::vector<int>(100, 20));
  EXPECT_EQ(f().sonidosDados().size(), 15);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().Resul(1)->text().isEmpty());
}

// A working time typed in the field ends the run at the first change step
// after it; the elapsed time is that step's.
TEST_F(Sigue, TerminaPorTiempo) {
  Arranca();
  Escribe(1, QStringLiteral("1"));
  ASSERT_EQ(f().ajustes().minutos, 1);
  Inicia();
  Fotogramas(std::vector<int>(605, 100));
  EXPECT_TRUE(f().corriendo());
  Fotogramas({100});
  EXPECT_FALSE(f().corriendo());
  EXPECT_DOUBLE_EQ(f().cuentas().segundos, 60.6);
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1:01"));
  // The 505th sample is due with the ending step, which comes first.
  EXPECT_EQ(f().cuentas().dentro + f().cuentas().fuera, 504);
  EXPECT_FALSE(f().Entra()->isVisible());
}

// Saved in the notation of the run: the layout with its working distance;
// a changed screen gets the file's values back with OK, and a cancelled
// search leaves settings and the run's counts as they were.
TEST_F(Sigue, GrabaLeeYCancelaEnLasDosNotaciones) {
  for (QChar signo : {u'.', u','}) {
    SCOPED_TRACE(signo.toLatin1());
    prueba::Signos signos(signo);
    for (const QString& n : ListaFicheros(inst.Resultados(QStringLiteral("Sigue"))))
      QFile::remove(inst.Resultados(QStringLiteral("Sigue/") + n));
    Arranca();
    Escribe(0, QStringLiteral("45"));
    Inicia();
    PunteroEn(0, 0);
    Fotogramas(std::vector<int>(60, 20));  // 1.2 s, 10 samples off target
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(f().cuentas().fuera, 10);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Graba), Qt::LeftButton);
    ASSERT_TRUE(f().FrmGraba()->isVisible());
    f().CmdOKGraba_Click();
    ASSERT_FALSE(f().resultadosSinGrabar());
    const QString nombre = f().ficheroResultados();
    const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Sigue/") + nombre);
    const QList<QByteArray> l = bytes.split('\n');
    ASSERT_EQ(l.size(), 16) << bytes.toStdString();
    EXPECT_EQ(l[0], "\"" + f().IDPaciente().toLatin1() + "\",\"" + nombre.toLatin1() + "\",2\r");
    EXPECT_EQ(l[1], "\"Devivuv (Color anaglifo)\"\r");
    EXPECT_EQ(l[2], "\"  Tiempo (m:s) = 0:01 min. Correcto (%) = 0\"\r");
    EXPECT_EQ(l[3], "1,1.2,0,0\r");
    EXPECT_EQ(l[4], "\"011\",50,600,220,180,1\r");
    EXPECT_EQ(l[14], "45\r");
    const FormSigue::Cuentas cuentas = f().cuentas();
    // Changed, then the file read back with OK.
    Escribe(2, QStringLiteral("900"));
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    ASSERT_TRUE(f().FrmBusca()->isVisible());
    ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
    f().ListaFichBusca_Click(0);
    EXPECT_EQ(f().ajustes().figura, 600);
    Escribe(2, QStringLiteral("700"));
    f().CmdCancelaBusca_Click();
    EXPECT_EQ(f().ajustes().figura, 900);
    EXPECT_EQ(f().panelDatos()->Dato(2)->text(), QStringLiteral("900"));
    EXPECT_EQ(f().cuentas(), cuentas);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    f().ListaFichBusca_Click(0);
    f().CmdOKLee_Click();
    EXPECT_EQ(f().ajustes().figura, 600);
    EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("0:01"));
    a.reset();
  }
}

// The print button prints the window as it shows, on one landscape page,
// from a capture 4 pixels short of the window that is also on the
// clipboard; the printer is left in portrait.
TEST_F(Sigue, ImprimeLaPantallaEnUnaPaginaApaisada) {
  Arranca();
  prueba::ImpresoraPdf impreso(QStringLiteral("sigue.pdf"));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Imprime), Qt::LeftButton);
  ASSERT_TRUE(f().FrmImprime()->isVisible());
  f().CmdPrint_Click();
  impreso.Retira();
  EXPECT_FALSE(f().FrmImprime()->isVisible());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QPixmap copia = QGuiApplication::clipboard()->pixmap();
  EXPECT_EQ(copia.deviceIndependentSize().toSize(), f().size() - QSize(4, 4));
  EXPECT_EQ(impreso.impresora().pageLayout().orientation(), QPageLayout::Portrait);
  QFile pdf(impreso.Ruta());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // One page, wider than high.
  const auto caja = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                        .match(QString::fromLatin1(bytes));
  ASSERT_TRUE(caja.hasMatch());
  EXPECT_GT(caja.captured(1).toDouble(), caja.captured(2).toDouble());
  EXPECT_EQ(bytes.count("/MediaBox"), 1);
}

// The four slides, then the function-key page, one a click of the help
// button; one more click closes the help.
TEST_F(Sigue, LaAyudaPasaSusPaginas) {
  ASSERT_TRUE(inst.TomaDiapositivas(QStringLiteral("ZEV_Sigue"), 4).isEmpty());
  Arranca();
  ASSERT_EQ(f().numeroDiapositivas(), 4);
  const auto visibles = [&] {
    QStringList v;
    for (QWidget* w : f().findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Ayuda\\d+$"))))
      if (w->isVisible()) v << w->objectName();
    return v;
  };
  for (int j = 0; j < 5; ++j) {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
    EXPECT_EQ(visibles(), QStringList{QStringLiteral("Ayuda%1").arg(j)}) << j;
  }
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  EXPECT_TRUE(visibles().isEmpty());
  EXPECT_FALSE(a->terminado);
}

// Its captions from the installed tables (with its own texts where another
// program filled the line first), and from the built-in texts in the
// language of Comunes when a table cannot be read; a run still ends with
// its two labels.
TEST_F(Sigue, SusTextosInstaladosEIncorporados) {
  const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  const struct {
    int lengua;
    const char* tabla;  // written short; none: the installed tables
    const char* tiempo;
    const char* puntero;
    const char* borde;
    const char* resultado;
    const char* titulo;
  } casos[] = {
      {0, nullptr, "Tiempo (min)", "Tamaño del puntero", "Borde", "Correcto (%)", "Devivuv"},
      {0, "Idioma0", "Tiempo de trabajo (min)", "Tamaño del puntero", "Borde", "Porcentaje correcto", "Devivuv"},
      {1, "General1", "Working time (min)", "Pointer size", "Border", "Percent correct", "Zoziro di"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lengua);
    a.reset();
    QByteArray lengua = comunes;
    lengua.replace("#FALSE#,0,", "#FALSE#," + QByteArray::number(c.lengua) + ',');
    inst.Escribe(QStringLiteral("Pref/Comunes"), lengua);
    if (c.tabla) inst.Escribe(QStringLiteral("Pref/") + QLatin1String(c.tabla), "12\r\n\"corto\"\r\n");
    Arranca();
    EXPECT_EQ(f().textosIncorporadosEnUso(), c.tabla != nullptr);
    EXPECT_FALSE(a->terminado);
    EXPECT_EQ(f().CmdPrograma()->text(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f().panelDatos()->LabelD(1)->text().trimmed(), QString::fromUtf8(c.tiempo));
    EXPECT_EQ(f().panelDatos()->LabelD(3)->text().trimmed(), QString::fromUtf8(c.puntero));
    EXPECT_EQ(f().findChild<QLabel*>(QStringLiteral("LblCol3"))->text().trimmed(), QString::fromUtf8(c.borde));
    EXPECT_EQ(f().LabelR(1)->text(), QString::fromUtf8(c.resultado));
    Inicia();
    Fotogramas(std::vector<int>(100, 20));
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("0:02"));
  }
}

// The colour panel's title band exchanges the normal and the anaglyph
// colours and shows the palette of the mode; the preview is painted anew.
TEST_F(Sigue, ElTituloDeColoresCambiaNormalYAnaglifo) {
  Arranca();
  ASSERT_EQ(f().modoColor(), 1);
  QWidget* panel = f().modosColor()->FrmColor();
  const QPoint titulo(3, 3);
  QTest::mousePress(panel, Qt::LeftButton, {}, titulo);
  QCoreApplication::processEvents();
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(campo()->ColorEn(60, 60), QColor(0, 0, 100));
  QWidget* normal = f().findChild<QWidget*>(QStringLiteral("FrmNormal"));
  ASSERT_TRUE(normal);
  EXPECT_TRUE(normal->isVisible());
  QTest::mousePress(panel, Qt::LeftButton, {}, titulo);
  EXPECT_EQ(f().modoColor(), 1);
  EXPECT_EQ(campo()->ColorEn(60, 60), QColor(86, 86, 86));
}

// Every control of the window takes its font by its kind, but the labels
// the program names as exceptions (LbR and its array, Label6, the
// phototherapy labels LbSyn) keep the font they have; a label of another
// name made at the same time takes Arial 11 bold.
TEST_F(Sigue, LasLetrasPorSuClaseSalvoSusExcepciones) {
  Arranca();
  QFont propia(QStringLiteral("Courier New"), 20);
  propia.setBold(false);
  const struct {
    const char* nombre;
    bool conserva;
  } casos[] = {{"LbR", true}, {"LbR2", true}, {"Label6", true}, {"LbSynX", true}, {"Label5", false}, {"LbX", false}};
  for (const auto& c : casos) {
    auto* l = new QLabel(QStringLiteral("x"), &f());
    l->setObjectName(QLatin1String(c.nombre));
    l->setFont(propia);
  }
  f().TipoComando();
  for (const auto& c : casos) {
    const QFont letra = f().findChild<QLabel*>(QLatin1String(c.nombre))->font();
    EXPECT_EQ(letra.family(), c.conserva ? QStringLiteral("Courier New") : QStringLiteral("Arial")) << c.nombre;
    EXPECT_EQ(letra.bold(), !c.conserva) << c.nombre;
    EXPECT_EQ(letra.pointSizeF(), c.conserva ? 20 : 11) << c.nombre;
  }
  const struct {
    const char* nombre;
    bool negrita;
  } propios[] = {{"Dato0", false}, {"Dato6", false}, {"LabelD6", true}, {"LabelR1", true}, {"LblCol3", true},
                 {"FrmDatos", true}};
  for (const auto& c : propios) {
    const QWidget* w = f().findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_TRUE(w) << c.nombre;
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << c.nombre;
    EXPECT_EQ(w->font().bold(), c.negrita) << c.nombre;
  }
}

// The dialogs' fonts, and the program's name in Tahoma.
TEST_F(Sigue, LasLetrasDeLosDialogos) {
  Arranca();
  prueba::CompruebaLetrasDialogos(f());
  EXPECT_EQ(f().CmdPrograma()->font().family(), QStringLiteral("Tahoma"));
}

}  // namespace
}  // namespace zev

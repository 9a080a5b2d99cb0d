// A parquetry working period driven with real events on a clock the test
// moves: figures handed in and judged piece by piece, by outline and by the
// therapist, the solution shown, the figure commands with the working-time
// limit and the notice, the presentation time, the records kept; the
// results file written byte for byte, read back, and the snapshot.

#include "FormParquetry.h"
#include "PrefeParquetry.h"
#include "ResultadosParquetry.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Impresion.h"
#include "InformeParquetry.h"
#include "PaginaInforme.h"
#include "PanelMensaje.h"
#include "Reloj.h"
#include "Twips.h"
#include "PdfPrueba.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormParquetry>;
using parquetry::PrefeParquetry;
using parquetry::TipoPieza;

// Two squares side by side, in file units.
const QByteArray kDosCuadrados = "2\r\n-750,0,0,255,0,0\r\n750,0,0,65280,0,1\r\n";

class JuegoParquetry : public ::testing::Test {
 protected:
  JuegoParquetry() { Reloj::Instala(&reloj); }
  ~JuegoParquetry() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca(double trabajo = 0, double presentacion = 0, int silueta = 0, int mesa = 0) {
    for (int k = 1; k <= 3; ++k) inst.Escribe(QStringLiteral("Prog/Parquetry/P3/F%1").arg(k), kDosCuadrados);
    PrefeParquetry p = parquetry::PrefeDefecto();
    p.tamanoPiezas = 100;
    p.tiempoTrabajo = trabajo;
    p.tiempoPresentacion = presentacion;
    p.grupo = 3;
    p.figura = 1;
    p.modoSilueta = silueta;
    p.juegoMesa = mesa;
    p.sonido = 0;
    p.opcionGiro = 0;
    p.numeroColores = 2;
    inst.Escribe(QStringLiteral("Pref/PrefeParquetry"), parquetry::BytesPrefeParquetry(p));
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormParquetry& f() { return *a->form; }
  TableroPixel* c() { return f().CampoJuego(); }
  static QPoint Px(QPointF tw) { return QPoint(APixeles(tw.x()), APixeles(tw.y())); }
  void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }
  void Boton(FormParquetry::Comando k) { Clic(f().Boton(k)); }
  void Inicia() {
    Clic(f().barra()->BotonDe(Boton::Inicio));
    ASSERT_TRUE(f().enJuego());
  }
  // The next figure is presented 50 ms after its command.
  void EsperaModelo() {
    QTest::qWait(120);
    QCoreApplication::processEvents();
  }
  QPointF Centro(int i) {
    const auto& p = f().construccion().piezas()[i];
    return QPointF(f().construccion().cx() + p.x, f().construccion().cy() + p.y);
  }
  // The slot whose colour model piece j has (or the one after it).
  int Ranura(int j, bool otra = false) {
    const auto& piezas = f().coloresPiezas().piezas;
    for (int s = 0; s < 4; ++s)
      if ((piezas[s] == f().modelo()[j].color) != otra) return s;
    return 0;
  }
  // Two squares built side by side with the buttons and the mouse: the
  // second dragged left of the first, where it snaps.
  void ConstruyeDosCuadrados(bool coloresBien = true) {
    Clic(f().BotonPieza(TipoPieza::Cuadrado, Ranura(1, !coloresBien)));
    Clic(f().BotonPieza(TipoPieza::Cuadrado, Ranura(0, !coloresBien)));
    const QPointF desde = Centro(1);
    QTest::mousePress(c(), Qt::LeftButton, {}, Px(desde));
    const QPointF hasta = desde - QPointF(1650, 40);
    QMouseEvent e(QEvent::MouseMove, Px(hasta), c()->mapToGlobal(Px(hasta)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(c(), &e);
    QTest::mouseRelease(c(), Qt::LeftButton, {}, Px(hasta));
    ASSERT_EQ(f().construccion().piezas()[1].x, f().construccion().piezas()[0].x - 1600);
  }
  QString Veredicto() { return f().Correcto()->isVisible() ? f().Correcto()->text() : QString(); }

  RelojFijo reloj{QDateTime(QDate(2026, 12, 28), QTime(10, 0))};
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// "Hecho" on an empty field is wrong at once; the time text and the
// record follow the figure clock; "Hecho" is then disabled.
TEST_F(JuegoParquetry, HechoSinPiezasEsError) {
  Arranca();
  Inicia();
  reloj.Avanza(65400);
  Boton(FormParquetry::CmdHecho);
  EXPECT_EQ(Veredicto(), QStringLiteral("Error"));
  EXPECT_EQ(f().TiempoSalida()->text(), QStringLiteral("t = 1:5"));
  ASSERT_EQ(f().numeroRegistros(), 1);
  const auto& r = f().registros()[0];
  EXPECT_TRUE(r.hecho);
  EXPECT_TRUE(r.fallo);
  EXPECT_DOUBLE_EQ(r.tiempo, 65.4);
  EXPECT_EQ(r.grupo, 3);
  EXPECT_EQ(r.figura, 1);
  EXPECT_EQ(f().juzgadas(), 1);
  EXPECT_FALSE(f().Boton(FormParquetry::CmdHecho)->isEnabled());
  // The figure handed in is kept when it is left.
  Boton(FormParquetry::CmdTermina);
  EXPECT_EQ(f().numeroRegistros(), 1);
}

// Built right, piece by piece; with other colours wrong, unless the
// silhouette is in force, where the outline decides.
TEST_F(JuegoParquetry, LaConstruccionSeJuzga) {
  struct Caso {
    int silueta;
    bool coloresBien;
    const char* veredicto;
  };
  for (const Caso& k : {Caso{0, true, "Correcto"}, Caso{0, false, "Error"}, Caso{1, false, "Correcto"},
                        Caso{1, true, "Correcto"}}) {
    SCOPED_TRACE(testing::Message() << k.silueta << k.coloresBien);
    Arranca(0, 0, k.silueta);
    Inicia();
    if (k.silueta) {
      ASSERT_TRUE(f().contorno().has_value());
      EXPECT_EQ(f().contorno()->size(), 5u);
      EXPECT_FALSE(f().Boton(FormParquetry::CmdColor)->isEnabled());
    }
    ConstruyeDosCuadrados(k.coloresBien);
    Boton(FormParquetry::CmdHecho);
    EXPECT_EQ(Veredicto(), QString::fromLatin1(k.veredicto));
    EXPECT_EQ(f().registros().back().fallo, QString::fromLatin1(k.veredicto) != QStringLiteral("Correcto"));
    EXPECT_EQ(f().juzgadas(), 1);
  }
}

// An upright pair against a model lying flat: wrong by pieces and by
// outline; under "Giro" to 90 degrees the model turns to match it.
TEST_F(JuegoParquetry, GiroCambiaLaRespuesta) {
  for (int silueta : {0, 1}) {
    SCOPED_TRACE(silueta);
    Arranca(0, 0, silueta);
    Inicia();
    ConstruyeDosCuadrados();
    // The second square goes above the first.
    const QPointF desde = Centro(1);
    QTest::mousePress(c(), Qt::LeftButton, {}, Px(desde));
    const QPointF hasta = Centro(0) + QPointF(30, -1630);
    QMouseEvent e(QEvent::MouseMove, Px(hasta), c()->mapToGlobal(Px(hasta)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(c(), &e);
    QTest::mouseRelease(c(), Qt::LeftButton, {}, Px(hasta));
    ASSERT_EQ(f().construccion().piezas()[1].y, f().construccion().piezas()[0].y - 1600);
    Boton(FormParquetry::CmdCambiaGiro);
    EXPECT_EQ(f().codigoTransformacion(), 1);
    // The construction stays; "Giro" leaves the figure untouched.
    EXPECT_EQ(f().construccion().numero(), 2);
    Boton(FormParquetry::CmdHecho);
    EXPECT_EQ(Veredicto(), QStringLiteral("Correcto"));
  }
}

// The board game: "Hecho" on an empty field asks the therapist; "Si" and
// "No" give the verdict and count the figure.
TEST_F(JuegoParquetry, ElJuegoDeMesaPregunta) {
  Arranca(0, 0, 0, 1);
  Inicia();
  Boton(FormParquetry::CmdHecho);
  EXPECT_TRUE(f().EsCorre()->isVisible());
  EXPECT_TRUE(f().Boton(FormParquetry::CmdSi)->isVisible());
  EXPECT_EQ(f().juzgadas(), 0);
  Boton(FormParquetry::CmdSi);
  EXPECT_EQ(Veredicto(), QStringLiteral("Correcto"));
  EXPECT_FALSE(f().EsCorre()->isVisible());
  EXPECT_EQ(f().juzgadas(), 1);
  EXPECT_FALSE(f().registros().back().fallo);
  Boton(FormParquetry::CmdNuevo);
  EsperaModelo();
  Boton(FormParquetry::CmdHecho);
  Boton(FormParquetry::CmdNo);
  EXPECT_EQ(Veredicto(), QStringLiteral("Error"));
  EXPECT_EQ(f().juzgadas(), 2);
  ASSERT_EQ(f().numeroRegistros(), 2);
  EXPECT_TRUE(f().registros()[1].fallo);
  EXPECT_EQ(f().registros()[1].figura, 2);
}

// The figure commands step through the groups; a figure left untouched
// reuses its slot; "Solucion" keeps its negative time when the figure is
// left; "Menu" on an untouched figure leaves no record.
TEST_F(JuegoParquetry, LasOrdenesDeFigura) {
  Arranca();
  Inicia();
  Boton(FormParquetry::CmdAnterior);
  EsperaModelo();
  // Figure 1 of group 3 goes back to the last figure of group 2.
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().numeroRegistros(), 1);
  Boton(FormParquetry::CmdNuevo);
  EsperaModelo();
  EXPECT_EQ(f().ajustes().grupo, 3);
  EXPECT_EQ(f().ajustes().figura, 1);
  reloj.Avanza(20000);
  Boton(FormParquetry::CmdSolucion);
  EXPECT_FALSE(f().Boton(FormParquetry::CmdHecho)->isEnabled());
  reloj.Avanza(20000);
  // Worked on: a piece added.
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  Boton(FormParquetry::CmdNuevo);
  EsperaModelo();
  EXPECT_EQ(f().ajustes().figura, 2);
  ASSERT_EQ(f().numeroRegistros(), 2);
  EXPECT_DOUBLE_EQ(f().registros()[0].tiempo, -20);
  EXPECT_EQ(f().registros()[0].figura, 1);
  // The level label: the next group, the figure kept where it has one.
  Clic(f().Estamos());
  EsperaModelo();
  EXPECT_EQ(f().ajustes().grupo, 4);
  Boton(FormParquetry::CmdTermina);
  EXPECT_FALSE(f().enJuego());
  EXPECT_FALSE(f().Tablero()->isVisible());
  EXPECT_EQ(f().numeroRegistros(), 1);
  EXPECT_DOUBLE_EQ(f().tiempoTotal(), 40);
  EXPECT_EQ(f().FrmResultados()->Resul(1)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().FrmResultados()->Resul(0)->text(), QStringLiteral("0:40"));
}

// With 5 minutes of working time a command after 5:01 ends the period and
// the notice shows; "Giro" ends it at exactly 5 minutes.
TEST_F(JuegoParquetry, ElTiempoDeTrabajo) {
  Arranca(5);
  Inicia();
  reloj.Avanza(5 * 60000);
  Boton(FormParquetry::CmdColor);
  EXPECT_TRUE(f().enJuego());
  Boton(FormParquetry::CmdCambiaGiro);
  EXPECT_FALSE(f().enJuego());
  Arranca(5);
  Inicia();
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  reloj.Avanza(5 * 60000 + 1000);
  Boton(FormParquetry::CmdNuevo);
  EXPECT_FALSE(f().enJuego());
  // The worked-on figure is kept once.
  EXPECT_EQ(f().numeroRegistros(), 1);
  // The notice: message 5 for a second, then the preview.
  QLabel* letrero = f().Terminado()->findChild<QLabel*>(QStringLiteral("Letrero"));
  ASSERT_NE(letrero, nullptr);
  EXPECT_EQ(letrero->text(), f().textos().Idioma(143));
  const int64_t antes = reloj.MonotonicoMs();
  QTest::qWait(150);
  EXPECT_GE(reloj.MonotonicoMs() - antes, 1000);
  EXPECT_FALSE(f().Terminado()->isVisible());
  EXPECT_FALSE(f().Tablero()->isVisible());
  EXPECT_TRUE(f().Muestra()->isVisible());
}

// A presentation time of 2.5 s hides the model after 2500 ms; Esc ends the
// period once.
TEST_F(JuegoParquetry, ElTiempoDePresentacion) {
  Arranca(0, 2.5);
  Inicia();
  EXPECT_TRUE(f().relojOculta().isActive());
  EXPECT_EQ(f().relojOculta().interval(), 2500);
  EXPECT_TRUE(f().modeloEnVista());
  f().Oculta_Timer();
  EXPECT_FALSE(f().modeloEnVista());
  const TableroPixel* d = f().Dibujo();
  EXPECT_EQ(d->ColorEn(std::floor(d->Ancho() / 2) - 800, std::floor(d->Alto() / 2)),
            QColor(parquetry::Rojo(f().coloresPiezas().fondo), parquetry::Verde(f().coloresPiezas().fondo),
                   parquetry::Azul(f().coloresPiezas().fondo)));
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(f().enJuego());
  EXPECT_EQ(f().numeroRegistros(), 1);
  EXPECT_EQ(f().registros()[0].presentacion, 2);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_EQ(f().numeroRegistros(), 1);
}

// The results file as the program writes it, byte for byte, and read back.
TEST(ResultadosParquetry, ElFicheroByteAByte) {
  parquetry::AjustesResultado a;
  a.tiempoTrabajo = 5;
  a.tamanoPiezas = 100;
  a.tiempoPresentacion = 1.5;
  a.grupo = 3;
  a.figura = 2;
  a.opcionGiro = 6;
  a.sonido = 0;
  a.modoSilueta = 1;
  a.juegoMesa = 0;
  a.ladoComandos = true;
  a.numeroColores = 2;
  a.ojo = 1;
  a.fondo = 11842740;
  a.silueta = 11393254;
  a.perfil = 0;
  a.piezas = {255, 65280, 16711680, 65535};
  parquetry::CorridaParquetry c;
  c.tiempoTotal = 95.5;
  c.juzgadas = 1;
  parquetry::RegistroFigura r1{3, 1, 2, 2, 35.25, true, true};
  parquetry::RegistroFigura r2{3, 2, 0, 2, -20, false, false};
  c.registros = {r1, r2};
  const parquetry::ResultadoParquetry r =
      parquetry::ComponeResultado(QStringLiteral("7"), QStringLiteral("Ana 2026-12-28 10h00m"),
                                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
                                  a, c);
  parquetry::FormatoParquetry formato;
  const QByteArray bytes = formato.Bytes(*formato.Lee(formato.Bytes(*[&] {
    parquetry::FormatoParquetry f;
    f.FijaCorrida([&] { return r; });
    return f.Corrida();
  }())));
  EXPECT_EQ(bytes, QByteArray("\"7\",\"Ana 2026-12-28 10h00m\",4\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n"
                              "5,100,1.5,3,2,6\r\n\"010\",1,0,2,0,1\r\n11842740,11393254,0\r\n"
                              "255,65280,16711680,65535\r\n95.5,2,1,0,0\r\n3,1,35.25,2,2,1,-1\r\n3,2,-20,0,2,0,0\r\n"));
  const auto leido = formato.Lee(bytes);
  ASSERT_TRUE(leido);
  const auto& d = parquetry::FormatoParquetry::DatosDe(*leido);
  EXPECT_EQ(d.ajustesResultado(), a);
  c.registros[0].solucion = false;
  EXPECT_EQ(d.corrida(), c);
  // A file cut anywhere does not read.
  for (int n = 0; n < bytes.size() - 2; n += 7) EXPECT_FALSE(formato.Lee(bytes.left(n))) << n;
}

// Saved through the shell and read back: the run and settings come back;
// the snapshot puts back the run the search replaced.
TEST_F(JuegoParquetry, GrabaLeeYLaInstantanea) {
  Arranca();
  Inicia();
  reloj.Avanza(30000);
  Boton(FormParquetry::CmdHecho);
  Boton(FormParquetry::CmdTermina);
  ASSERT_EQ(f().numeroRegistros(), 1);
  EXPECT_TRUE(f().resultadosSinGrabar());
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_TRUE(a->errores.isEmpty());
  const QString nombre = f().ficheroResultados();
  const QString ruta = f().CarpetaResultadosEjercicio() + u'/' + nombre;
  QFile fichero(ruta);
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << ruta.toStdString();
  const QByteArray escrito = fichero.readAll();
  fichero.close();
  EXPECT_TRUE(escrito.startsWith("\"0\",\"" + nombre.toLatin1() + "\",4\r\n\"Parquetry\"\r\n"));
  EXPECT_TRUE(escrito.endsWith("\r\n0,100,0,3,1,0\r\n\"000\",1,0,2,1,0\r\n11842740,11394815,0\r\n"
                               "255,65280,16711680,65535\r\n30,1,1,0,0\r\n3,1,30,0,0,1,-1\r\n"))
      << escrito.toStdString();
  ASSERT_FALSE(escrito.isEmpty());
  const auto registros = f().registros();
  const auto ajustes = f().ajustes();
  const auto colores = f().coloresPiezas();
  f().GuardaEstado();
  f().BorraResultados();
  EXPECT_EQ(f().numeroRegistros(), 0);
  ASSERT_TRUE(f().LeeResultados());
  EXPECT_EQ(f().registros()[0].tiempo, registros[0].tiempo);
  EXPECT_TRUE(f().registros()[0].hecho);
  EXPECT_EQ(f().juzgadas(), 1);
  // Another run with other settings on show, then Cancel.
  {
    parquetry::AjustesResultado otros;
    otros.tiempoTrabajo = 9;
    otros.tiempoPresentacion = 1.5;
    otros.tamanoPiezas = 80;
    otros.grupo = 3;
    otros.figura = 2;
    otros.opcionGiro = 4;
    otros.modoSilueta = 1;
    otros.numeroColores = 3;
    otros.ladoComandos = !f().distribucion().ladoComandos;
    otros.fondo = 255;
    f().AplicaResultado(parquetry::ComponeResultado(QStringLiteral("0"), QStringLiteral("y"), {}, otros, {}));
    EXPECT_EQ(f().ajustes().tiempoPresentacion, 1.5);
    EXPECT_EQ(f().opcionGiro(), 4);
    EXPECT_EQ(f().numeroRegistros(), 0);
  }
  f().RestauraEstado();
  EXPECT_EQ(f().numeroRegistros(), 1);
  EXPECT_EQ(f().juzgadas(), 1);
  EXPECT_EQ(f().ajustes(), ajustes);
  EXPECT_EQ(f().opcionGiro(), 0);
  EXPECT_EQ(f().modoSilueta(), 0);
  EXPECT_EQ(f().coloresPiezas(), colores);
  // A damaged file says so and changes nothing.
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
  fichero.write(escrito.left(40));
  fichero.close();
  EXPECT_FALSE(f().LeeResultados());
  EXPECT_EQ(f().numeroRegistros(), 1);
  EXPECT_FALSE(a->errores.isEmpty());
}

// The report lines: widths, the yes word and "No", and values longer than
// their widths written whole.
TEST(InformeParquetry, LasLineas) {
  parquetry::RegistroFigura r{3, 12, 4, 2, -65.4, true, false};
  EXPECT_EQ(parquetry::LineaInforme(7, r, QStringLiteral("SI")),
            QStringLiteral(" 7    3    12     2   Refl V   1:05    SI     No"));
  r.figura = 1234567;
  r.hecho = true;
  EXPECT_EQ(parquetry::LineaInforme(41, r, QStringLiteral("SI")),
            QStringLiteral("41    31234567     2   Refl V   1:05    SI     SI"));
  const QStringList c = parquetry::CabeceraInforme(QStringLiteral("Informe"), QStringLiteral("12"),
                                                    QStringLiteral("2026-12-28"), QStringLiteral("h"));
  EXPECT_EQ(c[0], QString(21, u' ') + QStringLiteral("Informe"));
  EXPECT_EQ(c[1].size(), 46);
  EXPECT_TRUE(c[1].endsWith(QStringLiteral("2026-12-28")));
}

// 45 records: page 1 holds 1 to 40, page 2 41 to 45, the third click
// hides the report; the page on show goes to the printer.
TEST_F(JuegoParquetry, ElInformePorPaginas) {
  Arranca();
  parquetry::ResultadoParquetry r;
  {
    parquetry::CorridaParquetry c;
    for (int k = 0; k < 45; ++k) c.registros.push_back({3, k + 1, 0, 0, 10.0 + k, false, true});
    r = parquetry::ComponeResultado(QStringLiteral("0"), QStringLiteral("x"), {}, parquetry::AjustesResultado{}, c);
    r.ajustes[3] = Valor::Numero(3);
  }
  f().AplicaResultado(r);
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  PaginaInforme* p = f().Informe();
  ASSERT_TRUE(p->isVisible());
  ASSERT_EQ(p->texto().filas.size(), 45);
  EXPECT_EQ(p->texto().Contador(40), QStringLiteral("1/2"));
  EXPECT_EQ(p->texto().FilasDePagina(40).size(), 40);
  EXPECT_TRUE(p->texto().filas[44].startsWith(QStringLiteral("45    3    45")));
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  ASSERT_TRUE(p->isVisible());
  EXPECT_EQ(p->texto().Contador(40), QStringLiteral("2/2"));
  EXPECT_EQ(p->texto().FilasDePagina(40).size(), 5);
  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  QTest::mouseClick(p->CmdPrintReport(), Qt::LeftButton);
  pdf.Retira();
  EXPECT_TRUE(a->errores.isEmpty());
  EXPECT_GT(QFileInfo(pdf.Ruta()).size(), 0);
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.Ruta(), QStringLiteral("-")});
  if (texto.waitForFinished(10000) && texto.exitCode() == 0) {
    const QString impreso = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    EXPECT_TRUE(impreso.contains(QStringLiteral("2/2"))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("45 3 45 0"))) << impreso.toStdString();
    EXPECT_FALSE(impreso.contains(QStringLiteral(" 1 3 1 0"))) << impreso.toStdString();
  }
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().textos().Idioma(38));
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  EXPECT_FALSE(p->isVisible());
}

}  // namespace
}  // namespace zev

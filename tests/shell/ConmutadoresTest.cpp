// The side column of toggles: only the shell toggles an exercise shows,
// and its own option toggles given as data, stepped by real clicks.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"

#include "Disposicion.h"
#include "Comunes.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;

DescripcionEjercicio DescripcionConOpcion() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.conmutadores.visibles = {Conmutador::Sonido, Conmutador::Negrita};
  // No picture files: each value draws its caption.
  d.conmutadores.opciones = {{QStringLiteral("CmdFiltro"),
                              {{QStringLiteral("rojo.png"), QStringLiteral("R"), 246},
                               {{}, QStringLiteral("V"), 247},
                               {{}, QStringLiteral("A"), 248}}}};
  return d;
}

// A value drawn in code: its picture where no file of its own is read.
QPixmap Dibujo() {
  QPixmap p(40, 40);
  p.fill(QColor(0x11, 0x22, 0x33));
  return p;
}
DescripcionEjercicio DescripcionDibujada() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  ValorOpcion dibujado{{}, QStringLiteral("D"), 246};
  dibujado.dibujo = Dibujo;
  ValorOpcion conFichero{QStringLiteral("Nivel0.png"), QStringLiteral("F"), 247};
  conFichero.dibujo = Dibujo;
  d.conmutadores.opciones = {{QStringLiteral("CmdDibujo"), {dibujado, conFichero, {{}, QStringLiteral("T"), 248}}}};
  return d;
}

using EjercicioConOpcion = prueba::EjercicioDescrito<DescripcionConOpcion>;

TEST(PanelConmutadores, MuestraLosElegidosYSusOpcionesAvanzanConCadaClic) {
  InstalacionPrueba inst;
  ArranqueEjercicio<EjercicioConOpcion> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  PanelConmutadores& p = *a.form->conmutadores();
  for (Conmutador c : {Conmutador::Pausa, Conmutador::Capital, Conmutador::Italica, Conmutador::Dislexia})
    EXPECT_FALSE(p.Boton(c)->isVisible()) << static_cast<int>(c);
  ASSERT_TRUE(p.Boton(Conmutador::Negrita)->isVisible());
  // One column without gaps: sound, bold, then the option toggle.
  const RectTw sonido = GeometriaTw(p.Celda(Conmutador::Sonido));
  const RectTw negrita = GeometriaTw(p.Celda(Conmutador::Negrita));
  const RectTw opcion = GeometriaTw(p.CeldaOpcion(0));
  EXPECT_DOUBLE_EQ(negrita.arriba - sonido.arriba, sonido.alto);
  EXPECT_DOUBLE_EQ(opcion.arriba - negrita.arriba, sonido.alto);
  EXPECT_DOUBLE_EQ(opcion.izquierda, sonido.izquierda);

  EtiquetaClic* boton = p.BotonOpcion(0);
  ASSERT_TRUE(boton->isVisible());
  QSignalSpy cambios(&p, &PanelConmutadores::OpcionCambiada);
  QList<QImage> dibujos{boton->pixmap().toImage()};
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(boton, Qt::LeftButton);
    dibujos << boton->pixmap().toImage();
  }
  ASSERT_EQ(cambios.size(), 3);
  const int esperados[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cambios[i][0].toInt(), 0);
    EXPECT_EQ(cambios[i][1].toInt(), esperados[i]);
  }
  EXPECT_NE(dibujos[0], dibujos[1]);
  EXPECT_NE(dibujos[1], dibujos[2]);
  EXPECT_EQ(dibujos[0], dibujos[3]);

  // The tip names the value on show; a value out of range is refused.
  ASSERT_TRUE(p.FijaValorOpcion(0, 1));
  QTest::mouseMove(boton);
  EXPECT_TRUE(p.TipOpcion(0)->isVisible());
  EXPECT_EQ(p.TipOpcion(0)->text(), u' ' + a.form->textos().Idioma(247) + u' ');
  // It stands beside its toggle, level with it.
  const QRect celda = p.CeldaOpcion(0)->geometry();
  EXPECT_FALSE(p.TipOpcion(0)->geometry().intersects(celda));
  EXPECT_LE(std::abs(p.TipOpcion(0)->geometry().center().y() - celda.center().y()), 1);
  EXPECT_FALSE(p.FijaValorOpcion(0, 3));
  EXPECT_EQ(p.valorOpcion(0), 1);
}

// Pictures by language: an option value and a shell toggle with a picture
// for the language index 1 show it there and the other picture in every
// other language; a value with one picture shows it in both, and a shell
// toggle value without a readable picture keeps the shell's.
DescripcionEjercicio DescripcionConImagenes() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.conmutadores.visibles = {Conmutador::Sonido, Conmutador::Negrita};
  d.conmutadores.opciones = {{QStringLiteral("CmdNivel"),
                              {{QStringLiteral("Nivel0.png"), QStringLiteral("1"), 246, QStringLiteral("Level0.png")},
                               {QStringLiteral("Nivel1.png"), QStringLiteral("2"), 247}}}};
  d.conmutadores.imagenesConmutadores[Conmutador::Negrita] = {{QStringLiteral("N0.png"), QStringLiteral("B0.png")},
                                                              {QStringLiteral("Falta.png"), {}}};
  return d;
}

using EjercicioConImagenes = prueba::EjercicioDescrito<DescripcionConImagenes>;

QRgb ColorCentral(const EtiquetaClic* boton) {
  const QImage i = boton->pixmap().toImage();
  return i.pixel(i.width() / 2, i.height() / 2) & 0xFFFFFF;
}

TEST(PanelConmutadores, CadaValorMuestraLaImagenDeSuLengua) {
  const std::pair<const char*, QRgb> archivos[] = {
      {"Nivel0.png", 0x102030}, {"Level0.png", 0x405060}, {"Nivel1.png", 0x708090}, {"N0.png", 0xA0B0C0},
      {"B0.png", 0xD0E0F0}};
  struct Caso {
    int lengua;
    QRgb nivel0, nivel1, negrita0;
  };
  // Language 2 is neither Spanish nor English: it takes the other set.
  for (const Caso c : {Caso{0, 0x102030, 0x708090, 0xA0B0C0}, Caso{1, 0x405060, 0x708090, 0xD0E0F0},
                       Caso{2, 0x102030, 0x708090, 0xA0B0C0}}) {
    SCOPED_TRACE(c.lengua);
    InstalacionPrueba inst;
    for (const auto& [nombre, color] : archivos) {
      QImage imagen(40, 40, QImage::Format_RGB32);
      imagen.fill(color);
      ASSERT_TRUE(imagen.save(inst.Ruta(QStringLiteral("Prog/Graficos/") + QString::fromLatin1(nombre))));
    }
    // A third language's tables: the Spanish ones under its number.
    for (const char* tabla : {"General", "Idioma"})
      QFile::copy(inst.Pref(QString::fromLatin1(tabla) + u'0'), inst.Pref(QString::fromLatin1(tabla) + u'2'));
    auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
    ASSERT_TRUE(comunes);
    comunes->FijaIdioma(static_cast<int16_t>(c.lengua));
    ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
    ArranqueEjercicio<EjercicioConImagenes> a(inst);
    ASSERT_TRUE(a.form->arrancado());
    PanelConmutadores& p = *a.form->conmutadores();
    EtiquetaClic* nivel = p.BotonOpcion(0);
    EtiquetaClic* negrita = p.Boton(Conmutador::Negrita);
    ASSERT_EQ(p.valorOpcion(0), 0);
    EXPECT_EQ(ColorCentral(nivel), c.nivel0);
    QTest::mouseClick(nivel, Qt::LeftButton);
    EXPECT_EQ(ColorCentral(nivel), c.nivel1);
    EXPECT_EQ(p.ImagenOpcion(0, 1).toImage(), nivel->pixmap().toImage());

    const int antes = p.valor(Conmutador::Negrita);
    for (int i = 0; i < 2; ++i) {
      const int valor = p.valor(Conmutador::Negrita);
      if (valor == 0) EXPECT_EQ(ColorCentral(negrita), c.negrita0);
      // The second value's file is missing: the shell's own picture.
      else EXPECT_EQ(negrita->pixmap().toImage(), IconoConmutador(Conmutador::Negrita, 1, c.lengua).toImage());
      QTest::mouseClick(negrita, Qt::LeftButton);
      EXPECT_NE(p.valor(Conmutador::Negrita), valor);
    }
    EXPECT_EQ(p.valor(Conmutador::Negrita), antes);
  }
}

// The start reads the option pictures ahead while its timer waits; what
// it shows is what the folder held, and a later load reads the folder
// again (a changed picture shows), never the pictures read at start or
// read ahead from another folder.
TEST(PanelConmutadores, LasImagenesLeidasAntesNoSustituyenAlFichero) {
  InstalacionPrueba inst;
  const QString carpeta = inst.Ruta(QStringLiteral("Prog/Graficos/"));
  // Each version of the file a minute apart: the toolkit's own picture
  // cache tells versions of a file by their time of change.
  int version = 0;
  const auto graba = [&carpeta, &version](const QString& nombre, QRgb color) {
    QImage imagen(40, 40, QImage::Format_RGB32);
    imagen.fill(color);
    QFile fichero(carpeta + nombre);
    return imagen.save(carpeta + nombre) && fichero.open(QIODevice::ReadWrite) &&
           fichero.setFileTime(QDateTime::currentDateTime().addSecs(60 * ++version),
                               QFileDevice::FileModificationTime);
  };
  ASSERT_TRUE(graba(QStringLiteral("Nivel0.png"), 0x102030));
  ArranqueEjercicio<EjercicioConImagenes> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  PanelConmutadores& p = *a.form->conmutadores();
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x102030u);
  // The second value has no file: its caption is drawn.
  EXPECT_EQ(p.ImagenOpcion(0, 1).toImage(), IconoTexto(QStringLiteral("2")).toImage());

  ASSERT_TRUE(graba(QStringLiteral("Nivel0.png"), 0x405060));
  p.CargaImagenes(carpeta);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x405060u);

  QTemporaryDir otra;
  ASSERT_TRUE(otra.isValid());
  QImage imagen(40, 40, QImage::Format_RGB32);
  imagen.fill(0x708090);
  ASSERT_TRUE(imagen.save(otra.filePath(QStringLiteral("Nivel0.png"))));
  p.AnticipaImagenes(otra.path() + u'/');
  ASSERT_TRUE(graba(QStringLiteral("Nivel0.png"), 0xA0B0C0));
  p.CargaImagenes(carpeta);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0xA0B0C0u);
  // A read ahead serves one load only: the one after reads the file.
  p.AnticipaImagenes(carpeta);
  p.CargaImagenes(carpeta);
  ASSERT_TRUE(graba(QStringLiteral("Nivel0.png"), 0xD0E0F0));
  p.CargaImagenes(carpeta);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0xD0E0F0u);
}

// Values drawn by the exercise: a fixed drawing is made while the start-up
// timer waits, and the fill of the toggles shows it without drawing it
// again; a drawing that may show the start-up's state is made at the fill.
// A read ahead serves one fill only.
int g_dibujosFijos = 0;
int g_dibujosVariables = 0;

QPixmap DibujoContado(int& cuenta, QRgb color) {
  ++cuenta;
  QPixmap p(40, 40);
  p.fill(QColor::fromRgb(color));
  return p;
}

DescripcionEjercicio DescripcionConDibujos() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.conmutadores.visibles = {Conmutador::Sonido};
  ValorOpcion fijo{QString(), QStringLiteral("1"), 246, QString(),
                   [] { return DibujoContado(g_dibujosFijos, 0x102030); }};
  fijo.dibujoFijo = true;
  const ValorOpcion variable{QString(), QStringLiteral("2"), 247, QString(),
                             [] { return DibujoContado(g_dibujosVariables, 0x405060); }};
  d.conmutadores.opciones = {{QStringLiteral("CmdNivel"), {fijo, variable}}};
  return d;
}

using EjercicioConDibujos = prueba::EjercicioDescrito<DescripcionConDibujos>;

TEST(PanelConmutadores, UnDibujoFijoSeHaceEnLaEsperaYSeMuestraSinRehacerlo) {
  g_dibujosFijos = g_dibujosVariables = 0;
  InstalacionPrueba inst;
  ArranqueEjercicio<EjercicioConDibujos> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  PanelConmutadores& p = *a.form->conmutadores();
  EXPECT_EQ(g_dibujosFijos, 1);
  EXPECT_EQ(g_dibujosVariables, 1);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x102030u);
  EXPECT_EQ(p.ImagenOpcion(0, 1).toImage().pixel(20, 20) & 0xFFFFFF, 0x405060u);

  const QString carpeta = inst.Ruta(QStringLiteral("Prog/Graficos/"));
  p.AnticipaImagenes(carpeta);
  EXPECT_EQ(g_dibujosFijos, 2);
  EXPECT_EQ(g_dibujosVariables, 1);
  p.CargaImagenes(carpeta);
  EXPECT_EQ(g_dibujosFijos, 2);
  EXPECT_EQ(g_dibujosVariables, 2);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x102030u);
  p.CargaImagenes(carpeta);
  EXPECT_EQ(g_dibujosFijos, 3);
}

// Each toggle shows its tip in place of a toolbar tip, whole and centred
// under it for either value, and the pointer on the preview takes it away.
TEST(PanelConmutadores, CadaConmutadorMuestraSuTipYLaVistaLoQuita) {
  InstalacionPrueba inst;
  ArranqueEjercicio<prueba::EjercicioPrueba> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  LienzoEjercicio* vista = f.Campo0();
  vista->setGeometry(f.width() / 2, f.height() / 2, 200, 200);
  vista->show();
  QLabel* tipBarra = f.TexCmd(static_cast<int>(Boton::Lee));
  for (int k = 0; k < kConmutadores; ++k) {
    if (!f.conmutadores()->visible(static_cast<Conmutador>(k))) continue;
    QTest::mouseMove(f.BotonBarra(Boton::Lee));
    ASSERT_TRUE(tipBarra->isVisible());
    QTest::mouseMove(f.conmutadores()->Boton(static_cast<Conmutador>(k)));
    QLabel* tip = f.TexCmd(kTipsConmutadores[k]);
    EXPECT_FALSE(tipBarra->isVisible()) << k;
    EXPECT_TRUE(tip->isVisible()) << k;
    EXPECT_FALSE(tip->text().trimmed().isEmpty()) << k;
    QTest::mouseMove(vista);
    EXPECT_FALSE(tip->isVisible()) << k;
  }
  // The tip's text changes with each click and the layout is redone with
  // the theme; each text fits its tip, which stands beside its toggle,
  // level with it, inside the window and clear of every other toggle.
  for (int tema = 0; tema < 2; ++tema) {
    for (int k = 0; k < kConmutadores; ++k) {
      if (!f.conmutadores()->visible(static_cast<Conmutador>(k))) continue;
      QLabel* tip = f.TexCmd(kTipsConmutadores[k]);
      EtiquetaClic* boton = f.conmutadores()->Boton(static_cast<Conmutador>(k));
      const QRect celda = f.conmutadores()->Celda(static_cast<Conmutador>(k))->geometry();
      for (int clic = 0; clic < 3; ++clic) {
        QTest::mouseMove(boton);
        ASSERT_TRUE(tip->isVisible()) << k;
        EXPECT_GE(tip->width(), tip->fontMetrics().horizontalAdvance(tip->text())) << tema << k << clic;
        EXPECT_LE(std::abs(tip->geometry().center().y() - celda.center().y()), 1) << tema << k << clic;
        EXPECT_TRUE(f.rect().contains(tip->geometry())) << tema << k << clic;
        for (int j = 0; j < kConmutadores; ++j) {
          if (!f.conmutadores()->visible(static_cast<Conmutador>(j))) continue;
          EXPECT_FALSE(tip->geometry().intersects(f.conmutadores()->Celda(static_cast<Conmutador>(j))->geometry()))
              << tema << k << clic << " covers toggle " << j;
        }
        QTest::mouseClick(boton, Qt::LeftButton);
      }
    }
    QTest::mouseClick(f.control(QStringLiteral("LblID")), Qt::LeftButton, {}, QPoint(2, 2));
  }
  QTest::mouseMove(f.BotonBarra(Boton::Lee));
  QTest::mouseMove(vista);
  EXPECT_FALSE(tipBarra->isVisible());
}

// Each value's picture: its file where one is read, else the exercise's
// drawing, else its caption.
TEST(PanelConmutadores, UnValorDibujadoMuestraSuDibujoSinFichero) {
  InstalacionPrueba inst;
  QImage imagen(40, 40, QImage::Format_RGB32);
  imagen.fill(0x405060);
  ASSERT_TRUE(imagen.save(inst.Ruta(QStringLiteral("Prog/Graficos/Nivel0.png"))));
  ArranqueEjercicio<prueba::EjercicioDescrito<DescripcionDibujada>> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  PanelConmutadores& p = *a.form->conmutadores();
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x112233u);
  QTest::mouseClick(p.BotonOpcion(0), Qt::LeftButton);
  EXPECT_EQ(ColorCentral(p.BotonOpcion(0)), 0x405060u);
  QTest::mouseClick(p.BotonOpcion(0), Qt::LeftButton);
  EXPECT_EQ(p.BotonOpcion(0)->pixmap().toImage(), IconoTexto(QStringLiteral("T")).toImage());
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The options after the first shell toggle: sound, the option, then the
// legends, one frame each, and the rows the tips are placed by.
TEST(PanelConmutadores, LasOpcionesPuedenIrTrasLosPrimerosDelShell) {
  QWidget ventana;
  DescripcionConmutadores d;
  d.visibles = {Conmutador::Sonido, Conmutador::Leyendas};
  d.opciones = {{QStringLiteral("CmdPuntero"), {{{}, QStringLiteral("P"), 199}, {{}, QStringLiteral("P"), 200}}}};
  d.opcionesTras = 1;
  PanelConmutadores p(d, &ventana, [](QWidget*) {});
  p.Coloca(0, 1000, 900, 720, 90);
  EXPECT_EQ(GeometriaTw(p.Celda(Conmutador::Sonido)).arriba, 1000);
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(0)).arriba, 1900);
  EXPECT_EQ(GeometriaTw(p.Celda(Conmutador::Leyendas)).arriba, 2800);
  EXPECT_EQ(p.fila(Conmutador::Sonido), 0);
  EXPECT_EQ(p.fila(Conmutador::Leyendas), 2);
  EXPECT_EQ(p.fila(Conmutador::Pausa), -1);
}

// A column in the program's own order: a shell toggle between two options,
// the shell toggles it names shown whatever `visibles` says, and an option
// it leaves out last.
TEST(PanelConmutadores, ElOrdenDelProgramaMezclaConmutadoresYOpciones) {
  QWidget ventana;
  DescripcionConmutadores d;
  const auto opcion = [](const char* nombre) {
    return OpcionConmutador{QLatin1String(nombre), {{{}, QStringLiteral("0"), 1}, {{}, QStringLiteral("1"), 2}}};
  };
  d.opciones = {opcion("CmdUno"), opcion("CmdDos"), opcion("CmdTres")};
  d.orden = {1, Conmutador::Ayuda, 0};
  PanelConmutadores p(d, &ventana, [](QWidget*) {});
  p.Coloca(0, 1000, 900, 720, 90);
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(1)).arriba, 1000);
  EXPECT_EQ(GeometriaTw(p.Celda(Conmutador::Ayuda)).arriba, 1900);
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(0)).arriba, 2800);
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(2)).arriba, 3700);
  EXPECT_EQ(GeometriaTw(p.Boton(Conmutador::Ayuda)).arriba, 1990);
  EXPECT_EQ(p.fila(Conmutador::Ayuda), 1);
  EXPECT_TRUE(p.visible(Conmutador::Ayuda));
  for (Conmutador c : {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Dislexia}) {
    EXPECT_FALSE(p.visible(c));
    EXPECT_FALSE(p.Boton(c)->isVisibleTo(&ventana));
  }
  EXPECT_TRUE(p.Boton(Conmutador::Ayuda)->isVisibleTo(&ventana));
}

// An option shown only in one state of the exercise: hidden it leaves no
// gap, shown again it takes its place back.
TEST(PanelConmutadores, UnaOpcionOcultaNoDejaHueco) {
  QWidget ventana;
  DescripcionConmutadores d;
  const auto opcion = [](const char* nombre) {
    return OpcionConmutador{QLatin1String(nombre), {{{}, QStringLiteral("0"), 1}, {{}, QStringLiteral("1"), 2}}};
  };
  d.visibles = {};
  d.opciones = {opcion("CmdUno"), opcion("CmdCentro"), opcion("CmdTres")};
  PanelConmutadores p(d, &ventana, [](QWidget*) {});
  p.Coloca(0, 1000, 900, 720, 90);
  p.FijaOpcionVisible(1, false);
  EXPECT_FALSE(p.opcionVisible(1));
  EXPECT_FALSE(p.BotonOpcion(1)->isVisibleTo(&ventana));
  EXPECT_FALSE(p.CeldaOpcion(1)->isVisibleTo(&ventana));
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(2)).arriba, 1900);
  p.FijaOpcionVisible(1, true);
  EXPECT_TRUE(p.BotonOpcion(1)->isVisibleTo(&ventana));
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(1)).arriba, 1900);
  EXPECT_EQ(GeometriaTw(p.CeldaOpcion(2)).arriba, 2800);
}

// Tips lined up under the column: every option tip starts where the first
// one's tip, centred under its frame, starts, and stays there when a click
// gives it a longer text; by default each is centred on its own width. A
// button set further in stands smaller, centred in its frame.
TEST(PanelConmutadores, LosTipsAlBordeDeUnoYUnBotonSangrado) {
  const auto opcion = [](const char* nombre) {
    return OpcionConmutador{QLatin1String(nombre), {{{}, QStringLiteral("0"), 1}, {{}, QStringLiteral("1"), 2}}};
  };
  for (const bool alineados : {false, true}) {
    SCOPED_TRACE(alineados);
    QWidget ventana;
    ventana.resize(800, 800);
    DescripcionConmutadores d;
    d.visibles = {};
    d.opciones = {opcion("CmdCorto"), opcion("CmdLargo"), opcion("CmdIcono")};
    d.opciones[2].sangriaTw = 40;
    d.tipsBajoMarco = true;
    if (alineados) d.tipsAlBordeDe = 0;
    PanelConmutadores p(d, &ventana, [](QWidget*) {});
    p.FijaTipsOpcion(0, {QStringLiteral(" Uno "), QStringLiteral(" Una pausa muy larga ")});
    p.FijaTipsOpcion(1, {QStringLiteral(" Un texto bastante largo "), QStringLiteral(" Corto ")});
    p.FijaTipsOpcion(2, {QStringLiteral(" Icono 3 ")});
    p.Coloca(300, 1800, 900, 720, 90);
    const double tw = TwipsPorPixelPantalla();
    const RectTw celda0 = GeometriaTw(p.CeldaOpcion(0));
    const RectTw tip0 = GeometriaTw(p.TipOpcion(0));
    EXPECT_NEAR(tip0.izquierda + tip0.ancho / 2, celda0.izquierda + celda0.ancho / 2, tw);
    for (int k = 0; k < 3; ++k) {
      const RectTw t = GeometriaTw(p.TipOpcion(k));
      const RectTw c = GeometriaTw(p.CeldaOpcion(k));
      EXPECT_NEAR(t.arriba, c.Abajo(), tw) << k;
      if (alineados) EXPECT_NEAR(t.izquierda, tip0.izquierda, tw) << k;
      else EXPECT_NEAR(t.izquierda + t.ancho / 2, c.izquierda + c.ancho / 2, tw) << k;
    }
    // A click gives the first and the second tips texts of other lengths.
    for (int k = 0; k < 2; ++k) {
      QTest::mouseClick(p.BotonOpcion(k), Qt::LeftButton);
      const RectTw t = GeometriaTw(p.TipOpcion(k));
      const RectTw c = GeometriaTw(p.CeldaOpcion(k));
      if (alineados) EXPECT_NEAR(t.izquierda, tip0.izquierda, tw) << k;
      else EXPECT_NEAR(t.izquierda + t.ancho / 2, c.izquierda + c.ancho / 2, tw) << k;
    }
    const RectTw normal = GeometriaTw(p.BotonOpcion(1));
    EXPECT_NEAR(normal.izquierda, 390, tw);
    EXPECT_NEAR(normal.ancho, 720, tw);
    const RectTw sangrado = GeometriaTw(p.BotonOpcion(2));
    EXPECT_NEAR(sangrado.izquierda, 430, tw);
    EXPECT_NEAR(sangrado.arriba, 1800 + 2 * 900 + 130, tw);
    EXPECT_NEAR(sangrado.ancho, 640, tw);
    EXPECT_NEAR(sangrado.alto, 640, tw);
  }
}

}  // namespace
}  // namespace zev

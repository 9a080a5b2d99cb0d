// The visual memory exercise on a test installation: its first start
// writes the defaults a second after their message, a file of its own is
// put in force and written back unchanged, a damaged one is kept aside,
// the patient comes from the link file alone, and the data panel's band 4
// shows the item count of the test in force.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "EtiquetaClic.h"
#include "PanelMensaje.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;

class FormMemoriaTest : public ::testing::Test {
 protected:
  FormMemoriaTest() {
    QFile::remove(inst.Pref(QStringLiteral("PrefeMemoria")));
    QFile::remove(inst.Pref(QStringLiteral("Enlace")));
  }
  void Arranca() {
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormMemoria& form() { return *arranque->form; }
  QByteArray Prefe() const { return inst.Lee(QStringLiteral("Pref/PrefeMemoria")); }
  void EsperaPrefe() {
    Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeMemoria")); }, 5000);
    ASSERT_TRUE(inst.Existe(QStringLiteral("Pref/PrefeMemoria")));
  }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(FormMemoriaTest, LaPrimeraVezGrabaLosDefectosTrasSuMensaje) {
  Arranca();
  EXPECT_EQ(form().CmdPrograma()->text(), QStringLiteral("Memoria Visual"));
  for (int k = 0; k < kDatos; ++k) EXPECT_EQ(form().TextoDato(k), PrefeDefecto().datos[k]) << k;
  EXPECT_EQ(form().contenido(), kBanderas);
  EXPECT_EQ(form().prueba(), kParejasPrueba);
  EXPECT_EQ(form().modoColor(), 0);
  EXPECT_EQ(form().panelMensaje()->Linea(1), QStringLiteral("Se aplican preferencias por defecto"));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeMemoria")));
  EsperaPrefe();
  PrefeMemoria esperado = PrefeDefecto();
  EXPECT_EQ(Prefe(), BytesPrefeMemoria(esperado));
  EXPECT_EQ(form().panelMensaje()->Linea(1), QStringLiteral("Se han grabado las preferencias"));
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
}

// A file of the program's own is put in force whole, the sound off, and
// the preferences question writes it back byte for byte. The patient of
// the file is not taken: without a link file it is "0".
TEST_F(FormMemoriaTest, SuFicheroSeAplicaYSeGrabaIgual) {
  PrefeMemoria p = PrefeDefecto();
  p.id = QStringLiteral("P9");
  p.datos = {QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("6"),
             QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("4")};
  p.contenido = kLetras;
  p.prueba = kEscala;
  p.nivel = 1;
  p.modoColor = 1;
  p.pausa = 1;
  p.ojo = 2;
  p.colores[1][6] = 99;
  p.limites[kDivisiones] = {50, 3};
  inst.Escribe(QStringLiteral("Pref/PrefeMemoria"), BytesPrefeMemoria(p));
  Arranca();
  EXPECT_EQ(form().TextoDato(kFiguras), QStringLiteral("8"));
  EXPECT_EQ(form().distanciaTrabajo(), 40.0f);
  EXPECT_EQ(form().conmutador(Conmutador::Pausa), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Sonido), 0);
  EXPECT_EQ(form().codigoOjo(), 2);
  EXPECT_EQ(form().modoColor(), 1);
  EXPECT_EQ(form().panelDatos()->limites(kDivisiones), (Limites{50, 3}));
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("0"));
  EXPECT_NE(form().panelMensaje()->Linea(1), QStringLiteral("Se aplican preferencias por defecto"));
  form().CmdPrefe_Click();
  form().CmdOKPrefe_Click();
  p.id = QStringLiteral("0");
  EXPECT_EQ(Prefe(), BytesPrefeMemoria(p));
}

// A file that does not read is kept aside before the defaults are written
// over it.
TEST_F(FormMemoriaTest, UnFicheroDanadoSeApartaAntesDeLosDefectos) {
  const QByteArray danado = "\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"99\"";
  inst.Escribe(QStringLiteral("Pref/PrefeMemoria"), danado);
  Arranca();
  EXPECT_EQ(form().panelMensaje()->Linea(1), QStringLiteral("Se aplican preferencias por defecto"));
  Arranque::Espera([&] { return Prefe() != danado; }, 5000);
  EXPECT_EQ(Prefe(), BytesPrefeMemoria(PrefeDefecto()));
  QStringList apartados = QDir(inst.Ruta(QStringLiteral("Pref"))).entryList({QStringLiteral("PrefeMemoria?*")});
  bool guardado = false;
  for (const QString& n : apartados) guardado |= inst.Lee(QStringLiteral("Pref/") + n) == danado;
  EXPECT_TRUE(guardado) << apartados.join(u',').toStdString();
}

// Band 4 shows the item count of the test in force; a click on the test
// row steps the test and the band follows, and the rows after it stay in
// their bands.
TEST_F(FormMemoriaTest, LaBandaCuatroSigueALaPrueba) {
  Arranca();
  PanelDatos* d = form().panelDatos();
  const auto visibles = [d] {
    QList<int> v;
    for (int k = kCaracteres; k <= kParejas; ++k)
      if (d->Dato(k)->isVisible() && d->LabelD(k)->isVisible()) v << k;
    return v;
  };
  EXPECT_EQ(visibles(), QList<int>{kParejas});
  EXPECT_EQ(d->FilaEn(0, 5), kParejas);
  EXPECT_EQ(d->Bandas(0), 8);
  EXPECT_EQ(d->LabelD(d->filaOpcion(0))->text(), QStringLiteral("Tipo de prueba: Parejas"));
  EXPECT_EQ(d->LabelD(d->filaOpcion(1))->text(), QStringLiteral("Selección de contenido: Banderas"));
  const QRect fila = d->LabelD(d->filaOpcion(0))->geometry();
  QTest::mouseClick(d->LabelD(d->filaOpcion(0)), Qt::LeftButton);
  EXPECT_EQ(form().prueba(), kEscala);
  EXPECT_EQ(visibles(), QList<int>{kCaracteres});
  EXPECT_EQ(d->Dato(kCaracteres)->geometry(), d->Dato(kParejas)->geometry());
  EXPECT_EQ(d->LabelD(d->filaOpcion(0))->text(), QStringLiteral("Tipo de prueba: Escala"));
  EXPECT_EQ(d->LabelD(d->filaOpcion(0))->geometry(), fila);
  QTest::mouseClick(d->LabelD(d->filaOpcion(0)), Qt::LeftButton);
  EXPECT_EQ(visibles(), QList<int>{kFiguras});
  EXPECT_EQ(d->FilaEn(0, 5), kFiguras);
}

// Escala takes only numbers and letters: the test toggle stepping onto
// Escala with a picture content, and the content toggle stepping past
// letters under Escala, both land on numbers; the other tests step
// through all eight contents.
TEST_F(FormMemoriaTest, EscalaTomaNumerosYLetras) {
  Arranca();
  PanelConmutadores* c = form().conmutadores();
  const auto pulsa = [c](int opcion) { QTest::mouseClick(c->BotonOpcion(opcion), Qt::LeftButton); };
  ASSERT_EQ(form().prueba(), kParejasPrueba);
  ASSERT_EQ(form().contenido(), kBanderas);
  pulsa(kOpcionTipo);
  EXPECT_EQ(form().prueba(), kEscala);
  EXPECT_EQ(form().contenido(), kNumeros);
  const struct {
    int opcion, prueba, contenido;
  } pasos[] = {
      {kOpcionContenido, kEscala, kLetras},       {kOpcionContenido, kEscala, kNumeros},
      {kOpcionContenido, kEscala, kLetras},       {kOpcionTipo, kPosicion, kLetras},
      {kOpcionContenido, kPosicion, kSimbolos},   {kOpcionContenido, kPosicion, kZodiaco},
      {kOpcionTipo, kParejasPrueba, kZodiaco},    {kOpcionContenido, kParejasPrueba, kCaras},
      {kOpcionTipo, kEscala, kNumeros},
  };
  for (const auto& p : pasos) {
    pulsa(p.opcion);
    EXPECT_EQ(form().prueba(), p.prueba) << p.opcion << ' ' << p.contenido;
    EXPECT_EQ(form().contenido(), p.contenido) << p.opcion << ' ' << p.contenido;
  }
  // The handler of the toolbar's content button follows the same rule.
  form().CmdContenido_Click();
  form().CmdContenido_Click();
  EXPECT_EQ(form().contenido(), kNumeros);
}

// The data panel's rows: the test row gives Escala and numbers from
// Parejas with flags; the content row then steps through every content
// with Escala and opens the content list, where any line may be chosen;
// the next toolbar command closes the list.
TEST_F(FormMemoriaTest, LaFilaDeContenidoYSuLista) {
  Arranca();
  PanelDatos* d = form().panelDatos();
  QTest::mouseClick(d->LabelD(d->filaOpcion(0)), Qt::LeftButton);
  ASSERT_EQ(form().prueba(), kEscala);
  ASSERT_EQ(form().contenido(), kNumeros);
  EXPECT_FALSE(form().ListaTipos()->isVisible());
  for (int c : {kLetras, kSimbolos, kZodiaco, kCaras, kFigurasDibujos, kManos, kBanderas, kNumeros}) {
    QTest::mouseClick(d->LabelD(d->filaOpcion(1)), Qt::LeftButton);
    EXPECT_EQ(form().contenido(), c);
    EXPECT_EQ(form().prueba(), kEscala);
  }
  QListWidget* lista = form().ListaTipos();
  ASSERT_TRUE(lista->isVisible());
  ASSERT_EQ(lista->count(), kContenidos);
  EXPECT_EQ(lista->currentRow(), kNumeros);
  EXPECT_EQ(lista->item(kBanderas)->text(), QStringLiteral("Banderas"));
  const QRect linea = lista->visualItemRect(lista->item(kManos));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linea.center());
  EXPECT_EQ(form().contenido(), kManos);
  EXPECT_EQ(form().prueba(), kEscala);
  EXPECT_EQ(d->LabelD(d->filaOpcion(1))->text(), QStringLiteral("Selección de contenido: Manos"));
  form().OcultaPaneles();
  EXPECT_FALSE(lista->isVisible());
}

// A field typed and entered is held to its limits ("2,5" and "2.5" read
// alike); a lower limit not below the upper one is refused.
TEST_F(FormMemoriaTest, LosCamposSeAcotanAlEntrar) {
  Arranca();
  PanelDatos* d = form().panelDatos();
  const struct {
    int campo;
    const char* tecleado;
    const char* queda;
  } casos[] = {{kDistancia, "700", "600"}, {kTiempo, "0", "1"},   {kTiempo, "2,5", "2.5"},
               {kTiempo, "2.5", "2.5"},    {kDivisiones, "400", "300"}};
  for (const auto& c : casos) {
    QLineEdit* campo = d->Dato(c.campo);
    QTest::mouseClick(campo, Qt::LeftButton);
    campo->selectAll();
    QTest::keyClicks(campo, QString::fromLatin1(c.tecleado));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(form().TextoDato(c.campo), QString::fromLatin1(c.queda)) << c.tecleado;
  }
  QTest::mouseClick(d->LabelD(kDistancia), Qt::LeftButton);
  ASSERT_TRUE(d->LblMin()->isVisible());
  QTest::mouseClick(d->LblMin(), Qt::LeftButton);
  ASSERT_TRUE(d->MinValor()->isVisible());
  d->MinValor()->selectAll();
  QTest::keyClicks(d->MinValor(), QStringLiteral("600"));
  QTest::keyClick(d->MinValor(), Qt::Key_Return);
  EXPECT_EQ(d->limites(kDistancia).minimo, 0);
  EXPECT_EQ(d->limites(kDistancia).maximo, 600);
}

// The data panel's eight bands: a press on band 1 gives the slider the
// presentations, one on band 4 the item count of the test in force, one on
// the title band hides the slider; band 5 steps the test, band 6 the
// content. The step button holds the value at its upper limit.
TEST_F(FormMemoriaTest, LasOchoBandasDelPanelDeDatos) {
  Arranca();
  PanelDatos* d = form().panelDatos();
  PanelPulsable* panel = d->FrmDatos();
  const auto pulsaBanda = [&](int banda) {
    const int y = static_cast<int>((banda + 1.5) * panel->height() / 8.0);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, y));
  };
  pulsaBanda(1);
  ASSERT_TRUE(d->deslizadorVisible());
  EXPECT_EQ(d->elegido(), kPresentaciones);
  pulsaBanda(4);
  EXPECT_EQ(d->elegido(), kParejas);
  for (int k = 0; k < 6; ++k) QTest::mouseClick(d->DatMas(), Qt::LeftButton);
  EXPECT_EQ(form().TextoDato(kParejas), QStringLiteral("5"));
  pulsaBanda(-1);
  EXPECT_FALSE(d->deslizadorVisible());
  pulsaBanda(5);
  EXPECT_EQ(form().prueba(), kEscala);
  EXPECT_EQ(form().contenido(), kNumeros);
  pulsaBanda(6);
  EXPECT_EQ(form().contenido(), kLetras);
  EXPECT_EQ(form().prueba(), kEscala);
}

// Language index 1 gives the English captions, this program's own where
// the installed line holds another program's text; the eye label stays.
TEST_F(FormMemoriaTest, EnInglesSusTextos) {
  QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  comunes.replace("#FALSE#,0,", "#FALSE#,1,");
  inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  Arranca();
  ASSERT_EQ(form().lengua(), 1);
  PanelDatos* d = form().panelDatos();
  EXPECT_EQ(form().CmdPrograma()->text(), QStringLiteral("Visual Memory"));
  const struct {
    int fila;
    const char* texto;
  } filas[] = {{kDistancia, "Working Distance (cm)"},   {kPresentaciones, "Number of Presentations"},
               {kTiempo, "Presentation Time (s)"},     {kDivisiones, "Number of vertical divisions"},
               {kParejas, "Number of pairs (max 5)"}};
  for (const auto& f : filas) EXPECT_EQ(d->LabelD(f.fila)->text().trimmed(), QString::fromUtf8(f.texto));
  EXPECT_EQ(d->LabelD(d->filaOpcion(0))->text(), QStringLiteral("Type of test: Pairs"));
  EXPECT_EQ(d->LabelD(d->filaOpcion(1))->text(), QStringLiteral("Selection of content: Flags"));
  const char* roles[] = {"Backgr.", "Shape", "Border"};
  for (int k = 1; k <= 3; ++k) {
    auto* rol = form().findChild<QLabel*>(QStringLiteral("LblCol%1").arg(k));
    ASSERT_TRUE(rol);
    EXPECT_EQ(rol->text().trimmed(), QString::fromLatin1(roles[k - 1]));
  }
  EXPECT_EQ(form().conmutadores()->TipOpcion(kOpcionNivel)->text(), QStringLiteral(" Level 1 "));
  EXPECT_EQ(form().conmutadores()->TipOpcion(kOpcionContenido)->text(), QStringLiteral(" Flags "));
  EXPECT_EQ(form().Mensaje(0), QStringLiteral("Do you want to erase ").rightJustified(34));
}

// Each table one line short of the highest line read ends the program
// with "Error en idioma".
TEST_F(FormMemoriaTest, UnaTablaCortaTermina) {
  const struct {
    const char* tabla;
    int lineas;
  } tablas[] = {{"General0", 307}, {"Grupos0", 299}, {"Idioma0", 511}};
  for (const auto& t : tablas) {
    const QString ruta = QStringLiteral("Pref/") + QLatin1String(t.tabla);
    const QByteArray entera = inst.Lee(ruta);
    QList<QByteArray> lineas = entera.split('\n');
    ASSERT_GE(lineas.size(), t.lineas) << t.tabla;
    lineas[0] = QByteArray::number(t.lineas - 1) + '\r';
    inst.Escribe(ruta, lineas.mid(0, t.lineas).join('\n') + '\n');
    {
      const Arranque corta(inst);
      EXPECT_TRUE(corta.terminado) << t.tabla;
      EXPECT_TRUE(corta.errores.contains(QStringLiteral("Error en idioma"))) << t.tabla;
    }
    inst.Escribe(ruta, entera);
  }
  Arranca();
}

// The idle sample of a picture content is the item's picture (the first
// flag, black, red and gold bands); without the file the item's number
// stands in its place, drawn in the text colour alone.
TEST_F(FormMemoriaTest, LaMuestraDeBanderasEsSuDibujo) {
  const auto cuenta = [](const QImage& imagen, QRgb color) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) == color ? 1 : 0;
    return n;
  };
  for (const bool conDibujo : {true, false}) {
    SCOPED_TRACE(conDibujo);
    arranque.reset();
    const QString ruta = QStringLiteral("Prog/Graficos/Memoria/BM0_1.png");
    QFile::remove(inst.Ruta(ruta));
    if (conDibujo) {
      QFile origen(prueba::InstalacionConstruida() + u'/' + ruta);
      ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
      inst.Escribe(ruta, origen.readAll());
    }
    Arranca();
    ASSERT_EQ(form().contenido(), kBanderas);
    ASSERT_EQ(form().muestra(), 1);
    form().DibujaMuestra();
    const QImage imagen = form().Campo()->Imagen().convertToFormat(QImage::Format_RGB32);
    const int rojo = cuenta(imagen, qRgb(0xDD, 0x00, 0x00));
    const int oro = cuenta(imagen, qRgb(0xFF, 0xCE, 0x00));
    if (conDibujo) {
      EXPECT_GT(rojo, 10);
      EXPECT_GT(oro, 10);
    } else {
      EXPECT_EQ(rojo + oro, 0);
    }
  }
}

// The side toggles show the installed pictures of each value: the test,
// the content, the level lettered for Spanish, pause and sound.
TEST_F(FormMemoriaTest, LosConmutadoresMuestranSusDibujos) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/");
  for (const QString& nombre : QDir(origen).entryList({QStringLiteral("Memoria*.png")})) {
    QFile f(origen + nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    inst.Escribe(QStringLiteral("Prog/Graficos/") + nombre, f.readAll());
  }
  Arranca();
  PanelConmutadores* c = form().conmutadores();
  const auto igual = [&](const QPixmap& mostrada, const QString& nombre) {
    const QImage esperada(origen + nombre);
    return !esperada.isNull() && mostrada.toImage().convertToFormat(QImage::Format_ARGB32) ==
                                     esperada.convertToFormat(QImage::Format_ARGB32);
  };
  struct Caso {
    int opcion, valor;
    const char* fichero;
  };
  const Caso casos[] = {{0, 0, "MemoriaTip0.png"}, {0, 2, "MemoriaTip2.png"}, {1, 0, "MemoriaCon0.png"},
                        {1, 7, "MemoriaCon7.png"}, {2, 0, "MemoriaNiv2.png"}, {2, 1, "MemoriaNiv3.png"}};
  for (const Caso& k : casos)
    EXPECT_TRUE(igual(c->ImagenOpcion(k.opcion, k.valor), QString::fromLatin1(k.fichero))) << k.fichero;
  for (int v = 0; v < 2; ++v) {
    EXPECT_TRUE(igual(c->Imagen(Conmutador::Pausa, v), QStringLiteral("MemoriaPau%1.png").arg(v))) << v;
    EXPECT_TRUE(igual(c->Imagen(Conmutador::Sonido, v), QStringLiteral("MemoriaSon%1.png").arg(v))) << v;
  }
}

}  // namespace
}  // namespace zev

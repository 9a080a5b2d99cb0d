// The stereo viewer on a test installation, driven with real mouse and key
// events: the first start and its preferences written a second later, a
// damaged file kept aside, a file found whatever its case, the data rows
// reloading the pair and the preview, the balance and panel-side toggles,
// the picture set a caller letter chooses and an empty set, the first pair
// read ahead during the start-up wait.

#include "Form3D.h"

#include "ArranqueEjercicioPrueba.h"
#include "PantallasEjercicio.h"

#include "BarraHerramientas.h"
#include "PanelConmutadores.h"
#include "AyudaEjercicio.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"
#include "PanelMensaje.h"
#include "SistemaFicheros.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<Form3D>;

const QByteArray kDefecto = "\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"000\"\r\n";

QImage Decodifica(const QString& ruta) {
  QImageReader lector(ruta);
  lector.setDecideFormatFromContent(true);
  return lector.read().convertToFormat(QImage::Format_RGB32);
}

class Vision3D : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::EscribeComunesPantalla(inst, prueba::kPantallasPrueba[3]);
    for (const char* set : {"ZEV-stereo", "ZEV-stereoSV", "ZEV-stereoGabor"}) CopiaSet(QLatin1String(set));
  }
  void CopiaSet(const QString& set) {
    const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/") + set + u'/';
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/") + set));
    for (const QString& n : ListaFicheros(origen)) QFile::copy(origen + n, inst.Ruta(QStringLiteral("Prog/") + set + u'/' + n));
  }
  void Arranca(const QByteArray& enlace = {}) {
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst, true, prueba::Pantalla(prueba::kPantallasPrueba[3]));
    ASSERT_TRUE(f().arrancado());
  }
  Form3D& f() { return *a->form; }
  void Pulsa(QWidget* w) {
    ASSERT_TRUE(w && w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }
  QString Figura(const char* set, const char* nombre) const {
    return inst.Ruta(QStringLiteral("Prog/") + QLatin1String(set) + u'/' + QLatin1String(nombre));
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Vision3D, PrimerArranqueConPreferenciasPorDefecto) {
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  EXPECT_EQ(f().distancia(), 100);
  EXPECT_EQ(f().modo(), 3);
  EXPECT_EQ(f().nivel(), 1);
  EXPECT_EQ(f().figura(), 1);
  EXPECT_EQ(f().paso(), 192);
  EXPECT_FALSE(f().equilibrio() || f().panelIzquierda() || f().ajuste());
  EXPECT_TRUE(f().panelMensaje()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(1), QStringLiteral("Se aplican preferencias por defecto"));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/Prefe3D")));
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/Prefe3D")); }, 3000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Prefe3D")), kDefecto);
  // The level and figure rows take the set's counts.
  EXPECT_EQ(f().panelDatos()->LabelD(1)->text(), QStringLiteral("Nivel (max. 4)"));
  EXPECT_EQ(f().panelDatos()->LabelD(2)->text(), QStringLiteral("Figura (max. 3)"));
  EXPECT_TRUE(f().Pizarra()->isVisible());
  EXPECT_FALSE(f().Portada()->isVisible());
  // The eye caption is a text; a click on it changes nothing.
  auto* ojo = f().findChild<QLabel*>(QStringLiteral("Ojo"));
  ASSERT_NE(ojo, nullptr);
  EXPECT_EQ(ojo->text(), QStringLiteral("Ambos ojos"));
  Pulsa(ojo);
  EXPECT_EQ(ojo->text(), QStringLiteral("Ambos ojos"));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Vision3d")));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Vision3D")));
}

TEST_F(Vision3D, FicheroDanadoAparteYNombreEnOtraCaja) {
  inst.Escribe(QStringLiteral("Pref/Prefe3D"), "\"A0\"\r\n\"100\",\"3\"\r\n");
  Arranca();
  EXPECT_EQ(f().modo(), 3);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Prefe3D.dañado")), QByteArray("\"A0\"\r\n\"100\",\"3\"\r\n"));
  a.reset();

  // A file written as "prefe3d" is read and written again under its name.
  QFile::remove(inst.Pref(QStringLiteral("Prefe3D")));
  inst.Escribe(QStringLiteral("Pref/prefe3d"), "\"A0\"\r\n\"57\",\"5\",\"9\",\"9\",\"2000\",\"011\"\r\n");
  QDir(inst.Resultados(QStringLiteral("Vision3D"))).removeRecursively();
  QDir().mkpath(inst.Resultados(QStringLiteral("Vision3d")));
  Arranca();
  EXPECT_EQ(f().distancia(), 57);
  EXPECT_EQ(f().modo(), 5);
  EXPECT_EQ(f().nivel(), 4);  // clamped to the set's levels
  EXPECT_EQ(f().figura(), 3);
  EXPECT_EQ(f().paso(), 1024);
  EXPECT_TRUE(f().panelIzquierda() && f().ajuste());
  EXPECT_FALSE(f().panelMensaje()->isVisible() && f().panelMensaje()->Linea(1) == QStringLiteral("Se aplican preferencias por defecto"));
  Pulsa(f().barra()->BotonDe(Boton::Prefe));
  f().CmdOKPrefe_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/prefe3d")), QByteArray("\"A0\"\r\n\"57\",\"5\",\"4\",\"3\",\"1024\",\"011\"\r\n"));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/Prefe3D")));
  EXPECT_EQ(f().panelMensaje()->Linea(1), QStringLiteral("Se han grabado las preferencias"));
  // The results folder of another case is the one used.
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Vision3D")));
}

TEST_F(Vision3D, LasFilasDeDatosCarganLaPareja) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  const QImage vistaAntes = f().vista();
  Pulsa(datos->LabelD(2));
  ASSERT_TRUE(datos->DatMas()->isVisible());
  Pulsa(datos->DatMas());
  EXPECT_EQ(f().figura(), 2);
  EXPECT_EQ(datos->Dato(2)->text(), QStringLiteral("2"));
  EXPECT_EQ(f().ImagenI(), Decodifica(Figura("ZEV-stereo", "01-02i.jpg")));
  EXPECT_EQ(f().ImagenD(), Decodifica(Figura("ZEV-stereo", "01-02d.jpg")));
  EXPECT_NE(f().vista(), vistaAntes);
  // A new level starts at figure 1.
  Pulsa(datos->LabelD(1));
  Pulsa(datos->DatMas());
  EXPECT_EQ(f().nivel(), 2);
  EXPECT_EQ(f().figura(), 1);
  EXPECT_EQ(datos->Dato(2)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().ImagenD(), Decodifica(Figura("ZEV-stereo", "02-01d.jpg")));
  // The distance typed in its box, held to its limits.
  QLineEdit* distancia = datos->Dato(0);
  for (const auto& [tecleado, valor] : {std::pair{"57", 57}, std::pair{"900", 500}}) {
    distancia->setFocus();
    distancia->selectAll();
    QTest::keyClicks(distancia, QLatin1String(tecleado));
    QTest::keyClick(distancia, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f().distancia(), valor) << tecleado;
  }
  // The preview is the anaglyph of mode 3: red from the right picture,
  // blue from the left, no green.
  const QImage& vista = f().vista();
  ASSERT_FALSE(vista.isNull());
  for (const QPoint p : {QPoint(2, 2), QPoint(vista.width() / 2, vista.height() / 2), QPoint(vista.width() - 3, vista.height() - 3)})
    EXPECT_EQ(qGreen(vista.pixel(p)), 0);
}

TEST_F(Vision3D, ConmutadoresDeEquilibrioYLado) {
  Arranca();
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/Prefe3D")); }, 3000);
  const QImage sinEquilibrio = f().vista();
  Pulsa(f().conmutadores()->BotonOpcion(Form3D::Gris));
  EXPECT_TRUE(f().equilibrio());
  EXPECT_NE(f().vista(), sinEquilibrio);
  EXPECT_NE(f().filtradas().ganancias.r, 1.0F);
  Pulsa(f().conmutadores()->BotonOpcion(Form3D::Dcha));
  EXPECT_TRUE(f().panelIzquierda());
  f().CmdOKPrefe_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Prefe3D")), QByteArray("\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"110\"\r\n"));
  Pulsa(f().conmutadores()->BotonOpcion(Form3D::Gris));
  EXPECT_FALSE(f().equilibrio());
  EXPECT_EQ(f().vista(), sinEquilibrio);
}

TEST_F(Vision3D, LaLetraDelEnlaceEligeElConjunto) {
  struct Caso {
    const char* letra;
    const char* set;
    const char* izquierda;
  };
  const QString ayuda = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Ayuda/ZEV_3D/");
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_3D")));
  for (int j = 1; j <= 4; ++j) {
    const QString nombre = QStringLiteral("Diapositiva%1.jpg").arg(j);
    ASSERT_TRUE(QFile::copy(ayuda + nombre, inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_3D/") + nombre)));
  }
  std::map<std::string, QImage> primeraPagina;
  for (const Caso& c : {Caso{"S", "ZEV-stereoSV", "01-01i.jpg"}, Caso{"N", "ZEV-stereoGabor", "01-01i"},
                        Caso{"s", "ZEV-stereo", "01-01i.jpg"}}) {
    SCOPED_TRACE(c.letra);
    Arranca(QByteArray("\"P7\",\"\",\"#FALSE#\"\r\n\"") + c.letra + "\",\"#FALSE#\",\"#FALSE#\"\r\n");
    EXPECT_EQ(f().conjunto().carpeta, QLatin1String(c.set));
    EXPECT_EQ(f().IDPaciente(), QStringLiteral("P7"));
    EXPECT_EQ(f().ImagenI(), Decodifica(Figura(c.set, c.izquierda)));
    // The help steps through the slides but the last, which the "N" set
    // shows as its first page.
    Pulsa(f().barra()->BotonDe(Boton::Ayuda));
    ASSERT_EQ(f().ayuda()->numeroPaginas(), 3);
    EXPECT_TRUE(f().ayuda()->Pagina(0)->isVisible());
    primeraPagina[c.letra] = f().ayuda()->Pagina(0)->pixmap().toImage();
    a.reset();
  }
  EXPECT_EQ(primeraPagina["S"], primeraPagina["s"]);
  EXPECT_NE(primeraPagina["N"], primeraPagina["s"]);
}

TEST_F(Vision3D, UnConjuntoVacioDaUnAvisoYLaPantallaSinPareja) {
  QDir(inst.Ruta(QStringLiteral("Prog/ZEV-stereo"))).removeRecursively();
  Arranca();
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("No hay parejas de imágenes en "))) << a->errores[0].toStdString();
  EXPECT_FALSE(f().Pizarra()->isVisible());
  EXPECT_EQ(f().conteo().nivelMaximo, 0);
  PanelDatos* datos = f().panelDatos();
  Pulsa(datos->LabelD(1));
  if (datos->DatMas()->isVisible()) Pulsa(datos->DatMas());
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_FALSE(f().Pizarra()->isVisible());
}

TEST_F(Vision3D, UnaFiguraQueFaltaTomaLaDelNivel1) {
  QFile::remove(Figura("ZEV-stereo", "02-02d.jpg"));
  inst.Escribe(QStringLiteral("Pref/Prefe3D"), "\"A0\"\r\n\"100\",\"1\",\"2\",\"2\",\"192\",\"0\"\r\n");
  Arranca();
  EXPECT_EQ(f().ImagenI(), Decodifica(Figura("ZEV-stereo", "02-02i.jpg")));
  EXPECT_EQ(f().ImagenD(), Decodifica(Figura("ZEV-stereo", "01-01d.jpg")));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// Level 1, figure 1 missing and the pair asked for missing too: the size
// error asks once; OK tries level 1, figure 1 at size step 0 and then shows
// the screen without a pair, Cancel ends the program.
TEST_F(Vision3D, SinLaParejaDeRespaldoPreguntaUnaVez) {
  for (const char* nombre : {"01-01i.jpg", "01-01d.jpg"}) QFile::remove(Figura("ZEV-stereo", nombre));
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    inst.Escribe(QStringLiteral("Pref/Prefe3D"), "\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"300\",\"0\"\r\n");
    inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P1\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n");
    a = std::make_unique<Arranque>(inst, ok, prueba::Pantalla(prueba::kPantallasPrueba[3]));
    ASSERT_EQ(a->preguntas, QStringList{QStringLiteral("Size error 300")});
    EXPECT_EQ(a->terminado, !ok);
    if (ok) {
      EXPECT_EQ(f().paso(), 0);
      EXPECT_FALSE(f().Pizarra()->isVisible());
      EXPECT_EQ(a->errores.size(), 1);
    }
    a.reset();
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// What the control screen shows of the pair and keeps of it.
struct EstadoPareja {
  QImage izquierda, derecha, vista;
  vision3d::Filtradas filtradas;
  int nivel = 0, figura = 0;
  QStringList datos;
  QRect pizarra;
};

EstadoPareja EstadoDe(Form3D& f) {
  PanelDatos* datos = f.panelDatos();
  return {f.ImagenI(), f.ImagenD(), f.vista(), f.filtradas(), f.nivel(), f.figura(),
          {datos->LabelD(1)->text(), datos->LabelD(2)->text(), datos->Dato(1)->text(), datos->Dato(2)->text()},
          f.Pizarra()->isVisible() ? f.Pizarra()->geometry() : QRect()};
}

void EsperaMismoEstado(const EstadoPareja& a, const EstadoPareja& b) {
  EXPECT_EQ(a.izquierda, b.izquierda);
  EXPECT_EQ(a.derecha, b.derecha);
  EXPECT_EQ(a.vista, b.vista);
  EXPECT_EQ(a.filtradas.izquierda, b.filtradas.izquierda);
  EXPECT_EQ(a.filtradas.derecha, b.filtradas.derecha);
  for (auto c : {&vision3d::Ganancias::r, &vision3d::Ganancias::g, &vision3d::Ganancias::b})
    EXPECT_EQ(a.filtradas.ganancias.*c, b.filtradas.ganancias.*c);
  for (auto c : {&vision3d::Esquinas::rojo, &vision3d::Esquinas::verde, &vision3d::Esquinas::azul})
    EXPECT_EQ(a.filtradas.esquinas.*c, b.filtradas.esquinas.*c);
  EXPECT_EQ(a.filtradas.esquinas.optimizado, b.filtradas.esquinas.optimizado);
  EXPECT_EQ(a.filtradas.esquinas.cian, b.filtradas.esquinas.cian);
  EXPECT_EQ(a.nivel, b.nivel);
  EXPECT_EQ(a.figura, b.figura);
  EXPECT_EQ(a.datos, b.datos);
  EXPECT_EQ(a.pizarra, b.pizarra);
}

// The pair read and filtered on a worker during the start-up wait is, pixel
// for pixel and in all the screen keeps, the pair loaded on the spot, in
// every kind of preview and with a picture missing or damaged.
TEST_F(Vision3D, LaParejaLeidaEnLaEsperaEsLaQueSeCargaAlMomento) {
  struct Caso {
    const char* prefe;  // none: the defaults
    const char* estropea;
    bool borra;
    const char* izquierda;
    const char* derecha;
  };
  const Caso casos[] = {
      {nullptr, nullptr, false, "01-01i.jpg", "01-01d.jpg"},
      {"\"A0\"\r\n\"100\",\"5\",\"2\",\"3\",\"192\",\"100\"\r\n", nullptr, false, "02-03i.jpg", "02-03d.jpg"},
      {"\"A0\"\r\n\"100\",\"0\",\"3\",\"2\",\"192\",\"000\"\r\n", nullptr, false, "03-02i.jpg", "03-02d.jpg"},
      {"\"A0\"\r\n\"100\",\"6\",\"4\",\"1\",\"192\",\"100\"\r\n", nullptr, false, "04-01i.jpg", "04-01d.jpg"},
      {"\"A0\"\r\n\"100\",\"3\",\"2\",\"2\",\"192\",\"000\"\r\n", "02-02d.jpg", true, "02-02i.jpg", "01-01d.jpg"},
      {"\"A0\"\r\n\"100\",\"4\",\"3\",\"1\",\"192\",\"000\"\r\n", "03-01i.jpg", false, "01-01i.jpg", "03-01d.jpg"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prefe ? c.prefe : "defaults");
    QFile::remove(inst.Pref(QStringLiteral("Prefe3D")));
    if (c.prefe) inst.Escribe(QStringLiteral("Pref/Prefe3D"), c.prefe);
    if (c.estropea && c.borra) {
      ASSERT_TRUE(QFile::remove(Figura("ZEV-stereo", c.estropea)));
    } else if (c.estropea) {
      inst.Escribe(QStringLiteral("Prog/ZEV-stereo/") + QLatin1String(c.estropea), QByteArray(4000, '\x5a'));
    }
    Arranca();
    EXPECT_TRUE(f().parejaAnticipada());
    EXPECT_EQ(f().ImagenI(), Decodifica(Figura("ZEV-stereo", c.izquierda)));
    EXPECT_EQ(f().ImagenD(), Decodifica(Figura("ZEV-stereo", c.derecha)));
    EXPECT_TRUE(f().Pizarra()->isVisible());
    const EstadoPareja anticipado = EstadoDe(f());
    f().CargaPareja();
    f().MuestraVista();
    EXPECT_FALSE(f().parejaAnticipada());
    EsperaMismoEstado(anticipado, EstadoDe(f()));
    a.reset();
  }
}

// Settings changed after the worker read the pair: the start-up loads the
// pair of the settings it reads and filters it for their mode; with only
// the mode changed it takes the pair read ahead and filters it anew.
TEST_F(Vision3D, UnaParejaLeidaParaOtrosAjustesNoSeUsa) {
  struct Caso {
    const char* prefe;
    bool anticipada;
    const char* izquierda;
    const char* derecha;
  };
  const Caso casos[] = {
      {"\"A0\"\r\n\"100\",\"5\",\"2\",\"3\",\"192\",\"000\"\r\n", false, "02-03i.jpg", "02-03d.jpg"},
      {"\"A0\"\r\n\"100\",\"5\",\"1\",\"1\",\"192\",\"000\"\r\n", true, "01-01i.jpg", "01-01d.jpg"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prefe);
    inst.Escribe(QStringLiteral("Pref/Prefe3D"), kDefecto);
    // Once the worker has read the pair, before the start-up timer fires.
    QTimer vigia;
    bool cambiados = false;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form3D*>(w); form && form->anticipada().Lista()) {
          inst.Escribe(QStringLiteral("Pref/Prefe3D"), c.prefe);
          cambiados = true;
          vigia.stop();
        }
    });
    vigia.start(2);
    Arranca();
    ASSERT_TRUE(cambiados);
    EXPECT_EQ(f().parejaAnticipada(), c.anticipada);
    EXPECT_EQ(f().modo(), 5);
    EXPECT_EQ(f().ImagenI(), Decodifica(Figura("ZEV-stereo", c.izquierda)));
    EXPECT_EQ(f().ImagenD(), Decodifica(Figura("ZEV-stereo", c.derecha)));
    const EstadoPareja mostrado = EstadoDe(f());
    f().CargaPareja();
    f().MuestraVista();
    EsperaMismoEstado(mostrado, EstadoDe(f()));
    a.reset();
  }
}

}  // namespace
}  // namespace zev

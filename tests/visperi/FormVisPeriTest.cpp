// The peripheral vision exercise on a test installation, driven with real
// events: the first start and the defaults it writes, an unusable
// preferences file kept aside, a missing Fotos folder, the flash in whole
// frames, clicks inside and outside the ring, the typed character, the
// pause and the end by Esc and by working time, and the true size of the
// icon and the ring at two screen widths.

#include "FormVisPeri.h"
#include "FiguraVisPeri.h"
#include "PrefeVisPeri.h"
#include "ResultadosVisPeri.h"

#include "ArranqueEjercicioPrueba.h"
#include "PdfPrueba.h"

#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "PanelMensaje.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "BuscaResultados.h"
#include "PanelPregunta.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelPulsable.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "Impresion.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "SignosPrueba.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"
#include "Disposicion.h"
#include "Numeros.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormVisPeri>;

const QByteArray kEnlace = "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n";

// Working time 0 (no limit), letters 30 pt, icon 20 mm, ring 40 mm, 0.1 s,
// distance 100; set 0, eye 1, legends on, icon 1; sound off, pointer on,
// letters, mode 0, five characters a photo.
QByteArray Prefe(const QByteArray& a = "01111", const QByteArray& b = "01105", const QByteArray& minutos = "0") {
  return "\"0\"\r\n\"" + minutos + "\",\"30\",\"20\",\"40\",\"0.1\",\"100\"\r\n\"" + a + "\",\"" + b +
         "\"\r\n16761024,255,65535,0\r\n0\r\n606719,52479,606719,0\r\n";
}

class VisPeri : public ::testing::Test {
 protected:
  VisPeri() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    Azar::Actual().FijaSemilla(3);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    QFile::remove(inst.Pref(QStringLiteral("PrefeVisPeri")));
    EscribeFotos();
  }
  ~VisPeri() override {
    a.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  // Two icons and the twenty photos of sets 1 and 2.
  void EscribeFotos() {
    QDir().mkpath(inst.Ruta(QStringLiteral("Fotos")));
    for (int k = 0; k < 2; ++k) {
      QImage i(32, 32, QImage::Format_ARGB32);
      i.fill(k == 0 ? Qt::red : Qt::blue);
      ASSERT_TRUE(i.save(inst.Ruta(QStringLiteral("Fotos/Icono%1.ico").arg(k + 1)), "ICO"));
    }
    for (int k = 0; k < 20; ++k) {
      QImage i(64, 36, QImage::Format_RGB32);
      i.fill(QColor(0, 10 * k, 200));
      ASSERT_TRUE(i.save(inst.Ruta(QStringLiteral("Fotos/Foto%1.jpg").arg(k, 2, 10, QLatin1Char('0'))), "JPG"));
    }
  }
  // A start on an installation without its Fotos folder, the preferences
  // and the link file written, run until it ends on its reading error:
  // alAvisar sees the form and the message as the error is told.
  std::unique_ptr<FormVisPeri> ArrancaSinFotos(std::function<void(FormVisPeri&, const QString&)> alAvisar) {
    QDir(inst.Ruta(QStringLiteral("Fotos"))).removeRecursively();
    inst.Escribe(QStringLiteral("Pref/PrefeVisPeri"), Prefe());
    inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
    Entorno e;
    e.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
    FormVisPeri* form = nullptr;
    e.avisaError = [&form, alAvisar](QWidget*, const QString& texto) { alAvisar(*form, texto); };
    e.termina = [this] { terminadoSinFotos = true; };
    auto propio = std::make_unique<FormVisPeri>(e);
    form = propio.get();
    form->Form_Load();
    Arranque::Espera([&] { return terminadoSinFotos || form->arrancado(); });
    return propio;
  }
  void Arranca(const QByteArray& prefe = Prefe()) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeVisPeri"), prefe);
    inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
    a = std::make_unique<Arranque>(inst);
  }
  FormVisPeri& f() { return *a->form; }
  // Start, and the first onset: the flash is over when this returns.
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    QCoreApplication::processEvents();
    Destello();
  }
  void Destello() {
    ASSERT_TRUE(f().fases().pendiente());
    f().fases().Vence();
    ASSERT_FALSE(f().presentando());
  }
  // One trial answered right, then Esc: the run's counts stand unsaved.
  void UnAcierto() {
    Inicia();
    Pulsa(Pixeles(f().objetivo()));
    Escribe(QString(QChar(f().codigoCaracter())));
    QTest::keyClick(f().Entra(), Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
  void Graba() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Graba), Qt::LeftButton);
    QTest::mouseClick(f().FrmGraba()->BotonOK(), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QString Fichero(const QString& nombre) const { return QStringLiteral("Resul/VisPeri/") + nombre; }
  QPoint Pixeles(visperi::PuntoTw p) const { return QPoint(APixeles(p.x), APixeles(p.y)); }
  void Pulsa(QPoint p) {
    QTest::mouseClick(f().CampoPeri(), Qt::LeftButton, {}, p);
    QCoreApplication::processEvents();
  }
  void Escribe(const QString& texto) {
    QTest::keyClicks(f().Sale(), texto);
    QCoreApplication::processEvents();
  }
  bool GuardadoAparte(const QByteArray& danado) {
    for (const QString& n : ListaFicheros(inst.Ruta(QStringLiteral("Pref"))))
      if (n != QStringLiteral("PrefeVisPeri") && n.startsWith(QStringLiteral("PrefeVisPeri")) &&
          inst.Lee(QStringLiteral("Pref/") + n) == danado)
        return true;
    return false;
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  bool terminadoSinFotos = false;
};

// The defaults as the program writes them: the data fields in the
// locale's notation, A with the set repeated in its fifth place.
QByteArray DefectosEscritos(const FormVisPeri& form) {
  visperi::PrefeVisPeri p = visperi::PrefeDefecto();
  p.id = form.IDPaciente();
  for (QString& d : p.datos) d = TextoLocal(Rdecimal(d, kDecimalDoble).valor());
  p.opcionA = QStringLiteral("20102");
  p.opcionB = QStringLiteral("11115");
  const auto grupos = LeeTablaTextos(form.carpetas().pref + QStringLiteral("Grupos0"));
  for (int g = 1; g <= 10; ++g) p.grupos[g] = grupos && grupos->size() >= 55 + g ? grupos->at(54 + g) : QString();
  return visperi::BytesPrefeVisPeri(p);
}

TEST_F(VisPeri, PrimerArranqueEscribeLosDefectosEnSeguida) {
  Arranca(QByteArray());
  ASSERT_TRUE(f().arrancado());
  ASSERT_TRUE(inst.Existe(QStringLiteral("Pref/PrefeVisPeri")));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeVisPeri")).toStdString(), DefectosEscritos(f()).toStdString());
  EXPECT_EQ(f().TextoDato(5), TextoLocal(0.1));
  EXPECT_EQ(f().TextoDato(6), QStringLiteral("5"));
  EXPECT_EQ(f().opciones().grupoFotos, 2);
  EXPECT_EQ(f().modoColor(), 1);
  EXPECT_FALSE(f().Portada()->isVisible());
  // 20 photos light ten segments of the splash's bar.
  EXPECT_TRUE(f().Segmento(9)->isVisibleTo(f().Portada()));
  EXPECT_FALSE(f().Segmento(10)->isVisibleTo(f().Portada()));
  EXPECT_EQ(f().fotos().numeroIconos(), 2);
  EXPECT_TRUE(a->errores.isEmpty());
}

TEST_F(VisPeri, PreferenciasInserviblesSeGuardanAparte) {
  const QByteArray danado = Prefe("2a108");
  Arranca(danado);
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeVisPeri")).toStdString(), DefectosEscritos(f()).toStdString());
  EXPECT_TRUE(GuardadoAparte(danado));
}

TEST_F(VisPeri, SinFotosErrorDeLecturaYFin) {
  QDir(inst.Ruta(QStringLiteral("Fotos"))).removeRecursively();
  Arranca();
  EXPECT_TRUE(a->terminado);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("Error de lectura")));
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("Fotos")));
}

// The window is up under the splash while the pictures are checked: the
// reading error is told over the splash on show.
TEST_F(VisPeri, LaPortadaSeVeMientrasSeCompruebanLasFotos) {
  QStringList vistos;
  const auto form = ArrancaSinFotos([&](FormVisPeri& f, const QString& texto) {
    vistos << texto + (f.isVisible() && f.Portada()->isVisible() ? QStringLiteral(" [portada]") : QString());
  });
  ASSERT_TRUE(terminadoSinFotos);
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_TRUE(vistos[0].endsWith(QStringLiteral(" [portada]"))) << vistos[0].toStdString();
}

// The splash painted under that message shows its captions in place, as
// they stand when it is painted: the wait notice centred two of its lines
// over the bar, the program's name centred an eighth of the way down, each
// as large as its text, in white.
TEST_F(VisPeri, LaPortadaPintadaMuestraSusLetrerosEnSuSitio) {
  struct Visto {
    QString nombre, texto;
    QSize tamano, ajustado;
    RectTw lugar;
    int blancos = 0;
  };
  std::vector<Visto> vistos;
  const auto form = ArrancaSinFotos([&](FormVisPeri& f, const QString&) {
    const QImage vista = f.grab().toImage();
    for (const char* nombre : {"Espere", "Label17"}) {
      auto* l = f.Portada()->findChild<QLabel*>(QLatin1String(nombre));
      if (!l) continue;
      Visto v{l->objectName(), l->text(), l->size(), l->sizeHint(), GeometriaTw(l)};
      const QRect r = l->geometry();
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) v.blancos += vista.pixelColor(x, y) == QColor(Qt::white);
      vistos.push_back(v);
    }
  });
  ASSERT_TRUE(terminadoSinFotos);
  ASSERT_EQ(vistos.size(), 2u);
  const double W = ATwips(form->width());
  const double H = ATwips(form->height());
  const double arriba[] = {(H - 255) / 2 - 2 * vistos[0].lugar.alto, H / 8};
  EXPECT_FALSE(vistos[0].texto.isEmpty());
  for (size_t k = 0; k < vistos.size(); ++k) {
    const Visto& v = vistos[k];
    SCOPED_TRACE(v.nombre.toStdString());
    EXPECT_EQ(v.tamano, v.ajustado);
    EXPECT_NEAR(v.lugar.izquierda, (W - v.lugar.ancho) / 2, ATwips(1));
    EXPECT_NEAR(v.lugar.arriba, arriba[k], ATwips(1));
    if (!v.texto.isEmpty()) {
      EXPECT_GT(v.blancos, 20);
    }
  }
}

TEST_F(VisPeri, UnaCorridaConClicsYLetras) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(f().codigoOjo(), 1);
  Inicia();
  ASSERT_TRUE(f().enCurso());
  // The flash: 0.1 s at 60 Hz is six whole frames, measured as sent.
  EXPECT_EQ(f().ultimaExposicion().fotogramas, 6);
  EXPECT_NEAR(f().ultimaExposicion().EncendidaNs() / 1e6, 100.0, 1.0);
  EXPECT_FALSE(f().Sale()->isVisible());
  EXPECT_FALSE(f().Saca()->isVisible());
  // The plain background of mode 0 fills the field.
  EXPECT_EQ(f().CampoPeri()->ColorEn(300, 300), QColor(255, 65, 9));
  // A click on the target: 100 points, the ring round it, the character asked.
  const visperi::PuntoTw t = f().objetivo();
  Pulsa(Pixeles(t));
  const int puntos = *visperi::PuntosClic(
      std::hypot(ATwips(Pixeles(t).x()) - t.x, ATwips(Pixeles(t).y()) - t.y), f().radioTw());
  EXPECT_GE(puntos, 99);
  EXPECT_EQ(f().puntosClic(), puntos);
  EXPECT_TRUE(f().ShA()->isVisible());
  EXPECT_TRUE(f().Sale()->isVisible());
  EXPECT_TRUE(f().Sale()->text().isEmpty());
  // Typed in lower case it counts as the capital shown.
  const QString letra = QString(QChar(f().codigoCaracter())).toLower();
  Escribe(letra);
  EXPECT_EQ(f().cuentas().aciertos, 1);
  EXPECT_EQ(f().cuentas().puntos, puntos);
  // The next trial: a new quadrant, and a click outside the ring is a miss.
  Destello();
  const visperi::PuntoTw u = f().objetivo();
  const double mx = ATwips(f().width()) / 2, my = ATwips(f().height()) / 2;
  EXPECT_TRUE((u.x > mx) != (t.x > mx) || (u.y > my) != (t.y > my));
  Pulsa(Pixeles({u.x > ATwips(f().width()) / 2 ? 100.0 : ATwips(f().width()) - 100, ATwips(f().height()) / 2}));
  EXPECT_EQ(f().cuentas().fallos, 1);
  EXPECT_FALSE(f().Sale()->isVisible());
  // A wrong character: a miss and no points; a key not in the table is ignored.
  Destello();
  Pulsa(Pixeles(f().objetivo()));
  Escribe(QStringLiteral("+"));
  EXPECT_EQ(f().cuentas().fallos, 1);
  Escribe(f().codigoCaracter() == 'B' ? QStringLiteral("c") : QStringLiteral("b"));
  EXPECT_EQ(f().cuentas().fallos, 2);
  EXPECT_EQ(f().cuentas().puntos, puntos);
  // Esc ends the run: nothing flashes later, the counts stand.
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().enCurso());
  EXPECT_FALSE(f().fases().pendiente());
  EXPECT_FALSE(f().CampoPeri()->isVisible());
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(f().Resul(2)->text(), QString::number(puntos));
  EXPECT_TRUE(f().resultadosSinGrabar());
}

TEST_F(VisPeri, PausaYTiempoDeTrabajo) {
  // One minute of work, digits, pause on.
  Arranca(Prefe("01111", "01005", "1"));
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormVisPeri::Pausa), Qt::LeftButton);
  ASSERT_EQ(f().conmutadores()->valorOpcion(FormVisPeri::Pausa), 1);
  Inicia();
  Pulsa(Pixeles(f().objetivo()));
  Escribe(QString(QChar(f().codigoCaracter())));
  ASSERT_EQ(f().cuentas().aciertos, 1);
  EXPECT_TRUE(f().esperaSigue());
  EXPECT_TRUE(f().Continua()->isVisible());
  EXPECT_FALSE(f().fases().pendiente());
  // The minute passes while the pause waits; Space ends the run at the continue.
  reloj.Duerme(61'000'000'000);
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().enCurso());
  EXPECT_FALSE(f().fases().pendiente());
  EXPECT_GE(f().cuentas().tiempoS, 60);
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1"));
}

// A click given during the flash is taken after it, while the
// presentation still counts as on: it is ignored, not scored.
TEST_F(VisPeri, UnClicDuranteElDestelloSeIgnora) {
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f().fases().pendiente());
  const QPoint p = Pixeles(f().objetivo());
  QCoreApplication::postEvent(f().CampoPeri(), new QMouseEvent(QEvent::MouseButtonPress, QPointF(p), f().CampoPeri()->mapToGlobal(QPointF(p)),
                                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  f().fases().Vence();
  EXPECT_TRUE(f().esperaClic());
  EXPECT_FALSE(f().ShA()->isVisible());
  EXPECT_EQ(f().cuentas(), visperi::Cuentas{});
}

// Without a screen size in Comunes nothing is shown at a guessed size.
TEST_F(VisPeri, SinTamanoDePantallaNoHayCorrida) {
  QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  comunes = "\"0\"" + comunes.mid(comunes.indexOf(','));
  inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  EXPECT_FALSE(f().enCurso());
  EXPECT_FALSE(f().CampoPeri()->isVisible());
  ASSERT_EQ(a->errores.size(), 1);
}

// With a set, the run starts on its photo 1, and the photo changes after
// every Dato(6) typed characters; a click outside the ring does not count.
TEST_F(VisPeri, FotosDelGrupoDuranteLaCorrida) {
  Arranca(Prefe("11111", "01002"));
  // Of the set, only the photo the run shows first is decoded ahead, once
  // the first screen is painted.
  Arranque::Espera([&] { return f().fotos().Decodificada(1, 1); });
  for (int j = 0; j < 10; ++j) EXPECT_EQ(f().fotos().Decodificada(1, j), j == 1) << j;
  const auto azul = [&] { return f().CampoPeri()->ColorEn(300, 300).green(); };
  Inicia();
  EXPECT_EQ(f().fotoActual(), 1);
  EXPECT_NEAR(azul(), 10, 4);
  const auto responde = [&] {
    Pulsa(Pixeles(f().objetivo()));
    Escribe(QString(QChar(f().codigoCaracter())));
    Destello();
  };
  responde();
  EXPECT_EQ(f().fotoActual(), 1);
  responde();
  EXPECT_EQ(f().fotoActual(), 2);
  EXPECT_NEAR(azul(), 20, 4);
  Pulsa(QPoint(2, 2));
  Destello();
  responde();
  EXPECT_EQ(f().fotoActual(), 2);
}

// The icon's side and the ring's diameter on the screen against their
// millimetres, from the screen width of Comunes, within a pixel.
TEST_F(VisPeri, TamanoRealDelIconoYDelAro) {
  for (const char* ancho : {"102", "51"}) {
    SCOPED_TRACE(ancho);
    QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
    const int coma = comunes.indexOf(',');
    comunes = "\"" + QByteArray(ancho) + "\"" + comunes.mid(coma);
    inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
    Arranca();
    Inicia();
    const double pixelesPorMm = f().width() / (std::atof(ancho) * 10);
    EXPECT_NEAR(f().Saca()->width(), 20 * pixelesPorMm, 1.0);
    EXPECT_NEAR(f().Saca()->height(), 20 * pixelesPorMm, 1.0);
    Pulsa(Pixeles(f().objetivo()));
    EXPECT_NEAR(f().ShA()->width(), 2 * 40 * pixelesPorMm, 1.0);
    const QPoint centro = f().ShA()->geometry().center();
    EXPECT_NEAR(centro.x(), Pixeles(f().objetivo()).x(), 1.0);
    a.reset();
  }
}

// A run saved through the save panel in either decimal notation: the data
// texts as shown, the distance as a number text, the options, counts and
// colours; then opened again from the search, and the search cancelled
// back to what was on show.
TEST_F(VisPeri, GrabaYLeeEnAmbasNotaciones) {
  for (const QChar signo : {u'.', u','}) {
    SCOPED_TRACE(signo.toLatin1());
    prueba::Signos signos(signo);
    QDir(inst.Ruta(QStringLiteral("Resul/VisPeri"))).removeRecursively();
    QByteArray prefe = Prefe();
    prefe.replace("\"100\"\r\n\"01111", "\"57.5\"\r\n\"01111");
    Arranca(prefe);
    ASSERT_TRUE(f().arrancado());
    const QString d = TextoLocal(57.5);
    ASSERT_EQ(f().TextoDato(0), d);
    UnAcierto();
    ASSERT_TRUE(f().resultadosSinGrabar());
    Graba();
    EXPECT_FALSE(f().resultadosSinGrabar());
    EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
    const QStringList nombres = ListaFicheros(inst.Ruta(QStringLiteral("Resul/VisPeri")));
    ASSERT_EQ(nombres.size(), 1);
    const QString nombre = nombres[0];
    const QByteArray grabado = inst.Lee(Fichero(nombre));
    const visperi::Cuentas c = f().cuentas();
    const QByteArray esperado =
        "\"P1\",\"" + nombre.toLatin1() + "\",3\r\n\"" + f().resumen().join("\"\r\n\"").toLatin1() + "\"\r\n" +
        "\"0\",\"30\",\"20\",\"40\",\"" + d.toLatin1() + "\"\r\n\"011\",\"011\"\r\n1,0," +
        TextoNumeroEscrito(c.puntos).toLatin1() + "," + TextoNumeroEscrito(visperi::TiempoGrabado(c.tiempoS)).toLatin1() +
        "\r\n\"" + d.toLatin1() + "\",0\r\n16761024,255,65535,0\r\n606719,52479,606719,0\r\n";
    EXPECT_EQ(grabado.toStdString(), esperado.toStdString());
    ASSERT_EQ(f().resumen().size(), 3);
    EXPECT_EQ(f().resumen()[1], f().LabelR(0)->text() + " = 1  " + f().LabelR(1)->text() + " = 0");

    // Cleared, then the file chosen in the search: its counts come back;
    // Cancel puts the cleared state back.
    QTest::mouseClick(f().barra()->BotonDe(Boton::Borra), Qt::LeftButton);
    ASSERT_EQ(f().cuentas(), visperi::Cuentas{});
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    ASSERT_TRUE(f().FrmBusca()->isVisible());
    ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
    f().ListaFichBusca_Click(0);
    EXPECT_EQ(f().cuentas().aciertos, 1);
    EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("1"));
    f().CmdCancelaBusca_Click();
    EXPECT_EQ(f().cuentas(), visperi::Cuentas{});
    // Chosen with OK it stays, saved.
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    f().ListaFichBusca_Click(0);
    f().CmdOKLee_Click();
    EXPECT_FALSE(f().FrmBusca()->isVisible());
    EXPECT_EQ(f().cuentas().aciertos, 1);
    EXPECT_FALSE(f().resultadosSinGrabar());
    // The format pass of a search of all patients leaves the file as it was.
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    f().FrmBusca()->IDBusca()->clear();
    f().BuscaFicheros();
    EXPECT_EQ(inst.Lee(Fichero(nombre)), grabado);
    f().CmdCancelaBusca_Click();
    a.reset();
  }
}

// An older file (no distance, colour mode or colours) read over the run on
// show: its counts and options, colour mode 0, the distance, colours,
// presentation time and pause left as they were. Cancelling the search
// brings back the unsaved run, still unsaved; a file that does not read
// changes nothing and says so.
TEST_F(VisPeri, FicheroViejoYRunSinGrabar) {
  Arranca(Prefe("01111", "01115"));
  ASSERT_TRUE(f().arrancado());
  ASSERT_EQ(f().modoColor(), 1);
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormVisPeri::Pausa), Qt::LeftButton);
  UnAcierto();
  ASSERT_TRUE(f().resultadosSinGrabar());
  const visperi::Cuentas corrida = f().cuentas();
  const TablaColores colores = f().tablaColores();
  const QByteArray viejo =
      "\"P1\",\"P1(2026-01-01)10h00m\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
      "\"5\",\"0\",\"25\",\"50\",\"80\"\r\n\"320\",\"101\"\r\n7,3,512.5,185.46\r\n";
  inst.Escribe(Fichero(QStringLiteral("P1(2026-01-01)10h00m")), viejo);
  inst.Escribe(Fichero(QStringLiteral("P1(2026-01-02)10h00m")), viejo.left(viejo.size() - 12));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  QListWidget* lista = f().FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 2);
  const auto fila = [&](const char* n) {
    for (int k = 0; k < lista->count(); ++k)
      if (lista->item(k)->text() == QLatin1String(n)) return k;
    return -1;
  };
  f().ListaFichBusca_Click(fila("P1(2026-01-01)10h00m"));
  EXPECT_EQ(f().cuentas(), (visperi::Cuentas{7, 3, 512.5, 185.46}));
  EXPECT_EQ(f().Resul(3)->text(), QStringLiteral("3:05"));
  EXPECT_EQ(f().opciones().grupoFotos, 3);
  EXPECT_EQ(f().codigoOjo(), 2);
  EXPECT_EQ(f().opciones().leyendas, 0);
  EXPECT_EQ(f().opciones().sonido, 1);
  EXPECT_EQ(f().opciones().puntero, 0);
  // Letter size 0 becomes 20; the distance and the fields the file lacks stay.
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("5"));
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("20"));
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("100"));
  EXPECT_EQ(f().TextoDato(5), TextoLocal(0.1));
  EXPECT_EQ(f().conmutadores()->valorOpcion(FormVisPeri::Pausa), 1);
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(f().tablaColores(), colores);
  // The damaged file: said, nothing changes.
  f().ListaFichBusca_Click(fila("P1(2026-01-02)10h00m"));
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(f().cuentas().aciertos, 7);
  // Cancel: the unsaved run is back, still unsaved, in its own settings.
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().cuentas(), corrida);
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(f().opciones().grupoFotos, 0);
  EXPECT_EQ(f().codigoOjo(), 1);
  // OK over the unsaved run asks first; No leaves the search open, and
  // Cancel still brings the run back.
  a->respuestaPregunta = false;
  a->preguntas.clear();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  // The older file is kept in its layout by the format pass.
  f().FrmBusca()->IDBusca()->clear();
  f().BuscaFicheros();
  EXPECT_EQ(inst.Lee(Fichero(QStringLiteral("P1(2026-01-01)10h00m"))), viejo);
  f().ListaFichBusca_Click(fila("P1(2026-01-01)10h00m"));
  f().CmdOKLee_Click();
  EXPECT_EQ(a->preguntas.size(), 1);
  EXPECT_TRUE(f().FrmBusca()->isVisible());
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().cuentas(), corrida);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// The preview on the settings screen: the ring and the icon at true size
// from the screen width of Comunes (the ring measured in what is painted),
// the character's frame from the letter size, the field below the colour
// panel in the screen's proportions.
TEST_F(VisPeri, VistaPreviaATamanoReal) {
  // Two widths whose ring fits across the preview of the 800 x 800 test
  // screen (the preview stays inside the screen).
  for (const char* ancho : {"102", "76"}) {
    SCOPED_TRACE(ancho);
    QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
    comunes = "\"" + QByteArray(ancho) + "\"" + comunes.mid(comunes.indexOf(','));
    inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
    Arranca();
    ASSERT_TRUE(f().arrancado());
    QWidget* vista = f().Campo();
    ASSERT_TRUE(vista->isVisible());
    const double pixelesPorMm = f().width() / (std::atof(ancho) * 10);
    EXPECT_NEAR(vista->width(), f().width() * vista->height() / double(f().height()), 1.0);
    EXPECT_GE(vista->y(), f().modosColor()->FrmColor()->geometry().bottom());
    // Icon 20 mm, ring 40 mm of radius, round 0.15 W, 0.2 H of the field.
    EXPECT_NEAR(f().Saca2()->width(), 20 * pixelesPorMm, 1.0);
    EXPECT_NEAR(f().ShC0()->width(), 2 * 40 * pixelesPorMm, 1.0);
    const auto centro = [](const QWidget* w) { return QRectF(w->geometry()).center(); };
    EXPECT_NEAR(centro(f().ShC0()).x(), 0.15 * f().width(), 1.0);
    EXPECT_NEAR(centro(f().ShC0()).y(), 0.2 * f().height(), 1.0);
    const QImage pintado = vista->grab().toImage();
    const QColor aro = f().ShC0()->borde();
    const int fila = f().ShC0()->geometry().center().y();
    int izquierda = -1, derecha = -1;
    for (int x = 0; x < pintado.width(); ++x) {
      const QColor c = pintado.pixelColor(x, fila);
      if (std::abs(c.red() - aro.red()) + std::abs(c.green() - aro.green()) + std::abs(c.blue() - aro.blue()) < 60) {
        if (izquierda < 0) izquierda = x;
        derecha = x;
      }
    }
    EXPECT_NEAR(derecha - izquierda + 1, 2 * 40 * pixelesPorMm, 1.0);
    // The frame: the larger of the letter's height and width plus 300 twips,
    // centred at 3/4 of the width and half the height.
    const double mayor = std::max(f().Sale2()->width(), f().Sale2()->height());
    EXPECT_NEAR(f().ShC2()->width(), mayor + APixeles(300.0), 1.0);
    EXPECT_NEAR(centro(f().ShC2()).x(), 0.75 * vista->width(), 1.0);
    EXPECT_NEAR(centro(f().ShC2()).y(), 0.5 * vista->height(), 1.0);
    EXPECT_EQ(f().Sale2()->text(), QStringLiteral("A"));
    a.reset();
  }
}

// The preview button switches the set's photo in the preview, from photo 0;
// without a set it leaves the photo off. A letter size of 0 becomes 20;
// digits show "1".
TEST_F(VisPeri, BotonDeVistaPrevia) {
  Arranca(Prefe("11111", "01005"));
  ASSERT_TRUE(f().arrancado());
  EXPECT_EQ(f().Sale2()->text(), QStringLiteral("1"));
  QWidget* boton = f().barra()->BotonDe(Boton::Ajustes);
  const QColor fondo = f().Campo()->ColorEn(60, 60);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_TRUE(f().vistaFoto());
  EXPECT_EQ(f().fotoActual(), 0);
  EXPECT_TRUE(f().SFotico()->isVisible());
  EXPECT_TRUE(f().SFotico()->text().endsWith(QStringLiteral(" 0")));
  // On the data panel's photo row, 200 twips in from its right edge; a
  // click on it is its own, not the row's.
  {
    const RectTw panel = GeometriaTw(f().FrmDatos());
    const RectTw numero = GeometriaTw(f().SFotico());
    const double tw = TwipsPorPixelPantalla();
    EXPECT_NEAR(numero.Derecha(), panel.Derecha() - 200, tw);
    EXPECT_GE(numero.arriba, panel.arriba + 615 * 8 - tw);
    EXPECT_LE(numero.Abajo(), panel.arriba + 615 * 9 + tw);
  }
  // Photo 0 of set 1 (green 0, blue 200) over the background colour.
  EXPECT_NE(f().Campo()->ColorEn(60, 60), fondo);
  EXPECT_NEAR(f().Campo()->ColorEn(60, 60).blue(), 200, 8);
  QTest::mouseClick(f().SFotico(), Qt::LeftButton);
  EXPECT_EQ(f().fotoActual(), 1);
  EXPECT_EQ(f().opciones().grupoFotos, 1);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_FALSE(f().vistaFoto());
  EXPECT_FALSE(f().SFotico()->isVisible());
  EXPECT_EQ(f().Campo()->ColorEn(60, 60), fondo);
  // No set: the press leaves the photo off.
  while (f().opciones().grupoFotos != 0)
    QTest::mouseClick(f().conmutadores()->BotonOpcion(FormVisPeri::Fotos), Qt::LeftButton);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_FALSE(f().vistaFoto());
  f().FijaTextoDato(2, QStringLiteral("0"));
  f().DibujaMuestra();
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("20"));
}

// After a run, ended by Esc or by the working time, the keys go back to
// the window's key box: a digit typed then leaves the data fields as they
// are, and the function keys still work.
TEST_F(VisPeri, TrasLaCorridaLasTeclasVuelvenALaCaja) {
  Arranca(Prefe("01111", "01105", "1"));
  ASSERT_TRUE(f().arrancado());
  const QString distancia = f().TextoDato(0);
  UnAcierto();
  ASSERT_FALSE(f().enCurso());
  EXPECT_EQ(f().Entra()->parentWidget(), &f());
  EXPECT_EQ(f().focusWidget(), f().Entra());
  QTest::keyClicks(f().focusWidget(), QStringLiteral("57"));
  EXPECT_EQ(f().TextoDato(0), distancia);
  QTest::keyClick(f().focusWidget(), Qt::Key_F1);
  EXPECT_TRUE(f().Funciones()->isVisible());
  QTest::keyClick(f().focusWidget(), Qt::Key_F1);
  // A run ended by the working time (one minute) gives them back too.
  Inicia();
  ASSERT_TRUE(f().enCurso());
  reloj.Duerme(61'000'000'000);
  Pulsa(QPoint(1, 1));
  EXPECT_FALSE(f().enCurso());
  EXPECT_EQ(f().Entra()->parentWidget(), &f());
  EXPECT_EQ(f().focusWidget(), f().Entra());
}

// The fonts: the questions in navy Arial 12 with their buttons and the
// search's in Arial 12, the palettes' buttons in Arial 14; labels in bold
// Arial and text boxes in plain Arial, the syntonic labels as they are.
TEST_F(VisPeri, LetrasDeDialogosYControles) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  // Nothing on the first screen shows the palettes: they are made when
  // first asked for, with the letters the start-up gave them.
  EXPECT_FALSE(f().panelColores()->construido());
  const auto espera = [](const QWidget* w, double puntos, const char* nombre) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pointSizeF(), puntos);
  };
  for (PanelPregunta* p : {f().FrmGraba(), f().FrmPrefe(), f().FrmImprime()}) {
    espera(p->Mensa(), 12, "Mensa");
    EXPECT_EQ(p->Mensa()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    espera(p->BotonOK(), 12, "OK");
    espera(p->BotonCancela(), 12, "Cancela");
  }
  espera(f().FrmBusca()->CmdOKLee(), 12, "CmdOKLee");
  espera(f().FrmBusca()->CmdCancelaBusca(), 12, "CmdCancelaBusca");
  PanelColores* paletas = f().panelColores();
  for (QWidget* w : {paletas->CmdVerSyn(), paletas->CmdOKSyn(), paletas->CmdVerNor(), paletas->CmdOKNorm()})
    espera(w, 14, qPrintable(w->objectName()));
  EXPECT_EQ(f().panelDatos()->LabelD(0)->font().family(), QStringLiteral("Arial"));
  EXPECT_TRUE(f().panelDatos()->LabelD(0)->font().bold());
  EXPECT_EQ(f().panelDatos()->Dato(0)->font().family(), QStringLiteral("Arial"));
  EXPECT_FALSE(f().panelDatos()->Dato(0)->font().bold());
  EXPECT_TRUE(f().modosColor()->FrmColor()->findChild<QLabel*>(QStringLiteral("LblColor"))->font().bold());
  // The character of the preview and of a run, and the verdicts, in bold
  // Arial; the character at the letter size.
  for (const QWidget* w : {static_cast<const QWidget*>(f().Sale2()), static_cast<const QWidget*>(f().Sale()),
                           static_cast<const QWidget*>(f().Correcto()), static_cast<const QWidget*>(f().Incorrecto())}) {
    if (w == f().Sale()) Inicia();
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << w->objectName().toStdString();
    EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
  }
  EXPECT_EQ(f().Sale()->font().pointSizeF(), 30);
  EXPECT_EQ(f().Sale2()->font().pointSizeF(), 30);
  // The run's labels in bold Arial of their sizes once a run sets out its
  // field.
  const std::pair<const char*, double> etiquetas[] = {{"Listo", 24},      {"Correcto", 24}, {"Incorrecto", 24},
                                                      {"LbP1", 24},       {"LbP2", 12},     {"Continua", 16},
                                                      {"Label6", 18}};
  for (const auto& [nombre, puntos] : etiquetas) {
    const QLabel* l = f().findChild<QLabel*>(QLatin1String(nombre));
    ASSERT_TRUE(l) << nombre;
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial")) << nombre;
    EXPECT_TRUE(l->font().bold()) << nombre;
    EXPECT_EQ(l->font().pointSizeF(), puntos) << nombre;
  }
}

// The photo on show in the preview is part of the snapshot: a file chosen
// in the search and the search cancelled bring back the photo the preview
// showed, not the set's first.
TEST_F(VisPeri, LaBusquedaCanceladaReponeLaFoto) {
  Arranca(Prefe("11111", "01005"));
  ASSERT_TRUE(f().arrancado());
  ASSERT_EQ(f().opciones().grupoFotos, 1);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton);
  ASSERT_TRUE(f().vistaFoto());
  for (int k = 0; k < 3; ++k) QTest::mouseClick(f().SFotico(), Qt::LeftButton);
  ASSERT_EQ(f().fotoActual(), 3);
  const QColor foto3 = f().Campo()->ColorEn(60, 60);
  inst.Escribe(Fichero(QStringLiteral("P1(2026-01-01)10h00m")),
               "\"P1\",\"P1(2026-01-01)10h00m\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
               "\"5\",\"30\",\"25\",\"50\",\"80\"\r\n\"220\",\"101\"\r\n7,3,512.5,185.46\r\n");
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().opciones().grupoFotos, 2);
  f().CmdCancelaBusca_Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f().opciones().grupoFotos, 1);
  EXPECT_EQ(f().fotoActual(), 3);
  EXPECT_TRUE(f().SFotico()->text().endsWith(QStringLiteral(" 3")));
  EXPECT_EQ(f().Campo()->ColorEn(60, 60), foto3);
}

// The data panel in nine bands: the title hides the slider, rows 0..6
// open it, row 7's band steps the photo set 0, 1, .., 10, 0; its caption
// steps it too and brings the list of sets up below the panel with the set
// chosen, and hides an open slider.
TEST_F(VisPeri, BandasDelPanelDeDatosYFilaDeFondo) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QWidget* panel = f().FrmDatos();
  const auto banda = [&](int b) { return QPoint(panel->width() - 4, (2 * b + 1) * panel->height() / 18); };
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(5));
  EXPECT_TRUE(f().panelDatos()->deslizadorVisible());
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(0));
  EXPECT_FALSE(f().panelDatos()->deslizadorVisible());
  ASSERT_EQ(f().opciones().grupoFotos, 0);
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(8));
  EXPECT_EQ(f().opciones().grupoFotos, 1);
  EXPECT_EQ(f().panelDatos()->LabelD(7)->text(), f().textos().Idioma(171) + ": " + f().ListFondo()->item(1)->text());
  EXPECT_FALSE(f().ListFondo()->isVisible());
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(3));
  ASSERT_TRUE(f().panelDatos()->deslizadorVisible());
  QTest::mouseClick(f().panelDatos()->LabelD(7), Qt::LeftButton);
  EXPECT_EQ(f().opciones().grupoFotos, 2);
  EXPECT_FALSE(f().panelDatos()->deslizadorVisible());
  ASSERT_TRUE(f().ListFondo()->isVisible());
  EXPECT_EQ(f().ListFondo()->currentRow(), 2);
  // The list slides up to the panel's bottom edge.
  for (int k = 0; k < 14; ++k) f().RelojLista_Timer();
  EXPECT_LE(f().ListFondo()->y(), panel->geometry().bottom() + 1);
  for (int g = 3; g <= 10; ++g) QTest::mouseClick(panel, Qt::LeftButton, {}, banda(8));
  EXPECT_EQ(f().opciones().grupoFotos, 10);
  EXPECT_EQ(f().ListFondo()->currentRow(), 10);
  QTest::mouseClick(f().panelDatos()->LabelD(7), Qt::LeftButton);
  EXPECT_EQ(f().opciones().grupoFotos, 0);
  EXPECT_EQ(f().panelDatos()->LabelD(7)->text(), f().textos().Idioma(598));
}

// The texts in both languages, from the tables and without them: the
// captions, the tips with their blanks, the program's own texts where the
// installed line holds another program's. Without tables the right and
// wrong notices keep their Spanish words; a table shorter than the lines
// the program reads ends it with "Error en idioma".
TEST_F(VisPeri, TextosEnAmbasLenguas) {
  const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  struct Caso {
    int lengua;
    bool sinTablas;
    const char* titulo;
    const char* tiempo;
    const char* tipInicio;
    const char* tipPuntero;
    const char* correcto;
    const char* defecto;
  } casos[] = {
      {0, false, "Visión Periférica", "Tiempo de trabajo (min)", " Inicia ", " Cursor ", "Correcto",
       "Se toman preferencias por defecto"},
      {0, true, "Visión Periférica", "Tiempo de trabajo (min)", " Inicia ", " Cursor ", "Correcto",
       "Se toman preferencias por defecto"},
      {1, false, "Peripheral Vision", "Working time (min)", " Start ", " Pointer ", "Right", "Default preferences applied"},
      {1, true, "Peripheral Vision", "Working time (min)", " Start ", " Pointer ", "Correcto",
       "Default preferences applied"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.lengua) + (c.sinTablas ? " sin tablas" : ""));
    QByteArray enUso = comunes;
    if (c.lengua == 1) enUso.replace("#FALSE#,0,", "#FALSE#,1,");
    inst.Escribe(QStringLiteral("Pref/Comunes"), enUso);
    const QString idioma = QStringLiteral("Pref/Idioma%1").arg(c.lengua);
    const QByteArray tabla = inst.Lee(idioma);
    if (c.sinTablas) QFile::remove(inst.Ruta(idioma));
    Arranca();
    ASSERT_TRUE(f().arrancado());
    EXPECT_EQ(f().textosIncorporadosEnUso(), c.sinTablas);
    EXPECT_EQ(f().CmdPrograma()->text().trimmed(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f().panelDatos()->LabelD(1)->text(), QString::fromUtf8(c.tiempo));
    EXPECT_EQ(f().TexCmd(static_cast<int>(Boton::Inicio))->text(), QString::fromUtf8(c.tipInicio));
    EXPECT_EQ(f().conmutadores()->TipOpcion(FormVisPeri::Puntero)->text(), QString::fromUtf8(c.tipPuntero));
    EXPECT_EQ(f().Correcto()->text(), QString::fromUtf8(c.correcto));
    EXPECT_EQ(f().Mensaje(16), QString::fromUtf8(c.defecto));
    // The two-line questions centred on 36 characters: 18 - length / 2 blanks.
    for (PanelPregunta* panel : {f().FrmPrefe(), f().FrmImprime()})
      for (int k : {1, 2}) {
        const QString linea = panel->Linea(k);
        const QString texto = linea.trimmed();
        EXPECT_EQ(linea, QString(std::max<qsizetype>(0, 18 - texto.size() / 2), u' ') + texto) << linea.toStdString();
      }
    EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
    a.reset();
    if (c.sinTablas) inst.Escribe(idioma, tabla);
  }
  inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  // A table of 598 lines where the program reads 599.
  QByteArray corta = "598\r\n";
  for (int k = 1; k <= 598; ++k) corta += "\"t" + QByteArray::number(k) + "\"\r\n";
  inst.Escribe(QStringLiteral("Pref/Idioma0"), corta);
  Arranca();
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.contains(QStringLiteral("Error en idioma"))) << a->errores.join(u'|').toStdString();
}

// The toolbar: ten frames centred on the screen, left to right return,
// preview, erase, save, load, print, preferences, binaurals, help, start,
// each 0.09 of the screen height, at 1.2 header heights; no progress chart.
// On a 1024 x 768 screen at 15 twips a pixel the row spans 2495 to 12865.
TEST_F(VisPeri, BarraDeDiezCeldasCentradas) {
  const MedidasBarra m = MedidasBarraCeldas(15360, 11520, 10);
  EXPECT_EQ(m.lado, 1037);
  EXPECT_EQ(m.boton, 830);
  EXPECT_EQ(m.arriba, 829);
  ASSERT_EQ(m.izquierdas.size(), 10u);
  EXPECT_EQ(m.izquierdas.back(), 2495);
  EXPECT_EQ(m.izquierdas.front() + m.lado, 12865);
  Arranca();
  ASSERT_TRUE(f().arrancado());
  BarraHerramientas* b = f().barra();
  const double W = ATwips(f().width()), H = ATwips(f().height());
  const double lado = RedondeaPar(0.09 * H);
  const double izquierda = static_cast<int>(RedondeaPar(W + 10 * lado)) / 2 - 10 * lado;
  // Each frame with its tip (TexCmd index) and the tip's text.
  const struct {
    Boton boton;
    int tip;
    const char* texto;
  } orden[] = {{Boton::Vuelve, 11, " Vuelve al menú "},
               {Boton::Ajustes, 1, " Vista "},
               {Boton::Borra, 2, " Inicializa resultados "},
               {Boton::Graba, 3, " Graba resultados "},
               {Boton::Lee, 4, " Lee resultados "},
               {Boton::Imprime, 6, " Imprime pantalla "},
               {Boton::Prefe, 7, " Graba preferencias "},
               {Boton::Binaural, 8, " Binaurales "},
               {Boton::Ayuda, 10, " Ayuda "},
               {Boton::Inicio, 0, " Inicia "}};
  const double tw = TwipsPorPixelPantalla();
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    const RectTw c = GeometriaTw(b->Celda(orden[k].boton));
    EXPECT_TRUE(b->Celda(orden[k].boton)->isVisible());
    EXPECT_NEAR(c.izquierda, izquierda + k * lado, tw);
    EXPECT_NEAR(c.arriba, RedondeaPar(1.2 * RedondeaPar(0.06 * H)), tw);
    EXPECT_NEAR(c.ancho, lado, tw);
    EXPECT_EQ(f().TexCmd(orden[k].tip)->text(), QString::fromUtf8(orden[k].texto));
  }
  EXPECT_FALSE(b->Celda(Boton::Progreso)->isVisible());
}

// The help button shows the five slides and the function-key page one by
// one, then closes the help and starts again; a click on the bare window
// hides the page on show and the photo-set list.
TEST_F(VisPeri, AyudaYClicEnLaVentana) {
  ASSERT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_VisPeri"), 5, QStringLiteral(".jpg")), QStringList());
  Arranca();
  ASSERT_TRUE(f().arrancado());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  ASSERT_EQ(f().numeroDiapositivas(), 5);
  AyudaEjercicio* ayuda = f().ayuda();
  EtiquetaClic* boton = f().barra()->BotonDe(Boton::Ayuda);
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (int j = 0; j <= 6; ++j) {
      QTest::mouseClick(boton, Qt::LeftButton);
      if (j < 6) {
        ASSERT_TRUE(ayuda->Pagina(j)->isVisible()) << j;
      } else {
        EXPECT_FALSE(ayuda->mostrada());
        EXPECT_EQ(ayuda->siguiente(), 0);
      }
    }
  QTest::mouseClick(boton, Qt::LeftButton);
  QTest::mouseClick(f().panelDatos()->LabelD(7), Qt::LeftButton);
  ASSERT_TRUE(ayuda->mostrada());
  ASSERT_TRUE(f().ListFondo()->isVisible());
  const QPoint vacio(f().width() - 5, f().height() - 5);
  ASSERT_EQ(f().childAt(vacio), nullptr);
  QTest::mouseClick(&f(), Qt::LeftButton, {}, vacio);
  EXPECT_FALSE(ayuda->mostrada());
  EXPECT_FALSE(f().ListFondo()->isVisible());
}

// The screen printed through the print panel: one landscape page that
// shows the preview's background, then message 2; a printer that cannot
// be written says so and tells no success.
TEST_F(VisPeri, ImprimeLaPantalla) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  prueba::ImpresoraPdf pdf(QStringLiteral("pantalla.pdf"));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Imprime), Qt::LeftButton);
  ASSERT_TRUE(f().FrmImprime()->isVisible());
  QTest::mouseClick(f().FrmImprime()->BotonOK(), Qt::LeftButton);
  pdf.Retira();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_FALSE(f().FrmImprime()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().Mensaje(2));
  EXPECT_EQ(pdf.Paginas(), 1) << pdf.Info().toStdString();
  const QImage pagina = pdf.Pagina(30);
  ASSERT_FALSE(pagina.isNull());
  EXPECT_GT(pagina.width(), pagina.height());
  const QColor fondo = f().Campo()->ColorEn(60, 60);
  int deFondo = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      deFondo += std::abs(c.red() - fondo.red()) + std::abs(c.green() - fondo.green()) + std::abs(c.blue() - fondo.blue()) < 40;
    }
  // The preview's background as large on the page as in the window, in
  // proportion (its ring, icon and frame apart).
  const double parte = double(f().Campo()->width()) * f().Campo()->height() / (double(f().width()) * f().height());
  EXPECT_GT(deFondo, 0.7 * parte * pagina.width() * pagina.height());

  // A printer whose output cannot be written.
  a->errores.clear();
  f().panelMensaje()->hide();
  QPrinter mala(QPrinter::HighResolution);
  mala.setOutputFormat(QPrinter::PdfFormat);
  mala.setOutputFileName(pdf.Carpeta() + QStringLiteral("/no/existe/pantalla.pdf"));
  Impresion::InstalaImpresora(&mala);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Imprime), Qt::LeftButton);
  QTest::mouseClick(f().FrmImprime()->BotonOK(), Qt::LeftButton);
  Impresion::InstalaImpresora(nullptr);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_FALSE(f().panelMensaje()->isVisible() && f().panelMensaje()->Linea(1) == f().Mensaje(2));
}

// Return: with nothing unsaved the program ends at once; an unsaved run
// asks with its file name first, Cancel stays, Yes writes it and ends.
TEST_F(VisPeri, VuelveConYSinResultadosSinGrabar) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Vuelve), Qt::LeftButton);
  EXPECT_TRUE(a->terminado);
  EXPECT_FALSE(f().cuadroFinal()->isVisible());
  a.reset();
  Arranca();
  UnAcierto();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Vuelve), Qt::LeftButton);
  ASSERT_FALSE(a->terminado);
  ASSERT_TRUE(f().cuadroFinal()->isVisible());
  EXPECT_TRUE(f().cuadroFinal()->Linea(2)->text().contains(f().ficheroResultados() + QStringLiteral(" ?")))
      << f().cuadroFinal()->Linea(2)->text().toStdString();
  QTest::mouseClick(f().cuadroFinal()->BotonCancela(), Qt::LeftButton);
  EXPECT_FALSE(f().cuadroFinal()->isVisible());
  EXPECT_FALSE(a->terminado);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Vuelve), Qt::LeftButton);
  QTest::mouseClick(f().cuadroFinal()->BotonSi(), Qt::LeftButton);
  EXPECT_TRUE(a->terminado);
  const QStringList nombres = ListaFicheros(inst.Ruta(QStringLiteral("Resul/VisPeri")));
  ASSERT_EQ(nombres.size(), 1);
  const auto leido = visperi::LeeResultadoVisPeri(inst.Lee(Fichero(nombres[0])));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->aciertos, 1);
}

// A metronome tick gives the keys back to the typed answer while it is
// asked.
TEST_F(VisPeri, ElMetronomoDevuelveElFocoALaRespuesta) {
  Arranca();
  ASSERT_TRUE(f().metronomo());
  Inicia();
  Pulsa(Pixeles(f().objetivo()));
  ASSERT_TRUE(f().Sale()->isVisible());
  f().activateWindow();
  f().Entra()->setFocus();
  ASSERT_TRUE(f().Entra()->hasFocus());
  f().metronomo()->Metro_Timer();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().Sale()->hasFocus());
  f().metronomo()->Para();
}

// The colour panel: its title band switches between normal colour and
// phototherapy, each with its palette (the syntonic one for mode 1); a
// normal and a syntonic colour picked before a role's band is pressed go
// to that role of mode 0 and of mode 1, and both markers go.
TEST_F(VisPeri, ColoresEnLosDosModos) {
  Arranca();
  ASSERT_TRUE(f().arrancado());
  ASSERT_EQ(f().modoColor(), 0);
  PanelPulsable* panel = f().modosColor()->FrmColor();
  PanelColores* paletas = f().panelColores();
  const auto banda = [&](int b) { return QPoint(panel->width() - 3, APixeles(615.0 * b + 300)); };
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(0));
  EXPECT_EQ(f().modoColor(), 1);
  EXPECT_TRUE(paletas->FrmSyntonic()->isVisible());
  EXPECT_FALSE(paletas->FrmNormal()->isVisible());
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(0));
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_TRUE(paletas->FrmNormal()->isVisible());
  EXPECT_FALSE(paletas->FrmSyntonic()->isVisible());
  ASSERT_GT(paletas->numeroNormal(), 2);
  ASSERT_GT(paletas->numeroSyntonic(), 3);
  paletas->ColNor_Click(2);
  paletas->ColSyn_Click(3);
  const QColor normal = *paletas->ColorElegidoEn(false);
  const QColor syntonic = *paletas->ColorElegidoEn(true);
  ASSERT_NE(normal, syntonic);
  // Role 1 (the ring), columns 3..5 of each mode's row.
  QTest::mouseClick(panel, Qt::LeftButton, {}, banda(2));
  const TablaColores& t = f().tablaColores();
  EXPECT_EQ(QColor(t[0][3], t[0][4], t[0][5]), normal);
  EXPECT_EQ(QColor(t[1][3], t[1][4], t[1][5]), syntonic);
  EXPECT_FALSE(paletas->ShN()->isVisible());
  EXPECT_FALSE(paletas->ShS()->isVisible());
  EXPECT_EQ(f().ShC0()->borde(), normal);
}

// Typing in a data field: Enter takes the number held to the row's limits
// (the presentation time to 0.01); a text that is no number leaves the
// value as it was; the knob dragged gives values of the row's decimals. A
// row whose limits are equal opens a slider that drags nothing.
TEST_F(VisPeri, CamposYDeslizador) {
  QByteArray prefe = Prefe();
  prefe += "10\r\n\"\",\"\"\r\n";
  for (int g = 1; g <= 10; ++g) prefe += "\"S\",\"S\"\r\n";
  prefe += "600,0\r\n100,0\r\n100,1\r\n300,1\r\n300,3\r\n10,.01\r\n5,5\r\n";
  Arranca(prefe);
  ASSERT_TRUE(f().arrancado());
  PanelDatos* datos = f().panelDatos();
  const auto escribe = [&](int k, const char* texto) {
    QTest::mouseClick(datos->Dato(k), Qt::LeftButton);
    datos->Dato(k)->clear();
    QTest::keyClicks(datos->Dato(k), QString::fromLatin1(texto));
    QTest::keyClick(datos->Dato(k), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  escribe(5, "0.005");
  EXPECT_EQ(f().TextoDato(5), TextoLocal(0.01));
  escribe(2, "abc");
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("30"));
  escribe(4, "55");
  EXPECT_EQ(f().TextoDato(4), QStringLiteral("55"));
  // The preview's ring follows the tolerance typed.
  EXPECT_NEAR(f().ShC0()->width(), 2 * 55 * f().width() / (std::atof(inst.Lee(QStringLiteral("Pref/Comunes")).mid(1).constData()) * 10), 2.0);
  // A drag of the presentation time's knob: one decimal.
  QTest::mouseClick(datos->LabelD(5), Qt::LeftButton);
  ASSERT_TRUE(datos->Deslizador()->isVisible());
  QWidget* mando = datos->Deslizador();
  const QPoint centro = mando->rect().center();
  QTest::mousePress(mando, Qt::LeftButton, {}, centro);
  QMouseEvent mueve(QEvent::MouseMove, QPointF(centro + QPoint(37, 0)), mando->mapToGlobal(QPointF(centro + QPoint(37, 0))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mando, &mueve);
  QTest::mouseRelease(mando, Qt::LeftButton, {}, centro + QPoint(37, 0));
  const double tras = Rdecimal(f().TextoDato(5), kDecimalDoble).valor();
  EXPECT_GT(tras, 0.01);
  EXPECT_DOUBLE_EQ(tras, RedondeaDecimales(tras, 1));
  // Equal limits: the slider opens, a drag leaves the value.
  QTest::mouseClick(datos->LabelD(6), Qt::LeftButton);
  ASSERT_TRUE(datos->Deslizador()->isVisible());
  const QString antes = f().TextoDato(6);
  QTest::mousePress(mando, Qt::LeftButton, {}, centro);
  QCoreApplication::sendEvent(mando, &mueve);
  QTest::mouseRelease(mando, Qt::LeftButton, {}, centro + QPoint(37, 0));
  EXPECT_EQ(f().TextoDato(6), antes);
}

}  // namespace
}  // namespace zev

// The shell's parts of the tachistoscopes: the sequence file, true size,
// the instruction screen, the furniture of a flashed run and the polar
// chart.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "Aviso.h"
#include "CorridaDestello.h"
#include "LienzoEjercicio.h"
#include "DatosCentral.h"
#include "GraficoPolar.h"
#include "TamanoReal.h"
#include "Twips.h"

#include "Azar.h"
#include "EtiquetaClic.h"
#include "Registro.h"
#include "Reloj.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Fichero(int cuenta, const QList<QByteArray>& lineas) {
  QByteArray b = QByteArray::number(cuenta) + "\r\n";
  for (const QByteArray& l : lineas) b += l + "\r\n";
  return b;
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(DatosCentral, LasSecuenciasMezcladasAlternanLetrasYDigitos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("DatosCentral"));
  Escribe(ruta, Fichero(2, {R"("ABCDE","1","2","3","4","12345")", R"("FGHIJ","0","0","0","0","67890")"}));
  const auto d = LeeDatosCentral(ruta);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Cuenta(), 2);
  EXPECT_EQ(d->Secuencia(1, 2), QStringLiteral("A1B23"));
  EXPECT_EQ(d->Secuencia(2, 2), QStringLiteral("6F78G"));
  EXPECT_EQ(d->Secuencia(1, 0), QStringLiteral("12345"));
  EXPECT_EQ(d->Secuencia(2, 1), QStringLiteral("FGHIJ"));
  EXPECT_EQ(d->Secuencia(3, 1), QString());
}

// A hand-edited file may hold the Spanish capital; it is read, not replaced.
TEST(DatosCentral, LaEnyeSeLeeYElFicheroSeQueda) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("DatosCentral"));
  const QByteArray bytes = Fichero(1, {"\"NI\xD1OS\",\"1\",\"2\",\"3\",\"4\",\"12345\""});
  Escribe(ruta, bytes);
  Azar azar;
  azar.Siembra(3);
  const DatosCentral d = CargaDatosCentral(ruta, azar);
  ASSERT_EQ(d.Cuenta(), 1);
  EXPECT_EQ(d.Secuencia(1, 1), QStringLiteral("NI\u00D1OS"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
  EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".dañado")));
}

// A count over 50, below 1, or an entry the groups could not show: a new
// random file of 50 entries, the old one kept aside.
TEST(DatosCentral, UnFicheroIlegibleSeGuardaAparteYSeCreaOtro) {
  const QByteArray entrada = R"("ABCDE","1","2","3","4","12345")";
  QList<QByteArray> cincuentaYUna;
  for (int k = 0; k < 51; ++k) cincuentaYUna << entrada;
  const std::vector<QByteArray> malos = {
      Fichero(51, cincuentaYUna), Fichero(0, {}), Fichero(-3, {entrada}), Fichero(1, {R"("ABCD","1","2","3","4","12345")"}),
      Fichero(1, {R"("ABCDE","1","2","3","4","1234a")"}), Fichero(2, {entrada}), "\"x"};
  for (const QByteArray& malo : malos) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("DatosCentral"));
    Escribe(ruta, malo);
    EXPECT_FALSE(LeeDatosCentral(ruta)) << malo.left(40).constData();
    Azar azar;
    azar.Siembra(3);
    const DatosCentral d = CargaDatosCentral(ruta, azar);
    EXPECT_EQ(d.Cuenta(), 50);
    const auto releido = LeeDatosCentral(ruta);
    ASSERT_TRUE(releido);
    EXPECT_EQ(releido->Secuencia(50, 2), d.Secuencia(50, 2));
    QFile aparte(ruta + QStringLiteral(".dañado"));
    ASSERT_TRUE(aparte.open(QIODevice::ReadOnly));
    EXPECT_EQ(aparte.readAll(), malo);
  }
}

TEST(DatosCentral, UnoNuevoTieneCincuentaEntradasDeSuForma) {
  Azar azar;
  azar.Siembra(11);
  const DatosCentral d = GeneraDatosCentral(azar);
  ASSERT_EQ(d.Cuenta(), 50);
  for (const EntradaCentral& e : d.entradas) {
    EXPECT_EQ(e.letras.size(), 5);
    for (QChar c : e.letras) EXPECT_TRUE(c >= u'A' && c <= u'Z');
    for (QChar c : e.digitos) EXPECT_TRUE(c.isDigit());
  }
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("DatosCentral"));
  ASSERT_TRUE(GrabaDatosCentral(ruta, d));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("50\r\n\"")) << bytes.left(20).constData();
  EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".dañado")));
}

TEST(TamanoReal, LaLetraSaleDelAnchoDeComunesNoDelSistema) {
  const auto e = EscalaPantalla(28800, 16200, 40, 22.5, false);
  ASSERT_TRUE(e);
  EXPECT_DOUBLE_EQ(e->twipsPorMmH, 72);
  EXPECT_DOUBLE_EQ(e->twipsPorMmV, 72);
  EXPECT_NEAR(PuntosLetra(10, *e), 50.24, 0.005);
  const auto pulgadas = EscalaPantalla(28800, 16200, 16, 9, true);
  const auto cm = EscalaPantalla(28800, 16200, 40.64, 22.86, false);
  ASSERT_TRUE(pulgadas && cm);
  EXPECT_NEAR(pulgadas->twipsPorMmH, cm->twipsPorMmH, 1e-9);
  EXPECT_FALSE(EscalaPantalla(28800, 16200, 0, 22.5, false));
  EXPECT_FALSE(EscalaPantalla(28800, 16200, 40, 0, false));
}

TEST(Aviso, UnClicEnUnaLineaOFueraDeEllasLoDiceUnaVez) {
  QWidget ventana;
  ventana.resize(800, 600);
  Aviso aviso({1, 2, 3, 5, 6, 7, 9}, &ventana);
  for (int k = 0; k < aviso.lineas(); ++k) aviso.FijaTexto(k, QStringLiteral("Línea %1").arg(k));
  ventana.show();
  aviso.Muestra(QColor(140, 140, 140), QColor(255, 255, 192));
  EXPECT_EQ(aviso.geometry(), ventana.rect());
  // Line 3 at the fifth tenth, centred.
  EXPECT_NEAR(aviso.LblAviso(3)->y(), 300, 1);
  EXPECT_NEAR(aviso.LblAviso(3)->x() + aviso.LblAviso(3)->width() / 2.0, 400, 1);
  QSignalSpy pulsado(&aviso, &Aviso::Pulsado);
  QTest::mouseClick(&aviso, Qt::LeftButton, {}, aviso.LblAviso(6)->geometry().center());
  QTest::mouseClick(&aviso, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(pulsado.count(), 2);
}

// A notice whose lines take their letter when it is laid out carries no
// letter of its own while hidden, and shows its lines in the same letter,
// size and place as one that has it from the start.
TEST(Aviso, LaLetraDadaAlColocarDejaLasLineasComoDesdeElPrincipio) {
  QWidget ventana;
  ventana.resize(800, 600);
  Aviso desdeElPrincipio({1, 3, 5, 9}, &ventana);
  Aviso alColocar({1, 3, 5, 9}, &ventana);
  alColocar.LetraAlColocar();
  const char* textos[] = {"Aparecen unos símbolos", "Una línea bastante más larga que las otras", "Corta", ""};
  for (Aviso* a : {&desdeElPrincipio, &alColocar})
    for (int k = 0; k < a->lineas(); ++k) a->FijaTexto(k, QString::fromUtf8(textos[k]));
  for (int k = 0; k < alColocar.lineas(); ++k) EXPECT_EQ(alColocar.LblAviso(k)->font().resolveMask(), 0u) << k;
  ventana.show();
  for (Aviso* a : {&desdeElPrincipio, &alColocar}) a->Muestra(QColor(140, 140, 140), QColor(255, 255, 192));
  for (int k = 0; k < alColocar.lineas(); ++k) {
    EXPECT_EQ(alColocar.LblAviso(k)->font(), desdeElPrincipio.LblAviso(k)->font()) << k;
    EXPECT_EQ(alColocar.LblAviso(k)->geometry(), desdeElPrincipio.LblAviso(k)->geometry()) << k;
  }
  EXPECT_EQ(alColocar.LblAviso(0)->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(alColocar.LblAviso(0)->font().pointSize(), 14);
  EXPECT_TRUE(alColocar.LblAviso(0)->font().bold());
}

// The box of its own colour stands centred on the notice round its lines
// and picture, the margin clear on the farther side; it takes no click
// from the notice, and a notice without one has none.
TEST(Aviso, LaCajaCentradaRodeaLineasEImagen) {
  QWidget ventana;
  ventana.resize(800, 600);
  Aviso aviso({2, 3, 6, 8}, &ventana);
  EXPECT_EQ(aviso.Caja(), nullptr);
  aviso.FijaTexto(0, QStringLiteral("Se marcan los números"));
  aviso.FijaTexto(1, QStringLiteral("Una línea bastante más larga que las otras tres"));
  aviso.FijaTexto(3, QStringLiteral("Pulse para empezar"));
  QPixmap muestra(40, 40);
  muestra.fill(Qt::red);
  aviso.FijaImagenes(muestra, 4, QPixmap());
  const QColor caja(90, 71, 112), fondo(71, 78, 112);
  aviso.FijaCaja(QStringLiteral("Rotulo"), caja, 480);
  ventana.show();
  aviso.Muestra(fondo, QColor(233, 237, 244));
  QWidget* r = aviso.Caja();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->objectName(), QStringLiteral("Rotulo"));
  EXPECT_NEAR(r->geometry().center().x(), aviso.rect().center().x(), 1);
  EXPECT_NEAR(r->geometry().center().y(), aviso.rect().center().y(), 1);
  const int margen = APixeles(480);
  for (int k : {0, 1, 3}) EXPECT_TRUE(r->geometry().contains(aviso.LblAviso(k)->geometry())) << k;
  EXPECT_TRUE(r->geometry().contains(aviso.ImgAviso(0)->geometry()));
  EXPECT_NEAR(aviso.LblAviso(1)->x() - r->x(), margen, 1);
  EXPECT_NEAR(r->geometry().bottom() - aviso.LblAviso(3)->geometry().bottom(), margen, 1);
  const QImage imagen = aviso.grab().toImage();
  EXPECT_EQ(imagen.pixelColor(r->x() + 2, r->y() + 2), caja);
  EXPECT_EQ(imagen.pixelColor(3, 3), fondo);
  QSignalSpy pulsado(&aviso, &Aviso::Pulsado);
  QTest::mouseClick(&aviso, Qt::LeftButton, {}, r->geometry().topLeft() + QPoint(3, 3));
  EXPECT_EQ(pulsado.count(), 1);
}

// Position 0 lies up and to the left, position 3 to the right; 100 per
// cent is 100 units of (w − w / 2) / 120 from the centre.
TEST(GraficoPolar, LasPosicionesSiguenElRelojDesdeArribaALaIzquierda) {
  const double w = 2400;
  const double u = (w - w / 2) / 120;
  const PuntoPolar p3 = PuntoDe(3, 100, w);
  EXPECT_DOUBLE_EQ(p3.x, 1200 + 100 * u);
  EXPECT_DOUBLE_EQ(p3.y, 1200);
  const PuntoPolar p0 = PuntoDe(0, 50, w);
  EXPECT_LT(p0.x, 1200);
  EXPECT_LT(p0.y, 1200);
  const PuntoPolar p5 = PuntoDe(5, 0, w);
  EXPECT_DOUBLE_EQ(p5.x, 1200);
  EXPECT_DOUBLE_EQ(p5.y, 1200);
  // The drawing reaches the right point at 100 % and leaves an inactive
  // position's direction empty beyond the rings.
  QImage imagen(160, 160, QImage::Format_RGB32);
  QPainter p(&imagen);
  p.scale(160 / w, 160 / w);
  DatosPolar d;
  d.activa = {true, false, true, true, true, false, true, true};
  d.porCiento = {100, 0, 100, 100, 100, 0, 100, 100};
  d.titulo = QStringLiteral("Caracteres");
  DibujaGraficoPolar(p, w, d);
  p.end();
  const auto azul = [&](int x, int y) {
    const QColor c = imagen.pixelColor(x, y);
    return c.blue() > 200 && c.red() < 120 && c.green() < 120;
  };
  const int derecha = qRound((1200 + 100 * u) * 160 / w);
  bool hay = false;
  for (int dy = -1; dy <= 1; ++dy) hay = hay || azul(derecha, 80 + dy) || azul(derecha - 1, 80 + dy);
  EXPECT_TRUE(hay);
}

// Both forms of the run's furniture: the notice starts the run once; a
// verdict without the pause steps to the next screen by itself, with it
// the wait sign stays until Continua; signs that take clicks report them,
// signs that pass them on leave them to the field.
TEST(CorridaDestello, AvisoVeredictoEsperaYClicsEnSusDosFormas) {
  prueba::InstalacionPrueba inst;
  prueba::ArranqueEjercicio<prueba::EjercicioPrueba> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  LienzoEjercicio* campo = a.form->Campo();
  campo->setGeometry(a.form->rect());
  campo->show();
  for (const auto clics : {CorridaDestello::Clics::EnSenales, CorridaDestello::Clics::AlCampo}) {
    const bool alCampo = clics == CorridaDestello::Clics::AlCampo;
    CorridaDestello c(a.form.get(), {QStringLiteral("Caja"), 3, clics, 40, 16});
    ASSERT_EQ(c.cajas().size(), 3u);
    EXPECT_EQ(c.Caja(2)->objectName(), QStringLiteral("Caja2"));
    EXPECT_EQ(c.Caja(0)->isReadOnly(), alCampo);
    QSignalSpy empieza(&c, &CorridaDestello::Empieza);
    c.MuestraAviso(Qt::black, Qt::white);
    ASSERT_TRUE(c.aviso()->isVisible());
    QTest::mouseClick(c.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(empieza.count(), 1);
    EXPECT_FALSE(c.aviso()->isVisible());

    QSignalSpy listo(&c, &CorridaDestello::ListoVence);
    // On a test clock: the next screen is due the verdict hold and the
    // ready delay after the verdict, to the nanosecond.
    RelojFijo reloj(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    Reloj::Instala(&reloj);
    int64_t alListo = 0;
    const auto conexion = QObject::connect(&c, &CorridaDestello::ListoVence, [&] { alListo = reloj.MonotonicoNs(); });
    EXPECT_FALSE(c.MuestraVeredicto(true, false));
    const int64_t trasVeredicto = reloj.MonotonicoNs();
    EXPECT_TRUE(c.Correcto()->isVisible());
    EXPECT_FALSE(c.Incorrecto()->isVisible());
    EXPECT_FALSE(c.relojesParados());
    ASSERT_TRUE(listo.wait(3000));
    EXPECT_EQ(listo.count(), 1);
    EXPECT_EQ(alListo - trasVeredicto, 1'040'000'000);
    QObject::disconnect(conexion);
    Reloj::Instala(nullptr);
    c.OcultaSenales();
    EXPECT_FALSE(c.Correcto()->isVisible());

    EXPECT_TRUE(c.MuestraVeredicto(false, true));
    EXPECT_TRUE(c.Incorrecto()->isVisible());
    EXPECT_TRUE(c.Espera()->isVisible());
    EXPECT_TRUE(c.esperando());
    EXPECT_TRUE(c.relojesParados());
    c.Continua();
    EXPECT_FALSE(c.esperando());
    ASSERT_TRUE(listo.wait(3000));
    EXPECT_EQ(listo.count(), 2);

    QSignalSpy clic(c.Incorrecto(), &EtiquetaClic::Click);
    QSignalSpy campoPulsado(campo, &LienzoEjercicio::MouseDown);
    // Through the window, so that the click lands where the pointer is.
    QWidget* ventana = a.form->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, c.Incorrecto()->mapTo(ventana, QPoint(2, 2)));
    EXPECT_EQ(clic.count(), alCampo ? 0 : 1);
    if (alCampo) {
      EXPECT_EQ(campoPulsado.count(), 1);
    }
  }
}

}  // namespace
}  // namespace zev

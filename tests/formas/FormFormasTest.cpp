// The size and shape exercise on a test installation, driven with real
// events: the first start and the defaults it writes, a damaged
// preferences file kept aside, a run matched with keys and the pad, the
// right click that swaps the colours of the trial on show, the end by the
// corner, and a run saved and read back in the current and the older
// layout.

#include "FormFormas.h"
#include "PanelColores.h"
#include "PrefeFormas.h"
#include "TableroFormas.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "AyudaEjercicio.h"
#include "GraficoProgreso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormFormas>;

// The defaults as the program writes them back: every digit of the three
// option strings.
QByteArray DefectosEscritos() {
  formas::PrefeFormas p = formas::PrefeDefecto();
  p.opciones = formas::OpcionesDe(formas::AjustesDe(p.opciones));
  EXPECT_EQ(p.opciones[0], QStringLiteral("200"));
  return formas::BytesPrefeFormas(p);
}

// Three presentations, the model always on show, pen 4, sound off; the
// level, border and model-right options on.
const QByteArray kPrefe =
    "\"0\"\r\n\"3\",\"0\",\"4\",\"40\"\r\n#FALSE#,\"200\",\"00\",\"111\"\r\n"
    "0,0,100\r\n255,255,128\r\n224,224,224\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n600,0\r\n100,0\r\n20,0\r\n50,1\r\n";
const QByteArray kEnlace = "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n";

class Formas : public ::testing::Test {
 protected:
  Formas() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    Azar::Actual().FijaSemilla(5);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    QFile::remove(inst.Pref(QStringLiteral("PrefeFormas")));
  }
  ~Formas() override {
    a.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = kPrefe, const QByteArray& enlace = kEnlace) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeFormas"), prefe);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormFormas& f() { return *a->form; }
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f().Entra(), tecla, mod);
    QCoreApplication::processEvents();
  }
  QPoint Pixeles(double xTw, double yTw) const {
    return QPoint(APixeles(xTw), APixeles(yTw));
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Formas, PrimerArranqueEscribeLosDefectos) {
  Arranca(QByteArray(), {});
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeFormas"))); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeFormas")).toStdString(),
            DefectosEscritos().toStdString());
  EXPECT_EQ(f().ajustes().modoColor, 2);
  EXPECT_TRUE(f().cambioColores());
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("0"));
  // The preview is on show, shape 0 first.
  EXPECT_TRUE(f().Campo()->isVisible());
  EXPECT_EQ(f().codigoForma(), 0);
}

// The preview button closes the panel on show and moves the preview on to
// the next shape, at every press.
TEST_F(Formas, ElBotonDeVistaCierraPanelesYPasaDeForma) {
  Arranca();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  ASSERT_TRUE(f().ayuda()->mostrada());
  const int antes = f().codigoForma();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton);
  EXPECT_FALSE(f().ayuda()->mostrada());
  EXPECT_TRUE(f().Campo()->isVisible());
  EXPECT_EQ(f().codigoForma(), (antes + 1) % formas::kFormas);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton);
  EXPECT_TRUE(f().Campo()->isVisible());
  EXPECT_EQ(f().codigoForma(), (antes + 2) % formas::kFormas);
}

TEST_F(Formas, PreferenciasDanadasSeGuardanAparte) {
  const QByteArray danado = "\"0\"\r\n\"3\",\"0\"\r\n";
  Arranca(danado, {});
  Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefeFormas")) != danado; }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeFormas")).toStdString(),
            DefectosEscritos().toStdString());
  bool guardado = false;
  for (const QString& n : ListaFicheros(inst.Ruta(QStringLiteral("Pref"))))
    guardado = guardado || (n != QStringLiteral("PrefeFormas") && n.startsWith(QStringLiteral("PrefeFormas")) &&
                            inst.Lee(QStringLiteral("Pref/") + n) == danado);
  EXPECT_TRUE(guardado);
}

TEST_F(Formas, UnaCorridaConTeclasYTablero) {
  Arranca();
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P1"));
  Inicia();
  ASSERT_TRUE(f().enCurso());
  ASSERT_TRUE(f().Formas()->isVisible());
  EXPECT_EQ(f().presentacion(), 1);
  EXPECT_EQ(f().LblNum()->text(), QStringLiteral("1/3"));
  // The model on the right, the copy on the left.
  EXPECT_GT(f().figura(FormFormas::Modelo).x, f().figura(FormFormas::Copia).x);
  const double w = f().figura(FormFormas::Copia).w;
  const double h = f().figura(FormFormas::Copia).h;
  Tecla(Qt::Key_Right);
  Tecla(Qt::Key_6);
  Tecla(Qt::Key_Up);
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).w, w + 20);
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).h, h + 10);
  // The keypad's 6 is not the main row's.
  Tecla(Qt::Key_6, Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).w, w + 20);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(f().cuentas().ensayos, 1);
  EXPECT_TRUE(f().respuestaVista());
  EXPECT_TRUE(f().Respuesta()->isVisible());
  EXPECT_TRUE(f().LBX()->text().startsWith(QStringLiteral("Error X = ")));
  // The panel is one colour down its edge, between its lines too.
  {
    const QImage panel = f().Respuesta()->grab().toImage();
    const QColor fondo = panel.pixelColor(1, 0);
    int otros = 0;
    for (int y = 0; y < panel.height(); ++y) otros += panel.pixelColor(1, y) != fondo;
    EXPECT_EQ(otros, 0);
  }
  // After the slide the model lies on the copy.
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Modelo).x, f().figura(FormFormas::Copia).x);
  // Without pause the wait runs; a key goes on at once and stops it.
  EXPECT_TRUE(f().enEspera());
  Tecla(Qt::Key_A);
  EXPECT_FALSE(f().enEspera());
  EXPECT_EQ(f().presentacion(), 2);
  EXPECT_FALSE(f().respuestaVista());
  // The pad comes up where the pointer nears the left edge (the copy's side).
  const QSize campo = f().Formas()->size();
  QTest::mouseMove(f().Formas(), QPoint(3, campo.height() / 2));
  QTest::mouseClick(f().Formas(), Qt::LeftButton, {}, QPoint(campo.width() / 20, campo.height() / 2));
  ASSERT_TRUE(f().tableroActivo());
  ASSERT_TRUE(f().Tablero()->isVisible());
  TableroFormas* t = f().Tablero();
  const double w2 = f().figura(FormFormas::Copia).w;
  // Right arrow: the copy keeps growing until the pad is pressed again.
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() * 5 / 6, t->height() / 2));
  EXPECT_TRUE(f().autoTimer().isActive());
  f().Auto_Timer();
  f().Auto_Timer();
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).w, w2 + 20);
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 6));
  EXPECT_FALSE(f().autoTimer().isActive());
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).h, f().figura(FormFormas::Copia).h);
  // The centre's OK confirms.
  QTest::mouseClick(t->OK(), Qt::LeftButton);
  EXPECT_EQ(f().cuentas().ensayos, 2);
  // The third, confirmed by a click in the middle; the run ends when the
  // fourth would start.
  Tecla(Qt::Key_Space);
  EXPECT_EQ(f().presentacion(), 3);
  EXPECT_EQ(f().cuentas().repeticiones, 0);  // the model never hides
  QTest::mouseClick(f().Formas(), Qt::LeftButton, {}, QPoint(campo.width() / 2, campo.height() / 2));
  EXPECT_EQ(f().cuentas().ensayos, 3);
  f().Espera_Timer();
  f().RelojEspera_Timer();
  EXPECT_FALSE(f().enCurso());
  EXPECT_FALSE(f().Formas()->isVisible());
  EXPECT_EQ(f().Resul(3)->text(), QStringLiteral("3"));
  EXPECT_TRUE(f().resultadosSinGrabar());
  ASSERT_EQ(f().resumen().size(), 4);
  EXPECT_EQ(f().resumen()[0], f().tituloPrograma());
  EXPECT_TRUE(f().resumen()[1].contains(QStringLiteral(": 3  ")));
  for (const QTimer* timer : {&f().autoTimer(), &f().respera()}) EXPECT_FALSE(timer->isActive());
}

// A right click redraws the same trial in the exchanged colours; the
// corner ends the run with nothing counted.
TEST_F(Formas, ClicDerechoYEsquina) {
  Arranca();
  Inicia();
  const formas::Figura copia = f().figura(FormFormas::Copia);
  const int forma = f().codigoForma();
  const bool cambio = f().cambioColores();
  const QSize campo = f().Formas()->size();
  QTest::mouseClick(f().Formas(), Qt::RightButton, {}, QPoint(campo.width() / 2, campo.height() / 2));
  EXPECT_NE(f().cambioColores(), cambio);
  EXPECT_EQ(f().presentacion(), 1);
  EXPECT_EQ(f().disposicion(), 1);
  EXPECT_EQ(f().codigoForma(), forma);
  EXPECT_DOUBLE_EQ(f().figura(FormFormas::Copia).w, copia.w);
  EXPECT_EQ(f().figura(FormFormas::Copia).relleno, copia.borde);
  QTest::mouseClick(f().Formas(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(f().enCurso());
  EXPECT_EQ(f().cuentas().ensayos, 0);
  EXPECT_EQ(f().Resul(0)->text(), QStringLiteral("0"));
  EXPECT_TRUE(f().resumen().isEmpty());
}

// Saved and read back onto a changed screen: the same values, and composed
// again the run is the same bytes. An older file takes its colours from
// its tag slots.
TEST_F(Formas, GrabaYLeeLosDosFormatos) {
  Arranca();
  Inicia();
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(f().cuentas().ensayos, 1);
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QString nombre = f().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Formas/") + nombre);
  const QList<QByteArray> l = bytes.split('\n');
  ASSERT_EQ(l.size(), 16) << bytes.toStdString();
  EXPECT_EQ(l[0], "\"P1\",\"" + nombre.toLatin1() + "\",4\r");
  EXPECT_EQ(l[6], "\"3\",\"0\",\"4\",\"40\"\r");
  EXPECT_EQ(l[7], "\"0\",\"200\",\"00\",\"111\"\r");
  EXPECT_EQ(l[8], "\"v2.5\",\"\",\"\"\r");
  const formas::Cuentas corrida = f().cuentas();
  f().CmdBorra_Click();
  f().panelDatos()->FijaTexto(1, QStringLiteral("7"));
  ASSERT_TRUE(f().LeeResultados());
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
  // The sums come back at the seven digits a single is written with.
  const auto igual = [](const formas::Cuentas& x, const formas::Cuentas& y) {
    return x.ensayos == y.ensayos && x.repeticiones == y.repeticiones && std::abs(x.sumaX - y.sumaX) < 1e-4 &&
           std::abs(x.sumaY - y.sumaY) < 1e-4;
  };
  EXPECT_TRUE(igual(f().cuentas(), corrida));
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_EQ(formas::FormatoFormas().Bytes(*f().formatoResultados().Corrida()), bytes);
  // The older layout: no tag, the colours of modes 0 and 2 in the slots.
  QList<QByteArray> viejo = l.mid(0, 12);
  viejo[8] = "\"1\",\"2\",\"3\"\r";
  viejo[9] = "\"4\",\"5\",\"6\"\r";
  viejo[10] = "\"7\",\"8\",\"9\"\r";
  inst.Escribe(QStringLiteral("Resul/Formas/") + nombre, viejo.join('\n') + '\n');
  ASSERT_TRUE(f().LeeResultados());
  EXPECT_EQ(f().tablaColores()[0][0], 1);
  EXPECT_EQ(f().tablaColores()[2][8], 9);
  EXPECT_TRUE(igual(f().cuentas(), corrida));
  // A damaged file changes nothing.
  inst.Escribe(QStringLiteral("Resul/Formas/") + nombre, "\"P1\"\r\n");
  f().CmdBorra_Click();
  EXPECT_FALSE(f().LeeResultados());
  EXPECT_EQ(f().cuentas(), formas::Cuentas{});
}

// Three runs saved, then charted: oldest first, the mean horizontal and
// vertical errors of each, with the horizontal curve ticked; unticking it
// ticks the vertical one; closed, the run on show comes back.
TEST_F(Formas, ElGraficoDeTresCorridas) {
  Arranca();
  Inicia();
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Escape);
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Formas/") + f().ficheroResultados());
  const QList<QByteArray> l = bytes.split('\n');
  ASSERT_EQ(l.size(), 16);
  QFile::remove(inst.Ruta(QStringLiteral("Resul/Formas/") + f().ficheroResultados()));
  const std::array<QByteArray, 3> registros = {"2,10,-4,0\r", "1,-2.5,3,1\r", "4,0,0,0\r"};
  for (int dia = 1; dia <= 3; ++dia) {
    QList<QByteArray> c = l;
    c[11] = registros[dia - 1];
    inst.Escribe(QStringLiteral("Resul/Formas/P1(2026-01-0%1)10h00m").arg(dia), c.join('\n'));
  }
  const formas::Cuentas corrida = f().cuentas();
  f().CmdProgreso_Click();
  ASSERT_TRUE(f().FrmProgreso()->isVisible());
  const auto& s = f().FrmProgreso()->sesiones();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s.front().etiqueta, QStringLiteral(" 2026-01-01 - 10h00m"));
  EXPECT_EQ(s[0].valores, (std::vector<double>{5, -2}));
  EXPECT_EQ(s[1].valores, (std::vector<double>{-2.5, 3}));
  EXPECT_EQ(s[2].valores, (std::vector<double>{0, 0}));
  QCheckBox* h = f().FrmProgreso()->ChkHorizontal();
  QCheckBox* v = f().FrmProgreso()->ChkVertical();
  EXPECT_TRUE(h->isChecked());
  EXPECT_FALSE(v->isChecked());
  QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(5, h->height() / 2));
  EXPECT_FALSE(h->isChecked());
  EXPECT_TRUE(v->isChecked());
  f().CmdClose_Click();
  EXPECT_EQ(f().cuentas().ensayos, corrida.ensayos);
}

// With a presentation time the model hides after it, Space shows it again
// in its own half for that time and counts the repetition, and leaves both
// halves empty until the copy is resized (the model never stands in the
// copy's place); a right click brings the hidden model back.
TEST_F(Formas, ElModeloSeOcultaYSpaceLoRepite) {
  Arranca();
  f().panelDatos()->FijaTexto(2, QStringLiteral("0.5"));
  Inicia();
  ASSERT_TRUE(f().respera().isActive());
  EXPECT_EQ(f().respera().interval(), 500);
  const formas::Figura& modelo = f().figura(FormFormas::Modelo);
  const double tpp = TwipsPorPixelPantalla();
  const QPoint centro(static_cast<int>(modelo.x / tpp), static_cast<int>(modelo.y / tpp));
  const QColor fondo = f().Formas()->Imagen().pixelColor(2, 2);
  EXPECT_NE(f().Formas()->Imagen().pixelColor(centro), fondo);
  f().Respera_Timer();
  EXPECT_EQ(f().Formas()->Imagen().pixelColor(centro), fondo);
  const formas::Figura& copia = f().figura(FormFormas::Copia);
  const QPoint centroCopia(static_cast<int>(copia.x / tpp), static_cast<int>(copia.y / tpp));
  ASSERT_NE(f().Formas()->Imagen().pixelColor(centroCopia), fondo);
  Tecla(Qt::Key_Space);
  EXPECT_EQ(f().cuentas().repeticiones, 1);
  EXPECT_EQ(f().Formas()->Imagen().pixelColor(centro), fondo);
  EXPECT_EQ(f().Formas()->Imagen().pixelColor(centroCopia), fondo) << "the model stayed in the copy's place";
  Tecla(Qt::Key_Up);
  EXPECT_NE(f().Formas()->Imagen().pixelColor(centroCopia), fondo) << "the copy is back at the next step";
  const QSize campo = f().Formas()->size();
  QTest::mouseClick(f().Formas(), Qt::RightButton, {}, QPoint(campo.width() / 2, campo.height() / 2));
  EXPECT_NE(f().Formas()->Imagen().pixelColor(centro), fondo);
  EXPECT_TRUE(f().respera().isActive());
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().respera().isActive());
}

// F5 during a run covers the window with the grey rest screen; a click on
// it takes it away and gives the keys back to the run's answer box.
TEST_F(Formas, LaPantallaGrisSeQuitaConUnClic) {
  Arranca();
  Inicia();
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(f().Syntonic()->isVisible());
  QTest::mouseClick(f().Syntonic(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(f().Syntonic()->isVisible());
  EXPECT_TRUE(f().Entra()->hasFocus());
  Tecla(Qt::Key_Escape);
}

}  // namespace
}  // namespace zev

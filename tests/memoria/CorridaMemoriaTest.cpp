// Runs of the visual memory exercise played with real clicks on its field,
// the clock a test clock so that the waits of a screen pass at once; the
// starts that are refused; and the grid's geometry at two screen sizes.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"
#include "PanelResultadosMemoria.h"
#include "VistaContenido.h"
#include "Metronomo.h"
#include "BuscaResultados.h"

#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using namespace memoria;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;
using Fase = FormMemoria::Fase;

class CorridaMemoriaTest : public ::testing::Test {
 protected:
  CorridaMemoriaTest() : reloj(QDateTime(QDate(2026, 3, 4), QTime(10, 0))), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    QFile::remove(inst.Pref(QStringLiteral("Enlace")));
  }
  ~CorridaMemoriaTest() override {
    arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  // Presentations, divisions, the count of the test, content, test, level.
  void Arranca(int presentaciones, int divisiones, int cuenta, int contenido, int prueba, int nivel = 0) {
    PrefeMemoria p = PrefeDefecto();
    p.datos[kPresentaciones] = QString::number(presentaciones);
    p.datos[kDivisiones] = QString::number(divisiones);
    p.datos[kCaracteres + prueba] = QString::number(cuenta);
    p.limites[kCaracteres + prueba].minimo = 0;
    p.contenido = contenido;
    p.prueba = prueba;
    p.nivel = nivel;
    inst.Escribe(QStringLiteral("Pref/PrefeMemoria"), BytesPrefeMemoria(p));
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormMemoria& form() { return *arranque->form; }
  void Inicia() { QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton); }
  // A press on the cell of a slot.
  void PulsaRanura(int slot) {
    const Cuadricula& g = form().cuadricula();
    const RectCelda c = g.Forma(form().itemsPantalla().celdas[slot - 1]);
    QTest::mouseClick(form().Campo(), Qt::LeftButton, {},
                      QPoint(APixeles(c.izquierda + c.lado / 2), APixeles(c.arriba + c.lado / 2)));
  }
  const EntradaMemoria& Entrada(int contenido, int prueba) { return form().tablaResultados()[contenido][prueba]; }

  RelojFijo reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

// Escala at level 0 with three numbers: the screen is shown through the
// clock (ready, blank, the presentation time) before the answers open;
// cells 1, 3, 2, 3 count three hits and one error, and with one
// presentation the run ends with its summary.
TEST_F(CorridaMemoriaTest, EscalaConTresNumeros) {
  Arranca(1, 3, 3, kNumeros, kEscala);
  const int64_t antes = reloj.MonotonicoNs();
  Inicia();
  ASSERT_TRUE(form().corriendo());
  ASSERT_EQ(form().fase(), Fase::Responde);
  EXPECT_GE(reloj.MonotonicoNs() - antes, 1'800'000'000);
  EXPECT_EQ(form().itemsPantalla().items, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(form().Campo()->ColorEn(form().cuadricula().Forma(form().itemsPantalla().celdas[0]).izquierda + 200,
                                    form().cuadricula().Forma(form().itemsPantalla().celdas[0]).arriba + 200),
            form().ColorCaja());
  for (int slot : {1, 3, 2}) PulsaRanura(slot);
  ASSERT_TRUE(form().corriendo());
  PulsaRanura(3);
  Arranque::Espera([&] { return !form().corriendo(); }, 5000);
  EXPECT_FALSE(form().corriendo());
  const EntradaMemoria& e = Entrada(kNumeros, kEscala);
  EXPECT_EQ(e.aciertos, 3);
  EXPECT_EQ(e.fallos, 1);
  EXPECT_EQ(e.pantallas, 1);
  EXPECT_TRUE(form().resultadosSinGrabar());
  ASSERT_EQ(form().resumen().size(), 4);
  EXPECT_TRUE(form().resumen()[1].contains(QStringLiteral("Aciertos = 3 Fallos = 1"))) << form().resumen()[1].toStdString();
}

// Parejas at level 0 with two pairs: a wrong second card, then both pairs;
// Esc ends a run with no limit of presentations. The repeat corner shows
// the same cells again and counts a repeat.
TEST_F(CorridaMemoriaTest, ParejasRepiteYEsc) {
  Arranca(0, 4, 2, kLetras, kParejasPrueba);
  Inicia();
  ASSERT_EQ(form().fase(), Fase::Responde);
  const auto celdas = form().itemsPantalla().celdas;
  const double W = ATwips(form().width()), H = ATwips(form().height());
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(APixeles(W - 30), APixeles(H - 30)));
  EXPECT_EQ(form().itemsPantalla().celdas, celdas);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).repeticiones, 1);
  for (int slot : {1, 3, 1, 2, 3, 4}) PulsaRanura(slot);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).aciertos, 2);
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).fallos, 1);
  Arranque::Espera([&] { return form().pantallaActual() == 2 && form().fase() == Fase::Responde; }, 5000);
  EXPECT_EQ(form().pantallaActual(), 2);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Entrada(kLetras, kParejasPrueba).pantallas, 1);
}

// A start that cannot be played is refused with its message and leaves no
// run going; a second start on results already held asks, and Cancel
// leaves the idle screen as it was.
TEST_F(CorridaMemoriaTest, LosArranquesRechazados) {
  struct Caso {
    const char* que;
    int divisiones, cuenta, contenido, prueba;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"two divisions", 2, 3, kNumeros, kEscala, "Debe haber al menos tres filas de cuadros"},
      {"five pairs on nine cells", 3, 5, kLetras, kParejasPrueba, "no caben"},
      {"two figures to ask three", 4, 2, kLetras, kPosicion, "no caben"},
  };
  for (const Caso& c : casos) {
    Arranca(1, c.divisiones, c.cuenta, c.contenido, c.prueba);
    Inicia();
    EXPECT_FALSE(form().corriendo()) << c.que;
    ASSERT_EQ(arranque->errores.size(), 1) << c.que;
    EXPECT_TRUE(arranque->errores[0].contains(QString::fromUtf8(c.mensaje))) << arranque->errores[0].toStdString();
    arranque.reset();
  }
  Arranca(0, 3, 3, kNumeros, kEscala);
  Inicia();
  PulsaRanura(2);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  ASSERT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  Inicia();
  EXPECT_FALSE(form().corriendo());
  ASSERT_TRUE(form().FrmBorra()->isVisible());
  QTest::mouseClick(form().FrmBorra()->BotonCancela(), Qt::LeftButton);
  EXPECT_FALSE(form().FrmBorra()->isVisible());
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  // Add keeps the counts; Erase clears them.
  Inicia();
  QTest::mouseClick(form().BotonSumaB(), Qt::LeftButton);
  EXPECT_TRUE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 1);
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  Inicia();
  QTest::mouseClick(form().FrmBorra()->BotonOK(), Qt::LeftButton);
  EXPECT_TRUE(form().corriendo());
  EXPECT_EQ(Entrada(kNumeros, kEscala).fallos, 0);
}

// The table with its time sums to the microsecond: the file writes a real
// to 15 digits.
TablaMemoria AlMicrosegundo(TablaMemoria t) {
  for (auto& fila : t)
    for (EntradaMemoria& e : fila) e.tiempo = std::round(e.tiempo * 1e6) / 1e6;
  return t;
}

// A run saved and read back: the file holds the run, the search shows it
// again after the results were cleared, Cancel brings back what was on
// show, and Choose takes the file. A damaged file changes nothing; an
// older file is rewritten once in the current layout when every patient
// is searched, the damaged and the current ones left as they are.
TEST_F(CorridaMemoriaTest, GrabaLeeYPasaAlFormatoActual) {
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"A1\",\"\",\"#FALSE#\"\r\n\"V\",0,\"#FALSE#\"\r\n");
  Arranca(1, 3, 3, kNumeros, kEscala);
  ASSERT_EQ(form().IDPaciente(), QStringLiteral("A1"));
  Inicia();
  for (int slot : {1, 3, 2, 3}) PulsaRanura(slot);
  Arranque::Espera([&] { return !form().corriendo(); }, 5000);
  ASSERT_FALSE(form().corriendo());
  memoria::PanelResultadosMemoria* panel = form().panelResultados();
  EXPECT_EQ(panel->Resul(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(panel->Resul(1)->text(), QStringLiteral("3"));
  EXPECT_EQ(panel->Resul(2)->text(), QStringLiteral("1"));
  EXPECT_EQ(panel->SNivel(0)->text(), QStringLiteral("N1"));
  EXPECT_EQ(panel->Label2(11)->text(), QStringLiteral("Posición"));
  const TablaMemoria jugada = AlMicrosegundo(form().tablaResultados());
  // Another content shows its own rows; the content of the run shows its
  // counts again.
  form().CmdContenido_Click();
  EXPECT_EQ(panel->Resul(1)->text(), QStringLiteral("0"));
  EXPECT_EQ(panel->LabelR(5)->text(), QStringLiteral("Resultados (Letras)"));
  form().CmdContenido_Click();
  EXPECT_EQ(panel->Resul(1)->text(), QStringLiteral("3"));
  EXPECT_EQ(panel->LabelR(5)->text(), QStringLiteral("Resultados (Números)"));
  form().CmdGraba_Click();
  form().CmdOKGraba_Click();
  ASSERT_FALSE(form().resultadosSinGrabar());
  const QString carpeta = inst.Resultados(QStringLiteral("Memoria"));
  const QStringList nombres = QDir(carpeta).entryList(QDir::Files);
  ASSERT_EQ(nombres.size(), 1);
  const QString nombre = nombres[0];
  const QByteArray grabado = inst.Lee(QStringLiteral("Resul/Memoria/") + nombre);
  FormatoMemoria formato;
  const auto leido = formato.LeeResultado(grabado);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->id, QStringLiteral("A1"));
  EXPECT_EQ(leido->nombre, nombre);
  EXPECT_EQ(AlMicrosegundo(leido->tabla), jugada);
  EXPECT_EQ(leido->resumen, form().resumen());
  EXPECT_EQ(formato.BytesResultado(*leido), grabado);

  form().BorraResultados();
  ASSERT_EQ(form().tablaResultados()[kNumeros][kEscala].aciertos, 0);
  form().CmdLee_Click();
  ASSERT_EQ(form().FrmBusca()->ListaFichBusca()->count(), 1);
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(AlMicrosegundo(form().tablaResultados()), jugada);
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().tablaResultados()[kNumeros][kEscala].aciertos, 0);
  form().CmdLee_Click();
  form().ListaFichBusca_Click(0);
  form().CmdOKLee_Click();
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(AlMicrosegundo(form().tablaResultados()), jugada);
  EXPECT_EQ(panel->Resul(1)->text(), QStringLiteral("3"));
  EXPECT_FALSE(form().resultadosSinGrabar());

  // An older file (three result lines, mode 0's colours), a damaged one
  // and a current one of another patient.
  QList<QByteArray> lineas = grabado.split('\n').mid(0, 8);
  lineas[7] = lineas[7].left(lineas[7].lastIndexOf(',')) + ",\"01\"\r";
  QByteArray viejo = lineas.join('\n') + "\n1,2,3\r\n4,5,6\r\n7,8,9\r\n1,4,2,3.5,0,1\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
  viejo.replace(nombre.toLatin1(), "B2(2020-01-01)10h00m");
  viejo.replace("\"A1\"", "\"B2\"");
  inst.Escribe(QStringLiteral("Resul/Memoria/B2(2020-01-01)10h00m"), viejo);
  inst.Escribe(QStringLiteral("Resul/Memoria/C3(2020-01-01)10h00m"), grabado.left(grabado.size() / 2));
  QByteArray otro = grabado;
  otro.replace("\"A1\"", "\"D4\"");
  inst.Escribe(QStringLiteral("Resul/Memoria/D4(2020-01-01)10h00m"), otro);
  arranque->respuestaPregunta = false;
  form().FijaFicheroResultados(QStringLiteral("C3(2020-01-01)10h00m"));
  EXPECT_FALSE(form().LeeResultados());
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Memoria/C3(2020-01-01)10h00m")));
  EXPECT_EQ(AlMicrosegundo(form().tablaResultados()), jugada);
  form().CmdLee_Click();
  form().FrmBusca()->IDBusca()->clear();
  form().BuscaFicheros();
  EXPECT_EQ(form().FrmBusca()->ListaFichBusca()->count(), 4);
  const auto nuevo = formato.LeeResultado(inst.Lee(QStringLiteral("Resul/Memoria/B2(2020-01-01)10h00m")));
  ASSERT_TRUE(nuevo);
  EXPECT_EQ(nuevo->capa, CapaMemoria::Actual);
  EXPECT_EQ(nuevo->id, QStringLiteral("B2"));
  EXPECT_EQ(nuevo->tabla[kNumeros][kEscala].aciertos, 4);
  EXPECT_EQ(nuevo->tabla[kNumeros][kEscala].nivelMostrado, 1);
  EXPECT_TRUE(nuevo->resumen[1].contains(QStringLiteral("Aciertos = 4 Fallos = 2"))) << nuevo->resumen[1].toStdString();
  EXPECT_EQ(nuevo->colores[1][0], 86);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Memoria/C3(2020-01-01)10h00m")), grabado.left(grabado.size() / 2));
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Memoria/D4(2020-01-01)10h00m")), otro);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Memoria/") + nombre), grabado);
  // The pass leaves the run on show as it was.
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(AlMicrosegundo(form().tablaResultados()), jugada);

  // The damaged file chosen from the list asks message 10; Yes deletes it.
  // The delete button asks with the name right-aligned on 34 columns.
  arranque->preguntas.clear();
  arranque->respuestaPregunta = true;
  form().CmdLee_Click();
  form().FrmBusca()->IDBusca()->clear();
  form().BuscaFicheros();
  QListWidget* lista = form().FrmBusca()->ListaFichBusca();
  const auto fila = [&](const QString& n) {
    for (int k = 0; k < lista->count(); ++k)
      if (lista->item(k)->text() == n) return k;
    return -1;
  };
  form().ListaFichBusca_Click(fila(QStringLiteral("C3(2020-01-01)10h00m")));
  ASSERT_EQ(arranque->preguntas.size(), 1);
  EXPECT_TRUE(arranque->preguntas[0].startsWith(form().Mensaje(10)));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Memoria/C3(2020-01-01)10h00m")));
  form().FrmBusca()->IDBusca()->clear();
  form().BuscaFicheros();
  ASSERT_EQ(lista->count(), 3);
  form().ListaFichBusca_Click(fila(QStringLiteral("D4(2020-01-01)10h00m")));
  form().CmdBasura_Click();
  ASSERT_EQ(arranque->preguntas.size(), 2);
  EXPECT_EQ(arranque->preguntas[1].toStdString(),
            (form().Mensaje(0) + u'\r' + QString(14, u' ') + QStringLiteral("D4(2020-01-01)10h00m?")).toStdString());
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Memoria/D4(2020-01-01)10h00m")));
  // The list is made again for the ID of the row, which has no file left.
  EXPECT_EQ(lista->count(), 0);
}

// F10 in a run starts the metronome at the rate of Comunes and shows the
// rate; its ticks, due on the clock, play the second sound first, then the
// first, and leave the focus on the key box; the rate goes a second later.
// The end of the run stops the ticks.
TEST_F(CorridaMemoriaTest, ElMetronomoEnUnaCorrida) {
  Arranca(0, 3, 3, kNumeros, kEscala);
  Metronomo& m = *form().metronomo();
  QStringList tics;
  m.FijaReproductor([&](const QString& r) { tics << r; });
  Inicia();
  ASSERT_EQ(form().fase(), Fase::Responde);
  QTest::keyClick(form().Entra(), Qt::Key_F10);
  ASSERT_TRUE(m.enMarcha());
  EXPECT_EQ(m.intervaloMs(), IntervaloMetronomoMs(m.ritmo()));
  auto* hercios = form().findChild<QLabel*>(QStringLiteral("Hercios"));
  ASSERT_TRUE(hercios);
  EXPECT_TRUE(hercios->isVisible());
  EXPECT_EQ(hercios->text(), QString::number(m.ritmo()));
  const QString sonidos = inst.Ruta(QStringLiteral("Prog/Sonidos/"));
  for (int k = 0; k < 2; ++k) {
    reloj.Avanza(m.intervaloMs());
    EXPECT_TRUE(m.Atiende());
  }
  EXPECT_EQ(tics, (QStringList{sonidos + QStringLiteral("Metro2.wav"), sonidos + QStringLiteral("Metro1.wav")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !hercios->isVisible(); }, 3000));
  EXPECT_EQ(QApplication::focusWidget(), form().Entra());
  QTest::keyClick(form().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(form().corriendo());
  EXPECT_FALSE(m.enMarcha());
}

// The border round a cell that shows its item after a hit, in pixels
// whatever the screen's twips: 22 for flags, 2 for faces and figures, 12
// for the second figure set, the frame width f for hands and characters
// (f = 20 for a grid of 3, 19 for a grid of 4). Half of it lies outside
// the shape, counted on the shape's middle row leftwards from its edge.
TEST_F(CorridaMemoriaTest, ElBordeDeLasCeldasEnPixeles) {
  struct Caso {
    int contenido;
    bool segundoJuego;
    int n;
    int borde;
  };
  const Caso casos[] = {
      {kNumeros, false, 3, 20}, {kCaras, false, 3, 2},  {kFigurasDibujos, false, 3, 2},
      {kFigurasDibujos, true, 3, 12}, {kManos, false, 4, 19}, {kBanderas, false, 3, 22},
  };
  for (const Caso& c : casos) {
    Arranca(1, c.n, 3, c.contenido, kEscala);
    if (c.segundoJuego) {
      QTest::mouseClick(form().barra()->BotonDe(Boton::Ajustes), Qt::LeftButton);
      QTest::mousePress(form().Figura(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
      QTest::mouseRelease(form().Figura(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
    }
    ASSERT_EQ(form().segundoJuego(), c.segundoJuego) << c.contenido;
    Inicia();
    ASSERT_EQ(form().fase(), Fase::Responde) << c.contenido;
    PulsaRanura(1);
    ASSERT_EQ(Entrada(c.contenido, kEscala).aciertos, 1) << c.contenido;
    const QColor bien = form().coloresRespuesta().acierto;
    const RectCelda forma = form().cuadricula().Forma(form().itemsPantalla().celdas[0]);
    const QImage imagen = form().Campo()->Imagen().convertToFormat(QImage::Format_RGB32);
    const int y = static_cast<int>(forma.arriba / TwipsPorPixelPantalla() + forma.lado / TwipsPorPixelPantalla() / 2);
    int fuera = 0;
    for (int x = static_cast<int>(forma.izquierda / TwipsPorPixelPantalla()) - 1; x >= 0; --x) {
      const QColor p = imagen.pixelColor(x, y);
      if (std::abs(p.red() - bien.red()) + std::abs(p.green() - bien.green()) + std::abs(p.blue() - bien.blue()) >= 60)
        break;
      ++fuera;
    }
    EXPECT_NEAR(fuera, c.borde / 2.0, 1.0) << c.contenido << (c.segundoJuego ? " B" : "");
    QTest::keyClick(form().Entra(), Qt::Key_Escape);
    arranque.reset();
  }
}

// The grid at 1920 × 1080 and 1024 × 768 (15 twips a pixel), in pixels.
TEST(CuadriculaMemoria, LaCuadriculaEnPixeles) {
  struct Caso {
    int ancho, alto, n;
    double lado, x0, y0;
    int marco;
  };
  const Caso casos[] = {
      {1920, 1080, 5, 194.4, 528, 64.8, 18},
      {1024, 768, 3, 230.4, 204.8, 46.08, 20},
      {1024, 768, 20, 34.56, 204.8, 46.08, 3},
  };
  for (const Caso& c : casos) {
    const Cuadricula g = CalculaCuadricula(c.ancho * 15.0, c.alto * 15.0, c.n);
    EXPECT_NEAR(g.s / 15, c.lado, 1e-9) << c.ancho;
    EXPECT_NEAR(g.x0 / 15, c.x0, 1e-9) << c.ancho;
    EXPECT_NEAR(g.y0 / 15, c.y0, 1e-9) << c.ancho;
    EXPECT_EQ(g.marco, c.marco) << c.n;
    // The middle of the last cell is that cell; past the grid, none.
    const RectCelda ultima = g.Forma({c.n, c.n});
    EXPECT_EQ(g.CeldaEn(ultima.izquierda + ultima.lado / 2, ultima.arriba + ultima.lado / 2), (Celda{c.n, c.n}));
    EXPECT_FALSE(g.CeldaEn(g.x0 + c.n * g.s + 1, g.y0));
    EXPECT_TRUE(g.EnFin(10, 10));
    EXPECT_TRUE(g.EnRepite(c.ancho * 15.0 - 10, c.alto * 15.0 - 10));
    EXPECT_FALSE(g.EnRepite(c.ancho * 15.0 / 2, c.alto * 15.0 - 10));
  }
}

}  // namespace
}  // namespace zev

// A contrast run driven headless as an operator drives it: the start
// button, the instruction screen, the answers by arrow keys and keypad
// characters, the stop panel between the eyes, the results view with its
// grid and graph, the re-measure of a cell, the save, the search and the
// standard session's summary.

#include "FormCSF.h"

#include "AvisoCSF.h"
#include "FormCSFPrueba.h"
#include "BuscaCanceladaPrueba.h"
#include "GraficoCSF.h"
#include "PaginaGraficoCSF.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "CajaEntrada.h"
#include "DiscoLleno.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "ResumenSesion.h"

#include "EtiquetaClic.h"

#include "Impresion.h"
#include "PdfPrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::FormCSFPrueba;

class CorridaCSF : public FormCSFPrueba {
 protected:
  void Pulsa(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  QWidget* Foco() { return QApplication::focusWidget(); }
  void Tecla(int tecla, Qt::KeyboardModifiers m = {}) {
    ASSERT_EQ(Foco(), form().Entra()) << (Foco() ? Foco()->objectName().toStdString() : "none");
    QTest::keyClick(Foco(), static_cast<Qt::Key>(tecla), m);
  }
  // The arrow of the grating on show: seen.
  void Acierta() {
    static const int kFlechas[] = {0, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right};
    Tecla(kFlechas[form().biseccion().orientacion()]);
  }
  // The run of the eyes ticked: start button, then a click on the screen.
  void Empieza() {
    Pulsa(form().BotonBarra(Boton::Inicio));
    ASSERT_TRUE(form().Aviso()->isVisible());
    Pulsa(form().Aviso()->LblAviso(11));
    ASSERT_FALSE(form().Aviso()->isVisible());
    ASSERT_TRUE(form().biseccion().corriendo());
  }
  csf::TablasCSF tablas() { return form().tablas(); }
};

TEST_F(CorridaCSF, DosOjosConElPanelDeParadaYLaVistaDeResultados) {
  Arranca();
  // O.D. and A.O. chosen, O.I. not.
  QTest::mouseClick(form().ChkOjo(0), Qt::LeftButton, {}, QPoint(8, form().ChkOjo(0)->height() / 2));
  ASSERT_TRUE(form().ChkOjo(0)->isChecked() && form().ChkOjo(2)->isChecked());
  Empieza();
  EXPECT_TRUE(form().resultadosSinGrabar());
  EXPECT_TRUE(form().FondoPrueba()->isVisible());
  EXPECT_TRUE(form().FrmDatos()->isHidden());
  EXPECT_EQ(form().EtiquetaOjo()->text(), "O.D.");
  // Seen at the lower normal value and at the top value: each frequency
  // ends with its top value after two answers.
  for (int i = 0; i < 10; ++i) Acierta();
  ASSERT_TRUE(form().Detencion()->isVisible());
  EXPECT_EQ(form().Label8()->text(), "Se ha medido O.D.");
  EXPECT_EQ(form().CmdSigue()->text(), "Mide A.O.");
  EXPECT_EQ(form().CmdRepite()->text(), "Repite O.D.");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(form().sensibilidad(i, 0), tablas().norma(i, csf::FilaNorma::Maximo).sensibilidad) << i;
  // An arrow or Escape while the panel is up does nothing.
  Tecla(Qt::Key_Up);
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(form().Detencion()->isVisible());
  EXPECT_EQ(form().CmdSigue()->text(), "Mide A.O.");
  // The eye again, ended at once, then "=" measures the next one.
  Pulsa(form().CmdRepite());
  EXPECT_EQ(form().EtiquetaOjo()->text(), "O.D.");
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(form().Detencion()->isVisible());
  Tecla(Qt::Key_Equal);
  EXPECT_TRUE(form().Detencion()->isHidden());
  EXPECT_EQ(form().EtiquetaOjo()->text(), "A.O.");
  // The keypad answers through its characters: a miss at 1.5 cycles per
  // degree ("2") leaves the row's sensitivity as it was.
  Tecla(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(form().biseccion().cuenta(2, 1, 1), -1);
  EXPECT_EQ(form().biseccion().respuestas(2, 1, 1), "0");
  // Escape ends the last eye: the results view.
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(form().biseccion().corriendo());
  EXPECT_TRUE(form().FondoPrueba()->isHidden());
  EXPECT_TRUE(form().Detencion()->isHidden());
  EXPECT_FALSE(form().FrmValores()->isHidden());
  EXPECT_FALSE(form().Grafico()->isHidden());
  EXPECT_EQ(form().filasResultado(), 5);
  EXPECT_EQ(form().EdCurva(2)->text(), "250");
  EXPECT_EQ(form().EdCurva(12)->text(), "0");
  // The graph: the band filled at 6 cycles per degree, the O.D. curve in blue.
  const QImage g = form().Grafico()->Imagen();
  const QPointF banda = csf::PuntoGrafico(g.size(), false, csf::XFrecuencia(6),
                                          (csf::YSensibilidad(80) + csf::YSensibilidad(250)) / 2) + QPointF(5, 0);
  EXPECT_EQ(g.pixelColor(banda.toPoint()), csf::kColorBanda);
  const QPointF curva = csf::PuntoGrafico(g.size(), false, csf::XFrecuencia(6), csf::YSensibilidad(250));
  bool azul = false;
  for (int dy = -2; dy <= 2; ++dy) azul = azul || g.pixelColor(curva.toPoint() + QPoint(0, dy)) == QColor(0, 0, 255);
  EXPECT_TRUE(azul);
}

TEST_F(CorridaCSF, RepiteElOjoYLaRemedidaDeUnaCelda) {
  Arranca();
  Empieza();  // A.O. alone
  for (int i = 0; i < 10; ++i) Acierta();
  // The last chosen eye ended: the results view, no stop panel.
  ASSERT_FALSE(form().FrmValores()->isHidden());
  EXPECT_EQ(form().sensibilidad(3, 2), 250.0f);
  // The cell of 6 cycles per degree, A.O.: a miss at the lower normal
  // value (80), then seen at level 8 (sensitivity 5).
  Pulsa(form().EdCurva(12));
  EXPECT_TRUE(form().LblComprueba()->isEnabled());
  Pulsa(form().LblComprueba());
  ASSERT_TRUE(form().biseccion().remedida());
  EXPECT_EQ(form().EdCurva(12)->text(), "80");
  Tecla(Qt::Key_Down);
  // Enter in a re-measure shows the first presentation again.
  Tecla(Qt::Key_Return);
  EXPECT_EQ(form().biseccion().actual().S, 80.0f);
  Tecla(Qt::Key_Down);
  Acierta();
  EXPECT_EQ(form().biseccion().actual().S, 19.0f);
  // Missed at 19 and at 9: the fourth step ends it, the cell keeps the 5 seen.
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  ASSERT_FALSE(form().biseccion().corriendo());
  EXPECT_FALSE(form().FrmValores()->isHidden());
  EXPECT_EQ(form().sensibilidad(3, 2), 5.0f);
  EXPECT_EQ(form().EdCurva(12)->text(), "5");
}

TEST_F(CorridaCSF, GrabaBuscaYReabreLaCorrida) {
  Arranca();
  Empieza();
  for (int i = 0; i < 10; ++i) Acierta();
  Pulsa(form().BotonBarra(Boton::Graba));
  ASSERT_TRUE(form().FrmGraba()->isVisible());
  form().CmdOKGraba_Click();
  EXPECT_FALSE(form().resultadosSinGrabar());
  const QString nombre = form().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/CSF/") + nombre);
  ASSERT_TRUE(bytes.startsWith("\"P01\",\"" + form().fechaHoy().toLatin1() + "\",5\r\n\"Visi\xf3n de Contraste\"\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n5\r\n1.5,0,0,150\r\n3,0,0,210\r\n6,0,0,250\r\n12,0,0,150\r\n18,0,0,100\r\n-"));
  // Erased, then the file chosen in the search list brings the run back;
  // Cancel puts back the erased state, OK keeps the file.
  Pulsa(form().BotonBarra(Boton::Borra));
  EXPECT_EQ(form().filasResultado(), 0);
  Pulsa(form().BotonBarra(Boton::Lee));
  ASSERT_TRUE(form().FrmBusca()->isVisible());
  ASSERT_EQ(form().FrmBusca()->ListaFichBusca()->count(), 1);
  form().ListaFichBusca_Click(0);
  EXPECT_EQ(form().sensibilidad(3, 2), 250.0f);
  EXPECT_FALSE(form().Grafico()->isHidden());
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().filasResultado(), 0);
  Pulsa(form().BotonBarra(Boton::Lee));
  form().ListaFichBusca_Click(0);
  form().CmdOKLee_Click();
  EXPECT_TRUE(form().FrmBusca()->isHidden());
  EXPECT_EQ(form().filasResultado(), 5);
  EXPECT_EQ(form().sensibilidad(5, 2), 100.0f);
  EXPECT_EQ(form().biseccion().cuenta(2, 1, 5), 2);
  EXPECT_FALSE(form().resultadosSinGrabar());
  // A damaged file is refused and named; no other file's results stay on
  // show under its name, and Cancel brings back those on show before.
  inst.Escribe(QStringLiteral("Resul/CSF/") + nombre, bytes.left(120));
  Pulsa(form().BotonBarra(Boton::Lee));
  form().ListaFichBusca_Click(0);
  ASSERT_EQ(arranque->errores.size(), 1);
  EXPECT_TRUE(arranque->errores[0].contains(nombre));
  EXPECT_EQ(form().filasResultado(), 0);
  EXPECT_TRUE(form().Grafico()->isHidden());
  EXPECT_TRUE(form().FrmBusca()->FileBusca()->text().isEmpty());
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().filasResultado(), 5);
  EXPECT_EQ(form().sensibilidad(5, 2), 100.0f);
}

// A run saved and erased; then an eye unticked and a data field changed by
// clicks, the saved file chosen in the search and the search cancelled: the
// settings on show before the search are back, and no results. (The graph
// the file showed stays open, drawn again from the settings put back.)
TEST_F(CorridaCSF, CancelarLaBusquedaDevuelveLosAjustesEnPantalla) {
  Arranca();
  Empieza();
  for (int i = 0; i < 10; ++i) Acierta();
  Pulsa(form().BotonBarra(Boton::Graba));
  form().CmdOKGraba_Click();
  ASSERT_FALSE(form().resultadosSinGrabar());
  Pulsa(form().BotonBarra(Boton::Borra));
  QTest::mouseClick(form().ChkOjo(0), Qt::LeftButton, {}, QPoint(8, form().ChkOjo(0)->height() / 2));
  const QString dato = form().TextoDato(1);
  prueba::SubeDato(form(), 1);
  ASSERT_NE(form().TextoDato(1), dato);
  prueba::CompruebaCancelaBusca(form(), 0, [this] {
    QStringList a{QString::number(form().filasResultado())};
    for (int k = 0; k < 3; ++k) a << QString::number(form().ChkOjo(k)->isChecked());
    return a;
  });
}

TEST_F(CorridaCSF, LaSesionEstandarGrabaElResumenYTermina) {
  Arranca("\"B1\",#TRUE#,#TRUE#");
  ASSERT_TRUE(form().Aviso()->isVisible());
  EXPECT_TRUE(form().Aviso()->LblAviso(6)->isHidden());
  EXPECT_FALSE(form().sonidoCorrida());
  Pulsa(form().Aviso()->LblAviso(0));
  for (int i = 0; i < 10 && !arranque->terminado; ++i) Acierta();
  ASSERT_TRUE(arranque->terminado);
  const QStringList resumenes = QDir(inst.Ruta(QStringLiteral("Resul/Standard"))).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].startsWith("P01(" + form().fechaHoy() + ")"));
  EXPECT_TRUE(resumenes[0].endsWith("CSFB1"));
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->codigo, "B1");
  ASSERT_EQ(r->lineas.size(), 15u);
  EXPECT_EQ(r->lineas[0], (LineaResumen{"CSF(1.5)O.D.", 0}));
  EXPECT_EQ(r->lineas[5].etiqueta, "CSF(1.5)O.I.");
  EXPECT_EQ(r->lineas[12], (LineaResumen{"CSF(6)A.O.", 250}));
  EXPECT_EQ(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).size(), 1);
}

// On a full disk the session's measurement is kept: the failure is told,
// the results stay on show unsaved and the program open; once there is
// room, leaving asks, and Yes writes the results file and the summary and
// ends the program.
TEST_F(CorridaCSF, UnaSesionEstandarEnDiscoLlenoGuardaLaMedidaHastaQueHaySitio) {
  Arranca("\"B1\",#TRUE#,#TRUE#");
  Pulsa(form().Aviso()->LblAviso(0));
  QDir().mkpath(inst.Ruta(QStringLiteral("Resul/CSF")));
  const int salida = prueba::EnDiscoLleno(16, [&] {
    for (int i = 0; i < 10 && !arranque->terminado && Foco() == form().Entra(); ++i) Acierta();
    int fallos = 0;
    if (arranque->terminado) fallos |= 1;
    if (arranque->errores.size() != 1 || !arranque->errores[0].contains(QStringLiteral("No se puede escribir"))) fallos |= 2;
    if (!form().resultadosSinGrabar() || form().filasResultado() != 5 || !form().FrmDatos()->isVisible()) fallos |= 4;
    if (!QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).isEmpty()) fallos |= 8;
    prueba::HazSitio();
    Pulsa(form().BotonBarra(Boton::Vuelve));
    if (!form().cuadroFinal()->isVisible()) fallos |= 16;
    Pulsa(form().cuadroFinal()->BotonSi());
    if (!arranque->terminado || arranque->errores.size() != 1) fallos |= 32;
    if (fallos) std::fprintf(stderr, "%s\n", qPrintable(arranque->errores.join(u'|')));
    return fallos;
  });
  EXPECT_EQ(salida, 0);
  const QStringList resumenes = QDir(inst.Ruta(QStringLiteral("Resul/Standard"))).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1);
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lineas.size(), 15u);
  EXPECT_EQ(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).size(), 1);
}

TEST_F(CorridaCSF, UnaSesionEstandarSinResultadosNoEscribeNada) {
  Arranca("\"B1\",#TRUE#,#TRUE#");
  Pulsa(form().Aviso());
  Tecla(Qt::Key_Escape);
  ASSERT_TRUE(arranque->terminado);
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Standard")) &&
               !QDir(inst.Ruta(QStringLiteral("Resul/Standard"))).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).isEmpty());
}

// A file of the folder as another installation wrote it: the summary in
// other words, no settings block; and a file that does not read.
TEST_F(CorridaCSF, LaBusquedaDeTodosReescribeLosResumenesYDejaLoDemas) {
  Arranca();
  Empieza();
  for (int i = 0; i < 10; ++i) Acierta();
  Pulsa(form().BotonBarra(Boton::Graba));
  form().CmdOKGraba_Click();
  const QString propio = form().ficheroResultados();
  const QByteArray actual = inst.Lee(QStringLiteral("Resul/CSF/") + propio);
  csf::DatosCSF viejo;
  viejo.id = QStringLiteral("Q02");
  viejo.fecha = QStringLiteral("2020-05-06");
  viejo.resumen = {QStringLiteral("Otro titulo"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w")};
  viejo.filas = {{3, {80, 70, 60}}, {6, {100, 90, 0}}};
  viejo.frecuencias = {3, 6};
  viejo.sensibilidades = {100, 50};
  viejo.nC = 2;
  viejo.cuentas = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0}};
  const QString nombreViejo = QStringLiteral("Q02(2020-05-06)10h11m");
  inst.Escribe(QStringLiteral("Resul/CSF/") + nombreViejo, csf::BytesDatosCSF(viejo));
  inst.Escribe(QStringLiteral("Resul/CSF/R03(2021-01-01)09h00m"), "\"R03\",\"2021-01-01\",5\r\n");
  Pulsa(form().BotonBarra(Boton::Lee));
  form().FrmBusca()->IDBusca()->clear();
  form().CmdIniciaBusca_Click();
  EXPECT_EQ(form().FrmBusca()->ListaFichBusca()->count(), 3);
  // The older file keeps its ID, date, rows and scores, gains no block,
  // and its summary is the one its rows give.
  const auto leido = csf::LeeDatosCSF(inst.Lee(QStringLiteral("Resul/CSF/") + nombreViejo), {});
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->id, "Q02");
  EXPECT_EQ(leido->fecha, "2020-05-06");
  EXPECT_FALSE(leido->prefe);
  EXPECT_EQ(leido->cuentas, viejo.cuentas);
  EXPECT_EQ(leido->resumen, form().ComponeInforme(viejo.filas));
  // The current file is left as it was, the unreadable one untouched.
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/CSF/") + propio), actual);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/CSF/R03(2021-01-01)09h00m")), "\"R03\",\"2021-01-01\",5\r\n");
  // The run on show is untouched by the pass, and Cancel keeps it.
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().sensibilidad(3, 2), 250.0f);
}

// The menu hands over a saved run at a first start: it opens with its graph
// and grid and its settings, and the defaults written a second later are
// the defaults, not the run's. The graph joins the frequencies in
// ascending order; the rows keep the order of the file.
TEST_F(CorridaCSF, UnaCorridaDelMenuSeAbreConSuGrafico) {
  csf::DatosCSF d;
  d.id = QStringLiteral("P01");
  d.fecha = QStringLiteral("2025-03-04");
  d.filas = {{3, {50, 60, 70}}, {1.5f, {20, 30, 40}}, {6, {90, 80, 70}}, {12, {30, 20, 10}}, {18, {5, 6, 7}}, {24, {3, 3, 3}}};
  d.resumen = QStringList(5, QStringLiteral("-"));
  d.frecuencias = {1.5f, 3};
  d.sensibilidades = {100};
  d.nC = 1;
  d.cuentas = {{0, 0, 0}, {0, 0, 0}};
  d.prefe = csf::PrefeCSF{};
  d.prefe->distanciaCm = 250;
  inst.Escribe(QStringLiteral("Resul/CSF/P01(2025-03-04)08h30m"), csf::BytesDatosCSF(d));
  QFile::remove(inst.Pref(QStringLiteral("PrefeCSF")));
  prueba::EscribePantallaCSF(inst);
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P01\",\"P01(2025-03-04)08h30m\",#TRUE#\r\n\"V\",#FALSE#,#FALSE#\r\n");
  arranque = std::make_unique<ArranqueEjercicio<FormCSF>>(inst);
  ASSERT_TRUE(form().arrancado());
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  EXPECT_FALSE(form().Grafico()->isHidden());
  EXPECT_EQ(form().fechaResultados(), "2025-03-04");
  EXPECT_EQ(form().TextoDato(0), "250");
  // Six rows: the grid shows the first five, the graph and the file all.
  EXPECT_EQ(form().filasResultado(), 6);
  EXPECT_EQ(form().EdCurva(4)->text(), "5");
  EXPECT_EQ(form().sensibilidad(6, 0), 3.0f);
  EXPECT_FALSE(form().resultadosSinGrabar());
  EXPECT_EQ(form().biseccion().fila(1).frecuencia, 3.0f);
  const csf::DatosGraficoCSF grafico = form().DatosGrafico(false);
  ASSERT_GE(grafico.filas.size(), 2u);
  EXPECT_EQ(grafico.filas[0].frecuencia, 1.5f);
  EXPECT_EQ(grafico.filas[1].frecuencia, 3.0f);
  ArranqueEjercicio<FormCSF>::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeCSF")); }, 4000);
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeCSF")).startsWith("\"P01\"\r\n300,9,10,3,0,2\r\n"))
      << inst.Lee(QStringLiteral("Pref/PrefeCSF")).toStdString();
  EXPECT_EQ(form().TextoDato(0), "250");
}

TEST_F(CorridaCSF, ImprimeElGraficoYLaPaginaConElLogotipo) {
  prueba::ImpresoraPdf pdf(QStringLiteral("grafico.pdf"));
  QImage logo(300, 100, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(inst.Ruta(QStringLiteral("Prog/Logo.bmp")), "BMP"));
  Arranca();
  Empieza();
  for (int i = 0; i < 10; ++i) Acierta();
  // The clipboard takes the inside of the box, 4 pixels smaller.
  form().CmdClipboard_Click();
  EXPECT_EQ(QApplication::clipboard()->image().size(), form().Grafico()->size() - QSize(4, 4));
  form().ImprimeGrafico();
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  EXPECT_GT(QFileInfo(pdf.Ruta()).size(), 1000);
  // The page: the printer's proportions, the logo 200 units wide and a
  // third as high, then its own print and the page goes away.
  Pulsa(form().Grafico());
  PaginaGraficoCSF* pagina = form().FormDibujo();
  ASSERT_TRUE(pagina->isVisible());
  EXPECT_NEAR(double(pagina->width()) / pagina->height(), 210.0 / 297.0, 0.05);
  ASSERT_TRUE(pagina->Logotipo()->isVisible());
  EXPECT_NEAR(double(pagina->Logotipo()->width()) / pagina->width(), 200.0 / 750, 0.01);
  EXPECT_NEAR(double(pagina->Logotipo()->width()) / pagina->Logotipo()->height(), 3.0, 0.1);
  const QString segunda = QDir(pdf.Carpeta()).filePath(QStringLiteral("pagina.pdf"));
  pdf.impresora().setOutputFileName(segunda);
  Pulsa(pagina->CmdPrint());
  EXPECT_TRUE(pagina->ultimaImpresion()) << pagina->ultimaImpresion().mensaje.toStdString();
  EXPECT_TRUE(pagina->Mensaje()->isVisible());
  ArranqueEjercicio<FormCSF>::Espera([&] { return !pagina->isVisible(); }, 3000);
  EXPECT_FALSE(pagina->isVisible());
  pdf.Retira();
  EXPECT_GT(QFileInfo(segunda).size(), 1000);
}

TEST_F(CorridaCSF, LasTeclasDelOperador) {
  Arranca();
  // The beep frequencies of Comunes are 32-bit whole numbers here.
  EXPECT_EQ(form().frecuenciaAcierto(), 900);
  inst.Escribe(QStringLiteral("Pref/Comunes"), QByteArray(inst.Lee(QStringLiteral("Pref/Comunes"))).replace(",900,", ",40000,"));
  arranque.reset();
  arranque = std::make_unique<ArranqueEjercicio<FormCSF>>(inst);
  ASSERT_TRUE(form().arrancado());
  EXPECT_EQ(form().frecuenciaAcierto(), 40000);
  Empieza();
  EXPECT_TRUE(form().sonidoCorrida());
  Tecla(Qt::Key_ParenLeft);
  EXPECT_FALSE(form().sonidoCorrida());
  // "/" at the first position goes to the fifth, "*" back to the first;
  // later answers count at contrast position 8.
  Tecla(Qt::Key_Slash);
  EXPECT_EQ(form().biseccion().posicionFrecuencia(), 5);
  EXPECT_EQ(form().biseccion().posicionContraste(), 8);
  Tecla(Qt::Key_Asterisk);
  EXPECT_EQ(form().biseccion().posicionFrecuencia(), 1);
  Tecla(Qt::Key_Minus);
  EXPECT_EQ(form().biseccion().posicionContraste(), 7);
  Tecla(Qt::Key_Plus);
  Tecla(Qt::Key_Plus);
  EXPECT_EQ(form().biseccion().posicionContraste(), 9);
  // "." scores a seen answer and the patch on show stays.
  const QImage antes = form().Figura()->Imagen();
  Tecla(Qt::Key_Period);
  EXPECT_EQ(form().biseccion().respuestas(2, 9, 1), "1");
  EXPECT_EQ(form().Figura()->Imagen(), antes);
  // F3 switches the pointer; Backspace shows the graph and hides it again.
  const bool puntero = form().punteroMostrado();
  Tecla(Qt::Key_F3);
  EXPECT_NE(form().punteroMostrado(), puntero);
  EXPECT_EQ(form().cursor().shape(), form().punteroMostrado() ? Qt::ArrowCursor : Qt::BlankCursor);
  Tecla(Qt::Key_Backspace);
  EXPECT_FALSE(form().Grafico()->isHidden());
  Tecla(Qt::Key_Backspace);
  EXPECT_TRUE(form().Grafico()->isHidden());
  // "=" with no further eye ends the run; the frame of the return button
  // then asks about the unsaved run.
  Tecla(Qt::Key_Equal);
  EXPECT_FALSE(form().biseccion().corriendo());
  EXPECT_FALSE(form().FrmValores()->isHidden());
  QTest::mouseClick(form().CeldaBarra(Boton::Vuelve), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(arranque->terminado);
  EXPECT_TRUE(form().cuadroFinal()->isVisible());
  // Yes saves the run, then the program ends.
  form().CmdSiF_Click();
  EXPECT_TRUE(arranque->terminado);
  EXPECT_EQ(QDir(inst.Ruta(QStringLiteral("Resul/CSF"))).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace zev

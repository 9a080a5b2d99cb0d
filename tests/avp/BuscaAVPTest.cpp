// The acuity program's search, save, erase, data panel and sound button
// through the real form on a test installation, driven with mouse and key
// events: the run on show comes back after a cancelled search, a damaged
// file is offered for deletion, a search of every patient keeps rewriting
// until the panel is opened again.

#include "FormAVP.h"
#include "PanelDatos.h"

#include "ArranqueEjercicioPrueba.h"
#include "BuscaCanceladaPrueba.h"
#include "FicherosAV.h"
#include "PanelCurvaAV.h"
#include "PanelProgresoAV.h"

#include "BuscaResultados.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Reloj.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

// The date inside the name is what the form later shows as the date of the results, so the two
// files differ in it and tell which one is on show.
const QString kContraste = QStringLiteral("P01(2026-01-02)10h00m");
const QString kPotencia = QStringLiteral("P01(2026-01-03)10h00m");

// Common ground for the search tests: a fixed clock, a link file naming patient P01 and an empty
// results folder. A test first writes the files it needs with Graba or GrabaViejo, then starts the
// form on the installation, and checks the result through the form or by reading the files back.
class BuscaAVP : public ::testing::Test {
 protected:
  BuscaAVP() : m_reloj(QDateTime(QDate(2026, 12, 21), QTime(10, 30))) {
    Reloj::Instala(&m_reloj);
    m_inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"A\",#FALSE#,#FALSE#\r\n");
    // Opening a QFile for writing does not create folders, so the helpers need this one to exist.
    QDir().mkpath(Carpeta());
  }
  // The clock is installed by address; this body runs before the members are destroyed, so the
  // pointer is taken out while m_reloj still lives.
  ~BuscaAVP() override { Reloj::Instala(nullptr); }

  QString Carpeta() const { return QDir(m_inst.Resultados()).filePath("AV"); }
  bool Existe(const QString& nombre) const { return QFile::exists(QDir(Carpeta()).filePath(nombre)); }
  // Saves a run of one row, in the series that the type's enum value indexes. The row is keyed 0.5
  // for Potencia and 1.0 otherwise, and holds od followed by two fixed values. The ASSERT leaves
  // just this helper: a failed save is reported, but the calling test goes on.
  void Graba(const QString& nombre, av::TipoSerie tipo, double distancia, double od) {
    av::TablaMedidas t;
    t.series[static_cast<int>(tipo)].filas = {{tipo == av::TipoSerie::Potencia ? 0.5 : 1.0, {od, 0.5, 0.6}}};
    const auto comun = av::ComponeComunAV(14.33, 30, distancia, 40, false);
    ASSERT_TRUE(av::GrabaResultadosAV(Carpeta(), nombre, av::ComponeFicheroAV("P01", nombre, {"T", "x"}, comun, t, 2)));
  }
  // A file of the layout before the count lines.
  void GrabaViejo(const QString& nombre) {
    QFile f(QDir(Carpeta()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written as raw text rather than composed, so that Actual tells it apart from a file the
    // program has rewritten.
    f.write("\"P01\",\"" + nombre.toLatin1() + "\",3\r\n\"T\"\r\n\"Contraste\"\r\n\"x\"\r\n"
            "\"14.33\",\"30\",\"300\",\"40\",#FALSE#\r\n\"0.50\",\"0.40\",\"0.60\",\"1.00\"\r\n");
  }
  // A file that is absent or cannot be read also counts as not current.
  bool Actual(const QString& nombre) const {
    const auto f = av::LeeResultadosAV(Carpeta(), nombre);
    return f && f->FormatoActual();
  }
  // A null control fails here and returns before it is used. The click is a real event at the
  // centre, so it takes the same path as a user's.
  static void Pulsa(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  // Looks the row up by name, so the tests do not depend on the order of the list; a name not
  // listed gives -1.
  static int Fila(const FormAVP& f, const QString& nombre) {
    return static_cast<int>(f.busqueda().Nombres().indexOf(nombre));
  }

  RelojFijo m_reloj;
  InstalacionPrueba m_inst;
};

// A file of the other series and distance chosen in the search, then the
// search cancelled, all by clicks: the settings on show before are back.
TEST_F(BuscaAVP, CancelarLaBusquedaDevuelveLosAjustesEnPantalla) {
  // Series, distance and value all differ from what the form is expected to start with, so a
  // setting left behind by the search shows up in the snapshot. Row 0 is the one file saved.
  Graba(kPotencia, av::TipoSerie::Potencia, 250, 0.9);
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  prueba::CompruebaCancelaBusca(f, 0, [&f] {
    return QStringList{QString::number(static_cast<int>(f.tipoSerie())), QString::number(f.estado().distanciaCm),
                       f.AVOjo(0, 1)->text(), QString::number(f.medidas().series[1].filas.size())};
  });
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join('|').toStdString();
}

TEST_F(BuscaAVP, CancelarLaBusquedaDevuelveLaSerieQueSeMostraba) {
  Graba(kContraste, av::TipoSerie::Contraste, 300, 0.4);
  Graba(kPotencia, av::TipoSerie::Potencia, 250, 0.9);
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  Pulsa(f.BotonBarra(Boton::Lee));
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  f.ListaFichBusca_Click(Fila(f, kContraste));
  // Accepting the first file makes it the run on show, the state the later cancel has to bring
  // back.
  f.CmdOKLee_Click();
  ASSERT_FALSE(f.FrmBusca()->isVisible());
  const QString od = f.AVOjo(0, 1)->text();

  Pulsa(f.BotonBarra(Boton::Lee));
  f.ListaFichBusca_Click(Fila(f, kPotencia));
  // Clicking the list already loads the file, before OK. These two checks prove that the second
  // file really replaced the first; without them the checks after the cancel could pass with
  // nothing to undo.
  ASSERT_EQ(f.tipoSerie(), av::TipoSerie::Potencia);
  ASSERT_EQ(f.TextoDato(0), "250");
  f.CmdCancelaBusca_Click();
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.tipoSerie(), av::TipoSerie::Contraste);
  // Series 1 held the previewed Potencia row and must be empty again, while series 0 gets its
  // single row back: the cancel replaces the tables, it does not add to them.
  EXPECT_EQ(f.medidas().series[1].filas.size(), 0u);
  ASSERT_EQ(f.medidas().series[0].filas.size(), 1u);
  EXPECT_EQ(f.AVOjo(0, 1)->text(), od);
  EXPECT_EQ(f.TextoDato(0), "300");
  EXPECT_EQ(f.estado().distanciaCm, 300);
  EXPECT_EQ(f.fechaResultados(), "2026-01-02");
  // Bringing back a run read from disk must not mark it as waiting to be saved.
  EXPECT_FALSE(f.resultadosSinGrabar());
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join('|').toStdString();
}

TEST_F(BuscaAVP, FicheroDanadoSeOfreceParaBorrar) {
  for (const bool borrar : {true, false}) {
    // Each pass has its own installation, since answering Yes removes the file the other pass
    // needs.
    InstalacionPrueba inst;
    const QString carpeta = QDir(inst.Resultados()).filePath("AV");
    QDir().mkpath(carpeta);
    QFile danado(QDir(carpeta).filePath(kContraste));
    ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
    // The text stops after its second line, so the reader finds no measurements.
    danado.write("\"P01\",\"v2.5x\",7\r\n\"T\"\r\n");
    danado.close();
    inst.Escribe("Pref/Enlace", "\"P01\",\"\",#FALSE#\r\n\"A\",#FALSE#,#FALSE#\r\n");
    // The second argument is the answer given to the form's questions: Yes deletes the file and
    // drops its row, No keeps both.
    Arranque a(inst, borrar);
    ASSERT_TRUE(a.form->arrancado());
    a.form->CmdLee_Click();
    a.form->ListaFichBusca_Click(0);
    ASSERT_EQ(a.errores.size(), 1);
    EXPECT_TRUE(a.errores.front().contains("Reading data error"));
    ASSERT_EQ(a.preguntas.size(), 1);
    EXPECT_EQ(a.preguntas.front(), a.form->Mensaje(0) + u'\r' + kContraste + u'?');
    EXPECT_EQ(QFile::exists(danado.fileName()), !borrar);
    EXPECT_EQ(a.form->FrmBusca()->ListaFichBusca()->count(), borrar ? 0 : 1);
  }
}

// A search of every patient rewrites the listed older files; the flag
// stays on, so the progress chart rewrites the patient's files again, until
// the search panel is opened once more.
TEST_F(BuscaAVP, LaReescrituraDuraHastaAbrirOtraVezLaBusqueda) {
  // The file belongs to another patient than the P01 of the session, so it is reached just by a
  // search that is not limited to one ID.
  GrabaViejo("Q02(2026-01-01)10h00m");
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  f.CmdLee_Click();
  QLineEdit* id = f.FrmBusca()->IDBusca();
  QTest::keyClick(id, Qt::Key_Escape);
  EXPECT_TRUE(id->text().isEmpty());
  // The file filter is filled and cleared too: with both fields empty, Return searches all
  // patients.
  f.FrmBusca()->FileBusca()->setText(QStringLiteral("Q02"));
  QTest::keyClick(f.FrmBusca()->FileBusca(), Qt::Key_Escape);
  EXPECT_TRUE(f.FrmBusca()->FileBusca()->text().isEmpty());
  QTest::keyClick(id, Qt::Key_Return);
  EXPECT_TRUE(f.reescribeFicheros());
  EXPECT_TRUE(Actual("Q02(2026-01-01)10h00m"));

  // Written after the search has ended, so its new layout can come just from the progress chart,
  // with the flag still on.
  GrabaViejo(kContraste);
  f.CmdCancelaBusca_Click();
  f.CmdProgreso_Click();
  EXPECT_TRUE(Actual(kContraste));

  f.CmdLee_Click();
  f.CmdLee_Click();
  // With the flag off, the chart reads the next older file but leaves its layout alone.
  EXPECT_FALSE(f.reescribeFicheros());
  GrabaViejo(kPotencia);
  f.CmdProgreso_Click();
  EXPECT_FALSE(Actual(kPotencia));
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join('|').toStdString();
}

TEST_F(BuscaAVP, GrabarSinIDLoDiceYNoEscribe) {
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  // An empty ID takes the place of P01 from the link file.
  ASSERT_TRUE(f.FijaIDPaciente({}));
  Pulsa(f.BotonBarra(Boton::Graba));
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_EQ(a.errores.front(), f.Mensaje(1));
  EXPECT_FALSE(f.control("FrmGraba")->isVisible());
  // The folder was created empty and the test saved nothing in it, so any file here would come
  // from the refused save.
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
}

TEST_F(BuscaAVP, BorrarLimpiaLaTablaYApagaLaCurva) {
  Graba(kPotencia, av::TipoSerie::Potencia, 250, 0.9);
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  f.CmdOKLee_Click();
  // Checked first, so that the button found disabled below is the work of the erase and not its
  // starting state.
  ASSERT_TRUE(f.CmdCurva()->isEnabled());
  ASSERT_EQ(f.fechaResultados(), "2026-01-03");
  Pulsa(f.BotonBarra(Boton::Borra));
  EXPECT_TRUE(f.medidas().series[0].filas.empty());
  EXPECT_TRUE(f.medidas().series[1].filas.empty());
  EXPECT_TRUE(f.AVOjo(0, 1)->text().isEmpty());
  EXPECT_FALSE(f.CmdCurva()->isEnabled());
  EXPECT_FALSE(f.PanelCurva()->Curva(0)->isVisible());
  // The date goes from that of the file read, 2026-01-03, back to today's.
  EXPECT_EQ(f.fechaResultados(), f.fechaHoy());
  EXPECT_EQ(qobject_cast<QLabel*>(f.control("CmdPrograma"))->text(), f.tituloPrograma());
  EXPECT_FALSE(f.resultadosSinGrabar());
}

// A press at the left edge of each of the six rows of the panel.
TEST_F(BuscaAVP, FilasDelPanelDeDatos) {
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  QWidget* panel = f.FrmDatos();
  QWidget* deslizador = f.control("Deslizador");
  const auto pulsaFila = [&](int banda) {
    // Aims at the middle of one of six equal bands: with a height of 240, band 0 is pressed at y
    // 20 and band 3 at y 140.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, panel->height() * (2 * banda + 1) / 12));
  };
  pulsaFila(3);
  EXPECT_EQ(f.panelDatos()->elegido(), 2);
  EXPECT_TRUE(deslizador->isVisible());
  // The top row hides the slider but leaves the chosen datum as it was.
  pulsaFila(0);
  EXPECT_EQ(f.panelDatos()->elegido(), 2);
  EXPECT_FALSE(deslizador->isVisible());

  const av::TipoSerie tipo = f.tipoSerie();
  // The row switches between the two series, so a second press returns to the first.
  pulsaFila(4);
  EXPECT_NE(f.tipoSerie(), tipo);
  pulsaFila(4);
  EXPECT_EQ(f.tipoSerie(), tipo);

  auto* lblTipo = f.findChild<QLabel*>("LblTipo");
  // The starting caption is copied before any press, so the third press has to close the cycle of
  // three.
  const QString textos[] = {"Snellen", "Landolt", lblTipo->text()};
  for (const QString& t : textos) {
    pulsaFila(5);
    EXPECT_EQ(lblTipo->text(), t);
  }
  EXPECT_FALSE(deslizador->isVisible());
}

// Dragging the contrast knob: two decimals, held at the limits.
TEST_F(BuscaAVP, ArrastreDelContrasteConDosDecimales) {
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  f.panelDatos()->Dato_Click(2);
  QWidget* mando = f.control("Deslizador");
  ASSERT_TRUE(mando->isVisible());
  // Sends the event straight to the knob and waits for its handler. On release no button is held
  // any more, so the set of held buttons is empty there, while press and move carry the left one.
  const auto raton = [mando](QEvent::Type tipo, int x) {
    QMouseEvent e(tipo, QPointF(x, 2), mando->mapToGlobal(QPointF(x, 2)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(mando, &e);
  };
  const struct {
    int desplazamiento;
    const char* esperado;  // empty: a value of two decimals strictly inside the limits
  } casos[] = {{5000, "1"}, {-5000, ".01"}, {37, ""}};
  // The order matters, as each drag starts from the value the last one left: 5000 pixels run into
  // the upper limit, -5000 into the lower, and 37 to the right from there land between them. From
  // the upper limit the same 37 would not move the value.
  for (const auto& c : casos) {
    raton(QEvent::MouseButtonPress, 2);
    raton(QEvent::MouseMove, 2 + c.desplazamiento);
    raton(QEvent::MouseButtonRelease, 2 + c.desplazamiento);
    const double valor = Rdecimal(f.TextoDato(2));
    if (*c.esperado) EXPECT_EQ(f.TextoDato(2), c.esperado);
    else EXPECT_TRUE(valor > 0.015 && valor < 0.995) << f.TextoDato(2).toStdString();
    // A value of two decimals times 100 is whole: 0.37 gives 37, while 0.373 would give 37.3 and
    // fail. The tolerance leaves room for rounding in the conversion.
    EXPECT_NEAR(valor * 100, std::round(valor * 100), 1e-4) << f.TextoDato(2).toStdString();
    EXPECT_GT(valor, 0.0099);
    EXPECT_LT(valor, 1.0001);
  }
}

TEST_F(BuscaAVP, BotonDeSonidoYSusTips) {
  Arranque a(m_inst);
  ASSERT_TRUE(a.form->arrancado());
  FormAVP& f = *a.form;
  auto* sonido = f.findChild<EtiquetaClic*>("CmdSonido");
  ASSERT_NE(sonido, nullptr);
  const bool antes = f.sonido();
  // The tip's text follows the state: language entry 35 with sound on, 145 with it off, with a
  // blank on either side.
  const auto tip = [&](bool on) { return u' ' + f.textos().Idioma(on ? 35 : 145) + u' '; };
  EXPECT_EQ(f.TexCmd(12)->text(), tip(antes));
  // Two presses go to the other state and back, so the test holds whichever state the program
  // starts in.
  for (const bool ahora : {!antes, antes}) {
    Pulsa(sonido);
    EXPECT_EQ(f.sonido(), ahora);
    EXPECT_EQ(f.TexCmd(12)->text(), tip(ahora));
  }
  // A move with no button held is a hover; sent directly, it does not depend on where the real
  // pointer is.
  const auto mueve = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &e);
  };
  const struct {
    QWidget* control;
    int tip;
  } casos[] = {{f.BotonBarra(Boton::Imprime), 5}, {f.BotonBarra(Boton::Progreso), 11}, {sonido, 12}};
  for (const auto& c : casos) {
    mueve(c.control);
    // All thirteen tips are checked after each hover, so the tip of the control before must have
    // gone when the new one appears.
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(f.TexCmd(i)->isVisible(), i == c.tip) << c.tip << " " << i;
  }
}

}  // namespace
}  // namespace zev

// The tachistoscope's results files through the form: a saved run opened
// again, the older layout read and brought to the current one, a file that
// does not read changing nothing, the snapshot the search puts back, and a
// standard session that finds its name taken.

#include "CorridaZedU.h"
#include "DiscoLleno.h"

#include "ResultadosZedU.h"

#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"
#include "LienzoEjercicio.h"
#include "PanelPulsable.h"
#include "ResumenSesion.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QLineEdit>
#include <QTime>

namespace zev {
namespace {

using namespace zedu;
using prueba::Arranque;
using prueba::kColores;
using prueba::kLimites;
using prueba::kPrefe;

const QByteArray kEnlaceP1 = "\"P1\",\"\",\"#FALSE#\"\r\n\"\",\"#FALSE#\",\"#FALSE#\"\r\n";

// The older layout of a current file: P10..P18 hold nine colours and the
// three colour lines are gone; P27 holds the mode alone.
QByteArray Viejo(const QByteArray& actual, const QByteArray& p27) {
  QList<QByteArray> lineas = actual.split('\n');
  lineas.removeLast();  // after the last CRLF
  lineas.resize(lineas.size() - 3);
  for (QByteArray& l : lineas) {
    if (l.startsWith("\"v2.5\"")) l = "1,2,3,4,5,6,7,8,9\r";
    if (l.endsWith(",\"00\"\r")) l = l.left(l.size() - 6) + ",\"" + p27 + "\"\r";
  }
  return lineas.join('\n') + '\n';
}

class FicherosZedU : public prueba::RunZedU {
 protected:
  void ArrancaP1() { Arranca(kPrefe + kColores + kLimites, kEnlaceP1); }
  // One screen answered, then Esc: the results view.
  void UnaPantalla(const QString& respuesta) {
    Inicia();
    Teclea(respuesta);
    EsperaComprobacion();
    QTest::keyClick(form().TP(0), Qt::Key_Escape);
    ASSERT_FALSE(form().corriendo());
  }
  QString Graba() {
    form().CmdGraba_Click();
    form().CmdOKGraba_Click();
    EXPECT_FALSE(form().resultadosSinGrabar());
    return form().ficheroResultados();
  }
  QString Perif(const QString& nombre) const { return QStringLiteral("Resul/Perif/") + nombre; }
  void Elige(int fila) {
    if (!form().FrmBusca()->isVisible()) form().CmdLee_Click();
    form().ListaFichBusca_Click(fila);
  }
};

// A saved run opened from the search gives back its settings, options and
// counts, and written again it gives the same bytes.
TEST_F(FicherosZedU, UnaCorridaGrabadaSeReabreYSeReescribeIgual) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  const QString nombre = Graba();
  const QByteArray bytes = inst.Lee(Perif(nombre));
  form().CmdBorra_Click();
  form().FijaTextoDato(1, QStringLiteral("9"));
  form().FijaAzar(true);
  form().FijaConjuntoPosiciones(5);
  form().FijaTipoContenido(2);
  form().CmdLee_Click();
  ASSERT_EQ(form().busqueda().ultimo, 0);
  Elige(0);
  form().CmdOKLee_Click();
  EXPECT_TRUE(arranque->errores.isEmpty());
  EXPECT_TRUE(arranque->preguntas.isEmpty());
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_TRUE(form().FrmDatos()->isVisible());
  EXPECT_FALSE(form().FrmResultadosZ()->isVisible());
  EXPECT_TRUE(form().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("3"));
  EXPECT_FALSE(form().azar());
  EXPECT_EQ(form().conjuntoPosiciones(), 0);
  EXPECT_EQ(form().tipoContenido(), 0);
  EXPECT_EQ(form().contadores().pantallasContestadas, 1);
  EXPECT_EQ(form().contadores().pantallasMal, 1);
  EXPECT_EQ(form().contadores().caracteresMal[5], 1);
  EXPECT_EQ(form().contadores().totalCaracteresBien, 5);
  EXPECT_EQ(form().ResulZ(15)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Label3(3)->text(), QStringLiteral("83%"));
  EXPECT_FALSE(form().resultadosSinGrabar());
  ASSERT_TRUE(form().GrabaResultados());
  EXPECT_EQ(inst.Lee(Perif(nombre)), bytes);
}

// Erasing forgets the file on show: the search's trash, before a file is
// chosen, then has nothing to delete and the saved run stays.
TEST_F(FicherosZedU, BorrarOlvidaElFicheroYLaPapeleraNoBorraElAbierto) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  const QString nombre = Graba();
  Elige(0);
  form().CmdOKLee_Click();
  ASSERT_EQ(form().ficheroResultados(), nombre);
  QTest::mouseClick(form().BotonBarra(Boton::Borra), Qt::LeftButton);
  EXPECT_TRUE(form().ficheroResultados().isEmpty());
  form().CmdLee_Click();
  form().CmdBasura_Click();
  EXPECT_TRUE(inst.Existe(Perif(nombre)));
}

// An older file: its colours go to the mode in force, a one-digit P27 is
// the colour mode with both eyes; the first search of every patient
// writes it in the current layout and leaves a file that does not read.
TEST_F(FicherosZedU, LaFormaViejaSeLeeYElPasoLaReescribe) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  const QByteArray actual = inst.Lee(Perif(Graba()));
  const QString viejo = QStringLiteral("P1(2020-01-01)10h00m");
  const QString danado = QStringLiteral("P1(2020-01-02)10h00m");
  inst.Escribe(Perif(viejo), Viejo(actual, "2"));
  inst.Escribe(Perif(danado), actual.left(actual.size() - 5));
  const auto leido = LeeResultadosZedU(Viejo(actual, "2"));
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->formatoActual);
  // Written back as it was read, it is the same older file, and reads.
  EXPECT_EQ(BytesResultadosZedU(*leido), Viejo(actual, "2"));

  form().CmdLee_Click();
  form().FrmBusca()->IDBusca()->clear();
  form().CmdIniciaBusca_Click();
  EXPECT_TRUE(arranque->errores.isEmpty());
  const auto nuevo = LeeResultadosZedU(inst.Lee(Perif(viejo)));
  ASSERT_TRUE(nuevo);
  EXPECT_TRUE(nuevo->formatoActual);
  EXPECT_EQ(nuevo->nombre, viejo);
  EXPECT_EQ(nuevo->id, QStringLiteral("P1"));
  EXPECT_EQ(nuevo->colores[0], (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(nuevo->colores[2], (std::array<int, 9>{0, 0, 204, 255, 255, 102, 0, 204, 102}));
  EXPECT_EQ(nuevo->p[27].texto(), QStringLiteral("2"));
  EXPECT_EQ(nuevo->resul, leido->resul);
  EXPECT_EQ(inst.Lee(Perif(danado)), actual.left(actual.size() - 5));

  // Read in the form, the older file takes the place of mode 0, the mode
  // the form was in, then gives mode 2 and both eyes.
  inst.Escribe(Perif(viejo), Viejo(actual, "2"));
  form().FrmBusca()->IDBusca()->setText(QStringLiteral("P1"));
  form().CmdIniciaBusca_Click();
  const int fila = static_cast<int>(form().busqueda().Nombres().indexOf(viejo));
  ASSERT_GE(fila, 0);
  Elige(fila);
  EXPECT_TRUE(arranque->errores.isEmpty());
  EXPECT_EQ(std::vector<int>(form().tablaColores()[0].begin(), form().tablaColores()[0].begin() + 9),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(form().modoColor(), 2);
  EXPECT_EQ(form().codigoOjo(), 0);
  EXPECT_EQ(form().contadores().pantallasContestadas, 1);
}

// A file that does not read whole, or holds a value the program cannot
// use, is named in the message, changes no setting and clears the run on
// show until Cancel brings it back; a file saved after a run with no
// answered screen reads back with empty counts.
TEST_F(FicherosZedU, UnFicheroQueNoSeLeeNoCambiaAjustesNiQuedaOtraCorridaYUnoVacioSeLee) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  const QString nombre = Graba();
  const QByteArray bytes = inst.Lee(Perif(nombre));
  QByteArray doce = bytes;
  doce.replace(",5\r\n", ",12\r\n");
  QByteArray opcion = bytes;
  opcion.replace("\"0\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"00\"", "\"x\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"00\"");
  QByteArray cuenta = bytes;
  cuenta.replace("\r\n\"1\"\r\n", "\r\n\"uno\"\r\n");
  const struct {
    const char* que;
    QByteArray bytes;
  } casos[] = {{"doce lineas de resumen", doce}, {"opcion no numerica", opcion}, {"cuenta no numerica", cuenta}};
  form().FijaTextoDato(1, QStringLiteral("9"));
  UnaPantalla(QStringLiteral("126724"));
  ASSERT_TRUE(form().resultadosSinGrabar());
  for (const auto& c : casos) {
    ASSERT_NE(c.bytes, bytes) << c.que;
    const QString malo = QStringLiteral("P1(2020-01-01)10h00m");
    inst.Escribe(Perif(malo), c.bytes);
    arranque->errores.clear();
    Elige(static_cast<int>(BuscaEnCarpeta(inst.Resultados(QStringLiteral("Perif")), QStringLiteral("P1")).Nombres().indexOf(malo)));
    ASSERT_EQ(arranque->errores.size(), 1) << c.que;
    EXPECT_TRUE(arranque->errores[0].startsWith(QStringLiteral("Error en la lectura del fichero"))) << c.que;
    EXPECT_TRUE(arranque->errores[0].contains(malo)) << c.que;
    EXPECT_EQ(form().TextoDato(1), QStringLiteral("9")) << c.que;
    // No other run stays on show under its name; Cancel brings the run back.
    EXPECT_EQ(form().contadores().pantallasContestadas, 0) << c.que;
    EXPECT_TRUE(form().ResulZ(8)->text().isEmpty()) << c.que;
    EXPECT_TRUE(form().ficheroResultados().isEmpty()) << c.que;
    EXPECT_TRUE(form().FrmBusca()->FileBusca()->text().isEmpty()) << c.que;
    form().CmdCancelaBusca_Click();
    EXPECT_EQ(form().contadores().pantallasContestadas, 2) << c.que;
    QFile::remove(inst.Resultados(QStringLiteral("Perif")) + u'/' + malo);
  }
  EXPECT_TRUE(form().resultadosSinGrabar());

  arranque->errores.clear();
  form().CmdBorra_Click();
  Inicia();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_FALSE(form().corriendo());
  QFile::remove(inst.Resultados(QStringLiteral("Perif")) + u'/' + nombre);
  const QString vacio = Graba();
  form().CmdLee_Click();
  Elige(0);
  EXPECT_EQ(form().ficheroResultados(), vacio);
  EXPECT_TRUE(arranque->errores.isEmpty());
  EXPECT_EQ(form().contadores().pantallasContestadas, 0);
  EXPECT_TRUE(form().ResulZ(8)->text().isEmpty());
}

// Cancel brings back the run on show, its counts and its unsaved mark;
// OK over it asks first.
TEST_F(FicherosZedU, CancelarDevuelveLaCorridaSinGrabarYElegirPregunta) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  Graba();
  form().FijaTextoDato(1, QStringLiteral("4"));
  form().FijaMarcos(false);
  UnaPantalla(QStringLiteral("126724"));
  ASSERT_EQ(form().contadores().pantallasContestadas, 2);
  ASSERT_TRUE(form().resultadosSinGrabar());
  Elige(0);
  ASSERT_EQ(form().contadores().pantallasContestadas, 1);
  ASSERT_EQ(form().TextoDato(1), QStringLiteral("3"));
  ASSERT_TRUE(form().marcos());
  form().CmdCancelaBusca_Click();
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().contadores().pantallasContestadas, 2);
  EXPECT_EQ(form().contadores().pantallasBien, 1);
  EXPECT_EQ(form().ResulZ(9)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("4"));
  EXPECT_FALSE(form().marcos());
  EXPECT_TRUE(form().resultadosSinGrabar());
  // OK over the unsaved run: No keeps it, Yes opens the file.
  arranque->respuestaPregunta = false;
  Elige(0);
  form().CmdOKLee_Click();
  ASSERT_EQ(arranque->preguntas.size(), 1);
  EXPECT_TRUE(form().FrmBusca()->isVisible());
  arranque->respuestaPregunta = true;
  form().CmdOKLee_Click();
  EXPECT_EQ(arranque->preguntas.size(), 2);
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().contadores().pantallasContestadas, 1);
  EXPECT_FALSE(form().resultadosSinGrabar());
}

// A results file handed over in the link file opens at start when it is
// one of the results folder's files; any other name only gives a message.
TEST_F(FicherosZedU, ElFicheroDelEnlaceSeAbreSiEstaEnLaCarpeta) {
  ArrancaP1();
  UnaPantalla(QStringLiteral("126725"));
  const QString nombre = Graba();
  for (const QString& enlazado : {nombre, QStringLiteral("../Perif/") + nombre}) {
    arranque.reset();
    Arranca(kPrefe + kColores + kLimites, "\"P1\",\"" + enlazado.toLatin1() + "\",#TRUE#\r\n\"\",#FALSE#,#FALSE#\r\n");
    const bool listado = enlazado == nombre;
    EXPECT_EQ(arranque->errores.isEmpty(), listado) << enlazado.toStdString();
    EXPECT_EQ(form().contadores().pantallasContestadas, listado ? 1 : 0) << enlazado.toStdString();
    EXPECT_FALSE(form().resultadosSinGrabar());
  }
}

// A standard session whose results name or summary name is taken never
// replaces that file: it says so and stays open with the run unsaved.
TEST_F(FicherosZedU, UnaSesionEstandarNoSustituyeNingunFichero) {
  for (const bool resumenOcupado : {false, true}) {
    arranque.reset();
    inst.Escribe(QStringLiteral("Pref/Sta/StaTaPB7"), kPrefe + kColores + kLimites);
    Arranca(kPrefe + kColores + kLimites, "\"P1\",\"\",\"#FALSE#\"\r\n\"B7\",\"#TRUE#\",\"#TRUE#\"\r\n");
    ASSERT_TRUE(form().aviso()->isVisible());
    QDir(inst.Resultados(QStringLiteral("Standard"))).removeRecursively();
    // The names of this minute and the next, so the test does not depend on the time it runs at.
    QStringList ocupados;
    for (const QTime& hora : {QTime::currentTime(), QTime::currentTime().addSecs(60)}) {
      const ResumenSesion r{QStringLiteral("P1"), form().fechaHoy(), QStringLiteral("B7"), {}, {}};
      const QString resumen = NombreResumen(r, hora, QStringLiteral("TaP"));
      ocupados << (resumenOcupado ? resumen : resumen.left(resumen.indexOf(QStringLiteral("TaP"))));
    }
    for (const QString& n : ocupados) inst.Escribe(QStringLiteral("Resul/Standard/") + n, "otro");
    QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    Teclea(QStringLiteral("126724"));
    EsperaComprobacion();
    QTest::keyClick(form().TP(0), Qt::Key_Escape);
    EXPECT_FALSE(arranque->terminado) << resumenOcupado;
    ASSERT_EQ(arranque->errores.size(), 1) << resumenOcupado;
    EXPECT_TRUE(arranque->errores[0].contains(QStringLiteral("Ya existe"))) << arranque->errores[0].toStdString();
    EXPECT_TRUE(form().resultadosSinGrabar());
    EXPECT_TRUE(form().FrmResultadosZ()->isVisible());
    for (const QString& n : ocupados) EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Standard/") + n), "otro");
    // With the summary's name taken, the results file is written first all the same.
    const int esperados = resumenOcupado ? 3 : 2;
    EXPECT_EQ(QDir(inst.Resultados(QStringLiteral("Standard"))).entryList(QDir::Files).size(), esperados);
  }
}

// A standard session ended on a full disk keeps its run: the failure is
// told, the program stays open with the run unsaved, and leaving asks; once
// there is room, Yes writes the results file and the summary and ends.
TEST_F(FicherosZedU, UnaSesionEstandarEnDiscoLlenoSeGrabaEnteraCuandoHaySitio) {
  inst.Escribe(QStringLiteral("Pref/Sta/StaTaPB7"), kPrefe + kColores + kLimites);
  Arranca(kPrefe + kColores + kLimites, "\"P1\",\"\",\"#FALSE#\"\r\n\"B7\",\"#TRUE#\",\"#TRUE#\"\r\n");
  ASSERT_TRUE(form().aviso()->isVisible());
  const QString standard = inst.Resultados(QStringLiteral("Standard"));
  QDir().mkpath(standard);
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  Teclea(QStringLiteral("126724"));
  EsperaComprobacion();
  const int salida = prueba::EnDiscoLleno(16, [&] {
    QTest::keyClick(form().TP(0), Qt::Key_Escape);
    int fallos = 0;
    if (arranque->terminado) fallos |= 1;
    if (arranque->errores.size() != 1 || !arranque->errores[0].contains(QStringLiteral("No se puede escribir"))) fallos |= 2;
    if (!form().resultadosSinGrabar() || !form().FrmResultadosZ()->isVisible()) fallos |= 4;
    if (!QDir(standard).entryList(QDir::Files).isEmpty()) fallos |= 8;
    prueba::HazSitio();
    QTest::mouseClick(form().BotonBarra(Boton::Vuelve), Qt::LeftButton, {}, QPoint(5, 5));
    if (!form().cuadroFinal()->isVisible()) fallos |= 16;
    QTest::mouseClick(form().cuadroFinal()->BotonSi(), Qt::LeftButton, {}, QPoint(5, 5));
    if (!arranque->terminado || arranque->errores.size() != 1) fallos |= 32;
    if (fallos) std::fprintf(stderr, "%s\n", qPrintable(arranque->errores.join(u'|')));
    return fallos;
  });
  EXPECT_EQ(salida, 0);
  const QStringList ficheros = QDir(standard).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(ficheros.size(), 2) << ficheros.join(u' ').toStdString();
  const QString resumen = ficheros[0].endsWith(QStringLiteral("TaPB7")) ? ficheros[0] : ficheros[1];
  const auto r = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumen));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lineas.size(), 4u);
  const QString resultados = resumen == ficheros[0] ? ficheros[1] : ficheros[0];
  EXPECT_TRUE(LeeResultadosZedU(inst.Lee(QStringLiteral("Resul/Standard/") + resultados)).has_value());
}

// With the results file written and the summary refused, a later save
// writes the summary (the results file is not written twice) and ends.
TEST_F(FicherosZedU, ElResumenQueFaltoSeGrabaConElSiguienteGuardado) {
  inst.Escribe(QStringLiteral("Pref/Sta/StaTaPB7"), kPrefe + kColores + kLimites);
  Arranca(kPrefe + kColores + kLimites, "\"P1\",\"\",\"#FALSE#\"\r\n\"B7\",\"#TRUE#\",\"#TRUE#\"\r\n");
  QDir(inst.Resultados(QStringLiteral("Standard"))).removeRecursively();
  QStringList ocupados;
  for (const QTime& hora : {QTime::currentTime(), QTime::currentTime().addSecs(60)})
    ocupados << NombreResumen({QStringLiteral("P1"), form().fechaHoy(), QStringLiteral("B7"), {}, {}}, hora, QStringLiteral("TaP"));
  for (const QString& n : ocupados) inst.Escribe(QStringLiteral("Resul/Standard/") + n, "otro");
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  Teclea(QStringLiteral("126724"));
  EsperaComprobacion();
  QTest::keyClick(form().TP(0), Qt::Key_Escape);
  ASSERT_FALSE(arranque->terminado);
  ASSERT_EQ(arranque->errores.size(), 1);
  const QString escrito = form().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Standard/") + escrito);
  ASSERT_FALSE(bytes.isEmpty());
  for (const QString& n : ocupados) QFile::remove(inst.Resultados(QStringLiteral("Standard/")) + n);
  QTest::mouseClick(form().BotonBarra(Boton::Graba), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(form().FrmGraba()->isVisible());
  EXPECT_EQ(form().ficheroResultados(), escrito);
  QTest::mouseClick(form().FrmGraba()->BotonOK(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(arranque->terminado);
  EXPECT_EQ(arranque->errores.size(), 1) << arranque->errores.join(u'|').toStdString();
  EXPECT_TRUE(arranque->preguntas.isEmpty());
  const QStringList ficheros = QDir(inst.Resultados(QStringLiteral("Standard"))).entryList(QDir::Files);
  EXPECT_EQ(ficheros.size(), 2) << ficheros.join(u' ').toStdString();
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Standard/") + escrito), bytes);
}

}  // namespace
}  // namespace zev

// The tangram's results through the form, with real events: a played run
// saved by the save question and written byte for byte, read back from the
// search list, the rewrite of the folder leaving each file its own values,
// the search's Cancel bringing back an unsaved run exactly, and the figure
// report paged by its button and printed a page at a time.

#include "FormTangram.h"
#include "MesaTangram.h"
#include "PrefeTangram.h"
#include "ResultadosTangram.h"

#include "ArranqueEjercicioPrueba.h"
#include "DiscoLleno.h"
#include "PdfPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PaginaInforme.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Impresion.h"
#include "Registro.h"
#include "Reloj.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormTangram>;
using tangram::MesaTangram;

class FicherosTangram : public ::testing::Test {
 protected:
  FicherosTangram() {
    Reloj::Instala(&fecha);
    // The installed square as figures 1 and 2 of group 2 (the default
    // group); group 3 holds one figure.
    QFile cuadrado(QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog/Tangram/T15/F1"));
    EXPECT_TRUE(cuadrado.open(QIODevice::ReadOnly));
    const QByteArray figura = cuadrado.readAll();
    for (const char* f : {"Prog/Tangram/T2/F1", "Prog/Tangram/T2/F2", "Prog/Tangram/T3/F1"})
      inst.Escribe(QString::fromLatin1(f), figura);
  }
  ~FicherosTangram() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca(tangram::PrefeTangram p = tangram::PrefeDefecto()) {
    inst.Escribe(QStringLiteral("Pref/PrefeTangram"), tangram::BytesPrefeTangram(p));
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
    f().FijaReloj([this] { return reloj; });
  }
  FormTangram& f() { return *a->form; }
  const MesaTangram& m() { return f().controlesJuego(); }
  void Clic(QWidget* w) {
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void Boton(zev::Boton b) { Clic(f().barra()->BotonDe(b)); }
  // The start button pressed and the first figure on the board.
  void EmpiezaPeriodo() {
    Boton(Boton::Inicio);
    Arranque::Espera([&] { return f().figura().aristas.size() > 0 && !f().NuevoModelo()->isActive(); }, 3000);
  }
  // The seven pieces put at the figure's solution and the board pressed
  // where it is empty: the solution check runs and the board freezes.
  void ResuelveFigura() {
    for (int k = 1; k <= 7; ++k) {
      f().piezas()[k].centro = f().figura().solucion[k];
      f().piezas()[k].codigo = f().figura().fichero.codigos[k];
      f().piezas()[k].colocada = true;
    }
    f().RedibujaTablero();
    const QPoint vacio(static_cast<int>(f().Tablero()->Ancho() / 2 / 15), 6);
    QTest::mousePress(f().Tablero(), Qt::LeftButton, {}, vacio);
    QTest::mouseRelease(f().Tablero(), Qt::LeftButton, {}, vacio);
  }
  // Figure 1 solved in 40 s, figure 2 shown after 25 s, 5 s more, then
  // "Termina": 70 s in all.
  void JuegaPeriodo() {
    EmpiezaPeriodo();
    ASSERT_FALSE(f().enMuestra());
    reloj += 40;
    ResuelveFigura();
    ASSERT_TRUE(f().congelado());
    Clic(m().Lb[MesaTangram::Nuevo]);
    Arranque::Espera([&] { return !f().congelado() && !f().NuevoModelo()->isActive(); }, 3000);
    reloj += 25;
    Clic(m().Lb[MesaTangram::Solucion]);
    reloj += 5;
    Clic(m().Lb[MesaTangram::Termina]);
    ASSERT_TRUE(f().enMuestra());
  }
  QString Resul(int k) { return f().Resul(k)->text(); }
  PanelBusca* busca() { return f().FrmBusca(); }
  void ClicFila(int fila) {
    QListWidget* lista = busca()->ListaFichBusca();
    ASSERT_LT(fila, lista->count());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
    QCoreApplication::processEvents();
  }
  QString Carpeta() { return f().CarpetaResultadosEjercicio(); }
  QByteArray Fichero(const QString& nombre) { return inst.Lee(QStringLiteral("Resul/Tangram/") + nombre); }
  // The working colours of a mode as the file keeps them.
  static QByteArray ColoresDe(int modo) {
    const auto& c = tangram::ColoresDefecto()[modo];
    QByteArrayList v;
    for (int k = 0; k < 5; ++k) v << QByteArray::number(tangram::ValorRGB(c[3 * k], c[3 * k + 1], c[3 * k + 2]));
    return v.join(',');
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  RelojFijo fecha{QDateTime(QDate(2026, 12, 28), QTime(10, 0))};
  double reloj = 1000;
};

// The run saved through the save question (33 and 30 columns), every line
// as the layout gives it; read back from the search list, the panel and the
// fields show it; the rewrite of the folder leaves a file already in its
// form untouched, names a copied file after itself, never takes the data
// panel's values and leaves a damaged file as it was.
TEST_F(FicherosTangram, GrabaLeeYReescribeByteAByte) {
  Arranca();
  JuegaPeriodo();
  EXPECT_EQ(Resul(0), "1:10");
  EXPECT_EQ(Resul(1), "2");
  EXPECT_EQ(Resul(2), "1");
  EXPECT_EQ(Resul(3), "0:40");
  EXPECT_TRUE(f().resultadosSinGrabar());
  Boton(Boton::Graba);
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  const QString nombre = f().ficheroResultados();
  ASSERT_TRUE(nombre.startsWith(QStringLiteral("0(2026-12-28)10h00m"))) << nombre.toStdString();
  const QString pregunta = f().Mensaje(3);
  EXPECT_EQ(f().FrmGraba()->Linea(1), QString(std::max<qsizetype>(0, 33 - pregunta.size()), u' ') + pregunta);
  EXPECT_EQ(f().FrmGraba()->Linea(2), QString(std::max<qsizetype>(0, 30 - nombre.size()), u' ') + nombre + " ?");
  Clic(f().FrmGraba()->BotonOK());
  EXPECT_FALSE(f().resultadosSinGrabar());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  EXPECT_EQ(f().CmdPrograma()->text(), QStringLiteral("Tangram - ") + nombre);
  const auto rotulo = [&](int k) { return f().LabelR(k)->text().toLatin1(); };
  const QByteArray esperado = "\"0\",\"" + nombre.toLatin1() + "\",2\r\n\"Tangram.Color normal\"\r\n\"  " + rotulo(0) +
                              ": 1:10 (m:s)  " + rotulo(2) + ": 1 / 2  " + rotulo(3) + ": 0:40 (m:s)\"\r\n" +
                              "5,100,2,2,0,1,\"000\"\r\n" + ColoresDe(0) + "\r\n70,2,1,25,40,2\r\n2,1,40\r\n2,2,-25\r\n";
  const QByteArray escrito = Fichero(nombre);
  EXPECT_EQ(escrito, esperado) << escrito.toStdString();

  // Erased, then read back from the search list and taken with OK.
  Boton(Boton::Borra);
  EXPECT_TRUE(f().registro().lista.empty());
  EXPECT_EQ(Resul(0), "");
  Boton(Boton::Lee);
  ASSERT_TRUE(busca()->isVisible());
  ClicFila(0);
  EXPECT_EQ(busca()->FileBusca()->text(), nombre);
  EXPECT_EQ(Resul(0), "1:10");
  EXPECT_EQ(Resul(3), "0:40");
  EXPECT_FALSE(f().Tablero()->isVisible()) << "the board steps aside while a file is viewed";
  Clic(busca()->CmdOKLee());
  EXPECT_FALSE(busca()->isVisible());
  EXPECT_EQ(f().registro().lista, (std::vector<FormTangram::EntradaFigura>{{2, 1, 40}, {2, 2, -25}}));
  EXPECT_EQ(f().ultimaFigura(), 25);
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().ajustes().figura, 2);
  EXPECT_FALSE(f().resultadosSinGrabar());

  // The same file under another name, a damaged one, and a data panel
  // showing other values; then a search of every patient.
  QByteArray copia = esperado;
  copia.replace(nombre.toLatin1(), "0(2026-12-20)09h00m");
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2026-12-21)09h00m"), copia);
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2026-12-22)09h00m"), esperado.left(60));
  const QDateTime antigua(QDate(2020, 1, 1), QTime(0, 0));
  {
    QFile fichero(Carpeta() + u'/' + nombre);
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fichero.setFileTime(antigua, QFileDevice::FileModificationTime));
  }
  f().panelDatos()->EscribeValor(0, 9);
  Boton(Boton::Lee);
  busca()->IDBusca()->clear();
  Clic(f().control(QStringLiteral("CmdIniciaBusca")));
  EXPECT_EQ(Fichero(nombre), esperado);
  EXPECT_EQ(QFileInfo(Carpeta() + u'/' + nombre).lastModified(), antigua) << "a file already so is not written";
  QByteArray renombrada = esperado;
  renombrada.replace(nombre.toLatin1(), "0(2026-12-21)09h00m");
  EXPECT_EQ(Fichero(QStringLiteral("0(2026-12-21)09h00m")), renombrada);
  EXPECT_EQ(Fichero(QStringLiteral("0(2026-12-22)09h00m")), esperado.left(60));
}

// Reading options, colour mode and eye from a file: phototherapy, sound on,
// eye 2, centre mode on; the search's Cancel then brings back the unsaved
// run, its settings, toggles, eye and colour table exactly.
TEST_F(FicherosTangram, CancelarDevuelveLaCorridaSinGrabar) {
  Arranca();
  JuegaPeriodo();
  const auto registro = f().registro();
  const auto ajustes = f().ajustes();
  const auto datos = f().panelDatos()->LeeValores();
  const TablaColores tabla = f().tablaColores();
  const QStringList valores = {Resul(0), Resul(1), Resul(2), Resul(3)};
  const QString ojo = f().control(QStringLiteral("Ojo")) ? static_cast<QLabel*>(f().control(QStringLiteral("Ojo")))->text() : QString();
  ASSERT_TRUE(f().resultadosSinGrabar());
  const QByteArray otro =
      "\"0\",\"0(2026-12-01)08h00m\",2\r\n\"Tangram.Fototerapia\"\r\n\"  x\"\r\n9,80,3,1,2,1,\"121\"\r\n" + ColoresDe(2) +
      "\r\n300,4,3,-12,150,4\r\n3,1,50\r\n2,1,60\r\n2,2,40\r\n2,1,-12\r\n";
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2026-12-01)08h00m"), otro);
  Boton(Boton::Lee);
  ClicFila(0);
  EXPECT_EQ(f().modoColor(), 2);
  EXPECT_EQ(f().codigoOjo(), 2);
  EXPECT_EQ(f().centro(), 1);
  EXPECT_EQ(f().conmutadores()->valorOpcion(FormTangram::Sonido), 1);
  EXPECT_EQ(f().ajustes().minutos, 9);
  EXPECT_EQ(f().ajustes().grupo, 3);
  EXPECT_EQ(Resul(0), "5:00");
  // Both lines of the figure presented twice take its latest time, -12;
  // the mean stays the 150 s over the three figures solved.
  EXPECT_EQ(Resul(3), "0:50");
  EXPECT_FALSE(f().resultadosSinGrabar());
  Clic(busca()->CmdCancelaBusca());
  EXPECT_FALSE(busca()->isVisible());
  EXPECT_EQ(f().registro().lista, registro.lista);
  EXPECT_EQ(f().registro().tiempos, registro.tiempos);
  EXPECT_EQ(f().registro().presentadas, registro.presentadas);
  EXPECT_EQ(f().registro().total, registro.total);
  EXPECT_EQ(f().ultimaFigura(), 25);
  EXPECT_EQ(f().ajustes(), ajustes);
  EXPECT_EQ(f().panelDatos()->LeeValores(), datos);
  EXPECT_EQ(f().modoColor(), 0);
  EXPECT_EQ(f().codigoOjo(), 0);
  EXPECT_EQ(f().centro(), 0);
  EXPECT_EQ(f().conmutadores()->valorOpcion(FormTangram::Sonido), 0);
  EXPECT_EQ(f().tablaColores(), tabla);
  EXPECT_EQ((QStringList{Resul(0), Resul(1), Resul(2), Resul(3)}), valores);
  if (!ojo.isEmpty()) {
    EXPECT_EQ(static_cast<QLabel*>(f().control(QStringLiteral("Ojo")))->text(), ojo);
  }
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_TRUE(f().Tablero()->isVisible());
  // Saved now, the file is the run played, not the one viewed.
  Boton(Boton::Graba);
  Clic(f().FrmGraba()->BotonOK());
  EXPECT_TRUE(Fichero(f().ficheroResultados()).endsWith("70,2,1,25,40,2\r\n2,1,40\r\n2,2,-25\r\n"));
  // A damaged file in the list says so and changes nothing.
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2026-12-02)08h00m"), otro.left(80));
  Boton(Boton::Lee);
  ClicFila(1);
  EXPECT_EQ(busca()->FileBusca()->text(), "0(2026-12-02)08h00m");
  EXPECT_FALSE(a->errores.isEmpty());
  EXPECT_EQ(f().registro().lista, registro.lista);
  EXPECT_EQ(f().modoColor(), 0);
}

// A file of a run of 100 s with the given figure lines.
QByteArray FicheroDe(const QString& id, const QString& nombre, const std::vector<std::array<int, 3>>& lineas) {
  int resueltas = 0, suma = 0;
  for (const auto& l : lineas)
    if (l[2] > 0) ++resueltas, suma += l[2];
  const QByteArray n = QByteArray::number(static_cast<int>(lineas.size()));
  QByteArray b = "\"" + id.toLatin1() + "\",\"" + nombre.toLatin1() + "\",2\r\n\"Tangram.Color normal\"\r\n\"  \"\r\n" +
                 "5,100,2,1,0,1,\"000\"\r\n1,2,3,4,5\r\n100," + n + ',' + QByteArray::number(resueltas) + ",0," +
                 QByteArray::number(suma) + ',' + n + "\r\n";
  for (const auto& l : lineas)
    b += QByteArray::number(l[0]) + ',' + QByteArray::number(l[1]) + ',' + QByteArray::number(l[2]) + "\r\n";
  return b;
}

// 85 entries of patient 0 in three files, a line repeated in a second
// file of the same day, another patient's file and a damaged one: the
// board lists the 85 newest first, the page button cycles 1/3, 2/3, 3/3,
// 1/3; the page on show goes to the printer alone.
TEST_F(FicherosTangram, ElInformePorPaginasYSuImpresion) {
  std::vector<std::array<int, 3>> viejas, nuevas, mas;
  for (int k = 1; k <= 40; ++k) viejas.push_back({2, k, 10 + k});
  for (int k = 1; k <= 40; ++k) nuevas.push_back({3, k, 100 + k});
  for (int k = 1; k <= 5; ++k) mas.push_back({4, k, -k});
  mas.push_back(nuevas[0]);
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2023-12-30)10h00m"), FicheroDe("0", "0(2023-12-30)10h00m", viejas));
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2024-01-05)10h00m"), FicheroDe("0", "0(2024-01-05)10h00m", nuevas));
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2024-01-05)11h00m"), FicheroDe("0", "0(2024-01-05)11h00m", mas));
  inst.Escribe(QStringLiteral("Resul/Tangram/01(2025-01-05)11h00m"), FicheroDe("01", "01(2025-01-05)11h00m", nuevas));
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2025-02-05)11h00m"), FicheroDe("0", "0(2025-02-05)11h00m", nuevas).left(90));
  Arranca();
  PaginaInforme* p = f().Pizarra();
  ASSERT_TRUE(p);
  Clic(f().CmdInforme());
  ASSERT_TRUE(p->isVisible());
  const TextoInforme& t = p->texto();
  ASSERT_EQ(t.filas.size(), 85);
  EXPECT_EQ(t.cabecera.size(), 3);
  EXPECT_EQ(t.cabecera[1].size(), 46);
  EXPECT_TRUE(t.cabecera[1].startsWith(QStringLiteral("ID: 0")));
  EXPECT_TRUE(t.cabecera[1].endsWith(QStringLiteral("2026-12-28")));
  EXPECT_TRUE(t.cabecera[2].startsWith(QString(9, u' ')));
  EXPECT_EQ(t.filas[0], QStringLiteral("  1  2024-01-05     3        1          1:41"));
  EXPECT_EQ(t.filas[44], QStringLiteral(" 45  2024-01-05     4        5            --"));
  EXPECT_TRUE(t.filas[45].contains(QStringLiteral("2023-12-30")));
  // The page button, at the board's right edge, cycles the pages.
  EtiquetaClic* pagina = p->CmdPagina();
  ASSERT_TRUE(pagina);
  EXPECT_TRUE(pagina->isVisible());
  EXPECT_EQ(pagina->geometry().right(), p->width() - 1);
  QStringList contadores;
  for (int k = 0; k < 4; ++k) {
    contadores << t.Contador(40);
    Clic(pagina);
  }
  EXPECT_EQ(contadores, (QStringList{"1/3", "2/3", "3/3", "1/3"}));
  ASSERT_EQ(t.pagina, 2);
  Clic(pagina);
  EXPECT_EQ(t.FilasDePagina(40).size(), 5);
  EXPECT_TRUE(t.FilasDePagina(40).front().startsWith(QStringLiteral(" 81")));
  EXPECT_TRUE(p->isVisible()) << "the page button keeps the board";
  // A second press of the report button leaves it as it is.
  Clic(f().CmdInforme());
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(t.pagina, 3);
  // Page 2 printed through a PDF printer.
  Clic(pagina);
  Clic(pagina);
  ASSERT_EQ(t.pagina, 2);
  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  Clic(p->CmdPrintReport());
  pdf.Retira();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  EXPECT_TRUE(f().panelMensaje()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().textos().Idioma(38));
  const QString texto = pdf.Texto();
  EXPECT_EQ(pdf.Paginas(), 1);
  EXPECT_TRUE(texto.contains(QStringLiteral("ID: 0"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b41\\s+2024-01-05\\s+4\\s+1\\s+--")))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b80\\s+2023-12-30\\s+2\\s+35\\s+0:45"))));
  EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("\\b40\\s+2024-01-05"))));
  EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("\\b81\\s+2023-12-30"))));
  EXPECT_TRUE(texto.contains(QStringLiteral("2/3")));
  // A click on the board puts it away.
  QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, p->height() / 2));
  EXPECT_FALSE(p->isVisible());
}

// Forty entries make one page without a page button; a patient without
// files gets message 11 and no board.
TEST_F(FicherosTangram, CuarentaEntradasUnaPaginaYSinFicherosElAviso) {
  std::vector<std::array<int, 3>> lineas;
  for (int k = 1; k <= 40; ++k) lineas.push_back({2, k, 10});
  inst.Escribe(QStringLiteral("Resul/Tangram/0(2024-01-05)10h00m"), FicheroDe("0", "0(2024-01-05)10h00m", lineas));
  Arranca();
  Clic(f().CmdInforme());
  PaginaInforme* p = f().Pizarra();
  ASSERT_TRUE(p->isVisible());
  EXPECT_EQ(p->texto().Paginas(40), 1);
  EXPECT_FALSE(p->CmdPagina()->isVisible());
  Clic(p);
  ASSERT_FALSE(p->isVisible());
  QFile::remove(Carpeta() + QStringLiteral("/0(2024-01-05)10h00m"));
  Clic(f().CmdInforme());
  EXPECT_FALSE(p->isVisible());
  EXPECT_TRUE(f().panelMensaje()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(1), QStringLiteral("No hay registros con este ID"));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// A save that cannot write (a full disk) says so: the run stays unsaved,
// no file of it is left and the caption names none.
TEST_F(FicherosTangram, UnaGrabacionFallidaDejaLaCorridaSinGrabar) {
  Arranca();
  JuegaPeriodo();
  const int salida = prueba::EnDiscoLleno(64, [&] {
    Boton(Boton::Graba);
    const QString nombre = f().ficheroResultados();
    Clic(f().FrmGraba()->BotonOK());
    if (a->errores.isEmpty()) return 1;
    if (!f().resultadosSinGrabar()) return 2;
    if (QFile::exists(Carpeta() + u'/' + nombre)) return 3;
    return f().CmdPrograma()->text() == QStringLiteral("Tangram") ? 0 : 4;
  });
  EXPECT_EQ(salida, 0);
}

// Leaving with an unsaved run asks through the end dialog, naming the file
// the save would write; YES writes it and ends. A run already saved ends
// at once.
TEST_F(FicherosTangram, ElRetornoPreguntaPorLaCorridaSinGrabar) {
  Arranca();
  JuegaPeriodo();
  Boton(Boton::Vuelve);
  CuadroFinal* fin = f().cuadroFinal();
  ASSERT_TRUE(fin->isVisible());
  EXPECT_FALSE(a->terminado);
  const QString nombre = f().ficheroResultados();
  EXPECT_EQ(fin->Linea(2)->text(), nombre + " ?");
  Clic(fin->BotonCancela());
  EXPECT_FALSE(fin->isVisible());
  EXPECT_TRUE(f().resultadosSinGrabar());
  Boton(Boton::Vuelve);
  Clic(fin->BotonSi());
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(Fichero(nombre).endsWith("70,2,1,25,40,2\r\n2,1,40\r\n2,2,-25\r\n"));
}

// A file the link file hands over is read at start-up and named in the
// caption; one that does not read says so, and the start goes on with an
// empty run.
TEST_F(FicherosTangram, ElEnlaceAbreUnFichero) {
  const QByteArray bytes = FicheroDe("5", "5(2024-01-05)10h00m", {{3, 1, 61}});
  inst.Escribe(QStringLiteral("Resul/Tangram/5(2024-01-05)10h00m"), bytes);
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"5\",\"5(2024-01-05)10h00m\",\"#TRUE#\"\r\n");
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  EXPECT_EQ(f().CmdPrograma()->text(), QStringLiteral("Tangram - 5(2024-01-05)10h00m"));
  EXPECT_EQ(f().registro().lista, (std::vector<FormTangram::EntradaFigura>{{3, 1, 61}}));
  EXPECT_EQ(Resul(0), "1:40");
  EXPECT_EQ(Resul(3), "1:01");
  EXPECT_FALSE(f().resultadosSinGrabar());
  a.reset();
  inst.Escribe(QStringLiteral("Resul/Tangram/5(2024-01-05)10h00m"), bytes.left(70));
  Arranca();
  EXPECT_FALSE(a->errores.isEmpty());
  EXPECT_EQ(f().CmdPrograma()->text(), QStringLiteral("Tangram"));
  EXPECT_TRUE(f().registro().lista.empty());
  EXPECT_EQ(Fichero(QStringLiteral("5(2024-01-05)10h00m")), bytes.left(70)) << "the damaged file is left as it was";
}

// A figure shown in one period and solved in the next: its two lines carry
// its latest time, as the layout keeps it, yet the mean is over the one
// solve, as the play screen shows it, in the results panel and the saved
// summary alike.
TEST_F(FicherosTangram, UnaFiguraMostradaYLuegoResueltaCuentaUnaVez) {
  Arranca();
  EmpiezaPeriodo();
  ASSERT_FALSE(f().enMuestra());
  reloj += 25;
  Clic(m().Lb[MesaTangram::Solucion]);
  Clic(m().Lb[MesaTangram::Termina]);
  ASSERT_TRUE(f().enMuestra());
  EmpiezaPeriodo();
  ASSERT_FALSE(f().enMuestra());
  reloj += 16;
  ResuelveFigura();
  ASSERT_TRUE(f().congelado());
  EXPECT_EQ(m().Label5[2]->text(), "0:16");
  Clic(m().Lb[MesaTangram::Termina]);
  ASSERT_TRUE(f().enMuestra());
  const auto& lista = f().registro().lista;
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].grupo, lista[1].grupo);
  EXPECT_EQ(lista[0].figura, lista[1].figura);
  EXPECT_EQ(f().registro().resueltas, 1);
  EXPECT_EQ(Resul(1), "2");
  EXPECT_EQ(Resul(2), "1");
  EXPECT_EQ(Resul(3), "0:16");
  Boton(Boton::Graba);
  Clic(f().FrmGraba()->BotonOK());
  const QStringList nombres = QDir(Carpeta()).entryList(QDir::Files);
  ASSERT_EQ(nombres.size(), 1);
  const QByteArray bytes = Fichero(nombres[0]);
  EXPECT_TRUE(bytes.contains("Tiempo Medio: 0:16")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains(",16,16,2\r\n")) << bytes.toStdString();
}

}  // namespace
}  // namespace zev

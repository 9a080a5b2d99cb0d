// The tangram's figure chooser, figure-times panel and selection mode on a
// test installation, driven with real presses: marks set and cleared in
// the chooser and the panel alike, presses past a group's last figure and
// in the top band ignored, two right presses swapping two figure files
// (within a group, across groups, and refused when a file cannot be read),
// the panel's times from a folder that holds another patient's files and a
// damaged one, and a working period that plays only the marked figures.

#include "FormTangram.h"
#include "BibliotecaTangram.h"
#include "DibujoTangram.h"
#include "InformeTangram.h"
#include "MarcasFiguras.h"
#include "MesaTangram.h"
#include "PanelEsquema.h"
#include "PanelFiguras.h"
#include "PrefeTangram.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "PaginaInforme.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormTangram>;
using tangram::MesaTangram;

TEST(MarcasFiguras, LaNumeracionSeguidaYLasMarcas) {
  tangram::MarcasFiguras m;
  std::array<int, 16> cuenta{};
  cuenta[0] = 3;
  cuenta[2] = 2;
  cuenta[15] = 4;
  m.FijaCuentas(cuenta);
  EXPECT_EQ(m.total(), 9);
  const struct { int g, f, i; } casos[] = {{1, 1, 1}, {1, 3, 3}, {3, 1, 4}, {3, 2, 5}, {16, 4, 9}, {2, 1, 0},
                                           {1, 4, 0}, {0, 1, 0}, {17, 1, 0}};
  for (const auto& c : casos) {
    EXPECT_EQ(m.Indice(c.g, c.f), c.i) << c.g << " " << c.f;
    if (c.i) {
      EXPECT_EQ(m.FiguraDe(c.i), std::make_pair(c.g, c.f)) << c.i;
    }
  }
  EXPECT_EQ(m.Desplazamiento(16), 5);
  EXPECT_FALSE(m.Primera());
  EXPECT_TRUE(m.Invierte(7));
  EXPECT_TRUE(m.Invierte(4));
  EXPECT_EQ(m.Primera(), 4);
  EXPECT_FALSE(m.Invierte(4));
  EXPECT_EQ(m.Primera(), 7);
  m.Fija(10, true);  // outside: nothing
  m.Borra();
  EXPECT_FALSE(m.Alguna());
}

class SeleccionTangram : public ::testing::Test {
 protected:
  SeleccionTangram() {
    // Group 2 holds ten different installed figures, group 3 three.
    const QString datos = QString::fromLocal8Bit(qgetenv("ZEV_DATOS")) + QStringLiteral("/Prog/Tangram/");
    for (int k = 1; k <= 13; ++k) {
      QFile f(datos + QStringLiteral("T%1/F%2").arg((k - 1) / 4 + 1).arg((k - 1) % 4 + 1));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << k;
      figuras.push_back(f.readAll());
      inst.Escribe(Figura(k <= 10 ? 2 : 3, k <= 10 ? k : k - 10), figuras.back());
    }
    inst.Escribe(QStringLiteral("Pref/Enlace"), "\"ana\",\"\",\"#FALSE#\"\r\n");
  }
  ~SeleccionTangram() override { a.reset(); }
  static QString Figura(int g, int f) { return QStringLiteral("Prog/Tangram/T%1/F%2").arg(g).arg(f); }
  void Arranca() {
    inst.Escribe(QStringLiteral("Pref/PrefeTangram"), tangram::BytesPrefeTangram(tangram::PrefeDefecto()));
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
    f().FijaReloj([this] { return reloj; });
  }
  FormTangram& f() { return *a->form; }
  tangram::PanelFiguras* ch() { return f().Figuras(); }
  void Clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint p = {}) {
    QTest::mouseClick(w, b, {}, p.isNull() ? w->rect().center() : p);
    QCoreApplication::processEvents();
  }
  // A press on the chooser's cell of figure d (row and column by reading order).
  void PulsaFigura(int d, Qt::MouseButton b = Qt::LeftButton) {
    const double W = ch()->Ancho(), H = ch()->Alto(), banda = 0.1 * H;
    const int fila = (d - 1) / 7, columna = (d - 1) % 7;
    const QPoint p = ch()->Pixel((columna + 0.5) * W / 7, banda + (fila + 0.5) * (H - banda) / 5);
    QTest::mousePress(ch(), b, {}, p);
    QTest::mouseRelease(ch(), b, {}, p);
    QCoreApplication::processEvents();
  }
  // The pixels of a colour in the drawn cell of figure d.
  int Pixeles(int d, const QColor& color) {
    const double W = ch()->Ancho(), H = ch()->Alto();
    const double cw = W / 7, chh = 0.18 * H;
    const int fila = (d - 1) / 7, columna = (d - 1) % 7;
    const QPoint a = ch()->Pixel(columna * cw + 1, fila * chh + 0.06 * W + 1);
    const QPoint b = ch()->Pixel((columna + 1) * cw - 1, (fila + 1) * chh + 0.06 * W - 1);
    int n = 0;
    for (int y = a.y(); y <= b.y(); ++y)
      for (int x = a.x(); x <= b.x(); ++x) {
        const QPointF tw = ch()->Punto({x, y});
        if (ch()->ColorEn(tw.x() + 1, tw.y() + 1).rgb() == color.rgb()) ++n;
      }
    return n;
  }
  int Marca(int g, int fig) const { return a->form->marcas().Indice(g, fig); }
  bool Marcada(int g, int fig) const { return a->form->marcas().Marcada(Marca(g, fig)); }
  void AbreElegidor() {
    Clic(f().CmdFiguras());
    ASSERT_TRUE(ch()->isVisible());
  }
  // A results file of the Tangram folder with these figure lines.
  void Resultados(const QString& nombre, const QString& id, const QByteArray& lineas, int n) {
    inst.Escribe(QStringLiteral("Resul/Tangram/") + nombre,
                 "\"" + id.toLatin1() + "\",\"" + nombre.toLatin1() + "\",2\r\n\"Tangram. Color normal\"\r\n\"  x\"\r\n"
                 "5,100,2,1,0,1,\"110\"\r\n16777215,255,0,8421504,65280\r\n100," + QByteArray::number(n) + ",1,0,0," +
                 QByteArray::number(n) + "\r\n" + lineas);
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  std::vector<QByteArray> figuras;
  double reloj = 1000;
};

// The chooser shows the current group's figures, unmarked ones in the
// model's colour; a press marks a figure (light yellow) and a second press
// unmarks it; presses in the top band or past the group's last figure do
// nothing; "+" and "-" step through the sixteen groups.
TEST_F(SeleccionTangram, ElElegidorMarcaYDesmarca) {
  Arranca();
  AbreElegidor();
  const QColor amarillo(255, 255, 192), modelo = f().coloresTablero().modelo;
  EXPECT_EQ(ch()->size(), f().size());
  EXPECT_EQ(ch()->Shape3()->text(), f().nombresGrupos().value(1));
  for (int d = 1; d <= 10; ++d) EXPECT_GT(Pixeles(d, modelo), 20) << d;
  EXPECT_EQ(Pixeles(11, modelo), 0);
  PulsaFigura(3);
  EXPECT_TRUE(Marcada(2, 3));
  EXPECT_TRUE(f().modoSeleccion());
  EXPECT_GT(Pixeles(3, amarillo), 20);
  EXPECT_EQ(Pixeles(3, modelo), 0);
  EXPECT_TRUE(f().Informe()->Amarilla(Marca(2, 3)));
  PulsaFigura(3);
  EXPECT_FALSE(Marcada(2, 3));
  EXPECT_EQ(Pixeles(3, amarillo), 0);
  // Past the last figure, and in the band along the top.
  PulsaFigura(11);
  PulsaFigura(35, Qt::RightButton);
  QTest::mousePress(ch(), Qt::LeftButton, {}, ch()->Pixel(ch()->Ancho() / 14, 0.05 * ch()->Alto()));
  EXPECT_FALSE(f().marcas().Alguna());
  EXPECT_FALSE(f().cambioPendiente());
  // The group steps wrap round.
  Clic(ch()->Gmas());
  EXPECT_EQ(ch()->Shape3()->text(), f().nombresGrupos().value(2));
  EXPECT_GT(Pixeles(3, modelo), 0);
  EXPECT_EQ(Pixeles(4, modelo), 0);
  Clic(ch()->Gmenos());
  Clic(ch()->Gmenos());
  Clic(ch()->Gmenos());
  EXPECT_EQ(ch()->Shape3()->text(), f().nombresGrupos().value(15));
  Clic(ch()->Gmas());
  // The exit's tip shows over the exit, and goes over the thumbnails.
  QTest::mouseMove(ch()->IconoSalida2(), ch()->IconoSalida2()->rect().center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().TexCmd(21)->isVisible());
  EXPECT_EQ(f().TexCmd(21)->text(), "Salir");
  EXPECT_GE(f().TexCmd(21)->y(), ch()->IconoSalida2()->geometry().bottom());
  QTest::mouseMove(ch(), QPoint(200, 400));
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().TexCmd(21)->isVisible());
  // Closing with nothing marked plays the library in order; the group
  // shown becomes the data field's.
  Clic(ch()->IconoSalida2());
  EXPECT_FALSE(ch()->isVisible());
  EXPECT_FALSE(f().modoSeleccion());
  EXPECT_EQ(f().panelDatos()->LeeValores()[2], 1);
  EXPECT_TRUE(f().Tablero()->isVisible());
  EXPECT_TRUE(a->errores.isEmpty());
}

// A group of 40 figures shows its first 35; the marks still number every
// figure of the library in order, so play reaches a figure past them.
TEST_F(SeleccionTangram, UnGrupoDeMasDe35MuestraSusPrimeras) {
  for (int k = 1; k <= 40; ++k) inst.Escribe(Figura(4, k), figuras[k % 13]);
  Arranca();
  AbreElegidor();
  Clic(ch()->Gmas());
  Clic(ch()->Gmas());
  const QColor modelo = f().coloresTablero().modelo;
  EXPECT_GT(Pixeles(35, modelo), 20);
  PulsaFigura(35);
  EXPECT_TRUE(Marcada(4, 35));
  EXPECT_EQ(Marca(4, 40), 10 + 3 + 40);
  EXPECT_EQ(f().marcas().FiguraDe(Marca(4, 40)), std::make_pair(4, 40));
}

// Two right presses swap two figure files, within a group or across two;
// both lose their marks. A file that cannot be read stops the swap: both
// files stay as they were, the failure is told and the marks stay.
TEST_F(SeleccionTangram, DosClicsDerechosIntercambianFiguras) {
  Arranca();
  AbreElegidor();
  PulsaFigura(4, Qt::RightButton);
  EXPECT_TRUE(f().cambioPendiente());
  PulsaFigura(9, Qt::RightButton);
  EXPECT_FALSE(f().cambioPendiente());
  EXPECT_EQ(inst.Lee(Figura(2, 4)), figuras[8]);
  EXPECT_EQ(inst.Lee(Figura(2, 9)), figuras[3]);
  EXPECT_FALSE(Marcada(2, 4));
  EXPECT_FALSE(Marcada(2, 9));
  // Across groups: figure 1 of group 2 and figure 2 of group 3.
  PulsaFigura(1, Qt::RightButton);
  Clic(ch()->Gmas());
  PulsaFigura(2, Qt::RightButton);
  EXPECT_EQ(inst.Lee(Figura(2, 1)), figuras[11]);
  EXPECT_EQ(inst.Lee(Figura(3, 2)), figuras[0]);
  EXPECT_FALSE(f().marcas().Alguna());
  // And back.
  PulsaFigura(2, Qt::RightButton);
  Clic(ch()->Gmenos());
  PulsaFigura(1, Qt::RightButton);
  EXPECT_EQ(inst.Lee(Figura(2, 1)), figuras[0]);
  EXPECT_EQ(inst.Lee(Figura(3, 2)), figuras[11]);
  EXPECT_TRUE(a->errores.isEmpty());
  // A directory where figure 3 of group 3 should be.
  QFile::remove(inst.Ruta(Figura(3, 3)));
  ASSERT_TRUE(QDir().mkpath(inst.Ruta(Figura(3, 3))));
  PulsaFigura(5, Qt::RightButton);
  Clic(ch()->Gmas());
  PulsaFigura(3, Qt::RightButton);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(inst.Lee(Figura(2, 5)), figuras[4]);
  EXPECT_TRUE(QFileInfo(inst.Ruta(Figura(3, 3))).isDir());
  EXPECT_TRUE(Marcada(2, 5));
  EXPECT_TRUE(Marcada(3, 3));
  EXPECT_FALSE(f().cambioPendiente());
}

// The panel's time cells from the patient's files only: a figure solved
// in 80 s and later shown reads 1:20, one only ever shown " X ", one solved
// in two files their mean, one never presented nothing; another patient's
// file and a damaged file of the patient change nothing. The report list
// holds every figure line of the files read.
TEST_F(SeleccionTangram, ElPanelDeTiemposLeeSoloLosFicherosDelPaciente) {
  Resultados(QStringLiteral("ana(2026-12-01)10h00m"), QStringLiteral("ana"), "2,3,80\r\n2,5,-12\r\n3,1,31\r\n", 3);
  Resultados(QStringLiteral("ana(2026-12-02)10h00m"), QStringLiteral("ana"), "2,3,-25\r\n3,1,91\r\n", 2);
  Resultados(QStringLiteral("bob(2026-12-02)11h00m"), QStringLiteral("bob"), "2,1,10\r\n2,2,-4\r\n", 2);
  Resultados(QStringLiteral("anabel(2026-12-02)11h00m"), QStringLiteral("anabel"), "2,4,10\r\n", 1);
  inst.Escribe(QStringLiteral("Resul/Tangram/ana(2026-12-03)10h00m"), "\"ana\",\"x\",2\r\n\"a\"\r\n");
  Arranca();
  Clic(f().CmdEsquema());
  const tangram::PanelEsquema* p = f().Informe();
  ASSERT_TRUE(p->isVisible());
  const struct { int g, fig; const char* texto; } casos[] = {
      {2, 3, "1:20"}, {2, 5, " X "}, {3, 1, "1:01"}, {2, 1, ""}, {2, 2, ""}, {2, 4, ""}, {3, 2, ""}};
  for (const auto& c : casos) EXPECT_EQ(p->LSi(Marca(c.g, c.fig))->text(), c.texto) << c.g << " " << c.fig;
  EXPECT_EQ(f().listaInforme().size(), 5u);
  // Painted: the time in its cell.
  const QImage imagen = const_cast<tangram::PanelEsquema*>(p)->grab().toImage();
  const QRect celda = p->LSi(Marca(2, 3))->geometry();
  int negros = 0;
  for (int y = celda.top() + 2; y < celda.bottom() - 1; ++y)
    for (int x = celda.left() + 2; x < celda.right() - 1; ++x) negros += imagen.pixelColor(x, y).value() < 100;
  EXPECT_GT(negros, 5);
  // The files were only read.
  EXPECT_EQ(QDir(inst.Resultados(QStringLiteral("Tangram"))).entryList(QDir::Files).size(), 5);
  EXPECT_TRUE(a->errores.isEmpty());
  // A press away from the cells closes the panel.
  Clic(const_cast<tangram::PanelEsquema*>(p), Qt::LeftButton, QPoint(3, p->height() - 3));
  EXPECT_FALSE(p->isVisible());
}

// One set of marks: a figure marked in the chooser is yellow in the panel;
// unmarked there, it is unmarked in the chooser too, and closing the panel
// with no yellow cell turns selection mode off.
TEST_F(SeleccionTangram, LasMarcasSonLasMismasEnElElegidorYEnElPanel) {
  Arranca();
  AbreElegidor();
  PulsaFigura(2);
  PulsaFigura(7);
  Clic(ch()->IconoSalida2());
  EXPECT_TRUE(f().modoSeleccion());
  // The preview shows the first marked figure.
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().ajustes().figura, 2);
  Clic(f().CmdEsquema());
  tangram::PanelEsquema* p = f().Informe();
  EXPECT_TRUE(p->Amarilla(Marca(2, 2)));
  EXPECT_TRUE(p->Amarilla(Marca(2, 7)));
  const QImage imagen = p->grab().toImage();
  EXPECT_EQ(imagen.pixelColor(p->LFig(Marca(2, 2))->geometry().topLeft() + QPoint(2, 2)), QColor(255, 255, 0));
  Clic(p, Qt::LeftButton, p->LSi(Marca(2, 2))->geometry().center());
  Clic(p, Qt::LeftButton, p->LFig(Marca(2, 7))->geometry().center());
  EXPECT_FALSE(p->Amarilla(Marca(2, 2)));
  EXPECT_FALSE(f().marcas().Alguna());
  QTest::mouseMove(p->IconoSalida(), p->IconoSalida()->rect().center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().TexCmd(20)->isVisible());
  EXPECT_EQ(f().TexCmd(20)->text(), "Salir");
  QTest::mouseMove(p, QPoint(200, 400));
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().TexCmd(20)->isVisible());
  Clic(p->IconoSalida());
  EXPECT_FALSE(p->isVisible());
  EXPECT_FALSE(f().modoSeleccion());
  AbreElegidor();
  EXPECT_EQ(Pixeles(2, QColor(255, 255, 192)), 0);
  // From group 3 (three figures) to figure 9 of group 2: the figure field
  // takes the marked figure, not the bound of the group it showed.
  Clic(ch()->Gmas());
  Clic(ch()->IconoSalida2());
  EXPECT_EQ(f().panelDatos()->LeeValores()[2], 3);
  AbreElegidor();
  Clic(ch()->Gmenos());
  PulsaFigura(9);
  Clic(ch()->IconoSalida2());
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().ajustes().figura, 9);
  EXPECT_EQ(f().panelDatos()->LeeValores()[3], 9);
  EXPECT_EQ(f().figura().fichero, *tangram::LeeFicheroFigura(figuras[8]));
}

// With three figures marked, play presents exactly those, in library order
// whatever order they were marked in, each counted as presented, then ends
// with the selection's message; marks and selection mode are spent.
TEST_F(SeleccionTangram, ElPeriodoPresentaSoloLasMarcadas) {
  Arranca();
  AbreElegidor();
  Clic(ch()->Gmas());
  PulsaFigura(2);
  Clic(ch()->Gmenos());
  PulsaFigura(9);
  PulsaFigura(4);
  Clic(ch()->IconoSalida2());
  Clic(f().barra()->BotonDe(Boton::Inicio));
  std::vector<std::pair<int, int>> vistas;
  const MesaTangram& m = f().controlesJuego();
  for (int k = 0; k < 4 && !f().terminando(); ++k) {
    Arranque::Espera([&] { return !f().NuevoModelo()->isActive(); }, 3000);
    if (f().terminando()) break;
    vistas.emplace_back(f().ajustes().grupo, f().ajustes().figura);
    EXPECT_EQ(f().figura().fichero, *tangram::LeeFicheroFigura(inst.Lee(Figura(vistas.back().first, vistas.back().second))));
    Clic(m.Lb[MesaTangram::Nuevo]);
  }
  Arranque::Espera([&] { return f().terminando(); }, 3000);
  EXPECT_EQ(vistas, (std::vector<std::pair<int, int>>{{2, 4}, {2, 9}, {3, 2}}));
  EXPECT_EQ(m.Letrero->text(), "Se han terminado las figuras seleccionadas");
  EXPECT_EQ(f().registro().presentadas, 3);
  EXPECT_FALSE(f().marcas().Alguna());
  EXPECT_FALSE(f().modoSeleccion());
  Arranque::Espera([&] { return !f().terminando(); }, 5000);
  EXPECT_TRUE(f().enMuestra());
}

// A period left with Esc after the first of two marked figures ends the
// selection; the mark left still shows in the chooser, and closing it plays
// that figure next.
TEST_F(SeleccionTangram, UnaMarcaQueQuedaSeJuegaDespues) {
  Arranca();
  AbreElegidor();
  PulsaFigura(3);
  PulsaFigura(6);
  Clic(ch()->IconoSalida2());
  Clic(f().barra()->BotonDe(Boton::Inicio));
  Arranque::Espera([&] { return !f().NuevoModelo()->isActive() && !f().enMuestra(); }, 3000);
  EXPECT_EQ(f().ajustes().figura, 3);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f().enMuestra());
  EXPECT_FALSE(f().modoSeleccion());
  EXPECT_TRUE(Marcada(2, 6));
  AbreElegidor();
  EXPECT_GT(Pixeles(6, QColor(255, 255, 192)), 20);
  Clic(ch()->IconoSalida2());
  EXPECT_TRUE(f().modoSeleccion());
  EXPECT_EQ(f().ajustes().figura, 6);
  Clic(f().barra()->BotonDe(Boton::Inicio));
  Arranque::Espera([&] { return !f().NuevoModelo()->isActive() && !f().enMuestra(); }, 3000);
  EXPECT_EQ(f().ajustes().grupo, 2);
  EXPECT_EQ(f().ajustes().figura, 6);
  EXPECT_FALSE(f().marcas().Alguna());
}

// Erasing the results (the toolbar's erase button) clears every mark: the
// chooser shows no marked thumbnail, the panel no yellow cell, and play
// goes on in library order from the current figure, not through the
// figures that were marked.
TEST_F(SeleccionTangram, BorrarLosResultadosQuitaLasMarcas) {
  Arranca();
  AbreElegidor();
  PulsaFigura(6);
  PulsaFigura(9);
  Clic(ch()->IconoSalida2());
  ASSERT_TRUE(f().modoSeleccion());
  ASSERT_EQ(f().ajustes().figura, 6);
  Clic(f().CmdEsquema());
  tangram::PanelEsquema* p = f().Informe();
  ASSERT_TRUE(p->Amarilla(Marca(2, 9)));
  Clic(p->IconoSalida());
  Clic(f().barra()->BotonDe(Boton::Borra));
  EXPECT_FALSE(f().marcas().Alguna());
  EXPECT_FALSE(f().modoSeleccion());
  Clic(f().CmdEsquema());
  ASSERT_TRUE(p->isVisible());
  const QImage imagen = p->grab().toImage();
  for (const int fig : {6, 9}) {
    EXPECT_FALSE(p->Amarilla(Marca(2, fig))) << fig;
    EXPECT_EQ(imagen.pixelColor(p->LFig(Marca(2, fig))->geometry().topLeft() + QPoint(2, 2)), QColor(Qt::white)) << fig;
    EXPECT_EQ(imagen.pixelColor(p->LSi(Marca(2, fig))->geometry().topLeft() + QPoint(2, 2)), QColor(Qt::white)) << fig;
  }
  Clic(p->IconoSalida());
  EXPECT_FALSE(f().modoSeleccion());
  AbreElegidor();
  const QColor amarillo(255, 255, 192), modelo = f().coloresTablero().modelo;
  for (const int fig : {6, 9}) {
    EXPECT_EQ(Pixeles(fig, amarillo), 0) << fig;
    EXPECT_GT(Pixeles(fig, modelo), 20) << fig;
  }
  Clic(ch()->IconoSalida2());
  EXPECT_FALSE(f().modoSeleccion());
  Clic(f().barra()->BotonDe(Boton::Inicio));
  std::vector<std::pair<int, int>> vistas;
  for (int k = 0; k < 3; ++k) {
    Arranque::Espera([&] { return !f().NuevoModelo()->isActive() && !f().enMuestra(); }, 3000);
    vistas.emplace_back(f().ajustes().grupo, f().ajustes().figura);
    Clic(f().controlesJuego().Lb[MesaTangram::Nuevo]);
  }
  EXPECT_EQ(vistas, (std::vector<std::pair<int, int>>{{2, 6}, {2, 7}, {2, 8}}));
  EXPECT_FALSE(f().terminando());
  EXPECT_TRUE(a->errores.isEmpty());
}

// The panel and the report read the patient's files through one reader:
// the same entries, each dated by the name the file's first line keeps (a
// file copied under another minute keeps its run's date), and the report
// reads the folder again when it opens, so a run saved after the panel was
// filled is listed.
TEST_F(SeleccionTangram, ElPanelYElInformeLeenLosMismosFicheros) {
  Resultados(QStringLiteral("ana(2026-12-01)10h00m"), QStringLiteral("ana"), "2,3,80\r\n2,5,-12\r\n", 2);
  // A copy of a run of 2026-11-20 under a name of 2026-12-05.
  inst.Escribe(QStringLiteral("Resul/Tangram/ana(2026-12-05)10h00m"),
               "\"ana\",\"ana(2026-11-20)09h00m\",2\r\n\"Tangram. Color normal\"\r\n\"  x\"\r\n"
               "5,100,2,1,0,1,\"110\"\r\n16777215,255,0,8421504,65280\r\n100,1,1,0,0,1\r\n3,1,31\r\n");
  Resultados(QStringLiteral("bob(2026-12-02)11h00m"), QStringLiteral("bob"), "2,1,10\r\n", 1);
  Arranca();
  Clic(f().CmdEsquema());
  ASSERT_TRUE(f().Informe()->isVisible());
  const std::vector<tangram::EntradaInforme> delPanel = f().listaInforme();
  ASSERT_EQ(delPanel.size(), 3u);
  EXPECT_EQ(delPanel[2], (tangram::EntradaInforme{"2026-11-20", "3", "1", "31"}));
  Clic(f().Informe()->IconoSalida());
  Clic(f().CmdInforme());
  PaginaInforme* pizarra = f().Pizarra();
  ASSERT_TRUE(pizarra->isVisible());
  EXPECT_EQ(f().listaInforme(), delPanel);
  ASSERT_EQ(pizarra->texto().filas.size(), 3);
  EXPECT_EQ(pizarra->texto().filas[2], QStringLiteral("  3  2026-11-20     3        1          0:31"));
  Clic(pizarra, Qt::LeftButton, QPoint(20, pizarra->height() / 2));
  ASSERT_FALSE(pizarra->isVisible());
  // A run saved since: the report lists it at once, newest first.
  Resultados(QStringLiteral("ana(2026-12-10)10h00m"), QStringLiteral("ana"), "3,2,45\r\n", 1);
  Clic(f().CmdInforme());
  ASSERT_TRUE(pizarra->isVisible());
  ASSERT_EQ(pizarra->texto().filas.size(), 4);
  EXPECT_EQ(pizarra->texto().filas[0], QStringLiteral("  1  2026-12-10     3        2          0:45"));
  EXPECT_TRUE(a->errores.isEmpty());
}

// The panel's times are read from the patient's files after the first
// screen is painted, never before it, and are there without the panel
// being opened.
TEST_F(SeleccionTangram, ElPanelSeLlenaTrasLaPrimeraPintura) {
  Resultados(QStringLiteral("ana(2026-12-01)10h00m"), QStringLiteral("ana"), "2,3,80\r\n2,5,-12\r\n", 2);
  struct Vigia : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && !pintado) {
        if (auto* form = qobject_cast<FormTangram*>(o)) {
          pintado = true;
          listaAlPintar = form->listaInforme().size();
          const int i = form->marcas().Indice(2, 3);
          const auto* celda = form->Informe() ? form->Informe()->LSi(i) : nullptr;
          tiempoAlPintar = celda ? celda->text() : QStringLiteral("?");
        }
      }
      return false;
    }
    bool pintado = false;
    size_t listaAlPintar = 99;
    QString tiempoAlPintar = QStringLiteral("?");
  } vigia;
  qApp->installEventFilter(&vigia);
  Arranca();
  Arranque::Espera([&] { return vigia.pintado && !f().listaInforme().empty(); }, 10000);
  qApp->removeEventFilter(&vigia);
  ASSERT_TRUE(vigia.pintado);
  EXPECT_EQ(vigia.listaAlPintar, 0u);
  EXPECT_EQ(vigia.tiempoAlPintar, QString());
  EXPECT_EQ(f().listaInforme().size(), 2u);
  EXPECT_EQ(f().Informe()->LSi(Marca(2, 3))->text(), "1:20");
  EXPECT_EQ(f().Informe()->LSi(Marca(2, 5))->text(), " X ");
  EXPECT_FALSE(f().Informe()->isVisible());
}

}  // namespace
}  // namespace zev

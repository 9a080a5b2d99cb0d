/*
 * Covers two groups of helpers: finding the installation's folders on disk, and small procedures
 * for sorting, growing lists, dragging a slider and painting labels and views. The folder tests
 * build a temporary base, ask for its folders, then add one more and ask again, so they also show
 * that the disk is looked at on each call. The label and view tests create widgets and need a
 * running QApplication.
 */
#include "Carpetas.h"
#include "Procedimientos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(Carpetas, BaseYCarpetasDeLaInstalacion) {
  QTemporaryDir dir;
  QDir base(dir.path());
  base.mkpath("AProg");
  // AProg also contains "Prog" but does not begin with it; Programa is the one that must be
  // chosen.
  base.mkpath("Programa");
  base.mkpath("otros");
  Carpetas c = CarpetasDesdeBase(dir.path());
  EXPECT_EQ(c.programa, dir.path() + "/Programa/");
  // resultados carries no final slash, while programa and pref do. Neither Resul nor Pref exists
  // at this point, so both are default names.
  EXPECT_EQ(c.resultados, dir.path() + "/Resul");
  EXPECT_EQ(c.pref, dir.path() + "/Pref/");
  base.mkpath("RESULTADOS");
  EXPECT_EQ(CarpetasDesdeBase(dir.path()).resultados, dir.path() + "/RESULTADOS");
}

// Folders copied from a system that spells them in other letters are each
// found, one of them through a file that holds the results folder's other
// name; a folder that is missing keeps the name as given.
TEST(Carpetas, CadaCarpetaSeEncuentraConSusMayusculas) {
  QTemporaryDir dir;
  QDir base(dir.path());
  for (const char* c : {"ZEVProg", "RESUL", "pref", "otros"}) base.mkpath(QString::fromLatin1(c));
  // The temporary QFile closes at the end of the statement and leaves an empty file behind.
  QFile(dir.filePath(QStringLiteral("resultados"))).open(QIODevice::WriteOnly);
  const Carpetas c = CarpetasDesdeBase(dir.path());
  EXPECT_EQ(c.programa, dir.path() + "/ZEVProg/");
  EXPECT_EQ(c.resultados, dir.path() + "/RESUL");
  EXPECT_EQ(c.pref, dir.path() + "/pref/");
  EXPECT_EQ(c.backup, dir.path() + "/BackUp");
  EXPECT_EQ(CarpetaResultadosDe(dir.path()), c.resultados);
  base.mkpath("backUP");
  EXPECT_EQ(CarpetasDesdeBase(dir.path()).backup, dir.path() + "/backUP");
}

TEST(Carpetas, BaseDeUnEjercicio) {
  EXPECT_EQ(BaseDesdeEjercicio("/opt/ZEV/Prog/Exe"), "/opt/ZEV");
  // Programas begins with "Prog" too, but the base is cut at the later Prog folder that holds Exe.
  EXPECT_EQ(BaseDesdeEjercicio("/home/ana/Programas/ZEV/Prog/Exe"), "/home/ana/Programas/ZEV");
  EXPECT_EQ(BaseDesdeEjercicio("C:\\ZEV\\ProgVision\\Exe"), "C:/ZEV");
  // Without a Prog folder above the last part there is no base, and the result is empty.
  EXPECT_EQ(BaseDesdeEjercicio("/opt/ZEV/bin"), "");
}

TEST(Procedimientos, OrdenaNombresPorCodigos) {
  std::vector<QString> nombres{"b", "B", "a"};
  // The second argument is the last index, not the count: 2 sorts all three names. Order is by
  // character code, so "B" (66) comes before "a" (97).
  OrdenaNombres(nombres, 2);
  EXPECT_EQ(nombres, (std::vector<QString>{"B", "a", "b"}));
  std::vector<QString> uno{"z"};
  OrdenaNombres(uno, 0);
  EXPECT_EQ(uno, std::vector<QString>{"z"});
  // Only 0..n is sorted.
  std::vector<QString> parte{"c", "b", "a"};
  OrdenaNombres(parte, 1);
  EXPECT_EQ(parte, (std::vector<QString>{"b", "c", "a"}));
}

TEST(Procedimientos, OrdenaDaLosDigitosDeMenorAMayor) {
  struct Caso {
    const char* cadena;
    int numero;
  };
  // A zero sorts to the front and vanishes from the number: "301" becomes 013, that is 13.
  // Characters that are not digits are left out, so "3a1" gives 13 as well.
  const Caso casos[] = {{"312", 123}, {"301", 13}, {"", 0}, {"7", 7}, {"000", 0}, {"987654321", 123456789},
                        {"9876543210", 123456789}, {"3a1", 13}};
  for (const Caso& c : casos) EXPECT_EQ(Ordena(QString::fromLatin1(c.cadena)), c.numero) << c.cadena;
}

TEST(Procedimientos, RedimensionaConservaLoQueHabia) {
  ListaFicheros l;
  for (int i = 0; i <= 100; ++i) l.nombres[i] = QString::number(i);
  l.Redimensiona();
  l.Redimensiona();
  EXPECT_EQ(l.capacidad, 300);
  // The vectors hold one element more than capacidad, so the index capacidad itself is valid.
  EXPECT_EQ(l.nombres.size(), 301u);
  EXPECT_EQ(l.ids.size(), 301u);
  EXPECT_EQ(l.nombres[100], "100");
}

TEST(Procedimientos, DeslizadorRedondeaLaPulsacion) {
  ArrastreDeslizador d;
  d.MouseDown(37.6);
  EXPECT_TRUE(d.Arrastrando());
  EXPECT_EQ(d.PosicionPulsada(), 38);
  // The press is rounded before it is used: 1000 + 50 - 38 = 1012, where the raw 37.6 would give
  // 1012.4.
  EXPECT_DOUBLE_EQ(d.NuevaIzquierda(1000, 50), 1012);
  d.MouseUp();
  EXPECT_FALSE(d.Arrastrando());
}

TEST(Procedimientos, EtiquetasSyntonicEnAmbasVistas) {
  // Owns the labels; lb only borrows them. Growing this vector moves the pointers, not the labels,
  // so the addresses in lb stay valid.
  std::vector<std::unique_ptr<QLabel>> dueños;
  std::vector<QLabel*> lb;
  for (int i = 0; i < 23; ++i) {
    dueños.push_back(std::make_unique<QLabel>());
    lb.push_back(dueños.back().get());
  }
  MuestraLetrasGriegas(lb);
  EXPECT_EQ(VistaActual(lb), VistaSyntonic::LetrasGriegas);
  EXPECT_EQ(lb[6]->text(), "D");
  EXPECT_NE(lb[1]->text(), "d");  // drawn through the glyph table
  EXPECT_EQ(ArribaEtiquetaSyntonic(0, VistaSyntonic::LetrasGriegas), 315);
  EXPECT_EQ(ArribaEtiquetaSyntonic(7, VistaSyntonic::LetrasGriegas), 360);
  EXPECT_EQ(ArribaEtiquetaSyntonic(22, VistaSyntonic::Codigos), -1);
  MuestraCodigos(lb);
  EXPECT_EQ(VistaActual(lb), VistaSyntonic::Codigos);
  EXPECT_EQ(lb[1]->text(), "b");
  EXPECT_EQ(lb[20]->text(), "30");
  EXPECT_EQ(ArribaEtiquetaSyntonic(5, VistaSyntonic::Codigos), 1800);
}

TEST(Procedimientos, VistaDeColorCubreElFormulario) {
  QWidget form;
  form.resize(640, 480);
  // Declared after its parent, so it is destroyed first and form does not try to delete an object
  // on the stack.
  QWidget vista(&form);
  MuestraVistaColor(&vista, &form, QColor(10, 20, 30));
  EXPECT_EQ(vista.geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(vista.palette().color(QPalette::Window), QColor(10, 20, 30));
}

}  // namespace
}  // namespace zev

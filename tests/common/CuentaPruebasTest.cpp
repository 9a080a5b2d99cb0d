/*
 * Checks the count of result files per patient over a temporary results folder. Each test lays out
 * files, runs the count with a list of folders and a list of patients, and then reads both the
 * report and the pruebas field that the count writes into each patient. Folders missing from the
 * disk are created on the way.
 */
#include "CuentaPruebas.h"

#include "CarpetasFamilias.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

void Fichero(const QString& ruta) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(CuentaPruebas, CuentaPorIDExactoCreaLasCarpetasQueFaltanYNoBorraNada) {
  QTemporaryDir dir;
  const QString r = dir.path();
  Fichero(r + QStringLiteral("/AV/AB1(2024-05-01)10h30m"));
  Fichero(r + QStringLiteral("/AV/AB1(2024-05-02)10h30m"));
  Fichero(r + QStringLiteral("/hess/AB1(2024-05-01)11h00m"));  // folder of another letter case
  Fichero(r + QStringLiteral("/AV/ab1(2024-05-01)10h30m"));    // another patient
  Fichero(r + QStringLiteral("/AV/ZZ(2024-05-01)10h30m"));     // nobody's
  Fichero(r + QStringLiteral("/AV/notas.txt"));
  Fichero(r + QStringLiteral("/Otra/AB1(2024-05-01)10h30m"));  // not a test folder
  QDir().mkpath(r + QStringLiteral("/AV/AB1(sub)"));
  // The 9 and the 4 are stale counts that must be replaced, not added to. AB1 appears twice, and
  // both entries must receive the full count.
  std::vector<Paciente> pacientes = {{"AB1", "A", 9}, {"ab1", "B", 0}, {"C", "C", 4}, {"AB1", "Doble", 0}};

  const QStringList carpetas = NombresCarpetasPrueba({true, false, false, false, false});
  const InformeCuenta informe = CuentaPruebas(r, carpetas, pacientes);
  EXPECT_TRUE(informe.Bien());
  // Four files in AV, the one of ZZ included, plus one in hess. notas.txt, the subfolder and the
  // file in Otra do not count.
  EXPECT_EQ(informe.ficheros, 5);
  // The list has 30 folders; AV and hess are already there, the latter found despite its letter
  // case.
  EXPECT_EQ(informe.carpetasCreadas, 28);
  EXPECT_EQ(pacientes[0].pruebas, 3);
  EXPECT_EQ(pacientes[1].pruebas, 1);
  EXPECT_EQ(pacientes[2].pruebas, 0);
  EXPECT_EQ(pacientes[3].pruebas, 3);
  EXPECT_TRUE(QFile::exists(r + QStringLiteral("/AV/notas.txt")));
  EXPECT_TRUE(QDir(r + QStringLiteral("/Worth")).exists());
  EXPECT_FALSE(QDir(r + QStringLiteral("/Hess")).exists());

  // A second run (a change of language) starts again from nothing.
  const InformeCuenta otra = CuentaPruebas(r, carpetas, pacientes);
  EXPECT_EQ(otra.carpetasCreadas, 0);
  EXPECT_EQ(pacientes[0].pruebas, 3);
}

TEST(CuentaPruebas, UnaCarpetaQueNoSePuedeCrearNoAnulaLasDemas) {
  QTemporaryDir dir;
  const QString r = dir.path();
  Fichero(r + QStringLiteral("/AV/P(2024-05-01)10h30m"));
  Fichero(r + QStringLiteral("/CSF"));  // a file where the folder should be
  std::vector<Paciente> pacientes = {{"P", "P", 0}};
  // CSF goes first, so its failure comes before AV is counted.
  const InformeCuenta informe = CuentaPruebas(r, {QStringLiteral("CSF"), QStringLiteral("AV")}, pacientes);
  EXPECT_EQ(informe.fallos.size(), 1);
  EXPECT_EQ(pacientes[0].pruebas, 1);
}

}  // namespace
}  // namespace zev

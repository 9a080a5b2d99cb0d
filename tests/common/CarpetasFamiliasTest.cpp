/*
 * Checks how the set of installed families decides which test folders, export candidates and
 * export programs are offered. The selection tests compare the folder list with the candidates
 * built from the same flags. The program search then runs on a temporary Exe folder filled with
 * one usable or unusable entry per rule, so nothing depends on a real installation.
 */
#include "CarpetasFamilias.h"

#include "Proceso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Each enumerator serves as an index into the flags. The braces start every flag at false, so a
// family not listed counts as not installed.
FamiliasInstaladas Familias(std::initializer_list<Familia> lista) {
  FamiliasInstaladas f{};
  for (Familia x : lista) f[static_cast<size_t>(x)] = true;
  return f;
}

struct CasoSeleccion {
  const char* nombre;
  FamiliasInstaladas familias;
  int carpetas;
  QStringList presentes;  // some of the folders, the last one last
};

TEST(SeleccionFamilias, NumeroYFinalDeLaListaSegunLasFamiliasInstaladas) {
  using F = Familia;
  // The counts do not simply add up: Sport alone gives 21 folders and Neuro alone 7, yet both give
  // 27, and that list ends in Neuro6 instead of Neuro7.
  const CasoSeleccion casos[] = {
      {"ninguna", Familias({}), 0, {}},
      {"solo vision", Familias({F::Vision}), 30, {"VisPeri", "Worth"}},
      {"vision sport neuro", Familias({F::Vision, F::Sport, F::Neuro}), 45, {"Sport8", "Neuro1", "Neuro7"}},
      {"vision y peri", Familias({F::Vision, F::Peri}), 31, {"Worth", "Neuro1"}},
      {"solo sport", Familias({F::Sport}), 21, {"Vergencias", "Vision3d"}},
      {"sport y neuro", Familias({F::Sport, F::Neuro}), 27, {"Vision3d", "Neuro1", "Neuro6"}},
      {"test y neuro", Familias({F::Test, F::Neuro}), 12, {"Estereo", "Neuro1", "Neuro6"}},
      {"solo neuro", Familias({F::Neuro}), 7, {"Neuro6", "Neuro7"}},
      {"solo peri", Familias({F::Peri}), 1, {"Neuro1"}},
      {"vision y test", Familias({F::Vision, F::Test}), 30, {"Worth"}},
  };
  for (const CasoSeleccion& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QStringList nombres = NombresCarpetasPrueba(c.familias);
    EXPECT_EQ(nombres.size(), c.carpetas);
    for (const QString& n : c.presentes) EXPECT_TRUE(nombres.contains(n)) << n.toStdString();
    // With no family installed the list is empty, and last() must not be called on an empty list.
    if (!c.presentes.isEmpty()) {
      EXPECT_EQ(nombres.last(), c.presentes.last());
    }
    // CSF may be missing from a selection but must not be listed twice.
    EXPECT_FALSE(nombres.contains(QStringLiteral("CSF")) && nombres.count(QStringLiteral("CSF")) > 1);
    EXPECT_EQ(CandidatosExportacion(c.familias).size(), static_cast<size_t>(c.carpetas));
  }
}

TEST(SeleccionFamilias, SinVisionLaEntradaSieteDeNeuroNoEsCandidataYLaDosSi) {
  const auto candidatos = CandidatosExportacion(Familias({Familia::Sport, Familia::Neuro}));
  const auto tiene = [&](const char* n) {
    return std::any_of(candidatos.begin(), candidatos.end(), [n](const auto& p) { return p.nombre == QLatin1String(n); });
  };
  EXPECT_TRUE(tiene("RdNeuro2"));
  EXPECT_FALSE(tiene("RdNeuro7"));
  EXPECT_TRUE(tiene("RdTCentral"));
}

TEST(SeleccionFamilias, ListaDeFechasEmpiezaPorLaTablaDelMenu) {
  // Fatal on purpose: the fixed indexes below, up to 29, are valid only if the size holds.
  ASSERT_EQ(CarpetasFecha().size(), 47);
  EXPECT_EQ(CarpetasFecha().first(), QStringLiteral("AV"));
  EXPECT_EQ(CarpetasFecha().at(29), QStringLiteral("GeoBoard"));
  // This list spells the name with a capital D, while the folder selection above expects
  // "Vision3d".
  EXPECT_EQ(CarpetasFecha().at(7), QStringLiteral("Vision3D"));
}

void CreaEjecutable(const QString& ruta, bool ejecutable = true) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  // setPermissions replaces the whole set, so leaving out ExeOwner makes the file non-executable
  // on Unix.
  auto permisos = QFile::ReadOwner | QFile::WriteOwner;
  if (ejecutable) permisos |= QFile::ExeOwner;
  QFile::setPermissions(ruta, permisos);
}

TEST(ProgramasExportacion, SoloLosPresentesConSuNombreExactoYEjecutables) {
  QTemporaryDir dir;
  const QString exe = dir.path() + QStringLiteral("/Exe");
  QDir().mkpath(exe);
  const QString s = SufijoEjecutable();
  // RdMarca is created before RdHess but expected after it, so the result must not follow the
  // order of creation.
  CreaEjecutable(exe + QStringLiteral("/RdMarca") + s);
  CreaEjecutable(exe + QStringLiteral("/RdHess") + s);
  CreaEjecutable(exe + QStringLiteral("/rdcuenta") + s);         // other letter case
  CreaEjecutable(exe + QStringLiteral("/RdAV") + s, false);      // not executable
  CreaEjecutable(exe + QStringLiteral("/RdNeuro1") + s);         // neuro not installed
  QDir().mkpath(exe + QStringLiteral("/RdWorth") + s);            // a folder
  const auto lista = BuscaProgramasExportacion(Familias({Familia::Vision}), exe + u'/');
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].ruta, exe + QStringLiteral("/RdHess") + s);
  EXPECT_EQ(lista[0].titulo, 5);
  EXPECT_EQ(lista[1].ruta, exe + QStringLiteral("/RdMarca") + s);
  EXPECT_EQ(lista[1].titulo, 13);
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(BuscaProgramasExportacion(Familias({Familia::Vision}), dir.path() + QStringLiteral("/Falta")).empty());
}

}  // namespace
}  // namespace zev

// The patient's tests and runs read from the results file names: who a file
// belongs to, the sorts newest first and by time, and the deletion of the
// results of exactly one ID.

#include "ListasSesiones.h"

#include "FormVision.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// A results folder with the given files, "<folder>/<name>" each.
struct Resultados {
  explicit Resultados(const QStringList& ficheros) {
    for (const QString& f : ficheros) {
      QDir().mkpath(dir.filePath(f.section(u'/', 0, 0)));
      QFile fichero(dir.filePath(f));
      fichero.open(QIODevice::WriteOnly);
    }
  }
  QString Ruta() const { return dir.path(); }
  bool Existe(const QString& f) const { return QFile::exists(dir.filePath(f)); }
  QTemporaryDir dir;
};

struct CasoPertenece {
  const char* nombre;
  const char* id;
  bool pertenece;
};

class Pertenece : public ::testing::TestWithParam<CasoPertenece> {};

TEST_P(Pertenece, SoloElIDEnteroAntesDelParentesis) {
  const CasoPertenece c = GetParam();
  EXPECT_EQ(PerteneceA(QString::fromLatin1(c.nombre), QString::fromLatin1(c.id)), c.pertenece);
}

INSTANTIATE_TEST_SUITE_P(Menu, Pertenece,
                         ::testing::Values(CasoPertenece{"AB(2024-05-03)10h00m", "AB", true},
                                           CasoPertenece{"AB(2024-05-03)10h00m", "ab", false},
                                           CasoPertenece{"AB(2024-05-03)10h00m", "A", false},
                                           CasoPertenece{"AB2024-05-03", "AB2024-05-03", false},
                                           CasoPertenece{"A1(x)(2024-05-03)", "A1", true}));

TEST(ClaveDia, AnioMesDia) { EXPECT_EQ(ClaveDia(QStringLiteral("2024-05-03")), QStringLiteral("20240503")); }

TEST(OrdenaSesiones, LaMasNuevaPrimeroYLasDeUnDiaEnSuOrden) {
  std::vector<EntradaEnlace> tabla = {
      {"a", 0, "", "2023-12-31"}, {"b", 0, "", "2024-05-03"}, {"c", 0, "", "2024-01-15"}, {"d", 0, "", "2024-05-03"}};
  OrdenaSesiones(tabla);
  QStringList orden;
  for (const EntradaEnlace& e : tabla) orden << e.fichero;
  EXPECT_EQ(orden, (QStringList{"b", "d", "c", "a"}));
  QStringList fechas = {"2023-12-31", "2024-05-03", "2024-01-15", "2024-05-03"};
  OrdenaFicheros(fechas);
  EXPECT_EQ(fechas, (QStringList{"2024-05-03", "2024-05-03", "2024-01-15", "2023-12-31"}));
}

QStringList Titulos() {
  QStringList t;
  for (int k = 0; k <= kUltimoPrograma; ++k) t << QStringLiteral("T%1").arg(k);
  return t;
}

TEST(BuscaPruebasSesion, PorHoraOEnOrdenDeTabla) {
  Resultados r({"AV/P(2024-05-03)17h05m", "Hess/P(2024-05-03)09h30m", "Hess/P(2024-05-04)08h00m",
                "AV/PX(2024-05-03)08h00m"});
  const auto etiquetas = [&](bool porHora) {
    QStringList e;
    for (const EntradaEnlace& x : BuscaPruebasSesion(r.Ruta(), "P", "2024-05-03", Titulos(), porHora)) e << x.etiqueta;
    return e;
  };
  EXPECT_EQ(etiquetas(true), (QStringList{"09h30m T5", "17h05m T0"}));
  EXPECT_EQ(etiquetas(false), (QStringList{"17h05m T0", "09h30m T5"}));
}

TEST(BuscaListas, PruebasEnOrdenDeTablaYSesionesLaMasNuevaPrimero) {
  Resultados r({"Hess/P(2024-05-03)09h30m", "AV/P(2023-01-02)10h00m", "AV/P(2024-05-03)17h05m",
                "AV/P(2024-05-03)08h00m", "Standard/P(2024-06-01)10h00m", "CSF/Q(2024-05-03)10h00m"});
  EXPECT_EQ(BuscaPruebasPaciente(r.Ruta(), "P"), (std::vector<int>{0, 5}));
  EXPECT_TRUE(BuscaPruebasPaciente(r.Ruta(), QString()).empty());
  QStringList sesiones;
  for (const EntradaEnlace& e : BuscaSesionesPrueba(r.Ruta(), 0, "P")) sesiones << e.fichero;
  // Two runs of one day keep the folder's order.
  EXPECT_EQ(sesiones, (QStringList{"P(2024-05-03)08h00m", "P(2024-05-03)17h05m", "P(2023-01-02)10h00m"}));
  // Results in folders outside the program table are never listed.
  EXPECT_EQ(BuscaFechasSesiones(r.Ruta(), "P"), (QStringList{"2024-05-03", "2023-01-02"}));
}

TEST(BorraResultadosPaciente, SoloElIDExactoYSoloEnLaTabla) {
  Resultados r({"AV/A1(2024-05-03)10h00m", "Hess/A1(2024-05-04)10h00m", "AV/A10(2024-05-03)10h00m",
                "AV/a1(2024-05-03)10h00m", "AV/A1", "Standard/A1(2024-05-03)10h00m", "Otra/A1(2024-05-03)10h00m"});
  const InformeBorrado informe = BorraResultadosPaciente(r.Ruta(), "A1");
  EXPECT_EQ(informe.borrados, 2);
  EXPECT_TRUE(informe.fallos.isEmpty());
  EXPECT_FALSE(r.Existe("AV/A1(2024-05-03)10h00m"));
  EXPECT_FALSE(r.Existe("Hess/A1(2024-05-04)10h00m"));
  for (const char* queda : {"AV/A10(2024-05-03)10h00m", "AV/a1(2024-05-03)10h00m", "AV/A1",
                            "Standard/A1(2024-05-03)10h00m", "Otra/A1(2024-05-03)10h00m"})
    EXPECT_TRUE(r.Existe(QString::fromLatin1(queda))) << queda;
  EXPECT_EQ(BorraResultadosPaciente(r.Ruta(), QString()).borrados, 0);
}

}  // namespace
}  // namespace zev

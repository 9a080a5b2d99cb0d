// The patient's tests and runs read from the results file names: who a file
// belongs to, the sorts newest first and by time, and the deletion of the
// results of exactly one ID.

#include "ListasSesiones.h"

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"

#include "CarpetasFamilias.h"
#include "FechaResultados.h"
#include "ListadoResultados.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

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

// Sets a folder's modification time, as a coarse file clock or an old
// folder leaves it.
void FijaHora(const QString& carpeta, time_t segundos) {
  const timespec t[2] = {{segundos, 0}, {segundos, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(carpeta).constData(), t, 0), 0);
}

int Sesiones(const QString& resultados) { return static_cast<int>(BuscaSesionesPrueba(resultados, 0, "P").size()); }

TEST(BuscaListas, LasListasVenLosFicherosNuevosAunqueLaHoraDeLaCarpetaNoCambie) {
  Resultados r({"AV/P(2024-05-03)08h00m"});
  const QString av = r.dir.filePath(QStringLiteral("AV"));
  const time_t ahora = time(nullptr);
  // A folder changed just now: a file added within the same tick of the
  // file clock leaves its time as it was, and is still seen.
  FijaHora(av, ahora);
  EXPECT_EQ(Sesiones(r.Ruta()), 1);
  QFile(av + QStringLiteral("/P(2024-05-04)08h00m")).open(QIODevice::WriteOnly);
  FijaHora(av, ahora);
  EXPECT_EQ(Sesiones(r.Ruta()), 2);
  // An old folder: a new file moves its time, and is seen.
  FijaHora(av, ahora - 3600);
  EXPECT_EQ(Sesiones(r.Ruta()), 2);
  QFile(av + QStringLiteral("/P(2024-05-05)08h00m")).open(QIODevice::WriteOnly);
  EXPECT_EQ(Sesiones(r.Ruta()), 3);
  EXPECT_EQ(BuscaFechasSesiones(r.Ruta(), "P").size(), 3);
  // A program the menu started may have written without the time moving.
  FijaHora(av, ahora - 3600);
  EXPECT_EQ(Sesiones(r.Ruta()), 3);
  QFile(av + QStringLiteral("/P(2024-05-06)08h00m")).open(QIODevice::WriteOnly);
  FijaHora(av, ahora - 3600);
  OlvidaListado(r.Ruta(), 0);
  EXPECT_EQ(Sesiones(r.Ruta()), 4);
  // Deleted runs leave the lists.
  EXPECT_EQ(BorraResultadosPaciente(r.Ruta(), "P").borrados, 4);
  EXPECT_EQ(Sesiones(r.Ruta()), 0);
}

// The listings read ahead on a worker follow the same rules as those read at
// a click: a folder whose time moved is read again, and a program started
// from the menu has its folder read again even when the reading ahead was
// still under way.
TEST(BuscaListas, LasListasLeidasDeAntemanoSiguenLasMismasReglas) {
  Resultados r({"AV/P(2024-05-03)08h00m", "Hess/P(2024-05-03)09h00m"});
  const QString av = r.dir.filePath(QStringLiteral("AV"));
  const time_t ahora = time(nullptr);
  FijaHora(av, ahora - 3600);
  FijaHora(r.dir.filePath(QStringLiteral("Hess")), ahora - 3600);
  AnticipaListados(r.Ruta());
  EXPECT_EQ(BuscaPruebasPaciente(r.Ruta(), "P"), (std::vector<int>{0, 5}));
  QFile(av + QStringLiteral("/P(2024-05-04)08h00m")).open(QIODevice::WriteOnly);
  EXPECT_EQ(Sesiones(r.Ruta()), 2);

  AnticipaListados(r.Ruta());
  QFile(av + QStringLiteral("/P(2024-05-05)08h00m")).open(QIODevice::WriteOnly);
  FijaHora(av, ahora - 3600);
  OlvidaListado(r.Ruta(), 0);
  EXPECT_EQ(Sesiones(r.Ruta()), 3);
}

QStringList FicherosSesiones(const QString& resultados, int programa) {
  QStringList f;
  for (const EntradaEnlace& e : BuscaSesionesPrueba(resultados, programa, "P")) f << e.fichero;
  return f;
}

// The lists of every kind of click for patient P over the program table.
QStringList Listas(const QString& resultados) {
  QStringList todo;
  for (int k : BuscaPruebasPaciente(resultados, "P")) todo << QString::number(k) << FicherosSesiones(resultados, k);
  const QStringList fechas = BuscaFechasSesiones(resultados, "P");
  todo << fechas;
  for (const QString& fecha : fechas)
    for (const EntradaEnlace& e : BuscaPruebasSesion(resultados, "P", fecha, Titulos(), true)) todo << e.etiqueta;
  return todo;
}

void OlvidaTodos(const QString& resultados) {
  for (int k = 0; k <= kUltimoPrograma; ++k) OlvidaListado(resultados, k);
}

// The start-up's listing, once its steps are done, serves the lists: a
// folder it read that has not changed since is taken from that reading (a
// file slipped in with the folder's time put back is not seen, as with any
// kept listing); a folder whose names the start-up renamed, and one changed
// after it was read (a file added, or one removed, its time moved), are
// listed again and seen as they stand.
TEST(BuscaListas, ElListadoDelArranqueSirveSalvoLoQueCambio) {
  Resultados r({"AV/P(01-05-2024)08h00m", "AV/P(2024-05-02)08h00m", "Hess/P(2024-05-03)09h00m",
                "Worth/P(2024-05-04)10h00m", "CSF/P(2024-05-05)10h00m", "CSF/P(2024-05-06)10h00m"});
  const time_t ahora = time(nullptr);
  for (const char* c : {"AV", "Hess", "Worth", "CSF"}) FijaHora(r.dir.filePath(QString::fromLatin1(c)), ahora - 3600);
  auto listado = std::make_unique<ListadoResultados>();
  listado->Anticipa(r.Ruta());
  ASSERT_EQ(FechaResultados(r.Ruta(), CarpetasFecha(), listado.get()).renombrados, 1);
  QFile(r.dir.filePath(QStringLiteral("Hess/P(2024-05-07)09h00m"))).open(QIODevice::WriteOnly);
  FijaHora(r.dir.filePath(QStringLiteral("Hess")), ahora - 1800);
  ASSERT_TRUE(QFile::remove(r.dir.filePath(QStringLiteral("CSF/P(2024-05-06)10h00m"))));
  FijaHora(r.dir.filePath(QStringLiteral("CSF")), ahora - 1800);
  QFile(r.dir.filePath(QStringLiteral("Worth/P(2024-05-08)10h00m"))).open(QIODevice::WriteOnly);
  FijaHora(r.dir.filePath(QStringLiteral("Worth")), ahora - 3600);

  AnticipaListados(r.Ruta(), std::move(listado));
  EXPECT_EQ(BuscaPruebasPaciente(r.Ruta(), "P"), (std::vector<int>{0, 1, 5, 6}));
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 0), (QStringList{"P(2024-05-02)08h00m", "P(2024-05-01)08h00m"}));
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 1), (QStringList{"P(2024-05-05)10h00m"}));
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 5), (QStringList{"P(2024-05-07)09h00m", "P(2024-05-03)09h00m"}));
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 6), (QStringList{"P(2024-05-04)10h00m"}));
  OlvidaListado(r.Ruta(), 6);
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 6), (QStringList{"P(2024-05-08)10h00m", "P(2024-05-04)10h00m"}));
}

// A whole start of the menu on folders it renames and folders it leaves:
// the lists after it are those of every folder listed anew, and a results
// file written after the start is seen at the next list.
TEST(BuscaListas, LasListasTrasElArranqueSonLasDeLasCarpetasListadasDeNuevo) {
  prueba::InstalacionPrueba inst;
  { prueba::ArranqueVision primera(inst); }
  prueba::EscribePacientes(inst, {QStringLiteral("P"), QStringLiteral("Q")});
  for (const char* f : {"AV/P(01-05-2024)08h00m", "AV/P(2024-05-02)17h00m", "AV/Q(2024-05-02)08h00m",
                        "Hess/P(2024-05-02)09h30m", "Hess/P(2024-05-02)08h15m", "Hess/P(2024-04-30)09h30m", "Worth/P(2024-05-01)07h00m",
                        "Worth/.P(2024-05-01)07h00m", "Worth/P(2024-05-01)07h00m.Ab12Cd", "Marca/Q(2024-05-01)07h00m"})
    inst.Escribe(QStringLiteral("Resul/") + QLatin1String(f), "x");
  const time_t ahora = time(nullptr);
  for (const ProgramaMenu& p : TablaProgramas()) FijaHora(inst.Resultados(QLatin1String(p.carpeta)), ahora - 3600);
  const QString resultados = inst.Resultados();
  OlvidaTodos(resultados);

  prueba::ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  ASSERT_TRUE(inst.Existe(QStringLiteral("Resul/AV/P(2024-05-01)08h00m")));
  const QStringList trasArranque = Listas(resultados);
  EXPECT_EQ(trasArranque, (QStringList{"0", "P(2024-05-02)17h00m", "P(2024-05-01)08h00m", "5", "P(2024-05-02)08h15m",
                                       "P(2024-05-02)09h30m", "P(2024-04-30)09h30m", "6", "P(2024-05-01)07h00m",
                                       "2024-05-02", "2024-05-01", "2024-04-30", "08h15m T5", "09h30m T5", "17h00m T0", "07h00m T6", "08h00m T0", "09h30m T5"}));
  OlvidaTodos(resultados);
  EXPECT_EQ(Listas(resultados), trasArranque);

  inst.Escribe(QStringLiteral("Resul/Worth/P(2024-05-03)07h00m"), "x");
  FijaHora(inst.Resultados(QStringLiteral("Worth")), ahora - 1800);
  EXPECT_EQ(FicherosSesiones(resultados, 6), (QStringList{"P(2024-05-03)07h00m", "P(2024-05-01)07h00m"}));
}

// A program's folder found under another letter case is used again while
// the results folder stands as it was, and found anew once it changes: a
// folder of the table's exact name made later is the one listed.
TEST(BuscaListas, LaCarpetaDeOtrasMayusculasSeBuscaDeNuevoSiCambiaLaDeResultados) {
  Resultados r({"vision3d/P(2024-05-01)10h00m"});
  const time_t ahora = time(nullptr);
  FijaHora(r.dir.filePath(QStringLiteral("vision3d")), ahora - 3600);
  FijaHora(r.Ruta(), ahora - 3600);
  AnticipaListados(r.Ruta());
  EXPECT_EQ(BuscaPruebasPaciente(r.Ruta(), "P"), (std::vector<int>{7}));
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 7), (QStringList{"P(2024-05-01)10h00m"}));
  ASSERT_TRUE(QDir().mkpath(r.dir.filePath(QStringLiteral("Vision3D"))));
  QFile(r.dir.filePath(QStringLiteral("Vision3D/P(2024-05-02)10h00m"))).open(QIODevice::WriteOnly);
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 7), (QStringList{"P(2024-05-02)10h00m"}));
  EXPECT_EQ(BuscaFechasSesiones(r.Ruta(), "P"), (QStringList{"2024-05-02"}));
  ASSERT_TRUE(QDir(r.dir.filePath(QStringLiteral("Vision3D"))).removeRecursively());
  EXPECT_EQ(FicherosSesiones(r.Ruta(), 7), (QStringList{"P(2024-05-01)10h00m"}));
  EXPECT_EQ(BuscaFechasSesiones(r.Ruta(), "P"), (QStringList{"2024-05-01"}));
}

// Whether a run's file is one of its program folder's: from the kept
// listing while the folder stands as it was listed, so that a file removed
// or added since (the folder's time moved) is judged as the folder stands
// now, and so is every file of a folder changed just before it was listed.
// A name the folder does not hold, one of another program's folder, a
// hidden file and the temporary copy of a write are refused.
TEST(EsFicheroDePrograma, SeJuzgaPorLaCarpetaComoEstaAhora) {
  Resultados r({"AV/P(2024-05-03)08h00m", "AV/P(2024-05-04)08h00m", "AV/.P(2024-05-05)08h00m",
                "AV/P(2024-05-03)08h00m.Ab12Cd", "AV/notas", "Hess/P(2024-05-03)09h00m"});
  const QString av = r.dir.filePath(QStringLiteral("AV"));
  const time_t ahora = time(nullptr);
  FijaHora(av, ahora - 3600);
  FijaHora(r.dir.filePath(QStringLiteral("Hess")), ahora - 3600);
  AnticipaListados(r.Ruta());
  ASSERT_EQ(Sesiones(r.Ruta()), 2);
  struct Caso {
    int programa;
    const char* nombre;
    bool es;
  };
  for (const Caso& c : {Caso{0, "P(2024-05-03)08h00m", true}, Caso{0, "P(2024-05-04)08h00m", true},
                        Caso{0, "notas", true}, Caso{5, "P(2024-05-03)09h00m", true},
                        Caso{5, "P(2024-05-03)08h00m", false}, Caso{0, "P(2024-05-06)08h00m", false},
                        Caso{0, "p(2024-05-03)08h00m", false}, Caso{0, ".P(2024-05-05)08h00m", false},
                        Caso{0, "P(2024-05-03)08h00m.Ab12Cd", false}, Caso{0, "../Hess/P(2024-05-03)09h00m", false},
                        Caso{0, "", false}, Caso{31, "P(2024-05-03)08h00m", false}})
    EXPECT_EQ(EsFicheroDePrograma(r.Ruta(), c.programa, QString::fromLatin1(c.nombre)), c.es) << c.nombre;

  ASSERT_TRUE(QFile::remove(av + QStringLiteral("/P(2024-05-04)08h00m")));
  QFile(av + QStringLiteral("/P(2024-05-06)08h00m")).open(QIODevice::WriteOnly);
  FijaHora(av, ahora - 1800);
  EXPECT_FALSE(EsFicheroDePrograma(r.Ruta(), 0, QStringLiteral("P(2024-05-04)08h00m")));
  EXPECT_TRUE(EsFicheroDePrograma(r.Ruta(), 0, QStringLiteral("P(2024-05-06)08h00m")));

  // Listed just after a change, the folder's listing is not taken as it
  // stands: a file removed later within the same file-clock tick is seen gone.
  FijaHora(av, ahora);
  ASSERT_EQ(Sesiones(r.Ruta()), 2);
  ASSERT_TRUE(QFile::remove(av + QStringLiteral("/P(2024-05-06)08h00m")));
  FijaHora(av, ahora);
  EXPECT_FALSE(EsFicheroDePrograma(r.Ruta(), 0, QStringLiteral("P(2024-05-06)08h00m")));
  EXPECT_TRUE(EsFicheroDePrograma(r.Ruta(), 0, QStringLiteral("P(2024-05-03)08h00m")));
}

}  // namespace
}  // namespace zev

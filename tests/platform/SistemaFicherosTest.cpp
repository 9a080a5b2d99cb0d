/*
 * Checks the folder helpers on real files in a temporary folder: sorted listings, lookup of names
 * in other letter case, creating, counting, copying and deleting trees, and clearing the copies
 * left by interrupted writes. Each test builds its own small tree, calls the helper and then reads
 * the disk again to see both what changed and what had to stay. Names whose bytes do not decode to
 * text are written and read through separate raw helpers, since a QString cannot carry them.
 * Several tests compare two ways to the same answer, such as a fresh listing and names already
 * read, which must stay in step.
 */
#include "SistemaFicheros.h"

#include "NombresCrudos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zev {
namespace {

// GoogleTest builds a new fixture for each test, so no files pass from one test to another.
class SistemaFicherosTest : public ::testing::Test {
 protected:
  QString Ruta(const QString& relativa) const { return m_dir.path() + u'/' + relativa; }

  // Creates the parent folders as needed. A failed ASSERT here leaves only this helper; the
  // calling test goes on with the failure recorded.
  void Escribe(const QString& relativa, const QByteArray& contenido) const {
    const QString ruta = Ruta(relativa);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }

  QByteArray Lee(const QString& relativa) const {
    QFile f(Ruta(relativa));
    // The marker tells a file that cannot be opened from an empty one, so a comparison with the
    // expected content fails clearly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
  }

  // origen/a.txt, origen/.oculto, origen/Sub/b.txt, origen/Sub/Hondo/c.txt
  void CreaArbol() const {
    // Four files on three levels, one of them hidden; the counts of 4 in the tests below rest on
    // this tree.
    Escribe(QStringLiteral("origen/a.txt"), "a");
    Escribe(QStringLiteral("origen/.oculto"), "o");
    Escribe(QStringLiteral("origen/Sub/b.txt"), "b");
    Escribe(QStringLiteral("origen/Sub/Hondo/c.txt"), "c");
  }

  prueba::CarpetaPrueba m_dir;
};

TEST_F(SistemaFicherosTest, ListasOrdenadasSinDistinguirMayusculas) {
  // The names fix the finer points of the order. A.txt and a.txt differ only in case and the
  // capital goes first; b.txt precedes B10.txt because the point sorts before digits; B10 precedes
  // b2 because digits compare as characters and not as numbers.
  for (const char* nombre : {"b.txt", "a.txt", "C.txt", "A.txt", "B10.txt", "b2.txt", ".oculto"})
    Escribe(QString::fromLatin1(nombre), "x");
  for (const char* carpeta : {"zeta", "Alfa", "beta"}) ASSERT_TRUE(QDir().mkpath(Ruta(QString::fromLatin1(carpeta))));

  EXPECT_EQ(ListaFicheros(m_dir.path()),
            (QStringList{"A.txt", "a.txt", "b.txt", "B10.txt", "b2.txt", "C.txt"}));
  EXPECT_EQ(ListaCarpetas(m_dir.path()), (QStringList{"Alfa", "beta", "zeta"}));
  EXPECT_TRUE(ListaFicheros(Ruta(QStringLiteral("falta"))).isEmpty());
  // An empty path must not fall back to the working folder, which is what QDir makes of it.
  EXPECT_TRUE(ListaCarpetas(QString()).isEmpty());
}

// A folder read once with its hidden files gives the same names, in the same
// order, as a listing for the user: no hidden file, no copy of a cut-off
// write (a hidden file's copy included), sorted whatever the order read.
TEST_F(SistemaFicherosTest, LosNombresYaLeidosDanElMismoListado) {
  for (const char* nombre : {"b(2024-05-01)", "A(2024-05-01)", "a(2024-05-01)", ".oculto", ".oculto.aB3xYz",
                             "B10.txt", "B10.txt.Qw9Rt2", "Notas.aB3xYz", "C.txt"})
    Escribe(QString::fromLatin1(nombre), "x");
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Sub"))));
  const QStringList esperado = ListaFicheros(m_dir.path());
  // Notas.aB3xYz stays because there is no file Notas beside it, while B10.txt.Qw9Rt2 goes because
  // B10.txt exists.
  ASSERT_EQ(esperado, (QStringList{"A(2024-05-01)", "a(2024-05-01)", "b(2024-05-01)", "B10.txt", "C.txt", "Notas.aB3xYz"}));
  QStringList leidos = LeeFicherosCarpeta(m_dir.path()).nombres;
  // Reversing makes sure the names do not arrive already in the expected order.
  std::reverse(leidos.begin(), leidos.end());
#ifdef Q_OS_LINUX
  // On Linux the names already read are enough to build the listing, and an empty list is a valid
  // answer.
  EXPECT_EQ(ComoListaFicheros(leidos), esperado);
  EXPECT_EQ(ComoListaFicheros({}), QStringList());
#else
  // Elsewhere the helper gives no answer from names alone, so a caller needs ListaFicheros as its
  // fallback.
  EXPECT_FALSE(ComoListaFicheros(leidos));
#endif
}

TEST_F(SistemaFicherosTest, BuscaNombrePrefiereElExactoYSiNoElPrimero) {
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Resultados"))));
  // Pref and PREF can only exist side by side where the file system distinguishes case, which this
  // test needs.
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Pref"))));
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("PREF"))));
  Escribe(QStringLiteral("Comunes.txt"), "x");

  // An exact match wins over sorting, so "Pref" finds itself although PREF sorts first. Empty
  // names, ".." and names with a slash are refused, even when the path they form exists, so a
  // lookup cannot leave the folder.
  const std::vector<std::pair<const char*, std::optional<QString>>> casos = {
      {"resultados", QStringLiteral("Resultados")},
      {"Pref", QStringLiteral("Pref")},
      {"PREF", QStringLiteral("PREF")},
      {"pref", QStringLiteral("PREF")},  // first of the sorted listing
      {"COMUNES.TXT", QStringLiteral("Comunes.txt")},
      {"Falta", std::nullopt},
      {"", std::nullopt},
      {"..", std::nullopt},
      {"../Resultados", std::nullopt},
      {"Resultados/..", std::nullopt},
  };
  for (const auto& [nombre, esperado] : casos)
    EXPECT_EQ(BuscaNombre(m_dir.path(), QString::fromLatin1(nombre)), esperado) << nombre;
  // The same answers with one listing kept for every name.
  std::optional<QStringList> entradas;
  // The first lookup that needs the listing fills entradas and later ones reuse it. It belongs to
  // one folder and would not show entries created afterwards.
  for (const auto& [nombre, esperado] : casos)
    EXPECT_EQ(BuscaNombre(m_dir.path(), QString::fromLatin1(nombre), entradas), esperado) << nombre;
  EXPECT_TRUE(entradas.has_value());
  EXPECT_EQ(BuscaNombre(Ruta(QStringLiteral("falta")), QStringLiteral("x")), std::nullopt);

  EXPECT_EQ(RutaEn(m_dir.path(), QStringLiteral("RESULTADOS")), Ruta(QStringLiteral("Resultados")));
  EXPECT_EQ(RutaEn(m_dir.path() + u'/', QStringLiteral("resultados")), Ruta(QStringLiteral("Resultados")));
  // A name not found is joined as given, so the path can be used to create it; the lines above
  // show that a final slash on the folder is not doubled.
  EXPECT_EQ(RutaEn(m_dir.path(), QStringLiteral("Nuevo")), Ruta(QStringLiteral("Nuevo")));
}

// A name in other letters is found among every kind of entry, as the
// system's full listing of the folder holds them: files, folders, hidden
// ones, links to folders, broken links and pipes.
TEST_F(SistemaFicherosTest, BuscaNombreEncuentraCadaClaseDeEntradaEnOtrasLetras) {
  Escribe(QStringLiteral("Fichero"), "x");
  Escribe(QStringLiteral(".Oculto"), "x");
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Carpeta"))));
  ASSERT_TRUE(QFile::link(Ruta(QStringLiteral("Carpeta")), Ruta(QStringLiteral("EnlaceCarpeta"))));
  // The target does not exist, so a lookup that checks existence by following links would miss
  // this entry.
  ASSERT_TRUE(QFile::link(Ruta(QStringLiteral("Falta")), Ruta(QStringLiteral("EnlaceRoto"))));
#ifdef Q_OS_UNIX
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta(QStringLiteral("Tuberia"))).constData(), 0600), 0);
#endif
  // QDir::System is what brings broken links and pipes into the listing on Unix.
  const QStringList todas =
      QDir(m_dir.path()).entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  // Five entries without the pipe, which is only made on Unix.
  ASSERT_GE(todas.size(), 5);
  for (const QString& nombre : todas) {
    // Each name created here mixes upper and lower case, so neither the upper nor the lower form
    // can be answered by an exact match.
    EXPECT_EQ(BuscaNombre(m_dir.path(), nombre.toUpper()), nombre) << qPrintable(nombre);
    std::optional<QStringList> entradas;
    EXPECT_EQ(BuscaNombre(m_dir.path(), nombre.toLower(), entradas), nombre) << qPrintable(nombre);
    ASSERT_TRUE(entradas);
    QStringList ordenadas = todas;
    OrdenaComoListado(ordenadas);
    // The kept listing must hold each kind of entry in listing order, since that order decides
    // which name wins when several differ only in case.
    EXPECT_EQ(*entradas, ordenadas);
  }
}

TEST_F(SistemaFicherosTest, CreaCarpetaAnidadaYRechazaUnFichero) {
  EXPECT_TRUE(CreaCarpeta(Ruta(QStringLiteral("x/y/z"))));
  EXPECT_TRUE(ExisteCarpeta(Ruta(QStringLiteral("x/y/z"))));
  // Creating a folder that already exists counts as success, so callers need not check first.
  EXPECT_TRUE(CreaCarpeta(Ruta(QStringLiteral("x/y/z"))));

  Escribe(QStringLiteral("f"), "dato");
  // A file in the way is a failure with a message, and the file is left untouched.
  const Resultado r = CreaCarpeta(Ruta(QStringLiteral("f")));
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.mensaje.isEmpty());
  EXPECT_TRUE(ExisteFichero(Ruta(QStringLiteral("f"))));
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("f"))));
  EXPECT_FALSE(CreaCarpeta(QString()));
}

TEST_F(SistemaFicherosTest, CopiaCarpetaCopiaTodoYCuentaElProgreso) {
  CreaArbol();
  std::vector<int> progreso;
  // The destination is two levels deep and neither level exists yet, so the copy has to create
  // both.
  const Resultado r =
      CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("copia/dentro")), [&](int n) { progreso.push_back(n); });
  ASSERT_TRUE(r) << r.mensaje.toStdString();

  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/a.txt")), "a");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/.oculto")), "o");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/Sub/b.txt")), "b");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/Sub/Hondo/c.txt")), "c");
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
  // The callback gets a running total, one call per file; folders do not count and the hidden file
  // does.
  EXPECT_EQ(progreso, (std::vector<int>{1, 2, 3, 4}));
}

// Names that do not decode: files are copied on their bytes (and counted),
// a folder is named as a failure while everything else is still copied.
TEST_F(SistemaFicherosTest, CopiaCarpetaLlevaLosNombresQueNoSeDescodifican) {
  CreaArbol();
  // In UTF-8 the byte E9 must be followed by continuation bytes, and here an r follows, so the
  // name does not decode.
  const QByteArray arriba("P\xE9rez(2024-05-01)10h30m");
  // The literal is split because a hex escape takes as many hex digits as follow, and the e would
  // be read as part of it.
  const QByteArray dentro("Nu\xF1" "ez");
  ASSERT_TRUE(prueba::EscribeCrudo(Ruta(QStringLiteral("origen")), arriba, "uno\r\n"));
  ASSERT_TRUE(prueba::EscribeCrudo(Ruta(QStringLiteral("origen/Sub")), dentro, "dos"));
  ASSERT_TRUE(prueba::CreaCarpetaCruda(Ruta(QStringLiteral("origen")), "Ca\xF1" "a"));
  // Only files directly in the folder are reported: neither the one in Sub nor the folder with a
  // raw name appears.
  EXPECT_EQ(FicherosIlegibles(Ruta(QStringLiteral("origen"))), std::vector<QByteArray>{arriba});
  // The four files of the tree plus the two raw ones.
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 6);

  std::vector<int> progreso;
  const Resultado r = CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("copia")),
                                   [&](int n) { progreso.push_back(n); });
  EXPECT_FALSE(r.ok);
  // Each byte that does not decode shows as U+FFFD in the message, so the user can still recognise
  // the name.
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("origen/Ca\uFFFD" "a"))) << r.mensaje.toStdString();
  EXPECT_EQ(prueba::LeeCrudo(Ruta(QStringLiteral("copia")), arriba), QByteArray("uno\r\n"));
  EXPECT_EQ(prueba::LeeCrudo(Ruta(QStringLiteral("copia/Sub")), dentro), QByteArray("dos"));
  EXPECT_EQ(Lee(QStringLiteral("copia/Sub/Hondo/c.txt")), "c");
  // All six files were copied although the result is a failure; the failure speaks for the folder
  // alone.
  EXPECT_EQ(progreso.size(), 6u);

  // A second copy over the first replaces nothing and says so.
  const Resultado otra = CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("copia")));
  EXPECT_TRUE(otra.mensaje.contains(QStringLiteral("P\uFFFDrez"))) << otra.mensaje.toStdString();
}

// The copy an interrupted atomic write leaves, "<file>.XXXXXX" beside the
// file, is never listed; only such copies older than the cut-off are removed.
TEST_F(SistemaFicherosTest, LasCopiasDeEscriturasCortadasNoSeListanYLasViejasSeBorran) {
  // Taken before any file is written, so files left with their own date are not older than the
  // cut-off.
  const QDateTime corte = QDateTime::currentDateTime();
  const auto viejo = [this](const QString& nombre) {
    QFile f(Ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  };
  // A name counts as a leftover only with a point and six letters or digits after the name of a
  // file that is present. Of these, aB3x is too short, a-3xYz holds a dash and Notas has no file
  // beside it.
  for (const char* nombre : {"Pacientes", "Pacientes.aB3xYz", "Pacientes.Qw9Rt2", "P1(2024-05-01)10h30m",
                             "P1(2024-05-01)10h30m.ZZtop1", "Notas.aB3xYz", "Pacientes.aB3x", "Pacientes.a-3xYz"})
    Escribe(QString::fromLatin1(nombre), "x");
  viejo(QStringLiteral("Pacientes.aB3xYz"));
  viejo(QStringLiteral("P1(2024-05-01)10h30m.ZZtop1"));
  // This one and the next are aged as well, to show that age alone does not get a file removed.
  viejo(QStringLiteral("Notas.aB3xYz"));
  viejo(QStringLiteral("Pacientes.a-3xYz"));
  // Pacientes.Qw9Rt2 is missing here because listings hide leftovers of any age, yet it stays on
  // disk below because it is too recent to remove.
  const QStringList ajenos = {"Notas.aB3xYz", "P1(2024-05-01)10h30m", "Pacientes", "Pacientes.a-3xYz", "Pacientes.aB3x"};
  EXPECT_EQ(ListaFicheros(m_dir.path()), ajenos);

  // On names already read, the names removed leave the list as well.
  QStringList leidos = ListaFicherosConOcultosSinOrden(m_dir.path());
  // Four files are old but only two are leftovers. The list is changed in place, so the caller
  // need not read the folder again.
  EXPECT_EQ(BorraTemporalesDeEscritura(m_dir.path(), corte, leidos), 2);
  QStringList quedan = QDir(m_dir.path()).entryList(QDir::Files);
  QStringList esperados = QStringList(ajenos) << "Pacientes.Qw9Rt2";
  quedan.sort();
  esperados.sort();
  EXPECT_EQ(quedan, esperados);
  leidos.sort();
  EXPECT_EQ(leidos, esperados);
  // This form reads the folder itself; with the old copies gone there is nothing left to remove.
  EXPECT_EQ(BorraTemporalesDeEscritura(m_dir.path(), corte), 0);
}

// One reading of a folder gives what the two listings give: the names that
// decode (hidden ones too, no folders) and, apart, those that do not.
TEST_F(SistemaFicherosTest, UnaLecturaDaLosNombresYLosQueNoSeDescodifican) {
  CreaArbol();
  const QByteArray uno("P\xE9rez(2024-05-01)10h30m");
  const QByteArray dos("Nu\xF1" "ez");
  const QString origen = Ruta(QStringLiteral("origen"));
  ASSERT_TRUE(prueba::EscribeCrudo(origen, uno, "1"));
  ASSERT_TRUE(prueba::EscribeCrudo(origen, dos, "2"));
  ASSERT_TRUE(prueba::CreaCarpetaCruda(origen, "Ca\xF1" "a"));

  FicherosCarpeta leidos = LeeFicherosCarpeta(origen);
  QStringList nombres = ListaFicherosConOcultosSinOrden(origen);
  leidos.nombres.sort();
  nombres.sort();
  EXPECT_EQ(leidos.nombres, nombres);
  EXPECT_EQ(leidos.nombres, (QStringList{QStringLiteral(".oculto"), QStringLiteral("a.txt")}));
  EXPECT_EQ(leidos.ilegibles, FicherosIlegibles(origen));
  // The raw names come in byte order, N before P, although they were written the other way round.
  // The folder with a raw name is left out.
  EXPECT_EQ(leidos.ilegibles, (std::vector<QByteArray>{dos, uno}));
  EXPECT_TRUE(LeeFicherosCarpeta(Ruta(QStringLiteral("falta"))).nombres.isEmpty());
}

TEST_F(SistemaFicherosTest, CopiaCarpetaNoSustituyeLoQueYaExiste) {
  CreaArbol();
  Escribe(QStringLiteral("destino/Sub/b.txt"), "viejo");

  const Resultado r = CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("destino")));
  // One file that already exists makes the result a failure but does not stop the copy: its old
  // content stays and the remaining files arrive.
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("b.txt"))) << r.mensaje.toStdString();
  EXPECT_EQ(Lee(QStringLiteral("destino/Sub/b.txt")), "viejo");
  EXPECT_EQ(Lee(QStringLiteral("destino/a.txt")), "a");
  EXPECT_EQ(Lee(QStringLiteral("destino/Sub/Hondo/c.txt")), "c");
}

TEST_F(SistemaFicherosTest, CopiaCarpetaRechazaOrigenFaltanteYCopiarseDentro) {
  CreaArbol();
  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("falta")), Ruta(QStringLiteral("destino"))));
  // A missing source must be noticed before the destination is created, or an empty folder would
  // be left behind.
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("destino"))));

  // Copying a tree into itself would keep finding the files it had just written, so it is refused
  // before anything is created.
  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("origen/Sub/copia"))));
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("origen/Sub/copia"))));
  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("origen"))));
  // The refused copies left neither extra files nor missing ones in the source.
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
}

TEST_F(SistemaFicherosTest, BorraCarpetaBorraTodoYNadaMas) {
  CreaArbol();
  Escribe(QStringLiteral("vecino.txt"), "v");

  EXPECT_TRUE(BorraCarpeta(Ruta(QStringLiteral("origen"))));
  EXPECT_FALSE(QFileInfo::exists(Ruta(QStringLiteral("origen"))));
  EXPECT_EQ(Lee(QStringLiteral("vecino.txt")), "v");

  EXPECT_TRUE(BorraCarpeta(Ruta(QStringLiteral("origen")))) << "a missing folder is already gone";
  // A path to a file is refused instead of deleted, so a wrong path cannot remove a single file.
  EXPECT_FALSE(BorraCarpeta(Ruta(QStringLiteral("vecino.txt"))));
  EXPECT_EQ(Lee(QStringLiteral("vecino.txt")), "v");
  EXPECT_FALSE(BorraCarpeta(QString())) << "QDir(\"\") is the working folder";
}

TEST_F(SistemaFicherosTest, BorraUnEnlaceSinTocarLaCarpetaALaQueApunta) {
  CreaArbol();
  const QString enlace = Ruta(QStringLiteral("enlace"));
  ASSERT_TRUE(QFile::link(Ruta(QStringLiteral("origen")), enlace));

  // Only the link itself goes. Following it would empty the real folder, which must still hold its
  // four files.
  EXPECT_TRUE(BorraCarpeta(enlace));
  // isSymLink looks at the link itself, so it would also notice one left behind, whatever its
  // target.
  EXPECT_FALSE(QFileInfo(enlace).isSymLink());
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
}

}  // namespace
}  // namespace zev

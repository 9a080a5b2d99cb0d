/*
 * Exercises the change log on real files in temporary folders: the names and date texts, the
 * creation of a month's file, the appending of records, their reading back, and the joining of the
 * menu's files into the Cambio folder. Contents are written and compared as raw bytes through two
 * small helpers, so quoting and line ends count, while LeeFicheroCambios gives the parsed view of
 * the same file. Each test that touches the disk has its own folder, so the tests share no state.
 */
#include "RegistroCambios.h"

#include "Codificador.h"

#include "DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; where the
// difference matters the tests ask QFile::exists.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held; its folder must already exist. A failed ASSERT_TRUE leaves only
// this helper, and the calling test goes on.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(RegistroCambios, NombresYFormatos) {
  // Months, hours and minutes are padded to two digits: month 5 gives "05", and 7:05 gives
  // "07h05m".
  EXPECT_EQ(NombreFicheroCambios(2024, 5), QStringLiteral("Cam-2024-05"));
  EXPECT_EQ(TextoFecha(QDate(2026, 1, 9)), QStringLiteral("2026-01-09"));
  EXPECT_EQ(TextoHora(QTime(7, 5)), QStringLiteral("07h05m"));
}

TEST(RegistroCambios, FicheroNuevoYAnotaciones) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("Cam-2026-12");
  ASSERT_TRUE(CreaFicheroCambios(ruta, "2026-12-01"));
  EXPECT_EQ(Lee(ruta), QByteArray("\"2026-12-01\"\r\n"));
  ASSERT_TRUE(CreaFicheroCambios(ruta, "2026-12-09"));  // an existing file is left alone
  // The name texts go in already coded, and the file must hold them exactly so: AnotaCambio adds
  // only the quotes, and the reader has to apply Descodifica itself.
  RegistroCambio r{"2026-12-01", "23h59m", 1, 3, Codifica("A1"), Codifica("Ana"), ""};
  ASSERT_TRUE(AnotaCambio(ruta, "2026-12-01", r));
  EXPECT_EQ(Lee(ruta), QByteArray("\"2026-12-01\"\r\n\"2026-12-01\",\"23h59m\",1,3,\"") +
                           Codifica("A1").toLatin1() + "\",\"" + Codifica("Ana").toLatin1() + "\",\"\"\r\n");
  const auto leido = LeeFicheroCambios(ruta);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->fechaCreacion, QStringLiteral("2026-12-01"));
  ASSERT_EQ(leido->registros.size(), 1u);
  EXPECT_EQ(Descodifica(leido->registros[0].texto2), QStringLiteral("Ana"));
}

TEST(RegistroCambios, FicheroDesaparecidoSeRehaceConSuFecha) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("Cam-2026-12");
  // No CreaFicheroCambios comes first: the second argument supplies the heading date when the file
  // has to be made.
  ASSERT_TRUE(AnotaCambio(ruta, "2026-12-01", RegistroCambio{"2026-12-01", "10h00m", 0, 0, "a", "b", ""}));
  const auto leido = LeeFicheroCambios(ruta);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->fechaCreacion, QStringLiteral("2026-12-01"));
  EXPECT_EQ(leido->registros.size(), 1u);
}

TEST(RegistroCambios, ReuneLosFicherosDelMenuSinPerderRegistros) {
  QTemporaryDir dir;
  const QString resul = dir.path();
  const QString cambio = dir.filePath("Cambio");
  QDir().mkpath(cambio);
  Escribe(resul + "/Cam-2024-05", "\"2024-05-02\"\r\n\"2024-05-02\",\"10h00m\",1,1,\"m\",\"n\",\"\"\r\n");
  Escribe(resul + "/Cam-2024-06", "\"2024-06-01\"\r\n\"2024-06-01\",\"11h00m\",2,1,\"x\",\"y\",\"z\"\r\n");
  Escribe(cambio + "/Cam-2024-06", "\"2024-06-01\"\r\n\"2024-06-01\",\"09h00m\",0,0,\"a\",\"b\",\"\"\r\n");
  Escribe(resul + "/cam-2024-07", "otro");  // not the menu's: the name is exact
  ASSERT_TRUE(ReuneFicherosCambios(resul, cambio));
  EXPECT_FALSE(QFile::exists(resul + "/Cam-2024-05"));
  EXPECT_FALSE(QFile::exists(resul + "/Cam-2024-06"));
  EXPECT_TRUE(QFile::exists(resul + "/cam-2024-07"));
  EXPECT_EQ(LeeFicheroCambios(cambio + "/Cam-2024-05")->registros.size(), 1u);
  const auto junto = LeeFicheroCambios(cambio + "/Cam-2024-06");
  ASSERT_EQ(junto->registros.size(), 2u);
  EXPECT_EQ(junto->registros[0].hora, QStringLiteral("09h00m"));
  EXPECT_EQ(junto->registros[1].hora, QStringLiteral("11h00m"));
}

// The menu's records are joined whatever their line ends; a menu file that
// is not whole records, or a join the disk cannot hold, leaves both files as
// they were and says which.
TEST(RegistroCambios, ElMenuSeJuntaConCualquierFinDeLineaOSeQuedaYSeDice) {
  // The heading ends in CR LF but the record in a lone CR, so our own file mixes line ends too.
  const QByteArray nuestro = "\"2024-06-01\"\r\n\"2024-06-01\",\"09h00m\",0,0,\"a\",\"b\",\"\"\r";
  const auto delMenu = [](const char* fin) {
    return QByteArray("\"2024-06-01\"") + fin + "\"2024-06-01\",\"11h00m\",2,1,\"x\",\"y\",\"z\"" + fin +
           "\"2024-06-02\",\"12h00m\",3,-1,\"\",\"\",\"\"" + fin;
  };
  struct Caso {
    QByteArray menu;
    rlim_t libres;
    bool junta;
  };
  // The fourth menu file ends in a record with three fields of seven, the fifth in a quote never
  // closed. In the last the records are whole, but the two take 76 bytes with their line ends,
  // more than the 60 allowed.
  const Caso casos[] = {
      {delMenu("\r"), RLIM_INFINITY, true},
      {delMenu("\n"), RLIM_INFINITY, true},
      {delMenu("\r\n"), RLIM_INFINITY, true},
      {delMenu("\r") + "\"2024-06-03\",\"13h00m\",4\r", RLIM_INFINITY, false},
      {delMenu("\r") + "\"2024-06-03\",\"sin cierre\r", RLIM_INFINITY, false},
      {delMenu("\r\n"), 60, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.menu.toStdString());
    QTemporaryDir dir;
    const QString menu = dir.filePath("Cam-2024-06");
    const QString cambio = dir.filePath("Cambio/Cam-2024-06");
    QDir().mkpath(dir.filePath("Cambio"));
    Escribe(menu, c.menu);
    Escribe(cambio, nuestro);
    // 0 means joined, 1 refused with one of the two paths in the message, 2 refused without naming
    // either; 2 fails in every case.
    const int salida = prueba::EnDiscoLleno(c.libres, [&] {
      const Resultado r = ReuneFicherosCambios(dir.path(), dir.filePath("Cambio"));
      if (r) return 0;
      return r.mensaje.contains(menu) || r.mensaje.contains(cambio) ? 1 : 2;
    });
    EXPECT_EQ(salida, c.junta ? 0 : 1);
    EXPECT_EQ(QFile::exists(menu), !c.junta);
    const auto junto = LeeFicheroCambios(cambio);
    ASSERT_TRUE(junto);
    // Joined, our one record plus the menu's two; refused, ours alone, even when the menu's first
    // records were good.
    ASSERT_EQ(junto->registros.size(), c.junta ? 3u : 1u);
    if (c.junta) {
      EXPECT_EQ(junto->registros[1].texto3, QStringLiteral("z"));
      EXPECT_EQ(junto->registros[2].indice, -1);
    } else {
      EXPECT_EQ(Lee(menu), c.menu);
      EXPECT_EQ(Lee(cambio), nuestro);
    }
  }
}

// A code or index beyond 16 bits reads as the unknown operation, not as a
// wrapped number.
TEST(RegistroCambios, CodigosFueraDeRangoSonDesconocidos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("Cam-2024-06");
  Escribe(ruta, "\"2024-06-01\"\r\n\"2024-06-01\",\"11h00m\",70000,99999,\"x\",\"y\",\"z\"\r\n");
  const auto leido = LeeFicheroCambios(ruta);
  ASSERT_TRUE(leido);
  ASSERT_EQ(leido->registros.size(), 1u);
  // Cut to 16 bits, 70000 would read as 4464, a plausible code. The code falls back to -1 but the
  // index to 0, and the record itself is kept.
  EXPECT_EQ(leido->registros[0].codigo, -1);
  EXPECT_EQ(leido->registros[0].indice, 0);
}

TEST(RegistroCambios, LaMascaraNoGuardaLaClave) {
  // MascaraClave takes no argument, so its text cannot depend on the password it stands in for.
  EXPECT_EQ(DescodificaClave(MascaraClave()), QStringLiteral("****"));
}

}  // namespace
}  // namespace zev

#include "RegistroCambios.h"

#include "Codificador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(RegistroCambios, NombresYFormatos) {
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

TEST(RegistroCambios, LaMascaraNoGuardaLaClave) {
  EXPECT_EQ(DescodificaClave(MascaraClave()), QStringLiteral("****"));
}

}  // namespace
}  // namespace zev

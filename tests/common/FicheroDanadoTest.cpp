// A damaged settings file copied aside: every copy kept, none of them taken
// for a leftover temporary by the start-up clean-up.

#include "FicheroDanado.h"

#include "SistemaFicheros.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

TEST(FicheroDanado, CadaCopiaSeGuardaYSobreviveALaLimpieza) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("PrefeMarca"));
  EXPECT_TRUE(GuardaDanado(ruta));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

  Escribe(ruta, "uno");
  EXPECT_TRUE(GuardaDanado(ruta));
  Escribe(ruta, "dos");
  EXPECT_TRUE(GuardaDanado(ruta));
  BorraTemporalesDeEscritura(dir.path(), QDateTime::currentDateTime().addDays(1));
  EXPECT_EQ(Lee(ruta + QStringLiteral(".dañado")), "uno");
  EXPECT_EQ(Lee(ruta + QStringLiteral(".dañado2")), "dos");
  EXPECT_EQ(Lee(ruta), "dos");
  EXPECT_EQ(ListaFicheros(dir.path()).size(), 3);
}

}  // namespace
}  // namespace zev

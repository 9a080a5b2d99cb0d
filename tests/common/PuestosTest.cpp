// Workstations on one installation: the marks of the running programs, the
// workstation's own folder made only when another workstation is present,
// and the files that live there once it exists.

#include "Puestos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class Puestos : public ::testing::Test {
 protected:
  QString Pref() const { return m_dir.path() + u'/'; }
  void Escribe(const QString& nombre, const QByteArray& bytes, qint64 edadMs = 0) const {
    QDir().mkpath(QFileInfo(Pref() + nombre).absolutePath());
    QFile f(Pref() + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-edadMs), QFileDevice::FileModificationTime));
  }
  QTemporaryDir m_dir;
};

TEST_F(Puestos, LasMarcasDeLosProgramasSeCuentanPorPuesto) {
  const auto otros = [&](const QString& propia) { return CuentaOtrosProgramas(Pref(), QStringLiteral("S1"), propia); };
  {
    PresenciaPrograma uno(Pref(), QStringLiteral("S1"));
    PresenciaPrograma otroDelPuesto(Pref(), QStringLiteral("S1"));
    EXPECT_NE(uno.ruta(), otroDelPuesto.ruta());
    EXPECT_EQ(otros(uno.ruta()).delPuesto, 1);
    EXPECT_EQ(otros(uno.ruta()).deOtros, 0);
    // A mark not rewritten for long is a program that ended without
    // removing it: it counts for nothing and goes.
    Escribe(QStringLiteral("Puestos/S2~77"), {}, 2 * kPresenciaViejaMs);
    EXPECT_EQ(otros(uno.ruta()).deOtros, 0);
    EXPECT_FALSE(QFile::exists(Pref() + QStringLiteral("Puestos/S2~77")));
    Escribe(QStringLiteral("Puestos/S2~78"), {});
    EXPECT_EQ(otros(uno.ruta()).deOtros, 1);
    EXPECT_EQ(otros(uno.ruta()).delPuesto, 1);
  }
  // An ended program removes its mark.
  EXPECT_EQ(otros(QString()).delPuesto, 0);
}

TEST_F(Puestos, LaCarpetaDelPuestoSoloConOtroPuestoPresente) {
  Escribe(QStringLiteral("Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  const PresenciaPrograma propia(Pref(), QStringLiteral("S1"));
  // Alone, or with programs of its own workstation only: the shared files.
  PreparaCarpetaPuesto(Pref(), QStringLiteral("S1"));
  EXPECT_FALSE(QFileInfo(Pref() + QStringLiteral("Puestos/S1")).exists());
  EXPECT_EQ(RutaPrefPuesto(Pref(), QStringLiteral("S1"), QStringLiteral("Enlace")), Pref() + QStringLiteral("Enlace"));

  // Another workstation present: the workstation's own folder, whose
  // Comunes starts as the shared one.
  const PresenciaPrograma otra(Pref(), QStringLiteral("S2"));
  PreparaCarpetaPuesto(Pref(), QStringLiteral("S1"));
  const QString propias = Pref() + QStringLiteral("Puestos/S1/");
  for (const char* nombre : {"Enlace", "Programa", "Comunes"})
    EXPECT_EQ(RutaPrefPuesto(Pref(), QStringLiteral("S1"), QLatin1String(nombre)), propias + QLatin1String(nombre));
  QFile a(Pref() + QStringLiteral("Comunes")), b(propias + QStringLiteral("Comunes"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
  // The other workstation's files are still the shared ones until it starts
  // a program while this one runs.
  EXPECT_EQ(RutaPrefPuesto(Pref(), QStringLiteral("S2"), QStringLiteral("Enlace")), Pref() + QStringLiteral("Enlace"));
}

TEST(NombrePuesto, SoloCaracteresDeNombre) {
  const QString puesto = NombrePuesto();
  ASSERT_FALSE(puesto.isEmpty());
  for (QChar c : puesto) EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << puesto.toStdString();
}

}  // namespace
}  // namespace zev

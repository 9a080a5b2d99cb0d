// The session handed over on line 2 of Enlace and the seeding of session
// presets, with another program's tag and plain preferences file.

#include "SesionEnlace.h"

#include "InstalacionPrueba.h"

#include <QDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Rechazo = SesionEnlace::Rechazo;

TEST(SesionEnlace, LineaDosSegunLasMarcasYLosCodigos) {
  const struct {
    Enlace enlace;
    bool sesion;
    bool estandar;
    bool fichero;
    Rechazo rechazo;
  } casos[] = {
      {{"P1", "f", true, "B3", true, true, false}, true, true, false, Rechazo::Ninguno},
      {{"P1", "f", true, "B3", false, true, false}, false, false, true, Rechazo::Ninguno},
      {{"P1", "f", true, "B3", true, false, true}, false, false, false, Rechazo::Ninguno},
      {{"P1", "f", true, "../x", true, true, false}, false, false, true, Rechazo::Codigo},
      {{"P/1", "f", true, "B3", true, true, false}, false, false, false, Rechazo::Paciente},
      {{"P1", "f", false, "B3", false, false, false}, false, false, false, Rechazo::Ninguno},
  };
  for (const auto& c : casos) {
    const SesionEnlace s = InterpretaSesion(c.enlace);
    const QString caso = c.enlace.paciente + u' ' + c.enlace.llamador;
    EXPECT_EQ(s.sesion, c.sesion) << caso.toStdString();
    EXPECT_EQ(s.estandar, c.estandar) << caso.toStdString();
    EXPECT_EQ(s.fichero.has_value(), c.fichero) << caso.toStdString();
    EXPECT_EQ(s.rechazo, c.rechazo) << caso.toStdString();
    EXPECT_EQ(s.paciente, c.rechazo == Rechazo::Paciente ? QStringLiteral("0") : c.enlace.paciente);
    if (s.sesion) {
      EXPECT_EQ(s.codigo, c.enlace.llamador);
    }
  }
}

// The caller code is kept as line 2 gives it, in a session or not (the
// standard permission is the caller "S"), and never from a shifted line.
TEST(SesionEnlace, ElLlamadorSeConservaFueraDeSesion) {
  const struct {
    Enlace enlace;
    const char* llamador;
  } casos[] = {
      {{"P1", "", false, "S", false, false, false}, "S"},
      {{"P1", "", false, "V", false, false, false}, "V"},
      {{"P1", "", false, "S", true, true, false}, "S"},
      {{"P1", "", false, "S", false, false, true}, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(InterpretaSesion(c.enlace).llamador, QLatin1String(c.llamador)) << c.llamador;
}

// The first existing source wins: the code's own letter, then A..Z, then
// the plain file; an existing preset is never replaced.
TEST(SesionEnlace, PresetSeSiembraUnaVezDelPrimeroQueExiste) {
  const struct {
    QStringList presentes;
    const char* origen;  // empty: the plain file
  } casos[] = {{{"D4", "A1"}, "D4"}, {{"C2", "A5"}, "A5"}, {{}, ""}, {{"D2"}, "D2"}};
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    inst.Escribe(QStringLiteral("Pref/PrefeCSF"), "plain\r\n");
    for (const QString& codigo : c.presentes) inst.Escribe(QStringLiteral("Pref/Sta/StaCSF") + codigo, codigo.toLatin1());
    ASSERT_TRUE(SiembraPreset(inst.Pref({}), QStringLiteral("CSF"), QStringLiteral("D2"), QStringLiteral("PrefeCSF")));
    const QByteArray esperado = *c.origen ? QByteArray(c.origen) : QByteArray("plain\r\n");
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Sta/StaCSFD2")), esperado) << c.origen;
    EXPECT_EQ(RutaPreset(inst.Pref({}), QStringLiteral("CSF"), QStringLiteral("D2")), inst.Pref(QStringLiteral("Sta/StaCSFD2")));
  }
}

TEST(SesionEnlace, SinOrigenFallaYDejaLaCarpeta) {
  InstalacionPrueba inst;
  EXPECT_FALSE(SiembraPreset(inst.Pref({}), QStringLiteral("Fle"), QStringLiteral("A1"), QStringLiteral("PrefeFlechas")));
  EXPECT_TRUE(QDir(inst.Pref(QStringLiteral("Sta"))).exists());
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/Sta/StaFleA1")));
}

}  // namespace
}  // namespace zev

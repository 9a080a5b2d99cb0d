// The real metronome program, started from a test installation without
// its preferences file: it comes up and, a second later, writes its
// defaults in the current layout.

#include "LanzadorReal.h"

#include "InstalacionPrueba.h"

#include <QDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::CopiaEjecutable;
using prueba::InstalacionPrueba;
using prueba::LanzadorReal;

TEST(RecorridoMetronomo, ArrancaYGrabaSusPreferencias) {
  InstalacionPrueba inst;
  QFile::remove(inst.Pref(QStringLiteral("PrefeMetro")));
  QDir().mkpath(inst.Resultados());
  CopiaEjecutable(inst, QStringLiteral("Prog/Exe/ZEV_Metronomo"), QStringLiteral("Prog/Exe/ZEV_Metronomo"));
  LanzadorReal lanzador;
  ASSERT_TRUE(lanzador.Inicia(inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Metronomo")), Foco::Toma).ok);
  const QByteArray esperado =
      "0,5,4,8\r\n\"1202-0\"\r\n8388608,49152,255,16711680,65535\r\n"
      "0,600,10,0\r\n0,60,1,0\r\n0,30,1,0\r\n1,20,1,0\r\n5,100,1,0\r\n";
  EXPECT_TRUE(lanzador.TerminaCuando([&] { return inst.Lee(QStringLiteral("Pref/PrefeMetro")) == esperado; }))
      << inst.Lee(QStringLiteral("Pref/PrefeMetro")).toStdString();
}

}  // namespace
}  // namespace zev

// The administrator's upkeep of the results folder at start-up: date-order
// rename, character-results split, test counts, and the export list.

#include "FormAdmin.h"

#include "LanzadorPrueba.h"
#include "ManejoAdmin.h"

#include "Pacientes.h"
#include "Proceso.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::CreaEjecutable;
using prueba::LanzadorGrabado;

using prueba::AdminEnMenu;
using prueba::ArranqueAdmin;
using prueba::InstalacionPrueba;

void InstalaVision(const InstalacionPrueba& inst) { CreaEjecutable(inst, QStringLiteral("ZEV_Vision") + SufijoEjecutable()); }

void GrabaPacientesDePrueba(const InstalacionPrueba& inst) {
  QDir().mkpath(inst.Resultados());
  ASSERT_TRUE(GrabaPacientes(inst.Resultados("Pacientes"), {{"AB1", "Ana"}, {"ab1", "Berta"}, {"C9", "Carlos"}}));
}

int16_t PruebasDe(const FormAdmin& f, const char* id) {
  for (const Paciente& p : f.pacientes())
    if (p.id == QLatin1String(id)) return p.pruebas;
  return -1;
}

const QByteArray kCuentaVieja =
    "\"AB1\",\"v2.5AB1(2024-05-01)10h30m\",1\r\n\"s1\"\r\n14.33,180,40,30,#FALSE#,1\r\n"
    "10,14,5,20,6,3,16,100,100,4\r\n\"v2.5\",0,0,0,0,0,0,0,0\r\n15,\"010\",0,0,\"0\",1,\"10\",1,0\r\n"
    "5,40,3,2,60,2\r\n3,30,1,0,45,15\r\n1,2,3,4,5,6,7,8,9\r\n1,2,3,4,5,6,7,8,9\r\n1,2,3,4,5,6,7,8,9\r\n";

TEST(MantenimientoResultados, ArranqueRenombraReparteYCuenta) {
  InstalacionPrueba inst;
  InstalaVision(inst);
  GrabaPacientesDePrueba(inst);
  inst.Escribe("Resul/AV/AB1(01-05-2024)10h30m", "a");
  inst.Escribe("Resul/AV/AB1(2024-05-02)10h30m", "b");
  inst.Escribe("Resul/AV/notas.txt", "n");
  inst.Escribe("Resul/Hess/ab1(2024-05-02)10h30m", "c");
  inst.Escribe("Resul/CuentaCar/AB1(2024-05-01)10h30m", kCuentaVieja);
  ArranqueAdmin a(inst);
  ASSERT_TRUE(a.EnPortada()) << a.errores.join(u'\n').toStdString();
  EXPECT_TRUE(inst.Existe("Resul/AV/AB1(2024-05-01)10h30m"));
  EXPECT_TRUE(inst.Existe("Resul/AV/notas.txt"));
  EXPECT_TRUE(inst.Existe("Resul/Cuenta/AB1(2024-05-01)10h30m"));
  EXPECT_TRUE(inst.Existe("Resul/Marca/AB1(2024-05-01)10h30m"));
  EXPECT_FALSE(inst.Existe("Resul/CuentaCar"));
  EXPECT_EQ(inst.Lee("Resul/Carac"), "\"#TRUE#\",\"#FALSE#\"\r\n");
  EXPECT_TRUE(inst.Existe("Resul/Worth"));
  EXPECT_EQ(PruebasDe(*a.form, "AB1"), 4);
  EXPECT_EQ(PruebasDe(*a.form, "ab1"), 1);
  EXPECT_EQ(PruebasDe(*a.form, "C9"), 0);

  // A change of language counts again from nothing.
  a.form->ListIdioma_Click(1);
  EXPECT_EQ(PruebasDe(*a.form, "AB1"), 4);
}

TEST(MantenimientoResultados, FicheroAntiguoDanadoSeAvisaYSeConserva) {
  InstalacionPrueba inst;
  GrabaPacientesDePrueba(inst);
  inst.Escribe("Resul/IgualCar/X(2024-05-01)10h30m", "\"X\",\"X\",2\r\n\"s\"\r\n");
  ArranqueAdmin a(inst);
  EXPECT_TRUE(a.EnPortada());
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(inst.Lee("Resul/IgualCar/X(2024-05-01)10h30m"), "\"X\",\"X\",2\r\n\"s\"\r\n");
}

TEST(MantenimientoResultados, SinListaDeFuentesTerminaConErrorDoceSinTocarNada) {
  InstalacionPrueba inst;
  GrabaPacientesDePrueba(inst);
  QFile::remove(inst.Pref("Fuentes"));
  inst.Escribe("Resul/CuentaCar/AB1(2024-05-01)10h30m", kCuentaVieja);
  ArranqueAdmin a(inst);
  EXPECT_TRUE(a.terminado);
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error 12"))) << a.errores[0].toStdString();
  EXPECT_EQ(inst.Lee("Resul/CuentaCar/AB1(2024-05-01)10h30m"), kCuentaVieja);
}

QColor ColorTexto(QWidget* w) { return w->palette().color(QPalette::WindowText); }

TEST(ListaExportacion, MuestraJustoLosProgramasPresentesEnDosColumnas) {
  InstalacionPrueba inst;
  InstalaVision(inst);
  const QString s = SufijoEjecutable();
  CreaEjecutable(inst, QStringLiteral("Prog/Exe/RdMarca") + s);
  CreaEjecutable(inst, QStringLiteral("Prog/Exe/RdHess") + s);
  CreaEjecutable(inst, QStringLiteral("Prog/Exe/rdcuenta") + s);
  CreaEjecutable(inst, QStringLiteral("Prog/Exe/RdNeuro1") + s);
  inst.Escribe(QStringLiteral("Prog/Exe/RdAV") + s, "no se ejecuta");
  AdminEnMenu m(inst);
  LanzadorGrabado lanzador;
  prueba::Pincha(m.Control(QStringLiteral("LblM0(2)")));
  ASSERT_TRUE(m.Control(QStringLiteral("Menu(6)"))->isVisible());
  auto* hess = m.Control<QLabel>(QStringLiteral("ProgramaExcel(0)"));
  auto* marca = m.Control<QLabel>(QStringLiteral("ProgramaExcel(1)"));
  ASSERT_TRUE(hess && marca);
  EXPECT_EQ(m.form().listaExportacion().size(), 2u);
  EXPECT_EQ(hess->text(), QStringLiteral("Hess-Lancaster"));
  EXPECT_EQ(marca->text(), QStringLiteral("Marca Caracteres"));
  EXPECT_TRUE(hess->isVisible() && marca->isVisible());
  EXPECT_LT(hess->x(), marca->x());
  EXPECT_EQ(hess->y(), marca->y());

  m.form().ProgramaExcel_MouseMove(1);
  EXPECT_EQ(ColorTexto(marca), QColor(255, 255, 0));
  EXPECT_TRUE(m.Control(QStringLiteral("Forma(1)"))->isVisible());
  m.form().Menu_MouseMove(6);
  EXPECT_EQ(ColorTexto(marca), QColor(233, 237, 244));
  EXPECT_FALSE(m.Control(QStringLiteral("Forma(1)"))->isVisible());

  prueba::Pincha(marca);
  EXPECT_EQ(lanzador.rutas, QStringList{inst.Ruta(QStringLiteral("Prog/Exe/RdMarca") + s)});
  EXPECT_EQ(lanzador.focos, std::vector<Foco>{Foco::NoToma});
  EXPECT_TRUE(m.Control(QStringLiteral("Menu(6)"))->isVisible());

  m.form().ListIdioma_Click(1);
  EXPECT_EQ(marca->text(), QStringLiteral("Mark Characters"));
}

TEST(ListaExportacion, SinProgramasElMenuAvisaYNoAbreLaPantalla) {
  InstalacionPrueba inst;
  InstalaVision(inst);
  AdminEnMenu m(inst);
  m.form().MenuPrincipal(2);
  EXPECT_FALSE(m.Control(QStringLiteral("Menu(6)"))->isVisible());
  EXPECT_TRUE(m.Control(QStringLiteral("Mensaje"))->isVisible());
  EXPECT_EQ(m.Control<QLabel>(QStringLiteral("Lineas(0)"))->text(), QStringLiteral("No hay programas para"));
  EXPECT_EQ(m.Control<QLabel>(QStringLiteral("Lineas(2)"))->text(), QStringLiteral("crear ficheros Excel"));
}

}  // namespace
}  // namespace zev

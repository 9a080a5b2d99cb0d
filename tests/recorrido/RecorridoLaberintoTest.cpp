// The maze and the path the way a clinic uses them: the family menu starts
// the real program on the patient from the mazes and paths page, and it
// writes its settings; a run in the program is ended with Esc and saved,
// and the file in the program's results folder names the patient.

#include "../laberinto/InstalacionLaberinto.h"

#include "ArranqueEjercicioPrueba.h"
#include "ArranqueVision.h"
#include "LanzadorReal.h"
#include "RecorridoMenu.h"

#include "FormMaze.h"
#include "FormPath.h"
#include "FormVision.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"

#include "Registro.h"
#include "SistemaFicheros.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

template <typename Form>
void Recorre(int boton, const QString& programa, const QString& codigo, const QString& ayuda, const QString& ext) {
  const QString exe = QStringLiteral("Prog/Exe/") + programa;
  prueba::RecorridoMenu r(exe);
  auto& inst = r.inst;
  ASSERT_TRUE(prueba::InstalaAyudaLaberinto(inst, ayuda, ext).isEmpty());
  ASSERT_NO_FATAL_FAILURE(r.Lanza(
      [boton](FormVision& m) {
        m.PulsaMenuPrincipal(1);
        m.PulsaTratamiento(9);
        m.PulsaGrupo(boton);
      },
      [&inst, codigo] { return inst.Existe(QStringLiteral("Pref/Prefe") + codigo); }));
  const QString carpeta = inst.Resultados(codigo);
  prueba::ArranqueEjercicio<Form> p(inst);
  ASSERT_TRUE(p.form->arrancado());
  Form& f = *p.form;
  EXPECT_EQ(f.IDPaciente(), QStringLiteral("A1"));
  QTest::mouseClick(f.barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  ASSERT_FALSE(f.enMuestra());
  QTest::keyClick(f.Entra(), Qt::Key_Escape);
  ASSERT_TRUE(f.enMuestra());
  EXPECT_TRUE(f.resultadosSinGrabar());
  f.CmdGraba_Click();
  f.CmdOKGraba_Click();
  EXPECT_FALSE(f.resultadosSinGrabar());
  EXPECT_TRUE(p.errores.isEmpty()) << p.errores.join(u';').toStdString();
  const QString nombre = f.ficheroResultados();
  ASSERT_EQ(ListaFicheros(carpeta), QStringList{nombre});
  LectorRegistros l(inst.Lee(QStringLiteral("Resul/") + codigo + u'/' + nombre));
  EXPECT_EQ(*l.LeeTexto(), QStringLiteral("A1"));
  EXPECT_EQ(*l.LeeTexto(), nombre);
}

TEST(RecorridoLaberinto, DelMenuAlLaberintoYSuFichero) {
  Recorre<FormMaze>(0, QStringLiteral("ZEV_Maze"), QStringLiteral("Maze"), QStringLiteral("ZEV_Maze"),
                    QStringLiteral(".jpg"));
}

TEST(RecorridoLaberinto, DelMenuAlCaminoYSuFichero) {
  Recorre<FormPath>(1, QStringLiteral("ZEV_Path"), QStringLiteral("Path"), QStringLiteral("ZEV_Path"),
                    QStringLiteral(".JPG"));
}

}  // namespace
}  // namespace zev

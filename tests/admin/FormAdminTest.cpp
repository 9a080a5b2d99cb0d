#include "FormAdmin.h"

#include "ArranqueAdmin.h"

#include "Codificador.h"
#include "Comunes.h"
#include "Doctores.h"
#include "Pacientes.h"

#include "DiscoLleno.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueAdmin;

TEST(ArranqueAdmin, PrimeraVezCreaResultadosYLlegaALaPortada) {
  InstalacionPrueba inst;
  ASSERT_FALSE(inst.Existe("Resul"));
  Arranque a(inst);

  EXPECT_TRUE(a.EnPortada());
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join(u';').toStdString();
  EXPECT_EQ(a.form->fallosClave(), 0);
  EXPECT_TRUE(inst.Existe("BackUp"));
  // The seeded patients file: one patient "0" named "Test", rewritten sorted.
  EXPECT_EQ(inst.Lee("Resul/Pacientes"), QByteArray("-1\r\n\"0\",\"") + Codifica(QStringLiteral("Test")).toLatin1() + "\"\r\n");
  const auto doctores = LeeDoctores(inst.Resultados("Doctores"));
  ASSERT_EQ(doctores.estado, EstadoDoctores::Bien);
  EXPECT_EQ(doctores.fichero.claveAdmin, QStringLiteral("9146"));
  EXPECT_TRUE(doctores.fichero.doctores.empty());
  EXPECT_EQ(a.form->Textos(3), QStringLiteral("Leyendo bases de datos..."));
}

TEST(ArranqueAdmin, CarpetasDeLaInstalacion) {
  InstalacionPrueba inst;
  QDir(inst.Base()).mkpath("Resultados");
  QDir(inst.Base()).mkpath("Resul");
  QDir(inst.Base()).mkpath("ZProgramas");
  Arranque a(inst);
  EXPECT_EQ(a.form->carpetas().resultados, inst.Ruta("Resultados"));
  // The last folder whose name contains "Prog" in sorted order is the program folder.
  EXPECT_EQ(a.form->carpetas().programa, inst.Ruta("ZProgramas/"));
  EXPECT_TRUE(inst.Existe("Resultados/Pacientes"));
}

TEST(ArranqueAdmin, SinCarpetaDeProgramaLaRutaDelSonidoEsRelativa) {
  InstalacionPrueba inst;
  QDir(inst.Ruta("Prog")).removeRecursively();
  Arranque a(inst);
  EXPECT_TRUE(a.form->carpetas().programa.isEmpty());
  EXPECT_TRUE(a.EnPortada());
}

TEST(ArranqueAdmin, PacienteDePrograma) {
  struct Caso {
    const char* programa;
    const char* id;
    bool conocido;
  };
  const Caso casos[] = {
      {"\"A1\",\"\",#TRUE#\r\n", "A1", true},
      {"\"A1\",\"\",\"#TRUE#\"\r\n", "A1", true},
      {"\"A1\",\"\",#FALSE#\r\n", "", false},
      {"\"A1\",\"\"\r\n", "", false},
      {"\"../A1\",\"\",#TRUE#\r\n", "", false},
      {"", "", false},
  };
  for (const Caso& c : casos) {
    InstalacionPrueba inst;
    if (*c.programa) inst.Escribe("Pref/Programa", c.programa);
    Arranque a(inst);
    EXPECT_EQ(a.form->idActual(), QString::fromLatin1(c.id)) << c.programa;
    EXPECT_EQ(a.form->pacienteConocido(), c.conocido) << c.programa;
    auto* etiqueta = a.form->findChild<QLabel*>(QStringLiteral("Paciente"));
    ASSERT_NE(etiqueta, nullptr);
    if (c.conocido) {
      EXPECT_EQ(etiqueta->text(), QStringLiteral("ID: A1"));
    }
  }
}

// A patients or doctors file that does not read whole line by line stops
// the start with "Error 2", and neither file is rewritten.
TEST(ArranqueAdmin, FicheroDePacientesODoctoresDanadoTerminaConErrorDosSinTocarlo) {
  const QByteArray pacientes = "-2\r\n\"A1\",\"Dqa\"\r\n\"B2\",\"Bodt\"\r\n";
  const QByteArray doctores = "1,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"Jgogrcn\"\r\n";
  const std::pair<QByteArray, QByteArray> casos[] = {
      {"-2\r\n\"A1\",\"xx\"\r\n\"B2\",\"sin cierre\r\n", doctores},
      // bytes that are no record between two patients
      {"-2\r\n\"A1\",\"Dqa\"\r\n\x01\xFE\x7F\r\n\"B2\",\"Bodt\"\r\n", doctores},
      // a line with a field too many, which would pair B2 with C3's name
      {"-3\r\n\"A1\",\"Dqa\",\"A9\"\r\n\"B2\",\"Bodt\"\r\n\"C3\",\"Fev\"\r\n", doctores},
      // a patient more than the count
      {"-1\r\n\"A1\",\"Dqa\"\r\n\"B2\",\"Bodt\"\r\n", doctores},
      {pacientes, "1,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"Jgogrcn\",\"4\"\r\n"},
      {pacientes, "0,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"Jgogrcn\"\r\n"},
  };
  for (const auto& [p, d] : casos) {
    SCOPED_TRACE(p.toStdString() + d.toStdString());
    InstalacionPrueba inst;
    inst.Escribe("Resul/Pacientes", p);
    inst.Escribe("Resul/Doctores", d);
    Arranque a(inst);
    EXPECT_TRUE(a.terminado);
    EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error 2")});
    EXPECT_EQ(inst.Lee("Resul/Pacientes"), p);
    EXPECT_EQ(inst.Lee("Resul/Doctores"), d);
  }
}

// A damaged Comunes is kept aside and mended, keeping the screen size and
// language it still holds, and the user is told to check the screen size.
TEST(ArranqueAdmin, ComunesDanadoSeApartaYSeAvisa) {
  InstalacionPrueba inst;
  const QByteArray danado = "\"34,5\",\"19,4\",#TRUE#,1,\"D1\"\r\n0,72\r\n";
  inst.Escribe("Pref/Comunes", danado);
  Arranque a(inst);
  EXPECT_FALSE(a.terminado);
  EXPECT_EQ(a.form->idioma(), 1);
  EXPECT_EQ(inst.Lee("Pref/Comunes.dañado"), danado);
  EXPECT_EQ(inst.Lee("Pref/Comunes"), "\"34,5\",\"19,4\",#TRUE#,1,\"D1\"\r\n0,72,1,50,900,500\r\n\"\"\r\n");
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].contains(QStringLiteral("screen size"))) << a.errores[0].toStdString();
  // The copy kept aside survives the next start's clean-up.
  { Arranque otra(inst); }
  EXPECT_EQ(inst.Lee("Pref/Comunes.dañado"), danado);
}

// A line whose ID keeps no allowed character is dropped at the start, and
// the user is told which one; every other patient stays.
TEST(ArranqueAdmin, UnaLineaQuitadaPorLaLimpiezaSeAvisa) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Resultados());
  ASSERT_TRUE(GrabaPacientes(inst.Resultados("Pacientes"), {{QStringLiteral("B2"), QStringLiteral("Bea")},
                                                            {QStringLiteral("ñ ñ"), QStringLiteral("Nadie")},
                                                            {QStringLiteral("A1"), QStringLiteral("Ana")}}));
  Arranque a(inst);
  EXPECT_FALSE(a.terminado);
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].contains(QStringLiteral("\"ñ ñ\"")) && a.errores[0].contains(QStringLiteral("Nadie")))
      << a.errores[0].toStdString();
  const LecturaPacientes leido = LeePacientes(inst.Resultados("Pacientes"));
  const std::vector<Paciente> esperado{{QStringLiteral("A1"), QStringLiteral("Ana")},
                                       {QStringLiteral("B2"), QStringLiteral("Bea")}};
  EXPECT_EQ(leido.pacientes, esperado);
}

TEST(ArranqueAdmin, FicheroDePacientesVacioTerminaConErrorDosSinTocarlo) {
  for (const QByteArray& vacio : {QByteArray(), QByteArray("\r\n  \r\n")}) {
    InstalacionPrueba inst;
    inst.Escribe("Resul/Pacientes", vacio);
    Arranque a(inst);
    EXPECT_TRUE(a.terminado);
    EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error 2")});
    EXPECT_EQ(inst.Lee("Resul/Pacientes"), vacio);
  }
}

// On a full disk the rewrite of the patients file at start fails: the start
// ends with its error, twice in a row, and the file keeps every patient.
TEST(ArranqueAdmin, EnDiscoLlenoElFicheroDePacientesQuedaEntero) {
  InstalacionPrueba inst;
  std::vector<Paciente> pacientes;
  for (int i = 300; i > 0; --i) pacientes.push_back({QString::number(i), QStringLiteral("Paciente %1").arg(i)});
  QDir().mkpath(inst.Resultados());
  ASSERT_TRUE(GrabaPacientes(inst.Resultados("Pacientes"), pacientes));
  ASSERT_TRUE(GrabaDoctores(inst.Resultados("Doctores"), FicheroDoctores{QStringLiteral("1234"), {}}));
  const QByteArray antes = inst.Lee("Resul/Pacientes");
  ASSERT_GT(antes.size(), 4000);
  const int salida = prueba::EnDiscoLleno(2000, [&] {
    for (int vez = 0; vez < 2; ++vez) {
      Arranque a(inst);
      if (!a.terminado || a.errores != QStringList{QStringLiteral("Error 2")}) return 1;
    }
    return 0;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(inst.Lee("Resul/Pacientes"), antes);
  Arranque despues(inst);
  EXPECT_TRUE(despues.EnPortada());
  EXPECT_EQ(despues.form->pacientes().size(), 300u);
}

// The start removes the copies that writes cut off long ago left beside the
// patients file, the results and the session presets; a file of another
// name stays.
TEST(ArranqueAdmin, ElArranqueBorraLasCopiasViejasDeEscriturasCortadas) {
  InstalacionPrueba inst;
  inst.Escribe("Resul/AV/P1(2024-05-01)10h30m", "run");
  inst.Escribe("Pref/Sta/StaCSFB1", "preset");
  ASSERT_TRUE(GrabaPacientesPorDefecto(inst.Resultados("Pacientes")));
  for (const char* nombre : {"Resul/Pacientes.aB3xYz", "Resul/AV/P1(2024-05-01)10h30m.Qw9Rt2", "Resul/AV/Otro.Qw9Rt2",
                             "Pref/Sta/StaCSFB1.Zx81Qa", "Pref/Sta/Otro.Zx81Qa"}) {
    inst.Escribe(QString::fromLatin1(nombre), "copia");
    QFile f(inst.Ruta(QString::fromLatin1(nombre)));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  }
  Arranque a(inst);
  EXPECT_TRUE(a.EnPortada());
  EXPECT_FALSE(inst.Existe("Resul/Pacientes.aB3xYz"));
  EXPECT_FALSE(inst.Existe("Resul/AV/P1(2024-05-01)10h30m.Qw9Rt2"));
  EXPECT_TRUE(inst.Existe("Resul/AV/Otro.Qw9Rt2"));
  EXPECT_EQ(inst.Lee("Resul/AV/P1(2024-05-01)10h30m"), "run");
  EXPECT_FALSE(inst.Existe("Pref/Sta/StaCSFB1.Zx81Qa"));
  EXPECT_TRUE(inst.Existe("Pref/Sta/Otro.Zx81Qa"));
  EXPECT_EQ(inst.Lee("Pref/Sta/StaCSFB1"), "preset");
}

// A missing Comunes is written with the initial values; a short one keeps
// what it holds and takes the initial values for the rest.
TEST(ArranqueAdmin, ComunesQueFaltaOCortoSeEscribeConLosValoresIniciales) {
  const std::pair<QByteArray, QByteArray> casos[] = {
      {QByteArray(), "\"102\",\"57\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"},
      {"\"34,5\",\"19\",#FALSE#\r\n", "\"34,5\",\"19\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"},
  };
  for (const auto& [contenido, escrito] : casos) {
    InstalacionPrueba inst;
    QFile::remove(inst.Pref("Comunes"));
    if (!contenido.isEmpty()) inst.Escribe("Pref/Comunes", contenido);
    Arranque a(inst);
    EXPECT_TRUE(a.EnPortada());
    EXPECT_EQ(inst.Lee("Pref/Comunes"), escrito);
  }
}

TEST(ArranqueAdmin, DoctoresExistenteNoSeReescribe) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Resultados());
  ASSERT_TRUE(GrabaDoctores(inst.Resultados("Doctores"), FicheroDoctores{QStringLiteral("1234"), {}}));
  const QByteArray antes = inst.Lee("Resul/Doctores");
  Arranque a(inst);
  EXPECT_TRUE(a.EnPortada());
  EXPECT_EQ(inst.Lee("Resul/Doctores"), antes);
  EXPECT_EQ(a.form->doctores().claveAdmin, QStringLiteral("1234"));
}

}  // namespace
}  // namespace zev

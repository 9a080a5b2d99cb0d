#include "FechaResultados.h"

#include "NombresCrudos.h"

#include "CarpetasFamilias.h"
#include "CuentaPruebas.h"
#include "ListadoResultados.h"
#include "SistemaFicheros.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(NombreOrdenActual, SoloLosNombresEnElOrdenAntiguo) {
  const struct {
    const char* antiguo;
    const char* nuevo;  // nullptr: stays as it is
  } casos[] = {
      {"X(01-05-2024)10h30m", "X(2024-05-01)10h30m"},
      {"X(01-05-2024)10h30mDR", "X(2024-05-01)10h30mDR"},
      {"AB_1(31-12-1999)09h05m7", "AB_1(1999-12-31)09h05m7"},
      {"X(2024-05-01)10h30m", nullptr},
      {"notas.txt", nullptr},
      {"X(1-5-2024)10h30m", nullptr},
      {"X(01-05-24)", nullptr},
      {"X(ab-cd-efgh)10h30m", nullptr},
      {"X(01-05-2024", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antiguo);
    const auto nuevo = NombreOrdenActual(QString::fromLatin1(c.antiguo));
    if (!c.nuevo)
      EXPECT_FALSE(nuevo.has_value());
    else
      EXPECT_EQ(nuevo.value_or(QString()), QString::fromLatin1(c.nuevo));
  }
}

class FechaCarpetas : public ::testing::Test {
 protected:
  QString Res(const QString& r = {}) const { return r.isEmpty() ? m_dir.path() : m_dir.path() + u'/' + r; }
  void Fichero(const QString& relativa, const QByteArray& bytes = "x") const {
    QDir().mkpath(QFileInfo(Res(relativa)).path());
    QFile f(Res(relativa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QStringList Nombres(const QString& carpeta) const { return ListaFicheros(Res(carpeta)); }
  QByteArray Lee(const QString& relativa) const {
    QFile f(Res(relativa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  prueba::CarpetaPrueba m_dir;
};

TEST_F(FechaCarpetas, RenombraSinBorrarNadaNiSustituir) {
  Fichero(QStringLiteral("AV/X(01-05-2024)10h30m"), "antiguo");
  Fichero(QStringLiteral("AV/X(2024-05-01)10h30m"), "actual");  // the new name is taken
  Fichero(QStringLiteral("AV/Y(02-06-2023)08h00mD1"), "y");
  Fichero(QStringLiteral("AV/notas.txt"));
  Fichero(QStringLiteral("vision3d/Z(03-07-2022)11h11m"));  // other letter case than the list
  Fichero(QStringLiteral("Otra/W(01-01-2020)00h00m"));      // not in the list

  const InformeFechas informe = FechaResultados(Res(), CarpetasFecha());
  EXPECT_TRUE(informe.Bien());
  EXPECT_EQ(informe.renombrados, 2);
  EXPECT_EQ(informe.conflictos, QStringList{QStringLiteral("AV/X(01-05-2024)10h30m")});
  EXPECT_EQ(Nombres(QStringLiteral("AV")),
            (QStringList{"notas.txt", "X(01-05-2024)10h30m", "X(2024-05-01)10h30m", "Y(2023-06-02)08h00mD1"}));
  EXPECT_EQ(Lee(QStringLiteral("AV/X(2024-05-01)10h30m")), "actual");
  EXPECT_EQ(Lee(QStringLiteral("AV/X(01-05-2024)10h30m")), "antiguo");
  EXPECT_EQ(Lee(QStringLiteral("AV/Y(2023-06-02)08h00mD1")), "y");
  EXPECT_EQ(Nombres(QStringLiteral("vision3d")), QStringList{QStringLiteral("Z(2022-07-03)11h11m")});
  EXPECT_EQ(Nombres(QStringLiteral("Otra")), QStringList{QStringLiteral("W(01-01-2020)00h00m")});

  const InformeFechas otra = FechaResultados(Res(), CarpetasFecha());
  EXPECT_EQ(otra.renombrados, 0);
  EXPECT_EQ(otra.conflictos.size(), 1);
}

// Names that do not decode are renamed on their bytes, and a taken new name
// is a conflict as for any other.
TEST_F(FechaCarpetas, LosNombresQueNoSeDescodificanTambienSeRenombran) {
  QDir().mkpath(Res(QStringLiteral("AV")));
  const QString av = Res(QStringLiteral("AV"));
  ASSERT_TRUE(prueba::EscribeCrudo(av, "P\xE9(01-05-2024)10h30m", "p"));
  ASSERT_TRUE(prueba::EscribeCrudo(av, "Q\xE9(02-05-2024)10h30m", "antiguo"));
  ASSERT_TRUE(prueba::EscribeCrudo(av, "Q\xE9(2024-05-02)10h30m", "actual"));

  const InformeFechas informe = FechaResultados(Res(), CarpetasFecha());
  EXPECT_TRUE(informe.Bien());
  EXPECT_EQ(informe.renombrados, 1);
  EXPECT_EQ(informe.conflictos, QStringList{QStringLiteral("AV/Q\uFFFD(02-05-2024)10h30m")});
  EXPECT_EQ(prueba::LeeCrudo(av, "P\xE9(2024-05-01)10h30m"), QByteArray("p"));
  EXPECT_FALSE(prueba::LeeCrudo(av, "P\xE9(01-05-2024)10h30m"));
  EXPECT_EQ(prueba::LeeCrudo(av, "Q\xE9(2024-05-02)10h30m"), QByteArray("actual"));
  EXPECT_EQ(prueba::LeeCrudo(av, "Q\xE9(02-05-2024)10h30m"), QByteArray("antiguo"));
}

// The start-up reads each folder once: the count that follows the rename on
// the same listing sees every file under its new name, exactly as a count
// that lists the folders again (a name that does not decode names nobody
// either way).
TEST_F(FechaCarpetas, LaCuentaSobreElMismoListadoVeLosNombresNuevos) {
  Fichero(QStringLiteral("AV/X(01-05-2024)10h30m"));
  Fichero(QStringLiteral("AV/X(02-05-2024)10h30m"));
  Fichero(QStringLiteral("AV/X(2024-05-03)10h30m"));
  Fichero(QStringLiteral("AV/.X(2024-05-04)10h30m"));  // hidden: not a results file
  Fichero(QStringLiteral("Worth/Y(03-07-2022)11h11m"));
  ASSERT_TRUE(prueba::EscribeCrudo(Res(QStringLiteral("AV")), "P\xE9(01-05-2024)10h30m", "p"));
  const QStringList carpetas = NombresCarpetasPrueba({true, false, false, false, false});

  ListadoResultados listado;
  ASSERT_EQ(FechaResultados(Res(), CarpetasFecha(), &listado).renombrados, 4);
  std::vector<Paciente> compartido = {{"X", "X", 0}, {"Y", "Y", 0}};
  const InformeCuenta conListado = CuentaPruebas(Res(), carpetas, compartido, &listado);
  std::vector<Paciente> aparte = compartido;
  const InformeCuenta sinListado = CuentaPruebas(Res(), carpetas, aparte);

  EXPECT_EQ(conListado.ficheros, 4);
  EXPECT_EQ(sinListado.ficheros, conListado.ficheros);
  EXPECT_EQ(compartido[0].pruebas, 3);
  EXPECT_EQ(compartido[1].pruebas, 1);
  EXPECT_EQ(aparte[0].pruebas, compartido[0].pruebas);
}

// The listing read ahead on a worker thread serves the steps as one read
// on request: the rename finds the old names, those that do not decode
// too, and the count sees the new names.
TEST_F(FechaCarpetas, ElListadoLeidoDeAntemanoSirveIgual) {
  Fichero(QStringLiteral("AV/X(01-05-2024)10h30m"));
  Fichero(QStringLiteral("AV/X(2024-05-03)10h30m"));
  Fichero(QStringLiteral("Worth/Y(03-07-2022)11h11m"));
  ASSERT_TRUE(prueba::EscribeCrudo(Res(QStringLiteral("AV")), "P\xE9(01-05-2024)10h30m", "p"));

  ListadoResultados listado;
  listado.Anticipa(Res());
  ASSERT_EQ(FechaResultados(Res(), CarpetasFecha(), &listado).renombrados, 3);
  EXPECT_EQ(prueba::LeeCrudo(Res(QStringLiteral("AV")), "P\xE9(2024-05-01)10h30m"), QByteArray("p"));
  std::vector<Paciente> pacientes = {{"X", "X", 0}, {"Y", "Y", 0}};
  CuentaPruebas(Res(), NombresCarpetasPrueba({true, false, false, false, false}), pacientes, &listado);
  EXPECT_EQ(pacientes[0].pruebas, 2);
  EXPECT_EQ(pacientes[1].pruebas, 1);
}

// The summary made where the names were read ahead holds only while they
// stand as read: after the start-up has removed a cut-off write's copy and
// renamed the old names, a second rename finds nothing to do and the count
// equals one over the folders listed again.
TEST_F(FechaCarpetas, ElResumenDeAntemanoSigueALosNombresQueCambian) {
  Fichero(QStringLiteral("AV/X(01-05-2024)10h30m"));
  Fichero(QStringLiteral("AV/X(2024-05-03)10h30m"));
  Fichero(QStringLiteral("AV/X(2024-05-03)10h30m.Ab12Cd"));  // the copy of a cut-off write
  Fichero(QStringLiteral("Marca/Y(2024-05-04)09h00m"));
  Fichero(QStringLiteral("Marca/Y(02-05-2024)09h00m"));
  const QString av = Res(QStringLiteral("AV"));

  ListadoResultados listado;
  listado.Anticipa(Res());
  QStringList nombres = listado.Ficheros(av);
  ASSERT_EQ(BorraTemporalesDeEscritura(av, QDateTime::currentDateTime().addDays(1), nombres), 1);
  listado.FijaFicheros(av, nombres);
  const InformeFechas primera = FechaResultados(Res(), CarpetasFecha(), &listado);
  EXPECT_EQ(primera.renombrados, 2);
  const InformeFechas segunda = FechaResultados(Res(), CarpetasFecha(), &listado);
  EXPECT_TRUE(segunda.Bien());
  EXPECT_EQ(segunda.renombrados, 0);
  EXPECT_TRUE(segunda.conflictos.isEmpty());

  const QStringList carpetas = NombresCarpetasPrueba({true, false, false, false, false});
  std::vector<Paciente> conListado = {{"X", "X", 0}, {"Y", "Y", 0}};
  const InformeCuenta cuenta = CuentaPruebas(Res(), carpetas, conListado, &listado);
  std::vector<Paciente> sinListado = conListado;
  EXPECT_EQ(CuentaPruebas(Res(), carpetas, sinListado).ficheros, cuenta.ficheros);
  EXPECT_EQ(cuenta.ficheros, 4);
  EXPECT_EQ(conListado[0].pruebas, 2);
  EXPECT_EQ(conListado[1].pruebas, 2);
  EXPECT_EQ(sinListado[0].pruebas, conListado[0].pruebas);
  EXPECT_EQ(sinListado[1].pruebas, conListado[1].pruebas);
}

// Once the steps are done the listing hands over only the folders it holds
// as it read them, each with the folder's time taken before the read: not
// one whose names a step changed (renamed, a cut-off write's copy removed,
// a name that did not decode renamed), nor one it was not asked for; one
// still being read ahead is waited for; and it holds nothing afterwards.
TEST_F(FechaCarpetas, CedeSoloLasCarpetasQueQuedanComoSeLeyeron) {
  Fichero(QStringLiteral("AV/X(01-05-2024)10h30m"));
  Fichero(QStringLiteral("Worth/Y(2024-05-03)11h11m"));
  Fichero(QStringLiteral("Worth/.oculto"));
  Fichero(QStringLiteral("Marca/Y(2024-05-04)09h00m"));
  Fichero(QStringLiteral("Marca/Y(2024-05-04)09h00m.Ab12Cd"));
  Fichero(QStringLiteral("CSF/Z(2024-05-05)09h00m"));
  Fichero(QStringLiteral("Otra/Z(2024-05-05)09h00m"));
  Fichero(QStringLiteral("Resto/Z(2024-05-05)09h00m"));
  Fichero(QStringLiteral("Hess/Q(2024-05-06)09h00m"));
  ASSERT_TRUE(prueba::EscribeCrudo(Res(QStringLiteral("Hess")), "P\xE9(01-05-2024)10h30m", "p"));
  const QDateTime antes = QFileInfo(Res(QStringLiteral("Worth"))).lastModified();

  ListadoResultados listado;
  listado.Anticipa(Res());
  const QString marca = Res(QStringLiteral("Marca"));
  QStringList nombres = listado.Ficheros(marca);
  ASSERT_EQ(BorraTemporalesDeEscritura(marca, QDateTime::currentDateTime().addDays(1), nombres), 1);
  listado.FijaFicheros(marca, nombres);
  ASSERT_EQ(FechaResultados(Res(), CarpetasFecha(), &listado).renombrados, 2);
  const QDateTime despues = QDateTime::currentDateTime();

  QStringList pedidas;
  for (const char* c : {"AV", "Worth", "Marca", "Hess", "CSF", "Otra", "Falta"}) pedidas << Res(QString::fromLatin1(c));
  const QHash<QString, LecturaCarpeta> cedidas = listado.CedeLecturas(pedidas);
  QStringList claves = cedidas.keys();
  claves.sort();
  EXPECT_EQ(claves, (QStringList{Res(QStringLiteral("CSF")), Res(QStringLiteral("Otra")), Res(QStringLiteral("Worth"))}));
  const LecturaCarpeta worth = cedidas.value(Res(QStringLiteral("Worth")));
  QStringList leidos = worth.nombres;
  leidos.sort();
  EXPECT_EQ(leidos, (QStringList{".oculto", "Y(2024-05-03)11h11m"}));
  EXPECT_EQ(worth.modificada, antes);
  EXPECT_TRUE(worth.leida >= antes && worth.leida <= despues);
  EXPECT_TRUE(listado.CedeLecturas(pedidas).isEmpty());
}

}  // namespace
}  // namespace zev

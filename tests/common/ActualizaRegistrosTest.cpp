// Changes to the patients and doctors files made under the file's lock from
// the file as it stands: a second writer's change is made on the first
// one's file, a lock held by a live program makes the change wait and give
// up, a stale one is taken over, and a file that does not read is never
// written over.

#include "ActualizaRegistros.h"

#include "CerrojoRegistro.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class ActualizaRegistros : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GrabaPacientes(Ruta(), {{"0", "Test", 0}, {"A1", "Ana", 0}}));
  }
  QString Ruta() const { return m_dir.filePath(QStringLiteral("Pacientes")); }
  QByteArray Bytes(const QString& ruta) const {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static CambioPacientes Alta(const QString& id) {
    return [id](std::vector<Paciente>& p) {
      p.push_back({id, QStringLiteral("Nuevo"), 0});
      return true;
    };
  }
  QTemporaryDir m_dir;
};

TEST_F(ActualizaRegistros, CadaCambioSeHaceSobreElFicheroComoEsta) {
  const ActualizacionPacientes uno = ActualizaPacientes(Ruta(), Alta(QStringLiteral("B2")));
  const ActualizacionPacientes dos = ActualizaPacientes(Ruta(), Alta(QStringLiteral("C3")));
  ASSERT_EQ(dos.estado, EstadoActualizacion::Hecha);
  const LecturaPacientes leidos = LeePacientes(Ruta());
  ASSERT_EQ(leidos.pacientes.size(), 4u);
  EXPECT_EQ(leidos.pacientes[2].id, QStringLiteral("B2"));
  EXPECT_EQ(dos.pacientes, leidos.pacientes);

  // A change that no longer applies writes nothing and hands back the file.
  const QByteArray antes = Bytes(Ruta());
  const ActualizacionPacientes rechazada = ActualizaPacientes(Ruta(), [](std::vector<Paciente>&) { return false; });
  EXPECT_EQ(rechazada.estado, EstadoActualizacion::Rechazada);
  EXPECT_EQ(rechazada.pacientes, leidos.pacientes);
  EXPECT_EQ(Bytes(Ruta()), antes);
  EXPECT_FALSE(QFile::exists(RutaCerrojo(Ruta())));
}

TEST_F(ActualizaRegistros, UnCerrojoVivoHaceEsperarYUnoViejoSeToma) {
  const auto escribeCerrojo = [this](const QByteArray& contenido, qint64 edadMs) {
    QFile f(RutaCerrojo(Ruta()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-edadMs), QFileDevice::FileModificationTime));
  };
  const QByteArray maquina = QSysInfo::machineHostName().toUtf8();
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    qint64 edadMs;
    EstadoActualizacion estado;
  };
  const Caso casos[] = {
      // Another machine's program, holding it now.
      {"otra máquina, reciente", "4321\nZEV_Vision\notra-maquina\n", 0, EstadoActualizacion::Ocupado},
      // Another machine's program that stopped while holding it.
      {"otra máquina, vieja", "4321\nZEV_Vision\notra-maquina\n", 2 * kCerrojoViejoMs, EstadoActualizacion::Hecha},
      // A program of this machine that is gone.
      {"proceso que ya no existe", "2147483000\nZEV_Vision\n" + maquina + "\n", 0, EstadoActualizacion::Hecha},
  };
  for (const Caso& c : casos) {
    escribeCerrojo(c.contenido, c.edadMs);
    const QByteArray antes = Bytes(Ruta());
    const ActualizacionPacientes a = ActualizaPacientes(Ruta(), Alta(QStringLiteral("X") + c.nombre[0]), 0);
    EXPECT_EQ(a.estado, c.estado) << c.nombre;
    EXPECT_EQ(Bytes(Ruta()) == antes, c.estado == EstadoActualizacion::Ocupado) << c.nombre;
    QFile::remove(RutaCerrojo(Ruta()));
  }

  // Held by this program: the second writer waits and gives up.
  const CerrojoRegistro tomado(Ruta());
  ASSERT_TRUE(tomado.Tomado());
  EXPECT_EQ(ActualizaPacientes(Ruta(), Alta(QStringLiteral("Z9")), 50).estado, EstadoActualizacion::Ocupado);
}

TEST_F(ActualizaRegistros, UnFicheroQueNoSeLeeNoSeSobrescribe) {
  const QString doctores = m_dir.filePath(QStringLiteral("Doctores"));
  for (const QByteArray& danado : {QByteArray("-2\r\n\"0\",\"x\"\r\n"), QByteArray()}) {
    for (const QString& ruta : {Ruta(), doctores}) {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(danado);
    }
    const ActualizacionPacientes p = ActualizaPacientes(Ruta(), Alta(QStringLiteral("B2")));
    EXPECT_EQ(p.estado, EstadoActualizacion::Fallo);
    EXPECT_FALSE(p.resultado.mensaje.isEmpty());
    const ActualizacionDoctores d = ActualizaDoctores(doctores, [](FicheroDoctores&) { return true; });
    EXPECT_EQ(d.estado, EstadoActualizacion::Fallo);
    EXPECT_EQ(Bytes(Ruta()), danado);
    EXPECT_EQ(Bytes(doctores), danado);
  }
}

TEST_F(ActualizaRegistros, LosDoctoresDeDosEscritoresQuedan) {
  const QString ruta = m_dir.filePath(QStringLiteral("Doctores"));
  ASSERT_TRUE(GrabaDoctores(ruta, {QStringLiteral("9146"), {}}));
  const auto alta = [](const Doctor& d) {
    return [d](FicheroDoctores& f) {
      f.doctores.push_back(d);
      return true;
    };
  };
  ActualizaDoctores(ruta, alta({"D1", "Uno", "1111"}));
  ActualizaDoctores(ruta, [](FicheroDoctores& f) {
    f.claveAdmin = QStringLiteral("5678");
    return true;
  });
  const ActualizacionDoctores dos = ActualizaDoctores(ruta, alta({"D2", "Dos", "2222"}));
  ASSERT_EQ(dos.estado, EstadoActualizacion::Hecha);
  const LecturaDoctores leidos = LeeDoctores(ruta);
  EXPECT_EQ(leidos.fichero, (FicheroDoctores{QStringLiteral("5678"), {{"D1", "Uno", "1111"}, {"D2", "Dos", "2222"}}}));
  EXPECT_EQ(dos.doctores, leidos.fichero);
}

}  // namespace
}  // namespace zev

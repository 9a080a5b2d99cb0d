/*
 * Checks the doctors' file from writing to reading, and the ordering of doctors by code. The
 * fixture gives each test its own temporary folder and a controlled clock; tests either save
 * through Graba and read back, or put raw bytes on disk with Escribe to see how LeeDoctores judges
 * them. Passwords are stored inside 13-character carriers with random filler, so files are
 * compared by what is read from them, not by their bytes.
 */
#include "Doctores.h"

#include "Codificador.h"
#include "Registro.h"
#include "Reloj.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace zev {
namespace {

class DoctoresFichero : public ::testing::Test {
 protected:
  void SetUp() override { Reloj::Instala(&m_reloj); }
  // The clock belongs to the fixture, so it has to be uninstalled before the fixture is destroyed.
  void TearDown() override { Reloj::Instala(nullptr); }

  QString Ruta() const { return m_dir.filePath(QStringLiteral("Doctores")); }

  // Each write happens a little later, as two saves by a user do.
  Resultado Graba(const FicheroDoctores& fichero) {
    // Two saves in one test must not share a clock reading, since the filler of the carriers is
    // expected to differ between them.
    m_reloj.Avanza(1001);
    return GrabaDoctores(Ruta(), fichero);
  }

  // Opened without text mode, so the line ends reach the disk exactly as given; any earlier
  // content is replaced.
  void Escribe(const QByteArray& bytes) const {
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A missing file also gives an empty array, so this alone does not tell missing from empty.
  QByteArray Bytes() const {
    QFile f(Ruta());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  RelojFijo m_reloj{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  QTemporaryDir m_dir;
};

// The passwords have exactly four characters because a carrier keeps no more; a longer one would
// not compare equal after reading. The comma in the second name checks that quoted fields are not
// split.
FicheroDoctores Ejemplo() {
  return {QStringLiteral("7461"),
          {{QStringLiteral("0"), QStringLiteral("General"), QStringLiteral("9146")},
           {QStringLiteral("AB12"), QStringLiteral("Dra. Peña, Ana"), QStringLiteral("1234")}}};
}

TEST_F(DoctoresFichero, DosEscriturasDifierenEnBytesPeroSeLeenIgual) {
  ASSERT_TRUE(Graba(Ejemplo()));
  const QByteArray primera = Bytes();
  const LecturaDoctores a = LeeDoctores(Ruta());
  ASSERT_TRUE(Graba(Ejemplo()));
  const LecturaDoctores b = LeeDoctores(Ruta());

  EXPECT_NE(Bytes(), primera);
  ASSERT_EQ(a.estado, EstadoDoctores::Bien) << a.mensaje.toStdString();
  ASSERT_EQ(b.estado, EstadoDoctores::Bien) << b.mensaje.toStdString();
  EXPECT_EQ(a.fichero, Ejemplo());
  EXPECT_EQ(b.fichero, Ejemplo());
}

TEST_F(DoctoresFichero, CadaLineaGuardaCodigoYNombreCodificadosYPortadores) {
  ASSERT_TRUE(Graba(Ejemplo()));
  const QByteArray bytes = Bytes();
  // One line for the count and the administrator's password, and one for each of the two doctors.
  EXPECT_EQ(bytes.count("\r\n"), 3);
  EXPECT_FALSE(bytes.contains("General"));
  EXPECT_TRUE(bytes.startsWith("2,\""));

  LectorRegistros lector(bytes);
  EXPECT_EQ(lector.LeeNumero(), 2.0);
  EXPECT_EQ(lector.LeeTexto()->size(), 13);
  // The order of the fields is code, carrier, name. The carrier can only be checked through its
  // length and its decoded password, as its filler changes with each write.
  for (const Doctor& d : Ejemplo().doctores) {
    EXPECT_EQ(lector.LeeTexto(), Codifica(d.codigo));
    const QString portador = *lector.LeeTexto();
    EXPECT_EQ(portador.size(), 13);
    EXPECT_EQ(DescodificaClave(portador), d.clave);
    EXPECT_EQ(lector.LeeTexto(), Codifica(d.nombre));
  }
  EXPECT_TRUE(lector.AlFinal());
}

TEST_F(DoctoresFichero, UnaClaveVaciaSeLeeComoCuatroCaracteresAlAzar) {
  const FicheroDoctores vacio{QString(), {{QString(), QString(), QString()}}};
  ASSERT_TRUE(Graba(vacio));
  const LecturaDoctores leido = LeeDoctores(Ruta());
  ASSERT_EQ(leido.estado, EstadoDoctores::Bien) << leido.mensaje.toStdString();
  // With nothing to hide, the four characters read are filler, so only their number can be
  // checked.
  EXPECT_EQ(leido.fichero.claveAdmin.size(), 4);
  ASSERT_EQ(leido.fichero.doctores.size(), 1u);
  EXPECT_EQ(leido.fichero.doctores[0].codigo, QString());
  EXPECT_EQ(leido.fichero.doctores[0].nombre, QString());
  EXPECT_EQ(leido.fichero.doctores[0].clave.size(), 4);
}

TEST_F(DoctoresFichero, CienDoctoresCabenYCientoUnoNo) {
  FicheroDoctores fichero{QStringLiteral("9146"), {}};
  for (int i = 0; i < kMaximoDoctores; ++i)
    fichero.doctores.push_back({QString::number(i), QStringLiteral("Dr %1").arg(i), QStringLiteral("1111")});
  ASSERT_TRUE(Graba(fichero));
  EXPECT_EQ(LeeDoctores(Ruta()).fichero, fichero);

  // The file holds the full hundred doctors here. A refused save must leave these bytes as they
  // were, so the limit has to be checked before the file is touched.
  const QByteArray antes = Bytes();
  fichero.doctores.push_back({QStringLiteral("X"), QStringLiteral("Uno de más"), QStringLiteral("2222")});
  const Resultado r = Graba(fichero);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.mensaje.isEmpty());
  EXPECT_EQ(Bytes(), antes);
}

TEST_F(DoctoresFichero, UnFicheroDanadoSeDeclara) {
  // Nothing has been written yet: a missing file has its own state, distinct from a damaged one.
  EXPECT_EQ(LeeDoctores(Ruta()).estado, EstadoDoctores::Falta);
  // "Habcdefghijkl" is a well-formed carrier (password at position 4).
  QByteArray ciento1 = "101,\"Habcdefghijkl\"\r\n";
  // The count and the lines agree and each line is well formed, so only the limit of 100 can make
  // this file damaged.
  for (int i = 0; i < 101; ++i) ciento1 += "\"3\",\"Habcdefghijkl\",\"Jgogrcn\"\r\n";
  // The first character of a carrier gives the position as its code less 20 less the code of '0':
  // H is 72 - 20 - 48 = 4, while Z gives 22, outside the accepted 2 to 9.
  const QByteArray casos[] = {
      ciento1,
      "",
      "0,\"Habcdefghijkl\r\n",                                   // quote never closed
      "2,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"N\"\r\n",  // one doctor short
      "1,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\"\r\n",        // a doctor without a name
      "uno,\"Habcdefghijkl\"\r\n",
      "-1,\"Habcdefghijkl\"\r\n",
      "1.5,\"Habcdefghijkl\"\r\n",
      "0,\"abc\"\r\n",                                           // no carrier
      "0\r\n",
      "1,\"Habcdefghijkl\"\r\n\"3\",\"Zabcdefghijkl\",\"N\"\r\n",  // position out of range
      "1,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"N\",\"M\"\r\n",  // a field too many
      "0,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"N\"\r\n",       // more doctors than the count
      "2,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\",\"N\"\r\n\x01\x02\r\n",  // a line that is no record
      "1,\"Habcdefghijkl\"\r\n\"3\",\"Habcdefghijkl\"\r\n\"N\"\r\n",  // a doctor over two lines
  };
  for (const QByteArray& bytes : casos) {
    SCOPED_TRACE(bytes.left(60).toStdString());
    Escribe(bytes);
    const LecturaDoctores leido = LeeDoctores(Ruta());
    EXPECT_EQ(leido.estado, EstadoDoctores::Danado);
    EXPECT_FALSE(leido.mensaje.isEmpty());
    // Reading must not repair, truncate or remove a damaged file.
    EXPECT_EQ(Bytes(), bytes);
  }
}

TEST(Doctores, OrdenaDoctoresPorCodigoEsEstableYLlevaNombreYClave) {
  // The two doctors with code "b" differ in name and password, so a swap between them would show.
  // The empty code goes first, and "B" comes before "b" by character code.
  std::vector<Doctor> doctores = {{QStringLiteral("b"), QStringLiteral("nb1"), QStringLiteral("1")},
                                  {QStringLiteral("B"), QStringLiteral("nB"), QStringLiteral("2")},
                                  {QString(), QStringLiteral("vacio"), QStringLiteral("3")},
                                  {QStringLiteral("b"), QStringLiteral("nb2"), QStringLiteral("4")},
                                  {QStringLiteral("1"), QStringLiteral("n1"), QStringLiteral("5")}};
  OrdenaDoctores(doctores);
  const std::vector<Doctor> esperado = {{QString(), QStringLiteral("vacio"), QStringLiteral("3")},
                                        {QStringLiteral("1"), QStringLiteral("n1"), QStringLiteral("5")},
                                        {QStringLiteral("B"), QStringLiteral("nB"), QStringLiteral("2")},
                                        {QStringLiteral("b"), QStringLiteral("nb1"), QStringLiteral("1")},
                                        {QStringLiteral("b"), QStringLiteral("nb2"), QStringLiteral("4")}};
  EXPECT_EQ(doctores, esperado);
}

}  // namespace
}  // namespace zev

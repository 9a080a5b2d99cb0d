#include "Pacientes.h"

#include "Codificador.h"
#include "Texto1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>

namespace zev {
namespace {

class PacientesFichero : public ::testing::Test {
 protected:
  QString Ruta() const { return m_dir.filePath(QStringLiteral("Pacientes")); }

  void Escribe(const QByteArray& bytes) const {
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QByteArray Bytes() const {
    QFile f(Ruta());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir m_dir;
};

std::vector<QString> IDs(const std::vector<Paciente>& pacientes) {
  std::vector<QString> ids;
  for (const Paciente& p : pacientes) ids.push_back(p.id);
  return ids;
}

TEST_F(PacientesFichero, GrabaPacientesEscribeByteAByte) {
  const std::vector<Paciente> tabla = {{QStringLiteral("0"), QStringLiteral("Test")},
                                       {QStringLiteral("B-2"), QStringLiteral("Peña")}};
  ASSERT_TRUE(GrabaPacientes(Ruta(), tabla));
  // "Peña" scrambles to "Seña": the key adds 3 to P, and ñ (241) folds back.
  EXPECT_EQ(Bytes(), QByteArray("-2\r\n\"0\",\"Wevt\"\r\n\"B-2\",\"Se\xF1" "a\"\r\n"));

  ASSERT_TRUE(GrabaPacientes(Ruta(), {}));
  EXPECT_EQ(Bytes(), QByteArray("0\r\n"));

  ASSERT_TRUE(GrabaPacientesPorDefecto(Ruta()));
  EXPECT_EQ(Bytes(), QByteArray("-1\r\n\"0\",\"Wevt\"\r\n"));
}

TEST_F(PacientesFichero, LoGrabadoSeLeeIgual) {
  const std::vector<Paciente> tabla = {{QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("José Muñoz, Ana")},
                                       {QStringLiteral("7"), QString()},
                                       {QStringLiteral("x_-"), QStringLiteral("Ñandú ÿ ü")}};
  ASSERT_TRUE(GrabaPacientes(Ruta(), tabla));
  const LecturaPacientes leido = LeePacientes(Ruta());
  ASSERT_EQ(leido.estado, EstadoPacientes::Bien) << leido.mensaje.toStdString();
  EXPECT_EQ(leido.pacientes, tabla);
  EXPECT_FALSE(leido.convertido);
}

TEST_F(PacientesFichero, CuentaCeroNoTienePacientesYSeReescribeComoCero) {
  Escribe("0\r\n");
  const LecturaPacientes leido = LeePacientes(Ruta());
  ASSERT_EQ(leido.estado, EstadoPacientes::Bien);
  EXPECT_TRUE(leido.pacientes.empty());
  ASSERT_TRUE(GrabaPacientes(Ruta(), leido.pacientes));
  EXPECT_EQ(Bytes(), QByteArray("0\r\n"));
}

TEST_F(PacientesFichero, ElFormatoAntiguoSeConvierteEnElSitio) {
  Escribe("2\r\n\"C3\",\"Carla\"\r\n\"A1\",\"Ana\"\r\n\"B2\",\"Blas Pe\xF1" "a\"\r\n");
  const LecturaPacientes leido = LeePacientes(Ruta());
  ASSERT_EQ(leido.estado, EstadoPacientes::Bien) << leido.mensaje.toStdString();
  EXPECT_TRUE(leido.convertido);
  const std::vector<Paciente> esperado = {{QStringLiteral("C3"), QStringLiteral("Carla")},
                                          {QStringLiteral("A1"), QStringLiteral("Ana")},
                                          {QStringLiteral("B2"), QStringLiteral("Blas Peña")}};
  EXPECT_EQ(leido.pacientes, esperado);

  // On disk now: the new format, names scrambled.
  const QByteArray convertido = Bytes();
  EXPECT_TRUE(convertido.startsWith("-3\r\n\"C3\",\"" + CodificaWindows1252(Codifica(QStringLiteral("Carla")))));
  EXPECT_FALSE(convertido.contains("Carla"));
  const LecturaPacientes otraVez = LeePacientes(Ruta());
  EXPECT_FALSE(otraVez.convertido);
  EXPECT_EQ(otraVez.pacientes, esperado);
}

// The reading ahead gives the start-up step what a reading at that step
// gives: the file as it stands then, however it changed after it was read
// ahead, and an old-format file converted by the step, not by the reading
// ahead (which never writes).
TEST_F(PacientesFichero, LaLecturaAnticipadaDaLoQueHayAlTomarla) {
  const std::vector<Paciente> antes = {{QStringLiteral("A1"), QStringLiteral("Ana")}};
  const std::vector<Paciente> despues = {{QStringLiteral("B2"), QStringLiteral("Blas")},
                                         {QStringLiteral("C3"), QStringLiteral("Carla")}};
  // The old plain format: the last index, then the records.
  const QByteArray antiguo = "1\r\n\"B2\",\"Blas\"\r\n\"C3\",\"Carla\"\r\n";
  const struct {
    const char* caso;
    std::function<void()> inicial;   // before the reading ahead
    std::function<void()> cambio;    // after it, before the step takes it
  } casos[] = {
      {"unchanged", [&] { ASSERT_TRUE(GrabaPacientes(Ruta(), antes)); }, [] {}},
      {"rewritten", [&] { ASSERT_TRUE(GrabaPacientes(Ruta(), antes)); },
       [&] { ASSERT_TRUE(GrabaPacientes(Ruta(), despues)); }},
      {"written after", [] {}, [&] { ASSERT_TRUE(GrabaPacientes(Ruta(), despues)); }},
      {"removed", [&] { ASSERT_TRUE(GrabaPacientes(Ruta(), antes)); }, [&] { QFile::remove(Ruta()); }},
      {"old format", [&] { Escribe(antiguo); }, [] {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(Ruta());
    c.inicial();
    const QByteArray leidos = Bytes();
    PacientesAnticipados anticipados;
    anticipados.Anticipa(Ruta());
    for (int i = 0; i < 5000 && !anticipados.Leida(); ++i) QThread::msleep(1);
    ASSERT_TRUE(anticipados.Leida());
    EXPECT_EQ(Bytes(), leidos);  // nothing written ahead
    c.cambio();
    const LecturaPacientes tomada = anticipados.Toma(Ruta());
    // What a reading at the step gives: the file as it stands now (an
    // old-format file is converted by then, and reads the same).
    const LecturaPacientes directa = LeePacientes(Ruta());
    EXPECT_EQ(tomada.estado, directa.estado);
    EXPECT_EQ(tomada.pacientes, directa.pacientes);
    if (std::string(c.caso) == "old format") {
      EXPECT_TRUE(tomada.convertido);
      EXPECT_TRUE(Bytes().startsWith("-2\r\n"));
      EXPECT_EQ(tomada.pacientes, despues);
    }
    // A later call reads the file itself.
    EXPECT_EQ(anticipados.Toma(Ruta()).pacientes, directa.pacientes);
  }
}

TEST_F(PacientesFichero, FaltaYVacioSeDistinguenDeDanado) {
  EXPECT_EQ(LeePacientes(Ruta()).estado, EstadoPacientes::Falta);
  for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n"), QByteArray("  \r\n\r\n")}) {
    Escribe(bytes);
    EXPECT_EQ(LeePacientes(Ruta()).estado, EstadoPacientes::Vacio) << bytes.toStdString();
  }
}

TEST_F(PacientesFichero, UnFicheroDanadoSeDeclaraYNoSeToca) {
  const QByteArray casos[] = {
      "-1\r\n\"A1\",\"Ana\r\n",                      // quote never closed
      "-3\r\n\"A1\",\"Dqa\"\r\n\"B2\",\"Bodt\"\r\n",  // fewer patients than the count
      "-1\r\n\"A1\"\r\n",                            // a patient without a name
      "abc\r\n\"A1\",\"Dqa\"\r\n",                   // the count is not a number
      "-1.5\r\n\"A1\",\"Dqa\"\r\n",                  // nor a whole number
      "#TRUE#\r\n\"A1\",\"Dqa\"\r\n",
      "\"\r\n",
      ",\"A1\",\"Dqa\"\r\n",
      "2\r\n\"A\",\"a\"\r\n\"B\",\"b\"\r\n",         // old format, one record short
      "1\r\n\"A\",\"a\"\r\n\"B\",\"b\r\n",           // old format, quote never closed
      "-2\r\n\"A1\",\"Dqa\"\r\nbasura\r\n\"B2\",\"Bodt\"\r\n",  // a line that is no record
      "-2\r\n\"A1\",\"Dqa\",\"B2\"\r\n\"Bodt\"\r\n",              // a field too many, one too few
      "-2\r\n\"A1\",\"Dqa\",\r\n\"B2\",\"Bodt\"\r\n",             // an empty field too many
      "-1\r\n\"A1\",\"Dqa\"\r\n\"B2\",\"Bodt\"\r\n",              // more patients than the count
      "-1\r\n\"A1\",12\r\n",                                  // a name that is no text
      "-1,\"A1\"\r\n\"Dqa\"\r\n",                               // the count shares its line
      "1\r\n\"A\",\"a\"\r\n\"B\",\"b\",\"c\"\r\n",                  // old format, a field too many
  };
  for (const QByteArray& bytes : casos) {
    SCOPED_TRACE(bytes.toStdString());
    Escribe(bytes);
    const LecturaPacientes leido = LeePacientes(Ruta());
    EXPECT_EQ(leido.estado, EstadoPacientes::Danado);
    EXPECT_FALSE(leido.mensaje.isEmpty());
    EXPECT_TRUE(leido.pacientes.empty());
    EXPECT_EQ(Bytes(), bytes);
  }
}

TEST(Pacientes, LimpiaIDsQuitaCaracteresYPacientesSinID) {
  std::vector<Paciente> tabla = {{QStringLiteral("AB C"), QStringLiteral("Ana"), 3},
                                 {QStringLiteral("ñ ñ"), QStringLiteral("Nadie"), 1},
                                 {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("Largo"), 0},
                                 {QStringLiteral("ok"), QStringLiteral("Bien"), 2}};
  EXPECT_TRUE(LimpiaIDs(tabla));
  const std::vector<Paciente> esperado = {{QStringLiteral("ABC"), QStringLiteral("Ana"), 3},
                                          {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("Largo"), 0},
                                          {QStringLiteral("ok"), QStringLiteral("Bien"), 2}};
  EXPECT_EQ(tabla, esperado);
  EXPECT_FALSE(LimpiaIDs(tabla));
  EXPECT_EQ(tabla, esperado);

  std::vector<Paciente> soloMalos = {{QStringLiteral("..."), QStringLiteral("X")}};
  EXPECT_TRUE(LimpiaIDs(soloMalos));
  EXPECT_TRUE(soloMalos.empty());
}

TEST(Pacientes, OrdenaPorIDPorCodigosLlevandoElPacienteEntero) {
  std::vector<Paciente> tabla = {{QStringLiteral("b"), QStringLiteral("nb"), 1},
                                 {QStringLiteral("B"), QStringLiteral("nB"), 2},
                                 {QStringLiteral("_"), QStringLiteral("n_"), 3},
                                 {QStringLiteral("1"), QStringLiteral("n1"), 4},
                                 {QStringLiteral("-"), QStringLiteral("n-"), 5}};
  OrdenaPorID(tabla);
  const std::vector<Paciente> esperado = {{QStringLiteral("-"), QStringLiteral("n-"), 5},
                                          {QStringLiteral("1"), QStringLiteral("n1"), 4},
                                          {QStringLiteral("B"), QStringLiteral("nB"), 2},
                                          {QStringLiteral("_"), QStringLiteral("n_"), 3},
                                          {QStringLiteral("b"), QStringLiteral("nb"), 1}};
  EXPECT_EQ(tabla, esperado);
}

TEST(Pacientes, OrdenaPorNombreUsaLosCodigosWindows1252YEsEstable) {
  // By UTF-16 "€" (U+20AC) would come after "ñ" (U+00F1); by Windows-1252
  // it is 128 and comes before 241.
  std::vector<Paciente> tabla = {{QStringLiteral("1"), QStringLiteral("ñu")},
                                 {QStringLiteral("2"), QStringLiteral("Ana María")},
                                 {QStringLiteral("3"), QStringLiteral("€uro")},
                                 {QStringLiteral("4"), QStringLiteral("Ana")},
                                 {QStringLiteral("5"), QStringLiteral("Ana")},
                                 {QStringLiteral("6"), QStringLiteral("zeta")}};
  OrdenaPorNombre(tabla);
  EXPECT_EQ(IDs(tabla), (std::vector<QString>{"4", "5", "2", "6", "3", "1"}));
}

// Many small random tables against an independent stable sort of the
// Windows-1252 bytes: catches a wrong pass bound or an unstable swap.
TEST(Pacientes, OrdenaPorIDCoincideConUnaOrdenacionEstableDeLosBytes) {
  std::mt19937 motor(7);
  const QString letras = QStringLiteral("-1B_bñ");
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    std::vector<Paciente> tabla(motor() % 25);
    for (std::size_t i = 0; i < tabla.size(); ++i) {
      for (unsigned n = motor() % 3; n > 0; --n) tabla[i].id += letras[motor() % letras.size()];
      tabla[i].nombre = QString::number(i);
    }
    std::vector<Paciente> esperado = tabla;
    std::stable_sort(esperado.begin(), esperado.end(), [](const Paciente& a, const Paciente& b) {
      return CodificaWindows1252(a.id) < CodificaWindows1252(b.id);
    });
    OrdenaPorID(tabla);
    ASSERT_EQ(tabla, esperado) << "vuelta " << vuelta;
  }
}

}  // namespace
}  // namespace zev

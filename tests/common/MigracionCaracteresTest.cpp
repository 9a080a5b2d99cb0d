/*
 * Runs CreaResultadosCaracteres on a small results tree in a temporary folder and checks what it
 * leaves there. Old count files start in CuentaCar and come out split between Cuenta and Marca;
 * old different/equal files start in IgualCar and come out split between Distintos and Iguales.
 * Helper functions build the old text and the expected new text, while the fixture supplies paths,
 * font list and labels. A test puts its input in place first, migrates once, then compares the
 * files, the Carac marker and the counters in the returned InformeMigracion.
 */
#include "MigracionCaracteres.h"

#include "Fuentes.h"
#include "SistemaFicheros.h"
#include "Texto1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Record lines as the old programs wrote them: CR LF, Windows-1252.
QByteArray Lineas(const QStringList& lineas) { return CodificaWindows1252(lineas.join(QStringLiteral("\r\n")) + "\r\n"); }

// One row of nine colours per colour mode. The numbers run on from row to row, so a row in the
// wrong place shows up in the comparison.
const QStringList kColoresEtiquetados = {"1,2,3,4,5,6,7,8,9", "11,12,13,14,15,16,17,18,19",
                                         "21,22,23,24,25,26,27,28,29"};

// An old counting/marking file with t summary lines "s1".."st".
QByteArray CuentaVieja(int t, const QString& lineaA, const QString& lineaB, bool etiquetado = true,
                       const QString& p26 = QStringLiteral("1")) {
  // The header carries t, so the loop below must write exactly that many summary lines. The label
  // stands inside the quotes, right before the name.
  QStringList l = {QStringLiteral("\"AB1\",\"%1AB1(2024-05-01)10h30m\",%2").arg(etiquetado ? "v2.5" : "").arg(t)};
  for (int i = 1; i <= t; ++i) l << QStringLiteral("\"s%1\"").arg(i);
  l << "14.33,180,40,30,#FALSE#,1"
    << "10,14,5,20,6,3,16,100,100,4"
    << (etiquetado ? QStringLiteral("\"v2.5\",0,0,0,0,0,0,0,0") : QStringLiteral("31,32,33,34,35,36,37,38,39"))
    << QStringLiteral("15,\"010\",0,0,\"0\",1,\"10\",%1,0").arg(p26) << lineaA << lineaB;
  // An unlabelled file ends with its result lines; its single set of colours is the 31 to 39 line
  // above, where a labelled file has the label and eight zeros.
  if (etiquetado) l << kColoresEtiquetados;
  return Lineas(l);
}

// The new counting or marking file the split must give.
QByteArray CuentaNueva(const QStringList& resumen, const QString& linea, const QStringList& colores) {
  // The count comes from the list, so empty strings count too: {"s6", "s7", "", ""} gives 4, and
  // two of the lines hold just a pair of quotes. The label is fixed, so this helper suits labelled
  // input.
  QStringList l = {QStringLiteral("\"AB1\",\"v2.5AB1(2024-05-01)10h30m\",%1").arg(resumen.size())};
  for (const QString& s : resumen) l << u'"' + s + u'"';
  l << "14.33,180,40,30,#FALSE#,1"
    << "10,14,5,20,6,3,16,100,100,4"
    << "\"v2.5\",0,0,0,0,0,0,0,0"
    << "15,\"010\",0,0,\"0\",1,\"10\",1,0" << linea << colores;
  return Lineas(l);
}

class Migracion : public ::testing::Test {
 protected:
  // The migration is given the path of the font list, so the list has to be on disk. The spaces in
  // the labels are part of the expected text: "  Letras: " and " A: " join as "  Letras:  A: ".
  Migracion() {
    QDir().mkpath(Res());
    GrabaFuentes(m_dir.path() + QStringLiteral("/Fuentes"), FuentesIniciales());
    m_ajustes.resultados = Res();
    m_ajustes.ficheroFuentes = m_dir.path() + QStringLiteral("/Fuentes");
    m_ajustes.textos.etiquetaFila = {QStringLiteral("  Letras: "), QStringLiteral(" Números: "),
                                     QStringLiteral("Símbolos: ")};
    m_ajustes.textos.etiquetaDato = {QStringLiteral(" A: "), QStringLiteral(" F: "), QStringLiteral(" Tm: ")};
  }
  // Without an argument this is the results folder itself, with no slash at the end.
  QString Res(const QString& r = {}) const {
    return r.isEmpty() ? m_dir.path() + QStringLiteral("/Resul") : m_dir.path() + QStringLiteral("/Resul/") + r;
  }
  // QFile does not create folders, so the parent is made first. The file closes when f goes out of
  // scope, before the migration reads it. A failed ASSERT_TRUE leaves this helper but not the test
  // that called it.
  void Escribe(const QString& relativa, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Res(relativa)).path());
    QFile f(Res(relativa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The "<falta>" text keeps a missing file apart from an empty one in a failed comparison.
  QByteArray Lee(const QString& relativa) const {
    QFile f(Res(relativa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
  }
  bool Existe(const QString& relativa) const { return QFileInfo::exists(Res(relativa)); }

  QTemporaryDir m_dir;
  AjustesMigracion m_ajustes;
};

const QString kNombre = QStringLiteral("AB1(2024-05-01)10h30m");

// The marker is written even with nothing to move, both flags false, and no empty Cuenta folder is
// made.
TEST_F(Migracion, SinCarpetasAntiguasSoloEscribeLaMarca) {
  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  EXPECT_TRUE(informe.Bien());
  EXPECT_EQ(Lee(QStringLiteral("Carac")), "\"#FALSE#\",\"#FALSE#\"\r\n");
  EXPECT_FALSE(Existe(QStringLiteral("Cuenta")));
}

// A missing font list counts as one grave error and stops the run before any change: the old file
// stays and not even the marker is written.
TEST_F(Migracion, SinListaDeFuentesNoTocaNada) {
  Escribe(QStringLiteral("CuentaCar/") + kNombre, CuentaVieja(3, "5,40,3,2,60,2", "0,0,0,0,0,0"));
  m_ajustes.ficheroFuentes = m_dir.path() + QStringLiteral("/NoHay");
  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  EXPECT_EQ(informe.graves.size(), 1);
  EXPECT_TRUE(Existe(QStringLiteral("CuentaCar/") + kNombre));
  EXPECT_FALSE(Existe(QStringLiteral("Cuenta")));
  EXPECT_FALSE(Existe(QStringLiteral("Carac")));
}

// The first four summary lines go to the count file. With four lines the marking file gets the
// same ones; with more, the fifth is dropped and the marking file takes those from the sixth on,
// filled up with empty lines to four. So t = 7 gives s1 to s4 for the count and s6, s7, "", "" for
// the marking. A second result line of zeros gives no marking file.
TEST_F(Migracion, CuentaYMarcaSegunLasLineasDeResumen) {
  const QStringList c = kColoresEtiquetados;
  const struct {
    int t;
    const char* lineaB;
    QStringList resumenCuenta;
    QStringList resumenMarca;  // empty list: no marking file
  } casos[] = {
      {3, "0,0,0,0,0,0", {"s1", "s2", "s3"}, {}},
      {4, "3,30,1,0,45,15", {"s1", "s2", "s3", "s4"}, {"s1", "s2", "s3", "s4"}},
      {5, "3,30,1,0,45,15", {"s1", "s2", "s3", "s4"}, {"", "", "", ""}},
      {7, "3,30,1,0,45,15", {"s1", "s2", "s3", "s4"}, {"s6", "s7", "", ""}},
      {8, "3,30,1,0,45,15", {"s1", "s2", "s3", "s4"}, {"s6", "s7", "s8", ""}},
      {9, "3,30,1,0,45,15", {"s1", "s2", "s3", "s4"}, {"s6", "s7", "s8", "s9"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.t);
    // Each case reuses the same file name. A Cuenta file left by the case before would have other
    // contents, and that keeps the old file from being moved.
    QDir(Res()).removeRecursively();
    // The mean time 2.4 s is written as a whole number.
    Escribe(QStringLiteral("CuentaCar/") + kNombre, CuentaVieja(caso.t, "5,40,3,2,60,2.4", caso.lineaB));
    const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
    EXPECT_TRUE(informe.Bien()) << informe.fallos.join(u'\n').toStdString();
    EXPECT_EQ(Lee(QStringLiteral("Cuenta/") + kNombre), CuentaNueva(caso.resumenCuenta, "5,40,3,2,60,2", c));
    if (caso.resumenMarca.isEmpty())
      EXPECT_FALSE(Existe(QStringLiteral("Marca/") + kNombre));
    else
      EXPECT_EQ(Lee(QStringLiteral("Marca/") + kNombre), CuentaNueva(caso.resumenMarca, "3,30,1,0,45,15", c));
    EXPECT_FALSE(Existe(QStringLiteral("CuentaCar")));
    EXPECT_EQ(Lee(QStringLiteral("Carac")), "\"#TRUE#\",\"#FALSE#\"\r\n");
  }
}

// P26 is 2 here, so the file's own colours 31 to 39 must land in the third row, counting from 0,
// and the first two rows are filled with defaults.
TEST_F(Migracion, FicheroSinEtiquetaTomaSusColoresParaSuModoYLosDemasPorDefecto) {
  Escribe(QStringLiteral("CuentaCar/") + kNombre,
          CuentaVieja(3, "5,40,3,2,60,2", "0,0,0,0,0,0", false, QStringLiteral("2")));
  CreaResultadosCaracteres(m_ajustes);
  const QByteArray nuevo = Lee(QStringLiteral("Cuenta/") + kNombre);
  // The label takes the first field of the old colour line, so 31 gives way here and 32 to 39
  // stay. The full set survives in the last row, checked next.
  EXPECT_TRUE(nuevo.contains("\r\n\"v2.5\",32,33,34,35,36,37,38,39\r\n")) << nuevo.toStdString();
  EXPECT_TRUE(nuevo.endsWith("0,0,100,240,240,180,255,255,0\r\n86,86,86,180,82,82,70,140,140\r\n"
                             "31,32,33,34,35,36,37,38,39\r\n"))
      << nuevo.toStdString();
  // The name in the header stays without the label, although the colour line now has it.
  EXPECT_TRUE(nuevo.startsWith("\"AB1\",\"AB1(2024-05-01)10h30m\",3\r\n"));
}

// Files A to H each show one reason for an old file to go or stay. A and G go: A because the new
// file already holds the same bytes, G because its new file gets written.
TEST_F(Migracion, SoloSeBorraLoQueQuedaEnSuSitio) {
  const QByteArray bueno = CuentaVieja(3, "5,40,3,2,60,2", "0,0,0,0,0,0");
  Escribe(QStringLiteral("CuentaCar/A(2024-01-01)10h00m"), bueno);  // new file already holds the same
  Escribe(QStringLiteral("Cuenta/A(2024-01-01)10h00m"), CuentaNueva({"s1", "s2", "s3"}, "5,40,3,2,60,2", kColoresEtiquetados));
  Escribe(QStringLiteral("CuentaCar/B(2024-01-01)10h00m"), bueno);  // new file with other contents
  Escribe(QStringLiteral("Cuenta/B(2024-01-01)10h00m"), "de otra sesión");
  Escribe(QStringLiteral("CuentaCar/C(2024-01-01)10h00m"), bueno.left(bueno.size() / 2));  // cut short
  Escribe(QStringLiteral("CuentaCar/D(2024-01-01)10h00m"), "\"D\",\"D\",\"x\"\r\n");       // not results
  Escribe(QStringLiteral("CuentaCar/E(2024-01-01)10h00m"), CuentaVieja(12, "5,40,3,2,60,2", "0,0,0,0,0,0"));
  // Both result lines are zeros, so there is nothing to write to either folder and the old file
  // stays.
  Escribe(QStringLiteral("CuentaCar/F(2024-01-01)10h00m"), CuentaVieja(3, "0,0,0,0,0,0", "0,0,0,0,0,0"));
  Escribe(QStringLiteral("CuentaCar/G(2024-01-01)10h00m"), bueno);
  Escribe(QStringLiteral("CuentaCar/H(2024-01-01)10h00m"),
          CuentaVieja(3, "5,40,3,2,60,2", "0,0,0,0,0,0", false, QStringLiteral("7")));  // no such colour mode

  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  // A and G count as moved, but G alone as written, since the new file of A was already there.
  EXPECT_EQ(informe.trasladados, 2);
  EXPECT_EQ(informe.escritos, 1);
  // Six files stay with four entries here, so a file can stay behind without an entry of its own.
  EXPECT_EQ(informe.fallos.size(), 4) << informe.fallos.join(u'\n').toStdString();
  EXPECT_EQ(ListaFicheros(Res(QStringLiteral("CuentaCar"))),
            (QStringList{"B(2024-01-01)10h00m", "C(2024-01-01)10h00m", "D(2024-01-01)10h00m",
                         "E(2024-01-01)10h00m", "F(2024-01-01)10h00m", "H(2024-01-01)10h00m"}));
  EXPECT_EQ(Lee(QStringLiteral("Cuenta/B(2024-01-01)10h00m")), "de otra sesión");
  EXPECT_EQ(Lee(QStringLiteral("CuentaCar/B(2024-01-01)10h00m")), bueno);
  EXPECT_TRUE(Existe(QStringLiteral("Cuenta/G(2024-01-01)10h00m")));
  EXPECT_EQ(Lee(QStringLiteral("Carac")), "\"#TRUE#\",\"#FALSE#\"\r\n");
}

// An old different/equal file: P21 gives one pair of result lines for its
// character type, or three pairs when it is longer than one character.
QByteArray IgualVieja(const QString& p11, const QString& p21, const QStringList& parejas, bool etiquetado) {
  QStringList l = {QStringLiteral("\"C7\",\"%1C7(2023-01-02)09h00m\",2").arg(etiquetado ? "v2.5" : ""), "\"s1\"",
                   "\"s2\"", "14.33,180,50,30,#FALSE#,1", "10,0,0,0,25,3,20,100,200,0"};
  // p11 has a place in the labelled form alone; without the label the line holds nine colours and
  // the argument is ignored.
  l << (etiquetado ? QStringLiteral("\"v2.5\",%1,0,0,0,0,0,0,0").arg(p11)
                   : QStringLiteral("0,0,128,240,240,180,180,180,255"));
  l << QStringLiteral("22,\"010\",\"%1\",\"01\",\"1\",3,\"12\",\"00\",\"1\"").arg(p21) << parejas;
  if (etiquetado) l << kColoresEtiquetados;
  return Lineas(l);
}

const QString kIgual = QStringLiteral("C7(2023-01-02)09h00m");

// P21 is "1", so the one pair belongs to the second type and fills the middle of the three result
// lines, with zeros around it. The first line of a pair is the different result and the second the
// equal one; here the second is all zeros, so no Iguales file is made.
TEST_F(Migracion, UnaParejaVaALaLineaDeSuTipo) {
  Escribe(QStringLiteral("IgualCar/") + kIgual, IgualVieja("0", "1", {"4,30,2,50.5,12.25", "0,0,0,0,0"}, false));
  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  EXPECT_TRUE(informe.Bien()) << informe.fallos.join(u'\n').toStdString();
  // P19 = 22 is no font entry: font 2 is taken.
  EXPECT_EQ(Lee(QStringLiteral("Distintos/") + kIgual),
            Lineas({"\"C7\",\"C7(2023-01-02)09h00m\",3", "\"Distintos\"", "\"  Microsoft Sans Serif: 20 G: 25 C: 3\"",
                    "\" Números:  A: 30 F: 2 Tm: 12.25 s\"", "14.33,180,50,30,#FALSE#,1", "50,10,25,3,20,100,200",
                    "0,2,0,1,0,1,1", "3,1,2,1,0,0,0", "0,0,0,0,0", "4,30,2,50.5,12.25", "0,0,0,0,0",
                    "0,0,128,240,240,180,180,180,255", "86,86,86,180,82,82,70,140,140",
                    "180,10,40,255,255,102,0,204,102"}));
  EXPECT_FALSE(Existe(QStringLiteral("Iguales/") + kIgual));
  EXPECT_FALSE(Existe(QStringLiteral("IgualCar")));
  EXPECT_EQ(Lee(QStringLiteral("Carac")), "\"#FALSE#\",\"#TRUE#\"\r\n");
}

TEST_F(Migracion, TresParejasLlenanLosTresTiposYElValorSieteSaleDeP11) {
  Escribe(QStringLiteral("IgualCar/") + kIgual,
          IgualVieja("7", "012",
                     {"1,10,1,20,2", "2,20,2,40,4", "0,0,0,0,0", "3,30,3,60,6", "5,50,5,100,10", "6,60,6,120,12.5"},
                     true));
  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  EXPECT_TRUE(informe.Bien()) << informe.fallos.join(u'\n').toStdString();
  const QByteArray distintos = Lee(QStringLiteral("Distintos/") + kIgual);
  EXPECT_TRUE(distintos.startsWith(Lineas({"\"C7\",\"v2.5C7(2023-01-02)09h00m\",4", "\"Distintos\"",
                                           "\"  Microsoft Sans Serif: 20 G: 25 C: 3\"",
                                           "\"  Letras:  A: 10 F: 1 Tm: 2.00 s\"",
                                           "\"Símbolos:  A: 50 F: 5 Tm: 10.00 s\""})))
      << distintos.toStdString();
  // The leading 7 is P11 carried over from the labelled line.
  EXPECT_TRUE(distintos.contains(Lineas({"7,2,0,1,0,1,1", "3,1,2,0,0,0,0", "1,10,1,20,2", "0,0,0,0,0",
                                         "5,50,5,100,10"}) +
                                 Lineas(kColoresEtiquetados)))
      << distintos.toStdString();
  const QByteArray iguales = Lee(QStringLiteral("Iguales/") + kIgual);
  EXPECT_TRUE(iguales.contains("\"Iguales\"\r\n")) << iguales.toStdString();
  EXPECT_TRUE(iguales.contains(Lineas({"2,20,2,40,4", "3,30,3,60,6", "6,60,6,120,12.5"})));
  // Encoded before comparing, since the file holds "í" as one Windows-1252 byte and a plain
  // literal would hold it as UTF-8.
  EXPECT_TRUE(iguales.contains(CodificaWindows1252(QStringLiteral("\"Símbolos:  A: 60 F: 6 Tm: 12.50 s\""))));
}

// "5" is none of the types, so the file gives one entry in fallos, keeps its bytes and leaves
// nothing in Distintos.
TEST_F(Migracion, TipoDeCaracterDesconocidoDejaElFicheroEnSuSitio) {
  const QByteArray viejo = IgualVieja("0", "5", {"4,30,2,50.5,12.25", "0,0,0,0,0"}, false);
  Escribe(QStringLiteral("IgualCar/") + kIgual, viejo);
  const InformeMigracion informe = CreaResultadosCaracteres(m_ajustes);
  EXPECT_EQ(informe.fallos.size(), 1);
  EXPECT_EQ(Lee(QStringLiteral("IgualCar/") + kIgual), viejo);
  EXPECT_TRUE(ListaFicheros(Res(QStringLiteral("Distintos"))).isEmpty());
}

TEST(ResumenIgualdad, ElSignoDecimalEsElDelSistema) {
  TextosMigracion t;
  t.etiquetaFila = {QStringLiteral("L: "), QStringLiteral("N: "), QStringLiteral("S: ")};
  t.etiquetaDato = {QStringLiteral(" A: "), QStringLiteral(" F: "), QStringLiteral(" Tm: ")};
  t.signoDecimal = u',';
  std::array<ResultadoIgualdad, 3> r{};
  r[2] = {1, 2, 3, 4.f, 0.5f};
  EXPECT_EQ(ResumenIgualdad(1, QStringLiteral("Arial"), "20", "25", "3", r, t),
            (QStringList{"Iguales", "  Arial: 20 G: 25 C: 3", "S:  A: 2 F: 3 Tm: 0,50 s"}));
}

}  // namespace
}  // namespace zev

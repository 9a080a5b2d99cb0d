// The group tachistoscope's files: PrefeZodivu in both of its forms, byte
// for byte, and the sequence file DatosRuvev read, made, lengthened in
// memory and replaced when damaged, the damaged one kept aside.

#include "GruposZodivu.h"
#include "PrefeZodivu.h"
#include "SecuenciasRuvev.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::zodivu {
namespace {

// These constants are joined in the order kCabeza, kColores, kLimites to make a whole preferences
// file; leaving out kLimites gives the shorter form. The tests compare whole byte strings, so
// quotes, line ends and number spelling all count. Other tests edit this text by searching for
// exact fragments of it, so a change here has to be carried over to their search strings.
const QByteArray kCabeza =
    "\"0\"\r\n"
    "\"10\",\"0.1\",\"0\",\"15\",\"15\",\"18\",\"2\",\"300\",\"\",\"Arial\"\r\n"
    "\"0\",\"0\",\"192\",\"255\",\"255\",\"255\",\"200\",\"200\",\"200\"\r\n"
    "\"1\",\"2\",\"0\",\"0\",\"0\",\"1\",\"0\",\"000\",\"3\"\r\n";
// Nine colours, three for each of the three modes. In the parsed table colores[2][6] is thus the
// first number of the ninth line, 188.
const QByteArray kColores =
    "0,0,192\r\n255,255,255\r\n200,200,200\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n188,0,255\r\n";
// Each line holds the maximum first and then the minimum: the third reads as maximum 2, minimum
// 0.01. The missing zero in ".01" is part of the expected output.
const QByteArray kLimites = "500,0\r\n100,0\r\n2,.01\r\n12,0\r\n100,0\r\n100,1\r\n100,0\r\n1000,0\r\n";

TEST(PrefeZodivu, LosValoresPorDefectoSeEscribenEnSuDisposicion) {
  EXPECT_EQ(BytesPrefeZodivu(PrefeDefecto()).toStdString(), (kCabeza + kColores + kLimites).toStdString());
}

TEST(PrefeZodivu, LasDosFormasSeLeenYSeEscribenIgual) {
  QByteArray propio = kCabeza + kColores + kLimites;
  // The replacement gives settings that differ from the defaults, so the checks below cannot pass
  // on built-in values. In "212" the digits are read one by one: colour mode 2, eye 1, level 2.
  propio.replace("\"1\",\"2\",\"0\",\"0\",\"0\",\"1\",\"0\",\"000\",\"3\"", "\"0\",\"3\",\"1\",\"1\",\"1\",\"0\",\"1\",\"212\",\"7\"");
  propio.replace("12,0\r\n", "9,2.5\r\n");
  const auto p = LeePrefeZodivu(propio);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->conLimites);
  EXPECT_EQ(p->p[0].texto(), QStringLiteral("300"));
  EXPECT_EQ(p->p[1].texto(), QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(p->limites[3].maximo, 9);
  EXPECT_DOUBLE_EQ(p->limites[3].minimo, 2.5);
  EXPECT_EQ(p->colores[2][6], 188);
  EXPECT_EQ(BytesPrefeZodivu(*p).toStdString(), propio.toStdString());
  const AjustesPrefe a = AjustesDe(*p, 3);
  EXPECT_EQ(a.seleccion, 0);
  EXPECT_EQ(a.tipo, 3);
  EXPECT_EQ(a.modoColor, 2);
  EXPECT_EQ(a.ojo, 1);
  EXPECT_EQ(a.nivel, 2);
  EXPECT_EQ(a.secuencia, 7);
  // The shorter form ends after the colours: the built-in limits, and
  // written back in the whole form.
  const auto corto = LeePrefeZodivu(kCabeza + kColores);
  ASSERT_TRUE(corto);
  EXPECT_FALSE(corto->conLimites);
  EXPECT_DOUBLE_EQ(corto->limites[2].minimo, 0.01);
  EXPECT_EQ(BytesPrefeZodivu(*corto).toStdString(), (kCabeza + kColores + kLimites).toStdString());
}

TEST(PrefeZodivu, LosAjustesQuedanEnSusIntervalos) {
  // Each case replaces the settings line and lists what AjustesDe makes of it. Out-of-range values
  // are brought to the nearest bound, not refused: type 9 becomes 3, the maximum passed in the
  // call, and sequence 15 becomes 9. In the digit field "29" gives mode 2 and eye 2, the 9 being
  // capped, and has no third digit for the level.
  struct Caso {
    const char* linea4;
    int seleccion, tipo, modo, ojo, nivel, secuencia;
  };
  // nivel -1: the level keeps its value.
  const std::vector<Caso> casos = {
      {"\"2\",\"9\",\"0\",\"0\",\"0\",\"1\",\"0\",\"5\",\"15\"", 1, 3, 0, 0, -1, 9},
      {"\"1\",\"-1\",\"0\",\"0\",\"0\",\"1\",\"0\",\"112\",\"-2\"", 1, 0, 1, 1, 2, 0},
      {"\"-3\",\"1\",\"0\",\"0\",\"0\",\"1\",\"0\",\"29\",\"4\"", 0, 1, 2, 2, -1, 4},
  };
  for (const Caso& c : casos) {
    QByteArray bytes = kCabeza + kColores;
    bytes.replace("\"1\",\"2\",\"0\",\"0\",\"0\",\"1\",\"0\",\"000\",\"3\"", c.linea4);
    const auto p = LeePrefeZodivu(bytes);
    ASSERT_TRUE(p) << c.linea4;
    const AjustesPrefe a = AjustesDe(*p, 3);
    EXPECT_EQ(a.seleccion, c.seleccion) << c.linea4;
    EXPECT_EQ(a.tipo, c.tipo) << c.linea4;
    EXPECT_EQ(a.modoColor, c.modo) << c.linea4;
    EXPECT_EQ(a.ojo, c.ojo) << c.linea4;
    EXPECT_EQ(a.nivel.value_or(-1), c.nivel) << c.linea4;
    EXPECT_EQ(a.secuencia, c.secuencia) << c.linea4;
  }
}

TEST(PrefeZodivu, UnFicheroDanadoNoSeLee) {
  // Each pair is a fragment of the good file and its damaged replacement. One fault at a time is
  // put in, so a refusal can be traced to that fault.
  const std::vector<std::pair<QByteArray, QByteArray>> danos = {
      {"\"0\",\"0\",\"0\",\"1\",\"0\",\"000\",\"3\"", "\"0\",\"0\",\"0\",\"1\",\"0\",\"000\""},  // too few items
      {"\"1\",\"2\",\"0\"", "\"1\",\"dos\",\"0\""},                                              // a setting no number
      {"\"000\"", "\"0a0\""},                                                                    // a digit no digit
      {"\"000\"", "\"\""},
      {"86,86,86", "86,300,86"},                                                                 // a colour out of range
      {"100,1\r\n", "100,x\r\n"},                                                                // a limit no number
      {"1000,0\r\n", "1000\r\n"},                                                                // the limits cut short
  };
  for (const auto& [de, a] : danos) {
    QByteArray bytes = kCabeza + kColores + kLimites;
    // If the fragment were no longer in the file, replace would change nothing and the reader
    // would be blamed for accepting a good file.
    ASSERT_TRUE(bytes.contains(de)) << de.toStdString();
    bytes.replace(de, a);
    EXPECT_FALSE(LeePrefeZodivu(bytes)) << a.toStdString();
  }
  // A data field that is no number reads (it becomes 0 when applied).
  QByteArray texto = kCabeza + kColores + kLimites;
  texto.replace("\"15\",\"15\"", "\"abc\",\"15\"");
  EXPECT_TRUE(LeePrefeZodivu(texto));
}

// Turns blocks into file bytes through the program's own writer, so the count lines agree with the
// entries and a refusal comes from the number of entries.
QByteArray Bloques(const std::array<QStringList, kBloques>& b) {
  TablaSecuencias t;
  t.bloques = b;
  return BytesDatosRuvev(t);
}

TEST(DatosRuvev, SeLeeElFicheroYElBloqueCeroQuedaEnNumeros) {
  // Each of the six blocks is a count line followed by that many entries, quoted or not. Block 0
  // is normalised as numbers, so "00123" loses its zeros; the other blocks stay as text.
  const QByteArray bytes =
      "2\r\n\"00123\"\r\n4567\r\n1\r\n\"1234567\"\r\n1\r\n\"ABCDEFG\"\r\n1\r\n\"A1234BC\"\r\n1\r\n\"A1B2C3D\"\r\n"
      "1\r\n\"$1234%&\"\r\n";
  const auto t = LeeDatosRuvev(bytes);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->bloques[0], (QStringList{"123", "4567"}));
  EXPECT_EQ(t->bloques[5], (QStringList{"$1234%&"}));
  // Cutting 12 bytes removes the last entry with its line end, 11 bytes, and one byte of the count
  // line before it, so the last block announces an entry that never comes. The other cases edit a
  // copy because replace changes the array it is called on.
  const std::vector<QByteArray> danados = {
      bytes.left(bytes.size() - 12),                                  // ends early
      QByteArray(bytes).replace("2\r\n\"00123\"", "2.5\r\n\"00123\""),  // a count no whole number
      QByteArray(bytes).replace("\"00123\"", "\"12a\""),                // a block-0 entry no number
      QByteArray(bytes).replace("1\r\n\"ABCDEFG\"", "0\r\n"),           // a block without entries
      QByteArray(bytes).replace("\"ABCDEFG\"", "\"\""),                 // an empty entry
  };
  for (const QByteArray& d : danados) EXPECT_FALSE(LeeDatosRuvev(d)) << d.toStdString();
  std::array<QStringList, kBloques> muchos;
  for (int i = 0; i < 25; ++i) muchos[0] << QString::number(i);
  for (int b = 1; b < kBloques; ++b) muchos[b] << QStringLiteral("1234567");
  EXPECT_FALSE(LeeDatosRuvev(Bloques(muchos)));
  // Back to 24 entries, the same table is accepted, which shows that the 25th alone caused the
  // refusal. Block 3 is then raised from 1 entry to 51 and refused in its turn.
  muchos[0].removeLast();
  EXPECT_TRUE(LeeDatosRuvev(Bloques(muchos)));
  for (int i = 0; i < 50; ++i) muchos[3] << QStringLiteral("A1234BC");
  EXPECT_FALSE(LeeDatosRuvev(Bloques(muchos)));
}

TEST(DatosRuvev, ElFicheroPorDefectoTieneSusBloques) {
  AzarZodivu azar;
  azar.Reinicia();
  // The fixed seed makes the table repeatable; the literal first number 52814 checked at the end
  // depends on it.
  azar.Siembra(1);
  const TablaSecuencias t = CreaDatosRuvev(azar);
  ASSERT_EQ(t.bloques[0].size(), 24);
  int cinco = 0, siete = 0;
  // The first twelve numbers are six of five digits and six of seven, and each occurs exactly
  // twice among the 24. The second dozen must not repeat the order of the first.
  for (int i = 0; i < 12; ++i) {
    const QString& n = t.bloques[0][i];
    cinco += n.size() == 5;
    siete += n.size() == 7;
    EXPECT_EQ(t.bloques[0].count(n), 2);
  }
  EXPECT_EQ(cinco, 6);
  EXPECT_EQ(siete, 6);
  EXPECT_NE(t.bloques[0].mid(0, 12), t.bloques[0].mid(12));
  const QString digitos = QStringLiteral("0123456789");
  const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const QString simbolos = QStringLiteral("$%&()*+-./:=>?@");
  // True when every character belongs to the set. An empty string would pass too, so the length is
  // asserted before this is used.
  auto de = [](const QString& s, const QString& conjunto) {
    return std::all_of(s.begin(), s.end(), [&](QChar c) { return conjunto.contains(c); });
  };
  for (int b = 1; b < kBloques; ++b) {
    ASSERT_EQ(t.bloques[b].size(), 40);
    for (const QString& e : t.bloques[b]) {
      ASSERT_EQ(e.size(), 7);
      switch (b) {
        case 1: EXPECT_TRUE(de(e, digitos)) << e.toStdString(); break;
        case 2: EXPECT_TRUE(de(e, letras)) << e.toStdString(); break;
        // Blocks 3 and 5 have a fixed shape: characters 2 to 5 are digits, while the first and the
        // last two are letters in block 3 and symbols in block 5, as in "A1234BC". Block 4 mixes
        // letters and digits with no fixed places.
        case 3:
          EXPECT_TRUE(de(e.left(1) + e.right(2), letras) && de(e.mid(1, 4), digitos)) << e.toStdString();
          break;
        case 4: EXPECT_TRUE(de(e, letras + digitos)) << e.toStdString(); break;
        default:
          EXPECT_TRUE(de(e.left(1) + e.right(2), simbolos) && de(e.mid(1, 4), digitos)) << e.toStdString();
      }
    }
  }
  // Written and read back whole.
  const auto leido = LeeDatosRuvev(BytesDatosRuvev(t));
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, t);
  EXPECT_TRUE(BytesDatosRuvev(t).startsWith("24\r\n\"52814\"\r\n"));
}

TEST(DatosRuvev, CadaEntradaSeAlargaConLaDeSuPareja) {
  TablaSecuencias t;
  for (int i = 1; i <= 40; ++i) t.bloques[1] << QStringLiteral("e%1....").arg(i, 2, 10, QChar(u'0'));
  // AlargaSecuencias works in place, so the original is kept for comparison. Entries are
  // lengthened from first to last: a partner further on is still 7 characters, one already passed
  // is long. Entry 1 becomes "e01....e06....", 14 characters, while entry 19 takes the lengthened
  // entry 11 and reaches at least 21.
  const TablaSecuencias original = t;
  AlargaSecuencias(t);
  const QStringList& o = original.bloques[1];
  const QStringList& l = t.bloques[1];
  EXPECT_EQ(l[0], o[0] + o[5]);                   // entry 1 and entry 6
  EXPECT_EQ(l[17], o[17] + o[39]);                // entry 18 and entry 40
  EXPECT_EQ(l[18], o[18] + l[10]);                // entry 19 and the lengthened entry 11
  EXPECT_EQ(l[26], o[26] + o[26]);                // entry 27 and itself
  EXPECT_EQ(l[33], o[33] + l[25]);                // entry 34 and the lengthened entry 26
  EXPECT_EQ(l[39], o[39] + l[37]);                // entry 40 and the lengthened entry 38
  for (const QString& e : l) EXPECT_GE(e.size(), 14);
  EXPECT_EQ(t.bloques[0], original.bloques[0]);   // block 0 stays
  // A short block counts its partners round itself.
  TablaSecuencias corto;
  // With three entries the partner's place has to wrap round. Results are made of whole
  // three-letter entries, so their lengths stay multiples of 3. The remaining blocks are empty and
  // must be tolerated.
  corto.bloques[2] = {"ABC", "DEF", "GHI"};
  AlargaSecuencias(corto);
  for (const QString& e : corto.bloques[2]) EXPECT_EQ(e.size() % 3, 0);
  EXPECT_GT(corto.bloques[2][0].size(), 3);
}

TEST(DatosRuvev, SinFicheroOConUnoDanadoSeEscribeUnoNuevo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("DatosRuvev"));
  AzarZodivu azar;
  const CargaSecuencias nuevo = CargaDatosRuvev(ruta, azar);
  EXPECT_TRUE(nuevo.nuevo);
  EXPECT_TRUE(nuevo.escritura);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray escrito = f.readAll();
  f.close();
  // The file keeps the entries as they are; memory holds them lengthened.
  const auto leido = LeeDatosRuvev(escrito);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->bloques[1][0].size(), 7);
  EXPECT_EQ(nuevo.tabla.bloques[1][0].size(), 14);
  // Present and readable: read as it is and left alone.
  const CargaSecuencias otra = CargaDatosRuvev(ruta, azar);
  EXPECT_FALSE(otra.nuevo);
  // Equal tables show that the entries are lengthened once per load. If the lengthened ones had
  // been written to the file, this second load would lengthen them again.
  EXPECT_EQ(otra.tabla, nuevo.tabla);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), escrito);
  f.close();
  // Damaged: kept aside, then a new one in its place.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The count promises three entries but only one follows, and the other blocks are absent.
  f.write("3\r\n\"1\"\r\n");
  f.close();
  const CargaSecuencias repuesto = CargaDatosRuvev(ruta, azar);
  EXPECT_TRUE(repuesto.nuevo);
  // The pattern needs a dot after the name, so it matches the copy kept aside and not the new
  // DatosRuvev.
  const QStringList aparte = QDir(dir.path()).entryList({QStringLiteral("DatosRuvev.*")}, QDir::Files);
  ASSERT_EQ(aparte.size(), 1);
  QFile copia(dir.filePath(aparte[0]));
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), QByteArray("3\r\n\"1\"\r\n"));
  EXPECT_TRUE(LeeDatosRuvev([&] {
    QFile g(ruta);
    g.open(QIODevice::ReadOnly);
    return g.readAll();
  }()));
}

}  // namespace
}  // namespace zev::zodivu

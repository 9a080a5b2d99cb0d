// The groups of the group tachistoscope: the arrow table, the one case
// change, the fixed generator, every character type and level at random
// and from the sequences, the words, and the answer row and its check.

#include "GruposZodivu.h"
#include "RespuestaZodivu.h"

#include <gtest/gtest.h>

#include <set>

namespace zev::zodivu {
namespace {

TEST(FlechasZodivu, LaTablaDaLosCodigosDeCadaNivelYTecla) {
  // Rows are levels and columns are keys 1 to 9, hence the tecla - 1 below. In the first row keys
  // 1 and 8 share 225, 3 and 2 share 226, 7 and 4 share 223, and 9 and 6 share 224, so four keys
  // repeat an arrow that another key already shows.
  const std::array<std::array<int, 9>, 3> esperada = {{{225, 226, 226, 223, 42, 224, 223, 225, 224},
                                                       {229, 226, 230, 223, 229, 224, 227, 225, 228},
                                                       {247, 242, 248, 239, 42, 240, 245, 241, 246}}};
  for (int nivel = 0; nivel < 3; ++nivel)
    for (int tecla = 1; tecla <= 9; ++tecla)
      EXPECT_EQ(CodigoFlecha(nivel, tecla), esperada[nivel][tecla - 1]) << nivel << " " << tecla;
  // Level 3 is one past the last row and key 0 is below the first key. Both must give 0 rather
  // than read outside the table.
  EXPECT_EQ(CodigoFlecha(3, 1), 0);
  EXPECT_EQ(CodigoFlecha(0, 0), 0);
  // Level 0 shows the diagonal keys 1, 3, 7, 9 as up, down, left, right;
  // the glyphs drawn are the mapped ones, not the font's codes.
  const std::vector<std::pair<int, char16_t>> nivel0 = {{1, 0x2B06}, {3, 0x2B07}, {7, 0x2B05}, {9, 0x27A1}};
  for (const auto& [tecla, glifo] : nivel0) EXPECT_EQ(GlifoFlecha(0, tecla), QChar(glifo)) << tecla;
  // The same key 7 that is a plain left arrow at level 0 becomes a diagonal, up and left, at level
  // 1.
  EXPECT_EQ(GlifoFlecha(1, 7), QChar(0x2B09));
  EXPECT_EQ(GlifoFlecha(2, 3), QChar(0x2B02));
}

TEST(CasoZodivu, UnaFuncionCambiaLetrasSimplesYAcentuadas) {
  struct Caso {
    char16_t c;
    bool capitales;
    char16_t esperado;
  };
  // Accented small letters sit 0x20 above their capitals, as 0xF1 does over 0xD1. The signs 0xF7
  // and 0xD7 lie inside those two ranges at the same distance, so a plain range test would turn
  // one into the other; they must come back unchanged, like digits, punctuation and the return
  // code 13.
  const std::vector<Caso> casos = {
      {u'a', true, u'A'},   {u'z', true, u'Z'},   {0xF1, true, 0xD1}, {0xE7, true, 0xC7}, {0xE9, true, 0xC9},
      {0xF7, true, 0xF7},   {u'1', true, u'1'},   {u'A', true, u'A'}, {u'A', false, u'a'}, {0xD1, false, 0xF1},
      {0xC7, false, 0xE7},  {0xC9, false, 0xE9},  {0xD7, false, 0xD7}, {u'!', false, u'!'}, {13, false, 13},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(CambiaCaso(QChar(k.c), k.capitales), QChar(k.esperado)) << int(k.c) << " " << k.capitales;
}

TEST(AzarZodivu, UnNumeroDeSecuenciaDaSiempreLaMismaSerie) {
  auto serie = [](uint32_t semilla) {
    AzarZodivu a;
    a.Siguiente();  // a state left by earlier draws does not matter
    // The reset comes before the seed, so the draw made above leaves no trace in the twenty values
    // collected.
    a.Reinicia();
    a.Siembra(semilla);
    std::vector<double> r;
    for (int i = 0; i < 20; ++i) r.push_back(a.Siguiente());
    return r;
  };
  EXPECT_EQ(serie(3), serie(3));
  EXPECT_NE(serie(3), serie(4));
  // The range is half open: 0 may come out but 1 may not, so a draw scaled by a count stays below
  // that count.
  for (double r : serie(0)) {
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

// Groups as a run makes them, group after group.
std::vector<QString> Corrida(AjustesCorrida a, int grupos, const TablaSecuencias& t = {},
                             const TablaPalabras& palabras = {}, uint32_t semilla = 7, EstadoGrupos* fin = nullptr) {
  AzarZodivu azar;
  azar.Reinicia();
  azar.Siembra(semilla);
  EstadoGrupos e;
  // Of the state passed in, just the sequence index is carried over; the rest starts fresh, as in
  // a new run.
  if (fin) e.indiceSecuencia = fin->indiceSecuencia;
  e.n = LargoInicial(a);
  std::vector<QString> r;
  for (int i = 0; i < grupos; ++i) {
    // The index moves before the group is made, so a run that starts with index 0 uses entry 1
    // first.
    AvanzaSecuencia(e, a, t);
    // A refused group adds nothing, so the result can be shorter than the number of groups asked
    // for. The word tests rely on this.
    if (GeneraGrupo(a, t, palabras, azar, e)) r.push_back(e.grupo);
  }
  if (fin) *fin = e;
  return r;
}

AjustesCorrida Ajustes(TipoCaracteres tipo, int nivel, int largo, bool capitales = true, bool cero5 = true) {
  AjustesCorrida a;
  a.tipo = tipo;
  // The group type is worked out once, here. A test that changes the type or level afterwards has
  // to set this field again by hand.
  a.tipoGrupo = TipoGrupoDe(tipo, nivel, 0);
  a.flechas = tipo == TipoCaracteres::Flechas;
  a.nivelFlecha = nivel;
  a.capitales = capitales;
  a.cero5 = cero5;
  a.largoCampo = largo;
  return a;
}

// An empty group passes, so the length has to be checked separately.
bool Todos(const QString& g, const QString& permitidos) {
  return std::all_of(g.begin(), g.end(), [&](QChar c) { return permitidos.contains(c); });
}

// W and Z are left out, which makes 24 letters.
const QString kLetras24 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXY");
const QString kDigitos = QStringLiteral("0123456789");
const QString kSimbolos = QStringLiteral("!#%-&*()+./<>:=");

TEST(GruposZodivu, CadaTipoYNivelAlAzarTomaSusCaracteres) {
  struct Caso {
    TipoCaracteres tipo;
    int nivel;
    bool capitales;
    bool cero5;
    std::function<bool(const QString&)> valido;
  };
  // Serves the digits without 0 and 5 and also the arrows, whose groups hold key digits rather
  // than glyphs or codes.
  const QString digitosSin05 = QStringLiteral("12346789");
  const std::vector<Caso> casos = {
      {TipoCaracteres::Numeros, 0, true, true, [&](const QString& g) { return Todos(g, kDigitos); }},
      {TipoCaracteres::Numeros, 2, true, false, [&](const QString& g) { return Todos(g, digitosSin05); }},
      {TipoCaracteres::Letras, 1, true, true, [&](const QString& g) { return Todos(g, kLetras24); }},
      {TipoCaracteres::Letras, 0, false, true, [&](const QString& g) { return Todos(g, kLetras24.toLower()); }},
      {TipoCaracteres::Alfanumerico, 0, true, false,
       [&](const QString& g) {
         // Letters stand at both ends and digits between them: in A123C, mid(1, 3) is the 123 that
         // must be all digits.
         return kLetras24.contains(g.front()) && kLetras24.contains(g.back()) && Todos(g.mid(1, g.size() - 2), kDigitos);
       }},
      {TipoCaracteres::Alfanumerico, 1, true, true, [&](const QString& g) { return Todos(g, kLetras24 + kDigitos); }},
      {TipoCaracteres::Alfanumerico, 2, false, true,
       [&](const QString& g) {
         return kSimbolos.contains(g.front()) && kSimbolos.contains(g.back()) &&
                Todos(g.mid(1, g.size() - 2), kLetras24.toLower() + kDigitos);
       }},
      {TipoCaracteres::Flechas, 1, true, true, [&](const QString& g) { return Todos(g, digitosSin05); }},
  };
  for (const Caso& c : casos) {
    AjustesCorrida a = Ajustes(c.tipo, c.nivel, 0, c.capitales, c.cero5);
    std::set<qsizetype> largos;
    // With 200 groups for each case a character outside the permitted set has many chances to show
    // up, and both lengths are sure to be collected if they take turns.
    for (const QString& g : Corrida(a, 200)) {
      largos.insert(g.size());
      EXPECT_TRUE(c.valido(g)) << int(c.tipo) << "/" << c.nivel << ": " << g.toStdString();
    }
    // A length field of 0 gives five or seven characters, both in turn.
    EXPECT_EQ(largos, (std::set<qsizetype>{5, 7})) << int(c.tipo);
  }
  // A fixed length stands for every group; a single closed group is one letter.
  for (const QString& g : Corrida(Ajustes(TipoCaracteres::Letras, 0, 12), 20)) EXPECT_EQ(g.size(), 12);
  for (const QString& g : Corrida(Ajustes(TipoCaracteres::Alfanumerico, 0, 1), 20)) EXPECT_TRUE(kLetras24.contains(g));
  // However long the field, the group fits the answer row.
  AjustesCorrida largo = Ajustes(TipoCaracteres::Numeros, 0, 99);
  largo.largoCampo = 99;
  for (const QString& g : Corrida(largo, 3)) EXPECT_EQ(g.size(), kCajas);
}

TablaSecuencias Secuencias(const QString& entrada) {
  TablaSecuencias t;
  // Block 0 stays empty. The other blocks hold copies of one entry, so the expected text does not
  // depend on which of them is read or on the index.
  for (int b = 1; b < kBloques; ++b)
    for (int i = 0; i < kEntradasDefecto; ++i) t.bloques[b].push_back(entrada);
  return t;
}

TEST(GruposZodivu, LasSecuenciasDanSuEntradaConLaSeptimaAlFinal) {
  AjustesCorrida a = Ajustes(TipoCaracteres::Alfanumerico, 0, 5);
  a.azar = false;
  const TablaSecuencias t = Secuencias(QStringLiteral("A1234BCD9876XY"));
  // Five places take the first four characters, A123, and then the seventh, C, skipping 4 and B.
  // With seven places the first seven are taken as they stand.
  EXPECT_EQ(Corrida(a, 1, t).front(), QStringLiteral("A123C"));
  a.largoCampo = 7;
  EXPECT_EQ(Corrida(a, 1, t).front(), QStringLiteral("A1234BC"));
  // With capitals off the letters of the stored entry are small, as the
  // answers are typed.
  a.capitales = false;
  a.tipoGrupo = 4;
  EXPECT_EQ(Corrida(a, 1, t).front(), QStringLiteral("a1234bc"));
  // An arrows group of nine fives: the series 2 3 4 6 7 8 9 1 2 by place.
  AjustesCorrida f = Ajustes(TipoCaracteres::Flechas, 0, 9);
  f.azar = false;
  EXPECT_EQ(Corrida(f, 1, Secuencias(QStringLiteral("55555555555555"))).front(), QStringLiteral("234678912"));
  // Zeros are replaced like fives, each by the series value of its own place. In 103050709 places
  // 2, 4, 5, 6 and 8 become 3, 6, 7, 8 and 1, while 1, 3, 7 and 9 stay, which gives 133678719.
  EXPECT_EQ(Corrida(f, 1, Secuencias(QStringLiteral("10305070901111"))).front(), QStringLiteral("133678719"));
}

TEST(GruposZodivu, ElIndiceDeSecuenciaDaLaVueltaYSigueEntreCorridas) {
  TablaSecuencias t;
  // Each entry is its own one-based number padded to seven digits, so a group read back tells
  // which entry it came from.
  for (int i = 1; i <= 40; ++i) t.bloques[1].push_back(QStringLiteral("%1").arg(i, 7, 10, QChar(u'0')));
  AjustesCorrida a = Ajustes(TipoCaracteres::Numeros, 0, 7);
  a.azar = false;
  EstadoGrupos e;
  const auto grupos = Corrida(a, 50, t, {}, 3, &e);
  EXPECT_EQ(grupos[0], QStringLiteral("0000001"));
  EXPECT_EQ(grupos[39], QStringLiteral("0000040"));
  EXPECT_EQ(grupos[40], QStringLiteral("0000001"));
  // Fifty groups over forty entries wrap once: 50 - 40 = 10, the entry used last and not the next
  // one.
  EXPECT_EQ(e.indiceSecuencia, 10);
  // A later run, random or not, goes on after the last entry used.
  const auto siguiente = Corrida(a, 1, t, {}, 3, &e);
  EXPECT_EQ(siguiente[0], QStringLiteral("0000011"));
}

TablaPalabras Palabras() {
  QStringList lista;
  // A hundred different words for each length from 9 to 13. The prefix takes three characters and
  // one repeated letter fills the rest, so the first word of nine is p00aaaaaa.
  for (int largo = 9; largo <= 13; ++largo)
    for (int i = 0; i < 100; ++i)
      lista << QStringLiteral("p%1").arg(i, 2, 10, QChar(u'0')) + QString(largo - 3, QChar(u'a' + largo - 9));
  std::stable_sort(lista.begin(), lista.end(), [](const QString& x, const QString& y) { return x.size() < y.size(); });
  return TablaPalabras::DesdeLista(lista);
}

TEST(GruposZodivu, LasPalabrasNoSeRepitenYLaSecuenciaLasRepite) {
  const TablaPalabras palabras = Palabras();
  AjustesCorrida a = Ajustes(TipoCaracteres::Palabras, 0, 0, false);
  a.azar = false;
  const auto uno = Corrida(a, 20, {}, palabras, 3);
  ASSERT_EQ(uno.size(), 20u);
  EXPECT_EQ(std::set<QString>(uno.begin(), uno.end()).size(), uno.size());
  for (const QString& p : uno) {
    // A length field of 0 lets words of nine to twelve letters through; the list also holds words
    // of 13, which must not appear here.
    EXPECT_GE(p.size(), 9);
    EXPECT_LE(p.size(), 12);
    EXPECT_EQ(p, p.toLower());
  }
  // Corrida seeds again on each call, so the same number repeats the same words in the same order,
  // and another number gives a different run.
  EXPECT_EQ(Corrida(a, 20, {}, palabras, 3), uno);
  EXPECT_NE(Corrida(a, 20, {}, palabras, 4), uno);
  // A length of 1 to 8 gives nine letters, 13 gives thirteen.
  for (int largo : {1, 8, 13}) {
    a.largoCampo = largo;
    for (const QString& p : Corrida(a, 5, {}, palabras)) EXPECT_EQ(p.size(), std::max(9, largo)) << largo;
  }
  // No word of the length: no group.
  a.largoCampo = 14;
  EXPECT_TRUE(Corrida(a, 2, {}, palabras).empty());
  // More groups than words of a length: never one twice.
  a.largoCampo = 10;
  const auto diez = Corrida(a, 40, {}, palabras);
  // The count has just an upper bound because Corrida drops the groups that GeneraGrupo refuses;
  // the check that follows is the one on repeats.
  EXPECT_LE(diez.size(), 40u);
  EXPECT_EQ(std::set<QString>(diez.begin(), diez.end()).size(), diez.size());
  // Capitals fold the accented letters too.
  a.largoCampo = 9;
  a.capitales = true;
  const auto una = TablaPalabras::DesdeLista({QStringLiteral("sol"), QString::fromUtf8("ñandúsese")});
  // The positions in primera count from one: the three-letter word is first in the list and the
  // nine-letter word second.
  EXPECT_EQ(una.primera[3], 1);
  EXPECT_EQ(una.primera[9], 2);
  // Two groups are asked for but a single word has nine letters, so the second finds none unused
  // and is left out.
  EXPECT_EQ(Corrida(a, 2, {}, una), (std::vector<QString>{QString::fromUtf8("ÑANDÚSESE")}));
}

TEST(RespuestaZodivu, LaFilaTomaUnaTeclaPorPosicionYSeCompruebaUnaVez) {
  FilaRespuesta f;
  EXPECT_FALSE(f.Entra(u'a'));  // closed: no key counts
  f.Abre(3);
  EXPECT_FALSE(f.Atras());      // nothing to erase at the first place
  EXPECT_TRUE(f.Entra(u'a'));
  EXPECT_TRUE(f.Entra(u'x'));
  EXPECT_TRUE(f.Atras());
  // Positions count from one. After a and x the row stands at 3, and erasing x brings it back to
  // 2, where b then goes.
  EXPECT_EQ(f.posicion(), 2);
  EXPECT_TRUE(f.Entra(u'b'));
  // The return key fills a place like any other character, so the row now holds a, b and code 13
  // and is complete. From here it takes neither keys nor erasures.
  EXPECT_TRUE(f.Entra(QChar(13)));
  EXPECT_TRUE(f.completa());
  EXPECT_FALSE(f.Entra(u'c'));
  EXPECT_FALSE(f.Atras());
  ContadoresZodivu c;
  const auto r = CompruebaGrupo(c, QStringLiteral("abc"), f.escrito(), 1.5);
  EXPECT_FALSE(r.grupoBien);
  EXPECT_EQ(r.bien, (std::vector<bool>{true, true, false}));
  const auto bien = CompruebaGrupo(c, QStringLiteral("a c"), QStringLiteral("axc"), 0.5);
  EXPECT_TRUE(bien.grupoBien);  // a blank shown place is not counted
  // The counters add up over both checks: three places from abc and two from the group with the
  // blank make 5. Four are right, and the return typed for c is the one wrong.
  EXPECT_EQ(c.caracteresMostrados, 5);
  EXPECT_EQ(c.caracteresBien, 4);
  EXPECT_EQ(c.caracteresMal, 1);
  EXPECT_EQ(c.gruposMostrados, 2);
  EXPECT_EQ(c.gruposBien, 1);
  EXPECT_EQ(c.gruposMal, 1);
  // The times add up, 1.5 + 0.5, while ultimoTiempo keeps the latest one.
  EXPECT_DOUBLE_EQ(c.tiempoTotal, 2.0);
  EXPECT_DOUBLE_EQ(c.ultimoTiempo, 0.5);
  // Capital and small letters differ.
  EXPECT_FALSE(CompruebaGrupo(c, QStringLiteral("A"), QStringLiteral("a"), 0).grupoBien);
}

TEST(RespuestaZodivu, LasTeclasQueContestanSegunElTipo) {
  AjustesCorrida letras = Ajustes(TipoCaracteres::Letras, 0, 5, false);
  // The key takes the case of the run before it is compared, since the check itself tells capitals
  // from small letters.
  EXPECT_EQ(CaracterDeTecla(u'A', letras), QChar(u'a'));
  EXPECT_EQ(CaracterDeTecla(QChar(0xD1), letras), QChar(0xF1));
  letras.capitales = true;
  EXPECT_EQ(CaracterDeTecla(QChar(0xF1), letras), QChar(0xD1));
  EXPECT_EQ(CaracterDeTecla(QChar(13), letras), QChar(13));
  const AjustesCorrida nivel0 = Ajustes(TipoCaracteres::Flechas, 0, 5);
  EXPECT_EQ(CaracterDeTecla(u'8', nivel0), CaracterFlecha(0, 8));
  // At level 0 key 7 would show the same arrow as key 4, so the diagonal keys are no answers
  // there; 5 and letters are refused too.
  EXPECT_FALSE(CaracterDeTecla(u'7', nivel0));
  EXPECT_FALSE(CaracterDeTecla(u'5', nivel0));
  EXPECT_FALSE(CaracterDeTecla(u'a', nivel0));
  // Cursor keys stand for the digit in the same direction on the keypad: left is 4 and down is 2.
  EXPECT_EQ(FlechaDeCursor(Qt::Key_Left, nivel0), CaracterFlecha(0, 4));
  EXPECT_EQ(FlechaDeCursor(Qt::Key_Down, nivel0), CaracterFlecha(0, 2));
  const AjustesCorrida nivel2 = Ajustes(TipoCaracteres::Flechas, 2, 5);
  EXPECT_EQ(CaracterDeTecla(u'7', nivel2), CaracterFlecha(2, 7));
  // At level 2 the digit 7 has an arrow of its own and is accepted, but the cursor keys no longer
  // answer.
  EXPECT_FALSE(FlechaDeCursor(Qt::Key_Left, nivel2));
}

}  // namespace
}  // namespace zev::zodivu

// The contrast test's preferences file and default tables: written byte
// for byte in both decimal signs, read back whole, the fallbacks of a file
// that ends early or holds equal limits, and the default tables file the
// generator installs.

#include "PrefeCSF.h"
#include "TablasCSF.h"

#include "InstalacionPrueba.h"

#include "Decimales.h"
#include "Registro.h"

#include <gtest/gtest.h>

namespace zev::csf {
namespace {

using prueba::InstalacionPrueba;

QByteArray Crlf(QByteArray texto) { return texto.replace("\n", "\r\n"); }

class ConSignos : public ::testing::Test {
 protected:
  void TearDown() override { FijaSignos(m_antes); }
  SignosDecimales m_antes = SignosActuales();
};

PrefeCSF Defecto() {
  PrefeCSF p;
  p.id = QStringLiteral("P01");
  p.anchoPantalla = 40;
  p.altoPantalla = 22.5;
  return p;
}

// The head of the file, and the tail after the tables block.
QByteArray Cabeza(const char* separador) {
  const QByteArray s(separador);
  return Crlf("\"P01\"\n300,9,10,3,0,2\n100,180,30,133\n\"1\",\"0" + s + "050125\",\"1\",\"40\",\"22" + s +
              "5\",#FALSE#\n1,0,1,0,1,1,0,0,1,1,\"11\"\n20,20\n");
}

const QByteArray kCola = Crlf(
    "1000,40\n18,1.5\n25,0\n10,1\n300,10\n255,0\n90,10\n2,0\n2,0\n1000,0\n1000,0\n\"111111\"\n");

TEST_F(ConSignos, ElFicheroSeEscribeByteAByteConCadaSigno) {
  for (const char* signo : {".", ","}) {
    FijaSignos(signo[0] == '.' ? SignosDecimales{u'.', u','} : SignosDecimales{u',', u'.'});
    const QByteArray b = BytesPrefeCSF(Defecto());
    EXPECT_TRUE(b.startsWith(Cabeza(signo))) << b.left(200).constData();
    EXPECT_TRUE(b.endsWith(kCola)) << signo;
    // The frequencies and contrasts are texts in the locale's notation;
    // the sensitivities and norms bare numbers with ".".
    EXPECT_TRUE(b.contains(QByteArray("\"0") + signo + "5\",\"1\",\"1" + signo + "5\""));
    EXPECT_TRUE(b.contains(QByteArray("62.5,\"2") + signo + "5\""));
    EXPECT_TRUE(b.contains(Crlf("\"1" + QByteArray(signo) + "5\",150,140,34,2\n\"0" + signo + "8\",\"1\"")));
    const int lineas = static_cast<int>(b.count("\r\n"));
    EXPECT_EQ(lineas, 6 + 2 + 10 + 11 + 1);
  }
}

TEST_F(ConSignos, LoEscritoSeLeeIgualConElOtroSigno) {
  InstalacionPrueba inst;
  PrefeCSF p = Defecto();
  p.distanciaCm = 400;
  p.indiceFrecuencia = 13;
  p.indiceContraste = 4;
  p.modo = 1;
  p.ladoMm = 150;
  p.ajusteX = 1.125;
  p.ojos = {1, 1, 0};
  p.puntero = 0;
  p.sonido = 0;
  p.leyendas = 1;
  p.seleccion = {true, false, true, false, true, true};
  p.limites[0] = {800, 50};
  ASSERT_TRUE(p.tablas.FijaSensibilidadNorma(3, FilaNorma::Inferior, 125));
  FijaSignos({u',', u'.'});
  ASSERT_TRUE(GrabaPrefeCSF(inst.Pref(QStringLiteral("PrefeCSF")), p));
  FijaSignos({u'.', u','});
  const auto l = LeePrefeCSF(inst.Pref(QStringLiteral("PrefeCSF")));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->id, "P01");
  EXPECT_EQ(l->distanciaCm, 400);
  EXPECT_EQ(l->frecuencia(), 12.0f);
  EXPECT_EQ(l->contraste(), 0.63f);
  EXPECT_EQ(l->modo, 1);
  EXPECT_EQ(l->ladoMm, 150);
  EXPECT_DOUBLE_EQ(l->ajusteX, 1.125);
  EXPECT_EQ(l->ojos, (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(l->puntero, 0);
  EXPECT_EQ(l->sonido, 0);
  EXPECT_EQ(l->leyendas, 1);
  EXPECT_EQ(l->seleccion, (std::array<bool, 6>{true, false, true, false, true, true}));
  EXPECT_EQ(l->limites[0].maximo, 800);
  EXPECT_EQ(l->tablas.norma(3, FilaNorma::Inferior).sensibilidad, 125.0f);
  EXPECT_EQ(l->tablas.norma(3, FilaNorma::Inferior).contraste, 0.8f);
  // Read back, every contrast step's sensitivity is int(100 / contrast).
  EXPECT_EQ(l->tablas.sensibilidades[2], 250.0f);
  EXPECT_EQ(l->tablas.sensibilidades[3], 188.0f);
  EXPECT_EQ(l->tablas.sensibilidades[9], 32.0f);
  EXPECT_EQ(l->tablas.sensibilidades[11], 15.0f);
}

// Variations of one file: what each changes in what is read.
TEST(PrefeCSF, LasVariantesDelFichero) {
  const QByteArray base = BytesPrefeCSF(Defecto());
  const auto lee = [](const QByteArray& bytes) {
    LectorRegistros l(bytes);
    l.Lee();
    return LeeBloquePrefeCSF(l, PrefeCSF{});
  };
  {
    // A pair of equal limits: all eleven back to their defaults.
    QByteArray b = base;
    b.replace("\r\n10,1\r\n", "\r\n5,5\r\n").replace("\r\n1000,40\r\n", "\r\n900,40\r\n");
    const auto p = lee(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->limites[0].maximo, 1000);
    EXPECT_EQ(p->limites[3].maximo, 10);
  }
  {
    // A file that ends after the tables: default limits, every frequency chosen.
    QByteArray b = base.left(base.indexOf("1000,40\r\n18,1.5"));
    b.replace("\"11\"", "\"01\"");
    const auto p = lee(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->limites[1].minimo, 1.5);
    EXPECT_EQ(p->seleccion, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(p->sonido, 0);
    EXPECT_EQ(p->leyendas, 1);
  }
  {
    QByteArray b = base;
    b.replace("\"111111\"", "\"100111\"").replace("\"11\"", "\"1\"").replace("\"1\",\"0.050125\",\"1\"", "\"0\",\"0.05\",\"1.5\"");
    const auto p = lee(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->seleccion, (std::array<bool, 6>{true, false, false, true, true, true}));
    EXPECT_EQ(p->sonido, 1);
    EXPECT_EQ(p->leyendas, 1);
    // A stored XY ratio is read as 1; an X adjustment of 0 is refused.
    EXPECT_EQ(p->relacionXY, 1);
    EXPECT_EQ(p->ajusteX, 1);
  }
  {
    // Indexes outside the tables are brought inside them.
    QByteArray b = base;
    b.replace("300,9,10,3,0,2", "300,99,-4,3,0,2");
    const auto p = lee(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->frecuencia(), 50.0f);
    EXPECT_EQ(p->contraste(), 0.1f);
  }
  {
    // Options far past what an integer holds are read as the flags they
    // stand for; a header index that no integer holds fails the read.
    QByteArray b = base;
    b.replace("\r\n1,0,1,0,1,1,", "\r\n2147483648,0,1E+300,0,-1E+300,0,");
    const auto p = lee(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->graficas, (std::array<int, 4>{1, 1, 1, 0}));
    b.replace("\r\n2147483648,0,1E+300,0,-1E+300,0,0,0,1,1,", "\r\n1,0,1,0,1,1,0,0,1,4294967297,");
    const auto q = lee(b);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->puntero, 0);
    for (const char* indice : {"2147483648", "-1E+300", "1E+300"}) {
      QByteArray c = base;
      c.replace("300,9,10,3,0,2", QByteArray("300,") + indice + ",10,3,0,2");
      EXPECT_FALSE(lee(c)) << indice;
    }
  }
  // A damaged field or a count past the room of the tables fails the read.
  for (const auto& [de, a] : {std::pair{"300,9,10,3,0,2", "300,\"x\",10,3,0,2"}, std::pair{"20,20\r\n", "26,20\r\n"},
                              std::pair{"\"1.5\",150,140,34,2", "\"1.5\",150,\"?\",34,2"}}) {
    QByteArray b = base;
    b.replace(de, a);
    EXPECT_FALSE(lee(b)) << a;
  }
  EXPECT_FALSE(lee(base.left(300)));
}

// The installed default tables: 25 leading zeros, then the block of the
// built-in tables, which reads back to them.
TEST(TablasCSF, LasTablasPorDefectoSeLeenComoLasIncorporadas) {
  InstalacionPrueba inst;
  const QString ruta = inst.Pref(QStringLiteral("CSFdefecto"));
  const TablasCSF defecto = TablasDefecto();
  ASSERT_TRUE(GrabaTablasDefecto(ruta, defecto));
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/CSFdefecto")).startsWith(Crlf("0\n0,0,0,0,0,0,0,0\n0,0,0,0\n0,0,0,0,0,0\n0,0,0,0,0,0\n20,20\n")));
  TablasCSF otra = defecto;
  otra.frecuencias[3] = 99;
  ASSERT_TRUE(otra.FijaSensibilidadNorma(1, FilaNorma::Maximo, 7));
  const LecturaTablasDefecto l = LeeTablasDefecto(ruta, otra);
  ASSERT_TRUE(l.tablas);
  TablasCSF esperadas = defecto;
  for (int i = 1; i <= esperadas.nC; ++i) esperadas.sensibilidades[i] = std::floor(100.0f / esperadas.contrastes[i]);
  EXPECT_EQ(l.tablas->frecuencias, esperadas.frecuencias);
  EXPECT_EQ(l.tablas->contrastes, esperadas.contrastes);
  EXPECT_EQ(l.tablas->sensibilidades, esperadas.sensibilidades);
  EXPECT_EQ(l.tablas->frecuenciasPrueba, esperadas.frecuenciasPrueba);
  EXPECT_EQ(l.tablas->niveles, esperadas.niveles);
  for (int p = 1; p <= kPruebas; ++p)
    for (int f = 0; f < kFilasNorma; ++f) {
      EXPECT_EQ(l.tablas->normas[p][f].sensibilidad, esperadas.normas[p][f].sensibilidad);
      EXPECT_EQ(l.tablas->normas[p][f].contraste, esperadas.normas[p][f].contraste);
    }
  // The default positions 9 and 10 give 6 cycles per degree and 4 %.
  EXPECT_EQ(l.tablas->frecuencias[l.tablas->posicionFrecuencia], 6.0f);
  EXPECT_EQ(l.tablas->contrastes[l.tablas->posicionContraste], 4.0f);
  // Missing or short: a reason, and nothing to apply.
  EXPECT_EQ(LeeTablasDefecto(inst.Pref(QStringLiteral("nada")), otra).mensaje, "missing");
  inst.Escribe(QStringLiteral("Pref/Corto"), "0,0,0\r\n");
  EXPECT_FALSE(LeeTablasDefecto(inst.Pref(QStringLiteral("Corto")), otra).tablas);
  inst.Escribe(QStringLiteral("Pref/Cortado"), inst.Lee(QStringLiteral("Pref/CSFdefecto")).left(400));
  EXPECT_EQ(LeeTablasDefecto(inst.Pref(QStringLiteral("Cortado")), otra).mensaje, "damaged");
}

// A table value no single-precision number holds would be written back as
// infinity, which no reader takes: the file is damaged.
TEST(TablasCSF, UnValorQueNoCabeEnSimplePrecisionDanaElFichero) {
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaTablasDefecto(inst.Pref(QStringLiteral("CSFdefecto")), TablasDefecto()));
  const QByteArray bien = inst.Lee(QStringLiteral("Pref/CSFdefecto"));
  ASSERT_TRUE(bien.contains(",500,\"0.4\","));
  for (const char* valor : {"5e41", "\"5e41\"", "-1e39", "\"1.#INF\"", "\"NaN\""}) {
    inst.Escribe(QStringLiteral("Pref/CSFdefecto"), QByteArray(bien).replace(",500,\"0.4\",", QByteArray(",") + valor + ",\"0.4\","));
    EXPECT_EQ(LeeTablasDefecto(inst.Pref(QStringLiteral("CSFdefecto")), TablasDefecto()).mensaje, "damaged") << valor;
  }
  inst.Escribe(QStringLiteral("Pref/CSFdefecto"), QByteArray(bien).replace(",500,\"0.4\",", ",3e38,\"0.4\","));
  EXPECT_TRUE(LeeTablasDefecto(inst.Pref(QStringLiteral("CSFdefecto")), TablasDefecto()).tablas);
}

TEST(TablasCSF, UnaNormaDeCeroOMenosSeRechaza) {
  TablasCSF t = TablasDefecto();
  for (double v : {0.0, -3.0}) {
    EXPECT_FALSE(t.FijaSensibilidadNorma(2, FilaNorma::Superior, v));
    EXPECT_FALSE(t.FijaContrasteNorma(2, FilaNorma::Superior, v));
  }
  EXPECT_FALSE(t.FijaSensibilidadNorma(6, FilaNorma::Superior, 10));
  EXPECT_EQ(t.norma(2, FilaNorma::Superior).sensibilidad, 200.0f);
  ASSERT_TRUE(t.FijaContrasteNorma(2, FilaNorma::Superior, 4));
  EXPECT_EQ(t.norma(2, FilaNorma::Superior).sensibilidad, 25.0f);
}

}  // namespace
}  // namespace zev::csf

// The preferences file of the equal and different groups exercises and
// the older files the equal groups exercise converts.

#include "PrefeIguales.h"

#include "FicheroPrefe.h"
#include "Registro.h"

#include <gtest/gtest.h>

namespace zev::iguales {
namespace {

LineaComun Comun() {
  return {Valor::Texto(QStringLiteral("14.33")), Valor::Numero(100), Valor::Texto(QStringLiteral("40")),
          Valor::Texto(QStringLiteral("52.5")), Valor::Booleano(false), Valor::Texto(QStringLiteral("1"))};
}

// The shell's 28 values with the given P20..P27 and data values.
ValoresPrefe Valores(const std::array<const char*, 8> p20a27, int letra = 1) {
  ValoresPrefe p;
  for (auto& v : p) v = Valor::Texto(QString());
  const std::array<int, 9> datos = {12, 0, 0, 0, 30, 4, 15, 120, 180};
  for (int k = 0; k < 9; ++k) p[k] = Valor::Numero(datos[k]);
  p[19] = Valor::Numero(letra);
  for (int k = 0; k < 8; ++k) p[20 + k] = Valor::Texto(QString::fromLatin1(p20a27[k]));
  return p;
}

QByteArray Antiguo(const ValoresPrefe& p, bool colores, bool limites) {
  EscritorRegistros e;
  e.Texto(QStringLiteral("X9")).FinLinea();
  for (const Valor& v : Comun()) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, p);
  if (colores)
    for (int i = 0; i < 9; ++i) e.Entero(10 + i).Entero(20 + i).Entero(30 + i).FinLinea();
  if (limites)
    for (int i = 0; i < 7; ++i) e.Numero(900 + i).Numero(i).FinLinea();
  return e.Bytes();
}

QByteArray Color8() {
  EscritorRegistros e;
  for (int i = 0; i < 9; ++i) e.Entero(200 + i).Entero(100).Entero(50).FinLinea();
  return e.Bytes();
}

TEST(PrefeIguales, LosBytesSeLeenIgualesYEnSuOrden) {
  PrefeGrupos p = PrefeDefecto();
  p.id = QStringLiteral("P-7");
  p.ajustes[kGrupos] = 12;
  p.ajustes[kAyudas] = 3;
  p.colores[2][8] = 7;
  p.limites[4] = {250, 2};
  const QByteArray bytes = BytesPrefeGrupos(p, Comun());
  const QList<QByteArray> lineas = bytes.split('\n');
  ASSERT_GE(lineas.size(), 21);
  EXPECT_EQ(lineas[0].trimmed(), QByteArray("\"P-7\""));
  EXPECT_EQ(lineas[2].trimmed(), QByteArray("0,10,12,3,20,100,200"));
  EXPECT_EQ(lineas[3].trimmed(), QByteArray("3,0,0,0,0,0,0"));
  EXPECT_EQ(lineas[4].trimmed(), QByteArray("1,1,0,0,0,0,1"));
  EXPECT_EQ(lineas[5].trimmed(), QByteArray("0,0,128"));
  EXPECT_EQ(lineas[13].trimmed(), QByteArray("0,204,7"));
  const auto leido = LeePrefeGrupos(bytes);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, p);
  EXPECT_EQ(BytesPrefeGrupos(*leido, Comun()), bytes);
}

// A file cut short, a setting or colour that is no number, a colour
// outside 0..255: nothing is taken.
TEST(PrefeIguales, UnFicheroDanadoNoSeLee) {
  const QByteArray bien = BytesPrefeGrupos(PrefeDefecto(), Comun());
  const QList<QByteArray> lineas = bien.split('\n');
  const auto cambia = [&](int linea, const QByteArray& texto) {
    QList<QByteArray> l = lineas;
    l[linea] = texto;
    return l.join('\n');
  };
  const QByteArray casos[] = {
      bien.left(bien.size() / 2), cambia(2, "0,10,x,3,20,100,200"), cambia(6, "240,300,180"),
      cambia(5, "0,0"),          cambia(16, "\"abc\",1"),            QByteArray(),
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(LeePrefeGrupos(b)) << b.toStdString();
}

TEST(PrefeIguales, ValoresAntiguosComoAjustes) {
  const struct {
    std::array<const char*, 8> p;
    int letra;
    std::array<int, 11> esperado;  // bold, italic, capital, type, dyslexia, frames, sound, legends, pause, mode, eye
    int nivel;
    int indiceLetra;
  } casos[] = {
      {{"101", "1", "01", "1", "1", "11", "21", "11"}, 3, {1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 1}, 1, 3},
      {{"1", "2", "0", "0", "0", "1", "0", "5"}, 99, {1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}, 0, 2},
      {{"000", "7", "10", "0", "1", "01", "39", "x1"}, 15, {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, 0, 15},
  };
  for (const auto& k : casos) {
    const auto p = ConvierteValores(Valores(k.p, k.letra), 40);
    ASSERT_TRUE(p);
    const std::array<Ajuste, 11> orden = {kNegrita, kItalica, kCapital, kTipo,     kDislexia, kMarcos,
                                          kSonido,  kLeyendas, kPausa,   kModoColor, kOjo};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(p->ajustes[orden[i]], k.esperado[i]) << k.p[0] << " " << i;
    EXPECT_EQ(p->ajustes[kNivel], k.nivel);
    EXPECT_EQ(p->ajustes[kLetra], k.indiceLetra);
    EXPECT_EQ(p->ajustes[kDistancia], 40);
    // P0 and P4..P8 are the presentations, groups, characters, size and spacings.
    EXPECT_EQ(p->ajustes[kPresentaciones], 12);
    EXPECT_EQ(p->ajustes[kGrupos], 30);
    EXPECT_EQ(p->ajustes[kCaracteres], 4);
    EXPECT_EQ(p->ajustes[kTamano], 15);
    EXPECT_EQ(p->ajustes[kEspacioV], 180);
    EXPECT_EQ(p->ajustes[kAyudas], 0);
  }
  // A style text with a letter in it, or no style at all, is not taken.
  EXPECT_FALSE(ConvierteValores(Valores({"1a1", "1", "0", "0", "0", "1", "0", "0"}), 0));
  EXPECT_FALSE(ConvierteValores(Valores({"", "1", "0", "0", "0", "1", "0", "0"}), 0));
}

TEST(PrefeIguales, LosFicherosAntiguos) {
  const ValoresPrefe v = Valores({"101", "1", "01", "1", "1", "11", "20", "11"});
  // With its limits, and ending after its colours (the built-in limits).
  const auto conLimites = LeePrefeIgualCar(Antiguo(v, true, true));
  ASSERT_TRUE(conLimites);
  EXPECT_EQ(conLimites->colores[1][3], 14);
  EXPECT_DOUBLE_EQ(conLimites->limites[6].maximo, 906);
  EXPECT_EQ(conLimites->ajustes[kDistancia], 40);
  const auto sinLimites = LeePrefeIgualCar(Antiguo(v, true, false));
  ASSERT_TRUE(sinLimites);
  EXPECT_DOUBLE_EQ(sinLimites->limites[0].maximo, 600);
  EXPECT_FALSE(LeePrefeIgualCar(Antiguo(v, false, false)));
  // PrefeCaracter takes its colours from Color8 and the built-in limits.
  const auto caracter = LeePrefeCaracter(Antiguo(v, false, false), Color8());
  ASSERT_TRUE(caracter);
  EXPECT_EQ(caracter->colores[2][6], 208);
  EXPECT_EQ(caracter->limites, LimitesDefecto());
  EXPECT_FALSE(LeePrefeCaracter(Antiguo(v, false, false), Color8().left(20)));
  EXPECT_FALSE(LeePrefeCaracter(Antiguo(v, false, false).left(30), Color8()));
}

}  // namespace
}  // namespace zev::iguales

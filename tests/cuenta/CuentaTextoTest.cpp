// The counting screen's arithmetic: the target rule, the letter sets, the
// fitting of the letter size, the places of the letters, and the scoring
// of answers with its rounding.

#include "CuentaTexto.h"

#include "Azar.h"
#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

QStringList Letras(const QString& texto) {
  QStringList l;
  for (QChar c : texto) l << QString(c);
  return l;
}

TEST(EligeObjetivo, ElMasFrecuenteElPrimeroEnEmpateYNuncaDosVecesSeguidas) {
  const QString juego = cuenta::JuegoLetras(false, false);
  const struct {
    const char* texto;
    const char* anterior;
    const char* objetivo;
    int esperado;
  } casos[] = {
      {"aaaaaccccc", "", "a", 5},   // a tie: the first of the set
      {"cccccaaaaa", "", "a", 5},   // whatever the order in the text
      {"aaaaaccccc", "a", "c", 5},  // the previous target gives way
      {"aaaaacccccb", "a", "c", 5},
      {"aaab", "a", "b", 1},
      {"z", "", "z", 1},            // one line of one letter
      {"z", "z", "z", 1},           // no other letter: the previous stays
      {"zzz", "b", "z", 3},
  };
  for (const auto& c : casos) {
    const cuenta::Texto t = cuenta::EligeObjetivo(Letras(QString::fromLatin1(c.texto)), juego,
                                                  QString::fromLatin1(c.anterior));
    EXPECT_EQ(t.objetivo, QString::fromLatin1(c.objetivo)) << c.texto << " / " << c.anterior;
    EXPECT_EQ(t.esperado, c.esperado) << c.texto;
  }
}

TEST(GeneraTexto, LetrasDelJuegoYElObjetivoCuentaLoQueHay) {
  Azar azar;
  for (uint64_t semilla : {1u, 5u, 99u}) {
    azar.Siembra(semilla);
    QString anterior;
    for (bool dislexia : {false, true}) {
      const QString juego = cuenta::JuegoLetras(false, dislexia);
      const cuenta::Texto t = cuenta::GeneraTexto(juego, 3, 13, anterior, azar);
      ASSERT_EQ(t.letras.size(), 39);
      for (const QString& l : t.letras) EXPECT_TRUE(juego.contains(l)) << l.toStdString();
      EXPECT_EQ(t.letras.count(t.objetivo), t.esperado);
      EXPECT_NE(t.objetivo, anterior);
      anterior = t.objetivo;
    }
  }
}

TEST(JuegoLetras, SinUveDobleYLaDislexiaEnMinusculas) {
  for (bool capital : {false, true}) {
    const QString j = cuenta::JuegoLetras(capital, false);
    EXPECT_EQ(j.size(), 25);
    EXPECT_FALSE(j.contains(u'w', Qt::CaseInsensitive));
  }
  EXPECT_EQ(cuenta::JuegoLetras(true, true), QStringLiteral("bpdqnu"));
  EXPECT_EQ(cuenta::LetrasMuestra(false, true).size(), 24);
  EXPECT_EQ(cuenta::LetrasMuestra(true, false), cuenta::JuegoLetras(true, false));
}

// A letter W wide 0.9 of its height, the line 1.15 of the point size in
// twips (20 a point).
cuenta::MideLetra Medida() {
  return [](double puntos) { return std::array<double, 2>{18 * puntos, 23 * puntos}; };
}

// 28800 × 16200 twips on a screen 48 cm × 27 cm: 60 twips a millimetre.
const EscalaReal kEscala{60, 60};

TEST(AjustaMedidas, LaLetraBajaDeUnMilimetroHastaQueCabe) {
  // 20 mm: 83.7 pt, cells of 1507 × 1925 twips: 4 lines, 17 characters.
  const cuenta::Ajuste a = cuenta::AjustaMedidas(28800, 16200, kEscala, 20, 0, 0, 3, 13, Medida());
  EXPECT_FALSE(a.maximoTamano);
  EXPECT_EQ(a.tamanoMm, 20);
  EXPECT_NEAR(a.puntos, 60.0 * 20 / 14.33, 1e-9);
  EXPECT_EQ(a.maximoLineas, 4);
  EXPECT_EQ(a.maximoCaracteres, 17);
  EXPECT_EQ(a.lineas, 3);
  EXPECT_EQ(a.caracteres, 13);

  // 40 mm leaves [16200 / 3851] - 4 = 0 lines: down to the first size with one.
  const cuenta::Ajuste b = cuenta::AjustaMedidas(28800, 16200, kEscala, 40, 20, 4, 9, 30, Medida());
  ASSERT_TRUE(b.maximoTamano);
  EXPECT_EQ(*b.maximoTamano, b.tamanoMm);
  EXPECT_LT(b.tamanoMm, 40);
  EXPECT_GE(b.maximoLineas, 1);
  const cuenta::Ajuste mayor = cuenta::AjustaMedidas(28800, 16200, kEscala, b.tamanoMm + 1, 20, 4, 9, 30, Medida());
  EXPECT_TRUE(mayor.maximoTamano);
  // Lowered to the maxima met on the way down, never above the last ones.
  EXPECT_EQ(b.lineas, 1);
  EXPECT_LE(b.caracteres, b.maximoCaracteres);
  EXPECT_FALSE(b.error);

  // A size far beyond the screen ends where 40 mm ends.
  const cuenta::Ajuste enorme = cuenta::AjustaMedidas(28800, 16200, kEscala, 1e6, 20, 4, 9, 30, Medida());
  EXPECT_EQ(enorme.tamanoMm, b.tamanoMm);

  // "0 = as many as fit" is left as it is.
  const cuenta::Ajuste cero = cuenta::AjustaMedidas(28800, 16200, kEscala, 20, 0, 0, 0, 0, Medida());
  EXPECT_EQ(cero.lineas, 0);
  EXPECT_EQ(cero.caracteres, 0);
}

TEST(AjustaMedidas, SinTamanoQueQuepaErrorDeTexto) {
  const cuenta::Ajuste a = cuenta::AjustaMedidas(300, 300, kEscala, 5, 0, 0, 3, 3, Medida());
  EXPECT_TRUE(a.error);
  EXPECT_LT(a.tamanoMm, 1);
}

TEST(DisponeLetras, BloqueCentradoConUnaCeldaArriba) {
  const cuenta::Disposicion d = cuenta::DisponeLetras(12000, 9000, 2, 3, 1000, 1500, 100);
  ASSERT_EQ(d.lugares.size(), 6u);
  // t0 = [9000 - 4 × 1500] / 2 = 1500; x = (12000 - 3000) / 2 + 500 + 100.
  EXPECT_EQ(d.arriba, 1500);
  EXPECT_EQ(d.abajo, 1500 + 3 * 1500);
  EXPECT_EQ(d.lugares[0].x, 5100);
  EXPECT_EQ(d.lugares[0].y, 3000);
  EXPECT_EQ(d.lugares[2].x, 7100);
  EXPECT_EQ(d.lugares[3].y, 4500);
}

TEST(LeeRespuesta, CuatroCaracteresNumeroRedondeadoAlPar) {
  const SignosDecimales antes = SignosActuales();
  for (const SignosDecimales signos : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(signos);
    const struct {
      const char* texto;
      std::optional<int> valor;
    } casos[] = {{"9", 9}, {"12345", 1234}, {"abc", std::nullopt}, {"", std::nullopt},
                 {"8.5", 8},  {"9,5", 10},   {"12a", std::nullopt}};
    for (const auto& c : casos) EXPECT_EQ(cuenta::LeeRespuesta(QString::fromLatin1(c.texto)), c.valor) << c.texto;
  }
  FijaSignos(antes);
}

TEST(Puntua, AciertosFallosErrorYTiempo) {
  SerieResultados s;
  cuenta::Puntua(s, 9, 12, 2.5);
  cuenta::Puntua(s, 9, 9, 1.5);
  EXPECT_EQ(s.aciertos, 1);
  EXPECT_EQ(s.fallos, 1);
  EXPECT_FLOAT_EQ(s.sumaErrores, 3);
  EXPECT_FLOAT_EQ(s.tiempoTotal, 4);
}

TEST(ValoresPanel, PorcentajesAlParYFormatosDelSigno) {
  SerieResultados s;
  s.aciertos = 1;
  s.fallos = 7;
  s.sumaErrores = 6;
  s.tiempoTotal = 100;
  const auto v = cuenta::ValoresPanel(s, u',');
  // 12.5 and 87.5 go to the even neighbours.
  EXPECT_EQ(v[5], QStringLiteral("12"));
  EXPECT_EQ(v[6], QStringLiteral("88"));
  EXPECT_EQ(v[0], QStringLiteral("0,75"));
  EXPECT_EQ(v[3], QStringLiteral("12,50"));
  EXPECT_EQ(v[4], QStringLiteral("8"));
  EXPECT_EQ(cuenta::ValoresPanel(s, u'.')[0], QStringLiteral("0.75"));
  for (const QString& t : cuenta::ValoresPanel(SerieResultados{}, u'.')) EXPECT_TRUE(t.isEmpty());
}

}  // namespace
}  // namespace zev

/*
 * Checks the metronome's calculations as plain functions, with no window, clock or sound involved.
 * Times and random draws are passed in by the tests, so the tables can state exact results. A
 * rate, an average or a count that cannot be worked out is expected as an empty optional, not as a
 * zero. Corners are numbered 0 to 3, while the panels of a sequence go from 1 to 4.
 */
#include "CalculosMetronomo.h"

#include <gtest/gtest.h>

#include <random>

namespace zev::metronomo {
namespace {

TEST(RitmoDeMomentos, ElRitmoEsSesentaEntreElIntervaloMedio) {
  const struct {
    std::vector<double> momentos;
    std::optional<int> ritmo;
  } casos[] = {
      {{0.0, 0.6, 1.2, 1.8, 2.4}, 100},
      {{0.0, 0.5, 1.1, 1.6, 2.1}, 114},  // 60 / 0.525 = 114.28
      {{0.0, 0.5, 1.0, 1.5}, 120},
      {{10.0, 10.8}, 75},
      {{0.0, 0.48}, 125},
      {{0.0, 0.0, 0.0, 0.0, 0.0}, std::nullopt},  // a sum of 0 gives no rate
      {{2.0, 1.0, 0.5}, std::nullopt},            // nor one below 0
      {{1.0}, std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(RitmoDeMomentos(c.momentos), c.ritmo) << c.momentos.size();
}

// The touches are taken in the order they came, whichever corner each was.
TEST(RitmoDeMomentos, CuatroEsquinasEnElOrdenDeLosToques) {
  // Times are stored by corner and the second list gives the order of touch: corners 1, 3, 2, 0
  // read 0.0, 0.5, 1.0, 1.5, a mean of 0.5 s and so 120. Read as 0, 1, 2, 3, the last time falls
  // before the first and there is no rate.
  EXPECT_EQ(RitmoCuatroEsquinas({1.5, 0.0, 1.0, 0.5}, {1, 3, 2, 0}), 120);
  EXPECT_EQ(RitmoCuatroEsquinas({1.5, 0.0, 1.0, 0.5}, {0, 1, 2, 3}), std::nullopt);
  EXPECT_EQ(RitmoCuatroEsquinas({0, 0, 0, 0}, {0, 1, 2, 7}), std::nullopt);
}

// The draws come from a list; each case names the corner taken.
TEST(SorteaEsquina, NuncaLaUltimaNiLaAnterior) {
  // A draw times 4, cut to a whole number, is the corner; 4 stands for none shown yet. With 1
  // shown last, 0.3 and 0.26 both give 1 and are drawn again, then 0.6 gives 2: three draws used.
  const struct {
    int ultima, anterior;
    std::vector<double> rnd;
    int esquina;
    size_t usados;
  } casos[] = {
      {4, 4, {0.3}, 1, 1},
      {1, 4, {0.3, 0.26, 0.6}, 2, 3},
      {2, 1, {0.5, 0.3, 0.9}, 3, 3},
      {3, 0, {0.0, 0.99, 0.26}, 1, 3},
  };
  for (const auto& c : casos) {
    size_t i = 0;
    EXPECT_EQ(SorteaEsquina(c.ultima, c.anterior, [&] { return c.rnd.at(i++); }), c.esquina) << c.ultima;
    EXPECT_EQ(i, c.usados);
  }
  // From the third square on, each is one of the two not shown last.
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(0, 1);
  int ultima = 4, anterior = 4;
  for (int k = 0; k < 1000; ++k) {
    const int a = SorteaEsquina(ultima, anterior, [&] { return u(g); });
    ASSERT_TRUE(a != ultima && a != anterior && a >= 0 && a < 4);
    // The older corner must be saved before the newer one is overwritten.
    anterior = ultima;
    ultima = a;
  }
}

TEST(EsperaSiguienteMs, DeSetecientosAMilTrescientosEnPasosDeCien) {
  const struct {
    double rnd;
    int ms;
  } casos[] = {{0.0, 700}, {0.142, 700}, {0.143, 800}, {0.5, 1000}, {0.9999, 1300}};
  // The draw picks one of seven steps: 0.142 * 7 = 0.994 stays at 700, 0.143 * 7 = 1.001 moves to
  // 800.
  for (const auto& c : casos) EXPECT_EQ(EsperaSiguienteMs(c.rnd), c.ms) << c.rnd;
}

TEST(Esquinas, MediasCorridasYResumen) {
  Esquinas e;
  e.Anota(0, 0.5);
  e.Anota(0, 0.7);
  e.Anota(2, 1.0);
  e.Anota(3, 0.125);
  const ResumenEsquinas r = Resume(e);
  EXPECT_EQ(r.n, (std::array<int, 4>{2, 0, 1, 1}));
  EXPECT_DOUBLE_EQ(*r.media[0], 0.6);
  EXPECT_FALSE(r.media[1]);
  EXPECT_DOUBLE_EQ(*r.media[3], 0.12);  // half to even
  EXPECT_EQ(r.total, 4);
  // Weighted by touches: averaging the three corner means instead would give 0.57.
  EXPECT_DOUBLE_EQ(*r.mediaTotal, 0.58);  // 2.325 / 4

  const ResumenEsquinas vacio = Resume(Esquinas{});
  EXPECT_EQ(vacio.total, 0);
  EXPECT_FALSE(vacio.mediaTotal);
  for (const auto& m : vacio.media) EXPECT_FALSE(m);
}

TEST(Compara, LasRespuestasContraLaSecuencia) {
  // Zeroed, so position 4 matches no panel and the fourth answer below fails.
  Secuencia s{};
  s[0] = 4;  // position 0 is never played
  s[1] = 2;
  s[2] = 3;
  s[3] = 3;
  const struct {
    std::vector<int> respuestas;
    int longitud;
    Respuesta r;
  } casos[] = {
      {{}, 1, Respuesta::Sigue},          {{2}, 1, Respuesta::Acierto},    {{4}, 1, Respuesta::Fallo},
      {{2, 3}, 3, Respuesta::Sigue},      {{2, 3, 3}, 3, Respuesta::Acierto}, {{2, 3, 1}, 3, Respuesta::Fallo},
      {{2, 3, 3, 1}, 3, Respuesta::Fallo},  // past the length, against the next position
  };
  for (const auto& c : casos) EXPECT_EQ(Compara(s, c.respuestas, c.longitud), c.r) << c.respuestas.size();

  // A hundred right answers at length 100: a success.
  Secuencia llena{};
  llena.fill(1);
  EXPECT_EQ(Compara(llena, std::vector<int>(100, 1), 100), Respuesta::Acierto);
}

TEST(NuevaSecuencia, PanelesDeUnoACuatro) {
  double r = 0;
  // The draws run 0.33, 0.66, 0.99, 0, which times 4, cut, plus 1 give 2, 3, 4, 1.
  const Secuencia s = NuevaSecuencia([&] { return r = (r >= 0.99 ? 0.0 : r + 0.33); });
  for (int p : s) EXPECT_TRUE(p >= 1 && p <= 4);
  EXPECT_EQ(s[0], 2);
  EXPECT_EQ(s[1], 3);
  EXPECT_EQ(s[2], 4);
  EXPECT_EQ(s[3], 1);
}

TEST(TercioDeTiempoMs, UnTercioDeLatido) {
  const struct {
    double ritmo;
    int ms;
  } casos[] = {{60, 333}, {120, 167}, {200, 100}, {80, 250}, {0, 20000}};
  // 20000 / rate, rounded to nearest: 166.67 gives 167. A rate of 0 yields the same wait as a rate
  // of 1.
  for (const auto& c : casos) EXPECT_EQ(TercioDeTiempoMs(c.ritmo), c.ms) << c.ritmo;
}

}  // namespace
}  // namespace zev::metronomo

// The stepped motion on the clock seam: the steps a run of frames takes
// follow the time on the clock, whatever the frames' rhythm; a pause moves
// nothing; each frame paints once, after its steps.

#include "AnimacionPasos.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

TEST(CuentaPasos, LosPasosDebidosSonLosPeriodosEnterosSinLasPausas) {
  CuentaPasos c;
  c.Arranca(1'000, 10);
  struct Caso {
    int64_t ahora;
    int64_t pendientes;
  };
  // Before the first period none; then every whole period once.
  for (Caso k : {Caso{1'000, 0}, Caso{1'009, 0}, Caso{1'010, 1}, Caso{1'035, 3}}) EXPECT_EQ(c.Pendientes(k.ahora), k.pendientes) << k.ahora;
  c.Toma(3);
  EXPECT_EQ(c.Pendientes(1'035), 0);
  EXPECT_EQ(c.DesdeUltimoNs(1'035), 5);
  c.Pausa(1'036);
  EXPECT_EQ(c.Pendientes(5'000), 0);
  EXPECT_EQ(c.EnMovimientoNs(5'000), 36);
  c.Reanuda(9'000);
  EXPECT_EQ(c.EnMovimientoNs(9'004), 40);
  EXPECT_EQ(c.Pendientes(9'004), 1);
  // A clock standing behind the start counts nothing.
  CuentaPasos atras;
  atras.Arranca(500, 10);
  EXPECT_EQ(atras.Pendientes(100), 0);
  EXPECT_EQ(atras.EnMovimientoNs(100), 0);
}

struct Instalados {
  Instalados() {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
  }
  ~Instalados() {
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  RelojFijo reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
  FotogramasFijos pantalla{60'000};
};

// What a run of frames of the given lengths (ms) gives: the steps taken
// by each frame's end and the paints.
struct Registro {
  std::vector<int64_t> pasosTrasFotograma;
  int pintas = 0;
  std::vector<double> desdePaso;
};

Registro Corre(const std::vector<int>& fotogramasMs, double periodoMs) {
  Instalados i;
  AnimacionPasos a;
  Registro r;
  int64_t pasos = 0;
  QObject::connect(&a, &AnimacionPasos::Paso, [&] { ++pasos; });
  QObject::connect(&a, &AnimacionPasos::Pinta, [&](double ms) {
    ++r.pintas;
    r.desdePaso.push_back(ms);
  });
  a.Arranca(periodoMs);
  for (int ms : fotogramasMs) {
    i.reloj.Avanza(ms);
    a.Fotograma();
    r.pasosTrasFotograma.push_back(pasos);
  }
  return r;
}

TEST(AnimacionPasos, ElRitmoDeLosFotogramasNoCambiaLosPasos) {
  // 1,000 ms in frames of 17 ms, of uneven lengths, and with one frame
  // 200 ms late: each ends with 76 steps of 13 ms, one paint a frame.
  const std::vector<int> parejos(59, 17);
  std::vector<int> desiguales;
  for (int k = 0, total = 0; total < 1003; ++k) {
    const int ms = (k % 3 == 0) ? 5 : (k % 3 == 1) ? 29 : 17;
    desiguales.push_back(std::min(ms, 1003 - total));
    total += desiguales.back();
  }
  std::vector<int> tarde(40, 17);
  tarde.push_back(200 + 123);
  for (const auto& [nombre, fotogramas] :
       {std::pair{"parejos", parejos}, std::pair{"desiguales", desiguales}, std::pair{"tarde", tarde}}) {
    const Registro r = Corre(fotogramas, 13);
    EXPECT_EQ(r.pasosTrasFotograma.back(), 1003 / 13) << nombre;
    EXPECT_EQ(r.pintas, static_cast<int>(fotogramas.size())) << nombre;
    // The paint knows where within the step the frame falls.
    EXPECT_DOUBLE_EQ(r.desdePaso.back(), 1003 % 13) << nombre;
  }
  // The late frame takes the missed steps at once: 680 ms then 1003 ms.
  const Registro r = Corre(tarde, 13);
  EXPECT_EQ(r.pasosTrasFotograma[39], 680 / 13);
}

TEST(AnimacionPasos, UnaPausaNoMueveNadaYNoCuentaComoMovimiento) {
  Instalados i;
  AnimacionPasos a;
  int pasos = 0;
  int pintas = 0;
  QObject::connect(&a, &AnimacionPasos::Paso, [&] { ++pasos; });
  QObject::connect(&a, &AnimacionPasos::Pinta, [&](double) { ++pintas; });
  a.Arranca(10);
  i.reloj.Avanza(55);
  a.Fotograma();
  ASSERT_EQ(pasos, 5);
  a.Pausa();
  i.reloj.Avanza(5'000);
  a.Fotograma();
  EXPECT_EQ(pasos, 5);
  EXPECT_EQ(pintas, 1);
  a.Reanuda();
  a.Fotograma();
  EXPECT_EQ(pasos, 5);
  i.reloj.Avanza(5);
  a.Fotograma();
  EXPECT_EQ(pasos, 6);
  EXPECT_DOUBLE_EQ(a.SegundosEnMovimiento(), 0.060);
}

TEST(AnimacionPasos, UnPasoQueParaDejaLosDemas) {
  Instalados i;
  AnimacionPasos a;
  int pasos = 0;
  int pintas = 0;
  QObject::connect(&a, &AnimacionPasos::Paso, [&] {
    if (++pasos == 3) a.Para();
  });
  QObject::connect(&a, &AnimacionPasos::Pinta, [&](double) { ++pintas; });
  a.Arranca(10);
  i.reloj.Avanza(100);
  a.Fotograma();
  EXPECT_EQ(pasos, 3);
  EXPECT_EQ(pintas, 0);
  EXPECT_FALSE(a.enMarcha());
  // The frames follow the display in force: 60 Hz asks every 16 ms.
  AnimacionPasos b;
  b.Arranca(10);
  EXPECT_EQ(b.periodoFotogramaMs(), 16);
}

}  // namespace
}  // namespace zev

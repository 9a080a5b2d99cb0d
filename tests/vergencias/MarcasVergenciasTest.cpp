// The marking schemes as tables of presses and keys, with the values they
// mark and the beeps they ask for; the means of a condition and the
// summary lines.

#include "MarcasVergencias.h"

#include <gtest/gtest.h>

#include <vector>

namespace zev::vergencias {
namespace {

using M = Accion::Mueve;
using Marcas = std::array<std::optional<double>, 3>;

Marcas Ms(std::optional<double> b = {}, std::optional<double> r = {}, std::optional<double> c = {}) { return {b, r, c}; }

// One press or key: where the targets stand, and what it must give.
struct Paso {
  double separacion;
  double sentido;
  bool cambioPendiente;
  int estado;  // the state after it
  M mueve;
  std::optional<Pitido> pitido;
  Marcas marcas;
  bool programaCambio = false;
  bool acumula = false;
};

void Recorre(const std::vector<Paso>& pasos, bool mideBorroso, bool conRaton) {
  EstadoAutomatico e;
  int n = 0;
  for (const Paso& p : pasos) {
    SCOPED_TRACE(n++);
    // 0.001 dioptres a twip; the selected base's direction is -1.
    const Lectura l{p.separacion, 0.001, p.sentido, -1, p.cambioPendiente};
    const Accion a = conRaton ? PulsaCampo(e, l, mideBorroso) : PulsaEnter(e, l, mideBorroso);
    EXPECT_EQ(e.estado, p.estado);
    EXPECT_EQ(a.mueve, p.mueve);
    EXPECT_EQ(a.pitido, p.pitido);
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(a.marcas[k].has_value(), p.marcas[k].has_value()) << k;
      if (p.marcas[k]) { EXPECT_DOUBLE_EQ(*a.marcas[k], *p.marcas[k]) << k; }
    }
    EXPECT_EQ(a.programaCambio, p.programaCambio);
    EXPECT_EQ(a.acumula, p.acumula);
  }
}

TEST(MarcasVergencias, ConElRatonYBorroso) {
  Recorre({{0, -1, false, 2, M::Arranca, {}, Ms()},
           {-3000, -1, false, 3, M::Arranca, Pitido{1000, 200}, Ms(6.0)},
           {-5120, -1, false, 4, M::Arranca, Pitido{700, 200}, Ms({}, 10.2), true},
           // After the reversal: approaching, the targets still apart.
           {-2040, 1, false, 4, M::Para, Pitido{1000, 200}, Ms({}, {}, 4.1), false, true}},
          true, true);
}

TEST(MarcasVergencias, ConElRatonSinBorrosoYRecobroAntesDelCambio) {
  // The second press takes the break at once; a recovery within the
  // second after it is positive and the reversal never comes.
  Recorre({{0, -1, false, 2, M::Arranca, {}, Ms()},
           {-4000, -1, false, 4, M::Arranca, Pitido{700, 200}, Ms(0.0, 8.0), true},
           {-4400, -1, true, 4, M::Para, Pitido{1000, 200}, Ms({}, {}, 8.8), false, true}},
          false, true);
  // Targets that crossed before the recovery: a negative recovery.
  Recorre({{0, -1, false, 2, M::Arranca, {}, Ms()},
           {-4000, -1, false, 4, M::Arranca, Pitido{700, 200}, Ms(0.0, 8.0), true},
           {600, 1, false, 4, M::Para, Pitido{1000, 200}, Ms({}, {}, -1.2), false, true}},
          false, true);
}

TEST(MarcasVergencias, ConIntro) {
  Recorre({{0, -1, false, 2, M::Arranca, {}, Ms()},
           {-3000, -1, false, 3, M::Arranca, Pitido{1000, 40}, Ms(6.0)},
           {-5120, -1, false, 4, M::Arranca, Pitido{500, 40}, Ms({}, 10.2)},
           // The approach starts at this key, not a second after the break.
           {-6000, -1, false, 5, M::Arranca, {}, Ms()},
           {-2040, 1, false, 6, M::Arranca, Pitido{1000, 40}, Ms({}, {}, 4.1)},
           {-2000, 1, false, 6, M::Para, {}, Ms(), false, true}},
          true, false);
  Recorre({{0, -1, false, 2, M::Arranca, {}, Ms()},
           {-4000, -1, false, 4, M::Arranca, Pitido{500, 40}, Ms(0.0, 8.0)}},
          false, false);
}

TEST(MarcasVergencias, AnotacionesDeTeclado) {
  struct Caso {
    bool mideBorroso;
    std::vector<Marcas> marcas;
  };
  // With blur: blur, break, recovery, then a mark that accepts; without:
  // break, recovery, accept. Values unrounded, positive toward the base.
  for (const Caso& c : {Caso{true, {Ms(3.0), Ms({}, 10.246), Ms({}, {}, 4.0), Ms()}},
                        Caso{false, {Ms(0.0, 10.246), Ms({}, {}, 4.0), Ms()}}}) {
    SCOPED_TRACE(c.mideBorroso);
    EstadoManual e;
    const std::vector<double> d = c.mideBorroso ? std::vector<double>{-1500, -5123, -2000, -2000}
                                                : std::vector<double>{-5123, -2000, -2000};
    for (size_t i = 0; i < c.marcas.size(); ++i) {
      const Accion a = AnotaManual(e, {d[i], 0.001, -1, -1, false}, c.mideBorroso);
      for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(a.marcas[k].has_value(), c.marcas[i][k].has_value()) << i << " " << k;
        if (a.marcas[k]) { EXPECT_NEAR(*a.marcas[k], *c.marcas[i][k], 1e-12); }
      }
      EXPECT_EQ(a.acumula, i + 1 == c.marcas.size()) << i;
    }
    // Further marks do nothing until the next run.
    const Accion mas = AnotaManual(e, {-9000, 0.001, -1, -1, false}, c.mideBorroso);
    EXPECT_FALSE(mas.marcas[0] || mas.marcas[1] || mas.marcas[2] || mas.acumula || mas.pitido);
  }
}

TEST(MarcasVergencias, MediasYTextos) {
  MedidaCondicion m;
  for (const double rotura : {10.2, 9.8, 10.4}) {
    m.ultimo = {0, rotura, -1.0};
    Acumula(m);
  }
  EXPECT_EQ(m.cuenta, (std::array<int, 3>{3, 3, 3}));
  EXPECT_DOUBLE_EQ(Media(m.suma[Rotura], 3), 10.1);
  const PalabrasBase p{QStringLiteral(" B-ext"), QStringLiteral(" B-int")};
  const auto t = TextosCondicion(m, p, u',');
  EXPECT_EQ(t[Borroso], QStringLiteral("-"));
  EXPECT_EQ(t[Rotura], QStringLiteral("10,1 B-ext"));
  EXPECT_EQ(t[Recobro], QStringLiteral("1,0 B-int"));
}

TEST(MarcasVergencias, LineasDelResumen) {
  EntradaResumen e;
  e.hayHorizontales = true;
  e.mideBorroso = true;
  e.titulos = {QStringLiteral("Vergencias Horizontales"), QStringLiteral("Vergencias Verticales")};
  e.etiquetas = {QStringLiteral("Borroso"), QStringLiteral("Rotura"), QStringLiteral("Recobro")};
  for (int k = 0; k < 12; ++k) e.resultados[k] = QStringLiteral("r%1").arg(k);
  const QStringList cuatro = {QStringLiteral("Vergencias Horizontales"), QStringLiteral("  Borroso = r0    r3"),
                              QStringLiteral("   Rotura = r1    r4"), QStringLiteral("  Recobro = r2    r5")};
  EXPECT_EQ(ComponeResumen(e), cuatro);
  e.mideBorroso = false;
  e.hayHorizontales = false;
  e.hayVerticales = true;
  EXPECT_EQ(ComponeResumen(e), (QStringList{QStringLiteral("Vergencias Verticales"), QStringLiteral("   Rotura = r7    r10"),
                                            QStringLiteral("  Recobro = r8    r11")}));
}

}  // namespace
}  // namespace zev::vergencias

// The vocabulary of the arrows exercise by tables: the answer table against
// the operations done on the keypad's grid, the cell of a press, the cell
// of a key, the direction sets and the captions.

#include "TablaFlechas.h"

#include "CodigosTecla.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace zev::flechas {
namespace {

// The cell's column (-1, 0, 1 from the left) and row (-1 bottom .. 1 top).
std::pair<int, int> Lugar(int celda) { return {(celda - 1) % 3 - 1, (celda - 1) / 3 - 1}; }
int Celda(int x, int y) { return (y + 1) * 3 + (x + 1) + 1; }

// Each operation done on the grid: the table must agree with the geometry
// for every direction.
TEST(TablaFlechas, LaTablaEsLaOperacionSobreLaRejilla) {
  for (int d = 1; d <= 9; ++d) {
    const auto [x, y] = Lugar(d);
    const int esperado[kOperaciones] = {Celda(x, y),  Celda(y, -x), Celda(-x, -y),
                                        Celda(-y, x), Celda(x, -y), Celda(-x, y)};
    for (int op = 0; op < kOperaciones; ++op)
      EXPECT_EQ(TablaRespuestas(d, op), esperado[op]) << "direction " << d << " operation " << op;
  }
}

TEST(TablaFlechas, FilasDeLaTabla) {
  struct Caso {
    int d;
    std::array<int, 6> fila;
  };
  for (const Caso& c : {Caso{1, {1, 7, 9, 3, 7, 3}}, Caso{8, {8, 6, 2, 4, 2, 8}}, Caso{9, {9, 3, 1, 7, 3, 7}},
                        Caso{5, {5, 5, 5, 5, 5, 5}}})
    for (int op = 0; op < 6; ++op) EXPECT_EQ(TablaRespuestas(c.d, op), c.fila[op]) << c.d << " " << op;
}

TEST(TablaFlechas, CeldaDeUnaPulsacion) {
  struct Caso {
    double x, y;
    int celda;
  };
  // A box of 1000 by 600: the columns end at 400 and 600, the bands at 200 and 400.
  for (const Caso& c : {Caso{0, 0, 7}, Caso{390, 10, 7}, Caso{399.9, 199.9, 7}, Caso{400, 0, 8}, Caso{599, 199, 8},
                        Caso{600, 0, 9}, Caso{999, 10, 9}, Caso{10, 200, 4}, Caso{500, 300, 5}, Caso{700, 399, 6},
                        Caso{0, 400, 1}, Caso{500, 599, 2}, Caso{999, 599, 3}})
    EXPECT_EQ(CalculaCelda(c.x, c.y, 1000, 600), c.celda) << c.x << "," << c.y;
  // The edges of the box stay in its border cells.
  EXPECT_EQ(CalculaCelda(1000, 600, 1000, 600), 3);
}

TEST(TablaFlechas, CeldaDeUnaTecla) {
  struct Caso {
    int tecla;
    bool teclado;
    std::optional<int> celda;
  };
  for (const Caso& c : {Caso{Qt::Key_1, false, 1}, Caso{Qt::Key_4, false, 4}, Caso{Qt::Key_5, false, std::nullopt},
                        Caso{Qt::Key_9, false, 9}, Caso{Qt::Key_0, false, std::nullopt}, Caso{Qt::Key_5, true, 5},
                        Caso{Qt::Key_7, true, 7}, Caso{Qt::Key_3, true, 3}, Caso{Qt::Key_Left, false, 4},
                        Caso{Qt::Key_Up, false, 8}, Caso{Qt::Key_Right, false, 6}, Caso{Qt::Key_Down, false, 2},
                        Caso{Qt::Key_Left, true, 4}, Caso{Qt::Key_Home, true, std::nullopt},
                        Caso{Qt::Key_A, false, std::nullopt}, Caso{Qt::Key_Return, false, std::nullopt}})
    EXPECT_EQ(CeldaDeTecla(CodigoTecla(c.tecla, c.teclado)), c.celda) << c.tecla << " " << c.teclado;
}

TEST(TablaFlechas, ConjuntosYMuestra) {
  EXPECT_EQ(DireccionesDe(0), (std::vector<int>{2, 4, 6, 8}));
  EXPECT_EQ(DireccionesDe(1), (std::vector<int>{1, 3, 7, 9}));
  EXPECT_EQ(DireccionesDe(2), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(SecuenciaMuestra(0), (std::vector<int>{2, 6, 8, 4}));
  EXPECT_EQ(SecuenciaMuestra(1), (std::vector<int>{1, 3, 9, 7}));
  EXPECT_EQ(SecuenciaMuestra(2), (std::vector<int>{1, 2, 3, 6, 9, 8, 7, 4}));
}

TEST(TablaFlechas, Captions) {
  const QString giro = QStringLiteral("Giro");
  const QString azar = QStringLiteral("Aleatorio");
  const QStringList esperados = {QStringLiteral("Giro 0º"),  QStringLiteral("Giro 90º"), QStringLiteral("Giro 180º"),
                                 QStringLiteral("Giro -90º"), QStringLiteral("Reflex V"), QStringLiteral("Reflex H"),
                                 azar};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(CaptionOperacion(k, giro, azar), esperados[k]);
  // Before the tables are read the word is empty: the angle alone.
  EXPECT_EQ(CaptionOperacion(1, {}, azar), QStringLiteral(" 90º"));
}

}  // namespace
}  // namespace zev::flechas

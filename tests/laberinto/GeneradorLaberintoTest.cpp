// The boards of the maze and the path: the exit rows and the road tables;
// over many seeds and sizes every board whole (each cell open on a side,
// the border open only at the entry and the exits, the solution chain from
// the entry to the answer's exit, no decoy exit reachable, every road
// coded); a scripted draw giving a board traced by hand, the exit reached
// as the grid's last cell, and a seed giving one board.

#include "GeneradorLaberinto.h"
#include "TablasLaberinto.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

namespace zev::laberinto {
namespace {

TEST(TablasLaberinto, FilasDeSalidaYSusNumeros) {
  const struct {
    int filas, salidas;
    std::vector<int> esperadas;
  } casos[] = {{11, 3, {1, 6, 11}}, {19, 4, {1, 7, 13, 19}}, {7, 2, {1, 7}}, {5, 1, {5}},
               {31, 4, {1, 11, 21, 31}}, {5, 2, {1, 5}}, {9, 3, {1, 5, 9}}, {13, 4, {1, 5, 9, 13}}};
  for (const auto& c : casos) {
    const std::vector<int> filas = FilasSalida(c.filas, c.salidas);
    EXPECT_EQ(std::vector<int>(filas.begin() + 1, filas.end()), c.esperadas) << c.filas << "/" << c.salidas;
  }
  // Within the cap, the exit rows top down are numbered 1..S.
  for (int filas = 5; filas <= 31; filas += 2)
    for (int salidas = 1; salidas <= 4; ++salidas) {
      if ((filas < 7 && salidas > 2) || (filas <= 10 && salidas > 3)) continue;
      const std::vector<int> f = FilasSalida(filas, salidas);
      for (int i = 1; i <= salidas; ++i) EXPECT_EQ(NumeroSalida(f[i], filas, salidas), i) << filas << "/" << salidas;
    }
}

TEST(TablasLaberinto, CodigosYFormasDelCamino) {
  // Open sides as left, bottom, right, top.
  const struct {
    bool i, b, d, a;
    int codigo;
  } casos[] = {{1, 1, 1, 1, 7}, {1, 1, 1, 0, 11}, {1, 1, 0, 1, 8}, {1, 0, 1, 1, 10}, {0, 1, 1, 1, 9},
               {1, 0, 1, 0, 1}, {0, 1, 0, 1, 2},  {1, 1, 0, 0, 3}, {1, 0, 0, 1, 4},  {0, 0, 1, 1, 5},
               {0, 1, 1, 0, 6}, {1, 0, 0, 0, 12}, {0, 1, 0, 0, 13}, {0, 0, 1, 0, 14}, {0, 0, 0, 1, 15},
               {0, 0, 0, 0, 0}};
  for (const auto& c : casos) {
    CeldaLaberinto celda;
    celda.pared = {false, !c.i, !c.b, !c.d, !c.a};
    EXPECT_EQ(CodigoCamino(celda), c.codigo) << c.codigo;
  }
  const TablaFormas f = CargaTablasCamino();
  const std::array<std::array<int, 4>, 4> esperada = {{{1, 6, 0, 5}, {4, 2, 5, 0}, {0, 3, 1, 4}, {3, 0, 6, 2}}};
  for (int e = 1; e <= 4; ++e)
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(f[e][s], esperada[e - 1][s - 1]) << e << "," << s;
}

// The cells reachable from the entry along open sides, inside the grid.
std::set<std::pair<int, int>> Alcanzables(const Tablero& t) {
  std::set<std::pair<int, int>> vistas{{1, t.filaEntrada}};
  std::deque<std::pair<int, int>> cola{{1, t.filaEntrada}};
  while (!cola.empty()) {
    const auto [x, y] = cola.front();
    cola.pop_front();
    for (int d = 1; d <= 4; ++d) {
      const int nx = x + DX[d], ny = y + DY[d];
      if (nx < 1 || ny < 1 || nx > t.columnas || ny > t.filas || !t.rejilla(x, y).Abierta(d)) continue;
      if (vistas.insert({nx, ny}).second) cola.push_back({nx, ny});
    }
  }
  return vistas;
}

void CompruebaTablero(const Generacion& g, TipoTablero tipo, const std::string& que) {
  ASSERT_TRUE(g.valida()) << que << " " << g.error.toStdString();
  const Tablero& t = g.tablero;
  const int C = t.columnas, R = t.filas;
  ASSERT_GE(t.salidaCorrecta, 1) << que;
  ASSERT_LE(t.salidaCorrecta, t.salidas) << que;
  std::set<int> filasSalida(t.filaSalida.begin() + 1, t.filaSalida.end());
  for (int x = 1; x <= C; ++x)
    for (int y = 1; y <= R; ++y) {
      const CeldaLaberinto& c = t.rejilla(x, y);
      bool abierta = false;
      for (int d = 1; d <= 4; ++d) abierta = abierta || c.Abierta(d);
      EXPECT_TRUE(abierta) << que << " cell " << x << "," << y;
      // The walls between neighbours agree, and the border is open only at
      // the entry's left and the exits' right.
      for (int d = 1; d <= 4; ++d) {
        const int nx = x + DX[d], ny = y + DY[d];
        if (nx >= 1 && ny >= 1 && nx <= C && ny <= R)
          EXPECT_EQ(c.Abierta(d), t.rejilla(nx, ny).Abierta(Opuesto[d])) << que << " " << x << "," << y << " " << d;
        else
          EXPECT_EQ(c.Abierta(d), (d == kIzquierda && x == 1 && y == t.filaEntrada) ||
                                      (d == kDerecha && x == C && filasSalida.count(y)))
              << que << " border " << x << "," << y << " " << d;
      }
      if (tipo == TipoTablero::Camino) {
        EXPECT_EQ(c.codigo, CodigoCamino(c)) << que;
        EXPECT_NE(c.codigo, 0) << que;
      }
    }
  // The chain of solution directions from the entry reaches the answer's
  // exit through open sides and leaves it rightwards.
  int x = 1, y = t.filaEntrada, pasos = 0;
  while (!(x == C && y == t.filaSalida[t.salidaCorrecta]) && pasos <= C * R) {
    const int d = t.rejilla(x, y).solucion;
    ASSERT_GE(d, 1) << que << " chain at " << x << "," << y;
    ASSERT_TRUE(t.rejilla(x, y).Abierta(d)) << que;
    x += DX[d];
    y += DY[d];
    ++pasos;
  }
  EXPECT_LE(pasos, C * R) << que;
  EXPECT_EQ(t.rejilla(x, y).solucion, kDerecha) << que;
  // Only the answer's exit is reached from the entry.
  const auto alcanzables = Alcanzables(t);
  for (int i = 1; i <= t.salidas; ++i)
    EXPECT_EQ(alcanzables.count({C, t.filaSalida[i]}) == 1, i == t.salidaCorrecta) << que << " exit " << i;
}

TEST(GeneradorLaberinto, CadaTableroEstaEntero) {
  const struct {
    int columnas, filas, salidas;
  } tamanos[] = {{5, 5, 1}, {7, 5, 1}, {5, 5, 2}, {31, 7, 2}, {29, 7, 3}, {11, 11, 3},
                 {33, 11, 3}, {31, 11, 4}, {15, 19, 4}, {41, 31, 4}, {5, 31, 4}, {41, 5, 2}};
  for (TipoTablero tipo : {TipoTablero::Laberinto, TipoTablero::Camino})
    for (const auto& t : tamanos)
      for (uint32_t semilla = 1; semilla <= 60; ++semilla) {
        std::mt19937 motor(semilla);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        const Azar01 azar = [&] { return u(motor); };
        const int posicion = static_cast<int>(semilla % 4);
        const Generacion g = tipo == TipoTablero::Laberinto
                                 ? GeneraLaberinto(t.columnas, t.filas, t.salidas, posicion, azar)
                                 : GeneraCamino(t.columnas, t.filas, t.salidas, azar);
        const std::string que = std::string(tipo == TipoTablero::Laberinto ? "maze " : "path ") +
                                std::to_string(t.columnas) + "x" + std::to_string(t.filas) + "x" +
                                std::to_string(t.salidas) + " seed " + std::to_string(semilla);
        CompruebaTablero(g, tipo, que);
        if (::testing::Test::HasFailure()) return;
        // The entry row by the entry position: top, centre, bottom, or one
        // of them drawn.
        const std::array<int, 3> filas = {1, (t.filas + 1) / 2, t.filas};
        if (tipo == TipoTablero::Camino) {
          EXPECT_EQ(g.tablero.filaEntrada, 1);
        } else if (posicion > 0) {
          EXPECT_EQ(g.tablero.filaEntrada, filas[posicion - 1]) << que;
        } else {
          EXPECT_NE(std::find(filas.begin(), filas.end(), g.tablero.filaEntrada), filas.end()) << que;
        }
      }
}

// Draws taken from a list, then 0: a walk that always takes its first
// candidate, or the one the list names.
Azar01 Guion(std::vector<double> sorteos) {
  auto resto = std::make_shared<std::deque<double>>(sorteos.begin(), sorteos.end());
  return [resto] {
    if (resto->empty()) return 0.0;
    const double v = resto->front();
    resto->pop_front();
    return v;
  };
}

std::string Cadena(const Tablero& t) {
  std::string s;
  int x = 1, y = t.filaEntrada;
  for (int k = 0; k <= t.columnas * t.filas && t.rejilla(x, y).solucion != 0; ++k) {
    const int d = t.rejilla(x, y).solucion;
    s += "LDRU"[d - 1];
    if (x == t.columnas && d == kDerecha) break;
    x += DX[d];
    y += DY[d];
  }
  return s;
}

// Every draw 0: the first walk goes down the first column, then along the
// bottom row to the exit at (5, 5).
TEST(GeneradorLaberinto, UnSorteoGuionizadoDaElTableroTrazadoAMano) {
  const Generacion g = GeneraLaberinto(5, 5, 1, 1, Guion({}));
  CompruebaTablero(g, TipoTablero::Laberinto, "first candidates");
  EXPECT_EQ(Cadena(g.tablero), "DDDDRRRRR");
  EXPECT_EQ(g.tablero.salidaCorrecta, 1);
}

// A first walk that winds through every column and enters the exit as the
// 25th cell: the answer is that exit, the chain the whole winding.
TEST(GeneradorLaberinto, LaSalidaComoUltimaCeldaDaLaRespuesta) {
  const std::vector<double> serpiente = {0, 0, 0, 0, 0, .75, .75, .75, .75, 0, 0, 0,
                                         0, 0, 0, .75, .75, .75, .75, 0, 0, 0, 0, 0};
  for (TipoTablero tipo : {TipoTablero::Laberinto, TipoTablero::Camino}) {
    const Generacion g = tipo == TipoTablero::Laberinto ? GeneraLaberinto(5, 5, 1, 1, Guion(serpiente), 1)
                                                        : GeneraCamino(5, 5, 1, Guion(serpiente), 1);
    CompruebaTablero(g, tipo, "winding");
    EXPECT_EQ(Cadena(g.tablero), "DDDDRUUUURDDDDRUUUURDDDDR");
  }
}

// Limits edited down to a grid of one row or one cell still give an end:
// a board, or the generator's error, never a hang.
TEST(GeneradorLaberinto, UnaRejillaMinimaTermina) {
  const std::pair<int, int> casos[] = {{1, 1}, {5, 1}, {1, 5}, {2, 2}};
  for (auto [columnas, filas] : casos)
    for (int salidas : {1, 4}) {
      std::mt19937 motor(3);
      std::uniform_real_distribution<double> u(0.0, 1.0);
      const Generacion g = GeneraLaberinto(columnas, filas, salidas, 0, [&] { return u(motor); });
      if (g.valida()) {
        EXPECT_GE(g.tablero.salidaCorrecta, 1) << columnas << "x" << filas;
      } else {
        EXPECT_FALSE(g.error.isEmpty());
      }
    }
}

TEST(GeneradorLaberinto, UnaSemillaDaUnTablero) {
  const auto genera = [](uint32_t semilla) {
    std::mt19937 motor(semilla);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    return GeneraCamino(17, 11, 3, [&] { return u(motor); }).tablero;
  };
  EXPECT_EQ(genera(7), genera(7));
  EXPECT_FALSE(genera(7) == genera(8));
}

}  // namespace
}  // namespace zev::laberinto

// The play of a board by tables of steps: the exit-number answer; the
// maze's tracing (forward, back along the trail, blocked by a wall or the
// grid's edge, clicks two cells away or on the marker itself, a decoy
// exit); the path's tracing (the network grown from any traced cell,
// ignored clicks without errors, the moves of the shortest route, the
// click on the marker cell); the arrow keys one cell from the marker.

#include "JuegoLaberinto.h"
#include "TablasLaberinto.h"

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

// A 3 x 3 board walled everywhere, then opened between the pairs given.
Tablero Cerrado(int entrada, std::vector<int> filasSalida, int correcta) {
  Tablero t;
  t.columnas = 3;
  t.filas = 3;
  t.salidas = static_cast<int>(filasSalida.size());
  t.filaEntrada = entrada;
  t.salidaCorrecta = correcta;
  t.filaSalida = {0};
  for (int f : filasSalida) t.filaSalida.push_back(f);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y) t.rejilla(x, y).pared = {false, true, true, true, true};
  t.rejilla(1, entrada).pared[kIzquierda] = false;
  for (int f : filasSalida) {
    t.rejilla(3, f).salida = true;
    t.rejilla(3, f).pared[kDerecha] = false;
  }
  return t;
}

void Abre(Tablero& t, int x, int y, int d) {
  t.rejilla(x, y).pared[d] = false;
  t.rejilla(x + DX[d], y + DY[d]).pared[Opuesto[d]] = false;
}

// The maze: entry in row 2; (1,2)-(2,2), up to (2,1)-(3,1) the decoy exit
// 1, down to (2,3)-(3,3) the right exit 2 (box 1).
Tablero Maze() {
  Tablero t = Cerrado(2, {1, 3}, 2);
  Abre(t, 1, 2, kDerecha);
  Abre(t, 2, 2, kArriba);
  Abre(t, 2, 1, kDerecha);
  Abre(t, 2, 2, kAbajo);
  Abre(t, 2, 3, kDerecha);
  return t;
}

// The path: entry (1,1); roads (1,1)-(2,1)-(2,2)-(2,3)-(3,3) the way to the
// exit in row 3, branches (1,1)-(1,2) and (2,1)-(3,1).
Tablero Path() {
  Tablero t = Cerrado(1, {3}, 1);
  Abre(t, 1, 1, kDerecha);
  Abre(t, 2, 1, kAbajo);
  Abre(t, 2, 2, kAbajo);
  Abre(t, 2, 3, kDerecha);
  Abre(t, 1, 1, kAbajo);
  Abre(t, 2, 1, kDerecha);
  t.rejilla(1, 1).solucion = kDerecha;
  t.rejilla(2, 1).solucion = kAbajo;
  t.rejilla(2, 2).solucion = kAbajo;
  t.rejilla(2, 3).solucion = kDerecha;
  t.rejilla(3, 3).solucion = kDerecha;
  return t;
}

struct Paso {
  int x, y;
  TipoPaso tipo;
  int marcadorX, marcadorY;
  int errores;
};

void Recorre(JuegoLaberinto& j, ContadoresLaberinto& c, const std::vector<Paso>& pasos, double& reloj) {
  for (size_t k = 0; k < pasos.size(); ++k) {
    const Paso& p = pasos[k];
    reloj += 1;
    const PasoTrazado r = j.Pulsa(p.x, p.y, 0, 0, c, {reloj, reloj});
    EXPECT_EQ(r.tipo, p.tipo) << "step " << k;
    EXPECT_EQ(j.marcadorX(), p.marcadorX) << "step " << k;
    EXPECT_EQ(j.marcadorY(), p.marcadorY) << "step " << k;
    EXPECT_EQ(c.erroresTrazado, p.errores) << "step " << k;
  }
}

TEST(JuegoLaberinto, ElNumeroDeLaSalida) {
  Tablero t = Maze();
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Laberinto, &t, {10, 10});
  // Box 2 carries exit 1, the decoy; a box the board does not show is no answer.
  EXPECT_EQ(j.Responde(3, c, {11, 11}), Respuesta::Nada);
  EXPECT_EQ(j.Responde(2, c, {12, 12}), Respuesta::Erronea);
  EXPECT_TRUE(j.respuestaAbierta());
  EXPECT_FALSE(j.caminoHabilitado());
  EXPECT_EQ(j.Responde(1, c, {14.5, 14.5}), Respuesta::Correcta);
  EXPECT_EQ(j.Responde(1, c, {15, 15}), Respuesta::Nada);
  EXPECT_EQ(c.erroresSolucion, 1);
  EXPECT_EQ(c.resueltos, 1);
  EXPECT_DOUBLE_EQ(c.tiempoSolucion, 4.5);
  EXPECT_TRUE(j.trazando());
  EXPECT_TRUE(j.caminoHabilitado());
  // After the right answer the board can still be traced, from the entry.
  double reloj = 20;
  Recorre(j, c, {{1, 2, TipoPaso::Adelante, 1, 2, 0}, {2, 2, TipoPaso::Adelante, 2, 2, 0}}, reloj);
}

TEST(JuegoLaberinto, TrazadoDelLaberinto) {
  Tablero t = Maze();
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Laberinto, &t, {0, 0});
  double reloj = 100;
  // A click off the entry row does not start tracing.
  Recorre(j, c, {{1, 1, TipoPaso::Nada, 0, 2, 0}, {2, 2, TipoPaso::Nada, 0, 2, 0}}, reloj);
  EXPECT_FALSE(j.trazando());
  const PasoTrazado inicio = j.Pulsa(0, 2, 0, 0, c, {101, 50000});
  EXPECT_TRUE(inicio.empieza);
  EXPECT_EQ(inicio.tipo, TipoPaso::Adelante);
  EXPECT_EQ(inicio.direccion, kDerecha);
  EXPECT_TRUE(j.trazando());
  EXPECT_EQ(c.relojTrazado, 50000);
  reloj = 101;
  Recorre(j, c,
          {
              {3, 2, TipoPaso::Nada, 1, 2, 0},       // two cells away
              {1, 2, TipoPaso::Nada, 1, 2, 0},       // the marker's own cell
              {1, 1, TipoPaso::Bloqueado, 1, 2, 1},  // a wall between
              {0, 2, TipoPaso::Bloqueado, 1, 2, 2},  // off the grid
              {2, 2, TipoPaso::Adelante, 2, 2, 2},
              {3, 2, TipoPaso::Bloqueado, 2, 2, 3},
              {2, 1, TipoPaso::Adelante, 2, 1, 3},
              {2, 2, TipoPaso::Atras, 2, 2, 3},      // back onto the trail
              {2, 1, TipoPaso::Adelante, 2, 1, 3},   // and forward again
              {2, 2, TipoPaso::Atras, 2, 2, 3},
              {2, 3, TipoPaso::Adelante, 2, 3, 3},
          },
          reloj);
  EXPECT_EQ(t.rejilla(2, 1).rastro, 0);
  EXPECT_EQ(t.rejilla(2, 3).rastro, kAbajo);
  EXPECT_EQ(c.trazados, 0);
  const PasoTrazado fin = j.Pulsa(3, 3, 0, 0, c, {120, 0});
  EXPECT_EQ(fin.salida, 2);
  EXPECT_EQ(fin.caja, 1);
  EXPECT_TRUE(fin.correcta);
  EXPECT_EQ(c.trazados, 1);
  EXPECT_DOUBLE_EQ(c.tiempoTrazado, 120 - 101);
  EXPECT_FALSE(j.trazando());
  EXPECT_FALSE(j.respuestaAbierta());
  EXPECT_TRUE(j.caminoHabilitado());
  // A traced board does not start again from the entry.
  EXPECT_EQ(j.Pulsa(1, 2, 0, 0, c, {121, 0}).tipo, TipoPaso::Nada);
  EXPECT_EQ(j.Flecha(kDerecha, c, {122, 0}).tipo, TipoPaso::Nada);
  EXPECT_EQ(c.trazados, 1);
}

TEST(JuegoLaberinto, UnaSalidaFalsaCuentaComoTrazadaYDiceNo) {
  Tablero t = Maze();
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Laberinto, &t, {0, 0});
  double reloj = 0;
  Recorre(j, c, {{1, 2, TipoPaso::Adelante, 1, 2, 0}, {2, 2, TipoPaso::Adelante, 2, 2, 0},
                 {2, 1, TipoPaso::Adelante, 2, 1, 0}}, reloj);
  const PasoTrazado fin = j.Pulsa(3, 1, 0, 0, c, {10, 0});
  EXPECT_EQ(fin.salida, 1);
  EXPECT_EQ(fin.caja, 2);
  EXPECT_FALSE(fin.correcta);
  EXPECT_EQ(c.trazados, 1);
}

TEST(JuegoLaberinto, LasFlechasMuevenUnaCeldaDesdeElMarcador) {
  for (const TipoTablero tipo : {TipoTablero::Laberinto, TipoTablero::Camino}) {
    Tablero t = tipo == TipoTablero::Laberinto ? Maze() : Path();
    const int fila = t.filaEntrada;
    JuegoLaberinto j;
    ContadoresLaberinto c;
    j.NuevoTablero(tipo, &t, {0, 0});
    // Only the right arrow starts, as a click on the entry cell.
    EXPECT_EQ(j.Flecha(kAbajo, c, {1, 0}).tipo, TipoPaso::Nada);
    EXPECT_EQ(j.Flecha(kDerecha, c, {2, 0}).tipo, TipoPaso::Adelante);
    EXPECT_EQ(j.marcadorX(), 1);
    EXPECT_EQ(j.Flecha(kDerecha, c, {3, 0}).tipo, TipoPaso::Adelante);
    EXPECT_EQ(j.marcadorX(), 2);
    EXPECT_EQ(j.marcadorY(), fila);
    // Down from (2, row): the maze's (2,3), the path's (2,2).
    EXPECT_EQ(j.Flecha(kAbajo, c, {4, 0}).tipo, TipoPaso::Adelante);
    EXPECT_EQ(j.marcadorY(), fila + 1);
  }
}

TEST(JuegoLaberinto, TrazadoDelCamino) {
  Tablero t = Path();
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Camino, &t, {0, 0});
  double reloj = 0;
  // The start: a click left of the entry counts as the entry cell.
  Recorre(j, c,
          {
              {0, 1, TipoPaso::Adelante, 1, 1, 0},
              {3, 3, TipoPaso::Nada, 1, 1, 0},      // no traced cell beside it
              {5, 1, TipoPaso::Nada, 1, 1, 0},      // off the grid
              {1, 2, TipoPaso::Adelante, 1, 2, 0},
              {2, 1, TipoPaso::Adelante, 2, 1, 0},  // grown from (1,1), not the marker
              {3, 2, TipoPaso::Nada, 2, 1, 0},      // walled off
              {2, 2, TipoPaso::Adelante, 2, 2, 0},
              {2, 3, TipoPaso::Adelante, 2, 3, 0},
          },
          reloj);
  EXPECT_EQ(j.movimientos(), 8);
  const PasoTrazado fin = j.Pulsa(3, 3, 0, 0, c, {20, 0});
  EXPECT_EQ(fin.desdeX, 2);
  EXPECT_EQ(fin.desdeY, 3);
  EXPECT_EQ(fin.direccion, kDerecha);
  EXPECT_TRUE(fin.correcta);
  EXPECT_EQ(c.erroresTrazado, 0);
  EXPECT_EQ(c.trazados, 1);
  EXPECT_EQ(c.sumaMovimientos, 9);
  EXPECT_EQ(c.sumaCortos, 5);
}

TEST(JuegoLaberinto, ElCaminoMasCortoSonTantosMovimientosComoCeldas) {
  Tablero t = Path();
  EXPECT_EQ(JuegoLaberinto::CuentaCamino(t), 5);
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Camino, &t, {0, 0});
  double reloj = 0;
  Recorre(j, c, {{1, 1, TipoPaso::Adelante, 1, 1, 0}, {2, 1, TipoPaso::Adelante, 2, 1, 0},
                 {2, 2, TipoPaso::Adelante, 2, 2, 0}, {2, 3, TipoPaso::Adelante, 2, 3, 0},
                 {3, 3, TipoPaso::Adelante, 3, 3, 0}}, reloj);
  EXPECT_EQ(c.sumaMovimientos, c.sumaCortos);
  EXPECT_EQ(c.sumaCortos, 5);
  // A second board adds to the sums.
  Tablero t2 = Path();
  j.NuevoTablero(TipoTablero::Camino, &t2, {0, 0});
  Recorre(j, c, {{1, 1, TipoPaso::Adelante, 1, 1, 0}}, reloj);
  EXPECT_EQ(j.Pulsa(1, 1, 0.6, 0.1, c, {50, 0}).x, 2);
  EXPECT_EQ(j.movimientos(), 2);
}

TEST(JuegoLaberinto, ElClicSobreElMarcadorDelCaminoAvanzaPorSuMayorDesvio) {
  Tablero t = Path();
  JuegoLaberinto j;
  ContadoresLaberinto c;
  j.NuevoTablero(TipoTablero::Camino, &t, {0, 0});
  ASSERT_EQ(j.Pulsa(1, 1, 0, 0, c, {1, 0}).tipo, TipoPaso::Adelante);
  ASSERT_EQ(j.Pulsa(2, 1, 0, 0, c, {2, 0}).tipo, TipoPaso::Adelante);
  EXPECT_EQ(j.Pulsa(2, 1, 0.2, 0.9, c, {3, 0}).tipo, TipoPaso::Adelante);
  EXPECT_EQ(j.marcadorY(), 2);
  // Left of (2,2) is (1,2), walled from it but reached from the traced (1,1).
  const PasoTrazado p = j.Pulsa(2, 2, -0.9, 0.1, c, {4, 0});
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.desdeY, 1);
  EXPECT_EQ(j.Pulsa(1, 2, 0.1, -0.9, c, {5, 0}).tipo, TipoPaso::Adelante);  // up onto (1,1) again
  EXPECT_EQ(j.Pulsa(3, 2, 0, 0, c, {6, 0}).tipo, TipoPaso::Nada);          // walled off
  EXPECT_EQ(c.erroresTrazado, 0);
  EXPECT_EQ(j.movimientos(), 6);
}

}  // namespace
}  // namespace zev::laberinto

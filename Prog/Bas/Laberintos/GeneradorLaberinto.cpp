/*
 * Carves passages into a grid of closed cells, one step per call of Avanza, and starts again when
 * a board fails. A walk keeps its place in m_x and m_y, opens walls through PasoAdelante and
 * leaves its way back in m_vuelta, which Retrocede follows when the walk is stuck. m_pasos tells
 * when the grid is used up, and m_k when the walks change from exits to random leftover cells.
 * Opening an inner wall also joins two branches in m_padre, which ExtiendeCallejones consults at
 * the end. Reinicia and Entrada must run first, as they reset the board and the counters.
 */
#include "GeneradorLaberinto.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zev::laberinto {
namespace {

// Int(Rnd x n) + 1: a whole number 1..n.
int Sorteo(const Azar01& azar, int n) { return std::clamp(static_cast<int>(std::floor(azar() * n)), 0, n - 1) + 1; }

}  // namespace

// The sizes are clamped so that the grid and its frame fit the fixed m_vuelta array. The entry
// position is not clamped, because Entrada treats a value outside 1..3 as a request for a draw.
GeneradorLaberinto::GeneradorLaberinto(TipoTablero tipo, int columnas, int filas, int salidas, int posicionEntrada,
                                       Azar01 azar)
    : m_tipo(tipo), m_posicionEntrada(posicionEntrada), m_azar(std::move(azar)) {
  m_t.columnas = std::clamp(columnas, 1, kColumnasMaximas);
  m_t.filas = std::clamp(filas, 1, kFilasMaximas);
  m_t.salidas = std::clamp(salidas, 1, 4);
}

// Hecho and Fallo lead nowhere: further calls change nothing until Reintenta sets the first step
// again.
GeneradorLaberinto::Paso GeneradorLaberinto::Avanza() {
  switch (m_paso) {
    case Paso::Reinicia: m_paso = Reinicia(); break;
    case Paso::Entrada: m_paso = Entrada(); break;
    case Paso::Visita: m_paso = Visita(); break;
    case Paso::Retrocede: m_paso = Retrocede(); break;
    case Paso::SalidaAlcanzada: m_paso = SalidaAlcanzada(); break;
    case Paso::SiguienteSalida: m_paso = SiguienteSalida(); break;
    case Paso::SiguienteCamino: m_paso = SiguienteCamino(); break;
    case Paso::Final: m_paso = Final(); break;
    case Paso::Hecho:
    case Paso::Fallo: break;
  }
  return m_paso;
}

// Returning Fallo lets a step fail in one statement; Avanza then stores it as the state. The board
// stays as far as it was carved.
GeneradorLaberinto::Paso GeneradorLaberinto::Falla(const QString& texto) {
  m_error = texto;
  return Paso::Fallo;
}

// The directions a walk may take from a cell: inner sides whose neighbour is still unvisited. The
// entry's left side is no longer a border, but the frame cell beyond it counts as visited, so a
// walk cannot leave there.
GeneradorLaberinto::Candidatos GeneradorLaberinto::CandidatosDe(int x, int y) const {
  Candidatos c;
  if (x < 0 || y < 0 || x > m_t.columnas || y > m_t.filas) return c;
  const CeldaLaberinto& celda = m_t.rejilla(x, y);
  for (int d = 1; d <= 4; ++d)
    if (!celda.borde[d] && !m_t.rejilla(x + DX[d], y + DY[d]).visitada) c.direccion[c.n++] = d;
  return c;
}

// Needs at least one candidate, since a draw from none has no valid range. The wall is cleared in
// both cells, as each keeps its own flag for the shared side.
void GeneradorLaberinto::PasoAdelante(const Candidatos& c) {
  const int d = c.direccion[Sorteo(m_azar, c.n) - 1];
  m_t.rejilla(m_x, m_y).pared[d] = false;
  // Overwritten each time the first walk leaves the cell again. If it went right, came back and
  // then went down, the cell keeps down, so following solucion from the entry skips the abandoned
  // branches.
  if (m_primerCamino) m_t.rejilla(m_x, m_y).solucion = d;
  Une(m_x, m_y, m_x + DX[d], m_y + DY[d]);
  m_x += DX[d];
  m_y += DY[d];
  // Stores the direction that leads back: after a step right the new cell holds left.
  m_vuelta[m_x][m_y] = Opuesto[d];
  m_t.rejilla(m_x, m_y).pared[Opuesto[d]] = false;
}

// Draws until an inner side comes up, so the number of draws varies; a corner cell with two inner
// sides takes two on average. The result 0 means none, which AbreEntre ignores.
int GeneradorLaberinto::LadoInteriorAlAzar(int x, int y) {
  const CeldaLaberinto& c = m_t.rejilla(x, y);
  // A grid of one cell has no inner side: the draws would never end.
  if (c.borde[1] && c.borde[2] && c.borde[3] && c.borde[4]) return 0;
  int d = 0;
  do d = Sorteo(m_azar, 4);
  while (c.borde[d]);
  return d;
}

void GeneradorLaberinto::AbreEntre(int x, int y, int d) {
  if (d < 1 || d > 4) return;
  m_t.rejilla(x, y).pared[d] = false;
  m_t.rejilla(x + DX[d], y + DY[d]).pared[Opuesto[d]] = false;
  Une(x, y, x + DX[d], y + DY[d]);
}

// The 0 marks the walk's start for Retrocede and replaces any link left there by an earlier walk.
void GeneradorLaberinto::IniciaCamino(int x, int y) {
  m_x = m_origenX = x;
  m_y = m_origenY = y;
  m_vuelta[x][y] = 0;
}

// Finds the cell that stands for a whole branch and shortens the chain on the way. With 5 under 4
// and 4 under 3, asking for 5 hangs it directly under 3, so later searches are shorter.
int GeneradorLaberinto::Raiz(int celda) {
  while (m_padre[celda] != celda) celda = m_padre[celda] = m_padre[m_padre[celda]];
  return celda;
}

void GeneradorLaberinto::Une(int x1, int y1, int x2, int y2) {
  const int a = Raiz(Indice(x1, y1)), b = Raiz(Indice(x2, y2));
  if (a != b) m_padre[a] = b;
}

// Step 1.
GeneradorLaberinto::Paso GeneradorLaberinto::Reinicia() {
  const int C = m_t.columnas, R = m_t.filas, S = m_t.salidas;
  m_error.clear();
  for (int x = 1; x <= C; ++x)
    for (int y = 1; y <= R; ++y) {
      CeldaLaberinto& c = m_t.rejilla(x, y);
      // The cell is wiped just below, so the maze's trail mark has to be saved first; the path
      // starts with its marks at 0.
      const int rastro = c.rastro;
      c = {};
      c.pared = {false, true, true, true, true};
      c.rastro = m_tipo == TipoTablero::Camino ? 0 : rastro;
    }
  // The path's trail begins in the frame cell left of row 1, outside the grid.
  if (m_tipo == TipoTablero::Camino) m_t.rejilla(0, 1).rastro = 1;
  // The frame around the grid counts as visited, which keeps walks inside without a range test at
  // each step.
  for (int x = 1; x <= C; ++x) m_t.rejilla(x, 0).visitada = m_t.rejilla(x, R + 1).visitada = true;
  for (int y = 1; y <= R; ++y) m_t.rejilla(0, y).visitada = m_t.rejilla(C + 1, y).visitada = true;
  // borde marks the outer sides apart from pared, so random openings can avoid them even though
  // both start out closed.
  for (int y = 1; y <= R; ++y) {
    m_t.rejilla(1, y).borde[kIzquierda] = true;
    m_t.rejilla(C, y).borde[kDerecha] = true;
  }
  for (int x = 1; x <= C; ++x) {
    m_t.rejilla(x, 1).borde[kArriba] = true;
    m_t.rejilla(x, R).borde[kAbajo] = true;
  }
  m_t.filaSalida = FilasSalida(R, S);
  for (int i = 1; i <= S; ++i) m_t.rejilla(C, m_t.filaSalida[i]).salida = true;
  // One place more than there are exits, because exits count from 1 and index 0 is unused.
  m_terminada.assign(S + 1, false);
  m_t.salidaCorrecta = 0;
  // Sized for the largest grid with its frame, since Indice uses the fixed maximum height as its
  // stride. Each cell starts as a branch of its own.
  m_padre.resize((kColumnasMaximas + 2) * (kFilasMaximas + 2));
  std::iota(m_padre.begin(), m_padre.end(), 0);
  return Paso::Entrada;
}

// Step 2.
GeneradorLaberinto::Paso GeneradorLaberinto::Entrada() {
  const int R = m_t.filas;
  if (m_tipo == TipoTablero::Laberinto) {
    int modo = m_posicionEntrada;
    if (modo < 1 || modo > 3) modo = Sorteo(m_azar, 3);
    // The centre row of 7 is (7 + 1) / 2 = 4; with 8 rows it is also 4, the upper of the two
    // middle ones.
    m_t.filaEntrada = modo == 1 ? 1 : modo == 2 ? (R + 1) / 2 : R;
  } else {
    m_t.filaEntrada = 1;
  }
  CeldaLaberinto& entrada = m_t.rejilla(1, m_t.filaEntrada);
  entrada.pared[kIzquierda] = false;
  entrada.borde[kIzquierda] = false;
  m_x = m_origenX = 1;
  m_y = m_origenY = m_t.filaEntrada;
  // Starts at 1, so during the first walk it runs one ahead of the cells visited. In a 2 x 2 grid
  // it reaches 4 after three cells, and the cell entered next is the last.
  m_pasos = 1;
  m_primerCamino = true;
  m_inicioSalida = false;
  m_retrocesos = m_elecciones = 0;
  m_k = m_j = 0;
  m_faseAzar = false;
  return Paso::Visita;
}

// Step 3. The visit loop ends when the step count reaches the grid's
// cells; the cell a forward step has just entered is then the last one,
// and when it is an exit it is reached as every other exit is.
GeneradorLaberinto::Paso GeneradorLaberinto::Visita() {
  CeldaLaberinto& celda = m_t.rejilla(m_x, m_y);
  if (m_pasos >= m_t.columnas * m_t.filas) {
    // With the grid used up there is no further walk to start, so whatever step SalidaAlcanzada
    // proposes is replaced by Final; only a failure is passed on.
    if (celda.visitada || !celda.salida || m_inicioSalida) return Paso::Final;
    const Paso siguiente = SalidaAlcanzada();
    return siguiente == Paso::Fallo ? siguiente : Paso::Final;
  }
  celda.visitada = true;
  ++m_pasos;
  // A walk that starts at an exit must not count that exit as reached. The flag covers just this
  // first cell and is cleared below.
  if (!m_inicioSalida && celda.salida) return Paso::SalidaAlcanzada;
  m_inicioSalida = false;
  const Candidatos c = CandidatosDe(m_x, m_y);
  if (c.n == 0) return Paso::Retrocede;
  PasoAdelante(c);
  return Paso::Visita;
}

// Step 4.
GeneradorLaberinto::Paso GeneradorLaberinto::Retrocede() {
  m_retrocesos = 0;
  for (;;) {
    // Back links from other walks or a former attempt may still be in the array; the limit of one
    // grid's worth of steps keeps a ring of links from looping for ever.
    if (++m_retrocesos > m_t.columnas * m_t.filas) return Falla(QStringLiteral("Error en retroceso"));
    const int d = m_vuelta[m_x][m_y];
    if (d == 0) return Paso::SiguienteCamino;
    m_x += DX[d];
    m_y += DY[d];
    // The walk ends at its origin without trying the origin's other sides. This test must stay
    // ahead of the candidate search for that to hold.
    if (m_x == m_origenX && m_y == m_origenY) return Paso::SiguienteCamino;
    const Candidatos c = CandidatosDe(m_x, m_y);
    if (c.n > 0) {
      PasoAdelante(c);
      return Paso::Visita;
    }
  }
}

// Step 5.
GeneradorLaberinto::Paso GeneradorLaberinto::SalidaAlcanzada() {
  const int S = m_t.salidas;
  m_j = NumeroSalida(m_y, m_t.filas, S);
  if (m_j < 1 || m_j > S) return Falla(QStringLiteral("Error en salida"));
  // The first exit reached is the right answer. Clearing m_primerCamino also stops PasoAdelante
  // from recording solucion, so later walks leave the solution's chain alone.
  if (m_primerCamino) {
    m_t.salidaCorrecta = m_j;
    m_terminada[m_j] = true;
    m_primerCamino = false;
  }
  CeldaLaberinto& celda = m_t.rejilla(m_x, m_y);
  // Points out of the grid, which ends the chain of solucion for anyone following it.
  celda.solucion = kDerecha;
  celda.visitada = true;
  // Counts the exits dealt with; once it reaches S, the walks start from random cells.
  ++m_k;
  if (m_k < S) return Paso::SiguienteSalida;
  m_faseAzar = true;
  return Paso::SiguienteCamino;
}

// Step 6.
GeneradorLaberinto::Paso GeneradorLaberinto::SiguienteSalida() {
  const int S = m_t.salidas;
  for (;;) {
    // Without this test the search below would never end once all exits are marked as finished.
    if (std::all_of(m_terminada.begin() + 1, m_terminada.end(), [](bool t) { return t; }))
      return Falla(QStringLiteral("Error en salida"));
    // Goes round the exits in a circle: with S = 3, after 3 comes 3 % 3 + 1 = 1, and the initial 0
    // also gives 1.
    do m_j = m_j % S + 1;
    while (m_terminada[m_j]);
    m_x = m_t.columnas;
    m_y = m_t.filaSalida[m_j];
    m_inicioSalida = true;
    if (CandidatosDe(m_x, m_y).n > 0) {
      IniciaCamino(m_x, m_y);
      return Paso::Visita;
    }
    // An exit with no free neighbour cannot start a walk, so it is closed off and counted as dealt
    // with.
    m_terminada[m_j] = true;
    if (++m_k >= S) {
      m_faseAzar = true;
      return Paso::SiguienteCamino;
    }
  }
}

// Step 7.
GeneradorLaberinto::Paso GeneradorLaberinto::SiguienteCamino() {
  if (!m_faseAzar) return Paso::SiguienteSalida;
  const int C = m_t.columnas, R = m_t.filas;
  for (;;) {
    if (++m_elecciones > C * R) return Falla(QStringLiteral("repite al elegir"));
    // Draws a rank among the cells still to be used; the scan below goes column by column and
    // takes the unvisited cell of that rank.
    const int n = Sorteo(m_azar, C * R - m_pasos + 1);
    int vistas = 0;
    bool hallada = false;
    for (int x = 1; x <= C && !hallada; ++x)
      for (int y = 1; y <= R && !hallada; ++y)
        if (!m_t.rejilla(x, y).visitada && ++vistas == n) {
          m_x = x;
          m_y = y;
          hallada = true;
        }
    if (!hallada) return Falla(QStringLiteral("repite al elegir"));
    if (CandidatosDe(m_x, m_y).n > 0) {
      IniciaCamino(m_x, m_y);
      return Paso::Visita;
    }
    // A cell with no free neighbour cannot start a walk, so it is opened into a neighbouring cell
    // instead. An exit is left unjoined here.
    CeldaLaberinto& celda = m_t.rejilla(m_x, m_y);
    celda.visitada = true;
    if (!celda.salida) AbreEntre(m_x, m_y, LadoInteriorAlAzar(m_x, m_y));
    if (++m_pasos >= C * R) return Paso::Final;
  }
}

// Step 8.
GeneradorLaberinto::Paso GeneradorLaberinto::Final() {
  const int C = m_t.columnas, R = m_t.filas, S = m_t.salidas;
  // The exits are opened before the search for closed cells, so that the search passes over them.
  for (int i = 1; i <= S; ++i) {
    CeldaLaberinto& salida = m_t.rejilla(C, m_t.filaSalida[i]);
    salida.pared[kDerecha] = false;
    salida.borde[kDerecha] = false;
  }
  for (int x = 1; x <= C; ++x)
    for (int y = 1; y <= R; ++y) {
      const CeldaLaberinto& c = m_t.rejilla(x, y);
      bool cerrada = true;
      // A side counts as shut when it has a wall or is a border; one open inner side is enough to
      // leave the cell alone. The carving can stop with a last cell still shut, and this gives it
      // a way in.
      for (int d = 1; d <= 4; ++d) cerrada = cerrada && (c.pared[d] || c.borde[d]);
      if (!cerrada) continue;
      AbreEntre(x, y, LadoInteriorAlAzar(x, y));
      m_t.rejilla(x, y).visitada = true;
    }
  if (m_tipo == TipoTablero::Laberinto) ExtiendeCallejones();
  else
    for (int x = 1; x <= C; ++x)
      for (int y = 1; y <= R; ++y) m_t.rejilla(x, y).codigo = CodigoCamino(m_t.rejilla(x, y));
  // Still 0 when the first walk never came to an exit; the failure lets Genera try again.
  if (m_t.salidaCorrecta < 1 || m_t.salidaCorrecta > S) return Falla(QStringLiteral("Error en salida"));
  return Paso::Hecho;
}

// Step 8.3: a dead end open only to the left is opened to the right, one
// open only to the right is opened to the left, unless the cell beyond is
// on the first walk's chain, or the opening would join the entry's branch
// to a decoy exit's branch.
void GeneradorLaberinto::ExtiendeCallejones() {
  const int C = m_t.columnas, R = m_t.filas, S = m_t.salidas;
  // True when opening the wall would connect the entry's branch to that of a wrong exit. Two cells
  // already in one branch give false, since the opening then only adds a loop, and so do two
  // branches that both lie apart from the entry.
  const auto uneConSenuelo = [&](int x1, int y1, int x2, int y2) {
    const int a = Raiz(Indice(x1, y1)), b = Raiz(Indice(x2, y2));
    if (a == b) return false;
    const int entrada = Raiz(Indice(1, m_t.filaEntrada));
    if (a != entrada && b != entrada) return false;
    const int otra = a == entrada ? b : a;
    for (int i = 1; i <= S; ++i)
      if (i != m_t.salidaCorrecta && Raiz(Indice(C, m_t.filaSalida[i])) == otra) return true;
    return false;
  };
  const auto soloAbierta = [](const CeldaLaberinto& c, int lado) {
    for (int d = 1; d <= 4; ++d)
      if (c.Abierta(d) != (d == lado)) return false;
    return true;
  };
  for (int x = 1; x <= C; ++x)
    for (int y = 1; y <= R; ++y) {
      // Openings take effect during the scan. If (2, 3) is opened to the right into a dead end at
      // (3, 3) that was open only to the right, that cell has two open sides when its turn comes
      // and is left alone.
      const CeldaLaberinto& c = m_t.rejilla(x, y);
      if (soloAbierta(c, kIzquierda)) {
        if (x < C && m_t.rejilla(x + 1, y).solucion == 0 && !uneConSenuelo(x, y, x + 1, y))
          AbreEntre(x, y, kDerecha);
      } else if (soloAbierta(c, kDerecha)) {
        if (x > 1 && m_t.rejilla(x - 1, y).solucion == 0 && !uneConSenuelo(x, y, x - 1, y))
          AbreEntre(x, y, kIzquierda);
      }
    }
}

namespace {

Generacion Genera(TipoTablero tipo, int columnas, int filas, int salidas, int posicionEntrada, const Azar01& azar,
                  int intentos) {
  GeneradorLaberinto g(tipo, columnas, filas, salidas, posicionEntrada, azar);
  // The same generator serves all attempts, so a retry goes on with the next draws instead of
  // repeating the failed board. At least one attempt runs, even with intentos at 0.
  for (int intento = 1;; ++intento) {
    GeneradorLaberinto::Paso paso = g.paso();
    while (paso != GeneradorLaberinto::Paso::Hecho && paso != GeneradorLaberinto::Paso::Fallo) paso = g.Avanza();
    if (paso == GeneradorLaberinto::Paso::Hecho) return {g.tablero(), {}};
    if (g.elecciones() > 99 || intento >= intentos) return {g.tablero(), g.error()};
    g.Reintenta();
  }
}

}  // namespace

Generacion GeneraLaberinto(int columnas, int filas, int salidas, int posicionEntrada, const Azar01& azar,
                           int intentos) {
  return Genera(TipoTablero::Laberinto, columnas, filas, salidas, posicionEntrada, azar, intentos);
}

// The position 0 has no effect, because Entrada puts the path's entry in row 1 without a draw.
Generacion GeneraCamino(int columnas, int filas, int salidas, const Azar01& azar, int intentos) {
  return Genera(TipoTablero::Camino, columnas, filas, salidas, 0, azar, intentos);
}

}  // namespace zev::laberinto

#pragma once

// The generator of the maze's and the path's boards: one algorithm for
// both, a state machine whose states are its steps. A random depth-first
// walk from the entry stops at the first exit cell it enters, which is the
// right answer; walks from the other exits and from leftover cells build
// branches of their own, so those exits are decoys. The draws come in the
// order the steps make them, from the source handed in (a uniform real in
// [0, 1), as Rnd), so a seed gives one board.
//
// Two faults of the steps as they first stood are mended: an exit entered
// as the grid's last cell sets the answer as any other exit does (the visit
// loop ended before looking at it), and in the maze the sideways extension
// of dead ends never opens a wall that would join the entry's branch to a
// decoy exit's branch.

#include "TablasLaberinto.h"

#include <QString>

#include <functional>
#include <vector>

namespace zev::laberinto {

enum class TipoTablero { Laberinto, Camino };

struct Tablero {
  int columnas = 0;
  int filas = 0;
  int salidas = 0;
  Rejilla rejilla;
  int filaEntrada = 0;
  std::vector<int> filaSalida;  // 1..S, index 0 unused
  int salidaCorrecta = 0;
  bool operator==(const Tablero&) const = default;
};

struct Generacion {
  Tablero tablero;
  // Empty when the board is whole: an answer in 1..S.
  QString error;
  bool valida() const { return error.isEmpty(); }
};

using Azar01 = std::function<double()>;

class GeneradorLaberinto {
 public:
  // Its steps 1 to 8, then the end.
  enum class Paso {
    Reinicia,
    Entrada,
    Visita,
    Retrocede,
    SalidaAlcanzada,
    SiguienteSalida,
    SiguienteCamino,
    Final,
    Hecho,
    Fallo,
  };
  // posicionEntrada (maze): 0 random, 1 top, 2 centre, 3 bottom.
  GeneradorLaberinto(TipoTablero tipo, int columnas, int filas, int salidas, int posicionEntrada, Azar01 azar);

  // Runs the step in force; gives the next.
  Paso Avanza();
  // After a failure: the steps again from step 1, every counter and flag of
  // steps 1 and 2 reset (the back-links stay as the walks left them).
  void Reintenta() { m_paso = Paso::Reinicia; }
  Paso paso() const { return m_paso; }
  const Tablero& tablero() const { return m_t; }
  const QString& error() const { return m_error; }
  // The cell-pick counter, which decides whether a failure starts again.
  int elecciones() const { return m_elecciones; }

 private:
  struct Candidatos {
    int n = 0;
    std::array<int, 4> direccion{};
  };
  Candidatos CandidatosDe(int x, int y) const;
  void PasoAdelante(const Candidatos& c);
  int LadoInteriorAlAzar(int x, int y);
  void AbreEntre(int x, int y, int d);
  void IniciaCamino(int x, int y);
  Paso Falla(const QString& texto);
  int Raiz(int celda);
  void Une(int x1, int y1, int x2, int y2);
  int Indice(int x, int y) const { return x * (kFilasMaximas + 2) + y; }

  Paso Reinicia();
  Paso Entrada();
  Paso Visita();
  Paso Retrocede();
  Paso SalidaAlcanzada();
  Paso SiguienteSalida();
  Paso SiguienteCamino();
  Paso Final();
  void ExtiendeCallejones();

  TipoTablero m_tipo;
  int m_posicionEntrada = 0;
  Azar01 m_azar;
  Tablero m_t;
  QString m_error;
  Paso m_paso = Paso::Reinicia;

  // The work state of one generation.
  int m_x = 0;
  int m_y = 0;
  int m_origenX = 0;
  int m_origenY = 0;
  int m_pasos = 0;
  std::array<std::array<int, kFilasMaximas + 2>, kColumnasMaximas + 2> m_vuelta{};
  bool m_primerCamino = false;
  bool m_inicioSalida = false;
  int m_k = 0;
  int m_j = 0;
  std::vector<bool> m_terminada;
  bool m_faseAzar = false;
  int m_retrocesos = 0;
  int m_elecciones = 0;
  // The branches joined by the walls opened so far (the maze's guard).
  std::vector<int> m_padre;
};

// A whole board: the generator run to its end, started again after a
// failure while the cell-pick counter stands at 99 or below, at most
// `intentos` times; a board that fails every time comes back with its error.
Generacion GeneraLaberinto(int columnas, int filas, int salidas, int posicionEntrada, const Azar01& azar,
                           int intentos = 20);
Generacion GeneraCamino(int columnas, int filas, int salidas, const Azar01& azar, int intentos = 20);

}  // namespace zev::laberinto

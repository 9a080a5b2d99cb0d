#pragma once

// The play screen of the maze and the path: the field Campo with the
// board Tablero, the counters' panel Control (Label5(0..3)), the board
// buttons' panel Comandos (CmdCamino, CmdNuevo, CmdTermina, each a box
// with its caption Lb… and its ring ShC), the four exit boxes NumSal(1..4)
// on the board, each with its number LblS, its verdict ResOK and its
// rounded frame ShpS, the tracing marker Tio and the flash Chispa.

#include "MedidasTablero.h"

#include <QColor>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class TableroPixel;

namespace laberinto {

struct MesaLaberinto {
  enum Boton { Camino, Nuevo, Termina };

  // The field: the board's background over the whole window in a run, the
  // preview's place on the settings screen.
  LienzoEjercicio* Campo = nullptr;
  TableroPixel* Tablero = nullptr;
  QFrame* Control = nullptr;
  std::array<QLabel*, 4> Label5{};
  QFrame* Comandos = nullptr;
  std::array<EtiquetaClic*, 3> Cmd{};
  std::array<EtiquetaClic*, 3> Lb{};
  std::array<QFrame*, 3> ShC{};
  // Index 1..4; 0 unused.
  std::array<QFrame*, 5> NumSal{};
  std::array<EtiquetaClic*, 5> LblS{};
  std::array<QLabel*, 5> ResOK{};
  std::array<QFrame*, 5> ShpS{};
  QFrame* Tio = nullptr;
  QLabel* Chispa = nullptr;

  // Made on the form, hidden.
  explicit MesaLaberinto(QWidget* form);

  // The board buttons and their rings in the buttons colour, their
  // captions in the text colour; LbCamino in the buttons colour too while
  // the way may not be shown. The panels on the background, the counters
  // in the walls colour.
  void Colorea(const QColor& fondo, const QColor& paredes, const QColor& botones, const QColor& texto);
  void HabilitaCamino(bool habilitado, const QColor& botones, const QColor& texto);

  // The exit boxes for a board of S exits: boxes 1..S shown with their
  // numbers (box i carries exit S + 1 - i), the verdict "OK" in the right
  // exit's box and "NO" in the others, hidden; sized and lettered by the
  // columns; placed right of the grid, each centred on its exit's row.
  // Colours: numbers and verdicts in the text colour, the box on the
  // background, the frame's border in the walls colour and its fill
  // `relleno` (the maze's buttons colour, the path's finish colour).
  struct Salidas {
    int salidas = 1;
    int salidaCorrecta = 1;
    CajasSalida cajas;
    double izquierdaTw = 0;
    // The exit rows' centres on the board, top down (1..S, 0 unused).
    std::array<double, 5> centroTw{};
    QColor fondo, texto, borde, relleno;
  };
  void MuestraSalidas(const Salidas& s);
  void OcultaSalidas();
};

}  // namespace laberinto
}  // namespace zev

#pragma once

// The play screen's controls on the board: the side panel Salida (group
// caption, solved / presented, last time, average), the command column
// Comandos (Solución, Nuevo, Termina, OK boxes with their rings, the turn
// and mirror picture buttons) and the end-message panel Terminado.

#include <QColor>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace zev {

class EtiquetaClic;

namespace tangram {

struct MesaTangram {
  enum Caja { Solucion, Nuevo, Termina, Correcto };
  enum Imagen { GiroI, GiroD, FlipV, FlipH };

  QFrame* Salida = nullptr;
  QLabel* Familia = nullptr;
  std::array<QLabel*, 4> Label5{};
  QFrame* Comandos = nullptr;
  std::array<EtiquetaClic*, 4> Cmd{};
  std::array<EtiquetaClic*, 4> Lb{};
  std::array<QFrame*, 4> ShC{};
  std::array<EtiquetaClic*, 4> Imagenes{};
  QFrame* Terminado = nullptr;
  QLabel* Letrero = nullptr;

  // Made on the board, hidden.
  explicit MesaTangram(QWidget* tablero);
  // The colours of play: boxes and buttons on the model colour, labels and
  // panels on the background.
  void Colorea(const QColor& fondo, const QColor& modelo, const QColor& punto);
};

}  // namespace tangram
}  // namespace zev

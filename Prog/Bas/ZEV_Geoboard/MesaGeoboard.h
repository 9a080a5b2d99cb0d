#pragma once

// The play screen's controls over the board: the command panel Comandos
// (figure buttons, help, the true area, the answer box and its check, the
// perimeter, the solved count, the end and side buttons), the verdict
// picture OK with its label, the figure label Nfigura and the help panel
// CuadroAyuda (Pick's formula with its two boxes, the list of the bands'
// areas and their sum). Made hidden on the form; the form places them.

#include <QColor>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zev {

class EtiquetaClic;
class TableroPixel;

namespace geoboard {

struct MesaGeoboard {
  QFrame* Comandos = nullptr;
  QPushButton* CmdFigMenos = nullptr;
  QPushButton* CmdFigMas = nullptr;
  QPushButton* CmdNuevo = nullptr;
  QPushButton* CmdCalcula = nullptr;
  QPushButton* CmdComprueba = nullptr;
  QPushButton* CmdFin = nullptr;
  QPushButton* CmdLado = nullptr;
  // The bands: a new one, the selected one deleted, its colour.
  QPushButton* CmdLazo = nullptr;
  QPushButton* CmdElimina = nullptr;
  std::array<EtiquetaClic*, 15> ColF{};
  QLineEdit* RArea = nullptr;
  QLabel* RPerimetro = nullptr;
  std::array<QLabel*, 3> Label2{};
  QFrame* OK = nullptr;
  QLabel* OKn = nullptr;
  QLabel* Nfigura = nullptr;

  QFrame* CuadroAyuda = nullptr;
  std::array<QLineEdit*, 2> Entrada{};
  std::array<EtiquetaClic*, 3> Label5{};
  std::array<QLabel*, 2> Label6{};
  EtiquetaClic* Formula = nullptr;
  EtiquetaClic* TFormula = nullptr;
  QLabel* Pick = nullptr;
  TableroPixel* Listado = nullptr;
  EtiquetaClic* Sumatorio = nullptr;
  QLabel* ResulSuma = nullptr;

  // The figure editor's panel: previous and next figure, the figure
  // number, save over it and as a new one, the side and the end.
  QFrame* Editor = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* NumFigura = nullptr;
  QPushButton* CmdActualiza = nullptr;
  QPushButton* CmdAnade = nullptr;
  QPushButton* CmdLado2 = nullptr;
  QPushButton* Command3 = nullptr;

  explicit MesaGeoboard(QWidget* form);
  // The colours of play: panels and labels on the background, the buttons
  // on the button colour.
  void Colorea(const QColor& fondo, const QColor& botones);
  void Oculta();
  // The band swatches in band colours 1..15.
  void ColoreaMuestras(const std::array<QColor, 15>& colores);
};

}  // namespace geoboard
}  // namespace zev

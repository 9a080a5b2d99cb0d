#pragma once

// The results panel of the maze and the path: under its title, the
// working time, the boards presented with the grid's size beside them, a
// row of column heads (average time in seconds, errors) and a row each for
// the boards solved and traced (the maze lists the solved first, the path
// the traced), each with its count, average time and errors; the path also
// its tracing moves. Valor(i) is Resul(i).

#include "PanelResultadosEjercicio.h"

namespace zev::laberinto {

class PanelResultadosLaberinto final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  // lineaTitulo: the General line of the program's title, the caption of
  // the boards presented.
  PanelResultadosLaberinto(bool maze, int lineaTitulo, QWidget* padre);

  QLabel* Valor(int i) const { return Resul(i); }
  // The captions Label3(1..9) as the panel shows them (5 and 7 are the
  // column heads, 6 the errors' head; 8 has no caption).
  QLabel* Label3(int i) const;

  void FijaTextos(const TextosEjercicio& t) override;
  void Borra() override;

 private:
  bool m_maze;
  int m_lineaTitulo;
};

}  // namespace zev::laberinto

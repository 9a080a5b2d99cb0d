#pragma once

// The table panel Mesa of the cards game: the board Tablero, the answer
// bar Comandos (four rounded boxes with their captions, and the condition
// Buscador above them), the score box Salida, the end panel Terminado and
// the labels NO and NoMatch. It only holds and places its controls; the
// form fills and shows them. It is a surface of the window as the shell's
// previews are, so the shell moves the search and results panels clear of
// it.

#include "LienzoEjercicio.h"

#include <QCursor>
#include <QWidget>

#include <array>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::cartas {

class MesaCartas : public LienzoEjercicio {
  Q_OBJECT
 public:
  // The boxes of the answer bar, left to right.
  enum Caja { Termina, NoHay, Trio, Solucion };

  explicit MesaCartas(QWidget* padre);

  LienzoEjercicio* Tablero() const { return m_tablero; }
  QWidget* Comandos() const { return m_comandos; }
  EtiquetaClic* Cmd(Caja c) const { return m_cmd[c]; }
  EtiquetaClic* Lb(Caja c) const { return m_lb[c]; }
  QLabel* Buscador() const { return m_buscador; }
  QWidget* Salida() const { return m_salida; }
  QLabel* Label5(int k) const { return m_label5[k]; }
  QWidget* Terminado() const { return m_terminado; }
  QLabel* LblTerminado() const { return m_lblTerminado; }
  QLabel* NO() const { return m_no; }
  QLabel* NoMatch() const { return m_noMatch; }

  // The colours of the roles: background, not-ready "Trío", boxes, text.
  void Colorea(const QColor& fondo, const QColor& trioNoListo, const QColor& cajas, const QColor& texto);
  // "Trío" in the text colour when three cards are selected.
  void MarcaTrio(bool listo);
  // The controls placed on the board of the given geometry (pixels), the
  // answer bar at the bottom of the panel.
  void Coloca(const QRect& tablero);

 private:
  LienzoEjercicio* m_tablero = nullptr;
  QWidget* m_comandos = nullptr;
  std::array<EtiquetaClic*, 4> m_cmd{};
  std::array<EtiquetaClic*, 4> m_lb{};
  QLabel* m_buscador = nullptr;
  QWidget* m_salida = nullptr;
  std::array<QLabel*, 5> m_label5{};
  QWidget* m_terminado = nullptr;
  QLabel* m_lblTerminado = nullptr;
  QLabel* m_no = nullptr;
  QLabel* m_noMatch = nullptr;
  QColor m_trioNoListo;
  QColor m_texto;
  QColor m_fondo;
};

// The board's own pointer, which F3 switches the arrow for: a small
// pointing card, its tip the hot spot.
QCursor PunteroTablero();

}  // namespace zev::cartas

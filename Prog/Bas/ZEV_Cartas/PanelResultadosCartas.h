#pragma once

// The cards game's results panel: total time, right trios and blocks with
// their wrong answers in a column of their own, plays, points and time per
// play, under the title and the level caption PNivel. Valor(0..7) are the
// values: 0 time, 1 trios, 2 wrong trios, 3 blocks, 4 wrong blocks,
// 5 points, 6 time per play, 7 plays.

#include "PanelResultadosEjercicio.h"

#include <array>

namespace zev::cartas {

class PanelResultadosCartas final : public PanelResultadosEjercicio {
  Q_OBJECT
 public:
  explicit PanelResultadosCartas(QWidget* padre);

  QLabel* Valor(int k) const { return m_valor[k]; }
  // The captions 1..6 (time, trios, blocks, plays, points, time per play).
  QLabel* Label3(int k) const { return m_label3[k]; }
  QLabel* Label2(int k) const { return m_label2[k]; }
  QLabel* PNivel() const { return m_nivel; }

  void FijaTextos(const TextosEjercicio& t) override;
  void Colorea(const QColor& fondo, const QColor& texto) override;
  void Borra() override;

 private:
  std::array<QLabel*, 8> m_valor{};
  std::array<QLabel*, 7> m_label3{};
  std::array<QLabel*, 3> m_label2{};
  QLabel* m_nivel = nullptr;
};

}  // namespace zev::cartas

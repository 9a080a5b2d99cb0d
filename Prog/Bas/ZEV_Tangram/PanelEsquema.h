#pragma once

// The figure-times panel `Informe`: over the whole window, one column per
// figure group with the group's name on top (`LGru`), and under it one row
// per figure, its number (`LFig`) with its time cell (`LSi`) directly
// right of it. Made at start-up for the figures the library holds (600 at
// most); hidden until it is opened.

#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace zev::tangram {

// The most figure rows the panel holds.
inline constexpr int kMaxCeldasEsquema = 600;

class PanelEsquema final : public QWidget {
  Q_OBJECT
 public:
  explicit PanelEsquema(QWidget* ventana);

  // The labels for these figure counts on a window of anchoTw x altoTw,
  // the group labels named by `nombres` (1..16 in order); made anew each
  // time.
  void Crea(const std::array<int, 16>& cuenta, const QStringList& nombres, double anchoTw, double altoTw);
  // The group names again (another language), each in letters small
  // enough for its longest word to fit its column.
  void Nombra(const QStringList& nombres);

  // g = 1..16; i = 1..total, the figures of all groups numbered in order.
  QLabel* LGru(int g) const { return g >= 1 && g <= 16 ? m_grupos[g - 1] : nullptr; }
  QLabel* LFig(int i) const { return i >= 1 && i <= total() ? m_figuras[i - 1] : nullptr; }
  QLabel* LSi(int i) const { return i >= 1 && i <= total() ? m_tiempos[i - 1] : nullptr; }
  int total() const { return static_cast<int>(m_figuras.size()); }

 private:
  std::array<QLabel*, 16> m_grupos{};
  std::vector<QLabel*> m_figuras;
  std::vector<QLabel*> m_tiempos;
  // The group names' letters before a name is fitted to its column.
  int m_letraGrupoPx = 8;
};

}  // namespace zev::tangram

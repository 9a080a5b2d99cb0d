#pragma once

// The results panel FrmResultados: its title LabelR(5) and the rows the
// description gives (a LabelR caption, its Resul value and percentage), in
// the theme's colours. The form owns it, places it by its arrangement and
// clears its values with the results; an exercise whose results panel
// shows another way hands the form its own (FormEjercicio::
// usaPanelResultados), which may add to these or replace them.

#include "DescripcionPanelResultados.h"
#include "PanelPulsable.h"

#include <array>
#include <vector>

class QLabel;

namespace zev {

class TextosEjercicio;

// The value labels Resul(k) of the results panel: seven for rows of a
// value and a percentage, more for a table of several series (up to three
// rows of a level and five values under a row of six heads).
inline constexpr int kResultadosPanel = 24;

class PanelResultadosEjercicio : public PanelPulsable {
  Q_OBJECT
 public:
  PanelResultadosEjercicio(const DescripcionPanelResultados& descripcion, QWidget* padre);

  // The title LabelR(5) and the row captions; nullptr past the last.
  QLabel* LabelR(int k) const { return k >= 0 && k < static_cast<int>(m_labelR.size()) ? m_labelR[k] : nullptr; }
  QLabel* Resul(int k) const { return m_resul[k]; }
  // Its labels, which take the base fonts of the shell's controls.
  virtual std::vector<QLabel*> etiquetas() const;

  // The captions from the language tables.
  virtual void FijaTextos(const TextosEjercicio& t);
  // The theme's colours: the panel's and its words'.
  virtual void Colorea(const QColor& fondo, const QColor& texto);
  // The values cleared with the results.
  virtual void Borra();

 private:
  std::vector<QLabel*> m_labelR;
  std::array<QLabel*, kResultadosPanel> m_resul{};
};

}  // namespace zev

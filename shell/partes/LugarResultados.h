#pragma once

// Where the results panel stands: its place from the arrangement, and the
// place aside it takes while the data panel's slider would lie over it.

#include "Disposicion.h"

#include <QPoint>
#include <QPointer>

#include <optional>
#include <vector>

class QWidget;

namespace zev {

class LugarResultados {
 public:
  // The panel at its place; `conDeslizador`, when given, is where it stands
  // while the slider shows.
  void Coloca(QWidget* panel, const RectTw& lugar, std::optional<RectTw> conDeslizador);
  // After the slider or the search showed or hid: the panel stands aside
  // while the slider shows and goes back as it is put away; a panel the
  // exercise has moved meanwhile is left where it is. Where its place aside
  // lies under the open search (`busca`) or over a preview on show
  // (`vistas`, which the clinician watches while a value changes), the
  // screen has no free place for it: it is out of view until the slider or
  // the search is put away, and then shows again with whatever was put in it.
  void Sigue(bool deslizadorVisible, const QWidget* busca, const std::vector<const QWidget*>& vistas = {});

 private:
  QPointer<QWidget> m_panel;
  QPoint m_pos;
  QPoint m_posApartado;
  std::optional<RectTw> m_conDeslizador;
  bool m_apartado = false;
  bool m_tapado = false;
};

}  // namespace zev

/*
 * Prints the window without the listed widgets: they are hidden, the window is grabbed as an
 * image, and each widget gets its recorded visibility back.
 */
#include "ImprimeGrafico.h"

#include "ImprimeVentana.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace zev {

Resultado ImprimeGrafico(QWidget* ventana, std::initializer_list<QWidget*> ocultos, const QString& que) {
  std::vector<bool> visibles;
  for (QWidget* w : ocultos) {
    visibles.push_back(w->isVisible());
    w->hide();
  }
  // The grab must come after the hiding.
  ventana->repaint();
  const Resultado r = ImprimeVentana(ventana->grab().toImage(), Orientacion::Apaisada, que);
  size_t i = 0;
  for (QWidget* w : ocultos) w->setVisible(visibles[i++]);
  return r;
}

}  // namespace zev

#pragma once

// Keeps the stacking of a window's direct children across a block that
// lays controls out again: laying a control out raises it, and whatever
// stood above it (the help page, a question, the search) is raised back in
// its old order when the block ends.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace zev {

class ApiladoGuardado {
 public:
  explicit ApiladoGuardado(QWidget* ventana) {
    for (QWidget* w : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) m_orden.append(w);
  }
  ~ApiladoGuardado() {
    for (const QPointer<QWidget>& w : m_orden)
      if (w) w->raise();
  }
  ApiladoGuardado(const ApiladoGuardado&) = delete;
  ApiladoGuardado& operator=(const ApiladoGuardado&) = delete;

 private:
  QList<QPointer<QWidget>> m_orden;
};

}  // namespace zev

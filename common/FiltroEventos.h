#pragma once

// Hands the events of a plain Qt control to a function: the key presses of
// a text box, its clicks, the pointer moving over a frame.

#include <QEvent>
#include <QObject>

#include <functional>

namespace zev {

// Calls the filter with the watched object and each of its events; true
// swallows the event. It watches what it is installed on.
class FiltroEventos final : public QObject {
 public:
  FiltroEventos(QObject* padre, std::function<bool(QObject*, QEvent*)> filtro)
      : QObject(padre), m_filtro(std::move(filtro)) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override { return m_filtro(objeto, evento); }

 private:
  std::function<bool(QObject*, QEvent*)> m_filtro;
};

// Removes every event hook under raiz. A form calls it first in its
// destructor: its controls are destroyed after its members and still get
// events then (a box that had the focus loses it), which must not reach
// handlers whose state is gone.
// The hooks are only taken off, not deleted: a deletion is itself an event
// of the watched object.
inline void QuitaFiltros(QObject* raiz) {
  const auto filtros = raiz->findChildren<FiltroEventos*>();
  for (FiltroEventos* f : filtros)
    if (f->parent()) f->parent()->removeEventFilter(f);
}

// Calls accion with each event of the object; true swallows the event.
inline void AlEvento(QObject* objeto, std::function<bool(QEvent*)> accion) {
  objeto->installEventFilter(
      new FiltroEventos(objeto, [accion = std::move(accion)](QObject*, QEvent* evento) { return accion(evento); }));
}

}  // namespace zev

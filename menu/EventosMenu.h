#pragma once

// Hooks the menu's handlers onto the events of a plain Qt control: the key
// presses of a text box, its clicks, the pointer moving over a frame.

#include <QEvent>
#include <QObject>

#include <functional>

namespace zev {

class FiltroEventos final : public QObject {
 public:
  FiltroEventos(QObject* objeto, std::function<bool(QEvent*)> accion) : QObject(objeto), m_accion(std::move(accion)) {
    objeto->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override { return m_accion(evento); }

 private:
  std::function<bool(QEvent*)> m_accion;
};

// Calls accion with each event of the object; true eats the event.
inline void AlEvento(QObject* objeto, std::function<bool(QEvent*)> accion) {
  new FiltroEventos(objeto, std::move(accion));
}

}  // namespace zev

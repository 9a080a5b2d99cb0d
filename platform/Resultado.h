#pragma once

// Outcome of an operation that can fail for a reason the user must see.

#include <QString>

namespace zev {

struct Resultado {
  bool ok = true;
  QString mensaje;

  static Resultado Bien() { return {}; }
  static Resultado Fallo(QString mensaje) { return {false, std::move(mensaje)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace zev

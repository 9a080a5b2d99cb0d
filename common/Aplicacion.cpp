#include "Aplicacion.h"

namespace zev {

void PreparaAplicacion(QApplication& app, const QString& nombre) {
  app.setApplicationName(nombre);
  app.setQuitOnLastWindowClosed(true);
}

}  // namespace zev

#pragma once

// The start of an exercise program: the application, the decimal-sign test
// and the form's load event; the form shows itself at the end of its
// start-up. Every exercise's main() is this one call with its form.

#include "Aplicacion.h"
#include "Decimales.h"

#include <QApplication>

namespace zev {

template <typename Form>
int EjecutaEjercicio(int argc, char* argv[]) {
  QApplication app(argc, argv);
  PreparaAplicacion(app, QStringLiteral("ZEV"));
  FijaSignos(PruebaSignoDecimal());
  Form form;
  form.Form_Load();
  return app.exec();
}

}  // namespace zev

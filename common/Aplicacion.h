#pragma once

// The start of a program of the suite: the application object, the decimal
// sign test, the form shown full screen, and its load event. Every program's
// main() is this one call with its form.

#include "Decimales.h"

#include <QApplication>

namespace zev {

void PreparaAplicacion(QApplication& app, const QString& nombre);

template <typename Form>
int EjecutaPrograma(int argc, char* argv[]) {
  QApplication app(argc, argv);
  PreparaAplicacion(app, QStringLiteral("ZEV"));
  FijaSignos(PruebaSignoDecimal());
  Form form;
  form.Form_Load();
  form.showFullScreen();
  return app.exec();
}

}  // namespace zev

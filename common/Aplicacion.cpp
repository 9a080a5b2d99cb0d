#include "Aplicacion.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

namespace zev {

void PreparaAplicacion(QApplication& app, const QString& nombre) {
  app.setApplicationName(nombre);
  app.setQuitOnLastWindowClosed(true);
}

void TerminaAplicacion() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void PreparaFormulario(QWidget* form, const QString& nombre, const QString& titulo, double puntos) {
  form->setObjectName(nombre);
  form->setWindowTitle(titulo);
  form->setWindowFlags(Qt::FramelessWindowHint);
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSizeF(puntos);
  fuente.setBold(true);
  form->setFont(fuente);
}

}  // namespace zev

#pragma once

// The print of a chart's screen: the window as it shows, on one landscape
// page, without the controls that only work the screen (its print and
// close buttons), which come back as they were.

#include "Resultado.h"

#include <QString>

#include <initializer_list>

class QWidget;

namespace zev {

// `que` titles the job in the print queue.
Resultado ImprimeGrafico(QWidget* ventana, std::initializer_list<QWidget*> ocultos, const QString& que);

}  // namespace zev

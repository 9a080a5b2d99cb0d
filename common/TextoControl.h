#pragma once

// Captions reach controls by their names: the language tables name the
// control each text goes to, whatever kind of control it is.

#include <QString>

class QWidget;

namespace zev {

// Sets the caption of the control of that name below raiz (label, button
// or frame title); false when no such control exists yet.
bool FijaTextoControl(QWidget* raiz, const QString& nombre, const QString& texto);
// Sets the caption of this control (label, button or frame title).
void FijaTexto(QWidget* control, const QString& texto);

}  // namespace zev

#pragma once

// Small pieces the patient, doctor, calendar and help screens build their
// controls from: typed-text boxes that refuse what may not be stored, the
// fixed-pitch lists, and mouse or key hooks on plain controls.

#include "FiltroEventos.h"
#include "IconoImpresora.h"

#include <QString>

#include <functional>

class QEvent;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPixmap;
class QWidget;

namespace zev {

enum class Entrada {
  Libre,       // anything but a double quote, which no record file can hold
  ClaveDoctor, // "0"-"9", "A"-"Z", "a"-"z", "Ñ", "ñ", at most 4
  CodigoDoctor // letters, digits, "-" and "_", at most 5
};

QLineEdit* CreaCaja(QWidget* padre, const QString& nombre, Entrada entrada = Entrada::Libre);

// True when the text may be stored as that kind of entry (a box's checks
// do not cover texts set from the program).
bool EntradaValida(const QString& texto, Entrada entrada);

QListWidget* CreaListaFija(QWidget* padre, const QString& nombre);

// Calls accion when the control is pressed with a mouse button; the event
// then goes on as usual.
void AlPulsar(QWidget* w, std::function<void(QMouseEvent*)> accion);

}  // namespace zev

#pragma once

// The message boxes the programs show when no test stands in for them: a
// failure to acknowledge, an OK/Cancel question and a notice.

#include <QString>

class QWidget;

namespace zev {

void AvisaEnCaja(QWidget* padre, const QString& titulo, const QString& texto);
// True for OK.
bool PreguntaEnCaja(QWidget* padre, const QString& titulo, const QString& texto);
void InformaEnCaja(QWidget* padre, const QString& titulo, const QString& texto);

}  // namespace zev

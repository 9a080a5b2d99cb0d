#pragma once

// What became of a document sent to a print queue: the queue's state and the
// job's, read from the print system (CUPS on Linux). Where the system cannot
// be asked, a document the painter finished counts as accepted.

#include "Impresora.h"

#include <QString>

namespace zev {

// The newest job number of the queue, taken before a document is sent, so
// that the document's job is told from the older ones.
int UltimoTrabajo(const QString& impresora);

// The state of the job titled titulo sent after the job number anterior:
// refused when no such job reached the queue or the queue dropped it; held
// when the job waits on hold or the queue is stopped.
EstadoTrabajo EstadoDelTrabajo(const QString& impresora, const QString& titulo, int anterior);

}  // namespace zev

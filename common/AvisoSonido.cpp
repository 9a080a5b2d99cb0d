/*
 * Registers a notice for lost sound output that asks for the language when it fires, and holds the
 * panel by QPointer because it may be destroyed first.
 */
#include "AvisoSonido.h"

#include "PanelMensaje.h"
#include "Sonido.h"

#include <QPointer>

namespace zev {

void AvisaSonidoPerdido(PanelMensaje* panel, std::function<int()> lengua) {
  Sonido::Actual().AlPerderSalida([panel = QPointer<PanelMensaje>(panel), lengua = std::move(lengua)] {
    if (!panel) return;
    const bool espanol = lengua() == 0;
    panel->Muestra(QString(), espanol ? QStringLiteral("Sin salida de sonido") : QStringLiteral("No sound output"),
                   QString(), Permanencia::HastaClic);
  });
}

}  // namespace zev

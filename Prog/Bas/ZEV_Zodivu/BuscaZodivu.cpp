#include "BuscaZodivu.h"

#include "FormZodivu.h"

#include "BuscaResultados.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "Disposicion.h"

#include <QLabel>

namespace zev {

BuscaZodivu::BuscaZodivu(FormZodivu& form) : BuscaEjercicio(form), m_zodivu(form) {}

// The panel stands at the right edge, 120 twips in, level with the results
// panel, where it covers no settings panel there and fits on the screen;
// otherwise where the shell's rule put it.
void BuscaZodivu::Abre() {
  BuscaEjercicio::Abre();
  FormZodivu& f = m_zodivu;
  QWidget* busca = f.FrmBusca();
  if (!busca->isVisible()) return;
  RectTw r = GeometriaTw(busca);
  r.izquierda = f.TwipsAncho() - r.ancho - 120;
  r.arriba = GeometriaTw(f.FrmResultados()).arriba;
  if (r.izquierda < 0 || r.Abajo() > f.TwipsAlto()) return;
  const QWidget* paneles[] = {f.FrmDatos(), f.modosColor() ? f.modosColor()->FrmColor() : nullptr,
                              f.FrmResultados()};
  for (const QWidget* panel : paneles) {
    if (!panel || panel->isHidden()) continue;
    const RectTw p = GeometriaTw(panel);
    if (p.izquierda < r.Derecha() && r.izquierda < p.Derecha() && p.arriba < r.Abajo() && r.arriba < p.Abajo()) return;
  }
  MueveTw(busca, r.izquierda, r.arriba);
}

}  // namespace zev

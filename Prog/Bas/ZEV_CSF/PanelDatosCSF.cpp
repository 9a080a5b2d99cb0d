/*
 * Places the data and calibration panels on the same spot under the toolbar, centres their titles
 * and then hangs the slider under the panel on show.
 */
#include "PanelDatosCSF.h"

#include "FormCSF.h"

#include "MedidasTema.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

namespace zev::csf {

void PanelDatosCSF::Coloca() {
  const MedidasBarra m = MedidasBarraCSF(AnchoPantallaTwips(), AltoPantallaTwips(), 10);
  // The gap under the toolbar grows with a screen larger than the design's.
  const double arriba = m.arriba + m.lado + 360 * CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips()).y;
  const double izquierda = 1.5 * m.lado;
  ColocaFilas(descripcion().altoFilaTwips);
  MueveTw(FrmDatos(), izquierda, arriba);
  MueveTw(FrmSegundo(), izquierda, arriba);
  for (EtiquetaClic* titulo : {LblDatos(), LblSegundo()}) {
    // The title takes its text's size first, because the centring below reads its width and
    // height.
    AjustaATexto(titulo);
    MueveTw(titulo, Centrado(descripcion().anchoTwips, GeometriaTw(titulo).ancho),
            Centrado(descripcion().altoFilaTwips, GeometriaTw(titulo).alto));
  }
  ColocaPanelDeslizador();
}

void PanelDatosCSF::ColocaPanelDeslizador() {
  // isHidden() reports the panel's own flag, so the choice also holds while the parent window is
  // not yet visible.
  RectTw panel = GeometriaTw(!FrmSegundo()->isHidden() ? FrmSegundo() : FrmDatos());
  panel.izquierda += 100;
  ColocaDeslizadorBajo(panel);
  ValorMin()->hide();
  ValorMax()->hide();
}

}  // namespace zev::csf

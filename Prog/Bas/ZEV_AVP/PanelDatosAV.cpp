/*
 * Lays out the acuity data panel and the slider controls beneath it in twips. Coloca places the
 * frame first, then its rows and title, and then calls ColocaDeslizadorAV, which reads the frame's
 * geometry back and hangs the slider, its buttons, limits and editors from it.
 */
#include "PanelDatosAV.h"

#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLineEdit>

namespace zev::av {
namespace {

constexpr double kAltoFila = 600;

// A screen 16200 twips high gives L = 648.
double UnidadL() { return RedondeaPar(0.04 * AltoPantallaTwips()); }

}  // namespace

PanelDatosAV::PanelDatosAV(DescripcionPanelDatos descripcion, QWidget* ventana)
    : PanelDatos(std::move(descripcion), ventana) {}

void PanelDatosAV::Dato_Click(int k) {
  PanelDatos::Dato_Click(k);
  Dato(k)->setFocus();
}

// The panel a quarter of the window from its left edge, under the toolbar.
void PanelDatosAV::Coloca() {
  const double L = UnidadL();
  const double ancho = descripcion().anchoTwips;
  // One row more than filas() leaves a strip at the top, in which the title is centred.
  ColocaTw(FrmDatos(), {0.25 * GeometriaTw(ventana()).ancho, 4.5 * L, ancho, (filas() + 1) * kAltoFila});
  ColocaFilas(kAltoFila);
  EtiquetaClic* titulo = LblDatos();
  AjustaATexto(titulo);
  MueveTw(titulo, Centrado(ancho, GeometriaTw(titulo).ancho), Centrado(kAltoFila, GeometriaTw(titulo).alto));
  ColocaDeslizadorAV();
  OcultaDeslizador();
  FrmDatos()->show();
}

// The slider under the panel, hidden until a field is chosen.
void PanelDatosAV::ColocaDeslizadorAV() {
  const double L = UnidadL();
  const RectTw panel = GeometriaTw(FrmDatos());
  ColocaTw(LinDes(), {panel.izquierda + 2 * L, panel.Abajo() + L, panel.ancho - 4 * L, 240});
  const RectTw linea = GeometriaTw(LinDes());
  const double altoMando = 1.5 * L;
  // The knob and the two end buttons are taller than the 240-twip line, so they are centred on it
  // rather than aligned to its top.
  const double arribaMando = linea.arriba + Centrado(linea.alto, altoMando);
  ColocaTw(Deslizador(), {panel.izquierda, arribaMando, 0.4 * altoMando, altoMando});
  const double lado = 1.5 * L;
  ColocaTw(DatMenos(), {panel.izquierda, arribaMando, lado, lado});
  ColocaTw(DatMas(), {panel.Derecha() - lado, arribaMando, lado, lado});
  ColocaTw(LblMin(), {panel.izquierda, linea.arriba + L, 2400, 400});
  ColocaTw(LblMax(), {panel.Derecha() - 2400, linea.arriba + L, 2400, 400});
  LblMax()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblMin()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Measured from the limit label just placed: 400 twips high, it puts the editors about 1200
  // below the line's top.
  const double arribaEditor = linea.arriba + 3 * GeometriaTw(LblMin()).alto;
  MueveTw(ValorMin(), panel.izquierda, arribaEditor);
  MueveTw(ValorMax(), panel.Derecha() - GeometriaTw(ValorMax()).ancho, arribaEditor);
}

}  // namespace zev::av

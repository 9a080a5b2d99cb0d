// The theme and layout of the contrast test: the shell's palettes, the
// toolbar of ten slots, the column of three toggles and the panels under
// the toolbar.

#include "FormCSF.h"

#include "PanelDatosCSF.h"

#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>

namespace zev {

void FormCSF::AplicaTema() {
  FormEjercicio::AplicaTema();
  ColocaPanelesCSF();
  ColoreaCSF();
}

void FormCSF::ColocaPanelesCSF() {
  FrmResultados()->hide();
  const MedidasBarra m = MedidasBarraCSF(AnchoPantallaTwips(), AltoPantallaTwips(), 10);
  const double abajoBarra = m.arriba + m.lado;
  // Above 1920 x 1080 the panels keep their size and the gaps between them
  // grow with the screen, so they stand where the design puts them in
  // fractions of the screen.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  // The toggles in a column at a quarter slot from the left edge.
  const double arribaConmutadores = abajoBarra + 360 * g.y;
  conmutadores()->Coloca(0.25 * m.lado, arribaConmutadores, m.lado, m.boton, m.margen);
  for (Conmutador c : {Conmutador::Sonido, Conmutador::Leyendas}) {
    QLabel* tip = TexCmd(kTipsConmutadores[static_cast<int>(c)]);
    AjustaATexto(tip);
    RectTw r = GeometriaTw(tip);
    r.izquierda = 0.25 * m.lado + (m.lado - r.ancho) / 2;
    r.arriba = arribaConmutadores + (conmutadores()->fila(c) + 1) * m.lado;
    ColocaTw(tip, DentroDePantalla(r, AnchoPantallaTwips(), AltoPantallaTwips()));
  }
  // The question panels under their buttons.
  const auto bajo = [&](QWidget* panel, Boton b) {
    if (!panel) return;
    const RectTw celda = GeometriaTw(CeldaBarra(b));
    MueveTw(panel, celda.izquierda + (celda.ancho - GeometriaTw(panel).ancho) / 2, abajoBarra);
  };
  bajo(FrmGraba(), Boton::Graba);
  bajo(FrmImprime(), Boton::Imprime);
  bajo(FrmPrefe(), Boton::Prefe);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(m_frmValores, AnchoPantallaTwips() - m.lado - GeometriaTw(m_frmValores).ancho, datos.arriba);
  ColocaEditor2();
  ColocaGrafico();
}

// The norm editor beside the calibration panel, at its top; the gap grows
// with a screen larger than the design's. Where the screen has no room for
// its design width beside the panel (1024 x 768), it narrows to end the same
// gap inside the right edge, so it neither runs off the screen nor, pulled
// back onto it, covers the calibration panel.
RectTw FormCSF::LugarEditor2() const {
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const RectTw calibra = GeometriaTw(FrmCalibra());
  RectTw editor = GeometriaTw(m_frmEditor2);
  editor.izquierda = calibra.izquierda + (calibra.ancho + 120) * g.x;
  editor.arriba = calibra.arriba;
  editor.ancho = std::clamp(AnchoPantallaTwips() - 120 * g.x - editor.izquierda, kAnchoEditor2MinimoTwips,
                            kAnchoEditor2Twips);
  // Only a screen narrower than any the suite supports leaves too little
  // room even for the narrowest editor; it stands on the screen then.
  return DentroDePantalla(editor, AnchoPantallaTwips(), AltoPantallaTwips());
}

void FormCSF::ColocaEditor2() {
  ColocaTw(m_frmEditor2, LugarEditor2());
  DisponeEditor2();
}

namespace {

// The theme's colours are given through palettes, not style sheets: a
// control re-polished with a new style sheet on each theme change falls
// back to the font it had when it was first polished, and these controls
// take the window's letters after that.

// A bordered button: text and fill, framed in the text colour.
void PintaBoton(QLabel* b, const QColor& texto, const QColor& fondo) {
  PintaColores(b, texto, fondo);
  b->setFrameStyle(QFrame::Box | QFrame::Plain);
  b->setLineWidth(1);
}

// A check box or option button: its caption and mark in the text colour,
// on no background, the box itself included.
void PintaMarcable(QWidget* w, const QColor& texto) {
  QPalette paleta = w->palette();
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) paleta.setColor(r, texto);
  paleta.setColor(QPalette::Button, Qt::transparent);
  // The box or circle is filled white with a grey outline (the style draws
  // it a shade darker than the window colour, which the control never
  // paints), so an unchecked one shows on a light panel and a dark one.
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::Window, QColor(150, 150, 150));
  w->setPalette(paleta);
  w->setAutoFillBackground(false);
}

}  // namespace

void FormCSF::ColoreaCSF() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  PintaFondo(m_frame2, t.t2);
  PintaTexto(m_frame2Titulo, t.t3);
  for (QCheckBox* c : m_chkOjo) PintaMarcable(c, t.t3);
  for (EtiquetaClic* b : m_vista) PintaBoton(b, t.t3, t.t2);
  for (EtiquetaClic* b : {m_cmdVerTablas, m_cmdDefecto}) PintaBoton(b, t.t3, t.t1);
  for (QLabel* l : {m_labelD9, m_pixeles, m_leyenda}) PintaTexto(l, t.t3);
  for (QLabel* l : m_lblCon) PintaTexto(l, t.t3);
  m_frmEditor2->FijaColor(t.t1);
  m_frmValores->FijaColor(t.t1);
  for (QLabel* l : {m_lblEditor2, m_lblValores, m_label10[0], m_label10[1]}) PintaTexto(l, t.t3);
  for (QLabel* l : m_label7) PintaTexto(l, t.t3);
  for (QLabel* l : m_caCurva) PintaTexto(l, t.t3);
  for (QRadioButton* o : m_optSoC) PintaMarcable(o, t.t3);
  for (EtiquetaClic* b : {m_lblSoC, m_lblComprueba}) PintaBoton(b, t.t3, t.t2);
  m_lblComprueba->setEnabled(false);
  m_frmOpciones->FijaColor(t.t1);
  PintaTexto(m_lblOpciones, t.t3);
  for (QRadioButton* o : m_optGojo) PintaMarcable(o, t.t3);
  for (QCheckBox* c : m_chkGrafico) PintaMarcable(c, t.t3);
  for (EtiquetaClic* b : {m_lblClipboard, m_lblImprimeGrafico}) PintaBoton(b, t.t3, t.t2);
  m_detencion->FijaColor(t.t1);
  PintaTexto(m_label8, t.t3);
  for (EtiquetaClic* b : {m_cmdSigue, m_cmdRepite, m_cmdTermina}) PintaBoton(b, t.t3, t.t2);
  if (!m_frmCuadro->isHidden()) PintaEscalaGrises();
}

}  // namespace zev

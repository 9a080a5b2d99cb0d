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
#include <QRadioButton>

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
  // The toggles in a column at a quarter slot from the left edge.
  const double arribaConmutadores = abajoBarra + 360;
  conmutadores()->Coloca(0.25 * m.lado, arribaConmutadores, m.lado, m.boton, m.margen);
  for (Conmutador c : {Conmutador::Sonido, Conmutador::Leyendas}) {
    QLabel* tip = TexCmd(kTipsConmutadores[static_cast<int>(c)]);
    AjustaATexto(tip);
    MueveTw(tip, 0.25 * m.lado + (m.lado - GeometriaTw(tip).ancho) / 2,
            arribaConmutadores + (conmutadores()->fila(c) + 1) * m.lado);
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
  const RectTw calibra = GeometriaTw(FrmCalibra());
  RectTw editor = GeometriaTw(m_frmEditor2);
  editor.izquierda = calibra.Derecha() + 120;
  editor.arriba = calibra.arriba;
  ColocaTw(m_frmEditor2, DentroDePantalla(editor, AnchoPantallaTwips(), AltoPantallaTwips()));
  ColocaGrafico();
}

void FormCSF::ColoreaCSF() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  const QString texto = EstiloTexto(t.t3);
  const auto fondo = [](const QColor& c) { return QStringLiteral("background:%1;").arg(c.name()); };
  m_frame2->setStyleSheet(QStringLiteral("#Frame2{%1} QLabel, QCheckBox{%2}").arg(fondo(t.t2), texto));
  for (EtiquetaClic* b : m_vista)
    b->setStyleSheet(QStringLiteral("color:%1;%2border:1px solid %1;").arg(t.t3.name(), fondo(t.t2)));
  for (EtiquetaClic* b : {m_cmdVerTablas, m_cmdDefecto})
    b->setStyleSheet(QStringLiteral("color:%1;%2border:1px solid %1;").arg(t.t3.name(), fondo(t.t1)));
  for (QLabel* l : {m_labelD9, m_pixeles, m_leyenda}) l->setStyleSheet(texto);
  for (QLabel* l : m_lblCon) l->setStyleSheet(texto);
  m_frmEditor2->FijaColor(t.t1);
  m_frmValores->FijaColor(t.t1);
  for (QLabel* l : {m_lblEditor2, m_lblValores, m_label10[0], m_label10[1]}) l->setStyleSheet(texto);
  for (QLabel* l : m_label7) l->setStyleSheet(texto);
  for (QLabel* l : m_caCurva) l->setStyleSheet(texto);
  for (QRadioButton* o : m_optSoC) o->setStyleSheet(texto);
  for (EtiquetaClic* b : {m_lblSoC, m_lblComprueba})
    b->setStyleSheet(QStringLiteral("color:%1;%2border:1px solid %1;").arg(t.t3.name(), fondo(t.t2)));
  m_lblComprueba->setEnabled(false);
  m_frmOpciones->FijaColor(t.t1);
  m_lblOpciones->setStyleSheet(texto);
  for (QRadioButton* o : m_optGojo) o->setStyleSheet(texto);
  for (QCheckBox* c : m_chkGrafico) c->setStyleSheet(texto);
  for (EtiquetaClic* b : {m_lblClipboard, m_lblImprimeGrafico})
    b->setStyleSheet(QStringLiteral("color:%1;%2border:1px solid %1;").arg(t.t3.name(), fondo(t.t2)));
  m_detencion->FijaColor(t.t1);
  m_label8->setStyleSheet(texto);
  for (EtiquetaClic* b : {m_cmdSigue, m_cmdRepite, m_cmdTermina})
    b->setStyleSheet(QStringLiteral("color:%1;%2border:1px solid %1;").arg(t.t3.name(), fondo(t.t2)));
  if (!m_frmCuadro->isHidden()) PintaEscalaGrises();
}

}  // namespace zev

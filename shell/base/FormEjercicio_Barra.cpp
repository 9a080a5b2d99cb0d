// The toolbar: the six toggles and their refresh, the tool tips, the eye
// selector, the help pages and the closing of every pop-up panel.

#include "FormEjercicio.h"

#include "AyudaEjercicio.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "PanelDatos.h"
#include "IconosBarra.h"
#include "BarraHerramientas.h"
#include "MedidasTema.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "SelectorLetra.h"
#include "VistaPrevia.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Decimales.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace zev {

void FormEjercicio::Conmutador_Click(Conmutador c) {
  m_conmutadores->FijaValor(c, 1 - m_conmutadores->valor(c));
  ActualizaBotones();
}

void FormEjercicio::ActualizaBotones() {
  m_panelDatos->Desmarca();
  m_panelDatos->FijaCaption(m_panelDatos->filaOrden(), m_textos.Idioma(m_orden == 1 ? 432 : 431));
  m_distancia = Rdecimal(TextoDato(0));
  AplicaColores();
  m_conmutadores->FijaLengua(lengua());
  for (int k = 0; k < kConmutadores; ++k) {
    const auto c = static_cast<Conmutador>(k);
    const int valor = m_conmutadores->valor(c);
    QLabel* tip = m_texCmd[kTipsConmutadores[k]];
    FijaTextoTip(tip, TextoConmutador(c, valor));
    // In the side column the tip stands beside its toggle whatever its
    // text's length.
    if (m_conmutadores->fila(c) >= 0) m_conmutadores->ColocaTipJunto(tip, GeometriaTw(m_conmutadores->Celda(c)));
    // A toggle the column does not hold never shows: its picture is not drawn.
    if (m_conmutadores->visible(c)) m_conmutadores->Boton(c)->FijaImagen(m_conmutadores->Imagen(c, valor));
  }
  DibujaMuestra();
  ColocaTipoLetra();
}

// The tip changes its text with the toggle's value; a toggle at the
// screen's edge keeps its tip on the screen.
void FormEjercicio::FijaTextoTip(QLabel* tip, const QString& texto) const {
  tip->setText(texto);
  const RectTw antes = GeometriaTw(tip);
  AjustaATexto(tip);
  RectTw r = GeometriaTw(tip);
  r.izquierda = antes.izquierda + (antes.ancho - r.ancho) / 2;
  r.arriba = antes.arriba;
  ColocaTw(tip, DentroDePantalla(r, AnchoPantallaTwips(), AltoPantallaTwips()));
}

void FormEjercicio::PreparaImagenesBarra() const {
  const QPixmap celda = IconoCelda();
  const MedidasBarra barra = MedidasBarraEjercicio();
  const qreal escala = devicePixelRatio();
  m_barra->PreparaImagenes(PuestosBarra(), barra, celda, escala);
  m_conmutadores->PreparaImagenes(CalculaMedidasTema(AltoPantallaTwips()), m_descripcion.barra.conmutadores, barra,
                                  celda, lengua(), escala);
}

QLabel* FormEjercicio::TipBoton(Boton b) const {
  for (const PuestoBarra& p : PuestosBarra())
    if (p.propio < 0 && p.boton == b && p.tip >= 0) return m_texCmd[p.tip];
  return nullptr;
}

QLabel* FormEjercicio::TipPropio(int k) const {
  for (const PuestoBarra& p : PuestosBarra())
    if (p.propio == k && p.tip >= 0) return m_texCmd[p.tip];
  return nullptr;
}

void FormEjercicio::usaBotonPropio(int k, QLabel* celda, EtiquetaClic* boton) {
  m_barra->FijaPropio(k, celda, boton);
  boton->setMouseTracking(true);
  // Passed on to the window, a move would hide the tip again at once.
  boton->setAttribute(Qt::WA_NoMousePropagation);
  boton->setCursor(Qt::PointingHandCursor);
  connect(boton, &EtiquetaClic::MouseMove, this, [this, k] {
    Form_MouseMove();
    if (QLabel* tip = TipPropio(k)) {
      tip->show();
      tip->raise();
    }
  });
  connect(boton, &EtiquetaClic::Sale, this, &FormEjercicio::Form_MouseMove);
  connect(boton, &EtiquetaClic::Click, this, &FormEjercicio::Form_MouseMove);
}

void FormEjercicio::Boton_MouseMove(Boton b) {
  Form_MouseMove();
  if (QLabel* tip = TipBoton(b)) {
    tip->show();
    tip->raise();
  }
}

// A toggle shows its own tip in place of any other on show.
void FormEjercicio::Conmutador_MouseMove(Conmutador c) {
  Form_MouseMove();
  QLabel* tip = m_texCmd[kTipsConmutadores[static_cast<int>(c)]];
  tip->show();
  tip->raise();
}

void FormEjercicio::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

void FormEjercicio::Form_MouseMove() {
  for (QLabel* t : m_texCmd) t->hide();
  m_conmutadores->OcultaTips();
}

void FormEjercicio::Ojo_Click() {
  m_ojo = (m_ojo + 1) % 3;
  MuestraOjo();
}

void FormEjercicio::OcultaPaneles() {
  const AjustesOcultaPaneles& oculta = m_descripcion.ocultaPaneles;
  if (oculta.funciones) m_funciones->hide();
  if (oculta.selectorLetra && m_selector) m_selector->FrmLetra()->hide();
  if (oculta.eleccionPaleta && m_panelColores) m_panelColores->OlvidaEleccion();
  if (m_modosColor) m_modosColor->FrmColor()->raise();
  for (QWidget* w : {static_cast<QWidget*>(m_frmPrefe), static_cast<QWidget*>(m_frmGraba),
                     static_cast<QWidget*>(m_cuadroFinal)})
    w->hide();
  m_panelDatos->OcultaDeslizador();
  m_ayuda->Oculta();
  OcultaServicios();
}

void FormEjercicio::OcultaDiapositivas() {
  m_ayuda->Oculta();
}

// Each click shows the next help page; after the last one none shows and
// the next click starts again at the first.
void FormEjercicio::CmdAyuda_Click() {
  OcultaPaneles();
  PreparaPaginasAyuda();
  m_frmPrefe->hide();
  m_ayuda->AvanzaBoton();
}

void FormEjercicio::Ayuda_Click() { PasaDiapositiva(false); }

void FormEjercicio::PasaDiapositiva(bool cierra) {
  m_frmPrefe->hide();
  m_ayuda->Avanza(cierra);
}

void FormEjercicio::CmdAjustes_Click() {
  const std::optional<bool> activa = m_vistaAjustes->TrasPulsar();
  if (!activa) return;
  OcultaPaneles();
  m_vistaAjustes->Pulsa(*activa);
}

}  // namespace zev

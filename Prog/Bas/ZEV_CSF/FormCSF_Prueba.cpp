// The course of a run on the window: the instruction screen, the start
// with the eyes chosen, the patch alone on the grey background, the keys
// of the patient and of the operator, the stop panel between the eyes,
// the re-measure of one cell and the results view.

#include "FormCSF.h"

#include "AvisoCSF.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Azar.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

QColor Gris(int v) { return QColor(v, v, v); }

EtiquetaClic* BotonDetencion(QWidget* padre, const QString& nombre) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  b->setAttribute(Qt::WA_NoMousePropagation);
  return b;
}

}  // namespace

void FormCSF::CreaPrueba() {
  m_aviso = new csf::AvisoCSF(this);
  connect(m_aviso, &csf::AvisoCSF::Pulsado, this, &FormCSF::Aviso_Click);
  m_etiquetaOjo = new QLabel(this);
  m_etiquetaOjo->setObjectName(QStringLiteral("EtiquetaOjo"));
  m_etiquetaOjo->hide();
  m_fondoPrueba = new QWidget(this);
  m_fondoPrueba->setObjectName(QStringLiteral("FondoPrueba"));
  m_fondoPrueba->setAttribute(Qt::WA_StyledBackground);
  m_fondoPrueba->hide();
  m_detencion = new PanelPulsable(QStringLiteral("Detencion"), this);
  m_detencion->hide();
  DimensionaTw(m_detencion, 6000, 3300);
  m_label8 = new QLabel(m_detencion);
  m_label8->setObjectName(QStringLiteral("Label8"));
  m_label8->setAlignment(Qt::AlignCenter);
  ColocaTw(m_label8, {120, 180, 5760, 500});
  m_cmdSigue = BotonDetencion(m_detencion, QStringLiteral("CmdSigue"));
  ColocaTw(m_cmdSigue, {600, 900, 4800, 600});
  m_cmdRepite = BotonDetencion(m_detencion, QStringLiteral("CmdRepite"));
  ColocaTw(m_cmdRepite, {600, 1650, 4800, 600});
  m_cmdTermina = BotonDetencion(m_detencion, QStringLiteral("CmdTermina"));
  ColocaTw(m_cmdTermina, {600, 2400, 4800, 600});
  connect(m_cmdSigue, &EtiquetaClic::Click, this, &FormCSF::CmdSigue_Click);
  connect(m_cmdRepite, &EtiquetaClic::Click, this, &FormCSF::CmdRepite_Click);
  connect(m_cmdTermina, &EtiquetaClic::Click, this, &FormCSF::CmdTermina_Click);
  for (int k = 0; k < 3; ++k) connect(m_chkOjo[k], &QCheckBox::clicked, this, [this, k] { ChkOjo_Click(k); });
  // A click on the frame around the return button returns as the button
  // does, asking first about an unsaved run.
  QLabel* mVuelve = CeldaBarra(Boton::Vuelve);
  mVuelve->installEventFilter(new FiltroEventos(this, [this, mVuelve](QObject* o, QEvent* e) {
    if (o == mVuelve && e->type() == QEvent::MouseButtonPress) CmdVuelve_Click();
    return false;
  }));
}

QString FormCSF::EtiquetaDeOjo(int ojo) const { return Idioma(32 + (ojo < 0 || ojo > 2 ? 0 : ojo)); }

// The test screen is a cover of the background grey over the whole
// window, toolbar and toggles included, with the patch and its labels on
// it; the window's own colour is the theme's again when it goes.
void FormCSF::FijaFondoVentana(const QColor& color) {
  const bool prueba = color != PaletaEjercicio(temaOscuro()).t4;
  m_fondoPrueba->setStyleSheet(QStringLiteral("#FondoPrueba{background:%1;}").arg(color.name()));
  m_fondoPrueba->setGeometry(rect());
  m_fondoPrueba->setVisible(prueba);
  if (!prueba) return;
  m_fondoPrueba->raise();
  for (QWidget* w : std::initializer_list<QWidget*>{m_figura, m_fyc, m_espera, m_nuevaF, m_etiquetaOjo}) w->raise();
}

void FormCSF::CmdInicio_Click() { MuestraAviso(); }

void FormCSF::MuestraAviso() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_aviso->Muestra(!sesionEstandar(), t.t4, t.t2, t.t3);
}

void FormCSF::Aviso_Click() {
  IniciaPrueba();
  m_aviso->hide();
}

void FormCSF::IniciaPrueba() {
  if (!m_frmEditor2->isHidden()) m_grafico->hide();
  m_frmEditor2->hide();
  m_editorAbierto = false;
  OcultaPaneles();
  bool alguna = false;
  for (int i = 1; i <= csf::kPruebas; ++i) alguna = alguna || m_prefe.seleccion[i];
  if (!alguna) m_prefe.seleccion = {true, true, true, true, true, true};
  OcultaDiapositivas();
  for (int k = 0; k < 3; ++k) m_ojosPrueba[k] = m_chkOjo[k]->isChecked();
  m_ojoPrueba = SiguienteOjoElegido(-1);
  if (m_ojoPrueba < 0) {
    m_ojoPrueba = 0;
    MuestraMensaje(Mensaje(9), {}, Mensaje(10));
    return;
  }
  m_etiquetaCorrida = true;
  FijaSinGrabar(true);
  Cabeza()->hide();
  PreparaFigura();
  Funciones()->hide();
  FijaFondoVentana(Gris(std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(5)))), 0, 255)));
  const RectTw ventana = GeometriaTw(this);
  const RectTw d = GeometriaTw(m_detencion);
  MueveTw(m_detencion, Centrado(ventana.ancho, d.ancho), Centrado(ventana.alto, d.alto));
  // The limit sensitivity as a whole number of at least 1.
  const Decimal limite = Rdecimal(TextoDato(3), kDecimalComun);
  int entero = limite.numero ? static_cast<int>(std::clamp(RedondeaPar(*limite.numero), 0.0, 1.0e6)) : 1;
  if (entero == 0) entero = 1;
  FijaTextoDato(3, QString::number(entero));
  m_punteroMostrado = puntero() == 1;
  FijaPunteroCorrida();
  OcultaControles();
  m_frmValores->hide();
  IniciaBiseccion();
}

// The ones chosen at the start, in the order O.D., O.I., A.O.; -1 when no
// chosen eye follows `desde`.
int FormCSF::SiguienteOjoElegido(int desde) const {
  for (int k = desde + 1; k < 3; ++k)
    if (m_ojosPrueba[k]) return k;
  return -1;
}

void FormCSF::FijaPunteroCorrida() {
  if (m_punteroMostrado) setCursor(Qt::ArrowCursor);
  else setCursor(Qt::BlankCursor);
}

void FormCSF::IniciaBiseccion() {
  OcultaControles();
  m_frmValores->hide();
  m_biseccion.FijaTablas(&m_prefe.tablas);
  m_biseccion.FijaLimite(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))));
  if (!m_biseccion.IniciaBiseccion(m_ojoPrueba, m_prefe.seleccion, m_azar)) return;
  PresentaSiguiente();
}

// Everything but the patch is put away and the keys go to the hidden
// input box, which holds the focus for the whole run.
void FormCSF::OcultaControles() {
  for (int k = 0; k < 22; ++k)
    if (TexCmd(k)) TexCmd(k)->hide();
  FrmDatos()->hide();
  cuadroFinal()->hide();
  m_frmCuadro->hide();
  if (FrmBusca()) FrmBusca()->hide();
  OcultaDiapositivas();
  m_grafico->hide();
  m_frmOpciones->hide();
  OcultaDeslizador();
  m_teclasActivas = true;
  Entra()->setGeometry(0, 0, 2, 2);
  Entra()->show();
  Entra()->stackUnder(m_figura);
  Entra()->setFocus();
}

void FormCSF::PresentaSiguiente() {
  m_biseccion.PresentaSiguiente(m_azar);
  m_F = m_biseccion.actual().F;
  m_C = m_biseccion.actual().C;
  switch (m_biseccion.orientacion()) {
    case 1: DibujaIzquierda(); break;
    case 2: DibujaVertical(); break;
    default: DibujaDerecha(); break;
  }
}

void FormCSF::MuestraEtiquetaOjo() {
  if (!m_etiquetaCorrida) {
    m_etiquetaOjo->hide();
    return;
  }
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_etiquetaOjo->setStyleSheet(EstiloTexto(t.t3));
  m_etiquetaOjo->setText(EtiquetaDeOjo(m_biseccion.ojo()));
  m_etiquetaOjo->adjustSize();
  MueveTw(m_etiquetaOjo, GeometriaTw(this).ancho - 1250, 200);
  m_etiquetaOjo->show();
  m_etiquetaOjo->raise();
}

// An answer while the stop panel is up belongs to no presentation.
void FormCSF::Contesta(int orientacion) {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  if (orientacion == m_biseccion.orientacion()) AnotaVisto();
  else AnotaNoVisto();
  if (!m_biseccion.finOjo()) PresentaSiguiente();
}

void FormCSF::ContestaVertical() { Contesta(2); }
void FormCSF::ContestaIzquierda() { Contesta(1); }
void FormCSF::ContestaDerecha() { Contesta(3); }
void FormCSF::ContestaNoVisto() { Contesta(0); }

void FormCSF::AnotaVisto() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  if (m_sonido) Exposicion::Pita(frecuenciaAcierto(), duracionPitidoMs());
  m_biseccion.AnotaVisto();
  if (m_biseccion.remedida() && m_celdaElegida >= 0)
    m_edCurva[m_celdaElegida]->setText(Formatea(m_biseccion.valorMedida(), QStringLiteral("###0"), SignosActuales().local));
}

void FormCSF::AnotaNoVisto() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  if (m_sonido) Exposicion::Pita(frecuenciaFallo(), duracionPitidoMs());
  m_biseccion.AnotaNoVisto();
}

// Function, arrow and Escape keys of the test screen.
void FormCSF::Entra_KeyDown(int keyCode) {
  m_teclaTomada = false;
  if (!m_teclasActivas) return;
  m_biseccion.LimpiaFinOjo();
  switch (keyCode) {
    case Qt::Key_F1:
      Funciones_Click();
      return;
    case Qt::Key_F3:
      m_punteroMostrado = !m_punteroMostrado;
      FijaPunteroCorrida();
      break;
    case Qt::Key_Escape:
      // At the stop panel the eye has already ended: a second end would
      // pass over the next eye unmeasured.
      if (m_detencion->isHidden()) m_biseccion.MarcaFinOjo();
      break;
    case Qt::Key_Right: ContestaDerecha(); break;
    case Qt::Key_Left: ContestaIzquierda(); break;
    case Qt::Key_Up: ContestaVertical(); break;
    case Qt::Key_Down: ContestaNoVisto(); break;
    default: return;
  }
  m_teclaTomada = true;
  if (m_biseccion.finOjo()) {
    m_aviso->hide();
    TrasTecla();
  }
}

// Characters: the keypad's digits answer as the arrows drawn on them, and
// the operator's keys score, step and move between eyes.
void FormCSF::Entra_KeyPress(int keyAscii, bool* tragada) {
  *tragada = true;
  if (m_teclaTomada) {
    m_teclaTomada = false;
    return;
  }
  m_biseccion.LimpiaFinOjo();
  if (!m_teclasActivas) return;
  switch (keyAscii) {
    case 8: AlternaGrafico(); break;
    case '.': AnotaVisto(); break;
    case '0': AnotaNoVisto(); break;
    case '=': SiguienteOjo(); return;
    case 13:
      // In a re-measure the step back shows the presentation two steps
      // back; a normal run records no presentations, so it does nothing.
      if (m_biseccion.corriendo() && m_detencion->isHidden() && m_biseccion.DeshaceRespuesta()) {
        m_F = m_biseccion.actual().F;
        m_C = m_biseccion.actual().C;
        PresentaSiguiente();
      }
      break;
    case '(': case ')': m_sonido = !m_sonido; break;
    case '/': BajaFrecuencia(); break;
    case '*': SubeFrecuencia(); break;
    case '+': SubeContraste(); break;
    case '-': BajaContraste(); break;
    case '6': case '9': ContestaDerecha(); break;
    case '4': case '7': ContestaIzquierda(); break;
    case '8': case '5': ContestaVertical(); break;
    case '1': case '2': case '3': ContestaNoVisto(); break;
    default: return;
  }
  if (m_biseccion.finOjo()) TrasTecla();
}

void FormCSF::TrasTecla() {
  if (m_biseccion.remedida()) MuestraResultados();
  else TerminaOjo();
}

void FormCSF::TerminaOjo() {
  const QString ojo = EtiquetaDeOjo(m_ojoPrueba);
  m_label8->setText(lengua() == 1 || lengua() == 3 ? ojo + u' ' + Mensaje(34) : Mensaje(34) + u' ' + ojo);
  m_cmdRepite->setText(Mensaje(35) + ojo);
  m_ojoMedido = m_ojoPrueba;
  const int siguiente = SiguienteOjoElegido(m_ojoPrueba);
  if (siguiente < 0) {
    FinCorrida();
    return;
  }
  m_ojoPrueba = siguiente;
  const QString nuevo = EtiquetaDeOjo(siguiente);
  m_cmdSigue->setText(lengua() == 0 ? QStringLiteral("Mide ") + nuevo : nuevo + QStringLiteral(" Measurement"));
  m_detencion->show();
  m_detencion->raise();
  setCursor(Qt::ArrowCursor);
  DibujaGraficoCSF();
  m_detencion->raise();
}

// After the last chosen eye: the summary of a standard session, or the
// results view (also when the session's files could not be written).
void FormCSF::FinCorrida() {
  if (sesionEstandar() && GrabaStandard()) return;
  m_biseccion.Detiene();
  m_teclasActivas = false;
  m_detencion->hide();
  FijaFondoVentana(PaletaEjercicio(temaOscuro()).t4);
  MuestraResultados();
}

void FormCSF::ContinuaOjo() {
  m_frmOpciones->hide();
  m_detencion->hide();
  m_grafico->hide();
  m_teclasActivas = true;
  if (!m_biseccion.corriendo()) return;
  FijaPunteroCorrida();
  Entra()->setFocus();
  m_biseccion.ContinuaConOjo(m_ojoPrueba);
  PresentaSiguiente();
}

void FormCSF::CmdSigue_Click() { ContinuaOjo(); }

void FormCSF::CmdRepite_Click() {
  m_ojoPrueba = m_ojoMedido;
  ContinuaOjo();
}

void FormCSF::CmdTermina_Click() {
  unsetCursor();
  FijaFondoVentana(PaletaEjercicio(temaOscuro()).t4);
  m_figura->Limpia(Gris(std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(5)))), 0, 255)));
  m_biseccion.Detiene();
  m_teclasActivas = false;
  m_detencion->hide();
  m_punteroMostrado = false;
  MuestraResultados();
}

void FormCSF::SiguienteOjo() {
  // At the stop panel the next eye is already the one under test.
  if (!m_detencion->isHidden()) {
    CmdSigue_Click();
    return;
  }
  m_frmOpciones->hide();
  m_grafico->hide();
  m_teclasActivas = true;
  if (!m_biseccion.corriendo()) return;
  const int siguiente = SiguienteOjoElegido(m_ojoPrueba);
  if (siguiente < 0) {
    FinCorrida();
    return;
  }
  m_ojoPrueba = siguiente;
  ContinuaOjo();
}

void FormCSF::MuestraResultados() {
  m_biseccion.Detiene();
  m_ojoPrueba = 0;
  m_etiquetaCorrida = false;
  // Back on the settings screen the patch leaves the data panel free at once.
  const RectTw patch = GeometriaTw(m_figura);
  ColocaFigura(patch.ancho, patch.alto);
  m_etiquetaOjo->hide();
  m_fyc->hide();
  Cabeza()->show();
  Funciones()->hide();
  unsetCursor();
  FijaFondoVentana(PaletaEjercicio(temaOscuro()).t4);
  FrmDatos()->show();
  m_frmCuadro->hide();
  m_nuevaF->hide();
  m_teclasActivas = false;
  Entra()->hide();
  m_frmEditor2->hide();
  m_editorAbierto = false;
  for (QLineEdit* c : m_edCurva) c->setStyleSheet(QStringLiteral("background:rgb(192,192,255);color:black;"));
  m_frmValores->show();
  m_frmValores->raise();
  LlenaTablaValores();
  DibujaGraficoCSF();
}

void FormCSF::SubeContraste() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  const int n = std::max(1, m_prefe.tablas.nC);
  const int p = m_biseccion.posicionContraste() + 1;
  m_biseccion.FijaPosicionContraste(p > n ? 1 : p);
  PresentaSiguiente();
}

void FormCSF::BajaContraste() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  const int n = std::max(1, m_prefe.tablas.nC);
  const int p = m_biseccion.posicionContraste() - 1;
  m_biseccion.FijaPosicionContraste(p < 1 ? n : p);
  PresentaSiguiente();
}

void FormCSF::SubeFrecuencia() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  const int p = m_biseccion.posicionFrecuencia() + 1;
  m_biseccion.FijaPosicionFrecuencia(p > csf::kPruebas ? 1 : p);
  m_biseccion.FijaPosicionContraste(8);
  DibujaFigura();
}

void FormCSF::BajaFrecuencia() {
  if (!m_biseccion.corriendo() || !m_detencion->isHidden()) return;
  const int p = m_biseccion.posicionFrecuencia() - 1;
  m_biseccion.FijaPosicionFrecuencia(p < 1 ? csf::kPruebas : p);
  m_biseccion.FijaPosicionContraste(8);
  DibujaFigura();
}

void FormCSF::ChkOjo_Click(int k) {
  for (QCheckBox* c : m_chkOjo)
    if (c->isChecked()) return;
  m_chkOjo[(k + 1) % 3]->setChecked(true);
}

void FormCSF::CmdComprueba_Click() {
  if (m_celdaElegida >= 0) IniciaMedida(m_celdaElegida);
}

void FormCSF::IniciaMedida(int k) {
  if (k < 0 || k >= 15) return;
  m_frmOpciones->hide();
  m_frmValores->hide();
  Cabeza()->hide();
  m_grafico->hide();
  FijaFondoVentana(Gris(std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(5)))), 0, 255)));
  m_lblComprueba->setEnabled(false);
  m_biseccion.FijaTablas(&m_prefe.tablas);
  m_biseccion.FijaLimite(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))));
  m_biseccion.IniciaMedida(k);
  m_edCurva[k]->setText(Formatea(m_biseccion.valorMedida(), QStringLiteral("###0"), SignosActuales().local));
  OcultaControles();
  m_F = m_biseccion.actual().F;
  m_C = m_biseccion.actual().C;
  PresentaSiguiente();
}

void FormCSF::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_biseccion.BorraResultados();
  for (QLineEdit* c : m_edCurva) c->setText(QStringLiteral("0"));
  m_grafico->hide();
  m_fechaResultados = fechaHoy();
}

void FormCSF::CmdBorra_Click() {
  FormEjercicio::CmdBorra_Click();
  FijaSinGrabar(false);
  FrmDatos()->show();
}

}  // namespace zev

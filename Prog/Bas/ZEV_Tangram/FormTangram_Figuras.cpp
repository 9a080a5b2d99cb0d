// The tangram's figure chooser: the figures of one group as thumbnails, a
// press marking or unmarking one for the next working period, two right
// presses swapping two figure files of the library, the group steps and
// the exit; and the marks it shares with the figure-times panel and the
// working period's selection mode.

#include "FormTangram.h"

#include "BibliotecaTangram.h"
#include "DibujoTangram.h"
#include "InformeTangram.h"
#include "MarcasFiguras.h"
#include "PanelEsquema.h"
#include "PanelFiguras.h"
#include "TextosTangram.h"

#include "PaletaTema.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>

#include <cmath>

namespace zev {

using namespace tangram;

namespace {

const QColor kAmarilloClaro(255, 255, 192);
const QColor kFondoFiguras(240, 240, 240);

// The tip centred just below a control, in black on the panels' grey.
void TipBajo(QLabel* tip, const QWidget* control) {
  if (!tip || !control) return;
  PintaColores(tip, QColor(0, 0, 0), kFondoFiguras);
  tip->adjustSize();
  const QPoint abajo = control->mapTo(control->window(), QPoint(0, control->height()));
  tip->move(abajo.x() + (control->width() - tip->width()) / 2, abajo.y());
}

}  // namespace

void FormTangram::CreaSeleccion() {
  m_marcas = std::make_unique<MarcasFiguras>();
  m_listaInforme = std::make_unique<std::vector<EntradaInforme>>();
  m_panelFiguras = new PanelFiguras(this);
  connect(m_panelFiguras, &TableroPixel::Pulsa, this,
          [this](int boton, int, double x, double y) { Figuras_MouseDown(boton, x, y); });
  connect(m_panelFiguras->IconoSalida2(), &EtiquetaClic::Click, this, &FormTangram::IconoSalida2_Click);
  connect(m_panelFiguras->Gmas(), &EtiquetaClic::Click, this, &FormTangram::Gmas_Click);
  connect(m_panelFiguras->Gmenos(), &EtiquetaClic::Click, this, &FormTangram::Gmenos_Click);
  // Tip 21 over the chooser's exit, hidden over the chooser itself.
  connect(m_panelFiguras->IconoSalida2(), &EtiquetaClic::MouseMove, this, [this] {
    TipBajo(TexCmd(21), m_panelFiguras->IconoSalida2());
    TexCmd(21)->show();
    TexCmd(21)->raise();
  });
  connect(m_panelFiguras, &TableroPixel::Mueve, this, [this] { TexCmd(21)->hide(); });
  connect(CmdFiguras(), &EtiquetaClic::Click, this, &FormTangram::CmdFiguras_Click);

  connect(m_esquema, &PanelEsquema::CeldaPulsada, this, &FormTangram::LFig_Click);
  connect(m_esquema, &PanelEsquema::Pulsado, this, &FormTangram::Informe_Click);
  connect(m_esquema->IconoSalida(), &EtiquetaClic::Click, this, &FormTangram::IconoSalida_Click);
  connect(m_esquema->IconoSalida(), &EtiquetaClic::MouseMove, this, [this] {
    TipBajo(TexCmd(20), m_esquema->IconoSalida());
    TexCmd(20)->show();
    TexCmd(20)->raise();
  });
  connect(m_esquema, &PanelEsquema::Mueve, this, [this] { TexCmd(20)->hide(); });
  connect(CmdEsquema(), &EtiquetaClic::Click, this, &FormTangram::CmdEsquema_Click);
}

// The exits' tips: line 130, or the form's own "Exit" without the tables.
void FormTangram::FijaTextosSeleccion() {
  const QString salir = textosIncorporadosEnUso() ? QStringLiteral("Exit") : Texto(130);
  for (int i : {20, 21}) {
    TexCmd(i)->setText(salir);
    TexCmd(i)->adjustSize();
  }
}

bool FormTangram::modoSeleccion() const { return m_marcas && m_marcas->seleccion; }

void FormTangram::BorraMarcas() {
  // Also reached from the results' erase, which may come before the
  // chooser and the panel are made.
  if (m_marcas) {
    m_marcas->Borra();
    m_marcas->seleccion = false;
  }
  if (m_esquema)
    for (int i = 1; i <= m_esquema->total(); ++i) m_esquema->FijaMarca(i, false);
}

bool FormTangram::TomaPrimeraMarcada() {
  if (!m_marcas->seleccion) return false;
  const auto i = m_marcas->Primera();
  if (!i) return false;
  const auto [g, f] = m_marcas->FiguraDe(*i);
  m_ajustes.grupo = g;
  m_ajustes.figura = f;
  EscribeFiguraEnDatos(g, f);
  return true;
}

void FormTangram::EscribeFiguraEnDatos(int g, int f) {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  datos->EscribeValor(2, g);
  const int figuras = g >= 1 && g <= kGrupos ? m_figuras[g - 1] : 0;
  datos->FijaLimites(3, {static_cast<double>(std::max(1, figuras)), 1});
  datos->EscribeValor(3, f);
}

void FormTangram::CmdFiguras_Click() {
  if (!m_enMuestra || !m_panelFiguras) return;
  OcultaPaneles();
  m_cambio = {};
  MuestraFiguras();
}

QColor FormTangram::ColorMiniatura(int n) const {
  const int g = std::clamp(m_ajustes.grupo, 1, kGrupos);
  return m_marcas->Marcada(m_marcas->Desplazamiento(g) + n) ? kAmarilloClaro : coloresTablero().modelo;
}

void FormTangram::MuestraFiguras() {
  PanelFiguras* p = m_panelFiguras;
  p->setGeometry(0, 0, width(), height());
  p->EscalaTwips();
  p->Borra(kFondoFiguras);
  p->show();
  p->raise();
  const double W = p->Ancho(), H = p->Alto();
  const double lado = CmdEsquema() && CmdEsquema()->width() > 0 ? ATwips(CmdEsquema()->width()) : 1200;
  p->ColocaControles(W, lado);
  const int g = std::clamp(m_ajustes.grupo, 1, kGrupos);
  m_ajustes.grupo = g;
  const int n = std::min(m_figuras[g - 1], kMaxFigurasGrupo);
  for (int k = 1; k <= n; ++k)
    DibujaMiniaturas(k, (k - 1) / kColumnasFiguras + 1, (k - 1) % kColumnasFiguras + 1, ColorMiniatura(k));
  p->EscribeTitulo(Texto(543), 0.1 * W, 0.03 * H, std::max(10, APixeles(0.03 * H)));
  p->Shape3()->setText(m_nombresGrupos.value(g - 1));
  TipBajo(TexCmd(21), p->IconoSalida2());
  p->Refresca();
}

void FormTangram::DibujaMiniaturas(int n, int fila, int columna, const QColor& relleno) {
  PanelFiguras* p = m_panelFiguras;
  const double W = p->Ancho(), H = p->Alto();
  const double cw = W / kColumnasFiguras, ch = 0.18 * H;
  const double x = (columna - 1) * cw + cw / 2;
  const double y = (fila - 1) * ch + ch / 2 + 0.06 * W;
  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(std::max(9, APixeles(0.12 * ch)));
  p->Texto(x - cw / 2.5, y - ch / 2.5, QString::number(n), QColor(0, 0, 0), letra);
  const auto leida = LeeFiguraInstalada(carpetas().programa, m_ajustes.grupo, n);
  if (!leida) return;
  // A quarter of the stored size, the outline's box centred on the cell.
  FiguraTangram miniatura;
  miniatura.fichero = *leida;
  CentraFigura(miniatura, 2 * x, 2 * y, 25, true);
  ColoresTablero c = coloresTablero();
  c.modelo = relleno;
  DibujaModelo(*p, miniatura, c);
}

void FormTangram::Figuras_MouseDown(int boton, double x, double y) {
  PanelFiguras* p = m_panelFiguras;
  const double W = p->Ancho(), H = p->Alto();
  const double banda = 0.1 * H;
  if (y < banda || W <= 0 || H <= banda) return;
  const int columna = static_cast<int>(std::floor(kColumnasFiguras * x / W)) + 1;
  const int fila = static_cast<int>(std::floor(kFilasFiguras * (y - banda) / (H - banda))) + 1;
  if (columna < 1 || columna > kColumnasFiguras || fila < 1 || fila > kFilasFiguras) return;
  const int g = std::clamp(m_ajustes.grupo, 1, kGrupos);
  const int d = kColumnasFiguras * (fila - 1) + columna;
  // A cell past the group's last figure holds none: nothing to mark or swap.
  if (d > m_figuras[g - 1]) return;
  const int e = m_marcas->Desplazamiento(g) + d;
  m_marcas->seleccion = true;
  const bool marcada = m_marcas->Invierte(e);
  m_esquema->FijaMarca(e, marcada);
  DibujaMiniaturas(d, fila, columna, marcada ? kAmarilloClaro : coloresTablero().modelo);
  p->Refresca();
  if (boton != 2) return;
  if (!m_cambio.pendiente) {
    m_cambio = {true, g, d};
    return;
  }
  const Cambio primero = m_cambio;
  m_cambio = {};
  const Resultado r = IntercambiaFiguras(carpetas().programa, primero.grupo, primero.figura, g, d);
  if (!r) {
    // Both files are as they were; the marks stay.
    AvisaError(TextoFallo(r));
    return;
  }
  for (int i : {m_marcas->Desplazamiento(primero.grupo) + primero.figura, e}) {
    m_marcas->Fija(i, false);
    m_esquema->FijaMarca(i, false);
  }
  MuestraFiguras();
}

void FormTangram::Gmas_Click() {
  m_ajustes.grupo = m_ajustes.grupo % kGrupos + 1;
  MuestraFiguras();
}

void FormTangram::Gmenos_Click() {
  m_ajustes.grupo = m_ajustes.grupo <= 1 ? kGrupos : m_ajustes.grupo - 1;
  MuestraFiguras();
}

void FormTangram::IconoSalida2_Click() {
  m_panelFiguras->hide();
  TexCmd(21)->hide();
  m_cambio = {};
  // The marks on show are what the next period plays: selection mode
  // exactly when some figure is marked, as the figure-times panel's exit
  // has it (marks undone down to none leave nothing to play; marks left
  // from a period ended early play again).
  m_marcas->seleccion = m_marcas->Alguna();
  VuelveDeSeleccion();
}

// The group the chooser showed (or the first marked figure) into the data
// fields, the figure reread, the preview drawn.
void FormTangram::VuelveDeSeleccion() {
  if (!TomaPrimeraMarcada()) {
    const int g = std::clamp(m_ajustes.grupo, 1, kGrupos);
    if (m_ajustes.figura > m_figuras[g - 1]) m_ajustes.figura = 1;
    EscribeFiguraEnDatos(g, m_ajustes.figura);
  }
  LeeDatos();
  update();
  AplicaColores();
  CalculaMedidasPiezas();
  LeeFigura();
  CalculaRectasModelo(m_figura);
  DibujaMuestra();
}

}  // namespace zev

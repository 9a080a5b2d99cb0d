// The theme and layout of the acuity program: the shell's colouring, then
// this program's header, toolbar, data panel with its slider, sample box
// and question panels, all from the unit L = 4 % of the screen height.

#include "FormAVP.h"

#include "CuadroFinal.h"
#include "IconosBarra.h"
#include "PanelPregunta.h"
#include "LienzoEjercicio.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zev {
namespace {

// L the unit, O the side of a button, W the pitch of the toolbar frames.
struct MedidasAV {
  double L = 0;
  double O = 0;
  double W = 0;
};

MedidasAV Medidas() {
  MedidasAV m;
  m.L = RedondeaPar(0.04 * AltoPantallaTwips());
  m.O = RedondeaPar(1.6 * m.L);
  m.W = 2 * m.L;
  return m;
}

double Div2(double x) { return static_cast<double>(DivEntera(x, 2).value_or(0)); }

// The toolbar from its right end: each shell button with its frame and the
// number of its tip in this program; the curve button (tip 9) stands in
// the sixth place.
struct PuestoBarra {
  Boton boton;
  int tip;
};
constexpr PuestoBarra kBarra[] = {{Boton::Inicio, 0},   {Boton::Ayuda, 7}, {Boton::Prefe, 6},
                                  {Boton::Imprime, 5},  {Boton::Progreso, 11}, {Boton::Lee, 4},
                                  {Boton::Graba, 3},    {Boton::Borra, 2}, {Boton::Ajustes, 1},
                                  {Boton::Vuelve, 8}};
constexpr int kPuestoCurva = 6;
constexpr int kTipCurva = 9;
constexpr int kTipSonido = 12;

// Rows of the data panel, the title strip included, and their height.
constexpr int kFilasDatos = 6;
constexpr double kAltoFilaDatos = 600;
constexpr double kAnchoDatos = 6320;

}  // namespace

double FormAVP::AltoCabezaTwips() const { return 1.2 * Medidas().L; }

void FormAVP::AplicaTema() {
  FormEjercicio::AplicaTema();
  ColoreaPaneles();
  ColoreaTemaAV();
  ColocaBarraAV();
  ColocaDatosAV();
  ColocaDeslizadorAV();
  ColocaPanelesAV();
  DimensionaResultadosAV();
}

// The theme flips, the window is laid out again and the letter-height
// table is repainted with no row marked.
void FormAVP::LblID_Click() {
  FormEjercicio::LblID_Click();
  SeleccionaFilaAltura(0);
}

void FormAVP::ColoreaTemaAV() {
  m_labelOjo->hide();
  for (int i = 0; i <= av::kCapacidadSerie; ++i)
    for (QLabel* l : {m_salida[i], m_avOjo[0][i], m_avOjo[1][i], m_avOjo[2][i]}) {
      QFont f = l->font();
      f.setFamily(QStringLiteral("Arial"));
      l->setFont(f);
    }
  m_mCurva->setPixmap(IconoCelda());
}

// The row of eleven frames is centred on the screen; the sound button
// stands alone at the left. The shell's other buttons and toggles are not
// used here.
void FormAVP::ColocaBarraAV() {
  const MedidasAV m = Medidas();
  const double arriba = RedondeaPar(1.6 * m.L);
  const double x0 = Div2(AnchoPantallaTwips() + 11 * m.W);
  const double margen = Div2(m.W - m.O);
  for (Boton b : {Boton::Binaural, Boton::Excel}) {
    CeldaBarra(b)->hide();
    BotonBarra(b)->hide();
  }
  for (Conmutador c : {Conmutador::Pausa, Conmutador::Capital, Conmutador::Negrita, Conmutador::Italica,
                       Conmutador::Dislexia}) {
    CeldaConmutador(c)->hide();
    BotonConmutador(c)->hide();
  }
  const auto coloca = [&](QWidget* celda, QWidget* boton, double izquierda, double extra, int tip) {
    ColocaTw(celda, {izquierda, arriba, m.W, m.W});
    ColocaTw(boton, {izquierda + margen + extra, arriba + margen + extra, m.O - 2 * extra, m.O - 2 * extra});
    celda->show();
    boton->show();
    celda->raise();
    boton->raise();
    // The shell has given the tips the theme's text colour on no background.
    QLabel* t = TexCmd(tip);
    AjustaATexto(t);
    MueveTw(t, GeometriaTw(boton).izquierda - Div2(GeometriaTw(t).ancho) + Div2(m.O), arriba + m.W);
  };
  int k = 1;
  for (const PuestoBarra& p : kBarra) {
    if (k == kPuestoCurva) coloca(m_mCurva, m_cmdCurva, x0 - k++ * m.W, 20, kTipCurva);
    coloca(CeldaBarra(p.boton), BotonBarra(p.boton), x0 - k++ * m.W, 0, p.tip);
  }
  coloca(CeldaConmutador(Conmutador::Sonido), BotonConmutador(Conmutador::Sonido), m.W, 0, kTipSonido);
  m_cmdCurva->setIconSize(m_cmdCurva->size() * 0.9);
}

// Six rows of equal height: the title strip, the three fields, the
// measurement type and the adjustment type.
void FormAVP::ColocaDatosAV() {
  const MedidasAV m = Medidas();
  PanelPulsable* panel = FrmDatos();
  ColocaTw(panel, {0.25 * GeometriaTw(this).ancho, 4.5 * m.L, kAnchoDatos, kFilasDatos * kAltoFilaDatos});
  const auto fila = [](int k) { return kAltoFilaDatos * (k + 1); };
  for (int k = 0; k < 9; ++k) {
    QWidget* banda = control(QStringLiteral("ShD%1").arg(k));
    if (!banda) continue;
    banda->setVisible(k < 5 || k == 8);
    ColocaTw(banda, {0, k == 8 ? 0 : fila(k), kAnchoDatos, kAltoFilaDatos});
  }
  // A click on a caption is that caption's click alone; passed on to the
  // panel it would also count as a press on its row, and the two type
  // switches would turn twice.
  for (int k = 0; k < 8; ++k) {
    QWidget* etiqueta = control(QStringLiteral("LabelD%1").arg(k));
    etiqueta->setAttribute(Qt::WA_NoMousePropagation);
    etiqueta->setVisible(k < 5);
    ColocaTw(etiqueta, {120, fila(k) + 60, 4200, kAltoFilaDatos - 120});
  }
  for (int k = 0; k < kNumeroDatos; ++k) {
    QWidget* dato = control(QStringLiteral("Dato%1").arg(k));
    dato->setVisible(k < 3);
    ColocaTw(dato, {4440, fila(k) + 90, 1680, kAltoFilaDatos - 180});
  }
  TipoLetra()->hide();
  QWidget* titulo = control(QStringLiteral("LblDatos"));
  AjustaATexto(titulo);
  MueveTw(titulo, Centrado(kAnchoDatos, GeometriaTw(titulo).ancho), Centrado(kAltoFilaDatos, GeometriaTw(titulo).alto));
  const std::pair<EtiquetaClic*, int> tipos[] = {{m_lblPotencia, 3}, {m_lblTipo, 4}};
  for (const auto& [valor, k] : tipos) {
    valor->setAttribute(Qt::WA_NoMousePropagation);
    QFont f = valor->font();
    f.setPointSizeF(16);
    valor->setFont(f);
    const RectTw etiqueta = GeometriaTw(control(QStringLiteral("LabelD%1").arg(k)));
    const double izquierda = 2 * etiqueta.izquierda + etiqueta.ancho;
    ColocaTw(valor, {izquierda, etiqueta.arriba, kAnchoDatos - izquierda - 120, etiqueta.alto});
    valor->show();
  }
  MueveTw(m_frmResulAV, 240, GeometriaTw(panel).arriba);
  FrmResultados()->hide();
}

// The slider under the data panel, hidden until a field is chosen.
void FormAVP::ColocaDeslizadorAV() {
  const MedidasAV m = Medidas();
  const RectTw panel = GeometriaTw(FrmDatos());
  const auto w = [this](const char* n) { return control(QString::fromLatin1(n)); };
  ColocaTw(w("LinDes"), {panel.izquierda + 2 * m.L, panel.Abajo() + m.L, panel.ancho - 4 * m.L, 240});
  const RectTw linea = GeometriaTw(w("LinDes"));
  const double altoMando = 1.5 * m.L;
  const double arribaMando = linea.arriba + Centrado(linea.alto, altoMando);
  ColocaTw(w("Deslizador"), {panel.izquierda, arribaMando, 0.4 * altoMando, altoMando});
  const double lado = 1.5 * m.L;
  ColocaTw(w("DatMenos"), {panel.izquierda, arribaMando, lado, lado});
  ColocaTw(w("DatMas"), {panel.Derecha() - lado, arribaMando, lado, lado});
  const RectTw lblMin = GeometriaTw(w("LblMin"));
  MueveTw(w("LblMin"), panel.izquierda, linea.arriba + m.L);
  MueveTw(w("LblMax"), panel.Derecha() - GeometriaTw(w("LblMax")).ancho, linea.arriba + m.L);
  const double arribaEditor = linea.arriba + 3 * lblMin.alto;
  MueveTw(w("ValorMin"), panel.izquierda, arribaEditor);
  MueveTw(w("ValorMax"), panel.Derecha() - GeometriaTw(w("ValorMax")).ancho, arribaEditor);
  OcultaDeslizador();
}

// The sample box beside the data panel, and the question panels under
// their toolbar buttons.
void FormAVP::ColocaPanelesAV() {
  const MedidasAV m = Medidas();
  const RectTw datos = GeometriaTw(FrmDatos());
  const double izquierda = datos.Derecha() + 240;
  const double ancho = AnchoPantallaTwips() - izquierda - 120;
  const double alto = std::min(AltoPantallaTwips() - datos.arriba - 120, 1.7 * ancho);
  ColocaTw(m_formulario, {izquierda, datos.arriba, ancho, alto});
  const double arribaTips = RedondeaPar(1.6 * m.L) + m.W;
  const std::pair<QWidget*, Boton> paneles[] = {
      {FrmGraba(), Boton::Graba}, {FrmImprime(), Boton::Imprime}, {FrmPrefe(), Boton::Prefe}};
  for (const auto& [panel, boton] : paneles) {
    const RectTw marco = GeometriaTw(CeldaBarra(boton));
    MueveTw(panel, marco.izquierda + Centrado(marco.ancho, GeometriaTw(panel).ancho), arribaTips);
  }
  QWidget* cuadro = cuadroFinal();
  const RectTw vuelve = GeometriaTw(BotonBarra(Boton::Vuelve));
  const RectTw marco = GeometriaTw(CeldaBarra(Boton::Vuelve));
  MueveTw(cuadro, vuelve.izquierda + Centrado(vuelve.ancho, GeometriaTw(cuadro).ancho), marco.Abajo());
}

}  // namespace zev

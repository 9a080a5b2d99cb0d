/*
 * Creates the toolbar's cells and buttons once, as children of the window, and places them by a
 * list of places and a set of measures. The free functions work out those two inputs: which
 * buttons stand in which order, and the sizes and left edges in twips. Coloca then pairs place k
 * with left edge k, hiding whatever the list leaves out. A place may instead use a cell and button
 * handed in through FijaPropio. The question panels are positioned from the cells' geometry, so
 * the bar has to be placed before them.
 */
#include "BarraHerramientas.h"

#include "IconosBarra.h"
#include "ImagenAjustada.h"
#include "MedidasTema.h"

#include "Disposicion.h"
#include "Twips.h"
#include "EtiquetaClic.h"
#include "Numeros.h"

#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

// Object names of the toolbar buttons and their cells, by Boton.
constexpr std::array<const char*, kBotonesBarra> kNombresBoton = {
    "CmdInicio", "CmdAjustes", "CmdBorra", "CmdGraba", "CmdLee",    "CmdProgreso",
    "CmdImprime", "CmdPrefe",  "CmdBinaural", "CmdExcel", "CmdAyuda", "CmdVuelve"};
// Same order as kNombresBoton: the constructor uses one index for both, and the other methods
// reach a cell or button by its Boton value.
constexpr std::array<const char*, kBotonesBarra> kNombresCelda = {
    "MInicio", "Majustes", "MBorra", "MGraba", "MLee", "Mprogreso",
    "Mimprime", "MPrefe", "MBinaural", "MExcel", "Mayuda", "MVuelve"};

// An empty result from the division counts as 0.
double Mitad(double x) { return static_cast<double>(DivEntera(x, 2).value_or(0)); }

}  // namespace

// The list has twelve places with both optional buttons and ten with neither. Places are matched
// to left edges by position, so a button left out leaves no gap.
std::vector<PuestoBarra> PuestosBarraShell(const ComponentesEjercicio& c) {
  std::vector<Boton> orden = {Boton::Inicio, Boton::Ayuda};
  if (c.excel) orden.push_back(Boton::Excel);
  orden.insert(orden.end(), {Boton::Binaural, Boton::Prefe, Boton::Imprime});
  if (c.progreso) orden.push_back(Boton::Progreso);
  orden.insert(orden.end(), {Boton::Lee, Boton::Graba, Boton::Borra, Boton::Ajustes, Boton::Vuelve});
  std::vector<PuestoBarra> puestos;
  for (Boton b : orden) puestos.push_back({b, static_cast<int>(b)});
  return puestos;
}

// Left edges run from right to left, so the first place is the rightmost. For 15000 by 10000 twips
// and 12 places: v = 450, side 900, button 720, margin 90; the row starts at (15000 − 10800) / 2 =
// 2100, the first place stands at 12000 and the last at 2100.
MedidasBarra MedidasBarraCentrada(double anchoTwips, double altoTwips, int puestos) {
  const double v = RedondeaPar(0.045 * altoTwips);
  MedidasBarra m;
  m.lado = 2 * v;
  m.boton = RedondeaPar(1.6 * v);
  m.arriba = RedondeaPar(1.6 * v);
  m.margen = (m.lado - m.boton) / 2;
  const double izquierda = (anchoTwips - puestos * m.lado) / 2;
  for (int k = 1; k <= puestos; ++k) m.izquierdas.push_back(izquierda + (puestos - k) * m.lado);
  return m;
}

// Works in whole twips, so the margin and the half of the row drop their fractions, unlike
// MedidasBarraCentrada. For 15000 by 10000 and 12 places, x0 = 25800 / 2 − 900 = 12000, and each
// further place stands 900 to the left.
MedidasBarra MedidasBarraCeldas(double anchoTwips, double altoTwips, int puestos) {
  const int cabeza = static_cast<int>(RedondeaPar(0.06 * altoTwips));
  MedidasBarra m;
  const int lado = static_cast<int>(RedondeaPar(0.09 * altoTwips));
  const int boton = static_cast<int>(RedondeaPar(0.8 * lado));
  m.lado = lado;
  m.boton = boton;
  m.margen = (lado - boton) / 2;
  m.arriba = RedondeaPar(1.2 * cabeza);
  const int x0 = static_cast<int>(RedondeaPar(anchoTwips + puestos * lado)) / 2 - lado;
  for (int k = 0; k < puestos; ++k) m.izquierdas.push_back(x0 - k * lado);
  return m;
}

// Takes its sizes from the theme's measures for this height; fractions of a twip in the width and
// height are dropped first.
MedidasBarra MedidasBarraShell(double anchoTwips, double altoTwips, int puestos) {
  const MedidasTema t = CalculaMedidasTema(static_cast<int>(altoTwips));
  MedidasBarra m;
  for (int x : IzquierdasBarra(static_cast<int>(anchoTwips), t.Z, puestos)) m.izquierdas.push_back(x);
  m.arriba = t.T;
  m.lado = t.Z;
  m.boton = t.B;
  m.margen = t.m;
  return m;
}

BarraHerramientas::BarraHerramientas(QWidget* ventana, const std::function<void(QWidget*)>& registra)
    : QObject(ventana) {
  for (int i = 0; i < kBotonesBarra; ++i) {
    m_celdas[i] = new CeldaAjustada(ventana);
    m_celdas[i]->setObjectName(QString::fromLatin1(kNombresCelda[i]));
    // The cell picture is stretched to whatever size Coloca gives the cell.
    m_celdas[i]->setScaledContents(true);
    registra(m_celdas[i]);
    m_botones[i] = new BotonAjustado(ventana);
    m_botones[i]->setObjectName(QString::fromLatin1(kNombresBoton[i]));
    m_botones[i]->setCursor(Qt::PointingHandCursor);
    // A move over a button shows its tip; passed on to the window it would
    // hide the tip again at once.
    m_botones[i]->setAttribute(Qt::WA_NoMousePropagation);
    registra(m_botones[i]);
  }
}

// Fills only buttons that have no picture yet, so it can be called again without replacing one.
// PreparaImagenes reads these pictures, so this comes before it.
void BarraHerramientas::PintaBotones() const {
  for (int i = 0; i < kBotonesBarra; ++i)
    if (m_botones[i]->pixmap().isNull()) m_botones[i]->FijaImagen(IconoBoton(static_cast<Boton>(i)));
}

void BarraHerramientas::FijaPropio(int k, QLabel* celda, QWidget* boton) {
  if (k < 0) return;
  // Skipped numbers are left as null pairs, which Coloca and OcultaPropio pass over by testing the
  // cell. Cell and button must therefore be given together: the button is used without a test of
  // its own.
  if (k >= static_cast<int>(m_propios.size())) m_propios.resize(k + 1);
  m_propios[k] = {celda, boton};
}

void BarraHerramientas::FijaCelda(const QPixmap& celda) {
  for (QLabel* c : m_celdas) c->setPixmap(celda);
}

// Must ask for the sizes that Coloca will use, or the prepared pictures do not match: a button of
// 720 sunk by 30 is prepared at 660. Places with their own widgets are left out.
void BarraHerramientas::PreparaImagenes(const std::vector<PuestoBarra>& puestos, const MedidasBarra& m,
                                        const QPixmap& celda, qreal escala) const {
  const QSize lado = TamanoColocado(m.lado, m.lado);
  for (size_t k = 0; k < puestos.size() && k < m.izquierdas.size(); ++k) {
    const PuestoBarra& p = puestos[k];
    if (p.propio >= 0) continue;
    PreparaImagenAjustada(celda, lado, escala);
    const double boton = m.boton - 2 * p.hundidoTw;
    PreparaImagenAjustada(m_botones[static_cast<int>(p.boton)]->pixmap(), TamanoColocado(boton, boton), escala);
  }
}

void BarraHerramientas::Coloca(const std::vector<PuestoBarra>& puestos, const MedidasBarra& m,
                               const std::function<QLabel*(int)>& tip) const {
  // Everything is hidden first, so buttons of an earlier list do not linger. Own widgets from
  // FijaPropio are not touched here; OcultaPropio hides those.
  for (int i = 0; i < kBotonesBarra; ++i) {
    m_celdas[i]->hide();
    m_botones[i]->hide();
  }
  for (size_t k = 0; k < puestos.size() && k < m.izquierdas.size(); ++k) {
    const PuestoBarra& p = puestos[k];
    QLabel* celda = m_celdas[static_cast<int>(p.boton)];
    QWidget* boton = m_botones[static_cast<int>(p.boton)];
    if (p.propio >= 0) {
      // A place whose own widgets were never given stays empty, and the places after it keep their
      // left edges.
      if (p.propio >= static_cast<int>(m_propios.size()) || !m_propios[p.propio].first) continue;
      std::tie(celda, boton) = m_propios[p.propio];
    }
    ColocaPuesto(celda, boton, m.izquierdas[k], p.hundidoTw, m, p.tip >= 0 ? tip(p.tip) : nullptr, p.corridoTw);
  }
}

void BarraHerramientas::OcultaPropio(int k) const {
  if (k < 0 || k >= static_cast<int>(m_propios.size()) || !m_propios[k].first) return;
  m_propios[k].first->hide();
  m_propios[k].second->hide();
}

void BarraHerramientas::ColocaPuesto(QLabel* celda, QWidget* boton, double izquierda, double hundidoTw,
                                     const MedidasBarra& m, QLabel* tip, double corridoTw) {
  const double h = hundidoTw;
  ColocaTw(celda, {izquierda, m.arriba, m.lado, m.lado});
  // Sinking by h moves the button in by h on all four sides, keeping its centre; corridoTw then
  // shifts the button alone, not its cell.
  ColocaTw(boton, {izquierda + m.margen + h + corridoTw, m.arriba + m.margen + h, m.boton - 2 * h, m.boton - 2 * h});
  celda->show();
  boton->show();
  celda->raise();
  // Raised after the cell, so that the button lies on top of it.
  boton->raise();
  if (!tip) return;
  // Fitted to its text first, because the centring below needs the final width.
  AjustaATexto(tip);
  const double ancho = GeometriaTw(tip).ancho;
  // Centred on the cell, a tip 500 wide under a cell at 1000 with side 900 goes to 1000 + 450 −
  // 250 = 1200. The other case starts from the button's placed left edge, so the tip follows its
  // shift.
  const double x = m.centroTip == MedidasBarra::CentroTip::Celda
                       ? izquierda + m.lado / 2 - ancho / 2
                       : GeometriaTw(boton).izquierda - Mitad(ancho) + Mitad(m.boton);
  MueveTw(tip, x, m.arriba + m.lado);
}

// Looks at isHidden, so it also answers before the window is on screen. Own widgets from
// FijaPropio do not count, and with no cell showing the result is 0.
double BarraHerramientas::DerechaVisibleTw() const {
  double derecha = 0;
  for (const QLabel* celda : m_celdas)
    if (celda && !celda->isHidden()) derecha = std::max(derecha, GeometriaTw(celda).Derecha());
  return derecha;
}

void BarraHerramientas::ColocaPreguntas(const ColocacionPreguntas& regla,
                                        const std::vector<std::pair<QWidget*, Boton>>& preguntas,
                                        QWidget* cuadroFinal) const {
  const auto celda = [this](Boton b) { return GeometriaTw(Celda(b)); };
  const RectTw vuelve = celda(Boton::Vuelve);
  const double anchoFinal = GeometriaTw(cuadroFinal).ancho;
  // Under the shell's rule everything hangs from the bar's lower edge, T + Z: each panel starts
  // one and a half cells left of its button's cell, and the final box is centred under the Vuelve
  // cell.
  if (regla.regla == ColocacionPreguntas::Regla::Shell) {
    const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
    for (const auto& [panel, boton] : preguntas) MueveEnPantalla(panel, celda(boton).izquierda - 1.5 * m.Z, m.T + m.Z);
    MueveEnPantalla(cuadroFinal, vuelve.izquierda + vuelve.ancho / 2 - anchoFinal / 2, m.T + m.Z);
    return;
  }
  // The shift to the left is counted in cell widths: 2 with a cell of 900 gives −1800.
  const auto izquierda = [&](const RectTw& c) { return -regla.marcosALaIzquierda * c.ancho; };
  for (const auto& [panel, boton] : preguntas) {
    const RectTw c = celda(boton);
    // With preguntasDesdeMarco the panel's left edge starts from the cell's left edge instead of
    // being centred on it; the shift applies either way.
    const double centrado = regla.preguntasDesdeMarco ? 0 : Centrado(c.ancho, GeometriaTw(panel).ancho);
    MueveEnPantalla(panel, c.izquierda + centrado + izquierda(c), c.Abajo());
  }
  // Here the shift is dropped when preguntasDesdeMarco is set, unlike for the panels. The other
  // form takes no shift at all and measures against the Vuelve button's width, not its cell's.
  const double izquierdaFinal =
      regla.cuadroFinal == ColocacionPreguntas::Final::CentradoBajoMarco
          ? vuelve.izquierda + Centrado(vuelve.ancho, anchoFinal) + (regla.preguntasDesdeMarco ? 0 : izquierda(vuelve))
          : vuelve.izquierda - Centrado(anchoFinal, GeometriaTw(BotonDe(Boton::Vuelve)).ancho);
  MueveEnPantalla(cuadroFinal, izquierdaFinal, vuelve.Abajo());
}

}  // namespace zev

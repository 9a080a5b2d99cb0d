// Where the search panel stands on the window: under the toolbar's tips
// where the row reaches its column, and off whatever it would cover as it
// opens; the field it hides comes back as it is put away.

#include "BuscaResultados.h"

#include "LienzoEjercicio.h"
#include "MedidasTema.h"

#include "Disposicion.h"
#include "Twips.h"

#include <algorithm>

namespace zev {

void PanelBusca::FijaJuntoADatos(std::function<double()> arribaDatosTw, double margenTw) {
  m_arribaDatos = std::move(arribaDatosTw);
  m_margenDatosTw = margenTw;
}

// At the right edge 1.5 b from the top, or, where the toolbar row reaches
// under it there, under the row's tips; level with the data panel where
// that is asked for.
double PanelBusca::Arriba(double derechaBarraTw, double altoTipTw, double arribaLibreTw) const {
  if (m_arribaDatos) return m_arribaDatos();
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  const double izquierda = AnchoPantallaTwips() - GeometriaTw(this).ancho - 120;
  if (derechaBarraTw > izquierda) return m.T + m.Z + altoTipTw + 120;
  return arribaLibreTw > 0 ? arribaLibreTw : 1.5 * m.b;
}

void PanelBusca::ColocaArriba(double derechaBarraTw, double altoTipTw, double arribaLibreTw) {
  MueveTw(this, AnchoPantallaTwips() - GeometriaTw(this).ancho - MargenDerechoTw(), Arriba(derechaBarraTw, altoTipTw, arribaLibreTw));
}

// The open panel moves down below whatever it would cover on the window
// (a settings panel, where the results of a chosen file show, a results
// view, a program's own button), wherever the screen has room under it.
// Where no place down its column leaves everything free at its size (a
// small screen), it takes the tallest free band of its column from its
// top down, shortened to it, where that band holds the panel's shortest;
// otherwise it stays where moving down left it. The drawing fields and the
// pieces named in `fuera` are not in its way.
RectTw PanelBusca::LugarLibre(const std::vector<const QWidget*>& fuera) const {
  RectTw busca = GeometriaTw(this);
  const double arriba0 = busca.arriba;
  std::vector<RectTw> estorbos;
  if (parentWidget())
    for (const QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w == this || w->isHidden() || std::ranges::find(fuera, w) != fuera.end() ||
          qobject_cast<const LienzoEjercicio*>(w))
        continue;
      estorbos.push_back(GeometriaTw(w));
    }
  const auto cubre = [](const RectTw& a, const RectTw& b) {
    return a.izquierda < b.Derecha() && b.izquierda < a.Derecha() && a.arriba < b.Abajo() && b.arriba < a.Abajo();
  };
  const double fondo = AltoPantallaTwips() - 120;
  for (bool movida = true; movida;) {
    movida = false;
    for (const RectTw& r : estorbos) {
      if (!cubre(r, busca) || r.Abajo() + 120 + busca.alto > fondo) continue;
      busca.arriba = r.Abajo() + 120;
      movida = true;
    }
  }
  if (std::none_of(estorbos.begin(), estorbos.end(), [&](const RectTw& r) { return cubre(r, busca); })) return busca;

  // The free bands of the column: each starts at the column's top or 120
  // under a piece in the column, and ends 120 over the next piece down.
  std::vector<RectTw> columna;
  for (const RectTw& r : estorbos)
    if (r.izquierda < busca.Derecha() && busca.izquierda < r.Derecha()) columna.push_back(r);
  std::vector<double> comienzos{arriba0};
  for (const RectTw& r : columna)
    if (r.Abajo() + 120 > arriba0) comienzos.push_back(r.Abajo() + 120);
  RectTw mejor = busca;
  double altoMejor = 0;
  for (const double y : comienzos) {
    double fin = fondo;
    bool libre = true;
    for (const RectTw& r : columna) {
      if (r.arriba < y + 1 && r.Abajo() > y) libre = false;
      if (r.arriba >= y) fin = std::min(fin, r.arriba - 120);
    }
    if (libre && fin - y > altoMejor) {
      altoMejor = fin - y;
      mejor.arriba = y;
    }
  }
  if (altoMejor < AltoMinimoTw()) return busca;
  mejor.alto = std::min(busca.alto, altoMejor);
  return mejor;
}

void PanelBusca::ColocaLibre(const std::vector<const QWidget*>& fuera) {
  const RectTw lugar = LugarLibre(fuera);
  if (lugar.alto < GeometriaTw(this).alto) Acorta(lugar.alto);
  MueveTw(this, lugar.izquierda, lugar.arriba);
  raise();
}

void PanelBusca::TapaMientrasAbierto(QWidget* w) {
  m_tapado = w && w->isVisible() ? w : nullptr;
  if (w) w->hide();
}

// The window hiding as a whole does not put the panel away: only a panel
// hidden itself gives the field back.
void PanelBusca::DestapaAlCerrar() {
  if (!m_tapado || !isHidden()) return;
  m_tapado->show();
  m_tapado = nullptr;
}

}  // namespace zev

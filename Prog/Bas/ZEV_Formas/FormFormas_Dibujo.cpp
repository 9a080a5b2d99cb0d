// The figures on the field and the preview on the settings screen.

#include "FormFormas.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelPulsable.h"
#include "PanelResultadosEjercicio.h"
#include "VistaPrevia.h"

#include "Azar.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>

#include <algorithm>

namespace zev {

double FormFormas::TwipsPorPixel() const { return TwipsPorPixelPantalla(); }

int FormFormas::Grosor() const { return std::clamp(static_cast<int>(RedondeaPar(ValorDato(3))), 1, 50); }

void FormFormas::ColoresFigura(QColor& fondo, QColor& relleno, QColor& borde) const {
  const ColoresEnUso& c = colores();
  fondo = c.fondo;
  relleno = c.texto;
  borde = c.resalte;
}

void FormFormas::DibujaForma(LienzoEjercicio* lienzo, int k) {
  formas::DibujaForma(lienzo->Imagen(), TwipsPorPixel(), m_figuras.at(k), m_forma,
                      {m_relleno, m_bordeDeBorde, Grosor()});
}

// The preview: the next shape at a new size, or the one on show again,
// in a square box under the colour panel.
void FormFormas::DibujaMuestra(bool siguiente) {
  // Applying the colours below tells the form, which draws the preview:
  // that inner call has nothing to add.
  if (cargando() || m_cargandoFormas || m_enCurso || m_dibujando) return;
  m_dibujando = true;
  vistaAjustes()->Fija(true);
  m_relleno = true;
  m_formas->hide();
  LienzoEjercicio* campo = Campo();
  m_frmRespuesta->hide();
  const RectTw pantalla = GeometriaTw(this);
  double izquierda = 0.5 * pantalla.ancho;
  double arriba = 0.3 * pantalla.alto;
  if (QWidget* frmColor = modosColor() ? modosColor()->FrmColor() : nullptr; frmColor && frmColor->isVisible()) {
    const RectTw c = GeometriaTw(frmColor);
    izquierda = c.izquierda + 480;
    arriba = c.arriba + c.alto + 800;
  }
  // Below the results panel too where that stands over the box's place,
  // as the shell places it beside or under the colour panel.
  if (QWidget* resultados = FrmResultados(); resultados && resultados->isVisible()) {
    const RectTw r = GeometriaTw(resultados);
    if (r.Derecha() > izquierda && r.Abajo() + 240 > arriba) arriba = std::max(arriba, r.Abajo() + 240);
  }
  const double lado = std::max(600.0, std::min(pantalla.alto - arriba - 800, pantalla.ancho - izquierda - 240));
  ColocaTw(campo, {izquierda, arriba, lado, lado});
  // Shown first, so that its picture has the box's new size when drawn.
  campo->show();
  AplicaColores();
  QColor fondo, relleno, borde;
  ColoresFigura(fondo, relleno, borde);
  formas::Figura& f = m_figuras[Vista];
  f.relleno = relleno;
  f.borde = borde;
  const double W = ATwips(campo->width());
  const double H = ATwips(campo->height());
  // A box that moved to another size (the shell moves the panels around
  // it) keeps the figure in proportion, so it is never cut by the edge.
  if (!siguiente && m_anchoVista > 0 && m_altoVista > 0 && (W != m_anchoVista || H != m_altoVista)) {
    f.x *= W / m_anchoVista;
    f.w *= W / m_anchoVista;
    f.y *= H / m_altoVista;
    f.h *= H / m_altoVista;
  }
  m_anchoVista = W;
  m_altoVista = H;
  if (siguiente) {
    ++m_indiceVista;
    if (m_indiceVista > (m_ajustes.nivel == 1 ? formas::kFormas - 1 : 1)) m_indiceVista = 0;
    m_forma = m_indiceVista;
    f.x = static_cast<int>(W) / 2;
    f.y = static_cast<int>(H) / 2;
    f.w = static_cast<int>(RedondeaPar(Int(Azar::Actual().Siguiente() * 5 + 2) * W)) / 20;
    f.h = static_cast<int>(RedondeaPar(Int(Azar::Actual().Siguiente() * 5 + 2) * H)) / 20;
  }
  m_bordeDeBorde = m_ajustes.borde == 1;
  campo->Limpia(fondo);
  DibujaForma(campo, Vista);
  campo->update();
  m_dibujando = false;
}

// Every press shows the next shape; the right button swaps the colours first.
void FormFormas::Campo_MouseDown(int boton, double, double) {
  if (boton == 2) {
    FijaCambioColores(!cambioColores());
    AplicaColores();
  }
  DibujaMuestra(true);
}

}  // namespace zev

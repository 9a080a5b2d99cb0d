// The colour panel of the cards game: its two modes and ten roles, edited
// with the shell's palettes (a colour picked in the normal palette goes
// to the role in mode 1, one picked in the syntonic palette to mode 2).

#include "FormCartas.h"

#include "MesaCartas.h"
#include "PanelColorCartas.h"

#include "ArregloPaneles.h"
#include "PaletaTema.h"
#include "PanelColores.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

namespace zev {
namespace {

// The shell's arrangement with this program's colour panel in the colour
// panel's place, at its own size; its place is handed to the form.
class ArregloCartas final : public ArregloPaneles {
 public:
  explicit ArregloCartas(std::function<void(const RectTw&)> coloca) : m_coloca(std::move(coloca)) {}
  PanelesAjustes Coloca(const EntradaPaneles& e) const override {
    using cartas::PanelColorCartas;
    const PanelesAjustes p = ColocaPanelesAjustes(
        e.anchoPantallaTw, e.datos, PanelColorCartas::kBandas * PanelColorCartas::kBandaTw, e.propio, e.resultados,
        true, PanelColorCartas::kAnchoTw, e.altoPantallaTw, e.anchoBusca);
    m_coloca(p.color);
    return p;
  }

 private:
  std::function<void(const RectTw&)> m_coloca;
};

}  // namespace

void FormCartas::ConectaColores() {
  using cartas::PanelColorCartas;
  m_frmColor = new PanelColorCartas(this);
  m_frmColor->hide();
  connect(m_frmColor, &PanelColorCartas::LblColor_Click, this, &FormCartas::LblColor_Click);
  connect(m_frmColor, &PanelColorCartas::LblJ_Click, this, &FormCartas::LblJ_Click);
  connect(m_frmColor, &PanelColorCartas::ColFig_Click, this, &FormCartas::ColFig_Click);
  connect(m_frmColor, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmColor_MouseDown(y); });
  usaArregloPaneles(std::make_unique<ArregloCartas>([this](const RectTw& r) {
    ColocaTw(m_frmColor, r);
    m_frmColor->show();
  }));
  panelColores()->FijaModoSyntonic([this] { return m_modo == 2; });
  ConectaPaletas();
}

// The palettes' close buttons also bring the table back. The palettes are
// made when first shown; their buttons are connected then.
void FormCartas::ConectaPaletas() {
  PanelColores* p = panelColores();
  p->AlConstruir([this, p](QWidget*) {
    connect(p->CmdOKNorm(), &EtiquetaClic::Click, this, &FormCartas::CmdOKNorm_Click, Qt::UniqueConnection);
    connect(p->CmdOKSyn(), &EtiquetaClic::Click, this, &FormCartas::CmdOKSyn_Click, Qt::UniqueConnection);
  });
}

void FormCartas::FijaTextosColor() {
  const QString denso = Texto(162) + u' ';
  m_frmColor->FijaTextos(Texto(m_modo == 2 ? 166 : 165),
                         {Texto(171), Texto(159), Texto(172), Texto(173), denso + Texto(174), denso + Texto(175)});
}

void FormCartas::ColoreaPanelColor() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_frmColor->Colorea(t.t0, t.t1, t.t2, t.t3, t.t6);
}

void FormCartas::CambiaModo() {
  m_modo = 3 - m_modo;
  FijaTextosColor();
  AplicaColores();
  DibujaMuestra();
}

void FormCartas::FrmColor_MouseDown(double yTwips) {
  const int fila = m_frmColor->FilaDe(yTwips);
  if (fila < 0) CambiaModo();
  else if (fila <= 3) AsignaColor(fila);
  panelColores()->MuestraPaletaModo();
}

void FormCartas::LblColor_Click() {
  CambiaModo();
  panelColores()->MuestraPaletaModo();
}

void FormCartas::LblJ_Click(int k) {
  if (k <= 3) AsignaColor(k);
  else panelColores()->MuestraPaletaModo();
}

void FormCartas::ColFig_Click(int k) { AsignaColor(k); }

// With no palette on show the palette of the mode opens and nothing else
// changes; otherwise the role takes the colour picked in each palette, in
// that palette's mode.
void FormCartas::AsignaColor(int k) {
  PanelColores* p = panelColores();
  if (!p->paletaVisible()) {
    p->OlvidaEleccion();
    p->MuestraPaletaModo();
    return;
  }
  if (const auto normal = p->ColorElegidoEn(false)) m_colores[k][0] = cartas::ValorDeColor(*normal);
  if (const auto syntonic = p->ColorElegidoEn(true)) m_colores[k][1] = cartas::ValorDeColor(*syntonic);
  AplicaColores();
  DibujaMuestra();
  p->OlvidaEleccion();
}

void FormCartas::CmdOKNorm_Click() { DibujaMuestra(); }
void FormCartas::CmdOKSyn_Click() { DibujaMuestra(); }

}  // namespace zev

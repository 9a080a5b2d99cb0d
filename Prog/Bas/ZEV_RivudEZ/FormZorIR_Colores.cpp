// The central tachistoscope's corner colours: the fifth row of the colour
// panel (the one corner colour of modes 0 and 2, which this program keeps
// with its preferences and results) and the corner-colour panel of the
// anaglyph mode, where each corner takes its own colour.

#include "FormZorIR.h"

#include "ColorPeriZorIR.h"

#include "ModosColor.h"
#include "PanelColores.h"

#include "EtiquetaClic.h"

#include <QLabel>

namespace zev {
namespace {

using namespace zorir;

constexpr int kEsquinaNormal = 4;
constexpr int kEsquinaSyntonic = 5;

int Rgb(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor ColorRgb(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

}  // namespace

void FormZorIR::CreaColorPeri() {
  m_colorPeri = new ColorPeriZorIR(this);
  m_colorPeri->hide();
  QFont letra = m_colorPeri->Periferia()->font();
  letra.setPointSizeF(12);
  m_colorPeri->FijaFuente(letra);
  connect(m_colorPeri, &ColorPeriZorIR::ColorPeri_Click, this, &FormZorIR::ColorPeri_Click);
  connect(m_colorPeri, &ColorPeriZorIR::CPerif_Click, this, &FormZorIR::CPerif_Click);
  ModosColor* m = modosColor();
  if (!m) return;
  // Mode 2 shows the syntonic corner colour, the others the normal one; a
  // syntonic pick sets the first, a normal pick the second.
  m->FijaColorPropio({[this](int modo) { return ColorRgb(Opcion(kColoresPeriferia + (modo == 2 ? kEsquinaSyntonic : kEsquinaNormal))); },
                      [this](const QColor& c, bool syntonic) { FijaEsquina(syntonic ? kEsquinaSyntonic : kEsquinaNormal, c); }});
}

void FormZorIR::FijaEsquina(int entrada, const QColor& color) {
  m_prefe.p[kColoresPeriferia + entrada] = Valor::Numero(Rgb(color));
}

void FormZorIR::ColorPeri_Click() {
  PanelColores* p = panelColores();
  if (!p || p->paletaVisible()) return;
  p->OlvidaEleccion();
  p->MuestraPaletaModo();
}

// The colour picked (a normal pick before a syntonic one) goes to corner
// k alone; without a pick nothing changes. The pick is used up either way.
void FormZorIR::CPerif_Click(int k) {
  PanelColores* p = panelColores();
  if (!p || k < 0 || k > 3) return;
  if (const auto color = p->ColorElegido()) FijaEsquina(k, *color);
  p->OlvidaEleccion();
  PintaColorPeri();
  DibujaMuestra();
}

void FormZorIR::PintaColorPeri() {
  const ModosColor* m = modosColor();
  if (!m || !m_colorPeri) return;
  std::array<QColor, 4> esquinas;
  for (int k = 0; k < 4; ++k) esquinas[k] = ColorRgb(Opcion(kColoresPeriferia + k));
  m_colorPeri->Pinta(m->ColorRol(0), esquinas);
  m_colorPeri->FijaTexto(textos().Idioma(465));
  m_colorPeri->setVisible(m->modo() == 1 && m->FrmColor()->isVisibleTo(this));
  if (m_colorPeri->isVisibleTo(this)) m_colorPeri->raise();
}

}  // namespace zev

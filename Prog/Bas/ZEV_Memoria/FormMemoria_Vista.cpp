// The visual memory exercise's preview of a content's items: shown and
// hidden by the preview button, redrawn after every change of an option,
// and the swap between the two figure sets.

#include "FormMemoria.h"

#include "ItemsMemoria.h"
#include "VistaContenido.h"

#include "BarraHerramientas.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "VistaPrevia.h"

#include "Disposicion.h"
#include "Twips.h"

#include <QLabel>
#include <QPixmap>

namespace zev {

using namespace memoria;

void FormMemoria::CreaFigura() {
  m_figura = new VistaContenido(this);
  connect(m_figura, &VistaContenido::CambiaJuego, this, &FormMemoria::CambiaFiguras);
  // The preview button: nothing for numbers and letters, nor during a run;
  // otherwise the panels close and the preview shows or goes.
  VistaPrevia* vista = vistaAjustes();
  vista->LeeEstadoDe([this] { return m_figura->isVisible(); });
  vista->FijaDisponible([this] { return !m_corriendo && m_contenido > kLetras; });
  connect(vista, &VistaPrevia::pulsada, this, [this](bool muestra) {
    m_figura->setVisible(muestra);
    if (muestra) {
      m_figuraRecordada = true;
      MuestraContenido();
    }
    DibujaMuestra();
  });
  // A press on the colour panel, its captions or swatches puts the preview
  // away, and the field beside it takes its full height again.
  if (ModosColor* m = modosColor()) {
    const auto oculta = [this] {
      if (!m_figura->isVisible()) return;
      m_figura->hide();
      DibujaMuestra();
    };
    connect(m, &ModosColor::ModoCambiado, this, oculta);
    connect(m, &ModosColor::BandaPulsada, this, oculta);
    connect(m, &ModosColor::LblCol_Click, this, oculta);
    connect(m, &ModosColor::ColFig_Click, this, oculta);
  }
}

QStringList FormMemoria::NombresItems(int contenido) const {
  // Their lines in Grupos: zodiac 3..14, flags 16..43, faces 45..54.
  int primera = 0;
  switch (contenido) {
    case kZodiaco: primera = 3; break;
    case kBanderas: primera = 16; break;
    case kCaras: primera = 45; break;
    default: return {};
  }
  return grupos().mid(primera - 1, TotalItems(contenido));
}

// The preview stands at the right of the screen, under the toolbar, three
// quarters as wide as it is tall.
void FormMemoria::MuestraContenido() {
  const double W = ATwips(width()), H = ATwips(height());
  const QLabel* vuelve = barra()->Celda(Boton::Vuelve);
  const double arriba = GeometriaTw(vuelve).Abajo() + 120;
  const double alto = std::max(240.0, H - arriba - 240);
  const double ancho = 0.75 * alto;
  ColocaTw(m_figura, {W - ancho - 240, arriba, ancho, alto});
  m_figura->Fija(m_contenido, carpetas().programa + QStringLiteral("Graficos/Memoria/"), m_segundoJuego,
                 NombresItems(m_contenido));
  m_figura->Dibuja();
  m_figura->raise();
}

void FormMemoria::RecuerdaFigura() { m_figuraRecordada = m_figura->isVisible(); }

// After every change of an option: numbers and letters have no preview;
// the sample number stays within the content's items; the preview, the
// sample and the results panel follow the content.
void FormMemoria::DibujaContenido() {
  if (m_contenido <= kLetras) m_figura->hide();
  if (m_muestra > TotalItems(m_contenido)) m_muestra = 1;
  conmutadores()->FijaValorOpcion(kOpcionFigura, m_muestra - 1);
  if (m_figura->isVisible()) MuestraContenido();
  CalculaResultados();
}

// The other figure set: the content toggle's picture becomes its first
// figure, and the preview, the sample and the run's cells take its figures.
void FormMemoria::CambiaFiguras() {
  if (m_contenido != kFigurasDibujos) return;
  m_segundoJuego = !m_segundoJuego;
  const QPixmap primera(carpetas().programa + QStringLiteral("Graficos/Memoria/") +
                        ImagenItem(kFigurasDibujos, 1, m_segundoJuego));
  conmutadores()->FijaImagenOpcion(kOpcionContenido, kFigurasDibujos, primera);
  if (m_figura->isVisible()) MuestraContenido();
  DibujaMuestra();
}

}  // namespace zev

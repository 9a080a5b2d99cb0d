// The pair of the current level and figure, its filtering for the mode and
// the preview board of the control screen, and the rows and toggles that
// change them.

#include "Form3D.h"

#include "BuscaResultados.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QPixmap>

namespace zev {
namespace {

using namespace vision3d;

}  // namespace

bool Form3D::CargaPareja() {
  const int nivel = std::clamp(m_nivel, 0, kNivelMaximo);
  if (m_figura > m_conteo.figuras[nivel]) m_figura = m_conteo.figuras[nivel];
  const QString carpeta = carpetaFiguras3D();
  auto leida = m_anticipada.Toma({carpeta, m_conjunto.extension, m_nivel, m_figura});
  m_parejaAnticipada = leida.has_value();
  if (!leida) leida = ParejaLeida{LeePareja(carpeta, m_conjunto.extension, m_nivel, m_figura), {}};
  m_imagenI = leida->pareja.izquierda;
  m_imagenD = leida->pareja.derecha;
  PanelDatos* datos = panelDatos();
  datos->FijaCaption(2, textos().Idioma(48) + QStringLiteral(" (max. %1)").arg(m_conteo.figuras[nivel]));
  datos->FijaLimites(2, {static_cast<double>(std::max(m_conteo.figuras[nivel], 1)), 1});
  m_sinPareja = m_imagenI.isNull() || m_imagenD.isNull();
  if (m_sinPareja) return false;
  m_filtradas = {};
  // The side-by-side previews use these gains when no filtering follows.
  m_filtradas.ganancias = m_parejaAnticipada ? leida->ganancias : EquilibraCanales(m_imagenD, m_imagenI);
  return true;
}

void Form3D::AplicaFiltros() {
  if (m_sinPareja) return;
  if (auto hecha = m_anticipada.TomaFiltradas(m_imagenI, m_imagenD, m_modo, m_equilibrio, m_paralelo)) {
    m_filtradas = std::move(*hecha);
    return;
  }
  m_filtradas = vision3d::AplicaFiltros(m_imagenI, m_imagenD, m_modo, m_equilibrio, m_paralelo);
}

// The board half as high as the window, as wide as the right picture's
// proportions give, right of the data panel below it; on a narrow screen
// it is made smaller so that it stays on the screen.
void Form3D::ColocaPizarra() {
  if (m_imagenD.isNull()) return;
  const RectTw datos = GeometriaTw(FrmDatos());
  const double alto = static_cast<int>(AltoPantallaTwips()) / 2;
  const double proporcion = static_cast<double>(m_imagenD.width()) / m_imagenD.height();
  const double izquierda = datos.Derecha() + 240;
  const double arriba = datos.arriba + datos.alto + 360;
  double ancho = alto * proporcion;
  double altoPizarra = alto;
  const double sitioAncho = AnchoPantallaTwips() - 120 - izquierda;
  const double sitioAlto = AltoPantallaTwips() - 120 - arriba;
  const double escala = std::min({1.0, sitioAncho / ancho, sitioAlto / altoPizarra});
  ancho *= escala;
  altoPizarra *= escala;
  ColocaTw(m_pizarra, {izquierda, arriba, ancho, altoPizarra});
}

void Form3D::MuestraVista() {
  // The viewing screen covers the window: the control screen's preview is
  // drawn again when that screen comes back, never over the viewing one.
  if (m_enVista) {
    m_pizarra->hide();
    return;
  }
  if (m_sinPareja || m_imagenI.isNull()) {
    m_pizarra->hide();
    return;
  }
  ColocaPizarra();
  const QSize tamano = m_pizarra->size().isEmpty() ? QSize(1, 1) : m_pizarra->size();
  m_vista = QImage(tamano, QImage::Format_RGB32);
  m_vista.fill(Qt::black);
  if (m_modo == Original) {
    PintaVistaOriginal(m_vista, m_imagenI, m_imagenD);
  } else if (m_modo >= Paralelos) {
    PintaVistaLadoALado(m_vista, m_imagenI, m_imagenD, m_filtradas.ganancias, m_paralelo);
  } else {
    AplicaFiltros();
    PintaVistaAnaglifo(m_vista, m_filtradas);
  }
  m_pizarra->setPixmap(QPixmap::fromImage(m_vista));
  m_pizarra->show();
  m_pizarra->raise();
}

void Form3D::CmdLee_Click() {
  FormEjercicio::CmdLee_Click();
  PanelBusca* busca = FrmBusca();
  if (busca && busca->isVisible() && m_pizarra->isVisible() && busca->geometry().intersects(m_pizarra->geometry()))
    busca->TapaMientrasAbierto(m_pizarra);
}

void Form3D::Mgris_Click() {
  m_equilibrio = conmutadores()->valorOpcion(Gris) == 1;
  ActualizaBotones();
}

void Form3D::CmdDcha_Click() {
  m_panelIzquierda = conmutadores()->valorOpcion(Dcha) == 1;
  ActualizaBotones();
}

void Form3D::TomaDatos(int fila) {
  PanelDatos* datos = panelDatos();
  if (fila == 1) datos->FijaTexto(2, QStringLiteral("1"));
  m_distancia = static_cast<int>(RedondeaPar(datos->Valor(0)));
  FijaDistanciaTrabajo(static_cast<float>(m_distancia));
  if (fila == 1 || fila == 2) {
    m_nivel = std::clamp(static_cast<int>(RedondeaPar(datos->Valor(1))), 1, std::max(m_conteo.nivelMaximo, 1));
    m_figura = static_cast<int>(RedondeaPar(datos->Valor(2)));
    if (m_conteo.nivelMaximo > 0) CargaPareja();
  }
  MuestraVista();
}

}  // namespace zev

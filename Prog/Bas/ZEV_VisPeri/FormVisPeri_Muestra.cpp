// The preview of the settings screen: a field of the screen's proportions
// below the colour panel, in the background colour or the set's photo,
// with the central character in its frame, and the tolerance ring and the
// target icon at true size (from the screen size of Comunes).

#include "FormVisPeri.h"

#include "FiguraVisPeri.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelPulsable.h"
#include "PanelResultadosEjercicio.h"
#include "TamanoReal.h"
#include "VistaPrevia.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

// Space between the preview and the panels and the window's edges (twips).
constexpr double kMargenTw = 120;
constexpr int kBordeMarcoTw = 75;
constexpr int kBordeAroTw = 60;

}  // namespace

void FormVisPeri::CreaMuestra() {
  using T = FiguraVisPeri::Tipo;
  m_shC2 = new FiguraVisPeri(QStringLiteral("ShC2"), T::Cuadrado, Campo());
  m_sale2 = new QLabel(Campo());
  m_sale2->setObjectName(QStringLiteral("sale2"));
  m_sale2->setAlignment(Qt::AlignCenter);
  m_sale2->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_shC0 = new FiguraVisPeri(QStringLiteral("ShC0"), T::Circulo, Campo());
  m_saca2 = new FiguraVisPeri(QStringLiteral("Saca2"), T::Imagen, Campo());
  // The preview button switches the set's photo in the preview, and has
  // nothing to switch without a set.
  VistaPrevia* vista = vistaAjustes();
  vista->LeeEstadoDe([this] { return m_vistaFoto; });
  vista->FijaDisponible([this] { return m_opciones.grupoFotos > 0; });
  connect(vista, &VistaPrevia::pulsada, this, [this](bool activa) {
    m_vistaFoto = activa;
    m_fotoActual = 0;
    DibujaMuestra();
  });
}

void FormVisPeri::ColocaMuestra() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  const QRect datos = FrmDatos()->geometry();
  const QRect color = modosColor() ? modosColor()->FrmColor()->geometry() : datos;
  const double izquierda = ATwips(datos.x() + datos.width()) + kMargenTw;
  // In the screen's proportions down to the margin above the window's
  // foot, and less high where that width would pass the right margin.
  const auto lugar = [&](double arriba) {
    double alto = std::max(0.0, H - arriba - kMargenTw);
    double ancho = W * alto / H;
    const double libre = std::max(0.0, W - kMargenTw - izquierda);
    if (ancho > libre) {
      ancho = libre;
      alto = H * ancho / W;
    }
    return RectTw{izquierda, arriba, ancho, alto};
  };
  RectTw campo = lugar(ATwips(color.y() + color.height()) + kMargenTw);
  // Below the colour panel, and below the results panel too where that
  // one reaches lower over the preview's width: the preview never covers
  // the results.
  const RectTw resultados = GeometriaTw(FrmResultados());
  if (resultados.izquierda < campo.Derecha() && resultados.Derecha() > campo.izquierda &&
      resultados.Abajo() + kMargenTw > campo.arriba && resultados.arriba < campo.arriba)
    campo = lugar(resultados.Abajo() + kMargenTw);
  ColocaTw(Campo(), campo);
}

// Drawn between runs only; the sizes of the ring and the icon need the
// screen size of Comunes, and without one they are not shown.
void FormVisPeri::DibujaMuestra() {
  if (cargando() || !arrancado() || m_enCurso) return;
  LienzoEjercicio* vista = Campo();
  ColocaMuestra();
  vista->show();
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  const double ancho = ATwips(vista->width());
  const double alto = ATwips(vista->height());
  const bool conFotos = m_opciones.grupoFotos > 0;
  vista->Limpia(ColorRol(RolFondo));
  const QPixmap foto = m_vistaFoto && conFotos ? m_fotos.Foto(m_opciones.grupoFotos, m_fotoActual) : QPixmap();
  if (!foto.isNull()) {
    QPainter p(&vista->Imagen());
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(vista->size())), foto, QRectF(foto.rect()));
  }
  vista->update();
  vista->setCursor(m_opciones.puntero == 0 ? Qt::BlankCursor : Qt::ArrowCursor);

  // The character as a run shows it, in its frame, at 3/4 of the width.
  const double x0 = ancho * 3 / 4;
  const double y0 = alto / 2;
  if (ValorDato(2) < 1) FijaTextoDato(2, QStringLiteral("20"));
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPointSizeF(RedondeaPar(ValorDato(2)));
  m_sale2->setFont(letra);
  PintaColores(m_sale2, ColorRol(RolLetra), Qt::transparent);
  m_sale2->setText(m_opciones.letras == 0 ? QStringLiteral("1") : QStringLiteral("A"));
  const QFontMetrics fm(letra);
  const double altoLetra = ATwips(fm.height());
  const double anchoLetra = ATwips(fm.horizontalAdvance(u'W'));
  ColocaTw(m_sale2, {x0 - anchoLetra / 2, y0 - altoLetra / 2, anchoLetra, altoLetra});
  const double mayor = std::max(altoLetra, anchoLetra);
  const double g = RedondeaPar(mayor / 2 + 150);
  ColocaTw(m_shC2, {x0 - g, y0 - g, mayor + 300, mayor + 300});
  m_shC2->FijaBorde(ColorRol(RolMarco), kBordeMarcoTw);
  m_shC2->FijaRelleno(conFotos ? QColor(255, 255, 255) : QColor());
  m_shC2->show();
  m_sale2->show();
  m_sale2->raise();

  // The ring and the icon at true size, round one point of the field.
  const auto escala = EscalaPantalla(W, H, anchoPantalla(), altoPantalla(), enPulgadas());
  m_shC0->setVisible(escala.has_value());
  m_saca2->setVisible(escala.has_value());
  if (escala) {
    const double cx = 0.15 * W;
    const double cy = 0.2 * H;
    const int r = visperi::TwipsDeMm(ValorDato(4), escala->twipsPorMmH);
    ColocaTw(m_shC0, {cx - r, cy - r, 2.0 * r, 2.0 * r});
    m_shC0->FijaBorde(ColorRol(RolAro), kBordeAroTw);
    const int lado = visperi::TwipsDeMm(RedondeaPar(ValorDato(3)), escala->twipsPorMmH);
    m_saca2->FijaImagen(m_fotos.Icono(m_opciones.icono));
    ColocaTw(m_saca2, {cx - lado / 2.0, cy - lado / 2.0, static_cast<double>(lado), static_cast<double>(lado)});
    m_shC0->raise();
    m_saca2->raise();
  }

  m_sFotico->setText(Texto(596) + u' ' + QString::number(m_fotoActual));
  m_sFotico->setVisible(m_vistaFoto && conFotos);
  if (m_sFotico->isVisible()) ColocaSFotico();
}

// The photo number on the data panel's photo row, its right edge 200 in
// from the panel's, centred down the row.
void FormVisPeri::ColocaSFotico() {
  constexpr double kFilaTw = 615;
  m_sFotico->adjustSize();
  const RectTw panel = GeometriaTw(FrmDatos());
  const RectTw s = GeometriaTw(m_sFotico);
  MueveTw(m_sFotico, panel.Derecha() - 200 - s.ancho, panel.arriba + (visperi::kDatos + 1) * kFilaTw + (kFilaTw - s.alto) / 2);
  m_sFotico->raise();
}

}  // namespace zev

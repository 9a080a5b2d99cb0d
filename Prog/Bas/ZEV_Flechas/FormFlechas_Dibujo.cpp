// The arrow and its sample box, the preview at series size, and the
// instruction screen with the six operations.

#include "FormFlechas.h"

#include "ArregloFlechas.h"

#include "DibujoFlecha.h"
#include "TablaFlechas.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelPulsable.h"
#include "PanelResultadosEjercicio.h"
#include "BuscaResultados.h"

#include "Disposicion.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev {
namespace {

QColor Aclara(const QColor& c, int mas) {
  return QColor(std::clamp(c.red() + mas, 0, 255), std::clamp(c.green() + mas, 0, 255),
                std::clamp(c.blue() + mas, 0, 255));
}

QColor ColorDeTabla(const TablaColores& t, int modo, int primera) {
  const auto& fila = t[std::clamp(modo, 0, 2)];
  return QColor(fila[primera], fila[primera + 1], fila[primera + 2]);
}

}  // namespace

QColor FormFlechas::colorFondo() const { return ColorDeTabla(tablaColores(), modoColor(), 0); }

QColor FormFlechas::colorFlecha() const {
  return ColorDeTabla(tablaColores(), modoColor(), m_cambioEnUso ? 3 : 6);
}

void FormFlechas::PuntosFlecha(double cx, double cy, double escala) {
  m_puntos = flechas::CalculaPuntos(cx, cy, escala, ValorDato(3));
}

// One arrow on the cleared box, in the arrow colour at the thickness of
// the data field.
void FormFlechas::DibujaFlecha(int direccion) {
  m_flechas->Limpia(colorFondo());
  if (direccion >= 1 && direccion <= 9 && direccion != 5) {
    QPainter p(&m_flechas->Imagen());
    flechas::PintaFlecha(p, m_puntos[direccion], m_forma, colorFlecha(),
                         std::clamp(static_cast<int>(panelDatos()->ValorTipado(4)), 1, 20), 1 / TwipsPorPixelPantalla());
  }
  m_flechas->update();
}

// The sample box under the colour panel, right of the rotation panel, or
// the preview on the right half of the screen at series size.
void FormFlechas::DibujaMuestra() {
  if (m_ocupado || cargando() || !arrancado() || m_enCurso) return;
  m_flechas->show();
  m_cambioEnUso = cambioColores();
  const QColor fondo = colorFondo();
  const QColor caption = Aclara(fondo, 100);
  const double SW = AnchoPantallaTwips();
  const double SH = AltoPantallaTwips();
  RectTw caja;
  if (m_preview) {
    caja = {SW / 2, 0, SW / 2, SH};
  } else {
    const RectTw color = modosColor() ? GeometriaTw(modosColor()->FrmColor()) : RectTw{0, 0, 3330, 3050};
    const RectTw giro = GeometriaTw(m_giro);
    const double ancho = flechas::LadoMuestraTw(color.ancho, m_buscaAbierta);
    const RectTw resultados = GeometriaTw(FrmResultados());
    const bool resultadosVisibles = FrmResultados()->isVisible();
    // Right of the rotation panel, and of the results panel over it where
    // that stands left of the colour panel and is the wider.
    double izquierda = giro.Derecha();
    if (resultadosVisibles && resultados.Derecha() <= color.izquierda)
      izquierda = std::max(izquierda, resultados.Derecha());
    // Under the results panel where that panel stands over the box's column.
    double arriba = color.Abajo();
    if (resultadosVisibles && resultados.Derecha() > izquierda + 240) arriba = std::max(arriba, resultados.Abajo());
    caja = {izquierda + flechas::kHuecoFlechasTw, arriba + flechas::kHuecoFlechasTw, ancho, ancho};
    if (m_buscaAbierta) {
      // While the search is open the box stands at the colour panel's
      // left, under it and under whatever panel stands over that column.
      double top = color.Abajo();
      for (const auto& [panel, visible] : {std::pair{giro, m_giro->isVisible()}, std::pair{resultados, resultadosVisibles}})
        if (visible && panel.izquierda < color.izquierda + ancho && color.izquierda < panel.Derecha())
          top = std::max(top, panel.Abajo());
      top += flechas::kHuecoFlechasTw;
      const double lado = std::max(0.0, std::min({ancho, SW - color.izquierda - 240, SH - top - 240}));
      caja = {color.izquierda, top, lado, lado};
    } else if (caja.Derecha() > SW) {
      // On a narrow screen, where the panels stand in two rows, there is no
      // room right of the rotation panel: the box stands at the colour
      // panel's left under the panels over that column, as large as the
      // screen leaves it.
      const double izquierda = color.izquierda;
      double top = std::max(color.Abajo(), giro.Abajo());
      if (FrmResultados()->isVisible() && resultados.Derecha() > izquierda && resultados.izquierda < SW)
        top = std::max(top, resultados.Abajo());
      top += 240;
      const double lado = std::max(0.0, std::min({ancho, SW - izquierda - 240, SH - top - 240}));
      caja = {izquierda, top, lado, lado};
    }
  }
  ColocaTw(m_flechas, caja);
  m_flechas->raise();
  if (m_aviso->isVisible()) m_aviso->raise();
  const double W = caja.ancho, H = caja.alto;
  m_anchoZona = RedondeaPar(W / 15);
  m_altoZona = RedondeaPar(H / 15);
  PintaColores(m_tipoF, caption, fondo);
  m_tipoF->setText(captionOperacion(m_giro->opcion()));
  m_tipoF->adjustSize();
  MueveTw(m_tipoF, 0.05 * W, 0.02 * H);
  m_tipoF->show();
  m_lblNum->hide();
  m_listo->hide();
  PuntosFlecha(W / 2, H / 2, m_preview ? SW : W);
  if (m_n > 9 || m_n < 1) m_n = 1;
  // Code 5 has no arrow: the sample shows the next one.
  if (m_n == 5) m_n = 6;
  DibujaFlecha(m_n);
}

void FormFlechas::CmdAjustes_Click() {
  OcultaPaneles();
  m_preview = !m_preview;
  DibujaMuestra();
}

void FormFlechas::CmdInicio_Click() { MuestraAviso(); }

// The instruction screen: the two lines, and the six operations on an
// arrow pointing up-right, each with its caption and its answer cell
// marked, two rows of three.
void FormFlechas::MuestraAviso() {
  OcultaPaneles();
  const double SW = AnchoPantallaTwips();
  const double SH = AltoPantallaTwips();
  const double MW = 2 * SW / 3, MH = 2 * SH / 3;
  const double x0 = (SW - MW) / 2, y0 = (SH - MH) / 2;
  const double e = 3 * MH / 20;
  const double g = 0.12 * MH;
  const std::array<double, 3> lefts = {MW / 4 - e, MW / 2 - e, 3 * MW / 4 - e};
  const std::array<double, 2> tops = {MH / 5, 3 * MH / 5};
  // The cell the up-right arrow answers under each operation, as a step
  // of the pointer towards it.
  const std::array<QPointF, 6> haciaCelda = {QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1),
                                             QPointF(-1, -1), QPointF(1, 1), QPointF(-1, -1)};
  std::vector<Aviso::Trazo> flechas, simbolos, manos;
  const double tpp = TwipsPorPixelPantalla();
  auto linea = [](std::vector<Aviso::Trazo>& v, double x1, double y1, double x2, double y2) {
    v.push_back({x1, y1, x2, y2});
  };
  auto arco = [&](std::vector<Aviso::Trazo>& v, double x, double y, double r, double desde, double hasta) {
    if (hasta < desde) hasta += 2 * std::numbers::pi;
    const int pasos = 24;
    for (int k = 0; k < pasos; ++k) {
      const double a1 = desde + (hasta - desde) * k / pasos, a2 = desde + (hasta - desde) * (k + 1) / pasos;
      linea(v, x + r * std::cos(a1), y - r * std::sin(a1), x + r * std::cos(a2), y - r * std::sin(a2));
    }
  };
  const double pi = std::numbers::pi;
  if (m_pixFlecha.isNull() || m_pixMano.isNull()) {
    const QString graficos = carpetas().programa + QStringLiteral("Graficos");
    m_pixFlecha = QPixmap(RutaEn(graficos, QStringLiteral("ImgFlecha0.png")));
    m_pixMano = QPixmap(RutaEn(graficos, QStringLiteral("ImgMano.png")));
  }
  for (int i = 0; i < 6; ++i) {
    const double izq = x0 + lefts[i % 3], arr = y0 + tops[i / 3];
    const double x = izq + e, y = arr + e;
    // The up-right arrow, stretched into its square; drawn when the
    // picture cannot be read.
    QLabel* imagen = m_imgFlecha[i];
    imagen->setPixmap(m_pixFlecha);
    ColocaTw(imagen, {izq, arr, 2 * e, 2 * e});
    imagen->setVisible(!m_pixFlecha.isNull());
    if (m_pixFlecha.isNull()) {
      const double s = e * 0.6;
      linea(flechas, x - s, y + s, x + s, y - s);
      linea(flechas, x, y - s, x + s, y - s);
      linea(flechas, x + s, y - s, x + s, y);
    }
    // The hand, moved from the picture's centre towards the answer cell.
    const QPointF paso = haciaCelda[i] * g;
    QLabel* mano = m_imgMano[i];
    mano->setPixmap(m_pixMano);
    ColocaTw(mano, {x - 200 + paso.x(), y - 200 + paso.y(), 1.5 * MH / 20, 1.5 * MH / 20});
    mano->setVisible(!m_pixMano.isNull());
    if (m_pixMano.isNull()) {
      linea(manos, x + paso.x() - 200, y + paso.y() - 200, x + paso.x() + 200, y + paso.y() + 200);
      linea(manos, x + paso.x() - 200, y + paso.y() + 200, x + paso.x() + 200, y + paso.y() - 200);
    }
    const size_t primerSimbolo = simbolos.size();
    switch (i) {
      case 1:
        arco(simbolos, x, y, 600, 0, pi / 2);
        linea(simbolos, x + 400, y - 200, x + 600, y);
        linea(simbolos, x + 600, y, x + 700, y - 266);
        break;
      case 2:
        arco(simbolos, x, y, 600, 3 * pi / 2, pi / 2);
        linea(simbolos, x + 200, y + 400, x, y + 600);
        linea(simbolos, x, y + 600, x + 266, y + 732);
        break;
      case 3:
        arco(simbolos, x, y, 600, pi / 2, pi);
        linea(simbolos, x - 400, y - 200, x - 600, y);
        linea(simbolos, x - 600, y, x - 700, y - 266);
        break;
      case 4:
        linea(simbolos, x, y + 600, x, y - 600);
        linea(simbolos, x, y - 600, x - 120, y - 400);
        linea(simbolos, x, y - 600, x + 120, y - 400);
        linea(simbolos, x, y + 600, x - 120, y + 400);
        linea(simbolos, x, y + 600, x + 120, y + 400);
        break;
      case 5:
        linea(simbolos, x + 600, y, x - 600, y);
        linea(simbolos, x - 600, y, x - 400, y + 120);
        linea(simbolos, x - 600, y, x - 400, y - 120);
        linea(simbolos, x + 600, y, x + 400, y - 120);
        linea(simbolos, x + 600, y, x + 400, y + 120);
        break;
      default:
        break;
    }
    // The symbol goes on the picture, as it is drawn over the painted arrow.
    if (!m_pixFlecha.isNull()) {
      const int lado = std::max(1, APixeles(2 * e));
      QPixmap compuesta(lado, lado);
      QPainter p(&compuesta);
      p.drawPixmap(QRect(0, 0, lado, lado), m_pixFlecha);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      for (size_t k = primerSimbolo; k < simbolos.size(); ++k) {
        const Aviso::Trazo& t = simbolos[k];
        p.drawLine(QPointF((t.x1 - izq) / tpp, (t.y1 - arr) / tpp), QPointF((t.x2 - izq) / tpp, (t.y2 - arr) / tpp));
      }
      p.end();
      simbolos.resize(primerSimbolo);
      imagen->setPixmap(compuesta);
    }
    QLabel* fig = m_lblFig[i];
    PintaColores(fig, Qt::black, QApplication::palette().color(QPalette::Button));
    fig->setText(i < 4 ? captionOperacion(i) : (i == 4 ? QStringLiteral("Reflex V") : QStringLiteral("Reflex H")));
    fig->adjustSize();
    MueveTw(fig, x - ATwips(fig->width()) / 2, arr - 500);
    fig->show();
  }
  const QColor fondo = QApplication::palette().color(QPalette::Button);
  m_aviso->FijaTrazos(std::move(flechas), 6, QColor(255, 255, 0).darker(150));
  m_aviso->AnadeTrazos(std::move(simbolos), 4, Qt::black);
  m_aviso->AnadeTrazos(std::move(manos), 4, Qt::black);
  m_aviso->Muestra(fondo, Qt::black);
  for (int i = 0; i < 6; ++i) {
    m_imgFlecha[i]->raise();
    m_imgMano[i]->raise();
    m_lblFig[i]->raise();
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

}  // namespace zev

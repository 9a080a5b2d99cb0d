// The board on the exercise field, full screen in a run or the preview as
// the small board under the colour panel, and the instruction screen with
// a board and its five transforms.

#include "FormTicTac.h"

#include "PanelInformeTicTac.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "SimboloOperacion.h"

#include "Disposicion.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

QColor ColorDeTabla(const TablaColores& t, int modo, int primera) {
  const auto& fila = t[std::clamp(modo, 0, 2)];
  return QColor(fila[primera], fila[primera + 1], fila[primera + 2]);
}

// One board of the instruction screen: a # of four lines and an X on each
// cell given, in black on the panel's colour.
QPixmap PintaEjemplo(int ladoPixeles, const tictac::Celdas& celdas, const QColor& fondo) {
  QPixmap pix(ladoPixeles, ladoPixeles);
  pix.fill(fondo);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const double t = ladoPixeles / 3.0;
  p.setPen(QPen(Qt::black, std::max(2, ladoPixeles / 40)));
  for (int k = 1; k < 3; ++k) {
    p.drawLine(QPointF(k * t, 0), QPointF(k * t, ladoPixeles));
    p.drawLine(QPointF(0, k * t), QPointF(ladoPixeles, k * t));
  }
  p.setPen(QPen(QColor(0, 0, 192), std::max(2, ladoPixeles / 30)));
  for (int i = 0; i < tictac::kCeldas; ++i) {
    if (!celdas[i]) continue;
    const double x = (i % 3) * t, y = (i / 3) * t, m = t / 5;
    p.drawLine(QPointF(x + m, y + m), QPointF(x + t - m, y + t - m));
    p.drawLine(QPointF(x + m, y + t - m), QPointF(x + t - m, y + m));
  }
  return pix;
}

}  // namespace

QColor FormTicTac::colorFondo() const { return ColorDeTabla(tablaColores(), modoColor(), 0); }
QColor FormTicTac::colorSimbolo() const { return ColorDeTabla(tablaColores(), modoColor(), m_rolesCambiados ? 6 : 3); }
QColor FormTicTac::colorLineas() const { return ColorDeTabla(tablaColores(), modoColor(), m_rolesCambiados ? 3 : 6); }

void FormTicTac::DibujaMuestra() { RehaceTablero(); }

void FormTicTac::RehaceTablero() {
  if (cargando() || !arrancado() || m_enPrueba) return;
  DibujaTablero();
  OcultaRotulos(false);
}

void FormTicTac::OcultaEtiquetas() {
  for (QLabel* l : {m_correcto, m_incorrecto, m_listo, m_lblNum, m_tipoTic, m_pulse}) l->hide();
}

void FormTicTac::ColocaEtiqueta(QLabel* l, double izquierda, double arriba) {
  l->adjustSize();
  MueveTw(l, izquierda, arriba);
}

// The field placed and sized for the flags in force, its measures worked
// out, every symbol and trial label hidden.
void FormTicTac::DibujaTablero() {
  if (m_enPrueba) DaLetrasEtiquetas();
  m_campo->show();
  m_visibles = {};
  m_dibujoVisible = false;
  OcultaEtiquetas();
  if (m_pantallaCompleta) {
    m_campo->setGeometry(rect());
  } else {
    // Under the colour panel, and under the rotation panel where that
    // stands in the same column.
    const RectTw color = modosColor() ? GeometriaTw(modosColor()->FrmColor()) : RectTw{0, 0, 3330, 3050};
    const RectTw giro = GeometriaTw(m_giro);
    double arriba = color.Abajo();
    if (m_giro->isVisible() && giro.izquierda < color.Derecha() && color.izquierda < giro.Derecha())
      arriba = std::max(arriba, giro.Abajo());
    arriba += kHuecoTablero;
    const double lado = std::max(0.0, std::min(color.ancho, AltoPantallaTwips() - arriba - kHuecoTablero));
    ColocaTw(m_campo, {color.izquierda, arriba, lado, lado});
  }
  // A run's field covers the window; the preview stands under whatever is
  // opened over it (the chart, a palette, the search, a message).
  if (m_pantallaCompleta) m_campo->raise();
  else m_campo->lower();
  if (m_aviso->isVisible()) m_aviso->raise();
  const RectTw campo = GeometriaTw(m_campo);
  m_geo = tictac::CalculaTablero(campo.ancho, campo.alto, ValorDato(3), m_soloMuestra);
  const double W = m_geo.ancho, H = m_geo.alto;
  const QColor fondo = colorFondo();
  for (QLabel* l : {m_correcto, m_incorrecto, m_listo, m_lblNum, m_tipoTic, m_pulse})
    PintaColores(l, colorSimbolo(), fondo);
  const QString pulse = textos().Idioma(m_opciones.pausa == 1 ? 234 : 217);
  m_pulse->setText(!pulse.isEmpty() ? pulse
                   : m_opciones.pausa == 1 ? QStringLiteral("Pulse para continuar...") : QStringLiteral("Espere..."));
  ColocaEtiqueta(m_lblNum, W - 1500, H / 9);
  for (QLabel* l : {m_listo, m_correcto, m_incorrecto}) ColocaEtiqueta(l, W / 2 - 1500, H / 9);
  ColocaEtiqueta(m_tipoTic, 1000, H / 9);
  m_pulse->adjustSize();
  MueveTw(m_pulse, (W - ATwips(m_pulse->width())) / 2, (300 + ValorDato(3)) / 400 * H);
  PintaCampo();
}

// The grid as a # without its frame, the symbols on show (X lines for the
// X form, else filled squares or circles), the operation's drawing.
void FormTicTac::PintaCampo() {
  const QColor fondo = colorFondo();
  m_campo->Limpia(fondo);
  QPainter p(&m_campo->Imagen());
  p.setRenderHint(QPainter::Antialiasing);
  const double tpp = TwipsPorPixelPantalla();
  p.scale(1 / tpp, 1 / tpp);
  const tictac::GeometriaTablero& g = m_geo;
  p.setPen(QPen(colorLineas(), 5 * tpp, Qt::SolidLine, Qt::FlatCap));
  for (int k : {1, 2}) {
    p.drawLine(QPointF(g.x[k], g.y[0]), QPointF(g.x[k], g.y[3]));
    p.drawLine(QPointF(g.x[0], g.y[k]), QPointF(g.x[3], g.y[k]));
  }
  for (int i = 0; i < tictac::kCeldas; ++i) {
    if (!m_visibles[i]) continue;
    const double x = g.Izquierda(i % 3), y = g.Arriba(i / 3), c = g.celda;
    const QColor color = m_colorCelda[i].isValid() ? m_colorCelda[i] : colorSimbolo();
    if (m_opciones.forma == 2) {
      p.setPen(QPen(color, g.anchoLineaXPixeles * tpp, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(x + 100, y + 100), QPointF(x + c - 100, y + c - 100));
      p.drawLine(QPointF(x + 100, y + c - 100), QPointF(x + c - 100, y + 100));
      continue;
    }
    p.setPen(QPen(colorSimbolo(), tpp));
    p.setBrush(color);
    if (m_opciones.forma == 1) p.drawEllipse(QRectF(x, y, c, c));
    else p.drawRoundedRect(QRectF(x, y, c, c), c / 8, c / 8);
    p.setBrush(Qt::NoBrush);
  }
  const int codigo = m_presentacion.operacion;
  if (m_dibujoVisible && m_opciones.ayuda == 1 && codigo >= 1 && codigo <= 5) {
    const double lado = g.ancho / 8;
    const double cx = RedondeaPar(lado / 2), r = RedondeaPar(0.4 * cx), a = RedondeaPar(r / 4);
    p.setPen(QPen(colorSimbolo(), 4 * tpp));
    p.setBrush(colorSimbolo());
    DibujaOperacion(p, codigo, QPointF(g.ancho / 10 + cx, 1.5 * g.alto / 9 + cx), r, a);
  }
  p.end();
  m_campo->update();
}

// The trial's pattern shown without timing; asked to build, a new trial
// first.
void FormTicTac::OcultaRotulos(bool construye) {
  for (QLabel* l : {m_tipoTic, m_correcto, m_incorrecto, m_lblNum}) l->hide();
  m_dibujoVisible = false;
  if (construye) NuevaPresentacion();
  m_marcas = {};
  m_colorCelda.fill(QColor());
  m_visibles = m_presentacion.mostradas;
  PintaCampo();
}

// A fresh sample pattern on the board: the trial counter and the pattern
// index move on (the index by two, as two trials are built).
void FormTicTac::NuevaMuestra() {
  m_visibles = {};
  ++m_contador;
  NuevaPresentacion();
  OcultaRotulos(true);
}

// The preview: the board fills the screen with a pattern and takes no
// answers until a click returns it to the small board.
void FormTicTac::CmdAjustes_Click() {
  OcultaPaneles();
  m_soloMuestra = true;
  m_pantallaCompleta = true;
  DibujaTablero();
  OcultaRotulos(true);
}

void FormTicTac::CmdInicio_Click() {
  if (Informe()) Informe()->hide();
  MuestraInstrucciones();
  m_aviso->show();
  m_aviso->raise();
}

// The three lines and the notice, and six boards: a pattern and, after
// each operation, where it lies, each with its caption and the operation's
// figure beside it.
void FormTicTac::MuestraInstrucciones() {
  OcultaPaneles();
  const double W = AnchoPantallaTwips(), H = AltoPantallaTwips();
  const QColor fondo = QApplication::palette().color(QPalette::Button);
  const tictac::Celdas patron = [] {
    tictac::Celdas c{};
    c[0] = c[1] = c[5] = true;
    return c;
  }();
  const int lado = std::max(8, APixeles(0.17 * H));
  const std::array<double, 3> centros = {W / 4, W / 2, 3 * W / 4};
  for (int i = 0; i < 6; ++i) {
    tictac::Celdas transformado{};
    for (int c = 1; c <= 9; ++c)
      if (patron[c - 1]) transformado[tictac::Transforma(c, i) - 1] = true;
    QPixmap pix = PintaEjemplo(lado, i == 0 ? patron : transformado, fondo);
    QLabel* imagen = m_imgAviso[i];
    imagen->setPixmap(pix);
    imagen->setFixedSize(pix.size());
    const double ancho = ATwips(lado);
    const double arriba = RedondeaPar((i < 3 ? 4.0 : 6.5) * H / 10);
    const double izquierda = centros[i % 3] - ancho / 2;
    MueveTw(imagen, izquierda, arriba);
    imagen->show();
    QLabel* fig = m_lblFig[i];
    PintaColores(fig, Qt::black, fondo);
    fig->setText(i < 4 ? CaptionOperacion(i) : (i == 4 ? QStringLiteral("Reflex V") : QStringLiteral("Reflex H")));
    fig->adjustSize();
    const double altoFig = ATwips(fig->height());
    MueveTw(fig, centros[i % 3] - ATwips(fig->width()) / 2, arriba + ancho + altoFig / 2);
    fig->show();
  }
  // The operations' figures beside the transformed boards, open heads.
  std::vector<Aviso::Trazo> trazos;
  const auto figura = [&](int codigo, double cx, double cy) {
    const double r = 600, a = 200;
    const auto linea = [&](double x1, double y1, double x2, double y2) { trazos.push_back({x1, y1, x2, y2}); };
    const auto arco = [&](double desde, double hasta) {
      const int pasos = 24;
      for (int k = 0; k < pasos; ++k) {
        const double a1 = desde + (hasta - desde) * k / pasos, a2 = desde + (hasta - desde) * (k + 1) / pasos;
        linea(cx + r * std::cos(a1), cy - r * std::sin(a1), cx + r * std::cos(a2), cy - r * std::sin(a2));
      }
    };
    constexpr double pi = 3.14159265358979323846;
    switch (codigo) {
      case 1:
        arco(0, pi / 2);
        linea(cx + r - a, cy - a, cx + r, cy);
        linea(cx + r, cy, cx + r + 0.5 * a, cy - 1.33 * a);
        break;
      case 2:
        arco(-pi / 2, pi / 2);
        linea(cx + a, cy + r - a, cx, cy + r);
        linea(cx, cy + r, cx + 1.33 * a, cy + r + 0.66 * a);
        break;
      case 3:
        arco(pi / 2, pi);
        linea(cx + a - r, cy - a, cx - r, cy);
        linea(cx - r, cy, cx - r - 0.5 * a, cy - 1.33 * a);
        break;
      case 4:
        linea(cx, cy + r, cx, cy - r);
        for (double s : {-0.6, 0.6}) {
          linea(cx, cy - r, cx + s * a, cy - r + a);
          linea(cx, cy + r, cx + s * a, cy + r - a);
        }
        break;
      case 5:
        linea(cx + r, cy, cx - r, cy);
        for (double s : {-0.6, 0.6}) {
          linea(cx - r, cy, cx - r + a, cy + s * a);
          linea(cx + r, cy, cx + r - a, cy + s * a);
        }
        break;
      default:
        break;
    }
  };
  const std::array<double, 6> fraccion = {0, 0.5, 0.5, 0.3, 0.4, 0.5};
  for (int i = 1; i < 6; ++i) {
    const RectTw img = GeometriaTw(m_imgAviso[i]);
    figura(i, img.izquierda - fraccion[i] * img.ancho, img.arriba + img.alto / 2);
  }
  m_aviso->FijaTrazos(std::move(trazos), 4, Qt::black);
  m_aviso->Muestra(fondo, Qt::black);
  for (int i = 0; i < 6; ++i) {
    m_imgAviso[i]->raise();
    m_lblFig[i]->raise();
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

}  // namespace zev

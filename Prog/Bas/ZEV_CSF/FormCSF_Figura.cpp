// The patch on the window: drawn through FiguraCSF at the calibrated
// scale, the preview buttons, and the calibration panel with its grey
// scale and 12 cycles-per-degree strip.

#include "FormCSF.h"

#include "PanelDatosCSF.h"

#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

using csf::Orientacion;

QColor Gris(int v) { return QColor(v, v, v); }

// The grey-scale panel's width: the scale, the arrow and the contrast
// labels beside the patch.
constexpr double kAnchoCuadroTw = 6200;

int Fondo(const FormCSF& f) { return std::clamp(static_cast<int>(RedondeaPar(Rdecimal(f.TextoDato(5)))), 0, 255); }

}  // namespace

void FormCSF::DibujaFigura() {
  const double a = Rdecimal(TextoDato(6));
  const int b = Fondo(*this);
  if (!(m_P > 0)) return;
  const QColor fondo = Gris(b);
  m_figura->show();
  for (QLabel* l : {m_espera, m_nuevaF, m_fyc})
    l->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(Gris(std::max(b - 100, 0)).name()));
  QString caption = QStringLiteral("F = ") + TextoLocal(m_F);
  if (modoContraste() || m_C == 0) caption += QStringLiteral("  C = ") + Formatea(m_C, QStringLiteral("#0.00"), SignosActuales().local);
  else caption += QStringLiteral("  S = ") + Formatea(100 / m_C, QStringLiteral("##0"), SignosActuales().local);
  m_fyc->setText(caption);
  AjustaATexto(m_fyc);
  const bool etiquetas = leyendas() == 1 && m_etiquetaCorrida;
  for (QLabel* l : {m_fyc, m_espera, m_nuevaF}) l->setVisible(etiquetas);
  csf::Figura f;
  f.frecuencia = m_F;
  f.contraste = m_C;
  f.fondo = b;
  f.difuminado = a;
  f.orientacion = m_orientacion;
  // The patch is drawn at the screen's full resolution: its image has
  // devicePixelRatio pixels to each logical one, so a cycle spans that many
  // more of them.
  m_figura->Limpia(fondo);
  f.ciclosPorPixel = csf::CiclosPorPixel(m_F, mmPorPixel(), m_P, m_ajusteX) / m_figura->Imagen().devicePixelRatio();
  csf::DibujaFigura(m_figura->Imagen(), f);
  m_espera->hide();
  m_figura->update();
  MuestraEtiquetaOjo();
}

void FormCSF::DibujaIzquierda() {
  m_orientacion = Orientacion::Izquierda;
  DibujaFigura();
}

void FormCSF::DibujaVertical() {
  m_orientacion = Orientacion::Vertical;
  DibujaFigura();
}

void FormCSF::DibujaDerecha() {
  m_orientacion = Orientacion::Derecha;
  DibujaFigura();
}

void FormCSF::RedibujaFigura() {
  if (m_vistaPrevia == Orientacion::Ninguna) return;
  m_C = static_cast<float>(Rdecimal(TextoDato(2)));
  m_F = static_cast<float>(Rdecimal(TextoDato(1)));
  m_orientacion = m_vistaPrevia;
  DibujaFigura();
}

void FormCSF::ActualizaFigura() {
  m_P = csf::MmPorGrado(Rdecimal(TextoDato(0)));
  m_etiquetaCorrida = false;
  m_C = static_cast<float>(Rdecimal(TextoDato(2)));
  m_F = static_cast<float>(Rdecimal(TextoDato(1)));
  DibujaFigura();
}

void FormCSF::PreparaFigura() {
  OcultaDiapositivas();
  m_figura->show();
  m_leyenda->hide();
  FrmDatos()->show();
  FrmCalibra()->hide();
  m_lado = Rdecimal(TextoDato(4));
  m_P = csf::MmPorGrado(Rdecimal(TextoDato(0)));
  CentraFigura();
  const RectTw ventana = GeometriaTw(this);
  MueveTw(m_espera, GeometriaTw(m_espera).izquierda, ventana.alto - 1000);
  MueveTw(m_nuevaF, ventana.ancho - 3040, ventana.alto - GeometriaTw(m_fyc).alto - 480);
  MueveTw(m_fyc, ventana.ancho - 3040, ventana.alto - GeometriaTw(m_fyc).alto - 240);
}

// The scale stays the physical one (Comunes over the window width); the
// X adjustment applies once, in DimensionaFigura.
void FormCSF::CentraFigura() {
  const RectTw ventana = GeometriaTw(this);
  const RectTw f = GeometriaTw(m_figura);
  MueveTw(m_figura, Centrado(ventana.ancho, f.ancho), Centrado(ventana.alto, f.alto));
  DimensionaFigura();
}

// The patch stands centred on the screen, at its true size. On the
// settings screen, where the centred patch would cover the data panel (a
// 4:3 or 5:4 screen), it stands centred in the room right of that panel
// instead, level with the screen's centre; the run always shows it centred.
// On the calibration screen the grey scale stands right of the patch: where
// the centred patch leaves it no room on the screen, the two stand
// together in the room right of the panel, so the scale is never pushed
// back over the patch.
RectTw FormCSF::LugarFigura(double anchoTw, double altoTw) const {
  const RectTw ventana = GeometriaTw(this);
  RectTw patch{Centrado(ventana.ancho, anchoTw), Centrado(ventana.alto, altoTw), anchoTw, altoTw};
  if (m_etiquetaCorrida || m_biseccion.corriendo()) return patch;
  const RectTw datos = GeometriaTw(FrmDatos());
  constexpr double kHueco = 120;
  const double escala = m_frmCuadro && !m_frmCuadro->isHidden() ? kAnchoCuadroTw : 0;
  const bool cabe = patch.Derecha() + escala <= ventana.ancho;
  if (cabe && (patch.izquierda >= datos.Derecha() + kHueco || patch.arriba >= datos.Abajo() + kHueco)) return patch;
  const double izquierda = datos.Derecha() + kHueco;
  const double sitio = ventana.ancho - kHueco - izquierda;
  patch.izquierda = izquierda + std::max(0.0, (sitio - anchoTw - escala) / 2);
  return patch;
}

void FormCSF::DimensionaFigura() {
  const double x = Rdecimal(TextoDato(7)), xy = Rdecimal(TextoDato(8));
  if (x > 0) m_ajusteX = x;
  if (xy > 0) m_relacionXY = xy;
  m_lado = Rdecimal(TextoDato(4));
  const csf::TamanoFigura t =
      csf::DimensionaFigura(m_lado, m_mmPorTwip, m_ajusteX, m_relacionXY, TwipsPorPixelPantalla());
  if (t.anchoPixeles <= 0 || t.altoPixeles <= 0) return;
  m_pixeles->setText(QString::number(t.anchoPixeles));
  ColocaFigura(t.anchoTwips, t.altoTwips);
  const int b = Fondo(*this);
  m_lblCon[1]->setText(TextoLocal(RedondeaPar(10000.0 * (255 - b) / 255) / 100) + QStringLiteral(" %"));
  PintaEscalaGrises();
  PintaTira();
  m_figura->Limpia(Gris(b));
  m_P = csf::MmPorGrado(Rdecimal(TextoDato(0)));
  if (m_P > 0) DibujaFigura();
}

// The patch at its place for the screen on show (LugarFigura), with the
// legend and the grey scale beside it; what it shows is left as it is.
void FormCSF::ColocaFigura(double anchoTw, double altoTw) {
  ColocaTw(m_figura, LugarFigura(anchoTw, altoTw));
  const RectTw patch = GeometriaTw(m_figura);
  const RectTw calibra = GeometriaTw(FrmCalibra());
  ColocaTw(m_leyenda, {patch.izquierda - 1000, AltoPantallaTwips() - 600.0 - 240, calibra.ancho, 600});
  // The grey scale beside the patch, level with it.
  const double arribaFondue = 1580;
  ColocaTw(m_frmCuadro, DentroDePantalla({patch.Derecha(), patch.arriba - arribaFondue, kAnchoCuadroTw,
                                          patch.alto + arribaFondue + 100},
                                         AnchoPantallaTwips(), AltoPantallaTwips()));
  ColocaTw(m_fondue, {2200, arribaFondue, 600, patch.alto});
  // Kept on the screen, the panel may reach back over the patch by its
  // empty left margin: it stands behind the patch.
  m_frmCuadro->stackUnder(m_figura);
}

// 256 bands of grey from white at the top to black at the bottom, and the
// arrow at the background level.
void FormCSF::PintaEscalaGrises() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_frmCuadro->Limpia(t.t4);
  m_fondue->Limpia(Qt::black);
  QImage& escala = m_fondue->Imagen();
  const double A = escala.height() / 256.0;
  {
    QPainter p(&escala);
    for (int i = 0; i <= 255; ++i)
      p.fillRect(QRectF(0, A * (255 - i), escala.width(), A + 0.5), Gris(i));
  }
  const int b = Fondo(*this);
  QPainter p(&m_frmCuadro->Imagen());
  p.setPen(QPen(t.t3, 1));
  const double y = APixeles(GeometriaTw(m_fondue).arriba) + A * (256 - b) - A / 2;
  const double x0 = APixeles(2880), x1 = APixeles(3380);
  p.drawLine(QPointF(x0, y), QPointF(x1, y));
  p.drawLine(QPointF(x0, y), QPointF(APixeles(3030), y - APixeles(75)));
  p.drawLine(QPointF(x0, y), QPointF(APixeles(3030), y + APixeles(75)));
  m_frmCuadro->update();
  m_fondue->update();
}

// A strip of 12 cycles per degree at 10 % contrast under the patch, each
// pixel column continued by a slanted stroke, to check the frequency
// with a ruler.
void FormCSF::PintaTira() {
  const RectTw patch = GeometriaTw(m_figura);
  const int n = m_figura->width();
  const int b = Fondo(*this);
  const double P = csf::MmPorGrado(Rdecimal(TextoDato(0)));
  if (n <= 0 || !(P > 0)) return;
  const int inclinado = APixeles(134);
  ColocaTw(m_tira, {patch.izquierda - ATwips(inclinado), patch.arriba + 1.05 * patch.alto, patch.ancho + ATwips(inclinado), 1000});
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_tira->Limpia(t.t4);
  const std::vector<int> niveles = csf::NivelesTira(n, b, csf::CiclosPorPixel(12, mmPorPixel(), P, m_ajusteX));
  QImage& img = m_tira->Imagen();
  const int recto = APixeles(500);
  for (int i = 0; i < n; ++i) {
    const QRgb color = qRgb(niveles[i], niveles[i], niveles[i]);
    const int x = inclinado + i;
    for (int y = 0; y < recto && y < img.height(); ++y) reinterpret_cast<QRgb*>(img.scanLine(y))[x] = color;
    for (int y = recto; y < img.height(); ++y) {
      const int xs = x - (y - recto) * inclinado / std::max(1, img.height() - recto);
      if (xs >= 0) reinterpret_cast<QRgb*>(img.scanLine(y))[xs] = color;
    }
  }
  m_tira->setVisible(!FrmCalibra()->isHidden());
  m_tira->update();
}

void FormCSF::BorraTira() { m_tira->hide(); }

void FormCSF::CmdIzda_Click() {
  m_frmValores->hide();
  OcultaDiapositivas();
  m_etiquetaCorrida = false;
  m_vistaPrevia = Orientacion::Izquierda;
  RedibujaFigura();
}

void FormCSF::CmdCentro_Click() {
  m_frmValores->hide();
  OcultaDiapositivas();
  m_etiquetaCorrida = false;
  m_vistaPrevia = Orientacion::Vertical;
  RedibujaFigura();
}

void FormCSF::CmdDcha_Click() {
  m_frmValores->hide();
  OcultaDiapositivas();
  m_etiquetaCorrida = false;
  m_vistaPrevia = Orientacion::Derecha;
  RedibujaFigura();
}

void FormCSF::CmdNada_Click() {
  m_frmValores->hide();
  OcultaDiapositivas();
  m_vistaPrevia = Orientacion::Ninguna;
  m_etiquetaCorrida = false;
  m_figura->Limpia(Gris(Fondo(*this)));
  m_figura->update();
}

void FormCSF::CmdAjustes_Click() {
  OcultaPaneles();
  OcultaDeslizador();
  auto* panel = static_cast<csf::PanelDatosCSF*>(panelDatos());
  if (FrmCalibra()->isHidden()) {
    FrmCalibra()->show();
    FrmCalibra()->raise();
    panel->ColocaPanelDeslizador();
    FrmDatos()->hide();
    m_figura->show();
    m_leyenda->show();
    // The patch is measured with a ruler: the graph does not cover it.
    m_grafico->hide();
    FijaTextoDato(7, TextoLocal(RedondeaDecimales(m_ajusteX, 3)));
    FijaTextoDato(8, TextoLocal(RedondeaDecimales(m_relacionXY, 3)));
    m_frmCuadro->show();
    DimensionaFigura();
    m_editorAbierto = false;
    m_cmdDefecto->setEnabled(false);
  } else {
    FrmCalibra()->hide();
    panel->ColocaPanelDeslizador();
    m_frmCuadro->hide();
    // The graph drawn beside the open editor goes with it.
    if (!m_frmEditor2->isHidden()) m_grafico->hide();
    m_frmEditor2->hide();
    m_editorAbierto = false;
    BorraTira();
    m_leyenda->hide();
    FrmDatos()->show();
    m_figura->show();
    DibujaFigura();
  }
}

void FormCSF::ConectaDatos() {
  PanelDatos* p = panelDatos();
  connect(p, &PanelDatos::datoDeslizado, this, [this](int k) {
    DatoCambiado(k);
    if (k >= 3) DimensionaFigura();
  });
  connect(p, &PanelDatos::deslizadorSoltado, this, [this](int) { RedibujaFigura(); });
  connect(p, &PanelDatos::datoPasado, this, [this](int k) {
    DatoCambiado(k);
    DimensionaFigura();
    ActualizaFigura();
  });
  connect(p, &PanelDatos::datoEscrito, this, [this](int k) {
    DatoCambiado(k);
    DimensionaFigura();
    ActualizaFigura();
  });
}

// The X adjustment and the XY ratio size the patch: 0 or less is refused
// and the value in force comes back.
void FormCSF::DatoCambiado(int k) {
  if (k < 0 || k >= csf::kCamposCSF) return;
  if ((k == 7 || k == 8) && !(Rdecimal(TextoDato(k)) > 0)) {
    FijaTextoDato(k, m_datoEnVigor[k]);
    return;
  }
  m_datoEnVigor[k] = TextoDato(k);
}

}  // namespace zev

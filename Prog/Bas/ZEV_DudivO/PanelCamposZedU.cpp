#include "PanelCamposZedU.h"

#include "CampoZedU.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QPalette>
#include <QPainter>
#include <QPixmap>

namespace zev {
namespace {

const QColor kFondoPanel(208, 216, 232);
const QColor kElegido(255, 255, 0);
const QColor kOtro(255, 255, 255);

// Where each place stands in a picture, in thirds of its width and height:
// 0 top left, then clockwise to 7 middle left.
constexpr std::array<std::array<int, 2>, 8> kTercios = {
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};

}  // namespace

PanelCamposZedU::PanelCamposZedU(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmCampos"));
  // The ground through the palette: a style sheet on the panel would stop
  // the window's font at it, and its captions would take the system's.
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, kFondoPanel);
  setPalette(fondo);
  setAutoFillBackground(true);
  m_titulo = new QWidget(this);
  m_titulo->setObjectName(QStringLiteral("Shape5_2"));
  m_titulo->setAttribute(Qt::WA_StyledBackground);
  m_marco = new QWidget(this);
  m_marco->setObjectName(QStringLiteral("Shape2"));
  m_marco->setAttribute(Qt::WA_StyledBackground);
  m_marco->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_lblCampos = new QLabel(this);
  m_lblCampos->setObjectName(QStringLiteral("LblCampos"));
  for (int k = 0; k < kConjuntos; ++k) {
    m_pic2[k] = new EtiquetaClic(this);
    m_pic2[k]->setObjectName(QStringLiteral("Pic2_%1").arg(k));
    m_pic2[k]->setCursor(Qt::PointingHandCursor);
    DimensionaTw(m_pic2[k], kAnchoDibujoTw, kAltoDibujoTw);
    connect(m_pic2[k], &EtiquetaClic::Click, this, [this, k] { emit Pic2_Click(k); });
  }
  // A click on the panel's ground stays in the panel.
  setAttribute(Qt::WA_NoMousePropagation);
  MarcaCampos(0);
}

void PanelCamposZedU::MarcaCampos(int conjunto) {
  m_marcado = conjunto;
  for (int k = 0; k < kConjuntos; ++k) Dibuja(k);
}

// The set's places as small frames on the picture's ground.
void PanelCamposZedU::Dibuja(int k) {
  EtiquetaClic* pic = m_pic2[k];
  const qreal dpr = pic->devicePixelRatioF();
  QPixmap dibujo(pic->size() * dpr);
  dibujo.setDevicePixelRatio(dpr);
  dibujo.fill(k == m_marcado ? kElegido : kOtro);
  QPainter p(&dibujo);
  p.setPen(QPen(Qt::black, 1));
  const double ancho = pic->width();
  const double alto = pic->height();
  const double w = ancho / 4;
  const double h = alto / 5;
  if (const auto lista = zedu::PosicionesDe(k)) {
    for (int i = 0; i < lista->cuenta; ++i) {
      const auto& t = kTercios[lista->posiciones[i]];
      const double x = 2 + t[0] * (ancho - w - 4) / 2;
      const double y = 2 + t[1] * (alto - h - 4) / 2;
      p.drawRect(QRectF(x, y, w, h));
    }
  }
  p.setPen(QPen(Qt::gray, 1));
  p.drawRect(QRectF(0, 0, ancho - 1, alto - 1));
  p.end();
  pic->setPixmap(dibujo);
}

void PanelCamposZedU::Coloca(double izquierdaTw, double arribaTw, double anchoTw, double altoTw) {
  ColocaTw(this, {izquierdaTw, arribaTw, anchoTw, altoTw});
  ColocaTw(m_marco, {0, 600, anchoTw - 25, altoTw - 625});
  ColocaTw(m_titulo, {0, 0, anchoTw - 20, 615});
  const double u = std::floor(std::floor(anchoTw) / 14);
  const double v = std::floor(std::floor(altoTw) / 18);
  AjustaATexto(m_lblCampos);
  MueveTw(m_lblCampos, std::floor((anchoTw - GeometriaTw(m_lblCampos).ancho) / 2), v);
  for (int k = 0; k < kConjuntos; ++k) {
    MueveTw(m_pic2[k], (1 + 4 * (k % 3)) * u, (k < 3 ? 6 : 12) * v);
    m_pic2[k]->raise();
  }
  m_lblCampos->raise();
  MarcaCampos(m_marcado);
}

void PanelCamposZedU::Colorea(const QColor& titulo, const QColor& textoTitulo) {
  m_titulo->setStyleSheet(QStringLiteral("background:%1;").arg(titulo.name()));
  m_marco->setStyleSheet(QStringLiteral("#Shape2{border:1px solid %1; background:transparent;}").arg(titulo.name()));
  // The caption's colour through its palette: a style sheet of its own
  // would put back the system's font over the theme's.
  QPalette paleta = m_lblCampos->palette();
  paleta.setColor(QPalette::WindowText, textoTitulo);
  m_lblCampos->setPalette(paleta);
}

}  // namespace zev

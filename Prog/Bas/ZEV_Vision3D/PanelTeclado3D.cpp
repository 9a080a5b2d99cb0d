/*
 * Builds the floating control panel of the viewing screen and reports what the user does on it,
 * leaving the action to the receiver. One table gives the buttons' places, names and captions, and
 * its index is also the number sent with Pulsado. The constructor only places the widgets; styles,
 * pictures and texts wait for the first showEvent, and texts given earlier are stored until then.
 * Slider events are caught by an event filter and sent on as plain positions, so the panel itself
 * neither moves the slider nor knows the size step.
 */
#include "PanelTeclado3D.h"

#include "IconosBarra.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zev {
namespace {

struct LugarBoton {
  const char* nombre;
  double izquierda, arriba, ancho, alto;
  const char* caption;
};

// Places in twips inside the panel; a caption only where the button shows
// text, the others show their pictures (ImagenTeclado3D).
constexpr std::array<LugarBoton, PanelTeclado3D::kBotones> kLugares = {{
    {"CmdExit", 40, 60, 900, 700, ""},
    {"CmdBina", 1080, 80, 900, 700, ""},
    {"CmdSaveF", 2080, 60, 900, 700, ""},
    {"NivelMenos", 495, 1720, 840, 700, ""},
    {"NivelMas", 1680, 1720, 840, 700, ""},
    {"FiguraMenos", 495, 3120, 840, 700, ""},
    {"FiguraMas", 1680, 3120, 840, 700, ""},
    {"Command1", 240, 5400, 1215, 840, " Reset Y"},
    {"CmdCentro", 1560, 5400, 1215, 840, " Reset X"},
    {"CmdUp", 240, 6480, 1215, 840, ""},
    {"CmdDer", 1560, 6480, 1215, 840, ""},
    {"CmdDown", 240, 7560, 1215, 840, ""},
    {"CmdIzq", 1560, 7560, 1215, 840, ""},
    {"CmdFit", 240, 8640, 1215, 840, "Fit"},
    {"CmdCien", 1560, 8640, 1215, 840, "100%"},
    {"CmdGrises", 240, 9720, 1215, 840, "G"},
    {"CmdSwap", 1560, 9720, 1215, 840, ""},
    {"CmdLado", 240, 10800, 2535, 540, ""},
}};

const QColor kTinta(20, 20, 20);

// A solid arrow along +x of length l and shaft width g, its tip at the
// origin's right; the painter is turned to point it.
void Flecha(QPainter& p, double l, double g) {
  // The head takes 45% of the length and is 2.2 shafts wide. For l = 20 the shaft runs from -10 to
  // 1 and the head from 1 to the tip at 10.
  QPainterPath c;
  const double punta = 0.45 * l;
  c.moveTo(-l / 2, -g / 2);
  c.lineTo(l / 2 - punta, -g / 2);
  c.lineTo(l / 2 - punta, -1.1 * g);
  c.lineTo(l / 2, 0);
  c.lineTo(l / 2 - punta, 1.1 * g);
  c.lineTo(l / 2 - punta, g / 2);
  c.lineTo(-l / 2, g / 2);
  c.closeSubpath();
  p.fillPath(c, kTinta);
}

// The minus or plus sign: bars of a third of the height's width.
void Signo(QPainter& p, double lado, bool mas) {
  const double g = lado / 5;
  p.fillRect(QRectF(-lado / 2, -g / 2, lado, g), kTinta);
  if (mas) p.fillRect(QRectF(-g / 2, -lado / 2, g, lado), kTinta);
}

}  // namespace

// Returns an icon, a drawn sign or, for the buttons that show text, a null picture, by which Viste
// knows to leave the caption alone.
QPixmap ImagenTeclado3D(PanelTeclado3D::Boton b) {
  using B = PanelTeclado3D;
  switch (b) {
    case B::CmdExit: return IconoBoton(zev::Boton::Vuelve);
    case B::CmdBina: return IconoBoton(zev::Boton::Binaural);
    case B::CmdSaveF: return IconoBoton(zev::Boton::Graba);
    case B::Command1: case B::CmdCentro: case B::CmdFit: case B::CmdCien: case B::CmdGrises: return {};
    default: break;
  }
  // Drawn on a picture of the button's proportions, 4 pixels a twip's 60.
  const LugarBoton& l = kLugares[b];
  // At 15 twips a pixel, a button of 1215 x 840 gives 81 x 56. The pixmap is twice that, 162 x
  // 112, and the painter's scale of 2 lets the drawing keep to the smaller units.
  const QSize tamano(static_cast<int>(l.ancho / 15), static_cast<int>(l.alto / 15));
  QPixmap imagen(tamano * 2);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(2, 2);
  p.translate(tamano.width() / 2.0, tamano.height() / 2.0);
  const double alto = tamano.height();
  switch (b) {
    case B::NivelMenos: case B::FiguraMenos: Signo(p, 0.55 * alto, false); break;
    case B::NivelMas: case B::FiguraMas: Signo(p, 0.55 * alto, true); break;
    // The y axis points down, so a turn of -90 degrees sends the arrow's +x direction upwards.
    case B::CmdUp: p.rotate(-90); Flecha(p, 0.7 * alto, 0.18 * alto); break;
    case B::CmdDown: p.rotate(90); Flecha(p, 0.7 * alto, 0.18 * alto); break;
    case B::CmdDer: Flecha(p, 0.9 * alto, 0.18 * alto); break;
    case B::CmdIzq: p.rotate(180); Flecha(p, 0.9 * alto, 0.18 * alto); break;
    case B::CmdSwap:
      // The two pictures trading places: one arrow right above, one left below.
      p.translate(0, -0.16 * alto);
      Flecha(p, 0.8 * alto, 0.12 * alto);
      p.translate(0, 0.32 * alto);
      p.rotate(180);
      Flecha(p, 0.8 * alto, 0.12 * alto);
      break;
    default:
      // The panel to the other edge: an arrow each way, apart.
      p.translate(-0.9 * alto, 0);
      // The second half turn undoes the first, so the next translation goes right again and the
      // arrows end 0.9 heights either side of the centre.
      p.rotate(180);
      Flecha(p, 1.1 * alto, 0.2 * alto);
      p.rotate(180);
      p.translate(1.8 * alto, 0);
      Flecha(p, 1.1 * alto, 0.2 * alto);
      break;
  }
  // The painter has to let go of the pixmap before it is returned.
  p.end();
  return imagen;
}

PanelTeclado3D::PanelTeclado3D(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Teclado"));
  setAutoFillBackground(true);
  // Without tracking, moves with no button pressed would not reach mouseMoveEvent, and the tips
  // would stay up.
  setMouseTracking(true);
  resize(APixeles(kAnchoTw), APixeles(kAltoTw));
  for (int k = 0; k < kBotones; ++k) {
    const LugarBoton& l = kLugares[k];
    auto* b = new EtiquetaClic(this);
    b->setObjectName(QString::fromLatin1(l.nombre));
    b->setText(QString::fromUtf8(l.caption));
    b->setAlignment(Qt::AlignCenter);

    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAutoFillBackground(true);
    ColocaTwips(b, l.izquierda, l.arriba, l.ancho, l.alto);
    // k serves as table index, m_botones index and signal value at once, so the rows of kLugares
    // must keep the order of the Boton enum; a row out of place would send another button's
    // command.
    connect(b, &EtiquetaClic::Click, this, [this, k] { emit Pulsado(k); });
    m_botones[k] = b;
  }
  // The numbers are the tips' own, 13 to 15, and follow exit, save, binaural, which is not the
  // order of the buttons.
  connect(m_botones[CmdExit], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(13); });
  connect(m_botones[CmdSaveF], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(14); });
  connect(m_botones[CmdBina], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(15); });
  connect(m_botones[NivelMas], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(kOcultaSalirYGrabar); });
  auto etiqueta = [this](const char* nombre, double x, double y) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    ColocaTwips(l, x, y, 2000, 360);
    return l;
  };
  m_labelN = etiqueta("LabelN", 960, 1320);
  m_labelF = etiqueta("LabelF", 855, 2640);
  m_labelSize = etiqueta("LabelSize", 840, 4005);
  m_linDes = new QWidget(this);
  m_linDes->setObjectName(QStringLiteral("LinDes"));
  ColocaTwips(m_linDes, 240, 4740, 2535, 45);
  m_deslizador = new QWidget(this);
  m_deslizador->setObjectName(QStringLiteral("Deslizador"));
  m_deslizador->setAttribute(Qt::WA_StyledBackground);
  ColocaTwips(m_deslizador, 840, 4520, 240, 480);
  m_deslizador->installEventFilter(this);
  for (int k = 0; k < 3; ++k) {
    auto* tip = new QLabel(this);
    tip->setObjectName(QStringLiteral("TexCmd%1").arg(13 + k));
    tip->hide();
    m_tips[k] = tip;
  }
}

// The panel shows only on the viewing screen: its looks, pictures and
// texts are put on it when it first shows, not while the program starts.
void PanelTeclado3D::showEvent(QShowEvent* evento) {
  if (!m_vestido) Viste();
  QWidget::showEvent(evento);
}

void PanelTeclado3D::Viste() {
  m_vestido = true;
  for (int k = 0; k < kBotones; ++k) {
    EtiquetaClic* b = m_botones[k];
    b->setStyleSheet(QStringLiteral("background:rgb(212,208,200);color:black;font:bold 11pt 'Arial';"));
    if (const QPixmap imagen = ImagenTeclado3D(static_cast<Boton>(k)); !imagen.isNull())
      b->FijaImagenProporcionada(imagen);
  }
  for (QLabel* l : {m_labelN, m_labelF, m_labelSize})
    l->setStyleSheet(QStringLiteral("color:white;font:bold 11pt 'Arial';background:transparent;"));
  m_linDes->setStyleSheet(QStringLiteral("background:rgb(160,160,160);"));
  m_deslizador->setStyleSheet(QStringLiteral("background:rgb(255,255,0);border:1px solid black;"));
  for (QLabel* tip : m_tips) tip->setStyleSheet(QStringLiteral("color:black;background:rgb(255,255,225);"));
  PonTextos();
}

void PanelTeclado3D::FijaTextos(const QString& nivel, const QString& figura, const QString& tamano,
                                const QString& grises, const std::array<QString, 3>& tips) {
  // Kept even when the panel is not yet dressed; Viste puts them on at the first show through
  // PonTextos.
  m_textos = {nivel, figura, tamano, grises, tips};
  if (m_vestido) PonTextos();
}

void PanelTeclado3D::PonTextos() {
  if (!m_textos) return;
  const Textos& t = *m_textos;
  m_labelN->setText(t.nivel);
  m_labelF->setText(t.figura);
  m_labelSize->setText(t.tamano);
  m_botones[CmdGrises]->setText(t.grises);
  // The buttons in the order of the tips, so each tip is placed below its own button.
  const std::array<Boton, 3> bajo = {CmdExit, CmdSaveF, CmdBina};
  for (int k = 0; k < 3; ++k) {
    m_tips[k]->setText(t.tips[k]);
    m_tips[k]->adjustSize();
    const QRect b = m_botones[bajo[k]]->geometry();
    // Centred under the button but kept inside the panel: a centre of 33 and a tip of 100 give
    // -17, which becomes 0. The inner max keeps the upper limit from falling below 0 for a tip
    // wider than the panel, a case std::clamp does not allow.
    m_tips[k]->move(std::clamp(b.center().x() - m_tips[k]->width() / 2, 0, std::max(0, width() - m_tips[k]->width())),
                    b.bottom() + 2);
  }
}

// Changes the palette, not a style sheet; the automatic background fill set in the constructor
// then paints the panel in this colour.
void PanelTeclado3D::Colorea(const QColor& fondo) {
  QPalette p = palette();
  p.setColor(QPalette::Window, fondo);
  setPalette(p);
}

bool PanelTeclado3D::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_deslizador) {
    // Called only in the mouse cases below, where the event really is a QMouseEvent.
    auto raton = [evento] { return static_cast<QMouseEvent*>(evento); };
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
        emit Deslizador_MouseDown(raton()->position().toPoint().x());
        return true;
      case QEvent::MouseMove:
        // Moves count only while the left button is held; the others are swallowed too, so they do
        // not reach the panel as moves.
        if (raton()->buttons() & Qt::LeftButton) emit Deslizador_MouseMove(raton()->position().toPoint().x());
        return true;
      case QEvent::MouseButtonRelease:
        emit Deslizador_MouseUp();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Only over the bare panel: a move over a button reaches the panel too (the
// button passes it on), and must not hide the tip the button just showed.
void PanelTeclado3D::mouseMoveEvent(QMouseEvent* evento) {
  if (!childAt(evento->position().toPoint())) emit MouseMove(-1);
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev

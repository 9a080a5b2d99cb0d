#include "PanelTeclado3D.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zev {
namespace {

struct LugarBoton {
  const char* nombre;
  double izquierda, arriba, ancho, alto;
  const char* caption;
};

// Places in twips inside the panel; the pictures of the design are drawn as
// captions.
constexpr std::array<LugarBoton, PanelTeclado3D::kBotones> kLugares = {{
    {"CmdExit", 40, 60, 900, 700, "\u2190"},
    {"CmdBina", 1080, 80, 900, 700, "\u266b"},
    {"CmdSaveF", 2080, 60, 900, 700, "\u2193\u25a1"},
    {"NivelMenos", 495, 1720, 840, 700, "\u2212"},
    {"NivelMas", 1680, 1720, 840, 700, "+"},
    {"FiguraMenos", 495, 3120, 840, 700, "\u2212"},
    {"FiguraMas", 1680, 3120, 840, 700, "+"},
    {"Command1", 240, 5400, 1215, 840, " Reset Y"},
    {"CmdCentro", 1560, 5400, 1215, 840, " Reset X"},
    {"CmdUp", 240, 6480, 1215, 840, "\u2191"},
    {"CmdDer", 1560, 6480, 1215, 840, "\u2192"},
    {"CmdDown", 240, 7560, 1215, 840, "\u2193"},
    {"CmdIzq", 1560, 7560, 1215, 840, "\u2190"},
    {"CmdFit", 240, 8640, 1215, 840, "Fit"},
    {"CmdCien", 1560, 8640, 1215, 840, "100%"},
    {"CmdGrises", 240, 9720, 1215, 840, "G"},
    {"CmdSwap", 1560, 9720, 1215, 840, "\u21c4"},
    {"CmdLado", 240, 10800, 2535, 540, "\u2190 \u2192"},
}};

}  // namespace

PanelTeclado3D::PanelTeclado3D(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Teclado"));
  setAutoFillBackground(true);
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
    b->setStyleSheet(QStringLiteral("background:rgb(212,208,200);color:black;font:bold 11pt 'Arial';"));
    ColocaTwips(b, l.izquierda, l.arriba, l.ancho, l.alto);
    connect(b, &EtiquetaClic::Click, this, [this, k] { emit Pulsado(k); });
    m_botones[k] = b;
  }
  connect(m_botones[CmdExit], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(13); });
  connect(m_botones[CmdSaveF], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(14); });
  connect(m_botones[CmdBina], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(15); });
  connect(m_botones[NivelMas], &EtiquetaClic::MouseMove, this, [this] { emit MouseMove(0); });
  auto etiqueta = [this](const char* nombre, double x, double y) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setStyleSheet(QStringLiteral("color:white;font:bold 11pt 'Arial';background:transparent;"));
    ColocaTwips(l, x, y, 2000, 360);
    return l;
  };
  m_labelN = etiqueta("LabelN", 960, 1320);
  m_labelF = etiqueta("LabelF", 855, 2640);
  m_labelSize = etiqueta("LabelSize", 840, 4005);
  m_linDes = new QWidget(this);
  m_linDes->setObjectName(QStringLiteral("LinDes"));
  m_linDes->setStyleSheet(QStringLiteral("background:rgb(160,160,160);"));
  ColocaTwips(m_linDes, 240, 4740, 2535, 45);
  m_deslizador = new QWidget(this);
  m_deslizador->setObjectName(QStringLiteral("Deslizador"));
  m_deslizador->setAttribute(Qt::WA_StyledBackground);
  m_deslizador->setStyleSheet(QStringLiteral("background:rgb(255,255,0);border:1px solid black;"));
  ColocaTwips(m_deslizador, 840, 4520, 240, 480);
  m_deslizador->installEventFilter(this);
  for (int k = 0; k < 3; ++k) {
    auto* tip = new QLabel(this);
    tip->setObjectName(QStringLiteral("TexCmd%1").arg(13 + k));
    tip->setStyleSheet(QStringLiteral("color:black;background:rgb(255,255,225);"));
    tip->hide();
    m_tips[k] = tip;
  }
}

void PanelTeclado3D::FijaTextos(const QString& nivel, const QString& figura, const QString& tamano,
                                const QString& grises, const std::array<QString, 3>& tips) {
  m_labelN->setText(nivel);
  m_labelF->setText(figura);
  m_labelSize->setText(tamano);
  m_botones[CmdGrises]->setText(grises);
  const std::array<Boton, 3> bajo = {CmdExit, CmdSaveF, CmdBina};
  for (int k = 0; k < 3; ++k) {
    m_tips[k]->setText(tips[k]);
    m_tips[k]->adjustSize();
    const QRect b = m_botones[bajo[k]]->geometry();
    m_tips[k]->move(std::clamp(b.center().x() - m_tips[k]->width() / 2, 0, std::max(0, width() - m_tips[k]->width())),
                    b.bottom() + 2);
  }
}

void PanelTeclado3D::Colorea(const QColor& fondo) {
  QPalette p = palette();
  p.setColor(QPalette::Window, fondo);
  setPalette(p);
}

bool PanelTeclado3D::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_deslizador) {
    auto raton = [evento] { return static_cast<QMouseEvent*>(evento); };
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
        emit Deslizador_MouseDown(raton()->position().toPoint().x());
        return true;
      case QEvent::MouseMove:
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

void PanelTeclado3D::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove(-1);
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev

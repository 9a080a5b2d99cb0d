/*
 * Builds the notice's twelve texts and the widget that shows them over the whole parent window.
 * The form passes the result of TextosAviso to Muestra, which sets the texts, lays everything out
 * through Coloca and then shows either the eye's labels or the three results. Presses on the
 * cover, the inner panel, the labels and the pictures all end in the signal Pulsado, while the
 * button emits Salta instead.
 */
#include "AvisoAutoTestAV.h"

#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace zev::av {
namespace {

constexpr double kLadoTapeTw = 3000;
constexpr int kPuntosLinea = 18;
constexpr int kPuntosMinimos = 8;
constexpr double kMargenTw = 120;
constexpr double kLargoFlechaTw = 700;

// Takes the file's own line number, 300 to 317, and turns it into an index from 0 to 17; nothing
// checks the range.
QString G(const LineasAviso& l, int linea) { return l.grupos[linea - 300]; }

// The red arrow that points at the first letter of the sample.
class FlechaAviso : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    const double x = width() / 2.0;
    const double punta = APixeles(250);
    // The shaft runs the full height and the two barbs start at its top, so the arrow points up at
    // the sample above it.
    p.drawLine(QPointF(x, 0), QPointF(x, height()));
    p.drawLine(QPointF(x, 0), QPointF(x - APixeles(80), punta));
    p.drawLine(QPointF(x, 0), QPointF(x + APixeles(80), punta));
  }
};

// A patch over an eye, on its strap: light on the dark notice, with a dark
// rim, so that the patient sees at a glance which eye to cover.
QPixmap DibujaTape(int lado) {
  QPixmap pix(lado, lado);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(235, 235, 235), lado / 25.0));
  p.drawLine(QPointF(0, lado * 0.35), QPointF(lado, lado * 0.35));
  p.setPen(QPen(QColor(90, 90, 90), lado / 40.0));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QRectF(lado * 0.2, lado * 0.3, lado * 0.6, lado * 0.45));
  return pix;
}

// A line sized to its text at the notice's size, or smaller when it would be
// wider than the notice (a long distance or a large screen on a small one),
// so that it is read whole.
void AjustaAlAncho(QLabel* l, int ancho) {
  // Starts again from 18 points at each call, so a line shrunk for a narrow window grows back in a
  // wider one. At 8 points it stays as it is, even if still too wide.
  QFont f = l->font();
  for (int puntos = kPuntosLinea; puntos >= kPuntosMinimos; --puntos) {
    f.setPointSize(puntos);
    l->setFont(f);
    l->adjustSize();
    if (l->width() <= ancho) return;
  }
}

}  // namespace

std::array<QString, 12> TextosAviso(const LineasAviso& l, const DatosAviso& d) {
  std::array<QString, 12> t;
  t[0] = l.titulo + QStringLiteral(". ") + l.distancia + u' ' + TextoNumero(d.distanciaCm, Precision::Simple) + QStringLiteral(" cm. ") +
         u' ' + l.pantalla + QStringLiteral(": ") + TextoNumero(d.anchoCm, Precision::Simple) + QStringLiteral(" X ") +
         TextoNumero(d.altoCm, Precision::Simple) + QStringLiteral(" cm");
  t[1] = l.ojoAMedir + QStringLiteral(": ") + G(l, 301 + std::clamp(d.ojo, 0, 2));
  if (d.ojo < 2) t[2] = G(l, 300) + G(l, d.ojo == 0 ? 302 : 301);
  for (int i = 3; i <= 5; ++i) t[i] = G(l, 301 + i);
  t[6] = l.continuar;
  for (int ojo = 0; ojo < 3; ++ojo) t[7 + ojo] = G(l, 301 + ojo) + QStringLiteral(" = ") + TextoNumero(d.resultados[ojo], Precision::Simple);
  t[10] = G(l, 317);
  t[11] = QStringLiteral("C D K O H");
  return t;
}

AvisoAutoTestAV::AvisoAutoTestAV(QWidget* ventana) : QWidget(ventana) {
  setObjectName(QStringLiteral("Maviso"));
  setAutoFillBackground(true);
  m_aviso = new QWidget(this);
  m_aviso->setObjectName(QStringLiteral("Aviso"));
  m_aviso->setAutoFillBackground(true);
  // The children would otherwise receive the presses themselves; the filter lets this widget
  // answer for them.
  m_aviso->installEventFilter(this);
  for (int i = 0; i < 12; ++i) {
    m_lbl[i] = new QLabel(m_aviso);
    m_lbl[i]->setObjectName(QStringLiteral("LblAviso%1").arg(i));
    QFont f = m_lbl[i]->font();
    f.setPointSize(kPuntosLinea);
    m_lbl[i]->setFont(f);
    m_lbl[i]->installEventFilter(this);
  }
  for (int i = 0; i < 3; ++i) {
    m_tape[i] = new QLabel(this);
    m_tape[i]->setObjectName(QStringLiteral("Tape%1").arg(i));
    m_tape[i]->setPixmap(DibujaTape(APixeles(kLadoTapeTw)));
    m_tape[i]->resize(APixeles(kLadoTapeTw), APixeles(kLadoTapeTw));
    m_tape[i]->installEventFilter(this);
  }
  m_flecha = new FlechaAviso(m_aviso);
  m_flecha->setObjectName(QStringLiteral("LAviso"));
  // Presses on the arrow fall through to the panel beneath, whose filter handles them.
  m_flecha->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The button gets no event filter, so pressing it skips the eye without also asking to go on.
  m_salta = new QPushButton(QStringLiteral("Salta medida"), m_aviso);
  m_salta->setObjectName(QStringLiteral("CmdSalta"));
  connect(m_salta, &QPushButton::clicked, this, &AvisoAutoTestAV::Salta);
  hide();
}

void AvisoAutoTestAV::Muestra(const std::array<QString, 12>& textos, int ojo, bool resultados) {
  for (int i = 0; i < 12; ++i) m_lbl[i]->setText(textos[i]);
  // Both eyes open: no cover shows.
  for (int i = 0; i < 3; ++i) m_tape[i]->setVisible(!resultados && i == ojo && ojo < 2);
  // Has to follow the new texts, since the labels are sized and centred by what they say.
  Coloca(resultados);
  m_lbl[2]->setVisible(!resultados && ojo < 2);
  for (int i : {3, 4, 5, 6, 10, 11}) m_lbl[i]->setVisible(!resultados);
  for (int i : {7, 8, 9}) m_lbl[i]->setVisible(resultados);
  m_flecha->setVisible(!resultados);
  m_salta->setVisible(!resultados);
  show();
  raise();
}

void AvisoAutoTestAV::FijaTextoSalta(const QString& texto) { m_salta->setText(texto); }

// Sizes the cover from the parent at each showing, so a window resized between two notices is
// followed. The tops in kArriba20 are twentieths of the panel's height; the zeros belong to the
// three result labels, which are placed separately.
void AvisoAutoTestAV::Coloca(bool resultados) {
  QWidget* ventana = parentWidget();
  setGeometry(0, 0, ventana->width(), ventana->height());
  m_aviso->setGeometry(width() * 15 / 100, height() * 15 / 100, width() * 70 / 100, height() * 70 / 100);
  const int b = m_aviso->height();
  static constexpr std::array<int, 12> kArriba20 = {1, 3, 4, 6, 7, 8, 16, 0, 0, 0, 9, 12};
  for (int i = 0; i < 12; ++i) {
    AjustaAlAncho(m_lbl[i], m_aviso->width() - 2 * APixeles(kMargenTw));
    m_lbl[i]->move((m_aviso->width() - m_lbl[i]->width()) / 2, kArriba20[i] * b / 20);
  }
  // The heights are fractions of the cover, so the panel's own top is taken off: on a cover 1000
  // high the panel starts at 150 and the results stand at 300, 350 and 400, which are 150, 200 and
  // 250 inside it.
  if (resultados)
    for (int i = 0; i < 3; ++i) m_lbl[7 + i]->move(m_lbl[7 + i]->x(), height() * (30 + 5 * i) / 100 - m_aviso->y());
  const QLabel* muestra = m_lbl[11];
  const int x = muestra->x() + muestra->width() * 29 / 100;
  const int y = muestra->y() + muestra->height() * 11 / 10;
  m_flecha->setGeometry(x - APixeles(100), y, APixeles(200), APixeles(kLargoFlechaTw));
  const int medio = (height() - m_tape[0]->height()) / 2;
  m_tape[0]->move(0, medio);
  m_tape[1]->move(width() - m_tape[1]->width(), medio);
  m_tape[2]->move(0, medio);
  m_salta->adjustSize();
  m_salta->move((m_aviso->width() - m_salta->width()) / 2, b - APixeles(200) - m_salta->height());
}

void AvisoAutoTestAV::mousePressEvent(QMouseEvent* evento) {
  // Accepting the press keeps it from travelling on to the window under the cover.
  evento->accept();
  emit Pulsado();
}

bool AvisoAutoTestAV::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress && objeto != m_salta) {
    emit Pulsado();
    // Consuming the press stops it from reaching the parent widgets too, where it would emit
    // Pulsado a second time.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace zev::av

/*
 * Builds the results panel as two eye headings and four frames of nine values, and turns presses
 * on them into signals that carry an index. A press on a value, a heading or a frame's free area
 * each has its own signal, and the panel itself decides nothing about the eye. Qt's parent
 * ownership frees the widgets, while the member arrays keep pointers for Colorea.
 */
#include "PanelResultadosHess.h"

#include "PaletaTema.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace zev {
namespace {

// A frame passes a press on it, not on one of its values, to the panel.
class MarcoPulsable final : public QWidget {
 public:
  MarcoPulsable(int indice, QWidget* padre) : QWidget(padre), m_indice(indice) {}
  // Called with the frame's index on a press; while it is empty, presses are swallowed without
  // effect.
  std::function<void(int)> pulsado;

 protected:
  void mousePressEvent(QMouseEvent* evento) override {
    // Accepting keeps the press from travelling on to the parent panel.
    evento->accept();
    if (pulsado) pulsado(m_indice);
  }

 private:
  int m_indice;
};

}  // namespace

PanelResultadosHess::PanelResultadosHess(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmResultados"));
  setAutoFillBackground(true);
  ColocaTwips(this, 0, 0, 6015, 4695);
  for (int e = 0; e < 2; ++e) {
    auto* t = new EtiquetaClic(this);
    t->setObjectName(QStringLiteral("LbResul%1").arg(e));
    ColocaTwips(t, 240, e == 0 ? 240 : 2400, 5535, 375);
    connect(t, &EtiquetaClic::Click, this, [this, e] { emit LbResulPulsado(e); });
    m_titulos[e] = t;
  }
  for (int i = 0; i < 4; ++i) {
    auto* m = new MarcoPulsable(i, this);
    m->pulsado = [this](int j) { emit Frame3Pulsado(j); };
    m->setObjectName(QStringLiteral("Frame3%1").arg(i));
    m->setAutoFillBackground(true);
    ColocaTwips(m, i % 2 == 0 ? 240 : 3000, i < 2 ? 660 : 2880, 2775, 1575);
    auto* c = new QLabel(i % 2 == 0 ? QStringLiteral("X") : QStringLiteral("Y"), m);
    // Lets a press on the letter reach the frame beneath it.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColocaTwips(c, 120, 0, 600, 360);
    m_captionMarco[i] = c;
    m_marcos[i] = m;
    // Frame 0 and 1 hold the right eye's across and down values, 2 and 3
    // the left eye's.
    const int primero = (i / 2) * 18 + (i % 2) * 9;
    for (int k = 1; k <= 9; ++k) {
      auto* v = new EtiquetaClic(m);
      const int indice = primero + k;
      v->setObjectName(QStringLiteral("Resul%1").arg(indice));
      v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      v->setAutoFillBackground(true);
      const std::array<int, 3> xs = {120, 960, 1800}, ys = {360, 720, 1080};
      ColocaTwips(v, xs[(k - 1) % 3], ys[(k - 1) / 3], 850, 375);
      connect(v, &EtiquetaClic::Click, this, [this, indice] { emit ResulPulsado(indice); });
      m_valores[indice] = v;
    }
  }
}

void PanelResultadosHess::Colorea(const QColor& panel, const QColor& valores, const QColor& texto) {
  QPalette p = palette();
  p.setColor(QPalette::Window, panel);
  setPalette(p);
  // The frames fill their own background, so they need the panel's palette too.
  for (QWidget* m : m_marcos) m->setPalette(p);
  for (QLabel* t : m_titulos) PintaTexto(t, texto);
  for (QLabel* c : m_captionMarco) PintaTexto(c, texto);
  // Starts at 1 because the constructor puts no label in slot 0.
  for (int i = 1; i <= 36; ++i) PintaColores(m_valores[i], texto, valores);
}

// Presses between the frames stop here instead of reaching the panel's parent.
void PanelResultadosHess::mousePressEvent(QMouseEvent* evento) { evento->accept(); }

}  // namespace zev

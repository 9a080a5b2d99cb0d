#include "CasillaClave.h"

#include "Glifos.h"
#include "Texto1252.h"

#include <QKeyEvent>

namespace zev {
namespace {
const QString kWingdings = QStringLiteral("Wingdings");
}

CasillaClave::CasillaClave(int indice, QWidget* padre) : QLabel(padre), m_indice(indice) {
  setFocusPolicy(Qt::StrongFocus);
  setAlignment(Qt::AlignCenter);
  QFont f(FuenteSustituta(kWingdings));
  f.setPointSizeF(20.25);
  f.setBold(true);
  setFont(f);
  // A white box with a dark glyph, as the text boxes of the screens look.
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, QColor(20, 40, 70));
  setPalette(p);
  setAutoFillBackground(true);
  Vacia();
}

void CasillaClave::Vacia() {
  m_llena = false;
  setText(TextoGlifos(kWingdings, QStringLiteral("l")));
  repaint();
}

void CasillaClave::Llena() {
  m_llena = true;
  setText(TextoGlifos(kWingdings, QStringLiteral("T")));
  repaint();
}

void CasillaClave::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Backspace) {
    emit KeyDown(m_indice, 8);
  } else if (evento->key() == Qt::Key_Escape) {
    emit KeyDown(m_indice, 27);
  } else if (!evento->text().isEmpty()) {
    const int codigo = CodigoWindows1252(evento->text().at(0));
    if (codigo > 0) emit KeyPress(m_indice, codigo);
  }
  evento->accept();
}

void CasillaClave::mousePressEvent(QMouseEvent* evento) {
  setFocus(Qt::MouseFocusReason);
  QLabel::mousePressEvent(evento);
}

bool EsCaracterClave(int codigo) {
  return (codigo >= '0' && codigo <= '9') || (codigo >= 'A' && codigo <= 'Z') || (codigo >= 'a' && codigo <= 'z') ||
         codigo == 209 || codigo == 241;
}

}  // namespace zev

#include "CajaEntrada.h"

#include "CodigosTecla.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace zev {

CajaEntrada::CajaEntrada(QWidget* padre) : QLineEdit(padre) { setObjectName(QStringLiteral("Entra")); }

void CajaEntrada::keyPressEvent(QKeyEvent* evento) {
  m_tecladoNumerico = evento->modifiers().testFlag(Qt::KeypadModifier);
  // Cleared on every way out, so a key that reaches the handlers by another
  // path never reads the last box key's origin.
  m_codigoTecla = zev::CodigoTecla(evento->key(), m_tecladoNumerico);
  const auto limpia = qScopeGuard([this] {
    m_tecladoNumerico = false;
    m_codigoTecla = 0;
  });
  emit KeyDown(evento->key());
  int codigo = 0;
  if (evento->key() == Qt::Key_Escape) codigo = 27;
  else if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) codigo = 13;
  else if (!evento->text().isEmpty()) codigo = evento->text().at(0).unicode();
  if (codigo == 0) {
    QLineEdit::keyPressEvent(evento);
    return;
  }
  bool tragada = false;
  emit KeyPress(codigo, &tragada);
  if (!tragada) QLineEdit::keyPressEvent(evento);
}

}  // namespace zev

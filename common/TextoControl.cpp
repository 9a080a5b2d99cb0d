/*
 * Finds a control by name and sets its caption through the setter its kind has.
 */
#include "TextoControl.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace zev {

bool FijaTextoControl(QWidget* raiz, const QString& nombre, const QString& texto) {
  QWidget* w = raiz->findChild<QWidget*>(nombre);
  if (!w) return false;
  FijaTexto(w, texto);
  // True means the control was found, even if FijaTexto has no setter for its kind.
  return true;
}

void FijaTexto(QWidget* w, const QString& texto) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(texto);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(texto);
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(texto);
}

}  // namespace zev

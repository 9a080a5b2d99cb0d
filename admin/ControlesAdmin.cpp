/*
 * Builds text boxes, lists and mouse hooks for the administrator's screens. Patron holds the one
 * pattern for each kind of entry. CreaCaja uses it to refuse characters while typing, and
 * EntradaValida uses it to check a whole text, so both follow the same rule.
 */
#include "ControlesAdmin.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zev {
namespace {

QRegularExpression Patron(Entrada entrada) {
  switch (entrada) {
    case Entrada::ClaveDoctor:
      return QRegularExpression(QStringLiteral("[0-9A-Za-z\u00D1\u00F1]{0,4}"));
    case Entrada::CodigoDoctor:
      return QRegularExpression(QStringLiteral("[0-9A-Za-z_-]{0,5}"));
    case Entrada::Libre:
      break;
  }
  return QRegularExpression(QStringLiteral("[^\"]*"));
}

}  // namespace

QLineEdit* CreaCaja(QWidget* padre, const QString& nombre, Entrada entrada) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(nombre);
  // The box is the validator's parent and deletes it with itself.
  caja->setValidator(new QRegularExpressionValidator(Patron(entrada), caja));
  if (entrada == Entrada::ClaveDoctor) {
    caja->setMaxLength(4);
    caja->setEchoMode(QLineEdit::Password);
  } else if (entrada == Entrada::CodigoDoctor) {
    caja->setMaxLength(5);
  }
  return caja;
}

bool EntradaValida(const QString& texto, Entrada entrada) {
  // Without the anchors a match of no characters would be enough, and every text would pass.
  const QRegularExpression patron(QRegularExpression::anchoredPattern(Patron(entrada).pattern()));
  return patron.match(texto).hasMatch();
}

QListWidget* CreaListaFija(QWidget* padre, const QString& nombre) {
  auto* lista = new QListWidget(padre);
  lista->setObjectName(nombre);
  QFont f(QStringLiteral("Courier New"));
  f.setPointSizeF(12);
  f.setBold(true);
  lista->setFont(f);
  return lista;
}

void AlPulsar(QWidget* w, std::function<void(QMouseEvent*)> accion) {
  AlEvento(w, [accion = std::move(accion)](QEvent* e) {
    // The hook receives other kinds of event too, so the type is tested before the cast to
    // QMouseEvent.
    if (e->type() == QEvent::MouseButtonPress) accion(static_cast<QMouseEvent*>(e));
    return false;
  });
}

}  // namespace zev

#include "ControlesAdmin.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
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
    if (e->type() == QEvent::MouseButtonPress) accion(static_cast<QMouseEvent*>(e));
    return false;
  });
}

QPixmap DibujaIconoImpresora(int lado) {
  QPixmap icono(lado, lado);
  icono.fill(Qt::transparent);
  QPainter p(&icono);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), lado / 24.0 + 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(lado * 0.28, lado * 0.08, lado * 0.44, lado * 0.34));
  p.setBrush(QColor(150, 160, 175));
  p.drawRoundedRect(QRectF(lado * 0.08, lado * 0.38, lado * 0.84, lado * 0.36), lado * 0.06, lado * 0.06);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(lado * 0.28, lado * 0.62, lado * 0.44, lado * 0.3));
  return icono;
}

}  // namespace zev

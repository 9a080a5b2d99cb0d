#include "Dialogos.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace zev {

void AvisaEnCaja(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::warning(padre, titulo, texto, QMessageBox::Ok);
}

std::pair<QString, QString> BotonesPregunta(int idioma) {
  if (idioma == 1) return {QStringLiteral("OK"), QStringLiteral("Cancel")};
  return {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")};
}

bool PreguntaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma) {
  QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel, padre);
  if (idioma >= 0) {
    const auto [acepta, cancela] = BotonesPregunta(idioma);
    caja.button(QMessageBox::Ok)->setText(acepta);
    caja.button(QMessageBox::Cancel)->setText(cancela);
  }
  return caja.exec() == QMessageBox::Ok;
}

void InformaEnCaja(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::information(padre, titulo, texto, QMessageBox::Ok);
}

}  // namespace zev

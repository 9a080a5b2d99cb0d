#include "Dialogos.h"

#include <QMessageBox>

namespace zev {

void AvisaEnCaja(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::warning(padre, titulo, texto, QMessageBox::Ok);
}

bool PreguntaEnCaja(QWidget* padre, const QString& titulo, const QString& texto) {
  return QMessageBox::question(padre, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void InformaEnCaja(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::information(padre, titulo, texto, QMessageBox::Ok);
}

}  // namespace zev

#include "Dialogos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zev {
namespace {

// The question's buttons read in the program's language, never the
// toolkit's English in a Spanish interface; Cancel answers false.
TEST(PreguntaEnCaja, LosBotonesHablanElIdiomaDelPrograma) {
  const std::tuple<int, const char*, const char*> casos[] = {{0, "Aceptar", "Cancelar"}, {1, "OK", "Cancel"}};
  for (const auto& [idioma, acepta, cancela] : casos) {
    QStringList vistos;
    QTimer::singleShot(0, [&vistos] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja) return;
      vistos << caja->button(QMessageBox::Ok)->text() << caja->button(QMessageBox::Cancel)->text();
      caja->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(PreguntaEnCaja(nullptr, QStringLiteral("ZEV Vision"), QStringLiteral("¿Imprimir?"), idioma));
    EXPECT_EQ(vistos, (QStringList{QString::fromUtf8(acepta), QString::fromUtf8(cancela)}));
  }
}

}  // namespace
}  // namespace zev

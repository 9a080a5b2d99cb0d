#include "Dialogos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <functional>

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

// Every box belongs to the full-screen window it is shown over, even when
// asked for by a control inside it: no frame of its own (so no title bar and
// no minimise under a window manager), modal to that window only, and its
// OK button in the program's language.
TEST(Cajas, PertenecenALaVentanaSinMarcoYHablanSuIdioma) {
  using Muestra = std::function<void(QWidget*, int)>;
  const std::pair<const char*, Muestra> cajas[] = {
      {"aviso", [](QWidget* p, int i) { AvisaEnCaja(p, {}, QStringLiteral("Error"), i); }},
      {"pregunta", [](QWidget* p, int i) { PreguntaEnCaja(p, {}, QStringLiteral("¿Sí?"), i); }},
      {"informa", [](QWidget* p, int i) { InformaEnCaja(p, {}, QStringLiteral("Se ha copiado"), i); }}};
  for (const auto& [nombre, muestra] : cajas)
    for (const auto& [idioma, acepta] : {std::pair{0, "Aceptar"}, std::pair{1, "OK"}}) {
      SCOPED_TRACE(std::string(nombre) + " " + acepta);
      QWidget ventana;
      ventana.setWindowTitle(QStringLiteral("ZEV_Admin"));
      ventana.setWindowFlags(Qt::FramelessWindowHint);
      auto* control = new QWidget(&ventana);
      ventana.showFullScreen();
      bool vista = false;
      QTimer::singleShot(0, [&, acepta = acepta] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        vista = true;
        EXPECT_EQ(caja->parentWidget(), &ventana);
        EXPECT_TRUE(caja->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(caja->windowModality(), Qt::WindowModal);
        EXPECT_EQ(caja->windowTitle(), QStringLiteral("ZEV_Admin"));
        EXPECT_EQ(caja->button(QMessageBox::Ok)->text(), QString::fromLatin1(acepta));
        caja->button(QMessageBox::Ok)->click();
      });
      muestra(control, idioma);
      EXPECT_TRUE(vista);
    }
}

// A message given before the program's window shows (a damaged settings
// file at start) stands in the middle of the screen, not in its corner.
TEST(Cajas, AntesDeLaVentanaEnMedioDeLaPantalla) {
  QWidget ventana;
  QPoint centro;
  QTimer::singleShot(0, [&centro] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(caja);
    centro = caja->geometry().center();
    caja->button(QMessageBox::Ok)->click();
  });
  AvisaEnCaja(&ventana, QStringLiteral("ZEV_Admin"), QStringLiteral("El fichero Comunes estaba dañado."), 0);
  const QPoint medio = QGuiApplication::primaryScreen()->geometry().center();
  EXPECT_LE((centro - medio).manhattanLength(), 4) << centro.x() << "," << centro.y();
}

}  // namespace
}  // namespace zev

// Captions set by control name: inside a pass, through one index of the
// names, each caption reaches the control findChild finds, duplicates and
// controls renamed or removed during the pass included, also in a pass that
// takes the form's names as fixed.

#include "TablaCaptions.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace zev {
namespace {

// A form whose names repeat at several depths: findChild looks among the
// direct children first, then below each child in turn.
struct Arbol {
  QWidget raiz;
  QWidget* panel1 = new QWidget(&raiz);
  QWidget* panel2 = new QWidget(&raiz);
  QLabel* hondo = new QLabel(new QWidget(panel1));
  QLabel* enPanel1 = new QLabel(panel1);
  QLabel* enPanel2 = new QLabel(panel2);
  QLabel* directo = new QLabel(&raiz);
  QPushButton* boton = new QPushButton(panel2);
  Arbol() {
    hondo->setObjectName(QStringLiteral("A"));
    enPanel1->setObjectName(QStringLiteral("B"));
    enPanel2->setObjectName(QStringLiteral("A"));
    directo->setObjectName(QStringLiteral("B"));
    boton->setObjectName(QStringLiteral("C"));
    hondo->parentWidget()->setObjectName(QStringLiteral("D"));
  }
};

TEST(TablaCaptions, EnUnaPasadaCadaTextoVaAlControlQueEncuentraFindChild) {
  // No pass, a pass over a form that may change, a pass over a fixed form.
  for (const int modo : {0, 1, 2}) {
    SCOPED_TRACE(modo);
    Arbol a;
    TablaCaptions tabla;
    std::unique_ptr<TablaCaptions::Pasada> pasada;
    if (modo > 0)
      pasada = std::make_unique<TablaCaptions::Pasada>(
          tabla, modo == 2 ? TablaCaptions::Arbol::Fijo : TablaCaptions::Arbol::Cambiante);
    for (const char* nombre : {"A", "B", "C"}) {
      const QString n = QString::fromLatin1(nombre);
      EXPECT_TRUE(tabla.Fija(&a.raiz, n, n + QStringLiteral("1")));
    }
    EXPECT_EQ(a.raiz.findChild<QWidget*>(QStringLiteral("A")), a.hondo);
    EXPECT_EQ(a.hondo->text(), QStringLiteral("A1"));
    EXPECT_TRUE(a.enPanel2->text().isEmpty());
    EXPECT_EQ(a.directo->text(), QStringLiteral("B1"));
    EXPECT_TRUE(a.enPanel1->text().isEmpty());
    EXPECT_EQ(a.boton->text(), QStringLiteral("C1"));
    EXPECT_FALSE(tabla.Fija(&a.raiz, QStringLiteral("Falta"), QStringLiteral("x")));
    EXPECT_EQ(tabla.Caption(QStringLiteral("Falta")), QStringLiteral("x"));

    // Renamed or removed since the index was made: found as findChild finds.
    a.directo->setObjectName(QStringLiteral("Otro"));
    EXPECT_TRUE(tabla.Fija(&a.raiz, QStringLiteral("B"), QStringLiteral("B2")));
    EXPECT_EQ(a.enPanel1->text(), QStringLiteral("B2"));
    delete a.hondo->parentWidget();
    EXPECT_TRUE(tabla.Fija(&a.raiz, QStringLiteral("A"), QStringLiteral("A2")));
    EXPECT_EQ(a.enPanel2->text(), QStringLiteral("A2"));
  }
}

}  // namespace
}  // namespace zev

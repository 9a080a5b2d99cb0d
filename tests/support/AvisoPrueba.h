#pragma once

// A notice of a failure or a collision (the administrator's and the menu's
// message panel "Mensaje") outlives the message timer's delay and goes when
// it is clicked.

#include "PanelMensaje.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace zev::prueba {

inline void CompruebaAvisoHastaClic(QWidget* mensaje) {
  ASSERT_NE(mensaje, nullptr);
  ASSERT_TRUE(mensaje->isVisible());
  auto* panel = qobject_cast<PanelMensaje*>(mensaje);
  ASSERT_NE(panel, nullptr);
  QTest::qWait(panel->mensajero().interval() + 300);
  ASSERT_TRUE(mensaje->isVisible());
  auto* interior = mensaje->findChild<QWidget*>(QStringLiteral("Mensajito"));
  ASSERT_NE(interior, nullptr);
  QTest::mouseClick(interior, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(mensaje->isVisible());
}

}  // namespace zev::prueba

#pragma once

// The start the form tests of both anaglyph tests share: the clock on
// 5 March 2026 at 9:04, patient P-7 handed over in Enlace, the menu's
// Color0 with both colour rows, and the form started when a test asks.

#include "ArranqueEjercicioPrueba.h"

#include "CajaEntrada.h"

#include "Enlace.h"
#include "Reloj.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

inline const QByteArray kColor0Anaglifo =
    "20,20,20\r\n200,0,0\r\n0,200,0\r\n10,10,10\r\n180,82,82\r\n70,140,140\r\n";

template <typename Form>
class PruebaAnaglifo : public ::testing::Test {
 protected:
  using Arranque = ArranqueEjercicio<Form>;

  void SetUp() override {
    Reloj::Instala(&reloj);
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), {}, false, QStringLiteral("V")});
    inst.Escribe(QStringLiteral("Pref/Color0"), kColor0Anaglifo);
  }
  void TearDown() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca() {
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  Form& f() { return *a->form; }
  void Tecla(Qt::Key k) { QTest::keyClick(f().Entra(), k); }

  RelojFijo reloj{QDateTime(QDate(2026, 3, 5), QTime(9, 4))};
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

}  // namespace zev::prueba

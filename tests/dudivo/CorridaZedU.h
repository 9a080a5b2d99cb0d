#pragma once

// A tachistoscope on a test installation: its preferences, colours and
// bounds, a sequence file, and runs driven with real events.

#include "FormZedU.h"

#include "ArranqueEjercicioPrueba.h"

#include "Aviso.h"
#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "Reloj.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

using Arranque = ArranqueEjercicio<FormZedU>;

inline const QByteArray kPrefe =
    "\"7\"\r\n\"100\",\"3\",\"0.05\",\"2\",\"37\",\"1\",\"30\",\"30\",\"Arial\",\"0\"\r\n"
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"0\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"0\",\"0\"\r\n";
inline const QByteArray kColores =
    "140,140,140\r\n255,255,192\r\n180,180,180\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n0,0,204\r\n255,255,102\r\n0,204,102\r\n";
inline const QByteArray kLimites =
    "1000,0\r\n100,0\r\n1,.01\r\n5,1\r\n100,1\r\n10,1\r\n40,0\r\n40,0\r\n";

// A run on a test installation, the waits on a clock that moves as it is
// read and a display of 60 Hz, so each presentation takes no real time.
class RunZedU : public ::testing::Test {
 protected:
  RunZedU() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
  }
  ~RunZedU() override {
    arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = kPrefe + kColores + kLimites, const QByteArray& enlace = {}) {
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    inst.Escribe(QStringLiteral("Pref/PrefeTPerif"), prefe);
    inst.Escribe(QStringLiteral("Pref/DatosCentral"),
                 "3\r\n\"ABCDE\",\"1\",\"2\",\"3\",\"4\",\"12345\"\r\n\"FGHIJ\",\"0\",\"0\",\"0\",\"0\",\"67890\"\r\n"
                 "\"KLMNO\",\"0\",\"0\",\"0\",\"0\",\"24680\"\r\n");
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormZedU& form() { return *arranque->form; }
  void Teclea(const QString& teclas) {
    for (QChar c : teclas) {
      const int clave = c == u' ' ? static_cast<int>(Qt::Key_Space) : static_cast<int>(c.unicode());
      QCoreApplication::postEvent(form().TP(0), new QKeyEvent(QEvent::KeyPress, clave, Qt::NoModifier, QString(c)));
    }
  }
  // The start button, then a click on the instruction screen.
  void Inicia() {
    form().CmdInicio_Click();
    ASSERT_TRUE(form().aviso()->isVisible());
    QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  }
  void EsperaComprobacion() {
    Arranque::Espera([&] { return form().Correcto()->isVisible() || form().Incorrecto()->isVisible(); }, 3000);
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};


}  // namespace zev::prueba

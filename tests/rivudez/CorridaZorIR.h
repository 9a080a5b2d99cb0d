#pragma once

// The central tachistoscope on a test installation: its preferences file,
// a sequence file, and runs driven with real events through the clock and
// frame seams.

#include "FormZorIR.h"

#include "ArranqueEjercicioPrueba.h"

#include "Aviso.h"
#include "LienzoEjercicio.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::prueba {

using Arranque = ArranqueEjercicio<FormZorIR>;
using namespace zorir;

// The built-in preferences as this program writes them on the test
// installation (Comunes: a screen 57 high, beeps of 50 ms).
inline const QByteArray kDefecto =
    "\"0\"\r\n"
    "\"14.33\",50,\"500\",\"57\",#FALSE#,\"1\"\r\n"
    "\"500\",\"10\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0\r\n"
    "\"v3.0\",5395124,9210950,9210950,5395124,8454143,52479,65535,1\r\n"
    "1,1,1,0,1,1,\"00\",0,0\r\n"
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n"
    "86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
    "1000,0\r\n100,1\r\n1,.02\r\n5,1\r\n100,1\r\n10,1\r\n10,1\r\n40,0\r\n40,0\r\n";

inline QByteArray Cambia(QByteArray bytes, const QByteArray& de, const QByteArray& a) { return bytes.replace(de, a); }

inline const QByteArray kSecuencias =
    "3\r\n\"ABCDE\",\"1\",\"2\",\"3\",\"4\",\"12345\"\r\n\"FGHIJ\",\"5\",\"6\",\"7\",\"8\",\"67890\"\r\n"
    "\"EEEEE\",\"0\",\"0\",\"0\",\"0\",\"24680\"\r\n";

// A file of the built-in values with some changed: line 3 the data fields,
// line 5 the options from random (P19) to the eye.
inline QByteArray Prefe(const QByteArray& datos, const QByteArray& pausa, const QByteArray& opciones) {
  QByteArray b = Cambia(kDefecto, "\"500\",\"10\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0", datos);
  b = Cambia(b, "65535,1\r\n", "65535," + pausa + "\r\n");
  return Cambia(b, "1,1,1,0,1,1,\"00\",0,0", opciones);
}

// Runs on a test installation, the waits on a clock that moves as it is
// read and a display of 60 Hz, so each presentation takes no real time.
class RunZorIR : public ::testing::Test {
 protected:
  RunZorIR() : reloj(10'000, 1'000'000'000), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    for (const char* f : {"Pref/PrefeCentral", "Pref/DatosCentral", "Pref/Enlace"}) QFile::remove(inst.Ruta(f));
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
  }
  ~RunZorIR() override {
    arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe, const QByteArray& enlace = {}, const QByteArray& secuencias = kSecuencias) {
    if (!prefe.isEmpty()) inst.Escribe(QStringLiteral("Pref/PrefeCentral"), prefe);
    inst.Escribe(QStringLiteral("Pref/DatosCentral"), secuencias);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormZorIR& form() { return *arranque->form; }
  void Teclea(const QString& teclas) {
    for (QChar c : teclas) {
      const int clave = c == u' ' ? static_cast<int>(Qt::Key_Space) : static_cast<int>(c.toUpper().unicode());
      QCoreApplication::postEvent(form().TxC(0), new QKeyEvent(QEvent::KeyPress, clave, Qt::NoModifier, QString(c)));
    }
  }
  void Tecla(int k) { QTest::keyClick(form().TxC(form().respuesta().actual()), static_cast<Qt::Key>(k)); }
  // The start button, then a click on the instruction screen.
  void Inicia() {
    form().CmdInicio_Click();
    ASSERT_TRUE(form().aviso()->isVisible());
    QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  }
  void EsperaComprobacion() {
    Arranque::Espera([&] { return form().Correcto()->isVisible() || form().Incorrecto()->isVisible(); }, 3000);
  }
  QString Respuesta() const {
    QString r;
    const int n = arranque->form->disposicion().visible[1] ? (arranque->form->disposicion().visible[2] ? 3 : 2) : 1;
    for (int b = 0; b < n; ++b) r += arranque->form->mostrados()[b];
    for (int b = 5; b < 9; ++b) r += arranque->form->mostrados()[b];
    return r;
  }

  RelojPasos reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

}  // namespace zev::prueba

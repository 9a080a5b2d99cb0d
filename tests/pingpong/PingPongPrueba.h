/*
 * Gives ping-pong form tests a fixture whose time moves only when a test moves it. The constructor
 * installs a fixed clock and fixed frames and removes the saved settings. Arranca then writes the
 * wanted files and builds the form; it must come before Inicia, Fotogramas and Tecla, which reach
 * the form through it.
 */
#pragma once

// The ping-pong form on a test installation, on the clock and frame seams.

#include "FormPingPong.h"
#include "PrefePingPong.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"

#include "Azar.h"
#include "Fotogramas.h"
#include "Reloj.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev::prueba {

using Arranque = prueba::ArranqueEjercicio<FormPingPong>;

// Speed 25, max 2 balls, time 1 minute, ball 300, pad 1800.
inline QByteArray Prefe(const char* datos = "1,0,1,300,1800,25,2,1,\"100\"") {
  QByteArray b = pingpong::BytesPrefePingPong(pingpong::PrefeDefecto());
  // QByteArray::replace changes nothing when its text is not found, so this text must follow the
  // default second line exactly.
  return b.replace("5,0,1,300,1800,25,5,1,\"100\"", datos);
}

class PingPong : public ::testing::Test {
 protected:
  PingPong() : pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    QFile::remove(inst.Pref(QStringLiteral("PrefePingPong")));
  }
  ~PingPong() override {
    // The form goes first, while the clock and frames it ran on are still installed.
    a.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = Prefe(), const QByteArray& enlace = {}) {
    // A null array writes no file; an empty one that is not null writes an empty file.
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefePingPong"), prefe);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormPingPong& f() { return *a->form; }
  void Inicia(uint64_t semilla = 5) {
    Azar::Actual().FijaSemilla(semilla);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().enJuego());
    ASSERT_TRUE(f().Tabla()->isVisible());
  }
  // Frames of these lengths on the clock, each one frame of the animation.
  void Fotogramas(const std::vector<int>& ms) {
    for (int m : ms) {
      // The clock moves before the frame, so the frame sees the time already passed.
      reloj.Avanza(m);
      f().animacion().Fotograma();
    }
  }
  void Tecla(Qt::Key tecla) {
    QTest::keyClick(f().Entra(), tecla);
    QCoreApplication::processEvents();
  }

  RelojFijo reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
  FotogramasFijos pantalla;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

}  // namespace zev::prueba

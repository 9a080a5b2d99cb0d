// A close request from outside the exercise (the window manager, a task
// bar, the session) takes the road of the return button, and the end of the
// system's session saves an unsaved run where nothing can be asked.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "CuadroFinal.h"

#include "EtiquetaClic.h"
#include "Enlace.h"
#include "Reloj.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

const QString kNombre = QStringLiteral("1234(2024-03-01)09h05m");

// The clock at 1 March 2024, 9:05; installations with patient 1234.
struct Cierre : ::testing::Test {
  Cierre() : reloj(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 30))) {
    Reloj::Instala(&reloj);
    Prepara(inst);
  }
  ~Cierre() override { Reloj::Instala(nullptr); }

  static void Prepara(const InstalacionPrueba& i) {
    GrabaEnlace(i.Pref(QStringLiteral("Enlace")), {QStringLiteral("1234"), {}, false, QStringLiteral("V")});
  }
  static std::unique_ptr<Arranque> ArrancaConCorrida(const InstalacionPrueba& i) {
    auto a = std::make_unique<Arranque>(i);
    EXPECT_TRUE(a->form->arrancado());
    a->form->serieFinal = {3, 30, 4, 0, 37.5f, 12.5f};
    a->form->TerminaRun();
    EXPECT_TRUE(a->form->resultadosSinGrabar());
    return a;
  }

  RelojFijo reloj;
  InstalacionPrueba inst;
};

TEST_F(Cierre, ConResultadosSinGrabarPreguntaYNoTerminaHastaLaRespuesta) {
  auto a = ArrancaConCorrida(inst);
  CuadroFinal* cuadro = a->form->cuadroFinal();
  EXPECT_FALSE(a->form->close());
  EXPECT_TRUE(cuadro->isVisible());
  EXPECT_EQ(cuadro->Linea(2)->text(), kNombre + QStringLiteral(" ?"));
  EXPECT_FALSE(a->terminado);
  // Cancel keeps the run, still unsaved, and the program open.
  QTest::mouseClick(cuadro->BotonCancela(), Qt::LeftButton);
  EXPECT_FALSE(cuadro->isVisible());
  EXPECT_FALSE(a->terminado);
  EXPECT_TRUE(a->form->resultadosSinGrabar());
  EXPECT_TRUE(a->form->isVisible());
  // Asked again, yes saves and ends.
  EXPECT_FALSE(a->form->close());
  ASSERT_TRUE(cuadro->isVisible());
  QTest::mouseClick(cuadro->BotonSi(), Qt::LeftButton);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/") + kNombre));
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.isEmpty());
}

TEST_F(Cierre, SinResultadosPendientesTerminaSinPreguntar) {
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->close();
  EXPECT_TRUE(a.terminado);
  EXPECT_FALSE(a.form->cuadroFinal()->isVisible());
}

// Where the session ends nothing is asked: the run is saved under its
// usual name (the next free minute where two saves share one), no box
// shows, the window may close, and the next start tells what became of it,
// once; a file already there is never replaced.
TEST_F(Cierre, AlTerminarLaSesionSeGrabaYElSiguienteArranqueLoDice) {
  struct Caso {
    const char* nombre;
    bool ocupado;   // a file of the usual name is there already
    bool sinCarpeta;  // the results folder cannot be made
    const char* grabado;  // the file the run is saved as; empty: none
  };
  const Caso casos[] = {{"libre", false, false, "1234(2024-03-01)09h05m"},
                        {"ocupado", true, false, "1234(2024-03-01)09h06m"},
                        {"sin carpeta", false, true, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    InstalacionPrueba inst;
    Prepara(inst);
    {
      auto a = ArrancaConCorrida(inst);
      if (c.ocupado) inst.Escribe(QStringLiteral("Resul/Prueba/") + kNombre, "anterior");
      if (c.sinCarpeta) {
        QDir(inst.Resultados(QStringLiteral("Prueba"))).removeRecursively();
        inst.Escribe(QStringLiteral("Resul/Prueba"), "un fichero, no una carpeta");
      }
      a->form->TerminaSesion();
      EXPECT_TRUE(a->form->close());
      EXPECT_TRUE(a->terminado);
      EXPECT_TRUE(a->errores.isEmpty());
      EXPECT_FALSE(a->form->cuadroFinal()->isVisible());
      if (c.ocupado) { EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Prueba/") + kNombre), "anterior"); }
      if (*c.grabado) { EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/") + QString::fromLatin1(c.grabado))); }
    }
    {
      Arranque siguiente(inst);
      Arranque::Espera([&siguiente] { return !siguiente.avisos.isEmpty(); }, 2000);
      ASSERT_EQ(siguiente.avisos.size(), 1);
      if (*c.grabado)
        EXPECT_TRUE(siguiente.avisos[0].endsWith(QStringLiteral("\n") + QString::fromLatin1(c.grabado)));
      else
        EXPECT_TRUE(siguiente.avisos[0].contains(QStringLiteral("no se pudieron grabar")));
    }
    Arranque otra(inst);
    Arranque::Espera([] { return false; }, 50);
    EXPECT_TRUE(otra.avisos.isEmpty());
  }
}

// A standard session end whose summary could not be written is completed
// when the system's session ends: the summary is written, and the results
// file it already wrote is neither written again nor copied under a new name.
TEST_F(Cierre, AlTerminarLaSesionSeCompletaElFinDeSesionPendiente) {
  auto a = ArrancaConCorrida(inst);
  // The summary's folder cannot be made: a file stands in its place.
  inst.Escribe(QStringLiteral("Resul/Standard"), "un fichero, no una carpeta");
  EXPECT_FALSE(a->form->TerminaSesionEstandar());
  EXPECT_TRUE(a->form->sesionEstandarPendiente());
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/") + kNombre));
  EXPECT_FALSE(a->terminado);
  // Room is made; a minute later the system's session ends.
  QFile::remove(inst.Resultados(QStringLiteral("Standard")));
  reloj.Fija(QDateTime(QDate(2024, 3, 1), QTime(9, 6, 30)));
  a->form->TerminaSesion();
  EXPECT_FALSE(a->form->sesionEstandarPendiente());
  EXPECT_FALSE(a->form->resultadosSinGrabar());
  EXPECT_TRUE(a->terminado);
  EXPECT_FALSE(QDir(inst.Resultados(QStringLiteral("Standard"))).isEmpty());
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Prueba/1234(2024-03-01)09h06m")));
}

}  // namespace
}  // namespace zev

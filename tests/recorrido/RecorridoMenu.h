#pragma once

// The opening of every walkthrough: a new installation holding the real
// exercise and patient A1, the menu started once on it (it writes its first
// files), then started again with A1 handed over by the administrator, and
// its buttons pressed to start the exercise for real.

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "InstalacionPrueba.h"
#include "LanzadorReal.h"

#include "FormVision.h"

#include "Reloj.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace zev::prueba {

struct RecorridoMenu {
  // `ejecutable` is the exercise's path in the installation
  // ("Prog/Exe/ZEV_Dispar"); the clock stands at `ahora`, or is the
  // system's with none.
  explicit RecorridoMenu(const QString& ejecutable,
                         std::optional<QDateTime> ahora = QDateTime(QDate(2026, 12, 21), QTime(10, 0)))
      : exe(ejecutable) {
    if (!ahora) return;
    reloj.emplace(*ahora);
    Reloj::Instala(&*reloj);
  }
  ~RecorridoMenu() {
    if (reloj) Reloj::Instala(nullptr);
  }

  // Presses the menu's buttons with `pulsa`, checks that the menu started
  // the exercise, and lets the real program run until `arrancado` holds
  // (what shows its start-up, such as its preferences written). Call it
  // inside ASSERT_NO_FATAL_FAILURE.
  void Lanza(const std::function<void(FormVision&)>& pulsa, const std::function<bool()>& arrancado) {
    CopiaEjecutable(inst, exe, exe);
    EscribePacientes(inst, {QStringLiteral("A1")});
    { ArranqueVision primeraVez(inst); }
    inst.Escribe(QStringLiteral("Pref/Programa"), "\"A1\",\"\",#TRUE#\r\n");
    lanzador.emplace();
    menu = std::make_unique<ArranqueVision>(inst);
    ASSERT_TRUE(menu->EnMenu());
    ASSERT_EQ(menu->form->idActual(), QStringLiteral("A1"));
    pulsa(*menu->form);
    ASSERT_EQ(lanzador->rutas, QStringList{inst.Ruta(exe)});
    EXPECT_TRUE(lanzador->TerminaCuando(arrancado));
  }

  const QString exe;
  std::optional<RelojFijo> reloj;
  InstalacionPrueba inst;
  std::optional<LanzadorReal> lanzador;
  std::unique_ptr<ArranqueVision> menu;
};

}  // namespace zev::prueba

#pragma once

// The last step of every walkthrough: the manager's lists of the menu
// reopen a saved run in its program.

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "InstalacionPrueba.h"
#include "LanzadorReal.h"

#include "FormVision.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace zev::prueba {

// With the administrator's code the manager page lists the patient's one
// test and its `sesiones` runs; choosing the run of `fichero` (found by its
// time) hands it over in Enlace and starts `ejecutable`, the second program
// the menu started, which is ended once it is up. Call it inside
// ASSERT_NO_FATAL_FAILURE.
inline void ReabreDesdeListas(ArranqueVision& menu, LanzadorReal& lanzador, const InstalacionPrueba& inst,
                              const QString& id, const QString& fichero, int sesiones, const QString& ejecutable) {
  menu.form->PulsaMenuPrincipal(0);
  Teclea(QStringLiteral("8526"));
  auto* dni = menu.form->findChild<QLineEdit*>(QStringLiteral("DNI2"));
  ASSERT_NE(dni, nullptr);
  dni->setText(id);
  menu.form->DNI2_KeyPress(13);
  auto* pruebas = menu.form->findChild<QListWidget*>(QStringLiteral("ListaPruebas"));
  auto* lista = menu.form->findChild<QListWidget*>(QStringLiteral("ListaSesiones"));
  ASSERT_TRUE(pruebas && lista);
  ASSERT_EQ(pruebas->count(), 1);
  pruebas->setCurrentRow(0);
  menu.form->ListaPruebas_Click();
  ASSERT_EQ(lista->count(), sesiones);
  const QString hora = fichero.mid(fichero.indexOf(u')') + 1, 6);
  const auto elegida = lista->findItems(hora, Qt::MatchContains);
  ASSERT_EQ(elegida.size(), 1) << hora.toStdString();
  lista->setCurrentItem(elegida.front());
  menu.form->ListaSesiones_Click();
  ASSERT_EQ(lanzador.rutas.size(), 2);
  EXPECT_EQ(lanzador.rutas.back(), inst.Ruta(ejecutable));
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/Enlace"))
                  .startsWith("\"" + id.toLatin1() + "\",\"" + fichero.toLatin1() + "\",\"#TRUE#\""));
  EXPECT_TRUE(lanzador.TerminaCuando([] { return true; }));
}

}  // namespace zev::prueba

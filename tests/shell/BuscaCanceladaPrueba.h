#pragma once

// The search opened, a file chosen in its list and the search cancelled,
// each by a real click: what the program showed of its settings before
// the search is on show again. What is compared: every data field, the
// shell's toggles and the option toggles, the eye, the colour mode, the
// unsaved mark, and what the program names of its own.

#include "BotonesEjercicio.h"
#include "BuscaResultados.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"

#include <QListWidget>
#include <QStringList>
#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace zev::prueba {

using AjustesPropios = std::function<QStringList()>;

// One line each, so that a difference reads as the line it is.
template <class Form>
std::string AjustesEnPantalla(const Form& f, const AjustesPropios& propios) {
  QStringList a;
  for (int k = 0; k < f.panelDatos()->campos(); ++k) a << QStringLiteral("dato %1: %2").arg(k).arg(f.TextoDato(k));
  for (const int v : f.conmutadores()->valores()) a << QStringLiteral("conmutador %1").arg(v);
  for (int k = 0; k < f.conmutadores()->numeroOpciones(); ++k)
    a << QStringLiteral("opcion %1: %2").arg(k).arg(f.conmutadores()->valorOpcion(k));
  a << QStringLiteral("ojo %1").arg(f.codigoOjo()) << QStringLiteral("modo de color %1").arg(f.modoColor())
    << QStringLiteral("sin grabar %1").arg(f.resultadosSinGrabar());
  if (propios) a += propios();
  return a.join(u'\n').toStdString();
}

// Data field k one step up, by clicks on its caption and on the + button.
template <class Form>
void SubeDato(Form& f, int k) {
  QTest::mouseClick(f.panelDatos()->LabelD(k), Qt::LeftButton);
  QTest::mouseClick(f.panelDatos()->DatMas(), Qt::LeftButton);
}

// `fila` is the row of a file whose settings differ from those on show.
template <class Form>
void CompruebaCancelaBusca(Form& f, int fila, const AjustesPropios& propios = {}) {
  const std::string antes = AjustesEnPantalla(f, propios);
  QTest::mouseClick(f.BotonBarra(Boton::Lee), Qt::LeftButton);
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  QListWidget* lista = f.FrmBusca()->ListaFichBusca();
  ASSERT_GT(lista->count(), fila);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
  // The file on show differs from the run, or Cancel would prove nothing.
  ASSERT_NE(AjustesEnPantalla(f, propios), antes);
  QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  EXPECT_TRUE(f.FrmBusca()->isHidden());
  EXPECT_EQ(AjustesEnPantalla(f, propios), antes);
}

}  // namespace zev::prueba

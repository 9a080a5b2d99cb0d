#pragma once

// Two clicks on "ID:" with real events bring the first theme back as it
// was: the light theme changes colours only, every caption, field and
// button keeps its letters, and the window paints as it did at start.
// The dialogs' fonts: the question panels' and the search's buttons in
// Arial 12, the questions in navy Arial 12, the palettes' buttons in
// Tahoma 14, also after the theme went there and back.

#include "FormEjercicio.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "PanelColores.h"
#include "EtiquetaClic.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zev::prueba {

// The font of every control that draws text, by name, sorted: a panel
// raised on top moves in its parent's list of children.
inline std::vector<std::string> LetrasDeLosTextos(const QWidget& ventana) {
  std::vector<std::string> v;
  for (const QWidget* w : ventana.findChildren<QWidget*>())
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w))
      v.push_back((w->objectName() + u' ' + w->font().toString()).toStdString());
  std::sort(v.begin(), v.end());
  return v;
}

inline void CompruebaDosClicsEnID(FormEjercicio& form) {
  const auto inicio = LetrasDeLosTextos(form);
  const auto comparaLetras = [&] {
    const auto ahora = LetrasDeLosTextos(form);
    ASSERT_EQ(ahora.size(), inicio.size());
    for (size_t k = 0; k < ahora.size(); ++k) EXPECT_EQ(ahora[k], inicio[k]);
  };
  const bool oscuro = form.temaOscuro();
  const QImage pantalla = form.grab().toImage();
  QWidget* id = form.control(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_NE(form.temaOscuro(), oscuro);
  comparaLetras();
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_EQ(form.temaOscuro(), oscuro);
  comparaLetras();
  EXPECT_EQ(form.grab().toImage(), pantalla);
}

// With the help page open, a click on "ID:" changes the theme and nothing
// else: at every point of the window the same control is on top, for the
// eye and for the pointer, as before the click. The help page must have a
// slide to show; `paginaAyuda` names it.
inline void CompruebaTemaConAyudaAbierta(FormEjercicio& form, const QString& paginaAyuda) {
  QTest::mouseClick(form.barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  const QWidget* pagina = form.control(paginaAyuda);
  ASSERT_TRUE(pagina && pagina->isVisible());
  const auto encima = [&] {
    std::vector<const QWidget*> v;
    for (int y = 0; y < form.height(); y += 20)
      for (int x = 0; x < form.width(); x += 20) v.push_back(form.childAt(QPoint(x, y)));
    return v;
  };
  const auto antes = encima();
  QTest::mouseClick(form.control(QStringLiteral("LblID")), Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_TRUE(pagina->isVisible());
  const auto despues = encima();
  int distintos = 0;
  for (size_t k = 0; k < antes.size(); ++k)
    if (antes[k] != despues[k] && ++distintos <= 5)
      ADD_FAILURE() << "at (" << (k % ((form.width() + 19) / 20)) * 20 << ", " << (k / ((form.width() + 19) / 20)) * 20
                    << ") " << (despues[k] ? despues[k]->objectName().toStdString() : std::string("nothing"))
                    << " is on top instead of " << (antes[k] ? antes[k]->objectName().toStdString() : std::string("nothing"));
  EXPECT_EQ(distintos, 0);
}

inline void CompruebaLetrasDialogos(FormEjercicio& form) {
  const struct {
    const char* nombre;
    const char* familia;
    int puntos;
  } casos[] = {{"CmdCancelPrefe", "Arial", 12}, {"CmdOKPrefe", "Arial", 12},      {"CmdPrint", "Arial", 12},
               {"CmdCancelP", "Arial", 12},     {"CmdOKGraba", "Arial", 12},      {"CmdCancelaG", "Arial", 12},
               {"CmdCancelaBusca", "Arial", 12}, {"CmdOKLee", "Arial", 12},       {"MensaF", "Arial", 12},
               {"MensaG", "Arial", 12},         {"MensaP", "Arial", 12},          {"CmdVerSyn", "Tahoma", 14},
               {"CmdOKSyn", "Tahoma", 14},      {"CmdVerNor", "Tahoma", 14},      {"CmdOKNorm", "Tahoma", 14}};
  // The colour and search panels are made on first use.
  if (form.panelColores()) form.panelColores()->Construye();
  form.FrmBusca()->Construye();
  QWidget* id = form.control(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    for (const auto& c : casos) {
      const QWidget* w = form.findChild<QWidget*>(QLatin1String(c.nombre));
      ASSERT_NE(w, nullptr) << c.nombre;
      EXPECT_EQ(w->font().family(), QLatin1String(c.familia)) << c.nombre;
      EXPECT_EQ(w->font().pointSize(), c.puntos) << c.nombre;
    }
    for (const char* nombre : {"MensaF", "MensaG", "MensaP"}) {
      const QWidget* pregunta = form.findChild<QWidget*>(QLatin1String(nombre));
      EXPECT_EQ(pregunta->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << nombre;
    }
    QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  }
}

}  // namespace zev::prueba

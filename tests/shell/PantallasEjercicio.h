#pragma once

// The settings screen of an exercise on every screen size the suite is
// used on, and its results view where it has one, checked on the
// rectangles of its panels: every panel stands wholly on the screen, the
// panels that stay open side by side do not overlap, and the search panel,
// once open, covers nothing on show that it does not own.

#include "FormEjercicio.h"
#include "LienzoEjercicio.h"

#include "ArranqueEjercicioPrueba.h"
#include "InstalacionPrueba.h"
#include "PantallasPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"
#include "ModosColor.h"
#include "PanelDatos.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace zev::prueba {

// Comunes with the panel's real size, a screen 34.5 cm wide at 1024 x 768
// growing with the pixels.
inline void EscribeComunesPantalla(const InstalacionPrueba& inst, const PantallaPrueba& p) {
  const double ancho = 34.5 * p.ancho / 1024.0;
  const double alto = ancho * p.alto / p.ancho;
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"" + QByteArray::number(ancho, 'f', 2) + "\",\"" +
                                                   QByteArray::number(alto, 'f', 2) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

inline std::string NombrePantalla(const ::testing::TestParamInfo<PantallaPrueba>& info) {
  std::string n = info.param.nombre;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// What stands directly on the form, hidden pop-ups too, but the
// full-screen field, the header strip, the transient message panel and the
// key box, which a run puts out of sight.
inline std::vector<Pieza> PiezasDelForm(const QWidget* form, bool soloVisibles) {
  std::vector<Pieza> piezas;
  for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString n = w->objectName();
    if (n == QLatin1String("Campo") || n == QLatin1String("Cabeza") || n == QLatin1String("Mensaje") ||
        n == QLatin1String("Entra"))
      continue;
    if (soloVisibles && !w->isVisible()) continue;
    piezas.push_back(PiezaDe(w, form));
  }
  return piezas;
}

// The pieces that do not stand inside another one (a button in its frame
// counts as the frame), each less its last row and column of pixels:
// frames laid edge to edge in twips may share one pixel when rounded.
inline std::vector<Pieza> SinContenidas(const std::vector<Pieza>& piezas) {
  std::vector<Pieza> sueltas;
  for (size_t i = 0; i < piezas.size(); ++i) {
    bool dentro = piezas[i].rect.width() * piezas[i].rect.height() <= 4;
    for (size_t j = 0; j < piezas.size() && !dentro; ++j)
      dentro = j != i && piezas[j].rect.contains(piezas[i].rect) && piezas[j].rect != piezas[i].rect;
    if (!dentro) sueltas.push_back({piezas[i].nombre, piezas[i].rect.adjusted(0, 0, -1, -1)});
  }
  return sueltas;
}

// Every piece on the form stands on the screen, the panels and frames shown
// do not overlap, and a drawing field shown beside them (a preview) stands
// wholly on the screen too. `estimulos` are left out of the overlap rule.
inline void CompruebaVistaEnPantalla(const QWidget* form, const Pieza& pantalla, const QStringList& estimulos) {
  for (const Pieza& pieza : PiezasDelForm(form, false)) EsperaDentro(pieza, pantalla);
  std::vector<Pieza> paneles = SinContenidas(PiezasDelForm(form, true));
  std::erase_if(paneles, [&](const Pieza& pieza) { return estimulos.contains(pieza.nombre); });
  EsperaSinSolapes(paneles);
  // A preview (a drawing field shown beside the panels) lies under no
  // panel either; the panels are taken without the fields, which could
  // otherwise hold a panel laid over them.
  QStringList campos;
  for (const LienzoEjercicio* campo : form->findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly))
    if (campo->isVisible()) campos << campo->objectName();
  std::vector<Pieza> sinCampos = PiezasDelForm(form, true);
  std::erase_if(sinCampos, [&](const Pieza& pieza) { return campos.contains(pieza.nombre); });
  sinCampos = SinContenidas(sinCampos);
  for (const LienzoEjercicio* campo : form->findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly)) {
    if (!campo->isVisible()) continue;
    const Pieza vista = PiezaDe(campo, form);
    EsperaDentro(vista, pantalla);
    if (estimulos.contains(vista.nombre) || vista.rect == pantalla.rect) continue;
    for (const Pieza& panel : sinCampos) EsperaSinSolapes({{vista.nombre, vista.rect.adjusted(0, 0, -1, -1)}, panel});
  }
}

// The search panel, opened with a click on the toolbar's read button,
// stands on the screen and covers nothing the opening left on show that it
// does not own: no toolbar frame, settings panel, panel where a chosen
// file's results go, results view or chart, nor a program's own command.
// The drawing fields and the stimuli may lie under it. Cancel closes it.
// `sinSitio` names pieces the search may still cover, and only where the
// screen has no room for it under them: arrangements not yet mended for the
// smallest screens, each named by its program's test.
template <typename Form>
void CompruebaBuscaAbierta(Form* form, const Pieza& pantalla, const QStringList& estimulos,
                           const QStringList& sinSitio) {
  QTest::mouseClick(form->barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form->FrmBusca()->isVisible());
  const Pieza busca = PiezaDe(form->FrmBusca(), form);
  EsperaDentro(busca, pantalla);
  EsperaTextosEnteros(form->FrmBusca());
  // Its own controls stand inside it, one under another, also where a
  // small screen has shortened it.
  const Pieza panelBusca{busca.nombre, form->FrmBusca()->rect()};
  std::vector<Pieza> controles;
  const QWidget* raizBusca = form->FrmBusca();
  for (const QWidget* w : raizBusca->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    controles.push_back({w->objectName(), w->geometry()});
    EsperaDentro(controles.back(), panelBusca);
  }
  EsperaSinSolapes(controles);
  std::vector<Pieza> abiertas;
  const QWidget* raiz = form;
  for (const QWidget* w : raiz->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString n = w->objectName();
    if (w == form->FrmBusca() || !w->isVisible() || qobject_cast<const LienzoEjercicio*>(w) ||
        estimulos.contains(n) || n == QLatin1String("Cabeza") || n == QLatin1String("Mensaje") ||
        n == QLatin1String("Entra"))
      continue;
    abiertas.push_back(PiezaDe(w, form));
  }
  for (const Pieza& pieza : SinContenidas(abiertas))
    if (!sinSitio.contains(pieza.nombre) || pieza.rect.bottom() + busca.rect.height() + 16 < pantalla.rect.height())
      EsperaSinSolapes({busca, pieza});
  for (int k = 0; k < kBotonesBarra; ++k) {
    const QWidget* celda = form->barra()->Celda(static_cast<Boton>(k));
    if (celda && celda->isVisible()) EsperaSinSolapes({busca, PiezaDe(celda, form)});
  }
  QTest::mouseClick(form->FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->FrmBusca()->isVisible());
}

// On the settings screen as the exercise starts: everything placed stands
// on the screen, the panels and frames shown do not overlap, and the open
// search panel covers none of them. `estimulos` names the
// true-size stimuli that stand where the measurement puts them (centred on
// the screen), whatever they cover.
template <typename Form>
void CompruebaPantallaAjustes(const PantallaPrueba& p, const QStringList& estimulos = {},
                              const QStringList& sinSitio = {}) {
  InstalacionPrueba inst;
  EscribeComunesPantalla(inst, p);
  ArranqueEjercicio<Form> a(inst, true, Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  Form* form = a.form.get();
  ASSERT_EQ(form->size(), QSize(p.ancho, p.alto));
  const Pieza pantalla{QStringLiteral("screen"), form->rect()};
  CompruebaVistaEnPantalla(form, pantalla, estimulos);
  EsperaTextosEnteros(form);
  EsperaLetrerosCentrados(form);
  // The question panels and the end dialog, as their toolbar buttons open
  // them: their commands' captions centred in their frames.
  for (QWidget* pregunta : {static_cast<QWidget*>(form->FrmGraba()), static_cast<QWidget*>(form->FrmPrefe()),
                            static_cast<QWidget*>(form->FrmImprime()), static_cast<QWidget*>(form->cuadroFinal())}) {
    if (!pregunta) continue;
    pregunta->show();
    EXPECT_GE(EsperaLetrerosCentrados(pregunta), 2) << pregunta->objectName().toStdString();
    pregunta->hide();
  }

  // The slider of a chosen field stands centred under the panel that
  // holds the field (a program may set it a few twips aside).
  PanelDatos* datos = form->panelDatos();
  datos->LabelD_Click(0);
  QCoreApplication::processEvents();
  if (datos->LinDes()->isVisible()) {
    const Pieza panel = PiezaDe(datos->Dato(0)->parentWidget(), form);
    const Pieza pista = PiezaDe(datos->LinDes(), form);
    EXPECT_TRUE(std::abs(pista.rect.center().x() - panel.rect.center().x()) <= 8 &&
                pista.rect.top() > panel.rect.bottom() && pista.rect.top() < panel.rect.bottom() + panel.rect.height() / 2)
        << pista.nombre.toStdString() << " is not under " << panel.nombre.toStdString();
    EsperaDentro(pista, pantalla);
  }
  datos->OcultaDeslizador();

  CompruebaBuscaAbierta(form, pantalla, estimulos, sinSitio);

  // The results view, where the program has one, by the same rules.
  if constexpr (requires { form->Previsualiza_Click(); }) {
    SCOPED_TRACE("results view");
    form->Previsualiza_Click();
    QCoreApplication::processEvents();
    CompruebaVistaEnPantalla(form, pantalla, estimulos);
    CompruebaBuscaAbierta(form, pantalla, estimulos, sinSitio);
  }
}

}  // namespace zev::prueba

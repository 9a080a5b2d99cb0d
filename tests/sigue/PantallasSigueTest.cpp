// The pursuit's settings screen on every screen size, its square preview
// field below the colour panel and within the screen; on the 1920 x 1080
// screen every piece where its layout puts it, in both themes.

#include "FormSigue.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "LienzoEjercicio.h"
#include "ListaBinaural.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelResultadosEjercicio.h"

#include "PantallasEjercicio.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasSigue : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasSigue, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormSigue>(GetParam());
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormSigue> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  const QWidget* campo = a.form->Campo();
  const QWidget* colores = a.form->modosColor()->FrmColor();
  ASSERT_TRUE(campo->isVisible());
  EXPECT_EQ(campo->width(), campo->height());
  EXPECT_EQ(campo->x(), colores->x());
  EXPECT_GT(campo->y(), colores->geometry().bottom());
  prueba::EsperaDentro(prueba::PiezaDe(campo, a.form.get(), QStringLiteral("Campo")),
                       {QStringLiteral("screen"), a.form->rect()});
}

// Each piece of the 1920 x 1080 screen where the layout puts it, to the
// pixel: h = 0.06, Y = 0.09 (the toolbar's pitch), s = 0.8 Y and
// u = 0.056 of the screen's height. The light theme keeps every place.
void CompruebaDisposicion(FormSigue& f, bool oscuro) {
  const double W = 28800, H = 16200;
  const double h = RedondeaPar(0.06 * H), Y = RedondeaPar(0.09 * H), s = RedondeaPar(0.8 * Y);
  const double u = RedondeaPar(0.056 * H);
  const double tw = 15;
  const auto cerca = [tw](const QWidget* w, double x, double y, const char* nombre) {
    const RectTw r = GeometriaTw(w);
    EXPECT_NEAR(r.izquierda, x, tw) << nombre;
    EXPECT_NEAR(r.arriba, y, tw) << nombre;
  };
  const auto centroX = [](const RectTw& r) { return r.izquierda + r.ancho / 2; };
  // The header and its four captions, each centred in its height.
  const RectTw cabeza = GeometriaTw(f.Cabeza());
  EXPECT_NEAR(cabeza.izquierda, -50, tw);
  EXPECT_NEAR(cabeza.arriba, 0, tw);
  EXPECT_NEAR(cabeza.ancho, W + 100, tw);
  EXPECT_NEAR(cabeza.alto, h, tw);
  const QWidget* ojo = f.control(QStringLiteral("Ojo"));
  ASSERT_NE(ojo, nullptr);
  const struct {
    const QWidget* w;
    double izquierda;
  } cabezas[] = {{f.control(QStringLiteral("LblID")), 480},
                 {f.control(QStringLiteral("ID")), 1480},
                 {ojo, W - 1.5 * GeometriaTw(ojo).ancho},
                 {f.CmdPrograma(), (W - GeometriaTw(f.CmdPrograma()).ancho) / 2}};
  for (const auto& c : cabezas) {
    ASSERT_NE(c.w, nullptr);
    const RectTw r = GeometriaTw(c.w);
    EXPECT_NEAR(r.izquierda, c.izquierda, tw) << c.w->objectName().toStdString();
    EXPECT_NEAR(r.arriba + r.alto / 2, h / 2, tw) << c.w->objectName().toStdString();
  }
  // Nine places from the right end, one pitch apart, the row centred; the
  // progress graph and the report take none. Each button s square in the
  // middle of its frame, its tip under the frame and centred on it.
  BarraHerramientas* b = f.barra();
  const struct {
    Boton boton;
    int tip;
  } puestos[] = {{Boton::Inicio, 0}, {Boton::Ayuda, 9}, {Boton::Binaural, 7}, {Boton::Prefe, 6}, {Boton::Imprime, 5},
                 {Boton::Lee, 3},    {Boton::Graba, 2}, {Boton::Borra, 1},    {Boton::Vuelve, 10}};
  const double derecha = static_cast<double>(DivEntera(W + 9 * Y, 2).value_or(0)) - Y;
  const double arribaBarra = RedondeaPar(1.2 * h);
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const RectTw celda = GeometriaTw(b->Celda(puestos[k].boton));
    EXPECT_TRUE(b->Celda(puestos[k].boton)->isVisible());
    EXPECT_NEAR(celda.izquierda, derecha - k * Y, tw);
    EXPECT_NEAR(celda.arriba, arribaBarra, tw);
    EXPECT_NEAR(celda.ancho, Y, tw);
    EXPECT_NEAR(celda.alto, Y, tw);
    const RectTw boton = GeometriaTw(b->BotonDe(puestos[k].boton));
    EXPECT_NEAR(boton.ancho, s, tw);
    EXPECT_NEAR(boton.alto, s, tw);
    EXPECT_NEAR(centroX(boton), centroX(celda), tw);
    EXPECT_NEAR(boton.arriba + boton.alto / 2, celda.arriba + Y / 2, tw);
    const RectTw tip = GeometriaTw(f.TexCmd(puestos[k].tip));
    EXPECT_NEAR(tip.arriba, arribaBarra + Y, tw);
    EXPECT_NEAR(centroX(tip), centroX(celda), tw);
  }
  for (Boton oculto : {Boton::Progreso, Boton::Ajustes, Boton::Excel}) EXPECT_FALSE(b->Celda(oculto)->isVisible());
  // The questions, the end dialog and the binaural list drop from their
  // frames at the tips' top, centred under them.
  QWidget* lista = f.binaural()->Lista();
  ASSERT_NE(lista, nullptr);
  const struct {
    const QWidget* w;
    Boton boton;
  } bajo[] = {{f.FrmGraba(), Boton::Graba},
              {f.FrmImprime(), Boton::Imprime},
              {f.FrmPrefe(), Boton::Prefe},
              {reinterpret_cast<const QWidget*>(f.cuadroFinal()), Boton::Vuelve},
              {lista, Boton::Binaural}};
  for (const auto& c : bajo) {
    const RectTw r = GeometriaTw(c.w);
    EXPECT_NEAR(r.arriba, arribaBarra + Y, tw) << c.w->objectName().toStdString();
    EXPECT_NEAR(centroX(r), centroX(GeometriaTw(b->Celda(c.boton))), tw) << c.w->objectName().toStdString();
  }
  // The data panel at (2.5 u, 3.5 u), the colour and the results panels to
  // its right, 120 apart, tops level; the search at the right edge 1.5 u
  // down; the palettes at the results panel's top left.
  const RectTw datos = GeometriaTw(f.FrmDatos());
  EXPECT_NEAR(datos.izquierda, 2.5 * u, tw);
  EXPECT_NEAR(datos.arriba, 3.5 * u, tw);
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  EXPECT_NEAR(color.izquierda, datos.Derecha() + 120, tw);
  EXPECT_NEAR(color.arriba, datos.arriba, tw);
  const RectTw resultados = GeometriaTw(f.FrmResultados());
  EXPECT_NEAR(resultados.izquierda, color.Derecha() + 120, tw);
  EXPECT_NEAR(resultados.arriba, datos.arriba, tw);
  cerca(f.FrmBusca(), W - GeometriaTw(f.FrmBusca()).ancho - 120, 1.5 * u, "FrmBusca");
  for (QWidget* paleta : {f.panelColores()->FrmNormal(), f.panelColores()->FrmSyntonic()}) {
    EXPECT_FALSE(paleta->isVisible());
    cerca(paleta, resultados.izquierda, resultados.arriba, paleta->objectName().toLatin1().constData());
  }
  // The slider under the data panel.
  PanelDatos* p = f.panelDatos();
  const RectTw pista = GeometriaTw(p->LinDes());
  EXPECT_NEAR(pista.izquierda, datos.izquierda + 2 * u, tw);
  EXPECT_NEAR(pista.ancho, datos.ancho - 4 * u, tw);
  EXPECT_NEAR(pista.alto, 240, tw);
  EXPECT_NEAR(pista.arriba, datos.Abajo() + u, tw);
  const RectTw mando = GeometriaTw(p->Deslizador());
  EXPECT_NEAR(mando.alto, 1.2 * u, tw);
  EXPECT_NEAR(mando.ancho, 0.4 * 1.2 * u, tw);
  EXPECT_NEAR(mando.arriba + mando.alto / 2, pista.arriba + 120, tw);
  const RectTw menos = GeometriaTw(p->DatMenos()), mas = GeometriaTw(p->DatMas());
  for (const RectTw& r : {menos, mas}) {
    EXPECT_NEAR(r.ancho, 1.5 * u, tw);
    EXPECT_NEAR(r.alto, 1.5 * u, tw);
    EXPECT_NEAR(r.arriba, mando.arriba - 0.15 * u, tw);
  }
  EXPECT_NEAR(menos.izquierda, datos.izquierda, tw);
  EXPECT_NEAR(mas.Derecha(), datos.Derecha(), tw);
  const RectTw minimo = GeometriaTw(p->LblMin()), maximo = GeometriaTw(p->LblMax());
  EXPECT_NEAR(minimo.izquierda, datos.izquierda, tw);
  EXPECT_NEAR(maximo.Derecha(), datos.Derecha(), tw);
  for (const RectTw& r : {minimo, maximo}) EXPECT_NEAR(r.arriba, pista.arriba + u, tw);
  const RectTw vMin = GeometriaTw(p->ValorMin()), vMax = GeometriaTw(p->ValorMax());
  EXPECT_NEAR(vMin.izquierda, datos.izquierda, tw);
  EXPECT_NEAR(vMax.Derecha(), datos.Derecha(), tw);
  for (const RectTw& r : {vMin, vMax}) EXPECT_NEAR(r.arriba, pista.arriba + 2 * minimo.alto, tw);
  // The toggle column half a unit in, from 3 u down, one pitch apart.
  PanelConmutadores* c = f.conmutadores();
  for (int k : {FormSigue::Sonido, FormSigue::Tipo, FormSigue::Forma}) {
    SCOPED_TRACE(k);
    const RectTw celda = GeometriaTw(c->CeldaOpcion(k));
    EXPECT_NEAR(celda.izquierda, 0.5 * u, tw);
    EXPECT_NEAR(celda.arriba, 3 * u + k * Y, tw);
    const RectTw boton = GeometriaTw(c->BotonOpcion(k));
    EXPECT_NEAR(centroX(boton), centroX(celda), tw);
    EXPECT_NEAR(boton.arriba + boton.alto / 2, celda.arriba + celda.alto / 2, tw);
  }
  // The title bands of the data panel (its last band) and of the colour
  // panel.
  const int bandas = static_cast<int>(
      f.FrmDatos()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ShD\\d+$"))).size());
  ASSERT_GT(bandas, 7);
  cerca(p->ShD(bandas - 1), 0, 0, "ShD title");
  cerca(f.modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("ShC0")), 6, 6, "ShC0");
  // As painted: the header strip, the window (below the toggles), the data
  // panel's title band and the results panel in the theme's colours.
  const QImage pantalla = f.grab().toImage();
  const auto en = [&](const QWidget* w, QPoint punto) { return pantalla.pixelColor(w->mapTo(&f, punto)); };
  EXPECT_EQ(pantalla.pixelColor(5, 5), QColor(37, 40, 80));
  EXPECT_EQ(pantalla.pixelColor(5, 1070), oscuro ? QColor(37, 37, 37) : QColor(208, 216, 232));
  EXPECT_EQ(en(p->ShD(bandas - 1), {2, 2}), oscuro ? QColor(52, 85, 125) : QColor(79, 129, 189));
  EXPECT_EQ(en(f.FrmResultados(), {f.FrmResultados()->width() - 3, f.FrmResultados()->height() - 3}),
            oscuro ? QColor(90, 71, 112) : QColor(233, 237, 244));
}

TEST(PantallaSigue, CadaPiezaEnSuSitioEn1920x1080) {
  const prueba::PantallaPrueba& pantalla = prueba::kPantallasPrueba[3];
  ASSERT_EQ(pantalla.ancho, 1920);
  ASSERT_EQ(pantalla.escala, 1);
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, pantalla);
  prueba::ArranqueEjercicio<FormSigue> a(inst, true, prueba::Pantalla(pantalla));
  ASSERT_TRUE(a.form->arrancado());
  FormSigue& f = *a.form;
  ASSERT_EQ(f.size(), QSize(1920, 1080));
  {
    SCOPED_TRACE("dark");
    CompruebaDisposicion(f, true);
  }
  QTest::mouseClick(f.control(QStringLiteral("LblID")), Qt::LeftButton);
  SCOPED_TRACE("light");
  CompruebaDisposicion(f, false);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasSigue, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev

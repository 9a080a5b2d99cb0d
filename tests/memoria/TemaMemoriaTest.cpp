// The visual memory exercise's theme as painted: each entry of the
// seven-colour palette where it belongs, in the dark and the light theme,
// the fixed colours of the pop-ups, the palettes' buttons and the header;
// the dialogs' fonts; and the content list in the panel colour with its
// rows in the text colour.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelResultadosEjercicio.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;

// The seven entries of the dark and of the light theme.
const QColor kOscuro[7] = {{78, 62, 57},    {90, 71, 112}, {71, 78, 112}, {233, 237, 244},
                           {37, 37, 37},    {255, 255, 0}, {52, 85, 125}};
const QColor kClaro[7] = {{79, 129, 189},   {233, 237, 244}, {208, 216, 232}, {20, 20, 70},
                          {208, 216, 232},  {255, 0, 0},     {79, 129, 189}};
const QColor kPanelFijo(233, 237, 244);

// The colour a hidden widget paints at a point of its own, as it renders
// alone.
QColor PintadoEn(QWidget* w, QPoint punto) { return w->grab().toImage().pixelColor(punto); }
QColor PintadoEnEsquina(QWidget* w) { return PintadoEn(w, {w->width() - 3, w->height() - 3}); }

// Whether some pixel of the widget, as it renders, is that colour within a
// step of a few units: the core of its letters for a caption.
bool PintaColor(QWidget* w, const QColor& color) {
  const QImage imagen = w->grab().toImage();
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) <= 12)
        return true;
    }
  return false;
}

class TemaMemoriaTest : public ::testing::Test {
 protected:
  TemaMemoriaTest() : arranque(inst) {}
  FormMemoria& form() { return *arranque.form; }
  QWidget* Control(const char* nombre) {
    QWidget* w = form().findChild<QWidget*>(QLatin1String(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }

  prueba::InstalacionPrueba inst;
  Arranque arranque;
};

TEST_F(TemaMemoriaTest, CadaColorDelTemaEnSuSitio) {
  ASSERT_TRUE(form().arrancado());
  PanelDatos* d = form().panelDatos();
  QWidget* color = form().modosColor()->FrmColor();
  const int bandas = static_cast<int>(d->FrmDatos()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ShD\\d+$"))).size());
  ASSERT_GT(bandas, 7);
  for (const bool oscuro : {true, false}) {
    SCOPED_TRACE(oscuro ? "dark" : "light");
    if (form().temaOscuro() != oscuro) QTest::mouseClick(Control("LblID"), Qt::LeftButton);
    ASSERT_EQ(form().temaOscuro(), oscuro);
    const QColor* t = oscuro ? kOscuro : kClaro;
    // What shows on the window, at points clear of any text.
    const QImage ventana = form().grab().toImage();
    const auto en = [&](QWidget* w, QPoint punto) { return ventana.pixelColor(w->mapTo(&form(), punto)); };
    const auto borde = [&](QWidget* w) { return en(w, {w->width() - 4, w->height() / 2}); };
    const struct {
      const char* que;
      QColor pintado;
      QColor esperado;
    } fondos[] = {
        {"window", ventana.pixelColor(2, form().height() - 3), t[4]},
        {"header", en(form().Cabeza(), {10, 3}), QColor(60, 60, 100)},
        {"data row 0", borde(d->ShD(0)), t[1]},
        {"data row 1", borde(d->ShD(1)), t[2]},
        {"data row 6", borde(d->ShD(6)), t[1]},
        {"data title band", borde(d->ShD(bandas - 1)), t[6]},
        {"results panel", PintadoEn(form().FrmResultados(), {form().FrmResultados()->width() - 3, 3}), t[1]},
        {"result cell", en(form().Resul(0), {3, 3}), t[2]},
        {"colour panel", en(color, {color->width() / 2, color->height() - 2}), t[6]},
        {"colour title band", borde(Control("ShC0")), t[6]},
        {"colour band 1", borde(Control("ShC1")), t[1]},
        {"colour band 2", borde(Control("ShC2")), t[2]},
        {"colour band 3", borde(Control("ShC3")), t[1]},
        {"binaural list", PintadoEnEsquina(form().Binaurales()), t[2]},
        {"normal palette", PintadoEnEsquina(form().panelColores()->FrmNormal()), t[2]},
        {"syntonic palette", PintadoEnEsquina(form().panelColores()->FrmSyntonic()), t[2]},
        {"palette button", PintadoEnEsquina(form().panelColores()->CmdOKNorm()), QColor(189, 189, 255)},
        {"preferences question", PintadoEnEsquina(form().FrmPrefe()), kPanelFijo},
        {"save question", PintadoEnEsquina(form().FrmGraba()), kPanelFijo},
        {"print question", PintadoEnEsquina(form().FrmImprime()), kPanelFijo},
        {"end dialog", PintadoEnEsquina(reinterpret_cast<QWidget*>(form().cuadroFinal())), kPanelFijo},
    };
    for (const auto& f : fondos)
      EXPECT_EQ(f.pintado.name().toStdString(), f.esperado.name().toStdString()) << f.que;
    const struct {
      const char* que;
      QWidget* w;
      QColor esperado;
    } textos[] = {
        {"data caption", d->LabelD(0), t[3]},    {"data field", d->Dato(0), t[3]},
        {"colour role", Control("LblCol1"), t[3]}, {"results title", form().FrmResultados()->LabelR(5), t[3]},
        {"start tip", form().TexCmd(0), t[3]},   {"data title", d->LblDatos(), kPanelFijo},
    };
    for (const auto& c : textos) EXPECT_TRUE(PintaColor(c.w, c.esperado)) << c.que;
  }
  // The row being edited shows its caption in entry 5.
  QTest::mouseClick(d->LabelD(kDistancia), Qt::LeftButton);
  EXPECT_TRUE(PintaColor(d->LabelD(kDistancia), kClaro[5]));
  EXPECT_FALSE(PintaColor(d->LabelD(kTiempo), kClaro[5]));
}

// The dialogs' fonts; the program's name keeps its own.
TEST_F(TemaMemoriaTest, LasLetrasDeLosDialogos) {
  ASSERT_TRUE(form().arrancado());
  const QFont programa = form().CmdPrograma()->font();
  prueba::CompruebaLetrasDialogos(form());
  EXPECT_EQ(form().CmdPrograma()->font(), programa);
  EXPECT_NE(programa.family(), QStringLiteral("Tahoma"));
}

// The content list, opened from its row, paints its rows on entry 1 with
// their names in entry 3, in either theme; the row in force is marked.
TEST_F(TemaMemoriaTest, LaListaDeContenidosEnLosColoresDelTema) {
  ASSERT_TRUE(form().arrancado());
  PanelDatos* d = form().panelDatos();
  QListWidget* lista = form().ListaTipos();
  for (const bool oscuro : {true, false}) {
    SCOPED_TRACE(oscuro ? "dark" : "light");
    if (form().temaOscuro() != oscuro) QTest::mouseClick(Control("LblID"), Qt::LeftButton);
    QTest::mouseClick(d->LabelD(d->filaOpcion(1)), Qt::LeftButton);
    ASSERT_TRUE(lista->isVisible());
    const QColor* t = oscuro ? kOscuro : kClaro;
    const int otra = (form().contenido() + 1) % kContenidos;
    const QRect fila = lista->visualItemRect(lista->item(otra));
    const QImage imagen = lista->viewport()->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(fila.right() - 2, fila.center().y()), t[1]);
    bool texto = false;
    for (int x = fila.left(); x < fila.right() && !texto; ++x)
      for (int y = fila.top(); y <= fila.bottom() && !texto; ++y) texto = imagen.pixelColor(x, y) == t[3];
    EXPECT_TRUE(texto);
    const QRect elegida = lista->visualItemRect(lista->item(form().contenido()));
    EXPECT_NE(imagen.pixelColor(elegida.right() - 2, elegida.center().y()), t[1]);
    form().OcultaPaneles();
  }
}

}  // namespace
}  // namespace zev

// The acuity program's help slides, its language loading step by step and
// its theme and toolbar layout, on a test installation with real clicks.

#include "FormAVP.h"

#include "AyudaEjercicio.h"

#include "ArranqueEjercicioPrueba.h"

#include "PanelCurvaAV.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Registro.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "TemaPrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

constexpr int kDiapositivas = 5;

// Slide j (from 1) is a small picture of its own grey, so the slide on
// show can be told by its colour.
int GrisDe(int j) { return 40 * j; }

void EscribeDiapositivas(const InstalacionPrueba& inst) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_AV")));
  for (int j = 1; j <= kDiapositivas; ++j) {
    QImage imagen(200, 150, QImage::Format_RGB32);
    imagen.fill(QColor(GrisDe(j), GrisDe(j), GrisDe(j)));
    ASSERT_TRUE(imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_AV/Diapositiva%1.jpg").arg(j)), "JPG", 100));
  }
}

// Where the navy label of a page is: the pixels clearly more blue than red
// in the top right corner the label takes.
QByteArray Rotulo(const QImage& imagen) {
  const QRect zona(imagen.width() - APixeles(140.0 * 5 + 120), APixeles(120), APixeles(140.0 * 5), APixeles(240));
  QByteArray marca;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      marca += qBlue(imagen.pixel(x, y)) > qRed(imagen.pixel(x, y)) + 40 ? '1' : '0';
  return marca;
}

// The number (from 1) of the slide on show, 0 for none.
int DiapositivaVisible(const FormAVP& form) {
  int visible = 0;
  for (int j = 0; j < kDiapositivas; ++j) {
    const auto* pagina = qobject_cast<QLabel*>(form.control(QStringLiteral("Ayuda%1").arg(j)));
    if (!pagina || !pagina->isVisible()) continue;
    const QImage imagen = pagina->pixmap().toImage();
    const int gris = qGray(imagen.pixel(imagen.width() / 2, imagen.height() - 10));
    visible = (gris + GrisDe(1) / 2) / GrisDe(1);
  }
  return visible;
}

class AyudaAVP : public ::testing::Test {
 protected:
  void SetUp() override {
    EscribeDiapositivas(inst);
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormAVP& form() { return *arranque->form; }
  void ClicAyuda() { QTest::mouseClick(form().BotonBarra(Boton::Ayuda), Qt::LeftButton); }
  // A point of the window with no control under it, right of the
  // function-key strip.
  QPoint PuntoLibre() {
    for (int y = form().height() - 2; y > 0; y -= 7)
      for (int x = form().width() - 2; x > form().width() / 5; x -= 7)
        if (!form().childAt(x, y)) return {x, y};
    return {};
  }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

TEST_F(AyudaAVP, CadaClicMuestraLaSiguienteYTrasLaUltimaNinguna) {
  for (int j = 1; j <= kDiapositivas; ++j) {
    ClicAyuda();
    EXPECT_EQ(DiapositivaVisible(form()), j);
  }
  ClicAyuda();
  EXPECT_EQ(DiapositivaVisible(form()), 0);
  ClicAyuda();
  EXPECT_EQ(DiapositivaVisible(form()), 1);
  // A click on the slide goes on to the next one, once; the right button
  // closes the help, which starts again at the first slide.
  QTest::mouseClick(form().control(QStringLiteral("Ayuda0")), Qt::LeftButton);
  EXPECT_EQ(DiapositivaVisible(form()), 2);
  QTest::mouseClick(form().control(QStringLiteral("Ayuda1")), Qt::RightButton);
  EXPECT_EQ(DiapositivaVisible(form()), 0);
  ClicAyuda();
  EXPECT_EQ(DiapositivaVisible(form()), 1);
}

// Each slide carries its label "j / 5" in navy at its top right, where the
// source picture is plain grey; the function-key page is the last slide's
// picture without a label.
TEST_F(AyudaAVP, LasDiapositivasLlevanSuNumeroYLaUltimaEsLaDeFunciones) {
  std::vector<QByteArray> rotulos;
  for (int j = 0; j < kDiapositivas; ++j) {
    const QLabel* pagina = form().ayuda()->Pagina(j);
    ASSERT_NE(pagina, nullptr) << j;
    const QByteArray rotulo = Rotulo(pagina->pixmap().toImage());
    EXPECT_GT(rotulo.count('1'), 10) << j;
    for (const QByteArray& otro : rotulos) EXPECT_NE(rotulo, otro) << j;
    rotulos.push_back(rotulo);
  }
  EXPECT_EQ(form().control(QStringLiteral("Ayuda5")), nullptr);
  const QImage funciones = form().Funciones()->pixmap().toImage();
  ASSERT_FALSE(funciones.isNull());
  EXPECT_EQ(Rotulo(funciones).count('1'), 0);
  EXPECT_NEAR(qGray(funciones.pixel(funciones.width() / 2, funciones.height() / 2)), GrisDe(kDiapositivas), 6);
}

TEST_F(AyudaAVP, UnClicEnLaVentanaCierraLaDiapositivaYLaAyudaVuelveAElla) {
  for (int j = 1; j <= 3; ++j) ClicAyuda();
  ASSERT_EQ(DiapositivaVisible(form()), 3);
  // Slides are small: some of the window stays bare beside them.
  const QPoint libre = PuntoLibre();
  ASSERT_FALSE(libre.isNull());
  QTest::mouseClick(&form(), Qt::LeftButton, {}, libre);
  EXPECT_EQ(DiapositivaVisible(form()), 0);
  EXPECT_EQ(form().PanelCurva()->vista(), av::VistaCurva::Oculta);
  ClicAyuda();
  EXPECT_EQ(DiapositivaVisible(form()), 3);
}

TEST_F(AyudaAVP, UnaPulsacionJuntoAlBordeIzquierdoMuestraLasTeclas) {
  ASSERT_FALSE(form().Funciones()->isVisible());
  for (int y = form().height() - 2; y > form().height() / 2; y -= 3) {
    if (form().childAt(2, y)) continue;
    QTest::mouseClick(&form(), Qt::LeftButton, {}, {2, y});
    break;
  }
  EXPECT_TRUE(form().Funciones()->isVisible());
}

// A table that misses lines of a step stops the loading there: the
// earlier steps' texts stay, the later captions keep their design texts,
// and the program goes on.
TEST(IdiomaAVP, UnaTablaCortaDetieneLaCargaEnSuPaso) {
  using Cambio = std::function<void(QStringList& general, QStringList& idioma, QStringList& grupos)>;
  const struct {
    const char* caso;
    Cambio cambio;
    int paso;
    bool mensajes;  // the messages before the save question are set
  } casos[] = {
      {"Idioma de 120 textos", [](QStringList&, QStringList& i, QStringList&) { i = i.mid(0, 120); }, 21, false},
      {"Idioma 39 de 40 caracteres", [](QStringList&, QStringList& i, QStringList&) { i[38] = QString(40, u'x'); }, 21,
       true},
      {"Grupos de 310 textos", [](QStringList&, QStringList&, QStringList& g) { g = g.mid(0, 310); }, 22, true},
      {"General de 100 textos", [](QStringList& g, QStringList&, QStringList&) { g = g.mid(0, 100); }, 2, false},
  };
  for (const auto& c : casos) {
    InstalacionPrueba inst;
    QStringList tablas[3];
    const char* nombres[3] = {"General0", "Idioma0", "Grupos0"};
    for (int k = 0; k < 3; ++k) tablas[k] = *LeeTablaTextos(inst.Pref(QString::fromLatin1(nombres[k])));
    const QString titulo = tablas[0][118];
    const QString mensaje3 = tablas[1][37];
    c.cambio(tablas[0], tablas[1], tablas[2]);
    for (int k = 0; k < 3; ++k) {
      EscritorRegistros e;
      e.Entero(tablas[k].size()).FinLinea();
      for (const QString& t : tablas[k]) e.Texto(t).FinLinea();
      ASSERT_TRUE(e.Guarda(inst.Pref(QString::fromLatin1(nombres[k]))));
    }
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado()) << c.caso;
    EXPECT_FALSE(a.terminado) << c.caso;
    EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error %1").arg(c.paso)}) << c.caso;
    EXPECT_EQ(a.form->tituloPrograma(), c.paso == 2 ? QString() : titulo) << c.caso;
    EXPECT_EQ(a.form->Mensaje(2), c.mensajes ? mensaje3 : QString()) << c.caso;
    EXPECT_EQ(a.form->Mensaje(3).isEmpty(), c.paso != 22) << c.caso;
    const auto* aviso = a.form->findChild<QLabel*>(QStringLiteral("LineaAviso0"));
    EXPECT_EQ(aviso->text(), QStringLiteral("No se puede presentar este tamaño de letra en esta pantalla.")) << c.caso;
    EXPECT_TRUE(a.form->findChild<QLabel*>(QStringLiteral("CmdCancelPrefe"))->text().isEmpty()) << c.caso;
  }
}

TEST(IdiomaAVP, SinGruposElPasoEsElPrimero) {
  InstalacionPrueba inst;
  QFile::remove(inst.Pref(QStringLiteral("Grupos0")));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error 1")});
  EXPECT_TRUE(a.form->tituloPrograma().isEmpty());
}

class TemaAVP : public ::testing::Test {
 protected:
  void SetUp() override {
    arranque = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormAVP& form() { return *arranque->form; }
  RectTw Tw(const char* nombre) { return GeometriaTw(form().control(QString::fromLatin1(nombre))); }

  InstalacionPrueba inst;
  std::unique_ptr<Arranque> arranque;
};

// The colours a control is given, by style sheet or palette: its text, and
// the background it fills, if any.
QString ColoresDe(const QWidget* w) {
  const QPalette& p = w->palette();
  return w->styleSheet() + u'|' + p.color(QPalette::WindowText).name() + u'|' +
         (w->autoFillBackground() ? p.color(QPalette::Window).name() : QStringLiteral("-"));
}

// The colours of the window, the panels and the letter-height table.
QStringList Colores(const FormAVP& form) {
  QStringList c{form.palette().color(QPalette::Window).name()};
  for (const char* n : {"FrmResulAV", "Salida1", "ShD1", "ShD5", "LMT0", "LMT3", "TexCmd0"})
    c << ColoresDe(form.control(QString::fromLatin1(n)));
  return c;
}

TEST_F(TemaAVP, DosClicsEnIDDevuelvenLosColoresYRepintanLaTablaDeAlturas) {
  form().SeleccionaFilaAltura(0);
  const QStringList oscuro = Colores(form());
  form().SeleccionaFilaAltura(3);
  ASSERT_NE(ColoresDe(form().control(QStringLiteral("LMT3"))), oscuro[6]);
  auto* id = form().control(QStringLiteral("LblID"));
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(form().temaOscuro());
  const QStringList claro = Colores(form());
  for (int k = 0; k < oscuro.size(); ++k) EXPECT_NE(claro[k], oscuro[k]) << k;
  QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(form().temaOscuro());
  EXPECT_EQ(Colores(form()), oscuro);
}

// Eleven frames of 2 L centred on the screen, start at the right end and
// leave at the left; the curve button a little smaller in its frame; the
// sound button alone at the left; each tip centred under its button.
TEST_F(TemaAVP, LaBarraSeCentraEnLaPantalla) {
  const double L = RedondeaPar(0.04 * AltoPantallaTwips());
  const double O = RedondeaPar(1.6 * L), W = 2 * L;
  const double arriba = RedondeaPar(1.6 * L);
  const double x0 = static_cast<double>(*DivEntera(AnchoPantallaTwips() + 11 * W, 2));
  const double margen = static_cast<double>(*DivEntera(W - O, 2));
  const char* marcos[] = {"MInicio", "Mayuda", "MPrefe", "Mimprime", "Mprogreso", "MCurva",
                          "MLee",    "MGraba", "MBorra", "Majustes", "MVuelve"};
  for (int k = 1; k <= 11; ++k) {
    const RectTw r = Tw(marcos[k - 1]);
    EXPECT_DOUBLE_EQ(r.izquierda, x0 - k * W) << marcos[k - 1];
    EXPECT_DOUBLE_EQ(r.arriba, arriba) << marcos[k - 1];
    EXPECT_DOUBLE_EQ(r.ancho, W) << marcos[k - 1];
  }
  const RectTw curva = GeometriaTw(form().CmdCurva());
  EXPECT_DOUBLE_EQ(curva.izquierda, x0 - 6 * W + margen + 20);
  EXPECT_DOUBLE_EQ(curva.ancho, O - 40);
  const RectTw imprime = GeometriaTw(form().BotonBarra(Boton::Imprime));
  EXPECT_DOUBLE_EQ(imprime.izquierda, x0 - 4 * W + margen);
  EXPECT_DOUBLE_EQ(imprime.ancho, O);
  EXPECT_DOUBLE_EQ(Tw("Msonido").izquierda, W);
  const RectTw tip = GeometriaTw(form().TexCmd(5));
  EXPECT_DOUBLE_EQ(tip.izquierda, imprime.izquierda - *DivEntera(tip.ancho, 2) + *DivEntera(O, 2));
  EXPECT_DOUBLE_EQ(tip.arriba, arriba + W);
  EXPECT_DOUBLE_EQ(Tw("Cabeza").alto, 1.2 * L);
  for (const char* oculto : {"CmdBinaural", "CmdExcel", "CmdPausa", "CmdDislexia"})
    EXPECT_FALSE(form().control(QString::fromLatin1(oculto))->isVisible()) << oculto;
  EXPECT_TRUE(form().BotonBarra(Boton::Progreso)->isVisible());
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(TemaAVP, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  prueba::CompruebaDosClicsEnID(form());
}

}  // namespace
}  // namespace zev

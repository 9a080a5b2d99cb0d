// The help slides: which slide each icon opens, paging with wrap-around in
// both directions, closing, and a help folder with fewer slides.

#include "FormAdmin.h"

#include "AyudaAdmin.h"
#include "ManejoAdmin.h"

#include "Diapositivas.h"
#include "Twips.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

namespace zev {
namespace {

using prueba::AdminEnMenu;
using prueba::InstalacionPrueba;

TEST(MapaAyuda, IconosYPaginas) {
  const auto mapa = MapaAyuda(10);
  const std::array<int, 9> esperado{0, 2, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(mapa[i], esperado[i]) << i;
  const auto corto = MapaAyuda(2);
  EXPECT_EQ(corto[2], 4);  // beyond the last slide: the icon does nothing
  EXPECT_EQ(corto[5], 0);  // never set: the first slide
  struct Caso {
    int actual, ultima;
    SentidoPagina sentido;
    int siguiente;
  };
  const Caso casos[] = {{10, 10, SentidoPagina::Adelante, 0}, {0, 10, SentidoPagina::Atras, 10},
                        {4, 10, SentidoPagina::Adelante, 5},  {4, 10, SentidoPagina::Atras, 3},
                        {0, 0, SentidoPagina::Adelante, 0}};
  for (const Caso& c : casos) EXPECT_EQ(PaginaAyuda(c.actual, c.ultima, c.sentido), c.siguiente);
  EXPECT_EQ(EtiquetaPaginaAyuda(9, 11), QStringLiteral("10 / 11"));
  EXPECT_EQ(IzquierdaEtiquetaAyudaTw(9600, QStringLiteral("10 / 11")), 9600 - 1100);
}

// The page number can be read on a dark title band as on a light slide:
// black figures on a light box of their own.
TEST(MapaAyuda, NumeroLegibleSobreCualquierFondo) {
  const QString etiqueta = QStringLiteral("3 / 11");
  for (const QColor fondo : {QColor(12, 40, 90), QColor(255, 255, 255)}) {
    QPixmap imagen(600, 120);
    imagen.fill(fondo);
    NumeraDiapositiva(imagen, etiqueta);
    const QImage img = imagen.toImage();
    const int izquierda = APixeles(IzquierdaEtiquetaAyudaTw(ATwips(600), etiqueta));
    int oscuros = 0, claros = 0;
    for (int y = APixeles(120); y < APixeles(120) + 16; ++y)
      for (int x = izquierda; x < std::min(600, izquierda + 60); ++x) {
        const int gris = qGray(img.pixel(x, y));
        oscuros += gris < 40;
        claros += gris > 200;
      }
    EXPECT_GT(oscuros, 10) << fondo.name().toStdString();
    EXPECT_GT(claros, 100) << fondo.name().toStdString();
  }
}

// A help folder of n small light slides, each with its own grey.
void EscribeDiapositivas(const InstalacionPrueba& inst, int n) {
  for (int j = 0; j < n; ++j) {
    QImage imagen(200, 150, QImage::Format_RGB32);
    imagen.fill(QColor(200 + 5 * j, 200 + 5 * j, 200 + 5 * j));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPG");
    inst.Escribe(QStringLiteral("Prog/Ayuda/ZEV_Admin/Diapositiva%1.jpg").arg(j + 1), bytes);
  }
}

class Ayuda : public ::testing::Test {
 protected:
  QWidget* Diapositiva(int j) { return m_a->Control(QStringLiteral("Ayuda(%1)").arg(j)); }
  int Visible() {
    int visible = -1;
    for (int j = 0; j <= m_a->form().ultimaAyuda(); ++j)
      if (Diapositiva(j)->isVisible()) {
        EXPECT_EQ(visible, -1) << "two slides shown";
        visible = j;
      }
    return visible;
  }
  InstalacionPrueba m_inst;
  std::unique_ptr<AdminEnMenu> m_a;
};

TEST_F(Ayuda, IconosAbrenYClicsPasanPagina) {
  EscribeDiapositivas(m_inst, 11);
  m_a = std::make_unique<AdminEnMenu>(m_inst);
  ASSERT_EQ(m_a->form().ultimaAyuda(), 10);
  prueba::Pincha(m_a->Control(QStringLiteral("ImgAyuda(1)")));
  EXPECT_EQ(Visible(), 2);
  prueba::Pincha(m_a->Control(QStringLiteral("ImgAyuda(1)")));
  EXPECT_EQ(Visible(), -1);

  m_a->form().ImgAyuda_MouseDown(8, Qt::LeftButton, {});
  EXPECT_EQ(Visible(), 10);
  prueba::Pincha(Diapositiva(10));
  EXPECT_EQ(Visible(), 0);
  prueba::Pincha(Diapositiva(0), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Visible(), 10);
  prueba::Pincha(Diapositiva(10), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Visible(), 0);  // not exactly Ctrl: forward
  prueba::Pincha(Diapositiva(0), Qt::RightButton);
  EXPECT_EQ(Visible(), -1);

  // The patients screen's icon, and its return command closing help.
  prueba::Pincha(m_a->Control(QStringLiteral("LblM0(0)")));
  prueba::Pincha(m_a->Control(QStringLiteral("ImgAyuda(2)")));
  EXPECT_EQ(Visible(), 4);
  prueba::Pincha(m_a->Control(QStringLiteral("CmdM2(3)")));
  EXPECT_EQ(Visible(), -1);
}

TEST_F(Ayuda, CarpetaConPocasDiapositivas) {
  EscribeDiapositivas(m_inst, 3);
  m_a = std::make_unique<AdminEnMenu>(m_inst);
  ASSERT_EQ(m_a->form().ultimaAyuda(), 2);
  m_a->form().ImgAyuda_MouseDown(2, Qt::LeftButton, {});
  EXPECT_EQ(Visible(), -1);
  m_a->form().ImgAyuda_MouseDown(5, Qt::LeftButton, {});
  EXPECT_EQ(Visible(), 0);
  // The page label is printed in the top right corner, over the slide.
  const QImage imagen = qobject_cast<QLabel*>(Diapositiva(0))->pixmap().toImage();
  const auto oscuros = [&imagen](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (qGray(imagen.pixel(x, y)) < 100) ++n;
    return n;
  };
  EXPECT_GT(oscuros(imagen.width() / 2, imagen.width(), 0, imagen.height() / 4), 10);
  EXPECT_EQ(oscuros(0, imagen.width() / 2, imagen.height() / 2, imagen.height()), 0);
  m_a->form().ImgAyuda_MouseDown(5, Qt::LeftButton, {});
  EXPECT_EQ(Visible(), -1);
}

TEST_F(Ayuda, SinCarpetaNoHayDiapositivas) {
  m_a = std::make_unique<AdminEnMenu>(m_inst);
  EXPECT_EQ(m_a->form().ultimaAyuda(), -1);
  m_a->form().ImgAyuda_MouseDown(0, Qt::LeftButton, {});
  EXPECT_TRUE(m_a->arranque->EnPortada() || m_a->Control(QStringLiteral("Menu(0)"))->isVisible());
}

// The help icon of each screen stands on that screen (the new-patient one
// in its top right corner) and opens that screen's page: the new-patient
// screen's the new-patient page, the export list's the export page.
TEST_F(Ayuda, CadaIconoEstaEnSuPantalla) {
  EscribeDiapositivas(m_inst, 11);
  m_a = std::make_unique<AdminEnMenu>(m_inst);
  struct Caso {
    int icono;
    const char* pantalla;
    int diapositiva;
  };
  for (const Caso& c : {Caso{6, "Menu(1)", 8}, Caso{7, "Menu(6)", 9}}) {
    QWidget* icono = m_a->Control(QStringLiteral("ImgAyuda(%1)").arg(c.icono));
    EXPECT_EQ(icono->parentWidget(), m_a->Control(QString::fromLatin1(c.pantalla))) << c.icono;
    // The export list is laid out only when there is something to export.
    if (c.icono == 6) {
      EXPECT_GT(icono->x(), icono->parentWidget()->width() * 9 / 10);
    }
    m_a->form().ImgAyuda_MouseDown(c.icono, Qt::LeftButton, {});
    EXPECT_EQ(Visible(), c.diapositiva) << c.icono;
    m_a->form().ImgAyuda_MouseDown(c.icono, Qt::LeftButton, {});
  }
}

}  // namespace
}  // namespace zev

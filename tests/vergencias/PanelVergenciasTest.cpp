// The vergence test's toggles and data panel as an operator uses them:
// the target toggle's cycle, the switch rows (blur, base, orientation)
// with their captions, the speed or the keyboard step by mode, and typed
// values held to their limits.

#include "FormVergencias.h"
#include "PanelResultadosVergencias.h"
#include "PruebaAnaglifo.h"

#include "EtiquetaClic.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "PaletaTema.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using V = FormVergencias;

class PanelVergencias : public prueba::PruebaAnaglifo<FormVergencias> {
 protected:
  PanelDatos* datos() { return f().panelDatos(); }
  QString Caption(int fila) { return datos()->LabelD(datos()->filaOpcion(fila))->text(); }
  void PulsaFila(int fila) {
    EtiquetaClic* l = datos()->LabelD(datos()->filaOpcion(fila));
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
  }
  void Escribe(int k, const QString& texto, Qt::Key tecla = Qt::Key_Return) {
    QLineEdit* caja = datos()->Dato(k);
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, tecla);
  }
};

// From the letter E five presses come back to E, by the square first.
TEST_F(PanelVergencias, ElBlancoDaLaVuelta) {
  Arranca();
  ASSERT_EQ(f().opcion(V::Blanco), 4);
  std::vector<int> vistos;
  for (int k = 0; k < 5; ++k) {
    QTest::mouseClick(f().conmutadores()->BotonOpcion(V::Blanco), Qt::LeftButton);
    vistos.push_back(f().opcion(V::Blanco));
  }
  EXPECT_EQ(vistos, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Each switch row flips its setting and says so; the base row's word
// follows the orientation.
TEST_F(PanelVergencias, FilasQueConmutan) {
  Arranca();
  const bool esp = f().lengua() == 0;
  EXPECT_EQ(Caption(V::FilaBorroso), esp ? QStringLiteral("Se mide punto borroso: No")
                                          : QStringLiteral("Blur point measurement: No"));
  EXPECT_EQ(Caption(V::FilaBase), f().Mensaje(19) + f().Mensaje(13));
  EXPECT_EQ(Caption(V::FilaOrientacion), f().panelResultados()->FrmResul(0)->text());
  // Every switch row stands inside the panel.
  for (const int fila : {V::FilaBorroso, V::FilaBase, V::FilaOrientacion}) {
    QWidget* l = datos()->LabelD(datos()->filaOpcion(fila));
    EXPECT_TRUE(l->isVisible()) << fila;
    EXPECT_LE(l->mapTo(&f(), QPoint(0, l->height())).y(),
              datos()->FrmDatos()->mapTo(&f(), QPoint(0, datos()->FrmDatos()->height())).y())
        << fila;
  }
  struct Caso {
    int fila;
    bool borroso;
    int base, orientacion;
    int mensajeBase;
  };
  const Caso casos[] = {
      {V::FilaBorroso, true, 0, 0, 13},
      {V::FilaBase, true, 1, 0, 14},
      {V::FilaOrientacion, true, 1, 1, 16},
      {V::FilaBase, true, 0, 1, 15},
      {V::FilaBorroso, false, 0, 1, 15},
      {V::FilaOrientacion, false, 0, 0, 13},
  };
  for (const Caso& c : casos) {
    PulsaFila(c.fila);
    EXPECT_EQ(f().mideBorroso(), c.borroso) << c.fila;
    EXPECT_EQ(f().baseMedida(), c.base) << c.fila;
    EXPECT_EQ(f().orientacion(), c.orientacion) << c.fila;
    EXPECT_EQ(f().opcion(V::Vertical), c.orientacion) << c.fila;
    EXPECT_EQ(Caption(V::FilaBase), f().Mensaje(19) + f().Mensaje(c.mensajeBase)) << c.fila;
    EXPECT_EQ(Caption(V::FilaOrientacion), f().panelResultados()->FrmResul(c.orientacion)->text()) << c.fila;
  }
  EXPECT_TRUE(Caption(V::FilaBorroso).endsWith(QStringLiteral(": No")));
}

// Automatic mode shows the speed, keyboard mode the step, in one band.
TEST_F(PanelVergencias, VelocidadOPasoSegunElModo) {
  Arranca();
  ASSERT_EQ(f().opcion(V::Automatico), 1);
  EXPECT_TRUE(datos()->Dato(5)->isVisible());
  EXPECT_FALSE(datos()->Dato(6)->isVisible());
  QTest::mouseClick(f().conmutadores()->BotonOpcion(V::Automatico), Qt::LeftButton);
  EXPECT_EQ(f().opcion(V::Automatico), 0);
  EXPECT_FALSE(datos()->Dato(5)->isVisible());
  EXPECT_TRUE(datos()->Dato(6)->isVisible());
  EXPECT_EQ(datos()->Dato(6)->geometry().top(), datos()->Dato(5)->geometry().top());
}

// Typed values are held to their field's limits; Esc empties the box and
// leaving it empty gives the minimum.
TEST_F(PanelVergencias, ValoresEscritosDentroDeSusLimites) {
  Arranca();
  const QChar s = SignosActuales().local;
  Escribe(0, QStringLiteral("700"));
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("600"));
  Escribe(5, QStringLiteral("0") + s + QStringLiteral("01"));
  EXPECT_EQ(f().TextoDato(5), QStringLiteral("0") + s + QStringLiteral("02"));
  Escribe(1, QString(), Qt::Key_Escape);
  EXPECT_TRUE(f().TextoDato(1).isEmpty());
  datos()->Dato(0)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("2"));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

QColor Pixel(QWidget* w, int x = 2, int y = 2) { return w->grab().toImage().pixelColor(x, y); }

// Both themes: the data panel, its row bands in turn, its title band, the
// results panel and the window in the palette's slots.
TEST_F(PanelVergencias, ColoresDeLosDosTemas) {
  Arranca();
  for (const bool oscuro : {true, false}) {
    if (f().temaOscuro() != oscuro) f().LblID_Click();
    ASSERT_EQ(f().temaOscuro(), oscuro);
    const PaletaTema t = PaletaEjercicio(oscuro);
    PanelDatos* d = datos();
    EXPECT_EQ(Pixel(d->ShD(0)), t.t1) << oscuro;
    EXPECT_EQ(Pixel(d->ShD(1)), t.t2) << oscuro;
    EXPECT_EQ(Pixel(d->ShD(d->filas())), t.t6) << oscuro;
    EXPECT_EQ(Pixel(f().FrmResultados()), t.t1) << oscuro;
    EXPECT_EQ(Pixel(&f(), f().width() - 3, f().height() - 3), t.t4) << oscuro;
    EXPECT_EQ(d->LabelD(0)->palette().color(QPalette::WindowText), t.t3) << oscuro;
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// A move over a toggle shows its tip alone: the toolbar's tips and the
// other toggles' go.
TEST_F(PanelVergencias, UnaSolaPistaALaVez) {
  Arranca();
  QWidget* inicio = f().BotonBarra(Boton::Inicio);
  QTest::mouseMove(inicio, inicio->rect().center());
  QTest::mouseMove(inicio, inicio->rect().center() + QPoint(1, 1));
  ASSERT_TRUE(f().TexCmd(0)->isVisible());
  for (const int k : {V::Automatico, V::Blanco, V::Leyendas, V::Filtro, V::Flash}) {
    QWidget* b = f().conmutadores()->BotonOpcion(k);
    QTest::mouseMove(b, b->rect().center());
    QTest::mouseMove(b, b->rect().center() + QPoint(1, 1));
    EXPECT_FALSE(f().TexCmd(0)->isVisible()) << k;
    for (int j = 0; j < f().conmutadores()->numeroOpciones(); ++j)
      if (QLabel* tip = f().conmutadores()->TipOpcion(j)) { EXPECT_EQ(tip->isVisible(), j == k) << k << " " << j; }
  }
}

}  // namespace
}  // namespace zev

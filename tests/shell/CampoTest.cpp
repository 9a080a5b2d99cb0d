// The field an exercise is played on with the pointer: a shape dragged and
// dropped on a target the hit test finds, and a target moved by the time
// that passed on the clock, through real mouse events on the field.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioCampo.h"

#include "AnimacionCampo.h"
#include "FormasCampo.h"
#include "LienzoEjercicio.h"

#include "Reloj.h"
#include "Twips.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioCampo;
using prueba::InstalacionPrueba;

struct RelojDePrueba {
  RelojDePrueba() { Reloj::Instala(&reloj); }
  ~RelojDePrueba() { Reloj::Instala(nullptr); }
  RelojFijo reloj{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
};

// A point of the field in twips as the pixel the pointer stands on.
QPoint Pixel(double xTwips, double yTwips) { return {APixeles(xTwips), APixeles(yTwips)}; }

QPointF PosicionDe(LienzoEjercicio* campo, int id) {
  const FormaCampo* f = campo->Formas().Forma(id);
  return f ? f->posicionTwips : QPointF(-1, -1);
}

struct Partida {
  InstalacionPrueba inst;
  RelojDePrueba reloj;
  ArranqueEjercicio<EjercicioCampo> a{inst};
  LienzoEjercicio* campo = nullptr;
  Partida() {
    a.form->CmdInicio_Click();
    campo = a.form->Campo();
  }
};

TEST(Campo, LaPiezaArrastradaSeSueltaSobreLaDianaQueHallaElAcierto) {
  Partida p;
  ASSERT_TRUE(p.a.form->arrancado());
  // Picked 150 and 60 twips off its middle: it keeps that grip.
  const QPointF agarre(ATwips(APixeles(150)), ATwips(APixeles(60)));
  QTest::mousePress(p.campo, Qt::LeftButton, {}, Pixel(1500 + agarre.x(), 1500 + agarre.y()));
  QTest::mouseMove(p.campo, Pixel(3000, 2250));
  EXPECT_EQ(PosicionDe(p.campo, EjercicioCampo::kPieza), QPointF(3000, 2250) - agarre);
  QTest::mouseMove(p.campo, Pixel(4500 + agarre.x(), 3000 + agarre.y()));
  QTest::mouseRelease(p.campo, Qt::LeftButton, {}, Pixel(4500 + agarre.x(), 3000 + agarre.y()));
  ASSERT_EQ(p.a.form->soltadas.size(), 1u);
  EXPECT_EQ(p.a.form->soltadas[0].id, EjercicioCampo::kPieza);
  EXPECT_EQ(p.a.form->soltadas[0].posicionTwips, QPointF(4500, 3000));
  EXPECT_EQ(p.a.form->soltadas[0].destino, EjercicioCampo::kDiana);
  // The piece is drawn where it was dropped, over the target, and gone from
  // where it stood.
  EXPECT_EQ(p.campo->ColorEn(4500, 3000), EjercicioCampo::kColorPieza);
  EXPECT_EQ(p.campo->ColorEn(4500 + 450, 3000), EjercicioCampo::kColorDiana);
  EXPECT_EQ(p.campo->ColorEn(1500, 1500), EjercicioCampo::kColorFondo);
}

TEST(Campo, SoloLaPiezaBajoElPunteroYConElBotonIzquierdoSeArrastra) {
  struct Caso {
    const char* nombre;
    Qt::MouseButton boton;
    QPointF pulsa, suelta;
    int soltadas;
    int destino;
    QPointF posicionFinal;
  };
  const Caso casos[] = {
      {"suelta en vacío", Qt::LeftButton, {1500, 1500}, {7500, 750}, 1, 0, {7500, 750}},
      {"pulsa el fondo", Qt::LeftButton, {600, 4500}, {4500, 3000}, 0, 0, {1500, 1500}},
      {"botón derecho", Qt::RightButton, {1500, 1500}, {4500, 3000}, 0, 0, {1500, 1500}},
  };
  for (const Caso& c : casos) {
    Partida p;
    QTest::mousePress(p.campo, c.boton, {}, Pixel(c.pulsa.x(), c.pulsa.y()));
    QTest::mouseMove(p.campo, Pixel(c.suelta.x(), c.suelta.y()));
    QTest::mouseRelease(p.campo, c.boton, {}, Pixel(c.suelta.x(), c.suelta.y()));
    ASSERT_EQ(static_cast<int>(p.a.form->soltadas.size()), c.soltadas) << c.nombre;
    if (c.soltadas) { EXPECT_EQ(p.a.form->soltadas[0].destino, c.destino) << c.nombre; }
    EXPECT_EQ(PosicionDe(p.campo, EjercicioCampo::kPieza), c.posicionFinal) << c.nombre;
    EXPECT_EQ(p.campo->ColorEn(c.posicionFinal.x(), c.posicionFinal.y()), EjercicioCampo::kColorPieza) << c.nombre;
  }
}

TEST(Campo, LaDianaSeMuevePorElTiempoDelRelojNoPorLosTics) {
  Partida p;
  AnimacionCampo& animacion = p.campo->Animacion();
  ASSERT_TRUE(animacion.enMarcha());
  QSignalSpy fotogramas(&animacion, &AnimacionCampo::Fotograma);
  // Frames while the clock stands still move nothing, however many come.
  ASSERT_TRUE(fotogramas.wait(5000));
  QTest::qWait(3 * animacion.periodoMs());
  EXPECT_EQ(PosicionDe(p.campo, EjercicioCampo::kDiana), QPointF(4500, 3000));
  // Half a second on the clock: 500 twips at 1000 twips a second, in one
  // frame or several.
  p.reloj.reloj.Avanza(500);
  fotogramas.clear();
  ASSERT_TRUE(fotogramas.wait(5000));
  EXPECT_EQ(PosicionDe(p.campo, EjercicioCampo::kDiana), QPointF(5000, 3000));
  EXPECT_EQ(p.campo->ColorEn(5000 + 540, 3000), EjercicioCampo::kColorDiana);
  EXPECT_EQ(p.campo->ColorEn(4500 - 540, 3000), EjercicioCampo::kColorFondo);
}

TEST(Campo, UnaParadaNoCuentaElTiempoParado) {
  RelojDePrueba r;
  AnimacionCampo animacion;
  QSignalSpy fotogramas(&animacion, &AnimacionCampo::Fotograma);
  animacion.Arranca();
  r.reloj.Avanza(30);
  animacion.Paso();
  animacion.Para();
  r.reloj.Avanza(1000);
  animacion.Arranca();
  r.reloj.Avanza(20);
  animacion.Paso();
  ASSERT_EQ(fotogramas.size(), 2);
  EXPECT_DOUBLE_EQ(fotogramas[0][0].toDouble(), 30.0);
  EXPECT_DOUBLE_EQ(fotogramas[1][0].toDouble(), 20.0);
}

TEST(Campo, ElColorFueraDelCampoNoEsUnColor) {
  LienzoEjercicio campo;
  campo.resize(100, 50);
  campo.Limpia(Qt::green);
  EXPECT_EQ(campo.ColorEn(ATwips(99), ATwips(49)), QColor(Qt::green));
  for (QPointF fuera : {QPointF(-ATwips(1), 0), QPointF(ATwips(100), 0), QPointF(0, ATwips(50)),
                        QPointF(qQNaN(), 0), QPointF(0, qInf())})
    EXPECT_FALSE(campo.ColorEn(fuera.x(), fuera.y()).isValid()) << fuera.x() << " " << fuera.y();
}

}  // namespace
}  // namespace zev

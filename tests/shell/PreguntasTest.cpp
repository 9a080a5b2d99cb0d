// The patient the shell owns and the save question: the ID setter refuses
// what could not name a results file, and the save panel pads its lines by
// the program's rule.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "CuadroFinal.h"
#include "EtiquetaClic.h"
#include "PanelPregunta.h"

#include "Enlace.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

TEST(RellenoPregunta, BlancosSegunLaReglaDelPrograma) {
  const struct {
    RellenoPregunta regla;
    int largo;
    int blancos;
  } casos[] = {
      {{20, 2}, 11, 15},  // centred on 20 columns, the half rounded down
      {{20, 2}, 60, 0},   // a long line is never given a negative count
      {{33, 1}, 10, 23},  // right-aligned on 33 columns
      {{32, 1}, 32, 0},
      {{20, 0}, 5, 15},   // a divisor of 0 counts as 1
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.regla.Blancos(c.largo), c.blancos) << c.regla.base << '/' << c.regla.divisor << ' ' << c.largo;
    EXPECT_EQ(c.regla.Aplica(QString(c.largo, u'x')), QString(c.blancos, u' ') + QString(c.largo, u'x'));
  }
}

class PacienteShell : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GrabaEnlace(m_inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P1"), {}, false, QStringLiteral("V")}));
    m_a = std::make_unique<Arranque>(m_inst);
    ASSERT_TRUE(m_a->form->arrancado());
  }
  QString Cabecera() const { return m_a->form->findChild<QLabel*>(QStringLiteral("ID"))->text(); }

  InstalacionPrueba m_inst;
  std::unique_ptr<Arranque> m_a;
};

TEST_F(PacienteShell, ElSetterSoloTomaIDsQuePuedenNombrarUnFichero) {
  FormEjercicio& f = *m_a->form;
  const struct {
    const char* id;
    bool tomado;
    const char* queda;
  } casos[] = {{"../x", false, "P1"}, {"dos palabras", false, "P1"}, {"a\\b", false, "P1"},
               {"P-2_b", true, "P-2_b"}, {"", true, ""}};
  for (const auto& c : casos) {
    EXPECT_EQ(f.FijaIDPaciente(QString::fromLatin1(c.id)), c.tomado) << c.id;
    EXPECT_EQ(f.IDPaciente(), QString::fromLatin1(c.queda)) << c.id;
    EXPECT_EQ(Cabecera(), QString::fromLatin1(c.queda)) << c.id;
  }
}

TEST_F(PacienteShell, LaPreguntaDeGrabarCentraSusLineasYNombraElFichero) {
  FormEjercicio& f = *m_a->form;
  QTest::mouseClick(f.BotonBarra(Boton::Graba), Qt::LeftButton);
  ASSERT_TRUE(f.FrmGraba()->isVisible());
  const QString pregunta = f.Mensaje(3);
  const QString nombre = f.ficheroResultados();
  ASSERT_TRUE(nombre.startsWith(QStringLiteral("P1(")));
  const auto blancos = [](const QString& t) { return QString(std::max<int>(0, 20 - t.size() / 2), u' '); };
  EXPECT_EQ(f.FrmGraba()->Mensa()->text(),
            u'\n' + blancos(pregunta) + pregunta + u'\n' + blancos(nombre) + nombre + QStringLiteral(" ?"));
  // The shell's own exercise saves without a patient too.
  QTest::mouseClick(f.BotonBarra(Boton::Graba), Qt::LeftButton);
  ASSERT_TRUE(f.FijaIDPaciente({}));
  QTest::mouseClick(f.BotonBarra(Boton::Graba), Qt::LeftButton);
  EXPECT_TRUE(f.FrmGraba()->isVisible());
  EXPECT_TRUE(m_a->errores.isEmpty());
}

// The questions and the end box look the same in both themes: the light
// panel colour, and each button a one-pixel navy frame on the panel's
// colour round its navy caption.
TEST_F(PacienteShell, LasPreguntasSonClarasConBotonesEnmarcadosEnAzul) {
  FormEjercicio& f = *m_a->form;
  const QColor claro(233, 237, 244), marino(0, 0, 128);
  for (int tema = 0; tema < 2; ++tema) {
    for (QWidget* panel : {static_cast<QWidget*>(f.FrmGraba()), static_cast<QWidget*>(f.FrmPrefe()),
                           static_cast<QWidget*>(f.FrmImprime()), static_cast<QWidget*>(f.cuadroFinal())}) {
      const std::string nombre = panel->objectName().toStdString() + (tema ? " light" : " dark");
      const QImage imagen = panel->grab().toImage();
      EXPECT_EQ(imagen.pixelColor(2, 2), claro) << nombre;
      const auto botones = panel->findChildren<EtiquetaClic*>();
      ASSERT_FALSE(botones.isEmpty()) << nombre;
      for (const EtiquetaClic* b : botones) {
        if (b->text().isEmpty()) continue;
        const QRect r = b->geometry();
        EXPECT_EQ(imagen.pixelColor(r.left(), r.center().y()), marino) << nombre;
        EXPECT_EQ(imagen.pixelColor(r.right(), r.top() + 2), marino) << nombre;
        EXPECT_EQ(imagen.pixelColor(r.left() + 2, r.top() + 2), claro) << nombre;
        int letras = 0;
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
          for (int x = r.left() + 2; x < r.right() - 1; ++x) {
            const QColor c = imagen.pixelColor(x, y);
            letras += c.blue() > c.red() + 80;
          }
        EXPECT_GT(letras, 10) << nombre << " " << b->objectName().toStdString();
      }
    }
    QTest::mouseClick(f.control(QStringLiteral("LblID")), Qt::LeftButton, {}, QPoint(2, 2));
  }
}

}  // namespace
}  // namespace zev

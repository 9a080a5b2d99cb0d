// The power and size buttons of the chart's button panel and the eye label
// on the field, driven by real mouse events on a test installation.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "FormAVPPrueba.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"

#include "Azar.h"
#include "Decimales.h"
#include "PrefeAV.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormAVP>;

class PasosAVP : public prueba::FormAVPPrueba {
 protected:
  void Arranca(bool potencia) {
    av::PrefeAV p;
    p.distanciaCm = 300;
    p.seriePotencia = potencia;
    p.contrastePorCien = 50;
    ASSERT_TRUE(av::GrabaPrefeAV(inst.Pref(QStringLiteral("PrefeAVP")), p));
    ArrancaForm(5);
    IniciaCarta();
  }
  QPushButton* Boton(const char* nombre) { return form().findChild<QPushButton*>(QString::fromLatin1(nombre)); }
  // The panel slides in when the pointer reaches the right edge.
  void Pulsa(const char* nombre) {
    QTest::mouseMove(form().Campo(), QPoint(form().Campo()->width() / 2, form().Campo()->height() / 2));
    QTest::mouseMove(form().Campo(), QPoint(form().Campo()->width() - 2, form().Campo()->height() / 2));
    QPushButton* b = Boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    ASSERT_TRUE(b->isVisible()) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

// Each series shows its own pair of step buttons in one unbroken stack.
TEST_F(PasosAVP, CadaSerieMuestraSusBotonesDePaso) {
  for (const bool potencia : {false, true}) {
    arranque.reset();
    Arranca(potencia);
    EXPECT_EQ(Boton("CmdMasPot")->isHidden(), !potencia);
    EXPECT_EQ(Boton("CmdMenosPot")->isHidden(), !potencia);
    EXPECT_EQ(Boton("CmdMasCon")->isHidden(), potencia);
    EXPECT_EQ(Boton("CmdMenosCon")->isHidden(), potencia);
    // The visible buttons are stacked with neither gaps nor overlaps.
    QWidget* panel = form().findChild<QWidget*>(QStringLiteral("Botones"));
    QList<QRect> visibles;
    for (QPushButton* b : panel->findChildren<QPushButton*>())
      if (!b->isHidden()) visibles.push_back(b->geometry());
    std::sort(visibles.begin(), visibles.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
    int y = 0;
    for (const QRect& r : visibles) {
      EXPECT_EQ(r.y(), y);
      y = r.y() + r.height();
    }
    EXPECT_EQ(panel->height(), y);
  }
}

// The power steps are half a dioptre and the measurement is recorded under
// the power reached; an eye change from the field label starts again at 0.
TEST_F(PasosAVP, PasosDePotenciaYCambioDeOjoDesdeLaEtiqueta) {
  Arranca(true);
  Pulsa("CmdMasPot");
  Pulsa("CmdMasPot");
  Pulsa("CmdMenosPot");
  EXPECT_DOUBLE_EQ(form().estado().potencia, 0.5);
  QTest::keyClick(form().Entra(), '5');
  const auto& filas = form().medidas().series[static_cast<int>(av::TipoSerie::Potencia)].filas;
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_DOUBLE_EQ(filas.front().clave, 0.5);

  auto* ojo = form().findChild<QLabel*>(QStringLiteral("LabelOjo"));
  ASSERT_NE(ojo, nullptr);
  const QString antes = ojo->text();
  ojo->show();
  QTest::mouseClick(ojo, Qt::LeftButton);
  EXPECT_EQ(form().ojo(), 1);
  EXPECT_NE(ojo->text(), antes);
  EXPECT_DOUBLE_EQ(form().estado().potencia, 0);
  EXPECT_NEAR(form().estado().contraste, 0.5, 1e-9);
}

// "A" large and small walk the pages and stop at the first and the last.
TEST_F(PasosAVP, BotonesDeTamanoRecorrenLasPaginasSinSalirse) {
  Arranca(false);
  const int paginas = static_cast<int>(form().tablaAV().paginas.size());
  ASSERT_GE(paginas, 2);
  const struct {
    const char* boton;
    int veces;
    int pagina;
  } pasos[] = {{"CmdMenor", 1, 2}, {"CmdMenor", paginas + 2, paginas}, {"CmdMayor", 1, paginas - 1},
               {"CmdMayor", paginas + 2, 1}};
  for (const auto& p : pasos) {
    for (int i = 0; i < p.veces; ++i) Pulsa(p.boton);
    EXPECT_EQ(form().pagina(), p.pagina) << p.boton << " x" << p.veces;
  }
}

// The initial contrast typed in the data panel: a rise to 11 % goes on to
// 20 %, since the percent runs in ones up to 10 and in tens above.
TEST_F(PasosAVP, ContrasteInicialSaltaDe10A20) {
  Arranca(false);
  auto* dato = form().findChild<QLineEdit*>(QStringLiteral("Dato2"));
  ASSERT_NE(dato, nullptr);
  const struct {
    const char* antes;
    const char* escrito;
    const char* queda;
  } casos[] = {{"0.1", "0.11", "0.2"}, {"0.3", "0.11", "0.11"}, {"0.1", "0.12", "0.12"}, {"0.05", "0.11", "0.2"}};
  for (const auto& c : casos) {
    for (const char* texto : {c.antes, c.escrito}) {
      dato->setText(QString::fromLatin1(texto));
      QTest::keyClick(dato, Qt::Key_Return);
    }
    EXPECT_NEAR(Rdecimal(dato->text()), Rdecimal(QString::fromLatin1(c.queda)), 1e-9) << c.antes << " -> " << c.escrito;
  }
}

// After a key or a button the set in use, and only it, is marked.
TEST_F(PasosAVP, ElJuegoDeOptotiposEnUsoQuedaMarcado) {
  Arranca(false);
  const QColor marca(255, 255, 192);
  const auto Marcados = [this, &marca] {
    QStringList n;
    for (const char* b : {"CmdN", "CmdHOVT", "CmdS", "CmdL", "CmdY"})
      if (Boton(b)->palette().color(QPalette::Button) == marca) n << QString::fromLatin1(b);
    return n.join(u',').toStdString();
  };
  const struct {
    char tecla;        // 0: the button below
    const char* boton;
    const char* marcado;
  } pasos[] = {{'E', nullptr, "CmdS"}, {'C', nullptr, "CmdL"}, {0, "CmdHOVT", "CmdHOVT"},
               {'X', nullptr, "CmdY"}, {'X', nullptr, "CmdN"}, {0, "CmdS", "CmdS"}, {'N', nullptr, "CmdN"}};
  for (const auto& p : pasos) {
    if (p.tecla) QTest::keyClick(form().Entra(), p.tecla);
    else Pulsa(p.boton);
    EXPECT_EQ(Marcados(), p.marcado) << (p.tecla ? std::string(1, p.tecla) : std::string(p.boton));
  }
  // A single optotype leaves no line or column view to choose.
  QTest::keyClick(form().Entra(), 'M');
  EXPECT_FALSE(Boton("CmdH")->isEnabled());
  EXPECT_FALSE(Boton("CmdV")->isEnabled());
  QTest::keyClick(form().Entra(), 'M');
  EXPECT_TRUE(Boton("CmdH")->isEnabled());
}

// The yes/no questions end each line at the 31st column, whatever the
// length of the language line.
TEST_F(PasosAVP, PreguntasAlineadasALaColumna31) {
  Arranca(false);
  for (const char* nombre : {"MensaF", "MensaP"}) {
    auto* mensa = form().findChild<QLabel*>(QString::fromLatin1(nombre));
    ASSERT_NE(mensa, nullptr) << nombre;
    const QStringList lineas = mensa->text().split(u'\n');
    ASSERT_EQ(lineas.size(), 3) << nombre;
    EXPECT_TRUE(lineas[0].isEmpty());
    for (const QString& l : lineas.mid(1)) {
      EXPECT_FALSE(l.trimmed().isEmpty()) << nombre;
      if (l.trimmed().size() <= 31) EXPECT_EQ(l.size(), 31) << nombre << ": " << l.toStdString();
      else EXPECT_EQ(l, l.trimmed()) << nombre;
    }
  }
}

}  // namespace
}  // namespace zev

// The toolbar as described by an exercise: its places in order from the
// right end, an own button in its frame, the tips each place names, and
// the buttons no place names hidden.
// An own button may sit deeper in its frame and further right.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;

MedidasBarra Rejilla(double, double, int puestos) {
  MedidasBarra m;
  for (int k = 0; k < puestos; ++k) m.izquierdas.push_back(9000 - 1000.0 * k);
  m.arriba = 1500;
  m.lado = 1000;
  m.boton = 800;
  m.margen = 100;
  return m;
}

DescripcionEjercicio DescripcionConBarra() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.barra.puestos = {{Boton::Vuelve, 3}, {Boton::Inicio, 8, 0, 50, 30}, {Boton::Ayuda, -1}, {Boton::Graba, 0}};
  d.barra.medidas = Rejilla;
  return d;
}

class EjercicioConBarra final : public FormEjercicio {
 public:
  explicit EjercicioConBarra(Entorno entorno) : FormEjercicio(DescripcionConBarra(), std::move(entorno)) {
    m_marco = new QLabel(this);
    m_propio = new EtiquetaClic(this);
    barra()->FijaPropio(0, m_marco, m_propio);
  }
  QLabel* m_marco = nullptr;
  EtiquetaClic* m_propio = nullptr;

 private:
  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

TEST(BarraHerramientas, ColocaLosPuestosDescritosConSusTipsYOcultaLosDemas) {
  InstalacionPrueba inst;
  ArranqueEjercicio<EjercicioConBarra> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  const struct {
    QWidget* celda;
    QWidget* boton;
    double hundido;
    double corrido;
  } puestos[] = {{f.CeldaBarra(Boton::Vuelve), f.BotonBarra(Boton::Vuelve), 0, 0},
                 {a.form->m_marco, a.form->m_propio, 50, 30},
                 {f.CeldaBarra(Boton::Ayuda), f.BotonBarra(Boton::Ayuda), 0, 0},
                 {f.CeldaBarra(Boton::Graba), f.BotonBarra(Boton::Graba), 0, 0}};
  for (int k = 0; k < 4; ++k) {
    const RectTw celda = GeometriaTw(puestos[k].celda);
    const RectTw boton = GeometriaTw(puestos[k].boton);
    const double h = puestos[k].hundido;
    EXPECT_DOUBLE_EQ(celda.izquierda, 9000 - 1000.0 * k) << k;
    EXPECT_DOUBLE_EQ(celda.arriba, 1500) << k;
    EXPECT_DOUBLE_EQ(celda.ancho, 1000) << k;
    // Sunk h into its frame, and further right by its own shift.
    EXPECT_DOUBLE_EQ(boton.izquierda, celda.izquierda + 100 + h + puestos[k].corrido) << k;
    EXPECT_DOUBLE_EQ(boton.arriba, celda.arriba + 100 + h) << k;
    EXPECT_DOUBLE_EQ(boton.ancho, 800 - 2 * h) << k;
    EXPECT_DOUBLE_EQ(boton.alto, 800 - 2 * h) << k;
    EXPECT_TRUE(puestos[k].boton->isVisible()) << k;
  }
  for (Boton b : {Boton::Ajustes, Boton::Borra, Boton::Lee, Boton::Imprime, Boton::Prefe, Boton::Binaural})
    EXPECT_FALSE(f.BotonBarra(b)->isVisible()) << static_cast<int>(b);
  // The own button's tip stands centred under its frame.
  const RectTw tip8 = GeometriaTw(f.TexCmd(8));
  EXPECT_DOUBLE_EQ(tip8.izquierda, 8000 + 500 - tip8.ancho / 2);
  EXPECT_DOUBLE_EQ(tip8.arriba, 2500);

  // The pointer over a button shows the tip its place names, and none for
  // a place without one.
  QTest::mouseMove(f.BotonBarra(Boton::Vuelve));
  EXPECT_TRUE(f.TexCmd(3)->isVisible());
  EXPECT_FALSE(f.TexCmd(static_cast<int>(Boton::Vuelve))->isVisible());
  f.Boton_MouseMove(Boton::Ayuda);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(f.TexCmd(i)->isVisible()) << i;
  f.Boton_MouseMove(Boton::Graba);
  EXPECT_TRUE(f.TexCmd(0)->isVisible());
}

// A place the exercise leaves out (an own button it offers only in some
// runs) takes no frame: the places after it move up one, its button and
// frame are hidden, its tip too.
class EjercicioSinPropio final : public FormEjercicio {
 public:
  explicit EjercicioSinPropio(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {
    m_marco = new QLabel(this);
    m_propio = new EtiquetaClic(this);
    barra()->FijaPropio(0, m_marco, m_propio);
  }
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = DescripcionConBarra();
    d.barra.tomaPuesto = [](const PuestoBarra& p) { return p.propio != 0; };
    return d;
  }
  QLabel* m_marco = nullptr;
  EtiquetaClic* m_propio = nullptr;

 private:
  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

TEST(BarraHerramientas, UnPuestoDejadoFueraNoOcupaMarco) {
  InstalacionPrueba inst;
  ArranqueEjercicio<EjercicioSinPropio> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  EXPECT_FALSE(a.form->m_propio->isVisible());
  EXPECT_FALSE(a.form->m_marco->isVisible());
  EXPECT_FALSE(f.TexCmd(8)->isVisible());
  EXPECT_DOUBLE_EQ(GeometriaTw(f.CeldaBarra(Boton::Vuelve)).izquierda, 9000);
  EXPECT_DOUBLE_EQ(GeometriaTw(f.CeldaBarra(Boton::Ayuda)).izquierda, 8000);
  EXPECT_DOUBLE_EQ(GeometriaTw(f.CeldaBarra(Boton::Graba)).izquierda, 7000);
}

// The symbols are drawn after the form is made, before its first screen:
// every button shows its own there, and a picture the program gave a
// button before (the session's podium) is not drawn over.
TEST(BarraHerramientas, LosBotonesLlevanSuSimboloEnLaPrimeraPantalla) {
  InstalacionPrueba inst;
  Entorno entorno;
  entorno.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
  QStringList errores;
  entorno.avisaError = [&errores](QWidget*, const QString& texto) { errores << texto; };
  entorno.confirma = [](QWidget*, const QString&, const QString&) { return true; };
  entorno.informa = [](QWidget*, const QString&) {};
  entorno.termina = [] {};
  prueba::EjercicioPrueba recien(entorno);
  EXPECT_TRUE(recien.BotonBarra(Boton::Ayuda)->pixmap().isNull()) << "not drawn while the form is made";
  recien.BotonBarra(Boton::Prefe)->FijaImagen(IconoPodium());
  recien.Form_Load();
  ArranqueEjercicio<prueba::EjercicioPrueba>::Espera([&] { return recien.arrancado(); });
  ASSERT_TRUE(recien.arrancado()) << errores.join(u'\n').toStdString();
  for (int k = 0; k < kBotonesBarra; ++k) {
    const Boton b = static_cast<Boton>(k);
    const QPixmap esperado = b == Boton::Prefe ? IconoPodium() : IconoBoton(b);
    EXPECT_EQ(recien.BotonBarra(b)->pixmap().toImage(), esperado.toImage()) << k;
  }
}

// A toolbar tip goes when the pointer leaves its cell, and when the cell's
// action runs (here one that opens a panel over the window).
TEST(BarraHerramientas, UnTipSeVaAlSalirYAlPulsar) {
  InstalacionPrueba inst;
  ArranqueEjercicio<prueba::EjercicioPrueba> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  const auto algunTip = [&f] {
    for (int i = 0; i < 20; ++i)
      if (f.TexCmd(i)->isVisible()) return true;
    return false;
  };
  const struct {
    const char* caso;
    QWidget* boton;
    bool pulsa;
  } casos[] = {
      {"leaving a button", f.BotonBarra(Boton::Prefe), false},
      {"leaving a toggle", f.conmutadores()->Boton(Conmutador::Sonido), false},
      {"pressing a button", f.BotonBarra(Boton::Prefe), true},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(c.boton->isVisible()) << c.caso;
    QTest::mouseMove(c.boton);
    ASSERT_TRUE(algunTip()) << c.caso;
    if (c.pulsa) {
      QTest::mouseClick(c.boton, Qt::LeftButton, {}, c.boton->rect().center());
      EXPECT_TRUE(f.FrmPrefe()->isVisible()) << c.caso;
    } else {
      QEvent sale(QEvent::Leave);
      QApplication::sendEvent(c.boton, &sale);
    }
    EXPECT_FALSE(algunTip()) << c.caso;
  }
}

}  // namespace
}  // namespace zev

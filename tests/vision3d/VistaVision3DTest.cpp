// The viewer's viewing screen and its results, driven with real mouse and
// key events: every key of the key table with its effect, the control
// panel's buttons and size slider, the mode list, marking a view, the end
// dialog's YES ending only once the saved message goes (and not at all
// when the save failed), the search with its snapshot and the older
// layouts, and the print of the window.

#include "Form3D.h"

#include "PdfPrueba.h"
#include "ArranqueEjercicioPrueba.h"
#include "PantallasEjercicio.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "ListaModos3D.h"
#include "PanelPregunta.h"
#include "PanelResultadosEjercicio.h"
#include "PanelTeclado3D.h"

#include "EtiquetaClic.h"
#include "IconosBarra.h"
#include "PanelMensaje.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<Form3D>;
using vision3d::FormatoVision3D;

const QByteArray kEnlace = "\"W7\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n";

class Vista3D : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::EscribeComunesPantalla(inst, prueba::kPantallasPrueba[3]);
    const QString set = QStringLiteral("ZEV-stereo");
    const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/") + set + u'/';
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/") + set));
    for (const QString& n : ListaFicheros(origen)) QFile::copy(origen + n, inst.Ruta(QStringLiteral("Prog/") + set + u'/' + n));
    inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
  }
  void Arranca() {
    a = std::make_unique<Arranque>(inst, true, prueba::Pantalla(prueba::kPantallasPrueba[3]));
    ASSERT_TRUE(f().arrancado());
    // The defaults' message goes first.
    f().panelMensaje()->mensajero().stop();
    f().panelMensaje()->hide();
  }
  Form3D& f() { return *a->form; }
  void Pulsa(QWidget* w) {
    ASSERT_TRUE(w && w->isVisible()) << (w ? w->objectName().toStdString() : "null");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }
  void Tecla(int tecla, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(f().Lienzo(), static_cast<Qt::Key>(tecla), m);
    QCoreApplication::processEvents();
  }
  void AbreVista() {
    Pulsa(f().BotonBarra(Boton::Inicio));
    ASSERT_TRUE(f().enVista());
  }
  QString Carpeta() const { return inst.Ruta(QStringLiteral("Resul/Vision3D")); }
  QStringList Ficheros() const { return ListaFicheros(Carpeta()); }
  std::unique_ptr<FicheroLeido> LeeGuardado(const QString& nombre) const {
    return LeeFichero(FormatoVision3D(), Carpeta(), nombre);
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Vista3D, CadaTeclaConSuEfecto) {
  Arranca();
  AbreVista();
  EXPECT_TRUE(f().Teclado()->isVisible());
  EXPECT_TRUE(f().LineaDisparidad()->isVisible());
  // The fit flag is clear: size step 0 whatever the preferences held.
  EXPECT_EQ(f().paso(), 0);
  const QSize ventana = f().size();
  const QSize figura = f().ImagenI().size();
  struct Caso {
    const char* nombre;
    int tecla;
    Qt::KeyboardModifiers mod;
    std::function<bool()> efecto;
  };
  const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
  Form3D& v = f();
  const std::vector<Caso> casos = {
      {"right", Qt::Key_Right, {}, [&] { return v.offsetX() == 4; }},
      {"right", Qt::Key_Right, {}, [&] { return v.offsetX() == 8; }},
      {"right", Qt::Key_Right, {}, [&] { return v.offsetX() == 12; }},
      {"right", Qt::Key_Right, {}, [&] { return v.offsetX() == 16; }},
      // Five presses: X = 20, the pictures 40 pixels apart, a disparity shown.
      {"right", Qt::Key_Right, {}, [&] {
         const auto g = vision3d::CalculaGeometria(figura, ventana, 0, v.offsetX(), 0);
         return v.offsetX() == 20 && g.derecha.left() - g.izquierda.left() == 40 && v.disparidad().x > 0 &&
                v.LineaDisparidad()->text().startsWith(QStringLiteral("Disparidad X = "));
       }},
      {"left", Qt::Key_Left, {}, [&] { return v.offsetX() == 16; }},
      {"keypad 4, Num Lock off", Qt::Key_Left, kp, [&] { return v.offsetX() == 12; }},
      {"keypad 6, Num Lock off", Qt::Key_Right, kp, [&] { return v.offsetX() == 16; }},
      {"up", Qt::Key_Up, {}, [&] { return v.offsetY() == -4; }},
      {"keypad 2, Num Lock off", Qt::Key_Down, kp, [&] { return v.offsetY() == 0; }},
      {"insert", Qt::Key_Insert, {}, [&] { return v.offsetY() == 4; }},
      {"R", Qt::Key_R, {}, [&] { return v.offsetX() == 0 && v.offsetY() == 0; }},
      {"C", Qt::Key_C, {}, [&] { return v.modo() == 1; }},
      {"V", Qt::Key_V, {}, [&] { return v.modo() == 2; }},
      {"H", Qt::Key_H, {}, [&] { return v.modo() == 4; }},
      {"O", Qt::Key_O, {}, [&] { return v.modo() == 5; }},
      {"A", Qt::Key_A, {}, [&] { return v.modo() == 3; }},
      {"C", Qt::Key_C, {}, [&] { return v.modo() == 1; }},
      {"B", Qt::Key_B, {}, [&] { return v.modo() == 3 && v.FrmSeleccion()->marcado() == 3; }},
      {"P", Qt::Key_P, {}, [&] { return v.modo() == 6 && v.paralelo() && !v.LineaDisparidad()->isVisible(); }},
      {"Z", Qt::Key_Z, {}, [&] { return v.modo() == 7 && !v.paralelo(); }},
      {"X", Qt::Key_X, {}, [&] { return v.paralelo(); }},
      {"8", Qt::Key_8, {}, [&] { return !v.paralelo(); }},
      {"A", Qt::Key_A, {}, [&] { return v.modo() == 3 && v.LineaDisparidad()->isVisible(); }},
      {"keypad 8, Num Lock off", Qt::Key_Up, kp, [&] { return v.offsetY() == -4 && !v.paralelo(); }},
      {"plus", Qt::Key_Plus, {}, [&] { return v.paso() == 16; }},
      {"=+", Qt::Key_Equal, {}, [&] { return v.paso() == 32; }},
      {"keypad plus", Qt::Key_Plus, kp, [&] { return v.paso() == 48; }},
      {"minus", Qt::Key_Minus, {}, [&] { return v.paso() == 32; }},
      {"keypad minus", Qt::Key_Minus, kp, [&] { return v.paso() == 16; }},
      {"G", Qt::Key_G, {}, [&] { return v.equilibrio(); }},
      {"D", Qt::Key_D, {}, [&] { return !v.verDisparidad() && !v.LineaDisparidad()->isVisible(); }},
      {"F2", Qt::Key_F2, {}, [&] { return v.verDisparidad(); }},
      {"F3", Qt::Key_F3, {}, [&] { return v.Lienzo()->cursor().shape() == Qt::BlankCursor; }},
      {"F3", Qt::Key_F3, {}, [&] { return v.Lienzo()->cursor().shape() != Qt::BlankCursor; }},
      {"space", Qt::Key_Space, {}, [&] { return v.nivel() == 1 && v.figura() == 2; }},
      {"keypad 7, Num Lock off", Qt::Key_Home, kp, [&] { return v.nivel() == 2 && v.figura() == 2; }},
      {"keypad 1, Num Lock off", Qt::Key_End, kp, [&] { return v.nivel() == 1; }},
      {"keypad 9, Num Lock off", Qt::Key_PageUp, kp, [&] { return v.figura() == 3; }},
      {"9", Qt::Key_9, {}, [&] { return v.figura() == 3; }},
      {"keypad 3, Num Lock off", Qt::Key_PageDown, kp, [&] { return v.figura() == 2; }},
      {"3", Qt::Key_3, {}, [&] { return v.figura() == 1; }},
      {"3", Qt::Key_3, {}, [&] { return v.figura() == 1; }},
      {"7", Qt::Key_7, {}, [&] { return v.nivel() == 2; }},
      {"1", Qt::Key_1, {}, [&] { return v.nivel() == 1; }},
      {"1", Qt::Key_1, {}, [&] { return v.nivel() == 1; }},
      // Space on the last figure of the last level: level 1, figure 1.
      {"home", Qt::Key_Home, {}, [&] { return v.nivel() == 2; }},
      {"home", Qt::Key_Home, {}, [&] { return v.nivel() == 3; }},
      {"home", Qt::Key_Home, {}, [&] { return v.nivel() == 4; }},
      {"home", Qt::Key_Home, {}, [&] { return v.nivel() == 4; }},
      {"page up", Qt::Key_PageUp, {}, [&] { return v.figura() == 2; }},
      {"page up", Qt::Key_PageUp, {}, [&] { return v.figura() == 3; }},
      {"space", Qt::Key_Space, {}, [&] { return v.nivel() == 1 && v.figura() == 1; }},
      {"M", Qt::Key_M, {}, [&] {
         return v.marcada() && v.resultadosSinGrabar() && v.medida().y == -4 && v.medida().paso == 16 &&
                v.medida().equilibrio == 1 && v.medida().modo == 3;
       }},
      {"esc", Qt::Key_Escape, {}, [&] { return !v.Teclado()->isVisible(); }},
      {"esc", Qt::Key_Escape, {}, [&] { return v.Teclado()->isVisible(); }},
      {"F", Qt::Key_F, {}, [&] {
         const int resto = std::min(ventana.height() - figura.height(), ventana.width() - figura.width());
         return v.ajuste() && v.paso() == resto / 16 * 16;
       }},
  };
  for (const Caso& c : casos) {
    Tecla(c.tecla, c.mod);
    EXPECT_TRUE(c.efecto()) << c.nombre << ": X " << v.offsetX() << " Y " << v.offsetY() << " mode " << v.modo()
                            << " step " << v.paso() << " level " << v.nivel() << " figure " << v.figura();
  }
  // Letters typed never reach the key box.
  EXPECT_TRUE(f().Entra()->text().isEmpty());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
}

TEST_F(Vista3D, BotonesDelPanelYDeslizador) {
  Arranca();
  AbreVista();
  PanelTeclado3D* t = f().Teclado();
  using B = PanelTeclado3D;
  // The panel stands at the right edge, and moves to the left one.
  EXPECT_EQ(t->geometry().right(), f().width() - 9);
  struct Caso {
    B::Boton boton;
    std::function<bool()> efecto;
  };
  Form3D& v = f();
  const std::vector<Caso> casos = {
      {B::CmdDer, [&] { return v.offsetX() == 4; }},      {B::CmdDer, [&] { return v.offsetX() == 8; }},
      {B::CmdIzq, [&] { return v.offsetX() == 4; }},      {B::CmdDown, [&] { return v.offsetY() == 4; }},
      {B::CmdUp, [&] { return v.offsetY() == 0; }},       {B::CmdUp, [&] { return v.offsetY() == -4; }},
      {B::Command1, [&] { return v.offsetY() == 0 && v.offsetX() == 4; }},
      {B::CmdCentro, [&] { return v.offsetX() == 0; }},
      {B::CmdGrises, [&] { return v.equilibrio(); }},     {B::CmdSwap, [&] { return !v.paralelo(); }},
      {B::CmdSwap, [&] { return v.paralelo(); }},
      {B::FiguraMas, [&] { return v.figura() == 2; }},    {B::NivelMas, [&] { return v.nivel() == 2 && v.figura() == 1; }},
      {B::FiguraMas, [&] { return v.figura() == 2; }},    {B::FiguraMenos, [&] { return v.figura() == 1; }},
      {B::FiguraMenos, [&] { return v.figura() == 1; }},  {B::NivelMenos, [&] { return v.nivel() == 1; }},
      {B::NivelMenos, [&] { return v.nivel() == 1; }},
      {B::CmdFit, [&] {
         const QSize fig = v.ImagenI().size();
         const int resto = std::min(v.height() - fig.height(), v.width() - fig.width());
         return v.ajuste() && v.paso() == std::max(resto / 16 * 16, vision3d::PasoMinimoPara(fig.width()));
       }},
      {B::CmdCien, [&] { return v.paso() == 0; }},
      {B::CmdLado, [&] { return v.panelIzquierda() && v.Teclado()->x() == 8; }},
  };
  for (const Caso& c : casos) {
    Pulsa(t->boton(c.boton));
    EXPECT_TRUE(c.efecto()) << t->boton(c.boton)->objectName().toStdString();
  }
  // The binaural list opens on the panel and closes again.
  Pulsa(t->boton(B::CmdBina));
  ASSERT_NE(f().Binaurales(), nullptr);
  EXPECT_TRUE(f().Binaurales()->isVisible());
  EXPECT_TRUE(t->geometry().contains(f().Binaurales()->pos()));
  Pulsa(t->boton(B::CmdBina));
  EXPECT_FALSE(f().Binaurales()->isVisible());
  // The size knob dragged far right stops at 1024; far left, at -768 or at
  // the step's lower bound, whichever is higher.
  QWidget* knob = t->Deslizador();
  const int x0 = knob->width() / 2;
  auto arrastra = [&](int dx) {
    QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(x0, 2));
    QMouseEvent mueve(QEvent::MouseMove, QPointF(x0 + dx, 2), knob->mapToGlobal(QPointF(x0 + dx, 2)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(knob, &mueve);
    QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(x0 + dx, 2));
  };
  arrastra(5000);
  EXPECT_EQ(f().paso(), 1024);
  const int derecha = knob->x();
  arrastra(-5000);
  EXPECT_EQ(f().paso(), std::max(-768, vision3d::PasoMinimoPara(f().ImagenI().width())));
  EXPECT_LT(knob->x(), derecha);
  // The + key goes on beyond the slider's end.
  arrastra(5000);
  Tecla(Qt::Key_Plus);
  EXPECT_EQ(f().paso(), 1040);
  // A click on the picture hides the panel and shows it again.
  Pulsa(f().Lienzo());
  EXPECT_FALSE(t->isVisible());
  Pulsa(f().Lienzo());
  EXPECT_TRUE(t->isVisible());
  // Back to the control screen: the view is noted and shown.
  Pulsa(t->boton(B::CmdExit));
  EXPECT_FALSE(f().enVista());
  EXPECT_FALSE(f().Lienzo()->isVisible());
  EXPECT_TRUE(f().resultadosVistos());
  // A click on the preview board puts it away.
  Pulsa(f().Pizarra());
  EXPECT_FALSE(f().Pizarra()->isVisible());
  EXPECT_EQ(f().Resul(3)->text(), QString::number(f().porcentaje()));
}

// The panel's buttons show their pictures, the exit, binaural and save
// buttons the toolbar's; only the reset, fit, 100% and balance buttons show
// captions. Each kind of button has a picture of its own.
TEST_F(Vista3D, LosBotonesDelPanelMuestranSusDibujos) {
  Arranca();
  AbreVista();
  PanelTeclado3D* t = f().Teclado();
  using B = PanelTeclado3D;
  const std::set<int> conTexto = {B::Command1, B::CmdCentro, B::CmdFit, B::CmdCien, B::CmdGrises};
  std::vector<QImage> dibujos;
  for (int k = 0; k < B::kBotones; ++k) {
    EtiquetaClic* b = t->boton(static_cast<B::Boton>(k));
    SCOPED_TRACE(b->objectName().toStdString());
    if (conTexto.count(k)) {
      EXPECT_FALSE(b->text().isEmpty());
      EXPECT_TRUE(ImagenTeclado3D(static_cast<B::Boton>(k)).isNull());
      continue;
    }
    EXPECT_TRUE(b->text().isEmpty());
    ASSERT_FALSE(b->pixmap().isNull());
    // Painted: the button's middle holds the picture's ink.
    const QImage pintado = b->grab().toImage();
    int tinta = 0;
    for (int y = 0; y < pintado.height(); ++y)
      for (int x = 0; x < pintado.width(); ++x) tinta += qGray(pintado.pixel(x, y)) < 90;
    EXPECT_GT(tinta, 20);
    dibujos.push_back(ImagenTeclado3D(static_cast<B::Boton>(k)).toImage());
  }
  EXPECT_EQ(ImagenTeclado3D(B::NivelMas).toImage(), ImagenTeclado3D(B::FiguraMas).toImage());
  EXPECT_EQ(ImagenTeclado3D(B::CmdExit).toImage(), IconoBoton(Boton::Vuelve).toImage());
  for (B::Boton a : {B::CmdUp, B::CmdDown, B::CmdIzq, B::CmdDer, B::CmdSwap, B::CmdLado, B::NivelMas, B::NivelMenos})
    for (B::Boton b : {B::CmdUp, B::CmdDown, B::CmdIzq, B::CmdDer, B::CmdSwap, B::CmdLado, B::NivelMas, B::NivelMenos})
      if (a < b) { EXPECT_NE(ImagenTeclado3D(a).toImage(), ImagenTeclado3D(b).toImage()) << a << " " << b; }
}

// The panel's tips 13 to 15: over the exit, save and binaural buttons each
// shows its own and hides the other two; over the level's plus button 13
// and 14 go and 15 stays; over the bare panel all three go.
TEST_F(Vista3D, LosTipsDelPanel) {
  Arranca();
  AbreVista();
  PanelTeclado3D* t = f().Teclado();
  using B = PanelTeclado3D;
  const auto visibles = [&] {
    std::vector<int> v;
    for (int k = 13; k <= 15; ++k)
      if (t->Tip(k)->isVisible()) v.push_back(k);
    return v;
  };
  const struct {
    std::function<void()> mueve;
    std::vector<int> tips;
  } pasos[] = {
      {[&] { QTest::mouseMove(t->boton(B::CmdExit)); }, {13}},
      {[&] { QTest::mouseMove(t->boton(B::CmdSaveF)); }, {14}},
      {[&] { QTest::mouseMove(t->boton(B::CmdBina)); }, {15}},
      {[&] { QTest::mouseMove(t->boton(B::NivelMas)); }, {15}},
      {[&] { QTest::mouseMove(t->boton(B::CmdExit)); }, {13}},
      {[&] { QTest::mouseMove(t->boton(B::NivelMas)); }, {}},
      {[&] { QTest::mouseMove(t->boton(B::CmdSaveF)); }, {14}},
      {[&] { QTest::mouseMove(t, QPoint(t->width() / 2, t->height() - 4)); }, {}},
  };
  int paso = 0;
  for (const auto& p : pasos) {
    p.mueve();
    EXPECT_EQ(visibles(), p.tips) << paso;
    ++paso;
  }
  // Each tip hangs under its button, on the panel, with its line's text:
  // exit, save the view, binaural.
  const std::pair<B::Boton, int> bajo[] = {{B::CmdExit, 13}, {B::CmdSaveF, 14}, {B::CmdBina, 15}};
  EXPECT_EQ(t->Tip(13)->text(), QStringLiteral(" Salir "));
  EXPECT_EQ(t->Tip(14)->text(), QStringLiteral(" Graba la vista "));
  EXPECT_EQ(t->Tip(15)->text(), QStringLiteral(" Binaurales "));
  for (const auto& [boton, tip] : bajo) {
    EXPECT_GE(t->Tip(tip)->y(), t->boton(boton)->geometry().bottom()) << tip;
    EXPECT_TRUE(t->rect().contains(t->Tip(tip)->geometry())) << tip;
  }
}

// On the viewing screen the control screen's preview stays out of sight,
// also when a message goes or a mode is chosen there; it is back on the
// control screen.
TEST_F(Vista3D, LaVistaPreviaNoSaleSobreLaPantallaDeVision) {
  Arranca();
  ASSERT_TRUE(f().Pizarra()->isVisible());
  AbreVista();
  const auto encima = [&] {
    const QRect r = f().Pizarra()->geometry();
    return f().childAt(r.center());
  };
  emit f().panelMensaje()->Oculto();
  EXPECT_FALSE(f().Pizarra()->isVisible());
  EXPECT_NE(encima(), f().Pizarra());
  f().EligeModo(1);
  EXPECT_FALSE(f().Pizarra()->isVisible());
  EXPECT_NE(encima(), f().Pizarra());
  Pulsa(f().Teclado()->boton(PanelTeclado3D::CmdExit));
  ASSERT_FALSE(f().enVista());
  EXPECT_TRUE(f().Pizarra()->isVisible());
}

// The results panel's title and rows stand apart: no two captions or
// values on show overlap, and none passes the panel's lower edge.
TEST_F(Vista3D, ElPanelDeResultadosNoSolapaSusLineas) {
  Arranca();
  QWidget* panel = f().FrmResultados();
  std::vector<QLabel*> vistas;
  for (QLabel* l : panel->findChildren<QLabel*>())
    if (l->isVisibleTo(panel)) vistas.push_back(l);
  ASSERT_GE(vistas.size(), 6u);
  for (size_t i = 0; i < vistas.size(); ++i) {
    EXPECT_LE(vistas[i]->geometry().bottom(), panel->height()) << vistas[i]->objectName().toStdString();
    for (size_t j = i + 1; j < vistas.size(); ++j)
      EXPECT_FALSE(vistas[i]->geometry().intersects(vistas[j]->geometry()))
          << vistas[i]->objectName().toStdString() << " " << vistas[j]->objectName().toStdString();
  }
}

TEST_F(Vista3D, ListaDeModos) {
  Arranca();
  ListaModos3D* lista = f().FrmSeleccion();
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(lista->Selecc(6)->text(), QStringLiteral("Paralelos"));
  const int franja = lista->height() / 9;
  // The title stripe chooses nothing; stripe k chooses mode k - 1.
  QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(4, franja / 2));
  EXPECT_EQ(f().modo(), 3);
  QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(4, 2 * franja + franja / 2));
  EXPECT_EQ(f().modo(), 1);
  EXPECT_EQ(lista->marcado(), 1);
  Pulsa(lista->Selecc(7));
  EXPECT_EQ(f().modo(), 7);
  EXPECT_FALSE(f().paralelo());
  Pulsa(lista->Selecc(0));
  EXPECT_EQ(f().modo(), 0);
  EXPECT_EQ(lista->marcado(), 0);
}

// YES in the end dialog writes the marked view and ends the program only
// once the saved message hides.
TEST_F(Vista3D, LaVistaMarcadaSeGrabaAlSalir) {
  Arranca();
  AbreVista();
  for (int k = 0; k < 5; ++k) Tecla(Qt::Key_Right);
  Tecla(Qt::Key_M);
  const vision3d::Medida3D marcada = f().medida();
  for (int k = 0; k < 2; ++k) Tecla(Qt::Key_Left);
  Pulsa(f().Teclado()->boton(PanelTeclado3D::CmdExit));
  // Back on the control screen the view on show is the one noted.
  EXPECT_EQ(f().medida().x, 12);
  Pulsa(f().BotonBarra(Boton::Vuelve));
  ASSERT_TRUE(f().cuadroFinal()->isVisible());
  EXPECT_FALSE(a->terminado);
  Pulsa(f().cuadroFinal()->BotonSi());
  ASSERT_EQ(Ficheros().size(), 1);
  EXPECT_FALSE(a->terminado);
  EXPECT_TRUE(f().panelMensaje()->isVisible());
  Arranque::Espera([&] { return a->terminado; }, 5000);
  EXPECT_TRUE(a->terminado);
  const QString nombre = Ficheros().front();
  const auto leido = LeeGuardado(nombre);
  ASSERT_NE(leido, nullptr);
  const vision3d::Fichero3D& d = FormatoVision3D::DatosDe(*leido);
  EXPECT_EQ(d.id, QStringLiteral("W7"));
  EXPECT_EQ(d.nombre, nombre);
  EXPECT_EQ(d.medida.x, 12);
  EXPECT_EQ(d.medida.distancia, 100);
  EXPECT_EQ(d.lineas.value(0), f().tituloPrograma() + QStringLiteral(". Distancia = 100 cm."));
  EXPECT_EQ(d.lineas.value(2), QStringLiteral("  Disparidad X = 12, Disparidad Y = 0"));
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Vision3D/") + nombre);
  EXPECT_TRUE(bytes.contains("\r\n100,3,1,1,12,0,0,0\r\n")) << bytes.toStdString();
  EXPECT_NE(marcada.x, 12);
}

TEST_F(Vista3D, UnaGrabacionFallidaNoTerminaNiBorraLaMarca) {
  Arranca();
  AbreVista();
  Tecla(Qt::Key_M);
  Pulsa(f().Teclado()->boton(PanelTeclado3D::CmdExit));
  // The results folder is gone and a file stands in its place.
  QDir(Carpeta()).removeRecursively();
  inst.Escribe(QStringLiteral("Resul/Vision3D"), "x");
  Pulsa(f().BotonBarra(Boton::Vuelve));
  ASSERT_TRUE(f().cuadroFinal()->isVisible());
  Pulsa(f().cuadroFinal()->BotonSi());
  EXPECT_FALSE(a->errores.isEmpty());
  EXPECT_FALSE(f().panelMensaje()->hayPendiente());
  EXPECT_FALSE(a->terminado);
  EXPECT_TRUE(f().marcada());
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Vision3D")), QByteArray("x"));
}

// The search shows a stored view, Cancel puts the measured one back with
// its disparities as they were, OK takes the file as the marked view; an
// older file opens with what it lacks filled in, a stored side-by-side
// view as the original pair; a search of every patient rewrites every file.
TEST_F(Vista3D, BuscaInstantaneaYFicherosViejos) {
  QDir().mkpath(Carpeta());
  inst.Escribe(QStringLiteral("Resul/Vision3D/W7(2019-05-06)09h00mDR"), "\"W7\",\"W7(2019-05-06)09h00mDR\",1\r\n\"viejo\"\r\n40,6,2,2\r\n");
  inst.Escribe(QStringLiteral("Resul/Vision3D/Q1(2019-05-06)09h00mDR"), "\"Q1\",\"Q1(2019-05-06)09h00mDR\",1\r\n\"otro\"\r\n50,1,9,0\r\n");
  inst.Escribe(QStringLiteral("Resul/Vision3D/Q2(2019-05-06)09h00mDR"), "\"Q2\",\"roto\",3\r\n");
  Arranca();
  AbreVista();
  for (int k = 0; k < 3; ++k) Tecla(Qt::Key_Right);
  Tecla(Qt::Key_M);
  Pulsa(f().Teclado()->boton(PanelTeclado3D::CmdSaveF));
  ASSERT_EQ(Ficheros().size(), 4);
  EXPECT_TRUE(f().marcada());
  Pulsa(f().Teclado()->boton(PanelTeclado3D::CmdExit));
  const vision3d::Medida3D antes = f().medida();
  const vision3d::Disparidad disparidad = f().disparidad();
  EXPECT_NE(disparidad.x, std::round(disparidad.x));

  Pulsa(f().BotonBarra(Boton::Lee));
  PanelBusca* busca = f().FrmBusca();
  ASSERT_TRUE(busca->isVisible());
  QListWidget* lista = busca->ListaFichBusca();
  ASSERT_EQ(lista->count(), 2);
  // The older file, newest last: four values, a side-by-side mode.
  const QRect fila = lista->visualItemRect(lista->item(1));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila.center());
  EXPECT_EQ(f().distancia(), 40);
  EXPECT_EQ(f().offsetX(), 0);
  EXPECT_EQ(f().paso(), 100);
  EXPECT_FALSE(f().equilibrio());
  EXPECT_EQ(f().modo(), 0);
  EXPECT_EQ(f().FrmSeleccion()->marcado(), 6);
  EXPECT_EQ(f().medida().porcentaje, vision3d::PorcentajeDePaso(f().ImagenI().width(), 100));
  EXPECT_EQ(f().Resul(3)->text(), QString::number(f().medida().porcentaje));
  Pulsa(busca->CmdCancelaBusca());
  EXPECT_FALSE(busca->isVisible());
  EXPECT_EQ(f().offsetX(), 12);
  EXPECT_EQ(f().distancia(), 100);
  EXPECT_EQ(f().medida(), antes);
  EXPECT_EQ(f().disparidad().x, disparidad.x);
  // A save after Cancel stores what was measured.
  Pulsa(f().BotonBarra(Boton::Graba));
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  Pulsa(f().FrmGraba()->BotonOK());
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();

  // OK takes the chosen file as the marked view.
  Pulsa(f().BotonBarra(Boton::Lee));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(lista->count() - 1)).center());
  Pulsa(busca->CmdOKLee());
  EXPECT_FALSE(busca->isVisible());
  EXPECT_TRUE(f().marcada());
  EXPECT_EQ(f().distancia(), 40);
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral("W7(2019-05-06)09h00mDR")));

  // Every patient: each readable file rewritten in the current layout with
  // its own ID and name; the damaged one is named and left as it was.
  Pulsa(f().BotonBarra(Boton::Lee));
  busca->IDBusca()->clear();
  Pulsa(busca->findChild<EtiquetaClic*>(QStringLiteral("CmdIniciaBusca")));
  EXPECT_EQ(lista->count(), Ficheros().size());
  const auto viejo = LeeGuardado(QStringLiteral("Q1(2019-05-06)09h00mDR"));
  ASSERT_NE(viejo, nullptr);
  const vision3d::Fichero3D& q = FormatoVision3D::DatosDe(*viejo);
  EXPECT_EQ(q.disposicion, vision3d::Disposicion3D::Completa);
  EXPECT_EQ(q.id, QStringLiteral("Q1"));
  EXPECT_EQ(q.medida.nivel, 4);
  EXPECT_EQ(q.medida.figura, 1);
  EXPECT_EQ(q.lineas.value(0), f().tituloPrograma() + QStringLiteral(". Distancia = 50 cm."));
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Vision3D/Q2(2019-05-06)09h00mDR")), QByteArray("\"Q2\",\"roto\",3\r\n"));
  EXPECT_TRUE(a->errores.join(u'\n').contains(QStringLiteral("Q2(2019-05-06)09h00mDR")));
}

TEST_F(Vista3D, LaVentanaSeImprimeEnUnaPaginaApaisada) {
  Arranca();
  Pulsa(f().BotonBarra(Boton::Imprime));
  ASSERT_TRUE(f().FrmImprime()->isVisible());
  const prueba::PaginaPdf p = prueba::ImprimeEnPdf([&] { Pulsa(f().FrmImprime()->BotonOK()); });
  EXPECT_EQ(p.paginas, 1);
  ASSERT_FALSE(p.imagen.isNull());
  EXPECT_GT(p.imagen.width(), p.imagen.height());
  // The preview of the red and blue anaglyph is on the page: red over the
  // blue of the sky.
  int magenta = 0;
  for (int y = 0; y < p.imagen.height(); ++y)
    for (int x = 0; x < p.imagen.width(); ++x) {
      const QRgb c = p.imagen.pixel(x, y);
      magenta += qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 80;
    }
  EXPECT_GT(magenta, 1000);
  EXPECT_EQ(f().panelMensaje()->Linea(1), QStringLiteral("Página enviada a la impresora."));
}

}  // namespace
}  // namespace zev

// The toolbar's and the toggle column's frames and buttons paint their
// stretched pictures from one store of scaled pictures: what they show is
// pixel for pixel what a plain label with scaled contents shows, whether
// the picture was scaled ahead or at the first paint, for a picture smaller
// or larger than its label, disabled, after a resize and after a new
// picture; and so is every frame and button of a started exercise's
// toolbar and column, in both states of each toggle.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "ImagenAjustada.h"
#include "PanelConmutadores.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::InstalacionPrueba;

// A picture whose scaling shows: a gradient, a translucent ring and sharp
// edges.
QPixmap ImagenPrueba(const QSize& tamano, const QColor& color) {
  QPixmap p(tamano);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  QLinearGradient degradado(0, 0, tamano.width(), tamano.height());
  degradado.setColorAt(0, color);
  degradado.setColorAt(1, QColor(250, 240, 10, 200));
  pintor.fillRect(QRect(QPoint(), tamano).adjusted(2, 2, -2, -2), degradado);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(QColor(0, 0, 0, 140), 3));
  pintor.drawEllipse(QRect(QPoint(), tamano).adjusted(5, 5, -5, -5));
  pintor.fillRect(0, 0, tamano.width() / 3, 2, Qt::white);
  return p;
}

// What a plain label with scaled contents shows for this picture at this
// size, on a parent as the toolbar's labels stand on the window.
QImage ComoEtiquetaSimple(const QLabel& como) {
  QWidget padre;
  padre.resize(como.size() + QSize(10, 10));
  QLabel simple(&padre);
  simple.setScaledContents(true);
  simple.setPixmap(como.pixmap());
  // Every role given, inherited ones too: a grab fills with the
  // label's own window colour.
  QPalette paleta;
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol) {
      const auto r = static_cast<QPalette::ColorRole>(rol);
      paleta.setBrush(g, r, como.palette().brush(g, r));
    }
  simple.setPalette(paleta);
  simple.setEnabled(como.isEnabled());
  simple.setAutoFillBackground(como.autoFillBackground());
  simple.resize(como.size());
  return simple.grab().toImage();
}

QImage Pintada(QLabel& etiqueta) { return etiqueta.grab().toImage(); }

struct Caso {
  const char* nombre;
  QSize imagen;
  QSize etiqueta;
  bool antes;      // scaled ahead for the label's size
  bool apagada;    // the label disabled
};

// Each kind of label: a frame, and a button given its picture as the shell
// gives it.
struct Clase {
  const char* nombre;
  std::function<QLabel*(QWidget*)> crea;
  std::function<void(QLabel*, const QPixmap&)> fija;
};

const Clase kClases[] = {
    {"frame", [](QWidget* p) -> QLabel* {
       auto* c = new CeldaAjustada(p);
       c->setScaledContents(true);
       return c;
     },
     [](QLabel* l, const QPixmap& i) { l->setPixmap(i); }},
    {"button", [](QWidget* p) -> QLabel* { return new BotonAjustado(p); },
     [](QLabel* l, const QPixmap& i) { static_cast<EtiquetaClic*>(l)->FijaImagen(i); }},
};

TEST(ImagenAjustada, PintaLoQueUnaEtiquetaEstirada) {
  const Caso casos[] = {
      {"smaller than its label", {40, 30}, {77, 77}, false, false},
      {"smaller, scaled ahead", {40, 30}, {77, 77}, true, false},
      {"larger than its label", {96, 96}, {61, 61}, false, false},
      {"larger, scaled ahead", {96, 96}, {61, 61}, true, false},
      {"out of proportion", {50, 80}, {120, 33}, true, false},
      {"its own size", {64, 64}, {64, 64}, true, false},
      {"disabled", {96, 96}, {61, 61}, true, true},
  };
  int tono = 0;
  for (const Clase& clase : kClases)
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(clase.nombre) + ", " + c.nombre);
      // Each case its own picture, so none finds another case's scaling.
      const QPixmap imagen = ImagenPrueba(c.imagen, QColor::fromHsv(tono += 25, 200, 180));
      QWidget ventana;
      ventana.resize(300, 300);
      QLabel* l = clase.crea(&ventana);
      if (c.antes) PreparaImagenAjustada(imagen, c.etiqueta, l->devicePixelRatio());
      clase.fija(l, imagen);
      l->resize(c.etiqueta);
      l->setEnabled(!c.apagada);
      EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l));
      // Again, from the store.
      EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l));
      // Resized after it was shown: scaled for the new size from the
      // picture itself, not from the stretched one.
      l->resize(c.etiqueta + QSize(13, 7));
      EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l));
      // Another picture, and the first one painted over, at the same size.
      clase.fija(l, ImagenPrueba(c.imagen, Qt::darkGreen));
      EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l));
      QPixmap cambiada = imagen;
      QPainter(&cambiada).fillRect(0, 0, 8, 8, Qt::red);
      clase.fija(l, cambiada);
      EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l));
    }
}

// A label that does not stretch its picture, or shows text, paints as a
// plain label does.
TEST(ImagenAjustada, SinEstirarPintaComoSiempre) {
  QWidget ventana;
  ventana.resize(200, 200);
  CeldaAjustada propia(&ventana);
  QLabel simple(&ventana);
  for (QLabel* l : {static_cast<QLabel*>(&propia), &simple}) {
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(ImagenPrueba({30, 20}, Qt::blue));
    l->resize(70, 50);
  }
  EXPECT_EQ(Pintada(propia), Pintada(simple));
  for (QLabel* l : {static_cast<QLabel*>(&propia), &simple}) {
    l->setScaledContents(true);
    l->setText(QStringLiteral("Texto"));
  }
  EXPECT_EQ(Pintada(propia), Pintada(simple));
}

DescripcionEjercicio DescripcionColumna() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.conmutadores.visibles = {Conmutador::Sonido, Conmutador::Negrita, Conmutador::Pausa};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdFiltro"), {{{}, QStringLiteral("R"), 246}, {{}, QStringLiteral("V"), 247}}}};
  return d;
}

using EjercicioColumna = prueba::EjercicioDescrito<DescripcionColumna>;

// Every frame and button the started exercise shows on its toolbar and in
// its column paints what a plain label shows, in both states of each
// toggle.
TEST(ImagenAjustada, LaBarraYLaColumnaPintanComoEtiquetasSimples) {
  InstalacionPrueba inst;
  ArranqueEjercicio<EjercicioColumna> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  PanelConmutadores& p = *f.conmutadores();
  const auto comprueba = [](QLabel* l, const std::string& nombre) {
    if (!l->isVisible()) return 0;
    EXPECT_EQ(Pintada(*l), ComoEtiquetaSimple(*l)) << nombre;
    return 1;
  };
  int vistos = 0;
  for (int k = 0; k < kBotonesBarra; ++k) {
    const Boton b = static_cast<Boton>(k);
    vistos += comprueba(f.CeldaBarra(b), "toolbar frame " + std::to_string(k));
    vistos += comprueba(f.BotonBarra(b), "toolbar button " + std::to_string(k));
  }
  EXPECT_GE(vistos, 16);
  const Conmutador columna[] = {Conmutador::Sonido, Conmutador::Negrita, Conmutador::Pausa};
  for (int estado = 0; estado < 2; ++estado) {
    vistos = 0;
    for (Conmutador c : columna) {
      const std::string nombre = std::to_string(static_cast<int>(c)) + ", state " + std::to_string(estado);
      vistos += comprueba(p.Celda(c), "toggle frame " + nombre);
      vistos += comprueba(p.Boton(c), "toggle " + nombre);
    }
    vistos += comprueba(p.CeldaOpcion(0), "option frame");
    vistos += comprueba(p.BotonOpcion(0), "option, state " + std::to_string(estado));
    EXPECT_EQ(vistos, 8);
    const QImage antes = Pintada(*p.Boton(Conmutador::Sonido));
    for (Conmutador c : columna) QTest::mouseClick(p.Boton(c), Qt::LeftButton);
    QTest::mouseClick(p.BotonOpcion(0), Qt::LeftButton);
    EXPECT_NE(Pintada(*p.Boton(Conmutador::Sonido)), antes) << "the click changes the picture";
  }
}

}  // namespace
}  // namespace zev

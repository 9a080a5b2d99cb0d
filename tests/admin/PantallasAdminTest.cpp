// The administrator's screens laid out on every screen size the suite is
// used on: each command, list and panel stands on the screen and inside the
// frame drawn for it in the background picture, and none covers another.

#include "FormAdmin.h"

#include "ArranqueAdmin.h"
#include "Contraste.h"
#include "PantallasPrueba.h"

#include "MarcosFondo.h"
#include "Pacientes.h"
#include "PanelImagen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::EsperaDentro;
using prueba::EsperaSinSolapes;
using prueba::kPantallasPrueba;
using prueba::PantallaPrueba;
using prueba::Pieza;

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasAdmin : public ::testing::TestWithParam<PantallaPrueba> {
 protected:
  void SetUp() override {
    QScreen* pantalla = prueba::Pantalla(GetParam());
    ASSERT_NE(pantalla, nullptr);
    // The commands' picture, over which their captions are laid, the corner
    // mark and the cover's round pictures.
    for (const char* nombre : {"Boton.png", "Marca.png", "Ayuda.png", "Fin.png"})
      QFile::copy(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + QLatin1String(nombre),
                  m_inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(nombre)));
    // Patients for the list, one with a name longer than any screen's line.
    QDir().mkpath(m_inst.Resultados());
    ASSERT_TRUE(GrabaPacientes(m_inst.Resultados("Pacientes"),
                               {{"0", "Test", 0}, {"ABCDEFGHI", QString(50, u'N'), 1234}}));
    m_arranque = std::make_unique<prueba::ArranqueAdmin>(m_inst, 10, pantalla);
    ASSERT_TRUE(m_arranque->EnPortada());
    ASSERT_EQ(Form()->size(), QSize(GetParam().ancho, GetParam().alto));
  }
  FormAdmin* Form() const { return m_arranque->form.get(); }
  // A control of screen `menu` (-1: the cover).
  Pieza De(const char* nombre, int menu = -1) const {
    QWidget* pantalla = menu < 0 ? Form()->portada() : Form()->menu(menu);
    auto* w = pantalla->findChild<QWidget*>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w ? prueba::PiezaDe(w, Form()) : Pieza{QString::fromLatin1(nombre), {}};
  }
  std::vector<Pieza> De(int menu, std::initializer_list<const char*> nombres) const {
    std::vector<Pieza> piezas;
    for (const char* n : nombres) piezas.push_back(De(n, menu));
    return piezas;
  }
  Pieza Marco(int fondito, int k) const {
    return {QStringLiteral("frame %1 of Fondito%2").arg(k).arg(fondito),
            prueba::RectFraccion(MarcosFondito(fondito).at(k), Form()->size())};
  }
  void EnPantalla(const std::vector<Pieza>& piezas) const {
    for (const Pieza& p : piezas) EsperaDentro(p, {QStringLiteral("screen"), Form()->rect()});
  }

  prueba::InstalacionPrueba m_inst;
  std::unique_ptr<prueba::ArranqueAdmin> m_arranque;
};

TEST_P(PantallasAdmin, PortadaSinSolapes) {
  const auto piezas = De(-1, {"LbPortada(5)", "LblClave(0)", "ConClave", "ImgAyuda(0)", "ImgFin", "Lengua(0)",
                              "Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)"});
  EnPantalla(piezas);
  EsperaSinSolapes(piezas);
  // The logo, when the installation has one, stands clear of the rest.
  if (Form()->portada()->findChild<QWidget*>(QStringLiteral("Logo"))->isVisible()) {
    auto conLogo = piezas;
    conLogo.push_back(De("Logo"));
    EnPantalla(conLogo);
    EsperaSinSolapes(conLogo);
  }
}

TEST_P(PantallasAdmin, MenuPrincipalDentroDeSusMarcos) {
  std::vector<Pieza> piezas = De(0, {"CmdM0(7)", "ImgAyuda(1)", "LbPortada(0)", "Lengua(1)"});
  for (int i = 0; i < 7; ++i) {
    const Pieza comando = De(QStringLiteral("CmdM0(%1)").arg(i).toLatin1().constData(), 0);
    EsperaDentro(comando, Marco(1, 0));
    piezas.push_back(comando);
  }
  EsperaDentro(De("CmdM0(7)", 0), Marco(1, 1));
  EnPantalla(piezas);
  EsperaSinSolapes(piezas);
}

// Each caption stands inside its command image, centred on it, at every
// size: the images grow with the screen, the captions keep their points.
TEST_P(PantallasAdmin, LetrerosCentradosEnSusComandos) {
  const auto centrado = [this](int menu, const QString& comando, const QString& letrero) {
    const Pieza c = De(comando.toLatin1().constData(), menu);
    const Pieza l = De(letrero.toLatin1().constData(), menu);
    EsperaDentro(l, c);
    EXPECT_LE(std::abs(l.rect.center().y() - c.rect.center().y()), 1) << letrero.toStdString();
    EXPECT_LE(std::abs(l.rect.center().x() - c.rect.center().x()), 1) << letrero.toStdString();
  };
  for (int i = 0; i < 7; ++i) centrado(0, QStringLiteral("CmdM0(%1)").arg(i), QStringLiteral("LblM0(%1)").arg(i));
  for (int i = 0; i < 3; ++i) {
    centrado(2, QStringLiteral("CmdM2(%1)").arg(i), QStringLiteral("LblM2(%1)").arg(i));
    centrado(3, QStringLiteral("CmdM3(%1)").arg(i), QStringLiteral("LblM3(%1)").arg(i));
  }
  // And on every screen, each caption's text centred on its command's
  // picture as drawn.
  int letreros = prueba::EsperaLetrerosCentrados(Form()->portada());
  for (int k = 0; k < 8; ++k)
    if (Form()->menu(k)) letreros += prueba::EsperaLetrerosCentrados(Form()->menu(k));
  EXPECT_GE(letreros, 13);
}

TEST_P(PantallasAdmin, PacientesSinSolapes) {
  const auto piezas = De(2, {"CmdM2(0)", "CmdM2(1)", "CmdM2(2)", "ListaPacientes", "DatosPaciente", "CmdM2(3)",
                             "ImgAyuda(2)", "LbPortada(2)"});
  EnPantalla(piezas);
  EsperaSinSolapes(piezas);
  EsperaSinSolapes(De(2, {"CmdM2(0)", "CmdM2(1)", "CmdM2(2)", "ListaPacientes", "UnePacientes", "CmdM2(3)"}));
  // The sort choice in the title band: its caption, the mark and the two
  // options stand apart, and clear of the title.
  const auto banda = De(2, {"CabePac(5)", "Opcion", "CabePac(6)", "LbPortada(2)", "ImgAyuda(2)"});
  EnPantalla(banda);
  EsperaSinSolapes(banda);
  EsperaSinSolapes(De(2, {"CabePac(5)", "CabePac(7)", "LbPortada(2)"}));
  // The ID column and its head stand inside the list and its title.
  for (const char* rotulo : {"CabePac(0)", "CabePac(1)", "CmdPrintPacientes"})
    EsperaDentro(De(rotulo, 2), De("ListaPacientes", 2));
  EsperaDentro(De("ListaPacientes", 2), Marco(3, 1));
  const Pieza lista = De("ListPac", 2);
  const Pieza id = De("CabePac(1)", 2);
  EXPECT_TRUE(lista.rect.left() <= id.rect.left() && id.rect.right() <= lista.rect.right());
}

// Every column of the patient list is read inside its panel without
// scrolling sideways: each line's text ends inside the list's view, the
// count's head stands inside the panel over the counts, clear of the name's
// head.
TEST_P(PantallasAdmin, ColumnasDeLaListaDePacientesALaVista) {
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9146"));
  QTest::mouseClick(Form()->menu(0)->findChild<QWidget*>(QStringLiteral("LblM0(0)")), Qt::LeftButton);
  ASSERT_TRUE(Form()->menu(2)->isVisible());
  auto* lista = Form()->menu(2)->findChild<QListWidget*>(QStringLiteral("ListPac"));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 2);
  const QFontMetrics fm(lista->font());
  const QRect vista(lista->viewport()->mapTo(Form(), QPoint(0, 0)), lista->viewport()->size());
  int cuentaIzquierda = 0;
  int cuentaDerecha = 0;
  for (int i = 0; i < lista->count(); ++i) {
    const QString linea = lista->item(i)->text();
    const QString cuenta = linea.section(u' ', -1);
    const int inicio = lista->viewport()->mapTo(Form(), lista->visualItemRect(lista->item(i)).topLeft()).x();
    cuentaDerecha = inicio + fm.horizontalAdvance(linea);
    cuentaIzquierda = cuentaDerecha - fm.horizontalAdvance(cuenta);
    EXPECT_LE(cuentaDerecha, vista.right()) << linea.toStdString();
    EXPECT_TRUE(cuenta == QStringLiteral("0") || cuenta == QStringLiteral("1234")) << linea.toStdString();
  }
  EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
  const Pieza pruebas = De("CabePac(3)", 2);
  EsperaDentro(pruebas, De("ListaPacientes", 2));
  EsperaSinSolapes(De(2, {"CabePac(1)", "CabePac(2)", "CabePac(3)"}));
  // Where the list is wide enough the head keeps its design place, about
  // three characters right of the counts' end.
  EXPECT_LE(pruebas.rect.left(), cuentaDerecha + 4 * fm.horizontalAdvance(u'0'));
  EXPECT_GE(pruebas.rect.right(), cuentaIzquierda);
  prueba::EsperaTextosEnteros(Form()->menu(2));
}

TEST_P(PantallasAdmin, DoctoresSinSolapes) {
  const auto piezas = De(3, {"CmdM3(0)", "CmdM3(1)", "CmdM3(2)", "ListaDoctores", "DatosDoctor", "CmdM3(3)",
                             "ImgAyuda(3)", "LbPortada(3)"});
  EnPantalla(piezas);
  EsperaSinSolapes(piezas);
  for (const char* rotulo : {"CabeDoc(0)", "CabeDoc(1)", "CmdPrintDoctores"})
    EsperaDentro(De(rotulo, 3), De("ListaDoctores", 3));
  EsperaDentro(De("ListaDoctores", 3), Marco(3, 1));
}

TEST_P(PantallasAdmin, CopiasDentroDeSusMarcos) {
  const auto piezas = De(7, {"CmdCreaCopia", "CmdRecuperaCopia", "Frame1", "Frame2", "CmdM7", "ImgAyuda(8)"});
  EnPantalla(piezas);
  EsperaSinSolapes(piezas);
  EsperaDentro(De("Frame1", 7), Marco(3, 0));
  EsperaDentro(De("Frame2", 7), Marco(3, 1));
  // The tabs stand between the title band's drawn line and the drawn
  // panels, crossing neither.
  for (const char* comando : {"CmdCreaCopia", "CmdRecuperaCopia"}) {
    const QRect r = De(comando, 7).rect;
    EXPECT_GT(r.top(), kBandaTitulo * GetParam().alto) << comando;
    EXPECT_LT(r.bottom(), Marco(3, 0).rect.top()) << comando;
  }
  // Choosing to restore shows the hint about the list inside the list's
  // drawn panel.
  Form()->MenuPrincipal(5);
  QTest::mouseClick(Form()->menu(7)->findChild<QPushButton*>(QStringLiteral("CmdRecuperaCopia")), Qt::LeftButton);
  EsperaDentro(De("LblDirec(2)", 7), Marco(3, 1));
  // Every caption fits its command.
  for (auto* boton : Form()->menu(7)->findChildren<QPushButton*>())
    EXPECT_LE(boton->fontMetrics().horizontalAdvance(boton->text()) + 8, boton->width())
        << boton->objectName().toStdString();
}

// The message after adding a patient stands above the patients' list that
// the screen shows again behind it: every corner of it is the message's.
TEST_P(PantallasAdmin, ElMensajeQuedaSobreLaLista) {
  Form()->MenuPrincipal(0);
  Form()->CmdM2_Click(0);
  QWidget* nuevo = Form()->menu(1);
  ASSERT_TRUE(nuevo->isVisible());
  QTest::keyClicks(nuevo->findChild<QWidget*>(QStringLiteral("DNI1")), QStringLiteral("C3"));
  QTest::keyClicks(nuevo->findChild<QWidget*>(QStringLiteral("Nombre1")), QStringLiteral("Carla"));
  QWidget* incluye = nuevo->findChild<QWidget*>(QStringLiteral("CmdIncluye"));
  QTest::mouseClick(incluye, Qt::LeftButton, {}, incluye->rect().center());
  // What the screen does after the click (the list filled again) has run.
  QTest::qWait(100);
  QWidget* mensaje = Form()->findChild<QWidget*>(QStringLiteral("Mensaje"));
  ASSERT_TRUE(mensaje->isVisible());
  const QRect r = mensaje->geometry().adjusted(3, 3, -3, -3);
  for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
    QWidget* arriba = Form()->childAt(mensaje->parentWidget()->mapTo(Form(), p));
    EXPECT_TRUE(arriba == mensaje || mensaje->isAncestorOf(arriba))
        << p.x() << "," << p.y() << " shows " << (arriba ? arriba->objectName().toStdString() : "nothing");
  }
  // And so it is painted, with a border that stands out from the list's
  // colour, which its inside shares: its two upper corners show the border.
  const QImage pantalla = Form()->grab().toImage();
  const auto pixel = [&](const QPoint& p) {
    return pantalla.pixelColor(mensaje->parentWidget()->mapTo(Form(), p) * pantalla.devicePixelRatio());
  };
  const QRect borde = mensaje->geometry().adjusted(1, 1, -2, -2);
  EXPECT_EQ(pixel(borde.topLeft()), pixel(borde.topRight()));
  const QColor lista = Form()->findChild<QWidget*>(QStringLiteral("ListPac"))->palette().color(QPalette::Window);
  EXPECT_GE(prueba::Contraste(pixel(borde.topRight()), lista), 3.0);
}

TEST_P(PantallasAdmin, ClaveYCambiosEnPantalla) {
  EnPantalla(De(4, {"CuadroClaveE", "CuadroClaveR", "CmdM4", "ImgAyuda(4)"}));
  EnPantalla(De(5, {"ListaCambios", "CmdM5", "ImgAyuda(5)"}));
  EsperaSinSolapes(De(5, {"ListaCambios", "CmdM5", "ImgAyuda(5)"}));
}

// On the design screen every command, list and editor of the screens with
// panelled backgrounds stands inside its drawn panel, and the back arrows
// stand clear of the panels.
TEST_P(PantallasAdmin, EnLaPantallaDeDisenoCadaPiezaEnSuMarco) {
  if (GetParam().ancho != 1920 || GetParam().alto != 1080) GTEST_SKIP() << "other screens follow their own rule";
  for (const char* nombre : {"CmdM2(0)", "CmdM2(1)", "CmdM2(2)", "DatosPaciente", "UnePacientes"})
    EsperaDentro(De(nombre, 2), Marco(3, 0));
  EsperaDentro(De("ListaPacientes", 2), Marco(3, 1));
  EsperaSinSolapes({De("CmdM2(3)", 2), Marco(3, 0), Marco(3, 1)});
  for (const char* nombre : {"CmdM3(0)", "CmdM3(1)", "CmdM3(2)", "DatosDoctor"}) EsperaDentro(De(nombre, 3), Marco(3, 0));
  EsperaSinSolapes({De("CmdM3(3)", 3), Marco(3, 0), Marco(3, 1)});
  EsperaDentro(De("ListaCambios", 5), Marco(4, 0));
  EsperaSinSolapes({De("CmdM5", 5), Marco(4, 0)});
  EsperaSinSolapes({De("CmdM7", 7), Marco(3, 0), Marco(3, 1)});
  for (const char* nombre : {"FrmNuevo", "CmdIncluye"}) EsperaDentro(De(nombre, 1), Marco(2, 0));
  EsperaSinSolapes({De("CmdM1", 1), Marco(2, 0)});
  for (const char* nombre : {"CuadroClaveE", "CuadroClaveR", "LblClave(1)", "LblClave(2)", "LblClave(3)", "LblClave(4)"})
    EsperaDentro(De(nombre, 4), Marco(5, 0));
  EsperaSinSolapes({De("CmdM4", 4), Marco(5, 0)});
}

// The editors stand inside their drawn panel at every size, and on screens
// larger than the design take its proportion, as the commands above them
// do, instead of keeping their design size in the panel's corner.
TEST_P(PantallasAdmin, EditoresEnSuMarcoYEnProporcion) {
  const std::vector<std::pair<int, const char*>> editores = {{2, "DatosPaciente"}, {2, "UnePacientes"}, {3, "DatosDoctor"}};
  for (const auto& [menu, nombre] : editores) {
    const Pieza editor = De(nombre, menu);
    EsperaDentro(editor, Marco(3, 0));
    if (GetParam().ancho >= 1920) {
      EXPECT_NEAR(editor.rect.width(), GetParam().ancho * 6600.0 / 28800, 2) << nombre;
      EXPECT_NEAR(editor.rect.height(), GetParam().alto * 4200.0 / 16200, 2) << nombre;
    }
  }
  for (const char* nombre : {"CmdM2(0)", "CmdM2(1)", "CmdM2(2)"}) EsperaDentro(De(nombre, 2), Marco(3, 0));
  EsperaSinSolapes(De(3, {"CmdM3(0)", "CmdM3(1)", "CmdM3(2)", "DatosDoctor", "CmdM3(3)"}));
  // The new patient's editor (on 1024 x 768 its design width is wider than
  // the drawn panel) and its command.
  for (const char* nombre : {"FrmNuevo", "CmdIncluye"}) EsperaDentro(De(nombre, 1), Marco(2, 0));
  EsperaSinSolapes(De(1, {"FrmNuevo", "CmdIncluye", "CmdM1"}));
}

// No caption, label or command text of any screen is cut.
// The titles the design puts at a tenth of the screen height stand, on
// 1920 x 1080, 10.8 pixels above the title band's drawn line, their
// capitals meeting it. On a taller screen the band grows with the picture
// and the titles keep their point size, so they keep that distance from the
// line rather than their fraction of the screen, which would lay the line
// across their letters.
TEST_P(PantallasAdmin, TitulosJuntoALaLineaDeSuBanda) {
  const int alto = GetParam().alto;
  if (alto < 1080) GTEST_SKIP() << "smaller screens keep the design's fraction";
  const double linea = kBandaTitulo * alto;
  const std::vector<std::pair<int, const char*>> titulos{
      {-1, "LbPortada(5)"}, {0, "LbPortada(0)"}, {1, "LbPortada(1)"}, {4, "LbPortada(4)"}};
  for (const auto& [menu, nombre] : titulos) {
    const Pieza titulo = De(nombre, menu);
    EXPECT_NEAR(linea - titulo.rect.top(), 10.8, 1) << nombre;
  }
}

// The corner mark is laid over the stretched cover at its own shape, inside
// its place at the lower right: as wide for its height as the installed
// picture on every screen, where stretched with the cover it would be a
// quarter narrower for its height on 4:3.
TEST_P(PantallasAdmin, MarcaConSuForma) {
  auto* portada = static_cast<PanelImagen*>(Form()->portada());
  const QImage marca(m_inst.Ruta(QStringLiteral("Prog/Graficos/Marca.png")));
  ASSERT_FALSE(marca.isNull());
  const QRectF lugar = portada->LugarMarca();
  ASSERT_FALSE(lugar.isEmpty());
  EsperaDentro({QStringLiteral("mark"), lugar.toAlignedRect()},
               {QStringLiteral("mark's place"), prueba::RectFraccion(MarcaFondo(), Form()->size())});
  EXPECT_NEAR(lugar.width() / lugar.height(), double(marca.width()) / marca.height(), 0.05);
}

// The box around the pixels that differ from the picture's top-left corner:
// where a round picture is drawn on its background.
QRect Dibujado(const QImage& imagen) {
  const QRgb fondo = imagen.pixel(0, 0);
  QRect caja;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (imagen.pixel(x, y) != fondo) caja |= QRect(x, y, 1, 1);
  return caja;
}

// The cover's "?" and "Fin" zones are not square: their round pictures are
// painted at their own aspect ratio, centred and whole inside the zone.
TEST_P(PantallasAdmin, ImagenesRedondasDeLaPortadaConSuForma) {
  for (const auto& [nombre, fichero] : {std::pair{"ImgAyuda(0)", "Ayuda.png"}, std::pair{"ImgFin", "Fin.png"}}) {
    SCOPED_TRACE(nombre);
    const QImage original(m_inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(fichero)));
    ASSERT_FALSE(original.isNull());
    auto* zona = Form()->portada()->findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_NE(zona, nullptr);
    const QImage pintado = zona->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect dibujo = Dibujado(pintado);
    const QRect forma = Dibujado(original.convertToFormat(QImage::Format_ARGB32));
    ASSERT_FALSE(dibujo.isEmpty());
    ASSERT_FALSE(forma.isEmpty());
    EXPECT_NEAR(double(dibujo.width()) / dibujo.height(), double(forma.width()) / forma.height(), 0.08)
        << dibujo.width() << " x " << dibujo.height() << " in a zone of " << zona->width() << " x " << zona->height();
    EXPECT_TRUE(QRect(QPoint(), pintado.size()).contains(dibujo));
    EXPECT_NEAR(dibujo.center().x(), pintado.width() / 2.0, 2.0);
    EXPECT_NEAR(dibujo.center().y(), pintado.height() / 2.0, 2.0);
  }
}

TEST_P(PantallasAdmin, TextosEnteros) {
  prueba::EsperaTextosEnteros(Form()->portada());
  for (int k : {0, 1, 2, 3, 4, 5, 7}) prueba::EsperaTextosEnteros(Form()->menu(k));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasAdmin, ::testing::ValuesIn(kPantallasPrueba),
                         [](const auto& info) {
                           std::string n = info.param.nombre;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace zev

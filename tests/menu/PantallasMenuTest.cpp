// The family menu laid out on every screen size the suite is used on: the
// click zones of the main page cover the buttons drawn for them in the
// stretched picture and answer there, captions stand inside their zones,
// and the colour-mode options of the preferences stand apart, unclipped.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "PantallasPrueba.h"

#include "DisposicionMenu.h"
#include "Contraste.h"
#include "MarcosFondo.h"
#include "PanelImagen.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::EsperaCubre;
using prueba::EsperaDentro;
using prueba::EsperaSinSolapes;
using prueba::PantallaPrueba;
using prueba::Pieza;

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMenu : public ::testing::TestWithParam<PantallaPrueba> {
 protected:
  void SetUp() override {
    QScreen* pantalla = prueba::Pantalla(GetParam());
    ASSERT_NE(pantalla, nullptr);
    // The pictures the layout and the checks use.
    const QString graficos = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/");
    for (const char* nombre : {"ImgMenu0.png", "Ayuda.png", "Marca.png"})
      QFile::copy(graficos + QLatin1String(nombre),
                  m_inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(nombre)));
    { prueba::ArranqueVision primera(m_inst); }
    m_arranque = std::make_unique<prueba::ArranqueVision>(m_inst, 10, pantalla);
    ASSERT_TRUE(m_arranque->EnMenu());
    ASSERT_EQ(Form()->size(), QSize(GetParam().ancho, GetParam().alto));
  }
  FormVision* Form() const { return m_arranque->form.get(); }
  QWidget* Control(QWidget* en, const QString& nombre) const {
    auto* w = en->findChild<QWidget*>(nombre);
    EXPECT_NE(w, nullptr) << nombre.toStdString();
    return w;
  }
  Pieza De(QWidget* en, const QString& nombre) const {
    QWidget* w = Control(en, nombre);
    return w ? prueba::PiezaDe(w, Form()) : Pieza{nombre, {}};
  }
  Pieza Pantalla() const { return {QStringLiteral("screen"), Form()->rect()}; }
  // Opens a program page through the entries a person clicks: the main
  // page's programs entry, the diagnosis page's arrow to treatment and the
  // treatment page's entry of the page. A page is laid out as it shows.
  void AbrePagina(int k) {
    Form()->PulsaMenuPrincipal(3);
    if (k != kDiagnostico) Form()->PulsaDiagnostico(8);
    if (k == kGrupo) Form()->PulsaTratamiento(3);
    if (k == kCoordinacion) Form()->PulsaTratamiento(5);
    if (k == kCaracteres) Form()->PulsaTratamiento(1);
    EXPECT_TRUE(Form()->menu(k)->isVisible()) << k;
  }

  prueba::InstalacionPrueba m_inst;
  std::unique_ptr<prueba::ArranqueVision> m_arranque;
};

// A caption stands inside its zone, its middle near the zone's middle.
void EsperaLetreroEnZona(const Pieza& letrero, const Pieza& zona, bool centradoAcross) {
  EsperaDentro(letrero, zona);
  const QPoint d = letrero.rect.center() - zona.rect.center();
  EXPECT_LE(std::abs(d.y()), std::max(2, zona.rect.height() / 8)) << letrero.nombre.toStdString();
  if (centradoAcross) {
    EXPECT_LE(std::abs(d.x()), 2) << letrero.nombre.toStdString();
  }
}

TEST_P(PantallasMenu, PrincipalZonasSobreSusBotones) {
  QWidget* pagina = Form()->menu(kPrincipal);
  const std::vector<QRectF> botones = BotonesPaginaPrincipal();
  std::vector<Pieza> zonas;
  for (int i = 0; i < 6; ++i) {
    const Pieza zona = De(pagina, QStringLiteral("Icmd0(%1)").arg(i));
    EsperaCubre(zona, {QStringLiteral("drawn button %1").arg(i), prueba::RectFraccion(botones[i], Form()->size())});
    EsperaDentro(zona, Pantalla());
    zonas.push_back(zona);
  }
  EsperaSinSolapes(zonas);
  for (int i = 0; i < 3; ++i) EsperaLetreroEnZona(De(pagina, QStringLiteral("Letrero0(%1)").arg(i)), zonas[i], true);
  // Their text centred on the buttons as drawn in the picture.
  for (int i = 0; i < 4; ++i)
    prueba::EsperaLetreroCentrado(static_cast<QLabel*>(Control(pagina, QStringLiteral("Letrero0(%1)").arg(i))),
                                  {QStringLiteral("drawn button %1").arg(i), prueba::RectFraccion(botones[i], Form()->size())},
                                  Form());
  prueba::EsperaLetreroCentrado(static_cast<QLabel*>(Control(pagina, QStringLiteral("TFecha0"))),
                                {QStringLiteral("drawn date box"), prueba::RectFraccion(botones[5], Form()->size())}, Form());
  EsperaLetreroEnZona(De(pagina, QStringLiteral("Letrero0(3)")), zonas[3], false);
  EsperaLetreroEnZona(De(pagina, QStringLiteral("TFecha0")), zonas[5], true);
  // The help picture keeps its round shape.
  const QPixmap ayuda = static_cast<QLabel*>(Control(pagina, QStringLiteral("Icmd0(4)")))->pixmap();
  ASSERT_FALSE(ayuda.isNull());
  EXPECT_EQ(ayuda.width(), ayuda.height());
  EXPECT_LE(ayuda.deviceIndependentSize().width(), zonas[4].rect.width());
}

// The page's panel holds its three large commands and nothing else: the
// logo, the ID and doctor captions, the other commands and the family logos
// stand clear of it.
TEST_P(PantallasMenu, PrincipalSuMarcoTieneLosTresComandos) {
  QWidget* pagina = Form()->menu(kPrincipal);
  const Pieza marco{QStringLiteral("main page panel"), prueba::RectFraccion(MarcoPaginaPrincipal(), Form()->size())};
  for (int i = 0; i < 3; ++i) EsperaDentro(De(pagina, QStringLiteral("Icmd0(%1)").arg(i)), marco);
  std::vector<Pieza> fuera{marco};
  for (const QString& nombre : {QStringLiteral("Icmd0(3)"), QStringLiteral("Icmd0(4)"), QStringLiteral("Icmd0(5)"),
                                QStringLiteral("ImgEscudo"), QStringLiteral("DNI0"), QStringLiteral("Tdoctor")})
    fuera.push_back(De(pagina, nombre));
  for (auto* logo : pagina->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^LogoPrograma\\("))))
    if (logo->isVisibleTo(pagina)) fuera.push_back(prueba::PiezaDe(logo, Form()));
  for (size_t k = 1; k < fuera.size(); ++k) EsperaSinSolapes({marco, fuera[k]});
}

TEST_P(PantallasMenu, ProgramasAbreElDiagnosticoSoloSobreSuBoton) {
  QWidget* pagina = Form()->menu(kPrincipal);
  const QRect boton = prueba::RectFraccion(BotonesPaginaPrincipal()[3], Form()->size());
  const auto pincha = [&](QPoint p) {
    QWidget* w = pagina->childAt(p);
    if (!w) w = pagina;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(pagina, p));
  };
  // Left of the drawn button: the page stays.
  pincha({boton.left() - boton.width() / 10, boton.center().y()});
  EXPECT_TRUE(pagina->isVisible());
  EXPECT_FALSE(Form()->menu(kDiagnostico)->isVisible());
  // Its right end opens the diagnosis page.
  pincha({boton.right() - 3, boton.center().y()});
  EXPECT_TRUE(Form()->menu(kDiagnostico)->isVisible());
}

TEST_P(PantallasMenu, PaginasLetrerosDentroDeSusZonas) {
  const std::vector<std::pair<int, const char*>> paginas = {
      {kDiagnostico, "1"}, {kTratamiento, "2"}, {kGrupo, "3"}, {kCoordinacion, "7"}, {kCaracteres, "5"}};
  for (const auto& [k, prefijo] : paginas) {
    AbrePagina(k);
    QWidget* pagina = Form()->menu(k);
    std::vector<Pieza> zonas;
    for (auto* zona : pagina->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Icmd%1\\(").arg(prefijo)))) {
      if (!zona->isVisibleTo(pagina)) continue;
      zonas.push_back(prueba::PiezaDe(zona, Form()));
      EsperaDentro(zonas.back(), Pantalla());
      const QString letrero = zona->objectName().replace(QStringLiteral("Icmd"), QStringLiteral("Letrero"));
      auto* l = pagina->findChild<QWidget*>(letrero);
      if (l && l->isVisibleTo(pagina)) EsperaLetreroEnZona(prueba::PiezaDe(l, Form()), zonas.back(), false);
    }
    EXPECT_FALSE(zonas.empty()) << k;
    EsperaSinSolapes(zonas);
    // The arrows' captions stand on the shafts of the arrows drawn in the
    // page's picture, readable on every pixel of the picture under them.
    for (int j = 0; j < 2; ++j) {
      const int i = static_cast<int>(zonas.size()) - 2 + j;
      auto* l = pagina->findChild<QLabel*>(QStringLiteral("Letrero%1(%2)").arg(QLatin1String(prefijo)).arg(i));
      ASSERT_NE(l, nullptr);
      EsperaDentro(prueba::PiezaDe(l, Form()), {QStringLiteral("arrow shaft %1").arg(j),
                                                prueba::RectFraccion(TroncosFlechasPaginasMenu()[j], Form()->size())});
      l->hide();
      const QImage debajo = pagina->grab(l->geometry()).toImage();
      l->show();
      const QColor tinta = l->palette().color(QPalette::WindowText);
      double peor = 21;
      for (int y = 0; y < debajo.height(); ++y)
        for (int x = 0; x < debajo.width(); ++x) peor = std::min(peor, prueba::Contraste(tinta, debajo.pixelColor(x, y)));
      EXPECT_GE(peor, 3.0) << l->objectName().toStdString() << " on page " << k;
    }
    // The programs' buttons are drawn in the page's picture where their
    // zones lie; the last two zones are the arrows.
    for (size_t i = 0; i + 2 < zonas.size(); ++i) {
      auto* l = pagina->findChild<QLabel*>(QStringLiteral("Letrero%1(%2)").arg(QLatin1String(prefijo)).arg(i));
      ASSERT_NE(l, nullptr);
      prueba::EsperaLetreroCentrado(l, {QStringLiteral("Icmd%1(%2)").arg(QLatin1String(prefijo)).arg(i),
                                        prueba::PiezaDe(Control(pagina, QStringLiteral("Icmd%1(%2)").arg(QLatin1String(prefijo)).arg(i)), Form()).rect},
                                    Form());
    }
  }
}

TEST_P(PantallasMenu, OpcionesDeColorSinSolapesNiRecortes) {
  Form()->MuestraPreferencias();
  QWidget* marco = Control(Form(), QStringLiteral("Frame4"));
  ASSERT_NE(marco, nullptr);
  std::vector<Pieza> opciones;
  for (auto* o : marco->findChildren<QRadioButton*>()) {
    if (!o->isVisible()) continue;
    opciones.push_back(prueba::PiezaDe(o, Form()));
    EsperaDentro(opciones.back(), prueba::PiezaDe(marco, Form()));
    EXPECT_LE(o->sizeHint().width(), o->width()) << o->objectName().toStdString() << " is clipped";
  }
  EXPECT_GE(opciones.size(), 3u);
  EsperaSinSolapes(opciones);
}

// The preferences editor keeps its design size up to 1920 x 1080 and grows
// with a larger screen in the patient manager's proportion. Its frames stand
// apart, the colour-mode options answer a click on their captions, and the
// slider answers where its track is drawn: a drag to the place of a value
// on the drawn track sets that value.
TEST_P(PantallasMenu, PreferenciasEnProporcionYDeslizadorDondeSeDibuja) {
  Form()->MuestraPreferencias();
  QWidget* prefe = Control(Form(), QStringLiteral("FrmPrefe"));
  ASSERT_NE(prefe, nullptr);
  const double fx = std::max(1.0, GetParam().ancho / 1920.0);
  const double fy = std::max(1.0, GetParam().alto / 1080.0);
  // Design sizes in pixels of 1920 x 1080 (15 twips a pixel).
  EXPECT_NEAR(Control(prefe, QStringLiteral("Frame5"))->width(), 6120 / 15.0 * fx, 2);
  EXPECT_NEAR(Control(prefe, QStringLiteral("Frame4"))->height(), 2000 / 15.0 * fy, 2);
  EXPECT_NEAR(prefe->height(), 11055 / 15.0 * fy, 2);
  const auto piezasDe = [&] {
    std::vector<Pieza> piezas;
    for (auto* w : prefe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible() && !w->objectName().isEmpty()) piezas.push_back(prueba::PiezaDe(w, Form()));
    return piezas;
  };
  const auto pulsa = [](QWidget* w) {
    ASSERT_NE(w, nullptr);
    // A radio button answers on its mark and caption, at the left of its row.
    const QPoint p =
        qobject_cast<QRadioButton*>(w) ? QPoint(w->sizeHint().width() / 2, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
  };
  std::vector<Pieza> piezas = piezasDe();
  EXPECT_GE(piezas.size(), 4u);
  // "Guarda Preferencias" and "Preferencias por Defecto" in their frames.
  EXPECT_GE(prueba::EsperaLetrerosCentrados(prefe), 2);
  for (const Pieza& p : piezas) EsperaDentro(p, prueba::PiezaDe(prefe, Form()));
  EsperaSinSolapes(piezas);

  pulsa(Control(prefe, QStringLiteral("OptColor(1)")));
  pulsa(Control(prefe, QStringLiteral("OptAna(0)")));
  QWidget* aditivo = Control(prefe, QStringLiteral("FrmAnaSuma"));
  ASSERT_NE(aditivo, nullptr);
  EXPECT_TRUE(aditivo->isVisible());
  EXPECT_FALSE(Control(prefe, QStringLiteral("FrmAnaglifo"))->isVisible());
  // In each colour's frame the swatch, the three boxes with their letters
  // and the joint caption stand apart and inside the frame, every text whole.
  prueba::EsperaTextosEnteros(prefe);
  for (auto* rol : aditivo->findChildren<QGroupBox*>()) {
    std::vector<Pieza> dentro;
    for (auto* w : rol->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) dentro.push_back(prueba::PiezaDe(w, Form()));
    EXPECT_GE(dentro.size(), 8u) << rol->objectName().toStdString();
    // The blue box ends on the frame's edge by design: one pixel of rounding.
    const Pieza marco = prueba::PiezaDe(rol, Form());
    for (const Pieza& p : dentro) EsperaDentro(p, {marco.nombre, marco.rect.adjusted(-1, -1, 1, 1)});
    EsperaSinSolapes(dentro);
  }

  // The additive background's red component, from 30 to 200 by the knob.
  pulsa(Control(aditivo, QStringLiteral("LblP(13)")));
  QWidget* desliza = Control(Form(), QStringLiteral("FrmDesliza"));
  ASSERT_TRUE(desliza && desliza->isVisible());
  EXPECT_NEAR(desliza->width(), 6900 / 15.0 * fx, 2);
  EsperaDentro(prueba::PiezaDe(desliza, Form()), prueba::PiezaDe(prefe, Form()));
  piezas = piezasDe();
  piezas.push_back(prueba::PiezaDe(desliza, Form()));
  EsperaSinSolapes(piezas);
  prueba::EsperaTextosEnteros(desliza);
  QWidget* pista = Control(desliza, QStringLiteral("LinTrab"));
  QWidget* mando = Control(desliza, QStringLiteral("Deslizador"));
  ASSERT_TRUE(pista && mando);
  const auto enPista = [&](double valor) { return pista->x() + valor / 255 * pista->width(); };
  EXPECT_NEAR(mando->geometry().center().x(), enPista(30), 2);
  const QPoint agarre = mando->rect().center();
  QTest::mousePress(mando, Qt::LeftButton, {}, agarre);
  const QPoint destino(qRound(enPista(200)), mando->geometry().center().y());
  QTest::mouseMove(mando, mando->mapFrom(desliza, destino));
  QTest::mouseRelease(mando, Qt::LeftButton, {}, mando->mapFrom(desliza, destino));
  auto* caja = static_cast<QLineEdit*>(Control(aditivo, QStringLiteral("Prefe(13)")));
  ASSERT_NE(caja, nullptr);
  EXPECT_NEAR(caja->text().toInt(), 200, 1.5 * 255 / pista->width() + 1) << caja->text().toStdString();
  EXPECT_NEAR(mando->geometry().center().x(), enPista(caja->text().toInt()), 2);

  // Back to the subtractive colours by their option.
  pulsa(Control(prefe, QStringLiteral("OptAna(1)")));
  EXPECT_TRUE(Control(prefe, QStringLiteral("FrmAnaglifo"))->isVisible());
  EXPECT_FALSE(aditivo->isVisible());
  // And the phototherapy colours with their palette.
  pulsa(Control(prefe, QStringLiteral("OptColor(2)")));
  EXPECT_TRUE(Control(prefe, QStringLiteral("FrmSynto"))->isVisible());
  EsperaSinSolapes(piezasDe());
  prueba::EsperaTextosEnteros(prefe);
}

// No caption of the main page, the pages, the new-patient panel, the
// patient manager or the preferences is cut, in either language.
TEST_P(PantallasMenu, TextosEnteros) {
  for (int idioma : {0, 1}) {
    SCOPED_TRACE(idioma);
    Form()->MuestraPreferencias();
    Form()->ListIdioma_Click(idioma);
    prueba::EsperaTextosEnteros(Control(Form(), QStringLiteral("FrmPrefe")));
    Form()->OcultaPaneles();
    prueba::EsperaTextosEnteros(Form()->menu(kPrincipal));
    // Each program page as it shows after the change of language.
    for (int k = kDiagnostico; k <= kCaracteres; ++k) {
      AbrePagina(k);
      prueba::EsperaTextosEnteros(Form()->menu(k));
    }
    Form()->PulsaDiagnostico(7);
    Form()->CmdNuevo_Click();
    prueba::EsperaTextosEnteros(Control(Form(), QStringLiteral("NuevoPaciente")));
    Form()->CmdCancelN_Click();
  }
}

// The patient manager keeps its design size up to 1920 x 1080 and grows with
// a larger screen in its proportion; its frames stand on the screen, the
// controls in each frame inside it and apart, every text whole.
TEST_P(PantallasMenu, GestionEnProporcionSinSolapes) {
  Form()->PulsaMenuPrincipal(0);
  prueba::Teclea(QStringLiteral("8526"));
  QWidget* id = Control(Form(), QStringLiteral("FrmID"));
  QWidget* gestion = Control(Form(), QStringLiteral("FrmGestion"));
  ASSERT_TRUE(id && gestion);
  ASSERT_TRUE(id->isVisible());
  const double fx = std::max(1.0, GetParam().ancho / 1920.0);
  const double fy = std::max(1.0, GetParam().alto / 1080.0);
  // Design widths in pixels of 1920 x 1080: the manager 7245 twips, a list 3600.
  EXPECT_NEAR(id->width(), 7245 / 15.0 * fx, 2);
  const QWidget* lista = Control(gestion, QStringLiteral("ListaSesiones"));
  ASSERT_NE(lista, nullptr);
  EXPECT_NEAR(lista->width(), 3600 / 15.0 * fx, 2);
  EXPECT_NEAR(lista->y(), 1020 / 15.0 * fy, 2);
  const QWidget* barra = Control(id, QStringLiteral("Botones1"));
  ASSERT_NE(barra, nullptr);
  EXPECT_NEAR(barra->width(), 6765 / 15.0 * fx, 2);
  EXPECT_NEAR(barra->height(), 600 / 15.0 * fy, 2);
  for (QWidget* marco : {id, gestion}) {
    EsperaDentro(prueba::PiezaDe(marco, Form()), Pantalla());
    std::vector<Pieza> piezas;
    for (auto* w : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      piezas.push_back(prueba::PiezaDe(w, Form()));
      EsperaDentro(piezas.back(), prueba::PiezaDe(marco, Form()));
    }
    EXPECT_GE(piezas.size(), 3u) << marco->objectName().toStdString();
    EsperaSinSolapes(piezas);
    prueba::EsperaTextosEnteros(marco);
  }
  EsperaSinSolapes({prueba::PiezaDe(id, Form()), prueba::PiezaDe(gestion, Form())});
}

// The doctor caption under the ID takes the ID's size, which grows with the
// screen, and stands clear of it.
TEST_P(PantallasMenu, DoctorConElTamanoDelID) {
  QWidget* pagina = Form()->menu(kPrincipal);
  EXPECT_EQ(Control(pagina, QStringLiteral("Tdoctor"))->font().pointSizeF(),
            Control(pagina, QStringLiteral("DNI0"))->font().pointSizeF());
  EsperaSinSolapes({De(pagina, QStringLiteral("DNI0")), De(pagina, QStringLiteral("Tdoctor"))});
}

// The corner mark of the pictures stands clear of every zone and caption.
TEST_P(PantallasMenu, MarcaDeEsquinaLibre) {
  const Pieza marca{QStringLiteral("corner mark"), prueba::RectFraccion(MarcaFondoMenu(), Form()->size())};
  for (int k = kPrincipal; k <= kCaracteres; ++k) {
    QWidget* pagina = Form()->menu(k);
    for (auto* w : pagina->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(Icmd|Letrero)\\d\\("))))
      if (w->isVisibleTo(pagina)) EsperaSinSolapes({marca, prueba::PiezaDe(w, Form())});
  }
}

// The part of `imagen` where it differs from `fondo`, in device pixels.
QRect DondeDifieren(const QImage& imagen, const QImage& fondo) {
  QRect caja;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb a = imagen.pixel(x, y);
      const QRgb b = fondo.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 30)
        caja |= QRect(x, y, 1, 1);
    }
  return caja;
}

// The corner mark is laid over the stretched page at its own shape: on
// every screen it is painted inside its place, as wide for its height as
// the installed picture draws it. Stretched with the page it would be a
// quarter narrower for its height on 4:3 and a sixth on 5:4.
TEST_P(PantallasMenu, MarcaConSuForma) {
  auto* pagina = static_cast<PanelImagen*>(Form()->menu(kPrincipal));
  QImage marca(m_inst.Ruta(QStringLiteral("Prog/Graficos/Marca.png")));
  ASSERT_FALSE(marca.isNull());
  QRect dibujo;
  for (int y = 0; y < marca.height(); ++y)
    for (int x = 0; x < marca.width(); ++x)
      if (qAlpha(marca.pixel(x, y)) > 40) dibujo |= QRect(x, y, 1, 1);
  ASSERT_FALSE(dibujo.isEmpty());

  const QRectF lugar = pagina->LugarMarca();
  const Pieza sitio{QStringLiteral("mark's place"), prueba::RectFraccion(MarcaFondoMenu(), Form()->size())};
  EsperaDentro({QStringLiteral("mark"), lugar.toAlignedRect()}, sitio);
  EXPECT_NEAR(lugar.width() / lugar.height(), double(marca.width()) / marca.height(), 0.05);

  // The page as painted, and the same picture stretched alone, around the mark.
  PanelImagen sola(Form());
  sola.setGeometry(pagina->geometry());
  sola.FijaImagen(pagina->Imagen());
  const QRect zona = sitio.rect.adjusted(-4, -4, 4, 4);
  const QImage pintada = pagina->grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fondo = sola.grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(pintada.size(), fondo.size());
  const QRect diferencia = DondeDifieren(pintada, fondo);
  ASSERT_FALSE(diferencia.isEmpty()) << "no mark painted over the page";
  const double escala = pintada.devicePixelRatio() * lugar.width() / marca.width();
  EXPECT_NEAR(diferencia.width(), dibujo.width() * escala, 3 * pintada.devicePixelRatio());
  EXPECT_NEAR(diferencia.height(), dibujo.height() * escala, 3 * pintada.devicePixelRatio());
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMenu, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         [](const auto& info) {
                           std::string n = info.param.nombre;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace zev

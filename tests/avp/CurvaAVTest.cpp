// The acuity curve: its axis labels, scale, views and boxes and the
// painted box (pixels and the text of a PDF page).

#include "CurvaAV.h"
#include "PdfPrueba.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace zev::av {
namespace {

// These tests follow the acuity curve from numbers to ink: label lists and power range, the scale
// in twips, the letter size, which box shows which eyes, where the boxes stand, and finally a
// painted image and a PDF page. Eyes are indexed 0 for O.D., 1 for O.I. and 2 for A.O. throughout.
// The scale from CalculaEscala is first checked by exact numbers and later used to find the pixels
// to sample, so a wrong scale can fail the painting test too.
QStringList Textos(const std::vector<Rotulo>& r) {
  QStringList t;
  for (const Rotulo& x : r) t << x.texto;
  return t;
}

TEST(CurvaAV, RotulosDelEje) {
  const RangoPotencias normal{-4, 1};
  EXPECT_EQ(Textos(RotulosPotencia(normal, u'.')),
            (QStringList{"-4.00", "-3.50", "-3.00", "-2.50", "-2.00", "-1.50", "-1.00", "-0.50", "0.00", "0.50", "1.00"}));
  // Distances are the reciprocal of whole negative powers, 1/3 giving 0.33m. The fifth entry, for
  // power 0, has no finite distance and so carries an empty text.
  EXPECT_EQ(Textos(RotulosDistancia(normal, u'.')), (QStringList{"0.25m", "0.33m", "0.50m", "1.00m", ""}));
  // Past 12 half-dioptre steps only every second power is labelled.
  const RangoPotencias ancho{-6, 1};
  EXPECT_EQ(Textos(RotulosPotencia(ancho, u',')),
            (QStringList{"-6,00", "-5,00", "-4,00", "-3,00", "-2,00", "-1,00", "0,00", "1,00"}));
  EXPECT_EQ(Textos(RotulosDistancia(ancho, u',')).mid(0, 2), (QStringList{"0,17m", "0,20m"}));
  EXPECT_EQ(RotulosDistancia(ancho, u',').front().valor, -6);
  EXPECT_EQ(Textos(RotulosRejilla(u'.')), (QStringList{"1.20", "1.00", "0.80", "0.60", "0.40", "0.20", "0.00"}));
}

TEST(CurvaAV, RangoYEscala) {
  SerieMedidas s;
  // The measured powers span only -0.5 to 0, yet the range stays at -4 to 1. Rows outside it widen
  // the end they pass, here to -6 and 2.5.
  s.filas = {{-0.5, {0.9, 0, 0}}, {0, {1, 0, 0}}};
  EXPECT_EQ(RangoDe(s).menor, -4);
  EXPECT_EQ(RangoDe(s).mayor, 1);
  s.filas.push_back({-6, {0.2, 0, 0}});
  s.filas.push_back({2.5, {0, 0.1, 0}});
  EXPECT_EQ(RangoDe(s).menor, -6);
  EXPECT_EQ(RangoDe(s).mayor, 2.5);

  // The expected numbers hang together: X(1) is 3500 + 5 * 1500 = 11000, and an acuity step of 0.2
  // takes one u of 800, so Y(1.2) is 6400 - 6 * 800 = 1600. Y grows downwards.
  const EscalaCurva e = CalculaEscala(QSize(14000, 8000), {-4, 1});
  EXPECT_EQ(e.g, 1000);
  EXPECT_EQ(e.x0, 3500);
  EXPECT_EQ(e.m, 1500);
  EXPECT_EQ(e.u, 800);
  EXPECT_EQ(e.X(-4), 3500);
  EXPECT_EQ(e.X(1), 11000);
  EXPECT_EQ(e.Y(1.2), 1600);
  EXPECT_EQ(e.Y(0), 6400);

  // An acuity of 0 means no measurement and gives no point. The four rows therefore leave three
  // points for O.D., one for O.I. and none for A.O.
  const PuntosOjos p = PuntosDeSerie(s);
  EXPECT_EQ(p[0].size(), 3u);
  EXPECT_EQ(p[1].size(), 1u);
  EXPECT_TRUE(p[2].empty());
}

TEST(CurvaAV, TamanoDeLetra) {
  // The text width comes in as a function, so a made-up 100 per point keeps the results
  // independent of the installed fonts.
  const auto lineal = [](int puntos) { return 100.0 * puntos; };
  EXPECT_EQ(TamanoLetraCurva(2000, lineal), 9);
  EXPECT_EQ(TamanoLetraCurva(2400, lineal), 11);
  EXPECT_EQ(TamanoLetraCurva(100000, lineal), 61);  // stops after 50 tries
  // Even with no room the size stays at 1, since a QFont point size must be above zero.
  EXPECT_EQ(TamanoLetraCurva(0, lineal), 1);
}

TEST(CurvaAV, CajasYOjosDeCadaVista) {
  const auto puntos = [](bool od, bool oi, bool ao) {
    PuntosOjos p;
    if (od) p[0] = {{0, 1}};
    if (oi) p[1] = {{0, 1}};
    if (ao) p[2] = {{0, 1}};
    return p;
  };
  using V = VistaCurva;
  // Each expected box is its index followed by its eyes. In the one-eye view O.D. belongs to box 1
  // and O.I. to box 0; the large form shows only the chosen box, while the small form shows each
  // box whose eye has points. The combined view uses box 1 whatever was chosen.
  const struct {
    V vista;
    bool grande;
    int elegida;
    PuntosOjos p;
    std::vector<CajaCurva> cajas;
  } casos[] = {
      {V::Oculta, true, 1, puntos(1, 1, 1), {}},
      {V::Todos, true, 0, puntos(1, 1, 1), {{1, {0, 1, 2}}}},
      {V::Todos, false, 0, puntos(0, 0, 1), {{1, {2}}}},
      {V::Todos, false, 0, puntos(0, 0, 0), {}},
      {V::UnOjo, true, 0, puntos(1, 1, 0), {{0, {1}}}},
      {V::UnOjo, true, 1, puntos(1, 1, 0), {{1, {0}}}},
      {V::UnOjo, false, 1, puntos(1, 1, 0), {{0, {1}}, {1, {0}}}},
      {V::UnOjo, false, 0, puntos(0, 1, 1), {{1, {1}}}},
      {V::UnOjo, true, 0, puntos(0, 0, 1), {}},
      {V::AmbosOjos, true, 0, puntos(1, 1, 1), {{1, {2}}}},
      {V::AmbosOjos, true, 0, puntos(1, 1, 0), {}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CajasDeVista(c.vista, c.grande, c.elegida, c.p), c.cajas)
        << static_cast<int>(c.vista) << c.grande << c.elegida;
  EXPECT_EQ(SiguienteVista(V::Todos), V::Oculta);
  EXPECT_EQ(SiguienteVista(V::Oculta), V::UnOjo);
}

TEST(CurvaAV, ColocacionDeLasCajas) {
  const QSize v(19200, 10800);
  const ColocacionCurva grande = ColocaCajas(true, 0, v, false);
  // A margin of 120 on each side leaves 19200 - 240 = 18960 by 10800 - 240 = 10560.
  EXPECT_EQ(grande.cajas[0], QRect(120, 120, 18960, 10560));
  EXPECT_EQ(grande.cajas[1], grande.cajas[0]);
  EXPECT_EQ(grande.botonImpresion, 0);
  const ColocacionCurva pequena = ColocaCajas(false, 1, v, false);
  // Three margins share the width, (19200 - 360) / 2 = 9420, and likewise the height, 5220. The
  // boxes stand at the bottom: 10800 - 120 - 5220 = 5460.
  EXPECT_EQ(pequena.cajas[0], QRect(120, 5460, 9420, 5220));
  EXPECT_EQ(pequena.cajas[1], QRect(19200 - 9420 - 120, 5460, 9420, 5220));
  EXPECT_EQ(pequena.botonImpresion, -1);
  // With the last argument true, box 1 is centred: half the window less half the box width.
  EXPECT_EQ(ColocaCajas(false, 1, v, true).cajas[1].left(), 9600 - 4710);
}

// On windows larger than the design's 1920 x 1080 the margins grow with
// the window: every box, in each view, stands at the fractions of the
// window it has on 1920 x 1080.
TEST(CurvaAV, EnPantallasGrandesLasCajasGuardanLaProporcion) {
  const QSize diseno(28800, 16200);
  for (const double s : {4.0 / 3, 2.0}) {
    const QSize v(static_cast<int>(28800 * s), static_cast<int>(16200 * s));
    for (const auto& [grande, busca] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
      const ColocacionCurva base = ColocaCajas(grande, 1, diseno, busca);
      const ColocacionCurva c = ColocaCajas(grande, 1, v, busca);
      for (int i = 0; i < 2; ++i) {
        const QRect& b = base.cajas[i];
        const QRect& r = c.cajas[i];
        // The tolerance of one twip absorbs rounding to whole twips.
        EXPECT_NEAR(r.left(), b.left() * s, 1) << s << grande << busca << i;
        EXPECT_NEAR(r.top(), b.top() * s, 1) << s << grande << busca << i;
        EXPECT_NEAR(r.width(), b.width() * s, 1) << s << grande << busca << i;
        EXPECT_NEAR(r.height(), b.height() * s, 1) << s << grande << busca << i;
      }
    }
  }
}

TextosCurva TextosPrueba() {
  return {"7", "2026-12-21", "Potencia", "Agudeza visual", {"O.D.", "O.I.", "A.O."}, {"Ojo derecho", "Ojo izquierdo", "Ambos ojos"}, u'.'};
}

PuntosOjos PuntosPrueba() {
  PuntosOjos p;
  // O.D. has enough points for a line, A.O. only one, and O.I. none, which covers all three cases
  // in one drawing.
  p[0] = {{-2, 0.6}, {-1, 0.8}, {0, 1.0}};
  p[2] = {{0, 0.5}};
  return p;
}

TEST(CurvaAV, CajaPintada) {
  const QSize caja(14000, 8000);
  const EscalaCurva e = CalculaEscala(caja, {-4, 1});
  // Positions are in twips at 15 to the pixel, cut to whole pixels as in the 933 by 533 image.
  const auto pixel = [](const QImage& img, double xTw, double yTw) { return QColor(img.pixel(int(xTw / 15), int(yTw / 15))); };
  const QImage todos = ImagenCajaCurva(caja, 15, VistaCurva::Todos, {0, 2}, PuntosPrueba(), {-4, 1}, TextosPrueba());
  ASSERT_EQ(todos.size(), QSize(933, 533));
  EXPECT_EQ(pixel(todos, e.X(-3.5), 6.5 * e.u), QColor(250, 190, 190));
  EXPECT_EQ(pixel(todos, e.X(-0.6), 5.5 * e.u), QColor(190, 190, 250));
  EXPECT_EQ(pixel(todos, e.X(0.1), 6.5 * e.u), QColor(190, 250, 190));
  EXPECT_EQ(pixel(todos, e.X(-2), e.Y(0.6)), QColor(255, 0, 0));
  EXPECT_EQ(pixel(todos, e.X(-2.75), 3 * e.u), QColor(255, 0, 255));
  EXPECT_EQ(pixel(todos, e.X(2), 5.5 * e.u), QColor(Qt::white));
  EXPECT_EQ(pixel(todos, e.x0 + 4 * e.g, 3 * e.u), QColor(150, 150, 150));  // grid line of 1.00
  // The single A.O. value is drawn as its point.
  EXPECT_EQ(pixel(todos, e.X(0), e.Y(0.5)), kColorAO);

  const QImage uno = ImagenCajaCurva(caja, 15, VistaCurva::UnOjo, {0}, PuntosPrueba(), {-4, 1}, TextosPrueba());
  // The same O.D. point that is red in the combined view is black when the eye is shown alone.
  EXPECT_EQ(pixel(uno, e.X(-2), e.Y(0.6)), QColor(Qt::black));
}

TEST(CurvaAV, TextosDeLaCajaEnUnaPagina) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("curva.pdf");
  {
    // The inner block matters: the painter and then the writer must be destroyed, which finishes
    // the PDF, before its text is read.
    QPdfWriter escritor(pdf);
    escritor.setResolution(1200);
    escritor.setPageOrientation(QPageLayout::Landscape);
    QPainter pintor(&escritor);
    // The factor turns twips, 1440 to the inch, into the writer's 1200 dots per inch, so both must
    // change together. The box is about 9.7 inches wide, hence the landscape page.
    DibujaCajaCurva(pintor, 1200.0 / 1440, QSize(14000, 8000), VistaCurva::Todos, {0, 2}, PuntosPrueba(), {-4, 1},
                    TextosPrueba());
  }
  const QString texto = prueba::TextoPdf(pdf, false);
  for (const char* t : {"ID: 7", "2026-12-21", "O.D.", "A.O.", "1.20", "0.00", "-4.00", "0.25m", "1.00m", "Potencia",
                        "Agudeza visual", "\u221e"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
  // O.I. is not among the eyes passed in, so its caption must not appear although the texts
  // include it.
  EXPECT_FALSE(texto.contains("O.I."));
}

}  // namespace
}  // namespace zev::av

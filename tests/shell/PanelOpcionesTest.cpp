// The options panel: real presses on its bands, captions and values give
// the row once (the title none, the font row its own report), and the
// font row's name stands centred in its band for any font.

#include "PanelOpciones.h"

#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

struct Pulsaciones {
  explicit Pulsaciones(PanelOpciones& p) : filas(&p, &PanelOpciones::FilaPulsada), letra(&p, &PanelOpciones::LetraPulsada) {}
  QSignalSpy filas;
  QSignalSpy letra;
  // The rows reported so far, the font row as -2.
  std::vector<int> Todas() {
    std::vector<int> r;
    for (const auto& a : filas) r.push_back(a.at(0).toInt());
    for (qsizetype i = 0; i < letra.size(); ++i) r.push_back(-2);
    filas.clear();
    letra.clear();
    return r;
  }
};

TEST(PanelOpciones, CadaPulsacionDaSuFilaUnaVez) {
  QWidget form;
  form.resize(800, 600);
  DescripcionPanelOpciones d;
  d.filas = 3;
  d.altoTwips = 2485;
  d.filaLetra = 0;
  PanelOpciones p(d, &form);
  form.show();
  PanelPulsable* panel = p.CTipo();
  // Int(4 y / 2485) - 1 by the pixel under the press.
  const auto enPanel = [&](double yTw) { return QPoint(APixeles(200), APixeles(yTw)); };
  const struct {
    QWidget* destino;
    QPoint punto;
    std::vector<int> filas;
  } casos[] = {
      {panel, enPanel(300), {}},                             // the title band
      {panel, enPanel(700), {-2}},                           // the font row's band
      {panel, enPanel(1300), {1}},                           // the content row's band
      {panel, enPanel(2400), {2}},                           // the order row, at the foot
      {p.LblLetra(1), {3, 3}, {1}},                          // a caption: its row alone
      {p.LblNum(2), {3, p.LblNum(2)->height() - 2}, {2}},    // a value near its lower edge
      {p.LblNum(0), {3, 3}, {-2}},                           // the font name
  };
  Pulsaciones s(p);
  for (const auto& c : casos) {
    QTest::mouseClick(c.destino, Qt::LeftButton, {}, c.punto);
    EXPECT_EQ(s.Todas(), c.filas) << c.destino->objectName().toStdString() << " " << c.punto.y();
  }
  // The right button and a double click on a caption change nothing more.
  QTest::mouseClick(p.LblLetra(1), Qt::RightButton, {}, {3, 3});
  EXPECT_EQ(s.Todas(), std::vector<int>{});
  EXPECT_EQ(p.FilaEn(-10), -1);
  EXPECT_EQ(p.FilaEn(2485), 2);
}

// A panel of two rows and no font row: every row is the exercise's.
TEST(PanelOpciones, SinFilaDeLetraTodasLasFilasSonDelEjercicio) {
  QWidget form;
  DescripcionPanelOpciones d;
  d.filas = 2;
  d.anchoTwips = 3400;
  PanelOpciones p(d, &form);
  form.show();
  EXPECT_EQ(GeometriaTw(p.CTipo()).alto, 3 * 615);
  Pulsaciones s(p);
  for (int y : {100, 700, 1300}) QTest::mouseClick(p.CTipo(), Qt::LeftButton, {}, QPoint(APixeles(200), APixeles(y)));
  EXPECT_EQ(s.Todas(), (std::vector<int>{0, 1}));
  p.MuestraLetra(QFont(QStringLiteral("Arial")), QStringLiteral("Arial"));
  EXPECT_TRUE(p.LblNum(0)->text().isEmpty());
}

// The name's top: the band's top plus half of the band left over by a
// line of the font, whole twips; a large font rises above the band's top.
TEST(PanelOpciones, ElNombreDeLaLetraQuedaCentradoEnSuBanda) {
  QWidget form;
  DescripcionPanelOpciones d;
  d.filas = 3;
  d.filaLetra = 0;
  PanelOpciones p(d, &form);
  for (const char* nombre : {"Arial", "Times New Roman", "Courier New"})
    for (double puntos : {16.0, 40.0}) {
      QFont letra(QString::fromLatin1(nombre));
      letra.setPointSizeF(puntos);
      p.MuestraLetra(letra, QString::fromLatin1(nombre));
      EXPECT_EQ(p.LblNum(0)->text(), QString::fromLatin1(nombre));
      EXPECT_EQ(p.LblNum(0)->font().family(), letra.family());
      const double h = RedondeaPar(QFontMetricsF(letra, p.LblNum(0)).height() * ATwips(1));
      const RectTw banda = GeometriaTw(p.ShapeL(0));
      EXPECT_DOUBLE_EQ(GeometriaTw(p.LblNum(0)).arriba, banda.arriba + std::floor(std::floor(banda.alto - h) / 2))
          << nombre << " " << puntos;
    }
}

}  // namespace
}  // namespace zev

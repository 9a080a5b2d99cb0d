// The data panel on its own, with eight fields, the order row, one switch
// and the font row, driven with the mouse: the row a press lands in, what
// each row reports, the step buttons of the three kinds of field.

#include "PanelDatos.h"

#include "PaletaTema.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

DescripcionPanelDatos OchoCampos() {
  DescripcionPanelDatos d;
  for (int k = 0; k < 8; ++k) d.campos.push_back({k, 10, 0, 4});
  d.campos[6].limitaPaso = false;
  d.campos[7].pasoPropio = true;
  d.opciones = {0};
  return d;
}

class PanelDatosSolo : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.resize(1200, 900);
    panel.Coloca();
    ventana.show();
    for (int k = 0; k < panel.campos(); ++k) panel.FijaTexto(k, QStringLiteral("8"));
  }
  // A press at the left edge of row `fila`; -1 is the title strip.
  void PulsaFila(int fila) {
    PanelPulsable* p = panel.FrmDatos();
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(1, p->height() * (2 * fila + 3) / (2 * (panel.filas() + 1))));
  }
  void Pincha(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

  QWidget ventana;
  PanelDatos panel{OchoCampos(), &ventana};
};

TEST_F(PanelDatosSolo, CadaFilaDiceLoSuyo) {
  ASSERT_EQ(panel.filas(), 11);
  QSignalSpy orden(&panel, &PanelDatos::ordenPulsado);
  QSignalSpy opcion(&panel, &PanelDatos::opcionPulsada);
  QSignalSpy letra(&panel, &PanelDatos::letraPulsada);
  for (int k = 0; k < 8; ++k) {
    PulsaFila(k);
    EXPECT_EQ(panel.elegido(), k);
    EXPECT_TRUE(panel.Deslizador()->isVisible()) << k;
    EXPECT_TRUE(panel.FrmDatos()->rect().contains(panel.Dato(k)->geometry())) << k;
  }
  PulsaFila(panel.filaOrden());
  PulsaFila(panel.filaOpcion(0));
  PulsaFila(panel.filaLetra());
  EXPECT_EQ(orden.count(), 1);
  ASSERT_EQ(opcion.count(), 1);
  EXPECT_EQ(opcion[0][0].toInt(), 0);
  EXPECT_EQ(letra.count(), 1);
  PulsaFila(-1);
  EXPECT_FALSE(panel.Deslizador()->isVisible());
}

// The knob is painted over its track, where they overlap.
TEST_F(PanelDatosSolo, ElMandoSePintaSobreSuPista) {
  PulsaFila(2);
  QWidget* mando = panel.Deslizador();
  ASSERT_TRUE(mando->isVisible());
  ASSERT_TRUE(mando->geometry().intersects(panel.LinDes()->geometry()));
  const QImage pintada = ventana.grab().toImage();
  EXPECT_EQ(pintada.pixelColor(mando->geometry().center()), QColor(233, 237, 244));
}

// The press on a caption must not reach the panel as well: the switch would
// turn twice.
TEST_F(PanelDatosSolo, UnClicEnUnRotuloCuentaUnaVez) {
  QSignalSpy orden(&panel, &PanelDatos::ordenPulsado);
  QSignalSpy opcion(&panel, &PanelDatos::opcionPulsada);
  Pincha(panel.LabelD(panel.filaOrden()));
  Pincha(panel.LabelD(panel.filaOpcion(0)));
  EXPECT_EQ(orden.count(), 1);
  EXPECT_EQ(opcion.count(), 1);
}

// An option row whose band and caption do different things: the band
// beside the caption tells its own signal, the caption its click, each
// once; the order row's band is still the order row's.
TEST(PanelDatos, LaBandaDeUnaOpcionApartaDeSuRotulo) {
  QWidget ventana;
  ventana.resize(1200, 900);
  DescripcionPanelDatos d = OchoCampos();
  d.opcionesBandaAparte = true;
  PanelDatos panel(d, &ventana);
  panel.Coloca();
  ventana.show();
  QSignalSpy caption(&panel, &PanelDatos::opcionPulsada);
  QSignalSpy banda(&panel, &PanelDatos::opcionBandaPulsada);
  QSignalSpy orden(&panel, &PanelDatos::ordenPulsado);
  PanelPulsable* p = panel.FrmDatos();
  const auto pulsa = [&](int fila) {
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(1, p->height() * (2 * fila + 3) / (2 * (panel.filas() + 1))));
  };
  pulsa(panel.filaOpcion(0));
  pulsa(panel.filaOrden());
  ASSERT_EQ(banda.count(), 1);
  EXPECT_EQ(banda[0][0].toInt(), 0);
  EXPECT_EQ(caption.count(), 0);
  EXPECT_EQ(orden.count(), 1);
  QWidget* rotulo = panel.LabelD(panel.filaOpcion(0));
  QTest::mouseClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());
  EXPECT_EQ(caption.count(), 1);
  EXPECT_EQ(banda.count(), 1);
}

// Steps of 4 from 8 within 0..10: a field that stops at its limits, one that
// passes them, one the exercise steps itself.
TEST_F(PanelDatosSolo, LosBotonesDePaso) {
  QSignalSpy pedido(&panel, &PanelDatos::pasoPedido);
  QSignalSpy pasado(&panel, &PanelDatos::datoPasado);
  const struct {
    int campo;
    int veces;
    const char* esperado;
  } casos[] = {{0, 2, "10"}, {6, 2, "16"}, {7, 2, "8"}};
  for (const auto& c : casos) {
    PulsaFila(c.campo);
    for (int i = 0; i < c.veces; ++i) Pincha(panel.DatMas());
    EXPECT_EQ(panel.Texto(c.campo), QString::fromLatin1(c.esperado)) << c.campo;
  }
  PulsaFila(0);
  for (int i = 0; i < 4; ++i) Pincha(panel.DatMenos());
  EXPECT_EQ(panel.Texto(0), QStringLiteral("0"));
  ASSERT_EQ(pedido.count(), 2);
  EXPECT_EQ(pedido[0][0].toInt(), 7);
  EXPECT_EQ(pedido[0][1].toInt(), 1);
  EXPECT_EQ(pasado.count(), 10);
}

// A drag past an end by less than half a unit reads the limit and leaves
// the knob beyond the track's end; where the panel says so, the release
// puts it at the end (rnd(track left - half the knob), plus the track's
// width for the right end).
TEST(PanelDatosSuelta, ElMandoSoltadoMasAllaDeUnExtremoVuelveAlExtremo) {
  const struct {
    bool suelta;
    double unidades;  // the drag, in units of the field from 8
    const char* texto;
    int extremo;  // 1 right end, -1 left end, 0 left where the drag put it
  } casos[] = {{true, 2.4, "10", 1}, {true, -8.4, "0", -1}, {false, 2.4, "10", 0}, {true, 1, "9", 0}};
  for (const auto& c : casos) {
    QWidget ventana;
    ventana.resize(1200, 900);
    DescripcionPanelDatos d = OchoCampos();
    d.sueltaEnExtremos = c.suelta;
    PanelDatos panel(d, &ventana);
    panel.Coloca();
    ventana.show();
    panel.FijaTexto(0, QStringLiteral("8"));
    panel.Dato_Click(0);
    const RectTw pista = GeometriaTw(panel.LinDes());
    const double k = pista.ancho / 10;
    const double antes = GeometriaTw(panel.Deslizador()).izquierda;
    QSignalSpy deslizado(&panel, &PanelDatos::datoDeslizado);
    panel.Deslizador_MouseDown(0);
    panel.Deslizador_MouseMove(c.unidades * k);
    const double arrastrado = GeometriaTw(panel.Deslizador()).izquierda;
    EXPECT_EQ(arrastrado, RedondeaPar(antes + c.unidades * k)) << c.unidades;
    panel.Deslizador_MouseUp();
    EXPECT_EQ(panel.Texto(0), QString::fromLatin1(c.texto)) << c.unidades;
    const double l0 = RedondeaPar(pista.izquierda - GeometriaTw(panel.Deslizador()).ancho / 2);
    const double esperado = c.extremo == 0 ? arrastrado : c.extremo < 0 ? l0 : RedondeaPar(l0 + pista.ancho);
    EXPECT_EQ(GeometriaTw(panel.Deslizador()).izquierda, esperado) << c.suelta << ' ' << c.unidades;
    EXPECT_EQ(deslizado.count(), 1) << c.unidades;
  }
}

// A field whose minimum equals its maximum still shows its slider: the
// knob at the track's start, a drag, a step or a typed value leaving the
// one value it can take; limits the wrong way round are refused.
TEST_F(PanelDatosSolo, LimitesIgualesDejanElDeslizadorQuieto) {
  ASSERT_TRUE(panel.FijaLimites(2, {5, 5}));
  EXPECT_FALSE(panel.FijaLimites(2, {4, 6}));
  EXPECT_EQ(panel.limites(2).minimo, 5);
  panel.FijaTexto(2, QStringLiteral("5"));
  PulsaFila(2);
  ASSERT_TRUE(panel.Deslizador()->isVisible());
  const RectTw pista = GeometriaTw(panel.LinDes());
  const RectTw mando = GeometriaTw(panel.Deslizador());
  EXPECT_EQ(mando.izquierda, RedondeaPar(pista.izquierda) - RedondeaPar(mando.ancho) / 2);
  panel.Deslizador_MouseDown(mando.izquierda + 10);
  panel.Deslizador_MouseMove(mando.izquierda + 900);
  panel.Deslizador_MouseUp();
  EXPECT_EQ(panel.Texto(2), QStringLiteral("5"));
  EXPECT_EQ(GeometriaTw(panel.Deslizador()).izquierda, mando.izquierda);
  Pincha(panel.DatMas());
  Pincha(panel.DatMenos());
  EXPECT_EQ(panel.Texto(2), QStringLiteral("5"));
  panel.Dato(2)->setText(QStringLiteral("9"));
  panel.LimitaDato(2);
  EXPECT_EQ(panel.Texto(2), QStringLiteral("5"));
  EXPECT_EQ(GeometriaTw(panel.Deslizador()).izquierda, mando.izquierda);
}

// Every field held to its limits at once; a value within them keeps its
// text as written.
TEST_F(PanelDatosSolo, LimitaDatosSujetaCadaCampo) {
  ASSERT_TRUE(panel.FijaLimites(3, {7, 7}));
  const struct {
    int campo;
    const char* texto;
    const char* esperado;
  } casos[] = {{0, "12", "10"}, {1, "-3", "0"}, {2, "04", "04"}, {3, "2", "7"}, {4, "abc", "0"}, {5, "10", "10"}};
  for (const auto& c : casos) panel.FijaTexto(c.campo, QString::fromLatin1(c.texto));
  panel.LimitaDatos();
  for (const auto& c : casos) EXPECT_EQ(panel.Texto(c.campo), QString::fromLatin1(c.esperado)) << c.texto;
}

// A press on a band that takes no slider (the title, a computed row)
// reports it, so the exercise can refresh what follows; a row that takes
// the slider does not.
TEST(PanelDatosSinDeslizador, UnaBandaSinDeslizadorLoDice) {
  QWidget ventana;
  ventana.resize(1200, 900);
  DescripcionPanelDatos d = OchoCampos();
  d.campos[5].soloCalculado = true;
  PanelDatos panel(d, &ventana);
  panel.Coloca();
  ventana.show();
  QSignalSpy sin(&panel, &PanelDatos::filaSinDeslizador);
  const auto pulsa = [&](int fila) {
    PanelPulsable* p = panel.FrmDatos();
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(1, p->height() * (2 * fila + 3) / (2 * (panel.filas() + 1))));
  };
  const struct {
    int fila;
    int senales;
    bool deslizador;
  } casos[] = {{2, 0, true}, {5, 1, false}, {4, 0, true}, {-1, 1, false}};
  for (const auto& c : casos) {
    sin.clear();
    pulsa(c.fila);
    EXPECT_EQ(sin.count(), c.senales) << c.fila;
    EXPECT_EQ(panel.Deslizador()->isVisible(), c.deslizador) << c.fila;
  }
}

// Typed and taken with Enter into a field of limits 0..10 holding 8: a
// number is held to the limits, an emptied field goes to the minimum, and a
// text that is not a number is refused whole, the field back at 8.
TEST_F(PanelDatosSolo, UnTextoQueNoEsNumeroSeRechaza) {
  QSignalSpy escrito(&panel, &PanelDatos::datoEscrito);
  QSignalSpy rechazado(&panel, &PanelDatos::datoRechazado);
  const struct {
    const char* tecleado;
    const char* esperado;
    bool rechaza;
  } casos[] = {{"300abc", "8", true}, {"abc", "8", true},    {"3x", "8", true}, {"1.2.3", "8", true},
               {"5", "5", false},     {"300", "10", false},  {"", "0", false}};
  for (const auto& c : casos) {
    panel.FijaTexto(2, QStringLiteral("8"));
    QLineEdit* dato = panel.Dato(2);
    dato->setFocus();
    dato->selectAll();
    QTest::keyClick(dato, Qt::Key_Backspace);
    QTest::keyClicks(dato, QString::fromLatin1(c.tecleado));
    escrito.clear();
    rechazado.clear();
    QTest::keyClick(dato, Qt::Key_Return);
    EXPECT_EQ(panel.Texto(2), QString::fromLatin1(c.esperado)) << c.tecleado;
    EXPECT_EQ(rechazado.count(), c.rechaza ? 1 : 0) << c.tecleado;
    EXPECT_EQ(escrito.count(), c.rechaza ? 0 : 1) << c.tecleado;
  }
}

// The minimum and maximum captions open their editors with the limit of
// the chosen field; a second click leaves the editor open, or closes it
// where the description makes the captions alternate.
TEST(PanelDatosLimites, LosRotulosAbrenYSegunLaDescripcionCierranSuEditor) {
  for (const bool alternan : {false, true}) {
    DescripcionPanelDatos d = OchoCampos();
    d.limitesAlternan = alternan;
    QWidget ventana;
    ventana.resize(1200, 900);
    PanelDatos panel(d, &ventana);
    panel.Coloca();
    ventana.show();
    QTest::mousePress(panel.FrmDatos(), Qt::LeftButton, {},
                      QPoint(1, panel.FrmDatos()->height() * 5 / (2 * (panel.filas() + 1))));
    ASSERT_EQ(panel.elegido(), 1);
    for (const bool minimo : {true, false}) {
      EtiquetaClic* rotulo = minimo ? panel.LblMin() : panel.LblMax();
      QWidget* editor = minimo ? panel.ValorMin() : panel.ValorMax();
      QTest::mouseClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());
      ASSERT_TRUE(editor->isVisible()) << minimo;
      const QLineEdit* caja = editor->findChild<QLineEdit*>();
      ASSERT_TRUE(caja);
      EXPECT_EQ(caja->text(), minimo ? QStringLiteral("0") : QStringLiteral("10")) << minimo;
      QTest::mouseClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());
      EXPECT_EQ(editor->isVisible(), !alternan) << minimo << alternan;
      editor->hide();
    }
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// Nine fields over two panels, as a test with a calibration panel keeps
// them: three on the data panel of eight bands, six on a second panel of
// fourteen; a press on a band without a row hides the slider.
TEST(PanelDatosDosPaneles, CadaCampoEnSuPanelYSuBanda) {
  DescripcionPanelDatos d;
  for (int k = 0; k < 9; ++k) d.campos.push_back({k, 100, 0, 1});
  d.filaOrden = false;
  d.filaLetra = false;
  d.bandas = 8;
  d.segundo = {3, 14, QStringLiteral("FrmCalibra"), QStringLiteral("LblCalibra"), 0};
  QWidget ventana;
  ventana.resize(1600, 1000);
  PanelDatos panel(d, &ventana);
  panel.Coloca();
  ventana.show();
  ASSERT_TRUE(panel.tieneSegundo());
  panel.FrmSegundo()->show();
  EXPECT_EQ(panel.FrmSegundo()->objectName(), QStringLiteral("FrmCalibra"));
  EXPECT_NEAR(panel.FrmDatos()->height(), 2 * panel.FrmSegundo()->height() * 8 / 28.0, 2);
  const auto pulsa = [](PanelPulsable* p, int bandas, int banda) {
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(1, p->height() * (2 * banda + 1) / (2 * bandas)));
  };
  for (int k = 0; k < 9; ++k) {
    PanelPulsable* p = k < 3 ? panel.FrmDatos() : panel.FrmSegundo();
    EXPECT_EQ(panel.Dato(k)->parentWidget(), p) << k;
    panel.OcultaDeslizador();
    pulsa(p, k < 3 ? 8 : 14, k < 3 ? k + 1 : k - 2);
    EXPECT_EQ(panel.elegido(), k);
    EXPECT_TRUE(panel.Deslizador()->isVisible()) << k;
    EXPECT_TRUE(p->rect().contains(panel.Dato(k)->geometry())) << k;
  }
  for (const auto& [p, bandas, banda] : {std::tuple{panel.FrmDatos(), 8, 5}, std::tuple{panel.FrmSegundo(), 14, 9},
                                         std::tuple{panel.FrmSegundo(), 14, 0}}) {
    panel.Dato_Click(4);
    pulsa(p, bandas, banda);
    EXPECT_FALSE(panel.Deslizador()->isVisible()) << banda;
  }
}

// A panel as wide as its captions: whole rows, the captions left of the
// divider and the fields right of it, centred a row in from the right
// edge, all at 16 points; a longer caption widens it by whole rows. The
// shell's own width stays where the setting is off.
TEST(PanelDatosAnchoPorCaptions, ElAnchoSigueAlCaptionMasLargo) {
  constexpr double R = 615;
  DescripcionPanelDatos d;
  for (int k = 0; k < 8; ++k) d.campos.push_back({k, 100, 0, 1});
  d.filaOrden = false;
  d.filaLetra = false;
  d.altoFilaTwips = R;
  d.altoTwips = 9.05 * R;
  QWidget ventana;
  ventana.resize(1900, 1000);
  PanelDatos fijo(d, &ventana);
  fijo.Coloca();
  EXPECT_EQ(GeometriaTw(fijo.FrmDatos()).ancho, 6320);
  EXPECT_EQ(fijo.LinDat1(), nullptr);
  d.anchoPorCaptions = true;
  PanelDatos panel(d, &ventana);
  ASSERT_NE(panel.LinDat1(), nullptr);
  PaletaTema t;
  t.t3 = QColor(10, 200, 30);
  panel.AplicaTema(t, true);
  ventana.show();
  double anchoCorto = 0;
  for (const QString& largo : {QStringLiteral("Campo"), QStringLiteral("Un rótulo bastante más largo que los otros")}) {
    SCOPED_TRACE(largo.toStdString());
    for (int k = 0; k < 8; ++k) panel.FijaCaption(k, k == 5 ? largo : QStringLiteral("Dato %1").arg(k));
    panel.Coloca();
    QCoreApplication::processEvents();
    const RectTw r = GeometriaTw(panel.FrmDatos());
    EXPECT_NEAR(r.alto, 9.05 * R, 15);
    const double filas = r.ancho / R;
    EXPECT_EQ(filas, std::floor(filas));
    EXPECT_GE(filas, 5);
    const RectTw divisor = GeometriaTw(panel.LinDat1());
    EXPECT_EQ(divisor.izquierda, r.ancho - 2 * R);
    EXPECT_EQ(divisor.arriba, R);
    EXPECT_NEAR(divisor.Abajo(), r.alto, 15);
    for (int k = 0; k < 8; ++k) {
      const RectTw campo = GeometriaTw(panel.Dato(k));
      EXPECT_NEAR(campo.izquierda + campo.ancho / 2, r.ancho - R, 15) << k;
      EXPECT_GT(campo.izquierda, divisor.Derecha()) << k;
      EXPECT_LT(campo.Derecha(), r.ancho) << k;
      EXPECT_EQ(panel.Dato(k)->font().pointSizeF(), 16) << k;
      EtiquetaClic* caption = panel.LabelD(k);
      EXPECT_EQ(caption->font().pointSizeF(), 16) << k;
      const double finTexto =
          GeometriaTw(caption).izquierda + ATwips(QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
      EXPECT_LT(finTexto, divisor.izquierda) << k;
      EXPECT_GE(GeometriaTw(caption).arriba, (k + 1) * R) << k;
      EXPECT_LE(GeometriaTw(caption).Abajo(), (k + 2) * R) << k;
    }
    EXPECT_EQ(panel.LblDatos()->font().pointSizeF(), 16);
    // The divider is painted in the text colour.
    const QImage imagen = panel.FrmDatos()->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(panel.LinDat1()->geometry().center()), t.t3);
    if (anchoCorto == 0) anchoCorto = r.ancho;
    else EXPECT_GE(r.ancho, anchoCorto + 2 * R);
  }
}

// A panel as wide as its widest caption plus a margin: the width, the
// divider and the fields' centre follow the widest caption twip for twip,
// the option row's caption counted too; the captions stand at their own
// left edge and end at the divider, the fields inside their bands.
TEST(PanelDatosAnchoPorCaptions, ConMargenElAnchoEsElCaptionMasElMargen) {
  constexpr double R = 615;
  DescripcionPanelDatos d;
  for (int k = 0; k < 7; ++k) d.campos.push_back({k, 100, 0, 1});
  d.filaOrden = false;
  d.filaLetra = false;
  d.opciones = {40};
  d.altoFilaTwips = R;
  d.altoTwips = 5565.75;
  d.anchoPorCaptions = true;
  d.margenCaptions = {2152.5, 1076.25, 1605.15, 200};
  QWidget ventana;
  ventana.resize(1900, 1000);
  PanelDatos panel(d, &ventana);
  ventana.show();
  double anchoAntes = 0;
  for (int largo : {-1, 3, 7}) {
    SCOPED_TRACE(largo);
    for (int k = 0; k < 8; ++k)
      panel.FijaCaption(k, k == largo ? QStringLiteral("Un rótulo mucho más largo que los demás") : QStringLiteral("Dato"));
    panel.Coloca();
    const RectTw r = GeometriaTw(panel.FrmDatos());
    double w = 0;
    for (int k = 0; k < 8; ++k) w = std::max(w, static_cast<double>(ATwips(QFontMetrics(panel.LabelD(k)->font()).horizontalAdvance(panel.LabelD(k)->text()))));
    EXPECT_NEAR(r.alto, 5565.75, 15);
    // The panel is measured in its fitted font, drawn at 16 points: the
    // width follows the caption as measured, within a pixel or two.
    EXPECT_NEAR(r.ancho - 2152.5, w, 0.1 * w + 30);
    const RectTw divisor = GeometriaTw(panel.LinDat1());
    EXPECT_NEAR(r.ancho - divisor.izquierda, 2152.5 - 1076.25, 15);
    for (int k = 0; k < 7; ++k) {
      const RectTw campo = GeometriaTw(panel.Dato(k));
      EXPECT_NEAR(campo.izquierda + campo.ancho / 2, r.ancho - 2152.5 + 1605.15, 15) << k;
      EXPECT_GT(campo.izquierda, divisor.Derecha()) << k;
      EXPECT_LE(campo.Derecha(), r.ancho - 25) << k;
    }
    for (int k = 0; k < 8; ++k) {
      const RectTw caption = GeometriaTw(panel.LabelD(k));
      EXPECT_NEAR(caption.izquierda, 200, 15) << k;
      if (k < 7) { EXPECT_NEAR(caption.Derecha(), divisor.izquierda, 15) << k; }
      const double finTexto = caption.izquierda + ATwips(QFontMetrics(panel.LabelD(k)->font()).horizontalAdvance(panel.LabelD(k)->text()));
      EXPECT_LT(finTexto, k < 7 ? divisor.izquierda : r.ancho) << k;
    }
    if (largo < 0) anchoAntes = r.ancho;
    else EXPECT_GT(r.ancho, anchoAntes + 1000);
  }
}

// Five fields in rows of 615 twips, no order or font row, the width by
// the captions: the panels sized by their rows.
DescripcionPanelDatos CincoFilasDe615() {
  DescripcionPanelDatos d;
  for (int k = 0; k < 5; ++k) d.campos.push_back({k, 100, 0, 1});
  d.filaOrden = false;
  d.filaLetra = false;
  d.altoFilaTwips = 615;
  d.altoTwips = 3720.75;
  d.anchoPorCaptions = true;
  return d;
}

// With two rows over the captions the panel is each caption's whole rows
// and four more (a caption 7000 wide gives 15 rows); the exercise's rule
// widens it further, the divider and the fields keeping their places from
// the right edge, and a rule that asks for less leaves it as its captions
// make it.
TEST(PanelDatosAnchoPorCaptions, DosFilasSobreLosCaptionsYElAnchoDelEjercicio) {
  constexpr double R = 615;
  DescripcionPanelDatos d = CincoFilasDe615();
  d.filasSobreCaptions = 2;
  QWidget ventana;
  ventana.resize(1900, 1000);
  PanelDatos panel(d, &ventana);
  for (int k = 0; k < 5; ++k) panel.FijaCaption(k, QStringLiteral("Dato %1").arg(k));
  panel.FijaCaption(2, QStringLiteral("Un rótulo bastante más largo que los otros"));
  double medidoTw = 0;
  QFont medida;
  panel.FijaAjusteAncho([&](const QFont& f, double ancho) {
    medida = f;
    medidoTw = ancho;
    return 0.0;
  });
  panel.Coloca();
  const double largo = ATwips(QFontMetrics(medida).horizontalAdvance(panel.LabelD(2)->text()));
  // The measuring font: the largest up to 20 points whose line fits 0.6 of a row.
  EXPECT_LE(ATwips(QFontMetrics(medida).height()), 0.6 * R);
  medida.setPointSize(medida.pointSize() + 1);
  if (medida.pointSize() <= 20) { EXPECT_GT(ATwips(QFontMetrics(medida).height()), 0.6 * R); }
  const double filas = std::floor(largo / R) + 4;
  EXPECT_EQ(medidoTw, filas * R);
  EXPECT_EQ(GeometriaTw(panel.FrmDatos()).ancho, filas * R);
  EXPECT_NEAR(GeometriaTw(panel.FrmDatos()).alto, 3720.75, 15);
  for (double pedido : {filas * R + 1000, 20000.0}) {
    SCOPED_TRACE(pedido);
    panel.FijaAjusteAncho([pedido](const QFont&, double) { return pedido; });
    panel.Coloca();
    const RectTw r = GeometriaTw(panel.FrmDatos());
    EXPECT_NEAR(r.ancho, pedido, 15);
    EXPECT_NEAR(GeometriaTw(panel.LinDat1()).izquierda, r.ancho - 2 * R, 15);
    for (int k = 0; k < 5; ++k) {
      const RectTw campo = GeometriaTw(panel.Dato(k));
      EXPECT_NEAR(campo.izquierda + campo.ancho / 2, r.ancho - R, 15) << k;
    }
  }
}

// A panel of the exercise's right under the data panel: the slider hangs
// one unit under it, keeping the data panel's left and width, and follows
// its height when the panel is laid out again; where the screen has no
// room for it there, it hangs under the data panel. The title band is as
// much short of the width as described.
TEST(PanelDatosAnchoPorCaptions, ElDeslizadorBajoElPanelDelEjercicioYLaBandaDelTitulo) {
  constexpr double R = 615;
  DescripcionPanelDatos d = CincoFilasDe615();
  d.unidadDeslizadorTw = R;
  d.recorteBandaTituloTw = 30;
  QWidget ventana;
  ventana.resize(1900, 1000);
  PanelDatos panel(d, &ventana);
  panel.Coloca();
  const RectTw solo = GeometriaTw(panel.LinDes());
  const RectTw datos = GeometriaTw(panel.FrmDatos());
  EXPECT_NEAR(solo.arriba, datos.Abajo() + R, 15);
  EXPECT_NEAR(GeometriaTw(panel.ShD(panel.Bandas(0) - 1)).ancho, datos.ancho - 30, 15);
  EXPECT_NEAR(GeometriaTw(panel.ShD(0)).ancho, datos.ancho - 25, 15);
  double alto = 0;
  panel.FijaAltoSobreDeslizador([&alto] { return alto; });
  for (double pedido : {600.0, 1200.0}) {
    SCOPED_TRACE(pedido);
    alto = pedido;
    panel.Coloca();
    panel.LabelD_Click(1);
    const RectTw pista = GeometriaTw(panel.LinDes());
    EXPECT_NEAR(pista.arriba, datos.Abajo() + pedido + R, 15);
    EXPECT_NEAR(pista.izquierda, datos.izquierda + 2 * R, 15);
    EXPECT_NEAR(pista.ancho, datos.ancho - 4 * R, 15);
    EXPECT_NEAR(GeometriaTw(panel.LblMin()).arriba, pista.arriba + R, 15);
    EXPECT_NEAR(GeometriaTw(panel.DatMas()).Derecha(), datos.Derecha(), 15);
  }
  // No room under it before the screen's foot: right under the data panel.
  alto = AltoPantallaTwips();
  panel.Coloca();
  panel.LabelD_Click(1);
  EXPECT_NEAR(GeometriaTw(panel.LinDes()).arriba, datos.Abajo() + R, 15);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// Rows of a real and a whole-number value: the field's number as the row
// takes it, and working values written back held to the limits.
TEST(PanelDatosTipos, CadaFilaLeeSuTipoYSeEscribeDentroDeSusLimites) {
  QWidget ventana;
  DescripcionPanelDatos d;
  d.campos = {{0, 60, 0, 1, 0}, {0, 7, 1, 1, 0}};
  d.campos[1].tipo = TipoDato::Entero;
  d.filaOrden = false;
  d.filaLetra = false;
  PanelDatos panel(d, &ventana);
  struct Caso {
    const char* texto;
    double real;
    double entero;
  };
  for (Caso c : {Caso{"2.5", 2.5, 2}, Caso{"3,5", 3.5, 4}, Caso{"-0.5", -0.5, 0}, Caso{"abc", 0, 0},
                 Caso{"1e12", static_cast<float>(1e12), 2147483647.0}}) {
    panel.FijaTexto(0, QString::fromLatin1(c.texto));
    panel.FijaTexto(1, QString::fromLatin1(c.texto));
    EXPECT_DOUBLE_EQ(panel.ValorTipado(0), c.real) << c.texto;
    EXPECT_DOUBLE_EQ(panel.ValorTipado(1), c.entero) << c.texto;
  }
  panel.EscribeValores({75, 0, 99});
  EXPECT_EQ(panel.LeeValores(), (std::vector<double>{60, 1}));
  panel.EscribeValores({12.5, 9});
  EXPECT_EQ(panel.LeeValores(), (std::vector<double>{12.5, 7}));

  // The same through the arrays a program's preferences hold: a row the
  // panel does not have reads 0.
  panel.EscribeValores(std::array<double, 2>{75, 3});
  EXPECT_EQ(ValoresFilas<3>(panel), (std::array<double, 3>{60, 3, 0}));
  EXPECT_EQ(ValoresFilas<1>(panel), (std::array<double, 1>{60}));
}

// The measuring font found from an estimate is the one the walk down from
// 20 points finds, size and line, for the fonts the panels take and rows
// from too small for any size to taller than the 20-point line.
TEST(LetraMedidaCaptions, EsLaDelRecorridoDesdeVeintePuntos) {
  const auto recorrido = [](QFont letra, double fila, double& alto) {
    for (int puntos = 20; puntos >= 1; --puntos) {
      letra.setPointSize(puntos);
      alto = ATwips(QFontMetrics(letra).height());
      if (alto <= 0.6 * fila) break;
    }
    return letra;
  };
  for (const char* familia : {"Arial", "Courier New", "Times New Roman", "DejaVu Sans"})
    for (const bool negrita : {false, true})
      for (double fila = 30; fila <= 1200; fila += 15) {
        QFont letra{QString::fromLatin1(familia)};
        letra.setBold(negrita);
        double esperado = 0, alto = 0;
        const QFont a = recorrido(letra, fila, esperado);
        const QFont b = LetraMedidaCaptions(letra, fila, alto);
        ASSERT_EQ(b.pointSize(), a.pointSize()) << familia << " " << negrita << " " << fila;
        ASSERT_EQ(alto, esperado) << familia << " " << negrita << " " << fila;
        ASSERT_EQ(b, a) << familia << " " << negrita << " " << fila;
      }
}

}  // namespace
}  // namespace zev

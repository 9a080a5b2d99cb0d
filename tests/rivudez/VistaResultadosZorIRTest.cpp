// The central tachistoscope's results: the panel's counts and per cents,
// the mean time and the summary lines against a worked run, the corners
// of the chart, and through the form the results view after a run, the
// percentage box, the painted chart and the end of a standard session.

#include "CorridaZorIR.h"

#include "ResultadosZorIR.h"
#include "ResumenZorIR.h"
#include "VistaResultadosZorIR.h"

#include "GraficoPolar.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"
#include "ResumenSesion.h"

#include "Twips.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace zorir;
using prueba::Arranque;
using prueba::Prefe;
using prueba::RunZorIR;

const CaptionsZorIR kCaptions = {QStringLiteral("Titulo"), QStringLiteral("Centro"),  QStringLiteral("Periferia"),
                                 QStringLiteral("Tiempo medio"), QStringLiteral("Grupos"), QStringLiteral("Caracteres"),
                                 QStringLiteral("Aciertos")};

// Ten screens of three central characters: 7 central groups and 26 of 30
// characters, 9 corner groups and 38 of 40 characters, 14.567 s, 2 repeats.
ContadoresZorIR Ejemplo() {
  ContadoresZorIR c;
  c.aciertosPosicion = {26, 10, 9, 10, 9};
  c.fallosPosicion = {4, 0, 1, 0, 1};
  c.gruposCentroBien = 7;
  c.gruposPeriferiaBien = 9;
  c.pantallasCorregidas = 10;
  c.centralesMostrados = 30;
  c.repeticiones = 2;
  c.tiempoTotal = 14.567f;
  return c;
}

TEST(ResumenZorIR, LasCuentasYLosPorCientosDelEjemplo) {
  const struct {
    bool porCiento;
    std::array<const char*, 4> grupos;
  } casos[] = {{false, {"7/10", "26/30", "9/10", "38/40"}}, {true, {"70", "87", "90", "95"}}};
  for (const auto& c : casos) {
    const PanelZorIR p = CalculaPanelZorIR(Ejemplo(), c.porCiento, 0, kCaptions, u'.');
    for (int k = 0; k < 4; ++k) EXPECT_EQ(p.resul[10 + k], QString::fromUtf8(c.grupos[k])) << c.porCiento << k;
    EXPECT_EQ(p.resul[0], QStringLiteral("26"));
    EXPECT_EQ(p.resul[7], QStringLiteral("1"));
    EXPECT_EQ(p.resul[14], QStringLiteral("1.46"));
    EXPECT_FLOAT_EQ(p.tiempoMedio, 1.46f);
    EXPECT_EQ(p.resul[15], QStringLiteral("2"));
    EXPECT_TRUE(p.repeticionesVisibles);
    ASSERT_EQ(p.resumen.size(), 5);
    EXPECT_EQ(p.resumen[0], QStringLiteral("Titulo"));
    EXPECT_EQ(p.resumen[1], QStringLiteral("Tiempo medio = 1.46"));
  }
  // The summary lines: the group value centred near column 19, the
  // characters 16 columns further, under the header's titles.
  const PanelZorIR p = CalculaPanelZorIR(Ejemplo(), false, 0, kCaptions, u',');
  EXPECT_EQ(p.resul[14], QStringLiteral("1,46"));
  EXPECT_EQ(p.resumen[2], QStringLiteral("Aciertos:       Grupos         Caracteres"));
  EXPECT_EQ(p.resumen[3], QStringLiteral("Centro           7/10            26/30"));
  EXPECT_EQ(p.resumen[4], QStringLiteral("Periferia        9/10            38/40"));
}

TEST(ResumenZorIR, RedondeosTopesYCasosSinPantallas) {
  ContadoresZorIR c;
  c.pantallasCorregidas = 8;
  const struct {
    int grupos;
    const char* porCiento;
  } medios[] = {{1, "12"}, {3, "38"}, {5, "62"}};
  for (const auto& m : medios) {
    c.gruposCentroBien = m.grupos;
    EXPECT_EQ(CalculaPanelZorIR(c, true, 0, kCaptions, u'.').resul[10], QString::fromUtf8(m.porCiento)) << m.grupos;
  }
  // More central characters right than shown (the count lowered between
  // runs): the characters value is capped, the count per position is not.
  ContadoresZorIR alto = Ejemplo();
  alto.aciertosPosicion[0] = 45;
  const PanelZorIR tope = CalculaPanelZorIR(alto, false, 0, kCaptions, u'.');
  EXPECT_EQ(tope.resul[11], QStringLiteral("30/30"));
  EXPECT_EQ(tope.resul[0], QStringLiteral("45"));
  EXPECT_DOUBLE_EQ(LineasSesion(alto, kCaptions)[1].porCiento, 100);
  // No checked screen: every value 0, the mean time as it was, no repeats shown.
  const PanelZorIR nada = CalculaPanelZorIR({}, true, 0.5f, kCaptions, u'.');
  for (const QString& r : nada.resul) EXPECT_EQ(r, QStringLiteral("0"));
  EXPECT_FLOAT_EQ(nada.tiempoMedio, 0.5f);
  EXPECT_FALSE(nada.repeticionesVisibles);
  // No central character: no per cent in the panel, 0/0 as a count, 0 in a session summary.
  ContadoresZorIR sinCentro = Ejemplo();
  sinCentro.centralesMostrados = 0;
  EXPECT_EQ(CalculaPanelZorIR(sinCentro, true, 0, kCaptions, u'.').resul[11], QString());
  EXPECT_EQ(CalculaPanelZorIR(sinCentro, false, 0, kCaptions, u'.').resul[11], QStringLiteral("0/0"));
  EXPECT_DOUBLE_EQ(LineasSesion(sinCentro, kCaptions)[1].porCiento, 0);
  // A label too long for its column runs into the value.
  EXPECT_EQ(FilaResumen(QStringLiteral("Una etiqueta muy larga"), QStringLiteral("7/10"), QStringLiteral("1")),
            QStringLiteral("Una etiqueta muy larga7/10              1"));
  CaptionsZorIR largo = kCaptions;
  largo.aciertos = QStringLiteral("Respuestas correctas");
  EXPECT_EQ(CabeceraResumen(largo), QStringLiteral("Respuestas correctas:Grupos         Caracteres"));
}

TEST(ResumenZorIR, LasEsquinasYLasLineasDeSesion) {
  ContadoresZorIR c = Ejemplo();
  c.aciertosPosicion[3] = 0;
  c.fallosPosicion[3] = 0;
  c.aciertosPosicion[2] = 3;
  c.fallosPosicion[2] = 5;
  EXPECT_EQ(PorCientoEsquinas(c), (std::array<int, 4>{100, 38, 0, 90}));
  const std::vector<LineaPorCiento> l = LineasSesion(Ejemplo(), kCaptions);
  ASSERT_EQ(l.size(), 4u);
  const std::array<std::pair<const char*, double>, 4> esperadas = {
      {{"% Grupos Centro", 70}, {"% Caracteres Centro", 87}, {"% Grupos Periferia", 90}, {"% Caracteres Periferia", 95}}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(l[k].etiqueta, QString::fromUtf8(esperadas[k].first));
    EXPECT_DOUBLE_EQ(l[k].porCiento, esperadas[k].second);
  }
}

class VistaZorIR : public RunZorIR {
 protected:
  void UnaPantalla() {
    Inicia();
    Teclea(Respuesta());
    Arranque::Espera([&] { return !form().pruebaEnCurso(); }, 3000);
    ASSERT_FALSE(form().pruebaEnCurso());
  }
  VistaResultadosZorIR& vista() { return *form().vistaResultados(); }
};

const QByteArray kUnaPantalla = Prefe("\"500\",\"1\",\"0.1\",\"2\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "0", "1,1,1,0,1,1,\"00\",0,0");

// After a run the results view replaces the settings: the counts of the
// screen, the per cents once the box is ticked, and the chart with the
// four corners at 100 % on the outer ring.
TEST_F(VistaZorIR, TrasLaCorridaSeVenLosResultadosYElGrafico) {
  Arranca(kUnaPantalla, "\"P1\",\"\",\"#FALSE#\"\r\n\"\",\"#FALSE#\",\"#FALSE#\"\r\n");
  EXPECT_EQ(form().vistaDatos(), 1);
  EXPECT_FALSE(vista().FrmResultados()->isVisible());
  EXPECT_TRUE(form().FrmDatos()->isVisible());
  UnaPantalla();
  EXPECT_EQ(form().vistaDatos(), 0);
  EXPECT_TRUE(vista().FrmResultados()->isVisible());
  EXPECT_TRUE(vista().Grafico()->isVisible());
  EXPECT_TRUE(vista().SDatos()->isVisible());
  EXPECT_FALSE(form().FrmDatos()->isVisible());
  EXPECT_FALSE(form().CTipo()->isVisible());
  EXPECT_EQ(vista().Resul(10)->text(), QStringLiteral("1/1"));
  EXPECT_EQ(vista().Resul(11)->text(), QStringLiteral("2/2"));
  EXPECT_EQ(vista().Resul(13)->text(), QStringLiteral("4/4"));
  EXPECT_FALSE(vista().Label5(0)->isVisible());
  EXPECT_FALSE(vista().Resul(15)->isVisible());
  EXPECT_EQ(vista().SDato(1)->text(), QStringLiteral("1"));
  // The summary in 16 points, each line whole inside its panel.
  for (int k = 0; k < 12; ++k) {
    for (QLabel* l : {vista().SDato(k), k < 9 ? vista().LabelS(k) : vista().SDato(k)}) {
      EXPECT_EQ(l->font().pointSizeF(), 16) << k;
      EXPECT_TRUE(vista().SDatos()->rect().contains(l->geometry())) << k;
      EXPECT_GE(l->height(), l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height()) << k;
    }
  }
  ASSERT_EQ(form().resumen().size(), 5);
  EXPECT_TRUE(form().resumen()[3].endsWith(QStringLiteral("2/2")));

  // The chart: blue at the top-left corner's point on the outer ring,
  // nothing blue at the centre.
  const QImage imagen = vista().Grafico()->pixmap().toImage();
  const double lado = VistaResultadosZorIR::kAnchoResultadosTw;
  const auto azul = [&](PuntoPolar p) {
    const double escala = imagen.width() / lado;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const QColor c = imagen.pixelColor(static_cast<int>(p.x * escala) + dx, static_cast<int>(p.y * escala) + dy);
        if (c.blue() > 200 && c.red() < 90 && c.green() < 90) return true;
      }
    return false;
  };
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(azul(PuntoDe(2 * k, 100, lado))) << k;
  EXPECT_FALSE(azul({lado / 2 + 300, lado / 2 + 300}));

  // The box from the settings view: per cents, and the results view again.
  form().Previsualiza_Click();
  EXPECT_EQ(form().vistaDatos(), 1);
  EXPECT_TRUE(form().FrmDatos()->isVisible());
  EXPECT_TRUE(form().CTipo()->isVisible());
  vista().ChkPorCiento()->click();
  EXPECT_EQ(form().vistaDatos(), 0);
  EXPECT_TRUE(vista().FrmResultados()->isVisible());
  EXPECT_EQ(vista().Resul(10)->text(), QStringLiteral("100"));
  EXPECT_TRUE(vista().Label5(3)->isVisible());
  // The box is kept with the preferences.
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_EQ(LeePrefeZorIR(inst.Lee(QStringLiteral("Pref/PrefeCentral")))->p[kMarcos].texto(), QStringLiteral("01"));
}

// The view shows the theme in force when it appears, also when the theme
// was changed by clicks on "ID:" while it was out of sight: both panels
// on that theme's background.
TEST_F(VistaZorIR, LaVistaMuestraElTemaEnVigorAunqueCambiaraOculta) {
  for (int clics : {0, 1, 2}) {
    SCOPED_TRACE(clics);
    Arranca(kUnaPantalla, "\"P1\",\"\",\"#FALSE#\"\r\n\"\",\"#FALSE#\",\"#FALSE#\"\r\n");
    for (int k = 0; k < clics; ++k)
      QTest::mouseClick(form().control(QStringLiteral("LblID")), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_FALSE(vista().SDatos()->isVisible());
    UnaPantalla();
    ASSERT_TRUE(vista().SDatos()->isVisible());
    const PaletaTema t = PaletaEjercicio(form().temaOscuro());
    const QImage panel = vista().FrmResultados()->grab().toImage();
    const QImage resumen = vista().SDatos()->grab().toImage();
    EXPECT_EQ(panel.pixelColor(1, 1), t.t1);
    EXPECT_EQ(resumen.pixelColor(1, 1), t.t1);
    arranque.reset();
  }
}

// A second run with three central characters after one with two, and no
// erase: the characters shown are 2 + 3, not the current count times the
// screens; a file read back counts its own central count times its screens.
TEST_F(VistaZorIR, LosCaracteresCentralesSonLosMostradosEnCadaPantalla) {
  Arranca(kUnaPantalla, "\"P1\",\"\",\"#FALSE#\"\r\n\"\",\"#FALSE#\",\"#FALSE#\"\r\n");
  UnaPantalla();
  form().Previsualiza_Click();
  form().FijaTextoDato(3, QStringLiteral("3"));
  UnaPantalla();
  EXPECT_EQ(vista().Resul(11)->text(), QStringLiteral("5/5"));
  EXPECT_TRUE(form().resumen()[3].endsWith(QStringLiteral("5/5")));
  ContadoresZorIR c;
  const Textos mostrados = {"A", "B", "C", "D", "E", "1", "2", "3", "4"};
  CompruebaGrupos(c, 2, mostrados, mostrados, 1);
  CompruebaGrupos(c, 5, mostrados, mostrados, 1);
  EXPECT_FLOAT_EQ(c.centralesMostrados, 7);
}

// A standard session ends by itself after its run: the results in
// Central, the summary in Standard, then the end; ended before a checked
// screen it writes nothing.
TEST_F(VistaZorIR, LaSesionEstandarGrabaSuResumenYTermina) {
  const QByteArray enlace = "\"P7\",\"\",\"#FALSE#\"\r\n\"S1\",\"#TRUE#\",\"#TRUE#\"\r\n";
  Arranca(kUnaPantalla, enlace);
  ASSERT_TRUE(form().sesionEstandar());
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  Teclea(Respuesta());
  Arranque::Espera([&] { return arranque->terminado; }, 3000);
  ASSERT_TRUE(arranque->terminado);
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  const QStringList resultados = QDir(inst.Resultados(QStringLiteral("Central"))).entryList(QDir::Files);
  ASSERT_EQ(resultados.size(), 1);
  EXPECT_TRUE(resultados[0].startsWith(QStringLiteral("P7(")));
  const auto leido = LeeResultadosZorIR(inst.Lee(QStringLiteral("Resul/Central/") + resultados[0]));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->contadores.pantallasCorregidas, 1);
  EXPECT_EQ(leido->resumen.size(), 5);
  const QStringList resumenes = QDir(inst.Resultados(QStringLiteral("Standard"))).entryList(QDir::Files);
  ASSERT_EQ(resumenes.size(), 1);
  EXPECT_TRUE(resumenes[0].endsWith(QStringLiteral("mTaPS1")));
  const auto resumen = LeeResumen(inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]));
  ASSERT_TRUE(resumen);
  EXPECT_EQ(resumen->id, QStringLiteral("P7"));
  EXPECT_EQ(resumen->codigo, QStringLiteral("S1"));
  ASSERT_EQ(resumen->lineas.size(), 4u);
  for (const LineaResumen& l : resumen->lineas) EXPECT_DOUBLE_EQ(l.valor, 100) << l.etiqueta.toStdString();
  EXPECT_TRUE(resumen->lineas[0].etiqueta.startsWith(QStringLiteral("% ")));

  arranque.reset();
  QDir(inst.Resultados(QStringLiteral("Central"))).removeRecursively();
  QDir(inst.Resultados(QStringLiteral("Standard"))).removeRecursively();
  Arranca(kUnaPantalla, enlace);
  QTest::mouseClick(form().aviso(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::keyClick(form().TxC(0), Qt::Key_Escape);
  EXPECT_TRUE(arranque->terminado);
  EXPECT_TRUE(QDir(inst.Resultados(QStringLiteral("Central"))).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QDir(inst.Resultados(QStringLiteral("Standard"))).exists());
}

}  // namespace
}  // namespace zev

// The Hess test driven as an operator drives it, headless: the first
// start, the preview, an eye measured in sequence with the mouse and
// Enter, the other eye all at once, the panel in both units, the charts,
// saving and reading the run back, and a start without language tables.

#include "FormHess.h"
#include "PruebaAnaglifo.h"
#include "PanelResultadosHess.h"

#include "Aviso.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"

#include "Enlace.h"
#include "Impresion.h"
#include "EtiquetaClic.h"
#include "Reloj.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "BuscaCanceladaPrueba.h"
#include "TemaPrueba.h"
#include "PdfPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

class Hess : public prueba::PruebaAnaglifo<FormHess> {
 protected:
  void SetUp() override {
    PruebaAnaglifo::SetUp();
    QFile::remove(inst.Pref(QStringLiteral("PrefeHess")));
  }
  // A click on the field at a point in twips.
  void Pulsa(double xTw, double yTw) {
    QTest::mouseClick(f().Campo(), Qt::LeftButton, {}, QPoint(APixeles(xTw), APixeles(yTw)));
  }
  void Mueve(double xTw, double yTw) {
    QTest::mouseMove(f().Campo(), QPoint(APixeles(xTw), APixeles(yTw)));
  }
};

TEST_F(Hess, PrimerArranqueConLosValoresPorDefecto) {
  Arranca();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QStringList esperados = {"250", "3", "2", "85", "80", "2.5", "50"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f().TextoDato(k), esperados[k]) << k;
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P-7"));
  EXPECT_EQ(f().coloresEnUso(), (std::array<int, 9>{20, 20, 20, 200, 0, 0, 0, 200, 0}));
  EXPECT_FALSE(f().Campo()->isVisible());
  EXPECT_FALSE(f().BotonBarra(Boton::Excel)->isVisible());
  Arranque::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeHess")); }, 3000);
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeHess")).startsWith("\"P-7\"\r\n\"250\",\"3\",6,\"2\","));
}

// A preferences save that cannot be written is told in the program's
// language and leaves the file as it was.
// A value of the preferences file outside its field's limits is brought to
// the nearer limit, the file's own limits when it holds them; the targets
// stand inside the field.
TEST_F(Hess, LosValoresDelFicheroSeAcotanASusLimites) {
  const QByteArray valores = "\"250\",\"3\",6,\"2\",\"2.5\",\"50\",24,140,\"85\",\"80\"";
  const QByteArray resto =
      "\r\n\"86\",\"86\",\"86\",\"180\",\"82\",\"82\",\"70\",\"140\",\"140\"\r\n0,0,1,2,0,1,1,102,#FALSE#\r\n";
  const QByteArray limites = "600,25\r\n12,1\r\n12,1\r\n95,50\r\n95,50\r\n30,.02\r\n90,10\r\n";
  struct Caso {
    QByteArray de, a, limites;
    int campo;
    QString esperado;
  };
  const Caso casos[] = {
      {"\"80\"", "\"2147483648\"", limites, 4, "95"},
      {"\"80\"", "\"-1E+30\"", limites, 4, "50"},
      {"\"85\"", "\"1E+38\"", {}, 3, "95"},
      {"\"250\"", "\"9999999999\"", limites, 0, "600"},
      {"\"80\"", "\"80\"", QByteArray(limites).replace("95,50\r\n30", "70,60\r\n30"), 4, "70"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a.toStdString());
    inst.Escribe(QStringLiteral("Pref/PrefeHess"), "\"P-7\"\r\n" + QByteArray(valores).replace(c.de, c.a) + resto + c.limites);
    Arranca();
    EXPECT_EQ(f().TextoDato(c.campo), c.esperado);
    f().CmdInicio_Click();
    ASSERT_TRUE(f().geometria());
    const auto& d = f().dianas();
    for (int k = 1; k <= 9; ++k) {
      EXPECT_GE(d.y[k], 0) << k;
      EXPECT_LE(d.y[k], ATwips(f().Campo()->height())) << k;
    }
    a.reset();
  }
}

TEST_F(Hess, UnFalloAlGrabarLasPreferenciasSeDiceEnSuLenguaYElFicheroQuedaEntero) {
  PrefeEnDiscoLleno(QStringLiteral("PrefeHess"), QStringLiteral("200"));
}

TEST_F(Hess, OjoDerechoEnSecuenciaConElRatonYEnter) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  datos->LabelD_Click(datos->filaOpcion(FormHess::FilaFijacion));
  ASSERT_EQ(f().fijacion(), 0);
  f().CmdInicio_Click();
  ASSERT_TRUE(f().aviso()->isVisible());
  EXPECT_TRUE(f().Campo()->isVisible());
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  ASSERT_TRUE(f().midiendo());
  EXPECT_FALSE(f().aviso()->isVisible());
  // The first Enter only shows target 1.
  Tecla(Qt::Key_Return);
  EXPECT_EQ(f().contador(), 1);
  EXPECT_TRUE(f().dianaVisible(1));
  EXPECT_FALSE(f().dianaVisible(2));
  const auto& g = *f().geometria();
  // Two centimetres right and one centimetre down of every target.
  const double dx = 20 * g.twipsPorMmH, dy = 10 * g.twipsPorMmV;
  for (int k = 1; k <= 9; ++k) {
    const double x = f().dianas().x[k] + dx, y = f().dianas().y[k] + dy;
    Mueve(x, y);
    EXPECT_NEAR(f().cruzX(), x, 15) << k;
    if (k < 9) Tecla(Qt::Key_Return);
    else Pulsa(x, y);
    // Earlier targets stay on show.
    if (k < 9) {
      EXPECT_TRUE(f().dianaVisible(1));
    }
  }
  EXPECT_FALSE(f().midiendo());
  EXPECT_FALSE(f().Campo()->isVisible());
  EXPECT_TRUE(f().resultadosSinGrabar());
  const double cmPantalla = f().anchoPantalla() * (f().enPulgadas() ? 2.54 : 1);
  const double distancia = f().TextoDato(0).toDouble();
  for (int k = 1; k <= 9; ++k) {
    const hess::Punto& q = f().puntos()[0][k];
    const double cm = q.dx * cmPantalla / ATwips(f().width());
    EXPECT_NEAR(q.h.toDouble(), 100 * cm / distancia, 0.006) << k;
    EXPECT_GT(q.v.toDouble(), 0) << k;  // positive downwards
  }
  // Millimetres: 20 across, 10 up shown as -10.
  EXPECT_EQ(f().panelResultados()->Resul(1)->text(), QStringLiteral("20.0"));
  EXPECT_EQ(f().panelResultados()->Resul(10)->text(), QStringLiteral("-10.0"));
  EXPECT_TRUE(f().panelResultados()->Resul(19)->text().isEmpty());
  datos->LabelD_Click(datos->filaOpcion(FormHess::FilaUnidad));
  EXPECT_EQ(f().panelResultados()->Resul(1)->text(), f().puntos()[0][1].h);
  EXPECT_EQ(f().resumen().size(), 5);
}

TEST_F(Hess, OjoIzquierdoTodasALaVezConParpadeo) {
  Arranca();
  f().Ojo_Click();
  ASSERT_EQ(f().ojo(), 1);
  ASSERT_EQ(f().fijacion(), 1);
  // Flash 1: colour A flickers; for the left eye with filter 1 the targets are colour A.
  f().conmutadores()->FijaValorOpcion(FormHess::Flash, 1);
  f().CmdInicio_Click();
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  ASSERT_TRUE(f().dianasParpadean());
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(f().dianaVisible(k));
  // Targets 5 then 1 marked; a switch-off and a switch-on bring back the others only.
  Pulsa(f().dianas().x[5] + 30, f().dianas().y[5]);
  Pulsa(f().dianas().x[1] - 30, f().dianas().y[1] + 45);
  f().parpadeo().Apaga_Timer();
  EXPECT_FALSE(f().dianaVisible(2));
  f().parpadeo().Enciende_Timer();
  EXPECT_TRUE(f().dianaVisible(2));
  EXPECT_FALSE(f().dianaVisible(5));
  EXPECT_FALSE(f().dianaVisible(1));
  // A press in the off phase still takes the nearest target not yet marked.
  f().parpadeo().Apaga_Timer();
  for (int k : {9, 8, 7, 6, 4, 3, 2}) {
    ASSERT_TRUE(f().midiendo()) << k;
    Pulsa(f().dianas().x[k], f().dianas().y[k]);
  }
  EXPECT_FALSE(f().midiendo());
  EXPECT_DOUBLE_EQ(f().puntos()[1][5].dx, 30);
  EXPECT_DOUBLE_EQ(f().puntos()[1][1].dy, 45);
  EXPECT_TRUE(hess::OjoCompleto(f().puntos()[1]));
  EXPECT_FALSE(hess::OjoCompleto(f().puntos()[0]));
  // Enlarged, a chart covers the data panel; a second click restores both.
  f().Figura_Click(1);
  EXPECT_TRUE(f().ampliado());
  EXPECT_FALSE(f().Figura(0)->isVisible());
  EXPECT_GT(f().Figura(1)->width(), f().width() / 2);
  f().Figura_Click(1);
  EXPECT_TRUE(f().Figura(0)->isVisible());
}

TEST_F(Hess, GrabaYVuelveALeerLaCorrida) {
  Arranca();
  f().CmdInicio_Click();
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  for (int k = 1; k <= 9; ++k) Pulsa(f().dianas().x[k] + 15 * k, f().dianas().y[k] - 30);
  ASSERT_TRUE(hess::OjoCompleto(f().puntos()[0]));
  const auto puntos = f().puntos();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  const QString nombre = f().ficheroResultados();
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Hess/") + nombre);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("\"P-7\",\"" + nombre.toLatin1() + "\",5\r\n\"Hess-Lancaster\"\r\n"));
  EXPECT_TRUE(bytes.contains(",\"v2.5\","));
  EXPECT_FALSE(f().resultadosSinGrabar());
  f().CmdBorra_Click();
  EXPECT_FALSE(hess::OjoCompleto(f().puntos()[0]));
  f().CmdLee_Click();
  f().FrmBusca()->FileBusca()->setText(nombre);
  f().CmdOKLee_Click();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(f().puntos()[0][k].h, puntos[0][k].h) << k;
    EXPECT_DOUBLE_EQ(f().puntos()[0][k].dx, puntos[0][k].dx) << k;
  }
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(nombre));
  // Saved again unchanged, the file is the same bytes.
  QFile::remove(inst.Ruta(QStringLiteral("Resul/Hess/") + nombre));
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Hess/") + f().ficheroResultados()), bytes);
}

// A run saved; then an option toggle and a data field changed by clicks,
// the saved file chosen in the search and the search cancelled: the
// settings on show before the search are back.
TEST_F(Hess, CancelarLaBusquedaDevuelveLosAjustesEnPantalla) {
  Arranca();
  f().CmdInicio_Click();
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  for (int k = 1; k <= 9; ++k) Pulsa(f().dianas().x[k] + 15 * k, f().dianas().y[k] - 30);
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  ASSERT_FALSE(f().resultadosSinGrabar());
  QTest::mouseClick(f().conmutadores()->BotonOpcion(FormHess::Flash), Qt::LeftButton);
  const QString dato = f().TextoDato(1);
  prueba::SubeDato(f(), 1);
  ASSERT_NE(f().TextoDato(1), dato);
  prueba::CompruebaCancelaBusca(f(), 0, [this] {
    return QStringList{QString::number(f().ojo()), QString::number(f().unidad()), QString::number(f().fijacion()),
                       QString::number(f().dianasEnColorA())};
  });
}

TEST_F(Hess, SinTablasDeIdiomaUsaSusTextos) {
  for (const QString& n : QDir(inst.Ruta(QStringLiteral("Pref"))).entryList({"Idioma*", "General*"}))
    QFile::remove(inst.Pref(n));
  Arranca();
  EXPECT_FALSE(a->terminado);
  const bool espanol = f().lengua() == 0;
  EXPECT_EQ(f().tituloPrograma(), espanol ? QStringLiteral("Hess-Lancaster") : QStringLiteral("Hess - Lancaster"));
  EXPECT_EQ(f().Mensaje(7), espanol ? QStringLiteral("Desviación") : QStringLiteral("Deviation "));
  EXPECT_EQ(f().EtiquetaOjo(1), espanol ? QStringLiteral("O.I.") : QStringLiteral("O.S."));
  EXPECT_EQ(f().Mensaje(11), espanol ? QStringLiteral("Dioptrías prismáticas O.D.") : QStringLiteral("Prism diopters O.D."));
  EXPECT_TRUE(f().Mensaje(28).isEmpty());
}

// The build installs four slides in each language and the field's pointer;
// started from a tree that holds them, the help has its slides, the side
// toggles show their pictures and the measurement uses that pointer.
TEST_F(Hess, DiapositivasDibujosYPunteroInstalados) {
  const QString base = prueba::InstalacionConstruida();
  for (const char* ayuda : {"Ayuda", "Help"}) {
    const QDir carpeta(base + QStringLiteral("/Prog/") + QLatin1String(ayuda) + QStringLiteral("/ZEV_Hess"));
    ASSERT_EQ(carpeta.entryList({QStringLiteral("Diapositiva*.jpg")}, QDir::Files).size(), 4) << ayuda;
    for (int j = 1; j <= 4; ++j)
      EXPECT_FALSE(QImage(carpeta.filePath(QStringLiteral("Diapositiva%1.jpg").arg(j))).isNull()) << ayuda << j;
  }
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Hess")));
  for (int j = 1; j <= 4; ++j)
    QFile::copy(base + QStringLiteral("/Prog/Ayuda/ZEV_Hess/Diapositiva%1.jpg").arg(j),
                inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Hess/Diapositiva%1.jpg").arg(j)));
  const QStringList dibujos = {"ImgSon0", "ImgSon1", "ImgFil0", "ImgFil1", "ImgFla0",
                               "ImgFla1", "ImgFla2", "ImgFla3", "PunteroHess"};
  for (const QString& d : dibujos)
    ASSERT_TRUE(QFile::copy(base + QStringLiteral("/Prog/Graficos/") + d + QStringLiteral(".png"),
                            inst.Ruta(QStringLiteral("Prog/Graficos/") + d + QStringLiteral(".png"))))
        << d.toStdString();
  Arranca();
  EXPECT_EQ(f().numeroDiapositivas(), 4);
  const std::array<std::pair<int, const char*>, 3> opciones = {
      {{FormHess::SonidoOpcion, "ImgSon"}, {FormHess::Filtro, "ImgFil"}, {FormHess::Flash, "ImgFla"}}};
  for (const auto& [k, nombre] : opciones)
    for (int v = 0; v < (k == FormHess::Flash ? 4 : 2); ++v) {
      const QImage esperada(base + QStringLiteral("/Prog/Graficos/%1%2.png").arg(QLatin1String(nombre)).arg(v));
      EXPECT_EQ(f().conmutadores()->ImagenOpcion(k, v).toImage().convertToFormat(esperada.format()), esperada)
          << nombre << v;
    }
  f().CmdInicio_Click();
  EXPECT_EQ(f().Campo()->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  ASSERT_EQ(f().Campo()->cursor().shape(), Qt::BitmapCursor);
  const QImage puntero = f().Campo()->cursor().pixmap().toImage();
  // Clear at the centre, drawn on the arms.
  EXPECT_EQ(qAlpha(puntero.pixel(16, 16)), 0);
  EXPECT_GT(qAlpha(puntero.pixel(16, 4)), 0);
  EXPECT_GT(qAlpha(puntero.pixel(28, 16)), 0);
}

// The screen print after an eye: one landscape page holding the window
// with its proportions, centred, its chart's blue points on it; the printer
// goes back to portrait and the message says the page was sent.
TEST_F(Hess, LaPantallaImpresaEnUnaPaginaApaisadaConSusProporciones) {
  Arranca();
  f().CmdInicio_Click();
  QTest::mouseClick(f().aviso(), Qt::LeftButton);
  for (int k = 1; k <= 9; ++k) Pulsa(f().dianas().x[k] + 200, f().dianas().y[k] - 150);
  ASSERT_TRUE(hess::OjoCompleto(f().puntos()[0]));
  prueba::ImpresoraPdf pdf(QStringLiteral("hess.pdf"));
  f().CmdImprime_Click();
  ASSERT_TRUE(f().FrmImprime()->isVisible());
  f().CmdPrint_Click();
  pdf.Retira();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_FALSE(f().FrmImprime()->isVisible());
  ASSERT_FALSE(f().Mensaje(2).isEmpty());
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().Mensaje(2));
  EXPECT_EQ(pdf.impresora().pageLayout().orientation(), QPageLayout::Portrait);
  const QString info = pdf.Info();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
  const QImage pagina = pdf.Pagina(40);
  ASSERT_FALSE(pagina.isNull());
  EXPECT_GT(pagina.width(), pagina.height());
  // The window's picture is what is not white; blue marks the chart's points.
  QRect ventana;
  int azules = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QRgb c = pagina.pixel(x, y);
      if (qRed(c) < 245 || qGreen(c) < 245 || qBlue(c) < 245) ventana |= QRect(x, y, 1, 1);
      azules += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
    }
  ASSERT_FALSE(ventana.isEmpty());
  EXPECT_NEAR(double(ventana.width()) / ventana.height(), double(f().width()) / f().height(), 0.03);
  EXPECT_NEAR(ventana.center().x(), pagina.width() / 2.0, 3);
  EXPECT_GT(azules, 0);
}

// The program's own theme on the screen it runs on: the question panels
// under their cells at the tips' line, the end dialog under the return
// cell, the slider knob, only the program's results panel, and the fonts
// of the header, the panel buttons and the panel questions.
TEST_F(Hess, TemaPanelesYLetrasDelPrograma) {
  Arranca();
  const double H = AltoPantallaTwips();
  const double u = RedondeaPar(0.045 * H);
  const double arribaBarra = RedondeaPar(1.6 * u);
  const auto celda = [&](Boton b) { return GeometriaTw(f().CeldaBarra(b)); };
  const std::array<std::pair<QWidget*, Boton>, 3> paneles = {
      {{f().FrmGraba(), Boton::Graba}, {f().FrmImprime(), Boton::Imprime}, {f().FrmPrefe(), Boton::Prefe}}};
  for (const auto& [panel, boton] : paneles) {
    const RectTw r = GeometriaTw(panel);
    EXPECT_NEAR(r.izquierda, std::max(0.0, celda(boton).izquierda - 3 * u), 15) << panel->objectName().toStdString();
    EXPECT_NEAR(r.arriba, arribaBarra + 2 * u, 15) << panel->objectName().toStdString();
  }
  const RectTw final = GeometriaTw(f().cuadroFinal());
  const RectTw vuelve = celda(Boton::Vuelve);
  EXPECT_NEAR(final.arriba, arribaBarra + 2 * u, 15);
  EXPECT_NEAR(std::max(0.0, vuelve.izquierda + vuelve.ancho / 2 - final.ancho / 2), final.izquierda, 15);
  const RectTw mando = GeometriaTw(f().panelDatos()->Deslizador());
  EXPECT_NEAR(mando.alto, 1.4 * u, 15);
  EXPECT_NEAR(mando.ancho, 0.4 * mando.alto, 15);
  EXPECT_TRUE(f().FrmResultados()->isHidden());
  EXPECT_EQ(f().CmdPrograma()->font().family(), QStringLiteral("Tahoma"));
  const std::vector<QWidget*> botones = {f().FrmPrefe()->BotonOK(),   f().FrmPrefe()->BotonCancela(),
                                         f().FrmImprime()->BotonOK(), f().FrmImprime()->BotonCancela(),
                                         f().FrmGraba()->BotonOK(),   f().FrmGraba()->BotonCancela(),
                                         f().FrmBusca()->CmdOKLee(),  f().FrmBusca()->CmdCancelaBusca()};
  for (QWidget* b : botones) {
    EXPECT_EQ(b->font().family(), QStringLiteral("Arial")) << b->objectName().toStdString();
    EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 12) << b->objectName().toStdString();
  }
  for (PanelPregunta* p : {f().FrmPrefe(), f().FrmGraba(), f().FrmImprime()}) {
    EXPECT_EQ(p->Mensa()->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(p->Mensa()->font().pointSizeF(), 12);
    EXPECT_EQ(p->Mensa()->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << p->objectName().toStdString();
  }
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(Hess, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(f());
}

}  // namespace
}  // namespace zev

// A forced-vergence curve run driven by real clicks and keys: the curve
// toggle, the prism chooser with its step ladder, one point per prism and
// its re-measure, "Fin" and the curve screen in both units, both axes, the
// curve button, the print of the curve screen to a PDF page, and the
// refusal of a 31st prism; a curve saved and read back.

#include "FormDispar.h"
#include "PantallasCurva.h"
#include "PdfPrueba.h"
#include "PruebaAnaglifo.h"

#include "CurvaDispar.h"

#include "Aviso.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "Prismas.h"
#include "TextosEjercicio.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

class CorridaCurva : public prueba::PruebaAnaglifo<FormDispar> {
 protected:
  void SetUp() override {
    PruebaAnaglifo::SetUp();
    Azar::Actual().FijaSemilla(5);
  }
  EligePrismas* e() { return f().eligePrismas(); }
  FrmCurva* c() { return f().frmCurva(); }
  static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  // An option takes a click on its circle.
  static void Elige(QRadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }
  void Pausa() {
    Arranque::Espera([] { return false; }, 30);
  }
  // The curve toggle on, N presentations in orientation o, started from
  // the toolbar through the instruction screen: the chooser waits.
  void IniciaCurva(int n, int o) {
    f().panelDatos()->FijaTexto(1, QString::number(n));
    f().conmutadores()->FijaValorOpcion(FormDispar::Orientacion, o);
    if (f().opcion(FormDispar::Curva) == 0) Clic(f().conmutadores()->BotonOpcion(FormDispar::Curva));
    ASSERT_EQ(f().opcion(FormDispar::Curva), 1);
    f().CmdInicio_Click();
    QTest::mouseClick(f().aviso(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(e()->isVisible());
  }
  // The prism set by its plus and minus, then measured: each presentation
  // read where it starts, by Enter. The point that measurement makes.
  double Mide(double prisma, QWidget* boton = nullptr) {
    while (f().prisma() < prisma - 1e-9) Clic(e()->Pmas());
    while (f().prisma() > prisma + 1e-9) Clic(e()->Pmenos());
    EXPECT_DOUBLE_EQ(f().prisma(), prisma);
    Clic(boton ? boton : e()->LblPon());
    EXPECT_FALSE(e()->isVisible());
    const auto& k = *f().escala();
    const int n = static_cast<int>(Rdecimal(f().TextoDato(1)));
    double suma = 0;
    for (int i = 0; i < n; ++i) {
      const dispar::Posicion p = f().posicion();
      suma += f().faseHorizontal() ? (p.ax - p.cx) * k.kH : (p.cy - p.ay) * k.kV;
      Tecla(Qt::Key_Return);
      Pausa();
    }
    EXPECT_TRUE(e()->isVisible());
    // The sign: + with a background darker than red, turned when the
    // arrow's colour setting equals the filter's.
    const FilaColores& color = f().coloresEnUso();
    const bool oscuro = color[0] + color[1] + color[2] < color[3] + color[4] + color[5];
    const bool igual = f().opcion(FormDispar::Flecha) == f().opcion(FormDispar::Filtro);
    return dispar::DisparidadDePunto(suma, n, dispar::FactorSignoCurva(oscuro, igual));
  }
};

TEST_F(CorridaCurva, CurvaHorizontalConSuTablaEnAmbasUnidades) {
  Arranca();
  const TextosEjercicio& t = f().textos();
  Clic(f().conmutadores()->BotonOpcion(FormDispar::Curva));
  EXPECT_EQ(f().conmutadores()->TipOpcion(FormDispar::Curva)->text().trimmed(), t.Idioma(289).trimmed());
  // Both orientations: a curve reads the horizontal only.
  IniciaCurva(2, 2);
  EXPECT_EQ(e()->LabelC0()->text(), t.Idioma(707));
  EXPECT_EQ(e()->LblPon()->text(), QStringLiteral("Cambie prisma"));
  EXPECT_EQ(e()->LblFin()->text(), QString(8, u' ') + t.Idioma(177) + ". " + t.Idioma(274) + QString(8, u' '));
  EXPECT_EQ(e()->LblPrisma()->text(), f().Mensaje(17) + " 0 ");
  EXPECT_EQ(e()->LblVaria()->text(), f().Mensaje(31) + ": 1" + f().Mensaje(10));
  // The signs' pictures, drawn as the chooser first shows: one plus, one minus.
  ASSERT_TRUE(e()->isVisible());
  for (EtiquetaClic* signo : {e()->Pmas(), e()->Pmenos(), e()->Vmas(), e()->Vmenos()})
    EXPECT_FALSE(signo->pixmap().isNull()) << signo->objectName().toStdString();
  EXPECT_EQ(e()->Pmas()->pixmap().toImage(), e()->Vmas()->pixmap().toImage());
  EXPECT_NE(e()->Pmas()->pixmap().toImage(), e()->Pmenos()->pixmap().toImage());
  for (int k = 0; k < 3; ++k) Clic(e()->Pmenos());
  EXPECT_EQ(e()->LblPrisma()->text(), f().Mensaje(17) + " 3 " + f().Mensaje(18));
  Clic(e()->Pmas());
  Clic(e()->Vmas());
  EXPECT_EQ(e()->LblVaria()->text(), f().Mensaje(31) + ": 2" + f().Mensaje(10));
  Clic(e()->Pmas());
  Clic(e()->Pmas());
  EXPECT_EQ(e()->LblPrisma()->text(), f().Mensaje(17) + " 2 " + f().Mensaje(19));
  // While the chooser waits the field reads nothing.
  Tecla(Qt::Key_Return);
  Clic(f().Campo());
  EXPECT_EQ(f().presentacionesHechas(), 0);
  EXPECT_TRUE(e()->isVisible());

  const double d0 = Mide(0);
  Mide(4);
  const double dm4 = Mide(-4);
  const double d4 = Mide(4);
  ASSERT_EQ(f().puntosH().size(), 3u);
  EXPECT_TRUE(f().puntosV().empty());
  EXPECT_EQ(f().puntosH()[1], (dispar::PuntoCurva{4, d4}));
  // The prism caption measures the last point again, at the prism shown.
  const double d4b = Mide(4, e()->LblPrisma());
  EXPECT_EQ(f().puntosH().size(), 3u);
  EXPECT_EQ(f().puntosH()[1], (dispar::PuntoCurva{4, d4b}));

  Clic(e()->LblFin());
  ASSERT_TRUE(c()->isVisible());
  EXPECT_FALSE(f().corriendo());
  EXPECT_TRUE(f().Visualiza()->isVisible());
  // The plain series' results are as they were.
  EXPECT_EQ(f().totalH(), 0);
  EXPECT_TRUE(f().Resul(0)->text().isEmpty());
  EXPECT_TRUE(f().Resul(2)->text().isEmpty());
  // In minutes of arc, sorted by prism, each value with its word.
  EXPECT_TRUE(f().enMinutos());
  EXPECT_TRUE(c()->OptMinutos(1)->isChecked());
  EXPECT_FALSE(c()->OptCurva(0)->isVisible());
  EXPECT_EQ(c()->Label4()->text(), t.Idioma(290) + u' ' + t.Idioma(277));
  const auto palabra = [&](double d) { return dispar::PalabraDeSigno(d, f().Mensaje(25), f().Mensaje(26)); };
  const auto minutos = [](double d) { return RedondeaDecimales(PasaAMinutos(static_cast<float>(d)), 1); };
  const double ordenados[][2] = {{-4, dm4}, {0, d0}, {4, d4b}};
  for (int i = 0; i < 3; ++i) {
    const double prisma = ordenados[i][0], d = minutos(ordenados[i][1]);
    EXPECT_TRUE(c()->GPrism(i + 1)->isVisible());
    EXPECT_EQ(c()->GPrism(i + 1)->text(),
              TextoLocal(std::abs(prisma)) + u' ' + dispar::PalabraDeSigno(prisma, f().Mensaje(18), f().Mensaje(19)));
    EXPECT_EQ(c()->GDispar(i + 1)->text(), TextoLocal(d) + u' ' + palabra(d));
  }
  EXPECT_FALSE(c()->GPrism(0)->isVisible());
  EXPECT_FALSE(c()->GPrism(4)->isVisible());
  EXPECT_EQ(c()->Label6()->text(), f().Mensaje(24) + TextoLocal(minutos(d0)));
  EXPECT_EQ(c()->tituloVertical(), t.Idioma(80) + " (" + t.Idioma(298) + ")");

  // Dioptres: the stored values, and the slope of the three points.
  Elige(c()->OptMinutos(0));
  EXPECT_FALSE(f().enMinutos());
  EXPECT_EQ(c()->GDispar(2)->text(), TextoLocal(d0) + u' ' + palabra(d0));
  const dispar::SinPrisma s = dispar::CalculaSinPrisma({{-4, dm4}, {0, d0}, {4, d4b}});
  EXPECT_EQ(c()->Label7()->text(), f().Mensaje(23) + TextoLocal(*s.pendiente));
  EXPECT_EQ(c()->tituloVertical(), t.Idioma(80) + " (" + t.Idioma(293) + ")");
  // The graph is drawn: the curve's blue line is on it.
  const QImage grafico = c()->Grafico()->pixmap().toImage();
  int azules = 0;
  for (int y = 0; y < grafico.height(); ++y)
    for (int x = 0; x < grafico.width(); ++x) azules += grafico.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(azules, 20);

  // Closed and shown again by the curve button, in minutes.
  Clic(c()->CmdCloseG());
  EXPECT_FALSE(c()->isVisible());
  EXPECT_TRUE(f().Campo()->isVisible());
  Clic(f().Visualiza());
  EXPECT_TRUE(c()->isVisible());
  EXPECT_TRUE(f().enMinutos());
  // Clearing the results clears the curve and hides its button.
  Clic(c()->CmdCloseG());
  f().CmdBorra_Click();
  EXPECT_TRUE(f().puntosH().empty());
  EXPECT_FALSE(f().Visualiza()->isVisible());
}

// A vertical run after a horizontal one adds its own point; with points
// on both axes the options choose the axis drawn.
// The chooser's captions, given their letter when it is first laid out,
// show in bold Arial 18 points, each sized to its text, the title and the
// two commands centred.
TEST_F(CorridaCurva, ElElegidorMuestraSusRotulosEnSuLetra) {
  Arranca();
  IniciaCurva(2, 0);
  const QLabel* rotulos[] = {e()->LabelC0(), e()->LblPon(), e()->LblPrisma(), e()->LblVaria(), e()->LblFin()};
  for (const QLabel* l : rotulos) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(l->font().pointSize(), 18);
    EXPECT_EQ(l->size(), l->sizeHint());
  }
  for (const QLabel* l : {rotulos[0], rotulos[1], rotulos[4]})
    EXPECT_LE(std::abs(l->geometry().center().x() - e()->rect().center().x()), 2) << l->objectName().toStdString();
}

TEST_F(CorridaCurva, DosEjesYSusOpciones) {
  Arranca();
  const TextosEjercicio& t = f().textos();
  IniciaCurva(1, 0);
  Mide(0);
  Clic(e()->Mfin());
  Clic(c()->CmdCloseG());
  IniciaCurva(1, 1);
  Clic(e()->Pmenos());
  EXPECT_EQ(e()->LblPrisma()->text(), f().Mensaje(17) + " 1 " + f().Mensaje(14));
  Clic(e()->Pmas());
  Mide(0);
  Clic(e()->LblFin());
  EXPECT_EQ(f().puntosH().size(), 1u);
  EXPECT_EQ(f().puntosV().size(), 1u);
  Clic(c()->CmdCloseG());
  Clic(f().Visualiza());
  ASSERT_TRUE(c()->OptCurva(0)->isVisible());
  EXPECT_TRUE(c()->OptCurva(0)->isChecked());
  EXPECT_EQ(c()->Label4()->text(), t.Idioma(290) + u' ' + t.Idioma(277));
  Elige(c()->OptCurva(1));
  EXPECT_EQ(c()->Label4()->text(), t.Idioma(290) + u' ' + t.Idioma(278));
  const double d = RedondeaDecimales(PasaAMinutos(static_cast<float>(f().puntosV()[0].disparidad)), 1);
  EXPECT_EQ(c()->GDispar(1)->text(), TextoLocal(d) + u' ' + dispar::PalabraDeSigno(d, f().Mensaje(25), f().Mensaje(27)));
}

// The curve screen on one landscape page without its buttons, which show
// again; the message says the page went. A print that fails says so and
// the buttons come back too.
TEST_F(CorridaCurva, ImprimeLaCurva) {
  Arranca();
  IniciaCurva(1, 0);
  Mide(-2);
  Mide(2);
  Clic(e()->LblFin());
  ASSERT_TRUE(c()->isVisible());
  const prueba::PaginaPdf p = prueba::ImprimeEnPdf([&] { Clic(c()->CmdPrintG()); });
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(p.paginas, 1);
  ASSERT_FALSE(p.imagen.isNull());
  EXPECT_GT(p.imagen.width(), p.imagen.height());
  EXPECT_GT(p.Azules(), 10);
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().Mensaje(2));
  EXPECT_TRUE(c()->CmdCloseG()->isVisible());
  EXPECT_TRUE(c()->CmdPrintG()->isVisible());

  QPrinter sinSalida(QPrinter::HighResolution);
  sinSalida.setOutputFormat(QPrinter::PdfFormat);
  sinSalida.setOutputFileName(QStringLiteral("/no/such/folder/pagina.pdf"));
  Impresion::InstalaImpresora(&sinSalida);
  Clic(c()->CmdPrintG());
  Impresion::InstalaImpresora(nullptr);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(c()->CmdCloseG()->isVisible());
  EXPECT_TRUE(c()->CmdPrintG()->isVisible());
}

// A curve run saved, cleared, and found again by the search: its points
// come back with the curve button, and the screen shows them as before.
TEST_F(CorridaCurva, SeGrabaYSeVuelveALeer) {
  Arranca();
  IniciaCurva(1, 0);
  Mide(-3);
  Mide(3);
  Clic(e()->LblFin());
  const QString fila = c()->GDispar(2)->text();
  Clic(c()->CmdCloseG());
  const std::vector<dispar::PuntoCurva> puntos = f().puntosH();
  f().CmdGraba_Click();
  f().CmdOKGraba_Click();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_FALSE(f().resultadosSinGrabar());
  f().CmdBorra_Click();
  EXPECT_FALSE(f().Visualiza()->isVisible());
  f().CmdLee_Click();
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  f().CmdOKLee_Click();
  EXPECT_EQ(f().puntosH().size(), 2u);
  for (size_t i = 0; i < puntos.size(); ++i) {
    EXPECT_EQ(f().puntosH()[i].prisma, puntos[i].prisma);
    EXPECT_NEAR(f().puntosH()[i].disparidad, puntos[i].disparidad, 1e-6);
  }
  ASSERT_TRUE(f().Visualiza()->isVisible());
  Clic(f().Visualiza());
  EXPECT_EQ(c()->GDispar(2)->text(), fila);
}

TEST_F(CorridaCurva, UnTrigesimoPrimerPrismaNoCabe) {
  Arranca();
  IniciaCurva(1, 0);
  for (int k = 0; k < dispar::kMaximoPuntosCurva; ++k) {
    Clic(e()->LblPon());
    Tecla(Qt::Key_Return);
    Pausa();
    Clic(e()->Pmas());
  }
  ASSERT_EQ(f().puntosH().size(), 30u);
  Clic(e()->LblPon());
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(e()->isVisible());
  EXPECT_EQ(f().puntosH().size(), 30u);
  // A prism already held is still measured again.
  Clic(e()->Pmenos());
  Clic(e()->LblPon());
  EXPECT_FALSE(e()->isVisible());
}

}  // namespace
}  // namespace zev

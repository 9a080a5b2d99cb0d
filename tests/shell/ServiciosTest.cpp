// The chart's scale and list lines, the metronome's interval and its
// function keys pressed on the window, and the printed pages.

#include "ArranqueEjercicioPrueba.h"
#include "Contraste.h"
#include "EjercicioPrueba.h"

#include "ArregloPaneles.h"
#include "BuscaResultados.h"
#include "FormatoEstandar.h"
#include "GraficoProgreso.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "VistaProgreso.h"

#include "Decimales.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Impresion.h"
#include "PdfPrueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<prueba::EjercicioPrueba>;

SesionProgreso Sesion(std::vector<double> valores, bool elegida = true) {
  return {QStringLiteral(" 2024-03-01 - 09h05m"), std::move(valores), elegida};
}

// The shell's chart: from 0 to the shown curve's highest value over every
// session, one curve at a time.
TEST(GraficoProgreso, ElTopeSubeDesdeUnaDecimaPorDebajoDelEntero) {
  ConfigProgreso c;
  c.series = {{"%", Qt::blue}, {"t", Qt::green}};
  c.sinGrafico = QStringLiteral("-");
  const struct {
    double alto;
    int curva;
    double tope;
  } casos[] = {{85.2, 0, 86}, {12.05, 1, 12}, {12.1, 1, 13}, {0, 0, 0}};
  for (const auto& c2 : casos) {
    // A deselected session still sets the scale.
    const std::vector<SesionProgreso> s = {Sesion({c2.alto, c2.alto}, false), Sesion({0, 0})};
    const RangoProgreso r = CalculaRango(c, s, {c2.curva == 0, c2.curva == 1});
    EXPECT_EQ(r, (RangoProgreso{0, c2.tope})) << c2.alto;
    EXPECT_TRUE(SinGrafico(c, s, r));  // one chosen session is not a line
    EXPECT_EQ(SinGrafico(c, {s[0], s[1], Sesion({1, 1})}, r), c2.tope == 0);
  }
  EXPECT_EQ(EligeSeries(c, {false, false}, 0), (std::vector<bool>{false, true}));
  EXPECT_EQ(EligeSeries(c, {true, true}, 1), (std::vector<bool>{false, true}));
  // A program whose top rises from a thousandth below the whole number.
  c.subeTope = 0.999;
  for (auto [alto, tope] : {std::pair{5.2, 6.0}, {12.05, 13.0}, {5.0, 5.0}, {5.0005, 5.0}, {5.002, 6.0}})
    EXPECT_EQ(CalculaRango(c, {Sesion({0, alto}), Sesion({0, 0})}, {false, true}), (RangoProgreso{0, tope})) << alto;
}

// Signed whole-number bounds over every shown series and every session:
// 3.2 gives the top 4 and 3.05 the top 3, -2.4 the bottom -3, values all
// above 0 the bottom 0, and a flat chart still a unit of height.
TEST(GraficoProgreso, EnterosPorSeriesConSigno) {
  ConfigProgreso c;
  c.series = {{"H", Qt::blue}, {"V", Qt::green}};
  c.escala = EscalaProgreso::EnterosPorSeries;
  c.eleccion = EleccionSeries::Varias;
  const struct {
    std::vector<double> a, b;
    std::vector<bool> mostradas;
    RangoProgreso r;
  } casos[] = {{{3.2, 1}, {0.5, -2.4}, {true, false}, {0, 4}},   {{3.05, 1}, {0.5, -2.4}, {true, false}, {0, 3}},
               {{3.2, 1}, {0.5, -2.4}, {true, true}, {-3, 4}},   {{1, 2}, {0.5, 0.25}, {false, true}, {0, 2}},
               {{0, 0}, {0, 0}, {true, true}, {0, 1}},           {{-5, -1}, {-0.5, -2}, {true, false}, {-5, 0}}};
  for (const auto& k : casos) {
    // The second session is not chosen and still sets the scale.
    EXPECT_EQ(CalculaRango(c, {Sesion(k.a), Sesion(k.b, false)}, k.mostradas), k.r);
  }
  // Unticking the only ticked curve ticks the other.
  EXPECT_EQ(EligeSeries(c, {false, false}, 0), (std::vector<bool>{false, true}));
  EXPECT_EQ(EligeSeries(c, {false, false}, 1), (std::vector<bool>{true, false}));
}

// The acuity chart's configuration: every eye over the chosen sessions,
// from at most 0.1 to at least 1.2, a 0 a gap, any eyes but never none.
TEST(GraficoProgreso, VariasSeriesEnUnRango) {
  ConfigProgreso c;
  c.series = {{"O.D.", Qt::green}, {"O.I.", Qt::blue}, {"A.O.", Qt::red}};
  c.escala = EscalaProgreso::Rango;
  c.menor = 0.1;
  c.mayor = 1.2;
  c.eleccion = EleccionSeries::Varias;
  c.ceroEsHueco = true;
  const std::vector<SesionProgreso> s = {Sesion({0.5, 0.4, 0.6}), Sesion({0.8, 0, 1.3}), Sesion({0.05, 0.2, 0.3}, false),
                                         Sesion({1.0, 0.9, 1.1})};
  EXPECT_EQ(CalculaRango(c, s, {true, true, true}), (RangoProgreso{0, 1.3}));
  EXPECT_EQ(CalculaRango(c, {Sesion({0.5, 0.6, 0.7}), Sesion({0.05, 0.6, 0.7}, false)}, {true, false, false}),
            (RangoProgreso{0.1, 1.2}));
  const std::vector<QPointF> od = LineaProgreso(c, s, 0, QSizeF(300, 130), {0, 1.3});
  ASSERT_EQ(od.size(), 3u);
  EXPECT_EQ(od[0], QPointF(0, 80));
  EXPECT_EQ(od[1].x(), 150);
  EXPECT_EQ(od[2], QPointF(300, 30));
  EXPECT_EQ(LineaProgreso(c, s, 1, QSizeF(300, 130), {0, 1.3}).size(), 2u);  // the 0 is left out
  EXPECT_FALSE(SinGrafico(c, {s[0]}, {0, 1.3}));
  const struct {
    std::vector<bool> antes;
    int pulsada;
    std::vector<bool> despues;
  } clics[] = {{{false, false, false}, 0, {false, true, false}},
               {{false, false, false}, 2, {true, false, false}},
               {{false, true, false}, 0, {false, true, false}}};
  for (const auto& k : clics) EXPECT_EQ(EligeSeries(c, k.antes, k.pulsada), k.despues) << k.pulsada;
}

TEST(GraficoProgreso, EntradasYLineasDeLaLista) {
  FijaSignos({u'.', u','});
  const auto s = SesionDeSerie(QStringLiteral("7(2024-03-01)09h05m"), {5, 17, 3, 0, 60, 12.34f});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2024-03-01 - 09h05m"));
  EXPECT_EQ(s->valores, (std::vector<double>{85, 12.34}));
  ConfigProgreso c;
  c.series = {{"%", Qt::blue, "##0.0", 30}, {"t", Qt::green, "##0.0", 38}};
  const QString linea = LineaListaProgreso(c, *s, u'.');
  EXPECT_EQ(linea.size(), 38);
  EXPECT_TRUE(linea.startsWith(QStringLiteral("\u2022  2024-03-01 - 09h05m")));
  EXPECT_EQ(linea.mid(26, 4), QStringLiteral("85.0"));
  EXPECT_EQ(linea.right(4), QStringLiteral("12.3"));
  EXPECT_FALSE(SesionDeSerie(QStringLiteral("7(2024-03-01)09h05m"), {2, 0, 0, 0, 0, 0}));
}

TEST(Metronomo, IntervaloDeLaCadencia) {
  const struct {
    double ritmo;
    int ms;
  } casos[] = {{60, 1000}, {7, 8571}, {72.5, 833}, {1, 60000}, {0, 60000}, {1e6, 1}};
  for (const auto& c : casos) EXPECT_EQ(IntervaloMetronomoMs(c.ritmo), c.ms) << c.ritmo;
}

TEST(Metronomo, LosTicsAlternanEmpezandoPorElSegundo) {
  Metronomo m;
  QStringList tics;
  m.FijaReproductor([&](const QString& r) { tics << r; });
  m.Configura(60, 5, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
  for (int i = 0; i < 3; ++i) m.Metro_Timer();
  EXPECT_EQ(tics, (QStringList{QStringLiteral("Metro2.wav"), QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav")}));
}

// A key goes where the system sends it: to the widget holding the focus.
void Pulsa(QWidget* form, Qt::Key tecla) {
  QWidget* foco = QApplication::focusWidget();
  QTest::keyClick(foco ? foco : form, tecla);
}

// Rate 60 and step 5 in Comunes.
TEST(TeclasFuncion, F10F11F12GobiernanElMetronomo) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"34.5\",\"19.5\",#FALSE#,0,\"\"\r\n0,60,5,50,900,500\r\n\"\"\r\n");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  Metronomo& m = *a.form->metronomo();
  const struct {
    Qt::Key tecla;
    bool enMarcha;
    double ritmo;
  } pasos[] = {{Qt::Key_F10, true, 60}, {Qt::Key_F12, true, 65}, {Qt::Key_F11, true, 60},
               {Qt::Key_F10, false, 60}, {Qt::Key_F11, false, 55}};
  for (const auto& p : pasos) {
    Pulsa(a.form.get(), p.tecla);
    EXPECT_EQ(m.enMarcha(), p.enMarcha) << p.tecla;
    EXPECT_DOUBLE_EQ(m.ritmo(), p.ritmo) << p.tecla;
    EXPECT_EQ(m.intervaloMs(), IntervaloMetronomoMs(p.ritmo));
  }
  auto* hercios = a.form->findChild<QLabel*>(QStringLiteral("Hercios"));
  ASSERT_TRUE(hercios);
  EXPECT_EQ(hercios->text(), QStringLiteral("55"));
  Pulsa(a.form.get(), Qt::Key_F3);
  Pulsa(a.form.get(), Qt::Key_F3);
  EXPECT_TRUE(a.form->punteroVisible());
  Pulsa(a.form.get(), Qt::Key_F1);
  EXPECT_TRUE(a.form->Funciones()->isVisible());
  Pulsa(a.form.get(), Qt::Key_F1);
  EXPECT_FALSE(a.form->Funciones()->isVisible());
}

// A field with a pointer picture of its own set to switch with the arrow:
// F3 goes from the arrow (at start) to that picture and back, never to none;
// without the setting F3 goes from the field's pointer to none.
TEST(TeclasFuncion, F3AlternaLaFlechaYElPunteroPropio) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  QWidget campo(a.form.get());
  QPixmap dibujo(16, 16);
  dibujo.fill(Qt::red);
  const QCursor propio(dibujo, 0, 0);
  for (auto alterna : {FormEjercicio::AlternaPuntero::ConFlecha, FormEjercicio::AlternaPuntero::ConNinguno}) {
    a.form->usaCampoPuntero(&campo, propio, alterna);
    a.form->FijaPunteroVisible(true);
    const bool flecha = alterna == FormEjercicio::AlternaPuntero::ConFlecha;
    EXPECT_EQ(campo.cursor().shape(), flecha ? Qt::ArrowCursor : Qt::BitmapCursor);
    Pulsa(a.form.get(), Qt::Key_F3);
    EXPECT_FALSE(a.form->punteroVisible());
    EXPECT_EQ(campo.cursor().shape(), flecha ? Qt::BitmapCursor : Qt::BlankCursor);
    Pulsa(a.form.get(), Qt::Key_F3);
    EXPECT_EQ(campo.cursor().shape(), flecha ? Qt::ArrowCursor : Qt::BitmapCursor);
  }
  a.form->usaCampoPuntero(nullptr);
}

// Three sessions of patient 7 on two days, for the chart.
void EscribeTresSesiones(const InstalacionPrueba& inst) {
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  const std::array<SerieResultados, 3> series = {
      {{5, 10, 10, 0, 50, 10}, {5, 15, 5, 0, 40, 8}, {5, 18, 2, 0, 30, 6}}};
  const std::array<const char*, 3> nombres = {"7(2024-03-01)09h00m", "7(2024-03-01)10h00m", "7(2024-03-02)09h00m"};
  for (int i = 0; i < 3; ++i) {
    DatosResultados d;
    d.id = QStringLiteral("7");
    d.nombre = QString::fromLatin1(nombres[i]);
    for (auto& v : d.comun) v = Valor::Texto(QStringLiteral("1"));
    for (auto& v : d.p) v = Valor::Numero(0);
    d.serie = series[i];
    inst.Escribe(QStringLiteral("Resul/Prueba/") + d.nombre, BytesResultados(d));
  }
}

// One landscape page holding the window (or the chart), for each print,
// titled in the queue with the program and the patient.
TEST(Impresion, LaVentanaYElGraficoSalenEnUnaPaginaApaisada) {
  InstalacionPrueba inst;
  EscribeTresSesiones(inst);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  for (const char* nombre : {"ventana.pdf", "grafico.pdf"}) {
    prueba::ImpresoraPdf pdf(QString::fromLatin1(nombre));
    if (QByteArray(nombre) == "ventana.pdf") {
      a.form->CmdImprime_Click();
      EXPECT_TRUE(a.form->FrmImprime()->isVisible());
      a.form->CmdPrint_Click();
      EXPECT_FALSE(a.form->FrmImprime()->isVisible());
    } else {
      a.form->CmdProgreso_Click();
      ASSERT_TRUE(a.form->FrmProgreso()->isVisible());
      const auto& e = a.form->FrmProgreso()->entradas();
      ASSERT_EQ(e.size(), 3u);
      EXPECT_DOUBLE_EQ(e.front().valores[0], 50);
      EXPECT_DOUBLE_EQ(e.back().valores[0], 90);
      EXPECT_EQ(a.form->FrmProgreso()->tope(), 90);
      a.form->CmdPrintProg_Click();
      a.form->CmdClose_Click();
      EXPECT_FALSE(a.form->FrmProgreso()->isVisible());
    }
    pdf.Retira();
    // The job names the program (the executable) and the patient.
    EXPECT_EQ(pdf.impresora().docName(), QString::fromLatin1(nombre) == u"ventana.pdf"
                                       ? QStringLiteral("test_shell – results 7")
                                       : QStringLiteral("test_shell – progress chart 7"));
    EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join(u'|').toStdString();
    const QString info = pdf.Info();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    const auto tamano = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(tamano.hasMatch()) << nombre;
    EXPECT_GT(tamano.captured(1).toDouble(), tamano.captured(2).toDouble()) << nombre;
    EXPECT_EQ(pdf.impresora().pageLayout().orientation(), QPageLayout::Portrait);
  }
}

// The print button shows a sign that is drawn, the buttons show their tips
// (gone when the pointer leaves them), and the column titles stand over the
// list's columns.
TEST(GraficoProgreso, BotonesConSignoYTipYTitulosSobreSusColumnas) {
  InstalacionPrueba inst;
  EscribeTresSesiones(inst);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdProgreso_Click();
  PanelProgreso* g = a.form->FrmProgreso();
  ASSERT_TRUE(g->isVisible());
  EtiquetaClic* imprime = g->CmdPrintProg();
  if (imprime->text().isEmpty()) {
    EXPECT_FALSE(imprime->pixmap().isNull());
  }
  for (const char32_t c : imprime->text().toUcs4()) EXPECT_TRUE(QFontMetrics(imprime->font()).inFontUcs4(c)) << static_cast<unsigned>(c);

  QLabel* tipImprime = a.form->TexCmd(20);
  QLabel* tipCierra = a.form->TexCmd(21);
  QTest::mouseMove(imprime);
  EXPECT_TRUE(tipImprime->isVisible());
  EXPECT_FALSE(tipImprime->text().trimmed().isEmpty());
  QTest::mouseMove(g->CmdClose());
  EXPECT_FALSE(tipImprime->isVisible());
  EXPECT_TRUE(tipCierra->isVisible());
  EXPECT_FALSE(tipCierra->text().trimmed().isEmpty());
  QTest::mouseMove(g, QPoint(2, g->height() - 2));
  EXPECT_FALSE(tipCierra->isVisible());

  QListWidget* lista = g->ListProg();
  ASSERT_GT(lista->count(), 0);
  const int paso = QFontMetrics(lista->font()).horizontalAdvance(u'0');
  const int texto = lista->viewport()->mapTo(lista->parentWidget(), lista->visualItemRect(lista->item(0)).topLeft()).x();
  for (int i = 1; i < 3; ++i) {
    const int fin = texto + g->configuracion().series[i - 1].columna * paso;
    EXPECT_NEAR(g->LblFicheros(i)->geometry().right(), fin, paso) << i;
  }
}

// Without a Binaural folder the list says there are no sounds, and that
// line plays nothing.
TEST(Binaural, SinCarpetaLaListaDiceQueNoHaySonidos) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  ASSERT_FALSE(QFileInfo::exists(a.form->carpetas().base + QStringLiteral("/Binaural")));
  a.form->BotonBarra(Boton::Binaural)->Click();
  QListWidget* lista = a.form->Binaurales();
  ASSERT_TRUE(lista->isVisible());
  ASSERT_EQ(lista->count(), 1);
  EXPECT_EQ(lista->item(0)->text(), QStringLiteral("No hay sonidos"));
  EXPECT_FALSE(lista->item(0)->flags() & Qt::ItemIsSelectable);
  // The line reads at 3:1 or more where it is drawn.
  const QImage dibujo = lista->viewport()->grab(lista->visualItemRect(lista->item(0))).toImage();
  const QColor fondo = lista->palette().color(QPalette::Base);
  double mejor = 1;
  for (int y = 0; y < dibujo.height(); ++y)
    for (int x = 0; x < dibujo.width(); ++x) mejor = std::max(mejor, prueba::Contraste(dibujo.pixelColor(x, y), fondo));
  EXPECT_GE(mejor, 3.0);
  // A click on it plays nothing: a sound chosen would close the list.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_TRUE(lista->isVisible());
}

// A progress part of the test's own, handed to the form: it keeps what the
// form shows on it, and closes on its own button.
class ProgresoAnotado final : public VistaProgreso {
 public:
  using VistaProgreso::VistaProgreso;
  QString titulo, id;
  QPushButton* cierra = nullptr;
  void Muestra(const QString& t, const QString& i) override {
    titulo = t;
    id = i;
    setGeometry(0, 0, 400, 300);
    show();
  }
  void FijaTextos(const TextosEjercicio&) override {}

 protected:
  void CreaControles() override {
    cierra = new QPushButton(QStringLiteral("X"), this);
    cierra->setGeometry(10, 10, 40, 30);
    connect(cierra, &QPushButton::clicked, this, &VistaProgreso::Cerrado);
  }
};

AjustesProgreso g_ajustesProgreso;
DescripcionEjercicio DescripcionConProgreso() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.progreso = g_ajustesProgreso;
  return d;
}

class EjercicioConProgreso final : public FormEjercicio {
 public:
  explicit EjercicioConProgreso(Entorno entorno) : FormEjercicio(DescripcionConProgreso(), std::move(entorno)) {
    auto propio = std::make_unique<ProgresoAnotado>(this);
    anotado = propio.get();
    usaProgreso(std::move(propio));
  }
  ProgresoAnotado* anotado = nullptr;
};

// The toolbar's button opens the part the exercise handed in with the
// newest files its settings allow, oldest first, or says there are too
// few; the part's own close puts the snapshot back.
TEST(GraficoProgreso, UnaParteDelEjercicioMuestraLosFicherosQueSusAjustesPiden) {
  struct Caso {
    AjustesProgreso ajustes;
    std::vector<double> aciertos;  // empty: the chart does not open
  };
  const Caso casos[] = {{{51, 3}, {50, 75, 90}}, {{2, 2}, {75, 90}}, {{51, 4}, {}}};
  for (const Caso& c : casos) {
    g_ajustesProgreso = c.ajustes;
    InstalacionPrueba inst;
    EscribeTresSesiones(inst);
    prueba::ArranqueEjercicio<EjercicioConProgreso> a(inst);
    ASSERT_TRUE(a.form->arrancado());
    ASSERT_EQ(a.form->progreso(), a.form->anotado);
    EXPECT_EQ(a.form->FrmProgreso(), nullptr);
    QTest::mouseClick(a.form->BotonBarra(Boton::Progreso), Qt::LeftButton);
    ProgresoAnotado* p = a.form->anotado;
    EXPECT_EQ(p->isVisible(), !c.aciertos.empty()) << c.ajustes.maximoFicheros << ' ' << c.ajustes.minimoFicheros;
    EXPECT_EQ(a.form->panelMensaje()->Linea(0) == a.form->Mensaje(21), c.aciertos.empty());
    if (c.aciertos.empty()) continue;
    std::vector<double> aciertos;
    for (const SesionProgreso& s : p->sesiones()) aciertos.push_back(s.valores[0]);
    EXPECT_EQ(aciertos, c.aciertos);
    EXPECT_EQ(p->titulo, a.form->tituloPrograma());
    EXPECT_TRUE(p->id.startsWith(QStringLiteral("ID: 7"))) << p->id.toStdString();
    const int modo = a.form->modoEjercicio();
    a.form->FijaModoEjercicio(modo + 3);
    QTest::mouseClick(p->cierra, Qt::LeftButton);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(a.form->modoEjercicio(), modo);
  }
  g_ajustesProgreso = {};
}

// An arrangement that opens the palettes over the data panel, at its top
// left, and says whether that place is fixed.
template <bool Fijo>
class ArregloPaletasSobreDatos final : public ArregloPaneles {
 public:
  PanelesAjustes Coloca(const EntradaPaneles& e) const override {
    PanelesAjustes p = ArregloPaneles::Coloca(e);
    p.paletas = RectTw{e.datos.izquierda, e.datos.arriba, e.paletas.ancho, e.paletas.alto};
    return p;
  }
  bool PaletasEnSuLugar() const override { return Fijo; }
};

template <bool Fijo>
class EjercicioPaletasSobreDatos final : public FormEjercicio {
 public:
  explicit EjercicioPaletasSobreDatos(Entorno entorno) : FormEjercicio(prueba::DescripcionPrueba(), std::move(entorno)) {
    usaArregloPaneles(std::make_unique<ArregloPaletasSobreDatos<Fijo>>());
  }
};

// An arrangement that fixes the palettes' place opens them there, over the
// data panel; one that does not (the shell's default) opens them there
// only where that leaves the working panels clear, so here elsewhere.
template <bool Fijo>
void CompruebaPaletasSobreDatos() {
  InstalacionPrueba inst;
  prueba::ArranqueEjercicio<EjercicioPaletasSobreDatos<Fijo>> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  ModosColor* modos = a.form->modosColor();
  ASSERT_TRUE(modos && a.form->panelColores());
  auto* caption = modos->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol1"));
  ASSERT_TRUE(caption);
  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
  QCoreApplication::processEvents();
  QWidget* paleta = a.form->panelColores()->FrmNormal();
  ASSERT_TRUE(paleta->isVisible());
  const QWidget* datos = a.form->FrmDatos();
  EXPECT_EQ(paleta->pos() == datos->pos(), Fijo);
  EXPECT_EQ(paleta->geometry().intersects(datos->geometry()), Fijo);
}

TEST(Paletas, UnArregloQueFijaSuLugarLasAbreAhiSobreLosPaneles) {
  {
    SCOPED_TRACE("fixed");
    CompruebaPaletasSobreDatos<true>();
  }
  {
    SCOPED_TRACE("not fixed");
    CompruebaPaletasSobreDatos<false>();
  }
}

TEST(GraficoProgreso, ConDosFicherosNoSeAbre) {
  InstalacionPrueba inst;
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdProgreso_Click();
  EXPECT_FALSE(a.form->FrmProgreso()->isVisible());
  EXPECT_TRUE(a.form->panelMensaje()->isVisible());
}

// The shell's exercise with the letter setting over the whole window, as
// the acuity, Worth and Hess tests have it.
DescripcionEjercicio DescripcionLetraDeVentana() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {}};
  return d;
}

// A form of the test installation started as the program starts it, any
// error failing the test; prepara runs on it before its load.
template <typename Form, typename Prepara>
std::unique_ptr<Form> ArrancaEnPrueba(InstalacionPrueba& inst, Prepara prepara) {
  Entorno entorno;
  entorno.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
  entorno.avisaError = [](QWidget*, const QString& texto) { ADD_FAILURE() << texto.toStdString(); };
  entorno.termina = [] {};
  auto form = std::make_unique<Form>(entorno);
  prepara(*form);
  form->Form_Load();
  Arranque::Espera([&] { return form->arrancado(); });
  return form;
}

// The search and progress panels and the binaural list are made when first
// shown or asked for. Made before the start-up gives them their texts,
// places, sounds and the window's letter setting, or by the first click
// after it, each is the same control by control once shown.
template <typename Form>
void CompruebaPanelesOcultos() {
  InstalacionPrueba inst;
  EscribeTresSesiones(inst);
  QDir().mkpath(inst.Ruta(QStringLiteral("Binaural")));
  for (const char* sonido : {"Alfa.wav", "Beta.wav"}) {
    QFile f(inst.Ruta(QStringLiteral("Binaural/")) + QString::fromLatin1(sonido));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const auto arranca = [&](bool antes) {
    return ArrancaEnPrueba<Form>(inst, [antes](Form& form) {
      if (antes) {
        form.FrmBusca()->Construye();
        form.FrmProgreso()->Construye();
        form.Binaurales();
      } else {
        EXPECT_FALSE(form.FrmBusca()->construido());
        EXPECT_FALSE(form.FrmProgreso()->construido());
      }
    });
  };
  const auto ahora = arranca(true);
  const auto despues = arranca(false);
  ASSERT_TRUE(ahora->arrancado() && despues->arrancado());
  EXPECT_FALSE(despues->FrmBusca()->construido()) << "nothing on the first screen needs it";
  EXPECT_FALSE(despues->FrmProgreso()->construido());

  const auto compara = [](QWidget* a, QWidget* b) {
    SCOPED_TRACE(a->objectName().toStdString());
    ASSERT_EQ(a->objectName(), b->objectName());
    ASSERT_EQ(a->metaObject(), b->metaObject());
    EXPECT_EQ(a->geometry(), b->geometry());
    EXPECT_EQ(a->isVisible(), b->isVisible());
    EXPECT_EQ(a->isEnabled(), b->isEnabled());
    EXPECT_EQ(a->styleSheet(), b->styleSheet());
    EXPECT_EQ(a->palette().color(QPalette::WindowText), b->palette().color(QPalette::WindowText));
    EXPECT_EQ(a->palette().color(QPalette::Window), b->palette().color(QPalette::Window));
    EXPECT_EQ(a->autoFillBackground(), b->autoFillBackground());
    EXPECT_EQ(a->font().toString(), b->font().toString());
    if (auto* l = qobject_cast<QLabel*>(a)) {
      EXPECT_EQ(l->text(), qobject_cast<QLabel*>(b)->text());
      EXPECT_EQ(l->pixmap().cacheKey() != 0, qobject_cast<QLabel*>(b)->pixmap().cacheKey() != 0);
    }
    if (auto* e = qobject_cast<QLineEdit*>(a)) {
      EXPECT_EQ(e->text(), qobject_cast<QLineEdit*>(b)->text());
    }
    if (auto* c = qobject_cast<QAbstractButton*>(a)) {
      EXPECT_EQ(c->text(), qobject_cast<QAbstractButton*>(b)->text());
      EXPECT_EQ(c->isChecked(), qobject_cast<QAbstractButton*>(b)->isChecked());
    }
    if (auto* l = qobject_cast<QListWidget*>(a)) {
      auto* m = qobject_cast<QListWidget*>(b);
      ASSERT_EQ(l->count(), m->count());
      for (int i = 0; i < l->count(); ++i) EXPECT_EQ(l->item(i)->text(), m->item(i)->text());
    }
  };
  const auto comparaArbol = [&](QWidget* a, QWidget* b) {
    ASSERT_TRUE(a->isVisible());
    compara(a, b);
    const auto hijosA = a->findChildren<QWidget*>();
    const auto hijosB = b->findChildren<QWidget*>();
    ASSERT_EQ(hijosA.size(), hijosB.size());
    for (qsizetype i = 0; i < hijosA.size(); ++i) compara(hijosA[i], hijosB[i]);
  };
  for (auto* f : {ahora.get(), despues.get()}) f->BotonBarra(Boton::Lee)->Click();
  comparaArbol(ahora->FrmBusca(), despues->FrmBusca());
  for (auto* f : {ahora.get(), despues.get()}) f->CmdProgreso_Click();
  comparaArbol(ahora->FrmProgreso(), despues->FrmProgreso());
  for (auto* f : {ahora.get(), despues.get()}) {
    f->CmdClose_Click();
    f->BotonBarra(Boton::Binaural)->Click();
  }
  comparaArbol(ahora->Binaurales(), despues->Binaurales());
  EXPECT_EQ(despues->Binaurales()->count(), 2);
}

// An exercise that sets the question panels' and the search's letters
// with its texts, as the identification and arrows exercises do.
class EjercicioLetrasPaneles final : public FormEjercicio {
 public:
  explicit EjercicioLetrasPaneles(Entorno entorno)
      : FormEjercicio(DescripcionLetraDeVentana(), std::move(entorno)) {}

 private:
  bool CargaIdioma() override {
    FijaLetrasPaneles();
    return FormEjercicio::CargaIdioma();
  }
  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

TEST(PanelesOcultos, HechosAntesDelArranqueOAlMostrarseSonIguales) {
  {
    SCOPED_TRACE("letters on the shell's controls");
    CompruebaPanelesOcultos<prueba::EjercicioPrueba>();
  }
  {
    SCOPED_TRACE("letters on the whole window");
    CompruebaPanelesOcultos<prueba::EjercicioDescrito<DescripcionLetraDeVentana>>();
  }
  {
    SCOPED_TRACE("the panels' letters set with the texts");
    CompruebaPanelesOcultos<EjercicioLetrasPaneles>();
  }
}

// The shell's exercise with its letter setting and the palettes' buttons
// in Arial, as the peripheral vision, geoboard and ping-pong exercises
// have them.
template <LetraControles::Alcance Alcance>
DescripcionEjercicio DescripcionLetraPaletas() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.letra.alcance = Alcance;
  return d;
}

template <LetraControles::Alcance Alcance>
class EjercicioLetraPaletas final : public FormEjercicio {
 public:
  explicit EjercicioLetraPaletas(Entorno entorno)
      : FormEjercicio(DescripcionLetraPaletas<Alcance>(), std::move(entorno)) {}
  bool CargaIdioma() override {
    if (construyeAlLeerTextos) panelColores()->Construye();
    FijaLetrasPaneles(LetraPrograma::Conserva, QStringLiteral("Arial"));
    return FormEjercicio::CargaIdioma();
  }
  // The palettes made as the texts are read, before their letters are set.
  bool construyeAlLeerTextos = false;
};

// The palettes are made when first shown, not by the start-up (nothing on
// the first screen shows them). Made as the start-up reads the texts,
// before it gives them the buttons' letters, palettes, texts, place and
// theme, or by the first click on a colour caption after it, they are the
// same control by control, the window's letter setting included.
template <LetraControles::Alcance Alcance>
void CompruebaPaletasOcultas() {
  InstalacionPrueba inst;
  const auto arranca = [&](bool antes) {
    return ArrancaEnPrueba<EjercicioLetraPaletas<Alcance>>(
        inst, [antes](EjercicioLetraPaletas<Alcance>& form) { form.construyeAlLeerTextos = antes; });
  };
  const auto ahora = arranca(true);
  const auto despues = arranca(false);
  ASSERT_TRUE(ahora->arrancado() && despues->arrancado());
  ASSERT_TRUE(despues->panelColores());
  EXPECT_FALSE(despues->panelColores()->construido()) << "nothing on the first screen shows them";

  for (FormEjercicio* f : {static_cast<FormEjercicio*>(ahora.get()), static_cast<FormEjercicio*>(despues.get())}) {
    auto* caption = f->modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol1"));
    ASSERT_TRUE(caption);
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
  }
  ASSERT_TRUE(despues->panelColores()->FrmNormal()->isVisible());
  const auto compara = [](QWidget* a, QWidget* b) {
    SCOPED_TRACE(a->objectName().toStdString());
    ASSERT_EQ(a->objectName(), b->objectName());
    EXPECT_EQ(a->geometry(), b->geometry());
    EXPECT_EQ(a->isVisible(), b->isVisible());
    EXPECT_EQ(a->isEnabled(), b->isEnabled());
    EXPECT_EQ(a->styleSheet(), b->styleSheet());
    // Every control that shows a text, in the same letters (the markers
    // show none).
    if (auto* l = qobject_cast<QLabel*>(a)) {
      EXPECT_EQ(l->text(), qobject_cast<QLabel*>(b)->text());
      EXPECT_EQ(l->font().toString(), b->font().toString());
    }
  };
  for (auto panel : {&PanelColores::FrmNormal, &PanelColores::FrmSyntonic}) {
    QWidget* a = (ahora->panelColores()->*panel)();
    QWidget* b = (despues->panelColores()->*panel)();
    compara(a, b);
    const auto hijosA = a->findChildren<QWidget*>();
    const auto hijosB = b->findChildren<QWidget*>();
    ASSERT_EQ(hijosA.size(), hijosB.size());
    for (qsizetype i = 0; i < hijosA.size(); ++i) compara(hijosA[i], hijosB[i]);
  }
  PanelColores* p = despues->panelColores();
  for (QWidget* w : {static_cast<QWidget*>(p->CmdVerSyn()), static_cast<QWidget*>(p->CmdOKSyn()),
                     static_cast<QWidget*>(p->CmdVerNor()), static_cast<QWidget*>(p->CmdOKNorm())}) {
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << w->objectName().toStdString();
    EXPECT_EQ(w->font().pointSizeF(), 14) << w->objectName().toStdString();
  }
}

TEST(PanelesOcultos, PaletasHechasAntesDelArranqueOAlMostrarseSonIguales) {
  {
    SCOPED_TRACE("letters on the shell's controls");
    CompruebaPaletasOcultas<LetraControles::Alcance::ControlesShell>();
  }
  {
    SCOPED_TRACE("letters on the whole window");
    CompruebaPaletasOcultas<LetraControles::Alcance::TodaLaVentana>();
  }
}

}  // namespace
}  // namespace zev

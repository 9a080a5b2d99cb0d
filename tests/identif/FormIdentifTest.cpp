// The identification exercise on a test installation, driven with real
// events: the first start and the defaults it writes, the preferences in
// both decimal notations and a damaged file kept aside, a run answered on
// the target, on a distractor's character and by waiting, each answer
// booked to the target's division, the distractors' precise timers, the
// keys, the table and the chart, the target chooser and the exclusions.

#include "FormIdentif.h"
#include "PanelOpcionesIdentif.h"
#include "PanelResultadosIdentif.h"
#include "PrefeIdent.h"

#include "ArranqueEjercicioPrueba.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "CajasProgresoIdentif.h"
#include "GraficoProgreso.h"
#include "PanelMensaje.h"
#include "PanelConmutadores.h"
#include "ResumenDatos.h"
#include "BuscaResultados.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Decimales.h"
#include "Glifos.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "PaletaTema.h"
#include "Impresion.h"
#include "PdfPrueba.h"

#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormIdentif>;
using identif::PrefeDefecto;

// Three points per division, no wait, 6 rows, 2 distractors; letters on
// the 2x2 grid, target B.
identif::PrefeIdent PrefePrueba() {
  identif::PrefeIdent p = PrefeDefecto();
  p.id = QStringLiteral("0");
  p.datos = {20, 3, 0, 6, 2};
  p.blanco[1] = QStringLiteral("B");
  p.rejilla = 0;
  p.tipo = 3;
  p.forma = 0;
  p.sonidoPuntero = QStringLiteral("01");
  return p;
}

class Identif : public ::testing::Test {
 protected:
  // A radio button takes a click on its indicator.
  static void Marca(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
  Identif() : reloj(QDateTime(QDate(2026, 12, 28), QTime(10, 0))) {
    Reloj::Instala(&reloj);
    Azar::Actual().FijaSemilla(5);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    QFile::remove(inst.Pref(QStringLiteral("PrefeIdent")));
  }
  ~Identif() override {
    a.reset();
    FijaSignos({});
    Reloj::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = identif::BytesPrefeIdent(PrefePrueba()), const QByteArray& enlace = {}) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeIdent"), prefe);
    if (!enlace.isEmpty()) inst.Escribe(QStringLiteral("Pref/Enlace"), enlace);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormIdentif& f() { return *a->form; }
  void Inicia() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().BaseRotulo()->isVisible());
    QTest::mouseClick(f().BaseRotulo(), Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f().figuraVisible(0));
  }
  QPoint Pixel(QPointF twips) const { return QPoint(APixeles(twips.x()), APixeles(twips.y())); }
  // A click in the target's cell, away from its character.
  void PulsaCeldaBlanco() {
    const QRectF c = f().CajaFigura(0);
    QTest::mouseClick(f().Fpunto(), Qt::LeftButton, {}, Pixel(c.topLeft() + QPointF(c.width() * 0.04, c.height() * 0.04)));
  }
  int Aciertos(int division) const { return a->form->conjuntos().de(0, 3)[division].aciertos; }
  int Fallos(int division) const { return a->form->conjuntos().de(0, 3)[division].fallos; }

  RelojFijo reloj;
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Identif, PrimerArranqueEscribeLosDefectos) {
  Arranca(QByteArray());
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeIdent"))); }, 5000);
  // The five vertical divisions of the defaults are made a multiple of
  // the 3x3 grid's side before they are written.
  identif::PrefeIdent esperado = PrefeDefecto();
  esperado.datos[3] = 6;
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeIdent")), identif::BytesPrefeIdent(esperado));
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Numeros);
  EXPECT_EQ(f().rejilla(), 1);
  EXPECT_FALSE(f().divisionMarcada(5));
}

// Line 2 is shown in whole numbers, written back from the fields in the
// run's notation; a damaged file is kept aside before the defaults.
TEST_F(Identif, PreferenciasEnLasDosNotacionesYFicheroDanado) {
  identif::PrefeIdent p = PrefePrueba();
  p.datos[2] = 2.5f;
  p.datos[3] = 5;
  for (const SignosDecimales s : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(s);
    Arranca(identif::BytesPrefeIdent(p));
    EXPECT_EQ(f().TextoDato(2), QStringLiteral("2"));
    // Five rows on the 2x2 grid become four.
    EXPECT_EQ(f().TextoDato(3), QStringLiteral("4"));
    f().FijaTextoDato(2, s.local == u'.' ? QStringLiteral("1.5") : QStringLiteral("1,5"));
    f().CmdOKPrefe_Click();
    identif::PrefeIdent esperado = p;
    esperado.datos = {20, 3, 1.5, 4, 2};
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeIdent")), identif::BytesPrefeIdent(esperado));
    a.reset();
  }
  FijaSignos({});
  const QByteArray danado = "\"0\"\r\n20,10\r\n";
  Arranca(danado);
  EXPECT_TRUE(f().defectoAplicado() || ExisteFichero(inst.Pref(QStringLiteral("PrefeIdent"))));
  const QStringList apartados = QDir(inst.Ruta(QStringLiteral("Pref"))).entryList({QStringLiteral("PrefeIdent*")});
  bool guardado = false;
  for (const QString& n : apartados)
    if (n != QStringLiteral("PrefeIdent") && inst.Lee(QStringLiteral("Pref/") + n) == danado) guardado = true;
  EXPECT_TRUE(guardado) << apartados.join(u' ').toStdString();
}

// A hit in the target's cell, an error on a distractor's character, both
// booked to the target's division; the last planned target shows the
// results.
TEST_F(Identif, RespuestasEnLaDivisionDelBlanco) {
  Arranca();
  Inicia();
  ASSERT_EQ(f().distractores(), 2);
  ASSERT_EQ(static_cast<int>(f().plan().size()), 12);
  std::array<int, 10> aciertos{}, fallos{};
  for (int k = 1; k <= 12; ++k) {
    ASSERT_TRUE(f().enCorrida());
    const int d = identif::DivisionDeCelda(f().figuras().celda(0), f().cuadricula(), f().divisiones());
    ASSERT_EQ(d, f().plan()[k - 1].division);
    reloj.Avanza(700);
    if (k % 3 == 0) {
      QTest::mouseClick(f().Fpunto(), Qt::LeftButton, {}, Pixel(f().CajaLabel(1).center()));
      ++fallos[d];
    } else {
      PulsaCeldaBlanco();
      ++aciertos[d];
    }
  }
  for (int d : {1, 3, 7, 9}) {
    EXPECT_EQ(Aciertos(d), aciertos[d]) << d;
    EXPECT_EQ(Fallos(d), fallos[d]) << d;
  }
  EXPECT_FALSE(f().enCorrida());
  EXPECT_EQ(f().vista(), 1);
  EXPECT_TRUE(f().Grafico()->isVisible());
  EXPECT_EQ(f().tabla()->Valor(10)->text(), QStringLiteral("8"));
  EXPECT_EQ(f().tabla()->Valor(20)->text(), QStringLiteral("4"));
  EXPECT_EQ(f().tabla()->Valor(1)->text(), QStringLiteral("0.700"));
  EXPECT_FALSE(f().tabla()->Valor(2)->isVisible());
  EXPECT_TRUE(f().opciones()->marca(3));
  // A click on the preview's character after the run books nothing.
  const auto antes = f().conjuntos();
  QTest::mouseClick(f().Fpunto(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f().conjuntos(), antes);
}

// The distractors on precise timers of i x 500 + 130 ms; Esc ends the run
// with the results view; F5 stops every timer and starts them again.
TEST_F(Identif, TemporizadoresYTeclas) {
  Arranca();
  Inicia();
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(f().RelojIP(i).interval(), FormIdentif::IntervaloDistractorMs(i));
    EXPECT_EQ(f().RelojIP(i).timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(f().RelojIP(i).isActive());
  }
  EXPECT_FALSE(f().RelojIP(3).isActive());
  const identif::Celda antes = f().figuras().celda(1);
  const identif::Celda blanco = f().figuras().celda(0);
  f().RelojIP_Timer(1);
  EXPECT_NE(f().figuras().celda(1), antes);
  EXPECT_EQ(f().figuras().celda(0), blanco);
  QTest::keyClick(f().Entra(), Qt::Key_F5);
  EXPECT_TRUE(f().enPausa());
  EXPECT_FALSE(f().RelojIP(1).isActive());
  QTest::keyClick(f().Entra(), Qt::Key_F5);
  EXPECT_FALSE(f().enPausa());
  EXPECT_TRUE(f().RelojIP(2).isActive());
  EXPECT_FALSE(f().RelojPunto().isActive());  // no maximum wait set
  PulsaCeldaBlanco();
  EXPECT_EQ(f().objetivo(), 2);
  // F1 shows the function keys and holds the figures; F1 again starts the
  // plan over, the answer already booked kept.
  QTest::keyClick(f().Entra(), Qt::Key_F1);
  if (f().Funciones() && f().Funciones()->isVisible()) {
    EXPECT_FALSE(f().RelojIP(1).isActive());
    QTest::keyClick(f().Entra(), Qt::Key_F1);
    EXPECT_EQ(f().objetivo(), 1);
    EXPECT_TRUE(f().RelojIP(1).isActive());
    EXPECT_EQ(f().conjuntos().de(0, 3)[f().plan()[0].division].aciertos, 1);
  }
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(f().enCorrida());
  EXPECT_FALSE(f().Fpunto()->isVisible());
  EXPECT_EQ(f().vista(), 1);
  EXPECT_FALSE(f().RelojIP(1).isActive());
}

// Esc during the pause ends the run with every timer stopped.
TEST_F(Identif, EscEnPausaParaLosRelojes) {
  identif::PrefeIdent p = PrefePrueba();
  p.datos[2] = 3;
  Arranca(identif::BytesPrefeIdent(p));
  Inicia();
  QTest::keyClick(f().Entra(), Qt::Key_F5);
  ASSERT_TRUE(f().enPausa());
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(f().enPausa());
  EXPECT_FALSE(f().enCorrida());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f().RelojIP(i).isActive()) << i;
  EXPECT_FALSE(f().RelojPunto().isActive());
}

// A wait of 2 s with no answer: an error of about 2 s in the target's
// division, then the next target.
TEST_F(Identif, EsperaAgotadaEsUnFallo) {
  identif::PrefeIdent p = PrefePrueba();
  p.datos[2] = 2;
  Arranca(identif::BytesPrefeIdent(p));
  Inicia();
  ASSERT_TRUE(f().RelojPunto().isActive());
  EXPECT_EQ(f().RelojPunto().interval(), 2000);
  const int d = f().plan()[0].division;
  reloj.Avanza(2000);
  f().RelojPunto_Timer();
  EXPECT_EQ(Fallos(d), 1);
  EXPECT_NEAR(f().conjuntos().de(0, 3)[d].sumaRespuestas, 2.0, 1e-6);
  EXPECT_EQ(f().objetivo(), 2);
  EXPECT_TRUE(f().RelojPunto().isActive());
}

// Earlier results of the grid and type: the warning; YES erases them,
// Cancel starts nothing.
TEST_F(Identif, AvisoDeResultadosPrevios) {
  Arranca();
  Inicia();
  reloj.Avanza(1000);
  PulsaCeldaBlanco();
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f().AvisoPrevio()->isVisible());
  EXPECT_FALSE(f().BaseRotulo()->isVisible());
  // Under the start button's frame, from two cells left of it, kept on
  // the screen with its margin.
  const RectTw inicio = GeometriaTw(f().barra()->Celda(Boton::Inicio));
  const RectTw aviso = GeometriaTw(f().AvisoPrevio());
  EXPECT_NEAR(aviso.arriba, inicio.Abajo(), 15);
  EXPECT_NEAR(aviso.izquierda, std::min(inicio.izquierda - 2 * inicio.ancho, AnchoPantallaTwips() - aviso.ancho - 120), 15);
  f().AvisoPrevio()->BotonCancela()->Click();
  EXPECT_FALSE(f().AvisoPrevio()->isVisible());
  EXPECT_FALSE(f().enCorrida());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  emit f().AvisoPrevio()->BotonOK()->Click();
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(f().conjuntos().de(0, 3)[d], identif::CeldaResultado{}) << d;
  EXPECT_TRUE(f().BaseRotulo()->isVisible());
}

// The chooser wraps round; colours and "none" exclude each other.
TEST_F(Identif, EleccionDelBlancoYExclusiones) {
  Arranca();
  f().Previsualiza_Click();
  f().Previsualiza_Click();
  QTest::mouseClick(f().opciones()->CmdMas(), Qt::LeftButton);
  EXPECT_EQ(f().blanco().letra, QStringLiteral("C"));
  Marca(f().opciones()->OptTipo(0));
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Simbolos);
  QTest::mouseClick(f().opciones()->CmdMenos(), Qt::LeftButton);
  EXPECT_EQ(f().blanco().simbolo, 24);
  Marca(f().opciones()->OptForma(3));
  EXPECT_EQ(f().forma(), identif::FormaFigura::Ninguna);
  EXPECT_FALSE(f().opciones()->OptTipo(1)->isEnabled());
  Marca(f().opciones()->OptForma(1));
  Marca(f().opciones()->OptTipo(1));
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Colores);
  EXPECT_FALSE(f().opciones()->OptForma(3)->isEnabled());
  // A division box clicked twice is as it was.
  QTest::mouseClick(f().opciones()->Divi(10), Qt::LeftButton);
  EXPECT_FALSE(f().divisionMarcada(10));
  QTest::mouseClick(f().opciones()->Divi(10), Qt::LeftButton);
  EXPECT_TRUE(f().divisionMarcada(10));
}

// The target editors follow the chooser's steps and stay hidden: the
// digit after 0 is 1 and before 1 is 0, the letter after Y is Z and after
// Z is A, the symbol before 1 is 24 (Wingdings code 93).
TEST_F(Identif, EditoresDelBlancoOcultosSiguenAlSelector) {
  Arranca();
  identif::PanelOpcionesIdentif* o = f().opciones();
  EXPECT_EQ(o->Dato6()->text(), QStringLiteral("B"));
  Marca(o->OptTipo(2));
  QTest::mouseClick(o->CmdMas(), Qt::LeftButton);
  EXPECT_EQ(o->Dato5()->text(), QStringLiteral("1"));
  QTest::mouseClick(o->CmdMenos(), Qt::LeftButton);
  EXPECT_EQ(o->Dato5()->text(), QStringLiteral("0"));
  Marca(o->OptTipo(3));
  const std::pair<EtiquetaClic*, const char*> letras[] = {{o->CmdMenos(), "A"}, {o->CmdMenos(), "Z"},
                                                          {o->CmdMenos(), "Y"}, {o->CmdMas(), "Z"},
                                                          {o->CmdMas(), "A"}};
  for (auto [boton, queda] : letras) {
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(o->Dato6()->text(), QLatin1String(queda));
  }
  Marca(o->OptTipo(0));
  ASSERT_EQ(f().blanco().simbolo, 1);
  QTest::mouseClick(o->CmdMenos(), Qt::LeftButton);
  EXPECT_EQ(o->Ventana()->text(), QString(GlifoUnicode(QStringLiteral("Wingdings"), QChar(93))));
  for (QWidget* w : std::initializer_list<QWidget*>{o->Dato5(), o->Dato6(), o->Ventana(), o->SHT()})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(o->CmdMas()->isVisible());
  // The target kept in the preferences is the one the editors show.
  f().CmdOKPrefe_Click();
  const auto p = identif::LeePrefeIdent(inst.Lee(QStringLiteral("Pref/PrefeIdent")));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->blanco[0], o->Dato5()->text());
  EXPECT_EQ(p->blanco[1], o->Dato6()->text());
  EXPECT_EQ(p->blanco[4], QStringLiteral("24"));
}

// The target chooser stands 120 under the colour panel, as wide, its step
// buttons at a seventh and four sevenths of its width; the preview beside
// the colour panel is as high as the data panel and the chooser together
// where the screen has the room; the results view and the search put the
// chooser away.
TEST_F(Identif, SelectorDelBlancoBajoElPanelDeColor) {
  Arranca();
  QWidget* blanco = f().opciones()->FrmBlanco();
  ASSERT_TRUE(blanco->isVisible());
  const RectTw color = GeometriaTw(f().modosColor()->FrmColor());
  const RectTw b = GeometriaTw(blanco);
  EXPECT_NEAR(b.izquierda, color.izquierda, 15);
  EXPECT_NEAR(b.arriba, color.Abajo() + 120, 15);
  EXPECT_NEAR(b.ancho, color.ancho, 15);
  EXPECT_NEAR(GeometriaTw(f().opciones()->CmdMas()).izquierda, 4 * static_cast<int>(b.ancho) / 7, 15);
  EXPECT_NEAR(GeometriaTw(f().opciones()->CmdMenos()).izquierda, static_cast<int>(b.ancho) / 7, 15);
  // (The platform's 800 x 800 screen has no room for it right of the
  // colour panel.)
  if (f().Campo()->isVisible()) {
    const RectTw campo = GeometriaTw(f().Campo());
    const double alto = GeometriaTw(f().panelDatos()->FrmDatos()).alto + b.alto;
    EXPECT_NEAR(campo.alto,
                std::min({alto, AnchoPantallaTwips() - campo.izquierda - 240, AltoPantallaTwips() - campo.arriba - 240}),
                15);
  }
  f().Previsualiza_Click();
  EXPECT_FALSE(blanco->isVisible());
  f().Previsualiza_Click();
  EXPECT_TRUE(blanco->isVisible());
  f().CmdLee_Click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(blanco->isVisible());
  f().CmdCancelaBusca_Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(blanco->isVisible());
}

// Tables that cannot be read, or an Idioma of 599 lines where the program
// reads line 600, give the program's own texts and the program goes on:
// Spanish for language 0, English for language 3; the instruction lines,
// the captions, the eye label, the title and the preferences question
// centred on 36 characters.
TEST_F(Identif, SinTablasTomaSusPropiosTextos) {
  QByteArray corta = "599\r\n";
  for (int k = 1; k <= 599; ++k) corta += "\"x\"\r\n";
  const QByteArray instalada = inst.Lee(QStringLiteral("Pref/Idioma0"));
  ASSERT_FALSE(instalada.isEmpty());
  // With the installed tables, its own texts where a line holds another
  // program's.
  Arranca();
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  const std::pair<int, const char*> propias[] = {{64, "Distancia de trabajo (cm)"}, {69, "Progreso"}, {75, "Menú"},
                                                 {245, "Cuadro"}, {399, "Número de divisiones en vertical"}};
  for (auto [linea, texto] : propias) EXPECT_EQ(f().textos().Idioma(linea), QString::fromUtf8(texto)) << linea;
  a.reset();
  for (const QByteArray& idioma : {QByteArray(), corta}) {
    if (idioma.isEmpty()) QFile::remove(inst.Pref(QStringLiteral("Idioma0")));
    else inst.Escribe(QStringLiteral("Pref/Idioma0"), idioma);
    Arranca();
    ASSERT_FALSE(a->terminado);
    EXPECT_TRUE(f().textosIncorporadosEnUso());
    EXPECT_EQ(f().CmdPrograma()->text().trimmed(), QStringLiteral("Identificación y coordinación"));
    EXPECT_EQ(f().panelDatos()->LabelD(1)->text(), QStringLiteral("Puntos por cuadrante"));
    EXPECT_EQ(f().panelDatos()->LabelD(4)->text(), QStringLiteral("Numero de distracciones (<6)"));
    EXPECT_EQ(f().opciones()->OptForma(3)->text(), QStringLiteral("nada"));
    EXPECT_EQ(f().opciones()->Titulo(3)->text(), QStringLiteral("Elige blanco"));
    EXPECT_EQ(f().BaseRotulo()->LblAviso(1)->text(), QStringLiteral("Pulse sobre la figura como la que se muestra"));
    EXPECT_EQ(f().FrmPrefe()->Linea(1), QString(7, u' ') + QStringLiteral("¿Graba las preferencias"));
    EXPECT_EQ(f().textos().Idioma(2), QStringLiteral("Ayuda"));
    a.reset();
  }
  inst.Escribe(QStringLiteral("Pref/Idioma0"), instalada);
  QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  comunes.replace("#FALSE#,0,", "#FALSE#,3,");
  inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  Arranca();
  ASSERT_EQ(f().lengua(), 3);
  EXPECT_TRUE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().CmdPrograma()->text().trimmed(), QStringLiteral("Identification - Coordination"));
  EXPECT_EQ(f().panelDatos()->LabelD(4)->text(), QStringLiteral("Number of distracting stimuli"));
  EXPECT_EQ(f().textos().Idioma(34), QStringLiteral("O.U."));
  EXPECT_EQ(f().textos().Idioma(39), QStringLiteral("         Save Results in File:"));
  EXPECT_EQ(f().BaseRotulo()->LblAviso(3)->text(), QStringLiteral("Click on this frame to begin"));
  EXPECT_EQ(f().TipVista()->text(), QStringLiteral(" Results "));
  // The progress chart's own words (its controls made on first call).
  EXPECT_EQ(f().FrmProgreso()->LblFicheros(1)->text(), QStringLiteral("Percent"));
  EXPECT_EQ(f().FrmProgreso()->LblFicheros(2)->text(), QStringLiteral("AvTime"));
}

// Every control in Arial: text boxes plain, labels and options bold; the
// type marks and the target window keep their symbol font, also after two
// theme switches.
TEST_F(Identif, LetrasPorClaseDeControl) {
  Arranca();
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    const QFont dato = f().panelDatos()->Dato(0)->font();
    EXPECT_EQ(dato.family(), QStringLiteral("Arial"));
    EXPECT_FALSE(dato.bold());
    for (QWidget* w : std::initializer_list<QWidget*>{f().opciones()->OptTipo(0), f().opciones()->Titulo(0),
                                                      f().panelDatos()->LabelD(0)}) {
      EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << w->objectName().toStdString();
      EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
    }
    const QString simbolos = FuenteSustituta(QStringLiteral("Wingdings"));
    EXPECT_EQ(f().opciones()->LbR(0)->font().family(), simbolos);
    EXPECT_EQ(f().opciones()->Ventana()->font().family(), simbolos);
    f().LblID_Click();
  }
}

// The settings panels as the program configures them: a typed 2,5 in the
// maximum wait on a point system gives 2.5, 7 gives the maximum 5, and
// letters are refused, the last accepted value kept; the + step from 4.95 stops at 5; a press on the data
// panel's title band hides the slider; a press on the colour panel's
// title band in mode 1 names the next mode "Fototerapia" and shows the
// syntonic palette.
TEST_F(Identif, PanelesDeAjustesComoLosDaLaParte) {
  FijaSignos({u'.', u','});
  Arranca();
  PanelDatos* datos = f().panelDatos();
  QLineEdit* espera = datos->Dato(2);
  const std::pair<const char*, const char*> escritos[] = {{"2,5", "2.5"}, {"7", "5"}, {"abc", "5"}};
  for (auto [escrito, queda] : escritos) {
    espera->setFocus();
    espera->selectAll();
    QTest::keyClicks(espera, QLatin1String(escrito));
    QTest::keyClick(espera, Qt::Key_Return);
    EXPECT_EQ(espera->text(), QLatin1String(queda)) << escrito;
  }
  datos->LabelD_Click(2);
  ASSERT_TRUE(datos->LinDes()->isVisible());
  f().FijaTextoDato(2, QStringLiteral("4.95"));
  QTest::mouseClick(datos->DatMas(), Qt::LeftButton);
  EXPECT_EQ(espera->text(), QStringLiteral("5"));
  QTest::mouseClick(datos->FrmDatos(), Qt::LeftButton, {}, QPoint(datos->FrmDatos()->width() / 2, 3));
  EXPECT_FALSE(datos->LinDes()->isVisible());

  ModosColor* modos = f().modosColor();
  ASSERT_TRUE(modos);
  modos->FijaModo(1);
  QTest::mouseClick(modos->FrmColor(), Qt::LeftButton, {}, QPoint(modos->FrmColor()->width() - 4, 4));
  EXPECT_EQ(modos->modo(), 2);
  auto* titulo = modos->FrmColor()->findChild<QLabel*>(QStringLiteral("LblColor"));
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->text(), QStringLiteral("Fototerapia"));
  ASSERT_TRUE(f().panelColores());
  EXPECT_TRUE(f().panelColores()->FrmSyntonic()->isVisible());
  // The palette at the colour panel's top, its right edge 120 left of it
  // (over the data panel), on the screen; the options panel and the
  // target chooser stay on show.
  QCoreApplication::processEvents();
  const RectTw color = GeometriaTw(modos->FrmColor());
  const RectTw paleta = GeometriaTw(f().panelColores()->FrmSyntonic());
  EXPECT_NEAR(paleta.arriba, color.arriba, 15);
  EXPECT_NEAR(paleta.izquierda, std::max(0.0, color.izquierda - 120 - paleta.ancho), 15);
  EXPECT_TRUE(f().opciones()->isVisible());
  EXPECT_TRUE(f().opciones()->FrmBlanco()->isVisible());
}

// A screen too narrow for the three frames in a row beside the colour
// panel and the preview (the platform's 800 x 800) takes them in two
// columns: type over shape, the quadrants at the right edge, the panel as
// wide as the data panel and right under it.
TEST_F(Identif, PantallaEstrechaTomaLosMarcosEnDosColumnas) {
  Arranca();
  identif::PanelOpcionesIdentif* o = f().opciones();
  ASSERT_LT(AnchoPantallaTwips(), 13000);
  EXPECT_EQ(o->disposicion(), identif::PanelOpcionesIdentif::Disposicion::EnColumnas);
  const QRect forma = o->Marco(0)->geometry(), tipo = o->Marco(1)->geometry(), cuadrantes = o->Marco(2)->geometry();
  EXPECT_EQ(tipo.topLeft(), QPoint(0, 0));
  EXPECT_EQ(forma.topLeft(), QPoint(0, tipo.bottom() + 1));
  EXPECT_EQ(cuadrantes.right(), o->width() - 1);
  EXPECT_EQ(cuadrantes.top(), 0);
  const RectTw d = GeometriaTw(f().panelDatos()->FrmDatos());
  EXPECT_NEAR(GeometriaTw(o).ancho, d.ancho, 15);
  EXPECT_NEAR(GeometriaTw(o).arriba, d.Abajo(), 15);
}

// The instruction screen: its background entry 2 over the whole window,
// the box Rotulo centred on it in entry 1 round the four lines and the
// sample, in both themes; a click on the box starts the run.
TEST_F(Identif, RotuloCentradoEnElFondoDeInstrucciones) {
  for (bool oscuro : {true, false}) {
    SCOPED_TRACE(oscuro);
    a.reset();
    Arranca();
    if (f().temaOscuro() != oscuro) f().LblID_Click();
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    Aviso* base = f().BaseRotulo();
    ASSERT_TRUE(base->isVisible());
    QWidget* rotulo = base->Caja();
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->objectName(), QStringLiteral("Rotulo"));
    EXPECT_EQ(base->geometry(), f().Fpunto()->rect());
    EXPECT_NEAR(rotulo->geometry().center().x(), base->rect().center().x(), 1);
    EXPECT_NEAR(rotulo->geometry().center().y(), base->rect().center().y(), 1);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(rotulo->geometry().contains(base->LblAviso(k)->geometry())) << k;
    const PaletaTema t = PaletaEjercicio(oscuro);
    const QImage imagen = base->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(rotulo->x() + 2, rotulo->y() + 2), t.t1);
    EXPECT_EQ(imagen.pixelColor(2, 2), t.t2);
    QTest::mouseClick(base, Qt::LeftButton, {}, rotulo->geometry().topLeft() + QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_FALSE(base->isVisible());
    EXPECT_TRUE(f().figuraVisible(0));
  }
}

// Nothing to plan: the start is refused with a message.
TEST_F(Identif, SinDivisionesNoArranca) {
  identif::PrefeIdent p = PrefePrueba();
  p.mascara = QStringLiteral("1111111110000");
  Arranca(identif::BytesPrefeIdent(p));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  EXPECT_FALSE(f().enCorrida());
  EXPECT_FALSE(f().BaseRotulo()->isVisible());
  EXPECT_EQ(a->errores.size(), 1);
}

// A standard link seeds its preset from PrefeIdent; an automatic one
// starts the run at once.
TEST_F(Identif, EnlaceEstandarAutomatico) {
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), "\"P1\",\"\",#FALSE#\r\n\"B2\",#TRUE#,#TRUE#\r\n");
  EXPECT_TRUE(ExisteFichero(inst.Pref(QStringLiteral("Sta/StaIdeB2"))));
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P1"));
  EXPECT_TRUE(f().enCorrida());
  EXPECT_TRUE(f().BaseRotulo()->isVisible());
}

// ---- the results file, the search and the standard session's end ----

class FicherosIdentif : public Identif {
 protected:
  static constexpr const char* kEnlace = "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n";
  static constexpr const char* kEstandar = "\"P1\",\"\",#FALSE#\r\n\"B2\",#TRUE#,#TRUE#\r\n";
  // A whole run from the instruction panel: every third answer an error
  // on a distractor's character, the others hits, each after 700 ms.
  void Contesta() {
    for (int k = 1; f().enCorrida() && k <= 100; ++k) {
      reloj.Avanza(700);
      if (k % 3 == 0) QTest::mouseClick(f().Fpunto(), Qt::LeftButton, {}, Pixel(f().CajaLabel(1).center()));
      else PulsaCeldaBlanco();
    }
  }
  void Corre() {
    Inicia();
    Contesta();
    ASSERT_FALSE(f().enCorrida());
  }
  QString Graba() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Graba), Qt::LeftButton);
    EXPECT_TRUE(f().FrmGraba()->isVisible());
    // Four blanks before the question; the name ends at column 30.
    const QString nombre = f().ficheroResultados();
    EXPECT_EQ(f().FrmGraba()->Linea(1), QStringLiteral("    ") + f().Mensaje(3));
    EXPECT_EQ(f().FrmGraba()->Linea(2), QString(30 - nombre.size(), u' ') + nombre + QStringLiteral(" ?"));
    QTest::mouseClick(f().FrmGraba()->BotonOK(), Qt::LeftButton);
    EXPECT_FALSE(f().resultadosSinGrabar());
    return f().ficheroResultados();
  }
  QByteArray Fichero(const QString& nombre) { return inst.Lee(QStringLiteral("Resul/Identif/") + nombre); }
  static QList<QByteArray> Lineas(const QByteArray& bytes) {
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    return l;
  }
  // The file keeps the times to the digits a number is written with.
  static void ExpectMismosConjuntos(const identif::Conjuntos& a, const identif::Conjuntos& b) {
    for (int g = 0; g < 2; ++g)
      for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 10; ++d) {
          const identif::CeldaResultado &x = a.de(g, t)[d], &y = b.de(g, t)[d];
          EXPECT_EQ(x.aciertos, y.aciertos) << g << t << d;
          EXPECT_EQ(x.fallos, y.fallos) << g << t << d;
          for (auto [u, v] : {std::pair{x.sumaAciertos, y.sumaAciertos}, {x.mediaAciertos, y.mediaAciertos},
                              {x.sumaRespuestas, y.sumaRespuestas}, {x.mediaRespuestas, y.mediaRespuestas}})
            EXPECT_NEAR(u, v, 1e-9) << g << t << d;
        }
  }
  // An older 2x2 file of one type, its quadrants holding 1 to 4 hits.
  static QByteArray FicheroViejo() {
    QByteArray viejo =
        "\"P1\",\"P1(2004-05-06)09h05m\",1\r\n\"Identificación y Coordinación\"\r\n"
        "\"14.33\",200,\"50\",\"34.5\",#FALSE#,\"1\"\r\n"
        "8,6,2,3,0\r\n\"7\",\"B\",\"auto\",\"4\",\"3\"\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n0,1,\"320\",\"01\"\r\n";
    for (int t = 0; t < 4; ++t) {
      viejo += t == 1 ? "\" Caracteres\"\r\n" : "\"\"\r\n";
      for (int i = 0; i < 10; ++i)
        viejo += t == 1 && i > 0 ? QByteArray::number(i) + ",0,1,1,1,1\r\n" : "0,0,0,0,0,0\r\n";
    }
    return QString::fromUtf8(viejo).toLatin1();
  }
  void EligeFila(int fila) {
    QListWidget* lista = f().FrmBusca()->ListaFichBusca();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
    QCoreApplication::processEvents();
  }
};

// Two stimulus types saved in the notation of the run: n = 7, n + 105
// lines, the summary's times in that notation, the data fields as numbers;
// the file reads back to the same bytes, and picked in the search it puts
// its settings and results back on show.
TEST_F(FicherosIdentif, GrabaDosTiposEnLasDosNotacionesYReabre) {
  for (const SignosDecimales s : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(s);
    Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEnlace);
    Corre();
    f().OptTipo_Click(2);
    Corre();
    const identif::Conjuntos corrida = f().conjuntos();
    const QString nombre = Graba();
    ASSERT_EQ(nombre, QStringLiteral("P1(2026-12-28)10h00m"));
    const QByteArray bytes = Fichero(nombre);
    const QList<QByteArray> l = Lineas(bytes);
    ASSERT_EQ(l.size(), 7 + 105);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(l[0], "\"P1\",\"P1(2026-12-28)10h00m%\",7\r");
    const QByteArray t = s.local == u'.' ? "0.700" : "0,700";
    EXPECT_EQ(l[2], QString::fromUtf8("\" Números  Tmax: 0 s Div: 6 NumDistr: 2\"\r").toLatin1());
    EXPECT_EQ(l[3], "\"  Aciertos = 8  Fallos = 4\"\r");
    EXPECT_EQ(l[4], "\"  Tiempo medio. Con fallos = " + t + "  Sin fallos = " + t + "\"\r");
    EXPECT_TRUE(l[8].startsWith(s.local == u'.' ? "\"14.33\"," : "\"14,33\",")) << l[8].constData();
    EXPECT_EQ(l[9], "3,0,6,2,20\r");
    EXPECT_EQ(l[14], "0,2,0,\"\",0,\"001\",\"111101111\"\r");
    identif::FormatoIdentif formato;
    const auto leido = formato.Lee(bytes);
    ASSERT_TRUE(leido);
    EXPECT_EQ(formato.Bytes(*leido), bytes);
    ExpectMismosConjuntos(identif::FormatoIdentif::DatosDe(*leido).conjuntos, corrida);

    f().CmdBorra_Click();
    f().FijaTextoDato(1, QStringLiteral("7"));
    f().OptTipo_Click(0);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
    ASSERT_TRUE(f().FrmBusca()->isVisible());
    EXPECT_EQ(f().vista(), 1);
    ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
    EligeFila(0);
    EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
    ExpectMismosConjuntos(f().conjuntos(), corrida);
    EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Numeros);
    EXPECT_TRUE(f().opciones()->marca(3));
    QTest::mouseClick(f().FrmBusca()->CmdOKLee(), Qt::LeftButton);
    EXPECT_FALSE(f().FrmBusca()->isVisible());
    EXPECT_EQ(f().vista(), 0);
    EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
    EXPECT_FALSE(f().resultadosSinGrabar());
    EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
    a.reset();
    QFile::remove(inst.Resultados(QStringLiteral("Identif/") + nombre));
  }
}

// An older 2x2 file shown from the search opens in its quadrants with its
// one type; Cancel puts the unsaved run back, still unsaved; a file cut
// short says "Error de lectura" and changes nothing.
TEST_F(FicherosIdentif, LaBusquedaMuestraUnViejoYCancelarDevuelveLaCorrida) {
  const QByteArray viejo = FicheroViejo();
  inst.Escribe(QStringLiteral("Resul/Identif/P1(2004-05-06)09h05m"), viejo);
  identif::PrefeIdent p = PrefePrueba();
  p.rejilla = 1;
  p.tipo = 2;
  p.datos[3] = 6;
  Arranca(identif::BytesPrefeIdent(p), kEnlace);
  Corre();
  const identif::Conjuntos corrida = f().conjuntos();
  ASSERT_TRUE(f().resultadosSinGrabar());
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  EligeFila(0);
  EXPECT_EQ(f().rejilla(), 0);
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Colores);
  for (auto [division, aciertos] : {std::pair{1, 1}, {3, 2}, {9, 3}, {7, 4}, {2, 0}})
    EXPECT_EQ(f().conjuntos().de(0, 1)[division].aciertos, aciertos) << division;
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("8"));  // the maximum wait
  EXPECT_EQ(f().TextoDato(0), QStringLiteral("50"));
  EXPECT_EQ(f().tabla()->Valor(10)->text(), QStringLiteral("10"));
  QTest::mouseClick(f().FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().vista(), 0);
  EXPECT_EQ(f().conjuntos(), corrida);
  EXPECT_EQ(f().rejilla(), 1);
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Numeros);
  EXPECT_EQ(f().TextoDato(2), QStringLiteral("0"));
  EXPECT_TRUE(f().resultadosSinGrabar());

  inst.Escribe(QStringLiteral("Resul/Identif/P1(2004-05-06)09h05m"), viejo.left(viejo.size() - 30));
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  EligeFila(0);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].startsWith(QStringLiteral("Error de lectura"))) << a->errores[0].toStdString();
  EXPECT_EQ(f().conjuntos(), corrida);
  EXPECT_EQ(f().rejilla(), 1);
}

// An automatic standard run answered to its end: its summary in Standard
// and its run in Identif, then the program ends.
TEST_F(FicherosIdentif, SesionEstandarGrabaResumenYResultadosYTermina) {
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEstandar);
  ASSERT_TRUE(f().BaseRotulo()->isVisible());
  QTest::mouseClick(f().BaseRotulo(), Qt::LeftButton, {}, QPoint(10, 10));
  QCoreApplication::processEvents();
  Contesta();
  EXPECT_TRUE(a->terminado);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  const QStringList resumenes = ListaFicheros(inst.Ruta(QStringLiteral("Resul/Standard")));
  ASSERT_EQ(resumenes, QStringList{QStringLiteral("P1(2026-12-28)10h00mIdeB2")});
  const QByteArray bytes = inst.Lee(QStringLiteral("Resul/Standard/") + resumenes[0]);
  const auto r = LeeResumen(bytes);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, QStringLiteral("P1"));
  EXPECT_EQ(r->fecha, QStringLiteral("2026-12-28"));
  EXPECT_EQ(r->codigo, QStringLiteral("B2"));
  EXPECT_TRUE(bytes.contains("\r\n2\r\n\"Tiempo medio sin fallos\",.7\r\n\"Tiempo medio con fallos\",.7\r\n"))
      << bytes.constData();
  const QByteArray resultados = Fichero(QStringLiteral("P1(2026-12-28)10h00m"));
  identif::FormatoIdentif formato;
  const auto leido = formato.Lee(resultados);
  ASSERT_TRUE(leido);
  EXPECT_EQ(identif::FormatoIdentif::DatosDe(*leido).conjuntos.de(0, 3)[0].aciertos, 8);
}

// Esc before any answer ends the program writing nothing; a summary that
// cannot be written keeps the program open, the run unsaved and no
// results file written.
TEST_F(FicherosIdentif, SesionEstandarSinRespuestasOSinResumen) {
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEstandar);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_TRUE(a->terminado);
  EXPECT_FALSE(inst.Existe(QStringLiteral("Resul/Standard")));
  EXPECT_TRUE(ListaFicheros(inst.Ruta(QStringLiteral("Resul/Identif"))).isEmpty());
  a.reset();

  inst.Escribe(QStringLiteral("Resul/Standard"), "not a folder");
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEstandar);
  QTest::mouseClick(f().BaseRotulo(), Qt::LeftButton, {}, QPoint(10, 10));
  QCoreApplication::processEvents();
  Contesta();
  EXPECT_FALSE(a->terminado);
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_TRUE(ListaFicheros(inst.Ruta(QStringLiteral("Resul/Identif"))).isEmpty());
  EXPECT_EQ(f().vista(), 1);
}

// The results view: the settings summary with the data fields, shape and
// type, left of the table; the toolbar's option buttons away until the
// settings view; a click on the type's caption steps the type on.
TEST_F(Identif, VistaDeResultadosConResumenSinOpcionesDeBarra) {
  Arranca();
  PanelConmutadores* c = f().conmutadores();
  ASSERT_GT(c->numeroOpciones(), 0);
  for (int k = 0; k < c->numeroOpciones(); ++k) ASSERT_TRUE(c->BotonOpcion(k)->isVisible()) << k;
  QTest::mouseClick(f().Previsualiza(), Qt::LeftButton);
  ASSERT_EQ(f().vista(), 1);
  for (int k = 0; k < c->numeroOpciones(); ++k) {
    EXPECT_FALSE(c->BotonOpcion(k)->isVisible()) << k;
    EXPECT_FALSE(c->CeldaOpcion(k)->isVisible()) << k;
  }
  // The summary stands where the screen has its room.
  ResumenDatos* s = f().SDatos();
  const QRect pantalla = f().rect();
  if (s->isVisible()) {
    EXPECT_TRUE(pantalla.contains(s->geometry()));
    EXPECT_LE(s->geometry().right(), f().FrmResultados()->geometry().left());
    EXPECT_FALSE(s->geometry().intersects(f().Grafico()->geometry()));
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s->LabelS(k)->text(), f().panelDatos()->LabelD(k)->text());
    EXPECT_EQ(s->SDato(k)->text(), f().TextoDato(k));
  }
  EXPECT_TRUE(s->LabelS(6)->text().endsWith(u':' + f().TextoTipo(3))) << s->LabelS(6)->text().toStdString();
  if (s->isVisible()) QTest::mouseClick(s->LabelS(6), Qt::LeftButton);
  else f().LabelS_Click(6);
  EXPECT_EQ(f().tipo(), identif::TipoEstimulo::Simbolos);
  EXPECT_TRUE(s->LabelS(6)->text().endsWith(u':' + f().TextoTipo(0)));
  QTest::mouseClick(f().Previsualiza(), Qt::LeftButton);
  EXPECT_FALSE(s->isVisible());
  for (int k = 0; k < c->numeroOpciones(); ++k) EXPECT_TRUE(c->BotonOpcion(k)->isVisible()) << k;
}

// A press on the summary steps the type only in its lowest ninth, the
// band of its type line: row floor(9 y / height) - 1 of 7 or more.
TEST_F(Identif, ResumenPasaElTipoSoloEnSuBandaInferior) {
  Arranca();
  f().Previsualiza_Click();
  ResumenDatos* s = f().SDatos();
  s->show();
  const int alto = s->height();
  const struct {
    int y;
    bool pasa;
  } casos[] = {{alto / 2, false}, {alto * 7 / 9 + 2, false}, {alto * 8 / 9 + 2, true}, {alto - 2, true}};
  for (const auto& c : casos) {
    const identif::TipoEstimulo antes = f().tipo();
    // Beside the captions, where the summary takes the press itself.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 3, c.y));
    const bool paso = f().tipo() != antes;
    EXPECT_EQ(paso, c.pasa) << c.y << " of " << alto;
    if (paso) { EXPECT_EQ(static_cast<int>(f().tipo()), (static_cast<int>(antes) + 1) % 4); }
  }
}

// A press on the window's background inside the square of the chart's
// side from its top left changes the chart's line: left thicker, right
// thinner but never below 1; elsewhere it leaves it. A press on the
// quadrant frame's title switches the grid.
TEST_F(Identif, FondoCambiaElGrosorYTituloDeCuadrantesLaCuadricula) {
  Arranca();
  f().Previsualiza_Click();
  const int lado = f().Grafico()->width();
  ASSERT_GT(lado, 40);
  const QPoint dentro(3, lado - 5);
  ASSERT_EQ(f().childAt(dentro), nullptr) << f().childAt(dentro)->objectName().toStdString();
  ASSERT_EQ(f().anchoPluma(), 2);
  QTest::mouseClick(&f(), Qt::LeftButton, {}, dentro);
  EXPECT_EQ(f().anchoPluma(), 3);
  for (int k = 0; k < 4; ++k) QTest::mouseClick(&f(), Qt::RightButton, {}, dentro);
  EXPECT_EQ(f().anchoPluma(), 1);
  const QPoint fuera(3, f().height() - 3);
  if (!f().childAt(fuera) && fuera.y() > lado) {
    QTest::mouseClick(&f(), Qt::LeftButton, {}, fuera);
    EXPECT_EQ(f().anchoPluma(), 1);
  }
  f().Previsualiza_Click();
  ASSERT_EQ(f().rejilla(), 0);
  QTest::mouseClick(f().opciones()->Titulo(2), Qt::LeftButton);
  EXPECT_EQ(f().rejilla(), 1);
  EXPECT_TRUE(f().opciones()->C3X3()->isVisible());
  EXPECT_EQ(f().conmutadores()->valorOpcion(2), 1);
}

// One tip at a time: the view button's, then the erase button's, then
// none over the window's background.
TEST_F(Identif, UnSoloTipALaVez) {
  Arranca();
  const auto visibles = [&] {
    int n = 0;
    for (int k = 0; k <= 18; ++k) n += f().TexCmd(k) && f().TexCmd(k)->isVisible();
    return n;
  };
  QTest::mouseMove(f().Previsualiza(), f().Previsualiza()->rect().center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().TipVista()->isVisible());
  EXPECT_EQ(visibles(), 1);
  QWidget* borra = f().barra()->BotonDe(Boton::Borra);
  QTest::mouseMove(borra, borra->rect().center());
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().TipVista()->isVisible());
  EXPECT_TRUE(f().TexCmd(2)->isVisible());
  EXPECT_EQ(visibles(), 1);
  const QPoint fondo(3, f().height() - 3);
  ASSERT_EQ(f().childAt(fondo), nullptr);
  QTest::mouseMove(&f(), fondo);
  QCoreApplication::processEvents();
  EXPECT_EQ(visibles(), 0);
}

// The results view's grid frame stands on the toolbar's row over the side
// column, the grid caption centred on it; the pointer over it shows its
// tip alone; a click on the caption switches the grid. The view button's
// tip names the view a click brings.
TEST_F(Identif, MarcoDeCuadriculaYBotonDeVista) {
  Arranca();
  EXPECT_EQ(f().TipVista()->text().trimmed(), f().textos().Idioma(94));
  EXPECT_FALSE(f().M3o2()->isVisible());
  QTest::mouseClick(f().Previsualiza(), Qt::LeftButton);
  ASSERT_EQ(f().vista(), 1);
  EXPECT_EQ(f().TipVista()->text().trimmed(), f().textos().Idioma(129));
  QLabel* marco = f().M3o2();
  ASSERT_TRUE(marco->isVisible());
  const MedidasBarra m = MedidasBarraCeldas(AnchoPantallaTwips(), AltoPantallaTwips(), 10);
  const RectTw g = GeometriaTw(marco);
  EXPECT_NEAR(g.izquierda, static_cast<int>(m.lado) / 2, 15);
  EXPECT_NEAR(g.arriba, m.arriba, 15);
  EXPECT_NEAR(g.ancho, m.lado, 15);
  EXPECT_EQ(f().Lbl3o2()->text(), QStringLiteral("2x2"));
  EXPECT_LE(std::abs(f().Lbl3o2()->geometry().center().x() - marco->geometry().center().x()), 1);
  EXPECT_LE(std::abs(f().Lbl3o2()->geometry().center().y() - marco->geometry().center().y()), 1);
  f().TexCmd(0)->show();
  QTest::mouseMove(marco, marco->rect().center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f().TexCmd(18)->isVisible());
  EXPECT_FALSE(f().TexCmd(0)->isVisible());
  EXPECT_EQ(f().TexCmd(18)->text().trimmed(), f().textos().Idioma(393));
  EXPECT_GE(f().TexCmd(18)->geometry().top(), marco->geometry().bottom());
  QTest::mouseClick(f().Lbl3o2(), Qt::LeftButton);
  EXPECT_EQ(f().rejilla(), 1);
  EXPECT_EQ(f().Lbl3o2()->text(), QStringLiteral("3x3"));
  QTest::mouseClick(f().Previsualiza(), Qt::LeftButton);
  EXPECT_FALSE(marco->isVisible());
  EXPECT_FALSE(f().Lbl3o2()->isVisible());
  EXPECT_FALSE(f().TexCmd(18)->isVisible());
}

// The progress chart by type and grid: five files, three of symbols in
// the 3x3 grid and two of numbers in the 2x2 grid; the symbols' box opens
// with its runs oldest first, the numbers' box has too few; the time
// option swaps the mean times; two runs stay chosen; closing puts the run
// on show back.
TEST_F(FicherosIdentif, ProgresoPorTipoYCuadricula) {
  const auto escribe = [&](int dia, int rejilla, int tipo, int aciertos, int fallos, double t) {
    identif::ResultadoIdentif r;
    r.id = QStringLiteral("P1");
    r.nombre = QStringLiteral("P1(2026-01-0%1)10h00m%").arg(dia);
    r.comun = {Valor::Texto(QStringLiteral("14.33")), Valor::Numero(200), Valor::Texto(QStringLiteral("40")),
               Valor::Texto(QStringLiteral("34")), Valor::Booleano(false), Valor::Texto(QStringLiteral("1"))};
    for (Valor& v : r.datos) v = Valor::Numero(1);
    r.rejilla = rejilla;
    r.tipo = tipo;
    r.conjuntos.descripcion[rejilla][tipo] = QStringLiteral(" T");
    // Division 1 at t s, division 9 at 2t s for its one hit.
    r.conjuntos.de(rejilla, tipo)[1] = {aciertos, fallos, aciertos * t, t, (aciertos + fallos) * t, t};
    r.conjuntos.de(rejilla, tipo)[9] = {1, 0, 2 * t, 2 * t, 2 * t, 2 * t};
    r.colores = identif::ColoresIdent{};
    identif::FormatoIdentif formato;
    formato.FijaCorrida([r] { return r; });
    inst.Escribe(QStringLiteral("Resul/Identif/P1(2026-01-0%1)10h00m").arg(dia), formato.Bytes(*formato.Corrida()));
  };
  escribe(1, 1, 0, 7, 2, 1.0);   // 8 hits of 10: 80 %
  escribe(2, 0, 2, 3, 0, 1.0);
  escribe(3, 1, 0, 3, 0, 0.5);
  escribe(4, 0, 2, 3, 0, 1.0);
  escribe(5, 1, 0, 1, 1, 2.0);
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEnlace);
  Corre();
  const identif::Conjuntos corrida = f().conjuntos();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Progreso), Qt::LeftButton);
  PanelProgreso* p = f().FrmProgreso();
  ASSERT_TRUE(p->isVisible());
  identif::CajasProgresoIdentif* cajas = f().FrmPresen();
  ASSERT_TRUE(cajas->isVisible());
  EXPECT_EQ(cajas->NumD(4)->text(), QStringLiteral("3"));
  EXPECT_EQ(cajas->NumD(2)->text(), QStringLiteral("2"));
  EXPECT_EQ(cajas->NumD(3)->text(), QStringLiteral("0"));
  EXPECT_EQ(f().rejillaProgreso(), 1);
  EXPECT_EQ(f().tipoProgreso(), 0);
  const std::vector<SesionProgreso>& s = p->sesiones();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].etiqueta, QStringLiteral(" 2026-01-01 - 10h00m"));
  EXPECT_EQ(s[2].etiqueta, QStringLiteral(" 2026-01-05 - 10h00m"));
  // Per cent, mean answer time, spread, mean hit time.
  EXPECT_EQ(s[0].valores, (std::vector<double>{80, 1.1, 1, 1.125}));
  EXPECT_TRUE(p->ListProg()->item(0)->text().contains(QStringLiteral("80.0"))) << p->ListProg()->item(0)->text().toStdString();
  EXPECT_EQ(p->ListProg()->item(0)->text().indexOf(QStringLiteral("80.0")) + 4, 30);
  EXPECT_EQ(p->LblFicheros(3)->text(), QStringLiteral("Dif."));
  EXPECT_EQ(p->LblFicheros(2)->text(), QStringLiteral("t medio"));
  // Each caption whole over the list, ending at its column ("Aciertos%"
  // in bold is wider than its eight columns).
  const int paso = QFontMetrics(p->ListProg()->font()).horizontalAdvance(u'0');
  for (int i = 1; i < 4; ++i) {
    QLabel* l = p->LblFicheros(i);
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
    EXPECT_NEAR(l->geometry().right(), p->LblFicheros(0)->x() - 2 * paso + p->configuracion().series[i - 1].columna * paso, paso)
        << i;
  }

  QTest::mouseClick(cajas->Casilla(2), Qt::LeftButton);
  EXPECT_TRUE(f().panelMensaje()->isVisible());
  EXPECT_EQ(f().tipoProgreso(), 0);
  EXPECT_EQ(p->sesiones().size(), 3u);

  QTest::mouseClick(cajas->OptFallos(1), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(p->sesiones()[0].valores[1], 1.125);
  EXPECT_TRUE(p->ListProg()->item(0)->text().contains(QStringLiteral("1.13")));
  // Per cent of hits shown, then the spread.
  f().OptValor_Click(0);
  EXPECT_EQ(p->curva(), 0);
  EXPECT_EQ(p->tope(), 100);
  f().OptValor_Click(2);
  EXPECT_EQ(p->curva(), 2);
  EXPECT_EQ(p->tope(), 2);  // spreads 1, 0.5, 2

  // Two runs stay chosen.
  for (int fila : {0, 1, 2}) p->ListProg_Click(fila);
  int elegidas = 0;
  for (const SesionProgreso& e : p->sesiones()) elegidas += e.elegida ? 1 : 0;
  EXPECT_EQ(elegidas, 2);

  // The chart prints from its own button, then (closed) the window from
  // the print question, each as a PDF page on the printer given.
  const auto imprime = [&](const QString& nombre, const std::function<void()>& orden) {
    prueba::ImpresoraPdf pdf(nombre);
    orden();
    pdf.Retira();
    const QString salida = pdf.Info();
    EXPECT_TRUE(salida.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << salida.toStdString();
  };
  imprime(QStringLiteral("grafico.pdf"), [&] { QTest::mouseClick(p->CmdPrintProg(), Qt::LeftButton); });
  EXPECT_TRUE(p->isVisible());

  QTest::mouseClick(p->CmdClose(), Qt::LeftButton);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(f().conjuntos(), corrida);
  EXPECT_TRUE(f().resultadosSinGrabar());
  imprime(QStringLiteral("ventana.pdf"), [&] {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Imprime), Qt::LeftButton);
    ASSERT_TRUE(f().FrmImprime()->isVisible());
    f().CmdPrint_Click();
  });
  EXPECT_FALSE(f().FrmImprime()->isVisible());
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// A search of every patient brings an older file to the current layout
// under its own name, with its ID, common line and values; a current file
// is left as it is.
TEST_F(FicherosIdentif, LaBusquedaDeTodosPasaLosViejosAlFormatoActual) {
  inst.Escribe(QStringLiteral("Resul/Identif/P1(2004-05-06)09h05m"), FicheroViejo());
  Arranca(identif::BytesPrefeIdent(PrefePrueba()), kEnlace);
  Corre();
  const QString nombre = Graba();
  const QByteArray actual = Fichero(nombre);
  f().CmdLee_Click();
  f().FrmBusca()->IDBusca()->clear();
  f().CmdIniciaBusca_Click();
  EXPECT_EQ(Fichero(nombre), actual);
  const QByteArray nuevo = Fichero(QStringLiteral("P1(2004-05-06)09h05m"));
  const QList<QByteArray> l = Lineas(nuevo);
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(l[0], "\"P1\",\"P1(2004-05-06)09h05m%\",4\r");
  EXPECT_EQ(l[1], (u'"' + f().tituloPrograma() + QStringLiteral(" (2X2)\"\r")).toLatin1());
  EXPECT_EQ(l[3], "\"  Aciertos = 10  Fallos = 0\"\r");
  EXPECT_EQ(l[5], "\"14.33\",200,\"50\",\"34.5\",#FALSE#,\"1\"\r");
  EXPECT_EQ(l.size(), 4 + 105);
  identif::FormatoIdentif formato;
  const auto leido = formato.Lee(nuevo);
  ASSERT_TRUE(leido);
  EXPECT_FALSE(formato.EsViejo(*leido));
  EXPECT_EQ(identif::FormatoIdentif::DatosDe(*leido).conjuntos.de(0, 1)[7].aciertos, 4);
}

// A number of vertical divisions typed into its field is held to the
// grid: the nearest multiple of the side, at least 6 - side.
TEST_F(Identif, DivisionesEscritasSeAjustanALaCuadricula) {
  Arranca();
  ASSERT_EQ(f().rejilla(), 0);
  QLineEdit* dato = f().panelDatos()->Dato(3);
  const std::pair<const char*, const char*> casos[] = {{"7", "8"}, {"5", "4"}, {"1", "4"}};
  for (auto [escrito, queda] : casos) {
    dato->setFocus();
    dato->selectAll();
    QTest::keyClicks(dato, QLatin1String(escrito));
    QTest::keyClick(dato, Qt::Key_Return);
    EXPECT_EQ(dato->text(), QLatin1String(queda)) << escrito;
  }
  f().OptTipo_Click(2);
  // The grid toggle, third in the column.
  QTest::mouseClick(f().conmutadores()->BotonOpcion(2), Qt::LeftButton);
  ASSERT_EQ(f().rejilla(), 1);
  dato->setFocus();
  dato->selectAll();
  QTest::keyClicks(dato, QStringLiteral("7"));
  QTest::keyClick(dato, Qt::Key_Return);
  EXPECT_EQ(dato->text(), QStringLiteral("6"));
}

}  // namespace
}  // namespace zev

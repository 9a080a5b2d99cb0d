// The cards game on a test installation, driven with real events: the
// first start and a damaged preferences file, a game played by clicks on
// the board and the answer bar, its end by Esc, by the working time, and
// the results panel with its click back to the preview.

#include "FormCartas.h"
#include "MesaCartas.h"
#include "PanelResultadosCartas.h"
#include "FicheroCartas.h"
#include "InformeCartas.h"
#include "PanelColorCartas.h"
#include "PrefeCartas.h"

#include "ArranqueEjercicioPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "Impresion.h"
#include "Metronomo.h"
#include "PanelMensaje.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "IconosBarra.h"
#include "PanelPregunta.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "PdfPrueba.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormCartas>;
using cartas::MesaCartas;

// Working time 1 minute, level 1, movement 60 on a 100 % board (no steps).
QByteArray Prefe() {
  QByteArray b = cartas::BytesPrefeCartas(cartas::PrefeDefecto());
  return b.replace("0,1,1,1,0,1,\"50\",1,\"96\",1", "1,1,1,1,0,0,\"60\",1,\"100\",1");
}

class Cartas : public ::testing::Test {
 protected:
  Cartas() {
    Reloj::Instala(&reloj);
    QFile::remove(inst.Pref(QStringLiteral("PrefeCartas")));
  }
  ~Cartas() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca(const QByteArray& prefe = Prefe()) {
    if (!prefe.isNull()) inst.Escribe(QStringLiteral("Pref/PrefeCartas"), prefe);
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  MesaCartas& mesa() { return *f().Mesa(); }
  void Inicia(uint64_t semilla = 3) {
    Azar::Actual().FijaSemilla(semilla);
    QTest::mouseClick(f().barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(f().juego().enJuego());
    ASSERT_TRUE(mesa().isVisible());
  }
  // A click on the card of a slot, at its centre on the board.
  void PulsaHueco(int s) {
    const cartas::Hueco& h = f().juego().hueco(s);
    QTest::mouseClick(mesa().Tablero(), Qt::LeftButton, {}, QPoint(APixeles(h.x), APixeles(h.y)));
  }
  // The slots of the first trio of the board for the condition in force.
  std::array<int, 3> BuscaTrio() {
    const cartas::JuegoCartas& j = f().juego();
    for (int i = 1; i <= 12; ++i)
      for (int k = i + 1; k <= 12; ++k)
        for (int m = k + 1; m <= 12; ++m)
          if (cartas::CompruebaTrio(j.hueco(i).carta, j.hueco(k).carta, j.hueco(m).carta, j.nivel(),
                                    j.condicion().a, j.condicion().b))
            return {i, k, m};
    return {0, 0, 0};
  }
  // A game of one right trio, ended by Esc.
  void JuegaUnTrio(uint64_t semilla = 3) {
    Inicia(semilla);
    const auto trio = BuscaTrio();
    ASSERT_NE(trio[0], 0) << "no trio for this seed";
    for (int s : trio) PulsaHueco(s);
    reloj.Avanza(6000);
    QTest::mouseClick(mesa().Cmd(MesaCartas::Trio), Qt::LeftButton);
    reloj.Avanza(2000);
    QTest::keyClick(f().Entra(), Qt::Key_Escape);
    ASSERT_FALSE(f().juego().enJuego());
  }
  QString Resultados(const QString& nombre) const {
    return f().CarpetaResultadosEjercicio() + u'/' + nombre;
  }
  QByteArray Corrida() const { return f().formatoResultados().Bytes(*f().formatoResultados().Corrida()); }
  FormCartas& f() const { return *a->form; }
  void Pulsa(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
  void PulsaFila(int fila) {
    QListWidget* l = f().FrmBusca()->ListaFichBusca();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
  }

  QColor Pixel(int s, int dx = 0) {
    const cartas::Hueco& h = f().juego().hueco(s);
    return mesa().Tablero()->Imagen().pixelColor(APixeles(h.x) + dx, APixeles(h.y) - APixeles(f().juego().geometria().h) + 3);
  }

  RelojFijo reloj{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Cartas, FirstStartWritesTheDefaultsAndShowsTheLevelAndAPreviewCard) {
  Arranca(QByteArray());
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{0, 0, 50, 96}));
  EXPECT_EQ(f().nivel(), 1);
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefeCartas"))); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCartas")), cartas::BytesPrefeCartas(cartas::PrefeDefecto()));
  EXPECT_TRUE(mesa().isVisible());
  EXPECT_GE(f().cartaMuestra(), 1);
  // The preview's card face in the middle of the board, the background at
  // its corner.
  const QImage& i = mesa().Tablero()->Imagen();
  EXPECT_EQ(i.pixelColor(1, 1), f().coloresTablero().fondo);
  EXPECT_NE(i.pixelColor(i.width() / 2, i.height() / 2), f().coloresTablero().fondo);
  EXPECT_TRUE(f().panelCartas()->PNivel()->text().startsWith(QStringLiteral("Nivel")));
}

TEST_F(Cartas, DamagedPreferencesAreKeptAsideAndTheDefaultsWritten) {
  const QByteArray danado = Prefe().replace("255,255\r\n", "255\r\n");
  Arranca(danado);
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{0, 0, 50, 96}));
  Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefeCartas")) != danado; }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCartas.dañado")), danado);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCartas")), cartas::BytesPrefeCartas(cartas::PrefeDefecto()));
}

TEST_F(Cartas, APlayByClicksAWrongAndARightTrioThenEscShowsTheRecordScore) {
  Arranca();
  Inicia();
  EXPECT_FALSE(mesa().Buscador()->text().isEmpty());
  EXPECT_EQ(mesa().Buscador()->text(), f().juego().condicion().caption);
  const auto trio = BuscaTrio();
  ASSERT_NE(trio[0], 0) << "no trio for this seed";
  // A card picked and put back: it leaves its slot for slot 16 and returns.
  const int carta = f().juego().hueco(trio[0]).carta;
  PulsaHueco(trio[0]);
  EXPECT_EQ(f().juego().hueco(16).carta, carta);
  EXPECT_EQ(Pixel(trio[0]), f().coloresTablero().fondo);  // drawn away from its slot
  PulsaHueco(16);
  EXPECT_EQ(f().juego().hueco(trio[0]).carta, carta);
  // "Trío" with a wrong third card costs an error and shows NO.
  int otra = 1;
  while (otra == trio[0] || otra == trio[1] || otra == trio[2]) ++otra;
  PulsaHueco(trio[0]);
  PulsaHueco(trio[1]);
  const auto& j = f().juego();
  if (!cartas::CompruebaTrio(j.hueco(16).carta, j.hueco(17).carta, j.hueco(otra).carta, j.nivel(), j.condicion().a,
                             j.condicion().b)) {
    PulsaHueco(otra);
    reloj.Avanza(3000);
    QTest::mouseClick(mesa().Lb(MesaCartas::Trio), Qt::LeftButton);
    EXPECT_EQ(j.errores(), 1);
    EXPECT_TRUE(mesa().NO()->isVisible());
    EXPECT_TRUE(mesa().Lb(MesaCartas::Trio)->styleSheet().contains(mesa().Lb(MesaCartas::NoHay)->styleSheet().mid(7, 7)))
        << "still ready after a wrong trio";
    f().RelojNO_Timer();
    EXPECT_FALSE(mesa().NO()->isVisible());
    PulsaHueco(18);  // the wrong card back
  }
  PulsaHueco(trio[2]);
  // Three cards chosen: "Trío" in the text colour, ready.
  EXPECT_TRUE(mesa().Lb(MesaCartas::Trio)->styleSheet().contains(mesa().Lb(MesaCartas::NoHay)->styleSheet().mid(7, 7)))
      << mesa().Lb(MesaCartas::Trio)->styleSheet().toStdString();
  reloj.Avanza(4000);
  QTest::mouseClick(mesa().Cmd(MesaCartas::Trio), Qt::LeftButton);
  EXPECT_EQ(j.triosHallados(), 1);
  EXPECT_EQ(j.numeroJugada(), 2);
  EXPECT_EQ(j.dadas(), 15);
  EXPECT_TRUE(mesa().Label5(1)->text().endsWith(QString::number(j.puntos())));
  // Esc in the key box ends the game; the results show the record score.
  reloj.Avanza(10'000);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  EXPECT_FALSE(j.enJuego());
  const auto* p = f().panelCartas();
  EXPECT_EQ(p->Valor(1)->text(), "1");
  EXPECT_EQ(p->Valor(7)->text(), "2");
  EXPECT_EQ(p->Valor(5)->text(), QString::number(f().puntuacion().puntos));
  EXPECT_EQ(p->Valor(2)->text(), QString::number(j.errores()));
  EXPECT_EQ(p->Valor(0)->text(), "0:17");
  EXPECT_FALSE(f().Entra()->isVisible());
  EXPECT_TRUE(mesa().isVisible());
  EXPECT_FALSE(mesa().Comandos()->isVisible());
}

TEST_F(Cartas, TheWorkingTimeEndsTheGameWhenAPlayBeginsAndTheEndPanelGivesTheResults) {
  Arranca();
  Inicia();
  const auto trio = BuscaTrio();
  ASSERT_NE(trio[0], 0);
  reloj.Avanza(61'000);
  for (int s : trio) PulsaHueco(s);
  QTest::mouseClick(mesa().Cmd(MesaCartas::Trio), Qt::LeftButton);
  EXPECT_TRUE(mesa().Terminado()->isVisible());
  EXPECT_EQ(mesa().LblTerminado()->text(), f().textos().Idioma(143));
  EXPECT_TRUE(f().RelojTerminado().pendiente());
  reloj.Avanza(999);
  EXPECT_FALSE(f().RelojTerminado().Atiende());
  EXPECT_TRUE(f().juego().enJuego());
  reloj.Avanza(1);
  EXPECT_TRUE(f().RelojTerminado().Atiende());
  EXPECT_FALSE(f().juego().enJuego());
  // The game's time runs to the end panel's last moment.
  EXPECT_EQ(f().panelCartas()->Valor(0)->text(), "1:02");
  EXPECT_EQ(f().panelCartas()->Valor(7)->text(), "1");
}

TEST_F(Cartas, NoHayOnABoardWithATrioIsWrongAndSolutionLaysItOut) {
  Arranca();
  Inicia();
  ASSERT_NE(BuscaTrio()[0], 0);
  QTest::mouseClick(mesa().Lb(MesaCartas::NoHay), Qt::LeftButton);
  EXPECT_EQ(f().juego().errores(), 1);
  EXPECT_EQ(f().juego().puntos(), -2);
  // NO stays 2 s on the clock.
  EXPECT_TRUE(mesa().NO()->isVisible());
  ASSERT_TRUE(f().RelojNO().pendiente());
  reloj.Avanza(1999);
  EXPECT_FALSE(f().RelojNO().Atiende());
  EXPECT_TRUE(mesa().NO()->isVisible());
  reloj.Avanza(1);
  EXPECT_TRUE(f().RelojNO().Atiende());
  EXPECT_FALSE(mesa().NO()->isVisible());
  QTest::mouseClick(mesa().Cmd(MesaCartas::Solucion), Qt::LeftButton);
  EXPECT_EQ(f().juego().cuentaSeleccion(), 4);
  EXPECT_TRUE(f().juego().bloqueada());
  PulsaHueco(17);
  EXPECT_TRUE(mesa().Terminado()->isVisible());
  EXPECT_EQ(mesa().LblTerminado()->text(), f().textos().Idioma(141));
  QTest::mouseClick(mesa().Cmd(MesaCartas::Termina), Qt::LeftButton);
  EXPECT_FALSE(f().juego().enJuego());
}

TEST_F(Cartas, AClickOnTheResultsPanelOrItsCaptionsShowsAnotherPreviewCard) {
  Arranca();
  std::set<int> vistas;
  for (int k = 0; k < 12; ++k) {
    QWidget* donde = k % 2 ? static_cast<QWidget*>(f().panelCartas()->Label3(2)) : f().panelCartas();
    QTest::mouseClick(donde, Qt::LeftButton, {}, QPoint(3, 3));
    vistas.insert(f().cartaMuestra());
  }
  EXPECT_GT(vistas.size(), 4u);
}

const QByteArray kEnlace = "\"P1\",\"\",#FALSE#\r\n";

// Saved from the save panel, the file is the game's bytes; a later unsaved
// game gives way to it from the search list, comes back whole on Cancel,
// and OK over it asks first. The game read back composes the same bytes.
TEST_F(Cartas, AGameSavedReadsBackFromTheSearchAndCancelGivesTheUnsavedGameBack) {
  inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
  Arranca();
  JuegaUnTrio();
  Pulsa(f().barra()->BotonDe(Boton::Graba));
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  const QString nombre = f().ficheroResultados();
  EXPECT_EQ(f().FrmGraba()->Linea(1), QString(32 - f().Mensaje(3).size(), u' ') + f().Mensaje(3));
  Pulsa(f().FrmGraba()->BotonOK());
  const QByteArray bytes = inst.Lee(Resultados(nombre).mid(inst.Ruta(QString()).size()));
  ASSERT_TRUE(bytes.startsWith("\"P1\",\"" + nombre.toLatin1() + "\",4\r\n\"")) << bytes.toStdString();
  EXPECT_EQ(bytes, Corrida());
  EXPECT_FALSE(f().resultadosSinGrabar());
  const QString puntos = f().panelCartas()->Valor(5)->text();

  reloj.Avanza(60'000);
  Inicia(5);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  const cartas::RegistroPartida otra = f().juego().registro();
  ASSERT_TRUE(f().resultadosSinGrabar());
  Pulsa(f().barra()->BotonDe(Boton::Lee));
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  PulsaFila(0);
  EXPECT_EQ(f().panelCartas()->Valor(5)->text(), puntos);
  EXPECT_EQ(f().juego().triosHallados(), 1);
  EXPECT_EQ(Corrida(), bytes);
  EXPECT_TRUE(f().resultadosSinGrabar()) << "reading a file leaves the flag as it was";
  Pulsa(f().FrmBusca()->CmdCancelaBusca());
  EXPECT_EQ(f().juego().registro(), otra);
  EXPECT_TRUE(f().resultadosSinGrabar());

  Pulsa(f().barra()->BotonDe(Boton::Lee));
  PulsaFila(0);
  a->preguntas.clear();
  Pulsa(f().FrmBusca()->CmdOKLee());
  EXPECT_EQ(a->preguntas.size(), 1);
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().juego().triosHallados(), 1);
  EXPECT_TRUE(f().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
}

// The link file opens a file of the results folder, never a path out of
// it; a damaged file is named and changes nothing on show.
TEST_F(Cartas, TheLinkFileOpensOnlyAListedFileAndADamagedOneChangesNothing) {
  inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
  Arranca();
  JuegaUnTrio();
  Pulsa(f().barra()->BotonDe(Boton::Graba));
  Pulsa(f().FrmGraba()->BotonOK());
  const QString nombre = f().ficheroResultados();
  const QString relativo = Resultados(nombre).mid(inst.Ruta(QString()).size());
  const QByteArray bytes = inst.Lee(relativo);
  a.reset();

  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n");
  Arranca();
  EXPECT_EQ(f().juego().triosHallados(), 1);
  EXPECT_EQ(Corrida(), bytes);
  EXPECT_FALSE(f().resultadosSinGrabar());
  a.reset();

  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P1\",\"../../Pref/PrefeCartas\",#TRUE#\r\n");
  Arranca();
  EXPECT_EQ(f().juego().numeroJugada(), 0);
  EXPECT_FALSE(a->errores.isEmpty());

  // A file cut short, chosen in the search: named, and the game stays.
  inst.Escribe(relativo, bytes.left(bytes.size() - 20));
  JuegaUnTrio(7);
  const cartas::RegistroPartida antes = f().juego().registro();
  a->errores.clear();
  Pulsa(f().barra()->BotonDe(Boton::Lee));
  PulsaFila(0);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(nombre));
  EXPECT_EQ(f().juego().registro(), antes);
  EXPECT_EQ(inst.Lee(relativo), bytes.left(bytes.size() - 20));
}

// Three games charted, oldest first, by their record points and mean time;
// an unreadable file is left out; closing brings the game on show back.
TEST_F(Cartas, ThreeGamesChartByPointsOrMeanTimeOneSeriesAtATime) {
  inst.Escribe(QStringLiteral("Pref/Enlace"), kEnlace);
  Arranca();
  JuegaUnTrio();
  Pulsa(f().barra()->BotonDe(Boton::Graba));
  Pulsa(f().FrmGraba()->BotonOK());
  const QString carpeta = Resultados(QString()).mid(inst.Ruta(QString()).size());
  const auto leido = f().formatoResultados().Lee(inst.Lee(carpeta + f().ficheroResultados()));
  ASSERT_TRUE(leido);
  QFile::remove(Resultados(f().ficheroResultados()));
  // One play a day: its wrong trios and its trio time.
  cartas::ResultadoCartas r = cartas::FormatoCartas::DatosDe(*leido);
  r.totales[1] = Valor::Numero(1);
  const std::array<std::pair<int, double>, 3> dias = {{{0, 25}, {1, 5}, {0, 15}}};
  cartas::FormatoCartas formato;
  for (int d = 1; d <= 3; ++d) {
    r.jugadas = {{Valor::Texto(QStringLiteral("Color + Forma")), Valor::Texto(QStringLiteral("24")),
                  Valor::Numero(dias[d - 1].first), Valor::Numero(dias[d - 1].second), Valor::Numero(0),
                  Valor::Numero(0), Valor::Booleano(false)}};
    formato.FijaCorrida([r] { return r; });
    inst.Escribe(carpeta + QStringLiteral("P1(2026-01-0%1)10h00m").arg(d), formato.Bytes(*formato.Corrida()));
  }
  inst.Escribe(carpeta + QStringLiteral("P1(2026-01-04)10h00m"), "\"P1\",\"x\",4\r\n");
  Inicia(5);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
  const cartas::RegistroPartida enJuego = f().juego().registro();
  Pulsa(f().barra()->BotonDe(Boton::Progreso));
  ASSERT_TRUE(f().FrmProgreso()->isVisible());
  const auto& s = f().FrmProgreso()->sesiones();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].etiqueta, QStringLiteral(" 2026-01-01 - 10h00m"));
  EXPECT_EQ(s[0].valores, (std::vector<double>{1, 25}));
  EXPECT_EQ(s[1].valores, (std::vector<double>{0, 5}));
  EXPECT_EQ(s[2].valores, (std::vector<double>{2, 15}));
  QCheckBox* puntos = f().FrmProgreso()->ChkHorizontal();
  QCheckBox* tiempo = f().FrmProgreso()->ChkVertical();
  EXPECT_TRUE(puntos->isChecked());
  EXPECT_FALSE(tiempo->isChecked());
  EXPECT_EQ(f().FrmProgreso()->tope(), 2);
  QTest::mouseClick(tiempo, Qt::LeftButton, {}, QPoint(5, tiempo->height() / 2));
  EXPECT_FALSE(puntos->isChecked());
  EXPECT_TRUE(tiempo->isChecked());
  EXPECT_EQ(f().FrmProgreso()->tope(), 25);
  f().CmdClose_Click();
  EXPECT_EQ(f().juego().registro(), enJuego);
}

// Each role takes its colour in the mode of the palette it was picked in:
// with no palette open a swatch only opens the mode's palette; the mode's
// name and the title band switch mode, palette and preview; a press on a
// role's band assigns as its swatch does; the settings keep the colours.
// The start-up does not make the palettes; made on their first show, each
// palette's OK still draws another preview card, in either mode.
TEST_F(Cartas, ThePalettesAreMadeWhenFirstShownAndTheirOKDrawsAnotherPreviewCard) {
  Arranca();
  PanelColores* p = f().panelColores();
  EXPECT_FALSE(p->construido());
  cartas::PanelColorCartas* frm = f().FrmColor();
  for (const bool syntonic : {false, true}) {
    if (syntonic) Pulsa(frm->LblColor());
    std::set<int> vistas{f().cartaMuestra()};
    for (int k = 0; k < 8; ++k) {
      Pulsa(frm->ColFig(4));
      ASSERT_TRUE((syntonic ? p->FrmSyntonic() : p->FrmNormal())->isVisible());
      Pulsa(syntonic ? p->CmdOKSyn() : p->CmdOKNorm());
      EXPECT_FALSE(p->paletaVisible());
      vistas.insert(f().cartaMuestra());
    }
    EXPECT_GT(vistas.size(), 2u) << syntonic;
  }
}

TEST_F(Cartas, TheColourPanelGivesEachRoleItsColourInTheModeOfThePalette) {
  Arranca();
  PanelColores* p = f().panelColores();
  cartas::PanelColorCartas* frm = f().FrmColor();
  ASSERT_TRUE(frm->isVisible());
  EXPECT_EQ(frm->LblColor()->text(), f().textos().Idioma(165));
  const cartas::ColoresCartas antes = f().coloresCartas();
  Pulsa(frm->ColFig(4));
  EXPECT_TRUE(p->FrmNormal()->isVisible());
  EXPECT_EQ(f().coloresCartas(), antes);
  const auto swatch = [&](const char* nombre, int k) {
    QWidget* paleta = QLatin1String(nombre) == QLatin1String("ColNor") ? p->FrmNormal() : p->FrmSyntonic();
    return paleta->findChild<EtiquetaClic*>(QStringLiteral("%1%2").arg(QLatin1String(nombre)).arg(k));
  };
  for (int k = 0; k < cartas::kRoles; ++k) {
    Pulsa(swatch("ColNor", k + 2));
    const auto elegido = p->ColorElegidoEn(false);
    ASSERT_TRUE(elegido);
    Pulsa(frm->ColFig(k));
    EXPECT_EQ(f().coloresCartas()[k][0], cartas::ValorDeColor(*elegido)) << k;
    EXPECT_EQ(f().coloresCartas()[k][1], antes[k][1]) << k;
    EXPECT_FALSE(p->ColorElegido());
  }
  EXPECT_EQ(mesa().Tablero()->Imagen().pixelColor(1, 1), cartas::ColorDeValor(f().coloresCartas()[0][0]));

  Pulsa(frm->LblColor());
  EXPECT_EQ(f().modo(), 2);
  EXPECT_EQ(frm->LblColor()->text(), f().textos().Idioma(166));
  EXPECT_TRUE(p->FrmSyntonic()->isVisible());
  EXPECT_FALSE(p->FrmNormal()->isVisible());
  EXPECT_EQ(mesa().Tablero()->Imagen().pixelColor(1, 1), cartas::ColorDeValor(antes[0][1]));
  Pulsa(swatch("ColSyn", 3));
  const QColor syntonic = *p->ColorElegidoEn(true);
  const cartas::ColoresCartas modo1 = f().coloresCartas();
  // The band of role 0, right of its swatch.
  QTest::mouseClick(frm, Qt::LeftButton, {}, QPoint(frm->width() - 2, APixeles(1.5 * cartas::PanelColorCartas::kBandaTw)));
  EXPECT_EQ(f().coloresCartas()[0][1], cartas::ValorDeColor(syntonic));
  EXPECT_EQ(f().coloresCartas()[0][0], modo1[0][0]);
  EXPECT_EQ(mesa().Tablero()->Imagen().pixelColor(1, 1), syntonic);
  // The title band outside the mode's name: back to mode 1.
  QTest::mouseClick(frm, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(f().modo(), 1);
  EXPECT_TRUE(p->FrmNormal()->isVisible());
  Pulsa(p->CmdOKNorm());
  EXPECT_FALSE(p->paletaVisible());
  EXPECT_TRUE(mesa().isVisible());

  Pulsa(f().barra()->BotonDe(Boton::Prefe));
  Pulsa(f().FrmPrefe()->BotonOK());
  const auto grabado = cartas::LeePrefeCartas(inst.Lee(QStringLiteral("Pref/PrefeCartas")));
  ASSERT_TRUE(grabado);
  EXPECT_EQ(grabado->colores, f().coloresCartas());
  EXPECT_EQ(grabado->modoColor, 1);
}

// A game of level 2 as a file holds it, handed over by the link file.
void EscribeFichero(prueba::InstalacionPrueba& inst, const QString& carpeta, const std::vector<cartas::Jugada>& jugadas) {
  cartas::AjustesFichero a;
  a.distancia = QStringLiteral("40");
  a.nivel = 2;
  a.movimiento = QStringLiteral("50");
  a.banderaOjo = QStringLiteral("11");
  cartas::RegistroPartida r;
  r.tiempoTotal = 100;
  r.trios = 2;
  r.jugadas = jugadas;
  cartas::FormatoCartas formato;
  const QString nombre = QStringLiteral("P1(2026-02-01)10h00m");
  formato.FijaCorrida([&] { return cartas::ComponeResultado("P1", nombre, {"Cartas"}, a, cartas::ColoresDefecto(), r); });
  inst.Escribe(carpeta + nombre, formato.Bytes(*formato.Corrida()));
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P1\",\"" + nombre.toLatin1() + "\",#TRUE#\r\n");
}

// From the toolbar, over the file on show: its plays, the statistics at its
// level, a trio time marked, one landscape page printed with the images
// left off, then the exit image closes it.
TEST_F(Cartas, TheReportShowsTheFilesPlaysAndStatisticsAndPrintsOneLandscapePage) {
  Arranca();
  const QString carpeta = Resultados(QString()).mid(inst.Ruta(QString()).size());
  a.reset();
  EscribeFichero(inst, carpeta,
                 {{"", "24", 1, 4.8, 0, 0, false}, {"", "21", 0, 0, 1, 9.9, true}, {"", "34", 0, 12.5, 0, 0, false}});
  Arranca();
  ASSERT_EQ(f().juego().numeroJugada(), 3);
  Pulsa(f().CmdInforme());
  cartas::InformeCartas* inf = f().Informe();
  using C = cartas::InformeCartas;
  ASSERT_TRUE(inf->isVisible());
  EXPECT_EQ(inf->geometry(), f().rect());
  EXPECT_TRUE(inf->LblInforme()->text().contains(QStringLiteral("ID: P1")));
  EXPECT_EQ(inf->Celda(C::LCon, 0)->text(), f().textos().Idioma(154));
  EXPECT_EQ(inf->Celda(C::LTri, 1)->text(), "4.8");
  EXPECT_EQ(inf->Celda(C::LSol, 2)->text(), " X ");
  EXPECT_EQ(inf->Celda(C::LTot, 3)->text(), "-1");
  EXPECT_EQ(inf->Estadistica(3, 10)->text(), "8.6");
  EXPECT_EQ(inf->Estadistica(1, 12)->text(), "1");
  Pulsa(inf->Celda(C::LTri, 3));
  EXPECT_TRUE(inf->marcada(3));
  EXPECT_TRUE(inf->isVisible()) << "a click on a cell is the cell's";

  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  Pulsa(inf->CmdPrintInfo());
  pdf.Retira();
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().textos().Idioma(38));
  EXPECT_TRUE(inf->CmdPrintInfo()->isVisible());
  const QString info = pdf.Info();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
  const QImage pagina = pdf.Pagina(30);
  ASSERT_FALSE(pagina.isNull());
  EXPECT_GT(pagina.width(), pagina.height());
  // The marked cell's yellow is on the page.
  int amarillos = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QRgb c = pagina.pixel(x, y);
      amarillos += qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) < 60;
    }
  EXPECT_GT(amarillos, 0);
  Pulsa(inf->CmdExit());
  EXPECT_FALSE(inf->isVisible());
}

// Space opens the report during a game and its time leaves the answer
// under way; meanwhile only F1 acts. With 31 plays or more every row fits.
TEST_F(Cartas, SpaceDuringAGameOpensTheReportWithoutCountingItsTime) {
  Arranca();
  Inicia();
  const auto trio = BuscaTrio();
  ASSERT_NE(trio[0], 0);
  reloj.Avanza(2000);
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  ASSERT_TRUE(f().Informe()->isVisible());
  reloj.Avanza(30'000);
  QTest::keyClick(f().Entra(), Qt::Key_F10);
  EXPECT_FALSE(f().metronomo()->enMarcha());
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  EXPECT_FALSE(f().Informe()->isVisible());
  reloj.Avanza(1000);
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  reloj.Avanza(10'000);
  QTest::mouseClick(f().Informe(), Qt::LeftButton, {}, QPoint(5, f().height() - 5));
  EXPECT_FALSE(f().Informe()->isVisible());
  for (int s : trio) PulsaHueco(s);
  reloj.Avanza(500);
  QTest::mouseClick(mesa().Cmd(MesaCartas::Trio), Qt::LeftButton);
  ASSERT_EQ(f().juego().triosHallados(), 1);
  EXPECT_DOUBLE_EQ(f().juego().jugadas()[0].tiempoTrio, 3.5);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);

  std::vector<cartas::Jugada> muchas(40, cartas::Jugada{"", "12", 0, 5, 0, 0, false});
  const QString carpeta = Resultados(QString()).mid(inst.Ruta(QString()).size());
  a.reset();
  EscribeFichero(inst, carpeta, muchas);
  Arranca();
  Pulsa(f().CmdInforme());
  cartas::InformeCartas* inf = f().Informe();
  EXPECT_LT(inf->altoFilaTw(), 325);
  QLabel* ultima = inf->Celda(cartas::InformeCartas::LTot, 40);
  EXPECT_TRUE(ultima->isVisible());
  EXPECT_LE(ultima->geometry().bottom(), inf->height());
}

// The settings screen place by place: the toolbar's eleven places from
// half the screen's width - 6 places, the sound and level buttons at the
// left, the data panel 2.5 units in and 3.5 down, the colour and results
// panels 120 twips apart at its top, the search at the right edge.
TEST_F(Cartas, TheSettingsScreenStandsWhereItsPlacesAre) {
  Arranca();
  const double W = ATwips(f().width()), H = ATwips(f().height());
  const double lado = RedondeaPar(0.09 * H), u = 0.056 * H, cabeza = RedondeaPar(0.06 * H);
  std::vector<QWidget*> botones;
  for (Boton b : {Boton::Vuelve, Boton::Borra, Boton::Graba, Boton::Lee}) botones.push_back(f().CeldaBarra(b));
  botones.push_back(f().CmdInforme());
  for (Boton b : {Boton::Progreso, Boton::Imprime, Boton::Prefe, Boton::Binaural, Boton::Ayuda, Boton::Inicio})
    botones.push_back(f().CeldaBarra(b));
  const double margen = RedondeaPar((lado - RedondeaPar(0.8 * lado)) / 2);
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(botones[k]);
    const double izquierda = RedondeaPar(W / 2 + (k - 6) * lado) + (k == 4 ? margen : 0);
    EXPECT_NEAR(ATwips(botones[k]->x()), izquierda, 15);
    EXPECT_NEAR(ATwips(botones[k]->y()), RedondeaPar(1.2 * cabeza) + (k == 4 ? margen : 0), 15);
  }
  const RectTw datos = GeometriaTw(f().panelDatos()->FrmDatos());
  EXPECT_NEAR(datos.izquierda, 2.5 * u, 15);
  EXPECT_NEAR(datos.arriba, 3.5 * u, 15);
  const RectTw sonido = GeometriaTw(f().conmutadores()->Celda(Conmutador::Sonido));
  const RectTw nivel = GeometriaTw(f().conmutadores()->CeldaOpcion(FormCartas::Nivel));
  EXPECT_NEAR(sonido.izquierda, 0.5 * u, 15);
  EXPECT_NEAR(sonido.arriba, 3 * u, 15);
  EXPECT_NEAR(nivel.izquierda, 0.5 * u, 15);
  EXPECT_NEAR(nivel.arriba, lado + 3 * u, 15);
  const RectTw color = GeometriaTw(f().FrmColor());
  const RectTw resultados = GeometriaTw(f().FrmResultados());
  EXPECT_NEAR(color.izquierda, datos.Derecha() + 120, 15);
  EXPECT_NEAR(color.arriba, datos.arriba, 15);
  // The save question drops centred under its button's frame, from the
  // toolbar's lower edge.
  Pulsa(f().barra()->BotonDe(Boton::Graba));
  ASSERT_TRUE(f().FrmGraba()->isVisible());
  const RectTw graba = GeometriaTw(f().CeldaBarra(Boton::Graba));
  const RectTw pregunta = GeometriaTw(f().FrmGraba());
  EXPECT_NEAR(pregunta.izquierda + pregunta.ancho / 2, graba.izquierda + graba.ancho / 2, 15);
  EXPECT_NEAR(pregunta.arriba, graba.Abajo(), 30);
  f().OcultaPaneles();
  // The slider of a row: the track 2 units in from the panel's edges and a
  // unit under it, 240 high; the knob 1.2 units high, 0.4 of that wide;
  // the step buttons 1.5 units square at the panel's edges.
  Pulsa(f().panelDatos()->LabelD(1));
  PanelDatos* p = f().panelDatos();
  ASSERT_TRUE(p->LinDes()->isVisible());
  const RectTw pista = GeometriaTw(p->LinDes());
  EXPECT_NEAR(pista.izquierda, datos.izquierda + 2 * u, 15);
  EXPECT_NEAR(pista.arriba, datos.Abajo() + u, 15);
  EXPECT_NEAR(pista.ancho, datos.ancho - 4 * u, 15);
  EXPECT_NEAR(pista.alto, 240, 15);
  const RectTw mando = GeometriaTw(p->Deslizador());
  EXPECT_NEAR(mando.alto, 1.2 * u, 15);
  EXPECT_NEAR(mando.ancho, 0.4 * 1.2 * u, 15);
  EXPECT_NEAR(mando.arriba + mando.alto / 2, pista.arriba + pista.alto / 2, 15);
  for (QWidget* paso : {static_cast<QWidget*>(p->DatMenos()), static_cast<QWidget*>(p->DatMas())}) {
    const RectTw r = GeometriaTw(paso);
    EXPECT_NEAR(r.ancho, 1.5 * u, 15);
    EXPECT_NEAR(r.alto, 1.5 * u, 15);
    EXPECT_NEAR(r.arriba, mando.arriba - 0.15 * u, 15);
  }
  EXPECT_NEAR(GeometriaTw(p->DatMenos()).izquierda, datos.izquierda, 15);
  EXPECT_NEAR(GeometriaTw(p->DatMas()).Derecha(), datos.Derecha(), 15);
  // Beside the colour panel where it fits on the screen (else the shell's
  // rule puts it under the data panel).
  if (color.Derecha() + 120 + resultados.ancho <= W) {
    EXPECT_NEAR(resultados.izquierda, color.Derecha() + 120, 15);
    EXPECT_NEAR(resultados.arriba, datos.arriba, 15);
  } else {
    EXPECT_GT(resultados.arriba, datos.Abajo());
  }
}

// A click on "ID:" changes colours only: every caption keeps its font, the
// colour panel's and the palettes' too (the preview draws another card, so
// the window's picture is not compared).
TEST_F(Cartas, TheThemeCaptionChangesColoursAndKeepsEveryFont) {
  Arranca();
  const auto inicio = prueba::LetrasDeLosTextos(f());
  QWidget* id = f().control(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  const QColor fondo = f().FrmColor()->grab().toImage().pixelColor(2, f().FrmColor()->height() / 3);
  for (int k = 0; k < 2; ++k) {
    QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(prueba::LetrasDeLosTextos(f()), inicio) << k;
    EXPECT_EQ(f().FrmColor()->grab().toImage().pixelColor(2, f().FrmColor()->height() / 3) == fondo, k == 1) << k;
  }
}

// F3 switches the board's pointer between the arrow, as at start, and the
// board's own picture; with the report of a game open it does nothing.
TEST_F(Cartas, F3SwitchesTheBoardPointerBetweenTheArrowAndItsOwn) {
  Arranca();
  Inicia();
  QWidget* tablero = mesa().Tablero();
  EXPECT_EQ(tablero->cursor().shape(), Qt::ArrowCursor);
  QTest::keyClick(f().Entra(), Qt::Key_F3);
  ASSERT_EQ(tablero->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(tablero->cursor().pixmap().toImage(), cartas::PunteroTablero().pixmap().toImage());
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  ASSERT_TRUE(f().Informe()->isVisible());
  QTest::keyClick(f().Entra(), Qt::Key_F3);
  EXPECT_EQ(tablero->cursor().shape(), Qt::BitmapCursor);
  QTest::keyClick(f().Entra(), Qt::Key_Space);
  QTest::keyClick(f().Entra(), Qt::Key_F3);
  EXPECT_EQ(tablero->cursor().shape(), Qt::ArrowCursor);
  QTest::keyClick(f().Entra(), Qt::Key_Escape);
}

// The level toggle and the data panel's level row step through the four
// levels and back, with the level caption, the toggle's picture lettered in the language in force; the sound toggle
// shows the shell's speaker, on and off.
TEST_F(Cartas, TheLevelAndSoundTogglesShowTheirPictures) {
  Arranca();
  PanelConmutadores* c = f().conmutadores();
  EXPECT_EQ(c->Imagen(Conmutador::Sonido, 1).toImage(), IconoAltavoz(1).toImage());
  EXPECT_EQ(c->Imagen(Conmutador::Sonido, 0).toImage(), IconoAltavoz(0).toImage());
  const int antes = f().nivel();
  PanelDatos* datos = f().panelDatos();
  EtiquetaClic* fila = datos->LabelD(datos->filaOpcion(0));
  const auto caption = [&] { return f().textos().Idioma(47) + u' ' + f().textos().Idioma(146 + f().nivel()) + u' '; };
  std::set<int> vistos;
  for (int k = 0; k < 4; ++k) {
    Pulsa(c->BotonOpcion(FormCartas::Nivel));
    vistos.insert(f().nivel());
    EXPECT_EQ(fila->text(), caption());
  }
  EXPECT_EQ(vistos.size(), 4u);
  EXPECT_EQ(f().nivel(), antes);
  // The data panel's level row does the same.
  Pulsa(fila);
  EXPECT_EQ(f().nivel(), (antes + 1) % 4);
  EXPECT_EQ(fila->text(), caption());
  for (int k = 0; k < 3; ++k) Pulsa(fila);
  EXPECT_EQ(f().nivel(), antes);
  std::array<QImage, 4> espanol;
  for (int k = 0; k < 4; ++k) espanol[k] = c->ImagenOpcion(FormCartas::Nivel, k).toImage();
  c->FijaLengua(1);
  for (int k = 0; k < 4; ++k) {
    for (int m = 0; m < k; ++m) EXPECT_NE(espanol[k], espanol[m]) << k << m;
    // "BÁS" and "AVA" are "BAS" and "ADV" in English lettering.
    EXPECT_EQ(c->ImagenOpcion(FormCartas::Nivel, k).toImage() == espanol[k], k == 1 || k == 3) << k;
  }
  c->FijaLengua(0);
}

}  // namespace
}  // namespace zev

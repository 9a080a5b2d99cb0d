// The cards game on a test installation, driven with real events: the
// first start and a damaged preferences file, a game played by clicks on
// the board and the answer bar, its end by Esc, by the working time, and
// the results panel with its click back to the preview.

#include "FormCartas.h"
#include "MesaCartas.h"
#include "PanelResultadosCartas.h"
#include "PrefeCartas.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>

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
  FormCartas& f() { return *a->form; }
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
  EXPECT_TRUE(f().RelojTerminado().isActive());
  f().RelojTerminado_Timer();
  EXPECT_FALSE(f().juego().enJuego());
  EXPECT_EQ(f().panelCartas()->Valor(0)->text(), "1:01");
  EXPECT_EQ(f().panelCartas()->Valor(7)->text(), "1");
}

TEST_F(Cartas, NoHayOnABoardWithATrioIsWrongAndSolutionLaysItOut) {
  Arranca();
  Inicia();
  ASSERT_NE(BuscaTrio()[0], 0);
  QTest::mouseClick(mesa().Lb(MesaCartas::NoHay), Qt::LeftButton);
  EXPECT_EQ(f().juego().errores(), 1);
  EXPECT_EQ(f().juego().puntos(), -2);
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

}  // namespace
}  // namespace zev

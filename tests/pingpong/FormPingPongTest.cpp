// The ping-pong game on a test installation, driven with real events and
// through the clock seam: the first start, the conversion of the older
// files, a game whose paths, hits and losses follow the clock whatever the
// frames' rhythm, pauses that move nothing, the pad by pointer and keys,
// Esc and the white screen, the four figures.

#include "FormPingPong.h"
#include "PrefePingPong.h"

#include "PingPongPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"
#include "EtiquetaClic.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "DisenosPingPong.h"
#include "IconosBarra.h"
#include "AyudaEjercicio.h"
#include "PaginaInforme.h"

#include "Azar.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Twips.h"
#include "Disposicion.h"
#include "MedidasTema.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "AyudaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace zev {
namespace {

using prueba::PingPong;
using prueba::Prefe;
using Arranque = prueba::ArranqueEjercicio<FormPingPong>;

TEST_F(PingPong, ElPrimerArranqueTomaLosDefectos) {
  Arranca(QByteArray());
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{0, 5, 25, 5, 300, 1800}));
  EXPECT_EQ(f().modoColor(), 1);
  Arranque::Espera([&] { return ExisteFichero(inst.Pref(QStringLiteral("PrefePingPong"))); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePingPong")), pingpong::BytesPrefePingPong(pingpong::PrefeDefecto()));
  // Help with no slides installed: the function-key page, the program goes on.
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(a->terminado);
}

// A damaged file gives every default, never a mix, and is kept aside before
// the defaults are written over it; the older files are not converted then.
TEST_F(PingPong, UnFicheroDanadoDaLosDefectosYSeGuardaAparte) {
  const QByteArray danado = Prefe().replace("0,204,0\r\n", "0,204\r\n");
  inst.Escribe(QStringLiteral("Pref/PingPong"), "\"12\"\r\n3,40,0,250,1500,30,4,0,\"101\"\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n");
  Arranca(danado);
  EXPECT_TRUE(f().defectoAplicado());
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{0, 5, 25, 5, 300, 1800}));
  Arranque::Espera([&] { return !f().defectoAplicado(); }, 5000);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePingPong.dañado")), danado);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePingPong")), pingpong::BytesPrefePingPong(pingpong::PrefeDefecto()));
}

TEST_F(PingPong, LosFicherosAntiguosSeConviertenUnaVezYQuedanComoEstaban) {
  const QByteArray viejo = "\"12\"\r\n3,40,0,250,1500,30,4,0,\"101\"\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n";
  QByteArray color11;
  for (int k = 0; k < 9; ++k) color11 += QByteArray::number(10 * k) + ",20,30\r\n";
  inst.Escribe(QStringLiteral("Pref/PingPong"), viejo);
  inst.Escribe(QStringLiteral("Pref/Color11"), color11);
  Arranca(QByteArray());
  EXPECT_FALSE(f().defectoAplicado());
  EXPECT_EQ(f().panelDatos()->LeeValores(), (std::vector<double>{40, 3, 30, 4, 250, 1500}));
  EXPECT_EQ(f().modoColor(), 0);
  // The swap flag set: the pad takes colour 2 (slots 4-6).
  EXPECT_EQ(f().colorPala(), QColor(10, 20, 30));
  EXPECT_EQ(f().colorBola(), QColor(20, 20, 30));
  const auto escrito = pingpong::LeePrefePingPong(inst.Lee(QStringLiteral("Pref/PrefePingPong")));
  ASSERT_TRUE(escrito);
  EXPECT_EQ(*escrito, *pingpong::LeePingPongAntiguo(viejo, color11));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PingPong")), viejo);
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/Color11")), color11);
}

// What a game gives after 30 s of frames of a rhythm.
struct Camino {
  std::vector<std::array<int32_t, 2>> bolas;
  int64_t puntos = 0;
  int perdidas = 0;
  int64_t pasos = 0;
  bool operator==(const Camino&) const = default;
};

Camino CaminoDe(const pingpong::JuegoPingPong& j) {
  Camino c;
  for (const auto& b : j.bolas()) c.bolas.push_back({b.activa ? b.x : -1, b.activa ? b.y : -1});
  c.puntos = j.puntos();
  c.perdidas = j.perdidas();
  c.pasos = j.pasos();
  return c;
}

TEST_F(PingPong, ElCaminoSigueAlRelojConCualquierRitmoDeFotogramas) {
  Arranca();
  std::vector<std::vector<int>> ritmos(3);
  for (int k = 0; k < 1800; ++k) ritmos[0].push_back(k % 3 == 2 ? 16 : 17);           // 60 Hz, 30 s
  for (int k = 0, t = 0; t < 30'000; ++k) {                                            // jittered
    const int ms = std::min(std::array<int, 4>{9, 25, 17, 13}[k % 4], 30'000 - t);
    ritmos[1].push_back(ms);
    t += ms;
  }
  ritmos[2] = ritmos[0];                                                               // one frame 200 ms late
  ritmos[2][600] += 200;
  ritmos[2][601] = std::max(1, ritmos[2][601]);
  int total2 = 0;
  for (int m : ritmos[2]) total2 += m;
  ritmos[2].resize(ritmos[2].size());
  while (total2 > 30'000) total2 -= ritmos[2].back(), ritmos[2].pop_back();
  if (total2 < 30'000) ritmos[2].push_back(30'000 - total2);
  std::vector<Camino> caminos;
  for (const auto& ritmo : ritmos) {
    Inicia();
    // The pointer holds the pad at a place of the field's left half.
    Fotogramas(ritmo);
    ASSERT_TRUE(f().juego());
    caminos.push_back(CaminoDe(*f().juego()));
    Tecla(Qt::Key_Escape);
    ASSERT_FALSE(f().enJuego());
  }
  EXPECT_EQ(caminos[0].pasos, 30'000 / 13);
  EXPECT_GT(caminos[0].perdidas, 0);
  EXPECT_EQ(caminos[1], caminos[0]);
  EXPECT_EQ(caminos[2], caminos[0]);
}

TEST_F(PingPong, UnaPausaNoMueveNadaYNoCuentaComoJuego) {
  Arranca();
  Inicia();
  Fotogramas(std::vector<int>(300, 10));  // 3 s: ball 1 in play
  const Camino antes = CaminoDe(*f().juego());
  ASSERT_GE(antes.bolas[0][0], 0);
  for (Qt::Key tecla : {Qt::Key_F1, Qt::Key_F5}) {
    Tecla(tecla);
    ASSERT_TRUE(f().enPausa()) << tecla;
    Fotogramas(std::vector<int>(100, 50));  // 5 s paused
    Tecla(Qt::Key_Right);
    EXPECT_EQ(CaminoDe(*f().juego()), antes) << tecla;
    Tecla(tecla);
    ASSERT_FALSE(f().enPausa()) << tecla;
    f().animacion().Fotograma();
    EXPECT_EQ(CaminoDe(*f().juego()), antes) << tecla;
  }
  Fotogramas({7});
  EXPECT_EQ(f().juego()->pasos(), antes.pasos + 1);
  Tecla(Qt::Key_Escape);
  // Play time is the 3.007 s of play, without the 10 s of pauses.
  EXPECT_EQ(f().figuras().tiempo, QStringLiteral("0:03"));
  EXPECT_EQ(f().Resul(1)->text(), QStringLiteral("0:03"));
}

TEST_F(PingPong, LaPalaSigueAlPunteroYALasFlechas) {
  Arranca();
  Inicia();
  const pingpong::Campo& c = f().juego()->campo();
  const int32_t centro = f().juego()->centroPala();
  Tecla(Qt::Key_Right);
  EXPECT_EQ(f().juego()->centroPala(), centro + 100);
  Tecla(Qt::Key_4);
  Tecla(Qt::Key_Left);
  EXPECT_EQ(f().juego()->centroPala(), centro - 100);
  QTest::mouseMove(f().Tabla(), QPoint(APixeles(c.minCentro + 3000), f().Tabla()->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_NEAR(f().juego()->centroPala(), c.minCentro + 3000, 15);
  QTest::mouseMove(f().Tabla(), QPoint(2, f().Tabla()->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(f().juego()->centroPala(), c.minCentro);
  // What is painted: the pad in its colour on the pad line.
  Fotogramas({17});
  EXPECT_EQ(f().Tabla()->ColorEn(c.minCentro, c.P + c.grosor / 2), f().colorPala());
  // The right button exchanges the colours in use.
  const QColor pala = f().colorPala();
  QTest::mouseClick(f().Tabla(), Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(f().colorBola(), pala);
}

TEST_F(PingPong, ConLaPantallaGrisEscDaLaBlancaYUnClicTermina) {
  Arranca();
  Inicia();
  Fotogramas(std::vector<int>(300, 10));
  Tecla(Qt::Key_F5);
  ASSERT_TRUE(f().Syntonic()->isVisible());
  Tecla(Qt::Key_Escape);
  EXPECT_TRUE(f().pantallaBlanca());
  EXPECT_TRUE(f().enJuego());
  for (const auto& b : f().juego()->bolas()) EXPECT_FALSE(b.activa);
  QTest::mouseClick(f().Syntonic(), Qt::LeftButton, {}, QPoint(20, 20));
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().enJuego());
  EXPECT_FALSE(f().Syntonic()->isVisible());
  EXPECT_FALSE(f().Tabla()->isVisible());
  EXPECT_TRUE(f().resultadosSinGrabar());
  EXPECT_EQ(f().figuras().tiempo, QStringLiteral("0:03"));
}

TEST_F(PingPong, UnJuegoPorTiempoTerminaYMuestraLasCuatroFiguras) {
  Arranca();
  Inicia();
  Fotogramas(std::vector<int>(3700, 17));  // past the minute
  ASSERT_FALSE(f().enJuego());
  const pingpong::Figuras& r = f().figuras();
  EXPECT_EQ(r.tiempo, QStringLiteral("1:00"));
  EXPECT_EQ(f().Resul(0)->text(), QString::number(r.puntos));
  EXPECT_EQ(f().Resul(2)->text(), QString::number(r.perdidas));
  EXPECT_EQ(f().Resul(3)->text(), QString::number(r.porMinuto));
  EXPECT_TRUE(f().lineasResumen()[1].startsWith(QStringLiteral("Tiempo = 1:00 (m:s). ")));
  // One paint a frame up to the end.
  EXPECT_GE(f().pintadas(), 3500);
}

// A language table that cannot be read gives the program's own texts in
// the language of Comunes, and a game still runs to its four figures.
TEST_F(PingPong, SinTablaLegibleTomaSusTextosEnSuLengua) {
  Arranca();
  EXPECT_FALSE(f().textosIncorporadosEnUso());
  EXPECT_EQ(f().panelDatos()->LabelD(1)->text().trimmed(), QStringLiteral("Tiempo (min)"));
  const QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  const struct {
    int lengua;
    const char* tabla;
    const char* tiempo;
    const char* velocidad;
    const char* perdidas;
    const char* bola;
    const char* puntos;
    const char* columnas;
  } casos[] = {
      {0, "Idioma0", "Tiempo de trabajo (min)", "Velocidad inicial", "Bolas perdidas", "Bola", "Puntos",
       "    Dia       Hora    Puntos   Tiempo   PtxMin"},
      {1, "General1", "Working time (min)", "Initial ball speed", "Lost balls", "Ball Color", "Score",
       "    Day       Hour    Points    Time   PtxMin"},
  };
  for (const auto& c : casos) {
    a.reset();
    QByteArray lengua = comunes;
    lengua.replace("#FALSE#,0,", "#FALSE#," + QByteArray::number(c.lengua) + ',');
    inst.Escribe(QStringLiteral("Pref/Comunes"), lengua);
    inst.Escribe(QStringLiteral("Pref/") + QLatin1String(c.tabla), "12\r\n\"corto\"\r\n");
    Arranca();
    ASSERT_TRUE(f().arrancado()) << c.lengua;
    EXPECT_TRUE(f().textosIncorporadosEnUso()) << c.lengua;
    EXPECT_FALSE(a->terminado) << c.lengua;
    EXPECT_EQ(f().CmdPrograma()->text(), QStringLiteral("Ping Pong")) << c.lengua;
    EXPECT_EQ(f().panelDatos()->LabelD(1)->text().trimmed(), QString::fromUtf8(c.tiempo)) << c.lengua;
    EXPECT_EQ(f().panelDatos()->LabelD(2)->text().trimmed(), QString::fromUtf8(c.velocidad)) << c.lengua;
    EXPECT_EQ(f().LabelR(2)->text(), QString::fromUtf8(c.perdidas)) << c.lengua;
    // The ball's role caption.
    auto* lblBola = f().findChild<QLabel*>(QStringLiteral("LblCol3"));
    ASSERT_TRUE(lblBola);
    EXPECT_EQ(lblBola->text().trimmed(), QString::fromUtf8(c.bola)) << c.lengua;
    Inicia();
    Fotogramas(std::vector<int>(100, 20));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(f().enJuego()) << c.lengua;
    EXPECT_TRUE(f().lineasResumen()[0].contains(QStringLiteral("Ping Pong"))) << c.lengua;
    EXPECT_TRUE(f().lineasResumen()[1].contains(QString::fromUtf8(c.puntos))) << c.lengua;
    // The report's column heading.
    QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
    EXPECT_EQ(f().Pizarra()->texto().cabecera.value(2), QString::fromUtf8(c.columnas)) << c.lengua;
  }
}

// Every control of the window takes its font by its kind: a text box
// Arial, a label or a frame Arial bold, the message panel's lines too.
TEST_F(PingPong, LasLetrasDeLosControlesPorSuClase) {
  Arranca();
  int etiquetas = 0;
  for (const QLabel* l : f().findChildren<QLabel*>()) {
    if (l->objectName().startsWith(QStringLiteral("LbSyn")) || qobject_cast<const EtiquetaClic*>(l)) continue;
    ++etiquetas;
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial")) << l->objectName().toStdString();
    EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
  }
  EXPECT_GT(etiquetas, 20);
  const struct {
    const char* nombre;
    bool negrita;
  } casos[] = {{"Entra", false}, {"Dato0", false}, {"Dato5", false}, {"Linea0", true},
               {"Linea2", true}, {"Mensajito", true}, {"FrmDatos", true}};
  for (const auto& c : casos) {
    const QWidget* w = f().findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_TRUE(w) << c.nombre;
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial")) << c.nombre;
    EXPECT_EQ(w->font().bold(), c.negrita) << c.nombre;
  }
}

// The three toggles show the game's drawn pictures, a different one for
// each state; the pad/ball toggle shows the two colours and exchanges them
// when clicked.
TEST_F(PingPong, LosConmutadoresMuestranSusDibujos) {
  Arranca();
  PanelConmutadores* c = f().conmutadores();
  for (int k : {FormPingPong::Sonido, FormPingPong::Tipo, FormPingPong::Pala}) {
    const QImage cero = c->ImagenOpcion(k, 0).toImage();
    const QImage uno = c->ImagenOpcion(k, 1).toImage();
    ASSERT_FALSE(cero.isNull()) << k;
    EXPECT_NE(cero, uno) << k;
    EXPECT_NE(cero, IconoTexto(QStringLiteral("-")).toImage()) << k;
  }
  QWidget* boton = f().control(QStringLiteral("CmdPala"));
  ASSERT_TRUE(boton);
  const auto colores = [&] {
    const QImage im = boton->grab().toImage();
    return std::pair{im.pixelColor(im.width() / 2, im.height() * 36 / 96),
                     im.pixelColor(im.width() / 2, im.height() * 69 / 96)};
  };
  const int antes = c->valorOpcion(FormPingPong::Pala);
  const auto [bola, pala] = colores();
  EXPECT_EQ(bola, antes == 0 ? pingpong::kColorBolaDiseno : pingpong::kColorPalaDiseno);
  EXPECT_EQ(pala, antes == 0 ? pingpong::kColorPalaDiseno : pingpong::kColorBolaDiseno);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(colores(), std::pair(pala, bola));
}

// Over the field the pointer is the game's own, its hot spot at the
// centre; F3 hides it and shows it again; after the game the field's
// pointer is given back.
TEST_F(PingPong, ElPunteroDelCampoYF3) {
  Arranca();
  Inicia();
  const QCursor puntero = f().Tabla()->cursor();
  ASSERT_EQ(puntero.shape(), Qt::BitmapCursor);
  EXPECT_EQ(puntero.hotSpot(), QPoint(pingpong::kLadoCursor / 2, pingpong::kLadoCursor / 2));
  const QImage im = puntero.pixmap().toImage();
  EXPECT_GT(qAlpha(im.pixel(im.width() / 2, im.height() / 2)), 200);
  EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(f().Tabla()->cursor().shape(), Qt::BlankCursor);
  Tecla(Qt::Key_F3);
  EXPECT_EQ(f().Tabla()->cursor().shape(), Qt::BitmapCursor);
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f().Tabla()->testAttribute(Qt::WA_SetCursor));
}

// F10 shows the metronome's rate over the field, in its bottom right
// corner, in the balls' colour on the background.
TEST_F(PingPong, ElRitmoDelMetronomoSeVeSobreElCampo) {
  Arranca();
  Inicia();
  Tecla(Qt::Key_F10);
  QLabel* hercios = f().Hercios();
  ASSERT_TRUE(hercios->isVisible());
  EXPECT_FALSE(hercios->text().isEmpty());
  const QRect r = hercios->geometry();
  EXPECT_NEAR(r.x(), f().width() - 1.2 * r.width(), 1);
  EXPECT_NEAR(r.y(), f().height() - 1.2 * r.height(), 1);
  EXPECT_EQ(f().childAt(r.center()), hercios);
  EXPECT_EQ(hercios->palette().color(hercios->foregroundRole()), f().colorBola());
  const QImage campo = f().grab(r).toImage();
  EXPECT_EQ(campo.pixelColor(0, 0), f().modosColor()->ColorRol(0));
  Tecla(Qt::Key_F10);
}

TEST_F(PingPong, LaMuestraYElCambioDePalaYBola) {
  Arranca();
  const QColor bola = f().colorBola();
  const QColor pala = f().colorPala();
  EXPECT_EQ(bola, QColor(180, 82, 82));
  EXPECT_EQ(pala, QColor(70, 140, 140));
  QWidget* boton = f().control(QStringLiteral("CmdPala"));
  ASSERT_TRUE(boton);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(f().colorBola(), pala);
  EXPECT_EQ(f().colorPala(), bola);
  LienzoEjercicio* campo = f().Campo();
  ASSERT_TRUE(campo);
  EXPECT_EQ(campo->ColorEn(ATwips(campo->width() / 2), ATwips(campo->height() * 0.3) + 150), pala);
  // Typed beyond its limit, a field is held to it.
  f().panelDatos()->EscribeValores({0, 5, 0, 9});
  EXPECT_EQ(f().panelDatos()->LeeValores()[2], 1);
  EXPECT_EQ(f().panelDatos()->LeeValores()[3], 7);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// Three installed slides, one of them named in other letter case, give
// four pages, the last the function keys; a fifth click hides them all
// and the sixth starts again at the first.
TEST_F(PingPong, LaAyudaTomaSusDiapositivasSeaCualSeaSuCaja) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Ayuda/ZEV_PingPong/");
  const QString destino = QStringLiteral("Prog/Ayuda/ZEV_PingPong/");
  QDir().mkpath(inst.Ruta(destino));
  for (auto [de, a] : {std::pair{"Diapositiva1.JPG", "Diapositiva1.JPG"}, {"Diapositiva2.JPG", "diapositiva2.jpg"},
                       {"Diapositiva3.JPG", "Diapositiva3.JPG"}})
    ASSERT_TRUE(QFile::copy(origen + QLatin1String(de), inst.Ruta(destino + QLatin1String(a))));
  Arranca();
  EtiquetaClic* boton = f().barra()->BotonDe(Boton::Ayuda);
  const auto mostrada = [&] { return prueba::PaginaMostrada(*f().ayuda()); };
  for (int j = 0; j < 4; ++j) {
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(mostrada(), j);
  }
  EXPECT_EQ(f().ayuda()->numeroPaginas(), 4);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(mostrada(), -1);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(mostrada(), 0);
  EXPECT_FALSE(a->terminado);
}

// A counted slide that is missing is told, and the program goes on.
TEST_F(PingPong, UnaDiapositivaQueFaltaSeDiceYElProgramaSigue) {
  const QString origen = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Ayuda/ZEV_PingPong/");
  const QString destino = QStringLiteral("Prog/Ayuda/ZEV_PingPong/");
  QDir().mkpath(inst.Ruta(destino));
  for (const char* n : {"Diapositiva1.JPG", "Diapositiva3.JPG"})
    ASSERT_TRUE(QFile::copy(origen + QLatin1String(n), inst.Ruta(destino + QLatin1String(n))));
  Arranca();
  ASSERT_FALSE(a->terminado);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Ayuda), Qt::LeftButton);
  EXPECT_FALSE(a->terminado);
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("Diapositiva2"))) << a->errores[0].toStdString();
}

// The data panel stands 2.5 units in and 3.5 units down, a unit being
// 0.056 of the screen's height, and the colour panel 120 twips right of it
// at the same top.
TEST_F(PingPong, ElPanelDeDatosEnSuLugar) {
  Arranca();
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  const QWidget* datos = f().control(QStringLiteral("FrmDatos"));
  ASSERT_NE(datos, nullptr);
  EXPECT_NEAR(datos->x(), APixeles(2.5 * m.b), 1);
  EXPECT_NEAR(datos->y(), APixeles(3.5 * m.b), 1);
  const QWidget* color = f().control(QStringLiteral("FrmColor"));
  ASSERT_NE(color, nullptr);
  EXPECT_NEAR(color->x(), datos->geometry().right() + 1 + APixeles(120), 1);
  EXPECT_EQ(color->y(), datos->y());
}

// The save, print and preferences questions and the end dialog drop from
// their frames at the tips' top, each centred under its frame; the header
// strip is painted in its own dark blue.
TEST_F(PingPong, LasPreguntasBajoSusMarcosYLaCabeza) {
  Arranca();
  BarraHerramientas* b = f().barra();
  const struct {
    QWidget* w;
    Boton boton;
  } casos[] = {{f().FrmGraba(), Boton::Graba},
               {f().FrmImprime(), Boton::Imprime},
               {f().FrmPrefe(), Boton::Prefe},
               {reinterpret_cast<QWidget*>(f().cuadroFinal()), Boton::Vuelve}};
  for (const auto& c : casos) {
    // Centred, or as near as the screen's edges leave it (120 twips in).
    const QRect celda = b->Celda(c.boton)->geometry();
    const double centrada = celda.x() + (celda.width() - c.w->width()) / 2.0;
    const double esperada = std::max(0.0, std::min(centrada, f().width() - 8.0 - c.w->width()));
    EXPECT_EQ(c.w->y(), celda.bottom() + 1) << c.w->objectName().toStdString();
    EXPECT_NEAR(c.w->x(), esperada, 1) << c.w->objectName().toStdString();
  }
  EXPECT_EQ(f().grab().toImage().pixelColor(5, 3), QColor(37, 40, 80));
}

// Two real clicks on "ID:" change the theme and back: every caption, field
// and button keeps its letters and the window paints as it did at start.
TEST_F(PingPong, DosClicsEnIDDevuelvenLaPantallaTalCual) {
  Arranca();
  prueba::CompruebaDosClicsEnID(f());
}

// The dialogs' fonts; the program's name keeps its own.
TEST_F(PingPong, LasLetrasDeLosDialogos) {
  Arranca();
  const QFont programa = f().CmdPrograma()->font();
  prueba::CompruebaLetrasDialogos(f());
  EXPECT_EQ(f().CmdPrograma()->font(), programa);
}

}  // namespace
}  // namespace zev

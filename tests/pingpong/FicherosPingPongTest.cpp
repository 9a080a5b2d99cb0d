// The ping-pong game's results files on the form: a game saved with the
// settings it was played with, read back from the search, the search
// cancelled back to an unsaved game, a damaged file that changes nothing,
// and the rewrite of an older file by a search of every patient.

#include "PingPongPrueba.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "Impresion.h"
#include "PaginaInforme.h"
#include "PanelMensaje.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "ResultadosPingPong.h"
#include "PdfPrueba.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

namespace zev {
namespace {

using prueba::PingPong;
using prueba::Prefe;

const QByteArray kEnlace = "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n";

class FicherosPingPong : public PingPong {
 protected:
  // A one-minute game played to its end.
  void Juega(uint64_t semilla = 5) {
    Inicia(semilla);
    Fotogramas(std::vector<int>(3700, 17));
    ASSERT_FALSE(f().enJuego());
  }
  QString Graba() {
    QTest::mouseClick(f().barra()->BotonDe(Boton::Graba), Qt::LeftButton);
    EXPECT_TRUE(f().FrmGraba()->isVisible());
    f().CmdOKGraba_Click();
    EXPECT_FALSE(f().resultadosSinGrabar());
    return f().ficheroResultados();
  }
  QByteArray Fichero(const QString& nombre) { return inst.Lee(QStringLiteral("Resul/PingPong/") + nombre); }
  std::optional<pingpong::ResultadoPingPong> Leido(const QString& nombre) {
    return pingpong::FormatoPingPong().LeeResultado(Fichero(nombre));
  }
};

// The file records the game as it was played: a time field changed after
// the game is the next game's, not this one's.
TEST_F(FicherosPingPong, UnaPartidaSeGrabaConLosAjustesConQueSeJugo) {
  Arranca(Prefe(), kEnlace);
  Juega();
  const pingpong::Figuras jugada = f().figuras();
  f().panelDatos()->FijaTexto(1, QStringLiteral("3"));
  reloj.Avanza(60'000);
  const QString nombre = Graba();
  EXPECT_TRUE(nombre.startsWith(QStringLiteral("P1(2024-03-01)09h")));
  const auto r = Leido(nombre);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, QStringLiteral("P1"));
  EXPECT_EQ(r->nombre, nombre);
  EXPECT_EQ(r->resumen, (QStringList{f().lineasResumen()[0], f().lineasResumen()[1]}));
  EXPECT_EQ(r->minutos(), 1);
  EXPECT_EQ(r->puntos(), jugada.puntos);
  EXPECT_FLOAT_EQ(r->segundos(), jugada.segundos);
  EXPECT_EQ(r->porMinuto(), jugada.porMinuto);
  EXPECT_EQ(r->perdidas(), jugada.perdidas);
  EXPECT_EQ(r->velocidad(), 25);
  EXPECT_EQ(r->maxBolas(), 2);
  EXPECT_EQ(r->modoColor(), f().modoColor());
  EXPECT_EQ(r->ColoresSobre({}), f().prefe().colores);
  // Composed again, the game on show is the file's bytes.
  EXPECT_EQ(pingpong::FormatoPingPong().BytesResultado(f().ComponeCorrida()), Fichero(nombre));
}

// A file viewed from the search shows its figures, mode, eye and sound
// type; Cancel brings back the unsaved game as it was, and a save then
// writes that game.
TEST_F(FicherosPingPong, LaBusquedaMuestraUnFicheroYCancelarDevuelveLaPartida) {
  Arranca(Prefe(), kEnlace);
  Juega(5);
  const QString primero = Graba();
  reloj.Avanza(120'000);
  Juega(9);
  const pingpong::Figuras segunda = f().figuras();
  ASSERT_TRUE(f().resultadosSinGrabar());
  // The file of the first game says colour mode 2, right eye, beep.
  QByteArray bytes = Fichero(primero);
  bytes.replace("\"101\"", "\"210\"");
  inst.Escribe(QStringLiteral("Resul/PingPong/") + primero, bytes);
  const auto leido = Leido(primero);
  ASSERT_TRUE(leido);
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  ASSERT_TRUE(f().FrmBusca()->isVisible());
  ASSERT_EQ(f().FrmBusca()->ListaFichBusca()->count(), 1);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(f().Resul(0)->text(), QString::number(static_cast<int64_t>(leido->puntos())));
  EXPECT_EQ(f().Resul(3)->text(), QString::number(static_cast<int64_t>(leido->porMinuto())));
  EXPECT_EQ(f().modoColor(), 2);
  EXPECT_EQ(f().codigoOjo(), 1);
  EXPECT_EQ(f().conmutadores()->valorOpcion(FormPingPong::Tipo), 0);
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("1"));
  f().CmdCancelaBusca_Click();
  EXPECT_FALSE(f().FrmBusca()->isVisible());
  EXPECT_EQ(f().figuras().puntos, segunda.puntos);
  EXPECT_EQ(f().Resul(0)->text(), QString::number(segunda.puntos));
  EXPECT_EQ(f().modoColor(), 1);
  EXPECT_EQ(f().codigoOjo(), 0);
  EXPECT_EQ(f().conmutadores()->valorOpcion(FormPingPong::Tipo), 1);
  EXPECT_TRUE(f().resultadosSinGrabar());
  const QString otro = Graba();
  EXPECT_NE(otro, primero);
  EXPECT_EQ(Leido(otro)->puntos(), segunda.puntos);
}

// A file cut short is refused whole: the message, and nothing on screen
// changes.
TEST_F(FicherosPingPong, UnFicheroDanadoNoCambiaNada) {
  Arranca(Prefe(), kEnlace);
  Juega();
  const QString nombre = Graba();
  const QByteArray bytes = Fichero(nombre);
  inst.Escribe(QStringLiteral("Resul/PingPong/") + nombre, bytes.left(bytes.indexOf("\r\n0,0,0") + 10));
  const QString puntos = f().Resul(0)->text();
  const TablaColores colores = f().tablaColores();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  f().ListaFichBusca_Click(0);
  EXPECT_EQ(a->errores.size(), 1u);
  EXPECT_EQ(f().Resul(0)->text(), puntos);
  EXPECT_EQ(f().tablaColores(), colores);
}

// A search of every patient that lists an older file writes each listed
// file again under its own name, with its own ID and values; the game on
// show and its patient stay.
TEST_F(FicherosPingPong, LaBusquedaDeTodosReescribeCadaFicheroConSusValores) {
  const QByteArray viejo = "\"7\",\"7(2003-01-02)10h00m\",2\r\n\"a\"\r\n\"b\"\r\n\"1\",\"5\",\"600\",\"1\",120\r\n";
  inst.Escribe(QStringLiteral("Resul/PingPong/7(2003-01-02)10h00m"), viejo);
  Arranca(Prefe(), kEnlace);
  Juega();
  const QString nombre = Graba();
  const QByteArray propio = Fichero(nombre);
  const pingpong::Figuras jugada = f().figuras();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  f().FrmBusca()->IDBusca()->clear();
  f().CmdIniciaBusca_Click();
  const auto r = Leido(QStringLiteral("7(2003-01-02)10h00m"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->viejo());
  EXPECT_EQ(r->id, QStringLiteral("7"));
  EXPECT_EQ(r->puntos(), 600);
  EXPECT_EQ(r->segundos(), 300);
  EXPECT_EQ(r->perdidas(), 1);
  EXPECT_EQ(r->velocidad(), 25);
  EXPECT_EQ(r->maxBolas(), 5);
  EXPECT_EQ(r->minutos(), 5);
  EXPECT_EQ(Fichero(nombre), propio);
  f().CmdCancelaBusca_Click();
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P1"));
  EXPECT_EQ(f().figuras().puntos, jugada.puntos);
}

// Files of patient P1, one a day from 2024-01-01 on, the k-th with k + 1
// minutes of play (5.2 for the newest) and 100 points a minute; the game
// of day `cero` scored nothing.
void EscribePartidas(prueba::InstalacionPrueba& inst, int n, int cero) {
  for (int k = 0; k < n; ++k) {
    pingpong::JugadaPingPong j;
    j.id = QStringLiteral("P1");
    j.nombre = QStringLiteral("P1(%1)10h00m").arg(QDate(2024, 1, 1).addDays(k).toString(Qt::ISODate));
    j.resumen = {QStringLiteral("a"), QStringLiteral("b")};
    j.segundos = k + 1 == n ? 312 : 60.0 * ((k % 4) + 1);
    j.puntos = k == cero ? 0 : static_cast<int64_t>(100 * j.segundos / 60);
    j.porMinuto = k == cero ? 0 : 100;
    inst.Escribe(QStringLiteral("Resul/PingPong/") + j.nombre, pingpong::FormatoPingPong().BytesResultado(pingpong::ResultadoDe(j)));
  }
}

// Of 60 files the newest 51 are read, a game of 0 points left out, and
// shown oldest first, each with its own date; one curve at a time, the
// minutes' top the whole part of 5.2 plus one. Closed, the game is back.
TEST_F(FicherosPingPong, ElGraficoTomaLasUltimas51PartidasConPuntos) {
  EscribePartidas(inst, 60, 55);
  Arranca(Prefe(), kEnlace);
  Juega();
  const pingpong::Figuras jugada = f().figuras();
  QTest::mouseClick(f().barra()->BotonDe(Boton::Progreso), Qt::LeftButton);
  PanelProgreso* g = f().FrmProgreso();
  ASSERT_TRUE(g->isVisible());
  const auto& s = g->sesiones();
  ASSERT_EQ(s.size(), 50u);
  EXPECT_EQ(s.front().etiqueta, QStringLiteral(" 2024-01-10 - 10h00m"));
  EXPECT_EQ(s.back().etiqueta, QStringLiteral(" 2024-02-29 - 10h00m"));
  EXPECT_EQ(s.back().valores, (std::vector<double>{100, 5.2}));
  for (const SesionProgreso& e : s) EXPECT_NE(e.etiqueta, QStringLiteral(" 2024-02-25 - 10h00m"));
  EXPECT_EQ(g->ChkHorizontal()->text(), f().textos().Idioma(569));
  EXPECT_EQ(g->tope(), 100);
  QTest::mouseClick(g->ChkVertical(), Qt::LeftButton);
  EXPECT_FALSE(g->ChkHorizontal()->isChecked());
  EXPECT_EQ(g->tope(), 6);
  EXPECT_EQ(g->LabelV(1)->text(), QStringLiteral("6"));
  // Points per minute to column 30, minutes with two decimals to 38.
  const QString linea = g->ListProg()->item(49)->text();
  EXPECT_EQ(linea.mid(27, 3), QStringLiteral("100"));
  EXPECT_EQ(linea.mid(34, 4), QStringLiteral("5.20"));
  f().CmdClose_Click();
  EXPECT_EQ(f().figuras().puntos, jugada.puntos);
  EXPECT_TRUE(f().resultadosSinGrabar());
}

// 41 games: a page of 40 rows and one of 1, marked 1/2 and 2/2, newest
// first; the third click closes the report. A file cut short keeps its
// row with its date. The second page goes to the printer alone.
TEST_F(FicherosPingPong, ElInformeSePaginaYSeImprime) {
  EscribePartidas(inst, 41, -1);
  const QString cortado = QStringLiteral("Resul/PingPong/P1(2024-01-01)10h00m");
  inst.Escribe(cortado, inst.Lee(cortado).left(60));
  inst.Escribe(QStringLiteral("Resul/PingPong/Q9(2024-01-01)10h00m"), inst.Lee(QStringLiteral("Resul/PingPong/P1(2024-01-02)10h00m")));
  Arranca(Prefe(), kEnlace);
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  PaginaInforme* p = f().Pizarra();
  ASSERT_TRUE(p->isVisible());
  const TextoInforme& t = p->texto();
  ASSERT_EQ(t.filas.size(), 41);
  EXPECT_TRUE(t.cabecera[1].startsWith(QStringLiteral("ID: P1 ")));
  EXPECT_TRUE(t.cabecera[1].endsWith(QStringLiteral("2024-03-01")));
  EXPECT_EQ(t.cabecera[2], f().textos().Idioma(527));
  EXPECT_EQ(t.filas[0], QStringLiteral("2024-02-10   10h00m     520     5:12      100"));
  EXPECT_EQ(t.filas[40].trimmed(), QStringLiteral("2024-01-01   10h00m"));
  EXPECT_EQ(t.Contador(40), QStringLiteral("1/2"));
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  EXPECT_EQ(p->texto().Contador(40), QStringLiteral("2/2"));
  EXPECT_EQ(p->texto().FilasDePagina(40).size(), 1);

  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  QTest::mouseClick(p->CmdPrintReport(), Qt::LeftButton);
  pdf.Retira();
  EXPECT_TRUE(a->errores.empty());
  const QString impreso = pdf.Texto();
  EXPECT_TRUE(impreso.contains(QStringLiteral("2024-01-01   10h00m"))) << impreso.toStdString();
  EXPECT_TRUE(impreso.contains(QStringLiteral("2/2")));
  EXPECT_FALSE(impreso.contains(QStringLiteral("2024-02-10")));
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().textos().Idioma(38));

  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  EXPECT_FALSE(p->isVisible());
}

TEST_F(FicherosPingPong, SinPartidasElInformeLoDiceYQuedaVacio) {
  Arranca(Prefe(), kEnlace);
  QTest::mouseClick(f().CmdInforme(), Qt::LeftButton);
  EXPECT_TRUE(f().Pizarra()->isVisible());
  EXPECT_TRUE(f().Pizarra()->texto().filas.isEmpty());
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().textos().Idioma(514));
  // A click on the page closes it.
  QTest::mouseClick(f().Pizarra(), Qt::LeftButton, {}, QPoint(30, 300));
  EXPECT_FALSE(f().Pizarra()->isVisible());
}

// The top ten over every patient's files, on values of its own: the game
// just played, its summary and the patient stay, and a save afterwards
// writes the game as played.
TEST_F(FicherosPingPong, LosDiezMejoresNoTocanLaPartida) {
  EscribePartidas(inst, 12, 3);
  inst.Escribe(QStringLiteral("Resul/PingPong/Z1(2024-01-01)10h00m"),
               "\"Z1\",\"Z1(2024-01-01)10h00m\",0\r\n\"1\",\"5\",\"9000\",\"1\",300\r\n");
  inst.Escribe(QStringLiteral("Resul/PingPong/Z2(2024-01-01)10h00m"), "roto");
  Arranca(Prefe(), kEnlace);
  Juega();
  const pingpong::Figuras jugada = f().figuras();
  const auto resumen = f().lineasResumen();
  QTest::mouseClick(f().CmdPrograma(), Qt::LeftButton);
  ASSERT_TRUE(f().Programa()->isVisible());
  QListWidget* l = f().ListaPruebas();
  // Fixed pitch, so that the columns line up.
  EXPECT_EQ(l->font().family(), QStringLiteral("Courier New"));
  // Placed as it opens: 46 columns and 15 lines, centred on the screen 40
  // twips under the header, the list filling it.
  const QFontMetrics m(l->font());
  const QRect lugar = f().Programa()->geometry();
  EXPECT_EQ(lugar.size(), QSize(m.horizontalAdvance(QString(46, u'0')) + 24, m.lineSpacing() * 15 + 12));
  EXPECT_EQ(lugar.x(), (f().width() - lugar.width()) / 2);
  EXPECT_EQ(lugar.y(), f().Cabeza()->geometry().bottom() + 1 + APixeles(40));
  EXPECT_EQ(l->geometry(), QRect(QPoint(0, 0), lugar.size()));
  ASSERT_EQ(l->count(), 14);
  EXPECT_EQ(l->item(4)->text(), QStringLiteral(" 1   Z1          9000      300"));
  EXPECT_EQ(l->item(5)->text(), QStringLiteral(" 2   P1           520      100"));
  EXPECT_EQ(f().figuras().puntos, jugada.puntos);
  EXPECT_EQ(f().lineasResumen(), resumen);
  EXPECT_EQ(f().IDPaciente(), QStringLiteral("P1"));
  QTest::mouseClick(f().CmdPrograma(), Qt::LeftButton);
  EXPECT_FALSE(f().Programa()->isVisible());
  const QString nombre = Graba();
  EXPECT_EQ(Leido(nombre)->puntos(), jugada.puntos);
  EXPECT_EQ(Leido(nombre)->resumen, (QStringList{resumen[0], resumen[1]}));
}

}  // namespace
}  // namespace zev

// The equal and different groups exercises on a test installation: their
// start-up with and without their files and the older files, the true
// size of the letters, and runs played with real clicks and keys on the
// field, the clock a test clock so that the waits end at once.

#include "FormIguales.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Fotogramas.h"
#include "PanelMensaje.h"
#include "Reloj.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace iguales;
using prueba::InstalacionPrueba;
using Fase = FormGrupos::Fase;

// A screen 34.5 cm wide over the test screen.
QByteArray Comunes(double anchoCm, double altoCm) {
  return "\"" + QByteArray::number(anchoCm, 'f', 2) + "\",\"" + QByteArray::number(altoCm, 'f', 2) +
         "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n";
}

PrefeGrupos Ajustes(int presentaciones, int grupos, int caracteres, int mm, int pausa = 0) {
  PrefeGrupos p = PrefeDefecto();
  p.id = QStringLiteral("77");
  p.ajustes[kPresentaciones] = presentaciones;
  p.ajustes[kGrupos] = grupos;
  p.ajustes[kCaracteres] = caracteres;
  p.ajustes[kTamano] = mm;
  p.ajustes[kSonido] = 0;
  p.ajustes[kPausa] = pausa;
  p.ajustes[kCapital] = 1;
  return p;
}

QByteArray Bytes(const PrefeGrupos& p) {
  const LineaComun comun = {Valor::Texto(QStringLiteral("14.33")), Valor::Numero(100), Valor::Texto(QStringLiteral("0")),
                            Valor::Texto(QStringLiteral("34.5")), Valor::Booleano(false), Valor::Texto(QStringLiteral("1"))};
  return BytesPrefeGrupos(p, comun);
}

template <typename Form>
class Grupos {
 public:
  explicit Grupos(InstalacionPrueba& inst) : m_inst(inst) {}
  void Arranca() {
    QDir().mkpath(m_inst.Ruta(QStringLiteral("Resul")));
    arranque = std::make_unique<prueba::ArranqueEjercicio<Form>>(m_inst);
    ASSERT_TRUE(form().arrancado());
  }
  Form& form() { return *arranque->form; }
  std::unique_ptr<prueba::ArranqueEjercicio<Form>> arranque;

 private:
  InstalacionPrueba& m_inst;
};

class FormIgualesTest : public ::testing::Test {
 protected:
  FormIgualesTest() : reloj(QDateTime(QDate(2026, 3, 4), QTime(10, 0))), pantalla(60'000) {
    Reloj::Instala(&reloj);
    Fotogramas::Instala(&pantalla);
    inst.Escribe(QStringLiteral("Pref/Comunes"), Comunes(34.5, 34.5));
    for (const char* f : {"PrefeIguales", "PrefeDistintos", "PrefeIgualCar", "PrefeCaracter", "Color8", "Enlace"})
      QFile::remove(inst.Pref(QString::fromLatin1(f)));
  }
  ~FormIgualesTest() override {
    iguales.arranque.reset();
    distintos.arranque.reset();
    Reloj::Instala(nullptr);
    Fotogramas::Instala(nullptr);
  }
  void ArrancaCon(const PrefeGrupos& p) {
    inst.Escribe(QStringLiteral("Pref/PrefeIguales"), Bytes(p));
    iguales.Arranca();
  }
  FormIguales& form() { return iguales.form(); }
  // A press on the field at a point in twips.
  void Pulsa(double x, double y, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseClick(form().Campo(), boton, {}, QPoint(APixeles(x), APixeles(y)));
  }
  void PulsaGrupo(int i) { Pulsa(form().marcos()[i].cx, form().marcos()[i].cy); }
  int Erroneo() const {
    const auto& f = const_cast<FormIgualesTest*>(this)->form();
    return f.pantalla().respuesta == 1 ? 2 : 1;
  }
  void Tecla(int clave, const QString& texto = {}) {
    QTest::keyClick(form().Entra(), static_cast<Qt::Key>(clave), Qt::NoModifier);
    (void)texto;
  }
  void Inicia() {
    QTest::mouseClick(form().BotonBarra(Boton::Inicio), Qt::LeftButton);
    ASSERT_TRUE(form().corriendo());
    ASSERT_EQ(form().fase(), Fase::Responde);
  }
  const Serie& Letras() { return form().series()[0]; }

  RelojFijo reloj;
  FotogramasFijos pantalla;
  InstalacionPrueba inst;
  Grupos<FormIguales> iguales{inst};
  Grupos<FormDistintos> distintos{inst};
};

// Each program on its own file and its caption; ZEV_Iguales writes the
// defaults at once with the patient "0", ZEV_Distintos only once their
// message has gone.
TEST_F(FormIgualesTest, SinFicheroSeAplicanLosDefectos) {
  iguales.Arranca();
  EXPECT_EQ(form().CmdPrograma()->text(), form().textos().General(133));
  ASSERT_TRUE(inst.Existe(QStringLiteral("Pref/PrefeIguales")));
  const auto escrito = LeePrefeGrupos(inst.Lee(QStringLiteral("Pref/PrefeIguales")));
  ASSERT_TRUE(escrito);
  EXPECT_EQ(escrito->id, QStringLiteral("0"));
  PrefeGrupos defecto = PrefeDefecto();
  EXPECT_EQ(escrito->ajustes, defecto.ajustes);
  EXPECT_EQ(form().panelMensaje()->Linea(1), form().textos().Idioma(52));
  EXPECT_EQ(form().TextoDato(kGrupos), QStringLiteral("25"));
  iguales.arranque.reset();

  distintos.Arranca();
  EXPECT_EQ(distintos.form().CmdPrograma()->text(), distintos.form().textos().General(134));
  EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/PrefeDistintos")));
  prueba::ArranqueEjercicio<FormDistintos>::Espera([&] { return inst.Existe(QStringLiteral("Pref/PrefeDistintos")); },
                                                   5000);
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/PrefeDistintos")));
}

// A hand-made PrefeIgualCar becomes PrefeIguales and stays; ZEV_Distintos
// never reads it. A damaged PrefeCaracter gives the defaults with their
// message, once, and stays as it was.
TEST_F(FormIgualesTest, LosFicherosAntiguosSeConviertenOSeDejan) {
  EscritorRegistros e;
  e.Texto(QStringLiteral("X9")).FinLinea();
  e.Texto(QStringLiteral("14.33")).Entero(100).Texto(QStringLiteral("45")).Texto(QStringLiteral("34.5")).Booleano(false)
      .Texto(QStringLiteral("1")).FinLinea();
  ValoresPrefe v;
  for (auto& x : v) x = Valor::Texto(QString());
  const std::array<int, 9> datos = {7, 0, 0, 0, 12, 3, 9, 80, 150};
  for (int k = 0; k < 9; ++k) v[k] = Valor::Numero(datos[k]);
  v[19] = Valor::Numero(99);
  const std::array<const char*, 8> resto = {"101", "2", "01", "1", "1", "11", "10", "11"};
  for (int k = 0; k < 8; ++k) v[20 + k] = Valor::Texto(QString::fromLatin1(resto[k]));
  EscribeValoresPrefe(e, v);
  for (int i = 0; i < 9; ++i) e.Entero(10 * i).Entero(5).Entero(6).FinLinea();
  const QByteArray antiguo = e.Bytes();
  inst.Escribe(QStringLiteral("Pref/PrefeIgualCar"), antiguo);

  distintos.Arranca();
  EXPECT_EQ(distintos.form().TextoDato(kGrupos), QStringLiteral("25"));
  distintos.arranque.reset();

  iguales.Arranca();
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeIgualCar")), antiguo);
  const auto nuevo = LeePrefeGrupos(inst.Lee(QStringLiteral("Pref/PrefeIguales")));
  ASSERT_TRUE(nuevo);
  EXPECT_EQ(nuevo->ajustes[kDistancia], 45);
  EXPECT_EQ(nuevo->ajustes[kGrupos], 12);
  EXPECT_EQ(nuevo->ajustes[kCaracteres], 3);
  EXPECT_EQ(nuevo->ajustes[kLetra], 2);
  EXPECT_EQ(nuevo->colores[1][0], 30);
  EXPECT_EQ(form().TextoDato(kGrupos), QStringLiteral("12"));
  EXPECT_EQ(form().conmutador(Conmutador::Negrita), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Italica), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Capital), 1);
  EXPECT_EQ(form().ajuste(kTipo), 2);
  EXPECT_EQ(form().ajuste(kNivel), 1);
  EXPECT_NE(form().panelMensaje()->Linea(1), form().textos().Idioma(52));
  iguales.arranque.reset();

  QFile::remove(inst.Pref(QStringLiteral("PrefeIguales")));
  QFile::remove(inst.Pref(QStringLiteral("PrefeIgualCar")));
  inst.Escribe(QStringLiteral("Pref/PrefeCaracter"), antiguo.left(40));
  inst.Escribe(QStringLiteral("Pref/Color8"), "1,2,3\r\n");
  iguales.Arranca();
  EXPECT_TRUE(iguales.arranque->errores.isEmpty()) << iguales.arranque->errores.join(u'|').toStdString();
  EXPECT_EQ(form().panelMensaje()->Linea(1), form().textos().Idioma(52));
  EXPECT_EQ(form().TextoDato(kGrupos), QStringLiteral("25"));
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefeCaracter")), antiguo.left(40));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/Color8")));
}

// A damaged file of the program's own is kept aside and the defaults
// apply; nothing crashes and the damaged bytes are not lost.
TEST_F(FormIgualesTest, UnFicheroPropioDanadoQuedaAparte) {
  inst.Escribe(QStringLiteral("Pref/PrefeIguales"), "\"7\"\r\n1,2,3\r\nx,y\r\n");
  iguales.Arranca();
  EXPECT_EQ(form().TextoDato(kGrupos), QStringLiteral("25"));
  const QStringList aparte = QDir(inst.Ruta(QStringLiteral("Pref"))).entryList({QStringLiteral("PrefeIguales*")});
  EXPECT_GE(aparte.size(), 2) << aparte.join(u' ').toStdString();
}

// The capitals of the preview stand their height in millimetres on the
// screen of Comunes, for two screen sizes.
TEST_F(FormIgualesTest, LasMayusculasMidenSuAlturaEnMilimetros) {
  for (double ancho : {34.5, 50.0}) {
    SCOPED_TRACE(ancho);
    inst.Escribe(QStringLiteral("Pref/Comunes"), Comunes(ancho, ancho));
    ArrancaCon(Ajustes(3, 4, 3, 12));
    FormIguales& f = form();
    const double twipsPorMm = RedondeaPar(ATwips(f.width())) / (ancho * 10);
    EXPECT_NEAR(f.puntosLetra(), 12 * twipsPorMm / 14.33, 1e-9);
    const double esperadoPx = 12 * twipsPorMm / ATwips(1);
    const QImage img = f.Campo()->Imagen().scaled(f.Campo()->size());
    const QColor fondo = f.ColorFondo();
    // The first row of the preview, A to G, over the rows before the second.
    const QFontMetricsF m(f.LetraGrupos(), f.Campo());
    int arriba = -1, abajo = -1;
    for (int y = 0; y < img.height(); ++y) {
      bool tinta = false;
      for (int x = 0; x < img.width() && !tinta; ++x) tinta = std::abs(img.pixelColor(x, y).red() - fondo.red()) > 100;
      if (tinta && arriba < 0) arriba = y;
      if (tinta) abajo = y;
      else if (arriba >= 0) break;
    }
    ASSERT_GE(arriba, 0);
    EXPECT_NEAR(abajo - arriba + 1, esperadoPx, 1.5);
    iguales.arranque.reset();
  }
}

// Three screens answered right, wrong and right with real clicks: the
// letter column fills, times from each screen's onset; a second run of
// digits fills the next column and keeps the first.
TEST_F(FormIgualesTest, UnaCorridaPuntuaYLasSeriesSeSuman) {
  ArrancaCon(Ajustes(3, 4, 3, 8));
  Inicia();
  EXPECT_EQ(form().LBM()->text(), form().textos().Idioma(428));
  EXPECT_TRUE(form().LBM()->isVisible());
  EXPECT_EQ(form().Cuenta()->text(), QStringLiteral("1 / 3"));
  // The model is drawn and equals the answer.
  EXPECT_EQ(form().pantalla().grupos[0], form().pantalla().grupos[form().pantalla().respuesta]);
  reloj.Avanza(2000);
  PulsaGrupo(form().pantalla().respuesta);
  EXPECT_EQ(form().pantallaActual(), 2);
  reloj.Avanza(3000);
  PulsaGrupo(Erroneo());
  // A click on no group counts nothing.
  Pulsa(ATwips(form().width()) / 2, ATwips(form().height()) - 100);
  EXPECT_EQ(form().pantallaActual(), 3);
  reloj.Avanza(1500);
  PulsaGrupo(form().pantalla().respuesta);
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Letras(), (Serie{3, 2, 1, 6.5, 6.5 / 3}));
  EXPECT_EQ(form().Resul(0)->text(), QStringLiteral("2"));
  EXPECT_EQ(form().Resul(1)->text(), QStringLiteral("1"));
  EXPECT_EQ(form().Resul(2)->text(), TextoLocal(2.17));
  EXPECT_EQ(form().Resul(9)->text(), QStringLiteral("0:06"));
  EXPECT_TRUE(form().resultadosSinGrabar());

  form().LabelTipo_Click();
  EXPECT_EQ(form().ajuste(kTipo), 1);
  Inicia();
  for (QChar c : form().pantalla().grupos[0]) EXPECT_TRUE(c.isDigit());
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(form().corriendo());
  EXPECT_EQ(Letras().pantallas, 3);
  EXPECT_EQ(form().Resul(0)->text(), QStringLiteral("2"));
  EXPECT_EQ(form().Resul(3)->text(), QString());
}

// The hints: Space makes the right group count as wrong, the hint corner
// and the counter do not; F2 shows it and counts nothing; both corners and
// Esc end the run.
TEST_F(FormIgualesTest, LasPistasComoTabla) {
  ArrancaCon(Ajustes(10, 4, 2, 8));
  const double W = RedondeaPar(ATwips(form().width()));
  const struct {
    const char* caso;
    std::function<void()> pista;
    int ayudas;
    int aciertos;
    bool recuadro;  // the yellow box stays
  } casos[] = {
      {"Space", [&] { Tecla(Qt::Key_Space); }, 1, 0, false},
      {"hint corner", [&] { Pulsa(W - 50, 50); }, 1, 1, true},
      {"counter", [&] { QTest::mouseClick(form().Cuenta(), Qt::LeftButton); }, 0, 1, true},
      {"F2", [&] { Tecla(Qt::Key_F2); }, 0, 1, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    form().CmdBorra_Click();
    Inicia();
    const QColor amarillo(255, 255, 0);
    k.pista();
    EXPECT_EQ(form().ajuste(kAyudas), k.ayudas);
    const Marco& m = form().marcos()[form().pantalla().respuesta];
    const QImage img = form().Campo()->Imagen().scaled(form().Campo()->size());
    EXPECT_EQ(img.pixelColor(APixeles(m.izquierda), APixeles((m.arriba + m.abajo) / 2)) == amarillo, k.recuadro);
    EXPECT_EQ(form().LabelT(0)->text(), form().textos().Idioma(135));
    PulsaGrupo(form().pantalla().respuesta);
    EXPECT_EQ(Letras().aciertos, k.aciertos);
    EXPECT_EQ(Letras().fallos, 1 - k.aciertos);
    EXPECT_FALSE(form().pistaVista());
    Pulsa(50, 50);
    EXPECT_FALSE(form().corriendo());
    if (k.ayudas > 0) { EXPECT_EQ(form().Pulsar()->text(), QStringLiteral("1") + form().Mensaje(25)); }
  }
}

// With the pause on, the right group turns yellow and "go on" shows until
// the next click; the next screen comes with that click.
TEST_F(FormIgualesTest, EnPausaSeMarcaLaRespuestaHastaElClic) {
  ArrancaCon(Ajustes(2, 4, 2, 8, 1));
  Inicia();
  const int respuesta = form().pantalla().respuesta;
  PulsaGrupo(Erroneo());
  EXPECT_EQ(form().fase(), Fase::Pausa);
  EXPECT_TRUE(form().LblCon()->isVisible());
  EXPECT_EQ(form().LblCon()->text(), form().textos().Idioma(234));
  const Marco& m = form().marcos()[respuesta];
  const QImage img = form().Campo()->Imagen().scaled(form().Campo()->size());
  int marcados = 0;
  for (int y = APixeles(m.arriba); y < APixeles(m.abajo); ++y)
    for (int x = APixeles(m.izquierda); x < APixeles(m.derecha); ++x) marcados += img.pixelColor(x, y) == QColor(250, 250, 0);
  EXPECT_GT(marcados, 10);
  Pulsa(ATwips(form().width()) / 2, ATwips(form().height()) - 100);
  EXPECT_EQ(form().pantallaActual(), 2);
  EXPECT_EQ(form().fase(), Fase::Responde);
  EXPECT_EQ(Letras().fallos, 1);
}

// A key pressed while the screen waits its tenth of a second is handled
// once the screen is on, once.
TEST_F(FormIgualesTest, UnaTeclaDuranteLaEsperaSeAtiendeDespues) {
  ArrancaCon(Ajustes(2, 4, 2, 8));
  // Queued before the start, whose waits hold the program: it reaches the
  // input box only once the screen is on.
  QCoreApplication::postEvent(form().Entra(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
  form().CmdInicio_Click();
  EXPECT_EQ(form().ajuste(kAyudas), 0);
  ASSERT_EQ(form().fase(), Fase::Responde);
  QCoreApplication::processEvents();
  EXPECT_EQ(form().ajuste(kAyudas), 1);
  EXPECT_TRUE(form().pistaVista());
  QCoreApplication::processEvents();
  EXPECT_EQ(form().ajuste(kAyudas), 1);
}

// A start that cannot run leaves no run going: one group, no characters,
// no presentations do nothing; groups too large for the screen are told
// and a later click on the preview scores nothing.
TEST_F(FormIgualesTest, UnInicioRechazadoNoDejaCorrida) {
  // No characters within limits that allow it (the fields are held to
  // their limits at start-up).
  PrefeGrupos sinCaracteres = Ajustes(3, 4, 0, 8);
  sinCaracteres.limites[kCaracteres].minimo = 0;
  const struct {
    PrefeGrupos p;
    bool mensaje;
  } casos[] = {{Ajustes(3, 1, 3, 8), false}, {sinCaracteres, false}, {Ajustes(0, 4, 3, 8), false},
               {Ajustes(3, 6, 12, 200), true}};
  for (const auto& k : casos) {
    ArrancaCon(k.p);
    form().CmdInicio_Click();
    EXPECT_FALSE(form().corriendo());
    if (k.mensaje) { EXPECT_EQ(form().panelMensaje()->Linea(0), form().textos().Idioma(416)); }
    QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, form().Campo()->rect().center());
    EXPECT_EQ(Letras().pantallas, 0);
    iguales.arranque.reset();
  }
}

// ZEV_Distintos shows no model: the one group that differs is the answer.
TEST_F(FormIgualesTest, DistintosBuscaElGrupoDiferente) {
  PrefeGrupos p = Ajustes(1, 5, 3, 8);
  inst.Escribe(QStringLiteral("Pref/PrefeDistintos"), Bytes(p));
  distintos.Arranca();
  FormDistintos& f = distintos.form();
  QTest::mouseClick(f.BotonBarra(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f.corriendo());
  EXPECT_EQ(f.LBM()->text(), f.textos().Idioma(427));
  const auto& g = f.pantalla().grupos;
  for (int i = 1; i < g.size(); ++i) EXPECT_EQ(g[i] == g[0], i != f.pantalla().respuesta);
  const Marco& m = f.marcos()[f.pantalla().respuesta];
  QTest::mouseClick(f.Campo(), Qt::LeftButton, {}, QPoint(APixeles(m.cx), APixeles(m.cy)));
  EXPECT_FALSE(f.corriendo());
  EXPECT_EQ(f.series()[0].aciertos, 1);
}

// A right click swaps text and frame colours and draws the screen again;
// the next screen is in the table's colours.
TEST_F(FormIgualesTest, ElBotonDerechoCambiaLosColores) {
  ArrancaCon(Ajustes(2, 4, 2, 8));
  Inicia();
  const QColor texto = form().ColorTexto(), marco = form().ColorMarco();
  Pulsa(ATwips(form().width()) / 2, ATwips(form().height()) - 100, Qt::RightButton);
  EXPECT_EQ(form().ColorTexto(), marco);
  EXPECT_EQ(form().fase(), Fase::Responde);
  PulsaGrupo(form().pantalla().respuesta);
  EXPECT_EQ(form().ColorTexto(), texto);
}

// The preferences question: centred on column 18 in ZEV_Iguales, ending
// on column 31 in ZEV_Distintos.
TEST_F(FormIgualesTest, LaPreguntaDePreferenciasSeRellenaSegunElPrograma) {
  iguales.Arranca();
  const QString linea = form().textos().Idioma(100);
  EXPECT_EQ(form().FrmPrefe()->Mensa()->text().split(u'\n').value(1),
            QString(std::max<int>(0, 18 - linea.size() / 2), u' ') + linea);
  iguales.arranque.reset();
  distintos.Arranca();
  EXPECT_EQ(distintos.form().FrmPrefe()->Mensa()->text().split(u'\n').value(1),
            QString(std::max<int>(0, 31 - linea.size()), u' ') + linea);
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

class FicherosIguales : public FormIgualesTest {
 protected:
  void Juega() {
    Inicia();
    for (int k = 0; k < 3; ++k) {
      reloj.Avanza(1000 + 500 * k);
      PulsaGrupo(k == 1 ? Erroneo() : form().pantalla().respuesta);
    }
    ASSERT_FALSE(form().corriendo());
  }
  QString Carpeta() { return QStringLiteral("Resul/Iguales/"); }
};

// A saved run reads back into the settings, the real working distance and
// the results, and the file composed from what is then on show is the
// same bytes, in either decimal sign.
TEST_F(FicherosIguales, GrabaYLeeByteAByteEnAmbosSignos) {
  const SignosDecimales antes = SignosActuales();
  for (const SignosDecimales signos : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    FijaSignos(signos);
    ArrancaCon(Ajustes(3, 4, 3, 8));
    form().FijaTextoDato(0, TextoLocal(50.5));
    form().LabelTipo_Click();
    Juega();
    const Series jugadas = form().series();
    const QString nombre = form().ComponeNombreFichero();
    ASSERT_TRUE(form().GrabaResultados());
    EXPECT_FALSE(form().resultadosSinGrabar());
    const QByteArray bytes = inst.Lee(Carpeta() + nombre);
    EXPECT_TRUE(bytes.startsWith("\"0\",\"" + nombre.toLatin1() + "\",3\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n50,3,4,3,8,100,200\r\n0,0,0,0,1,0,0\r\n0,1,0,1,0,0,1\r\n0,0,0,0,0\r\n"
                               "3,2,1,4.5,1.5\r\n0,0,0,0,0\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(",\"50" + QByteArray(1, signos.local.toLatin1()) + "5\",")) << bytes.toStdString();
    iguales.arranque.reset();

    ArrancaCon(Ajustes(9, 9, 2, 12));
    form().CmdLee_Click();
    ASSERT_EQ(form().busqueda().Nombres(), QStringList{nombre});
    form().ListaFichBusca_Click(0);
    form().CmdOKLee_Click();
    EXPECT_FALSE(form().FrmBusca()->isVisible());
    EXPECT_EQ(form().series()[1], jugadas[1]);
    EXPECT_EQ(form().ajuste(kTipo), 1);
    EXPECT_EQ(form().TextoDato(0), TextoLocal(50.5));
    EXPECT_EQ(form().TextoDato(2), QStringLiteral("4"));
    EXPECT_FALSE(form().resultadosSinGrabar());
    EXPECT_EQ(BytesFicheroIgualdad(form().FicheroCorrida()), bytes);
    iguales.arranque.reset();
    QFile::remove(inst.Ruta(Carpeta() + nombre));
  }
  FijaSignos(antes);
}

// A file that does not read changes nothing on screen; the search of every
// patient rewrites the files that read, from their own values, and names
// the one that does not; Cancel gives the unsaved run back.
TEST_F(FicherosIguales, LaBusquedaDeTodosReescribeYNombraLoIlegible) {
  const QByteArray bueno = CodificaWindows1252(QStringLiteral(
      "\"8\",\"8(2020-01-01)10h00m\",1\r\n\"x\"\r\n\"14.33\",100,\"40\",\"34.5\",#FALSE#,\"1\"\r\n"
      "40,10,25,3,20,100,200\r\n0,2,0,1,0,1,1\r\n1,1,0,0,0,0,1\r\n3,2,1,6,2\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n"
      "0,0,128,240,240,180,180,180,255\r\n86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n"));
  const QByteArray malo = "\"9\",\"9(2020-01-01)10h00m\",0\r\n1,2,3\r\n";
  inst.Escribe(Carpeta() + QStringLiteral("8(2020-01-01)10h00m"), bueno);
  inst.Escribe(Carpeta() + QStringLiteral("9(2020-01-01)10h00m"), malo);
  ArrancaCon(Ajustes(3, 4, 3, 8));
  Juega();
  const Series jugadas = form().series();
  form().CmdLee_Click();
  form().FrmBusca()->IDBusca()->clear();
  form().CmdIniciaBusca_Click();
  EXPECT_EQ(inst.Lee(Carpeta() + QStringLiteral("9(2020-01-01)10h00m")), malo);
  ASSERT_FALSE(iguales.arranque->errores.isEmpty());
  EXPECT_TRUE(iguales.arranque->errores.last().contains(QStringLiteral("9(2020-01-01)10h00m")));
  const QByteArray reescrito = inst.Lee(Carpeta() + QStringLiteral("8(2020-01-01)10h00m"));
  EXPECT_TRUE(reescrito.contains("\"0\",\"2\",\"0\",\"1\",\"0\",\"1\",\"1\"\r\n")) << reescrito.toStdString();
  EXPECT_TRUE(reescrito.startsWith("\"8\",\"8(2020-01-01)10h00m\",3\r\n"));
  EXPECT_TRUE(reescrito.endsWith(bueno.mid(bueno.indexOf("3,2,1,6,2"))));

  const QStringList lista = form().busqueda().Nombres();
  const int fila = static_cast<int>(lista.indexOf(QStringLiteral("9(2020-01-01)10h00m")));
  ASSERT_GE(fila, 0);
  const int errores = iguales.arranque->errores.size();
  form().ListaFichBusca_Click(fila);
  EXPECT_EQ(iguales.arranque->errores.size(), errores + 1);
  EXPECT_EQ(form().series(), jugadas);
  form().ListaFichBusca_Click(static_cast<int>(lista.indexOf(QStringLiteral("8(2020-01-01)10h00m"))));
  EXPECT_EQ(form().series()[0].pantallas, 3);
  EXPECT_EQ(form().TextoDato(0), QStringLiteral("40"));
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().series(), jugadas);
  EXPECT_EQ(form().TextoDato(2), QStringLiteral("4"));
  EXPECT_TRUE(form().resultadosSinGrabar());
}

// The chart of the patient's files: the sessions of the run's character
// type, each with its own values, oldest first; a file without answers
// gives none and one that does not read is named; with one session of
// the run's type the first type with two is shown.
TEST_F(FicherosIguales, ElGraficoMuestraLasSesionesDeUnTipo) {
  const auto fichero = [](const char* letras, const char* numeros) {
    return QByteArray("\"0\",\"n\",0\r\n\"14.33\",100,\"40\",\"34.5\",#FALSE#,\"1\"\r\n"
                      "40,10,25,3,20,100,200\r\n0,2,0,1,0,1,1\r\n1,1,0,1,0,0,1\r\n") +
           letras + "\r\n" + numeros + "\r\n0,0,0,0,0\r\n0,0,128,240,240,180,180,180,255\r\n"
           "86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n";
  };
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-01)10h00m"), fichero("4,3,1,8,2", "2,1,1,3,1.5"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-02)10h00m"), fichero("0,0,0,0,0", "0,0,0,0,0"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-03)10h00m"), "\"0\",\"n\",0\r\n");
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-04)10h00m"), fichero("2,1,1,5,2.5", "0,0,0,0,0"));
  for (int tipo : {0, 1}) {
    PrefeGrupos p = Ajustes(3, 4, 3, 8);
    p.ajustes[kTipo] = tipo;
    ArrancaCon(p);
    const int errores = iguales.arranque->errores.size();
    form().CmdProgreso_Click();
    ASSERT_TRUE(form().progreso()->isVisible());
    EXPECT_EQ(form().tipoProgreso(), 0);
    ASSERT_EQ(form().progreso()->sesiones().size(), 2u);
    EXPECT_EQ(form().progreso()->sesiones()[0].etiqueta, QStringLiteral(" 2026-01-01 - 10h00m"));
    EXPECT_EQ(form().progreso()->sesiones()[0].valores, (std::vector<double>{75, 2}));
    EXPECT_EQ(form().progreso()->sesiones()[1].valores, (std::vector<double>{50, 2.5}));
    ASSERT_EQ(iguales.arranque->errores.size(), errores + 1);
    EXPECT_TRUE(iguales.arranque->errores.last().contains(QStringLiteral("0(2026-01-03)10h00m")));
    // Numbers have one session: the message, and letters stay.
    PanelProgreso* grafico = form().FrmProgreso();
    ASSERT_EQ(grafico->opcionesSelector(), 3);
    EXPECT_EQ(grafico->selector(), 0);
    QTest::mouseClick(grafico->OptSelector(1), Qt::LeftButton);
    EXPECT_EQ(form().tipoProgreso(), 0);
    EXPECT_EQ(grafico->selector(), 0);
    EXPECT_EQ(form().panelMensaje()->Linea(0), form().Mensaje(21));
    EXPECT_EQ(form().progreso()->sesiones().size(), 2u);
    iguales.arranque.reset();
  }
}

// A type with two sessions is chosen on the chart; with no type of two
// sessions the chart does not open.
TEST_F(FicherosIguales, ElSelectorCambiaDeTipo) {
  const auto fichero = [](const char* letras, const char* numeros) {
    return QByteArray("\"0\",\"n\",0\r\n\"14.33\",100,\"40\",\"34.5\",#FALSE#,\"1\"\r\n"
                      "40,10,25,3,20,100,200\r\n0,2,0,1,0,1,1\r\n1,1,0,1,0,0,1\r\n") +
           letras + "\r\n" + numeros + "\r\n0,0,0,0,0\r\n0,0,128,240,240,180,180,180,255\r\n"
           "86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n";
  };
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-01)10h00m"), fichero("4,3,1,8,2", "2,1,1,3,1.5"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-02)10h00m"), fichero("0,0,0,0,0", "4,4,0,4,1"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-03)10h00m"), fichero("2,1,1,5,2.5", "0,0,0,0,0"));
  ArrancaCon(Ajustes(3, 4, 3, 8));
  form().CmdProgreso_Click();
  ASSERT_TRUE(form().progreso()->isVisible());
  EXPECT_EQ(form().progreso()->sesiones().size(), 2u);
  QTest::mouseClick(form().FrmProgreso()->OptSelector(1), Qt::LeftButton);
  EXPECT_EQ(form().tipoProgreso(), 1);
  EXPECT_EQ(form().FrmProgreso()->selector(), 1);
  ASSERT_EQ(form().progreso()->sesiones().size(), 2u);
  EXPECT_EQ(form().progreso()->sesiones()[1].valores, (std::vector<double>{100, 1}));
  EXPECT_EQ(form().FrmProgreso()->ListProg()->count(), 2);
  form().CmdClose_Click();
  iguales.arranque.reset();

  for (const char* nombre : {"0(2026-01-02)10h00m", "0(2026-01-03)10h00m"})
    inst.Escribe(Carpeta() + QLatin1String(nombre), fichero("0,0,0,0,0", "0,0,0,0,0"));
  ArrancaCon(Ajustes(3, 4, 3, 8));
  form().CmdProgreso_Click();
  EXPECT_FALSE(form().progreso()->isVisible());
  EXPECT_EQ(form().panelMensaje()->Linea(0), form().Mensaje(21));
}

// A save that cannot be written is told and leaves the run unsaved.
TEST_F(FicherosIguales, UnaGrabacionFallidaDejaLaCorridaSinGrabar) {
  ArrancaCon(Ajustes(3, 4, 3, 8));
  Juega();
  const QString nombre = form().ComponeNombreFichero();
  QDir().mkpath(inst.Ruta(Carpeta() + nombre));  // a folder where the file should go
  EXPECT_FALSE(form().GrabaResultados());
  EXPECT_TRUE(form().resultadosSinGrabar());
  EXPECT_FALSE(iguales.arranque->errores.isEmpty());
}

}  // namespace
}  // namespace zev

// The settings view: the data panel's rows and limits, the colour panel's
// modes, roles and palettes, the theme of each program, the binaural list,
// the save question and the chart's first series and print.

#include "ModosColor.h"
#include "PanelColores.h"
#include "Procedimientos.h"
#include "PaletaTema.h"
#include "SelectorLetra.h"
#include "ListaBinaural.h"
#include "Impresion.h"
#include "PdfPrueba.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zev {
namespace {

class AjustesIguales : public FormIgualesTest {
 protected:
  // A press on band `banda` of the data panel (0 the title).
  void PulsaBanda(int banda) {
    PanelPulsable* p = form().panelDatos()->FrmDatos();
    const int bandas = form().panelDatos()->Bandas(0);
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(2, p->height() * (2 * banda + 1) / (2 * bandas)));
  }
  template <typename T = QWidget>
  T* Control(QWidget* en, const char* nombre) {
    T* w = en->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  static QColor Pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }
};

// A field whose limits are equal takes its slider without a scale; the
// type row cycles, the font row opens the chooser, each putting the slider
// away, and Cancel brings the accepted font back; a value read beyond its
// limits is held to them once the buttons are refreshed.
TEST_F(AjustesIguales, LasFilasDelPanelYSusLimites) {
  PrefeGrupos p = Ajustes(3, 4, 3, 8);
  p.ajustes[kGrupos] = 150;
  p.limites[kCaracteres] = {5, 5};
  p.ajustes[kCaracteres] = 5;
  ArrancaCon(p);
  PanelDatos* d = form().panelDatos();
  EXPECT_EQ(d->limites(kCaracteres).minimo, 5);
  QTest::mouseClick(d->Dato(kCaracteres), Qt::LeftButton);
  ASSERT_TRUE(d->deslizadorVisible());
  const RectTw pista = GeometriaTw(d->LinDes());
  const RectTw mando = GeometriaTw(d->Deslizador());
  EXPECT_EQ(mando.izquierda, RedondeaPar(pista.izquierda) - RedondeaPar(mando.ancho) / 2);
  d->Deslizador_MouseDown(mando.izquierda);
  d->Deslizador_MouseMove(mando.izquierda + 1500);
  d->Deslizador_MouseUp();
  EXPECT_EQ(form().TextoDato(kCaracteres), QStringLiteral("5"));

  // Row 7 (band 8): the next type, the slider away.
  const int tipo = form().ajuste(kTipo);
  PulsaBanda(d->filaOpcion(0) + 1);
  EXPECT_FALSE(d->deslizadorVisible());
  EXPECT_EQ(form().ajuste(kTipo), (tipo + 1) % 3);
  EXPECT_EQ(d->LabelD(d->filaOpcion(0))->text(), form().TextoTipo((tipo + 1) % 3));
  EXPECT_EQ(form().TextoDato(kGrupos), TextoLocal(d->limites(kGrupos).maximo));

  // Row 8: the font chooser; a font tried and cancelled gives the old one.
  QTest::mouseClick(d->Dato(kTamano), Qt::LeftButton);
  ASSERT_TRUE(d->deslizadorVisible());
  ASSERT_GE(d->filaLetra(), 0);
  const int letra = form().indiceLetra();
  PulsaBanda(d->filaLetra() + 1);
  EXPECT_FALSE(d->deslizadorVisible());
  SelectorLetra* s = form().selectorLetra();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->FrmLetra()->isVisible());
  form().LetraLoca_Click((letra + 3) % 16);
  EXPECT_EQ(form().indiceLetra(), (letra + 3) % 16);
  form().CmdCancelL_Click();
  EXPECT_EQ(form().indiceLetra(), letra);
  EXPECT_FALSE(s->FrmLetra()->isVisible());
}

// The mode caption steps 0, 1, 2, 0 and shows or hides the palette of the
// mode (the syntonic one in mode 2 only); a colour picked and then the
// frame's swatch clicked gives the frame that colour, no marker left; the
// roles flag exchanges the text and frame captions, not their colours.
TEST_F(AjustesIguales, LosModosDeColorYSusRoles) {
  PrefeGrupos p = Ajustes(3, 4, 3, 8);
  p.ajustes[kModoColor] = 0;
  ArrancaCon(p);
  ModosColor* m = form().modosColor();
  PanelColores* pc = form().panelColores();
  ASSERT_TRUE(m && pc);
  ASSERT_EQ(form().modoColor(), 0);
  auto* lblColor = Control<EtiquetaClic>(m->FrmColor(), "LblColor");
  const struct {
    int modo;
    bool normal;
    bool syntonic;
  } pasos[] = {{1, true, false}, {2, false, true}, {0, true, false}, {1, false, false}, {2, false, true}, {0, true, false}};
  for (const auto& paso : pasos) {
    QTest::mouseClick(lblColor, Qt::LeftButton);
    EXPECT_EQ(form().modoColor(), paso.modo);
    EXPECT_EQ(pc->FrmNormal()->isVisible(), paso.normal) << paso.modo;
    EXPECT_EQ(pc->FrmSyntonic()->isVisible(), paso.syntonic) << paso.modo;
  }
  // Mode 0, normal palette shown: pick a colour, click the frame swatch.
  auto* colNor = Control<EtiquetaClic>(pc->FrmNormal(), "ColNor5");
  QTest::mouseClick(colNor, Qt::LeftButton);
  ASSERT_TRUE(pc->ShN()->isVisible());
  const std::optional<QColor> elegido = pc->ColorElegido();
  ASSERT_TRUE(elegido);
  const QColor texto = form().ColorTexto();
  QTest::mouseClick(Control<EtiquetaClic>(m->FrmColor(), "ColFig3"), Qt::LeftButton);
  EXPECT_EQ(form().ColorMarco(), *elegido);
  EXPECT_EQ(form().ColorTexto(), texto);
  EXPECT_FALSE(pc->ShN()->isVisible());
  EXPECT_FALSE(pc->ShS()->isVisible());
  EXPECT_FALSE(pc->CmdVerNor()->isEnabled());
  // A caption click with nothing picked hides the palette shown.
  ASSERT_TRUE(pc->FrmNormal()->isVisible());
  QTest::mouseClick(Control<EtiquetaClic>(m->FrmColor(), "LblCol1"), Qt::LeftButton);
  EXPECT_FALSE(pc->paletaVisible());

  auto* lblCol2 = Control<QLabel>(m->FrmColor(), "LblCol2");
  auto* lblCol3 = Control<QLabel>(m->FrmColor(), "LblCol3");
  EXPECT_EQ(lblCol2->text(), form().textos().Idioma(173) + u' ');
  EXPECT_EQ(lblCol3->text(), QStringLiteral("Cuadro "));
  const QColor marco = form().ColorMarco();
  form().FijaCambioColores(false);
  m->AplicaColores();
  EXPECT_EQ(lblCol2->text(), QStringLiteral("Cuadro "));
  EXPECT_EQ(lblCol3->text(), form().textos().Idioma(173) + u' ');
  EXPECT_EQ(form().ColorTexto(), texto);
  EXPECT_EQ(form().ColorMarco(), marco);
  EXPECT_EQ(m->ColorRol(1), texto);
}

// The two programs' colour panels and hints label in both themes, and the
// selected data field yellow on the dark theme, red on the light one.
TEST_F(AjustesIguales, ElTemaDeCadaPrograma) {
  for (bool igual : {true, false}) {
    SCOPED_TRACE(igual);
    if (igual) ArrancaCon(Ajustes(3, 4, 3, 8));
    else distintos.Arranca();
    FormGrupos& f = igual ? static_cast<FormGrupos&>(iguales.form()) : distintos.form();
    for (bool oscuro : {true, false}) {
      // The syntonic palette shows its letters; the theme puts its codes back.
      PanelColores* pc = f.panelColores();
      if (VistaActual(pc->LbSyn()) == VistaSyntonic::Codigos) pc->LblSyntonic_MouseDown();
      ASSERT_NE(VistaActual(pc->LbSyn()), VistaSyntonic::Codigos);
      f.LblID_Click();
      if (f.temaOscuro() != oscuro) f.LblID_Click();
      ASSERT_EQ(f.temaOscuro(), oscuro);
      EXPECT_EQ(VistaActual(pc->LbSyn()), VistaSyntonic::Codigos) << oscuro;
      const PaletaTema t = PaletaEjercicio(oscuro);
      PanelPulsable* color = f.modosColor()->FrmColor();
      EXPECT_EQ(Pixel(color, {color->width() - 1, color->height() / 2}), igual ? t.t2 : t.t1) << oscuro;
      const double banda = f.modosColor()->descripcion().altoBandaTwips;
      for (int j = 1; j <= 3; ++j) {
        const QColor esperado = igual ? (j % 2 == 1 ? t.t1 : t.t2) : t.t1;
        EXPECT_EQ(Pixel(color, {APixeles(900), APixeles(banda * j + 60)}), esperado) << oscuro << ' ' << j;
      }
      EXPECT_EQ(f.Pulsar()->palette().color(QPalette::WindowText), igual ? t.t3 : QColor(128, 255, 255)) << oscuro;
      QTest::mouseClick(f.panelDatos()->Dato(1), Qt::LeftButton);
      EXPECT_EQ(f.panelDatos()->Dato(1)->palette().color(QPalette::Text), oscuro ? QColor(255, 255, 0) : QColor(255, 0, 0));
      f.OcultaDeslizador();
    }
    if (igual) iguales.arranque.reset();
  }
}

// A chosen sound is played with the four multimedia commands alone: a file
// that does not open is not handed to the wave playback.
TEST_F(AjustesIguales, ElSonidoBinauralSinRespaldoDeOnda) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Binaural")));
  QFile wav(inst.Ruta(QStringLiteral("Binaural/Alfa.wav")));
  ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
  wav.close();
  ArrancaCon(Ajustes(3, 4, 3, 8));
  ASSERT_EQ(form().binaural()->ajustes().respaldo, ConRespaldoOnda::No);
  QStringList ordenes;
  int ondas = 0;
  form().binaural()->FijaCanal({[&](const QString& o) {
                                  ordenes << o;
                                  return o.startsWith(QStringLiteral("open")) ? 263 : 0;
                                },
                                [&](const QString&, ModoOnda) {
                                  ++ondas;
                                  return true;
                                }});
  QTest::mouseClick(form().BotonBarra(Boton::Binaural), Qt::LeftButton);
  QListWidget* lista = form().Binaurales();
  ASSERT_TRUE(lista->isVisible());
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_FALSE(lista->isVisible());
  const QString ruta = AcortaRuta(inst.Ruta(QStringLiteral("Binaural/Alfa.wav")));
  EXPECT_EQ(ordenes, (QStringList{QStringLiteral("close music1 "),
                                  QStringLiteral("open ") + ruta + QStringLiteral(" TYPE MPEGVideo alias music1 "),
                                  QStringLiteral("set music1 volume to 300"), QStringLiteral("play music1 repeat")}));
  EXPECT_EQ(ondas, 0);
  EXPECT_TRUE(form().sonandoBinaural());
}

// The save question: the question ends on column 33, the file name and
// " ?" on column 30, in both programs; longer lines start at column 0.
TEST_F(AjustesIguales, LaPreguntaDeGrabarSeRellenaHasta33Y30) {
  ArrancaCon(Ajustes(3, 4, 3, 8));
  Inicia();
  for (int k = 0; k < 3; ++k) {
    reloj.Avanza(1000);
    PulsaGrupo(form().pantalla().respuesta);
  }
  ASSERT_FALSE(form().corriendo());
  QTest::mouseClick(form().BotonBarra(Boton::Graba), Qt::LeftButton);
  ASSERT_TRUE(form().FrmGraba()->isVisible());
  const QStringList lineas = form().FrmGraba()->Mensa()->text().split(u'\n');
  ASSERT_GE(lineas.size(), 3);
  const QString pregunta = form().textos().Idioma(39);
  EXPECT_EQ(lineas[1], QString(std::max<int>(0, 33 - pregunta.size()), u' ') + pregunta);
  EXPECT_TRUE(lineas[2].endsWith(QStringLiteral(" ?")));
  const QString nombre = lineas[2].trimmed().chopped(2);
  EXPECT_EQ(lineas[2], QString(std::max<int>(0, 30 - nombre.size()), u' ') + nombre + QStringLiteral(" ?"));
}

// The chart opens on the mean time per screen; printed, it is one
// landscape page whose chart is drawn in the time series' green, not in the
// percentage's blue.
TEST_F(FicherosIguales, ElGraficoEmpiezaPorElTiempoYSeImprime) {
  const auto fichero = [](const char* letras) {
    return QByteArray("\"0\",\"n\",0\r\n\"14.33\",100,\"40\",\"34.5\",#FALSE#,\"1\"\r\n"
                      "40,10,25,3,20,100,200\r\n0,2,0,1,0,1,1\r\n1,1,0,1,0,0,1\r\n") +
           letras + "\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n0,0,128,240,240,180,180,180,255\r\n"
           "86,86,86,180,82,82,70,140,140\r\n180,10,40,255,255,102,0,204,102\r\n";
  };
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-01)10h00m"), fichero("4,3,1,8,2"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-02)10h00m"), fichero("3,1,1,5,4"));
  inst.Escribe(Carpeta() + QStringLiteral("0(2026-01-03)10h00m"), fichero("2,1,1,5,2.5"));
  ArrancaCon(Ajustes(3, 4, 3, 8));
  form().CmdProgreso_Click();
  PanelProgreso* g = form().FrmProgreso();
  ASSERT_TRUE(g->isVisible());
  EXPECT_EQ(g->curva(), 1);
  EXPECT_TRUE(g->ChkVertical()->isChecked());
  EXPECT_FALSE(g->ChkHorizontal()->isChecked());
  EXPECT_EQ(g->tope(), 4);

  prueba::ImpresoraPdf pdf(QStringLiteral("grafico.pdf"));
  form().CmdPrintProg_Click();
  pdf.Retira();
  const QString info = pdf.Info();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
  const auto tamano = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
  ASSERT_TRUE(tamano.hasMatch());
  EXPECT_GT(tamano.captured(1).toDouble(), tamano.captured(2).toDouble());
  const QList<QImage> paginas = pdf.Imagenes(40);
  ASSERT_EQ(paginas.size(), 1);
  const QImage pagina = paginas[0];
  int verdes = 0, azules = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      if (c.green() > 90 && c.red() < 60 && c.blue() < 60) ++verdes;
      if (c.blue() > 140 && c.red() < 60 && c.green() < 60) ++azules;
    }
  EXPECT_GT(verdes, 20);
  EXPECT_LT(azules, verdes / 4);
  form().CmdClose_Click();
}

}  // namespace
}  // namespace zev

// The central tachistoscope's results file: the current layout byte for
// byte, the two older layouts and what a read takes from each, the files
// that do not read, and through the form the search's view, choice and
// cancel with the snapshot, and the format pass over older files.

#include "CorridaZorIR.h"

#include "ResultadosZorIR.h"

#include "BuscaResultados.h"
#include "PanelConmutadores.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace zorir;
using prueba::Arranque;
using prueba::Cambia;
using prueba::Prefe;
using prueba::RunZorIR;

// A run of ten screens of three central characters: 26 of 30 central and
// 38 of 40 corner characters right, 7 central and 9 corner groups, two
// repeats, colour mode 1, the right eye.
const QByteArray kV30 =
    "\"P1\",\"P1(2026-01-05)10h30m\",5\r\n"
    "\"Vuzoduruzurovo\"\r\n\"Tiempo medio = 1.46\"\r\n\"Aciertos:  Grupos  Caracteres\"\r\n"
    "\"Centro      7/10   26/30\"\r\n\"Periferia   9/10   38/40\"\r\n"
    "\"14.33\",50,\"500\",\"57\",#FALSE#,\"1\"\r\n"
    "\"10\",\"0.05\",\"3\",\"30\",\"2\",\"5\",\"10\",\"12\",\"3\",1\r\n"
    "\"v3.0\",1,2,3,4,5,6,2,\"\"\r\n"
    "0,1,0,1,1,2,0,1,2\r\n"
    "26,10,9,10,9\r\n"
    "4,0,1,0,1\r\n"
    "14.567,1.46,10,7,9\r\n"
    "1,2,3,4,5,6,7,8,9\r\n"
    "11,12,13,14,15,16,17,18,19\r\n"
    "21,22,23,24,25,26,27,28,29\r\n";

// The same run in the two older layouts.
QByteArray V25(const QByteArray& v30) { return Cambia(v30, "\"v3.0\",1,2,3,4,5,6,2,\"\"", "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""); }
QByteArray SinMarca(const QByteArray& v30, const QByteArray& p10) {
  QByteArray b = Cambia(v30, "\"v3.0\",1,2,3,4,5,6,2,\"\"", p10);
  return b.left(b.indexOf("1,2,3,4,5,6,7,8,9\r\n"));
}

TEST(ResultadosZorIR, ElFormatoActualSeLeeYSeEscribeIgual) {
  const auto d = LeeResultadosZorIR(kV30);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->formato, FormatoFichero::V30);
  EXPECT_EQ(d->resumen.size(), 5);
  EXPECT_EQ(d->contadores.aciertosPosicion, (std::array<int, 5>{26, 10, 9, 10, 9}));
  EXPECT_EQ(d->contadores.fallosPosicion, (std::array<int, 5>{4, 0, 1, 0, 1}));
  EXPECT_EQ(d->contadores.pantallasCorregidas, 10);
  EXPECT_EQ(d->contadores.gruposCentroBien, 7);
  EXPECT_EQ(d->contadores.gruposPeriferiaBien, 9);
  EXPECT_EQ(d->contadores.repeticiones, 2);
  EXPECT_FLOAT_EQ(d->contadores.tiempoTotal, 14.567f);
  EXPECT_EQ(BytesResultadosZorIR(*d).toStdString(), kV30.toStdString());
}

// What each layout puts in force, over a table and corner colours in use.
TEST(ResultadosZorIR, CadaFormaViejaDaSusColoresYNingunaRepeticion) {
  const ColoresZorIR enUso = {{{90, 90, 90, 90, 90, 90, 90, 90, 90}, {91, 91, 91, 91, 91, 91, 91, 91, 91},
                               {92, 92, 92, 92, 92, 92, 92, 92, 92}}};
  const std::array<int, 6> esquinasEnUso = {7, 7, 7, 7, 7, 7};
  const std::array<int, 9> fila0 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::array<int, 9> fila1 = {11, 12, 13, 14, 15, 16, 17, 18, 19};
  const std::array<int, 9> nueve = {31, 32, 33, 34, 35, 36, 37, 38, 39};
  const struct {
    const char* que;
    QByteArray bytes;
    FormatoFichero formato;
    ColoresZorIR tabla;
    std::array<int, 6> esquinas;
    int repeticiones;
  } casos[] = {
      {"v3.0", kV30, FormatoFichero::V30, {fila0, fila1, {21, 22, 23, 24, 25, 26, 27, 28, 29}}, {1, 2, 3, 4, 5, 6}, 2},
      {"v2.5", V25(kV30), FormatoFichero::V25, {fila0, fila1, {21, 22, 23, 24, 25, 26, 27, 28, 29}}, esquinasEnUso, 0},
      // Without a tag the nine colours are those of the file's mode, 1.
      {"sin marca", SinMarca(kV30, "31,32,33,34,35,36,37,38,39"), FormatoFichero::SinMarca,
       {enUso[0], nueve, enUso[2]}, esquinasEnUso, 0},
      {"sin marca ni colores", SinMarca(kV30, "\"\",,,,,,,,"), FormatoFichero::SinMarca, enUso, esquinasEnUso, 0},
  };
  for (const auto& c : casos) {
    const auto d = LeeResultadosZorIR(c.bytes);
    ASSERT_TRUE(d) << c.que;
    EXPECT_EQ(d->formato, c.formato) << c.que;
    EXPECT_EQ(d->contadores.repeticiones, c.repeticiones) << c.que;
    EXPECT_EQ(d->contadores.aciertosPosicion[0], 26) << c.que;
    const ColoresLeidos colores = ColoresDe(*d, enUso, esquinasEnUso);
    EXPECT_EQ(colores.tabla, c.tabla) << c.que;
    EXPECT_EQ(colores.esquinas, c.esquinas) << c.que;
    // Brought to the current layout it reads as the same run with those colours.
    const auto actual = LeeResultadosZorIR(BytesResultadosZorIR(AFormatoActual(*d, enUso, esquinasEnUso)));
    ASSERT_TRUE(actual) << c.que;
    EXPECT_EQ(actual->formato, FormatoFichero::V30) << c.que;
    EXPECT_EQ(actual->colores, c.tabla) << c.que;
    EXPECT_EQ(ColoresDe(*actual, {}, {}).esquinas, c.esquinas) << c.que;
    EXPECT_EQ(actual->contadores.aciertosPosicion, d->contadores.aciertosPosicion) << c.que;
    EXPECT_EQ(actual->p, AFormatoActual(*d, enUso, esquinasEnUso).p) << c.que;
  }
}

TEST(ResultadosZorIR, UnFicheroIncompletoOFueraDeRangoNoSeLee) {
  QByteArray doce = Cambia(kV30, "m\",5\r\n", "m\",12\r\n");
  for (int k = 0; k < 7; ++k) doce.insert(doce.indexOf("\"14.33\""), "\"x\"\r\n");
  const struct {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"doce lineas de resumen", doce},
      {"falta la ultima linea", kV30.left(kV30.lastIndexOf("21,22"))},
      {"algo tras la ultima linea", kV30 + "1\r\n"},
      {"un color de 256", Cambia(kV30, "1,2,3,4,5,6,7,8,9\r\n", "1,2,3,4,5,6,7,8,256\r\n")},
      {"un contenido 3", Cambia(kV30, "0,1,0,1,1,2,0,1,2", "0,1,0,1,3,2,0,1,2")},
      {"una cuenta que no es numero", Cambia(kV30, "26,10,9,10,9", "\"x\",10,9,10,9")},
      {"un color de esquina negativo", Cambia(kV30, "\"v3.0\",1,", "\"v3.0\",-1,")},
      {"sin marca con un color de texto", SinMarca(kV30, "\"a\",32,33,34,35,36,37,38,39")},
  };
  for (const auto& c : casos) {
    ASSERT_NE(c.bytes, kV30) << c.que;
    EXPECT_FALSE(LeeResultadosZorIR(c.bytes)) << c.que;
  }
}

const QByteArray kEnlaceP1 = "\"P1\",\"\",\"#FALSE#\"\r\n\"\",\"#FALSE#\",\"#FALSE#\"\r\n";

class FicherosZorIR : public RunZorIR {
 protected:
  // One screen a run, no pause.
  void ArrancaP1() {
    Arranca(Prefe("\"500\",\"1\",\"0.1\",\"1\",\"25\",\"3\",\"3\",\"2\",\"3\",0", "0", "1,1,1,0,1,1,\"00\",0,0"),
            kEnlaceP1);
  }
  void UnaPantalla() {
    Inicia();
    Teclea(Respuesta());
    Arranque::Espera([&] { return !form().pruebaEnCurso(); }, 3000);
    ASSERT_FALSE(form().pruebaEnCurso());
  }
  QString Central(const QString& nombre) const { return QStringLiteral("Resul/Central/") + nombre; }
  void Elige(int fila) {
    if (!form().FrmBusca()->isVisible()) form().CmdLee_Click();
    form().ListaFichBusca_Click(fila);
  }
};

// A file opened from the search gives its settings, options, colours and
// counts; chosen and written again it gives the same run.
TEST_F(FicherosZorIR, UnFicheroElegidoSeVeYSeReescribeIgual) {
  const QString nombre = QStringLiteral("P1(2026-01-05)10h30m");
  inst.Escribe(Central(nombre), kV30);
  ArrancaP1();
  form().CmdLee_Click();
  ASSERT_EQ(form().busqueda().ultimo, 0);
  Elige(0);
  form().CmdOKLee_Click();
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  EXPECT_TRUE(arranque->preguntas.isEmpty());
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_TRUE(form().CmdPrograma()->text().endsWith(QStringLiteral(" - ") + nombre));
  const QStringList datos = {"500", "10", "0.05", "3", "30", "2", "5", "10", "12"};
  for (int k = 0; k < kDatos; ++k) EXPECT_EQ(form().TextoDato(k), datos[k]) << k;
  EXPECT_EQ(form().indiceFuente(), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Negrita), 1);
  EXPECT_EQ(form().conmutador(Conmutador::Capital), 0);
  EXPECT_EQ(form().conmutador(Conmutador::Sonido), 1);
  EXPECT_EQ(form().codigoOjo(), 2);
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kContenidoPeriferia]), 2);
  EXPECT_EQ(EnteroDe(form().prefeZorIR().p[kModoColor]), 1);
  EXPECT_EQ(form().colorFondo(), QColor(11, 12, 13));
  EXPECT_EQ(form().contadores().aciertosPosicion[0], 26);
  EXPECT_EQ(form().contadores().repeticiones, 2);
  EXPECT_FALSE(form().resultadosSinGrabar());
  ASSERT_TRUE(form().GrabaResultados());
  const auto escrito = LeeResultadosZorIR(inst.Lee(Central(nombre)));
  ASSERT_TRUE(escrito);
  const auto leido = LeeResultadosZorIR(kV30);
  EXPECT_EQ(escrito->p, leido->p);
  EXPECT_EQ(escrito->comun, leido->comun);
  EXPECT_EQ(escrito->colores, leido->colores);
  EXPECT_EQ(escrito->contadores.aciertosPosicion, leido->contadores.aciertosPosicion);
  EXPECT_EQ(escrito->contadores.fallosPosicion, leido->contadores.fallosPosicion);
  EXPECT_EQ(escrito->contadores.repeticiones, 2);
}

// Viewing files puts nothing of the run on show at risk: Cancel brings
// back its settings, colours, repeats and counts with its unsaved mark,
// OK over it asks first, and another patient's file is only viewed.
TEST_F(FicherosZorIR, CancelarDevuelveLaCorridaYOtroPacienteSoloSeVe) {
  inst.Escribe(Central(QStringLiteral("P1(2026-01-05)10h30m")), kV30);
  inst.Escribe(Central(QStringLiteral("P2(2026-01-05)11h00m")), Cambia(kV30, "\"P1\",\"P1(", "\"P2\",\"P2("));
  ArrancaP1();
  UnaPantalla();
  ASSERT_TRUE(form().resultadosSinGrabar());
  const ContadoresZorIR antes = form().contadores();
  const QColor fondo = form().colorFondo();
  Elige(0);
  ASSERT_EQ(form().contadores().pantallasCorregidas, 10);
  EXPECT_FLOAT_EQ(form().contadores().centralesMostrados, 30);
  ASSERT_NE(form().colorFondo(), fondo);
  EXPECT_EQ(form().vistaDatos(), 0);
  form().CmdCancelaBusca_Click();
  EXPECT_FALSE(form().FrmBusca()->isVisible());
  EXPECT_EQ(form().vistaDatos(), 1);
  EXPECT_EQ(form().contadores().pantallasCorregidas, antes.pantallasCorregidas);
  EXPECT_EQ(form().contadores().aciertosPosicion, antes.aciertosPosicion);
  EXPECT_EQ(form().contadores().repeticiones, antes.repeticiones);
  EXPECT_EQ(form().TextoDato(1), QStringLiteral("1"));
  EXPECT_EQ(form().colorFondo(), fondo);
  EXPECT_EQ(form().prefeZorIR().p, LeePrefeZorIR(inst.Lee(QStringLiteral("Pref/PrefeCentral")))->p);
  EXPECT_TRUE(form().resultadosSinGrabar());
  EXPECT_EQ(form().IDPaciente(), QStringLiteral("P1"));

  arranque->respuestaPregunta = false;
  Elige(0);
  form().CmdOKLee_Click();
  ASSERT_EQ(arranque->preguntas.size(), 1);
  EXPECT_TRUE(form().FrmBusca()->isVisible());
  form().CmdCancelaBusca_Click();

  form().CmdLee_Click();
  form().FrmBusca()->IDBusca()->clear();
  form().CmdIniciaBusca_Click();
  const int otro = static_cast<int>(form().busqueda().Nombres().indexOf(QStringLiteral("P2(2026-01-05)11h00m")));
  ASSERT_GE(otro, 0);
  form().ListaFichBusca_Click(otro);
  EXPECT_EQ(form().contadores().pantallasCorregidas, 10);
  arranque->errores.clear();
  form().CmdOKLee_Click();
  EXPECT_EQ(arranque->errores.size(), 1);
  EXPECT_TRUE(form().FrmBusca()->isVisible());
  form().CmdCancelaBusca_Click();
  EXPECT_EQ(form().contadores().pantallasCorregidas, antes.pantallasCorregidas);
  EXPECT_TRUE(form().resultadosSinGrabar());
}

// A file that does not read says so, changes no setting and leaves no
// other file's results on show; the first
// search of every patient writes the older files in the current layout,
// each with its own patient and name, and leaves a damaged one alone.
TEST_F(FicherosZorIR, UnFicheroMaloNoCambiaNadaYElPasoReescribeLosViejos) {
  const QString v25 = QStringLiteral("P1(2020-01-01)10h00m");
  const QString viejo = QStringLiteral("P2(2019-01-01)10h00m");
  const QString malo = QStringLiteral("P1(2018-01-01)10h00m");
  inst.Escribe(Central(v25), V25(kV30));
  inst.Escribe(Central(viejo), Cambia(SinMarca(kV30, "31,32,33,34,35,36,37,38,39"), "\"P1\",\"P1(2026-01-05)10h30m\"",
                                       "\"P2\",\"P2(2026-01-05)10h30m\""));
  inst.Escribe(Central(malo), kV30 + "1\r\n");
  ArrancaP1();
  form().CmdLee_Click();
  const int bueno = static_cast<int>(form().busqueda().Nombres().indexOf(v25));
  const int fila = static_cast<int>(form().busqueda().Nombres().indexOf(malo));
  ASSERT_GE(fila, 0);
  ASSERT_GE(bueno, 0);
  form().ListaFichBusca_Click(bueno);
  ASSERT_GT(form().contadores().pantallasCorregidas, 0);
  const QString dato = form().TextoDato(1);
  const QColor fondo = form().colorFondo();
  form().ListaFichBusca_Click(fila);
  ASSERT_EQ(arranque->errores.size(), 1);
  EXPECT_TRUE(arranque->errores[0].startsWith(QStringLiteral("Error de lectura")));
  EXPECT_TRUE(arranque->errores[0].contains(malo));
  // No setting changes, and the file viewed before is no longer on show.
  EXPECT_EQ(form().TextoDato(1), dato);
  EXPECT_EQ(form().colorFondo(), fondo);
  EXPECT_EQ(form().contadores().pantallasCorregidas, 0);
  EXPECT_TRUE(form().ficheroResultados().isEmpty());
  EXPECT_TRUE(form().FrmBusca()->FileBusca()->text().isEmpty());

  arranque->errores.clear();
  form().FrmBusca()->IDBusca()->clear();
  form().CmdIniciaBusca_Click();
  EXPECT_TRUE(arranque->errores.isEmpty()) << arranque->errores.join(u'|').toStdString();
  EXPECT_EQ(inst.Lee(Central(malo)), kV30 + "1\r\n");
  const auto a = LeeResultadosZorIR(inst.Lee(Central(v25)));
  const auto b = LeeResultadosZorIR(inst.Lee(Central(viejo)));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->formato, FormatoFichero::V30);
  EXPECT_EQ(b->formato, FormatoFichero::V30);
  EXPECT_EQ(a->id, QStringLiteral("P1"));
  EXPECT_EQ(b->id, QStringLiteral("P2"));
  EXPECT_EQ(a->nombre, v25);
  EXPECT_EQ(b->nombre, viejo);
  EXPECT_EQ(b->colores[1], (std::array<int, 9>{31, 32, 33, 34, 35, 36, 37, 38, 39}));
  EXPECT_EQ(a->contadores.repeticiones, 0);
  EXPECT_EQ(a->contadores.aciertosPosicion[0], 26);
  // The run on show is what it was before the pass.
  EXPECT_EQ(form().colorFondo(), fondo);
}

}  // namespace
}  // namespace zev

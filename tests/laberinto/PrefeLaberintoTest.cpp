// PrefeMaze and PrefePath byte for byte both ways: the defaults as written,
// a file read and written back unchanged, the maze's flags by position, the
// limit rules and the files that must give way to the defaults.

#include "PrefeLaberinto.h"

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

const QByteArray kColoresMaze =
    "0,0,192\r\n255,255,0\r\n0,255,0\r\n0,255,0\r\n128,128,255\r\n255,255,255\r\n"
    "160,160,160\r\n70,140,140\r\n70,140,140\r\n164,95,95\r\n164,95,95\r\n70,140,140\r\n"
    "128,128,255\r\n255,255,0\r\n86,86,86\r\n164,95,95\r\n164,95,95\r\n255,255,0\r\n";
const QByteArray kColoresPath =
    "0,0,192\r\n255,255,128\r\n128,255,128\r\n128,128,255\r\n255,255,0\r\n128,128,255\r\n"
    "160,160,160\r\n164,95,95\r\n70,140,140\r\n164,95,95\r\n164,95,95\r\n70,140,140\r\n"
    "180,10,40\r\n255,15,0\r\n255,204,0\r\n44,0,140\r\n153,204,255\r\n70,140,140\r\n";

const QByteArray kDefectoMaze = "\"0\"\r\n5,15,19,4,0,0,8,1,100,100,\"000\"\r\n" + kColoresMaze +
                                "600,0\r\n60,0\r\n100,80\r\n31,5\r\n41,5\r\n4,1\r\n";
const QByteArray kDefectoPath = "\"0\"\r\n0,16,10,3,0,0,10,1,5,100,100,0\r\n" + kColoresPath +
                                "600,0\r\n60,0\r\n100,80\r\n400,50\r\n31,5\r\n41,5\r\n4,1\r\n";

TEST(PrefeLaberinto, LosDefectosSeEscribenByteAByte) {
  for (auto [programa, bytes] : {std::pair{Programa::Maze, kDefectoMaze}, {Programa::Path, kDefectoPath}}) {
    EXPECT_EQ(BytesPrefeLaberinto(PrefeDefecto(programa)), bytes);
    const auto leido = LeePrefeLaberinto(programa, bytes);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, PrefeDefecto(programa));
  }
}

// Files of a patient with every value of its own: read, then written back
// the same bytes.
TEST(PrefeLaberinto, UnFicheroSeLeeYSeReescribeIgual) {
  const QByteArray maze = "\"ana-7\"\r\n2.5,21,13,3,2,7,6.5,1.25,80.5,90,\"212\"\r\n" + kColoresMaze +
                          "500,10\r\n30,1\r\n95,85\r\n25,7\r\n35,9\r\n3,1\r\n";
  const auto m = LeePrefeLaberinto(Programa::Maze, maze);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "ana-7");
  EXPECT_EQ(ValoresDatos(*m), (std::vector<double>{80.5, 2.5, 90, 13, 21, 3}));
  EXPECT_EQ(m->modoColor, 2);
  EXPECT_EQ(m->reservado, 7);
  EXPECT_EQ(m->anchoLinea, 6.5);
  EXPECT_EQ(m->reservadoReal, 1.25);
  EXPECT_EQ((Indicadores{m->ojo, m->sonido, m->entrada}), (Indicadores{2, 1, 2}));
  EXPECT_EQ(m->limites[3], (Limites{25, 7}));
  EXPECT_EQ(BytesPrefeLaberinto(*m), maze);

  const QByteArray path = "\"luis\"\r\n12,33,21,2,1,0,14.5,1,40,85,250,1\r\n" + kColoresPath +
                          "500,10\r\n30,1\r\n95,85\r\n300,60\r\n25,7\r\n35,9\r\n3,1\r\n";
  const auto p = LeePrefeLaberinto(Programa::Path, path);
  ASSERT_TRUE(p);
  EXPECT_EQ(ValoresDatos(*p), (std::vector<double>{40, 12, 85, 250, 21, 33, 2}));
  EXPECT_EQ(p->ojo, 1);
  EXPECT_EQ(p->anchoLinea, 14.5);
  EXPECT_EQ(p->limites[3], (Limites{300, 60}));
  EXPECT_EQ(BytesPrefeLaberinto(*p), path);
}

// The path keeps its working time, board size and path width as whole
// numbers, rounded half to even; the maze keeps its time as typed.
TEST(PrefeLaberinto, ElCaminoRedondeaSusEnteros) {
  const struct {
    const char* tiempo;
    double path;
    double maze;
  } casos[] = {{"2.5", 2, 2.5}, {"3.5", 4, 3.5}, {"7", 7, 7}};
  for (const auto& c : casos) {
    QByteArray path = kDefectoPath;
    path.replace("\r\n0,16,", QByteArray("\r\n") + c.tiempo + ",16,");
    path.replace("5,100,100,0\r\n", "5,99.5,100.5,0\r\n");
    const auto p = LeePrefeLaberinto(Programa::Path, path);
    ASSERT_TRUE(p) << c.tiempo;
    EXPECT_EQ(p->minutos, c.path) << c.tiempo;
    EXPECT_EQ(p->tamano, 100);
    EXPECT_EQ(p->anchoCamino, 100);
    QByteArray maze = kDefectoMaze;
    maze.replace("\r\n5,15,", QByteArray("\r\n") + c.tiempo + ",15,");
    const auto m = LeePrefeLaberinto(Programa::Maze, maze);
    ASSERT_TRUE(m) << c.tiempo;
    EXPECT_EQ(m->minutos, c.maze) << c.tiempo;
  }
}

// The flags text read by position, each missing digit 0; always written as
// three digits.
TEST(PrefeLaberinto, LasCifrasDelLaberintoSeLeenPorPosicion) {
  const struct {
    const char* campo;
    Indicadores esperado;
  } casos[] = {{"\"\"", {0, 0, 0}},     {"\"1\"", {1, 0, 0}},   {"\"01\"", {0, 1, 0}}, {"\"012\"", {0, 1, 2}},
               {"\"0000\"", {0, 0, 0}}, {"\"2x3\"", {2, 0, 3}}, {"12", {1, 1, 0}}};
  for (const auto& c : casos) {
    QByteArray bytes = kDefectoMaze;
    bytes.replace("\"000\"", c.campo);
    const auto p = LeePrefeLaberinto(Programa::Maze, bytes);
    ASSERT_TRUE(p) << c.campo;
    EXPECT_EQ((Indicadores{p->ojo, p->sonido, p->entrada}), c.esperado) << c.campo;
  }
  EXPECT_EQ(TextoIndicadores({0, 1, 3}), "013");
}

// Limits missing, or one pair whose largest value is not above its
// smallest: every pair takes the built-in limits; the rest is read.
TEST(PrefeLaberinto, LasReglasDeLosLimites) {
  for (Programa programa : {Programa::Maze, Programa::Path}) {
    const QByteArray defecto = programa == Programa::Maze ? kDefectoMaze : kDefectoPath;
    const QByteArray colores = programa == Programa::Maze ? kColoresMaze : kColoresPath;
    const QByteArray sinLimites = defecto.left(defecto.indexOf(colores) + colores.size());
    QByteArray propio = defecto;
    propio.replace("60,0\r\n100,80", "30,2\r\n100,80");
    QByteArray igual = propio;
    igual.replace("100,80", "90,90");
    QByteArray invertido = propio;
    invertido.replace("100,80", "80,100");
    QByteArray dosSalidasSinLimites = sinLimites;
    dosSalidasSinLimites.replace(",4,0,0,", ",2,0,0,").replace(",3,0,0,", ",2,0,0,");
    const struct {
      QByteArray bytes;
      bool propios;
    } casos[] = {{propio, true}, {sinLimites, false}, {igual, false}, {invertido, false}, {dosSalidasSinLimites, false}};
    for (const auto& c : casos) {
      const auto p = LeePrefeLaberinto(programa, c.bytes);
      ASSERT_TRUE(p) << c.bytes.toStdString();
      EXPECT_EQ(p->limites[1], (c.propios ? Limites{30, 2} : Limites{60, 0})) << c.bytes.toStdString();
      EXPECT_EQ(p->limites.size(), size_t(NumeroDatos(programa)));
    }
    const auto corto = LeePrefeLaberinto(programa, dosSalidasSinLimites);
    EXPECT_EQ(corto->salidas, 2);
  }
}

TEST(PrefeLaberinto, LosFicherosDanadosDanLosDefectos) {
  const struct {
    Programa programa;
    QByteArray de;
    QByteArray a;
  } casos[] = {
      {Programa::Maze, "86,86,86\r\n", "86,86\r\n"},      // a colour line one short
      {Programa::Maze, "0,0,192", "0,0,300"},             // a colour outside 0..255
      {Programa::Maze, ",4,0,0,8", ",4,3,0,8"},           // a colour mode outside 0..2
      {Programa::Maze, "19,4,", "x,4,"},                  // rows no number
      {Programa::Maze, "41,5\r\n4,1\r\n", "41,5\r\n4"},   // ends inside the limits
      {Programa::Path, "100,100,0\r\n", "100,100,5\r\n"}, // an eye outside 0..2
      {Programa::Path, "100,100,0\r\n", "100,100\r\n"},   // line 2 short
      {Programa::Path, "", ""},
  };
  for (const auto& c : casos) {
    QByteArray bytes = c.programa == Programa::Maze ? kDefectoMaze : kDefectoPath;
    if (c.de.isEmpty()) bytes.clear();
    else bytes.replace(c.de, c.a);
    EXPECT_FALSE(LeePrefeLaberinto(c.programa, bytes)) << bytes.toStdString();
  }
}

}  // namespace
}  // namespace zev::laberinto

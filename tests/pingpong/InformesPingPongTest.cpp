// The top ten and the report rows of the ping-pong game, by tables.

#include "InformesPingPong.h"

#include <gtest/gtest.h>

namespace zev::pingpong {
namespace {

ResultadoPingPong Partida(const char* id, int puntos, double minutos = 5, int ppm = 100) {
  JugadaPingPong j;
  j.id = QString::fromLatin1(id);
  j.minutos = minutos;
  j.puntos = puntos;
  j.segundos = 150;
  j.porMinuto = ppm;
  return ResultadoDe(j);
}

// Higher points first; of two games of 500 the one read first keeps the
// higher place; a game without a time limit or of 0 points never enters;
// the eleventh best drops out.
TEST(DiezMejores, OrdenPorPuntos) {
  DiezMejores diez{};
  EntraEnDiez(diez, Partida("a", 500, 5, 10));
  EntraEnDiez(diez, Partida("b", 700));
  EntraEnDiez(diez, Partida("c", 500, 5, 20));
  EntraEnDiez(diez, Partida("sin", 9000, 0));
  EntraEnDiez(diez, Partida("cero", 0));
  EXPECT_EQ(diez[0], (PuestoDiez{700, 100, "b"}));
  EXPECT_EQ(diez[1], (PuestoDiez{500, 10, "a"}));
  EXPECT_EQ(diez[2], (PuestoDiez{500, 20, "c"}));
  EXPECT_EQ(diez[3].puntos, 0);
  for (int k = 0; k < 10; ++k) EntraEnDiez(diez, Partida("x", 600 + k));
  EXPECT_EQ(diez[0].id, "b");
  EXPECT_EQ(diez[1].puntos, 609);
  EXPECT_EQ(diez[9].puntos, 601);
  // An older file's points per minute stand in line 4.
  DiezMejores viejo{};
  FormatoPingPong f;
  EntraEnDiez(viejo, *f.LeeResultado("\"7\",\"7(2003-01-02)10h00m\",0\r\n\"1\",\"5\",\"600\",\"1\",120\r\n"));
  EXPECT_EQ(viejo[0], (PuestoDiez{600, 120, "7"}));
}

TEST(DiezMejores, LineasDeLaLista) {
  DiezMejores diez{};
  diez[0] = {1234, 246.6, "P1"};
  diez[1] = {800, 80, "LARGO12345"};
  const QStringList l = LineasDiez(diez, "    10 mejores puntuaciones", "ID         Puntos  ppmin");
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "         10 mejores puntuaciones");
  EXPECT_EQ(l[3], "     ID         Puntos  ppmin");
  EXPECT_EQ(l[4], " 1   P1          1234      247");
  EXPECT_EQ(l[5], " 2   LARGO12345    800       80");
}

TEST(InformePingPong, FilasYCabecera) {
  const QString nombre = QStringLiteral("P1(2024-03-01)09h05m");
  // 700 points in 150.2 s: 2:30; an older file's time from its points per minute.
  EXPECT_EQ(FilaInforme(nombre, Partida("P1", 700)).size(), 10 + 3 + 6 + 8 + 9 + 9);
  JugadaPingPong j;
  j.puntos = 700;
  j.segundos = 150.2;
  j.porMinuto = 280;
  EXPECT_EQ(FilaInforme(nombre, ResultadoDe(j)), "2024-03-01   09h05m     700     2:30      280");
  j.segundos = 59.6;  // rounded before the minutes are taken: 1:00
  EXPECT_EQ(FilaInforme(nombre, ResultadoDe(j)), "2024-03-01   09h05m     700     1:00      280");
  FormatoPingPong f;
  const auto viejo = f.LeeResultado("\"7\",\"7(2003-01-02)10h00m\",0\r\n\"1\",\"5\",\"600\",\"1\",120\r\n");
  EXPECT_EQ(FilaInforme("7(2003-01-02)10h00m", viejo), "2003-01-02   10h00m     600     5:00      120");
  // A file that did not read keeps its date and hour.
  EXPECT_EQ(FilaInforme(nombre, std::nullopt), QStringLiteral("2024-03-01   09h05m").leftJustified(45, u' '));
  const QStringList c = CabeceraInforme("Informe. Ping Pong", "P1", "2024-03-01", "    Dia");
  EXPECT_EQ(c[0], QString(16, u' ') + "Informe. Ping Pong");
  EXPECT_EQ(c[1], "ID: P1" + QString(30, u' ') + "2024-03-01");
  EXPECT_EQ(c[2], "    Dia");
}

}  // namespace
}  // namespace zev::pingpong

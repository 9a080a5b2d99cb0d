// The results file of a maze and a path run, read back field by field
// and line by line: the maze's negated summary count and six colour roles
// of each mode, the path's positive count, its sums line and four roles.

#include "FicheroLaberinto.h"

#include "Registro.h"

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

DatosFicheroLaberinto Datos(Programa p) {
  DatosFicheroLaberinto d;
  d.programa = p;
  d.id = QStringLiteral("ana-7");
  d.nombre = QStringLiteral("ana-7(2026-03-02)10h05m3");
  d.resumen = {QStringLiteral("Laberintos. Color normal"), QStringLiteral("uno"), QStringLiteral("dos"),
               QStringLiteral("tres")};
  d.modoColor = 2;
  d.minutos = p == Programa::Maze ? 4.5 : 6;
  d.columnas = 15;
  d.filas = 19;
  d.salidas = 4;
  d.reservadoReal = 1;
  d.distancia = 40.5;
  d.tamano = 90;
  d.anchoCamino = 120;
  d.ojo = 2;
  d.sonido = 1;
  d.entrada = 3;
  d.transcurrido = 2.5;
  d.relojPresentacion = 36300.5;
  d.resueltos = 3;
  d.erroresSolucion = 1;
  d.tiempoSolucion = 12.25;
  d.presentados = 5;
  d.relojTrazado = 0;
  d.trazados = 2;
  d.erroresTrazado = 4;
  d.tiempoTrazado = 30.5;
  d.sumaCortos = 30;
  d.sumaMovimientos = 40;
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 18; ++i) d.colores[m][i] = 10 * m + i;
  return d;
}

TEST(FicheroLaberinto, ElLaberintoConSeisRolesPorModo) {
  const QByteArray bytes = BytesFicheroLaberinto(Datos(Programa::Maze));
  EXPECT_EQ(bytes.count("\r\n"), 26);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  LectorRegistros l(bytes);
  EXPECT_EQ(*l.LeeTexto(), "ana-7");
  EXPECT_EQ(*l.LeeTexto(), "ana-7(2026-03-02)10h05m3");
  EXPECT_EQ(*l.LeeEntero(), -4);
  for (const char* linea : {"Laberintos. Color normal", "uno", "dos", "tres"}) EXPECT_EQ(*l.LeeTexto(), linea);
  // The working time as whole minutes (4.5 to the even 4), the flags text
  // of eye, sound and entry.
  for (double v : {2.0, 4.0, 15.0, 19.0, 4.0, 1.0, 40.5, 90.0}) EXPECT_DOUBLE_EQ(*l.LeeNumero(), v);
  EXPECT_EQ(*l.LeeTexto(), "213");
  for (double v : {2.5, 36300.5, 3.0, 1.0, 12.25, 5.0, 0.0, 2.0, 4.0, 30.5}) EXPECT_DOUBLE_EQ(*l.LeeNumero(), v);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 18; ++i) EXPECT_EQ(*l.LeeEntero(), 10 * m + i) << m << " " << i;
  EXPECT_FALSE(l.Lee());
  EXPECT_TRUE(bytes.split('\n').at(5).startsWith("2,4,15,19,4,"));
}

TEST(FicheroLaberinto, ElCaminoConSusSumasYCuatroRoles) {
  const QByteArray bytes = BytesFicheroLaberinto(Datos(Programa::Path));
  EXPECT_EQ(bytes.count("\r\n"), 21);
  LectorRegistros l(bytes);
  EXPECT_EQ(*l.LeeTexto(), "ana-7");
  EXPECT_EQ(*l.LeeTexto(), "ana-7(2026-03-02)10h05m3");
  EXPECT_EQ(*l.LeeEntero(), 4);
  for (int k = 0; k < 4; ++k) l.LeeTexto();
  for (double v : {2.0, 6.0, 15.0, 19.0, 4.0, 1.0, 40.5, 90.0, 120.0, 2.0}) EXPECT_DOUBLE_EQ(*l.LeeNumero(), v);
  for (double v : {2.5, 36300.5, 3.0, 1.0, 12.25, 5.0, 0.0, 2.0, 4.0, 30.5, 30.0, 40.0})
    EXPECT_DOUBLE_EQ(*l.LeeNumero(), v);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 12; ++i) EXPECT_EQ(*l.LeeEntero(), 10 * m + i) << m << " " << i;
  EXPECT_FALSE(l.Lee());
  EXPECT_EQ(bytes.split('\n').at(8), "30,40\r");
}

// The format keeps a file as read and never takes one for an older
// layout; bytes that are not such a file do not open.
TEST(FicheroLaberinto, ElFormatoGuardaCadaFicheroTalCual) {
  const FormatoLaberinto formato([] { return BytesFicheroLaberinto(Datos(Programa::Path)); });
  for (Programa p : {Programa::Maze, Programa::Path}) {
    const QByteArray bytes = BytesFicheroLaberinto(Datos(p));
    const auto leido = formato.Lee(bytes);
    ASSERT_TRUE(leido);
    EXPECT_FALSE(formato.EsViejo(*leido));
    EXPECT_EQ(formato.Bytes(*leido), bytes);
    EXPECT_FALSE(formato.Sesion(*leido, QStringLiteral("a(2026-03-02)10h05m")));
  }
  for (const QByteArray& malo : {QByteArray(), QByteArray("\"a\",\"b\",3\r\n"), QByteArray("\"a\",\"b\",-4\r\n\"x\"\r\n")})
    EXPECT_FALSE(formato.Lee(malo)) << malo.toStdString();
  const auto corrida = formato.Corrida();
  ASSERT_TRUE(corrida);
  EXPECT_EQ(formato.Bytes(*corrida), BytesFicheroLaberinto(Datos(Programa::Path)));
}

}  // namespace
}  // namespace zev::laberinto

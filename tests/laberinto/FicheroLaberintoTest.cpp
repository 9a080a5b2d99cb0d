// The results file of a maze and a path run, read back field by field
// and line by line: the maze's negated summary count and six colour roles
// of each mode, the path's positive count, its sums line and four roles.

#include "FicheroLaberinto.h"

#include "Registro.h"

#include <QFile>
#include <QTemporaryDir>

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

// The lines of a file, each with its CR LF.
QList<QByteArray> Lineas(const QByteArray& bytes) {
  QList<QByteArray> l = bytes.split('\n');
  l.removeLast();
  for (QByteArray& x : l) x += '\n';
  return l;
}

// The maze's older layout: a positive count and four roles a mode.
QByteArray MazeViejo(const DatosFicheroLaberinto& d) {
  const QList<QByteArray> l = Lineas(BytesFicheroLaberinto(d));
  QByteArray bytes = l[0];
  bytes.replace(",-4\r", ",4\r");
  for (int k = 1; k < 8; ++k) bytes += l[k];
  for (int modo = 0; modo < 3; ++modo)
    for (int r = 0; r < 4; ++r) bytes += l[8 + 6 * modo + r];
  return bytes;
}

// Both layouts read back whole and are written again byte for byte.
TEST(FicheroLaberinto, CadaFormatoSeLeeYSeEscribeIgual) {
  for (Programa p : {Programa::Maze, Programa::Path}) {
    const DatosFicheroLaberinto d = Datos(p);
    const QByteArray bytes = BytesFicheroLaberinto(d);
    const auto leido = LeeFicheroLaberinto(p, bytes);
    ASSERT_TRUE(leido);
    EXPECT_FALSE(leido->viejo);
    EXPECT_EQ(BytesFicheroLaberinto(*leido), bytes);
    EXPECT_EQ(leido->id, d.id);
    EXPECT_EQ(leido->resumen, d.resumen);
    EXPECT_EQ(leido->columnas, 15);
    EXPECT_EQ(leido->filas, 19);
    EXPECT_EQ(leido->salidas, 4);
    EXPECT_DOUBLE_EQ(leido->distancia, 40.5);
    EXPECT_EQ(leido->ojo, 2);
    EXPECT_EQ(leido->presentados, 5);
    EXPECT_DOUBLE_EQ(leido->tiempoTrazado, 30.5);
    if (p == Programa::Maze) {
      EXPECT_EQ(leido->sonido, 1);
      EXPECT_EQ(leido->entrada, 3);
      EXPECT_EQ(leido->colores, d.colores);
    } else {
      EXPECT_DOUBLE_EQ(leido->anchoCamino, 120);
      EXPECT_EQ(leido->sumaCortos, 30);
      EXPECT_EQ(leido->sumaMovimientos, 40);
    }
  }
}

// The older maze layout: roles 5 and 6 of each mode from roles 4 and 2;
// the format pass writes it in the current layout with every other value
// as read, and leaves current files and files that do not read as they are.
TEST(FicheroLaberinto, ElLaberintoViejoPasaAlFormatoActual) {
  DatosFicheroLaberinto d = Datos(Programa::Maze);
  d.minutos = 7;
  const QByteArray viejo = MazeViejo(d);
  const auto leido = LeeFicheroLaberinto(Programa::Maze, viejo);
  ASSERT_TRUE(leido);
  EXPECT_TRUE(leido->viejo);
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(leido->colores[m][12 + k], d.colores[m][9 + k]);
      EXPECT_EQ(leido->colores[m][15 + k], d.colores[m][3 + k]);
    }
  DatosFicheroLaberinto esperado = d;
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k) {
      esperado.colores[m][12 + k] = d.colores[m][9 + k];
      esperado.colores[m][15 + k] = d.colores[m][3 + k];
    }
  QTemporaryDir dir;
  const QString carpeta = dir.path();
  const auto escribe = [&](const QString& nombre, const QByteArray& bytes) {
    QFile f(carpeta + u'/' + nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  DatosFicheroLaberinto otro = Datos(Programa::Maze);
  otro.id = QStringLiteral("eva");
  otro.columnas = 41;
  otro.distancia = 60;
  const QByteArray actual = BytesFicheroLaberinto(otro);
  const QByteArray cortado = viejo.left(viejo.size() - 12);
  escribe(QStringLiteral("ana-7(2026-03-02)10h05m3"), viejo);
  escribe(QStringLiteral("eva(2026-03-03)10h05m3"), actual);
  escribe(QStringLiteral("ana-7(2026-03-04)10h05m3"), cortado);
  const FormatoLaberinto formato(Programa::Maze);
  const QStringList nombres = {QStringLiteral("ana-7(2026-03-04)10h05m3"), QStringLiteral("eva(2026-03-03)10h05m3"),
                               QStringLiteral("ana-7(2026-03-02)10h05m3")};
  EXPECT_TRUE(HayFicherosViejos(formato, carpeta, nombres));
  const InformeFormato informe = PasaAFormatoActual(formato, carpeta, nombres, Reescritura::Viejos);
  EXPECT_EQ(informe.reescritos, QStringList{QStringLiteral("ana-7(2026-03-02)10h05m3")});
  EXPECT_EQ(informe.ilegibles, QStringList{QStringLiteral("ana-7(2026-03-04)10h05m3")});
  const auto lee = [&](const QString& nombre) {
    QFile f(carpeta + u'/' + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray reescrito = lee(QStringLiteral("ana-7(2026-03-02)10h05m3"));
  EXPECT_EQ(reescrito, BytesFicheroLaberinto(esperado));
  EXPECT_EQ(reescrito.count("\r\n"), 26);
  EXPECT_EQ(lee(QStringLiteral("eva(2026-03-03)10h05m3")), actual);
  EXPECT_EQ(lee(QStringLiteral("ana-7(2026-03-04)10h05m3")), cortado);
  // Written again with every file read, each keeps its own values.
  PasaAFormatoActual(formato, carpeta, nombres, Reescritura::Todos);
  EXPECT_EQ(lee(QStringLiteral("ana-7(2026-03-02)10h05m3")), BytesFicheroLaberinto(esperado));
  EXPECT_EQ(lee(QStringLiteral("eva(2026-03-03)10h05m3")), actual);
}

// A file cut short anywhere, or with a value out of its range, does not
// read; the maze's distance that is no number reads as 0; a path file with
// a negative count holds six roles a mode.
TEST(FicheroLaberinto, LosFicherosDanadosNoSeLeen) {
  for (Programa p : {Programa::Maze, Programa::Path}) {
    const QList<QByteArray> l = Lineas(BytesFicheroLaberinto(Datos(p)));
    QByteArray parte;
    for (int k = 0; k + 1 < l.size(); ++k) {
      parte += l[k];
      EXPECT_FALSE(LeeFicheroLaberinto(p, parte)) << k;
    }
    const auto cambia = [&](int linea, const QByteArray& de, const QByteArray& a) {
      QList<QByteArray> m = l;
      m[linea].replace(de, a);
      return m.join();
    };
    EXPECT_FALSE(LeeFicheroLaberinto(p, cambia(5, "2,", "5,"))) << "mode";
    EXPECT_FALSE(LeeFicheroLaberinto(p, cambia(5, ",15,19,", ",99,19,"))) << "columns";
    EXPECT_FALSE(LeeFicheroLaberinto(p, cambia(5, ",15,19,4,", ",15,19,0,"))) << "exits";
    EXPECT_FALSE(LeeFicheroLaberinto(p, cambia(l.size() - 1, "\r", "0\r"))) << "colour";
    EXPECT_FALSE(LeeFicheroLaberinto(p, cambia(6, ",3,1,", ",-3,1,"))) << "solved";
  }
  QList<QByteArray> m = Lineas(BytesFicheroLaberinto(Datos(Programa::Maze)));
  m[5].replace(",40.5,", ",\"abc\",");
  const auto sinDistancia = LeeFicheroLaberinto(Programa::Maze, m.join());
  ASSERT_TRUE(sinDistancia);
  EXPECT_EQ(sinDistancia->distancia, 0);
  // The path with -4 and eighteen colour lines.
  DatosFicheroLaberinto d = Datos(Programa::Maze);
  QList<QByteArray> maze = Lineas(BytesFicheroLaberinto(d));
  QList<QByteArray> path = Lineas(BytesFicheroLaberinto(Datos(Programa::Path)));
  QByteArray seis = path[0];
  seis.replace(",4\r", ",-4\r");
  for (int k = 1; k < 9; ++k) seis += path[k];
  for (int k = 8; k < 26; ++k) seis += maze[k];
  const auto leido = LeeFicheroLaberinto(Programa::Path, seis);
  ASSERT_TRUE(leido);
  EXPECT_TRUE(leido->seisRoles);
  EXPECT_EQ(leido->colores, d.colores);
}

}  // namespace
}  // namespace zev::laberinto

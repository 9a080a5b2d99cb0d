/*
 * Turns the set of installed test families into two lists: the folders of their tests and the
 * export programs found on disk. SeleccionaPosiciones makes the one choice both lists rest on, as
 * pairs of a table and an entry; CarpetasFamilia and ProgramasFamilia then read that entry from
 * their own tables. For each family the two tables have the same length, so one range fits both,
 * but their order can differ: Vision entry 1 is the folder Cartas and the program RdCSF.
 */
#include "CarpetasFamilias.h"

#include "Proceso.h"

#include <QDir>
#include <QSet>

namespace zev {
namespace {

// The sport and neuro families name the folders and export programs of
// their own tests; these are the names this suite gives them.
QStringList Numerados(const QString& raiz, int cuantos) {
  QStringList nombres;
  for (int i = 1; i <= cuantos; ++i) nombres << raiz + QString::number(i);
  return nombres;
}

const QStringList& CarpetasVision() {
  static const QStringList k = {
      QStringLiteral("AV"),        QStringLiteral("Cartas"),    QStringLiteral("Central"),  QStringLiteral("CSF"),
      QStringLiteral("Cuenta"),    QStringLiteral("Dispar"),    QStringLiteral("Estereo"),  QStringLiteral("Flechas"),
      QStringLiteral("Formas"),    QStringLiteral("GeoBoard"),  QStringLiteral("Hess"),     QStringLiteral("Identif"),
      QStringLiteral("Iguales"),   QStringLiteral("Distintos"), QStringLiteral("Marca"),    QStringLiteral("Maze"),
      QStringLiteral("Memoria"),   QStringLiteral("Metronomo"), QStringLiteral("Parquetry"), QStringLiteral("Path"),
      QStringLiteral("Perif"),     QStringLiteral("PingPong"),  QStringLiteral("Sigue"),    QStringLiteral("Tangram"),
      QStringLiteral("Zodivu"),    QStringLiteral("TicTac"),    QStringLiteral("Vergencias"), QStringLiteral("Vision3d"),
      QStringLiteral("VisPeri"),   QStringLiteral("Worth")};
  return k;
}

// The numbered folders stand first, so entries 0 to 7 are Sport1 to Sport8, the part taken beside
// Vision; without Vision, Sport takes all 21 entries.
const QStringList& CarpetasSport() {
  static const QStringList k =
      Numerados(QStringLiteral("Sport"), 10) +
      QStringList{QStringLiteral("AV"),      QStringLiteral("Central"), QStringLiteral("CSF"),
                  QStringLiteral("Dispar"),  QStringLiteral("Estereo"), QStringLiteral("Flechas"),
                  QStringLiteral("Hess"),    QStringLiteral("Identif"), QStringLiteral("Perif"),
                  QStringLiteral("Vergencias"), QStringLiteral("Vision3d")};
  return k;
}

// Neuro1 must stay at entry 0: it is the one folder of this table taken when Peri is installed
// without Neuro.
const QStringList& CarpetasNeuro() {
  static const QStringList k = Numerados(QStringLiteral("Neuro"), 7) + QStringList{QStringLiteral("CSF")};
  return k;
}

const QStringList& CarpetasTest() {
  static const QStringList k = {QStringLiteral("AV"),         QStringLiteral("Dispar"), QStringLiteral("Hess"),
                                QStringLiteral("Vergencias"), QStringLiteral("CSF"),    QStringLiteral("Estereo")};
  return k;
}

std::vector<ProgramaExportacion> Programas(std::initializer_list<std::pair<const char*, int>> lista) {
  std::vector<ProgramaExportacion> tabla;
  for (const auto& [nombre, titulo] : lista) tabla.push_back({QString::fromLatin1(nombre), titulo});
  return tabla;
}

// Names count from 1 and titles from primerTitulo: "RdSport", 8 and 30 give RdSport1 with title 30
// up to RdSport8 with title 37.
std::vector<ProgramaExportacion> ProgramasNumerados(const QString& raiz, int cuantos, int primerTitulo) {
  std::vector<ProgramaExportacion> tabla;
  for (int i = 0; i < cuantos; ++i) tabla.push_back({raiz + QString::number(i + 1), primerTitulo + i});
  return tabla;
}

void AnadeEntradas(std::vector<PosicionFamilia>& posiciones, TablaFamilia tabla, int desde, int hasta) {
  for (int e = desde; e <= hasta; ++e) posiciones.push_back({tabla, e});
}

}  // namespace

// Vision, Sport and Test are tried in that order and the first installed one gives the base; only
// Sport adds to Vision, and Test counts when neither is there. Neuro, or else Peri, is added last.
// With Sport, Test and Neuro installed the result is 21 Sport entries and Neuro entries 0 to 5, 27
// in all; with no family it is empty.
std::vector<PosicionFamilia> SeleccionaPosiciones(const FamiliasInstaladas& familias) {
  // A family's enum value is its index here, so Familia and the array must keep one order.
  const auto instalada = [&familias](Familia f) { return familias[static_cast<size_t>(f)]; };
  std::vector<PosicionFamilia> posiciones;
  // Neuro1 to Neuro7, cut to Neuro1 to Neuro6 when Sport or Test is the base.
  int entradasNeuro = 7;
  if (instalada(Familia::Vision)) {
    AnadeEntradas(posiciones, TablaFamilia::Vision, 0, 29);
    if (instalada(Familia::Sport)) AnadeEntradas(posiciones, TablaFamilia::Sport, 0, 7);
  } else if (instalada(Familia::Sport)) {
    AnadeEntradas(posiciones, TablaFamilia::Sport, 0, 20);
    entradasNeuro = 6;
  } else if (instalada(Familia::Test)) {
    AnadeEntradas(posiciones, TablaFamilia::Test, 0, 5);
    entradasNeuro = 6;
  }
  if (instalada(Familia::Neuro))
    AnadeEntradas(posiciones, TablaFamilia::Neuro, 0, entradasNeuro - 1);
  else if (instalada(Familia::Peri))
    AnadeEntradas(posiciones, TablaFamilia::Neuro, 0, 0);
  return posiciones;
}

// Test leaves the switch for the common return, which also gives a table to a value outside the
// enum.
const QStringList& CarpetasFamilia(TablaFamilia tabla) {
  switch (tabla) {
    case TablaFamilia::Vision: return CarpetasVision();
    case TablaFamilia::Sport: return CarpetasSport();
    case TablaFamilia::Neuro: return CarpetasNeuro();
    case TablaFamilia::Test: break;
  }
  return CarpetasTest();
}

QStringList NombresCarpetasPrueba(const FamiliasInstaladas& familias) {
  QStringList nombres;
  for (const PosicionFamilia& p : SeleccionaPosiciones(familias)) {
    const QString& nombre = CarpetasFamilia(p.tabla).at(p.entrada);
    // The first position of a name sets its place in the list; a repeat is dropped even in another
    // letter case.
    if (!nombres.contains(nombre, Qt::CaseInsensitive)) nombres << nombre;
  }
  return nombres;
}

// The first thirty follow the order of the Vision export titles, AV 0 to GeoBoard 29. The ten
// Sport folders then put Neuro1 at 40, while its export title is 38, so a title is not always an
// index into this list.
const QStringList& CarpetasFecha() {
  static const QStringList k =
      QStringList{QStringLiteral("AV"),        QStringLiteral("CSF"),       QStringLiteral("Estereo"),
                  QStringLiteral("Dispar"),    QStringLiteral("Vergencias"), QStringLiteral("Hess"),
                  QStringLiteral("Worth"),     QStringLiteral("Vision3D"),  QStringLiteral("TicTac"),
                  QStringLiteral("Formas"),    QStringLiteral("Memoria"),   QStringLiteral("VisPeri"),
                  QStringLiteral("Cuenta"),    QStringLiteral("Marca"),     QStringLiteral("Iguales"),
                  QStringLiteral("Distintos"), QStringLiteral("Zodivu"),    QStringLiteral("Perif"),
                  QStringLiteral("Central"),   QStringLiteral("Identif"),   QStringLiteral("Flechas"),
                  QStringLiteral("PingPong"),  QStringLiteral("Sigue"),     QStringLiteral("Metronomo"),
                  QStringLiteral("Cartas"),    QStringLiteral("Tangram"),   QStringLiteral("Parquetry"),
                  QStringLiteral("Maze"),      QStringLiteral("Path"),      QStringLiteral("GeoBoard")} +
      Numerados(QStringLiteral("Sport"), 10) + Numerados(QStringLiteral("Neuro"), 7);
  return k;
}

const std::vector<ProgramaExportacion>& ProgramasFamilia(TablaFamilia tabla) {
  static const std::vector<ProgramaExportacion> vision = Programas(
      {{"RdAV", 0},        {"RdCSF", 1},      {"RdEstereo", 2},  {"RdDispar", 3},    {"RdVergen", 4},
       {"RdHess", 5},      {"RdWorth", 6},    {"Rd3D", 7},       {"RdTicTac", 8},    {"RdFormas", 9},
       {"RdMemoria", 10},  {"RdVisPeri", 11}, {"RdCuenta", 12},  {"RdMarca", 13},    {"RdIguales", 14},
       {"RdDistintos", 15}, {"RdZodivu", 16}, {"RdTPerif", 17},  {"RdTCentral", 18}, {"RdIdentif", 19},
       {"RdFlechas", 20},  {"RdPingPong", 21}, {"RdSigue", 22},  {"RdMetro", 23},    {"RdCartas", 24},
       {"RdTangram", 25},  {"RdParquetry", 26}, {"RdMaze", 27},  {"RdPath", 28},     {"RdGeoBoard", 29}});
  // A test shared with Vision keeps its Vision title, such as RdHess 5; only the eight numbered
  // programs have titles of their own, 30 to 37.
  static const std::vector<ProgramaExportacion> sport = [] {
    auto t = ProgramasNumerados(QStringLiteral("RdSport"), 8, 30);
    for (const auto& p : Programas({{"RdAV", 0}, {"RdCSF", 1}, {"RdEstereo", 2}, {"RdDispar", 3}, {"RdVergen", 4},
                                    {"RdHess", 5}, {"Rd3D", 7}, {"RdTicTac", 8}, {"RdZodivu", 16}, {"RdTPerif", 17},
                                    {"RdTCentral", 18}, {"RdIdentif", 19}, {"RdFlechas", 20}}))
      t.push_back(p);
    return t;
  }();
  // Titles 38 to 44 follow on from Sport's 37, so one more numbered Sport title would run into
  // them.
  static const std::vector<ProgramaExportacion> neuro = [] {
    auto t = ProgramasNumerados(QStringLiteral("RdNeuro"), 7, 38);
    t.push_back({QStringLiteral("RdCSF"), 1});
    return t;
  }();
  static const std::vector<ProgramaExportacion> test = Programas(
      {{"RdAV", 0}, {"RdCSF", 1}, {"RdEstereo", 2}, {"RdDispar", 3}, {"RdVergen", 4}, {"RdHess", 5}});
  switch (tabla) {
    case TablaFamilia::Vision: return vision;
    case TablaFamilia::Sport: return sport;
    case TablaFamilia::Neuro: return neuro;
    case TablaFamilia::Test: break;
  }
  return test;
}

std::vector<ProgramaExportacion> CandidatosExportacion(const FamiliasInstaladas& familias) {
  std::vector<ProgramaExportacion> candidatos;
  QSet<QString> tomados;
  for (const PosicionFamilia& p : SeleccionaPosiciones(familias)) {
    // at() throws on an entry past the table, so a range widened in SeleccionaPosiciones needs the
    // tables to grow with it.
    const ProgramaExportacion& programa = ProgramasFamilia(p.tabla).at(p.entrada);
    if (tomados.contains(programa.nombre)) continue;
    tomados.insert(programa.nombre);
    candidatos.push_back(programa);
  }
  return candidatos;
}

std::vector<EntradaExportacion> BuscaProgramasExportacion(const FamiliasInstaladas& familias,
                                                          const QString& carpetaExe) {
  // The listing gives the exact names, so that a file of another letter
  // case does not count on a system that ignores case.
  QString carpeta = carpetaExe;
  // A path such as the one from Carpetas::Exe() ends in a slash; left there, the joined paths
  // would hold two.
  if (carpeta.endsWith(u'/')) carpeta.chop(1);
  // A folder that does not exist gives an empty listing, and so an empty result.
  const QSet<QString> presentes = [&carpeta] {
    const QStringList nombres = QDir(carpeta).entryList(QDir::Files | QDir::Executable, QDir::NoSort);
    return QSet<QString>(nombres.begin(), nombres.end());
  }();
  std::vector<EntradaExportacion> lista;
  for (const ProgramaExportacion& p : CandidatosExportacion(familias)) {
    const QString nombre = p.nombre + SufijoEjecutable();
    const QString ruta = carpeta + u'/' + nombre;
    if (presentes.contains(nombre) && EsEjecutable(ruta)) lista.push_back({ruta, p.titulo});
  }
  return lista;
}

}  // namespace zev

#pragma once

// The visual memory exercise's results: one entry per content and test,
// the verdict colours of a run, and the rows and summary lines the
// results panel and the results file show.

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace zev::memoria {

struct EntradaMemoria {
  bool conResultados = false;
  int nivelMostrado = 0;  // 0 none, 1 level 0, 2 level 1
  int pantallas = 0;
  int aciertos = 0;
  int fallos = 0;
  double tiempo = 0;  // seconds, one answer time per hit or error
  int repeticiones = 0;
  bool operator==(const EntradaMemoria&) const = default;
};

// [content 0..7][test 0..2]
using TablaMemoria = std::array<std::array<EntradaMemoria, 3>, 8>;

struct ColoresRespuesta {
  QColor acierto;
  QColor fallo;
};

// Green for right, red for wrong, each moved to its second and third
// choice where it equals the background, the text or the box colour.
ColoresRespuesta EligeColoresRespuesta(const QColor& fondo, const QColor& texto, const QColor& caja);

// A time sum as minutes and seconds, "m:ss", the seconds rounded half to even.
QString TextoTiempo(double segundos);

// The five cells of a test's row: screens (empty below 1), hits, errors,
// time, repeats; and its level caption. A row without answers shows an
// empty screens cell, zeros and no level.
struct FilaMemoria {
  QString nivel;
  std::array<QString, 5> celdas;
};
FilaMemoria FilaResultados(const EntradaMemoria& e, const QString& letraNivel);

// The summary lines: the title, then a line per test with its name padded
// in front to the longest + 1 and ": ".
struct CabecerasResumen {
  QString titulo;
  std::array<QString, 3> pruebas;
  QString aciertos, fallos, tiempo;
};
QStringList LineasResumen(const CabecerasResumen& c, const std::array<FilaMemoria, 3>& filas);

}  // namespace zev::memoria

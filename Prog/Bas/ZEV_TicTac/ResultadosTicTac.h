#pragma once

// The result set of the tic-tac exercise: one record per trial answered
// since the results were last cleared, in answer order, and the totals
// over every run since then. Samples, replaced trials and skipped trials
// leave no record; at a run's end the trial count is the records held.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zev::tictac {

struct ResultadoPresentacion {
  int32_t objetivo = 0;
  int32_t respuesta = 0;
  int32_t operacion = 0;
  int16_t errores = 0;
  int16_t repeticiones = 0;
  float tiempo = 0;  // seconds from the end of the presentation to the last mark
  bool operator==(const ResultadoPresentacion&) const = default;
};

struct ResultadosTicTac {
  std::vector<ResultadoPresentacion> registros;
  QStringList lineasEstandar;  // the standard mode's line of each record, else empty
  int aciertos = 0;
  int fallos = 0;
  int16_t errores = 0;       // the errors total, standard digit errors included
  int repeticiones = 0;      // presentations repeated, over every run
  float tiempoTotal = 0;
  int presentaciones = 0;    // trials: the records held at the last run's end
  bool informe = false;      // a report is available
  bool operator==(const ResultadosTicTac&) const = default;

  // A trial scored: its record, its standard line (empty outside that
  // mode) and the totals; `erroresExtra` the standard mode's digit errors.
  void Registra(const ResultadoPresentacion& r, bool acierto, int erroresExtra, const QString& lineaEstandar);
  // The end of a run: the trials become the records held.
  void Cierra() { presentaciones = static_cast<int>(registros.size()); }
  // The errors total as the sum of the records' errors (a file of the
  // current layout carries them per trial).
  void RecuentaErrores();
  int respuestas() const { return aciertos + fallos; }
};

// The values the results panel shows and the summary and session lines
// take; all zero with no answer.
struct Medias {
  int respuestas = 0;
  double tiempoMedio = 0;   // seconds
  double erroresMedios = 0;
  double porcentaje = 0;    // % right, one decimal
  double tiempoMedio3 = 0;  // mean time to three decimals
};
Medias CalculaMedias(const ResultadosTicTac& r);

// The four summary lines of a run: the program title; right and wrong;
// mean time; mean errors and repeats. Captions as shown, values as the
// results panel shows them.
struct TextosResumenTicTac {
  QString programa, aciertos, fallos, tiempo, errores, repeticiones;
  QString resulAciertos, resulFallos, resulTiempo, resulErrores, resulRepeticiones;
};
QStringList LineasResumen(const TextosResumenTicTac& t);

}  // namespace zev::tictac

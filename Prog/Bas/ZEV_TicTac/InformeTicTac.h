#pragma once

// The tic-tac report: the result set broken down by operation (the report
// board), and the printed trial listing, one line per answered trial.

#include "ResultadosTicTac.h"
#include "TableroTicTac.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev::tictac {

struct FilaInforme {
  int pruebas = 0;
  int bien = 0;  // trials without errors
  int mal = 0;
  int repeticiones = 0;
  double sumaTiempo = 0;
  double porcentajeMal = 0;  // one decimal
  double tiempoMedio = 0;    // two decimals
  bool operator==(const FilaInforme&) const = default;
};
using InformeOperaciones = std::array<FilaInforme, kOperaciones>;

// Every record held, in the row of its operation (above 5 in row 5).
InformeOperaciones CalculaInforme(const ResultadosTicTac& r);

// A board row's five texts: the operation's short label, right/trials,
// % wrong ("##0.0"), repeats, mean time ("##0.00").
std::array<QString, 5> TextosFilaInforme(int operacion, const FilaInforme& f, QChar signo);

// The listing's page: the heading lines (ID and title, date, the column
// heading) and the trial lines. A page holds kFilasListado trials; the
// next trials go on further pages, each under the heading again.
inline constexpr int kFilasListado = 39;
QString LineaListado(int i, const ResultadoPresentacion& p, QChar signo);
QStringList LineasListado(const ResultadosTicTac& r, const QString& id, const QString& titulo,
                          const QString& fecha, const QString& cabecera, QChar signo);

}  // namespace zev::tictac

#pragma once

// The tic-tac results layout behind the shell's results-format interface:
// read, bytes, older layout, rewrite and the progress chart's entry.

#include "FicheroTicTac.h"

#include "FormatoResultados.h"

namespace zev::tictac {

// A session's label " yyyy-mm-dd - HHhMMm", an older name's day-month-year
// date turned round.
QString EtiquetaTicTac(const QString& nombre);

class FormatoTicTac final : public FormatoDe<FicheroTicTac> {
 protected:
  std::optional<FicheroTicTac> LeeDatos(const QByteArray& bytes) const override { return LeeFicheroTicTac(bytes); }
  QByteArray BytesDe(const FicheroTicTac& f) const override { return BytesFicheroTicTac(f); }
  bool EsViejoDe(const FicheroTicTac& f) const override { return !f.actual; }
  // An older file keeps its own ID, settings, summary and trials; its one
  // colour block goes to the row of its own colour mode, the other rows
  // take the program's defaults.
  void ActualizaDe(FicheroTicTac& f, const QString& nombre) const override;
  // % right, mean time and mean errors, each to two decimals; a run
  // without answers gives no point.
  std::optional<SesionProgreso> SesionDe(const FicheroTicTac& f, const QString& nombre) const override;
};

}  // namespace zev::tictac

#pragma once

// The Worth test's files: its preferences file Pref/PrefeWorth (the ID, the
// 28 preference values and the limits of the six data fields) and its
// results files (three summary lines, the common line, the 28 values and
// the measured separation). Values keep the form they were read in, so a
// file read and written again without changes is the same bytes.

#include "FicheroPrefe.h"
#include "FormatoResultados.h"
#include "PruebasAnaglifo.h"

#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::worth {

inline constexpr int kCamposWorth = 6;

// P[0] to P[27] of a first start (or of a file that cannot be read).
ValoresPrefe PrefeDefecto();

// Without limits (a file that ended after line 4) they take their defaults
// and are written the next time the preferences are saved.
using PrefeWorth = FicheroPrefeAnaglifo<kCamposWorth>;

// The pairs stored minimum first; the options and the colours (slots 10 to
// 25) are whole numbers.
const FormaPrefeAnaglifo& FormaPrefe();

// nullopt when the file ends early, or a value that becomes an option or a
// colour is not a whole number.
std::optional<PrefeWorth> LeePrefeWorth(const QByteArray& bytes);
QByteArray BytesPrefeWorth(const PrefeWorth& f);

// A results file; its common line: 14.33, beep duration, working distance,
// screen width, inches flag, screen height.
struct ResultadoWorth : CabeceraResultadoAnaglifo {
  double mm = 0;
  double dp = 0;
  int32_t separacion = 0;
};

// One layout only, so no file is ever older, and the format pass never
// rewrites one; the program has no progress chart.
class FormatoWorth final : public FormatoDe<ResultadoWorth> {
 protected:
  std::optional<ResultadoWorth> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoWorth& r) const override;
  bool EsViejoDe(const ResultadoWorth&) const override { return false; }
  void ActualizaDe(ResultadoWorth&, const QString&) const override {}
  std::optional<SesionProgreso> SesionDe(const ResultadoWorth&, const QString&) const override {
    return std::nullopt;
  }

 public:
  QByteArray BytesResultado(const ResultadoWorth& r) const { return BytesDe(r); }
};

using zev::EnteroDeValor;

}  // namespace zev::worth

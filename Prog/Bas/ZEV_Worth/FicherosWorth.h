#pragma once

// The Worth test's files: its preferences file Pref/PrefeWorth (the ID, the
// 28 preference values and the limits of the six data fields) and its
// results files (three summary lines, the common line, the 28 values and
// the measured separation). Values keep the form they were read in, so a
// file read and written again without changes is the same bytes.

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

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

struct PrefeWorth {
  QString id;
  ValoresPrefe p;
  // Empty when the file ends after line 4: the limits then take their
  // defaults and are written the next time the preferences are saved.
  std::optional<std::array<Limites, kCamposWorth>> limites;
};

// nullopt when the file is missing, ends early, or a value that becomes an
// option or a colour is not a whole number.
std::optional<PrefeWorth> LeePrefeWorth(const QByteArray& bytes);
std::optional<PrefeWorth> LeePrefeWorth(const QString& ruta);
QByteArray BytesPrefeWorth(const PrefeWorth& f);

// A results file.
struct ResultadoWorth {
  QString id;
  QString nombre;
  QStringList resumen;
  // 14.33, beep duration, working distance, screen width, inches flag,
  // screen height.
  std::array<Valor, 6> comun;
  ValoresPrefe p;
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

// A value of an option or a colour slot as a whole number, when it is one.
std::optional<int> EnteroDeValor(const Valor& v);

}  // namespace zev::worth

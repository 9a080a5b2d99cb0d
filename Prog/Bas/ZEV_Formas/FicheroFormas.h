#pragma once

// The results files of the size and shape exercise, <results>/Formas/<name>:
// line 1 the patient ID, the file's own name and the count of summary
// lines; those lines; the common line; the texts of the data fields 1, 2,
// 3, 0; the four option strings (swap flag, colour mode with eye and
// opposite colours, sound with pause, model right with level and border);
// the nine tag slots on three lines; the result line (trials, horizontal
// and vertical error sums, repetitions); in the current layout ("v2.5" in
// the first or second tag slot) the colour rows of modes 0, 1 and 2. An
// older file has no tag: its tag slots hold the nine colour values of one
// set, and no colour rows follow. Values keep the form they were read in,
// so a file read and written again is the same bytes.

#include "EnsayoFormas.h"
#include "PrefeFormas.h"

#include "FicheroPrefe.h"
#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::formas {

inline const QString kVersionFichero = QStringLiteral("v2.5");

struct ResultadoFormas {
  QString id;
  QString nombre;
  QStringList resumen;
  LineaComun comun;
  std::array<Valor, kDatos> datos;  // Dato(0..3), written 1, 2, 3, 0
  std::array<Valor, 4> opciones;
  std::array<Valor, 9> etiquetas;
  // Trials, horizontal sum, vertical sum, repetitions.
  std::array<Valor, 4> registro;
  std::optional<ColoresFormas> colores;

  Cuentas cuentas() const;
  bool cambio() const;
  // The three digit strings after the swap flag.
  std::array<QString, 3> digitos() const;
  // The colour table this file gives: its own rows, or, in an older file,
  // its tag slots for modes 0 and 2 and the anaglyph colours of Color0
  // (`color0`) for mode 1.
  ColoresFormas ColoresCon(const std::array<int, 9>& color0) const;
};

class FormatoFormas final : public FormatoDe<ResultadoFormas> {
 public:
  // How a rewritten file's summary lines are composed from its values, in
  // the language in force, and where the anaglyph colours come from.
  void FijaResumen(std::function<QStringList(const ResultadoFormas&)> resumen) { m_resumen = std::move(resumen); }
  void FijaColor0(std::function<std::array<int, 9>()> color0) { m_color0 = std::move(color0); }

 protected:
  std::optional<ResultadoFormas> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoFormas& r) const override;
  bool EsViejoDe(const ResultadoFormas& r) const override { return !r.colores.has_value(); }
  void ActualizaDe(ResultadoFormas& r, const QString& nombre) const override;
  // Mean horizontal and vertical errors; a run without trials charts as zeros.
  std::optional<SesionProgreso> SesionDe(const ResultadoFormas& r, const QString& nombre) const override;

 private:
  std::function<QStringList(const ResultadoFormas&)> m_resumen;
  std::function<std::array<int, 9>()> m_color0;
};

}  // namespace zev::formas

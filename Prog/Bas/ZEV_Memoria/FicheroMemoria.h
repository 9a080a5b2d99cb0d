#pragma once

// The visual memory exercise's results file, <results>/Memoria/<name>:
// line 1 the patient ID, the file's name and the count of summary lines;
// the summary lines; the common line (14.33, beep duration, working
// distance, screen width, inches flag, the highest content "7"); the
// texts of the fields 1 to 5; the text of field 6, then content and sound,
// level, test and colour mode + 1, pause and eye with "N0M"; the colour
// table of the three modes; the 24 entries of the results table, content
// by content and test by test.
//
// Older layouts are told by the length of the pause-and-eye field: four
// characters have no screens; three keep only mode 0's colours; fewer
// keep only the three entries of the file's content. Where the level
// field of line 8's fourth place has one character, lines 7 and 8 have
// their older order.

#include "ResultadosMemoria.h"

#include "FormatoResultados.h"
#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::memoria {

enum class CapaMemoria { Actual, SinPantallas, SoloModo0, UnContenido };

struct ResultadoMemoria {
  QString id;
  QString nombre;
  QStringList resumen;
  std::array<Valor, 6> comun;
  // The texts of the fields 0..6; field 0 is the working distance of the
  // common line.
  std::array<QString, 7> datos;
  int contenido = 0, sonido = 0, nivel = 0, prueba = 0, modoColor = 0, pausa = 0, ojo = 0;
  std::array<std::array<int, 9>, 3> colores{};
  TablaMemoria tabla{};
  CapaMemoria capa = CapaMemoria::Actual;
  bool lineasViejas = false;
};

class FormatoMemoria final : public FormatoDe<ResultadoMemoria> {
 public:
  // How the summary lines of a file brought to the current layout are
  // composed from its own values (and the levels it shows set).
  void FijaResumen(std::function<QStringList(ResultadoMemoria&)> resumen) { m_resumen = std::move(resumen); }
  QByteArray BytesResultado(const ResultadoMemoria& r) const { return BytesDe(r); }
  std::optional<ResultadoMemoria> LeeResultado(const QByteArray& bytes) const { return LeeDatos(bytes); }

 protected:
  std::optional<ResultadoMemoria> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoMemoria& r) const override;
  bool EsViejoDe(const ResultadoMemoria& r) const override {
    return r.capa != CapaMemoria::Actual || r.lineasViejas;
  }
  void ActualizaDe(ResultadoMemoria& r, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const ResultadoMemoria&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<QStringList(ResultadoMemoria&)> m_resumen;
};

}  // namespace zev::memoria

#pragma once

// The central tachistoscope's results file, format "v3.0": line 1 the
// patient, the file's name and the count T of summary lines; the T summary
// lines; the common line; P0..P9 (data fields 1 to 8, a value carried
// through, the font); "v3.0", the six corner colours, the repeats and an
// empty text; P19..P27 (random, bold, capitals, sound, the two contents,
// frames, colour mode, eye); the right and the wrong characters per
// position; the total and mean answer times, the checked screens and the
// central and peripheral groups right; the colour table, nine values a
// mode. A "v2.5" file has the same lines, but its repeats and corner
// colours were never kept; an older file has no tag: its P10..P18 hold the
// nine colours of its colour mode and the colour lines are absent.

#include "PrefeZorIR.h"
#include "RespuestaZorIR.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::zorir {

inline constexpr int kLineasResumenMax = 10;

enum class FormatoFichero { V30, V25, SinMarca };

struct DatosResultadosZorIR {
  QString id;
  QString nombre;
  QStringList resumen;
  LineaComun comun;
  // P0..P27 as the file holds them.
  std::array<Valor, 28> p;
  ContadoresZorIR contadores;
  FormatoFichero formato = FormatoFichero::V30;
  // Unset in a file without a tag.
  ColoresZorIR colores{};
};

// Always in the current layout: "v3.0" and the colour lines.
QByteArray BytesResultadosZorIR(const DatosResultadosZorIR& d);
// nullopt when a field is missing or not of its kind, more than 10 summary
// lines, a count outside 0..32767, a colour, content, colour mode or eye
// code out of range, or anything after the last line.
std::optional<DatosResultadosZorIR> LeeResultadosZorIR(const QByteArray& bytes);

// What a file read puts in force: the colour table and the corner colours
// (P11..P16 of the current layout), given those in force before.
struct ColoresLeidos {
  ColoresZorIR tabla{};
  std::array<int, 6> esquinas{};
};
ColoresLeidos ColoresDe(const DatosResultadosZorIR& d, const ColoresZorIR& enUso, const std::array<int, 6>& esquinasEnUso);

// An older file in the current layout: its colours as a read would put
// them in force over those given, its repeats 0 (never kept), the tag
// "v3.0"; everything else is kept. A current file comes back unchanged.
DatosResultadosZorIR AFormatoActual(DatosResultadosZorIR d, const ColoresZorIR& enUso,
                                    const std::array<int, 6>& esquinasEnUso);

// The layout behind the shell's search and format pass; no progress chart.
class FormatoZorIR final : public FormatoDe<DatosResultadosZorIR> {
 public:
  FormatoZorIR(std::function<ColoresZorIR()> colores = {}, std::function<std::array<int, 6>()> esquinas = {})
      : m_colores(std::move(colores)), m_esquinas(std::move(esquinas)) {}

 protected:
  std::optional<DatosResultadosZorIR> LeeDatos(const QByteArray& bytes) const override {
    return LeeResultadosZorIR(bytes);
  }
  QByteArray BytesDe(const DatosResultadosZorIR& d) const override { return BytesResultadosZorIR(d); }
  bool EsViejoDe(const DatosResultadosZorIR& d) const override { return d.formato != FormatoFichero::V30; }
  void ActualizaDe(DatosResultadosZorIR& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const DatosResultadosZorIR&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<ColoresZorIR()> m_colores;
  std::function<std::array<int, 6>()> m_esquinas;
};

}  // namespace zev::zorir

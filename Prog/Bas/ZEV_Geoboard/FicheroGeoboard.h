#pragma once

// The geoboard's results file as this program's results format on the
// shell's interface: the patient, the name and the summary count; the
// summary lines; the six settings texts (working time, distance, side,
// figure, sound, help); columns, rows, point size, line width, board size,
// colour mode and eye; 19 and the twenty colour lines; the totals; one
// line an attempt. Read whole or not at all; the rewrite keeps a file's own
// ID, settings and records and composes its summary lines again.

#include "JuegoGeoboard.h"
#include "PrefeGeoboard.h"

#include "FormatoResultados.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::geoboard {

struct FicheroGeoboard {
  QString id, nombre;
  QStringList resumen;
  std::array<QString, 6> textos;  // minutes, distance, side, figure, sound, help
  std::array<int, 7> ajustes{};   // columns, rows, point size, line width, board size, colour mode, eye
  ColoresGeoplano colores{};
  double total = 0, media = 0;
  int resueltos = 0, errores = 0;
  std::vector<IntentoFigura> intentos;
  bool operator==(const FicheroGeoboard&) const = default;
};

std::optional<FicheroGeoboard> LeeFicheroGeoboard(const QByteArray& bytes);
QByteArray BytesFicheroGeoboard(const FicheroGeoboard& f);

// The file of a run: the settings in force, the results computed, the
// attempts.
FicheroGeoboard ComponeFichero(const QString& nombre, const PrefeGeoboard& p, const ResultadosGeoboard& r,
                               const JuegoGeoboard& j);

// The summary lines and totals of a file composed again from its records,
// as the end of play composes them; `captions` those of the results panel.
void RehaceResumen(FicheroGeoboard& f, const QStringList& captions);

class FormatoGeoboard final : public FormatoDe<FicheroGeoboard> {
 public:
  // The results panel's captions the rewrite composes its summary with.
  void FijaCaptions(std::function<QStringList()> captions) { m_captions = std::move(captions); }

 protected:
  std::optional<FicheroGeoboard> LeeDatos(const QByteArray& bytes) const override { return LeeFicheroGeoboard(bytes); }
  QByteArray BytesDe(const FicheroGeoboard& f) const override { return BytesFicheroGeoboard(f); }
  bool EsViejoDe(const FicheroGeoboard&) const override { return false; }
  void ActualizaDe(FicheroGeoboard& f, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const FicheroGeoboard&, const QString&) const override {
    return std::nullopt;
  }

 private:
  std::function<QStringList()> m_captions;
};

}  // namespace zev::geoboard

#pragma once

// The results file of a parquetry run, <results>/Parquetry/<name>: line 1
// the patient ID, the file's own name and the count of summary lines (4);
// the four summary lines; line 6 the working time, piece size,
// presentation time, group, figure and rotation option; line 7 the option
// digits (sound, silhouette, board game), the three layout flags, the
// number of colours and the eye code; line 8 the background, silhouette
// and outline colours; line 9 the four piece colours; line 10 the total
// working time, the number of records n, the figures judged, the last
// figure's time and a reserved real; then n record lines: group, figure,
// time, transformation, presentation time, wrong flag (1/0) and done flag
// (-1/0). Values keep the form they were read in, so a file read and
// written again is the same bytes.

#include "RespuestaParquetry.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::parquetry {

// The settings a file stores, as the program takes them.
struct AjustesResultado {
  double tiempoTrabajo = 0;
  double tamanoPiezas = 0;
  double tiempoPresentacion = 0;
  int grupo = 1, figura = 1, opcionGiro = 0;
  int sonido = 0, modoSilueta = 0, juegoMesa = 0;
  bool ladoComandos = false, divisionHorizontal = false, modeloPrimero = false;
  int numeroColores = 1;
  int ojo = 0;
  int fondo = 0, silueta = 0, perfil = 0;
  std::array<int, 4> piezas{};
  bool operator==(const AjustesResultado&) const = default;
};

// The run's totals and records.
struct CorridaParquetry {
  double tiempoTotal = 0;
  int juzgadas = 0;
  double ultimo = 0;
  double reservado = 0;
  std::vector<RegistroFigura> registros;
  bool operator==(const CorridaParquetry&) const = default;
};

struct ResultadoParquetry {
  QString id;
  QString nombre;
  QStringList resumen;
  std::array<Valor, 6> ajustes;
  std::array<Valor, 6> opciones;
  std::array<Valor, 3> colores;
  std::array<Valor, 4> piezas;
  std::array<Valor, 5> totales;
  std::vector<std::array<Valor, 7>> registros;

  AjustesResultado ajustesResultado() const;
  CorridaParquetry corrida() const;
};

ResultadoParquetry ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                    const AjustesResultado& a, const CorridaParquetry& c);

// Sound, silhouette and board game as three digits ("010").
QString DigitosOpciones(int sonido, int modoSilueta, int juegoMesa);

class FormatoParquetry final : public FormatoDe<ResultadoParquetry> {
 protected:
  std::optional<ResultadoParquetry> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoParquetry& r) const override;
  bool EsViejoDe(const ResultadoParquetry&) const override { return false; }
  // The file keeps its own values; line 1 names it.
  void ActualizaDe(ResultadoParquetry& r, const QString& nombre) const override { r.nombre = nombre; }
  std::optional<SesionProgreso> SesionDe(const ResultadoParquetry&, const QString&) const override {
    return std::nullopt;
  }
};

}  // namespace zev::parquetry

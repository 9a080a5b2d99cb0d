#pragma once

// The pursuit's results files, <results>/Sigue/<name>: line 1 the patient
// ID, the file's own name and the count of summary lines (2); those lines
// (the program title with the colour mode's name, then the time and the
// percentage with their captions); line 4 the colour mode, the elapsed
// seconds, the percentage and the working time; line 5 the toggle digits
// (sound, sound type, shape, as "101"), speed, figure size, pointer size,
// beep length and sound rate; lines 6 to 14 the colours of modes 0..2
// (background, pointer, figure); line 15 the working distance. A file
// without line 15 reads the distance as 0. An older layout is told by a
// first summary line without "(": its working time is its elapsed value.

#include "FormatoResultados.h"
#include "PrefeSigue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zev::sigue {

struct ResultadoSigue {
  QString id;
  QString nombre;
  QStringList resumen;
  int modoColor = 1;
  double segundos = 0;
  double porcentaje = 0;
  double minutos = 0;
  QString banderas = QStringLiteral("111");
  double velocidad = 50;
  double figura = 600;
  double puntero = 220;
  double duracionPitido = 180;
  double ritmo = 1;
  ColoresSigue colores{};
  double distancia = 0;
  bool operator==(const ResultadoSigue&) const = default;

  bool viejo() const { return resumen.isEmpty() || !resumen.first().contains(u'('); }
  // The working time: its own value, or the elapsed value in an older layout.
  double minutosTrabajo() const { return viejo() ? segundos : minutos; }
  int sonido() const;      // the first digit
  int tipoSonido() const;  // the second, 1 without one
  int forma() const;       // the third, 0 without one
  // Below 2 the speed reads as 50.
  double velocidadUsada() const { return velocidad < 2 ? 50 : velocidad; }
};

class FormatoSigue final : public FormatoDe<ResultadoSigue> {
 public:
  // How a rewritten file's summary lines are composed from its values, in
  // the language in force.
  void FijaResumen(std::function<QStringList(const ResultadoSigue&)> resumen) { m_resumen = std::move(resumen); }
  QByteArray BytesResultado(const ResultadoSigue& r) const { return BytesDe(r); }
  std::optional<ResultadoSigue> LeeResultado(const QByteArray& bytes) const { return LeeDatos(bytes); }

 protected:
  std::optional<ResultadoSigue> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoSigue& r) const override;
  bool EsViejoDe(const ResultadoSigue& r) const override { return r.viejo(); }
  // The summary lines in the language in force, the working time of an
  // older layout from its elapsed value; the ID, values, colours and
  // distance are the file's own.
  void ActualizaDe(ResultadoSigue& r, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const ResultadoSigue&, const QString&) const override { return std::nullopt; }

 private:
  std::function<QStringList(const ResultadoSigue&)> m_resumen;
};

}  // namespace zev::sigue

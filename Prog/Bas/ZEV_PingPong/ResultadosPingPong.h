#pragma once

// The results file of one ping-pong game, <results>/PingPong/<name>: line 1
// the patient ID, the file's own name and the count T of summary lines;
// the T lines; line 4 the flag digits (colour mode, eye, sound type), the
// time setting, the points, the ball width factor and 0; line 5 the play
// time in seconds, points per minute, lost balls, speed and max balls;
// then the colours (background, colour 2 and colour 3 of modes 0, 1, 2,
// one colour a line, then the frames of the three modes) and the working
// distance. In the older layout the fifth field of line 4 holds the points
// per minute and there is no line 5; its colour lines may be missing or
// all 0, and its distance missing. Values keep the form they were read in,
// so a file read and written again is the same bytes.

#include "PrefePingPong.h"

#include "FormatoResultados.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::pingpong {

// The colour fields: twelve lines of R, G, B.
inline constexpr int kCamposColor = 36;

struct ResultadoPingPong {
  QString id;
  QString nombre;
  QStringList resumen;
  // Flags, time setting, points, width factor, 0 (or the older points per minute).
  std::array<Valor, 5> linea4;
  // Play time, points per minute, lost balls, speed, max balls; none in
  // the older layout.
  std::optional<std::array<Valor, 5>> linea5;
  // The fields after line 4 or 5, as read: the colours and the distance.
  std::vector<Valor> resto;

  bool viejo() const { return !linea5.has_value(); }
  int modoColor() const;
  int ojo() const;
  int tipoSonido() const;
  double minutos() const;   // the time setting
  double puntos() const;
  double segundos() const;  // play time
  double porMinuto() const;
  int perdidas() const;
  int velocidad() const;
  int maxBolas() const;
  // The colours count unless they are missing or the second line is all 0
  // or empty; otherwise the program's own stay.
  bool tieneColores() const;
  // The four colours of each mode in the preferences' order (background,
  // colour 2, colour 3, frame), over `base` when the file has none.
  ColoresPingPong ColoresSobre(const ColoresPingPong& base) const;
  // 0 when the file ends before it.
  double distancia() const;
};

// The game's values as a file in the current layout.
struct JugadaPingPong {
  QString id;
  QString nombre;
  QStringList resumen;
  int modoColor = 1;
  int ojo = 0;
  int tipoSonido = 1;
  double minutos = 5;
  int64_t puntos = 0;
  double segundos = 0;
  int64_t porMinuto = 0;
  int perdidas = 0;
  int velocidad = 25;
  int maxBolas = 5;
  ColoresPingPong colores{};
  double distancia = 0;
};
ResultadoPingPong ResultadoDe(const JugadaPingPong& j);

// Points per minute of a file's own values, rounded half to even; 0
// without play time.
int64_t PorMinutoDe(double puntos, double segundos);

class FormatoPingPong final : public FormatoDe<ResultadoPingPong> {
 public:
  // How a rewritten file's summary lines are composed from its values,
  // and the colours a file without any takes (the program's own).
  void FijaResumen(std::function<QStringList(const ResultadoPingPong&)> resumen) { m_resumen = std::move(resumen); }
  void FijaColoresPropios(std::function<ColoresPingPong()> colores) { m_colores = std::move(colores); }
  QByteArray BytesResultado(const ResultadoPingPong& r) const { return BytesDe(r); }
  std::optional<ResultadoPingPong> LeeResultado(const QByteArray& bytes) const { return LeeDatos(bytes); }

 protected:
  std::optional<ResultadoPingPong> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoPingPong& r) const override;
  bool EsViejoDe(const ResultadoPingPong& r) const override { return r.viejo(); }
  // An older file takes speed 25, 5 balls, lost balls = points / 500 and
  // its play time from its points per minute.
  void ActualizaDe(ResultadoPingPong& r, const QString& nombre) const override;
  // Points per minute and minutes; a game of 0 points a minute charts nothing.
  std::optional<SesionProgreso> SesionDe(const ResultadoPingPong& r, const QString& nombre) const override;

 private:
  std::function<QStringList(const ResultadoPingPong&)> m_resumen;
  std::function<ColoresPingPong()> m_colores;
};

}  // namespace zev::pingpong

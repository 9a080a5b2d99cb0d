#pragma once

// The arithmetic of the peripheral vision trials, apart from the screen:
// the keys the central character accepts and what each counts as, the
// character drawn, the target's place in another quadrant than the one
// before, the points of a click, the working-time limit, the sizes at
// true size and the results panel's texts. Random numbers come through a
// function, so a test gives fixed draws.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace zev::visperi {

using Sorteo = std::function<double()>;

// Per Windows-1252 code 0..255 the code a typed key counts as, -1 for a
// key that is not accepted.
using TablaTeclas = std::array<int16_t, 256>;
TablaTeclas PreparaTeclas();

// 1..9 for digits, 1..25 for letters, from one draw in [0, 1).
int ValorCaracter(bool letras, double r);
// A value other than `anterior`, drawn until it differs.
int ValorDistinto(bool letras, int anterior, const Sorteo& azar);
// "1" to "9", or the letter at value + 1 of the alphabet ("B" to "Z").
QString TextoCaracter(int valor, bool letras);

struct PuntoTw {
  double x = 0;
  double y = 0;
  bool operator==(const PuntoTw&) const = default;
};

// The target before the first trial: on the top edge, in the left band
// 0.15..0.40 W or the right band 0.65..0.90 W.
PuntoTw PrimeraPosicion(double W, const Sorteo& azar);
// The next target: 15 % to 35 % of the width and of the height from the
// centre, in another quadrant than `anterior` (four draws a try).
PuntoTw NuevaPosicion(PuntoTw anterior, double W, double H, const Sorteo& azar);

// A click at distance d from the target with the ring of radius r: inside
// (d < r) the points round(100 (r - d) / r), outside nothing.
std::optional<int> PuntosClic(double d, int radio);

// The working-time limit of a run in seconds, none for 0 minutes: the
// minutes given, counted on from the time already worked when that passed
// them.
std::optional<double> LimiteTiempo(double minutos, double acumuladoS);

// m:ss of the time worked.
QString TextoTiempo(double acumuladoS);
// A count or points in their shortest form ("12", "12.5").
QString TextoCorto(double x);

// A length in millimetres as whole twips on the screen's scale.
int TwipsDeMm(double mm, double twipsPorMm);

// The points box beside the ring, kept above the bottom edge.
inline constexpr double kLadoCajaPuntosTw = 1095;
PuntoTw LugarCajaPuntos(PuntoTw objetivo, int radio, double H);

// The counts of the runs since the last clear.
struct Cuentas {
  int aciertos = 0;
  int fallos = 0;
  double puntos = 0;
  double tiempoS = 0;
  bool operator==(const Cuentas&) const = default;
};

// The results panel's four texts and the three summary lines, with the
// captions of LabelR(0..3) as they stand.
std::array<QString, 4> TextosResultados(const Cuentas& c);
QStringList ResumenResultados(const QString& titulo, const std::array<QString, 4>& captions, const Cuentas& c);

}  // namespace zev::visperi

#pragma once

// The parquetry's answer check piece by piece, the record kept for each
// figure worked on, and the figure's time as it is shown.

#include "ConstruccionParquetry.h"
#include "ModeloParquetry.h"

#include <QString>

#include <array>
#include <vector>

namespace zev::parquetry {

// One figure of a run.
struct RegistroFigura {
  int grupo = 0;
  int figura = 0;
  int transformacion = 0;
  double presentacion = 0;  // whole seconds
  double tiempo = 0;        // seconds; negative when the solution was shown
  bool fallo = false;
  bool hecho = false;       // handed in with "Hecho"
  bool solucion = false;    // the solution was shown (not stored)
  bool operator==(const RegistroFigura&) const = default;
};

// "t = m:s" without leading zeros: m = Int(t / 60), s the rest rounded; a
// rest that rounds to 60 counts as the next minute (59.6 s is "t = 1:0").
QString TextoTiempo(double segundos);
// "m:ss" of the results: m = round(t) \ 60, ss the rest rounded, two
// digits.
QString MinutosSegundos(double segundos);
// The mean time of the results panel: the total working time over the
// records with a positive time (0 without one).
double TiempoMedio(double total, const std::vector<RegistroFigura>& registros);

// The greedy match of the construction against the model's expected
// answer: for each model piece in slot order the first unused
// construction piece of its type, colour (unless the silhouette is in
// force: colours are not compared), expected rotation index and a centre
// nearer than 180 twips to the expected one. Right only when the counts
// agree and every construction piece was matched; the construction is then
// put in the matched order.
bool ComparaConstruccion(const Modelo& modelo, Construccion& construccion, bool silueta,
                         const std::array<int, 4>& coloresPiezas);

}  // namespace zev::parquetry

#pragma once

// The parquetry's model figure: its figure file (one line of the piece
// count, then per piece its centre in file units, rotation index, colour,
// type and palette slot), the model read from it and centred on the box of
// its corners, its colours drawn from the four piece colours, and the six
// transformations with the answer each one expects.

#include "PiezasParquetry.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zev {
class Azar;
}

namespace zev::parquetry {

// A figure or a construction holds at most this many pieces.
inline constexpr int kMaximoPiezas = 50;

// One piece as a figure file holds it.
struct PiezaFichero {
  int x = 0, y = 0;  // centre in file units (a piece side is 1500)
  int giro = 0;
  int color = 0;     // red + 256 green + 65536 blue
  int tipo = 0;
  int ranura = 0;    // palette slot 0..3
  bool operator==(const PiezaFichero&) const = default;
};

// nullopt for a file that is short, malformed, longer than its count says,
// holds more than 50 pieces, or a type, slot, rotation or colour out of
// range: nothing is drawn from such a file.
std::optional<std::vector<PiezaFichero>> LeeFiguraParquetry(const QByteArray& bytes);
QByteArray BytesFiguraParquetry(const std::vector<PiezaFichero>& piezas);
// Twips from file units at a piece size: round(v x size / 100 x 16 / 15);
// and back: round(twips x 1500 / 16 / size).
int DeUnidadesFichero(int valor, double tamanoPiezas);
int AUnidadesFichero(int twips, double tamanoPiezas);

struct PiezaModelo {
  TipoPieza tipo = TipoPieza::Cuadrado;
  int giroGuardado = 0, giro = 0;
  int xGuardado = 0, yGuardado = 0;  // offsets from the picture's middle
  int x = 0, y = 0;                  // where it is drawn now
  int xEsperado = 0, yEsperado = 0, giroEsperado = 0;
  int color = 0;
  int ranura = 0;
  std::vector<Punto> vertices;  // in the coordinates last computed for
};
using Modelo = std::vector<PiezaModelo>;

// The model from a figure's pieces at a piece size, each at its stored
// centre and rotation (not yet centred).
Modelo ModeloDeFichero(const std::vector<PiezaFichero>& piezas, double tamanoPiezas);
// The corners of every piece at its stored centre and current rotation, on
// a picture of middle (cx, cy).
void CalculaVerticesModelo(Modelo& m, const MedidasPiezas& medidas, int cx, int cy);
// The same at the expected centres and rotations.
void CalculaVerticesRespuesta(Modelo& m, const MedidasPiezas& medidas, int cx, int cy);
// The model centred on the box of its corners: the offset
// (round(0.5 (max + min) - c)) taken from every stored centre, and the
// current centres put back at the stored ones.
void CalculaLimitesModelo(Modelo& m, const MedidasPiezas& medidas, int cx, int cy);

// New colours from the four piece colours: with one colour, one drawn for
// every piece; else the first pieces get different ones from a shuffled
// order, the others one of those drawn at random.
void ColoreaPiezas(Modelo& m, int numeroColores, const std::array<int, 4>& colores, Azar& azar);

// ---- transformations ----
enum Transformacion { Rot0, Rot90, Rot180, RotMenos90, ReflexionV, ReflexionH, Aleatoria };
inline constexpr int kTransformaciones = 6;

// [code][type][k + 1] holds the new index + 1; code 0 is all 0.
using TablaTransformaciones = std::array<std::array<std::array<int16_t, 17>, kTiposPieza>, kTransformaciones>;
TablaTransformaciones CreaTablaTransformaciones();
// The angle of codes 0 to 3 (a positive angle turns clockwise on screen).
double AnguloTransformacion(int codigo);
// A centre under a code: mirrored for 4 and 5, turned for 1 to 3 by the
// code's angle (its cosine and sine in single precision), as it is for 0.
Punto CentroTransformado(int codigo, const Punto& centro);
// The code of the next figure: the option, or for the random option a code
// 0..5 drawn until it differs from the one in force.
int EligeTransformacion(int opcion, int codigoActual, Azar& azar);
// The expected centre and rotation of every piece from its stored ones.
void CalculaRespuesta(Modelo& m, int codigo, const TablaTransformaciones& tabla);

}  // namespace zev::parquetry

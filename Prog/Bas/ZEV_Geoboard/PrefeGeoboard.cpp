/*
 * Holds the geoboard's built-in settings and converts them to and from the bytes of the
 * preferences file and the array that the data fields work on. Reading starts from the defaults
 * and replaces what the file supplies, so a partial but acceptable file still yields a full set.
 * BytesPrefeGeoboard must write the fields in the order LeePrefeGeoboard reads them. The limits,
 * the steps and the value array share one field order, which differs from the order in the file.
 */
#include "PrefeGeoboard.h"

#include "CamposPrefe.h"
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>
#include <limits>

namespace zev::geoboard {
namespace {

// Distance, time, board size, point size, line width, rows, columns,
// figure: the largest and smallest value each. The figure's largest
// becomes the number of installed figures at start-up.
constexpr std::array<Limites, kDatos> kLimitesDefecto = {
    {{600, 0}, {60, 0}, {100, 80}, {100, 1}, {100, 1}, {31, 1}, {41, 1}, {4, 1}}};
constexpr std::array<double, kDatos> kPasos = {1, 1, 1, 1, 1, 2, 2, 1};

// Slots 0 to 4 are the roles and 5 to 19 the band colours, so a band's colour n from 1 to 15 is in
// slot n + 4.
constexpr ColoresGeoplano kColores = {{{224, 224, 224},
                                       {255, 255, 192},
                                       {0, 0, 0},
                                       {96, 96, 96},
                                       {42, 255, 255},
                                       {0, 192, 0},
                                       {255, 128, 0},
                                       {255, 128, 255},
                                       {192, 0, 192},
                                       {0, 255, 0},
                                       {192, 64, 0},
                                       {255, 0, 0},
                                       {192, 192, 0},
                                       {128, 64, 0},
                                       {128, 0, 0},
                                       {180, 82, 82},
                                       {70, 140, 140},
                                       {0, 0, 255},
                                       {0, 192, 192},
                                       {0, 0, 128}}};

// Reads a two-way switch: 0 and 1 pass, while a 2 or a -1 gives the default.
int Opcion(int v, int defecto) { return v == 0 || v == 1 ? v : defecto; }

}  // namespace

const ColoresGeoplano& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimitesDefecto; }
const std::array<double, kDatos>& PasosDatos() { return kPasos; }

// A bare PrefeGeoboard has zeros for its colours and limits, which would mean black slots and
// fields without a span; start from this function for a usable set.
PrefeGeoboard PrefeDefecto() {
  PrefeGeoboard p;
  p.colores = kColores;
  p.limites = kLimitesDefecto;
  return p;
}

// A slot outside 0 to 19 gives an invalid QColor, which the caller can tell from black with
// isValid.
QColor ColorSlot(const ColoresGeoplano& c, int slot) {
  if (slot < 0 || slot >= kSlots) return {};
  return QColor(c[slot][0], c[slot][1], c[slot][2]);
}

// The reads run in file order, which is not the order of the struct: minutes come before distance
// and columns before rows. Moving one would shift all the fields after it. Distance, time, figure
// and sizes are kept as read, without a comparison with the limits.
std::optional<PrefeGeoboard> LeePrefeGeoboard(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const PrefeGeoboard d = PrefeDefecto();
  PrefeGeoboard p = d;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  const auto minutos = LeeRealCampo(l);
  const auto distancia = LeeRealCampo(l);
  const auto lado = LeeEnteroCampo(l);
  const auto figura = LeeEnteroCampo(l);
  const auto sonido = LeeEnteroCampo(l);
  const auto ayuda = LeeEnteroCampo(l);
  const auto columnas = LeeEnteroCampo(l);
  const auto filas = LeeEnteroCampo(l);
  const auto puntos = LeeEnteroCampo(l, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  const auto grosor = LeeEnteroCampo(l);
  const auto tamano = LeeEnteroCampo(l);
  const auto modo = LeeEnteroCampo(l);
  const auto ojo = LeeEnteroCampo(l);
  const auto ultimo = LeeEnteroCampo(l);
  // The null tests come before the range test on ultimo, so it is dereferenced only when present.
  // The range test in turn keeps the colour loop inside the array.
  if (!minutos || !distancia || !lado || !figura || !sonido || !ayuda || !columnas || !filas || !puntos || !grosor ||
      !tamano || !modo || !ojo || !ultimo || *ultimo < 0 || *ultimo >= kSlots)
    return std::nullopt;
  // The index is that of the last slot, inclusive: a 4 reads five colours, slots 0 to 4, and
  // leaves 5 to 19 as built in.
  for (int slot = 0; slot <= *ultimo; ++slot)
    for (int& c : p.colores[slot]) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      c = *v;
    }
  if (!l.AlFinal()) {
    if (!LeeLimites(l, p.limites)) return std::nullopt;
    // The slider divides by the field's span: a pair that gives none takes
    // the field's built-in one.
    for (int k = 0; k < kDatos; ++k)
      if (!(p.limites[k].maximo > p.limites[k].minimo)) p.limites[k] = kLimitesDefecto[k];
  }
  p.id = id->texto();
  p.minutos = *minutos;
  p.distancia = *distancia;
  p.lado = Opcion(*lado, d.lado);
  p.figura = *figura;
  p.sonido = Opcion(*sonido, d.sonido);
  p.ayuda = Opcion(*ayuda, d.ayuda);
  p.columnas = *columnas;
  p.filas = *filas;
  p.puntos = *puntos;
  p.grosor = *grosor;
  p.tamano = *tamano;
  p.modoColor = Opcion(*modo, d.modoColor);
  // The eye has three values, so Opcion, which would turn a 2 into the default, cannot serve here.
  p.ojo = *ojo >= 0 && *ojo <= 2 ? *ojo : d.ojo;
  return p;
}

// All twenty slots are written, even if the settings came from a file with fewer, so the index
// line is 19.
QByteArray BytesPrefeGeoboard(const PrefeGeoboard& p) {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.minutos, s).Numero(p.distancia, s).Entero(p.lado).Entero(p.figura).Entero(p.sonido).Entero(p.ayuda);
  e.FinLinea();
  // These six and the eye below form one line of the file, as no line end comes between them.
  e.Entero(p.columnas).Entero(p.filas).Entero(p.puntos).Entero(p.grosor).Entero(p.tamano).Entero(p.modoColor);
  e.Entero(p.ojo).FinLinea();
  e.Entero(kSlots - 1).FinLinea();
  for (const auto& c : p.colores) e.Entero(c[0]).Entero(c[1]).Entero(c[2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

// The positions must match kLimitesDefecto and kPasos, which are indexed by the same field number.
// The defaults give 10, 5, 100, 100, 3, 14, 16, 1.
std::array<double, kDatos> ValoresDatos(const PrefeGeoboard& p) {
  return {p.distancia,
          p.minutos,
          static_cast<double>(p.tamano),
          static_cast<double>(p.puntos),
          static_cast<double>(p.grosor),
          static_cast<double>(p.filas),
          static_cast<double>(p.columnas),
          static_cast<double>(p.figura)};
}

// The reverse of ValoresDatos, index for index; the name, options, colours and limits of p stay as
// they were. Halves go to the even neighbour, so 14.5 rows become 14 and 15.5 become 16.
void FijaValoresDatos(PrefeGeoboard& p, const std::array<double, kDatos>& v) {
  const auto entero = [](double x) { return static_cast<int>(RedondeaPar(x)); };
  p.distancia = v[0];
  p.minutos = v[1];
  p.tamano = entero(v[2]);
  p.puntos = entero(v[3]);
  p.grosor = entero(v[4]);
  p.filas = entero(v[5]);
  p.columnas = entero(v[6]);
  p.figura = entero(v[7]);
}

}  // namespace zev::geoboard

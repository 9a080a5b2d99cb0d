/*
 * Builds the default palettes and stores and loads the colour files as records. Both palettes pass
 * through one writer and one reader, GrabaPaleta and LeePaleta, told apart by conEtiqueta and the
 * highest index allowed. Color0 has no header and is read as bare triples by the same LeeTerna. A
 * reader returns a whole list or nullopt, never part of one.
 */
#include "FicherosColor.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

namespace zev {
namespace {

// A colour component: a bare number or a text in either decimal notation,
// fitting 16 bits; anything else makes the file unreadable.
std::optional<int16_t> ComponenteDe(const Valor& v) {
  // The limit is that of int16_t, not 0 to 255: 300 is accepted, 40000 is not.
  if (v.tipo() == TipoValor::Numero) return v.numero() ? AEntero16(*v.numero()) : std::nullopt;
  if (v.tipo() != TipoValor::Texto) return std::nullopt;
  if (const auto n = Rdecimal(v.texto(), kDecimalMenu).numero) return AEntero16(*n);
  return std::nullopt;
}

bool LeeTerna(LectorRegistros& lector, ColorPaleta& c) {
  const auto campos = lector.LeeVarios(3);
  if (!campos) return false;
  const auto r = ComponenteDe((*campos)[0]);
  const auto g = ComponenteDe((*campos)[1]);
  const auto b = ComponenteDe((*campos)[2]);
  // The colour is assigned only once all three components are good, so a failed line leaves c as
  // it was.
  if (!r || !g || !b) return false;
  c.rojo = *r;
  c.verde = *g;
  c.azul = *b;
  return true;
}

Resultado GrabaPaleta(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha,
                      bool conEtiqueta) {
  EscritorRegistros e;
  // The header holds the last index, not the count: 45 colours write 44. The size is made signed
  // before the subtraction, so an empty palette writes -1, which LeePaleta refuses, instead of
  // wrapping round.
  e.Entero(static_cast<int64_t>(paleta.size()) - 1).Texto(fecha).FinLinea();
  for (const ColorPaleta& c : paleta) {
    if (conEtiqueta) e.Texto(c.etiqueta);
    e.Entero(c.rojo).Entero(c.verde).Entero(c.azul).FinLinea();
  }
  return e.Guarda(ruta);
}

std::optional<std::vector<ColorPaleta>> LeePaleta(const QString& ruta, int maximo, bool conEtiqueta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  const auto ultimo = lector->LeeEntero();
  // The limit is tested before the vector is sized from it. The last Lee() steps over the save
  // date, whose value is not used; without it the date would be taken for the first label or red
  // component.
  if (!ultimo || *ultimo < 0 || *ultimo > maximo || !lector->Lee()) return std::nullopt;
  std::vector<ColorPaleta> paleta(*ultimo + 1);
  for (ColorPaleta& c : paleta) {
    // Must match the flag the file was written with: reading a labelled file without it would try
    // the label as a red value.
    if (conEtiqueta) {
      auto etiqueta = lector->Lee();
      if (!etiqueta) return std::nullopt;
      c.etiqueta = etiqueta->texto();
    }
    if (!LeeTerna(*lector, c)) return std::nullopt;
  }
  return paleta;
}

}  // namespace

std::vector<ColorPaleta> PaletaNormalPorDefecto() {
  static constexpr int16_t kColores[kUltimoColorNormal + 1][3] = {
      {255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 255},
      {192, 192, 255}, {255, 192, 255}, {224, 224, 224}, {255, 128, 128}, {255, 192, 128}, {255, 255, 128},
      {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255}, {208, 208, 208}, {255, 0, 0},
      {255, 128, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},
      {128, 128, 128}, {192, 0, 0},     {192, 64, 0},    {192, 192, 0},   {0, 192, 0},     {0, 192, 192},
      {0, 0, 192},     {192, 0, 192},   {64, 64, 64},    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},
      {0, 128, 0},     {0, 128, 128},   {0, 0, 128},     {128, 0, 128},   {0, 0, 0},       {160, 160, 160},
      {96, 96, 96},    {176, 176, 176}, {192, 192, 192}};
  std::vector<ColorPaleta> paleta;
  for (const auto& c : kColores) paleta.push_back({QString(), c[0], c[1], c[2]});
  return paleta;
}

std::vector<ColorPaleta> PaletaSyntonicPorDefecto() {
  struct Filtro {
    const char* etiqueta;
    int16_t r, g, b;
  };
  // Position identifies a filter, not its label: "w" stands at 4 and 21, "N" at 8 and 22, "d" and
  // "D" differ only in case, and the last nine have none.
  static constexpr Filtro kFiltros[kUltimoColorSyntonic + 1] = {
      {"a", 255, 0, 0},    {"d", 255, 204, 0},   {"q", 255, 255, 102}, {"p", 0, 153, 204},  {"w", 124, 51, 153},
      {"u", 0, 0, 204},    {"D", 153, 204, 255}, {"S", 255, 255, 0},   {"N", 204, 0, 204},  {"l", 102, 0, 204},
      {"m", 102, 255, 51}, {"aw", 180, 10, 40},  {"ad", 255, 15, 0},   {"aq", 255, 65, 9},  {"mq", 0, 204, 0},
      {"md", 0, 255, 0},   {"mu", 51, 153, 51},  {"mp", 0, 204, 102},  {"pu", 0, 0, 255},   {"uw", 51, 51, 255},
      {"pw", 44, 0, 140},  {"w", 188, 0, 255},   {"N", 255, 255, 255}, {"", 227, 227, 227}, {"", 199, 199, 199},
      {"", 171, 171, 171}, {"", 143, 143, 143},  {"", 115, 115, 115},  {"", 87, 87, 87},    {"", 59, 59, 59},
      {"", 28, 28, 28},    {"", 0, 0, 0}};
  std::vector<ColorPaleta> paleta;
  for (const Filtro& f : kFiltros) paleta.push_back({QString::fromLatin1(f.etiqueta), f.r, f.g, f.b});
  return paleta;
}

Resultado GrabaColorNormal(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha) {
  return GrabaPaleta(ruta, paleta, fecha, false);
}

Resultado GrabaColorSyntonic(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha) {
  return GrabaPaleta(ruta, paleta, fecha, true);
}

// The list is as long as the file says, from 1 to 45 entries, so a caller must check its size
// before using a fixed index.
std::optional<std::vector<ColorPaleta>> LeeColorNormal(const QString& ruta) {
  return LeePaleta(ruta, kUltimoColorNormal, false);
}

std::optional<std::vector<ColorPaleta>> LeeColorSyntonic(const QString& ruta) {
  return LeePaleta(ruta, kUltimoColorSyntonic, true);
}

std::optional<std::vector<ColorPaleta>> LeeColor0(const QString& ruta, int lineas) {
  // Checked first because a negative count would turn into a huge vector size. Zero is allowed and
  // gives an empty list if the file opens.
  if (lineas < 0 || lineas > kLineasColor0) return std::nullopt;
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  std::vector<ColorPaleta> colores(lineas);
  for (ColorPaleta& c : colores)
    if (!LeeTerna(*lector, c)) return std::nullopt;
  return colores;
}

}  // namespace zev

#include "FicherosMenu.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

namespace zev {
namespace {

constexpr int kMaximoNormal = 44;
constexpr int kMaximoSyntonic = 31;

// The role colours of the two files, as indexes of their first box.
constexpr std::array<int, 12> kOrdenColorZV = {22, 25, 28, 4, 7, 10, 31, 34, 37, 13, 16, 19};
constexpr std::array<int, 6> kOrdenColor0 = {4, 7, 10, 13, 16, 19};

// A number of a preference file: a bare number, or a text in either
// decimal notation; anything else is not a number.
std::optional<double> NumeroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  if (v.tipo() != TipoValor::Texto) return std::nullopt;
  const auto leido = RdecimalMenu(v.texto());
  if (const float* n = std::get_if<float>(&leido)) return *n;
  return std::nullopt;
}

std::optional<int16_t> Entero16De(const Valor& v) {
  const auto n = NumeroDe(v);
  return n ? AEntero16(*n) : std::nullopt;
}

Resultado GrabaTernas(const QString& ruta, const CajasColor& cajas, const int* primeras, int n) {
  EscritorRegistros e;
  for (int i = 0; i < n; ++i) {
    const int k = primeras[i] - 4;
    e.Entero(cajas[k]).Entero(cajas[k + 1]).Entero(cajas[k + 2]).FinLinea();
  }
  return e.Guarda(ruta);
}

Resultado GrabaPaleta(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha,
                      bool conEtiqueta) {
  EscritorRegistros e;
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
  if (!ultimo || *ultimo < 0 || *ultimo > maximo || !lector->Lee()) return std::nullopt;
  std::vector<ColorPaleta> paleta(*ultimo + 1);
  for (ColorPaleta& c : paleta) {
    if (conEtiqueta) {
      auto etiqueta = lector->Lee();
      if (!etiqueta) return std::nullopt;
      c.etiqueta = etiqueta->texto();
    }
    auto campos = lector->LeeVarios(3);
    if (!campos) return std::nullopt;
    const auto r = Entero16De((*campos)[0]);
    const auto g = Entero16De((*campos)[1]);
    const auto b = Entero16De((*campos)[2]);
    if (!r || !g || !b) return std::nullopt;
    c.rojo = *r;
    c.verde = *g;
    c.azul = *b;
  }
  return paleta;
}

}  // namespace

LimitesDeslizador LimitesPorDefecto() {
  return {{{10, 5000}, {10, 240}, {1, 100}, {1, 1000}, {10, 3000}, {10, 3000}}};
}

CajasColor CajasColorPorDefecto() {
  return {86, 86, 86, 180, 82, 82, 70, 140, 140, 30, 30, 30, 140, 26, 26, 0, 80, 80,
          0, 0, 100, 240, 240, 180, 180, 180, 255, 180, 10, 40, 255, 255, 102, 0, 204, 102};
}

QString TextoLocal(double numero) {
  QString texto = TextoNumeroEscrito(numero, Precision::Simple);
  if (texto.startsWith(u'.')) texto.prepend(u'0');
  if (texto.startsWith(QStringLiteral("-."))) texto.insert(1, u'0');
  return texto.replace(u'.', SignosActuales().local);
}

Resultado GrabaPrefeZEVV(const QString& ruta, const PreferenciasVision& p, const QString& fecha) {
  EscritorRegistros e;
  e.Texto(TextoLocal(p.ancho)).Texto(TextoLocal(p.alto)).Booleano(p.pulgadas).Entero(p.idioma).Texto(fecha).FinLinea();
  e.Entero(0).Entero(p.ritmo).Entero(p.paso).Numero(p.duracion, Precision::Simple).Entero(p.agudo).Entero(p.grave)
      .FinLinea();
  e.Texto(TextoLocal(p.divisor)).Entero(p.letra).Entero(p.letra2).Entero(p.fuente).FinLinea();
  e.Texto(p.cabecera).FinLinea();
  for (const auto& [minimo, maximo] : p.limites) e.Entero(minimo).Entero(maximo).FinLinea();
  return e.Guarda(ruta);
}

std::optional<int16_t> LeeIdiomaPrefeZEVV(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  const auto campos = lector->LeeVarios(4);
  if (!campos) return std::nullopt;
  return Entero16De((*campos)[3]);
}

std::optional<PreferenciasVision> LeePrefeZEVV(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  const auto campos = lector->LeeVarios(15);
  if (!campos) return std::nullopt;
  const auto& c = *campos;
  PreferenciasVision p;
  const auto ancho = NumeroDe(c[0]);
  const auto alto = NumeroDe(c[1]);
  const auto marca = NumeroDe(c[5]);
  const auto divisor = NumeroDe(c[11]);
  if (!ancho || !alto || !marca || !divisor) return std::nullopt;
  p.ancho = static_cast<float>(*ancho);
  p.alto = static_cast<float>(*alto);
  p.pulgadas = c[2].booleano().value_or(false);
  p.idioma = std::max<int16_t>(0, Entero16De(c[3]).value_or(0));
  p.reservado = static_cast<float>(*marca);
  const auto ritmo = Entero16De(c[6]);
  const auto paso = Entero16De(c[7]);
  const auto duracion = NumeroDe(c[8]);
  const auto agudo = Entero16De(c[9]);
  const auto grave = Entero16De(c[10]);
  if (!ritmo || !paso || !duracion || !agudo || !grave) return std::nullopt;
  p.ritmo = *ritmo;
  p.paso = *paso;
  p.duracion = static_cast<float>(*duracion);
  p.agudo = *agudo;
  p.grave = *grave;
  p.divisor = static_cast<float>(*divisor);
  const auto tamanoLetra = [](const Valor& v) {
    const int16_t n = Entero16De(v).value_or(0);
    return n < 8 ? int16_t{18} : n;
  };
  p.letra = tamanoLetra(c[12]);
  p.letra2 = tamanoLetra(c[13]);
  const int16_t fuente = Entero16De(c[14]).value_or(0);
  p.fuente = fuente < 0 || fuente > 15 ? int16_t{0} : fuente;
  const auto cabecera = lector->Lee();
  if (!cabecera) return std::nullopt;
  p.cabecera = cabecera->texto();
  // Older files have no limit lines; they are marked by a first value of
  // line 2 that is not 0.
  if (*marca == 0) {
    for (auto& [minimo, maximo] : p.limites) {
      const auto par = lector->LeeVarios(2);
      if (!par) return std::nullopt;
      const auto a = Entero16De((*par)[0]);
      const auto b = Entero16De((*par)[1]);
      if (!a || !b) return std::nullopt;
      minimo = *a;
      maximo = *b;
    }
  }
  return p;
}

Resultado GrabaColorZV(const QString& ruta, const CajasColor& cajas) {
  return GrabaTernas(ruta, cajas, kOrdenColorZV.data(), static_cast<int>(kOrdenColorZV.size()));
}

Resultado GrabaColor0(const QString& ruta, const CajasColor& cajas) {
  return GrabaTernas(ruta, cajas, kOrdenColor0.data(), static_cast<int>(kOrdenColor0.size()));
}

std::optional<CajasColor> LeeColorZV(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  CajasColor cajas{};
  for (int primera : kOrdenColorZV) {
    const auto campos = lector->LeeVarios(3);
    if (!campos) return std::nullopt;
    for (int c = 0; c < 3; ++c) {
      const auto n = Entero16De((*campos)[c]);
      if (!n) return std::nullopt;
      cajas[primera - 4 + c] = *n;
    }
  }
  return cajas;
}

std::vector<ColorPaleta> PaletaNormalPorDefecto() {
  static constexpr int16_t kColores[kMaximoNormal + 1][3] = {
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
  static constexpr Filtro kFiltros[kMaximoSyntonic + 1] = {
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

std::optional<std::vector<ColorPaleta>> LeeColorNormal(const QString& ruta) {
  return LeePaleta(ruta, kMaximoNormal, false);
}

std::optional<std::vector<ColorPaleta>> LeeColorSyntonic(const QString& ruta) {
  return LeePaleta(ruta, kMaximoSyntonic, true);
}

Resultado GrabaCUE(const QString& ruta) {
  EscritorRegistros e;
  e.Entero(0).Entero(0).FinLinea();
  return e.Guarda(ruta);
}

}  // namespace zev

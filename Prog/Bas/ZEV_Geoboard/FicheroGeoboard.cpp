/*
 * Turns a geoboard result into bytes and back, and recomposes the summary of a stored one.
 * LeeFicheroGeoboard and BytesFicheroGeoboard walk the same fields in the same order, so a field
 * added or moved in one must be changed in the other. Reading gives up at the first group with a
 * missing or out-of-range value and returns nothing. ComponeFichero fills the structure from a
 * game just played, while RehaceResumen replays the stored attempts through a scratch game.
 */
#include "FicheroGeoboard.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::geoboard {
namespace {

constexpr int kMaximoResumen = 10;
constexpr int kLargoTexto = 400;

std::optional<int> EnteroEn(LectorRegistros& l, int minimo, int maximo) {
  const auto v = l.LeeNumero();
  if (!v || !std::isfinite(*v)) return std::nullopt;
  const double n = RedondeaPar(*v);
  if (n < minimo || n > maximo) return std::nullopt;
  return static_cast<int>(n);
}

// Both limits are accepted and the value is not rounded.
std::optional<double> RealEn(LectorRegistros& l, double minimo, double maximo) {
  const auto v = l.LeeNumero();
  if (!v || !std::isfinite(*v) || *v < minimo || *v > maximo) return std::nullopt;
  return *v;
}

// A text of exactly 400 characters still passes; a longer one fails the whole read instead of
// being cut.
std::optional<QString> TextoCorto(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v || v->texto().size() > kLargoTexto) return std::nullopt;
  return v->texto();
}

}  // namespace

std::optional<FicheroGeoboard> LeeFicheroGeoboard(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  FicheroGeoboard f;
  auto lineas = LeeLineasCabecera(l, {.maximoResumen = kMaximoResumen, .largoTexto = kLargoTexto});
  if (!lineas) return std::nullopt;
  f.id = std::move(lineas->id);
  f.nombre = std::move(lineas->nombre);
  f.resumen = std::move(lineas->resumen);
  for (QString& t : f.textos) {
    const auto v = TextoCorto(l);
    if (!v) return std::nullopt;
    t = *v;
  }
  // Columns and rows within the peg table, the rest as the settings hold
  // them.
  constexpr std::array<std::array<int, 2>, 7> rangos{
      {{1, 50}, {1, 50}, {0, 32767}, {0, 32767}, {0, 32767}, {0, 1}, {0, 2}}};
  for (int k = 0; k < 7; ++k) {
    const auto v = EnteroEn(l, rangos[k][0], rangos[k][1]);
    if (!v) return std::nullopt;
    f.ajustes[k] = *v;
  }
  // The minimum and maximum are the same, so a file with any other last slot number is refused
  // before its colours are read.
  const auto ultimo = EnteroEn(l, kSlots - 1, kSlots - 1);
  if (!ultimo) return std::nullopt;
  for (auto& c : f.colores)
    for (int& canal : c) {
      const auto v = EnteroEn(l, 0, 255);
      if (!v) return std::nullopt;
      canal = *v;
    }
  // Each value has its own declarator, which makes the reads happen in the order of the file;
  // arguments of a single call would not promise that.
  const auto total = RealEn(l, 0, 1e9), media = RealEn(l, 0, 1e9);
  const auto cuenta = EnteroEn(l, 0, JuegoGeoboard::kMaximoIntentos);
  const auto resueltos = EnteroEn(l, 0, JuegoGeoboard::kMaximoIntentos);
  const auto errores = EnteroEn(l, 0, 1000000);
  if (!total || !media || !cuenta || !resueltos || !errores) return std::nullopt;
  f.total = *total;
  f.media = *media;
  f.resueltos = *resueltos;
  f.errores = *errores;
  // The count was limited to kMaximoIntentos above, so a damaged number cannot make this loop run
  // without end.
  for (int i = 0; i < *cuenta; ++i) {
    IntentoFigura a;
    const auto figura = EnteroEn(l, 0, 32767);
    const auto tiempo = RealEn(l, 0, 1e9);
    const auto resuelto = l.LeeBooleano();
    const auto err = EnteroEn(l, 0, 1000000);
    const auto ayudas = TextoCorto(l), gomas = TextoCorto(l);
    if (!figura || !tiempo || !resuelto || !err || !ayudas || !gomas) return std::nullopt;
    a.figura = *figura;
    // Times are kept in whole seconds.
    a.tiempo = static_cast<float>(RedondeaPar(*tiempo));
    a.resuelto = *resuelto;
    a.errores = *err;
    a.ayudas = *ayudas;
    a.gomas = *gomas;
    f.intentos.push_back(a);
  }
  return f;
}

// Nothing is checked against the reader's limits here. A text over 400 characters or a setting out
// of range would be written, and LeeFicheroGeoboard would then refuse the file.
QByteArray BytesFicheroGeoboard(const FicheroGeoboard& f) {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  EscribeLineasCabecera(e, f.id, f.nombre, f.resumen);
  for (const QString& t : f.textos) e.Texto(t);
  e.FinLinea();
  for (int v : f.ajustes) e.Entero(v);
  e.FinLinea();
  e.Entero(kSlots - 1).FinLinea();
  for (const auto& c : f.colores) e.Entero(c[0]).Entero(c[1]).Entero(c[2]).FinLinea();
  // The count comes from the list itself and so agrees with the attempt lines that follow.
  e.Numero(f.total, s).Numero(f.media, s).Entero(static_cast<int64_t>(f.intentos.size()));
  e.Entero(f.resueltos).Entero(f.errores).FinLinea();
  for (const IntentoFigura& i : f.intentos) {
    e.Entero(i.figura).Numero(i.tiempo, s).Booleano(i.resuelto).Entero(i.errores).Texto(i.ayudas).Texto(i.gomas);
    e.FinLinea();
  }
  return e.Bytes();
}

// The summary comes from r and the totals from j, so r must have been computed from this same
// game.
FicheroGeoboard ComponeFichero(const QString& nombre, const PrefeGeoboard& p, const ResultadosGeoboard& r,
                               const JuegoGeoboard& j) {
  FicheroGeoboard f;
  f.id = p.id;
  f.nombre = nombre;
  f.resumen = {r.resumen1, r.resumen2};
  f.textos = {TextoLocal(p.minutos), TextoLocal(p.distancia), TextoLocal(p.lado),
              TextoLocal(p.figura),  TextoLocal(p.sonido),    TextoLocal(p.ayuda)};
  // The positions matter: the reader applies its ranges by index, and RehaceResumen takes columns
  // and rows from places 0 and 1.
  f.ajustes = {p.columnas, p.filas, p.puntos, p.grosor, p.tamano, p.modoColor, p.ojo};
  f.colores = p.colores;
  f.total = j.totalTrabajo();
  f.media = j.media();
  f.resueltos = j.resueltos();
  f.errores = j.errores();
  f.intentos = j.intentos();
  return f;
}

// Only the summary and the four totals are replaced; the attempts and settings serve as input and
// stay as they were.
void RehaceResumen(FicheroGeoboard& f, const QStringList& captions) {
  JuegoGeoboard j;
  j.Carga(f.intentos, f.total);
  const ResultadosGeoboard r = j.CalculaResultados(f.ajustes[0], f.ajustes[1], captions);
  f.resumen = {r.resumen1, r.resumen2};
  f.total = j.totalTrabajo();
  f.media = j.media();
  f.resueltos = j.resueltos();
  f.errores = j.errores();
}

void FormatoGeoboard::ActualizaDe(FicheroGeoboard& f, const QString& nombre) const {
  f.nombre = nombre;
  // Calling an empty std::function would throw, so without captions set the summary is composed
  // with an empty list. The captions are asked for at each rewrite, not stored.
  RehaceResumen(f, m_captions ? m_captions() : QStringList());
}

}  // namespace zev::geoboard

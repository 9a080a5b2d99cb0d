/*
 * Reads and writes the exercise preferences, and turns the two older layouts into the same
 * PrefeGrupos. The current layout goes through LeePrefeGrupos and BytesPrefeGrupos, which must
 * keep the same field order because fields are known only by position. The older ones share
 * LeeAntiguo, which reads the values and passes them to ConvierteValores; the callers then add
 * colours and limits. A failed read gives nullopt, never a half-filled result.
 */
#include "PrefeIguales.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::iguales {
namespace {

// In the order of enum Ajuste: 10 presentations, 25 groups, 3 characters, size 20, spacing 100 and
// 200, with sound, legends and the similar level on. Moving an enum entry means moving its number
// here.
constexpr std::array<int, kAjustes> kDefecto = {0, 10, 25, 3, 20, 100, 200, 0, 0, 0, 0,
                                                0, 0,  0,  1, 1,  0,   0,   0, 0, 1};
// One pair for each of the first seven settings, maximum first: the working distance runs from 0
// to 600.
constexpr std::array<Limites, kDatos> kLimites = {
    {{600, 0}, {100, 0}, {100, 1}, {300, 1}, {300, 1}, {500, 0}, {500, 0}}};
constexpr ColoresGrupos kColores = {{{0, 0, 128, 240, 240, 180, 180, 180, 255},
                                     {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                     {180, 10, 40, 255, 255, 102, 0, 204, 102}}};

// Fills the table in place, so after a failure some components are already overwritten; the
// callers then drop the whole object.
bool LeeColores(LectorRegistros& l, ColoresGrupos& c) {
  for (auto& modo : c)
    for (int& v : modo) {
      const auto leido = LeeComponenteColor(l);
      if (!leido) return false;
      v = *leido;
    }
  return true;
}

// A value of an older file as a whole number, half to even.
std::optional<int> Entero(const Valor& v) {
  const auto n = v.tipo() == TipoValor::Numero ? v.numero() : LeeNumero(v.texto().trimmed(), u'.');
  if (!n || !std::isfinite(*n)) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

// Digit k (from 0) of a value's text; 0 past its end, nullopt on a
// character that is no digit.
std::optional<int> Digito(const Valor& v, int k) {
  const QString t = v.texto().trimmed();
  if (k >= t.size()) return 0;
  if (!t[k].isDigit()) return std::nullopt;
  return t[k].unicode() - u'0';
}

// Only 1 counts as on; any other number, 2 included, reads as off.
int Bandera(int v) { return v == 1 ? 1 : 0; }

// Leaves the reader just past the 28 values, where PrefeIgualCar goes on with its colours. The
// first record is read and dropped, so the id stays at the default "0".
std::optional<PrefeGrupos> LeeAntiguo(LectorRegistros& l, ValoresPrefe& p, int& distancia) {
  if (!l.Lee()) return std::nullopt;
  LineaComun comun;
  if (!LeeValores(l, comun) || !LeeValores(l, p)) return std::nullopt;
  // The distance is not among the 28 values but third in the common line. Entero takes only a
  // point as decimal sign, hence the replacement: "40,6" gives 41.
  const auto d = Entero(Valor::Texto(comun[2].texto().replace(u',', u'.')));
  if (!d) return std::nullopt;
  distancia = *d;
  return ConvierteValores(p, distancia);
}

}  // namespace

std::array<Limites, kDatos> LimitesDefecto() { return kLimites; }

PrefeGrupos PrefeDefecto() {
  PrefeGrupos p;
  p.ajustes = kDefecto;
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeGrupos> LeePrefeGrupos(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeGrupos p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  LineaComun comun;
  if (!LeeValores(l, comun)) return std::nullopt;
  for (int& a : p.ajustes) {
    const auto v = l.LeeEntero();
    // Settings are held to the 16-bit range; one value beyond it refuses the file.
    if (!v || *v < -32768 || *v > 32767) return std::nullopt;
    a = *v;
  }
  if (!LeeColores(l, p.colores) || !LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeGrupos(const PrefeGrupos& p, const LineaComun& comun) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (const Valor& v : comun) e.Campo(v);
  e.FinLinea();
  for (int k = 0; k < kAjustes; ++k) {
    e.Entero(p.ajustes[k]);
    // Breaks after indexes 6, 13 and 20. The last break closes the settings only because 21 is a
    // multiple of 7; otherwise the colours would start on an unfinished line.
    if (k % 7 == 6) e.FinLinea();
  }
  for (const auto& modo : p.colores)
    for (int k = 0; k < 9; k += 3) e.Entero(modo[k]).Entero(modo[k + 1]).Entero(modo[k + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

std::optional<PrefeGrupos> ConvierteValores(const ValoresPrefe& p, int distancia) {
  PrefeGrupos r = PrefeDefecto();
  int* a = r.ajustes.data();
  a[kDistancia] = distancia;
  // Sources for six consecutive settings from kPresentaciones to kEspacioV: P0 gives the
  // presentations, P4 the groups and P8 the vertical spacing.
  const std::array<int, 6> campos = {0, 4, 5, 6, 7, 8};
  for (int k = 0; k < 6; ++k) {
    const auto v = Entero(p[campos[k]]);
    if (!v) return std::nullopt;
    a[kPresentaciones + k] = *v;
  }
  const auto negrita = Digito(p[20], 0), italica = Digito(p[20], 1), capital = Digito(p[20], 2);
  const auto tipo = Digito(p[21], 0), dislexia = Digito(p[22], 1), marcos = Digito(p[23], 0);
  const auto sonido = Entero(p[24]);
  const auto leyendas = Digito(p[25], 0), pausa = Digito(p[25], 1);
  const auto modo = Digito(p[26], 0), ojo = Digito(p[26], 1);
  const auto letra = Entero(p[19]);
  // Digito gives 0 past the end, so "1" in P20 means bold alone. An empty P20 or P21 would pass as
  // all zeros and is refused here; the other digit fields may be empty.
  if (!negrita || !italica || !capital || !tipo || !dislexia || !marcos || !sonido || !leyendas || !pausa ||
      !modo || !ojo || !letra || p[20].texto().trimmed().isEmpty() || p[21].texto().trimmed().isEmpty())
    return std::nullopt;
  a[kNegrita] = Bandera(*negrita);
  a[kItalica] = Bandera(*italica);
  a[kCapital] = Bandera(*capital);
  a[kTipo] = *tipo <= 2 ? *tipo : 0;
  a[kDislexia] = Bandera(*dislexia);
  a[kMarcos] = Bandera(*marcos);
  a[kSonido] = Bandera(*sonido);
  a[kLeyendas] = Bandera(*leyendas);
  a[kPausa] = Bandera(*pausa);
  a[kModoColor] = *modo <= 2 ? *modo : 0;
  a[kOjo] = *ojo <= 2 ? *ojo : 0;
  const QString nivel = p[27].texto().trimmed();
  const auto n = Digito(p[27], 1);
  // The level is the second digit of P27: "01" gives 1. Unlike the values above, a short or
  // unreadable text gives 0 instead of refusing the file.
  a[kNivel] = Entero(p[27]) && nivel.size() > 1 && n ? Bandera(*n) : 0;
  a[kLetra] = *letra >= 0 && *letra <= 15 ? *letra : 2;
  a[kAyudas] = 0;
  return r;
}

std::optional<PrefeGrupos> LeePrefeIgualCar(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  ValoresPrefe p;
  int distancia = 0;
  auto r = LeeAntiguo(l, p, distancia);
  if (!r || !LeeColores(l, r->colores)) return std::nullopt;
  // Ending after the colours is valid and keeps the built-in limits; anything further must read as
  // a full set of limits.
  if (l.AlFinal()) return r;
  if (!LeeLimites(l, r->limites)) return std::nullopt;
  return r;
}

std::optional<PrefeGrupos> LeePrefeCaracter(const QByteArray& prefe, const QByteArray& color8) {
  LectorRegistros l(prefe);
  ValoresPrefe p;
  int distancia = 0;
  auto r = LeeAntiguo(l, p, distancia);
  if (!r) return std::nullopt;
  LectorRegistros c(color8);
  if (!LeeColores(c, r->colores)) return std::nullopt;
  return r;
}

}  // namespace zev::iguales

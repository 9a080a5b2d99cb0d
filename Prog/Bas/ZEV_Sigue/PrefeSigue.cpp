/*
 * Turns the bytes of the pursuit's preferences into a PrefeSigue and back. Both readers start from
 * PrefeDefecto and overwrite it through the same helpers, so limits a file leaves out keep their
 * built-in values. The fields carry no names: their place in the sequence alone tells them apart,
 * so the reading order in LeeTresLineas and the writing order in BytesPrefeSigue must change
 * together. One bad field makes the whole read return nothing.
 */
#include "PrefeSigue.h"

#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::sigue {
namespace {

// Each pair is largest, then smallest, in the order of ValoresDatos (distance 600 to 0, working
// time 60 to 0 and so on); the eighth belongs to no data field.
constexpr std::array<Limites, kLimites> kLimitesDefecto = {
    {{600, 0}, {60, 0}, {3000, 1}, {3000, 1}, {300, 1}, {100, 1}, {120, 1}, {100, 1}}};

constexpr ColoresSigue kColores = {{{0, 0, 100, 240, 240, 180, 180, 180, 255},
                                    {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                    {180, 10, 40, 255, 255, 102, 0, 204, 102}}};

// A field as a number: a bare number as written, a text through the
// locale number parser; a text that is no number is no value.
std::optional<double> Numero(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  // An empty field counts as 0, while a missing one makes LeeReal return nothing.
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  const Decimal d = Rdecimal(v.texto(), kDecimalVacio);
  if (d.numero && std::isfinite(*d.numero)) return d.numero;
  return std::nullopt;
}

std::optional<double> LeeReal(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  const auto n = Numero(*v);
  if (!n || std::abs(*n) > 3.4e38) return std::nullopt;
  return n;
}

std::optional<int> LeeEnteroEn(LectorRegistros& l, int minimo, int maximo) {
  const auto n = LeeReal(l);
  if (!n) return std::nullopt;
  // Rounding comes before the range test: a colour mode of 2.5 becomes 2 and passes, 2.6 becomes 3
  // and is refused.
  const double r = RedondeaPar(*n);
  if (r < minimo || r > maximo) return std::nullopt;
  return static_cast<int>(r);
}

// Lines 1 to 3, the same in PrefeSigue and in the older Sigue.
bool LeeTresLineas(LectorRegistros& l, PrefeSigue& p) {
  const auto id = l.Lee();
  if (!id) return false;
  const auto figura = LeeReal(l);
  const auto puntero = LeeReal(l);
  const auto borde = LeeEnteroEn(l, -32768, 32767);
  const auto modo = LeeEnteroEn(l, 0, 2);
  const auto minutos = LeeReal(l);
  const auto sonido = LeeEnteroEn(l, 0, 1);
  const auto ritmo = LeeReal(l);
  // Once the beep length; the program's own length is fixed.
  const auto antiguo = LeeReal(l);
  const auto forma = LeeEnteroEn(l, 0, 1);
  const auto tipo = LeeEnteroEn(l, 0, 1);
  const auto velocidad = LeeReal(l);
  const auto distancia = LeeReal(l);
  // p is touched only once all the fields have read well, so a failure here leaves it as it was.
  if (!figura || !puntero || !borde || !modo || !minutos || !sonido || !ritmo || !antiguo || !forma || !tipo ||
      !velocidad || !distancia)
    return false;
  p.id = id->texto();
  p.figura = *figura;
  p.puntero = *puntero;
  p.borde = *borde;
  p.modoColor = *modo;
  p.minutos = *minutos;
  p.sonido = *sonido;
  p.ritmo = *ritmo;
  p.forma = *forma;
  p.tipoSonido = *tipo;
  p.velocidad = *velocidad;
  p.distancia = *distancia;
  return true;
}

// Fills the slots as it goes, so a failure can leave colores half replaced; both callers then drop
// the whole PrefeSigue.
bool LeeColores(LectorRegistros& l, ColoresSigue& colores) {
  for (auto& modo : colores)
    for (int& c : modo) {
      const auto v = LeeComponenteColor(l);
      if (!v) return false;
      c = *v;
    }
  return true;
}

}  // namespace

const ColoresSigue& ColoresDefecto() { return kColores; }
const std::array<Limites, kLimites>& LimitesDefecto() { return kLimitesDefecto; }

// A plain PrefeSigue has all its limits at 0, which the test in LeePrefeSigue would refuse; this
// fills in usable limits and the colours.
PrefeSigue PrefeDefecto() {
  PrefeSigue p;
  p.colores = kColores;
  p.limites = kLimitesDefecto;
  return p;
}

std::optional<PrefeSigue> LeePrefeSigue(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeSigue p = PrefeDefecto();
  if (!LeeTresLineas(l, p) || !LeeColores(l, p.colores)) return std::nullopt;
  if (l.AlFinal()) return p;
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  for (const Limites& lim : p.limites)
    if (!(lim.minimo < lim.maximo)) return std::nullopt;
  return p;
}

std::optional<PrefeSigue> LeeSigueAntiguo(const QByteArray& sigue, const QByteArray& color12) {
  LectorRegistros l(sigue);
  PrefeSigue p = PrefeDefecto();
  if (!LeeTresLineas(l, p)) return std::nullopt;
  LectorRegistros c(color12);
  if (!LeeColores(c, p.colores)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeSigue(const PrefeSigue& p) {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.figura, s).Numero(p.puntero, s).Entero(p.borde).Entero(p.modoColor).FinLinea();
  // The first shape fills the slot LeeTresLineas reads and throws away; without it each later
  // field would be read one place early.
  e.Numero(p.minutos, s).Entero(p.sonido).Numero(p.ritmo, s).Entero(p.forma).Entero(p.forma).Entero(p.tipoSonido);
  e.Numero(p.velocidad, s).Numero(p.distancia, s).FinLinea();
  for (const auto& modo : p.colores)
    for (int rol = 0; rol < 3; ++rol) e.Entero(modo[3 * rol]).Entero(modo[3 * rol + 1]).Entero(modo[3 * rol + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

std::array<double, kDatos> ValoresDatos(const PrefeSigue& p) {
  return {p.distancia, p.minutos, p.figura, p.puntero, static_cast<double>(p.borde), p.velocidad, p.ritmo};
}

// Takes the values at the same indexes ValoresDatos gives them; a border of 10.5 becomes 10, the
// tie going to the even number.
void FijaValoresDatos(PrefeSigue& p, const std::array<double, kDatos>& v) {
  p.distancia = v[0];
  p.minutos = v[1];
  p.figura = v[2];
  p.puntero = v[3];
  p.borde = static_cast<int>(RedondeaPar(v[4]));
  p.velocidad = v[5];
  p.ritmo = v[6];
}

}  // namespace zev::sigue

/*
 * Converts the ping-pong preferences between file bytes and a PrefePingPong, for the current
 * layout and for the older pair of files. Both readers start from PrefeDefecto, fill the struct in
 * field order and return no value when a part does not read, so a caller gets a complete set or
 * nothing. The writer puts the fields out in the order the current reader expects, so a change to
 * one needs the same change to the other. ValoresDatos and FijaValoresDatos move the six data
 * figures through an array whose order is not the file's.
 */
#include "PrefePingPong.h"

#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::pingpong {
namespace {

// The largest value stands first in each pair, and the pairs follow the row order of ValoresDatos:
// 600 and 0 bound the distance, the next pair the minutes.
constexpr std::array<Limites, kDatos> kLimites = {
    {{600, 0}, {60, 0}, {100, 1}, {7, 1}, {1000, 1}, {3000, 1}}};

constexpr ColoresPingPong kColores = {{{0, 0, 100, 240, 240, 180, 180, 180, 255, 176, 176, 176},
                                       {86, 86, 86, 180, 82, 82, 70, 140, 140, 208, 208, 208},
                                       {180, 10, 40, 255, 255, 102, 0, 204, 102, 0, 204, 0}}};

// A field as a number: a bare number as written, a text through the
// locale number parser; a text that is no number is no value.
std::optional<double> Numero(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  // An empty field counts as 0 and does not make the read fail.
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  const Decimal d = Rdecimal(v.texto(), kDecimalVacio);
  if (d.numero && std::isfinite(*d.numero)) return d.numero;
  return std::nullopt;
}

std::optional<double> LeeReal(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  return Numero(*v);
}

// A whole number within [minimo, maximo], or no value.
std::optional<int> LeeEnteroEn(LectorRegistros& l, int minimo, int maximo) {
  const auto n = LeeReal(l);
  if (!n) return std::nullopt;
  // Rounding comes before the range test: with 0 to 2 allowed, 2.5 goes to the even 2 and passes,
  // while 2.6 becomes 3 and is refused.
  const double r = RedondeaPar(*n);
  if (r < minimo || r > maximo) return std::nullopt;
  return static_cast<int>(r);
}

// Line 2, the nine fields, into p.
bool LeeLinea2(LectorRegistros& l, PrefePingPong& p) {
  // All nine reads are made before any is tested, and p is written only once they have all
  // succeeded, so a failed line leaves it untouched.
  const auto minutos = LeeReal(l);
  const auto distancia = LeeReal(l);
  const auto modo = LeeEnteroEn(l, 0, 2);
  const auto bola = LeeReal(l);
  const auto pala = LeeReal(l);
  const auto velocidad = LeeEnteroEn(l, -32768, 32767);
  const auto maxBolas = LeeEnteroEn(l, -32768, 32767);
  const auto tipo = LeeEnteroEn(l, -32768, 32767);
  const auto banderas = l.Lee();
  if (!minutos || !distancia || !modo || !bola || !pala || !velocidad || !maxBolas || !tipo || !banderas)
    return false;
  p.minutos = *minutos;
  p.distancia = *distancia;
  p.modoColor = *modo;
  p.tamanoBola = *bola;
  p.tamanoPala = *pala;
  p.velocidad = *velocidad;
  p.maxBolas = *maxBolas;
  p.tipoSonido = *tipo;
  // The flag digits: sound on, then the eye code, then the swap flag (at
  // most 1); an older file may hold the first digit alone.
  const QString f = banderas->texto().trimmed();
  // A position past the end or without a digit counts as 0. The text 102 gives sound on, eye 0 and
  // swap 1, the last digit being capped.
  auto digito = [&](int k) { return k < f.size() && f.at(k).isDigit() ? f.at(k).digitValue() : 0; };
  p.sonido = digito(0) != 0 ? 1 : 0;
  p.ojo = f.size() >= 2 ? std::min(digito(1), 2) : 0;
  p.cambio = f.size() >= 3 ? std::min(digito(2), 1) : 0;
  return true;
}

// Fills three neighbouring slots from desde on. A failure may leave some of them changed; the
// callers then drop the whole struct.
bool LeeTres(LectorRegistros& l, std::array<int, 12>& fila, int desde) {
  for (int k = 0; k < 3; ++k) {
    const auto v = LeeComponenteColor(l);
    if (!v) return false;
    fila[desde + k] = *v;
  }
  return true;
}

}  // namespace

const ColoresPingPong& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefePingPong PrefeDefecto() {
  PrefePingPong p;
  // The struct's own initialisers leave colours and limits at zero, so both are filled here.
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefePingPong> LeePrefePingPong(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefePingPong p = PrefeDefecto();
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeLinea2(l, p)) return std::nullopt;
  for (auto& modo : p.colores)
    for (int rol = 0; rol < 4; ++rol)
      if (!LeeTres(l, modo, 3 * rol)) return std::nullopt;
  if (l.AlFinal()) return p;
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  // The test is written negated so that a limit that is not a number is refused too.
  for (const Limites& lim : p.limites)
    if (!(lim.minimo < lim.maximo)) return std::nullopt;
  return p;
}

std::optional<PrefePingPong> LeePingPongAntiguo(const QByteArray& pingPong, const QByteArray& color11) {
  LectorRegistros l(pingPong);
  PrefePingPong p = PrefeDefecto();
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeLinea2(l, p)) return std::nullopt;
  // The first file carries only the frames, slots 9 to 11; slots 0 to 8 of each mode come from
  // color11 below. Neither is read for limits, which stay built in.
  for (auto& modo : p.colores)
    if (!LeeTres(l, modo, 9)) return std::nullopt;
  LectorRegistros c(color11);
  for (auto& modo : p.colores)
    for (int rol = 0; rol < 3; ++rol)
      if (!LeeTres(c, modo, 3 * rol)) return std::nullopt;
  return p;
}

QByteArray BytesPrefePingPong(const PrefePingPong& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.minutos).Numero(p.distancia).Entero(p.modoColor).Numero(p.tamanoBola).Numero(p.tamanoPala);
  e.Entero(p.velocidad).Entero(p.maxBolas).Entero(p.tipoSonido);
  // The three flags share one field and are told apart by position, so each must be a single
  // digit: sound 1, eye 2 and no swap give 120.
  e.Texto(QString::number(p.sonido) + QString::number(p.ojo) + QString::number(p.cambio)).FinLinea();
  for (const auto& modo : p.colores)
    for (int rol = 0; rol < 4; ++rol) e.Entero(modo[3 * rol]).Entero(modo[3 * rol + 1]).Entero(modo[3 * rol + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

std::array<double, kDatos> ValoresDatos(const PrefePingPong& p) {
  return {p.distancia, p.minutos, static_cast<double>(p.velocidad), static_cast<double>(p.maxBolas), p.tamanoBola,
          p.tamanoPala};
}

// Takes the array in the order ValoresDatos gives it. Nothing is held to the limits here; speed
// and ball count are rounded, halves to even, so 24.5 becomes 24.
void FijaValoresDatos(PrefePingPong& p, const std::array<double, kDatos>& v) {
  p.distancia = v[0];
  p.minutos = v[1];
  p.velocidad = static_cast<int>(RedondeaPar(v[2]));
  p.maxBolas = static_cast<int>(RedondeaPar(v[3]));
  p.tamanoBola = v[4];
  p.tamanoPala = v[5];
}

}  // namespace zev::pingpong

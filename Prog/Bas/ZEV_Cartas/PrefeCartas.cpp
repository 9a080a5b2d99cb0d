/*
 * Converts the preferences between their record file and PrefeCartas, and colours between stored
 * numbers and QColor. Reading goes field by field through one LectorRegistros whose position
 * advances with each call, so the order of the reads is the file format and BytesPrefeCartas has
 * to write in the same order. A field that fails makes the whole read return nullopt, never a
 * half-filled result.
 */
#include "PrefeCartas.h"

#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QApplication>
#include <QPalette>

#include <cmath>

namespace zev::cartas {
namespace {

// Red is in the lowest byte: Rgb(51, 153, 51) is 51 + 39168 + 3342336 = 3381555.
constexpr int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr ColoresCartas kColores = {{{Rgb(128, 128, 128), Rgb(0, 192, 0)},
                                     {kCaraBoton, kCaraBoton},
                                     {Rgb(0, 0, 192), Rgb(51, 153, 51)},
                                     {Rgb(255, 255, 0), Rgb(255, 255, 128)},
                                     {Rgb(255, 0, 0), Rgb(255, 0, 0)},
                                     {Rgb(255, 192, 192), Rgb(255, 192, 192)},
                                     {Rgb(0, 192, 0), Rgb(0, 192, 0)},
                                     {Rgb(192, 255, 192), Rgb(192, 255, 192)},
                                     {Rgb(0, 0, 255), Rgb(0, 0, 255)},
                                     {Rgb(192, 192, 255), Rgb(192, 192, 255)}}};

// Each pair holds the largest value first: card movement runs from 10 to 60 and board size from 80
// to 100.
constexpr std::array<Limites, kDatosCartas> kLimites = {{{600, 0}, {150, 0}, {60, 10}, {100, 80}}};

std::optional<double> Numero(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  // An empty field counts as 0, whereas text that is no finite number is refused.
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

std::optional<int> LeeEnteroEn(LectorRegistros& l, int minimo, int maximo) {
  const auto n = LeeReal(l);
  if (!n) return std::nullopt;
  const double r = RedondeaPar(*n);
  // The range is tested after rounding, so a level of 3.4 passes as 3, and before the cast, which
  // would be undefined for a value too big for int.
  if (r < minimo || r > maximo) return std::nullopt;
  return static_cast<int>(r);
}

// The movement and size fields: texts of whole numbers, kept as written.
std::optional<QString> LeeTextoEntero(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  const auto n = Numero(*v);
  // The number serves only for this test; the caller gets the text, so an empty field passes as 0
  // but stays empty.
  if (!n || std::abs(*n) > 32767) return std::nullopt;
  return v->texto();
}

bool LeeLinea2(LectorRegistros& l, PrefeCartas& p) {
  const auto minutos = LeeReal(l);
  const auto nivel = LeeEnteroEn(l, 0, 3);
  const auto reservado = l.Lee();
  const auto modo = LeeEnteroEn(l, 0, 2);
  const auto distancia = LeeReal(l);
  const auto sonido = LeeEnteroEn(l, -32768, 32767);
  const auto movimiento = LeeTextoEntero(l);
  const auto bandera = l.Lee();
  const auto tamano = LeeTextoEntero(l);
  const auto ojo = LeeEnteroEn(l, 0, 2);
  // The ten fields are read before the first is judged, and p is written only once they have all
  // passed, so a failure leaves it untouched.
  if (!minutos || !nivel || !reservado || !modo || !distancia || !sonido || !movimiento || !bandera || !tamano ||
      !ojo)
    return false;
  p.minutos = *minutos;
  p.nivel = *nivel;
  p.reservadoReal = *reservado;
  // A colour mode of 0 is taken as the normal mode.
  p.modoColor = *modo == 0 ? 1 : *modo;
  p.distancia = *distancia;
  // Any value other than 0 means on and is stored as 1, so a -1 in the file is written back as 1.
  p.sonido = *sonido != 0 ? 1 : 0;
  p.movimiento = *movimiento;
  p.reservadoBandera = *bandera;
  p.tamano = *tamano;
  p.ojo = *ojo;
  return true;
}

}  // namespace

const ColoresCartas& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatosCartas>& LimitesDefecto() { return kLimites; }

PrefeCartas PrefeDefecto() {
  PrefeCartas p;
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeCartas> LeePrefeCartas(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  // Starting from the defaults is what gives a file without limits its built-in ones.
  PrefeCartas p = PrefeDefecto();
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeLinea2(l, p)) return std::nullopt;
  for (auto& rol : p.colores)
    for (auto& valor : rol) {
      const auto v = LeeReal(l);
      // Unlike the level, a colour is not rounded: a fraction fails the read. Negative values are
      // allowed because system colours have the sign bit set.
      if (!v || *v != std::floor(*v) || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
      valor = static_cast<int32_t>(*v);
    }
  if (l.AlFinal()) return p;
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  for (const Limites& lim : p.limites)
    if (!(lim.minimo < lim.maximo)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeCartas(const PrefeCartas& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.minutos).Entero(p.nivel).Campo(p.reservadoReal).Entero(p.modoColor).Numero(p.distancia);
  e.Entero(p.sonido).Texto(p.movimiento).Campo(p.reservadoBandera).Texto(p.tamano).Entero(p.ojo).FinLinea();
  for (const auto& rol : p.colores) e.Entero(rol[0]).Entero(rol[1]).FinLinea();
  // The limits are always written, so a file read without them has them after the next save.
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

QColor ColorDeValor(int32_t valor) {
  if (valor < 0) {
    // A system colour: its index in the low byte.
    const int indice = valor & 0xFF;
    const QPalette paleta = QApplication::palette();
    // kCaraBoton has 15 in its low byte and reaches the default case, as does any index without a
    // case here. The palette is read at each call, so the result follows a theme change.
    switch (indice) {
      case 5: return paleta.color(QPalette::Base);
      case 8: return paleta.color(QPalette::Text);
      case 18: return paleta.color(QPalette::ButtonText);
      default: return paleta.color(QPalette::Button);
    }
  }
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

// The result is always a plain colour without alpha. A system colour passed through ColorDeValor
// and back becomes a fixed value and no longer follows the palette.
int32_t ValorDeColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

}  // namespace zev::cartas

/*
 * Builds the default preferences, reads them from bytes or a path, and writes them back. The
 * reader takes the fields in the order BytesPrefeZorIR writes them and returns nullopt at the
 * first failure, so a caller never holds a half-filled record. Text and number values are both
 * accepted wherever a number is wanted, through EnteroDe and EsNumero.
 */
#include "PrefeZorIR.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"
#include "TamanoReal.h"

#include <QFile>

#include <cmath>

namespace zev::zorir {
namespace {

constexpr std::array<double, kDatos> kDatosDefecto = {500, 10, 0.1, 1, 25, 3, 3, 2, 3};
// Each pair holds the maximum first, then the minimum: the third field, 0.1 by default, runs from
// 0.02 to 1.
constexpr std::array<Limites, kDatos> kLimites = {
    {{1000, 0}, {100, 1}, {1, 0.02}, {5, 1}, {100, 1}, {10, 1}, {10, 1}, {40, 0}, {40, 0}}};

// Red sits in the low byte, so Rgb(255, 204, 0) is 255 + 204 * 256 = 52479.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

bool EsNumero(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return true;
  return v.tipo() == TipoValor::Texto && Rdecimal(v.texto(), kDecimalVacio).numero.has_value();
}

bool EnRango(const Valor& v, int32_t desde, int32_t hasta) {
  const auto n = EnteroDe(v);
  return n && *n >= desde && *n <= hasta;
}

// Every value where the program will apply it.
bool Aplicable(const PrefeZorIR& p) {
  // A data field only has to be a number here; the file's limits are read after this check.
  for (int k = 0; k < kDatos; ++k)
    if (!EsNumero(p.p[k])) return false;
  // The font is an index of the 16-font table or a font's name.
  if (EsNumero(p.p[kFuente]) && !EnRango(p.p[kFuente], 0, 15)) return false;
  for (int k = kColoresPeriferia; k < kColoresPeriferia + 6; ++k)
    if (!EnRango(p.p[k], 0, 0xFFFFFF)) return false;
  // Any whole number passes for these options, not just 0 and 1.
  for (int k : {kPausa, kAzar, kNegrita, kCapital, kSonido})
    if (!EnteroDe(p.p[k])) return false;
  for (int k : {kContenidoCentro, kContenidoPeriferia, kModoColor, kOjo})
    if (!EnRango(p.p[k], 0, 2)) return false;
  // An empty text passes, as the loop then has nothing to refuse.
  const QString marcos = p.p[kMarcos].texto();
  for (QChar c : marcos)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

std::optional<int32_t> EnteroDe(const Valor& v) {
  std::optional<double> n;
  if (v.tipo() == TipoValor::Numero) n = v.numero();
  else if (v.tipo() == TipoValor::Texto) n = Rdecimal(v.texto(), kDecimalVacio).numero;
  // The range is tested before the cast, since converting a double that does not fit an int32_t is
  // undefined. The bound is symmetric, so -2147483648 is refused too.
  if (!n || !std::isfinite(*n) || std::abs(*n) > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(RedondeaPar(*n));
}

PrefeZorIR PrefeDefecto() {
  PrefeZorIR d;
  d.id = QStringLiteral("0");
  for (int k = 0; k < kDatos; ++k) d.p[k] = Valor::Texto(TextoLocal(kDatosDefecto[k]));
  d.p[kFuente] = Valor::Texto(QStringLiteral("Arial"));
  d.p[kVersion] = Valor::Texto(QStringLiteral("v3.0"));
  const std::array<int, 6> esquinas = {Rgb(180, 82, 82),  Rgb(70, 140, 140),   Rgb(70, 140, 140),
                                       Rgb(180, 82, 82), Rgb(255, 255, 128), Rgb(255, 204, 0)};
  for (int j = 0; j < 6; ++j) d.p[kColoresPeriferia + j] = Valor::Numero(esquinas[j]);
  d.p[17] = Valor::Numero(65535);
  // Pause, random, bold and capitals on, sound off, letters in the centre
  // and at the corners.
  const std::array<int, 7> opciones = {1, 1, 1, 1, 0, 1, 1};
  // Fills slots 18 to 24 in a row, so the order of opciones must follow the slot constants from
  // kPausa to kContenidoPeriferia.
  for (int k = 0; k < 7; ++k) d.p[kPausa + k] = Valor::Numero(opciones[k]);
  d.p[kMarcos] = Valor::Texto(QStringLiteral("00"));
  d.p[kModoColor] = Valor::Numero(0);
  d.p[kOjo] = Valor::Numero(0);
  d.colores = {{{0, 0, 100, 240, 240, 180, 180, 180, 255},
                {86, 86, 86, 180, 82, 82, 70, 140, 140},
                {180, 10, 40, 255, 255, 102, 0, 204, 102}}};
  d.limites = kLimites;
  d.comun = {Valor::Texto(TextoLocal(kDivisorLetra)), Valor::Numero(0), Valor::Texto(TextoLocal(500)),
             Valor::Texto(QString()), Valor::Booleano(false), Valor::Texto(QStringLiteral("1"))};
  return d;
}

std::optional<PrefeZorIR> LeePrefeZorIR(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeZorIR p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeValores(l, p.comun)) return std::nullopt;
  // Of the common line only entry 2 must be a number; the default there is 500.
  if (!EsNumero(p.comun[2])) return std::nullopt;
  if (!LeeValores(l, p.p)) return std::nullopt;
  if (!Aplicable(p)) return std::nullopt;
  if (!LeeColoresResultado(l, p.colores) || !LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

std::optional<PrefeZorIR> LeePrefeZorIR(const QString& ruta) {
  QFile f(ruta);
  // A file that cannot be opened gives the same nullopt as a malformed one.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeZorIR(f.readAll());
}

// The order of the fields here is the file format: a change must be matched in LeePrefeZorIR.
QByteArray BytesPrefeZorIR(const PrefeZorIR& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (const Valor& v : p.comun) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, p.p);
  EscribeColoresPorPapel(e, p.colores);
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

Resultado GrabaPrefeZorIR(const QString& ruta, const PrefeZorIR& p) { return GuardaBytes(ruta, BytesPrefeZorIR(p)); }

}  // namespace zev::zorir

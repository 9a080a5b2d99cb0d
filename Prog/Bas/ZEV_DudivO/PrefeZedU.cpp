/*
 * Builds the built-in preferences record, reads one from disk and turns one back into bytes.
 * Reading goes from path to bytes to a sequential record reader: the 28 values are checked for
 * kind before any colour is read, and a failed step gives nullopt instead of a half-filled record.
 * Writing builds the bytes first and hands them to GuardaBytes. One table of bounds serves the
 * default record and files in the shorter layout.
 */
#include "PrefeZedU.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QFile>

namespace zev::zedu {
namespace {

constexpr std::array<const char*, kDatos> kDatosDefecto = {"100", "15", "0.6", "1", "37", "1", "30", "30"};
// Maximum first, then minimum, in the order of kDatosDefecto: the third default, 0.6, lies within
// 1 and 0.01.
constexpr std::array<Limites, kDatos> kLimites = {
    {{1000, 0}, {100, 0}, {1, 0.01}, {5, 1}, {100, 1}, {10, 1}, {40, 0}, {40, 0}}};

bool EsNumero(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return true;
  return Rdecimal(v.texto(), kDecimalVacio).numero.has_value();
}

// Stricter than EsNumero: the number must also pass AEntero16, so a value good for a data field
// can fail as a toggle.
bool EsEntero(const Valor& v) {
  const auto n = v.tipo() == TipoValor::Numero ? v.numero() : Rdecimal(v.texto(), kDecimalVacio).numero;
  return n && AEntero16(*n).has_value();
}

}  // namespace

ColoresZedU ColoresDefecto() {
  return {{{140, 140, 140, 255, 255, 192, 180, 180, 180},
           {86, 86, 86, 180, 82, 82, 70, 140, 140},
           {0, 0, 204, 255, 255, 102, 0, 204, 102}}};
}

std::array<Limites, kDatos> LimitesDefecto() { return kLimites; }

PrefeZedU PrefeDefecto() {
  PrefeZedU d;
  d.id = QStringLiteral("0");
  for (int k = 0; k < kDatos; ++k) d.p[k] = Valor::Texto(TextoLocal(QString::fromLatin1(kDatosDefecto[k]).toDouble()));
  d.p[8] = Valor::Texto(QStringLiteral("Arial"));
  d.p[9] = Valor::Texto(QStringLiteral("0"));
  for (int k = 10; k < 19; ++k) d.p[k] = Valor::Texto(QString());
  // Random order, bold off, capitals off, beeps on, pause off, frames off,
  // position set 2, digits, both eyes.
  const std::array<int, 9> opciones = {1, 0, 0, 1, 0, 0, 2, 0, 0};
  for (int k = 0; k < 9; ++k) d.p[19 + k] = Valor::Texto(QString::number(opciones[k]));
  d.colores = ColoresDefecto();
  d.limites = kLimites;
  return d;
}

std::optional<PrefeZedU> LeePrefeZedU(const QString& ruta, const QString& rutaColor2) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeZedU(f.readAll(), rutaColor2);
}

std::optional<PrefeZedU> LeePrefeZedU(const QByteArray& bytes, const QString& rutaColor2) {
  std::optional<LectorRegistros> l(std::in_place, bytes);
  PrefeZedU p;
  const auto id = l->Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeValores(*l, p.p)) return std::nullopt;
  for (int k = 0; k < kDatos; ++k)
    if (!EsNumero(p.p[k])) return std::nullopt;
  if (!EsEntero(p.p[9])) return std::nullopt;
  for (int k = 19; k < 28; ++k)
    if (!EsEntero(p.p[k])) return std::nullopt;
  // Nothing left after the 28 values marks the shorter layout. Its colour file must then open and
  // read well: there is no fall back to ColoresDefecto.
  if (l->AlFinal()) {
    auto color2 = LectorRegistros::Abre(rutaColor2);
    if (!color2) return std::nullopt;
    if (!LeeColoresResultado(*color2, p.colores)) return std::nullopt;
    p.limites = kLimites;
    return p;
  }
  if (!LeeColoresResultado(*l, p.colores) || !LeeLimites(*l, p.limites)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeZedU(const PrefeZedU& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  EscribeValoresPrefe(e, p.p);
  // Colours and bounds are written every time, so a record read from the shorter layout is saved
  // in the longer one.
  EscribeColoresPorPapel(e, p.colores);
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

Resultado GrabaPrefeZedU(const QString& ruta, const PrefeZedU& p) { return GuardaBytes(ruta, BytesPrefeZedU(p)); }

}  // namespace zev::zedu

/*
 * Turns the bytes of the preferences file into a PrefeFlechas and back, and the option texts into
 * typed settings. Fields are read strictly in sequence, so LeePrefeFlechas and BytesPrefeFlechas
 * must keep the same order. The data and option texts are stored as read; AjustesDe interprets the
 * options later and falls back on defaults, whereas a missing field or a bad colour makes the
 * whole read fail.
 */
#include "PrefeFlechas.h"

#include "FicheroPrefe.h"

#include "Numeros.h"
#include "Registro.h"

namespace zev::flechas {
namespace {

// Each pair is the highest value, then the lowest, in data field order: field 0, 60 by default,
// runs from 0 to 1000.
constexpr std::array<Limites, kDatos> kLimites = {{{1000, 0}, {100, 0}, {5, 0.1}, {200, 20}, {20, 1}}};

constexpr ColoresFlechas kColores = {{{120, 120, 220, 40, 40, 40, 255, 255, 0},
                                      {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                      {180, 10, 40, 255, 255, 102, 0, 204, 102}}};

bool LeeColores(LectorRegistros& l, ColoresFlechas& c) {
  // A failure partway leaves the earlier components overwritten, so callers drop the result when
  // this returns false.
  for (auto& modo : c)
    for (int& componente : modo) {
      const auto v = LeeComponenteColor(l);
      if (!v) return false;
      componente = *v;
    }
  return true;
}

// A whole number within [minimo, maximo] from an option text; otherwise
// the default.
int Opcion(const QString& texto, int minimo, int maximo, int defecto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  // A value out of range is replaced, not clamped: for the colour mode (0 to 2, default 0) "7" and
  // "abc" both give 0, while " 1 " gives 1.
  return ok && n >= minimo && n <= maximo ? n : defecto;
}

}  // namespace

const ColoresFlechas& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeFlechas PrefeDefecto() {
  PrefeFlechas p;
  p.datos = {QStringLiteral("60"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("90"),
             QStringLiteral("10")};
  p.opciones = {QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("11")};
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<ColoresFlechas> LeeColor9(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  ColoresFlechas c{};
  if (!LeeColores(l, c)) return std::nullopt;
  return c;
}

std::optional<PrefeFlechas> LeePrefeFlechas(const QByteArray& bytes, const QByteArray& color9) {
  if (bytes.trimmed().isEmpty()) {
    PrefeFlechas p = PrefeDefecto();
    if (const auto c = LeeColor9(color9)) p.colores = *c;
    return p;
  }
  LectorRegistros l(bytes);
  PrefeFlechas p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  // Line 2 holds fields 1 to 4, then the working distance.
  for (int k : {1, 2, 3, 4, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    p.datos[k] = v->texto();
  }
  for (QString& o : p.opciones) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    o = v->texto();
  }
  const auto ojo = l.Lee();
  if (!ojo) return std::nullopt;
  // Written from the eye on show; the program never puts it back.
  p.ojo = static_cast<int>(ojo->numero().value_or(0));
  if (!LeeColores(l, p.colores)) return std::nullopt;
  if (l.AlFinal()) {
    p.limites = kLimites;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

AjustesFlechas AjustesDe(const PrefeFlechas& p) {
  AjustesFlechas a;
  a.operacion = Opcion(p.opciones[0], 0, 6, 6);
  a.direcciones = Opcion(p.opciones[1], 0, 2, 2);
  a.modoColor = Opcion(p.opciones[2], 0, 2, 0);
  bool numero = false;
  const double cambio = p.opciones[3].trimmed().toDouble(&numero);
  // Only a text that parses as zero turns the flag off: "0" and "0.0" give false; "1", "abc" and
  // an empty text give true.
  a.cambio = !(numero && cambio == 0);
  const QString& sp = p.opciones[4];
  // This text is not trimmed, and a character other than 1 counts as 0: "01" gives sound 0 and
  // pointer 1, an empty text the same.
  if (sp.size() >= 2) {
    a.sonido = sp.at(0) == u'1' ? 1 : 0;
    a.puntero = sp.at(1) == u'1' ? 1 : 0;
  } else {
    a.sonido = sp == QStringLiteral("1") ? 1 : 0;
    a.puntero = 1;
  }
  return a;
}

std::array<QString, 5> OpcionesDe(const AjustesFlechas& a) {
  return {QString::number(a.operacion), QString::number(a.direcciones), QString::number(a.modoColor),
          a.cambio ? QStringLiteral("1") : QStringLiteral("0"),
          QString::number(a.sonido) + QString::number(a.puntero)};
}

namespace {

void EscribeColores(EscritorRegistros& e, const ColoresFlechas& c) {
  // Each mode takes three lines, one per colour: k = 1 writes components 3, 4 and 5.
  for (const auto& modo : c)
    for (int k = 0; k < 3; ++k) e.Entero(modo[3 * k]).Entero(modo[3 * k + 1]).Entero(modo[3 * k + 2]).FinLinea();
}

}  // namespace

QByteArray BytesColor9(const ColoresFlechas& c) {
  EscritorRegistros e;
  EscribeColores(e, c);
  return e.Bytes();
}

QByteArray BytesPrefeFlechas(const PrefeFlechas& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (int k : {1, 2, 3, 4, 0}) e.Texto(p.datos[k]);
  e.FinLinea();
  for (const QString& o : p.opciones) e.Texto(o);
  e.Entero(p.ojo).FinLinea();
  EscribeColores(e, p.colores);
  // The limits are written unconditionally, so a file that ended after the colours gains them when
  // saved again.
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::flechas

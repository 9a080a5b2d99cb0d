/*
 * Converts the preferences between file bytes, a PrefeTicTac that keeps the option texts as
 * stored, and an OpcionesTicTac that holds them as separate numbers. LeePrefeTicTac checks the
 * digit texts without changing them; OpcionesDe parses them with the same helpers and fills in
 * defaults, and EscribeOpciones turns options back into text for BytesPrefeTicTac to write. The
 * reader and the writer walk the fields in the same order, so a change to one needs the same
 * change in the other.
 */
#include "PrefeTicTac.h"

#include "FicheroPrefe.h"

#include "Registro.h"

namespace zev::tictac {
namespace {

// Each pair is the highest value, then the lowest, at the index of its data field.
constexpr std::array<Limites, kDatos> kLimites = {{{500, 0}, {100, 0}, {5, 0.01}, {80, 20}, {8, 0}}};

constexpr ColoresTicTac kColores = {{{0, 0, 192, 255, 255, 255, 200, 200, 200},
                                     {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                     {180, 10, 40, 255, 255, 102, 188, 0, 255}}};

// The digits of an option text, each within [0, maximo]; nullopt for an
// empty text or any other character.
std::optional<std::array<int, 3>> Digitos(const QString& texto, int cuantos, const std::array<int, 3>& maximos) {
  if (texto.isEmpty() || texto.size() > cuantos) return std::nullopt;
  // Positions the text lacks stay at -1, which tells the callers that a digit is missing: "21"
  // gives 2, 1, -1 and "2" gives 2, -1, -1.
  std::array<int, 3> d{-1, -1, -1};
  for (int k = 0; k < texto.size(); ++k) {
    const QChar c = texto.at(k);
    if (c < u'0' || c > u'9') return std::nullopt;
    d[k] = c.unicode() - u'0';
    if (d[k] > maximos[k]) return std::nullopt;
  }
  return d;
}

constexpr std::array<int, 3> kMaxFormaPuntero = {2, 1, 0};
constexpr std::array<int, 3> kMaxAyudaPausaSonido = {1, 1, 9};
constexpr std::array<int, 3> kMaxColorOjo = {2, 2, 0};

// A single digit of the second text is the sound alone, on only at 1.
std::optional<std::array<int, 3>> DigitosAyudaPausaSonido(const QString& texto) {
  // The lone digit may be 0 to 9, while the first digit of a longer text is held to 1.
  return texto.size() == 1 ? Digitos(texto, 1, {9, 0, 0}) : Digitos(texto, 3, kMaxAyudaPausaSonido);
}

bool LeeEntero(LectorRegistros& l, int minimo, int& n) {
  const auto v = l.LeeNumero();
  if (!v || *v != static_cast<int>(*v) || *v < minimo) return false;
  n = static_cast<int>(*v);
  return true;
}

}  // namespace

const ColoresTicTac& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeTicTac PrefeDefecto(QChar signoDecimal) {
  PrefeTicTac p;
  p.datos = {QStringLiteral("100"), QStringLiteral("25"), QStringLiteral("0") + signoDecimal + u'4',
             QStringLiteral("50"), QStringLiteral("0")};
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeTicTac> LeePrefeTicTac(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeTicTac p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  for (int k : {1, 2, 3, 4, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    p.datos[k] = v->texto();
  }
  if (!LeeEntero(l, 0, p.modo) || p.modo > 2 || !LeeEntero(l, 0, p.giro)) return std::nullopt;
  // A rotation above 6 is brought down to 6, while a mode above 2 rejects the whole file.
  if (p.giro > 6) p.giro = 6;
  for (QString* t : {&p.formaPuntero, &p.ayudaPausaSonido, &p.colorOjo}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    *t = v->texto();
  }
  if (!Digitos(p.formaPuntero, 2, kMaxFormaPuntero) || !DigitosAyudaPausaSonido(p.ayudaPausaSonido) ||
      !Digitos(p.colorOjo, 2, kMaxColorOjo))
    return std::nullopt;
  for (auto& modo : p.colores)
    for (int& componente : modo) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      componente = *v;
    }
  // Bytes that end after the colours are still accepted, with the default limits; once anything
  // follows, the limits must read.
  if (l.AlFinal()) {
    p.limites = kLimites;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  // The older limits of the presentation time stood in hundredths of the
  // unit they name; that pair reads as the limits in seconds.
  if (p.limites[2] == Limites{5000, 10}) p.limites[2] = kLimites[2];
  return p;
}

OpcionesTicTac OpcionesDe(const PrefeTicTac& p) {
  OpcionesTicTac o;
  o.modo = p.modo;
  o.giro = std::min(p.giro, 6);
  // The fallback serves a PrefeTicTac whose text did not pass through the reader. With "2" only
  // the form is given, and the pointer becomes 1.
  const auto fp = Digitos(p.formaPuntero, 2, kMaxFormaPuntero).value_or(std::array<int, 3>{2, 1, -1});
  o.forma = fp[0];
  o.puntero = fp[1] < 0 ? 1 : fp[1];
  const auto aps = DigitosAyudaPausaSonido(p.ayudaPausaSonido).value_or(std::array<int, 3>{1, 1, 1});
  // A single digit is the sound; help and pause keep their defaults.
  if (aps[1] < 0) {
    o.sonido = aps[0] == 1 ? 1 : 0;
  } else {
    o.ayuda = aps[0];
    o.pausa = aps[1];
    // Two digits are accepted too: "10" gives help 1, pause 0 and -1 for the missing third digit,
    // so the sound is off.
    o.sonido = aps[2] == 1 ? 1 : 0;
  }
  const auto co = Digitos(p.colorOjo, 2, kMaxColorOjo).value_or(std::array<int, 3>{0, 0, -1});
  o.modoColor = co[0];
  o.ojo = co[1] < 0 ? 0 : co[1];
  return o;
}

void EscribeOpciones(PrefeTicTac& p, const OpcionesTicTac& o) {
  p.modo = o.modo;
  p.giro = o.giro;
  // One digit per option: form 2 and pointer 1 give "21". A value of 10 or more would add a
  // character and shift the digits after it.
  p.formaPuntero = QString::number(o.forma) + QString::number(o.puntero);
  p.ayudaPausaSonido = QString::number(o.ayuda) + QString::number(o.pausa) + QString::number(o.sonido);
  p.colorOjo = QString::number(o.modoColor) + QString::number(o.ojo);
}

QByteArray BytesPrefeTicTac(const PrefeTicTac& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (int k : {1, 2, 3, 4, 0}) e.Texto(p.datos[k]);
  e.FinLinea();
  e.Entero(p.modo).Entero(p.giro).Texto(p.formaPuntero).Texto(p.ayudaPausaSonido).Texto(p.colorOjo).FinLinea();
  for (const auto& modo : p.colores)
    for (int k = 0; k < 3; ++k) e.Entero(modo[3 * k]).Entero(modo[3 * k + 1]).Entero(modo[3 * k + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::tictac

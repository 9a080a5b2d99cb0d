/*
 * Converts a preferences file between its bytes and a PrefeStereo, and reduces the three toggle
 * fields to 0 or 1. Reading and writing walk the same sequence of patient, nine data fields,
 * common line and limits, so a field moved in one has to move in the other. Values keep the form
 * in which they were read, and their meaning is settled later, in AjustesDe.
 */
#include "PrefeStereo.h"

#include "Decimales.h"

namespace zev::estereo {
namespace {

// Each pair is maximum first, then minimum. The rows skip the angle held in datos[1], so row 1
// belongs to datos[2].
constexpr std::array<Limites, kDatos> kLimites = {{{500, 20}, {10, 2}, {5, 1}, {500, 10}, {1, 0.1}}};

int Bandera(const Valor& v) {
  const auto n = v.numero();
  return n && *n == 1 ? 1 : 0;
}

}  // namespace

const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeStereo PrefeDefecto() {
  PrefeStereo p;
  p.datos = {Valor::Texto(QStringLiteral("500")), Valor::Numero(200),
             Valor::Texto(QStringLiteral("3")),   Valor::Texto(QStringLiteral("1")),
             Valor::Texto(QStringLiteral("20")),  Valor::Texto(TextoLocal(0.65)),
             Valor::Numero(1),                    Valor::Numero(1),
             Valor::Numero(0)};
  p.comun = {Valor::Numero(14.33), Valor::Numero(50), Valor::Numero(500),
             Valor::Numero(0),     Valor::Booleano(false), Valor::Numero(1)};
  p.limites = kLimites;
  return p;
}

std::optional<PrefeStereo> LeePrefeStereo(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeStereo p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  for (Valor& v : p.datos) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  // A toggle that is not a number has to fail here, because Bandera would quietly turn it into 0.
  for (int k = 6; k < 8; ++k)
    if (!p.datos[k].numero()) return std::nullopt;
  if (!p.datos[8].numero() && !p.datos[8].booleano()) return std::nullopt;
  for (Valor& v : p.comun) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  // BytesPrefeStereo does not look at conLimites, so writing this value back adds the limit lines.
  if (l.AlFinal()) {
    p.limites = kLimites;
    p.conLimites = false;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

AjustesStereo AjustesDe(const PrefeStereo& p) {
  AjustesStereo a;
  a.leyendas = Bandera(p.datos[6]);
  a.sonido = Bandera(p.datos[7]);
  // The older flag means manual, hence the inversion: true gives 0 and false gives 1. In the
  // numeric form 1 gives 1, and 2 gives 0.
  if (const auto viejo = p.datos[8].booleano())
    a.automatico = *viejo ? 0 : 1;
  else
    a.automatico = Bandera(p.datos[8]);
  return a;
}

QByteArray BytesPrefeStereo(const PrefeStereo& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (const Valor& v : p.datos) e.Campo(v);
  e.FinLinea();
  for (const Valor& v : p.comun) e.Campo(v);
  e.FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::estereo

/*
 * Converts the preferences between bytes and a PrefeFormas, and the option digits between three
 * strings and an AjustesFormas. Reader and writer walk the fields in one fixed sequence, so a
 * change to either has to be matched in the other. Reading gives up at the first field that fails
 * and returns nothing, so a caller does not receive a half-filled record. The digit strings are
 * kept as read and are interpreted later, by AjustesDe.
 */
#include "PrefeFormas.h"

#include "FicheroPrefe.h"

#include "Registro.h"

namespace zev::formas {
namespace {

constexpr std::array<Limites, kDatos> kLimites = {{{600, 0}, {100, 0}, {20, 0}, {50, 1}}};

constexpr ColoresFormas kColores = {{{0, 0, 100, 255, 255, 128, 224, 224, 224},
                                     {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                     {180, 10, 40, 255, 255, 102, 0, 204, 102}}};

// The digit at `i` of a string when it is one within 0..maximo; 0 when
// the string is shorter, `defecto` for anything else.
int Digito(const QString& s, int i, int maximo, int defecto) {
  if (i >= s.size()) return 0;
  const int d = s.at(i).unicode() - u'0';
  return d >= 0 && d <= maximo ? d : defecto;
}

}  // namespace

const ColoresFormas& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeFormas PrefeDefecto() {
  PrefeFormas p;
  p.datos = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("20")};
  p.cambio = true;
  p.opciones = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("00")};
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeFormas> LeePrefeFormas(const QByteArray& bytes) {
  if (bytes.trimmed().isEmpty()) return std::nullopt;
  LectorRegistros l(bytes);
  PrefeFormas p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  for (int k : {1, 2, 3, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    p.datos[k] = v->texto();
  }
  const auto cambio = l.Lee();
  if (!cambio) return std::nullopt;
  // The flag may be stored as a boolean or as a number, where anything but 0 counts as true;
  // another kind of value rejects the file.
  if (const auto b = cambio->booleano()) p.cambio = *b;
  else if (const auto n = cambio->numero()) p.cambio = *n != 0;
  else return std::nullopt;
  for (QString& o : p.opciones) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    o = v->texto();
  }
  for (auto& modo : p.colores)
    for (int& componente : modo) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      componente = *v;
    }
  if (l.AlFinal()) {
    p.limites = kLimites;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeFormas(const PrefeFormas& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (int k : {1, 2, 3, 0}) e.Texto(p.datos[k]);
  e.FinLinea();
  e.Booleano(p.cambio);
  for (const QString& o : p.opciones) e.Texto(o);
  e.FinLinea();
  for (const auto& modo : p.colores)
    for (int k = 0; k < 3; ++k) e.Entero(modo[3 * k]).Entero(modo[3 * k + 1]).Entero(modo[3 * k + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

AjustesFormas AjustesDe(const std::array<QString, 3>& o) {
  AjustesFormas a;
  // An empty string gives mode 2, although Digito would give 0 for a missing digit. The string 20
  // gives mode 2, eye 0 and, having no third digit, opuestos 0; a first digit of 9 is out of range
  // and gives 2.
  a.modoColor = o[0].isEmpty() ? 2 : Digito(o[0], 0, 2, 2);
  a.ojo = Digito(o[0], 1, 2, 0);
  a.opuestos = Digito(o[0], 2, 1, 0);
  a.sonido = Digito(o[1], 0, 1, 1);
  a.pausa = Digito(o[1], 1, 1, 0);
  a.dcha = Digito(o[2], 0, 1, 0);
  a.nivel = Digito(o[2], 1, 1, 0);
  a.borde = Digito(o[2], 2, 1, 0);
  return a;
}

// AjustesDe finds the options by position, so a value of more than one digit would shift those
// after it. The struct's defaults give 200, 10 and 000.
std::array<QString, 3> OpcionesDe(const AjustesFormas& a) {
  const auto d = [](int v) { return QString::number(v); };
  return {d(a.modoColor) + d(a.ojo) + d(a.opuestos), d(a.sonido) + d(a.pausa), d(a.dcha) + d(a.nivel) + d(a.borde)};
}

}  // namespace zev::formas

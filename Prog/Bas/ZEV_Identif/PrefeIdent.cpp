/*
 * Converts the preferences between their bytes and PrefeIdent, and derives the working settings
 * from the stored texts. Reading and writing go through the fields strictly in sequence, so a
 * change to the order or number of fields in LeePrefeIdent has to be made in BytesPrefeIdent too.
 * A value that cannot be used makes the whole reading fail, with no partial result. AjustesDe is
 * lenient instead and falls back to defaults.
 */
#include "PrefeIdent.h"

#include "FicheroPrefe.h"

#include "Numeros.h"
#include "Registro.h"

#include <algorithm>
#include <cmath>

namespace zev::identif {
namespace {

constexpr std::array<Limites, kDatos> kLimites = {{{500, 0}, {50, 0}, {5, 0}, {30, 3}, {5, 1}}};

constexpr ColoresIdent kColores = {{{192, 192, 255, 255, 255, 0, 0, 0, 192},
                                    {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                    {255, 15, 0, 255, 65, 9, 255, 15, 0}}};

// A whole number within [minimo, maximo]; a value that is no number gives
// `siNoNumero` when given, else nothing.
std::optional<int> Entero(const Valor& v, int minimo, int maximo, std::optional<int> siNoNumero = std::nullopt) {
  const auto n = v.numero();
  // The substitute covers only a value that is no number. With range 0 to 3 and substitute 0, a
  // word gives 0 but 4 still gives nothing.
  if (!n || !std::isfinite(*n)) return siNoNumero;
  const double r = RedondeaPar(*n);
  if (r < minimo || r > maximo) return std::nullopt;
  return static_cast<int>(r);
}

}  // namespace

const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeIdent PrefeDefecto() {
  // Fields not set below keep the initial values of the struct, such as the 3x3 grid and the mask.
  PrefeIdent p;
  p.datos = {20, 10, 12, 5, 50};
  p.blanco = {QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("auto"), QStringLiteral("11"),
              QStringLiteral("1")};
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeIdent> LeePrefeIdent(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeIdent p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  for (double& d : p.datos) {
    const auto v = l.Lee();
    const auto n = v ? v->numero() : std::nullopt;
    // A number that ASimple cannot convert is refused, and what is stored is the converted value.
    if (!n || !std::isfinite(*n) || !ASimple(*n)) return std::nullopt;
    d = *ASimple(*n);
  }
  for (QString& t : p.blanco) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    t = v->texto();
  }
  // The colours of the mode in force, for other readers only.
  for (int k = 0; k < 9; ++k)
    if (!l.Lee()) return std::nullopt;
  const auto campos = l.LeeVarios(7);
  if (!campos) return std::nullopt;
  const auto rejilla = Entero((*campos)[0], 0, 1);
  const auto tipo = Entero((*campos)[1], 0, 3, 0);
  const auto forma = Entero((*campos)[2], 0, 3);
  const auto modo = Entero((*campos)[3], 0, 2);
  const auto ojo = Entero((*campos)[5], -32768, 32767);
  // Tested together before any is stored. The colour mode accepted here is later the index
  // BytesPrefeIdent uses.
  if (!rejilla || !tipo || !forma || !modo || !ojo) return std::nullopt;
  p.rejilla = *rejilla;
  p.tipo = *tipo;
  p.forma = *forma;
  p.modoColor = *modo;
  p.sonidoPuntero = (*campos)[4].texto();
  p.ojo = *ojo;
  p.mascara = (*campos)[6].texto();
  // Any digit passes, and so does an empty mask; AjustesDe gives a meaning to 0 alone.
  for (QChar c : p.mascara)
    if (!c.isDigit()) return std::nullopt;
  for (auto& modoColores : p.colores)
    for (int& componente : modoColores) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      componente = *v;
    }
  // Ending exactly here is valid. Once anything follows, the limits have to read completely.
  if (l.AlFinal()) {
    p.limites = kLimites;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeIdent(const PrefeIdent& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (double d : p.datos) e.Numero(d, Precision::Simple);
  e.FinLinea();
  for (const QString& t : p.blanco) e.Texto(t);
  e.FinLinea();
  // at() throws for a mode outside 0 to 2. These nine texts repeat one of the colour sets below
  // and match the nine values the reader discards.
  const auto& modo = p.colores.at(static_cast<size_t>(p.modoColor));
  for (int k = 0; k < 3; ++k)
    e.Texto(QString::number(modo[3 * k])).Texto(QString::number(modo[3 * k + 1])).Texto(QString::number(modo[3 * k + 2])).FinLinea();
  // Seven fields with the mask, the number LeeVarios takes in one go.
  e.Entero(p.rejilla).Entero(p.tipo).Entero(p.forma).Entero(p.modoColor).Texto(p.sonidoPuntero).Entero(p.ojo);
  e.Texto(p.mascara).FinLinea();
  for (const auto& m : p.colores)
    for (int k = 0; k < 3; ++k) e.Entero(m[3 * k]).Entero(m[3 * k + 1]).Entero(m[3 * k + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

AjustesIdent AjustesDe(const PrefeIdent& p) {
  AjustesIdent a;
  bool ok = false;
  const double simbolo = p.blanco[4].trimmed().toDouble(&ok);
  // "30" gives 24 and "-3" gives 1.
  a.simbolo = ok && simbolo != 0 ? std::clamp(static_cast<int>(RedondeaPar(simbolo)), 1, 24) : 1;
  // "10" means sound on and pointer off; a missing character reads as off.
  a.sonido = p.sonidoPuntero.mid(0, 1) == QStringLiteral("1");
  a.puntero = p.sonidoPuntero.mid(1, 1) == QStringLiteral("1");
  a.divisiones.fill(true);
  a.divisiones[0] = false;
  // Character k - 1 belongs to division k: "1111011111111" turns off division 5 alone. A mask of 8
  // characters or fewer leaves all thirteen on.
  if (p.mascara.size() > 8)
    for (int k = 1; k <= 13 && k <= p.mascara.size(); ++k)
      if (p.mascara.at(k - 1) == u'0') a.divisiones[k] = false;
  a.escala = p.blanco[2].trimmed() == QStringLiteral("0") ? QStringLiteral("auto") : p.blanco[2];
  return a;
}

// Its 13 characters exceed the length AjustesDe asks for, so the flags survive a round trip.
QString MascaraDe(const std::array<bool, 14>& divisiones) {
  QString m;
  for (int k = 1; k <= 13; ++k) m += divisiones[k] ? u'1' : u'0';
  return m;
}

}  // namespace zev::identif

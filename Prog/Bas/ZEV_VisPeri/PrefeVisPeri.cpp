#include "PrefeVisPeri.h"

#include "FicheroPrefe.h"

#include "Registro.h"

namespace zev::visperi {
namespace {

constexpr std::array<Limites, kDatos> kLimites = {
    {{600, 0}, {100, 0}, {100, 1}, {300, 1}, {300, 3}, {10, 0.01}, {30, 1}}};

// Mode 0 (normal) and mode 1 (phototherapy): background, ring, frame, letter.
constexpr ColoresVisPeri kColores = {{{606719, 52479, 606719, 0}, {16761024, 255, 65535, 0}}};

constexpr int kColorMaximo = 0xFFFFFF;
// More photo sets than any file of this program names is a damaged count.
constexpr int kGruposMaximo = 100;

bool SoloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int Digito(const QString& s, int i) { return s.at(i).unicode() - u'0'; }

std::optional<int> Color(LectorRegistros& l) {
  const auto v = l.LeeEntero();
  if (!v || *v < 0 || *v > kColorMaximo) return std::nullopt;
  return *v;
}

bool LeeColores(LectorRegistros& l, std::array<int, kRoles>& colores) {
  for (int& c : colores) {
    const auto v = Color(l);
    if (!v) return false;
    c = *v;
  }
  return true;
}

// Option string A: set, eye, legends, icon, set. Up to five characters
// each option is one digit (the fifth, the repeated set, is not read); a
// longer string holds a set of 10 or an icon of 10 or more, and is read
// from its ends: the set is the copy ending the string, the eye and the
// legends follow the leading copy, the icon is what stands between.
bool LeeOpcionA(const QString& a, OpcionesVisPeri& o) {
  if (a.size() <= 5) {
    o.grupoFotos = Digito(a, 0);
    o.ojo = a.size() > 1 ? Digito(a, 1) : 0;
    o.leyendas = a.size() > 2 ? Digito(a, 2) : 0;
    o.icono = a.size() > 3 ? Digito(a, 3) : 0;
    return true;
  }
  const QString diez = QString::number(kGruposFotos);
  const QString grupo = a.startsWith(diez) && a.endsWith(diez) ? diez : a.right(1);
  if (!a.startsWith(grupo) || a.size() < 2 * grupo.size() + 3) return false;
  o.grupoFotos = grupo.toInt();
  o.ojo = Digito(a, grupo.size());
  o.leyendas = Digito(a, grupo.size() + 1);
  const QString icono = a.mid(grupo.size() + 2, a.size() - 2 * grupo.size() - 2);
  // A leading zero would not read back as it was written.
  if (icono.size() > 1 && icono.at(0) == u'0') return false;
  bool ok = false;
  o.icono = icono.toInt(&ok);
  return ok;
}

}  // namespace

const ColoresVisPeri& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimites; }

PrefeVisPeri PrefeDefecto() {
  PrefeVisPeri p;
  p.datos = {QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("30"),
             QStringLiteral("30"),  QStringLiteral("70"), QStringLiteral("0.1")};
  p.opcionA = QStringLiteral("20108");
  p.opcionB = QStringLiteral("12115");
  p.colores = kColores;
  p.modoLinea = 1;
  p.limites = kLimites;
  return p;
}

std::optional<OpcionesVisPeri> LeeOpciones(const QString& a, const QString& b, int modoLinea,
                                           const QString& porFotoAntes) {
  if (!SoloDigitos(a) || !SoloDigitos(b)) return std::nullopt;
  OpcionesVisPeri o;
  if (!LeeOpcionA(a, o)) return std::nullopt;
  o.sonido = Digito(b, 0);
  o.puntero = b.size() > 1 ? Digito(b, 1) : 1;
  o.letras = b.size() > 2 ? Digito(b, 2) : 0;
  o.modoColor = b.size() > 3 ? Digito(b, 3) : modoLinea;
  o.porFoto = b.size() > 4 ? b.mid(4) : porFotoAntes;
  if (o.letras > 1) o.letras = 1;
  if (o.puntero > 1) o.puntero = 1;
  if (o.ojo > 2 || o.modoColor < 0 || o.modoColor >= kModos || o.grupoFotos > kGruposFotos) return std::nullopt;
  return o;
}

QString OpcionA(const OpcionesVisPeri& o) {
  const auto d = [](int v) { return QString::number(v); };
  return d(o.grupoFotos) + d(o.ojo) + d(o.leyendas) + d(o.icono) + d(o.grupoFotos);
}

QString OpcionB(const OpcionesVisPeri& o) {
  const auto d = [](int v) { return QString::number(v); };
  return d(o.sonido) + d(o.puntero) + d(o.letras) + d(o.modoColor) + o.porFoto;
}

std::optional<PrefeVisPeri> LeePrefeVisPeri(const QByteArray& bytes) {
  if (bytes.trimmed().isEmpty()) return std::nullopt;
  LectorRegistros l(bytes);
  PrefeVisPeri p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  for (int k : {1, 2, 3, 4, 5, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    p.datos[k] = v->texto();
  }
  const auto a = l.Lee();
  const auto b = a ? l.Lee() : std::nullopt;
  if (!b) return std::nullopt;
  p.opcionA = a->texto();
  p.opcionB = b->texto();
  if (!LeeColores(l, p.colores[1])) return std::nullopt;
  const auto modo = l.LeeEntero();
  if (!modo || *modo < 0 || *modo >= kModos) return std::nullopt;
  p.modoLinea = *modo;
  if (!LeeColores(l, p.colores[0])) return std::nullopt;
  if (!LeeOpciones(p.opcionA, p.opcionB, p.modoLinea)) return std::nullopt;
  p.limites = kLimites;
  if (l.AlFinal()) return p;
  const auto n = l.LeeEntero();
  if (!n || *n < 0 || *n > kGruposMaximo) return std::nullopt;
  if (!l.LeeVarios(2 * (*n + 1))) return std::nullopt;
  if (l.AlFinal()) return p;
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  for (const Limites& par : p.limites)
    if (par.maximo == 0 && par.minimo == 0) {
      p.limites = kLimites;
      break;
    }
  return p;
}

QByteArray BytesPrefeVisPeri(const PrefeVisPeri& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (int k : {1, 2, 3, 4, 5, 0}) e.Texto(p.datos[k]);
  e.FinLinea();
  e.Texto(p.opcionA).Texto(p.opcionB).FinLinea();
  for (int c : p.colores[1]) e.Entero(c);
  e.FinLinea();
  e.Entero(p.modoLinea).FinLinea();
  for (int c : p.colores[0]) e.Entero(c);
  e.FinLinea();
  e.Entero(kGruposFotos).FinLinea();
  for (const QString& g : p.grupos) e.Texto(g).Texto(g).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::visperi

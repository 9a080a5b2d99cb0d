/*
 * Turns the preferences between file bytes, the 28 texts of PrefeZodivu and the numbers of
 * AjustesPrefe. LeePrefeZodivu rejects settings that are no numbers but leaves their ranges alone;
 * AjustesDe brings them into range when they are put to use. FijaAjustes is the way back and must
 * keep the same places in p.
 */
#include "PrefeZodivu.h"

#include "FicheroPrefe.h"
#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>

namespace zev::zodivu {
namespace {

constexpr std::array<const char*, kDatos> kDatosDefecto = {"300", "10", "0.1", "0", "15", "15", "18", "2"};
// Each pair is maximum first, then minimum, in the order of kDatosDefecto: the default 0.1 lies
// within 0.01 and 2.
constexpr std::array<Limites, kDatos> kLimites = {
    {{500, 0}, {100, 0}, {2, 0.01}, {12, 0}, {100, 0}, {100, 1}, {100, 0}, {1000, 0}}};

std::optional<int> Entero(const Valor& v) {
  const auto n = v.numero();
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

bool DigitosValidos(const QString& t) {
  // The test for empty is needed because all_of is true for an empty range, and callers read the
  // first digit unchecked.
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int Digito(const QString& t, int i) { return t[i].unicode() - u'0'; }

}  // namespace

ColoresZodivu ColoresDefecto() {
  return {{{0, 0, 192, 255, 255, 255, 200, 200, 200},
           {86, 86, 86, 180, 82, 82, 70, 140, 140},
           {180, 10, 40, 255, 255, 102, 188, 0, 255}}};
}

std::array<Limites, kDatos> LimitesDefecto() { return kLimites; }

PrefeZodivu PrefeDefecto() {
  PrefeZodivu d;
  d.id = QStringLiteral("0");
  for (int k = 0; k < kDatos; ++k) d.p[k] = Valor::Texto(TextoLocal(QString::fromLatin1(kDatosDefecto[k]).toDouble()));
  d.p[8] = Valor::Texto(QString());
  d.p[9] = Valor::Texto(QStringLiteral("Arial"));
  d.colores = ColoresDefecto();
  for (int k = 0; k < 9; ++k) d.p[10 + k] = Valor::Texto(QString::number(d.colores[0][k]));
  FijaAjustes(d, AjustesPrefe{}, 0);
  d.limites = kLimites;
  return d;
}

std::optional<PrefeZodivu> LeePrefeZodivu(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeZodivu p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  if (!LeeValoresP0TrasP7(l, p.p)) return std::nullopt;
  for (int k = 19; k < 28; ++k)
    if (k != 26 && !Entero(p.p[k])) return std::nullopt;
  if (!DigitosValidos(p.p[26].texto())) return std::nullopt;
  if (!LeeColoresResultado(l, p.colores)) return std::nullopt;
  // The end can only be tested here, after the colours and before the limits: it is what tells the
  // two forms apart.
  if (l.AlFinal()) {
    p.limites = kLimites;
    p.conLimites = false;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

AjustesPrefe AjustesDe(const PrefeZodivu& p, int tipoMaximo) {
  auto e = [&p](int k) { return Entero(p.p[k]).value_or(0); };
  // Only exactly 1 switches a toggle on; 2 is off, unlike the selection above, where it counts as
  // 1.
  auto bandera = [&e](int k) { return e(k) == 1 ? 1 : 0; };
  AjustesPrefe a;
  a.seleccion = e(19) >= 1 ? 1 : 0;
  a.tipo = std::clamp(e(20), 0, tipoMaximo);
  a.negrita = bandera(21);
  a.capitales = bandera(22);
  a.marco = bandera(23);
  a.pausa = bandera(24);
  a.sonido = bandera(25);
  const QString t = p.p[26].texto();
  if (DigitosValidos(t)) {
    // The text 392 gives colour mode 0, eye 2 and level 2; the text 11 gives mode 1, eye 1 and no
    // level.
    a.modoColor = Digito(t, 0) <= 2 ? Digito(t, 0) : 0;
    a.ojo = t.size() >= 2 ? std::min(Digito(t, 1), 2) : 0;
    if (t.size() >= 3) a.nivel = std::min(Digito(t, 2), 2);
  }
  a.secuencia = std::clamp(e(27), 0, 9);
  return a;
}

void FijaAjustes(PrefeZodivu& p, const AjustesPrefe& a, int nivel) {
  const std::array<int, 7> v = {a.seleccion, a.tipo, a.negrita, a.capitales, a.marco, a.pausa, a.sonido};
  for (int k = 0; k < 7; ++k) p.p[19 + k] = Valor::Texto(QString::number(v[k]));
  // Each of the three numbers must be a single digit, since AjustesDe finds them by position. The
  // level comes from the parameter; a.nivel is not read.
  p.p[26] = Valor::Texto(QString::number(a.modoColor) + QString::number(a.ojo) + QString::number(nivel));
  p.p[27] = Valor::Texto(QString::number(a.secuencia));
}

QByteArray BytesPrefeZodivu(const PrefeZodivu& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  EscribeValoresP0TrasP7(e, p.p);
  EscribeColoresPorPapel(e, p.colores);
  // Limits are written whatever conLimites says, so a file read in the shorter form is saved in
  // the longer one.
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::zodivu

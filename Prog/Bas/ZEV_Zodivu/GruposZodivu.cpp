/*
 * Makes the group to be shown: GeneraGrupo settles a length, then takes the text from GrupoAlAzar,
 * GrupoDeSecuencia or GeneraPalabra. Chance comes from the caller's AzarZodivu, so the number and
 * order of draws are part of the result: one draw more or less changes the rest of the series.
 * EstadoGrupos carries the length, the sequence index and the used words from call to call, and
 * gets a new group only on success. AvanzaSecuencia is a separate step, since GeneraGrupo reads
 * the index without moving it.
 */
#include "GruposZodivu.h"

#include "Registro.h"

#include "Glifos.h"
#include "Numeros.h"

#include <algorithm>

namespace zev::zodivu {
namespace {

const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ");
const QString kMinusculas = QStringLiteral("abcdefghijklmnopqrstuvxyz");
const QString kDigitos = QStringLiteral("0123456789");
const QString kSimbolos = QStringLiteral("!#%-&*()+./<>:=");
constexpr std::array<int, 8> kSerieFlechas = {2, 3, 4, 6, 7, 8, 9, 1};

using FilaFlechas = std::array<int, 9>;

// Level 1 is written out; level 0 takes 4 from the odd keys (the diagonals
// become straight arrows), level 2 adds 16 and 2 more to the odd keys (the
// outlined arrows); key 5 of levels 0 and 2 is then 42.
constexpr std::array<FilaFlechas, 3> HazTablaFlechas() {
  std::array<FilaFlechas, 3> t{};
  t[1] = {229, 226, 230, 223, 229, 224, 227, 225, 228};
  for (int k = 0; k < 9; ++k) {
    const bool impar = (k + 1) % 2 == 1;
    // At level 0 each odd key but 5 shares the code of an even key: key 1 gives 229 - 4 = 225, the
    // code of key 8. At level 2 key 1 gives 229 + 16 + 2 = 247.
    t[0][k] = t[1][k] - (impar ? 4 : 0);
    t[2][k] = t[1][k] + 16 + (impar ? 2 : 0);
  }
  t[0][4] = 42;
  t[2][4] = 42;
  return t;
}

constexpr std::array<FilaFlechas, 3> kTablaFlechas = HazTablaFlechas();

QChar Letra(AzarZodivu& azar, bool capitales) {
  return (capitales ? kMayusculas : kMinusculas)[static_cast<int>(Int(24 * azar.Siguiente()))];
}
QChar Digito(AzarZodivu& azar) { return kDigitos[static_cast<int>(Int(10 * azar.Siguiente()))]; }
QChar Simbolo(AzarZodivu& azar) { return kSimbolos[static_cast<int>(Int(15 * azar.Siguiente()))]; }
QChar Mixto(AzarZodivu& azar, bool capitales) {
  // One value of three leads to a letter, the other two to a digit; each character costs two
  // draws.
  const int k = static_cast<int>(Int(3 * azar.Siguiente())) + 1;
  return k == 1 ? Letra(azar, capitales) : Digito(azar);
}

// n must be at least 1, because types 3 and 5 write g[n - 1]; GeneraGrupo clamps it. The loop's
// own draw for that last place still moves azar on, so leaving it out would alter the series.
QString GrupoAlAzar(const AjustesCorrida& a, int n, AzarZodivu& azar) {
  QString g(n, u' ');
  for (int i = 0; i < n; ++i) {
    switch (a.tipoGrupo) {
      case 1: {
        QChar d = Digito(azar);
        while (!a.cero5 && (d == u'0' || d == u'5')) d = Digito(azar);
        g[i] = d;
        break;
      }
      case 2:
        g[i] = Letra(azar, a.capitales);
        break;
      case 3:
        g[i] = i == 0 ? Letra(azar, a.capitales) : Digito(azar);
        break;
      case 5:
        g[i] = i == 0 ? Simbolo(azar) : Mixto(azar, a.capitales);
        break;
      default:
        g[i] = Mixto(azar, a.capitales);
        break;
    }
  }
  // The last position is drawn again as the closing letter or symbol.
  if (a.tipoGrupo == 3) g[n - 1] = Letra(azar, a.capitales);
  if (a.tipoGrupo == 5) g[n - 1] = Simbolo(azar);
  return g;
}

// The first n characters of the entry, the entry repeated where it is
// shorter; for the closed kinds the n-th is the entry's seventh.
QString GrupoDeSecuencia(const AjustesCorrida& a, int n, const EstadoGrupos& e, const TablaSecuencias& t) {
  const QStringList& bloque = t.bloques[std::clamp(a.tipoGrupo, 0, 5)];
  if (bloque.isEmpty()) return {};
  const int indice = std::clamp(e.indiceSecuencia, 1, static_cast<int>(bloque.size()));
  const QString& entrada = bloque[indice - 1];
  // An empty entry would never lengthen g and the loop below would not end. GeneraGrupo takes the
  // empty result as a failure.
  if (entrada.isEmpty()) return {};
  QString g;
  while (g.size() < n) g += entrada;
  g.truncate(n);
  // With the entry A12345B and n = 5 the cut leaves A1234, and the closing character makes it
  // A123B. An entry shorter than seven closes with its own last character.
  if (a.tipoGrupo == 3 || a.tipoGrupo == 5) g[n - 1] = entrada[std::min<qsizetype>(6, entrada.size() - 1)];
  return g;
}

bool GeneraPalabra(const AjustesCorrida& a, const TablaPalabras& palabras, AzarZodivu& azar, EstadoGrupos& e) {
  const double r1 = azar.Siguiente();
  // Both numbers are drawn even when the length is fixed and r1 goes unused, so a word costs the
  // same draws here either way.
  const double r2 = azar.Siguiente();
  int n = a.largoCampo == 0 ? 9 + static_cast<int>(Int(4 * r1)) : e.n;
  if (n < 0 || n > kLargoMaximoPalabra) return false;
  const int primera = palabras.primera[n];
  if (primera <= 0) return false;
  int tamano = 0;
  while (primera + tamano <= palabras.Cuenta() && palabras.palabras[primera + tamano].size() == n) ++tamano;
  if (tamano == 0) return false;
  const int s = primera + static_cast<int>(Int(tamano * r2));
  // The search goes forward from s without wrapping, for at most kCandidatosPalabra places. It may
  // run past the words of length n, hence the size test.
  for (int c = 0; c < kCandidatosPalabra && s + c <= palabras.Cuenta(); ++c) {
    const QString& candidata = palabras.palabras[s + c];
    if (candidata.size() != n) continue;
    const QString p = CambiaCaso(candidata, a.capitales);
    // Used words are stored after the case change, so the comparison must use p and not candidata.
    if (std::find(e.usadas.begin(), e.usadas.end(), p) != e.usadas.end()) continue;
    e.grupo = p;
    e.n = n;
    e.usadas.push_back(p);
    return true;
  }
  return false;
}

}  // namespace

void AzarZodivu::Siembra(uint32_t semilla) {
  // The seed is mixed into the current state, so a number repeats its series only if Reinicia is
  // called first. The product wraps at 32 bits, and the step that follows discards one value.
  m_estado ^= semilla * 0x9E3779B9u;
  Siguiente();
}

double AzarZodivu::Siguiente() {
  m_estado = m_estado * 1664525u + 1013904223u;
  // The upper 24 bits are used because the low bits of such a generator repeat after short
  // periods. The largest result is 16777215 / 16777216, below 1, so ten times it never reaches 10
  // as an index.
  return static_cast<double>(m_estado >> 8) / static_cast<double>(1u << 24);
}

int CodigoFlecha(int nivel, int tecla) {
  if (nivel < 0 || nivel > 2 || tecla < 1 || tecla > 9) return 0;
  return kTablaFlechas[nivel][tecla - 1];
}

QChar CaracterFlecha(int nivel, int tecla) { return QChar(CodigoFlecha(nivel, tecla)); }

QChar GlifoFlecha(int nivel, int tecla) {
  return GlifoUnicode(QStringLiteral("Wingdings"), CaracterFlecha(nivel, tecla));
}

QChar CambiaCaso(QChar c, bool capitales) {
  const char16_t u = c.unicode();
  if (capitales) {
    // Capitals and small letters lie 32 apart in Latin-1: ñ 0xF1 becomes Ñ 0xD1. The signs ÷ 0xF7
    // and × 0xD7 sit inside the letter ranges and are left out; ß and ÿ lie outside them and stay.
    if ((u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return QChar(char16_t(u - 32));
  } else {
    if ((u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return QChar(char16_t(u + 32));
  }
  return c;
}

QString CambiaCaso(const QString& texto, bool capitales) {
  QString r = texto;
  for (QChar& c : r) c = CambiaCaso(c, capitales);
  return r;
}

TablaPalabras TablaPalabras::DesdeLista(const QStringList& lista) {
  TablaPalabras t;
  qsizetype anterior = 0;
  for (const QString& p : lista) {
    t.palabras.push_back(p);
    const qsizetype largo = p.size();
    // Cuenta() is already the place of the word just added. Lengths 9, 9, 10 give primera[9] = 1
    // and primera[10] = 3. A length that comes back later in an unsorted list would move its start
    // to the later run.
    if (largo != anterior && largo <= kLargoMaximoPalabra) t.primera[largo] = t.Cuenta();
    anterior = largo;
  }
  return t;
}

std::optional<QStringList> LeeListaPalabras(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  if (!l.Lee()) return std::nullopt;
  QStringList palabras;
  while (!l.AlFinal()) {
    const auto v = l.Lee();
    if (!v || v->texto().size() > kLargoMaximoPalabra || palabras.size() >= kPalabrasMaximo) return std::nullopt;
    palabras << v->texto();
  }
  return palabras;
}

int TipoGrupoDe(TipoCaracteres tipo, int nivel, int anterior) {
  switch (tipo) {
    case TipoCaracteres::Flechas:
    case TipoCaracteres::Numeros:
      return 1;
    case TipoCaracteres::Letras:
      return 2;
    case TipoCaracteres::Alfanumerico:
      return 3 + std::clamp(nivel, 0, 2);
    case TipoCaracteres::Palabras:
      break;
  }
  return anterior;
}

int LargoInicial(const AjustesCorrida& a) {
  int n = std::clamp(a.largoCampo, 0, kCajas);
  if (a.tipo == TipoCaracteres::Palabras && n < 9) n = 9;
  return n;
}

void AvanzaSecuencia(EstadoGrupos& e, const AjustesCorrida& a, const TablaSecuencias& t) {
  ++e.indiceSecuencia;
  // After the last entry the index returns to 1. The clamp of the type must match the one in
  // GrupoDeSecuencia, so that both look at the same block.
  if (e.indiceSecuencia > t.bloques[std::clamp(a.tipoGrupo, 0, 5)].size()) e.indiceSecuencia = 1;
}

bool GeneraGrupo(const AjustesCorrida& a, const TablaSecuencias& secuencias, const TablaPalabras& palabras,
                 AzarZodivu& azar, EstadoGrupos& e) {
  int n = e.n;
  // The inner value is 1 or 2, which gives 5 or 7. This draw also happens for words, where
  // GeneraPalabra then chooses 9 to 12 itself.
  if (a.largoCampo == 0) n = 2 * static_cast<int>(Int(2 * azar.Siguiente() + 1)) + 3;
  if (a.tipo == TipoCaracteres::Palabras) {
    if (a.largoCampo != 0) e.n = std::clamp(e.n, 9, kCajas);
    return GeneraPalabra(a, palabras, azar, e);
  }
  n = std::clamp(n, 1, kCajas);
  QString g = a.azar ? GrupoAlAzar(a, n, azar) : GrupoDeSecuencia(a, n, e, secuencias);
  if (g.isEmpty()) return false;
  // Arrows hold only the keys 1 to 4 and 6 to 9: whatever else stands at a
  // place takes the place's element of the repeating series.
  if (a.flechas)
    for (int i = 0; i < n; ++i) {
      const QChar c = g[i];
      // The place decides, not the character: 05A12 becomes 23412. The group keeps key digits
      // here; turning them into arrows is left to the caller.
      if (c < u'1' || c > u'9' || c == u'5') g[i] = QChar(u'0' + kSerieFlechas[i % 8]);
    }
  if (!a.flechas) g = CambiaCaso(g, a.capitales);
  e.grupo = g;
  e.n = n;
  return true;
}

}  // namespace zev::zodivu

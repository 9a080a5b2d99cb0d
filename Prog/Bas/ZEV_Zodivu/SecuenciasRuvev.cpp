/*
 * Turns the stored sequence file into the table used in memory. CargaDatosRuvev drives the rest:
 * it reads and checks the file, or builds a new random table and writes it, and lengthens the
 * entries last. The bytes must be written before that lengthening, or the longer texts would be
 * stored and grow again at the next start. Random characters come from the caller's generator, so
 * the order of the draws decides the table.
 */
#include "SecuenciasRuvev.h"

#include "GruposZodivu.h"

#include "FicheroDanado.h"

#include "Numeros.h"
#include "Registro.h"

#include <QFileInfo>

#include <cmath>

namespace zev::zodivu {
namespace {

// Six numbers of 5 digits and six of 7, in one order for entries 1 to 12
// and in another for entries 13 to 24.
constexpr std::array<const char*, 12> kNumerosFijos = {"52814",   "3907162", "61473", "8245390",
                                                       "17396",   "4620817", "93052", "7158246",
                                                       "28641",   "5093728", "46175", "1384629"};
// Indices from 0 into kNumerosFijos, each used once, so entry 13 is 7158246 (index 7). Even
// indices hold the 5-digit numbers and odd ones the 7-digit, so this half also alternates lengths
// but starts with a long one.
constexpr std::array<int, 12> kSegundoOrden = {7, 2, 11, 4, 9, 0, 5, 10, 1, 8, 3, 6};
constexpr std::array<char, 15> kSimbolosRuvev = {36, 37, 38, 40, 41, 42, 43, 45, 46, 47, 58, 61, 62, 63, 64};

// The finite test comes before the cast, and the 1e15 limit keeps the value where a double still
// holds whole numbers exactly and the cast to int64_t is defined.
std::optional<int64_t> EnteroExacto(const Valor& v) {
  const auto n = v.numero();
  if (!n || !std::isfinite(*n) || std::floor(*n) != *n || std::fabs(*n) > 1e15) return std::nullopt;
  return static_cast<int64_t>(*n);
}

QChar DigitoAzar(AzarZodivu& a) { return QChar(u'0' + static_cast<int>(Int(10 * a.Siguiente()))); }
QChar LetraAzar(AzarZodivu& a) { return QChar(u'A' + static_cast<int>(Int(26 * a.Siguiente()))); }
// The factor 15 is the size of kSimbolosRuvev and must change with it; a draw has to stay below 1
// or the index leaves the table.
QChar SimboloAzar(AzarZodivu& a) { return QChar(kSimbolosRuvev[static_cast<int>(Int(15 * a.Siguiente()))]); }

QString EntradaAzar(int bloque, AzarZodivu& a) {
  QString e;
  for (int i = 0; i < 7; ++i) {
    switch (bloque) {
      case 1:
        e += DigitoAzar(a);
        break;
      case 2:
        e += LetraAzar(a);
        break;
      case 3:
        e += i == 0 || i >= 5 ? LetraAzar(a) : DigitoAzar(a);
        break;
      case 4:
        // Block 4 spends two draws a character, the first choosing digit or letter and the second
        // the character itself; the other blocks spend one.
        e += static_cast<int>(Int(2 * a.Siguiente())) == 1 ? DigitoAzar(a) : LetraAzar(a);
        break;
      default:
        e += i == 0 || i >= 5 ? SimboloAzar(a) : DigitoAzar(a);
        break;
    }
  }
  return e;
}

}  // namespace

std::optional<TablaSecuencias> LeeDatosRuvev(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  TablaSecuencias t;
  for (int b = 0; b < kBloques; ++b) {
    const auto campo = l.Lee();
    if (!campo) return std::nullopt;
    const auto cuenta = EnteroExacto(*campo);
    const int maximo = b == 0 ? kEntradasBloque0 : kEntradasBloque;
    // The count is checked before it drives the loop. Block 0 may be empty, but the other blocks
    // need at least one entry.
    if (!cuenta || *cuenta < 0 || *cuenta > maximo || (b > 0 && *cuenta == 0)) return std::nullopt;
    for (int i = 0; i < *cuenta; ++i) {
      const auto entrada = l.Lee();
      if (!entrada) return std::nullopt;
      if (b == 0) {
        const auto numero = EnteroExacto(*entrada);
        if (!numero) return std::nullopt;
        t.bloques[0].push_back(QString::number(*numero));
      } else {
        if (entrada->texto().isEmpty()) return std::nullopt;
        t.bloques[b].push_back(entrada->texto());
      }
    }
  }
  return t;
}

// The fixed numbers in both orders give the 24 entries block 0 may hold, and kEntradasDefecto
// stays within kEntradasBloque, so LeeDatosRuvev accepts the table once written.
TablaSecuencias CreaDatosRuvev(AzarZodivu& azar) {
  TablaSecuencias t;
  for (const char* n : kNumerosFijos) t.bloques[0].push_back(QString::fromLatin1(n));
  for (int k : kSegundoOrden) t.bloques[0].push_back(QString::fromLatin1(kNumerosFijos[k]));
  for (int b = 1; b < kBloques; ++b)
    for (int i = 0; i < kEntradasDefecto; ++i) t.bloques[b].push_back(EntradaAzar(b, azar));
  return t;
}

QByteArray BytesDatosRuvev(const TablaSecuencias& t) {
  EscritorRegistros e;
  for (const QStringList& bloque : t.bloques) {
    e.Entero(bloque.size()).FinLinea();
    for (const QString& entrada : bloque) e.Texto(entrada).FinLinea();
  }
  return e.Bytes();
}

// Entries change in place, so a partner handled earlier gives its longer text. With 40 entries of
// 7 characters, entry 11 takes entry 26 and has 14; entry 19, the first with step -8, takes entry
// 11 and has 21.
void AlargaSecuencias(TablaSecuencias& t) {
  for (int b = 1; b < kBloques; ++b) {
    QStringList& bloque = t.bloques[b];
    const int n = static_cast<int>(bloque.size());
    if (n == 0) continue;
    int k = 5;
    for (int i = 1; i <= n; ++i) {
      // The remainder of a negative number is negative in C++, so n is added and the remainder
      // taken again, which keeps the partner in 1 to n.
      const int socio = ((i + k - 1) % n + n) % n + 1;
      bloque[i - 1] += bloque[socio - 1];
      ++k;
      if (i + 1 + k > n) k = -8;
    }
  }
}

CargaSecuencias CargaDatosRuvev(const QString& ruta, AzarZodivu& azar) {
  CargaSecuencias c;
  std::optional<TablaSecuencias> leida;
  const bool existe = QFileInfo::exists(ruta);
  if (existe) {
    QFile f(ruta);
    // A file that exists but cannot be opened leaves leida empty and is handled like a damaged
    // one.
    if (f.open(QIODevice::ReadOnly)) leida = LeeDatosRuvev(f.readAll());
  }
  if (leida) {
    c.tabla = *leida;
  } else {
    c.nuevo = true;
    // A damaged file is kept aside; when that fails it is left in place.
    if (existe) c.escritura = GuardaDanado(ruta);
    c.tabla = CreaDatosRuvev(azar);
    // Skipped when the damaged file could not be kept aside, so it is not overwritten; the new
    // table is still used in memory.
    if (c.escritura) c.escritura = GuardaBytes(ruta, BytesDatosRuvev(c.tabla));
  }
  AlargaSecuencias(c.tabla);
  return c;
}

}  // namespace zev::zodivu

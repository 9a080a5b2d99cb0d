/*
 * Turns the place-name sources into the two word lists of the installation. Each source text is
 * filtered, checked and sorted in memory, and both lists must pass before the caller gets a
 * successful result; writing is a separate, later step that trusts the lists to be sorted and
 * within the limits.
 */
#include "Palabras.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Registro.h"
#include "SistemaFicheros.h"

namespace zev {
namespace {

// Spaces, hyphens, apostrophes and digits all fail, so a name of several words is refused.
bool SoloLetras(const QString& p) {
  return std::all_of(p.begin(), p.end(), [](QChar c) { return c.isLetter(); });
}

// Up to 0xFF a letter has the same value in Unicode and in Windows-1252.
bool CabeEn1252(const QString& p) {
  for (QChar c : p)
    if (c.unicode() > 0xFF) return false;
  return true;
}

}  // namespace

ListaPalabras LeeFuentePalabras(const QString& texto, const QString& nombre) {
  ListaPalabras l;
  std::set<QString> vistas;
  std::map<qsizetype, int> porLargo;
  int linea = 0;
  for (const QString& crudo : texto.split(u'\n')) {
    // Counted before blanks and remarks are skipped, so the number in a message is the line in the
    // source file.
    ++linea;
    const QString p = crudo.trimmed();
    if (p.isEmpty() || p.startsWith(u'#')) continue;
    auto falla = [&](const QString& por) {
      l.resultado = Resultado::Fallo(QStringLiteral("%1:%2: \"%3\" %4").arg(nombre).arg(linea).arg(p, por));
      return l;
    };
    if (!SoloLetras(p)) return falla(QStringLiteral("holds other than letters"));
    if (!CabeEn1252(p)) return falla(QStringLiteral("holds a letter Windows-1252 cannot hold"));
    if (p.size() > kLargoPalabraMaximo) return falla(QStringLiteral("is longer than 16 letters"));
    // The comparison is exact, so names that differ in case count as two.
    if (!vistas.insert(p).second) return falla(QStringLiteral("is given twice"));
    ++porLargo[p.size()];
    l.palabras << p;
  }
  if (l.palabras.size() > kPalabrasMaximo) {
    l.resultado = Resultado::Fallo(QStringLiteral("%1: %2 names, at most %3").arg(nombre).arg(l.palabras.size()).arg(kPalabrasMaximo));
    return l;
  }
  // A length with no names is looked up as 0 and so fails as well.
  for (int largo = kLargoSorteoMinimo; largo <= kLargoSorteoMaximo; ++largo)
    if (porLargo[largo] < kPalabrasPorLargo) {
      l.resultado = Resultado::Fallo(QStringLiteral("%1: %2 names of %3 letters, at least %4")
                                         .arg(nombre)
                                         .arg(porLargo[largo])
                                         .arg(largo)
                                         .arg(kPalabrasPorLargo));
      return l;
    }
  // Within one length the order is by character code, which puts an accented capital after Z.
  std::sort(l.palabras.begin(), l.palabras.end(), [](const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  l.resultado = Resultado::Bien();
  return l;
}

QByteArray BytesListaPalabras(const QStringList& palabras) {
  EscritorRegistros e;
  e.Entero(static_cast<int>(palabras.size())).FinLinea();
  for (const QString& p : palabras) e.Texto(p).FinLinea();
  return e.Bytes();
}

ListasPalabras LeeListasPalabras(const QString& carpetaDatos) {
  ListasPalabras listas;
  // Each file name is paired with the list it fills, so the loop body serves both languages.
  for (auto [nombre, destino] : {std::pair{"Villas.txt", &listas.villas}, std::pair{"Towns.txt", &listas.towns}}) {
    const QString ruta = carpetaDatos + QStringLiteral("/palabras/") + QLatin1String(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      listas.resultado = Resultado::Fallo(QStringLiteral("cannot read %1").arg(ruta));
      return listas;
    }
    // The full path is passed as the name, so messages show which file to correct.
    ListaPalabras l = LeeFuentePalabras(QString::fromUtf8(f.readAll()), ruta);
    if (!l.resultado) {
      listas.resultado = l.resultado;
      return listas;
    }
    *destino = std::move(l.palabras);
  }
  // Nothing sets `resultado` on this path: it keeps its default value, which the caller reads as
  // success.
  return listas;
}

Resultado GrabaListasPalabras(const ListasPalabras& listas, const QString& pref) {
  if (Resultado r = GuardaBytes(pref + QStringLiteral("Villas.txt"), BytesListaPalabras(listas.villas)); !r) return r;
  return GuardaBytes(pref + QStringLiteral("Towns.txt"), BytesListaPalabras(listas.towns));
}

}  // namespace zev

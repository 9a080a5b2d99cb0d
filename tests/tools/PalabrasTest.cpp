// The word lists of the group tachistoscope: the installed lists hold what
// a run draws, and a source that breaks the program's rules is refused.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "Instalacion.h"
#include "Palabras.h"
#include "Registro.h"

namespace zev {
namespace {

const QString kDatos = QStringLiteral(ZEV_DATOS_FUENTE);

// n different names of `largo` letters: "A" followed by letters that
// spell the number in base 26.
QStringList Nombres(int n, int largo) {
  QStringList l;
  for (int i = 0; i < n; ++i) {
    QString p(largo, u'a');
    p[0] = u'A';
    // Digits go in from the last letter backwards and stop before p[0], so the capital stays. With
    // largo 9, i = 0 leaves "Aaaaaaaaa" and i = 27 (1 * 26 + 1) gives "Aaaaaaabb". Names stay
    // distinct while n is at most 26 to the power largo - 1.
    for (int k = largo - 1, v = i; k > 0 && v > 0; --k, v /= 26) p[k] = QChar(u'a' + v % 26);
    l << p;
  }
  return l;
}

// A source that just meets the minimum: 100 names of each length from 9 to 12, 400 in all, after a
// comment and a blank line that must not count as words. The extra names go last.
QString Fuente(const QStringList& extra = {}) {
  QStringList l;
  for (int largo = 9; largo <= 12; ++largo) l << Nombres(100, largo);
  return (QStringList{QStringLiteral("# comment"), QString()} + l + extra).join(u'\n');
}

TEST(Palabras, LasListasInstaladasTienenLasPalabrasDeCadaLargo) {
  QTemporaryDir destino;
  ASSERT_TRUE(GeneraInstalacion(kDatos, destino.path()));
  for (const char* lista : {"Villas.txt", "Towns.txt"}) {
    SCOPED_TRACE(lista);
    QFile f(destino.path() + QStringLiteral("/Pref/") + QLatin1String(lista));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An installed list is a count followed by one text per word, shortest words first.
    LectorRegistros l(f.readAll());
    const auto cuenta = l.LeeEntero();
    ASSERT_TRUE(cuenta);
    std::map<qsizetype, int> porLargo;
    qsizetype anterior = 0;
    int n = 0;
    while (!l.AlFinal()) {
      const auto p = l.LeeTexto();
      ASSERT_TRUE(p);
      EXPECT_GE(p->size(), anterior) << qPrintable(*p);
      EXPECT_LE(p->size(), 16);
      anterior = p->size();
      ++porLargo[p->size()];
      ++n;
    }
    EXPECT_EQ(n, *cuenta);
    EXPECT_LE(n, 1100);
    // A length with no words reads as 0 from the map, so it fails here like any other shortage.
    for (int largo = 9; largo <= 12; ++largo) EXPECT_GE(porLargo[largo], 100) << largo;
  }
}

TEST(Palabras, UnaFuenteQueRompeLasReglasSeRechaza) {
  const ListaPalabras buena = LeeFuentePalabras(Fuente({QStringLiteral("Abcdefghijklmnop")}), QStringLiteral("f"));
  ASSERT_TRUE(buena.resultado) << qPrintable(buena.resultado.mensaje);
  // The 400 names of Fuente plus the extra one, whose 16 letters are the longest allowed.
  EXPECT_EQ(buena.palabras.size(), 401);
  EXPECT_EQ(buena.palabras.last(), QStringLiteral("Abcdefghijklmnop"));
  const struct {
    const char* que;
    QString texto;
    // Each case breaks one rule by as little as it can: 17 letters, or 400 + 701 = 1101 words.
    // Removing "Aaaaaaaaa\n" takes out just one nine-letter name, since its capital A keeps it
    // from matching the tail of a longer one. The last case uses a real letter, so it is the
    // encoding that is refused.
    const char* mensaje;
  } casos[] = {
      {"diecisiete letras", Fuente({QStringLiteral("Abcdefghijklmnopq")}), "longer than 16"},
      {"un blanco", Fuente({QStringLiteral("Villa Nueva")}), "other than letters"},
      {"dos veces", Fuente({QStringLiteral("Blackpool"), QStringLiteral("Blackpool")}), "given twice"},
      {"mas de 1100", Fuente(Nombres(701, 13)), "at most 1100"},
      {"pocas de nueve", Fuente().replace(QStringLiteral("Aaaaaaaaa\n"), QString()), "99 names of 9 letters"},
      {"fuera de 1252", Fuente({QStringLiteral("Ab\u0142cdefgh")}), "Windows-1252"},
  };
  for (const auto& c : casos) {
    const ListaPalabras l = LeeFuentePalabras(c.texto, QStringLiteral("f"));
    EXPECT_FALSE(l.resultado) << c.que;
    EXPECT_TRUE(l.resultado.mensaje.contains(QLatin1String(c.mensaje))) << c.que << ": " << qPrintable(l.resultado.mensaje);
  }
}

}  // namespace
}  // namespace zev

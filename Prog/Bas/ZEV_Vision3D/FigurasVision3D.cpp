/*
 * Chooses a stereo-pair set, builds the file names of its pictures and counts levels and figures
 * from a list of names. It works on text alone and does not touch the disk.
 */
#include "FigurasVision3D.h"

#include <algorithm>
#include <optional>

namespace zev::vision3d {
namespace {

std::optional<int> Digitos(QStringView t) {
  if (t.isEmpty()) return std::nullopt;
  int n = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // The cap stops a long run of digits from overflowing the int; it lies far above kNiveles, so
    // such a level is still left out.
    n = std::min(n * 10 + (c.unicode() - u'0'), 1000000);
  }
  return n;
}

}  // namespace

ConjuntoFiguras ConjuntoDeLetra(const QString& letra) {
  if (letra == QLatin1String("S")) return {QStringLiteral("ZEV-stereoSV"), QStringLiteral(".jpg"), false};
  if (letra == QLatin1String("N")) return {QStringLiteral("ZEV-stereoGabor"), QString(), true};
  return {QStringLiteral("ZEV-stereo"), QStringLiteral(".jpg"), false};
}

QString NombrePareja(int nivel, int figura, bool derecha, const QString& extension) {
  return QStringLiteral("0%1-0%2%3%4")
      .arg(std::max(nivel, 1))
      .arg(std::max(figura, 1))
      .arg(derecha ? QStringLiteral("d") : QStringLiteral("i"))
      .arg(extension);
}

ConteoFiguras CuentaFiguras(const QStringList& nombres) {
  ConteoFiguras c;
  int maximo = 0;
  for (const QString& nombre : nombres) {
    if (!nombre.startsWith(u'0')) continue;
    const qsizetype guion = nombre.indexOf(u'-');
    const auto nivel = guion > 0 ? Digitos(QStringView(nombre).left(guion)) : std::nullopt;
    const auto figura = guion > 0 ? Digitos(QStringView(nombre).mid(guion + 1, 2)) : std::nullopt;
    if (!nivel || !figura) {
      // One malformed name ends the count, though figures already noted stay in the array, so
      // callers should look at error first.
      c.error = true;
      c.nivelMaximo = 0;
      return c;
    }
    if (*nivel >= kNiveles) continue;
    maximo = std::max(maximo, *nivel);
    // The highest figure is kept, not the number of files: "03-07i.jpg" gives level 3 figure 7.
    c.figuras[*nivel] = std::max(c.figuras[*nivel], *figura);
  }
  c.nivelMaximo = maximo;
  return c;
}

}  // namespace zev::vision3d

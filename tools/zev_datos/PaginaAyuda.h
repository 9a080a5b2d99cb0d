#pragma once

// What the help slides of the programs have in common: a page with a
// title strip and lines of text, the encoding of a picture into a file, and
// the writing of numbered slides into both languages' help folders.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "Resultado.h"

namespace zev {

inline constexpr int kAnchoPaginaAyuda = 960;
inline constexpr int kAltoPaginaAyuda = 640;

// The help pages' font, Liberation Sans at a pixel size.
QFont LetraAyuda(int pixeles, bool negrita);
// The title on a strip of colour `franja`, the lines under it.
QImage DibujaPaginaAyuda(const QString& titulo, const QStringList& lineas, const QColor& franja);
// A line of a slide in both languages.
struct LineaBilingue {
  const char* espanol;
  const char* ingles;
};
// A slide from its lines, the first its title, in language 0 (Spanish) or
// 1 (English).
QImage DibujaDiapositivaBilingue(const std::vector<LineaBilingue>& lineas, int idioma, const QColor& franja);
// `formato` as Qt names it ("JPG", "BMP"); written in one piece.
Resultado GrabaImagen(const QString& ruta, const QImage& imagen, const char* formato);
// Each picture of a list of named ones (`nombre`, `imagen`) as a PNG file
// in `carpeta`, which is made where missing; the first failure stops.
template <typename Lista>
Resultado GrabaImagenesPng(const QString& carpeta, const Lista& lista) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  for (const auto& g : lista) {
    const Resultado r = GrabaImagen(carpeta + u'/' + g.nombre, g.imagen, "PNG");
    if (!r) return r;
  }
  return Resultado::Bien();
}
// Diapositiva1.jpg .. Diapositiva<n>.jpg in <program folder>/Ayuda/<sub> and
// <program folder>/Help/<sub>; `dibuja(j, idioma)` draws slide j (from 0)
// in language 0 (Spanish) or 1 (English). `extension` is the one the
// program looks for.
Resultado GrabaDiapositivasAyuda(const QString& carpetaPrograma, const QString& sub, int n,
                                 const std::function<QImage(int, int)>& dibuja,
                                 const QString& extension = QStringLiteral(".jpg"));

}  // namespace zev

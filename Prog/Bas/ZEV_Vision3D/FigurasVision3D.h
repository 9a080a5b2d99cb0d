#pragma once

// The stereo-pair sets: the folder and extension a caller letter chooses,
// the names of a pair's two pictures, and the count of levels and figures
// a folder holds (CuentaFiguras).

#include <QString>
#include <QStringList>

#include <array>

namespace zev::vision3d {

inline constexpr int kNiveles = 100;

struct ConjuntoFiguras {
  QString carpeta;     // folder name inside the program folder
  QString extension;   // with its dot, or empty
  bool gabor = false;  // the "N" set, which also swaps the first help slide
};

// "S" gives ZEV-stereoSV, "N" ZEV-stereoGabor without extension, any other
// letter ZEV-stereo; the comparison is exact, so "s" is the base set.
ConjuntoFiguras ConjuntoDeLetra(const QString& letra);

// "0" + level + "-0" + figure + "i" (left) or "d" (right) + extension; a
// level or figure of 0 names 1.
QString NombrePareja(int nivel, int figura, bool derecha, const QString& extension);

struct ConteoFiguras {
  int nivelMaximo = 0;
  std::array<int, kNiveles> figuras{};  // highest figure of each level
  // A name beginning with "0" whose level or figure is not digits: the
  // scan stopped there and the highest level stays 0.
  bool error = false;
};

// The names of a folder's files: each name beginning with "0" counts, its
// level read up to the "-" (so levels above 9 count), its figure from the
// two characters after it. Levels beyond the table are left out.
ConteoFiguras CuentaFiguras(const QStringList& nombres);

}  // namespace zev::vision3d

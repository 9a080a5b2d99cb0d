/*
 * Finds, reads, writes and centres the numbered figure files in the program's GeoBoard folder. A
 * figure is a vertex count followed by one column and row pair for each vertex, counted from the
 * middle of the board, which keeps it independent of step and board size. CarpetaFiguras resolves
 * the folder for counting, reading and saving alike. Failures of reading come back as a short
 * reason through an optional pointer.
 */
#include "FigurasGeoboard.h"

#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zev::geoboard {
namespace {

// Figure 12 is the file F12, without padding or extension.
QString NombreFigura(int numero) { return QStringLiteral("F") + QString::number(numero); }

// Callers that do not want the reason pass a null pointer.
void Dice(QString* fallo, const QString& texto) {
  if (fallo) *fallo = texto;
}

}  // namespace

// Returns an empty string when the folder does not exist, which the callers test before they build
// a path.
QString CarpetaFiguras(const QString& carpetaPrograma) {
  QString base = carpetaPrograma;
  while (base.endsWith(u'/')) base.chop(1);
  const QString ruta = RutaEn(base, QStringLiteral("GeoBoard"));
  return QFileInfo(ruta).isDir() ? ruta : QString();
}

// Counts up to the first gap: with F1, F2 and F4 present the result is 2, so the figures must be
// numbered without holes.
int CuentaFiguras(const QString& carpetaPrograma) {
  const QString carpeta = CarpetaFiguras(carpetaPrograma);
  if (carpeta.isEmpty()) return 0;
  int n = 0;
  while (QFileInfo(RutaEn(carpeta, NombreFigura(n + 1))).isFile()) ++n;
  return n;
}

std::optional<Figura> LeeFiguraDe(const QByteArray& bytes, QString* fallo) {
  LectorRegistros l(bytes);
  const auto k = l.LeeEntero();
  if (!k || *k < kMinimoVertices || *k > kMaximoVertices) {
    Dice(fallo, QStringLiteral("vertex count"));
    return std::nullopt;
  }
  Figura f;
  for (int i = 0; i < *k; ++i) {
    const auto c = l.LeeEntero();
    const auto r = l.LeeEntero();
    if (!c || !r) {
      Dice(fallo, QStringLiteral("vertex %1").arg(i + 1));
      return std::nullopt;
    }
    // Column c + C \ 2 + 1 and row r + R \ 2 + 1 on the largest board.
    const int columna = *c + kMaximoColumnas / 2 + 1, fila = *r + kMaximoFilas / 2 + 1;
    // Tests against the largest board, not the one in use: were that 50 columns wide, a column
    // could run from -25 to 24. A figure accepted here may still overrun a smaller board.
    if (columna < 1 || columna > kMaximoColumnas || fila < 1 || fila > kMaximoFilas) {
      Dice(fallo, QStringLiteral("vertex %1 off the board").arg(i + 1));
      return std::nullopt;
    }
    f.vertices.push_back(QPoint(*c, *r));
  }
  return f;
}

std::optional<Figura> LeeFigura(const QString& carpetaPrograma, int numero, QString* fallo) {
  const QString carpeta = CarpetaFiguras(carpetaPrograma);
  const QString ruta = carpeta.isEmpty() ? QString() : RutaEn(carpeta, NombreFigura(numero));
  QFile fichero(ruta);
  if (ruta.isEmpty() || !fichero.open(QIODevice::ReadOnly)) {
    Dice(fallo, QStringLiteral("GeoBoard/") + NombreFigura(numero));
    return std::nullopt;
  }
  QString motivo;
  auto f = LeeFiguraDe(fichero.readAll(), &motivo);
  // Puts the file's name before the parser's reason, as in "GeoBoard/F3: vertex 2".
  if (!f) Dice(fallo, QStringLiteral("GeoBoard/") + NombreFigura(numero) + QStringLiteral(": ") + motivo);
  return f;
}

// Undoes ColocaModelo: with step 614 and 16 columns, x = 5526 gives 9 - 9 = 0. A vertex between
// pegs goes to the nearest one, so x = 5800 also gives 0. The step is raised to at least 1 to
// avoid a division by zero.
QByteArray BytesFigura(const std::vector<QPoint>& vertices, int64_t paso, int columnas, int filas) {
  const int64_t d = std::max<int64_t>(1, paso);
  EscritorRegistros e;
  e.Entero(static_cast<int64_t>(vertices.size())).FinLinea();
  for (const QPoint& v : vertices) {
    const int64_t c = static_cast<int64_t>(RedondeaPar(v.x() / static_cast<double>(d))) - (columnas / 2 + 1);
    const int64_t r = static_cast<int64_t>(RedondeaPar(v.y() / static_cast<double>(d))) - (filas / 2 + 1);
    e.Entero(c).Entero(r).FinLinea();
  }
  return e.Bytes();
}

Resultado GrabaFigura(const QString& carpetaPrograma, int numero, const QByteArray& bytes) {
  const QString carpeta = CarpetaFiguras(carpetaPrograma);
  // The folder is not created when it is missing; that case and a number below 1 both fail with
  // the folder's path.
  if (carpeta.isEmpty() || numero < 1) return Resultado::Fallo(RutaEn(carpetaPrograma, QStringLiteral("GeoBoard")));
  // An existing file keeps the letter case of its name.
  const auto hallado = BuscaNombre(carpeta, NombreFigura(numero));
  const QString ruta = RutaEn(carpeta, hallado.value_or(NombreFigura(numero)));
  return GuardaBytes(ruta, bytes);
}

// Moves all vertices by whole steps, so those on pegs stay on pegs. The centre is the mean of the
// vertices, not the middle of their extent. With 16 columns and vertices in columns 2, 3 and 4,
// the mean is 3 and the shift 8 - 3 = 5 steps. An empty list or a step of 0 or less returns the
// input, as both would be divisors.
std::vector<QPoint> CentraModelo(const std::vector<QPoint>& vertices, int64_t paso, int columnas, int filas) {
  if (vertices.empty() || paso <= 0) return vertices;
  double sx = 0, sy = 0;
  for (const QPoint& v : vertices) {
    sx += v.x();
    sy += v.y();
  }
  const double k = static_cast<double>(vertices.size()), d = static_cast<double>(paso);
  const int dx = static_cast<int>(paso * static_cast<int64_t>(RedondeaPar(columnas / 2.0 - sx / k / d)));
  const int dy = static_cast<int>(paso * static_cast<int64_t>(RedondeaPar(filas / 2.0 - 1 - sy / k / d)));
  std::vector<QPoint> c = vertices;
  for (QPoint& v : c) v += QPoint(dx, dy);
  return c;
}

}  // namespace zev::geoboard

/*
 * Produces the geoboard's two kinds of data: help slides with a drawn peg board, and the figure
 * files F1 onwards. A slide is a page of bilingual text on which DibujaTablero paints the board
 * and that slide's polygon. For the figures, GrabaGeoplanos reads the source table,
 * LeeTablaGeoplanos checks and parses it, and BytesGeoplano turns each figure into the bytes of
 * one file. The whole table is checked before the first file is written.
 */
#include "DiapositivasGeoboard.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cstdlib>
#include <vector>

#include "PaginaAyuda.h"
#include "Registro.h"

namespace zev {
namespace {

// Slide order is tied to kPoligonos and to the tests on j in DibujaTablero: the Pick text must
// stay third, because the red inner pegs are drawn for j == 2.
const std::array<std::vector<LineaBilingue>, kDiapositivasGeoboard> kDiapositivas = {{
    {{"El tablero y las gomas", "The board and the bands"},
     {"El modelo es un polígono tendido sobre las clavijas.", "The model is a polygon stretched over the pegs."},
     {"Con el botón de la goma se pone una goma nueva;", "The band button lays a new rubber band;"},
     {"arrastre sus vértices de clavija en clavija.", "drag its corners from peg to peg."}},
    {{"Comprobar el área", "Checking the area"},
     {"Escriba el área del modelo en cuadros de clavija", "Type the model's area in peg squares"},
     {"y pulse Comprueba: OK si es correcta, NO si no.", "and press Check: OK when right, NO otherwise."},
     {"Calcula muestra el área y el perímetro verdaderos.", "Solve shows the true area and perimeter."}},
    {{"La fórmula de Pick", "Pick's formula"},
     {"Área = I + B / 2 - 1", "Area = I + B / 2 - 1"},
     {"I: clavijas dentro del polígono;", "I: pegs inside the polygon;"},
     {"B: clavijas sobre sus lados.", "B: pegs on its sides."}},
    {{"El editor de figuras", "The figure editor"},
     {"El botón del editor abre la figura actual para cambiarla.", "The editor button opens the current figure to reshape it."},
     {"Arrastre los vértices; un clic en un lado añade uno.", "Drag the corners; a click on a side adds one."},
     {"Graba la figura encima o como una figura nueva.", "Save it over itself or as a new figure."}},
}};

// A peg board in the lower part of the page with the slide's polygon: a
// rectangle, a triangle, a diamond with its inner pegs marked, an L-shape
// with a vertex being dragged.
void DibujaTablero(QImage& imagen, int j) {
  // Here j must already lie in 0 to 3, as it indexes kPoligonos directly; Dibuja reduces it first.
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const int columnas = 13, filas = 7;
  const double paso = 34;
  // The top left peg. The board is centred across the page, 12 steps of 34 making 408, and its
  // last row stands 40 above the bottom edge, so it follows the page size.
  const QPointF origen((imagen.width() - (columnas - 1) * paso) / 2, imagen.height() - 40 - (filas - 1) * paso);
  // The ground reaches half a step beyond the outer pegs on each side, hence 13 by 7 steps and not
  // 12 by 6.
  p.fillRect(QRectF(origen - QPointF(paso / 2, paso / 2), QSizeF(columnas * paso, filas * paso)), QColor(255, 255, 192));
  const auto punto = [&](double c, double r) { return origen + QPointF(c * paso, r * paso); };
  // Corners are column and row counted from the top left peg, within 0 to 12 and 0 to 6. This
  // differs from the figure table, which counts from the middle peg.
  static const std::array<std::vector<QPointF>, kDiapositivasGeoboard> kPoligonos = {{
      {{2, 1}, {8, 1}, {8, 5}, {2, 5}},
      {{3, 1}, {9, 5}, {2, 5}},
      {{6, 0}, {9, 3}, {6, 6}, {3, 3}},
      {{2, 1}, {5, 1}, {5, 3}, {10, 3}, {10, 5}, {2, 5}},
  }};
  QPolygonF poligono;
  for (const QPointF& v : kPoligonos[j]) poligono << punto(v.x(), v.y());
  p.setPen(QPen(QColor(96, 96, 96), 4));
  p.setBrush(QColor(42, 255, 255));
  // The filled polygon goes on before the pegs, or it would hide those inside it.
  p.drawPolygon(poligono);
  p.setPen(Qt::NoPen);
  for (int c = 0; c < columnas; ++c)
    for (int r = 0; r < filas; ++r) {
      // The diamond's inner pegs, the I of the formula.
      const bool dentro = j == 2 && std::abs(c - 6) + std::abs(r - 3) < 3;
      // A peg is inside when its column and row distances from the centre (6, 3) add up to less
      // than 3; a sum of 3 lies on a side. That gives I = 13 and B = 12, so Pick's formula yields
      // 13 + 12 / 2 - 1 = 18, the diamond's area.
      p.setBrush(dentro ? QColor(255, 0, 0) : QColor(0, 0, 0));
      p.drawEllipse(punto(c, r), 5, 5);
    }
  if (j == 0) {
    // A band laid beside the model.
    p.setPen(QPen(QColor(0, 192, 0), 3));
    // No fill, so the pegs already drawn stay visible within the band.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({punto(9, 1), punto(12, 1), punto(12, 4)}));
  }
}

QImage Dibuja(int j, int idioma) {
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  QImage imagen = DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
  DibujaTablero(imagen, j % kDiapositivasGeoboard);
  return imagen;
}

}  // namespace

QImage DibujaDiapositivaGeoboard(int j, int idioma) { return Dibuja(j, idioma); }

Resultado GrabaDiapositivasGeoboard(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Geoboard"), kDiapositivasGeoboard,
                                DibujaDiapositivaGeoboard, QStringLiteral(".jpg"));
}

// On failure, figuras keeps the figures read before the bad line, so use it only after success. An
// empty table, or one with comments only, succeeds with no figures.
Resultado LeeTablaGeoplanos(const QByteArray& tabla, std::vector<std::vector<QPoint>>& figuras) {
  figuras.clear();
  const QList<QByteArray> lineas = tabla.split('\n');
  for (int i = 0; i < lineas.size(); ++i) {
    // Trimming also drops the carriage return of a Windows line ending.
    const QString linea = QString::fromUtf8(lineas[i]).trimmed();
    if (linea.isEmpty() || linea.startsWith(u'#')) continue;
    const auto fallo = [&](const char* que) {
      // i counts blank and comment lines too, so the number is the line's place in the file.
      return Resultado::Fallo(QStringLiteral("Figuras.tsv line %1: %2").arg(i + 1).arg(QString::fromLatin1(que)));
    };
    const QStringList campos = linea.split(u'\t');
    bool bien = false;
    // The number must be one more than the figures already read: after two figures only 3 is
    // accepted, so gaps and repeats fail. The field count is tested first, as campos[0] and
    // campos[1] rely on it.
    if (campos.size() != 2 || campos[0].toInt(&bien) != static_cast<int>(figuras.size()) + 1 || !bien)
      return fallo("figures are numbered 1, 2, ... in order");
    std::vector<QPoint> vertices;
    // Extra blanks between vertices are skipped, but a blank inside a pair splits it: "3, 4"
    // leaves "3," with an empty row, which fails below.
    for (const QString& par : campos[1].split(u' ', Qt::SkipEmptyParts)) {
      const QStringList cr = par.split(u',');
      bool bc = false, br = false;
      if (cr.size() != 2) return fallo("a vertex is c,r");
      const int c = cr[0].toInt(&bc), r = cr[1].toInt(&br);
      // Within the largest board, 41 columns and 31 rows.
      if (!bc || !br || c < -20 || c > 20 || r < -15 || r > 15) return fallo("a vertex off the board");
      vertices.push_back(QPoint(c, r));
    }
    if (vertices.size() < 3 || vertices.size() > 20) return fallo("a figure has 3 to 20 vertices");
    figuras.push_back(std::move(vertices));
  }
  return Resultado::Bien();
}

// Writes the vertices as given; their count and range are checked in LeeTablaGeoplanos.
QByteArray BytesGeoplano(const std::vector<QPoint>& vertices) {
  EscritorRegistros e;
  e.Entero(static_cast<int64_t>(vertices.size())).FinLinea();
  for (const QPoint& v : vertices) e.Entero(v.x()).Entero(v.y()).FinLinea();
  return e.Bytes();
}

Resultado GrabaGeoplanos(const QString& carpetaDatos, const QString& carpetaPrograma) {
  QFile fuente(carpetaDatos + QStringLiteral("/geoboard/Figuras.tsv"));
  if (!fuente.open(QIODevice::ReadOnly)) return Resultado::Fallo(QStringLiteral("cannot read ") + fuente.fileName());
  std::vector<std::vector<QPoint>> figuras;
  if (Resultado r = LeeTablaGeoplanos(fuente.readAll(), figuras); !r) return r;
  const QString carpeta = carpetaPrograma + QStringLiteral("/GeoBoard");
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  for (size_t k = 0; k < figuras.size(); ++k) {
    // Figure k goes to F(k + 1), which is its number in the table thanks to the order check. A
    // failed write stops here and leaves the earlier files in place.
    const QString ruta = carpeta + QStringLiteral("/F") + QString::number(k + 1);
    if (Resultado r = GuardaBytes(ruta, BytesGeoplano(figuras[k])); !r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev

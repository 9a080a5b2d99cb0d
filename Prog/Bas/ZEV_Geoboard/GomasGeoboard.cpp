/*
 * Picks, drags and snaps rubber bands by comparing the colour of the pixel under the pointer with
 * the colours each band wears. Prepara must come first, since it builds the colour variants and
 * the reserved colours that Nueva and Colorea choose from. A press in Pulsa sets the flags and the
 * vertex number that Mueve and Suelta act on, and the redraw callback supplies the index of the
 * vertex or side that was hit. Bands are numbered from 1, and number 0 stands for the model.
 */
#include "GomasGeoboard.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::geoboard {
namespace {

// Sides add these offsets and vertices subtract them, so one row yields two different colours
// except row 0. The rows must stay distinct, or two bands of one colour could not be told apart.
constexpr std::array<std::array<int, 3>, 21> kDesplazamientos{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                                               {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1},
                                                               {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0, 1, 2},
                                                               {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0},
                                                               {2, 1, 0}, {2, 1, 1}, {1, 2, 1}, {1, 1, 2},
                                                               {2, 2, 2}}};

// An invalid QColor reports black from rgb(), so without the validity checks an unset colour would
// match black pixels. Alpha plays no part.
bool Igual(const QColor& a, const QColor& b) { return a.isValid() && b.isValid() && a.rgb() == b.rgb(); }

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

// The band colour of band number n: bands above 15 reuse colours 1..5.
int ColorDeNumero(int n) { return n > 15 ? n - 15 : n; }

}  // namespace

std::array<int, 3> DesplazamientoVariante(int v) { return kDesplazamientos[std::clamp(v, 0, 20)]; }

// Row 0 of both tables stays invalid, because band colours count from 1. A channel of 255 is held
// at 253 and reaches at most 255 again; one of 0 is held at 2 and falls no lower than 0.
VariantesGomas PreparaColoresGomas(const ColoresGeoplano& colores) {
  VariantesGomas t;
  for (int k = 1; k <= 15; ++k) {
    std::array<int, 3> c = colores[k + 4];
    // Held two units inside the range, so that every offset stays in it.
    for (int& canal : c) canal = std::clamp(canal, 2, 253);
    for (int v = 0; v <= 20; ++v) {
      const auto& o = kDesplazamientos[v];
      t.linea[k][v] = QColor(c[0] + o[0], c[1] + o[1], c[2] + o[2]);
      t.vertice[k][v] = QColor(c[0] - o[0], c[1] - o[1], c[2] - o[2]);
    }
  }
  return t;
}

// Two triangles and a five-vertex band give "2T1O".
QString ResumeGomas(const std::vector<Poligono>& gomas) {
  int l = 0, t = 0, r = 0, o = 0;
  for (const Poligono& g : gomas) {
    const size_t n = g.vertices.size();
    if (n < 3) ++l;
    else if (n == 3) ++t;
    else if (n == 4) ++r;
    else ++o;
  }
  QString s;
  const auto anota = [&](int cuenta, QChar letra) {
    if (cuenta) s += QString::number(cuenta) + letra;
  };
  anota(l, u'L');
  anota(t, u'T');
  anota(r, u'R');
  anota(o, u'O');
  return s.isEmpty() ? QStringLiteral("0") : s;
}

// The corners follow the outline, not the rows, so the sides do not cross. With 5 rows h is 2 and
// the rectangle spans rows 1 to 3, one column step wide from the outer column inwards.
std::array<QPoint, 4> RectanguloInicio(int lado, int64_t paso, int columnas, int filas) {
  const int h = filas / 2;
  const int c1 = lado == 0 ? 1 : columnas, c2 = lado == 0 ? 2 : columnas - 1;
  return {Puntos(paso, columnas, filas, c1, h - 1), Puntos(paso, columnas, filas, c1, h + 1),
          Puntos(paso, columnas, filas, c2, h + 1), Puntos(paso, columnas, filas, c2, h - 1)};
}

// Bands already laid keep the colours they have; the new variants count from the next Nueva or
// Colorea.
void GomasGeoboard::Prepara(const ColoresGeoplano& colores, const ColoresTablero& tablero, const Poligono& modelo) {
  m_variantes = PreparaColoresGomas(colores);
  m_reservados = {tablero.fondo, tablero.puntos, tablero.lados, tablero.vertices, tablero.relleno,
                  modelo.linea, modelo.vertice};
  m_ladoTocado = false;
}

// Without `olvida` the flag m_hayGomas survives, and Pulsa then still refuses to edit the model
// although no band is left.
void GomasGeoboard::Vacia(bool olvida) {
  m_gomas.clear();
  m_listada.fill(false);
  m_seleccionada = 0;
  m_arrastrado = 0;
  m_ladoTocado = m_arrastraVertice = m_entera = false;
  if (olvida) m_hayGomas = false;
}

// `excepto` is a band number from 1; 0 leaves no band out.
bool GomasGeoboard::ColorUsado(const QColor& c, int excepto) const {
  for (const QColor& r : m_reservados)
    if (Igual(r, c)) return true;
  for (int k = 0; k < cuenta(); ++k)
    if (k + 1 != excepto && (Igual(m_gomas[k].linea, c) || Igual(m_gomas[k].vertice, c))) return true;
  return false;
}

std::optional<std::pair<QColor, QColor>> GomasGeoboard::ParLibre(int k, int primera, int excepto) const {
  // Variant 0 gives sides and vertices one colour: never taken.
  for (int i = 0; i < 20; ++i) {
    // Walks variants 1 to 20 once round from `primera`: starting at 19 it tries 19, 20, 1 and so
    // on to 18.
    const int v = (primera - 1 + i) % 20 + 1;
    const QColor l = m_variantes.linea[k][v], w = m_variantes.vertice[k][v];
    if (!ColorUsado(l, excepto) && !ColorUsado(w, excepto)) return std::make_pair(l, w);
  }
  return std::nullopt;
}

bool GomasGeoboard::Nueva(const std::array<QPoint, 4>& rectangulo) {
  if (cuenta() >= kMaximoGomas) return false;
  Poligono g;
  g.vertices.assign(rectangulo.begin(), rectangulo.end());
  // The lowest band number whose own colour pair no band on the board
  // wears; after deletions the band's own number may be taken.
  std::optional<std::pair<QColor, QColor>> par;
  // The number picks both the colour and the variant, so band 16 takes colour 1 in variant 16 and
  // differs from band 1, which wears variant 1.
  for (int n = 1; n <= kMaximoGomas && !par; ++n) {
    const int k = ColorDeNumero(n);
    const QColor l = m_variantes.linea[k][n], w = m_variantes.vertice[k][n];
    if (!ColorUsado(l, 0) && !ColorUsado(w, 0)) par = std::make_pair(l, w);
  }
  // Board colours close to the band colours: any free pair.
  for (int k = 1; k <= 15 && !par; ++k) par = ParLibre(k, 1, 0);
  if (par) {
    g.linea = par->first;
    g.vertice = par->second;
  } else {
    // The count was checked on entry, so n is at most 20 and stays within the variant table.
    const int n = cuenta() + 1;
    g.linea = m_variantes.linea[ColorDeNumero(n)][n];
    g.vertice = m_variantes.vertice[ColorDeNumero(n)][n];
  }
  m_gomas.push_back(g);
  // Taken after the push, the count is the new band's own number. m_entera then makes a press on a
  // side move the whole band until a vertex is pressed.
  m_seleccionada = cuenta();
  m_listada[m_seleccionada] = false;
  m_hayGomas = true;
  m_entera = true;
  return true;
}

void GomasGeoboard::Elimina() {
  if (m_seleccionada < 1 || m_seleccionada > cuenta()) return;
  const int s = m_seleccionada;
  m_gomas.erase(m_gomas.begin() + (s - 1));
  // The marks go by band number and must move down with the bands. Entry 20 has no successor and
  // is cleared afterwards.
  for (int k = s; k < kMaximoGomas; ++k) m_listada[k] = m_listada[k + 1];
  m_listada[kMaximoGomas] = false;
  // Otherwise the same number now names the band that followed the removed one.
  if (s > cuenta()) m_seleccionada = s - 1;
  // A whole-band move belongs to the band it was laid with.
  m_entera = false;
  m_arrastraVertice = m_ladoTocado = false;
  if (m_gomas.empty()) {
    m_hayGomas = false;
    m_seleccionada = 0;
  }
}

void GomasGeoboard::Colorea(int indice) {
  if (m_seleccionada < 1 || m_seleccionada > cuenta() || indice < 0 || indice > 14) return;
  Poligono& g = m_gomas[m_seleccionada - 1];
  const int k = indice + 1;
  // The band's own colours do not count as taken, so choosing its present colour again can return
  // the same pair. With no free pair the band keeps its colours.
  if (auto par = ParLibre(k, m_seleccionada, m_seleccionada)) {
    g.linea = par->first;
    g.vertice = par->second;
  }
}

bool GomasGeoboard::Pulsa(QPointF p, const QColor& pixel, Poligono& modelo, const Dibuja& dibuja) {
  m_ladoTocado = m_arrastraVertice = false;
  int candidato = 0;
  // The search starts at 0, the model, and stops at the first match.
  for (int k = 0; k <= cuenta(); ++k)
    if (Igual(Poli(k, modelo).linea, pixel)) {
      m_ladoTocado = true;
      candidato = k;
      break;
    }
  if (m_entera && m_ladoTocado && m_seleccionada >= 1 && m_seleccionada <= cuenta()) {
    // The fresh band follows the pointer whole.
    const QPoint q(Redondea(p.x()), Redondea(p.y()));
    // Offsets from the press point let Mueve place each vertex without adding up rounding from
    // move to move.
    m_desplazamientos.clear();
    for (const QPoint& v : m_gomas[m_seleccionada - 1].vertices) m_desplazamientos.push_back(v - q);
    return true;
  }
  bool vertice = false;
  for (int k = 0; k <= cuenta(); ++k)
    if (Igual(Poli(k, modelo).vertice, pixel)) {
      vertice = true;
      m_entera = false;
      candidato = k;
      break;
    }
  // Once bands exist the model is out of reach, so a hit on it counts as a miss.
  if (candidato == 0 && m_hayGomas) {
    m_ladoTocado = false;
    return false;
  }
  if (!vertice && !m_ladoTocado) return false;
  m_seleccionada = candidato;
  m_listada[candidato] = false;
  // The probe index counts from 1 and is read as a vertex number after a vertex hit and as a side
  // number after a side hit.
  const int indice = dibuja(p);
  Poligono& poli = Poli(candidato, modelo);
  const int n = static_cast<int>(poli.vertices.size());
  if (vertice) {
    m_arrastraVertice = indice >= 1 && indice <= n;
    m_arrastrado = indice;
    m_ladoTocado = false;
    return true;
  }
  // A side: a new vertex where it was pressed, ending the side's run
  // (side 1 closes the outline from the last vertex), unless the polygon
  // is full.
  if (indice < 1 || indice > n || n >= kMaximoVertices) {
    m_ladoTocado = false;
    return true;
  }
  const QPoint q(Redondea(p.x()), Redondea(p.y()));
  if (indice == 1) {
    poli.vertices.push_back(q);
    m_arrastrado = n + 1;
  } else {
    // Side i runs from vertex i - 1 to vertex i. Pressing side 3 of a rectangle makes the new
    // point vertex 3 and the old vertex 3 becomes vertex 4.
    poli.vertices.insert(poli.vertices.begin() + (indice - 1), q);
    m_arrastrado = indice;
  }
  m_arrastraVertice = true;
  m_ladoTocado = false;
  dibuja(std::nullopt);
  return true;
}

bool GomasGeoboard::Mueve(QPointF p, Poligono& modelo, const Dibuja& dibuja) {
  const QPoint q(Redondea(p.x()), Redondea(p.y()));
  if (m_entera && m_ladoTocado && m_seleccionada >= 1 && m_seleccionada <= cuenta()) {
    auto& v = m_gomas[m_seleccionada - 1].vertices;
    for (size_t i = 0; i < v.size() && i < m_desplazamientos.size(); ++i) v[i] = q + m_desplazamientos[i];
    dibuja(std::nullopt);
    return true;
  }
  if (!m_arrastraVertice) return false;
  auto& v = Poli(m_seleccionada, modelo).vertices;
  if (m_arrastrado < 1 || m_arrastrado > static_cast<int>(v.size())) return false;
  v[m_arrastrado - 1] = q;
  dibuja(std::nullopt);
  return true;
}

void GomasGeoboard::Suelta(QPointF p, Poligono& modelo, int64_t paso, int columnas, int filas,
                           const Dibuja& dibuja) {
  // With a step of 600, x = 1450 gives column 2, and x = 100 rounds to 0 and is held at 1. The
  // step is taken as at least 1 to avoid dividing by zero.
  const auto peg = [&](double x, double y) {
    const double d = static_cast<double>(std::max<int64_t>(1, paso));
    // Beyond the pegs: the nearest one.
    const int a = std::clamp(Redondea(x / d), 1, std::max(1, columnas));
    const int b = std::clamp(Redondea(y / d), 1, std::max(1, filas));
    return Puntos(paso, columnas, filas, a, b);
  };
  if (m_entera && m_seleccionada >= 1 && m_seleccionada <= cuenta()) {
    auto& v = m_gomas[m_seleccionada - 1].vertices;
    if (!v.empty()) {
      // The shift comes from the first vertex before the loop changes it, and is applied to all of
      // them, so the shape survives. m_entera stays set, and the band can be moved whole again.
      const QPoint d = peg(v[0].x(), v[0].y()) - v[0];
      for (QPoint& w : v) w += d;
      dibuja(std::nullopt);
    }
  } else if (m_arrastraVertice) {
    auto& v = Poli(m_seleccionada, modelo).vertices;
    m_arrastraVertice = false;
    if (m_arrastrado >= 1 && m_arrastrado <= static_cast<int>(v.size())) {
      v[m_arrastrado - 1] = peg(p.x(), p.y());
      // One vertex of the first pair in a row that coincide (the last and
      // the first included) goes.
      const size_t n = v.size();
      // Dropping vertex 2 of a rectangle on vertex 3 removes one and leaves a triangle. For the
      // pair of last and first the last goes, so vertex 1 keeps its place. The loop must stop
      // after erasing, since n is then out of date.
      for (size_t j = 0; j < n && n > 1; ++j)
        if (v[j] == v[(j + 1) % n]) {
          v.erase(v.begin() + static_cast<std::ptrdiff_t>(j + 1 < n ? j + 1 : j));
          break;
        }
    }
    dibuja(std::nullopt);
  }
  m_ladoTocado = false;
}

// Sides and vertices of the model count as well as those of bands.
bool GomasGeoboard::Mano(const QColor& pixel, const ColoresTablero& tablero) {
  return !Igual(pixel, tablero.fondo) && !Igual(pixel, tablero.puntos);
}

}  // namespace zev::geoboard

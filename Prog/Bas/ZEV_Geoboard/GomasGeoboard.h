#pragma once

// The patient's rubber bands on the geoboard: up to twenty closed polygons
// of pegs beside the model. Every band is told by the colour of a single
// pixel: its sides in a line colour, its vertices in a vertex colour, both
// a unit or two off one of the fifteen band colours and different from
// every other band's, the pegs' and the model's. The pointer handling picks
// what lies under the pointer by that colour, drags a vertex, a vertex
// inserted on a side (found by the board's probe), or a whole fresh band,
// and snaps to the pegs. With no band laid, the same handling edits the
// model. Coordinates in board twips.

#include "DibujoGeoboard.h"
#include "PrefeGeoboard.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::geoboard {

// The offsets (R, G, B) of colour variant v, 0..20.
std::array<int, 3> DesplazamientoVariante(int v);

// Line and vertex colours of band colours 1..15 (slots 5..19) in variants
// 0..20; each channel held within 2..253 before the offsets.
struct VariantesGomas {
  std::array<std::array<QColor, 21>, 16> linea{}, vertice{};
};
VariantesGomas PreparaColoresGomas(const ColoresGeoplano& colores);

// The band summary of an attempt: the count and letter of the bands of
// fewer than 3 vertices ("L"), of 3 ("T"), 4 ("R") and more ("O"), each
// non-zero count in that order; "0" for none.
QString ResumeGomas(const std::vector<Poligono>& gomas);

// The start rectangle of a new band on a side (0 left, 1 right) from the
// peg table, h = R \ 2.
std::array<QPoint, 4> RectanguloInicio(int lado, int64_t paso, int columnas, int filas);

class GomasGeoboard {
 public:
  static constexpr int kMaximoGomas = 20;
  static constexpr int kMaximoVertices = 49;

  // The board redrawn with the bands, with a probe point or none; returns
  // the board's probe index.
  using Dibuja = std::function<int(std::optional<QPointF>)>;

  // The colour variants from the colour table and the board's own colours
  // (which no band takes); the side hit cleared.
  void Prepara(const ColoresGeoplano& colores, const ColoresTablero& tablero, const Poligono& modelo);
  // The band table emptied: no band, no selection, no hit, no whole-band
  // move. `olvida` also clears "bands exist" (a figure change, the editor).
  void Vacia(bool olvida);

  // A new band on the rectangle; false when twenty lie on the board.
  bool Nueva(const std::array<QPoint, 4>& rectangulo);
  // The selected band removed; the later ones move down.
  void Elimina();
  // The selected band in band colour `indice` + 1 (0..14).
  void Colorea(int indice);

  // The pointer on the board. Pulsa returns true when it grabbed a side or
  // a vertex (the hand pointer); Mueve true while something is dragged.
  bool Pulsa(QPointF p, const QColor& pixel, Poligono& modelo, const Dibuja& dibuja);
  bool Mueve(QPointF p, Poligono& modelo, const Dibuja& dibuja);
  void Suelta(QPointF p, Poligono& modelo, int64_t paso, int columnas, int filas, const Dibuja& dibuja);
  // The pointer shape outside a drag: the arrow over the background or a
  // peg.
  static bool Mano(const QColor& pixel, const ColoresTablero& tablero);

  const std::vector<Poligono>& gomas() const { return m_gomas; }
  int cuenta() const { return static_cast<int>(m_gomas.size()); }
  int seleccionada() const { return m_seleccionada; }
  bool hayGomas() const { return m_hayGomas; }
  bool enteraActiva() const { return m_entera; }
  bool arrastrando() const { return m_arrastraVertice; }
  void CortaArrastre() { m_ladoTocado = m_arrastraVertice = m_entera = false; }
  // The area-listed marks of bands 1..20 (entry 0 unused).
  std::array<bool, kMaximoGomas + 1>& listadas() { return m_listada; }
  const std::array<bool, kMaximoGomas + 1>& listadas() const { return m_listada; }
  const VariantesGomas& variantes() const { return m_variantes; }
  // For a test: a band's colours, n 1..20 and colour k 1..15.
  QColor Linea(int k, int v) const { return m_variantes.linea[k][v]; }
  QColor Vertice(int k, int v) const { return m_variantes.vertice[k][v]; }

 private:
  Poligono& Poli(int k, Poligono& modelo) { return k == 0 ? modelo : m_gomas[k - 1]; }
  // The first colour pair of band colour k free of every other band's
  // colours and the board's, trying variant `primera` first.
  std::optional<std::pair<QColor, QColor>> ParLibre(int k, int primera, int excepto) const;
  bool ColorUsado(const QColor& c, int excepto) const;

  VariantesGomas m_variantes;
  std::vector<QColor> m_reservados;
  std::vector<Poligono> m_gomas;
  std::array<bool, kMaximoGomas + 1> m_listada{};
  std::vector<QPoint> m_desplazamientos;
  int m_seleccionada = 0;
  int m_arrastrado = 0;
  bool m_ladoTocado = false;
  bool m_arrastraVertice = false;
  bool m_entera = false;
  bool m_hayGomas = false;
};

}  // namespace zev::geoboard

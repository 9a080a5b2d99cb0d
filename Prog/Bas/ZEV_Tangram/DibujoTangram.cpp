#include "DibujoTangram.h"

#include "TableroPixel.h"

namespace zev::tangram {

void DibujaModelo(TableroPixel& t, const FiguraTangram& f, const ColoresTablero& c) {
  for (const auto& [a, b] : LineasModelo(f)) t.Linea(a.x(), a.y(), b.x(), b.y(), c.borde);
  // A seed already in the model colour lies in a part an earlier seed
  // filled: filling it again would change nothing.
  for (int k = 1; k <= kPiezas; ++k) {
    const QColor ya = t.ColorEn(f.solucion[k].x(), f.solucion[k].y());
    if (ya.isValid() && ya.rgb() == c.modelo.rgb()) continue;
    t.Rellena(f.solucion[k].x(), f.solucion[k].y(), c.modelo, c.borde);
  }
}

void DibujaPieza(TableroPixel& t, int k, PiezaTangram& p, const MedidasPiezas& m, const ColoresTablero& c,
                 EstiloPieza estilo) {
  p.vertices = CalculaVertices(k, p.codigo, p.centro, m);
  const QColor contorno = estilo.coloreada ? p.color : c.punto;
  const QColor relleno = estilo.coloreada ? p.color : c.piezas;
  std::vector<QPointF> puntos(p.vertices.begin(), p.vertices.end());
  // A coloured piece's outline reaches one pixel past its edges: the
  // rounding of the piece's corners and of the model's outline to whole
  // twips and then to pixels can part them by a pixel, and a piece at its
  // solution must leave no model pixel beside it.
  t.Poligono(puntos, contorno, estilo.coloreada ? 3 : 1);
  t.Rellena(p.centro.x(), p.centro.y(), relleno, contorno);
  if (estilo.coloreada && estilo.centro) t.Circulo(p.centro.x(), p.centro.y(), m.radioCentro, c.punto, true);
  if (estilo.muestra && !estilo.centro) t.Circulo(p.centro.x(), p.centro.y(), m.radioZona[k], c.punto, false);
}

void RedibujaTablero(TableroPixel& t, const FiguraTangram& f, Piezas& piezas, const MedidasPiezas& m,
                     const ColoresTablero& c, EstiloPieza estilo) {
  t.Borra(c.fondo);
  if (f.cargada) DibujaModelo(t, f, c);
  for (int k = 1; k <= kPiezas; ++k) DibujaPieza(t, k, piezas[k], m, c, estilo);
  t.Refresca();
}

bool QuedaModelo(const TableroPixel& t, const FiguraTangram& f, double paso, const QColor& modelo) {
  for (const auto& [x, y] : PuntosComprobacion(f, paso)) {
    const QColor c = t.ColorEn(x, y);
    if (c.isValid() && c.rgb() == modelo.rgb()) return true;
  }
  return false;
}

}  // namespace zev::tangram

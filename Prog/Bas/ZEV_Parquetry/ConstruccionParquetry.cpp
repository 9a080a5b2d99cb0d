/*
 * Keeps the pieces laid on a field and lets them be added, dragged, turned, nudged, snapped
 * together, centred and converted to and from file units. A piece's x and y are offsets from the
 * field's centre, while its points are field coordinates derived from type, turn, measures and
 * position, so a change to any of these must be followed by CalculaPuntos. A drag runs through
 * Pulsa, Mueve and Suelta, which share the selected index (-1 for none) and the dragging flag.
 */
#include "ConstruccionParquetry.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::parquetry {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

}  // namespace

void Construccion::FijaCampo(double anchoTw, double altoTw) {
  m_ancho = anchoTw;
  m_alto = altoTw;
  m_cx = static_cast<int>(std::floor(anchoTw / 2));
  m_cy = static_cast<int>(std::floor(altoTw / 2));
  CalculaPuntos();
}

void Construccion::FijaMedidas(const MedidasPiezas& m) {
  m_medidas = m;
  CalculaPuntos();
}

void Construccion::CalculaPuntos(PiezaCampo& p) const {
  p.puntos = ColocaCampo(PuntosGirados(p.tipo, p.giro, m_medidas, true), m_cx, m_cy, p.x, p.y);
}

void Construccion::CalculaPuntos() {
  for (PiezaCampo& p : m_piezas) CalculaPuntos(p);
}

bool Construccion::Anade(TipoPieza tipo, int ranura, const TablaTonos& tonos) {
  if (numero() >= kMaximoPiezas || ranura < 0 || ranura > 3) return false;
  int& contador = m_contadores[ranura];
  // The counter wraps to 1, so tone 0 is passed over: six tones would run 1, 2, 3, 4, 5, 1. Vacia
  // leaves the counters alone, so the sequence goes on after clearing.
  contador = contador >= kTonos - 1 ? 1 : contador + 1;
  PiezaCampo p;
  p.tipo = tipo;
  p.ranura = ranura;
  p.color = tonos[ranura][contador];
  CalculaPuntos(p);
  m_piezas.push_back(p);
  m_sel = numero() - 1;
  m_arrastre = false;
  return true;
}

Punto Construccion::Entrada(int paso, bool ladoComandos, bool divisionHorizontal) const {
  // With a half width of 4000, the command side starts at 4000 and moves 200 inwards per step,
  // reaching the centre at step 20; the other side mirrors it from -4000.
  const double inicio = ladoComandos ? m_cx : -m_cx;
  const double zancada = ladoComandos ? -m_cx / 20.0 : m_cx / 20.0;
  return {Redondea(inicio + paso * zancada), divisionHorizontal ? 0 : Redondea(0.75 * m_cy)};
}

void Construccion::MueveSeleccionadaA(int x, int y) {
  if (m_sel < 0) return;
  PiezaCampo& p = m_piezas[m_sel];
  p.x = x;
  p.y = y;
  CalculaPuntos(p);
}

void Construccion::Vacia() {
  m_piezas.clear();
  m_sel = -1;
  m_arrastre = false;
}

// Pieces not listed are dropped and indices out of range skipped. The selection keeps its position
// in the list, not its piece.
void Construccion::Reordena(const std::vector<int>& orden) {
  std::vector<PiezaCampo> piezas;
  for (int i : orden)
    if (i >= 0 && i < numero()) piezas.push_back(m_piezas[i]);
  m_piezas = std::move(piezas);
  if (m_sel >= numero()) m_sel = -1;
}

// Nothing is selected after loading, and colours come from the file without moving the tone
// counters.
void Construccion::Carga(const std::vector<PiezaFichero>& piezas, double tamanoPiezas) {
  Vacia();
  for (const PiezaFichero& f : piezas) {
    PiezaCampo p;
    p.tipo = static_cast<TipoPieza>(f.tipo);
    p.giro = f.giro;
    p.x = DeUnidadesFichero(f.x, tamanoPiezas);
    p.y = DeUnidadesFichero(f.y, tamanoPiezas);
    p.color = f.color;
    p.ranura = f.ranura;
    CalculaPuntos(p);
    m_piezas.push_back(p);
  }
}

std::vector<PiezaFichero> Construccion::AFichero(double tamanoPiezas) const {
  std::vector<PiezaFichero> v;
  for (const PiezaCampo& p : m_piezas)
    v.push_back({AUnidadesFichero(p.x, tamanoPiezas), AUnidadesFichero(p.y, tamanoPiezas), p.giro, p.color,
                 static_cast<int>(p.tipo), p.ranura});
  return v;
}

int Construccion::PiezaDeColor(int rgb) const {
  for (int i = 0; i < numero(); ++i)
    if (m_piezas[i].color == rgb) return i;
  return -1;
}

Construccion::Pulsacion Construccion::Pulsa(int pieza, bool izquierdo, double x, double y) {
  if (m_arrastre || pieza < 0 || pieza >= numero()) return Pulsacion::Nada;
  m_sel = pieza;
  PiezaCampo& p = m_piezas[pieza];
  // The offset of the press from the piece's centre is kept so that Mueve holds the same spot
  // under the pointer.
  m_dx = Redondea(x - p.x - m_cx);
  m_dy = Redondea(y - p.y - m_cy);
  // With a grab radius of 300, a press 200 across and 250 down is about 320 away and turns the
  // piece; a nearer one starts a drag.
  if (std::sqrt(double(m_dx) * m_dx + double(m_dy) * m_dy) > m_medidas.radioAgarre[static_cast<int>(p.tipo)]) {
    Gira(izquierdo ? 1 : -1);
    m_arrastre = false;
    return Pulsacion::Giro;
  }
  m_arrastre = true;
  return Pulsacion::Arrastre;
}

bool Construccion::Mueve(double x, double y) {
  if (!m_arrastre || m_sel < 0) return false;
  MueveSeleccionadaA(Redondea(x - m_dx - m_cx), Redondea(y - m_dy - m_cy));
  return true;
}

// Each corner in turn, as it stands after the move the one before caused.
void Construccion::MantieneDentro(PiezaCampo& p) {
  const int vertices = NumeroVertices(p.tipo);
  for (int j = 0; j < vertices; ++j) {
    const auto corrige = [&](auto lee, int& centro, double limite, bool abajo) {
      const int v = lee(p.puntos[j]);
      if (abajo ? v < 0 : v > limite) {
        // In a field 8000 wide, a corner at 8120 moves the centre by -120. The points are
        // recomputed at once because the next check reads them.
        centro = Redondea(centro + (abajo ? -v : limite - v));
        CalculaPuntos(p);
      }
    };
    const auto px = [](const Punto& q) { return q.x; };
    const auto py = [](const Punto& q) { return q.y; };
    corrige(px, p.x, 0, true);
    corrige(py, p.y, 0, true);
    corrige(px, p.x, m_ancho, false);
    corrige(py, p.y, m_alto, false);
  }
}

bool Construccion::Ajusta(PiezaCampo& p) {
  // The comparison below is strict: a pair exactly at the limit does not snap, and among equal
  // distances the first found wins.
  double mejor = kDistanciaAjuste;
  Punto desplazamiento;
  bool hallado = false;
  const int nj = NumeroAjustes(p.tipo);
  for (int k = 0; k < numero(); ++k) {
    // The piece passed in must be the selected one; otherwise it would meet itself at distance 0.
    if (k == m_sel) continue;
    const PiezaCampo& otra = m_piezas[k];
    const int nm = NumeroAjustes(otra.tipo);
    for (int j = 0; j < nj; ++j)
      for (int m = 0; m < nm; ++m) {
        const double ddx = otra.puntos[m].x - p.puntos[j].x, ddy = otra.puntos[m].y - p.puntos[j].y;
        const double d = std::sqrt(ddx * ddx + ddy * ddy);
        if (d < mejor) {
          mejor = d;
          desplazamiento = {static_cast<int>(ddx), static_cast<int>(ddy)};
          hallado = true;
        }
      }
  }
  if (!hallado) return false;
  p.x += desplazamiento.x;
  p.y += desplazamiento.y;
  CalculaPuntos(p);
  return true;
}

// Returns true when the piece snapped to another. Snapping follows the border check, and a snapped
// piece skips the cut to multiples of 4, which could part the joined points again.
bool Construccion::Suelta() {
  m_arrastre = false;
  if (m_sel < 0) return false;
  PiezaCampo& p = m_piezas[m_sel];
  CalculaPuntos(p);
  MantieneDentro(p);
  if (Ajusta(p)) return true;
  // Cut towards zero to a multiple of 4.
  p.x = p.x / 4 * 4;
  p.y = p.y / 4 * 4;
  CalculaPuntos(p);
  return false;
}

void Construccion::Gira(int sentido) {
  if (m_sel < 0) return;
  PiezaCampo& p = m_piezas[m_sel];
  const int giros = UltimoGiro(p.tipo) + 1;
  // The remainder of a negative number is negative in C++, hence the second step: from turn 0 of
  // 4, a step of -1 gives (-1 + 4) % 4 = 3.
  p.giro = ((p.giro + sentido) % giros + giros) % giros;
  CalculaPuntos(p);
}

void Construccion::Empuja(int direccion) {
  if (m_sel < 0) return;
  PiezaCampo& p = m_piezas[m_sel];
  // A side of 640 gives a nudge of 20.
  const double paso = m_medidas.lado / 32;
  switch (direccion) {
    case 0: p.x = Redondea(p.x - paso); break;
    case 1: p.x = Redondea(p.x + paso); break;
    case 2: p.y = Redondea(p.y - paso); break;
    case 3: p.y = Redondea(p.y + paso); break;
    default: return;
  }
  CalculaPuntos(p);
}

void Construccion::Quita() {
  if (m_sel < 0 || m_sel >= numero()) return;
  m_piezas.erase(m_piezas.begin() + m_sel);
  m_arrastre = false;
  // The piece that moved into the gap becomes selected; after removing the last in the list, none
  // is.
  if (m_sel >= numero()) m_sel = -1;
}

void Construccion::Centra() {
  if (m_piezas.empty()) return;
  CalculaPuntos();
  int minX = 50000, minY = 50000, maxX = -50000, maxY = -50000;
  for (const PiezaCampo& p : m_piezas)
    for (int j = 0; j < NumeroVertices(p.tipo); ++j) {
      minX = std::min(minX, p.puntos[j].x);
      minY = std::min(minY, p.puntos[j].y);
      maxX = std::max(maxX, p.puntos[j].x);
      maxY = std::max(maxY, p.puntos[j].y);
    }
  // Corners spanning 1000 to 3000 around a centre of 4000 give -2000, and subtracting that moves
  // every piece 2000 onwards, keeping their arrangement up to rounding.
  const double ox = 0.5 * (maxX + minX) - m_cx, oy = 0.5 * (maxY + minY) - m_cy;
  for (PiezaCampo& p : m_piezas) {
    p.x = Redondea(p.x - ox);
    p.y = Redondea(p.y - oy);
    CalculaPuntos(p);
  }
}

}  // namespace zev::parquetry

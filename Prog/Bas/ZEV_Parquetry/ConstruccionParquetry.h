#pragma once

// The patient's construction in the work field (and the figure being
// edited): the pieces in the order they were added, the selected one, the
// drag, and what the field's commands do to them: add a piece in the next
// shade of its slot, turn a piece pressed outside its grab radius, drag it,
// keep it inside the field on release and snap it to the nearest snap point
// of another piece closer than 180 twips (else cut its centre to the 4-twip
// grid), turn, nudge, remove, centre. Coordinates in twips of the field;
// the pieces' centres are offsets from its middle. Picking is by colour:
// the form reads the pixel and asks which piece has that colour.

#include "ModeloParquetry.h"
#include "PiezasParquetry.h"
#include "TonosPiezas.h"

#include <array>
#include <vector>

namespace zev::parquetry {

inline constexpr int kDistanciaAjuste = 180;

struct PiezaCampo {
  TipoPieza tipo = TipoPieza::Cuadrado;
  int giro = 0;
  int x = 0, y = 0;
  int color = 0;
  int ranura = 0;
  std::vector<Punto> puntos;  // the corners, then the snap points
};

class Construccion {
 public:
  enum class Pulsacion { Nada, Arrastre, Giro };

  // The field's size in twips (its middle rounded down) and the measures.
  void FijaCampo(double anchoTw, double altoTw);
  void FijaMedidas(const MedidasPiezas& m);
  int cx() const { return m_cx; }
  int cy() const { return m_cy; }
  const MedidasPiezas& medidas() const { return m_medidas; }

  const std::vector<PiezaCampo>& piezas() const { return m_piezas; }
  int numero() const { return static_cast<int>(m_piezas.size()); }
  // The selected piece (0-based), or -1 for none.
  int seleccionada() const { return m_sel; }
  bool arrastrando() const { return m_arrastre; }
  const std::array<int, 4>& contadores() const { return m_contadores; }

  // A new piece of slot s in the slot's next shade (after 20 the first
  // again), rotation 0, at the middle; it becomes the selected one. False,
  // and nothing added, once 50 pieces are there.
  bool Anade(TipoPieza tipo, int ranura, const TablaTonos& tonos);
  // Where a new piece stands at step 0..11 of its slide in: from the edge on
  // the strip's side to 0.45 of the half width from the middle; at 0 or
  // 0.75 of the half height below the middle.
  Punto Entrada(int paso, bool ladoComandos, bool divisionHorizontal) const;
  void MueveSeleccionadaA(int x, int y);
  void Vacia();
  // The same pieces in another order (the answer check's matched order);
  // the selection kept where it is still a piece.
  void Reordena(const std::vector<int>& orden);
  void Carga(const std::vector<PiezaFichero>& piezas, double tamanoPiezas);
  std::vector<PiezaFichero> AFichero(double tamanoPiezas) const;

  // The first piece, in slot order, of that colour; -1 for none.
  int PiezaDeColor(int rgb) const;
  // A press on piece i (or -1 for none): selects it and starts a drag, or,
  // outside its grab radius, turns it (left: one step on; else one back).
  Pulsacion Pulsa(int pieza, bool izquierdo, double x, double y);
  // The dragged piece follows the pointer with its grip kept.
  bool Mueve(double x, double y);
  // The release: the drag ends; the selected piece is kept inside and
  // snapped. True when it snapped.
  bool Suelta();
  // One step on (+1) or back (-1).
  void Gira(int sentido);
  // a / 32 left (0), right (1), up (2) or down (3).
  void Empuja(int direccion);
  void Quita();
  // The construction moved so that the box of its corners is centred.
  void Centra();

  // Every piece's points at its centre and rotation.
  void CalculaPuntos();

 private:
  void CalculaPuntos(PiezaCampo& p) const;
  void MantieneDentro(PiezaCampo& p);
  bool Ajusta(PiezaCampo& p);

  std::vector<PiezaCampo> m_piezas;
  int m_sel = -1;
  bool m_arrastre = false;
  int m_dx = 0, m_dy = 0;
  std::array<int, 4> m_contadores{};
  MedidasPiezas m_medidas = CalculaMedidasPiezas(100);
  double m_ancho = 0, m_alto = 0;
  int m_cx = 0, m_cy = 0;
};

}  // namespace zev::parquetry

#pragma once

// The judging of the visual memory exercise's answers, apart from the
// form: a state machine over one screen that takes the clicks on its
// cells (a slot still open to an answer, its column and row) and says
// what each counts and what the field must show, in order. Escala: the
// items in their order; Posición: the cells of three asked items;
// Parejas: the pairs of equal items. At level 0 each click is judged at
// once; at level 1 the picks are only marked, and the whole screen is
// judged and revealed with the last one.

#include <array>
#include <vector>

namespace zev::memoria {

// The colour a cell, a target or a mark takes.
enum class Tono { Caja, Acierto, Fallo };

// One thing the field shows after a click, in the order given.
struct Paso {
  enum class Tipo {
    Colorea,         // the slot's cell in the colour, its item shown
    Destella,        // the slot's cell in the wrong colour for the ready time, then covered again
    Cubre,           // the slot's item hidden, its cover back, in the box colour
    Marca,           // a pick: its cell in the right colour, its overlay showing `numero` (none for 0)
    ColoreaObjetivo, // the asked item `slot` (1..3) in the colour
    MuestraObjetivo, // the asked item `slot` (1..3) shown
    QuitaMarcas,     // the overlays hidden, before a reveal
    MuestraTodos,    // every item shown, in the box colour, before a reveal
  };
  Tipo tipo = Tipo::Colorea;
  int slot = 0;
  Tono tono = Tono::Caja;
  int numero = 0;
  bool operator==(const Paso&) const = default;
};

struct Veredicto {
  int aciertos = 0;
  int fallos = 0;
  // The screen is complete (at level 1, revealed).
  bool completa = false;
  std::vector<Paso> pasos;
  bool operator==(const Veredicto&) const = default;
};

// A screen as the judging sees it: slots 1..N, the item each holds (in
// Escala slot k holds item k; in Parejas slots 2j - 1 and 2j hold one
// item) and, in Posición, the three slots asked for.
struct PantallaJuicio {
  int prueba = 0;
  int nivel = 0;
  std::vector<int> items;  // index slot - 1
  std::array<int, 3> objetivos{};
  int ranuras() const { return static_cast<int>(items.size()); }
};

class RespuestaMemoria {
 public:
  // A new screen, or the same one again: every slot open, the answer
  // state back to its start.
  void Empieza(const PantallaJuicio& pantalla);
  // A click on an open slot; a slot out of range or already answered,
  // or a click after the screen is complete, gives an empty verdict.
  Veredicto Evalua(int slot);

  bool activa(int slot) const { return slot >= 1 && slot <= m_p.ranuras() && m_activa[slot - 1]; }
  bool completa() const { return m_completa; }
  // Escala: the item to find next; Parejas: the pair number.
  int esperado() const { return m_esperado; }
  // Posición: the asked item in force, 1..3 (4 once the three are done).
  int objetivo() const { return m_objetivo; }
  // Parejas: the slot of the card open, 0 for none.
  int abierta() const { return m_abierta; }

 private:
  Veredicto EscalaNivel0(int slot);
  Veredicto EscalaNivel1(int slot);
  Veredicto PosicionNivel0(int slot);
  Veredicto PosicionNivel1(int slot);
  Veredicto ParejasNivel0(int slot);
  Veredicto ParejasNivel1(int slot);

  PantallaJuicio m_p;
  std::vector<bool> m_activa;
  std::vector<int> m_picks;             // Escala level 1: the slots picked, in order
  std::array<bool, 3> m_bienObjetivo{};  // Posición: each target answered right
  std::array<int, 3> m_pickObjetivo{};   // Posición level 1: the slot picked for it
  std::vector<bool> m_emparejada;        // Parejas level 1: picked with its twin
  int m_esperado = 1;
  int m_objetivo = 1;
  int m_abierta = 0;
  bool m_completa = false;
};

}  // namespace zev::memoria

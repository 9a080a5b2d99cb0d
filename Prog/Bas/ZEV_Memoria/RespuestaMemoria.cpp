#include "RespuestaMemoria.h"

namespace zev::memoria {
namespace {

using T = Paso::Tipo;

Paso P(T tipo, int slot, Tono tono = Tono::Caja, int numero = 0) { return {tipo, slot, tono, numero}; }

}  // namespace

void RespuestaMemoria::Empieza(const PantallaJuicio& pantalla) {
  m_p = pantalla;
  m_activa.assign(m_p.ranuras(), true);
  m_emparejada.assign(m_p.ranuras(), false);
  m_picks.clear();
  m_bienObjetivo = {};
  m_pickObjetivo = {};
  m_esperado = 1;
  m_objetivo = 1;
  m_abierta = 0;
  m_completa = false;
}

Veredicto RespuestaMemoria::Evalua(int slot) {
  if (m_completa || !activa(slot)) return {};
  Veredicto v;
  switch (m_p.prueba) {
    case 0: v = m_p.nivel == 1 ? EscalaNivel1(slot) : EscalaNivel0(slot); break;
    case 1: v = m_p.nivel == 1 ? PosicionNivel1(slot) : PosicionNivel0(slot); break;
    default: v = m_p.nivel == 1 ? ParejasNivel1(slot) : ParejasNivel0(slot); break;
  }
  m_completa = v.completa;
  return v;
}

// The slot of the item expected is found and stays shown; another
// flashes wrong and the item expected stays the same.
Veredicto RespuestaMemoria::EscalaNivel0(int slot) {
  Veredicto v;
  if (slot != m_esperado) {
    v.fallos = 1;
    v.pasos = {P(T::Destella, slot, Tono::Fallo)};
    return v;
  }
  m_activa[slot - 1] = false;
  v.aciertos = 1;
  v.pasos = {P(T::Colorea, slot, Tono::Acierto)};
  ++m_esperado;
  v.completa = m_esperado > m_p.ranuras();
  return v;
}

// Each pick is marked with its number; with the last, item k is right when
// the k-th pick was its slot.
Veredicto RespuestaMemoria::EscalaNivel1(int slot) {
  Veredicto v;
  m_activa[slot - 1] = false;
  v.pasos = {P(T::Marca, slot, Tono::Acierto, m_esperado)};
  ++m_esperado;
  m_picks.push_back(slot);
  if (static_cast<int>(m_picks.size()) < m_p.ranuras()) return v;
  v.completa = true;
  v.pasos.push_back(P(T::QuitaMarcas, 0));
  for (int k = 1; k <= m_p.ranuras(); ++k) {
    const bool bien = m_picks[k - 1] == k;
    v.pasos.push_back(P(T::Colorea, k, bien ? Tono::Acierto : Tono::Fallo));
    ++(bien ? v.aciertos : v.fallos);
  }
  m_picks.clear();
  m_esperado = 1;
  return v;
}

// Only the cell of the item asked for answers it; the next is asked once
// it is found.
Veredicto RespuestaMemoria::PosicionNivel0(int slot) {
  Veredicto v;
  if (m_objetivo > 3) return v;
  const int k = m_objetivo;
  if (slot != m_p.objetivos[k - 1]) {
    v.fallos = 1;
    v.pasos = {P(T::Destella, slot, Tono::Fallo)};
    m_bienObjetivo[k - 1] = false;
    return v;
  }
  m_activa[slot - 1] = false;
  v.aciertos = 1;
  v.pasos = {P(T::Colorea, slot, Tono::Acierto), P(T::ColoreaObjetivo, k, Tono::Acierto)};
  m_bienObjetivo[k - 1] = true;
  ++m_objetivo;
  if (k == 3) v.completa = true;
  else v.pasos.push_back(P(T::MuestraObjetivo, k + 1));
  return v;
}

// Each pick answers the item asked and counts at once; the reveal after
// the third shows every item and colours each asked item with its pick.
Veredicto RespuestaMemoria::PosicionNivel1(int slot) {
  Veredicto v;
  if (m_objetivo > 3) return v;
  const int k = m_objetivo;
  m_activa[slot - 1] = false;
  m_pickObjetivo[k - 1] = slot;
  v.pasos = {P(T::Marca, slot, Tono::Acierto, 0), P(T::ColoreaObjetivo, k, Tono::Acierto)};
  const bool bien = slot == m_p.objetivos[k - 1];
  m_bienObjetivo[k - 1] = bien;
  ++(bien ? v.aciertos : v.fallos);
  ++m_objetivo;
  if (k < 3) {
    v.pasos.push_back(P(T::MuestraObjetivo, k + 1));
    return v;
  }
  v.completa = true;
  v.pasos.push_back(P(T::QuitaMarcas, 0));
  v.pasos.push_back(P(T::MuestraTodos, 0));
  for (int j = 1; j <= 3; ++j) {
    const Tono tono = m_bienObjetivo[j - 1] ? Tono::Acierto : Tono::Fallo;
    v.pasos.push_back(P(T::ColoreaObjetivo, j, tono));
    v.pasos.push_back(P(T::Colorea, m_pickObjetivo[j - 1], tono));
  }
  return v;
}

// A first card opens; a second of the same item keeps both shown, another
// flashes wrong and both are covered again. A click on the open card
// itself only closes it.
Veredicto RespuestaMemoria::ParejasNivel0(int slot) {
  Veredicto v;
  if (m_abierta == 0) {
    m_abierta = slot;
    v.pasos = {P(T::Colorea, slot, Tono::Caja)};
    return v;
  }
  const int abierta = m_abierta;
  m_abierta = 0;
  if (slot == abierta) return v;
  if (m_p.items[slot - 1] == m_p.items[abierta - 1]) {
    m_activa[slot - 1] = false;
    m_activa[abierta - 1] = false;
    v.aciertos = 1;
    v.pasos = {P(T::Colorea, slot, Tono::Caja)};
    ++m_esperado;
    v.completa = m_esperado > m_p.ranuras() / 2;
    return v;
  }
  v.fallos = 1;
  v.pasos = {P(T::Destella, slot, Tono::Fallo), P(T::Cubre, abierta)};
  return v;
}

// Each pick is marked with its pair number; two picks make a pair, right
// when they hold one item. With every cell picked the true pairs are
// revealed, each right when its first slot was picked with its twin.
Veredicto RespuestaMemoria::ParejasNivel1(int slot) {
  Veredicto v;
  m_activa[slot - 1] = false;
  v.pasos = {P(T::Marca, slot, Tono::Acierto, m_esperado)};
  if (m_abierta == 0) {
    m_abierta = slot;
    return v;
  }
  const int abierta = m_abierta;
  m_abierta = 0;
  const bool iguales = m_p.items[slot - 1] == m_p.items[abierta - 1];
  m_emparejada[slot - 1] = iguales;
  m_emparejada[abierta - 1] = iguales;
  ++m_esperado;
  if (2 * m_esperado <= m_p.ranuras()) return v;
  v.completa = true;
  v.pasos.push_back(P(T::QuitaMarcas, 0));
  for (int impar = 1; impar + 1 <= m_p.ranuras(); impar += 2) {
    const bool bien = m_emparejada[impar - 1];
    const Tono tono = bien ? Tono::Acierto : Tono::Fallo;
    v.pasos.push_back(P(T::Colorea, impar, tono));
    v.pasos.push_back(P(T::Colorea, impar + 1, tono));
    ++(bien ? v.aciertos : v.fallos);
  }
  return v;
}

}  // namespace zev::memoria

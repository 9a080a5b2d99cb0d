/*
 * Runs the card game's rules: it deals the board, moves cards between slots, picks the condition
 * to look for, scores trio and block claims and keeps a record for each play. Slots 1 to 12 are
 * the table, 13 to 15 the extra cards after a right block claim and 16 to 18 the trio being
 * chosen; further slots serve dealing, discarding and the card in flight. Inicia must come first.
 * A right trio then goes through ReponeCartas and EligeCondicion, in that order, because the
 * condition is picked against the new board. Drawing, sounds and waits go through the view, while
 * texts and timer requests are left in m_letreros.
 */
#include "JuegoCartas.h"

#include "Azar.h"
#include "Numeros.h"
#include "Reloj.h"

#include <algorithm>

namespace zev::cartas {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

// Draws for a card not yet dealt before the lowest one left is taken: the
// deck is never short of cards while one is left, so the bound only keeps
// a broken generator from holding the game.
constexpr int kSorteosCarta = 1000;

}  // namespace

// A higher movimiento gives fewer steps: 10 at tamano 100 gives (60 - 10) * 100 / 100 = 50. From
// 60 up the result is zero or negative, and MueveCarta then skips the flight.
int PasosAnimacion(int movimiento, int tamano) { return Redondea((60.0 - movimiento) * tamano / 100.0); }

// Slot centres lie on a grid of 19 by 17 parts of the window. The table runs up the left side (1
// to 4), along the top (5 to 8) and down the right (9 to 12). With W = 1900 and H = 1700, slot 1
// is at (200, 1450), g.h is 150 and g.w is 100. Selecciona uses g.w and g.h as distances from the
// centre, so they are half sizes.
Geometria CalculaGeometria(int W, int H, int alturaMuestra) {
  Geometria g;
  auto pon = [&](int s, double x, double y) {
    g.huecos[s].x = Redondea(x);
    g.huecos[s].y = Redondea(y);
  };
  const std::array<double, 4> filas = {14.5, 10.5, 6.5, 2.5};
  for (int k = 0; k < 4; ++k) pon(1 + k, 2.0 * W / 19, filas[k] * H / 17);
  for (int k = 0; k < 4; ++k) pon(5 + k, (5.0 + 3 * k) * W / 19, 2.5 * H / 17);
  for (int k = 0; k < 4; ++k) pon(9 + k, 17.0 * W / 19, filas[3 - k] * H / 17);
  for (int k = 0; k < 3; ++k) pon(13 + k, (6.5 + 3 * k) * W / 19, 6.5 * H / 17);
  for (int k = 0; k < 3; ++k) pon(16 + k, (6.5 + 3 * k) * W / 19, 10.5 * H / 17);
  // The discard slot is below the bottom edge, so discarded cards fly out of the window.
  pon(kDescarte, W / 2.0, H + 2.0 * alturaMuestra);
  pon(kReparto, W / 2.0, H / 2.0);
  g.h = Redondea(1.5 * H / 17);
  g.w = Redondea(2.0 * g.h / 3);
  return g;
}

JuegoCartas::JuegoCartas(VistaCartas& vista, Azar& azar, NombresAtributos nombres)
    : m_vista(vista), m_azar(azar), m_nombres(std::move(nombres)) {}

double JuegoCartas::Ahora() const { return static_cast<double>(Reloj::Actual().MonotonicoNs()) / 1e9; }

// Gives the current play's record, growing the vector as needed. Plays count from 1, so calling
// this with m_jugada at 0 also moves it to 1. A later call may reallocate the vector, so don't use
// an older reference after one.
Jugada& JuegoCartas::Registro() {
  if (m_jugada < 1) m_jugada = 1;
  if (static_cast<int>(m_jugadas.size()) <= m_jugada) m_jugadas.resize(m_jugada + 1);
  return m_jugadas[m_jugada];
}

// Copies plays 1 to m_jugada and leaves out the unused entry 0. A play with no stored record comes
// out as an empty one, so the result has m_jugada entries.
std::vector<Jugada> JuegoCartas::jugadas() const {
  std::vector<Jugada> v;
  for (int j = 1; j <= m_jugada; ++j) v.push_back(j < static_cast<int>(m_jugadas.size()) ? m_jugadas[j] : Jugada{});
  return v;
}

// Card 0 empties the slot. A real card is also marked as used, so that SacaCarta won't deal it
// again.
void JuegoCartas::PonCarta(int s, int carta) {
  m_geo.huecos[s].carta = carta;
  m_geo.huecos[s].ocupado = carta != 0;
  if (carta > 0 && carta <= kCartas) m_usadas[carta] = true;
}

void JuegoCartas::FijaCondicion(int a, int b) {
  m_condicion = HazCondicion(a, b, m_ajustes.nivel, m_nombres);
  m_letreros.buscador = m_condicion.caption;
  Registro().caption = m_condicion.caption;
  Registro().codigo = m_condicion.codigo;
}

void JuegoCartas::BorraResultados() {
  m_puntos = m_trios = m_bloqueos = m_errores = 0;
  m_tiempoTotal = 0;
  m_sumaNoHay = 0;
  // No play until a game starts.
  m_jugadas.assign(2, Jugada{});
  m_jugada = 0;
}

RegistroPartida JuegoCartas::registro() const {
  return {m_tiempoTotal, m_trios, m_bloqueos, m_inicioRespuesta, m_sumaNoHay, m_errores, jugadas()};
}

// An empty entry goes in front so that plays keep counting from 1: three loaded plays make a
// vector of four with m_jugada at 3.
void JuegoCartas::CargaRegistro(const RegistroPartida& r) {
  m_enJuego = false;
  m_tiempoTotal = r.tiempoTotal;
  m_trios = r.trios;
  m_bloqueos = r.bloqueos;
  m_inicioRespuesta = r.inicioRespuesta;
  m_sumaNoHay = r.sumaNoHay;
  m_errores = r.errores;
  m_jugadas.assign(1, Jugada{});
  m_jugadas.insert(m_jugadas.end(), r.jugadas.begin(), r.jugadas.end());
  m_jugada = static_cast<int>(r.jugadas.size());
}

// Deals twelve cards and picks the first condition. Points, trios, blocks and errors carry on from
// earlier games, as BorraResultados is what clears them; the play records start afresh. Returns
// false, with the game stopped, if 200 draws find no undealt card for a slot.
bool JuegoCartas::Inicia(const AjustesJuego& ajustes, int W, int H, int alturaMuestra) {
  m_ajustes = ajustes;
  m_agotada = false;
  m_enJuego = true;
  m_solucionPedida = false;
  m_usadas.fill(false);
  m_pasos = PasosAnimacion(ajustes.movimiento, ajustes.tamano);
  m_geo = CalculaGeometria(W, H, alturaMuestra);
  m_letreros = Letreros{};
  m_letreros.buscador.clear();
  m_inicioJuego = m_inicioRespuesta = Ahora();
  m_pausaInforme = 0;
  m_vista.Suena(Sonido::Claj);
  m_vista.Espera(20);
  for (int s = 1; s <= 12; ++s) {
    int carta = 0;
    for (int intento = 0; intento < 200 && carta == 0; ++intento) {
      const int k = static_cast<int>(Int(m_azar.Siguiente() * kCartas)) + 1;
      if (!m_usadas[k]) carta = k;
    }
    if (carta == 0) {
      m_vista.Avisa(QStringLiteral("error"));
      m_enJuego = false;
      return false;
    }
    PonCarta(s, carta);
    m_vista.DibujaTablero();
  }
  m_letreros.trioListo = false;
  // m_cuenta is one more than the number of chosen cards: 1 means none and 4 a full trio.
  m_cuenta = 1;
  m_elegidas = {};
  m_dadas = 12;
  // The record of play 1 must exist before EligeCondicion, which writes the condition into it.
  m_jugadas.assign(2, Jugada{});
  m_jugada = 1;
  m_letreros.salida = true;
  EligeCondicion();
  m_extras = false;
  m_bloqueada = false;
  return true;
}

// A click on a table card sends it to the first free trio slot, and a click on a trio card sends
// it back. Entry n - 16 of m_elegidas belongs to slot n and remembers where the card came from, so
// a trio card can be returned in any order and leave a gap that the next one fills.
void JuegoCartas::Selecciona(int x, int y) {
  if (!m_enJuego) return;
  const int enJuego = m_extras ? 15 : 12;
  int s = 0;
  for (int k = 18; k >= 1 && s == 0; --k)
    if (std::abs(x - m_geo.huecos[k].x) < m_geo.w && std::abs(y - m_geo.huecos[k].y) < m_geo.h) s = k;
  if (s == 0) return;
  if (s <= 15) {
    m_letreros.salida = false;
    if (m_cuenta >= 4 || s > enJuego || !m_geo.huecos[s].ocupado) return;
    int n = 16;
    while (n <= 18 && m_geo.huecos[n].ocupado) ++n;
    if (n > 18) {
      m_vista.Avisa(QStringLiteral("error en el programa"));
      return;
    }
    // Noted before the move, since MueveCarta empties slot s.
    m_elegidas[n - 16] = {m_geo.huecos[s].carta, s};
    MueveCarta(s, n);
    if (++m_cuenta == 4) m_letreros.trioListo = true;
    return;
  }
  // While a solution is on show its cards stay put, and a click on them brings the end panel back.
  if (m_bloqueada) {
    m_letreros.terminado = true;
    return;
  }
  if (!m_geo.huecos[s].ocupado) return;
  Elegida& e = m_elegidas[s - 16];
  MueveCarta(s, e.hueco);
  e = {};
  --m_cuenta;
  m_letreros.trioListo = false;
}

// Moves a card through the kVuelo slot. The origin is copied and emptied first, so the card isn't
// drawn twice during the flight, and the target is filled only at the end. Rounding at each step
// can leave the flight slightly off, but the last drawing uses the target's own position.
void JuegoCartas::MueveCarta(int desde, int hasta) {
  Hueco& vuelo = m_geo.huecos[kVuelo];
  const Hueco origen = m_geo.huecos[desde];
  vuelo = origen;
  m_geo.huecos[desde].ocupado = false;
  m_geo.huecos[desde].carta = 0;
  vuelo.ocupado = true;
  const Hueco destino = m_geo.huecos[hasta];
  if (m_pasos > 0) {
    const double dx = static_cast<double>(destino.x - origen.x) / m_pasos;
    const double dy = static_cast<double>(destino.y - origen.y) / m_pasos;
    for (int k = 0; k < m_pasos; ++k) {
      vuelo.x = Redondea(vuelo.x + dx);
      vuelo.y = Redondea(vuelo.y + dy);
      m_vista.DibujaTablero();
    }
  }
  vuelo.ocupado = false;
  m_geo.huecos[hasta].carta = origen.carta;
  m_geo.huecos[hasta].ocupado = true;
  m_vista.DibujaTablero();
}

// Tries each set of three occupied slots once, 220 sets for 12 cards and 455 for 15. Slots 16 to
// 18 are included, so cards already chosen still count as on the board.
bool JuegoCartas::BuscaSoluciones() const {
  const auto& g = m_geo.huecos;
  for (int i = 1; i <= 18; ++i) {
    if (!g[i].ocupado) continue;
    for (int j = i + 1; j <= 18; ++j) {
      if (!g[j].ocupado) continue;
      for (int k = j + 1; k <= 18; ++k)
        if (g[k].ocupado &&
            CompruebaTrio(g[i].carta, g[j].carta, g[k].carta, m_ajustes.nivel, m_condicion.a, m_condicion.b))
          return true;
    }
  }
  return false;
}

// BuscaSoluciones reads m_condicion, so a and b are put there for the search and the previous
// condition is restored afterwards.
bool JuegoCartas::HayTrioCon(int a, int b) {
  const Condicion previa = m_condicion;
  m_condicion.a = a;
  m_condicion.b = b;
  const bool hay = BuscaSoluciones();
  m_condicion = previa;
  return hay;
}

// Only raises the end panel and asks for its timer; the game itself stops in TerminaEjercicio.
void JuegoCartas::Fin(int linea) {
  m_letreros.lineaTerminado = linea;
  m_letreros.terminado = true;
  m_letreros.pideRelojTerminado = true;
}

// Starts the play m_jugada points to, wiping its record, so the caller must have advanced m_jugada
// first. If time is up, that advance is undone.
void JuegoCartas::EligeCondicion() {
  if (m_dadas > 80) m_agotada = true;
  if (CompruebaTiempo()) {
    --m_jugada;
    return;
  }
  const QString previa = m_condicion.caption;
  const int nivel = m_ajustes.nivel;
  m_letreros.buscador.clear();
  Condicion elegida;
  for (int ronda = 1;; ++ronda) {
    if (ronda > 20) {
      // The previous condition stays in force.
      m_letreros.buscador = m_condicion.caption;
      m_vista.Avisa(QStringLiteral("error en buscador"));
      return;
    }
    int a = static_cast<int>(Int(m_azar.Siguiente() * 4)) + 1;
    // Level 0 uses a single attribute and may repeat the previous condition.
    if (nivel == 0) {
      elegida = HazCondicion(a, 0, 0, m_nombres);
      break;
    }
    int b = a;
    while (b == a) b = static_cast<int>(Int(m_azar.Siguiente() * 4)) + 1;
    // Ordered so that a pair has one form: 3 and 1 become 1 and 3. The caption can then be
    // compared with the previous one.
    if (a > b) std::swap(a, b);
    elegida = HazCondicion(a, b, nivel, m_nombres);
    if (elegida.caption == previa) continue;
    const bool consulta = nivel == 1 || nivel == 3 || (nivel == 2 && m_agotada);
    // Here the drawn pair is replaced by one picked after testing each listed condition against
    // the board. Level 3 without extra cards prefers a condition with no trio, so that a block is
    // the right answer; the other cases prefer one with a trio. If the preferred list is empty,
    // the other is used.
    if (consulta) {
      std::vector<Condicion> conTrio, sinTrio;
      for (const QString& codigo : ListaCondiciones()) {
        const auto [pa, pb] = AtributosDeCodigo(codigo);
        (HayTrioCon(pa, pb) ? conTrio : sinTrio).push_back(HazCondicion(pa, pb, nivel, m_nombres));
      }
      if (conTrio.empty() && m_agotada) {
        // No condition has a trio left: the game is over. The records
        // already kept stay as they are.
        if (Registro().tiempoBloqueo == 0) --m_jugada;
        m_letreros.salida = false;
        Fin(139);
        return;
      }
      const bool prefiereSin = nivel == 3 && !m_extras;
      const auto& preferida = prefiereSin ? (sinTrio.empty() ? conTrio : sinTrio) : (conTrio.empty() ? sinTrio : conTrio);
      const int i = static_cast<int>(Int(m_azar.Siguiente() * static_cast<double>(preferida.size())));
      // The index is held to the last entry in case the draw rounds up to the size.
      elegida = preferida[std::min<size_t>(i, preferida.size() - 1)];
    }
    break;
  }
  m_condicion = elegida;
  Jugada& r = Registro();
  r = Jugada{};
  m_bloqueada = false;
  m_letreros.buscador = m_condicion.caption;
  r.caption = m_condicion.caption;
  r.codigo = m_condicion.codigo;
}

// Zero minutes means no limit. With 5 minutes, exactly 300 seconds is still in time. Running out
// also opens the end panel, so this is more than a test.
bool JuegoCartas::CompruebaTiempo() {
  if (m_ajustes.minutos == 0 || Ahora() - m_inicioJuego <= m_ajustes.minutos * 60) return false;
  m_letreros.salida = false;
  Fin(143);
  return true;
}

void JuegoCartas::Trio() {
  m_letreros.terminado = false;
  m_letreros.noMatch = false;
  if (m_cuenta == 4 && m_letreros.trioListo) PuntuaTrio();
  // Restarted after the scoring, so the time spent moving and dealing cards isn't charged to the
  // next answer.
  m_inicioRespuesta = Ahora();
}

void JuegoCartas::PuntuaTrio() {
  // Seconds to one decimal, less the pause kept in m_pausaInforme. The limits apply to the rounded
  // value: 10.04 becomes 10.0 and earns 3 points, while 10.3 earns 2.
  const double t = RedondeaPar(10 * ((Ahora() - m_inicioRespuesta) - m_pausaInforme)) / 10;
  m_pausaInforme = 0;
  int puntos = 3;
  if (t > 10) puntos = 2;
  if (t > 20) puntos = 1;
  const auto& e = m_elegidas;
  if (CompruebaTrio(e[0].carta, e[1].carta, e[2].carta, m_ajustes.nivel, m_condicion.a, m_condicion.b)) {
    // The record keeps the time to the right trio only: a wrong "Trío"
    // before a right block leaves no trio time to be scored.
    Registro().tiempoTrio = t;
    // A trio shown by MuestraSolucion earns no points and isn't counted, but its cards are
    // replaced and the play advances as usual.
    if (!m_solucionPedida) {
      m_vista.Suena(Sonido::Claj);
      m_vista.Espera(20);
      m_puntos += puntos;
      ++m_trios;
    }
    m_solucionPedida = false;
    m_bloqueada = false;
    ReponeCartas();
    m_letreros.salida = true;
    ++m_jugada;
    EligeCondicion();
    m_letreros.trioListo = false;
  } else {
    ++m_errores;
    ++Registro().triosMal;
    // A wrong trio costs the level in points, so nothing at level 0, and its cards stay chosen.
    m_puntos -= m_ajustes.nivel;
    m_vista.Suena(Sonido::Plop);
    m_letreros.no = true;
    m_vista.DibujaTablero();
    m_letreros.pideRelojNO = true;
  }
  if (m_dadas > 80) m_agotada = true;
}

void JuegoCartas::NoHay() {
  const double t = RedondeaPar(10 * ((Ahora() - m_inicioRespuesta) - m_pausaInforme)) / 10;
  m_pausaInforme = 0;
  m_letreros.terminado = false;
  PuntuaBloqueo(t);
  m_letreros.buscadorVisible = true;
}

// Sends the chosen cards back to the slots they came from and leaves the choice empty.
void JuegoCartas::Devuelve() {
  for (int k = 0; k < 3; ++k) {
    if (m_geo.huecos[16 + k].ocupado && m_elegidas[k].hueco != 0) MueveCarta(16 + k, m_elegidas[k].hueco);
    m_elegidas[k] = {};
  }
  m_cuenta = 1;
  m_letreros.trioListo = false;
}

// Judges a claim that the board has no trio. The first right one, with cards left, adds three
// extra cards under the same condition. With extra cards out or the deck dealt, the game moves to
// the first listed condition that has a trio, or ends if there is none.
void JuegoCartas::PuntuaBloqueo(double tiempo) {
  m_sumaNoHay += Ahora() - m_inicioRespuesta;
  int puntos = 4;
  if (tiempo > 10) puntos = 3;
  if (tiempo > 20) puntos = 2;
  m_letreros.noMatch = false;
  if (BuscaSoluciones()) {
    m_vista.Suena(Sonido::Plop);
    m_letreros.no = true;
    m_letreros.pideRelojNO = true;
    ++m_errores;
    m_puntos -= m_ajustes.nivel + 1;
    Registro().tiempoBloqueo = 0;
    ++Registro().bloqueosMal;
  } else {
    m_vista.Suena(Sonido::Claj);
    m_vista.Espera(20);
    m_letreros.salida = false;
    m_puntos += puntos;
    ++m_bloqueos;
    // A second right claim gets a record of its own, so the time of the first is kept.
    if (m_extras) {
      ++m_jugada;
      Registro() = Jugada{};
    }
    Jugada& r = Registro();
    r.caption = m_condicion.caption;
    r.codigo = m_condicion.codigo;
    r.tiempoBloqueo = tiempo;
    if (m_dadas <= 80) m_solucionPedida = false;
    if (m_dadas <= 80 && !m_extras) {
      Devuelve();
      // Slots 13 to 15 are set as deal targets with no card. ReponeCartas sees a first slot of 13
      // and deals without discarding.
      for (int k = 0; k < 3; ++k) m_elegidas[k] = {0, 13 + k};
      ReponeCartas();
      m_letreros.buscadorVisible = true;
      // Set after ReponeCartas, which ends by clearing it.
      m_extras = true;
    } else {
      bool hallada = false;
      for (const QString& codigo : ListaCondiciones()) {
        const auto [a, b] = AtributosDeCodigo(codigo);
        if (!HayTrioCon(a, m_ajustes.nivel == 0 ? 0 : b)) continue;
        m_condicion = HazCondicion(a, m_ajustes.nivel == 0 ? 0 : b, m_ajustes.nivel, m_nombres);
        hallada = true;
        break;
      }
      if (hallada) {
        ++m_jugada;
        Jugada& nueva = Registro();
        nueva = Jugada{};
        nueva.caption = m_condicion.caption;
        nueva.codigo = m_condicion.codigo;
        m_letreros.buscador = m_condicion.caption;
      } else {
        Fin(139);
      }
    }
  }
  m_inicioRespuesta = Ahora();
}

// Returns an undealt card without marking it, or 0 if there is none. The caller must mark it in
// m_usadas before the next call, or the same card can come out again.
int JuegoCartas::SacaCarta() {
  if (m_dadas == 78) {
    for (int k = 1; k <= kCartas; ++k)
      if (!m_usadas[k]) return k;
  }
  for (int intento = 0; intento < kSorteosCarta; ++intento) {
    const int k = static_cast<int>(Int(m_azar.Siguiente() * kCartas)) + 1;
    if (!m_usadas[k]) return k;
  }
  for (int k = 1; k <= kCartas; ++k)
    if (!m_usadas[k]) return k;
  return 0;
}

// After a trio it discards the three cards and fills their slots. With extra cards out nothing is
// dealt: the extras left over fill the gaps. If the trio came from 2, 7 and 14, card 13 goes to 2
// and card 15 to 7.
void JuegoCartas::ReponeCartas() {
  auto descarta = [&] {
    for (int k = 0; k < 3; ++k) {
      if (!m_geo.huecos[16 + k].ocupado) continue;
      MueveCarta(16 + k, kDescarte);
      m_vista.Suena(Sonido::Pop);
      m_vista.Espera(20);
    }
  };
  if (m_extras) {
    descarta();
    for (int s = 13; s <= 15; ++s) {
      if (!m_geo.huecos[s].ocupado) continue;
      int libre = 1;
      while (libre <= 12 && m_geo.huecos[libre].ocupado) ++libre;
      if (libre > 12) break;
      MueveCarta(s, libre);
      m_vista.Suena(Sonido::Crujido);
    }
    m_elegidas = {};
  } else {
    if (m_elegidas[0].hueco < 13) {
      m_letreros.buscador.clear();
      descarta();
    }
    m_agotada = false;
    // The count goes from 12 in threes up to 78 and then 81, where dealing stops.
    if (m_dadas <= 80) {
      // With 78 dealt the three cards left come in ascending order.
      const bool ultimas = m_dadas == 78;
      for (int k = 0; k < 3; ++k) {
        const int carta = SacaCarta();
        if (ultimas) m_usadas[carta] = true;
        Hueco& reparto = m_geo.huecos[kReparto];
        reparto.carta = carta;
        reparto.ocupado = carta != 0;
        if (carta != 0 && m_elegidas[k].hueco != 0) {
          MueveCarta(kReparto, m_elegidas[k].hueco);
          m_usadas[carta] = true;
          m_vista.Suena(Sonido::Crujido);
        }
        m_elegidas[k] = {};
      }
      m_dadas += 3;
    }
    m_elegidas = {};
  }
  m_letreros.tiempo = TextoTiempo();
  m_cuenta = 1;
  m_extras = false;
}

QString JuegoCartas::TextoTiempo() const {
  const double e = Ahora() - m_inicioJuego;
  const double m = Int(e / 60);
  const double s = RedondeaPar(e - 60 * m);
  // 125.4 seconds gives 2 minutes and 5 seconds.
  return QStringLiteral("t = %1m %2s").arg(static_cast<int>(m)).arg(static_cast<int>(s));
}

// Shows the first trio found in slot order, or says there is none. Either way it costs the level
// plus one in points and counts as an error.
void JuegoCartas::MuestraSolucion() {
  m_letreros.salida = false;
  // Chosen cards go back first, so the search finds them in their own slots and the origins noted
  // below are right.
  Devuelve();
  const auto& g = m_geo.huecos;
  int hi = 0, hj = 0, hk = 0;
  for (int i = 1; i <= 18 && hi == 0; ++i) {
    if (!g[i].ocupado) continue;
    for (int j = i + 1; j <= 18 && hi == 0; ++j) {
      if (!g[j].ocupado) continue;
      for (int k = j + 1; k <= 18 && hi == 0; ++k)
        if (g[k].ocupado &&
            CompruebaTrio(g[i].carta, g[j].carta, g[k].carta, m_ajustes.nivel, m_condicion.a, m_condicion.b)) {
          hi = i;
          hj = j;
          hk = k;
        }
    }
  }
  if (hi != 0) {
    const std::array<int, 3> desde = {hi, hj, hk};
    for (int k = 0; k < 3; ++k) {
      m_elegidas[k] = {g[desde[k]].carta, desde[k]};
      MueveCarta(desde[k], 16 + k);
    }
    m_letreros.trioListo = true;
    m_cuenta = 4;
    m_letreros.lineaTerminado = 141;
    // Keeps Selecciona from returning these cards; it is cleared when Trio replaces them.
    m_bloqueada = true;
  } else {
    m_letreros.lineaTerminado = 142;
    m_letreros.noMatch = true;
  }
  m_solucionPedida = true;
  ++m_errores;
  Registro().solucion = true;
  m_puntos -= m_ajustes.nivel + 1;
}

void JuegoCartas::TerminaEjercicio() {
  // After the end panel's timer or a second "Fin" the time is not added
  // twice.
  if (!m_enJuego) return;
  // Adds the whole game's time, from the first deal, to the total over games.
  m_tiempoTotal += Ahora() - m_inicioJuego;
  m_enJuego = false;
  m_letreros.pideRelojTerminado = false;
}

void JuegoCartas::FinTerminado() {
  m_letreros.terminado = false;
  TerminaEjercicio();
}

}  // namespace zev::cartas

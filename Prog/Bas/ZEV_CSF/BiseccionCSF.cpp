/*
 * Drives the threshold search one answer at a time. IniciaBiseccion picks the first chosen
 * frequency, PresentaSiguiente draws an orientation, and AnotaVisto or AnotaNoVisto moves m_actual
 * to the next contrast or closes the frequency. After the last one m_finOjo is raised while
 * m_corriendo stays set, which ContinuaConOjo needs to take up another eye. IniciaMedida sets
 * m_remedida, which sends the answers to AnotaMedida instead. FijaTablas must come before a run,
 * because EmpiezaFrecuencia uses the tables unchecked.
 */
#include "BiseccionCSF.h"

#include "Azar.h"
#include "Numeros.h"

#include <cmath>

namespace zev::csf {

int BiseccionCSF::orientacion() const {
  if (m_codigo == 1 || m_codigo == 2) return 2;
  if (m_codigo == 3 || m_codigo == 4) return 1;
  return 3;
}

float BiseccionCSF::Norma(FilaNorma fila, bool contraste) const {
  if (!m_tablas || m_cursor < 1 || m_cursor > kPruebas) return 0;
  const csf::Norma& n = m_tablas->norma(m_posFrecuencia >= 1 && m_posFrecuencia <= kPruebas ? m_posFrecuencia : m_cursor, fila);
  return contraste ? n.contraste : n.sensibilidad;
}

// The truncated geometric mean, in double precision: 5 and 80 give 19,
// the exponential coming out just below 20.
float BiseccionCSF::Media(float a, float b) {
  return static_cast<float>(std::floor(std::exp((std::log(double(a)) + std::log(double(b))) / 2)));
}

bool BiseccionCSF::IniciaBiseccion(int ojo, const std::array<bool, 6>& seleccion, Azar& azar) {
  m_remedida = false;
  m_codigo = static_cast<int>(Int(8 * azar.Siguiente()));
  m_historia = {};
  m_corriendo = true;
  m_finOjo = false;
  m_maximo = 3;
  m_ojo = ojo;
  m_seleccion = seleccion;
  m_cursor = 0;
  // Flags count from 1; element 0 is not consulted. With no flag set the cursor stays 0 and the
  // run is refused.
  for (int i = 1; i <= kPruebas && m_cursor == 0; ++i)
    if (m_seleccion[i]) m_cursor = i;
  if (m_cursor == 0) {
    m_corriendo = false;
    return false;
  }
  m_posContraste = 1;
  EmpiezaFrecuencia();
  return true;
}

void BiseccionCSF::ContinuaConOjo(int ojo) {
  if (!m_corriendo || !m_tablas) return;
  m_ojo = ojo;
  m_finOjo = false;
  m_cursor = 0;
  for (int i = 1; i <= kPruebas && m_cursor == 0; ++i)
    if (m_seleccion[i]) m_cursor = i;
  if (m_cursor == 0) return;
  m_posContraste = 1;
  EmpiezaFrecuencia();
}

void BiseccionCSF::FijaCuentas(
    const std::array<std::array<std::array<int, kMaxFrecuencias + 1>, kMaxContrastes + 1>, kOjos + 1>& c) {
  m_cuentas = c;
  for (auto& ojo : m_respuestas)
    for (auto& fila : ojo)
      for (QString& r : fila) r.clear();
}

// The bounds belong to the frequency under test: a new frequency starts
// with none, so it never bisects against another one's.
void BiseccionCSF::EmpiezaFrecuencia() {
  m_posFrecuencia = m_cursor;
  m_actual.F = m_tablas->frecuenciasPrueba[m_cursor];
  m_primera = true;
  m_tope = false;
  m_paso = 0;
  // Zero means no bound yet, which is what the tests in Anota look for before bisecting.
  m_Ss = m_Cs = m_Sm = m_Cm = 0;
  m_actual.S = m_tablas->norma(m_cursor, FilaNorma::Inferior).sensibilidad;
  m_actual.C = m_tablas->norma(m_cursor, FilaNorma::Inferior).contraste;
}

void BiseccionCSF::TerminaFrecuencia() {
  int siguiente = 0;
  for (int i = m_cursor + 1; i <= kPruebas && siguiente == 0; ++i)
    if (m_seleccion[i]) siguiente = i;
  // Nothing chosen beyond the cursor: the eye is done and all five rows count as filled.
  if (siguiente == 0) {
    m_filas = kPruebas;
    m_finOjo = true;
    return;
  }
  m_cursor = siguiente;
  EmpiezaFrecuencia();
}

int BiseccionCSF::PresentaSiguiente(Azar& azar) {
  // The new code builds on the previous one: code 3 with a draw of 0.5 gives 6, then 6 % 7 + 1 =
  // 7. A 7 is no orientation and is drawn again as 1 to 4, so codes end up from 1 to 6.
  m_codigo = static_cast<int>(static_cast<int64_t>(RedondeaPar(m_codigo + 6 * azar.Siguiente())) % 7) + 1;
  if (m_codigo == 7) m_codigo = 1 + static_cast<int>(RedondeaPar(3 * azar.Siguiente()));
  return m_codigo;
}

void BiseccionCSF::AnotaVisto() {
  if (m_remedida) AnotaMedida(true);
  else Anota(true);
}

void BiseccionCSF::AnotaNoVisto() {
  if (m_remedida) AnotaMedida(false);
  else Anota(false);
}

void BiseccionCSF::Anota(bool visto) {
  if (!m_corriendo || !m_tablas) return;
  // Copied first because TerminaFrecuencia moves the position on to the next frequency.
  const int o = m_ojo, c = m_posContraste, f = m_posFrecuencia;
  m_respuestas[o][c][f] += visto ? u'1' : u'0';
  m_cuentas[o][c][f] += visto ? 1 : -1;
  bool termina = false;
  if (visto) {
    FilaResultado& fila = m_resultados[f];
    fila.frecuencia = m_actual.F;
    // This is 100 / C to the nearest whole number, an exact half going down: a C of 5 gives (2000
    // + 49.9) / 100 = 20.499, hence 20. A contrast of 0 is kept out of the division.
    fila.sensibilidad[o] =
        m_actual.C == 0 ? 0.0f : static_cast<float>(Int((Int(10000.0f / m_actual.C) + 49.9) / 100));
    m_Cs = m_actual.C;
    m_Ss = m_actual.S;
    // Seen at the lower norm, so the top is tried at once. m_tope makes a second sighting final,
    // since there is nothing higher to try; a miss clears it and bisecting starts.
    if (m_primera) {
      m_actual.C = m_tablas->norma(f, FilaNorma::Maximo).contraste;
      m_actual.S = Inversa100(m_actual.C);
      m_primera = false;
      m_tope = true;
      m_paso = 1;
    } else if (!m_tope && std::abs(m_Ss - m_Sm) >= m_limite && m_Sm > 0) {
      // With 10 seen and 50 missed, the third presentation is at 22; if that is seen, the fourth
      // is at 33.
      m_actual.S = Media(m_Ss, m_Sm);
      m_actual.C = Inversa100(m_actual.S);
      // m_paso is 1 after the first answer, 2 after the second, 3 after the third and 4 after the
      // fourth, which passes the maximum of 3 and ends the frequency.
      termina = ++m_paso > m_maximo;
    } else {
      termina = true;
    }
  } else {
    m_Cm = m_actual.C;
    m_Sm = m_actual.S;
    m_tope = false;
    // Missed at the lower norm: level 8 of the ladder is the fallback. If that is missed too, m_Ss
    // is still 0 and the frequency ends without a result from this run.
    if (m_primera) {
      m_actual.C = m_tablas->niveles[f][8];
      m_actual.S = Inversa100(m_actual.C);
      m_paso = 1;
      m_primera = false;
    } else if (m_Ss > 0 && std::abs(m_Ss - m_Sm) >= m_limite) {
      m_actual.S = Media(m_Ss, m_Sm);
      m_actual.C = Inversa100(m_actual.S);
      termina = ++m_paso > m_maximo;
    } else {
      // Nothing seen at this frequency, or the bounds closer than the limit.
      termina = true;
    }
  }
  // A presentation at a contrast of 0 (a norm of 0) cannot be shown.
  if (!termina && !(m_actual.C > 0)) termina = true;
  if (termina) TerminaFrecuencia();
}

// Cells run by eye, then by frequency: k = 7 is column 3 of eye 1. Any k outside 0 to 14 is
// ignored.
void BiseccionCSF::IniciaMedida(int k) {
  if (!m_tablas || k < 0 || k >= 15) return;
  m_posFrecuencia = k % 5 + 1;
  m_cursor = m_posFrecuencia;
  m_ojo = k / 5;
  m_posContraste = 8;
  m_paso = 1;
  m_maximo = 3;
  m_Ss = m_tablas->norma(m_posFrecuencia, FilaNorma::Inferior).sensibilidad;
  m_Cs = m_tablas->norma(m_posFrecuencia, FilaNorma::Inferior).contraste;
  m_Sm = m_Cm = 0;
  m_valorMedida = m_Ss;
  // The cell holds the lower norm until something is seen, so a re-measure with no sighting leaves
  // that value there.
  m_resultados[m_posFrecuencia].sensibilidad[m_ojo] = m_Ss;
  m_corriendo = true;
  m_remedida = true;
  m_primera = true;
  m_tope = false;
  m_finOjo = false;
  m_historia = {};
  m_actual = {m_resultados[m_posFrecuencia].frecuencia, m_Cs, m_Ss};
}

// Follows the same steps as Anota but records each presentation for DeshaceRespuesta, leaves the
// score table alone, and ends by raising m_finOjo instead of moving to another frequency.
void BiseccionCSF::AnotaMedida(bool visto) {
  if (!m_corriendo || !m_tablas) return;
  const int f = m_posFrecuencia;
  bool termina = false;
  if (visto) {
    m_Cs = m_actual.C;
    m_Ss = m_actual.S;
  } else {
    m_Cm = m_actual.C;
    m_Sm = m_actual.S;
    m_tope = false;
  }
  if (m_primera) {
    m_historia[0] = m_actual;
    m_actual.C = visto ? m_tablas->norma(f, FilaNorma::Maximo).contraste : m_tablas->niveles[f][8];
    m_actual.S = Inversa100(m_actual.C);
    m_primera = false;
    m_tope = visto;
    m_paso = 1;
  } else {
    // The index is capped at 20, the last slot of the history.
    m_historia[std::min(m_paso, 20)] = m_actual;
    if (!m_tope && m_Ss > 0 && m_Sm > 0 && std::abs(m_Ss - m_Sm) >= m_limite) {
      m_actual.S = Media(m_Ss, m_Sm);
      m_actual.C = Inversa100(m_actual.S);
      termina = ++m_paso > m_maximo;
    } else {
      termina = true;
    }
  }
  // The cell takes the sensitivity just seen, as a run records it, not
  // the one the next presentation will try.
  if (visto) {
    m_valorMedida = m_Ss;
    m_resultados[f].sensibilidad[m_ojo] = m_Ss;
  }
  // Written as a negated comparison, this also ends on a NaN.
  if (!termina && !(m_actual.C > 0)) termina = true;
  if (termina) m_finOjo = true;
}

bool BiseccionCSF::DeshaceRespuesta() {
  if (!m_remedida || !m_corriendo) return false;
  // After three answers m_paso is 3 and falls to 1, the slot of the second presentation. At 0 or
  // below it is the first presentation again, so m_primera is restored.
  m_paso -= 2;
  if (m_paso <= 0) {
    m_paso = 0;
    m_primera = true;
  }
  const Presentacion& h = m_historia[m_paso];
  // Unused history slots have a contrast of 0.
  if (h.C <= 0) return false;
  m_actual.C = h.C;
  m_actual.S = h.S;
  return true;
}

void BiseccionCSF::BorraResultados() {
  m_filas = 0;
  m_resultados = {};
  for (auto& ojo : m_cuentas)
    for (auto& c : ojo) c.fill(0);
  for (auto& ojo : m_respuestas)
    for (auto& c : ojo)
      for (QString& s : c) s.clear();
  // The frequencies are refilled even with no rows in use, because IniciaMedida takes its
  // frequency from them.
  const std::array<float, 5> frecuencias = {1.5f, 3, 6, 12, 18};
  for (int i = 0; i < 5; ++i) m_resultados[i + 1].frecuencia = frecuencias[i];
}

void BiseccionCSF::CalculaSensibilidades() {
  if (!m_tablas) return;
  std::array<FilaResultado, kMaxFrecuencias + 1> trabajo{};
  for (int o = 0; o < kOjos; ++o)
    for (int j = 1; j <= m_tablas->nF; ++j) {
      float a = 0;
      bool hallado = false;
      // The walk goes down without stopping, so the lowest contrast index with a positive score
      // wins: positives at 7 and 3 give sensitivity 3.
      for (int n = m_tablas->nC; n >= 1; --n)
        if (m_cuentas[o][n][j] > 0) {
          a = m_tablas->sensibilidades[n];
          hallado = true;
        }
      if (hallado) {
        trabajo[j].frecuencia = m_tablas->frecuencias[j];
        trabajo[j].sensibilidad[o] = a;
      }
    }
  int n = 0;
  // Rows are packed from 1; a frequency without a positive score in any eye gets none.
  for (int j = 1; j <= m_tablas->nF; ++j)
    if (trabajo[j].frecuencia != 0) m_resultados[++n] = trabajo[j];
  m_filas = n;
}

}  // namespace zev::csf

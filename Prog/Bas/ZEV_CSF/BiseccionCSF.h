#pragma once

// The threshold procedure of the contrast test as a plain state machine:
// for each chosen test frequency the patch is shown at the lower normal
// sensitivity, then at the top value or at level 8 of the frequency's
// ladder, then at the truncated geometric mean of the last sensitivity
// seen and the last missed, until the two are closer than the limit or
// the fourth presentation; the last sensitivity seen is the result. The
// same logic re-measures one cell of the values grid. The window draws
// the presentations and reads the results; nothing here touches a control.

#include "TablasCSF.h"

#include <QString>

#include <array>

namespace zev {
class Azar;
}

namespace zev::csf {

inline constexpr int kFilasResultado = 25;
inline constexpr int kOjos = 3;  // 0 O.D., 1 O.I., 2 A.O.

struct FilaResultado {
  float frecuencia = 0;
  std::array<float, kOjos> sensibilidad{};
};

// A presentation: its frequency, contrast and sensitivity.
struct Presentacion {
  float F = 0;
  float C = 0;
  float S = 0;
};

class BiseccionCSF {
 public:
  // The tables in force and the limit sensitivity (a whole number of at
  // least 1) for the run or re-measure that starts.
  void FijaTablas(const TablasCSF* tablas) { m_tablas = tablas; }
  void FijaLimite(int limite) { m_limite = limite < 1 ? 1 : limite; }

  // A run of one eye over the chosen test frequencies (flags 1..5); false
  // when none is chosen.
  bool IniciaBiseccion(int ojo, const std::array<bool, 6>& seleccion, Azar& azar);
  // The run goes on with another eye (the stop panel's next or repeat):
  // from the first chosen test frequency at its lower normal sensitivity.
  void ContinuaConOjo(int ojo);
  // Escape: the eye ends at once.
  void MarcaFinOjo() { m_finOjo = true; }
  void Detiene() { m_corriendo = false; }
  // A re-measure of cell k (0..14) of the values grid: column k mod 5 + 1,
  // eye k / 5.
  void IniciaMedida(int k);
  // The next orientation code drawn; the orientation on show follows from it
  // (1 and 2 vertical, 3 and 4 tilted left, 5 and 6 tilted right).
  int PresentaSiguiente(Azar& azar);
  void AnotaVisto();
  void AnotaNoVisto();
  // The step back of Enter: in a re-measure the presentation two steps
  // back; in a normal run nothing (its presentations are not recorded).
  bool DeshaceRespuesta();
  void BorraResultados();
  // The result rows rebuilt from the score table.
  void CalculaSensibilidades();

  // ---- state read by the window ----
  bool corriendo() const { return m_corriendo; }
  bool remedida() const { return m_remedida; }
  bool finOjo() const { return m_finOjo; }
  void LimpiaFinOjo() { m_finOjo = false; }
  int ojo() const { return m_ojo; }
  int cursor() const { return m_cursor; }
  int posicionFrecuencia() const { return m_posFrecuencia; }
  int posicionContraste() const { return m_posContraste; }
  void FijaPosicionContraste(int p) { m_posContraste = p < 1 ? 1 : (p > kMaxContrastes ? kMaxContrastes : p); }
  void FijaPosicionFrecuencia(int p) { m_posFrecuencia = p < 1 ? 1 : (p > kMaxFrecuencias ? kMaxFrecuencias : p); }
  int paso() const { return m_paso; }
  int codigo() const { return m_codigo; }
  // 1 left, 2 vertical, 3 right, from the code drawn.
  int orientacion() const;
  const Presentacion& actual() const { return m_actual; }
  int filas() const { return m_filas; }
  void FijaFilas(int n) { m_filas = n; }
  FilaResultado& fila(int i) { return m_resultados[i]; }
  const FilaResultado& fila(int i) const { return m_resultados[i]; }
  int cuenta(int ojo, int contraste, int frecuencia) const { return m_cuentas[ojo][contraste][frecuencia]; }
  const QString& respuestas(int ojo, int contraste, int frecuencia) const { return m_respuestas[ojo][contraste][frecuencia]; }
  // A results file's scores; the answer strings of the cells are emptied.
  void FijaCuentas(const std::array<std::array<std::array<int, kMaxFrecuencias + 1>, kMaxContrastes + 1>, kOjos + 1>& c);
  const auto& cuentas() const { return m_cuentas; }
  // The sensitivity a re-measure left in its cell.
  float valorMedida() const { return m_valorMedida; }

 private:
  void EmpiezaFrecuencia();
  void TerminaFrecuencia();
  float Norma(FilaNorma fila, bool contraste) const;
  static float Media(float a, float b);
  void Anota(bool visto);
  void AnotaMedida(bool visto);

  const TablasCSF* m_tablas = nullptr;
  int m_limite = 3;
  bool m_corriendo = false;
  bool m_remedida = false;
  bool m_primera = false;
  bool m_tope = false;
  bool m_finOjo = false;
  int m_paso = 0;
  int m_maximo = 3;
  // The bounds of the frequency under test; 0 until something is seen or
  // missed at it.
  float m_Ss = 0, m_Cs = 0, m_Sm = 0, m_Cm = 0;
  int m_cursor = 0;
  int m_posFrecuencia = 1;
  int m_posContraste = 1;
  int m_ojo = 0;
  int m_codigo = 0;
  Presentacion m_actual;
  std::array<bool, 6> m_seleccion{};
  std::array<Presentacion, 21> m_historia{};
  float m_valorMedida = 0;
  int m_filas = 5;
  std::array<FilaResultado, kFilasResultado + 1> m_resultados{};
  std::array<std::array<std::array<int, kMaxFrecuencias + 1>, kMaxContrastes + 1>, kOjos + 1> m_cuentas{};
  std::array<std::array<std::array<QString, kMaxFrecuencias + 1>, kMaxContrastes + 1>, kOjos + 1> m_respuestas{};
};

}  // namespace zev::csf

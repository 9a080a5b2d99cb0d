#pragma once

// The visual memory exercise: items shown on a grid of cells for a while,
// then covered, and found again by their order (Escala), their place
// (Posición) or their pairs (Parejas). The form on the exercise shell: its
// description, its preferences file and the option toggles of test,
// content and level.

#include "PrefeMemoria.h"

#include "FormEjercicio.h"

namespace zev {

// The option toggles of the side column, in this order.
enum OpcionMemoria { kOpcionTipo, kOpcionContenido, kOpcionNivel };

class FormMemoria final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormMemoria(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormMemoria() override;

  // ---- start-up, preferences, texts (FormMemoria.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void CreaResultados() override;
  void ActualizaBotones() override;
  // The toggles of the side column: the next test, content, level.
  void CmdTipo_Click();
  void CmdContenido_Click();
  void CmdNivel_Click();

  // ---- read access, for tests ----
  const memoria::PrefeMemoria& prefeMemoria() const;
  int contenido() const { return m_contenido; }
  int prueba() const { return m_prueba; }
  int nivel() const { return m_nivel; }
  // The names of a content, a test, the headings of the test and content rows.
  QString NombreContenido(int c) const;
  QString NombrePrueba(int t) const;

 private:
  class Prefe;
  void AplicaPrefe(const memoria::PrefeMemoria& p);
  memoria::PrefeMemoria Recoge() const;
  void SincronizaConmutadores();

  Prefe* m_formatoPrefe = nullptr;
  int m_contenido = memoria::kBanderas;
  int m_prueba = memoria::kParejasPrueba;
  int m_nivel = 0;
  // Grupos<N>, from which the zodiac, flag and face names come.
  QStringList m_grupos;
};

}  // namespace zev

#pragma once

// The progress part: a panel over the window with the patient's sessions.
// The form opens it from the toolbar (FormEjercicio::CmdProgreso_Click):
// the settings snapshot taken, the sessions of the newest files read
// (LeeProgreso), then shown; its close puts the snapshot back. The shell's
// is PanelProgreso (GraficoProgreso.h), set up by a ConfigProgreso; a
// program whose chart screen is laid out its own way hands the form its own
// (FormEjercicio::usaProgreso). Nothing on the first screen shows it, so a
// panel may make its controls when first shown; a setting meant for them
// then waits for them (AlConstruir).

#include "FormatoResultados.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace zev {

class TextosEjercicio;

// How many files the chart reads: the newest `maximoFicheros` (31, 51 or
// 101 in the programs); with fewer than `minimoFicheros` the form tells so
// instead of opening the chart.
struct AjustesProgreso {
  int maximoFicheros = 51;
  int minimoFicheros = 3;
  // The series whose box is ticked when the panel is made (0 the first).
  int serieInicial = 0;
};

class VistaProgreso : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // The sessions, oldest first.
  std::vector<SesionProgreso>& entradas() { return m_sesiones; }
  const std::vector<SesionProgreso>& sesiones() const { return m_sesiones; }
  // Covers the window with the sessions, all chosen, under the program's
  // title and the patient's line, and draws the chart.
  virtual void Muestra(const QString& titulo, const QString& id) = 0;
  // Its words from the language tables in force.
  virtual void FijaTextos(const TextosEjercicio& t) = 0;

  // Makes the controls now (once).
  void Construye() const;
  bool construido() const { return m_construido; }
  // Runs alHacer on the panel once its controls are made: at once when
  // they are made already.
  void AlConstruir(std::function<void(QWidget*)> alHacer);
  void setVisible(bool visible) override;

 signals:
  // Closed by its own button.
  void Cerrado();

 protected:
  virtual void CreaControles() = 0;

  std::vector<SesionProgreso> m_sesiones;

 private:
  bool m_construido = false;
  std::vector<std::function<void(QWidget*)>> m_alConstruir;
};

}  // namespace zev

#pragma once

// The progress chart: one entry per session of the patient (date, % right,
// mean time per screen), the list of them and a line chart of one measure
// over the chosen sessions, oldest at the left; the full-screen panel
// "FrmProgreso" that shows them. The entries and the chart's points are
// growing containers: every listed session can be chosen.

#include "FicheroResultados.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zev {

class EtiquetaClic;

struct EntradaProgreso {
  QString fecha;  // " yyyy-mm-dd - HHhMMm"
  double porcentaje = 0;
  double tiempo = 0;  // seconds per screen
  bool elegida = true;
};

// A list line: marker, date, % right ending at column 30, time at 38.
QString LineaListaProgreso(const EntradaProgreso& e);

enum class CurvaProgreso { Porcentaje, Tiempo };
// The top of the vertical axis: the highest value of the curve over every
// entry (chosen or not), rounded up from a tenth below a whole number.
int TopeProgreso(const std::vector<EntradaProgreso>& entradas, CurvaProgreso curva);
// The chosen entries' values of the curve, in list order.
std::vector<double> PuntosProgreso(const std::vector<EntradaProgreso>& entradas, CurvaProgreso curva);

class PizarraProgreso;

class PanelProgreso : public QWidget {
  Q_OBJECT
 public:
  explicit PanelProgreso(QWidget* padre);

  void FijaTextos(const QString& porcentaje, const QString& tiempo, const std::array<QString, 3>& ficheros,
                  const std::array<QString, 3>& eje, const QString& sinGrafico);
  void FijaCabecera(const QString& titulo, const QString& id);
  // Sizes the panel to the screen and centres the chart area.
  void Coloca(const QSize& pantalla);

  std::vector<EntradaProgreso>& entradas() { return m_entradas; }
  CurvaProgreso curva() const;
  int tope() const { return m_tope; }
  // True when the chart cannot be drawn (fewer than two points or a zero
  // top) and shows its message instead.
  bool sinGrafico() const;
  QListWidget* ListProg() const { return m_lista; }
  QCheckBox* ChkHorizontal() const { return m_chkHorizontal; }
  QCheckBox* ChkVertical() const { return m_chkVertical; }
  QLabel* LabelV(int i) const { return m_labelV[i]; }
  // The buttons are hidden while the panel is captured for printing.
  void MuestraBotones(bool si);

  void LlenaListaProgreso();
  void DibujaProgreso();
  void ListProg_Click(int fila);
  void ChkHorizontal_Click();
  void ChkVertical_Click();

 signals:
  void CmdClose_Click();
  void CmdPrintProg_Click();

 protected:
  // The axis title is painted on the chart area, left of the chart.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<EntradaProgreso> m_entradas;
  int m_tope = 0;
  QString m_titulos[2];
  QWidget* m_textoProgreso = nullptr;
  QLabel* m_lblTexProg = nullptr;
  QLabel* m_lblIDProg = nullptr;
  QWidget* m_progreso = nullptr;
  QListWidget* m_lista = nullptr;
  std::array<QLabel*, 3> m_lblFicheros{};
  PizarraProgreso* m_pizarra = nullptr;
  QCheckBox* m_chkHorizontal = nullptr;
  QCheckBox* m_chkVertical = nullptr;
  std::array<QLabel*, 2> m_labelV{};
  std::array<QLabel*, 3> m_lblProg{};
  EtiquetaClic* m_cmdClose = nullptr;
  EtiquetaClic* m_cmdPrintProg = nullptr;
};

}  // namespace zev

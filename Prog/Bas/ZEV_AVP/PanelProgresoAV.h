#pragma once

// The acuity program's progress part FrmProgreso, which it hands the form
// in place of the shell's: the list of the patient's sessions (ListProg),
// the chart area (Pizarra) with the A.V. lines of the eyes ticked in
// ChkProgreso(0..2), the range labels LabelV(0) and LabelV(1), and the
// close and print buttons. Its controls are made when it first shows.

#include "ProgresoAV.h"

#include "VistaProgreso.h"

#include "Resultado.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zev::av {

// The panel's words, from the language tables.
struct TextosProgresoAV {
  QString titulo;   // LblTexProg(0): the program title, written upwards
  QString fecha;    // LblTexProg(1): over the list
  QString columna;  // LblFicheros(0): the list's date column
  std::array<QString, 3> ojos;  // LblFicheros(1..3) and the check boxes
  QString antes, despues, tiempo;  // LblProg(0..2): the time axis
};

class PanelProgresoAV : public VistaProgreso {
  Q_OBJECT
 public:
  explicit PanelProgresoAV(QWidget* ventana);

  void Muestra(const QString& titulo, const QString& cabecera) override;
  void FijaTextos(const TextosEjercicio& t) override;

  void ListProg_Click(int fila);
  void ChkProgreso_Click(int i);
  void CmdClose_Click();
  void CmdPrintProg_Click();

  std::array<bool, 3> marcadas() const;
  QListWidget* ListProg() const { return m_lista; }
  QCheckBox* ChkProgreso(int i) const { return m_chk[i]; }
  QWidget* Pizarra() const { return m_pizarra; }
  QLabel* LabelV(int i) const { return m_labelV[i]; }
  QLabel* LblFicheros(int i) const { return m_lblFicheros[i]; }
  QLabel* LblProg(int i) const { return m_lblProg[i]; }
  const QString& titulo() const { return m_textos.titulo; }
  QPushButton* CmdClose() const { return m_close; }
  QPushButton* CmdPrintProg() const { return m_print; }

 signals:
  void Impreso(const zev::Resultado& r);
  // The pointer over the panel, its close button or its print button:
  // the form shows the matching tip.
  void FrmProgreso_MouseMove();
  void CmdClose_MouseMove();
  void CmdPrintProg_MouseMove();

 protected:
  void mouseMoveEvent(QMouseEvent* evento) override;
  // The vertical title left of the chart.
  void paintEvent(QPaintEvent* evento) override;

 private:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void CreaControles() override;
  void LlenaListaProgreso();
  void DibujaProgreso();
  void Coloca();

  ConfigProgreso m_config = ConfigProgresoAV({});
  QLabel* m_cabecera = nullptr;
  QListWidget* m_lista = nullptr;
  std::array<QCheckBox*, 3> m_chk{};
  PizarraProgreso* m_pizarra = nullptr;
  std::array<QLabel*, 2> m_labelV{};
  QLabel* m_lblFecha = nullptr;
  std::array<QLabel*, 4> m_lblFicheros{};
  std::array<QLabel*, 3> m_lblProg{};
  TextosProgresoAV m_textos;
  QPushButton* m_close = nullptr;
  QPushButton* m_print = nullptr;
};

}  // namespace zev::av

#pragma once

// The tic-tac report board (Informe): its title, the patient and the date
// of the results, and a table of the operations (a heading row and six
// rows of labels TVG, TVA, TVF, TVR, TVT, each 375 twips high, the cells
// of a row side by side), with the print picture CmdPrintInfo and its tip.
// A press on the board outside the picture reports Pulsado.

#include "InformeTicTac.h"

#include <QWidget>

#include <array>

class QLabel;
class QPixmap;

namespace zev {

class EtiquetaClic;

// The report button's picture: a ruled sheet, greyed while there is no
// report (ImgInforme(0), ImgInforme(1)).
QPixmap ImagenInforme(bool activo);

class PanelInformeTicTac final : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kAltoFila = 375;
  static constexpr double kAlto = 6000;
  static constexpr int kColumnas = 5;
  static constexpr int kFilas = tictac::kOperaciones + 1;

  explicit PanelInformeTicTac(QWidget* padre);

  // The heading row's captions, the print tip's text.
  void FijaTextos(const std::array<QString, kColumnas>& cabecera, const QString& tipImprime);
  // The heading cells side by side from the table's left, each as wide as
  // its caption needs (at least its design width); rows 1 to 6 below them
  // with the same lefts and widths, in blue.
  void ColocaTabla();
  // The board filled from a breakdown: rows 1 to 6 the operations 0 to 5.
  void Muestra(const QString& id, const QString& fecha, const tictac::InformeOperaciones& filas, QChar signo);
  // Left 240, its top at the header strip's bottom.
  void Coloca(double abajoCabeza);

  QLabel* Celda(int columna, int fila) const { return m_celdas[columna][fila]; }
  QLabel* Label3() const { return m_titulo; }
  QLabel* IDPrint() const { return m_id; }
  QLabel* FechaP() const { return m_fecha; }
  EtiquetaClic* CmdPrintInfo() const { return m_cmdPrint; }
  QLabel* TipPrint() const { return m_tip; }

 signals:
  void Pulsado();
  void CmdPrintInfo_Click();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  std::array<std::array<QLabel*, kFilas>, kColumnas> m_celdas{};
  QLabel* m_titulo = nullptr;
  QLabel* m_id = nullptr;
  QLabel* m_fecha = nullptr;
  EtiquetaClic* m_cmdPrint = nullptr;
  QLabel* m_tip = nullptr;
};

}  // namespace zev

#pragma once

// The cards report "Informe": a full-window panel with the play table (a
// header row and a row a play, every play, the rows shrinking to fit the
// window from 31 plays) and the statistics of trios and of blocks per
// condition, the exit and print images in their frames with their tips,
// the title and the file on show. A click on a trio-time cell marks it.

#include "EstadisticasCartas.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::cartas {

// The texts the report shows besides its rows.
struct TextosInforme {
  QString titulo;      // program caption + "      ID: " + ID + "    (" + date + ")"
  QString fichero;
  std::array<QString, 9> cabeceras;  // LNum .. LTot
  std::array<QString, 2> grupos;     // LCab(0) blocks, LCab(1) trios
  std::array<QString, 4> estadisticas;  // SCon(0) .. STie(0)
  QString tituloTrios;                  // Label7
  QString tituloBloqueos;               // Label10
  QString tipSalir;                     // TexCmd(14)
  QString tipImprime;                   // TexCmd(15)
};

class InformeCartas final : public QWidget {
  Q_OBJECT
 public:
  enum Columna { LNum, LCon, RBlo, LBlo, RTri, LTri, LSol, LPts, LTot };
  static constexpr int kColumnas = 9;

  explicit InformeCartas(QWidget* padre);

  // Lays the report out over the whole window and fills it.
  void Prepara(const TextosInforme& t, const std::vector<FilaInforme>& filas, const Estadisticas& e);

  // Row 0 is the header; rows 1 .. plays.
  QLabel* Celda(Columna c, int fila) const { return m_celdas[c][fila]; }
  int filas() const { return static_cast<int>(m_celdas[LNum].size()); }
  QLabel* Estadistica(int columna, int fila) const { return m_estadisticas[fila][columna]; }
  QLabel* Label7() const { return m_label7; }
  QLabel* Label10() const { return m_label10; }
  QLabel* LblInforme() const { return m_lblInforme; }
  QLabel* LblFichInfo() const { return m_lblFichInfo; }
  EtiquetaClic* CmdExit() const { return m_cmdExit; }
  EtiquetaClic* CmdPrintInfo() const { return m_cmdPrintInfo; }
  QLabel* TexCmd(int k) const { return k == 14 ? m_tip[0] : m_tip[1]; }
  // The four images and the print tip, hidden while the report is printed.
  void MuestraBotones(bool visibles);
  // The trio-time cell of row i switches between yellow and white.
  void LTri_Click(int i);
  bool marcada(int i) const;
  // The row height in twips of the last layout.
  double altoFilaTw() const { return m_altoFila; }

 signals:
  void CmdExit_Click();
  void CmdPrintInfo_Click();
  void Informe_Click();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  void AseguraFilas(int n);
  void ColocaTabla(int jugadas);
  void ColocaEstadisticas(double izquierda);

  std::array<std::vector<QLabel*>, kColumnas> m_celdas;
  std::vector<bool> m_marcas;
  std::array<QLabel*, 2> m_cab{};
  std::array<std::array<QLabel*, 4>, kFilasEstadistica> m_estadisticas{};
  QLabel* m_label7 = nullptr;
  QLabel* m_label10 = nullptr;
  QLabel* m_lblInforme = nullptr;
  QLabel* m_lblFichInfo = nullptr;
  QLabel* m_mexit = nullptr;
  QLabel* m_mprintinfo = nullptr;
  EtiquetaClic* m_cmdExit = nullptr;
  EtiquetaClic* m_cmdPrintInfo = nullptr;
  std::array<QLabel*, 2> m_tip{};
  double m_altoFila = 325;
  double m_izquierda = 0;
};

// The toolbar's report button: a sheet with the rows of a table.
QPixmap ImagenInforme();
// The report's exit image: an open door with an arrow going out of it.
QPixmap ImagenSalirInforme();
// The report's print image: a printer giving out the report's sheet.
QPixmap ImagenImprimeInforme();

}  // namespace zev::cartas

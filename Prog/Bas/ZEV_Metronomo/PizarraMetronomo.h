#pragma once

// The metronome's report board "Pizarra": a portrait page over the screen
// on a grid of 54 columns by 50 rows, with the title, the ID and date
// line and the column header in bold and one row per stored run under
// them, and the print icon CmdPrintReport in its top right corner, whose
// tip " Print " shows while the pointer is over it and goes when the
// pointer moves over the rest of the board.

#include <QStringList>
#include <QWidget>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::metronomo {

class PizarraMetronomo final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumnas = 54;
  static constexpr int kFilas = 50;

  explicit PizarraMetronomo(QWidget* form);

  // The report lines: the title, the ID and date line, the header, the
  // rows; `id` and `fecha` are drawn at their own columns.
  void Muestra(const QStringList& lineas, const QString& id, const QString& fecha);
  const QStringList& lineas() const { return m_lineas; }
  EtiquetaClic* CmdPrintReport() const { return m_imprime; }
  QLabel* TipImprime() const { return m_tip; }
  // Each drawn text and its grid cell (column, row), as painted.
  struct Texto {
    QString texto;
    int columna;
    int fila;
    bool negrita;
  };
  const std::vector<Texto>& textos() const { return m_textos; }

 signals:
  void CmdPrintReport_Click();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QStringList m_lineas;
  std::vector<Texto> m_textos;
  EtiquetaClic* m_imprime = nullptr;
  QLabel* m_tip = nullptr;
};

}  // namespace zev::metronomo

#pragma once

// The instruction screen shown before a run: a panel over the whole window
// in the field's background with its lines of text at fixed tenths of the
// height, centred. A click anywhere on it, a line included, reports
// Pulsado once; the exercise hides it and starts its run.

#include <QWidget>

#include <vector>

class QLabel;

namespace zev {

class Aviso final : public QWidget {
  Q_OBJECT
 public:
  // decimas: the tenth of the height each line stands at, top down.
  Aviso(std::vector<int> decimas, QWidget* padre);

  int lineas() const { return static_cast<int>(m_lineas.size()); }
  QLabel* LblAviso(int k) const { return m_lineas[k]; }
  void FijaTexto(int k, const QString& texto);
  // Covers the window, takes the colours and shows over everything.
  void Muestra(const QColor& fondo, const QColor& texto);

 signals:
  void Pulsado();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Coloca();

  std::vector<int> m_decimas;
  std::vector<QLabel*> m_lineas;
  QColor m_fondo;
};

}  // namespace zev

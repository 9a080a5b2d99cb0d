#pragma once

// The rotation panel of the mental rotation exercises (FrmGiro): a title
// (LblGiro) over one column of option buttons OptGiro(0..n-1), the turns,
// the reflections and the random choice; exactly one is selected. The
// program gives the captions; a click on a button selects it and reports.

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QRadioButton;

namespace zev {

class PanelGiro : public QWidget {
  Q_OBJECT
 public:
  PanelGiro(int opciones, QWidget* padre);

  int opciones() const { return static_cast<int>(m_opt.size()); }
  // The selected option; `FijaOpcion` selects one without reporting it.
  int opcion() const { return m_opcion; }
  void FijaOpcion(int k);
  void FijaTitulo(const QString& titulo);
  void FijaCaption(int k, const QString& caption);
  QLabel* LblGiro() const { return m_titulo; }
  QRadioButton* OptGiro(int k) const { return m_opt.at(k); }
  // The panel's colours, as the theme gives the exercise's own panel.
  void AplicaTema(const QColor& panel, const QColor& titulo, const QColor& texto);
  // Lays the title band and one band per option out at the given pitch,
  // in twips, the panel `anchoTw` wide.
  void Coloca(double anchoTw, double bandaTw);

 signals:
  void OptGiro_Click(int k);

 private:
  QLabel* m_titulo = nullptr;
  std::vector<QRadioButton*> m_opt;
  int m_opcion = 0;
};

}  // namespace zev

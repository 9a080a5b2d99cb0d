#pragma once

// The periphery panel "FrmMarca": a sketch of the screen with the grid in
// the middle (Shape4) and the four sides where the targets appear
// (LT(1) top, LT(2) right, LT(3) bottom, LT(4) left). Any click on it asks
// for the next periphery mode.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

class PanelPeriferia : public QWidget {
  Q_OBJECT
 public:
  explicit PanelPeriferia(QWidget* padre = nullptr);

  void FijaTitulo(const QString& titulo);
  QString Titulo() const;
  // Shows the sides a periphery mode uses (mode 0 all four).
  void MuestraLados(int modo);
  bool LadoVisible(int lado) const;
  void AplicaTema(const QColor& panel, const QColor& boton, const QColor& texto);

 signals:
  void FrmMarca_Click();
  void CmdPerif_Click();
  void LblPerif_Click();
  void LT_Click(int indice);

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  EtiquetaClic* m_lblPerif = nullptr;
  EtiquetaClic* m_cmdPerif = nullptr;
  QWidget* m_shape4 = nullptr;
  std::array<EtiquetaClic*, 5> m_lt{};
};

}  // namespace zev

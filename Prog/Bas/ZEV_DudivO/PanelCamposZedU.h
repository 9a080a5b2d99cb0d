#pragma once

// The panel of position sets (FrmCampos): a title and six pictures
// Pic2(0..5), each drawing its set's places at the screen's edge as small
// frames, the chosen one on yellow, the others on white. A click on a
// picture reports the set; the choice takes effect at the next run.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

class PanelCamposZedU final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kConjuntos = 6;
  static constexpr double kAnchoDibujoTw = 735;
  static constexpr double kAltoDibujoTw = 615;

  explicit PanelCamposZedU(QWidget* padre);

  QLabel* LblCampos() const { return m_lblCampos; }
  EtiquetaClic* Pic2(int k) const { return m_pic2[k]; }
  // The chosen set on yellow, every other on white.
  void MarcaCampos(int conjunto);
  int marcado() const { return m_marcado; }
  // The panel takes the colour panel's size and stands 480 twips right of it.
  void Coloca(double izquierdaTw, double arribaTw, double anchoTw, double altoTw);
  void Colorea(const QColor& titulo, const QColor& textoTitulo);

 signals:
  void Pic2_Click(int conjunto);

 private:
  void Dibuja(int k);

  QWidget* m_titulo = nullptr;
  QWidget* m_marco = nullptr;
  QLabel* m_lblCampos = nullptr;
  std::array<EtiquetaClic*, kConjuntos> m_pic2{};
  int m_marcado = -1;
};

}  // namespace zev

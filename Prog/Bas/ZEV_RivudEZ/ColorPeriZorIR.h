#pragma once

// The corner-colour panel of the anaglyph mode: a square in the field's
// background colour with the caption in the inverse colour at its middle
// and one swatch in each corner (top-left, top-right, bottom-right,
// bottom-left), each painted with that corner's colour. A press on a
// swatch asks for its corner; a press anywhere else on the panel, caption
// included, is a press on the panel.

#include "PanelPulsable.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class EtiquetaClic;

class ColorPeriZorIR : public PanelPulsable {
  Q_OBJECT
 public:
  static constexpr double kLadoSwatchTw = 735;
  static constexpr double kMargenTw = 120;

  explicit ColorPeriZorIR(QWidget* padre);

  // A square of the given side, the swatches in its corners.
  void Dimensiona(double ladoTwips);
  void FijaTexto(const QString& texto);
  void FijaFuente(const QFont& fuente);
  void Pinta(const QColor& fondo, const std::array<QColor, 4>& esquinas);

  QLabel* Periferia() const { return m_periferia; }
  EtiquetaClic* CPerif(int k) const { return m_cPerif[k]; }

 signals:
  void ColorPeri_Click();
  void CPerif_Click(int k);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void CentraTexto();

  // The last fit: the caption, the font it started from and the room it
  // had, and the font it took.
  struct Ajuste {
    QString texto;
    QFont desde;
    int ancho = 0;
    int alto = 0;
    QFont letra;
  };

  QLabel* m_periferia = nullptr;
  std::optional<QFont> m_fuente;
  std::optional<Ajuste> m_ajuste;
  bool m_centraAlMostrar = false;
  std::array<EtiquetaClic*, 4> m_cPerif{};
};

}  // namespace zev

#pragma once

// The font chooser "FrmLetra": the sixteen font names of the font list,
// each shown in its own font, a marker on the current one, and OK and
// Cancel. It reports the clicks; the form decides what they change.

#include "PanelPulsable.h"

#include <array>
#include <vector>

class QLabel;
class QPixmap;

namespace zev {

class EtiquetaClic;

inline constexpr int kFuentesSelector = 16;

class SelectorLetra : public QObject {
  Q_OBJECT
 public:
  explicit SelectorLetra(QWidget* form);

  PanelPulsable* FrmLetra() const { return m_frmLetra; }
  void FijaFuentes(const std::vector<QString>& fuentes);
  QString Fuente(int k) const { return k >= 0 && k < kFuentesSelector ? m_fuentes[k] : QString(); }
  void FijaTextos(const QString& titulo, const QString& ok, const QString& cancela);
  void AplicaTema(const QColor& fondo, const QColor& texto);
  // The toolbar frames' picture, under the OK and Cancel captions.
  void FijaCelda(const QPixmap& celda);
  // Moves the marker to the name of font k (0..15).
  void MueveMarca(int k);
  EtiquetaClic* LetraLoca(int k) const { return m_letraLoca[k]; }

 signals:
  void LetraLoca_Click(int k);
  void CmdOKL_Click();
  void CmdCancelL_Click();

 private:
  PanelPulsable* m_frmLetra = nullptr;
  QLabel* m_texLetra = nullptr;
  QWidget* m_marcaLetra = nullptr;
  EtiquetaClic* m_cmdOKL = nullptr;
  EtiquetaClic* m_cmdCancelL = nullptr;
  EtiquetaClic* m_lblOKL = nullptr;
  EtiquetaClic* m_lblCancelL = nullptr;
  std::array<EtiquetaClic*, kFuentesSelector> m_letraLoca{};
  std::array<QString, kFuentesSelector> m_fuentes;
};

}  // namespace zev

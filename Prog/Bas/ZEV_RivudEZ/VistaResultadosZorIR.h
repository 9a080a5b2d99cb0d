#pragma once

// The results view of the central tachistoscope: the results panel (right
// and wrong characters per position, groups and characters of the centre
// and the periphery as counts or per cents, the mean answer time and the
// repeats), the settings summary beside it and the corner chart, at their
// designed sizes.

#include "Disposicion.h"

#include <QObject>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace zev {

class VistaResultadosZorIR : public QObject {
  Q_OBJECT
 public:
  static constexpr double kAnchoResultadosTw = 5175;
  static constexpr double kAltoResultadosTw = 6615;
  static constexpr double kAnchoSDatosTw = 6255;
  static constexpr double kAltoSDatosTw = 7815;

  explicit VistaResultadosZorIR(QWidget* form);

  QWidget* FrmResultados() const { return m_panel; }
  QWidget* SDatos() const { return m_sDatos; }
  QLabel* Grafico() const { return m_grafico; }
  QCheckBox* ChkPorCiento() const { return m_chkPorCiento; }
  QLabel* Resul(int k) const { return m_resul[k]; }
  QLabel* LabelR(int k) const { return m_labelR[k]; }
  QLabel* Label5(int k) const { return m_label5[k]; }
  QLabel* LabelS(int k) const { return m_labelS[k]; }
  QLabel* SDato(int k) const { return m_sDato[k]; }
  QGroupBox* Frame2(int k) const { return m_frame2[k]; }
  QGroupBox* Frame8() const { return m_frame8; }

  void Muestra(bool visible);
  // The summary and the results panel side by side from izquierdaTw, at
  // arribaTw, 240 twips apart, the step from one left edge to the next
  // grown by crecimientoHuecos on a screen larger than the design's; the
  // chart is placed by ColocaGrafico.
  void Coloca(double izquierdaTw, double arribaTw, double crecimientoHuecos = 1);
  // The corner chart at its place and size (a square).
  void ColocaGrafico(const RectTw& lugar);
  // Background and text colours of the theme. While the view is hidden
  // its style sheets wait for the view to be shown: setting them costs
  // more than the start-up can spare, and nothing hidden is drawn.
  void Colorea(const QColor& fondo, const QColor& franja, const QColor& texto);

 signals:
  void PorCientoCambiado();

 private:
  void AplicaHojas();

  // The theme's sheets of the results panel and the summary, not yet set.
  QString m_hojaPanel, m_hojaSDatos;
  bool m_hojasPendientes = false;
  QWidget* m_panel = nullptr;
  QWidget* m_sDatos = nullptr;
  QLabel* m_grafico = nullptr;
  QCheckBox* m_chkPorCiento = nullptr;
  QGroupBox* m_frame8 = nullptr;
  std::array<QGroupBox*, 2> m_frame2{};
  std::array<QLabel*, 16> m_resul{};
  std::array<QLabel*, 7> m_labelR{};
  std::array<QLabel*, 4> m_label5{};
  std::array<QLabel*, 9> m_labelS{};
  std::array<QLabel*, 12> m_sDato{};
};

}  // namespace zev

#pragma once

// The two curve boxes of the acuity program, Curva(0) and Curva(1), each
// with its print button CmdPrintC(i), on the program's window: the curve
// views stepped by the curve button, the switch between the large and the
// small view by a click on a box, and the print of the window with a box.

#include "CurvaAV.h"

#include "Resultado.h"

#include <QObject>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace zev::av {

class PanelCurvaAV : public QObject {
  Q_OBJECT
 public:
  explicit PanelCurvaAV(QWidget* ventana);

  void FijaTextos(const TextosCurva& textos) { m_textos = textos; }
  void FijaSerie(const SerieMedidas& potencia) { m_potencia = potencia; }
  void FijaGrande(bool grande) { m_grande = grande; }
  void FijaBuscaVisible(bool visible) { m_buscaVisible = visible; }
  // Sets the view without drawing; view 0 hides both boxes.
  void FijaVista(VistaCurva vista);
  // Hides both boxes; the view and the curve-shown mark stay, so the
  // curve comes back when the boxes are drawn again.
  void OcultaCajas();

  // The next view; after view 3 the boxes are hidden and the curve no
  // longer counts as shown, unless no box was on show: then view 1.
  void CmdCurva_Click();
  void Curva_Click(int i);
  // DibujaCurvaContraste: the boxes of the view, laid out and drawn.
  void Dibuja();
  Resultado CmdPrintC_Click(int i);

  VistaCurva vista() const { return m_vista; }
  bool grande() const { return m_grande; }
  int elegida() const { return m_elegida; }
  bool existe() const { return m_existe; }
  bool mostrada() const { return m_mostrada; }
  QLabel* Curva(int i) const { return m_curva[i]; }
  QPushButton* CmdPrintC(int i) const { return m_printC[i]; }

 signals:
  // The large view was toggled by a click on a box (preferences value 6).
  void GrandeCambiado(bool grande);
  // A print button's print ended: sent to the printer, or the reason not.
  void Impreso(const zev::Resultado& r);

 private:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void Oculta();

  QWidget* m_ventana;
  std::array<QLabel*, 2> m_curva{};
  std::array<QPushButton*, 2> m_printC{};
  TextosCurva m_textos;
  SerieMedidas m_potencia;
  VistaCurva m_vista = VistaCurva::Oculta;
  bool m_grande = true;
  bool m_buscaVisible = false;
  int m_elegida = 1;
  bool m_existe = false;
  bool m_mostrada = false;
};

}  // namespace zev::av

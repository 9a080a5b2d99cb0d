#pragma once

// The print page of the contrast graph (FormDibujo): a second top-level
// window without a frame, kept out of the task bar, on white, with the
// printer's proportions: the graph, an optional logo, its own print button
// with its tip and a message that the page went to the printer. A click on
// the page closes it without printing.

#include "Resultado.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;

class PaginaGraficoCSF final : public QWidget {
  Q_OBJECT
 public:
  PaginaGraficoCSF();

  LienzoEjercicio* Lienzo() const { return m_lienzo; }
  EtiquetaClic* CmdPrint() const { return m_cmdPrint; }
  QLabel* TexPrintG() const { return m_tip; }
  QLabel* Logotipo() const { return m_logo; }
  QLabel* Mensaje() const { return m_mensaje; }
  QTimer& mensajero() { return m_mensajero; }
  void FijaTextos(const QString& tip, const QString& enviada);
  // The page at the screen's height with the ratio (width / height) of the
  // printer's page.
  void Dimensiona(int altoPixeles, double proporcion);
  // Form_Activate: the logo of the program folder, when asked and present,
  // 200 graph units wide (or 150 high for an upright picture).
  void ColocaLogo(bool mostrar, const QString& ruta, double pixelesPorUnidad);

  void CmdPrint_Click();
  void Form_Click();
  void mensajero_Timer();
  // The outcome of the last print, for the caller to report.
  const Resultado& ultimaImpresion() const { return m_resultado; }

 signals:
  void Impreso(const Resultado& r);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  LienzoEjercicio* m_lienzo = nullptr;
  EtiquetaClic* m_cmdPrint = nullptr;
  QLabel* m_tip = nullptr;
  QLabel* m_logo = nullptr;
  QLabel* m_mensaje = nullptr;
  QTimer m_mensajero;
  Resultado m_resultado;
};

}  // namespace zev

#pragma once

// The transient message panel "Mensaje": three centred lines on a white
// picture, hidden again by its timer "mensajero" after a delay (1000 ms in
// the exercises). A message shown while another is visible replaces it.

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class PanelMensaje : public QWidget {
  Q_OBJECT
 public:
  explicit PanelMensaje(int retardoMs, QWidget* padre = nullptr);

  // An empty line is hidden; the panel shows at once and the timer starts.
  void Muestra(const QString& linea0, const QString& linea1, const QString& linea2);
  // One-line message in the middle line.
  void Muestra(const QString& linea1) { Muestra({}, linea1, {}); }
  QString Linea(int i) const;
  bool LineaVisible(int i) const;
  QTimer& mensajero() { return m_mensajero; }

 signals:
  // The timer fired and the panel is hidden.
  void Oculto();
  // Linea_Click: a press on message line k (0..2).
  void LineaPulsada(int k);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  void mensajero_Timer();

  QWidget* m_mensajito = nullptr;
  std::array<QLabel*, 3> m_lineas{};
  QTimer m_mensajero;
};

}  // namespace zev

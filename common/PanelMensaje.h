#pragma once

// The transient message panel "Mensaje" of the administrator, the menu and
// the exercises: three centred lines on an inner panel "Mensajito", hidden
// again by its timer "mensajero" after a delay, or, for a notice the user
// must read (a failure, a collision), only when it is clicked. A message
// shown while another is visible replaces it. The programs differ only in the panel's
// size, its colours, the names of the lines and what a click does; those
// are the panel's form.

#include "Disposicion.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace zev {

class EtiquetaClic;

// Temporal: hidden by the timer (or a click); HastaClic: stays until clicked.
enum class Permanencia { Temporal, HastaClic };

struct FormaMensaje {
  double anchoTwips = 4815;
  double altoTwips = 1815;
  // The inner panel within the panel.
  RectTw interior{240, 240, 4335, 1335};
  // The lines stand one under another from this height of the inner panel.
  double arribaLineasTwips = 120;
  double altoLineaTwips = 400;
  // The object name of line i: the pattern with %1 for i.
  QString nombreLinea = QStringLiteral("Linea%1");
  // A style sheet for the panel; empty: the program colours it itself.
  QString estilo = QStringLiteral(
      "#Mensaje{background:rgb(60,60,100);} #Mensajito{background:white;} QLabel{color:rgb(0,0,128);}");
  int retardoMs = 1000;

  // The exercises' white box.
  static FormaMensaje Ejercicio(int retardoMs);
  // The administrator's and the menu's box, coloured by their theme.
  static FormaMensaje Programa(int retardoMs);
};

class PanelMensaje : public QWidget {
  Q_OBJECT
 public:
  explicit PanelMensaje(const FormaMensaje& forma, QWidget* padre = nullptr);
  // The exercises' form with that delay.
  explicit PanelMensaje(int retardoMs, QWidget* padre = nullptr);

  // An empty line is hidden; the panel shows at once and, for a temporal
  // message, the timer starts.
  void Muestra(const QString& linea0, const QString& linea1, const QString& linea2,
               Permanencia permanencia = Permanencia::Temporal);
  // One-line message in the middle line.
  void Muestra(const QString& linea1) { Muestra({}, linea1, {}); }
  QString Linea(int i) const;
  bool LineaVisible(int i) const;
  QTimer& mensajero() { return m_mensajero; }
  // Where the panel stands each time it shows, asked with its size; by
  // default it stays where it was put.
  void FijaLugar(std::function<QPoint(QSize)> lugar) { m_lugar = std::move(lugar); }
  // Runs `accion` once, when the panel next hides (by its timer, or the
  // click on a held notice), after Oculto: an end that waits until the
  // message saying the results were saved has been shown.
  void PendienteAlOcultar(std::function<void()> accion) { m_pendiente = std::move(accion); }
  bool hayPendiente() const { return static_cast<bool>(m_pendiente); }
  // For the program's theme and for messages it writes line by line.
  QWidget* Mensajito() const;
  EtiquetaClic* EtiquetaLinea(int i) const { return m_lineas[i]; }

 signals:
  // The timer fired, or a held notice was clicked, and the panel is hidden.
  void Oculto();
  // Linea_Click: a press on message line k (0..2).
  void LineaPulsada(int k);
  // A click (press and release) on the inner panel or one of its lines.
  void Pulsado();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  void mensajero_Timer();
  void Mensajito_Click();
  // Widens the panel about its centre for a line longer than its design
  // (a failure's text), and gives it back its designed width otherwise.
  void AjustaAnchoA(const std::array<const QString*, 3>& textos);

  EtiquetaClic* m_mensajito = nullptr;
  std::array<EtiquetaClic*, 3> m_lineas{};
  QTimer m_mensajero;
  Permanencia m_permanencia = Permanencia::Temporal;
  std::function<QPoint(QSize)> m_lugar;
  std::function<void()> m_pendiente;
  int m_anchoDisenoPixeles = 0;
  int m_anchoInteriorPixeles = 0;
};

}  // namespace zev

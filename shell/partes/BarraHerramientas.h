#pragma once

// The toolbar: the shell's command buttons, each in its frame, and the
// exercise's own buttons, laid out in one row from its right end as the
// exercise describes it (which places, in which order, with which tips,
// at which pitch). Places not in the description stay hidden.

#include "DescripcionBarra.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPixmap;
class QWidget;

namespace zev {

class EtiquetaClic;

// The shell's row from its right end: start, help, [reader], binaural,
// preferences, print, [progress], load, save, erase, preview, leave; each
// shell button's tip is the TexCmd line of its number.
std::vector<PuestoBarra> PuestosBarraShell(const ComponentesEjercicio& componentes);
// The shell's geometry: cells of 0.09 H centred on the screen under the
// header strip.
MedidasBarra MedidasBarraShell(double anchoTwips, double altoTwips, int puestos);
// The anaglyph tests' toolbar: frames of side 2v (v = 4.5 % of the screen
// height, whole twips), the row exactly as wide as its frames, centred on
// the screen at 1.6 v from the top, buttons of 1.6 v.
MedidasBarra MedidasBarraCentrada(double anchoTwips, double altoTwips, int puestos);

// A toolbar of cells 0.09 of the screen's height (whole twips), buttons
// 0.8 of a cell, the margin of a button its whole half of what is left,
// the row centred on the screen 1.2 header heights (0.06 of the height)
// down.
MedidasBarra MedidasBarraCeldas(double anchoTwips, double altoTwips, int puestos);

class BarraHerramientas : public QObject {
  Q_OBJECT
 public:
  // The controls are made on the window; registra hands each to the form.
  // The buttons get their pictures from PintaBotones.
  BarraHerramientas(QWidget* ventana, const std::function<void(QWidget*)>& registra);

  // Gives every button that has no picture yet the shell's symbol; a
  // picture set before (the session's podium) stays. The symbols are drawn
  // with text, so the form draws them while its start-up timer waits, not
  // while it is being made.
  void PintaBotones() const;

  QLabel* Celda(Boton b) const { return m_celdas[static_cast<int>(b)]; }
  EtiquetaClic* BotonDe(Boton b) const { return m_botones[static_cast<int>(b)]; }
  // The right edge of the row's shown frames, in twips; 0 with none.
  double DerechaVisibleTw() const;
  // The exercise's own button k with the frame it stands in.
  void FijaPropio(int k, QLabel* celda, QWidget* boton);
  // The exercise's own button k and its frame hidden (a place left out).
  void OcultaPropio(int k) const;

  void FijaCelda(const QPixmap& celda);
  // Makes ahead, for the row as Coloca will lay it out, the frame picture
  // celda and each shell button's picture stretched to their places' sizes,
  // so that the first paint finds them made (ImagenAjustada). An
  // exercise's own frame and button paint as it made them.
  void PreparaImagenes(const std::vector<PuestoBarra>& puestos, const MedidasBarra& m, const QPixmap& celda,
                       qreal escala) const;
  // The row; tip(t) is the label of tip line t.
  void Coloca(const std::vector<PuestoBarra>& puestos, const MedidasBarra& m,
              const std::function<QLabel*(int)>& tip) const;
  // The questions that open from buttons of the row (save, print,
  // preferences) and the end dialog by the description's rule, from the
  // frames as placed.
  void ColocaPreguntas(const ColocacionPreguntas& regla, const std::vector<std::pair<QWidget*, Boton>>& preguntas,
                       QWidget* cuadroFinal) const;
  // One frame and button at izquierda on the row's line, with its tip; the
  // button corridoTw further right than its inset.
  static void ColocaPuesto(QLabel* celda, QWidget* boton, double izquierda, double hundidoTw, const MedidasBarra& m,
                           QLabel* tip, double corridoTw = 0);

 private:
  std::array<QLabel*, kBotonesBarra> m_celdas{};
  std::array<EtiquetaClic*, kBotonesBarra> m_botones{};
  std::vector<std::pair<QLabel*, QWidget*>> m_propios;
};

}  // namespace zev

#pragma once

// The view button of the tachistoscopes: a backdrop and a button at the
// right end of the toolbar's line that switch between the settings view
// and the results view, with a tip under it naming the view a click
// brings. An exercise creates it with the tip line it uses, gives it the
// two texts and places it from its theme; the switch itself is the
// exercise's, on the button's Click.

#include "MedidasTema.h"

#include "Disposicion.h"

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace zev {

class EtiquetaClic;

class BotonVista : public QObject {
  Q_OBJECT
 public:
  BotonVista(QWidget* form, QLabel* tip);

  // The tip of each value of the view flag: 0 the results view is on show
  // (a click brings the data), 1 the settings view.
  void FijaTextos(const QString& enResultados, const QString& enAjustes) { m_textos = {enResultados, enAjustes}; }
  // The tip of the view flag, centred under the backdrop.
  void MuestraTexto(int vistaDatos);
  const QString& Texto(int vistaDatos) const { return m_textos[vistaDatos == 0 ? 0 : 1]; }
  // The backdrop at fondo, the button of side lado inset by margen.
  void Coloca(const RectTw& fondo, double margen, double lado);
  // At the right end of the toolbar's line of the theme's measures: a cell
  // 480 twips in from the screen's right edge, 80 above the buttons' row.
  void ColocaEnTema(double anchoPantallaTw, const MedidasTema& m);

  EtiquetaClic* boton() const { return m_boton; }
  QLabel* fondo() const { return m_fondo; }
  QLabel* tip() const { return m_tip; }

 signals:
  void Click();

 private:
  QLabel* m_fondo = nullptr;
  EtiquetaClic* m_boton = nullptr;
  QLabel* m_tip = nullptr;
  std::array<QString, 2> m_textos;
};

}  // namespace zev

/*
 * Shows a two-line question with two or three label buttons and passes their clicks on as the
 * panel's signals. The panel starts hidden and Alterna switches it. EscribeLineas takes its lines
 * as they come, so any padding by RellenoPregunta::Aplica has to be done before the call.
 */
#include "PanelPregunta.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QLabel>

#include <algorithm>

namespace zev {

int RellenoPregunta::Blancos(qsizetype largo) const {
  const int d = std::max(1, divisor);
  // With base 20 and divisor 2, a line of 12 gets 20 - 6 = 14 blanks. A long line gets none, and a
  // divisor below 1 counts as 1.
  return std::max(0, base - static_cast<int>(largo) / d);
}

QString RellenoPregunta::Aplica(const QString& linea) const { return QString(Blancos(linea.size()), u' ') + linea; }

PanelPregunta::PanelPregunta(const QString& nombre, const QString& nombreMensaje, const QString& nombreOK,
                             const QString& nombreCancela, QWidget* padre)
    : QWidget(padre) {
  setObjectName(nombre);
  // A QWidget subclass needs this for a style sheet's background to be painted.
  setAttribute(Qt::WA_StyledBackground);
  DimensionaTw(this, 4335, 2295);
  hide();
  m_mensa = new QLabel(this);
  m_mensa->setObjectName(nombreMensaje);
  m_mensa->setTextFormat(Qt::PlainText);
  ColocaTw(m_mensa, {120, 120, 4095, 1300});
  const auto boton = [this](const QString& n, double izquierda) {
    auto* b = new EtiquetaClic(this);
    b->setObjectName(n);
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    ColocaTw(b, {izquierda, 1560, 1500, 500});
    return b;
  };
  m_ok = boton(nombreOK, 480);
  m_cancela = boton(nombreCancela, 2355);
  connect(m_ok, &EtiquetaClic::Click, this, &PanelPregunta::Aceptada);
  connect(m_cancela, &EtiquetaClic::Click, this, &PanelPregunta::Cancelada);
}

EtiquetaClic* PanelPregunta::AnadeBoton(const QString& nombre) {
  // A second call returns the button already made and ignores the new name, so Tercera is not
  // connected twice.
  if (m_tercero) return m_tercero;
  m_tercero = new EtiquetaClic(this);
  m_tercero->setObjectName(nombre);
  m_tercero->setAlignment(Qt::AlignCenter);
  m_tercero->setCursor(Qt::PointingHandCursor);
  // The gap is (4335 - 3900) / 4 = 108.75, which puts the buttons at 108.75, 1517.5 and 2926.25.
  const double ancho = 1300, hueco = (4335 - 3 * ancho) / 4;
  ColocaTw(m_ok, {hueco, 1560, ancho, 500});
  ColocaTw(m_tercero, {2 * hueco + ancho, 1560, ancho, 500});
  ColocaTw(m_cancela, {3 * hueco + 2 * ancho, 1560, ancho, 500});
  connect(m_tercero, &EtiquetaClic::Click, this, &PanelPregunta::Tercera);
  return m_tercero;
}

void PanelPregunta::EscribeLineas(const QString& linea1, const QString& linea2) {
  m_mensa->setText(u'\n' + linea1 + u'\n' + linea2);
}

QString PanelPregunta::Linea(int k) const {
  const QStringList lineas = m_mensa->text().split(u'\n');
  return k >= 0 && k < lineas.size() ? lineas[k] : QString();
}

bool PanelPregunta::Alterna() {
  setVisible(!isVisible());
  if (isVisible()) raise();
  // Read again rather than assumed: while the parent is hidden, isVisible stays false even after
  // setVisible(true).
  return isVisible();
}

}  // namespace zev

/*
 * Holds the theme colours and the helpers that put colours on widgets, either as style-sheet text
 * or through the palette. The palette helpers start from the widget's present palette and change
 * only the roles they name, so its other colours stay. PintaCabeza and PintaPregunta build on
 * PintaColores.
 */
#include "PaletaTema.h"

#include "EtiquetaClic.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QList>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <vector>

namespace zev {

PaletaTema PaletaEjercicio(bool oscuro) {
  if (oscuro)
    return {{78, 62, 57}, {90, 71, 112}, {71, 78, 112}, {233, 237, 244}, {37, 37, 37}, {255, 255, 0}, {52, 85, 125}};
  return {{79, 129, 189}, {233, 237, 244}, {208, 216, 232}, {20, 20, 70}, {208, 216, 232}, {255, 0, 0}, {79, 129, 189}};
}

QString EstiloColores(const QColor& texto, const QColor& fondo) {
  // name() gives "#rrggbb", so (78, 62, 57) becomes "#4e3e39"; any transparency of the colour is
  // dropped.
  return QStringLiteral("color:%1;background:%2;").arg(texto.name(), fondo.name());
}

QString EstiloTexto(const QColor& texto) {
  return QStringLiteral("color:%1;background:transparent;").arg(texto.name());
}

void PintaColores(QWidget* w, const QColor& texto, const QColor& fondo) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::WindowText, texto);
  paleta.setColor(QPalette::Window, fondo);
  w->setPalette(paleta);
  w->setAutoFillBackground(true);
}

void PintaLista(QAbstractScrollArea* lista, const QColor& texto, const QColor& fondo) {
  QPalette paleta = lista->palette();
  for (const QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text}) paleta.setColor(rol, texto);
  for (const QPalette::ColorRole rol : {QPalette::Window, QPalette::Base}) paleta.setColor(rol, fondo);
  lista->setPalette(paleta);
  // The rows are drawn on the viewport, a child widget, so the fill is switched on there and not
  // on the list.
  lista->viewport()->setAutoFillBackground(true);
}

// The fonts are read before the sheet is set, since afterwards they may already be changed. Both
// lists keep the same order, and only a font that differs is set again, which spares needless
// work. Controls at any depth are covered, but not the panel's own font.
void FijaHojaConLetras(QWidget* panel, const QString& hoja) {
  const QList<QWidget*> controles = panel->findChildren<QWidget*>();
  std::vector<QFont> letras;
  letras.reserve(controles.size());
  for (const QWidget* w : controles) letras.push_back(w->font());
  panel->setStyleSheet(hoja);
  for (qsizetype k = 0; k < controles.size(); ++k)
    if (controles[k]->font() != letras[k]) controles[k]->setFont(letras[k]);
}

void PintaTexto(QWidget* w, const QColor& texto) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::WindowText, texto);
  w->setPalette(paleta);
  w->setAutoFillBackground(false);
}

void PintaFondo(QWidget* w, const QColor& fondo) {
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::Window, fondo);
  w->setPalette(paleta);
  w->setAutoFillBackground(true);
}

void PintaCampo(QWidget* campo, const QColor& texto) {
  // A line edit draws its letters with Text and its ground with Base, not with the label roles.
  QPalette paleta = campo->palette();
  paleta.setColor(QPalette::Text, texto);
  paleta.setColor(QPalette::Base, Qt::transparent);
  campo->setPalette(paleta);
  campo->setAutoFillBackground(false);
}

void PintaCabeza(QWidget* cabeza, const QColor& fondo) { PintaColores(cabeza, QColor(233, 237, 244), fondo); }

void PintaPregunta(QWidget* panel) {
  const QColor marino(0, 0, 128);
  PintaColores(panel, marino, QColor(233, 237, 244));
  for (EtiquetaClic* boton : panel->findChildren<EtiquetaClic*>()) {
    // A plain frame is drawn in the WindowText colour, navy here for buttons that inherit the
    // panel's palette.
    boton->setFrameStyle(QFrame::Box | QFrame::Plain);
    boton->setLineWidth(1);
  }
  // A line edit draws its frame from the window colour: it keeps the
  // system's, not the panel's.
  for (QLineEdit* campo : panel->findChildren<QLineEdit*>()) {
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Window, QApplication::palette(campo).color(QPalette::Window));
    campo->setPalette(paleta);
  }
}

}  // namespace zev

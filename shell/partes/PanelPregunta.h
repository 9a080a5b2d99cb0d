#pragma once

// A question panel under a toolbar button (save, preferences, print): two
// lines of text over an OK and a Cancel button. How a program pads the
// lines of its question is data, so that one panel serves every program.

#include "DescripcionPreguntas.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace zev {

class EtiquetaClic;

class PanelPregunta : public QWidget {
  Q_OBJECT
 public:
  // The object names of the panel, its text and its two buttons.
  PanelPregunta(const QString& nombre, const QString& nombreMensaje, const QString& nombreOK,
                const QString& nombreCancela, QWidget* padre);

  QLabel* Mensa() const { return m_mensa; }
  EtiquetaClic* BotonOK() const { return m_ok; }
  EtiquetaClic* BotonCancela() const { return m_cancela; }
  // A third answer between OK and Cancel (erase, add, cancel): the three
  // buttons spread evenly across the panel. Once.
  EtiquetaClic* AnadeBoton(const QString& nombre);
  EtiquetaClic* BotonTercero() const { return m_tercero; }

  // The question on the panel's second and third text lines, padded.
  void EscribeLineas(const QString& linea1, const QString& linea2);
  // Text line k of the panel as written (0 is the empty first line), or
  // an empty text past the last.
  QString Linea(int k) const;
  // Shown on top, or hidden when it was showing; true when it shows now.
  bool Alterna();

 signals:
  void Aceptada();
  void Cancelada();
  void Tercera();

 private:
  QLabel* m_mensa = nullptr;
  EtiquetaClic* m_ok = nullptr;
  EtiquetaClic* m_cancela = nullptr;
  EtiquetaClic* m_tercero = nullptr;
};

}  // namespace zev

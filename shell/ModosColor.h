#pragma once

// The colour modes of an exercise (0 normal, 1 anaglyph, 2 syntonic): the
// colour table, the mode in force and the text/highlight swap flag, turned
// into the four colours the exercise draws with; and the colour panel
// "FrmColor" that shows them. Exercises without colour modes do not take it.

#include "FicheroPrefe.h"
#include "PanelPulsable.h"

#include <QColor>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

struct ColoresEnUso {
  QColor fondo;
  QColor texto;
  QColor resalte;
  QColor marco;
};

class ModosColor : public QObject {
  Q_OBJECT
 public:
  explicit ModosColor(QWidget* form);

  TablaColores& tabla() { return m_tabla; }
  const TablaColores& tabla() const { return m_tabla; }
  int modo() const { return m_modo; }
  void FijaModo(int modo) { m_modo = modo; }
  bool cambio() const { return m_cambio; }
  void FijaCambio(bool cambio) { m_cambio = cambio; }
  const ColoresEnUso& colores() const { return m_colores; }
  PanelPulsable* FrmColor() const { return m_frmColor; }

  // The names of the three modes and the captions of colour A and colour B.
  void FijaTextos(const std::array<QString, 3>& nombresModo, const QString& textoA, const QString& textoB,
                  const QString& fondo, const QString& marco);
  // Derives the colours in force and shows them in the panel.
  void AplicaColores();
  // Colours the panel with the interface theme (title strip, stripes, text).
  void AplicaTema(const QColor& titulo, const QColor& raya1, const QColor& raya2, const QColor& texto);

 signals:
  // The mode changed by a click on its name or the panel's title band.
  void ModoCambiado();
  // A press on colour row k = 1..4 (background, text, highlight, frame)
  // outside its caption and swatch; a click on the caption; on the swatch.
  void BandaPulsada(int k);
  void LblCol_Click(int k);
  void ColFig_Click(int k);

 protected:
  // A press on a caption or swatch belongs to it alone: the panel's band
  // press must not act on the same click.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LblColor_Click();
  void FrmColor_MouseDown(double yTwips);

  TablaColores m_tabla = ColoresDefecto();
  int m_modo = 0;
  bool m_cambio = true;
  ColoresEnUso m_colores;
  std::array<QString, 3> m_nombresModo;
  QString m_textoA;
  QString m_textoB;
  PanelPulsable* m_frmColor = nullptr;
  EtiquetaClic* m_lblColor = nullptr;
  std::array<QLabel*, 5> m_lblCol{};
  std::array<QLabel*, 5> m_colFig{};
  std::array<QWidget*, 6> m_shC{};
};

}  // namespace zev

#pragma once

// The options panel "CTipo" of the tachistoscopes: a title band and rows
// of equal height under it, each a band with a caption on the left and a
// value on the right. A press on the panel gives the row under it,
// Int((rows + 1) * y / height) - 1, so the title band is row -1 and is
// ignored; a press on a row's caption or value gives that row and goes no
// further. One row may show the chosen font, written in that font and
// centred in its band; the form fills it and opens the font chooser from it.

#include "DescripcionPanelOpciones.h"

#include <QObject>

#include <vector>

class QColor;
class QFont;
class QLabel;
class QWidget;

namespace zev {

class EtiquetaClic;
class PanelPulsable;

class PanelOpciones : public QObject {
  Q_OBJECT
 public:
  PanelOpciones(const DescripcionPanelOpciones& d, QWidget* form);

  PanelPulsable* CTipo() const { return m_cTipo; }
  int filas() const { return static_cast<int>(m_lblLetra.size()); }
  int filaLetra() const { return m_filaLetra; }
  QLabel* LblOpciones() const { return m_lblOpciones; }
  EtiquetaClic* LblLetra(int fila) const { return m_lblLetra[fila]; }
  EtiquetaClic* LblNum(int fila) const { return m_lblNum[fila]; }
  QWidget* ShapeL(int fila) const { return m_shapeL[fila]; }

  // Another width: the rows and the value column follow it.
  void FijaAncho(double anchoTw);
  void FijaTitulo(const QString& texto);
  void FijaCaption(int fila, const QString& texto);
  void FijaValor(int fila, const QString& texto);
  // The font row: the name written in its font, moved so that a line of
  // that font stands centred in the row's band.
  void MuestraLetra(const QFont& letra, const QString& nombre);
  // The title band and its caption, the striped row bands and the text.
  void AplicaTema(const QColor& titulo, const QColor& banda1, const QColor& banda2, const QColor& texto);

  // The row under a press at y twips from the panel's top: -1 the title.
  int FilaEn(double yTwips) const;

 signals:
  // A press on a row other than the font row (never on the title).
  void FilaPulsada(int fila);
  // A press on the font row.
  void LetraPulsada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Coloca();
  void Pulsa(int fila);

  DescripcionPanelOpciones m_d;
  int m_filaLetra = -1;
  PanelPulsable* m_cTipo = nullptr;
  QWidget* m_tituloBanda = nullptr;
  QLabel* m_lblOpciones = nullptr;
  std::vector<QWidget*> m_shapeL;
  std::vector<EtiquetaClic*> m_lblLetra;
  std::vector<EtiquetaClic*> m_lblNum;
};

}  // namespace zev

#pragma once

// The settings summary of a results view (SDatos): a title, then one row a
// data field, its caption (LabelS<k>) beside its value (SDato<k>), then
// lines that stand alone across the panel (the font, the content). A panel
// of a fixed size in twips, shown with the results (or in the data panel's
// place while the search is open), filled by the exercise.

#include <QWidget>

#include <vector>

class QLabel;

namespace zev {

class ResumenDatos final : public QWidget {
  Q_OBJECT
 public:
  ResumenDatos(int filas, int lineas, double anchoTwips, double altoTwips, QWidget* padre);

  int filas() const { return static_cast<int>(m_labelS.size()); }
  // The title stands above the rows (LabelS<filas>).
  QLabel* Titulo() const { return m_titulo; }
  QLabel* LabelS(int k) const { return m_labelS[k]; }
  // Values of the rows first, then the free lines.
  QLabel* SDato(int k) const { return m_sDato[k]; }
  void Fija(int k, const QString& caption, const QString& valor);
  // The theme's background, the line under each row and the text.
  void Colorea(const QColor& fondo, const QColor& franja, const QColor& texto);

 private:
  QLabel* m_titulo = nullptr;
  std::vector<QLabel*> m_labelS;
  std::vector<QLabel*> m_sDato;
};

}  // namespace zev

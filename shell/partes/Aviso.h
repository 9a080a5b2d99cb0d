#pragma once

// The instruction screen shown before a run: a panel over the whole window
// in the field's background with its lines of text at fixed tenths of the
// height, centred. A click anywhere on it, a line included, reports
// Pulsado once; the exercise hides it and starts its run.

#include <QColor>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPixmap;

namespace zev {

class Aviso final : public QWidget {
  Q_OBJECT
 public:
  // decimas: the tenth of the height each line stands at, top down (or the
  // part of it, FijaPartes).
  Aviso(std::vector<int> decimas, QWidget* padre);

  int lineas() const { return static_cast<int>(m_lineas.size()); }
  QLabel* LblAviso(int k) const { return m_lineas[k]; }
  void FijaTexto(int k, const QString& texto);
  // The lines take their letter (bold Arial 14) when the notice is first
  // laid out to show instead of from the start, so that a window whose
  // first screen does not show the notice prepares no letter for it; a
  // letter given to a line before then is replaced. Off unless asked.
  void LetraAlColocar();
  // The lines' places are parts of the height in `partes` (10 unless set:
  // the tenths the constructor names); 20 places them at twentieths.
  void FijaPartes(int partes) { m_partes = partes; }
  // A notice of a fixed size in twips, centred on the window, instead of
  // one that covers it; a size of 0 covers the window again.
  void FijaTamano(double anchoTwips, double altoTwips);
  // Lines drawn on the notice, in twips from its top left, each
  // `grosorPixeles` wide (a fixation mark in its middle).
  struct Trazo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  void FijaTrazos(std::vector<Trazo> trazos, int grosorPixeles, const QColor& color);
  // Another set of lines in a colour and width of its own, drawn after
  // those already given (samples of a stimulus in its two colours).
  void AnadeTrazos(std::vector<Trazo> trazos, int grosorPixeles, const QColor& color);
  // Line k centred on this fraction of the width instead of the middle
  // (a word under a sample on one side).
  void FijaCentroLinea(int k, double fraccionAncho);
  // Two pictures shown at their natural size, ImgAviso(0) centred across
  // the notice with its top at part `parteArriba` of the height (in the
  // notice's parts), ImgAviso(1) with its left at the width less 1.2 times
  // its own width, centred on ImgAviso(0)'s height. A click on either is a
  // click on the notice. A null picture leaves its place empty.
  void FijaImagenes(const QPixmap& principal, int parteArriba, const QPixmap& lateral);
  QLabel* ImgAviso(int k) const { return m_imagenes[k]; }
  // A box of its own colour inside the notice, centred on it, round its
  // lines and pictures with `margenTwips` about them (an instruction box on
  // a background of another colour), named `nombre`. A click on it is a
  // click on the notice. None unless set.
  void FijaCaja(const QString& nombre, const QColor& color, double margenTwips);
  QWidget* Caja() const { return m_caja; }
  // Covers the window, takes the colours and shows over everything.
  void Muestra(const QColor& fondo, const QColor& texto);

 signals:
  void Pulsado();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Coloca();

  std::vector<int> m_decimas;
  int m_partes = 10;
  bool m_letraPendiente = false;
  double m_anchoTwips = 0;
  double m_altoTwips = 0;
  struct GrupoTrazos {
    std::vector<Trazo> trazos;
    int grosor = 1;
    QColor color;
  };
  std::vector<GrupoTrazos> m_grupos;
  std::vector<double> m_centros;
  std::vector<QLabel*> m_lineas;
  std::array<QLabel*, 2> m_imagenes{};
  int m_parteImagen = 0;
  QColor m_fondo;
  QWidget* m_caja = nullptr;
  double m_margenCaja = 0;
};

}  // namespace zev

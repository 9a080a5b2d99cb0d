#pragma once

// The notice of the self-test: Maviso covers the window and holds Aviso
// (70 % of it each way, centred) with the labels LblAviso(0..11), the
// cover pictures Tape(0..2), the red arrow under the sample and the button
// CmdSalta that skips the eye. Before each eye it tells the distance, the
// eye to measure and the eye to cover; after the third it shows the three
// results. A click anywhere on it asks to go on.

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace zev::av {

// The language lines the notice is made of.
struct LineasAviso {
  QString titulo;      // General line 119
  QString distancia;   // Idioma line 95
  QString pantalla;    // Idioma line 666
  QString ojoAMedir;   // Idioma line 705
  QString continuar;   // Idioma line 234
  std::array<QString, 18> grupos;  // Grupos lines 300..317
};

struct DatosAviso {
  double distanciaCm = 0;
  double anchoCm = 0;
  double altoCm = 0;
  int ojo = 0;  // 0 O.D., 1 O.I., 2 A.O.
  std::array<double, 3> resultados{};
};

// The texts of LblAviso(0..11); numbers as plain number text.
std::array<QString, 12> TextosAviso(const LineasAviso& l, const DatosAviso& d);

class AvisoAutoTestAV : public QWidget {
  Q_OBJECT
 public:
  explicit AvisoAutoTestAV(QWidget* ventana);

  // MuestraAvisoOjo: the notice of the eye, or the results when final.
  // The skip button's caption, in the language of the tables.
  void FijaTextoSalta(const QString& texto);
  void Muestra(const std::array<QString, 12>& textos, int ojo, bool resultados);

  QWidget* Aviso() const { return m_aviso; }
  QLabel* LblAviso(int i) const { return m_lbl[i]; }
  QLabel* Tape(int i) const { return m_tape[i]; }
  QWidget* Flecha() const { return m_flecha; }
  QPushButton* CmdSalta() const { return m_salta; }

 signals:
  void Pulsado();
  void Salta();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Coloca(bool resultados);

  QWidget* m_aviso = nullptr;
  std::array<QLabel*, 12> m_lbl{};
  std::array<QLabel*, 3> m_tape{};
  QWidget* m_flecha = nullptr;
  QPushButton* m_salta = nullptr;
};

}  // namespace zev::av

#pragma once

// The end dialog: leaving with unsaved results asks whether to save them
// first (yes saves and ends, no ends, cancel stays). Its two caption
// lines and its buttons are set from the language tables; the third line
// names the file a save would write.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

class CuadroFinal : public QWidget {
  Q_OBJECT
 public:
  explicit CuadroFinal(QWidget* padre);

  // Line 0 and 1 the question, line 2 the file name.
  QLabel* Linea(int i) const { return m_lineas[i]; }
  EtiquetaClic* BotonSi() const { return m_si; }
  EtiquetaClic* BotonNo() const { return m_no; }
  EtiquetaClic* BotonCancela() const { return m_cancela; }

  void FijaTextos(const QString& linea0, const QString& linea1, const QString& si, const QString& cancela);
  // Shows the question for the file on top of the window.
  void Pregunta(const QString& fichero);

 signals:
  void Si();
  void No();
  void Cancela();

 private:
  std::array<QLabel*, 3> m_lineas{};
  EtiquetaClic* m_si = nullptr;
  EtiquetaClic* m_no = nullptr;
  EtiquetaClic* m_cancela = nullptr;
};

}  // namespace zev

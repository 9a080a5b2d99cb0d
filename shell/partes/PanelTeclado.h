#pragma once

// The on-screen numeric keypad "Teclado" of the exercises that take digits
// on the field. Keys 0 to 9 are the digits and 10 deletes; the rest depend
// on the form. ConSalida (the counting screen): a wide Exit key on top,
// then 7 8 9, 4 5 6, 1 2 3 and delete 0 OK (11 OK, 12 Exit). ConRepite (the
// central tachistoscope): 7 8 9, 4 5 6, 1 2 3 and delete 0 repeat (11, a
// circular arrow). Flechas (the group tachistoscope's arrow pad
// "Flechado"): 7 8 9, 4 _ 6, 1 2 3 without captions, for the caller's
// arrows, then 5 delete, a gap and 0 repeat. A click reports the key's
// number.

#include <QWidget>

#include <vector>

namespace zev {

class EtiquetaClic;

class PanelTeclado final : public QWidget {
  Q_OBJECT
 public:
  enum class Forma { ConSalida, ConRepite, Flechas };
  static constexpr int kTeclaBorra = 10;
  static constexpr int kTeclaOK = 11;
  static constexpr int kTeclaRepite = 11;
  static constexpr int kTeclaSalir = 12;
  static constexpr int kFlechaBorra = 5;
  static constexpr int kFlechaRepite = 0;

  explicit PanelTeclado(QWidget* padre, Forma forma = Forma::ConSalida);

  int teclas() const { return static_cast<int>(m_teclas.size()); }
  EtiquetaClic* Tecla(int k) const { return m_teclas[k]; }
  // The captions of OK and Exit (the form with them).
  void FijaTextos(const QString& ok, const QString& salir);
  void Colorea(const QColor& fondo, const QColor& texto);

 signals:
  void Tecla_Click(int k);

 private:
  Forma m_forma;
  std::vector<EtiquetaClic*> m_teclas;
};

}  // namespace zev

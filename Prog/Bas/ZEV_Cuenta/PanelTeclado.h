#pragma once

// The on-screen keypad "Teclado" of the counting screen: a wide Exit key
// on top, then 7 8 9, 4 5 6, 1 2 3 and delete 0 OK. Keys 0 to 9 are the
// digits, 10 delete, 11 OK, 12 Exit; a click reports the key's number.

#include <QWidget>

#include <array>

namespace zev {

class EtiquetaClic;

class PanelTeclado final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTeclaBorra = 10;
  static constexpr int kTeclaOK = 11;
  static constexpr int kTeclaSalir = 12;

  explicit PanelTeclado(QWidget* padre);

  EtiquetaClic* Tecla(int k) const { return m_teclas[k]; }
  // The captions of OK and Exit.
  void FijaTextos(const QString& ok, const QString& salir);
  void Colorea(const QColor& fondo, const QColor& texto);

 signals:
  void Tecla_Click(int k);

 private:
  std::array<EtiquetaClic*, 13> m_teclas{};
};

}  // namespace zev

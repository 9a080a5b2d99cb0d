#pragma once

// The hidden input box "Entra" that holds the focus while an exercise runs:
// character keys go to KeyPress (the handler may swallow them), function
// and navigation keys to KeyDown.

#include <QLineEdit>

namespace zev {

class CajaEntrada : public QLineEdit {
  Q_OBJECT
 public:
  explicit CajaEntrada(QWidget* padre = nullptr);

  // While KeyDown and KeyPress are delivered: whether the key comes from the
  // numeric keypad (its digits share their key codes with the main row's).
  bool DelTecladoNumerico() const { return m_tecladoNumerico; }
  // While KeyDown and KeyPress are delivered: the key's code in the
  // programs' numbering (CodigosTecla.h), 0 outside them.
  int CodigoTecla() const { return m_codigoTecla; }

 signals:
  // keyAscii: the character's code (27 Esc, 13 Enter, 32 Space); set
  // *tragada to keep it from the box.
  void KeyPress(int keyAscii, bool* tragada);
  // keyCode: a Qt::Key value.
  void KeyDown(int keyCode);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool m_tecladoNumerico = false;
  int m_codigoTecla = 0;
};

}  // namespace zev

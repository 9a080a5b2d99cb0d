#pragma once

// One box of a password row: it takes the keyboard focus and hands every
// key to the form's handlers, and never shows what was typed: an empty box
// shows the glyph of "l", a filled one the glyph of "T" of the symbol font
// the programs were drawn with.

#include <QLabel>

namespace zev {

class CasillaClave : public QLabel {
  Q_OBJECT
 public:
  CasillaClave(int indice, QWidget* padre = nullptr);

  int Indice() const { return m_indice; }
  void Vacia();
  void Llena();
  bool EstaLlena() const { return m_llena; }

 signals:
  // keyAscii: the Windows-1252 code of the character typed.
  void KeyPress(int indice, int keyAscii);
  // keyCode: 8 backspace, 27 escape.
  void KeyDown(int indice, int keyCode);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  int m_indice;
  bool m_llena = false;
};

// Characters a password may hold: digits, letters, "Ñ" and "ñ".
bool EsCaracterClave(int codigo);

}  // namespace zev

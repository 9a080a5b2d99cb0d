#pragma once

// The key codes the programs compare a pressed key with (the system's
// virtual-key numbering): letters 65..90 whatever the case, the main row's
// digits 48..57, the keypad's digits 96..105, the arrows 37 (left), 38
// (up), 39 (right), 40 (down), F1..F12 112..123, Enter 13, Esc 27, space
// 32, backspace 8, tab 9; Page Up 33, Page Down 34, End 35, Home 36, Insert
// 45, Delete 46 and the keypad's Clear 12 (the keypad with Num Lock off sends
// these and the arrows); the keypad's * 106, + 107, - 109, / 111; the main
// row's plus (the "=+" key) 187 and minus 189. The keypad's digits and signs
// share Qt's key values with the main row's, so the keypad flag tells them
// apart. 0 for any other key.

namespace zev {

int CodigoTecla(int teclaQt, bool tecladoNumerico);

}  // namespace zev

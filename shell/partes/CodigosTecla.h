#pragma once

// The key codes the programs compare a pressed key with (the system's
// virtual-key numbering): letters 65..90 whatever the case, the main row's
// digits 48..57, the keypad's digits 96..105, the arrows 37 (left), 38
// (up), 39 (right), 40 (down), F1..F12 112..123, Enter 13, Esc 27, space
// 32, backspace 8, tab 9. The keypad's digits share Qt's key values with
// the main row's, so the keypad flag tells them apart. 0 for any other key.

namespace zev {

int CodigoTecla(int teclaQt, bool tecladoNumerico);

}  // namespace zev

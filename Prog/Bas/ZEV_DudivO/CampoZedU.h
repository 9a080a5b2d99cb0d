#pragma once

// The field of a run, as numbers: the active positions of a position set in
// answer order, and the places of the eight frames, of the answer boxes of
// the active positions and of the ready sign, in twips of the field. The
// form lays its controls out from these.

#include <QRectF>

#include <array>
#include <optional>
#include <vector>

namespace zev::zedu {

inline constexpr int kPosiciones = 8;
inline constexpr int kMaxCaracteres = 5;
inline constexpr int kCajas = kPosiciones * kMaxCaracteres;

// Entry 0 of the program's list is the count; here the count and the
// positions in increasing order.
struct ListaPosiciones {
  int cuenta = 0;
  std::array<int, kPosiciones> posiciones{};
};

// nullopt for a set outside 0..5: the caller keeps its list.
std::optional<ListaPosiciones> PosicionesDe(int conjunto);

// The measures of the field font: c the width of a character cell (two
// spacings and a "W"), h the height of a "J".
struct CeldaCaracter {
  double ancho = 0;
  double alto = 0;
};

struct DisposicionCampo {
  std::array<QRectF, kPosiciones> marcos;
  // Box b of the group of the i-th active position: b = i × n + j.
  std::vector<QRectF> cajas;
  int ultimaCaja = -1;
  // The ready sign and the verdicts: 3000 twips wide at 0.4 of the height.
  QPointF listo;
};

// W, H the field's size in whole twips; n characters a group, 1..5;
// margenH, margenV the side and top margins in per cent of W and H.
DisposicionCampo DisponeCampo(double W, double H, int n, const CeldaCaracter& celda, double margenH,
                              double margenV, const ListaPosiciones& lista);

}  // namespace zev::zedu

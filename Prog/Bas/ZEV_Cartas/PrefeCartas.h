#pragma once

// The cards game's preferences file Pref/PrefeCartas: line 1 the patient;
// line 2 working time (minutes), level, a reserved real, colour mode,
// distance, sound (1 on), card movement and board size as texts, a
// reserved flag and the eye code; lines 3 to 12 colour roles 0 to 9, their
// colour in mode 1 and in mode 2 (long colour values, a system colour with
// the high bit set kept as read); lines 13 to 16 the largest and smallest
// value of data fields 0 to 3. A file that ends after its colours keeps the
// built-in limits.

#include "DisposicionPrefe.h"

#include "Registro.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zev::cartas {

inline constexpr int kDatosCartas = 4;  // distance, working time, card movement, board size
inline constexpr int kRoles = 10;

// The system colour "button face", as a stored colour value.
inline constexpr int32_t kCaraBoton = -2147483633;

// Per role its colour in mode 1 and in mode 2.
using ColoresCartas = std::array<std::array<int32_t, 2>, kRoles>;

struct PrefeCartas {
  QString id = QStringLiteral("0");
  double minutos = 0;
  int nivel = 1;
  Valor reservadoReal = Valor::Numero(1);
  int modoColor = 1;
  double distancia = 0;
  int sonido = 1;
  QString movimiento = QStringLiteral("50");
  Valor reservadoBandera = Valor::Numero(1);
  QString tamano = QStringLiteral("96");
  int ojo = 1;
  ColoresCartas colores{};
  std::array<Limites, kDatosCartas> limites{};
  bool operator==(const PrefeCartas&) const = default;
};

PrefeCartas PrefeDefecto();
const ColoresCartas& ColoresDefecto();
const std::array<Limites, kDatosCartas>& LimitesDefecto();

// nullopt when the bytes do not read whole: a missing field, a level,
// colour mode or eye code out of range, a movement or size text that is no
// whole number, limits whose smallest is not below the largest.
std::optional<PrefeCartas> LeePrefeCartas(const QByteArray& bytes);
QByteArray BytesPrefeCartas(const PrefeCartas& p);

// A stored colour value as drawn: R + 256 G + 65536 B, or a system colour
// (high bit set) from the palette; button face is the palette's button.
QColor ColorDeValor(int32_t valor);
int32_t ValorDeColor(const QColor& color);

}  // namespace zev::cartas

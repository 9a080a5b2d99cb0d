#pragma once

// The menu's own preference files and the colour files it writes for the
// exercises: PrefeZEVV (screen, sounds, fonts, report header and slider
// limits), ColorZV and Color0 (the role colours), and the one-line CUE of a
// first run. The palettes, read by the exercises too, are in FicherosColor.

#include "Comunes.h"
#include "Decimales.h"
#include "FicherosColor.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zev {

// Minimum and maximum of each slider: pair 0 the screen size, pairs 1 to 5
// the five sound values.
using LimitesDeslizador = std::array<std::pair<int16_t, int16_t>, 6>;
LimitesDeslizador LimitesPorDefecto();

// The 36 colour boxes Prefe(4..39), box k at index k - 4.
using CajasColor = std::array<int16_t, 36>;
CajasColor CajasColorPorDefecto();

struct PreferenciasVision {
  float ancho = 102;
  float alto = 57;
  bool pulgadas = false;
  int16_t idioma = 0;
  float reservado = 0;
  int16_t ritmo = 60;
  int16_t paso = 1;
  float duracion = 50;
  int16_t agudo = 900;
  int16_t grave = 500;
  float divisor = 14.33f;
  int16_t letra = 18;
  int16_t letra2 = 18;
  int16_t fuente = 0;
  QString cabecera = QStringLiteral("ZEV Vision");
  LimitesDeslizador limites = LimitesPorDefecto();
  CajasColor cajas = CajasColorPorDefecto();
};

// The defaults, with the screen, language and sound values of Comunes.
PreferenciasVision PreferenciasDeComunes(const Comunes& comunes);

// Writes PrefeZEVV with the date of the save (empty at a first run).
Resultado GrabaPrefeZEVV(const QString& ruta, const PreferenciasVision& p, const QString& fecha);
// nullopt when the file is missing or shorter than its layout.
std::optional<PreferenciasVision> LeePrefeZEVV(const QString& ruta);

// ColorZV (twelve lines) and Color0 (six lines) from the colour boxes.
Resultado GrabaColorZV(const QString& ruta, const CajasColor& cajas);
Resultado GrabaColor0(const QString& ruta, const CajasColor& cajas);
std::optional<CajasColor> LeeColorZV(const QString& ruta);

Resultado GrabaCUE(const QString& ruta);

}  // namespace zev

#pragma once

// The contrast test's preferences (Pref/PrefeCSF, or the session preset
// Pref/Sta/StaCSF<code>): the patient ID, the nine data fields, the graph
// options and toggles, the tables block, the slider limits and the test
// frequencies chosen. The same block, from line 2 on, stands inside the
// results files.

#include "TablasCSF.h"

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::csf {

inline constexpr int kCamposCSF = 9;
inline constexpr int kParesLimites = 11;

struct LimiteCSF {
  double maximo = 0;
  double minimo = 0;
};

// The slider limits (maximum, minimum) of fields 0 to 8 and the two pairs
// not tied to a field.
std::array<LimiteCSF, kParesLimites> LimitesDefecto();

struct PrefeCSF {
  QString id;
  double distanciaCm = 300;      // Dato(0)
  int indiceFrecuencia = 9;      // position of Dato(1) in the frequency table
  int indiceContraste = 10;      // position of Dato(2) in the contrast table
  int sensibilidadLimite = 3;    // Dato(3)
  int modo = 0;                  // display: 0 sensitivity, 1 contrast
  int ladoMm = 100;              // Dato(4)
  int fondo = 180;               // Dato(5), grey level
  int difuminado = 30;           // Dato(6), % of the radius
  int pixeles = 133;             // the patch width in pixels, as last shown
  double ajusteX = 1;            // Dato(7)
  double mmPorTwip = 0.050125;
  double relacionXY = 1;         // Dato(8): 1 at every start
  // Repeated from Comunes when written.
  double anchoPantalla = 0;
  double altoPantalla = 0;
  bool pulgadas = false;
  // ChkNumeros, ChkColor, ChkID, ChkLogo.
  std::array<int, 4> graficas{1, 1, 1, 1};
  // ChkOjo: O.D., O.I., A.O.
  std::array<int, 3> ojos{0, 0, 1};
  int puntero = 1;
  int sonido = 1;
  int leyendas = 1;
  TablasCSF tablas = TablasDefecto();
  std::array<LimiteCSF, kParesLimites> limites = LimitesDefecto();
  // Flag 0 is kept and not used; flags 1..5 choose the test frequencies.
  std::array<bool, 6> seleccion{true, true, true, true, true, true};

  // Dato(1) and Dato(2): the table entries at the two indexes.
  float frecuencia() const;
  float contraste() const;
};

// The whole file; nullopt when it is missing or damaged (the caller
// applies the defaults).
std::optional<PrefeCSF> LeePrefeCSF(const QString& ruta, const PrefeCSF& base = {});
std::optional<PrefeCSF> LeePrefeCSF(const QByteArray& bytes, const PrefeCSF& base = {});
// From line 2 on, as a results file carries it, over `base`, the settings
// in force; nullopt when the block is damaged.
std::optional<PrefeCSF> LeeBloquePrefeCSF(LectorRegistros& l, const PrefeCSF& base);

void EscribeBloquePrefeCSF(EscritorRegistros& e, const PrefeCSF& p);
// The block as a results file carries it: lines 2 to 5 (line 5 ending with
// the sound toggle alone), the tables in plain numbers, no limits and no
// selection.
void EscribeBloquePrefeResultados(EscritorRegistros& e, const PrefeCSF& p);
QByteArray BytesPrefeCSF(const PrefeCSF& p);
Resultado GrabaPrefeCSF(const QString& ruta, const PrefeCSF& p);

}  // namespace zev::csf

#pragma once

// The two anaglyph targets of the fusional vergence test at their true
// separation: the prism dioptres of a twip from the screen width of Comunes
// and the working distance, the targets' places about the centre, their
// drawing with the pen OR-ed into the pixels (so that where the red and
// the green target overlap both colours add), the motion of the separation
// by the time elapsed on the clock, and the keyboard's step grid.

#include <QColor>
#include <QPointF>

#include <cstdint>
#include <optional>

class QImage;

namespace zev::vergencias {

// Prism dioptres per twip of displacement on a form W twips wide, from the
// screen width (cm, or inches with the flag) and the distance in cm;
// nullopt when a length or the distance is not positive.
std::optional<double> DioptriasTwip(double anchoPantalla, bool pulgadas, double anchoFormaTw, double distanciaCm);

// Half a target's width in twips: thousandths of the form's width.
inline double MedioTamano(double tamano, double anchoFormaTw) { return tamano * anchoFormaTw / 1000; }

// The centre the targets move about: half a target size left of and above
// the field's middle, as whole twips.
QPointF CentroBlancos(double anchoCampoTw, double altoCampoTw, double s);

// Where each target stands for a displacement d: horizontal, green at
// x0 - d and red at x0 + d; vertical, green at y0 + d and red at y0 - d.
struct PosicionesBlancos {
  QPointF verde, rojo;
};
PosicionesBlancos ColocaBlancos(QPointF centro, double d, int orientacion);

// The target shapes (TipoBlanco).
enum class TipoBlanco { Cuadrado = 0, Circulo = 1, LetraA = 2, LetraX = 3, LetraE = 4 };

struct VistaBlancos {
  QColor fondo, verde, rojo;
  bool verdeEncendido = true;
  bool rojoEncendido = true;
  TipoBlanco tipo = TipoBlanco::LetraE;
  double s = 0;         // half-size, twips
  int grosor = 1;       // pen width of the letters, pixels
};

// Clears the picture to the background and draws the green target, then
// the red one, each OR-ed into the pixels; twipsPorPixel converts the
// twips of the places into the picture's logical pixels.
void DibujaBlancos(QImage& imagen, double twipsPorPixel, const PosicionesBlancos& p, const VistaBlancos& v);

// Half-to-even rounding of a displacement to whole twips, as it is kept.
int32_t TwipsEnteros(double d);

// The separation read at a mark of automatic mode, in prism dioptres to
// one decimal: Round(20 d k sentido) / 10.
double MarcaAutomatica(double d, double dioptriasTwip, double sentido);
// A mark of keyboard mode, unrounded: sentidoBase d k 2.
inline double MarcaManual(double d, double dioptriasTwip, double sentidoBase) {
  return sentidoBase * d * dioptriasTwip * 2;
}

// The keyboard step: from d, the nearest point of the half-step grid, then
// one half-step further in direction k (+1 or -1).
double DestinoPaso(double d, double medioPaso, int k);
// The legend after a step: the separation as a whole number of steps,
// positive toward the selected base, in prism dioptres.
double LeyendaPaso(double d, double medioPaso, double sentidoBase, double paso);

// The displacement of each target as time passes: at a constant speed in
// one direction, the reversal due at a moment of the clock taking effect
// at that moment, and the keyboard's animated step toward a point of the
// grid, which it reaches exactly. Times in nanoseconds of the monotonic
// clock; the displacement is kept exact, and read in whole twips.
class Movimiento {
 public:
  void FijaVelocidad(double twipsPorSegundo) { m_velocidad = twipsPorSegundo; }
  double velocidad() const { return m_velocidad; }
  void FijaDesplazamiento(double d) { m_d = d; }
  double desplazamiento() const { return m_d; }
  int32_t Separacion() const { return TwipsEnteros(m_d); }
  void FijaSentido(double sentido) { m_sentido = sentido; }
  double sentido() const { return m_sentido; }

  // The timed motion counts from now.
  void Arranca(int64_t ahoraNs) { m_ultimoNs = ahoraNs; }
  // The motion up to now; at the reversal, if it falls in the interval,
  // the direction becomes `sentidoTrasCambio` for the rest of it.
  void Avanza(int64_t ahoraNs);
  // The reversal one interval from now, to the direction given.
  void ProgramaCambio(int64_t enNs, double sentidoTrasCambio);
  void CancelaCambio() { m_cambioNs.reset(); }
  bool cambioPendiente() const { return m_cambioNs.has_value(); }

  // A keyboard step toward `destino` starts now.
  void IniciaPaso(int64_t ahoraNs, double destino, int k);
  // The step's motion up to now; true once it has arrived (it then stands
  // on its destination).
  bool AvanzaPaso(int64_t ahoraNs);
  bool pasoEnCurso() const { return m_pasoEnCurso; }

 private:
  double m_d = 0;
  double m_velocidad = 0;
  double m_sentido = 1;
  int64_t m_ultimoNs = 0;
  std::optional<int64_t> m_cambioNs;
  double m_sentidoTrasCambio = -1;
  bool m_pasoEnCurso = false;
  int m_k = 1;
  double m_destino = 0;
  double m_distancia = 0;
  double m_recorrido = 0;
};

}  // namespace zev::vergencias

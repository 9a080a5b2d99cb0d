#pragma once

// The measuring arithmetic of the stereo acuity test, apart from the form:
// the scale at which a stimulus picture is shown so that one of its pixels
// subtends the minimum disparity, the ten disparity levels in seconds of
// arc, the staircase that steps them down, the smallest disparity seen
// without error and the summary lines of a test.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::estereo {

inline constexpr int kNiveles = 10;
inline constexpr int kFiguras = 4;
// One pixel of a stimulus picture covers 15 twips at scale 1.
inline constexpr double kTwipsPixel = 15;

struct Geometria {
  double twipsPorCm = 0;
  // The figure scale, to two decimals.
  double escala = 0;
  // The angle of 15 twips at the working distance, whole seconds of arc.
  int anguloPixel = 0;
};

// From the window's width in twips, the screen's width in centimetres, the
// working distance in centimetres and the minimum disparity in seconds of
// arc. A width or distance of 0 or below gives all zeros.
Geometria CalculaGeometria(double anchoVentanaTw, double anchoPantallaCm, double distanciaCm, double minimoSegundos);

// The angle of one picture pixel shown at this scale, whole seconds of arc.
int SegundosPorPixel(double escala, double twipsPorCm, double distanciaCm);

// Level i carries (i + 1) picture pixels of disparity.
std::array<int, kNiveles> AngulosNiveles(int segundosPorPixel);

// The preview's four areas, 30, 20, 10 and 5 picture pixels.
std::array<int, 4> AngulosMuestra(int segundosPorPixel);

struct Conteo {
  int aciertos = 0;
  int fallos = 0;
  bool operator==(const Conteo&) const = default;
};
using Conteos = std::array<Conteo, kNiveles>;

// The smallest level angle answered with at least one right and no wrong
// answer; 0 when there is none.
int MinimoSinError(const std::array<int, kNiveles>& angulos, const Conteos& conteos);
// The smallest level angle with at least one right answer; 0 when none.
int MinimoConAcierto(const std::array<int, kNiveles>& angulos, const Conteos& conteos);

// The automatic staircase from the largest disparity down.
class Escalera {
 public:
  enum class Paso { Sigue, Termina };
  // A new test starts at the largest disparity.
  void Inicia() {
    m_nivel = kNiveles - 1;
    m_respuestas = 0;
  }
  // The level the examiner chose, within 0..9.
  void FijaNivel(int nivel);
  int nivel() const { return m_nivel; }
  int respuestas() const { return m_respuestas; }
  // An answer scored at the current level: the counts, then, in the
  // automatic mode, the step. `porNivel` is the number of figures at each
  // disparity, `seguidas` the figures in a row without a miss. Passing
  // level 0 ends the test and leaves the level at 0.
  Paso Responde(bool acierto, bool automatico, double porNivel, double seguidas, Conteos& conteos);

 private:
  int m_nivel = kNiveles - 1;
  int m_respuestas = 0;
};

// The three label texts of the summary lines padded on the left to one
// more than the longest of them and followed by ": ".
std::array<QString, 3> ComponeEtiquetas(const QString& angulo, const QString& aciertos, const QString& fallos);

// The four summary lines: the caption; the label of the angles and each
// level with counts, its angle right-aligned on four characters; the
// right and wrong counts each after two spaces, right-aligned on two. A
// longer number widens its column; nothing is cut.
QStringList LineasResumen(const QString& titulo, const std::array<QString, 3>& etiquetas,
                          const std::array<int, kNiveles>& angulos, const Conteos& conteos);

// The figure of a colour of the picture keypad; none for a colour of no
// figure.
std::optional<int> FiguraDeColor(int rojo, int verde, int azul);
// The two colours of each figure 1..4, as (r, g, b).
struct ColorTecla {
  int rojo, verde, azul;
};
const std::array<std::array<ColorTecla, 2>, kFiguras>& ColoresTeclado();

// The 2 x 2 keypad: the figure of the nearest quadrant to a press.
int FiguraDeCuadrante(double x, double y, double ancho, double alto);

// "020 cua.jpg" for level 0, figure 1; the preview's picture.
QString NombreImagen(int nivel, int figura);
QString NombreMuestra();

}  // namespace zev::estereo

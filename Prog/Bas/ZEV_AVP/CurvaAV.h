#pragma once

// The acuity curve of the power series: decimal A.V. against the added lens
// power for each eye, smoothed by Bezier segments, over the bands of the
// far, intermediate and near ranges, with the viewing distance each power
// stands for. The curve is a configuration of the shell's XY chart, in
// twips of the curve box; the drawing goes onto any QPainter (the screen
// box, a picture, a printer).

#include "MedidasAV.h"

#include "GraficoXY.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace zev::av {

enum class VistaCurva { Oculta = 0, UnOjo = 1, AmbosOjos = 2, Todos = 3 };

// The next view of the curve button: 0 -> 1 -> 2 -> 3 -> 0.
VistaCurva SiguienteVista(VistaCurva v);

struct PuntoCurva {
  double potencia = 0;
  double av = 0;
};
using PuntosOjos = std::array<std::vector<PuntoCurva>, 3>;

// One point per power row and eye; a row whose A.V. for the eye is 0 gives
// none.
PuntosOjos PuntosDeSerie(const SerieMedidas& potencia);

struct RangoPotencias {
  double menor = -4;
  double mayor = 1;
};
// At least -4 to +1, widened by every row's power.
RangoPotencias RangoDe(const SerieMedidas& potencia);

struct EscalaCurva {
  int g = 0;   // a fourteenth of the box width
  int x0 = 0;  // x of the lowest power
  int m = 0;   // twips per dioptre
  int u = 0;   // a tenth of the box height
  RangoPotencias rango;
  double X(double potencia) const { return x0 + (potencia - rango.menor) * m; }
  double Y(double av) const { return (8 - 5 * av) * u; }
};
EscalaCurva CalculaEscala(QSize cajaTw, RangoPotencias rango);

// The font size of the labels: the size at which "-0.02" is about half a
// dioptre wide, less one. anchoTw gives the width in twips at a size.
int TamanoLetraCurva(int m, const std::function<double(int puntos)>& anchoTw);

// The boxes a view draws and the eyes in each.
struct CajaCurva {
  int indice = 1;
  std::vector<int> ojos;
  bool operator==(const CajaCurva&) const = default;
};
std::vector<CajaCurva> CajasDeVista(VistaCurva vista, bool grande, int elegida, const PuntosOjos& puntos);

// Where the two boxes stand in the window (twips) and which print button
// shows: the large view fills the window with the chosen box, the small
// view puts two boxes in the lower half (box 1 centred while the search
// panel is shown).
struct ColocacionCurva {
  std::array<QRect, 2> cajas;
  int botonImpresion = -1;
};
ColocacionCurva ColocaCajas(bool grande, int elegida, QSize ventanaTw, bool buscaVisible);

struct Rotulo {
  double valor = 0;
  QString texto;
};
// Power labels every half dioptre ("0.00"), only every second one past 12
// steps.
std::vector<Rotulo> RotulosPotencia(RangoPotencias r, QChar signo);
// The viewing distance of each whole negative power ("#0.00" + "m"), and
// infinity at 0 (its value is 0, its text empty: the caller draws the sign).
std::vector<Rotulo> RotulosDistancia(RangoPotencias r, QChar signo);
// The grid values from 1.20 at the top to 0.00, one per line k = 1..7.
std::vector<Rotulo> RotulosRejilla(QChar signo);

struct TextosCurva {
  QString id;
  QString fecha;
  QString tituloH;   // Idioma line 111
  QString tituloV;   // the program title
  std::array<QString, 3> etiquetasOjo;  // "O.D.", "O.I.", "A.O."
  std::array<QString, 3> nombresOjo;    // Idioma lines 104..106
  QChar signo = u'.';
};

inline const QColor kColorOD{255, 0, 0};
inline const QColor kColorOI{0, 0, 255};
inline const QColor kColorAO{0, 0, 0};

// The chart of one box of the view, its texts measured as `medida` gives
// them. The box's eyes in the eye colours in the combined view, in black
// otherwise.
GraficoXY ConfiguraCurva(const MedidaTexto& medida, QSize cajaTw, VistaCurva vista, const std::vector<int>& ojos,
                         const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos);

// Draws one box of the view onto a painter whose device has the given
// twips-to-device ratio (device units per twip).
void DibujaCajaCurva(QPainter& pintor, double unidadesPorTwip, QSize cajaTw, VistaCurva vista,
                     const std::vector<int>& ojos, const PuntosOjos& puntos, RangoPotencias rango,
                     const TextosCurva& textos);

// The box as a picture at a screen's twips per pixel.
QImage ImagenCajaCurva(QSize cajaTw, double twipsPorPixel, VistaCurva vista, const std::vector<int>& ojos,
                       const PuntosOjos& puntos, RangoPotencias rango, const TextosCurva& textos);

}  // namespace zev::av

#pragma once

// The contrast-sensitivity graph: log-log axes of sensitivity (2 to 300)
// against spatial frequency (1 to 25 cycles per degree), the band of
// normal sensitivity between the Superior and Inferior norms, flood-filled
// in light grey, one curve per eye in its colour or line style, the
// legend, the date, the patient ID and the table of the numbers. Drawn into
// a picture at its own pixel size, without antialiasing, so that the band
// fills exactly; the same drawing serves the window's box and the page.

#include "BiseccionCSF.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace zev::csf {

struct TextosGraficoCSF {
  QString titulo;         // Idioma 197
  QString frecuencia;     // Idioma 189, the frequency axis
  QString sensibilidad;   // Idioma 190, the sensitivity axis
  QString contraste;      // Idioma 113 + " %", the right axis
  QString palabraSensibilidad;  // Idioma 187
  QString palabraFrecuencia;    // Idioma 191
  std::array<QString, kOjos> ojos;  // Idioma 32, 33, 34
};

// Which eyes are drawn: one of them (0 O.D., 1 O.I., 2 A.O.) or all three.
inline constexpr int kTodosLosOjos = 3;

struct DatosGraficoCSF {
  std::vector<FilaResultado> filas;
  std::array<float, kPruebas + 1> frecuenciasPrueba{};  // 1..5
  std::array<float, kPruebas + 1> superior{};           // norm sensitivities 1..5
  std::array<float, kPruebas + 1> inferior{};
  std::vector<float> marcas{2, 5, 10, 20, 50, 100, 200, 300};
  QString fecha;
  QString id;  // empty: no ID on the graph
  int ojos = kTodosLosOjos;
  bool numeros = true;
  bool color = true;
  // The print page: wider margin on the left and above, larger letters.
  bool pagina = false;
  TextosGraficoCSF textos;
};

inline const QColor kColorBanda{230, 230, 230};

// A graph point in the picture's pixels.
QPointF PuntoGrafico(QSizeF tamano, bool pagina, double x, double y);
double XFrecuencia(double f);
double YSensibilidad(double s);

// Clears the picture to white and draws the graph over it.
void DibujaGraficoCSF(QImage& imagen, const DatosGraficoCSF& d);

}  // namespace zev::csf

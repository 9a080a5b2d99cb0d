#pragma once

// The forced-vergence curve of the fixation disparity test: the
// disparity of one axis measured at a sequence of prisms placed before
// the eyes. Here are its plain rules: the prism step ladder, where a
// measurement at a prism goes among the points held, the points sorted
// for the table and the graph, the graph's scale and marks, the
// disparity without prism with the slope round it, and the graph itself
// as a configuration of the shell's XY chart.

#include "FicherosDispar.h"

#include "GraficoXY.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace zev::dispar {

// Slots 1 to 30 of an axis: as many points as the table has rows.
inline constexpr int kMaximoPuntosCurva = 30;

// The step ladder 0.1, 1, 2, 3, 5, 10, one rung per click; the ends stay.
double SubePaso(double paso);
double BajaPaso(double paso);

// The prism moved by one step either way (signo +1 or -1), kept on tenths
// of a dioptre so that a prism reached again equals the one measured.
double MuevePrisma(double prisma, double paso, int signo);

// Where a measurement at `prisma` goes among the points of its axis: the
// index of the last point at that prism, or points.size() for a new one;
// nullopt when it is new and the axis already holds every point it can.
std::optional<size_t> HuecoDePrisma(const std::vector<PuntoCurva>& puntos, double prisma);

// +1 with a background darker than colour A, else -1; the other sign
// when the arrow-colour setting equals the filter setting. It makes the
// disparity's sign follow the prism's: base in (or down) negative.
double FactorSignoCurva(bool fondoOscuro, bool flechaIgualFiltro);

// A point's disparity: the mean of its readings to 2 decimals, signed.
double DisparidadDePunto(double suma, int cuenta, double factor);

// The points by prism ascending (points of equal prism keep their
// order), their disparity in minutes of arc to one decimal when asked.
std::vector<PuntoCurva> OrdenaPuntos(std::vector<PuntoCurva> puntos, bool minutos);

// The half range T of the disparity axis, on the largest and smallest
// disparity: 0.6, 1 or 1.2 dioptres; 20, 30 or 35 minutes.
double MitadEjeDisparidad(const std::vector<PuntoCurva>& puntos, bool minutos);

// The disparity marks' step and decimals for a half range T.
struct PasoMarcas {
  double paso = 1;
  int decimales = 0;
};
PasoMarcas PasoDeMarcas(double mitad);

// The disparity at prism 0 (the last point there) and the mean of the
// slopes to its left and right neighbours; nothing when no point stands
// at prism 0. Of sorted points.
struct SinPrisma {
  std::optional<double> disparidad;
  std::optional<double> pendiente;
};
SinPrisma CalculaSinPrisma(const std::vector<PuntoCurva>& ordenados);

// The word of a value's sign: none for 0.
QString PalabraDeSigno(double valor, const QString& negativa, const QString& positiva);

// The words the graph writes in blue.
struct TextosGrafico {
  QString prismaNegativo, prismaPositivo;
  QString disparidadNegativa, disparidadPositiva;
  QString unidadCorta;
};

// The graph in a square box of `cajaTw`: axes through the origin, prism
// -20..20 with marks every 10, disparity -T..T with its marks, the words
// of both axes and the unit, and the points joined in prism order.
GraficoXY ComponeGraficoCurva(const MedidaTexto& medida, QSize cajaTw, const std::vector<PuntoCurva>& ordenados,
                              double mitad, const TextosGrafico& textos);

}  // namespace zev::dispar

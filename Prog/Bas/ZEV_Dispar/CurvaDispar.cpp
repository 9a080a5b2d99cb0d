/*
 * Turns the readings taken at a series of prisms into a sorted curve, its slope at prism 0 and a
 * chart. Stepping keeps the prisms on tenths, which lets HuecoDePrisma and CalculaSinPrisma
 * compare them exactly. OrdenaPuntos comes first, since the slope and the joined line need its
 * order; MitadEjeDisparidad then gives the half range for PasoDeMarcas and ComponeGraficoCurva.
 * The functions share no state, and the unit chosen in OrdenaPuntos must be the one used after it.
 */
#include "CurvaDispar.h"

#include "Numeros.h"
#include "Prismas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zev::dispar {
namespace {

constexpr std::array<double, 6> kEscalera = {0.1, 1, 2, 3, 5, 10};

// The rung a step stands on; a step off the ladder counts as the nearest.
size_t Peldano(double paso) {
  size_t mejor = 0;
  // The strict comparison leaves a tie on the lower rung: 4 is as near to 3 as to 5 and counts as
  // 3, so SubePaso gives 5 and BajaPaso 2.
  for (size_t i = 1; i < kEscalera.size(); ++i)
    if (std::abs(kEscalera[i] - paso) < std::abs(kEscalera[mejor] - paso)) mejor = i;
  return mejor;
}

const QColor kAzul(0, 0, 255);

}  // namespace

double SubePaso(double paso) { return kEscalera[std::min(Peldano(paso) + 1, kEscalera.size() - 1)]; }

double BajaPaso(double paso) {
  const size_t i = Peldano(paso);
  return kEscalera[i == 0 ? 0 : i - 1];
}

double MuevePrisma(double prisma, double paso, int signo) { return RedondeaDecimales(prisma + signo * paso, 1); }

std::optional<size_t> HuecoDePrisma(const std::vector<PuntoCurva>& puntos, double prisma) {
  // The search comes before the size check, so a full axis can still be measured again at a prism
  // it holds.
  for (size_t i = puntos.size(); i-- > 0;)
    if (puntos[i].prisma == prisma) return i;
  if (puntos.size() >= static_cast<size_t>(kMaximoPuntosCurva)) return std::nullopt;
  return puntos.size();
}

double FactorSignoCurva(bool fondoOscuro, bool flechaIgualFiltro) {
  const double f = fondoOscuro ? 1 : -1;
  return flechaIgualFiltro ? -f : f;
}

double DisparidadDePunto(double suma, int cuenta, double factor) {
  // The mean is rounded before the sign goes on: a sum of 1 over 3 readings with factor -1 gives
  // -0.33. No readings give 0.
  return cuenta > 0 ? RedondeaDecimales(suma / cuenta, 2) * factor : 0;
}

std::vector<PuntoCurva> OrdenaPuntos(std::vector<PuntoCurva> puntos, bool minutos) {
  if (minutos)
    for (PuntoCurva& p : puntos) p.disparidad = RedondeaDecimales(PasaAMinutos(static_cast<float>(p.disparidad)), 1);
  std::stable_sort(puntos.begin(), puntos.end(),
                   [](const PuntoCurva& a, const PuntoCurva& b) { return a.prisma < b.prisma; });
  return puntos;
}

double MitadEjeDisparidad(const std::vector<PuntoCurva>& puntos, bool minutos) {
  std::vector<double> y;
  // Nothing is converted here: the points must already be in the unit that minutos names.
  for (const PuntoCurva& p : puntos) y.push_back(p.disparidad);
  if (minutos) {
    const EscalonXY escalones[] = {{20, 30}, {30, 35}};
    return MitadPorEscalones(20, escalones, y);
  }
  const EscalonXY escalones[] = {{0.6, 1}, {1, 1.2}};
  return MitadPorEscalones(0.6, escalones, y);
}

PasoMarcas PasoDeMarcas(double mitad) {
  if (mitad > 20) return {10, 0};
  if (mitad > 10) return {5, 0};
  const int d = mitad > 1 ? 0 : 1;
  const double paso = RedondeaDecimales(mitad / 3, d);
  // A half range of 1.2 gives 0.4, which rounds to 0 without decimals; 1 replaces it, because the
  // graph divides by the step. For 0.6 the step is 0.2.
  return {paso == 0 ? 1 : paso, d};
}

SinPrisma CalculaSinPrisma(const std::vector<PuntoCurva>& p) {
  const size_t n = p.size();
  std::optional<size_t> k;
  for (size_t i = 0; i < n; ++i)
    if (p[i].prisma == 0) k = i;
  if (!k) return {};
  const auto pendiente = [&p, n](size_t a, size_t b) {
    // A missing neighbour or two points at one prism give slope 0 instead of a division by zero.
    if (a >= n || b >= n || p[a].prisma == p[b].prisma) return 0.0;
    return std::abs((p[a].disparidad - p[b].disparidad) / (p[a].prisma - p[b].prisma));
  };
  // At either end the slope is that of the first or the last pair.
  const double izquierda = *k == 0 ? pendiente(0, 1) : pendiente(*k - 1, *k);
  const double derecha = *k + 1 >= n ? (n >= 2 ? pendiente(n - 2, n - 1) : 0) : pendiente(*k + 1, *k);
  // With the points (-1, 0.2), (0, 0.1) and (2, -0.3) the slopes are 0.1 and 0.2, so the result is
  // disparity 0.1 and slope 0.15.
  return {p[*k].disparidad, RedondeaDecimales((izquierda + derecha) / 2, 2)};
}

QString PalabraDeSigno(double valor, const QString& negativa, const QString& positiva) {
  return valor < 0 ? negativa : valor > 0 ? positiva : QString();
}

GraficoXY ComponeGraficoCurva(const MedidaTexto& medida, QSize caja, const std::vector<PuntoCurva>& ordenados,
                              double t, const TextosGrafico& textos) {
  const double px = 2, dy = 2 * t / 20, tx = 0.8, ty = 2 * t / 50;
  GraficoXY g;
  g.cajaTw = caja;
  g.fondo = Qt::white;
  g.x = EjeEntre(-20 - px, 20 + px, 0, caja.width());
  // The larger value stands at the top, so positive disparity goes up; for t = 1 the axis runs
  // from 1.2 to -1.2, which leaves room for the words.
  g.y = EjeEntre(t + 2 * dy, -t - 2 * dy, 0, caja.height());
  const LetraXY letra{QStringLiteral("Arial"), 12, true};
  const double porUnidadX = std::abs(g.x.twipsPorUnidad);
  const auto ancho = [&](const QString& s) { return medida.AnchoTw(s, letra) / porUnidadX; };
  const auto texto = [&](const QString& s, QPointF valor, QColor color, AnclaTexto ancla = AnclaTexto::Izquierda) {
    if (!s.isEmpty()) g.elementos.push_back(TextoXY{s, g.Tw(valor), letra, color, ancla, 0});
  };

  // The disparity axis and its marks; below zero the magnitude only.
  g.elementos.push_back(LineaXY{g.Tw({0, -t}), g.Tw({0, t}), Qt::black, 15});
  const PasoMarcas m = PasoDeMarcas(t);
  MarcasXY disparidad;
  disparidad.eje = MarcasXY::Eje::Y;
  // 0.6 / 0.2 falls just under 3 in binary, and without the small addition the last mark would be
  // lost.
  const int pasos = static_cast<int>(std::floor(t / m.paso + 1e-9));
  for (int k = 0; k <= pasos; ++k) {
    const double v = RedondeaDecimales(k * m.paso, m.decimales);
    const QString rotulo = QString::number(v);
    disparidad.marcas.push_back({v, rotulo});
    if (k > 0) disparidad.marcas.push_back({-v, rotulo});
  }
  disparidad.lineaDesdeTw = g.x.Tw(-tx);
  disparidad.lineaHastaTw = g.x.Tw(tx);
  disparidad.rotuloEnTw = g.x.Tw(tx);
  disparidad.rotuloDesplazaTw = ty * g.y.twipsPorUnidad;
  disparidad.ancla = AnclaTexto::Izquierda;
  disparidad.letra = letra;
  g.elementos.push_back(disparidad);

  texto(textos.prismaPositivo, {22 - 1.1 * ancho(textos.prismaPositivo), 1.5 * dy}, kAzul);
  texto(textos.prismaNegativo, {-20 - 0.55 * ancho(textos.prismaNegativo), 1.5 * dy}, kAzul);

  // The prism axis, marks every 10 dioptres labelled by their magnitude.
  g.elementos.push_back(LineaXY{g.Tw({-20, 0}), g.Tw({20, 0}), Qt::black, 15});
  MarcasXY prisma;
  for (double v : {-20.0, -10.0, 10.0, 20.0}) prisma.marcas.push_back({v, QString::number(std::abs(v))});
  prisma.lineaDesdeTw = g.y.Tw(-ty);
  prisma.lineaHastaTw = g.y.Tw(ty);
  prisma.rotuloEnTw = g.y.Tw(-2 * ty);
  prisma.letra = letra;
  g.elementos.push_back(prisma);

  texto(textos.disparidadPositiva, {0, t + 1.8 * dy}, kAzul, AnclaTexto::Centro);
  texto(textos.disparidadNegativa, {0, -t - dy}, kAzul, AnclaTexto::Centro);
  texto(textos.unidadCorta, {20 + 0.5 * px - 1.1 * ancho(textos.unidadCorta), t + 1.5 * dy}, kAzul);

  SerieXY serie{{}, kAzul, 45, SerieXY::Trazo::Recto};
  for (const PuntoCurva& p : ordenados) serie.puntos.emplace_back(p.prisma, p.disparidad);
  // Without points the axes and the words still make a graph.
  if (!serie.puntos.empty()) g.elementos.push_back(serie);
  return g;
}

}  // namespace zev::dispar

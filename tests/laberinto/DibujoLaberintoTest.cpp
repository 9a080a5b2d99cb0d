// The boards drawn and read back by pixels: the maze's walls and outline
// where the cells have them and nowhere else, the exit arrows crossing the
// exits' open sides; every path cell showing its road piece; the way
// followed cell by cell from the entry to the answer's exit, drawn over
// the centre of every cell it passes, in both programs.

#include "DibujoLaberinto.h"
#include "GeneradorLaberinto.h"
#include "MedidasTablero.h"

#include "TableroPixel.h"

#include "Numeros.h"

#include <gtest/gtest.h>

#include <random>

namespace zev::laberinto {
namespace {

const ColoresTablero kColores = {QColor(0, 0, 200), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0),
                                 QColor(128, 128, 255), QColor(255, 255, 255), QColor(200, 0, 200)};

Generacion Genera(TipoTablero tipo, int C, int R, int S, unsigned semilla) {
  std::mt19937 motor(semilla);
  std::uniform_real_distribution<double> u(0, 1);
  const Azar01 azar = [&] { return u(motor); };
  return tipo == TipoTablero::Laberinto ? GeneraLaberinto(C, R, S, 0, azar) : GeneraCamino(C, R, S, azar);
}

QRgb En(const TableroPixel& t, double x, double y) { return t.ColorEn(x, y).rgb(); }

TEST(DibujoLaberinto, LasParedesDondeLasCeldasLasTienen) {
  TableroPixel t;
  t.resize(900, 600);
  for (unsigned semilla : {1u, 7u, 23u})
    for (const auto& [C, R, S] : {std::tuple{7, 5, 1}, std::tuple{15, 11, 3}, std::tuple{11, 13, 4}}) {
      const Generacion g = Genera(TipoTablero::Laberinto, C, R, S, semilla);
      ASSERT_TRUE(g.valida());
      const Tablero& b = g.tablero;
      const DibujoTablero d = DibujaLaberinto(t, b, AnchoLineaLaberinto(C, R), kColores);
      const double L = d.g.lado;
      EXPECT_DOUBLE_EQ(L, std::min(static_cast<float>(0.7 * d.W / C), static_cast<float>(0.8 * d.H / R)));
      for (int x = 1; x <= C; ++x)
        for (int y = 1; y <= R; ++y) {
          const CeldaLaberinto& c = b.rejilla(x, y);
          const double px = RedondeaPar(d.g.x0 + (x - 1) * L), py = RedondeaPar(d.g.y0 + (y - 1) * L);
          // The middle of each side, and the middle of the cell.
          const std::array<QPointF, 5> medios = {QPointF(px + L / 2, py + L / 2), QPointF(px, py + L / 2),
                                                 QPointF(px + L / 2, py + L), QPointF(px + L, py + L / 2),
                                                 QPointF(px + L / 2, py)};
          const std::string que = std::to_string(semilla) + " " + std::to_string(C) + "x" + std::to_string(R) +
                                  " cell " + std::to_string(x) + "," + std::to_string(y);
          EXPECT_EQ(En(t, medios[0].x(), medios[0].y()), kColores.fondo.rgb()) << que;
          for (int lado = 1; lado <= 4; ++lado) {
            QRgb esperado = c.pared[lado] || c.borde[lado] ? kColores.paredes.rgb() : kColores.fondo.rgb();
            // The exit arrows cross the exits' open right sides.
            if (lado == kDerecha && x == C && c.salida) esperado = kColores.camino.rgb();
            EXPECT_EQ(En(t, medios[lado].x(), medios[lado].y()), esperado) << que << " side " << lado;
          }
        }
      // The entry arrow stands left of the entry cell, in the path colour.
      const double ey = RedondeaPar(d.g.y0 + (b.filaEntrada - 1) * L) + 0.5 * L;
      EXPECT_EQ(En(t, RedondeaPar(d.g.x0 - L) + 0.3 * L, ey), kColores.camino.rgb());
    }
}

TEST(DibujoLaberinto, CadaCeldaDelCaminoMuestraSuPieza) {
  TableroPixel t;
  t.resize(900, 600);
  for (unsigned semilla : {2u, 9u})
    for (const auto& [C, R, S] : {std::tuple{7, 5, 1}, std::tuple{17, 11, 3}}) {
      const Generacion g = Genera(TipoTablero::Camino, C, R, S, semilla);
      ASSERT_TRUE(g.valida());
      const Tablero& b = g.tablero;
      const DibujoTablero d = DibujaCamino(t, b, AnchoCamino(C, R, 100), kColores);
      const double L = d.g.lado, J = RedondeaPar(0.5 * L);
      EXPECT_EQ(L, std::min(RedondeaPar(0.8 * d.H / R), RedondeaPar(0.7 * d.W / C)));
      for (int x = 1; x <= C; ++x)
        for (int y = 1; y <= R; ++y) {
          const CeldaLaberinto& c = b.rejilla(x, y);
          const double cx = RedondeaPar(d.g.x0 + (x - 1) * L + J), cy = RedondeaPar(d.g.y0 + (y - 1) * L + J);
          // Each open side's middle carries the road; a closed side's
          // middle is background. Corners run as arcs, so only straight
          // pieces, crossings, T's and dead ends show the centre itself.
          const std::array<QPointF, 5> medios = {QPointF(cx, cy), QPointF(cx - J, cy), QPointF(cx, cy + J),
                                                 QPointF(cx + J, cy), QPointF(cx, cy - J)};
          const std::string que = std::to_string(semilla) + " cell " + std::to_string(x) + "," + std::to_string(y);
          for (int lado = 1; lado <= 4; ++lado) {
            if (lado == kDerecha && x == C && c.salida) continue;
            if (lado == kIzquierda && x == 1 && y == b.filaEntrada) continue;
            EXPECT_EQ(En(t, medios[lado].x() + (lado == kIzquierda ? 1 : lado == kDerecha ? -1 : 0),
                         medios[lado].y() + (lado == kArriba ? 1 : lado == kAbajo ? -1 : 0)),
                      c.Abierta(lado) ? kColores.paredes.rgb() : kColores.fondo.rgb())
                << que << " side " << lado << " code " << c.codigo;
          }
          if (c.codigo < 3 || c.codigo > 6) { EXPECT_EQ(En(t, cx, cy), kColores.paredes.rgb()) << que; }
        }
    }
}

// The way from the entry: one cell per step, through open sides, ending at
// the answer's exit; drawn, every centre it passes is in the path colour.
TEST(DibujoLaberinto, ElCaminoVaDeLaEntradaALaSalidaBuena) {
  TableroPixel t;
  t.resize(900, 600);
  const TablaFormas formas = CargaTablasCamino();
  for (TipoTablero tipo : {TipoTablero::Laberinto, TipoTablero::Camino})
    for (unsigned semilla = 1; semilla <= 12; ++semilla) {
      const int C = semilla % 2 ? 7 : 21, R = semilla % 2 ? 5 : 15, S = semilla % 2 ? 1 : 4;
      const Generacion g = Genera(tipo, C, R, S, semilla);
      ASSERT_TRUE(g.valida());
      const Tablero& b = g.tablero;
      const auto tramos = RecorridoSolucion(b, C);
      ASSERT_FALSE(tramos.empty());
      EXPECT_EQ(tramos.front().x, 1);
      EXPECT_EQ(tramos.front().y, b.filaEntrada);
      EXPECT_EQ(tramos.front().entra, kDerecha);
      EXPECT_EQ(tramos.back().x, C);
      EXPECT_EQ(tramos.back().y, b.filaSalida[b.salidaCorrecta]);
      EXPECT_EQ(tramos.back().sale, kDerecha);
      for (size_t k = 1; k < tramos.size(); ++k) {
        EXPECT_EQ(tramos[k].entra, tramos[k - 1].sale);
        EXPECT_TRUE(b.rejilla(tramos[k - 1].x, tramos[k - 1].y).Abierta(tramos[k - 1].sale));
      }
      const bool maze = tipo == TipoTablero::Laberinto;
      const DibujoTablero d = maze ? DibujaLaberinto(t, b, 8, kColores) : DibujaCamino(t, b, 8, kColores);
      SolucionLaberinto banda(d, b.filaEntrada, kColores.camino);
      for (const TramoSolucion& s : tramos) {
        if (maze) banda.Tramo(t, s);
        else TramoCamino(t, d, b, formas, s, kColores.camino);
      }
      if (maze) banda.Fin(t);
      const double L = d.g.lado;
      for (const TramoSolucion& s : tramos) {
        const double x = d.g.x0 + (s.x - 1) * L, y = d.g.y0 + (s.y - 1) * L;
        const bool esquina = !maze && b.rejilla(s.x, s.y).codigo >= 3 && b.rejilla(s.x, s.y).codigo <= 6;
        // A corner of the path is an arc: its way passes the middle of the
        // side it leaves by.
        const QPointF punto = esquina ? QPointF(x + L / 2 + DX[s.sale] * (L / 2 - 2), y + L / 2 + DY[s.sale] * (L / 2 - 2))
                                      : QPointF(x + 0.5 * L, y + 0.5 * L);
        EXPECT_EQ(En(t, punto.x(), punto.y()), kColores.camino.rgb())
            << (maze ? "maze " : "path ") << semilla << " cell " << s.x << "," << s.y;
      }
    }
}

}  // namespace
}  // namespace zev::laberinto
